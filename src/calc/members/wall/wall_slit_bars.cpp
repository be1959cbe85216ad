#include "calc/members/wall/wall_slit_bars.h"

#include <algorithm>
#include <string>

#include "app/formula_letters.h"
#include "app/number_format.h"
#include "calc/core/added_formulas.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/composite_cache.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/span_lookup.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "composite/rule_files.h"
#include "composite/slit_formula.h"
#include "platform/text/cp932.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

using platform::text::UpperAscii;

bool IsVerticalSlit(std::int32_t code) { return code % 2 == 0; }

// The specification code of a slit on the wall in hand ("S1V" ... "D2H");
// empty when the wall's layout, the slit's pattern or its position is none
// of those the specifications know.
std::string SlitCode(const TRegSlitRec& slit) {
  const std::int32_t layout = WallWork().WallLayout;
  if ((layout != 1 && layout != 2) || (slit.SlitBarPattern != 0 && slit.SlitBarPattern != 1)) return {};
  if (slit.SlitPosition < 0 || slit.SlitPosition > 11) return {};
  return std::string(layout == 1 ? "S" : "D") + (slit.SlitBarPattern == 0 ? "1" : "2") +
         (IsVerticalSlit(slit.SlitPosition) ? "V" : "H");
}

// A length formula of the specification with the wall's and the slit's
// values put in (lower case: h, w, a, l).
std::string GroupFormula(std::string_view formula, float l) {
  const TCalcWorkspace& ws = CalcWork();
  return SlitFormulaWithValues(formula, N2(ws.WallHeight), N2(ws.MemberLength), N2(LineWork().WallThick1), N3(l));
}

void AddDowels(std::int32_t size, std::int32_t count) {
  TWallSlitLengthTmpRec& buf = WallWork().SlitDetailBuf;
  for (int k = 0; k < 4; ++k) {
    if (buf.DowelRows[k] != size && buf.DowelRows[k] != 0) continue;
    buf.DowelRows[k] = size;
    buf.DowelCounts[k] += count * CalcWork().PlaceCount;
    return;
  }
}

// One dowel or reinforcing-bar line: shown with its "d", evaluated with d as
// the bar's diameter; no bar-count tokens.
void GroupLine(const std::string& name, std::int32_t size, std::int32_t count, const std::string& shown) {
  if (size <= 0 || count <= 0) return;
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t line = WallBarLine_Begin(name, size);
  ws.Formula1.SetVariable("t", static_cast<double>(BarDia_Number(size)) / 1000.0);
  std::string evaluated = Formula_ReplaceChar(shown, "d", "*t");
  std::string formula = shown;
  const TWallJoints j = WallJoints_Of(size, static_cast<float>(CalcFormulaValue(evaluated, shown)), true, 0);
  if (j.Welded) CurCalcLine.BarJoints[line] = N2(static_cast<long double>(j.Count) * count * ws.PlaceCount);
  if (j.Lap != "0.00" && j.Count > 0) {
    const std::string lap = "+" + j.Lap + "*" + std::to_string(j.Count);
    evaluated += lap;
    formula += lap;
  }
  // The quantity comes from the evaluated text; the line shows the formula
  // as the specification writes it.
  BarLine_Finish(line, N2(CalcFormulaValue(evaluated, formula)), CountTimesPlace(count));
  PutReportText(CurCalcLine.BarFormula[line], formula);
}

// The bars of a slit's group over the slit by the wall's row rule, split as
// an outer row (`less` off a pitch count); equal sizes are one size.
TRowBars SlitGroupBars(const TLstBarRow& row, float l, std::int32_t less = 0) {
  TRowBars b = WallRow_Bars(row, l, TRowSplit::Outer, less);
  if (b.Size1 == b.Size2 && b.Size1 != 0) {
    b.Count1 += b.Count2;
    b.Count2 = 0;
  }
  return b;
}

// The wall bars the slit cuts lose the anchorage at the slit.
void DeductionLines(const TSlitShiyoRec& spec, std::int32_t code, float l) {
  const TWallWork& w = WallWork();
  const bool vertical = IsVerticalSlit(code);
  const int outerRow = vertical ? 2 : 0;
  TFaceBars f = WallFace_Bars(outerRow, l);
  if (spec.Anchor == 0) {
    for (int p = 0; p < 2; ++p) {
      if (f.Size[p + 2] != f.Size[p]) continue;
      f.Count[p] += f.Count[p + 2];
      f.Size[p + 2] = f.Count[p + 2] = 0;
    }
  } else if (spec.Anchor == 1) {
    f.Size[2] = f.Size[3] = f.Count[2] = f.Count[3] = 0;
  } else if (spec.Anchor == 2) {
    f.Size[0] = f.Size[1] = f.Count[0] = f.Count[1] = 0;
  }
  const char* name = vertical ? "ｽﾘｯﾄ/横筋控除" : "ｽﾘｯﾄ/縦筋控除";
  const std::string member = CalcWork().CurMemberName.str() + "slit";
  for (int p = 0; p < 4; ++p) {
    if (f.Size[p] <= 0 || f.Count[p] <= 0) continue;
    const std::int32_t d = BarDia_Number(f.Size[p]);
    WallBarGrade_Set(f.Size[p]);
    TWallTerm term;
    switch (code) {
      case 0:
      case 8:
        term = w.WallOpenType == 4 || w.EndOpeningsBoth == 99 ? WallHorzEnd_Term(d, false) : WallStart_Term(d, true);
        break;
      case 2:
      case 10:
        term = w.WallOpenType == 3 || w.EndOpeningsBoth == 99 ? WallHorzEnd_Term(d, true) : WallFar_Term(d, true);
        break;
      case 1:
      case 9:
        if (w.WallOpenType != 2) term = WallBottom_Term(d, true);
        break;
      default:
        if (w.WallOpenType != 1) term = WallTop_Term(d, true);
        break;
    }
    WallTerm_Tokens(term, f.Size[p], -f.Count[p], name, member);
    // No anchorage there, nothing to take off.
    if (term.Text == "0.00") continue;
    const std::int32_t line = WallBarLine_Begin(name, f.Size[p]);
    BarLine_Finish(line, "-" + term.Text, CountTimesPlace(f.Count[p]));
  }
}

void SlitLines(const TSlitShiyoRec& spec, int specIndex, std::int32_t code, float l) {
  const TWallWork& w = WallWork();
  const bool vertical = IsVerticalSlit(code);
  const std::string prefix = vertical ? "ｽﾘｯﾄ縦/" : "ｽﾘｯﾄ横/";
  // Dowels: one bar less by pitch when the specification says so, twice
  // the bars on a double wall whose specification lays them double.
  TRowBars dowels = SlitGroupBars(spec.Dowel, l, SashiOption[specIndex] == 1 ? 1 : 0);
  if (w.WallLayout == 2 && spec.DowelLayers == 1) {
    dowels.Count1 *= 2;
    dowels.Count2 *= 2;
  }
  const std::string dowelText = GroupFormula(spec.DowelFormula.view(), l);
  for (const auto& [size, count] : {std::pair{dowels.Size1, dowels.Count1}, {dowels.Size2, dowels.Count2}}) {
    if (size <= 0 || count <= 0) continue;
    GroupLine(prefix + "差し筋", size, count, dowelText);
    AddDowels(size, count);
  }
  // Bars A, and bars B at their own or at the crossing wall bars' pitch.
  const TRowBars a = SlitGroupBars(spec.BarA, l);
  const std::string aText = GroupFormula(spec.BarAFormula.view(), l);
  GroupLine(prefix + "補強筋A", a.Size1, a.Count1, aText);
  GroupLine(prefix + "補強筋A", a.Size2, a.Count2, aText);
  TLstBarRow rowB = spec.BarB;
  if (spec.BarBSamePitch) {
    const TLstBarRow& wallRow = w.WallBarRows[vertical ? 2 : 0];
    rowB.Value1 = wallRow.Value1;
    rowB.Value2 = wallRow.Value2;
    rowB.Mode = wallRow.Mode;
    rowB.DiaCount = wallRow.DiaCount;
  }
  const TRowBars b = SlitGroupBars(rowB, l);
  const std::string bText = GroupFormula(spec.BarBFormula.view(), l);
  GroupLine(prefix + "補強筋B", b.Size1, b.Count1, bText);
  GroupLine(prefix + "補強筋B", b.Size2, b.Count2, bText);
  if (code < 4 || code > 7) DeductionLines(spec, code, l);
}

void SlitRecords(const TRegSlitRec& slit, float l) {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const float shown = static_cast<float>(TextValue(N3(l)));
  TWallSlitLengthRec rec{};
  rec.SlitType = slit.SlitTypeName.view();
  rec.Name = ws.CurMemberName.view();
  rec.Length = shown;
  rec.Type = IsVerticalSlit(slit.SlitPosition) ? 2 : 1;
  ws.WallSlitLengths.Add(rec);

  TWallSlitLengthTmpRec& buf = w.SlitDetailBuf;
  buf.Memo = std::to_string(ws.WallSeq) + "...";
  buf.Name = ws.CurMemberName.view();
  const bool vertical = rec.Type == 2;
  auto& names = vertical ? buf.VertTypes : buf.HorzTypes;
  auto& lengths = vertical ? buf.VertLengths : buf.HorzLengths;
  const std::string key = slit.SlitTypeName.empty() ? "*" : slit.SlitTypeName.str();
  for (int k = 0; k < kSlitTypeSlots; ++k) {
    if (!names[k].empty() && names[k].view() != key) continue;
    names[k] = key;
    lengths[k] = static_cast<float>(static_cast<long double>(lengths[k]) + shown);
    return;
  }
}

}  // namespace

void WallSlitIdx_Collect() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  std::fill(std::begin(w.WallSlitIdx), std::end(w.WallSlitIdx), TWallWork::kNoSlit);
  const std::int32_t f = ws.CalcFloor;
  if (!ws.CompositeCache) return;
  const std::int32_t s = LineWork().RunStartIdx;
  const std::int32_t line = Span_IndexAt(s, f), seg = Span_OffsetAt(s, f);
  const auto& slits = ws.CompositeCache->RegSlitLst[f];
  std::int32_t n = 0;
  for (std::size_t i = 0; i < slits.Count(); ++i) {
    if (slits[i].SlitLineIndex != line || slits[i].SlitFirstSegment != seg) continue;
    if (n == TWallWork::kSlitSlots) ThrowMemberCapacity(ws.CurMemberName.view(), "スリット", "100箇所");
    w.WallSlitIdx[n++] = static_cast<std::int32_t>(i);
  }
}

void WallSlitBars() {
  TCalcWorkspace& ws = CalcWork();
  const TWallWork& w = WallWork();
  if (!ws.CompositeCache) return;
  const auto& slits = ws.CompositeCache->RegSlitLst[ws.CalcFloor];
  for (std::int32_t idx : w.WallSlitIdx) {
    if (idx == TWallWork::kNoSlit) break;
    const TRegSlitRec& slit = slits[static_cast<std::size_t>(idx)];
    const float l = static_cast<float>(
        CalcFormulaValue(AddFormula_SetVars(UpperAscii(slit.SlitLengthText.view())), slit.SlitLengthText.view()));
    // A slit that no specification fits gets no bars; its length still counts.
    const std::string code = SlitCode(slit);
    const int spec = code.empty() ? -1 : FindSlitShiyo(code);
    if (l > 0 && spec >= 0) SlitLines(SlitShiyo[spec], spec, slit.SlitPosition, l);
    SlitRecords(slit, l);
  }
}

}  // namespace vorn
