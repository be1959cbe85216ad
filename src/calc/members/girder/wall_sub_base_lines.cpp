// The sub-base lines of a foundation wall: one strip along the clear length
// less the openings that reach the wall's foot, as wide as the wall's lower
// thickness and the item's widening on both sides.
#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/girder/foundation_item_lines.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_opening_shapes.h"

namespace vorn {

namespace {

using ld = long double;

bool ReachesFoot(std::int32_t position) {
  switch (position) {
    case 1:
    case 2:
    case 3:
    case 10:
    case 13:
    case 14:
    case 15: return true;
    default: return false;
  }
}

// The strip length; negative or zero when the openings at the foot take the
// whole clear length (no strip).
ld StripLength() {
  TWallWork& w = WallWork();
  // Summed as the widths are kept, in single precision.
  float sum = 0;
  // Each entry once, whatever its count.
  const std::vector<TWallOpeningEntry> entries = w.WallOpeningList;
  for (const TWallOpeningEntry& e : entries) {
    if (!ReachesFoot(e.Position)) continue;
    OpeningType_Lookup(e.Name.view(), e.Position);
    sum += w.OpeningA;
  }
  const float clear = LineWork().SlopedClearLength;
  return sum >= clear ? 0 : static_cast<ld>(clear) - sum;
}

std::string StripText(ld len, ld m, const std::string& per) {
  return N2(len) + "*" + N2(static_cast<ld>(WallWork().WallThick2) + 2 * m) + per;
}

ld BlindWiden() { return WallWork().BlindWiden[0]; }
ld GravelWiden() { return WallWork().GravelWiden[0]; }
std::string Per(ld t) { return "*" + N3(t); }

// A volume or area item: emptied for a wall that is not a foundation wall
// or has no strip, else written.
void Item(TItemBlock& line, ld m, ld thickness) {
  if (!WallWork().IsFoundationWall) return line.Result.clear();
  const ld len = StripLength();
  if (!(len > 0)) return line.Result.clear();
  ItemLine_Write(line, StripText(len, m, Per(thickness)));
}

}  // namespace

void WallBlindConc() { Item(CurCalcLine.Sute, BlindWiden(), GirderWork().BlindThk); }

void WallBlindForm() {
  const TCalcWorkspace& ws = CalcWork();
  if (!WallWork().IsFoundationWall || !ws.IsSuteKata || GirderWork().BlindThk == 0)
    return CurCalcLine.SuteKata.Result.clear();
  const ld len = StripLength();
  if (!(len > 0)) return CurCalcLine.SuteKata.Result.clear();
  ItemLine_Write(CurCalcLine.SuteKata, N2(len) + "*2");
}

void WallGravel() { Item(CurCalcLine.Jigyo, GravelWiden(), GirderWork().GravelThk); }

void WallRubbleConc() {
  const ld len = WallWork().IsFoundationWall ? StripLength() : 0;
  if (!(len > 0)) {
    CurCalcLine.Rapple.Result = "0.00";
    return;
  }
  ItemLine_Write(CurCalcLine.Rapple, StripText(len, GravelWiden(), Per(GirderWork().RubbleThk)));
}

void WallRubbleForm() {
  const ld len = WallWork().IsFoundationWall ? StripLength() : 0;
  if (!(len > 0)) {
    CurCalcLine.RappleKata.Result = "0.00";
    return;
  }
  ItemLine_Write(CurCalcLine.RappleKata, N2(len) + "*" + N3(GirderWork().RubbleThk) + "*2");
}

void WallSubBaseItem(std::int32_t slot, std::int32_t item) {
  const ld len = StripLength();
  if (!(len > 0)) return ExtraItemLine_Zero(item);
  const std::int32_t row = GirderWork().SubBaseRow;
  const std::string per = IsVolumeSubBaseItem(item) ? Per(SubBaseSlotThickness(row, slot)) : std::string();
  ExtraItemLine_Write(item, StripText(len, GravelWiden(), per));
}

float WallSubBaseVolume() {
  const ld len = StripLength();
  if (!(len > 0)) return 0;
  const std::int32_t row = GirderWork().SubBaseRow;
  ld total = 0;
  for (std::int32_t n = 1; n <= 10; ++n) {
    if (SubBaseSlotItem(row, n) <= 3) continue;
    total += R2(CalcFormulaValue(StripText(len, GravelWiden(), Per(SubBaseSlotThickness(row, n)))));
  }
  return static_cast<float>(total);
}

void WallSubBaseItems() {
  if (!WallWork().IsFoundationWall) return;
  SubBaseSlots_Run({WallBlindConc, WallBlindForm, WallGravel, WallRubbleConc, WallRubbleForm, WallSubBaseItem});
}

}  // namespace vorn
