// Footing sub-base lines: 捨コン, its formwork, 地業, ラップル, its formwork
// and the further items 4..10 of the footing's sub-base row.
#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/spec_cache.h"
#include "calc/members/footing/footing_lines.h"
#include "calc/members/footing/footing_shapes.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/girder/girder_sub_base.h"

namespace vorn {

namespace {

// Picks which of the three specification widenings a layer uses.
enum TWiden { kSute, kJigyo, kRapple };

// The widening per side of grade row 0 of the footing page.
long double Widening(TWiden w) {
  const TCalcWorkspace& ws = CalcWork();
  // Without specification records the layers keep the bare footing size; with them, row 0 must
  // already have been filled by FootingSpec_Load.
  if (!ws.SpecRecords) return 0;
  const TShiyoFRec& f = ws.SpecRecords->ShiyoRow[0].F;
  return w == kSute ? f.BlindingDepth : w == kJigyo ? f.SubBaseDepth : f.RubbleDepth;
}

// The size widened on both sides.
std::string W(int size, TWiden w) { return T2(CalcWork().LowerSize[size] + 2 * Widening(w)); }

// A strip whose length is zero or negative is written as 0, so it yields no negative quantity.
std::string Ln() { return StripBase.NBLength <= 0 ? std::string("0") : T2(StripBase.NBLength); }
std::string Times() { return StripFootingMode ? std::string("1") : PlaceText(); }

void Write(TItemBlock& b, const std::string& formula, const std::string& times) {
  WriteQuantityLine(formula, times, b.Formula, b.Qty, b.Result);
}

}  // namespace

// Both slot lookups follow the pattern FootingLst_Load has set, and are only meaningful after it.
std::int32_t SubBaseItem(std::int32_t slot) { return SubBaseSlotItem(FootingWork().SubBasePattern, slot); }

float SubBaseThickness(std::int32_t slot) { return SubBaseSlotThickness(FootingWork().SubBasePattern, slot); }

void FootingSute_Calc() {
  const TCalcWorkspace& ws = CalcWork();
  if (StripFootingMode) {
    // A strip is width times length times thickness, and only its width is widened.
    Write(CurCalcLine.Sute, W(1, kSute) + "*" + T2(StripBase.NBLength) + "*" + T3(ws.SuteThick), "1");
  } else {
    // Widening applies to both sides: a rectangle of 2.00 by 3.00 with 0.10 and a thickness of
    // 0.05 is written as 2.20*3.20*0.050.
    Write(CurCalcLine.Sute, FootingVolumeText(W(1, kSute), W(2, kSute), T3(ws.SuteThick), W(3, kSute)), Times());
  }
}

void FootingSuteKata_Calc() {
  const TCalcWorkspace& ws = CalcWork();
  // With the option off or no blinding the line stays untouched; FootingMember_Store turns an
  // empty result into 0.00.
  if (ws.IsSuteKata == 0 || !(ws.SuteThick > 0)) return;
  // A length: the perimeter of the widened blinding, or the two sides of a strip.
  const std::string f = StripFootingMode ? T2(StripBase.NBLength) + "*2"
                                         : FootingPerimeterText(W(1, kSute), W(2, kSute), "sute", W(3, kSute));
  Write(CurCalcLine.SuteKata, f, PlaceText());
}

void FootingJigyo_Calc() {
  const TCalcWorkspace& ws = CalcWork();
  if (StripFootingMode) {
    Write(CurCalcLine.Jigyo, W(1, kJigyo) + "*" + T2(StripBase.NBLength) + "*" + T3(ws.JigyoThick), "1");
  } else {
    Write(CurCalcLine.Jigyo, FootingVolumeText(W(1, kJigyo), W(2, kJigyo), T3(ws.JigyoThick), W(3, kJigyo)),
          Times());
  }
}

void FootingRapple_Calc() {
  const TCalcWorkspace& ws = CalcWork();
  if (StripFootingMode) {
    // The rubble thickness is written with two decimals here, the other layers with three.
    Write(CurCalcLine.Rapple, W(1, kRapple) + "*" + T2(ws.RappleThick) + "*" + Ln(), "1");
  } else {
    Write(CurCalcLine.Rapple, FootingVolumeText(W(1, kRapple), W(2, kRapple), T2(ws.RappleThick), W(3, kRapple)),
          Times());
  }
}

void FootingRappleKata_Calc() {
  const TCalcWorkspace& ws = CalcWork();
  if (StripFootingMode) {
    // Only the two long sides of a strip are formed, not its ends.
    Write(CurCalcLine.RappleKata, T2(ws.RappleThick) + "*" + Ln() + "*2", "1");
  } else if (std::fabs(ws.RappleThick) < 0.001f) {
    // Without rubble only the result is set; formula and quantity text are left alone.
    CurCalcLine.RappleKata.Result = "0.00";
  } else {
    Write(CurCalcLine.RappleKata,
          FootingPerimeterText(W(1, kRapple), W(2, kRapple), T2(ws.RappleThick), W(3, kRapple)), Times());
  }
}

namespace {

// The volume (m3) or area formula of further item e in slot s.
std::string SubItemFormula(std::int32_t slot, std::int32_t item, bool volume) {
  const std::string t = T3(SubBaseThickness(slot));
  if (StripFootingMode) {
    // The further items have no widening of their own and share that of 地業.
    std::string f = W(1, kJigyo) + "*" + T2(StripBase.NBLength);
    return volume ? f + "*" + t : f;
  }
  (void)item;
  return volume ? FootingVolumeText(W(1, kJigyo), W(2, kJigyo), t, W(3, kJigyo))
                : FootingAreaText(W(1, kJigyo), W(2, kJigyo), W(3, kJigyo));
}

}  // namespace

void FootingSubItem_Calc(std::int32_t slot, std::int32_t item) {
  // Items 1 to 3 have their own lines, and the bound keeps the index within the item arrays: item
  // 4 goes to 0, item 10 to 6.
  if (item < 4 || item > 10) return;
  const int i = item - 4;
  WriteQuantityLine(SubItemFormula(slot, item, IsVolumeSubBaseItem(item)), Times(), CurCalcLine.SubBaseFormula[i],
                    CurCalcLine.SubBaseQty[i], CurCalcLine.SubBaseResult[i]);
}

// Adds up the further items as volumes, also those whose own line is an area. It works on texts of
// its own and leaves CurCalcLine unchanged.
float FootingSubItemVolume() {
  long double vo = 0;
  for (std::int32_t s = 1; s <= 10; ++s) {
    const std::int32_t e = SubBaseItem(s);
    if (e <= 3) continue;
    const TLineTexts t = LineTexts(SubItemFormula(s, e, true), Times());
    // Sums the results as rounded in the texts, not the exact values, so the total agrees with
    // two-decimal lines.
    vo += Round2(TextValue(t.Result));
  }
  return static_cast<float>(vo);
}

}  // namespace vorn
