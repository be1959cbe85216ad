/*
 * Loads what one pedestal needs into the workspace and the column work record: its specification
 * page, the footing below, its own list entry with hoops and additional bars, and the girder
 * sections at its node. CalcFloor, CurMemberName, CurListIndex and LowerName select the records
 * and must be set before the matching load. The pedestal's lists are kept under the floor above,
 * while footings and specification numbers are looked up for CalcFloor itself.
 */
#include "calc/members/column/pedestal_setup.h"

#include <algorithm>

#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/core/spec_cache.h"
#include "calc/members/column/column_placement.h"
#include "calc/members/column/column_work.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

void BaseColumnShiyo_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  TSpecRecordCache& spec = SpecCacheOf(CalcWork());
  ws.CurShiyoPage = kShiyoPageFC;
  ws.CurShiyoNo = CalcSpecNo(kShiyoPartPedestal, ws.CalcFloor);
  ws.CurShiyoEntry = LongestDesignatedPage(kShiyoPageFC, ws.CurShiyoNo, ws.CurMemberName.view());
  for (int g = 0; g < kShiyoGradeColumns; ++g) {
    spec.ShiyoRow[g] = spec.ShiyoCell(g, ws.CurShiyoNo, ws.CurShiyoEntry);
    ws.GradeNames[g] = spec.ShiyoRow[g].FC.GradeName.view();
    cw.PedestalWidenRows[g] = spec.ShiyoRow[g].FC.ExtraDepth;
  }
  // Row 0 supplies the widening for the whole pedestal, while the joint mode and the stop at the
  // footing top are read from row 9.
  cw.PedestalWiden = cw.PedestalWidenRows[0];
  ws.PedestalJointMode = spec.ShiyoRow[9].FC.JointMode;
  cw.StopAtFootingTop = spec.ShiyoRow[9].FC.StopAtFootingTop;
}

float FootingShiyo_Value(std::string_view footingName) {
  return FootingShiyo_Value(footingName, CalcWork().CalcFloor);
}

float FootingShiyo_Value(std::string_view footingName, std::int32_t floor) {
  const std::int32_t s = CalcSpecNo(kShiyoPartFooting, floor);
  const std::int32_t page = LongestDesignatedPage(kShiyoPageF, s, footingName);
  // The bottom cover is read from grade row 1 of the footing page with the longest designated
  // name.
  return SpecCacheOf(CalcWork()).ShiyoCell(1, s, page).F.BottomCover;
}

void BaseColumnLower_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  // Sizes and bar rows are cleared before the name is tested, so a pedestal with nothing below
  // does not keep those of the previous one.
  std::fill(std::begin(ws.LowerSize), std::end(ws.LowerSize), 0.0f);
  std::fill(std::begin(cw.LowerBarRows), std::end(cw.LowerBarRows), TLstBarRow{});
  const std::string_view name = ws.LowerName.view();
  if (name.empty()) return;
  // Over a DummyN node no footing record is read: its earthwork and
  // specification values are none, not the previous pedestal's.
  ws.FootingEarthOn = 0;
  cw.FootingShiyoValue = 0;
  // The node's level goes where a footing has its H1, so the sums over LowerSize[4] and [5] work
  // for both.
  if (name == "DummyN") ws.LowerSize[4] = cw.DummyNValue;
  for (const TFootingLstRec& r : ListCacheOf(CalcWork()).FootingLst) {
    if (r.Name.view() != name) continue;
    const float sizes[6] = {r.SizeX, r.SizeY, r.SizeZ, r.H1, r.H2, r.H3};
    // Copying starts at index 1, which puts H1, H2 and H3 at 4, 5 and 6, where the placement and
    // the bar height read them.
    std::copy(std::begin(sizes), std::end(sizes), ws.LowerSize + 1);
    cw.FootingShiyoValue = FootingShiyo_Value(name);
    ws.FootingEarthOn = r.CalcSoil;
  }
}

void BaseColumnList_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  TListCache& lists = ListCacheOf(CalcWork());
  const std::int32_t f = ws.CalcFloor + 1;
  if (f < 1 || f > kCalcMaxFloors || ws.CurListIndex < 0 ||
      static_cast<std::size_t>(ws.CurListIndex) >= lists.BColumnLst[f].Count())
    return;
  const std::size_t i = static_cast<std::size_t>(ws.CurListIndex);
  const TBColumnLstRec& p = lists.BColumnLst[f][i];
  lists.CurBColumnLst = p;
  cw.SectionShape = p.Shape;
  ws.SectionB = p.SizeX;
  ws.SectionD = p.SizeY;
  ws.SectionC = p.SizeZ;
  ws.HoopSizeX = p.HoopX;
  ws.HoopSizeY = p.HoopY;
  // The lists run parallel by index. Where the column, hoop or additional list is shorter, an
  // empty record stands in, so that nothing of the previous entry remains.
  const TColumnLstRec column = i < lists.ColumnLst[f].Count() ? lists.ColumnLst[f][i] : TColumnLstRec{};
  // The foot and head bars come from the column record and the other rows from the pedestal. The G
  // hoop place stays empty because that row is kept in PedestalHoopRow.
  const TLstBarRow rows[9] = {p.MainBarA, p.MainBarB, column.FootBar, column.HeadBar, p.CHoopOuterBar,
                              TLstBarRow{}, p.DiamondBar, p.TieBarX, p.TieBarY};
  std::copy(std::begin(rows), std::end(rows), cw.ColBarRows);
  cw.PedestalHoopRow = p.GHoopOuterBar;
  cw.PedestalTieAnswer = p.BCHaba;
  ws.HoopKindCode = p.HoopShape;
  ws.ConcreteOn = p.CalcConcrete;
  ws.KataOn = p.CalcForm;
  ws.CurKataKind = p.FormKind;
  // The kind counts from 1, so 2 gives index 1; 0 takes the kind set for pedestals on this floor.
  ws.CurConcKind = p.ConcreteKind != 0 ? p.ConcreteKind - 1
                                       : ws.CalcShiyoType.ConKind[kShiyoPartPedestal - 1][ShiyoFloorSlot(ws.CalcFloor)];
  cw.PedestalTopA = p.TopLevel;
  cw.PedestalTopB = p.MainBarRise;
  lists.CurAddPart = p.AddPart;
  const TBHoopLstRec hoops = i < lists.BHoopLst[f].Count() ? lists.BHoopLst[f][i] : TBHoopLstRec{};
  std::fill(std::begin(cw.HoopSheet), std::end(cw.HoopSheet), THoopLine{});
  // The two hoop lines go to the G places 2 and 3; the C places 0 and 1 stay cleared.
  cw.HoopSheet[2] = hoops.Lines[0];
  cw.HoopSheet[3] = hoops.Lines[1];
  const TColumnAddLstRec add = i < lists.BColumnAddLst[f].Count() ? lists.BColumnAddLst[f][i] : TColumnAddLstRec{};
  cw.ColAddBars[0] = add.MainBarC;
  cw.ColAddBars[1] = add.MainBarD;
}

// The upper rows belong to the same work record as the column's, so they are emptied before the
// second pass copies from them.
void BaseColumnUpper_Clear() {
  TCalcWorkspace& ws = CalcWork();
  ws.UpperSizeB = ws.UpperSizeD = 0;
  std::fill(std::begin(ColumnWork().UpperBarRows), std::end(ColumnWork().UpperBarRows), TLstBarRow{});
}

void GirderSectionNuno_Find(std::string_view name, std::string_view mark, int floor) {
  TCalcWorkspace& ws = CalcWork();
  GirderSection_Find(name, mark, floor);
  // Girders with names beginning with F or f are looked up in list 1 whatever the floor.
  const int list = !name.empty() && (name[0] == 'F' || name[0] == 'f') ? 1 : floor;
  if (list < 1 || list > kCalcMaxFloors || !ws.ListCache) return;
  const TListCache& l = *ws.ListCache;
  for (std::size_t i = 0; i < l.GirderLst[list].Count(); ++i) {
    // The note is set before the names are compared, so at a match it already belongs to that
    // girder's index; a shorter strip list gives an empty note.
    ws.JointGirderNote = i < l.NunoLst[list].Count() ? l.NunoLst[list][i].StripFootingName.view() : "";
    if (l.GirderLst[list][i].Name.view() == name) return;
  }
}

}  // namespace vorn
