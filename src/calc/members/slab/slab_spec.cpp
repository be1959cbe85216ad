/*
 * Loads everything a slab's name selects into the shared working values, so later steps need not
 * search again. SlabShiyo_Select finds the specification column and copies its ten rows;
 * SlabList_Load finds the list entry, its companion at the same index and the sub-base row. Both
 * read CurMemberName and CalcFloor from the workspace, which must be set before the calls. Values
 * are overwritten member by member.
 */
#include "calc/members/slab/slab_spec.h"

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/core/spec_cache.h"
#include "calc/members/slab/slab_work.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_selection.h"

namespace vorn {

namespace {

// Region codes: 0 and 16 give no sub-base, 17 defers to the list entry, and 1 to 15 name a row of
// RangeBelow directly.
inline constexpr std::int32_t kBelowNone = 0;
inline constexpr std::int32_t kBelowNoItems = 16;
inline constexpr std::int32_t kBelowFromList = 17;

const TShiyoSlabRec& SlabRecordOf(const TShiyoCell& cell, std::int32_t page) {
  if (page == kShiyoPageR) return cell.R;
  return page == kShiyoPageD ? cell.D : cell.S;
}

}  // namespace

void SlabShiyo_Select(const TSlabSide& side) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  const std::string_view name = ws.CurMemberName.view();
  w.ShiyoPage = side.ShiyoPage(name);
  w.ShiyoSlot = SpecNoOf(ws.CalcShiyoType, side.ShiyoPart(name), ws.CalcFloor);
  // The column search depends on the page and slot, so both are set first.
  w.ShiyoSymbolColumn = LongestDesignatedPage(w.ShiyoPage, w.ShiyoSlot, name);
  ws.CurShiyoPage = w.ShiyoPage;
  ws.CurShiyoNo = w.ShiyoSlot;
  // The loop dereferences ws.SpecRecords without a test, so this call has to stay ahead of it.
  SpecCacheOf(ws);
  for (int j = 0; j < 10; ++j) {
    const TShiyoCell& cell = ws.SpecRecords->ShiyoCell(j, w.ShiyoSlot, w.ShiyoSymbolColumn);
    // The whole cell is kept in ShiyoRow, while the fields below come only from the record of the
    // page in use.
    ws.SpecRecords->ShiyoRow[j] = cell;
    const TShiyoSlabRec& r = SlabRecordOf(cell, w.ShiyoPage);
    w.ShiyoRowName[j] = r.GradeName;
    ws.GradeNames[j] = r.GradeName;
    w.SpecWeldFromSize[j] = r.WeldFrom;
    w.SpecLapText[j] = r.LapLength;
    w.ShiyoTopBarExtra[j] = r.ExtraTop;
    w.ShiyoAncTopOuter[j] = r.AnchorTopOuter;
    w.ShiyoAncBottomOuter[j] = r.AnchorBottomOuter;
    w.ShiyoAncTopInner[j] = r.AnchorTopInner;
    w.ShiyoAncBottomInner[j] = r.AnchorBottomInner;
    w.ShiyoAncTopGS[j] = r.AnchorTopGS;
    w.ShiyoAncBottomGS[j] = r.AnchorBottomGS;
    w.ShiyoAncTopBS[j] = r.AnchorTopBS;
    w.ShiyoAncBottomBS[j] = r.AnchorBottomBS;
    w.ShiyoAncTopCant[j] = r.CantileverTop;
    w.ShiyoAncBottomCant[j] = r.CantileverBottom;
    // Every row in turn: the options of row 9 remain.
    w.SlabAllAnchored = r.AllAnchored;
    w.SlabAnchorInGirder = r.AnchorInGirder;
    w.ShiyoNoPlusOne = r.NoPitchPlusOne;
  }
}

bool SlabList_Load(const TSlabSide& side, const TFszSlabRec& region) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TRecordList<TSlabLstRec>& list = side.List(ws);
  TRecordList<TVoidSlabLstRec>& companions = side.Companions(ws);
  const std::string_view name = ws.CurMemberName.view();
  std::size_t index = 0;
  while (index < list.Count() && list[index].Name.view() != name) ++index;
  if (index == list.Count()) return false;
  const TSlabLstRec& e = list[index];

  ws.MemberThickness = e.Thickness;
  // Reads fourteen consecutive rows starting at ShortTop1, so the order of the bar rows in
  // TSlabLstRec matters. They land one higher: rows[0] becomes SlabBarRows[1].
  const TLstBarRow* rows = &e.ShortTop1;
  for (int i = 0; i < 14; ++i) w.SlabBarRows[i + 1] = rows[i];
  w.SlabBarFlags[0] = 0;
  w.SlabBarFlags[1] = e.BendShort;
  w.SlabBarFlags[2] = e.BendLong;
  w.SlabBarFlags[3] = e.BendShortRev;
  w.SlabBarFlags[4] = e.BendLongRev;
  ws.ConcreteOn = e.CalcConcrete;
  ws.KataOn = e.CalcForm;
  ws.FootingEarthOn = e.CalcSoil;
  ws.CurKataKind = e.FormKind;
  CurAddPartOf(ws) = e.AddPart;
  const std::int32_t part = side.ShiyoPart(name);
  // A kind in the entry counts from 1, so 3 is stored as 2. Zero means not given, and the kind
  // then comes from the specification type for this part and floor.
  ws.CurConcKind = e.ConcreteKind != 0 ? e.ConcreteKind - 1
                                       : ws.CalcShiyoType.ConKind[part - 1][ws.CalcFloor - 1];

  w.BelowItemRow = static_cast<std::int32_t>(Round(e.BelowKind));
  // A region's own code beats the list: code 5 takes row 5 whatever BelowKind says, and only 17
  // keeps the list's row.
  if (region.BelowCode != kBelowFromList) w.BelowItemRow = region.BelowCode;
  w.SubBaseBlinding = w.SubBaseGravel = w.SubBaseRubble = w.SubBaseTotal = 0;
  if (region.BelowCode != kBelowNone && region.BelowCode != kBelowNoItems && w.BelowItemRow >= 1 &&
      w.BelowItemRow <= 15) {
    const TRangeBelowPart& row = RangeBelow.Parts[w.BelowItemRow - 1];
    for (int k = 0; k < 10; ++k) {
      const std::int32_t item = row.Items[k];
      // Positions without a valid item, or whose item has no name in the program table, add
      // nothing to the total.
      if (item < 1 || item > 10 || RangeBelow.Names[item - 1].empty()) continue;
      const float t = row.Thickness[k];
      if (item == 1) w.SubBaseBlinding = t;
      if (item == 2) w.SubBaseGravel = t;
      if (item == 3) w.SubBaseRubble = t;
      // The total takes in items 4 to 10 too. Thicknesses 0.05 for item 1, 0.1 for item 2 and 0.03
      // for item 5 give 0.18, though only the first two have fields of their own.
      w.SubBaseTotal += t;
    }
  }

  TVoidSlabLstRec companion{};
  // The companion list may be shorter than the main one; the zeroed record then stands in, giving
  // empty tie rows and no openings.
  if (index < companions.Count()) companion = companions[index];
  w.VoidFlag = VoidSlabFlag(companion, side.Section == skRPlate);
  // A mat slab's earthwork switch is the companion's first byte (its list
  // byte after コ is 型, as for slabs).
  if (side.Section == skRPlate) ws.FootingEarthOn = companion.Flag0;
  // The order is fixed: the first four become VoidBarRows 1 to 4, and the ties become 5 to 12,
  // where SlabSpacerTies reads them.
  const TLstBarRow* voidRows[12] = {&companion.ShortTop4,  &companion.ShortBottom4, &companion.LongTop4,
                                    &companion.LongBottom4, &companion.ShortTie1,   &companion.ShortTie2,
                                    &companion.ShortTie3,  &companion.ShortTie4,    &companion.LongTie1,
                                    &companion.LongTie2,   &companion.LongTie3,     &companion.LongTie4};
  for (int i = 0; i < 12; ++i) w.VoidBarRows[i + 1] = *voidRows[i];
  static_assert(sizeof(companion.VoidCounts1) + sizeof(companion.VoidCounts2) == sizeof(w.VoidValues));
  std::memcpy(w.VoidValues, companion.VoidCounts1, sizeof(companion.VoidCounts1));
  // The offset counts integers, so the second block starts at element 16. The assertion above
  // checks only the combined size; changing one block's length means changing this offset too.
  std::memcpy(w.VoidValues + 16, companion.VoidCounts2, sizeof(companion.VoidCounts2));
  w.SlabEndPartText[0] = companion.EndTopA;
  w.SlabEndPartText[1] = companion.EndTopB;
  w.SlabEndPartText[2] = companion.EndBottomA;
  w.SlabEndPartText[3] = companion.EndBottomB;
  for (int j = 0; j < kSlabOpenSlots; ++j) {
    // Each slot is cleared before the test, so an unused opening can't keep the previous member's
    // values. A slot counts as used only when its X size is positive.
    w.ListOpenPos[j].clear();
    w.ListOpenX[j] = w.ListOpenY[j] = 0;
    w.ListOpenConDeduct[j] = w.ListOpenKataDeduct[j] = w.ListOpenBarDeduct[j] = 0;
    if (!(companion.OpenX[j] > 0)) continue;
    w.ListOpenPos[j] = companion.OpenPos[j];
    w.ListOpenX[j] = companion.OpenX[j];
    w.ListOpenY[j] = companion.OpenY[j];
    w.ListOpenConDeduct[j] = companion.OpenDeductConcrete[j];
    w.ListOpenKataDeduct[j] = companion.OpenDeductForm[j];
    w.ListOpenBarDeduct[j] = companion.OpenDeductRebar[j];
  }
  return true;
}

}  // namespace vorn
