/*
 * Lists the bars of a girder's thickened parts. ThickenedPartBars goes through the thickenings,
 * reads the rules for both thicknesses and runs a TThickening for those with an effective pattern
 * and bars to compute. Every bar group ends in Line, which counts joints, adds laps and writes the
 * current calculation record. Lengths come either from the rules or, through Custom, from the
 * entered formula. The bar terms read letters from the shared workspace, so these must be set just
 * before a term is evaluated, and the t variable must still belong to the size being written.
 */
#include "calc/members/girder/bars/thickened_part_bars.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/formula_letters.h"
#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/bars/girder_spec_row.h"
#include "calc/members/girder/bars/thickened_part_rules.h"
#include "calc/members/girder/girder_formula.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/girder/girder_thickenings.h"
#include "calc/members/member_work.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

using ld = long double;

// In Line just kWeb makes a difference: it takes the web lap instead of the general one.
enum TKind { kShoulder = 0, kSubStirrup = 1, kWeb = 2, kAdd1 = 3, kAdd2 = 4 };

// Width and Height are filled from the stirrup regions alone. Corner marks the shoulder bar that
// takes the larger of the two stop extras.
struct TEntry {
  std::int32_t Size = 0, Count = 0;
  float Width = 0, Height = 0;
  bool Corner = false;
};

// A bar line's length as shown and as evaluated ("35d" against "35*t").
struct TFormula {
  std::string Shown, Evaluated;
};

// The two entries of a bar row over a stretch of length len: counts as
// entered, or by pitch with the second size taking every other bar; equal
// sizes are one entry.
std::vector<TEntry> RowEntries(const TLstBarRow& row, ld len) {
  // With a pitch, the total is split so that the first size gets the odd bar: 11 bars of two sizes
  // become 6 and 5. Two entries always come back, the second perhaps with count 0, and Shoulders
  // relies on that when it indexes them.
  std::int32_t k1 = row.Value1, k2 = row.Value2;
  if (row.Mode != 0) {
    k1 = Honsu_ByPitch(static_cast<float>(len), row.Value1);
    k2 = row.DiaCount == 2 ? k1 / 2 : 0;
    k1 -= k2;
  }
  std::int32_t s2 = row.Dia2;
  if (row.Dia1 == s2) {
    k1 += k2;
    k2 = 0;
    s2 = 0;
  }
  return {{row.Dia1, k1}, {s2, k2}};
}

// The bars of one thickening. The record and the rules are held by reference and must outlive the
// object, while the stirrup regions and anchorage texts are copies, so adapting them to this
// stretch leaves the girder's own data unchanged.
class TThickening {
 public:
  TThickening(const TMashiconRec& m, std::int32_t pattern, const TThickenRules& rules)
      : m_(m), p_(pattern), r_(rules), a_(m.Atsu1), b_(m.Atsu2) {
    len_ = GirderFormula_Value(m.LengthText.view());
    regions_ = StpRegions_Copy();
    if (r_.ResetToD) {
      for (std::int32_t& dia : regions_.Dia) {
        // Each size is replaced by the plain D size with the same diameter number; a size without
        // such an entry in the table stays as it is.
        const std::int32_t plain = BarSize_IndexOf("D" + std::to_string(BarDia_Number(dia)));
        if (plain > 0) dia = plain;
      }
    }
    const auto& texts = GirderBars().GEndAncTexts;
    // Four blocks of ten, indexed by grade: top start, top end, bottom start, bottom end.
    // ShoulderRule depends on this layout.
    for (int k = 0; k < 40; ++k) anc_[k] = texts[k].str();
    // Where the stretch stops inside the girder its bars are anchored by the stop term.
    const float range = m.LengthCode;
    for (int k = 0; k < 40; ++k) {
      const bool start = k < 10 || (k >= 20 && k < 30);
      // Below kMashiFromStart the stretch stops at both ends, so all forty texts are replaced. At
      // kMashiFromStart the end blocks change, at kMashiToEnd the start blocks, and otherwise the
      // girder's anchorages stay.
      if (range < kMashiFromStart || (range == kMashiFromStart && !start) || (range == kMashiToEnd && start))
        anc_[k] = r_.StopTerm;
    }
  }

  void Run() {
    Shoulders();
    SubStirrups();
    WebBars();
    AdditionalBars(m_.IsAdd1Original, m_.Add1Bars, m_.Add1Formula.view(), m_.Add1Name.view());
    AdditionalBars(m_.IsAdd2Original, m_.Add2Bars, m_.Add2Formula.view(), m_.Add2Name.view());
  }

 private:
  // The entered formula with the thicknesses, width and depth put in.
  std::string Entered(std::string_view text) const {
    const TGirderWork& g = GirderWork();
    std::string s(text);
    // Upper and lower case mean the same. The inserted values are numbers without letters, so a
    // later replacement cannot hit an earlier one.
    s = Formula_ReplaceChar(s, "a", N2(a_));
    s = Formula_ReplaceChar(s, "A", N2(a_));
    s = Formula_ReplaceChar(s, "b", N2(b_));
    s = Formula_ReplaceChar(s, "B", N2(b_));
    s = Formula_ReplaceChar(s, "w", N2(g.GirderWidth));
    s = Formula_ReplaceChar(s, "W", N2(g.GirderWidth));
    s = Formula_ReplaceChar(s, "h", N2(g.GDepth[1]));
    s = Formula_ReplaceChar(s, "H", N2(g.GDepth[1]));
    return s;
  }

  // The entered formula written out for the size, "L" being the thickened length.
  TFormula Custom(std::string_view text, std::int32_t size) const {
    TCalcWorkspace& ws = CalcWork();
    GirderGrade(size);
    const std::int32_t d = BarDia_Number(size);
    const float keep = ws.MemberLength;
    // The expansion reads the member length from the workspace, so the thickened length is lent to
    // it for the call. It must be put back on both paths, or later lines would use the wrong
    // length.
    ws.MemberLength = static_cast<float>(len_);
    std::string expanded;
    try {
      expanded = AddRebarFormula_Expand(Entered(text), d);
    } catch (...) {
      ws.MemberLength = keep;
      throw;
    }
    ws.MemberLength = keep;
    // The diameter divided by 1000: 13 gives 0.013, so 35d evaluates as 35*t = 0.455. The variable
    // stays set after the return, so the line has to be written before a formula for another size
    // is made.
    ws.Formula1.SetVariable("t", static_cast<double>(d) / 1000.0);
    return {expanded, Formula_ReplaceChar(expanded, "d", "*t")};
  }

  // Sets the h, a and c letters of the bar terms.
  static void Vars(float h, float a, float c) {
    TCalcWorkspace& ws = CalcWork();
    ws.EndVarH = h;
    ws.EndVarA = a;
    ws.EndVarC = c;
  }

  // Step by step as every line of the thickening: joints or welds, laps,
  // then the quantity of count bars at every place.
  void Line(std::string_view name, std::int32_t size, std::int32_t count, const TFormula& f, TKind kind) const {
    // The formula is evaluated twice: first without laps to find the number of joints, then with
    // them for the final length. Welded joints are recorded as a count over all bars and places,
    // for example 2 joints, 3 bars and 2 places as 12.00, and leave the length alone.
    TCalcWorkspace& ws = CalcWork();
    const TGirderWork& g = GirderWork();
    TCalcLineRec& c = CurCalcLine;
    const std::int32_t i = BarLine_Begin(name, size);
    const std::int32_t grade = GirderGrade(size);
    const TGirderSpecRow spec = GirderSpecRow(grade);
    const std::int32_t d = BarDia_Number(size);
    // The length is that of the whole formula; the line shows what its
    // field holds of it (below).
    std::string evaluated = f.Evaluated;
    ld v = CalcFormulaValue(evaluated, f.Shown);
    std::uint8_t welded = 0;
    const std::int32_t j = Joint_Count(size, spec.WeldFrom, welded, static_cast<float>(v));
    std::string shown = f.Shown;
    // This start value also keeps the lap term out when the joints are welded.
    std::string lap = "0.00";
    if (welded) {
      c.BarJoints[i] = N2(static_cast<ld>(j) * count * ws.PlaceCount);
    } else {
      // An unwelded line must not keep a joint count already in this slot.
      c.BarJoints[i].clear();
      Vars(g.GDepth[1], g.GirderWidth, 0);
      lap = N2(BarLenFormula_Eval((kind == kWeb ? spec.WebLap : spec.Lap)->view(), d));
    }
    if (lap != "0.00" && j >= 1) {
      const std::string term = "+" + lap + "*" + std::to_string(j);
      evaluated += term;
      shown += term;
    }
    v = CalcFormulaValue(evaluated, f.Shown);
    PutReportText(c.BarFormula[i], shown);
    // The quantity is evaluated from the very text that is stored, so the result agrees with the
    // rounded length shown in it.
    const std::string q = N2(v) + CountTimesPlace(count);
    c.BarResult[i] = N2(CalcFormulaValue(q));
    c.BarQty[i] = "=" + q;
  }

  // --- shoulder bars ---

  std::int32_t RuleCount() const {
    const ld w = GirderWork().GirderWidth;
    // A width equal to the limit, within 0.0001, counts as narrow, so float noise cannot tip it
    // over. Wider girders take a fixed count or one by pitch.
    if (std::fabs(w - r_.WidthLimit) < 0.0001L || r_.WidthLimit > w) return r_.CountNarrow;
    return r_.WideByCount ? r_.CountWide : Honsu_ByPitch(static_cast<float>(w), r_.WidePitch);
  }

  // The extra added where the bar stops inside the girder. Pattern 3 takes ExtraB, pattern 4
  // ExtraA on top and ExtraB below, pattern 5 the reverse, and other patterns ExtraA. A corner bar
  // takes the larger whatever the face.
  ld StopExtra(bool top, bool corner) const {
    if (corner) return std::max(r_.ExtraA, r_.ExtraB);
    switch (p_) {
      case 3: return r_.ExtraB;
      case 4: return top ? r_.ExtraA : r_.ExtraB;
      case 5: return top ? r_.ExtraB : r_.ExtraA;
      default: return r_.ExtraA;
    }
  }

  // The rule length of a shoulder bar: the anchorages at both ends of its
  // face, the stop extra where the stretch stops inside the girder.
  TFormula ShoulderRule(bool top, std::int32_t size, bool corner) const {
    const TGirderWork& g = GirderWork();
    const TLineMemberWork& l = LineWork();
    // The clamp keeps the index within the ten grades of a block of anc_.
    const std::int32_t grade = std::clamp(GirderGrade(size), 0, 9);
    const std::int32_t d = BarDia_Number(size);
    const int base = top ? 0 : 20;
    // The flag is global, so it is cleared after the two evaluations and also when one throws;
    // otherwise it would still apply to later bar terms.
    NTokenSkip = kNTokenSkipOn;
    ld s = 0, e = 0;
    try {
      // The letters are set separately for the two ends, because depth, width and support depth
      // may differ there.
      Vars(g.GDepth[0], g.GWidthSt, l.SupportDepthSt);
      s = BarLenFormula_Eval(anc_[base + grade], d);
      Vars(g.GDepth[2], g.GWidthEd, l.SupportDepthEd);
      e = BarLenFormula_Eval(anc_[base + 10 + grade], d);
    } catch (...) {
      NTokenSkip = 0;
      throw;
    }
    NTokenSkip = 0;
    const float range = m_.LengthCode;
    const ld extra = StopExtra(top, corner);
    // A stretch from the start stops at its far end, so the extra goes to e; one running to the
    // end takes it at s, and one stopping at both sides takes it twice. These are the ends where
    // the constructor put in the stop term.
    if (range < kMashiFromStart || range == kMashiFromStart) e += extra;
    if (range < kMashiFromStart || range == kMashiToEnd) s += extra;
    std::string f = N2(len_);
    if (s != 0) f = N2(s) + "+" + f;
    if (e != 0) f += "+" + N2(e);
    return {f, f};
  }

  void Shoulders() {
    TLstBarRow row = m_.KataBars;
    if (m_.IsKataOriginal) {
      row = TLstBarRow{};
      row.Dia1 = r_.FixedSize;
      row.DiaCount = 1;
      const std::int32_t n = RuleCount();
      // Pattern 3 has one bar on each face. Patterns 4 and 5 need one more than the rule count,
      // because one bar is set aside below for the opposite face.
      row.Value1 = p_ == 3 ? 2 : (p_ == 4 || p_ == 5) ? n + 1 : n;
    }
    const std::vector<TEntry> k = RowEntries(row, len_);
    const TEntry e1 = k[0], e2 = k[1];
    // Each side's list is built whole and moved in: assigning into an empty
    // list makes GCC 12's release build warn about a copy into no storage.
    using TEntries = std::vector<TEntry>;
    TEntries top, bottom;
    const TEntry one{e1.Size, 1};
    switch (p_) {
      case 1: top = TEntries{e1, e2}; break;
      case 2: bottom = TEntries{e1, e2}; break;
      case 3:
        // An odd bar goes to the top: 5 bars become 3 above and 2 below.
        top = TEntries{{e1.Size, e1.Count - e1.Count / 2}, {e2.Size, e2.Count - e2.Count / 2}};
        bottom = TEntries{{e1.Size, e1.Count / 2}, {e2.Size, e2.Count / 2}};
        break;
      case 4:
      case 5: {
        // One bar of the first size goes to the opposite face. If the two extras differ, another
        // is split off as the corner bar, since its length can differ. A rule count of 3 gives 4
        // bars: 2 normal and 1 corner on the main face, 1 opposite.
        TEntries main{{e1.Size, e1.Count - 1}, e2};
        if (r_.ExtraA != r_.ExtraB) {
          main[0].Count -= 1;
          main.push_back({e1.Size, 1, 0, 0, true});
        }
        (p_ == 4 ? top : bottom) = std::move(main);
        (p_ == 4 ? bottom : top) = TEntries{one};
        break;
      }
      default: break;
    }
    ShoulderLines(true, top);
    ShoulderLines(false, bottom);
  }

  void ShoulderLines(bool top, const std::vector<TEntry>& entries) const {
    const int face = top ? 0 : 1;
    for (TEntry e : entries) {
      if (m_.IsKataOriginal) {
        // By rule the size follows the main bars of this face, so top and bottom may get different
        // sizes from the same entry. An unused second entry gets a size here too, but its count of
        // 0 still drops it below.
        switch (r_.ShoulderRule) {
          case 1: e.Size = MainBarDia_OneBelow(face); break;
          case 2: e.Size = MainBarDia_Largest(face); break;
          case 3: e.Size = MainBarDia_TwoBelow(face); break;
          default: break;
        }
      }
      if (e.Size < 1 || e.Count < 1) continue;
      const TFormula f = m_.IsKataOriginal ? ShoulderRule(top, e.Size, e.Corner) : Custom(m_.KataFormula.view(), e.Size);
      Line(top ? "打増部/肩筋上" : "打増部/肩筋下", e.Size, e.Count, f, kShoulder);
    }
  }

  // --- secondary stirrups ---

  TFormula SubStirrupRule(const TEntry& e) const {
    // Patterns 1 and 2 lengthen the width by twice a, pattern 3 the height by twice b, and the
    // others do both. Terms of 0d or 0 are left out. Pattern 1 with width 0.40, a = 0.10, a d term
    // of 10d and no fixed term sums 0.40, 0.20 and twice 10d; for diameter 10 that is 0.80.
    TCalcWorkspace& ws = CalcWork();
    GirderGrade(e.Size);
    ws.Formula1.SetVariable("t", static_cast<double>(BarDia_Number(e.Size)) / 1000.0);
    auto dTerm = [](const std::string& t, const char* times) { return t == "0d" ? std::string() : "+" + t + times; };
    auto mTerm = [](const std::string& t) { return t == "0" ? std::string() : "+" + t; };
    std::string f;
    if (p_ == 1 || p_ == 2) {
      f = N2(e.Width) + "+" + N3(a_) + "*2" + dTerm(r_.OneDirTopD, "*2") + mTerm(r_.OneDirTopM);
    } else if (p_ == 3) {
      f = N2(e.Height) + "+" + N3(b_) + "*2" + dTerm(r_.OneDirSideD, "*2") + mTerm(r_.OneDirSideM);
    } else {
      f = N2(e.Width) + "+" + N2(e.Height) + "+" + N3(b_) + "*2+" + N3(a_) + "*2" + dTerm(r_.TwoDirD1, "") +
          dTerm(r_.TwoDirD2, "") + mTerm(r_.TwoDirM);
    }
    return {f, Formula_ReplaceChar(f, "d", "*t")};
  }

  void SubStirrups() {
    std::vector<TEntry> entries;
    // A first size of -1 in the entered row means that the girder's own stirrup regions are used;
    // the entered length formula still applies to them.
    if (!m_.IsHoopOriginal && m_.HoopBars.Dia1 != -1) {
      entries = RowEntries(m_.HoopBars, len_);
    } else {
      TStpRegions r = regions_;
      StpRegions_Scale(r, m_.LengthCode, len_);
      // The region's width and height go along because SubStirrupRule builds the length from them.
      // Entries from RowEntries lack them, but those are used with the entered formula.
      for (int i = 0; i < kStpRegionSlots; ++i) entries.push_back({r.Dia[i], r.Bars[i], r.Width[i], r.Height[i]});
    }
    for (const TEntry& e : entries) {
      if (e.Size < 1 || e.Count < 1) continue;
      const TFormula f = m_.IsHoopOriginal ? SubStirrupRule(e) : Custom(m_.HoopFormula.view(), e.Size);
      Line("打増部/副帯", e.Size, e.Count, f, kSubStirrup);
    }
  }

  // --- secondary web bars ---

  void WebBars() const {
    const TGirderWork& g = GirderWork();
    std::vector<TEntry> entries;
    if (m_.IsHaraOriginal) {
      // By rule, patterns outside 3 to 5 get no secondary web bars, nor does a girder without web
      // bars of its own.
      if (p_ < 3 || p_ > 5 || g.GWebBarRow.DiaCount < 1) return;
      TLstBarRow row = g.GWebBarRow;
      // Mode 0 on this local copy makes RowEntries read the values as counts, not as a pitch.
      row.Mode = 0;
      entries = RowEntries(row, len_);
      for (TEntry& e : entries) e.Count /= 2;  // half the girder's web bars
    } else {
      if (m_.HaraBars.DiaCount < 1) return;
      TLstBarRow row = m_.HaraBars;
      row.Mode = 0;
      entries = RowEntries(row, len_);
    }
    for (const TEntry& e : entries) {
      if (e.Size < 1 || e.Count < 1) continue;
      const char* name = "打増部/腹筋";
      TFormula f;
      if (m_.IsHaraOriginal) {
        const std::int32_t grade = GirderGrade(e.Size);
        const TGirderSpecRow spec = GirderSpecRow(grade);
        const std::int32_t d = BarDia_Number(e.Size);
        // The c letter is 0 here, unlike for the girder's own web bars, where it is the deeper
        // support.
        Vars(g.GDepth[1], g.GirderWidth, 0);
        const std::string a = N2(BarLenFormula_Eval(spec.ExtraWeb->view(), d));
        const TCalcWorkspace& ws = CalcWork();
        // Two per bar, as the extra length is added at both ends.
        if (!ws.NTokenText.empty()) Honsu_Add(g.GirderName.view(), e.Size, 2 * e.Count, name, ws.NTokenText.str());
        std::string hook;
        if (spec.Hooks[kHookWeb] != 0) hook = "+" + N2(BarLenFormula_Eval(spec.Hook->view(), d)) + "*2";
        std::string text = N2(len_);
        if (a != "0.00") text = a + "+" + text + "+" + a;
        text += hook;
        // The terms are already numbers, so the shown and evaluated texts are the same.
        f = {text, text};
      } else {
        f = Custom(m_.HaraFormula.view(), e.Size);
      }
      Line(name, e.Size, e.Count, f, kWeb);
    }
  }

  // --- additional bars ---

  void AdditionalBars(std::uint8_t on, const TLstBarRow& row, std::string_view formula, std::string_view name) const {
    if (!on) return;
    for (TEntry e : RowEntries(row, len_)) {
      // The multiplier is applied after the split into sizes; a multiplier of 0 drops the line.
      e.Count *= row.Times;
      if (e.Size < 1 || e.Count < 1) continue;
      Line(name, e.Size, e.Count, Custom(formula, e.Size), kAdd1);
    }
  }

  const TMashiconRec& m_;
  const std::int32_t p_;
  const TThickenRules& r_;
  const ld a_, b_;
  ld len_ = 0;
  TStpRegions regions_;
  std::string anc_[40];
};

// Size 1 and 2 of the face's main bars at the start, centre and end.
std::vector<std::int32_t> FaceSizes(int face) {
  const TGirderWork& g = GirderWork();
  const int group = face == 0 ? kGBarTop : kGBarBottom;
  std::vector<std::int32_t> v;
  for (int p = 0; p < 3; ++p) {
    v.push_back(g.GBarRows[group][p].Dia1);
    v.push_back(g.GBarRows[group][p].Dia2);
  }
  return v;
}

// Sizes of 0 or less and from 9999 up are passed over; 0 means that no bar was found.
std::int32_t SmallestMainBar(int face) {
  std::int32_t best = 0;
  for (std::int32_t s : FaceSizes(face))
    if (s > 0 && s < 9999 && (best == 0 || s < best)) best = s;
  return best;
}

}  // namespace

std::int32_t MainBarDia_OneBelow(int face) {
  const std::int32_t s = SmallestMainBar(face);
  // Sizes are positions in the size table, so one less is the entry before. The smallest size 1
  // gives 0, which ShoulderLines skips.
  return s == 0 ? 0 : s - 1;
}

std::int32_t MainBarDia_TwoBelow(int face) {
  const std::int32_t s = SmallestMainBar(face);
  return s == 0 ? 0 : s - 2;
}

std::int32_t MainBarDia_Largest(int face) {
  std::int32_t best = 0;
  for (std::int32_t s : FaceSizes(face)) best = std::max(best, s);
  return best;
}

void ThickenedPartBars() {
  for (const TMashiconRec* m : GirderThickenings()) {
    // The rules depend on both thicknesses, so they are read anew for every thickening.
    const TThickenRules rules = ThickenRules_Read(m->Atsu1, m->Atsu2);
    const std::int32_t p = EffectivePattern(*m, rules.MinThick);
    // Pattern 0 means that neither face is thick enough.
    if (p == 0 || !m->IsIron) continue;
    TThickening(*m, p, rules).Run();
  }
}

}  // namespace vorn
