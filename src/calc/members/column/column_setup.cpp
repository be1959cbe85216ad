/*
 * Copies the specification flags and list records of the current column and its neighbours into
 * the shared work areas. ColumnShiyo_Load sets IsMabashira, which the list loaders use to empty
 * neighbour bar rows, so it has to run before them. LowerName and UpperName select the neighbours
 * and must be set beforehand. ColumnLower_Load clears the lower bar rows, so pedestal rows put
 * there by ColumnList_Load last only if that runs afterwards.
 */
#include "calc/members/column/column_setup.h"

#include <algorithm>
#include <string_view>

#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/core/spec_cache.h"
#include "calc/members/column/column_work.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace {

bool BeginsWithF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }


bool ValidFloor(std::int32_t f) { return f >= 1 && f <= kCalcMaxFloors; }

// The six neighbour rows of a column record and its additional record.
void NeighbourRows(const TColumnLstRec& c, const TColumnAddLstRec* add, TLstBarRow (&rows)[kNeighbourRows]) {
  rows[0] = c.MainBarA;
  rows[1] = c.MainBarB;
  rows[2] = c.FootBar;
  rows[3] = c.HeadBar;
  rows[4] = add ? add->MainBarC : TLstBarRow{};
  rows[5] = add ? add->MainBarD : TLstBarRow{};
}

// The last column record of the floor with that name, with its index.
const TColumnLstRec* LastColumnNamed(std::int32_t floor, std::string_view name, std::size_t& index) {
  if (!ValidFloor(floor)) return nullptr;
  const TRecordList<TColumnLstRec>& list = ListCacheOf(CalcWork()).ColumnLst[floor];
  const TColumnLstRec* found = nullptr;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (list[i].Name.view() == name) {
      found = &list[i];
      index = i;
    }
  }
  return found;
}

// An additional list may be shorter than the column list; the missing entry then counts as no
// additional bars.
const TColumnAddLstRec* AddAt(const TRecordList<TColumnAddLstRec>& list, std::size_t i) {
  return i < list.Count() ? &list[i] : nullptr;
}

}  // namespace

// DummyN counts as a footing here, but the loaders that test for an F name directly do not treat
// it as one.
bool IsFootingBelow(std::string_view name) { return BeginsWithF(name) || name == "DummyN"; }

void ColumnShiyo_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  TSpecRecordCache& spec = SpecCacheOf(CalcWork());
  cw.StopAtFootingTop = 0;
  if (BeginsWithF(ws.LowerName.view())) {
    // The footing's specification belongs to the floor below, while its page is chosen by the name
    // of the column standing on it.
    const std::int32_t s = CalcSpecNo(kShiyoPartPedestal, ws.CalcFloor - 1);
    const std::int32_t page = LongestDesignatedPage(kShiyoPageFC, s, ws.CurMemberName.view());
    cw.StopAtFootingTop = spec.ShiyoCell(9, s, page).FC.StopAtFootingTop;
  }
  ws.CurShiyoPage = kShiyoPageC;
  ws.CurShiyoNo = CalcSpecNo(kShiyoPartColumn, ws.CalcFloor);
  ws.CurShiyoEntry = LongestDesignatedPage(kShiyoPageC, ws.CurShiyoNo, ws.CurMemberName.view());
  for (int g = 0; g < kShiyoGradeColumns; ++g) {
    spec.ShiyoRow[g] = spec.ShiyoCell(g, ws.CurShiyoNo, ws.CurShiyoEntry);
    ws.GradeNames[g] = spec.ShiyoRow[g].C.GradeName.view();
  }
  // The flags come from row 9 alone, so they are read after the loop has filled the rows.
  const TShiyoCRec& flags = spec.ShiyoRow[9].C;
  cw.NoFloorJointFlag = flags.NoJointPerFloor;
  cw.IsMabashira = flags.StudColumn;
  cw.TopBarStopAtGirder = flags.TopFloorStopAtGirder;
  cw.TopBarStopLowest = flags.LowestGirderBottom;
}

void ColumnLower_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  // Cleared first, so a name that is not found leaves zeros and empty rows instead of the previous
  // column's values.
  std::fill(std::begin(ws.LowerSize), std::end(ws.LowerSize), 0.0f);
  std::fill(std::begin(cw.LowerBarRows), std::end(cw.LowerBarRows), TLstBarRow{});
  const std::string_view name = ws.LowerName.view();
  if (name.empty()) return;
  if (BeginsWithF(name)) {
    for (const TFootingLstRec& r : ListCacheOf(CalcWork()).FootingLst) {
      if (r.Name.view() != name) continue;
      const float sizes[6] = {r.SizeX, r.SizeY, r.SizeZ, r.H1, r.H2, r.H3};
      // The six sizes go to slots 1 to 6 and slot 0 stays 0. The loop runs on, so the last footing
      // of that name wins.
      std::copy(std::begin(sizes), std::end(sizes), ws.LowerSize + 1);
    }
    return;
  }
  std::size_t index = 0;
  if (const TColumnLstRec* c = LastColumnNamed(ws.CalcFloor - 1, name, index)) {
    ws.LowerSize[1] = c->SizeX;
    ws.LowerSize[2] = c->SizeY;
    NeighbourRows(*c, AddAt(ListCacheOf(CalcWork()).ColumnAddLst[ws.CalcFloor - 1], index), cw.LowerBarRows);
  }
  // A stud column keeps the sizes of the column below but sees no bars there to continue.
  if (cw.IsMabashira) std::fill(std::begin(cw.LowerBarRows), std::end(cw.LowerBarRows), TLstBarRow{});
}

void ColumnList_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  TListCache& lists = ListCacheOf(CalcWork());
  const std::int32_t f = ws.CalcFloor;
  // With an invalid floor or list index nothing is loaded, and the values of the last column
  // remain.
  if (!ValidFloor(f) || ws.CurListIndex < 0 ||
      static_cast<std::size_t>(ws.CurListIndex) >= lists.ColumnLst[f].Count())
    return;
  const std::size_t i = static_cast<std::size_t>(ws.CurListIndex);
  const TColumnLstRec& c = lists.ColumnLst[f][i];
  lists.CurColumnLst = c;
  cw.SectionShape = c.Shape;
  ws.SectionB = c.SizeX;
  ws.SectionD = c.SizeY;
  ws.SectionC = c.SizeZ;
  ws.HoopSizeX = c.HoopX;
  ws.HoopSizeY = c.HoopY;
  const TLstBarRow rows[9] = {c.MainBarA, c.MainBarB, c.FootBar, c.HeadBar, c.CHoopOuterBar,
                              c.GHoopOuterBar, c.DiamondBar, c.TieBarX, c.TieBarY};
  std::copy(std::begin(rows), std::end(rows), cw.ColBarRows);
  ws.HoopKindCode = c.HoopShape;
  ws.ConcreteOn = c.CalcConcrete;
  ws.KataOn = c.CalcForm;
  ws.CurKataKind = c.FormKind;
  // The record's kind counts from 1, so 3 is stored as 2; 0 means the column has none of its own
  // and takes the default for its floor.
  ws.CurConcKind = c.ConcreteKind != 0 ? c.ConcreteKind - 1
                                       : ws.CalcShiyoType.ConKind[kShiyoPartColumn - 1][ShiyoFloorSlot(f)];
  lists.CurAddPart = c.AddPart;
  const TColumnAddLstRec* add = AddAt(lists.ColumnAddLst[f], i);
  cw.ColAddBars[0] = add ? add->MainBarC : TLstBarRow{};
  cw.ColAddBars[1] = add ? add->MainBarD : TLstBarRow{};
  // Without a hoop record at this index a blank one is copied, which also clears the last column's
  // hoop lines.
  const THoopLstRec hoops = i < lists.HoopLst[f].Count() ? lists.HoopLst[f][i] : THoopLstRec{};
  std::copy(hoops.Lines, hoops.Lines + 4, cw.HoopSheet);

  // 9999 means no pedestal top is given; ColumnPlacement_Find tests for a value below it before
  // using the level as the column's foot.
  cw.PedestalTopA = cw.PedestalTopB = 9999.0f;
  cw.HasPedestalRec = 0;
  if (!ws.LowerName.empty() && IsFootingBelow(ws.LowerName.view()) &&
      i < lists.BColumnLst[f].Count()) {
    // The pedestal is stored under the column's own floor and index, not under the floor below.
    // Its bars take the place of lower column bars in slots 0, 1, 4 and 5.
    const TBColumnLstRec& p = lists.BColumnLst[f][i];
    cw.LowerBarRows[0] = p.MainBarA;
    cw.LowerBarRows[1] = p.MainBarB;
    cw.PedestalTopA = p.TopLevel;
    cw.PedestalTopB = p.MainBarRise;
    cw.HasPedestalRec = 1;
    const TColumnAddLstRec* padd = AddAt(lists.BColumnAddLst[f], i);
    cw.LowerBarRows[4] = padd ? padd->MainBarC : TLstBarRow{};
    cw.LowerBarRows[5] = padd ? padd->MainBarD : TLstBarRow{};
    if (cw.IsMabashira) std::fill(std::begin(cw.LowerBarRows), std::end(cw.LowerBarRows), TLstBarRow{});
  }
}

// Without a column above, sizes and bar rows stay empty, and so they do when CalcFloor + 1 exceeds
// the highest floor. A stud column keeps the upper sizes but loses the bars.
void ColumnUpper_Load() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  ws.UpperSizeB = ws.UpperSizeD = 0;
  std::fill(std::begin(cw.UpperBarRows), std::end(cw.UpperBarRows), TLstBarRow{});
  if (!ws.UpperName.empty()) {
    std::size_t index = 0;
    if (const TColumnLstRec* c = LastColumnNamed(ws.CalcFloor + 1, ws.UpperName.view(), index)) {
      ws.UpperSizeB = c->SizeX;
      ws.UpperSizeD = c->SizeY;
      NeighbourRows(*c, AddAt(ListCacheOf(CalcWork()).ColumnAddLst[ws.CalcFloor + 1], index), cw.UpperBarRows);
    }
  }
  if (cw.IsMabashira) std::fill(std::begin(cw.UpperBarRows), std::end(cw.UpperBarRows), TLstBarRow{});
}

}  // namespace vorn
