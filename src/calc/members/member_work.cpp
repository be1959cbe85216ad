#include "calc/members/member_work.h"

#include <memory>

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

const TCalcMemberRec* PlanMemberAt(std::int32_t floor, std::int32_t s) {
  if (floor < 1 || floor > kCalcMaxFloors || s < 0) return nullptr;
  TCalcWorkspace& ws = CalcWork();
  if (static_cast<std::size_t>(s) >= ws.PlanMembers[floor].Count()) return nullptr;
  return &ws.PlanMembers[floor][static_cast<std::size_t>(s)];
}

const TFszColumnRec* PlanNodeAt(std::int32_t floor, std::int32_t k) {
  if (floor < 1 || floor > kCalcMaxFloors || k < 0) return nullptr;
  TCalcWorkspace& ws = CalcWork();
  if (!ws.PlanRecords || static_cast<std::size_t>(k) >= ws.PlanRecords->PlanNodes[floor].Count()) return nullptr;
  return &ws.PlanRecords->PlanNodes[floor][static_cast<std::size_t>(k)];
}

bool IsFootingName(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

}  // namespace vorn
