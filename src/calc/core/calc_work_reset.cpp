/*
 * Puts the working values of the current member back to their start state and empties the record
 * lists of the open workspace. Each routine fetches the workspace through CalcWork(), so all of
 * them throw TCalcError when none is open. The reset leaves the lists alone; they are emptied by
 * their own Free routines.
 */
#include "calc/core/calc_work_reset.h"

#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "app/sentinels.h"

namespace vorn {

namespace {
// Marks a slab end that has no segment yet.
inline constexpr std::int32_t kSlabEndUnset = 5555;
}  // namespace

void CalcWork_Reset() {
  TCalcWorkspace& ws = CalcWork();
  // These arrays hold indexes, for which zero could pass as a real entry, so they get a marker
  // instead.
  for (auto& index : ws.EdgeMember) index = kNoIndex;
  for (auto& index : ws.EdgeSegment) index = kNoIndex;
  for (auto& seg : ws.SlabEndSeg) seg = kSlabEndUnset;

  ws.CurListIndex = 0;
  ws.CurMemberName.clear();
  ws.PlaceCount = 0;
  ws.CalcLineNo = 0;
  ws.CurNodeIndex = 0;
  ws.CurNodeX = 0;
  ws.CurNodeY = 0;
  ws.HeightFromStory = 0;
  ws.UpperName.clear();
  ws.LowerName.clear();
  ws.UpperSizeB = 0;
  ws.UpperSizeD = 0;

  ws.FootShape = 0;
  for (auto& corner : ws.FootCut) corner[0] = corner[1] = 0;
  for (auto& size : ws.LowerSize) size = 0;
  ws.SuteThick = ws.JigyoThick = ws.RappleThick = 0;
  ws.SectionB = ws.SectionD = ws.SectionC = 0;
  ws.HoopSizeX = ws.HoopSizeY = 0;
  ws.HoopKindCode = 0;
  ws.ColumnHeight = 0;
  ws.KataDeduct = 0;
  ws.PedestalBelowGL = 0;
  ws.PedestalGL = 0;
  // A fresh TNodePlace sets the eccentricity rules, offsets, moves and vertical length to zero
  // together, so a field added to it with a default is reset as well.
  ws.CurNodePlace = TNodePlace{};
  ws.UpperNodePlace = TNodePlace{};
  ws.UpperHeight = 0;
  ws.LowerNodePlace = TNodePlace{};
  ws.LowerHeight = 0;
  ws.TopGirderDepth = 0;
  ws.LowerGirderDepth = 0;

  ws.JointGirderWidth = ws.JointGirderDepth = ws.JointGirderTop = 0;
  ws.JointGirderNote.clear();

  ws.MemberLength = ws.StirrupWidth = ws.StirrupHeight = ws.MemberThickness = 0;
  ws.WallHeight = ws.SlabLongSide = ws.SlabShortSide = ws.WallEndG1 = 0;
  ws.GirderRunElem = ws.GirderNode1 = ws.GirderNode2 = 0;
  ws.WallRunElem = ws.WallNode1 = ws.WallNode2 = 0;
  ws.CurRunIndex = 0;

  // The girder, wall, slab and mat-slab drivers keep their further working
  // values in DriverWork; they are reset here once those drivers define them.

  StripFootingMode = 0;
  // StripBase and StripFootingMode are not workspace fields, so a new workspace would not clear
  // them.
  StripBase = TStripBaseValues{};
}

// The main list and its Z1 to Z3 companions are emptied together, so no records of one group
// outlast the others.
void BuzaiList_Free() {
  TCalcWorkspace& ws = CalcWork();
  ws.BuzaiList.Free();
  ws.BuzaiListZ1.Free();
  ws.BuzaiListZ2.Free();
  ws.BuzaiListZ3.Free();
}

void CalcLineList_Free() {
  TCalcWorkspace& ws = CalcWork();
  ws.CalcLineList.Free();
  ws.CalcLineListZ1.Free();
  ws.CalcLineListZ2.Free();
  ws.CalcLineListZ3.Free();
}

void SubList_Free() {
  TCalcWorkspace& ws = CalcWork();
  ws.SubList.Free();
  ws.SubListZ1.Free();
  ws.SubListZ2.Free();
  ws.SubListZ3.Free();
}

void NBaseList_Free() {
  TCalcWorkspace& ws = CalcWork();
  // The list does not exist in data-check mode, hence the test.
  if (ws.NBaseDataLst) ws.NBaseDataLst->Free();
}

void Lvl1List_Free() { CalcWork().Lvl1List.Free(); }
void Lvl2List1_Free() { CalcWork().Lvl2List1.Free(); }
void Lvl2List2_Free() { CalcWork().Lvl2List2.Free(); }
void Lvl2List3_Free() { CalcWork().Lvl2List3.Free(); }
void Lvl2List4_Free() { CalcWork().Lvl2List4.Free(); }
void HonsuList_Free() { CalcWork().HonsuList.Free(); }

}  // namespace vorn
