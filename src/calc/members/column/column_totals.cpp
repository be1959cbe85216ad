// Storing a finished column block into the totals of its name.
#include <algorithm>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_records.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/list_cache.h"
#include "calc/core/quantity_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/weld_names.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

const char* ShapeName(std::int32_t shape) {
  switch (shape) {
    case kSquareColumn: return "角柱";
    case kRoundColumn: return "円柱";
    case kArcColumn: return "角＋円柱";
    case kTrapezoidColumn: return "台形柱";
    default: return "";
  }
}

// The value of a quantity text; one that is no number names the member.
long double Value(std::string_view text) { return QuantityValue(text, CurCalcLine.Name.view()); }

// The member's name goes along as in Value, for a text that is no number.
void Add(ShortString<20>& total, std::string_view r) { AddQuantityText(total, r, CurCalcLine.Name.view()); }

template <std::size_t N>
void ZeroEmpty(ShortString<N>& t) {
  // An empty result becomes "0.00", so the stored line carries a number even where nothing was
  // calculated.
  if (t.empty()) t = "0.00";
}

// The diameter of a bar size by its first row in the bar names.
std::int32_t DiameterOf(std::string_view size) {
  // The first match ends the search, and a size found in none of the rows 1 to 100 takes the
  // diameter of row 0.
  for (std::int32_t r = 1; r <= 100; ++r)
    if (BarNames[r].view() == size) return BarDia_Number(r);
  return BarDia_Number(0);
}

}  // namespace

namespace {

// Gives CurCalcLine its name and heading, adds its results to the totals record of that name and
// then puts the line in the list. The pedestal flag changes only the heading and the way joints of
// the regular bar lines are booked.
void MemberTotals_Add(bool pedestal) {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  TCalcLineRec& l = CurCalcLine;
  l.Name = ws.CurMemberName;
  const std::string below = pedestal ? "↓" + ws.LowerName.str() : std::string();
  l.Heading = std::to_string(ws.CurNodeIndex) + "  " + ShapeName(cw.SectionShape) + below + "   柱高 = " +
              Num_Str2(ws.ColumnHeight) + " m" + "   ↑梁成 = " + Num_Str2(ws.TopGirderDepth) + " m";
  // These blocks have to be emptied before the item loop below, which would otherwise add their
  // results to EarthTotal.
  if (ws.EarthMode == 1 || ws.EarthMode == 2) {
    l.Nekiri = TItemBlock{};
    l.Umemodoshi = TItemBlock{};
    if (ws.EarthMode == 2) {
      l.Zando = TItemBlock{};
      l.Morido = TItemBlock{};
    }
  }

  // rec is a reference, so the sums below go straight into the record returned for this name.
  TBuzaiRec& rec = BuzaiRec_Of(ws.BuzaiList, l.Name.view());
  rec.MemberCount += ws.PlaceCount;
  const TLstAddPart& add = ws.ListCache->CurAddPart;

  // Additional lines are summed per kind first and become text once: 1.25 and 0.50 of one kind
  // reach the total as a single 1.75.
  long double conWork[kKindCount] = {}, kataWork[kKindCount] = {};
  for (int i = 0; i < kListAddLineCount; ++i) {
    if (!l.AddConResult[i].empty()) {
      // Kind numbers in the list count from 1, with 0 for the member's own kind; number 3
      // therefore gives index 2.
      const std::int32_t k = add.ConKindNo[i] != 0 ? add.ConKindNo[i] - 1 : ws.CurConcKind;
      ConTotalOf(rec, k);  // a kind outside the table stops with the member named
      conWork[k] += Value(l.AddConResult[i].view());
      l.AddConKind[i] = k;
    }
    if (!l.AddKataResult[i].empty()) {
      const std::int32_t k = add.FormKindNo[i] != 0 ? add.FormKindNo[i] - 1 : ws.CurKataKind;
      KataTotalOf(rec, k);
      kataWork[k] += Value(l.AddKataResult[i].view());
      l.AddKataKind[i] = k;
    }
  }
  l.ConKind = ws.CurConcKind;
  // The member's own kind is added even when nothing was calculated, so its total reads at least
  // "0.00" instead of staying empty.
  ZeroEmpty(l.ConResult);
  ShortString<20>& con = ConTotalOf(rec, ws.CurConcKind);
  ZeroEmpty(con);
  Add(con, l.ConResult.view());
  for (int k = 0; k < kKindCount; ++k)
    if (conWork[k] != 0) Add(rec.ConTotal[k], Num_Str2(static_cast<float>(conWork[k])));
  l.KataKind = ws.CurKataKind;
  ZeroEmpty(l.KataResult);
  ShortString<20>& kata = KataTotalOf(rec, ws.CurKataKind);
  ZeroEmpty(kata);
  Add(kata, l.KataResult.view());
  for (int k = 0; k < kKindCount; ++k)
    if (kataWork[k] != 0) Add(rec.KataTotal[k], Num_Str2(static_cast<float>(kataWork[k])));

  auto& e = rec.EarthTotal;
  const std::pair<TItemBlock*, int> items[] = {{&l.Sute, 0},   {&l.Jigyo, 2},      {&l.Rapple, 3},
                                               {&l.Nekiri, 5}, {&l.Morido, 6},     {&l.Sukitori, 7},
                                               {&l.Umemodoshi, 8}, {&l.Zando, 9}};
  for (const auto& [block, slot] : items) {
    ZeroEmpty(block->Result);
    Add(e[slot], block->Result.view());
  }
  for (int q = 0; q < kSubBaseExtraCount; ++q) {
    ZeroEmpty(l.SubBaseResult[q]);
    Add(rec.SubBaseTotal[q], l.SubBaseResult[q].view());
  }

  TBarRowLookup rows;
  for (int i = 0; i < kBarLineCount; ++i) {
    ZeroEmpty(l.BarResult[i]);
    // A size whose row lies outside 1 to kBarRowCount keeps its result on the line but enters no
    // total. Rows count from 1 and BarTotal from 0, hence k - 1.
    const std::int32_t k = rows.RowOf(l.BarSize[i].view());
    if (k >= 1 && k <= kBarRowCount) Add(rec.BarTotal[k - 1], l.BarResult[i].view());
  }
  long double barWork[kBarRowCount + 1] = {};
  for (int i = 0; i < kAddBarLineCount; ++i) {
    if (l.AddBarResult[i].empty()) continue;
    const std::int32_t k = rows.RowOf(l.AddBarSize[i].view());
    if (k >= 1 && k <= kBarRowCount) barWork[k] += Value(l.AddBarResult[i].view());
  }
  for (int k = 1; k <= kBarRowCount; ++k)
    if (barWork[k] != 0) Add(rec.BarTotal[k - 1], Num_Str2(static_cast<float>(barWork[k])));

  for (int i = 0; i < kAddBarLineCount; ++i)
    if (!l.AddBarJoints[i].empty())
      Add(WeldTotalOf(rec, GasJoint_IndexOf(l.AddBarSize[i].view())), l.AddBarJoints[i].view());
  for (int i = 0; i < kBarLineCount; ++i) {
    const std::string joints = l.BarJoints[i].str();
    if (pedestal) {
      // A pedestal's welds all go to the bar's own size.
      if (!joints.empty()) Add(WeldTotalOf(rec, GasJoint_IndexOf(l.BarSize[i].view())), joints);
      continue;
    }
    if (joints.empty() || joints == "0.00") continue;
    const std::string s = l.BarSize[i].str();
    std::string note = cw.BarWeldNote[i].str();
    // A missing note counts as no different-diameter welds: n becomes 0, so all joints go to the
    // bar's own size.
    if (note.empty()) note = "0//0";
    const std::size_t cut = note.find("//");
    const std::string partner = note.substr(0, cut);
    const std::string n = cut == std::string::npos ? std::string("0") : note.substr(cut + 2);
    if (partner == s) {
      Add(WeldTotalOf(rec, GasJoint_IndexOf(s)), joints);
      continue;
    }
    // Only the joints not made with the partner size belong to the bar's own size: of 10 joints
    // with 4 in the note, 6 are added here and 4 below.
    const long double d = Value(joints) - Value(n);
    if (d > 0) Add(WeldTotalOf(rec, GasJoint_IndexOf(s)), Num_Str2(static_cast<float>(d)));
    if (Value(n) == 0) continue;
    if (GasJointPtn != 0) {
      // The smaller diameter stands first, so a pair of different diameters gets the same name
      // from whichever side it is met.
      const std::string pair = DiameterOf(s) < DiameterOf(partner) ? s + "/" + partner : partner + "/" + s;
      const std::int32_t w = GasJoint_IndexOf(pair);
      if (w >= 1 && w <= kWeldCount) {
        Add(rec.WeldTotal[w - 1], n);
        // The weld count and its pair's number: at most 10 bytes kept; level 1 reads the text only up to the "%".
        PutReportText(l.BarJoints[i], joints + "%" + std::to_string(w));
      }
    } else {
      // Without pair counting the noted welds go to the bar's own size too, which brings the 6 and
      // 4 of the example back to 10.
      const std::int32_t w = GasJoint_IndexOf(s);
      if (w >= 1 && w <= kWeldCount) Add(rec.WeldTotal[w - 1], n);
    }
  }

  // The line is added only after the loops above have written its kinds, zero texts and weld pair
  // numbers.
  ws.CalcLineList.Add(l);
  ws.SubList.Add(CurSubRec);
  CurBuzaiRec = rec;
}

}  // namespace

void ColumnTotals_Add() { MemberTotals_Add(false); }
void BaseColumnTotals_Add() { MemberTotals_Add(true); }

}  // namespace vorn
