/*
 * Resolves what differs between slabs and mat slabs, so the steps can share one code path. Each
 * method branches on Section: skRPlate picks the mat-slab records and any other value the slab
 * ones. The accessors return references into the workspace's caches, so writes through them are
 * seen by later steps.
 */
#include "calc/members/slab/slab_side.h"

#include <memory>

#include "calc/core/calc_workspace.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

TRecordList<TFszSlabRec>& TSlabSide::Regions(TCalcWorkspace& ws, std::int32_t floor) const {
  TCalcWorkspace::CheckFloor(floor);
  // Creates the cache on first use so that a reference can be returned; OuterEnd below only reads
  // and answers false instead.
  if (!ws.PlanRecords) ws.PlanRecords = std::make_shared<TPlanRecordCache>();
  return Section == skRPlate ? ws.PlanRecords->PlanRPlates[floor] : ws.PlanRecords->PlanSlabs[floor];
}

TRecordList<TSlabEdgeLinkRec>& TSlabSide::EdgeLinks(TCalcWorkspace& ws, std::int32_t floor) const {
  TCalcWorkspace::CheckFloor(floor);
  TDriverWorkCache& w = DriverWorkOf(ws);
  return Section == skRPlate ? w.RPlateEdgeWork[floor] : w.SlabEdgeWork[floor];
}

bool TSlabSide::OuterEnd(TCalcWorkspace& ws, std::int32_t floor, std::int32_t s) const {
  TCalcWorkspace::CheckFloor(floor);
  if (!ws.PlanRecords || s < 0) return false;
  const auto& details =
      Section == skRPlate ? ws.PlanRecords->PlanSRDetailRPlate[floor] : ws.PlanRecords->PlanSRDetailSlab[floor];
  // The count is tested first, so a segment beyond the loaded details reads as not outer.
  return static_cast<std::size_t>(s) < details.Count() && details[static_cast<std::size_t>(s)].OuterEnd != 0;
}

TRecordList<TSlabLstRec>& TSlabSide::List(TCalcWorkspace& ws) const {
  return Section == skRPlate ? ListCacheOf(ws).RPlateLst : ListCacheOf(ws).SlabLst;
}

TRecordList<TVoidSlabLstRec>& TSlabSide::Companions(TCalcWorkspace& ws) const {
  return Section == skRPlate ? ListCacheOf(ws).RPlateVoidLst : ListCacheOf(ws).SlabVoidLst;
}

std::int32_t TSlabSide::ShiyoPage(std::string_view name) const {
  if (Section == skRPlate) return kShiyoPageR;
  return IsSlabOnGrade(name) ? kShiyoPageD : kShiyoPageS;
}

std::int32_t TSlabSide::ShiyoPart(std::string_view name) const {
  if (Section == skRPlate) return kShiyoPartMatSlab;
  return IsSlabOnGrade(name) ? kShiyoPartSlabOnGrade : kShiyoPartSlab;
}

// The empty test must come first, because name[0] of an empty view is not valid.
bool IsSlabOnGrade(std::string_view name) { return !name.empty() && (name[0] == 'D' || name[0] == 'd'); }

}  // namespace vorn
