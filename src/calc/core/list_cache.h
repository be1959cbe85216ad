#pragma once
// TListCache: the member lists as a run reads them (LoadLstData), one list per
// page kind and, for columns, pedestals and girders, one per floor, with the
// companion lists of the same index, and the copies of the entries being
// computed.

#include "calc/core/calc_workspace.h"
#include "lists/list_records.h"

namespace vorn {

struct TListCache {
  TRecordList<TFootingLstRec> FootingLst;
  // Floors 2..FloorCount; same index across the three lists.
  TRecordList<TColumnLstRec> ColumnLst[kCalcMaxFloors + 1];
  TRecordList<THoopLstRec> HoopLst[kCalcMaxFloors + 1];
  TRecordList<TColumnAddLstRec> ColumnAddLst[kCalcMaxFloors + 1];
  // Floors 2..FloorCount; same index across the three lists.
  TRecordList<TColumnAddLstRec> BColumnAddLst[kCalcMaxFloors + 1];
  TRecordList<TBColumnLstRec> BColumnLst[kCalcMaxFloors + 1];
  TRecordList<TBHoopLstRec> BHoopLst[kCalcMaxFloors + 1];
  // Floors 1..FloorCount; the strip footing of girder i is NunoLst[f][i].
  TRecordList<TGirderLstRec> GirderLst[kCalcMaxFloors + 1];
  TRecordList<TNunoLstRec> NunoLst[kCalcMaxFloors + 1];
  TRecordList<TSlabLstRec> RPlateLst;
  TRecordList<TSlabLstRec> SlabLst;
  TRecordList<TVoidLstRec> VoidLst;
  // Void-slab companions of RPlateLst and SlabLst, same index.
  TRecordList<TVoidSlabLstRec> RPlateVoidLst;
  TRecordList<TVoidSlabLstRec> SlabVoidLst;
  TRecordList<TWallLstRec> WallLst;

  // Copies of the entries being computed; CurFootingLst holds the last
  // footing entry after a load.
  TFootingLstRec CurFootingLst{};
  TColumnLstRec CurColumnLst{};
  TBColumnLstRec CurBColumnLst{};
  // The additional formulas of the current list entry.
  TLstAddPart CurAddPart{};
};

}  // namespace vorn
