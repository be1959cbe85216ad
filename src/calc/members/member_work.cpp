/*
 * Gives the member calculations their shared caches and bounds-checked reads of the floor's plan.
 * The caches hang on the workspace and are made on first request, so later calls on the same
 * workspace reach the same records while it holds them.
 */
#include "calc/members/member_work.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/program_tables.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

TDriverWorkCache& DriverWorkOf(TCalcWorkspace& ws) {
  if (!ws.DriverWork) ws.DriverWork = std::make_shared<TDriverWorkCache>();
  return *ws.DriverWork;
}

TGirderWork& GirderWork() { return DriverWorkOf(CalcWork()).Girder; }

TLineMemberWork& LineWork() { return DriverWorkOf(CalcWork()).Line; }

TWallWork& WallWork() { return DriverWorkOf(CalcWork()).Wall; }

TListCache& ListCacheOf(TCalcWorkspace& ws) {
  if (!ws.ListCache) ws.ListCache = std::make_shared<TListCache>();
  return *ws.ListCache;
}

TSpecRecordCache& SpecCacheOf(TCalcWorkspace& ws) {
  if (!ws.SpecRecords) ws.SpecRecords = std::make_shared<TSpecRecordCache>();
  return *ws.SpecRecords;
}

// Floor 1 gives slot 0, and floors below 1 share it.
std::int32_t ShiyoFloorSlot(std::int32_t floor) { return std::clamp(floor, 1, kShiyoFloorSlots) - 1; }

std::int32_t CalcSpecNo(int part, std::int32_t floor) {
  // Parts count from 1, hence part - 1; only the floor and the number read are clamped, so the
  // caller must pass a valid part.
  return std::clamp(CalcWork().CalcShiyoType.SpecNo[part - 1][ShiyoFloorSlot(floor)], 0, kShiyoSpecs - 1);
}

const TCalcMemberRec* PlanMemberAt(std::int32_t floor, std::int32_t s) {
  // Negative indexes are refused before the cast to size_t, which would turn them into huge
  // values.
  if (floor < 1 || floor > kCalcMaxFloors || s < 0) return nullptr;
  TCalcWorkspace& ws = CalcWork();
  if (static_cast<std::size_t>(s) >= ws.PlanMembers[floor].Count()) return nullptr;
  return &ws.PlanMembers[floor][static_cast<std::size_t>(s)];
}

const TFszColumnRec* PlanNodeAt(std::int32_t floor, std::int32_t k) {
  if (floor < 1 || floor > kCalcMaxFloors || k < 0) return nullptr;
  TCalcWorkspace& ws = CalcWork();
  // The plan records may be absent, which also answers null.
  if (!ws.PlanRecords || static_cast<std::size_t>(k) >= ws.PlanRecords->PlanNodes[floor].Count()) return nullptr;
  return &ws.PlanRecords->PlanNodes[floor][static_cast<std::size_t>(k)];
}

float FloorGL(std::int32_t floor) {
  // Slot 0 is valid here, unlike in the plan lookups above.
  return floor >= 0 && floor < static_cast<std::int32_t>(std::size(Bukken.GLine)) ? Bukken.GLine[floor] : 0.0f;
}

bool IsFootingName(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

}  // namespace vorn
