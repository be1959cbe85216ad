#pragma once
// The working records of the girder and wall calculations in the open
// workspace's DriverWork (created on first use), and the plan records of a
// floor as the line-member routines read them.

#include <cstdint>
#include <string_view>

#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/plan_cache.h"
#include "calc/core/spec_cache.h"

namespace vorn {

TDriverWorkCache& DriverWorkOf(TCalcWorkspace& ws);
TGirderWork& GirderWork();
TLineMemberWork& LineWork();
TWallWork& WallWork();
// The workspace's member-list cache (created empty on first use).
TListCache& ListCacheOf(TCalcWorkspace& ws);
// The workspace's specification cache (created empty on first use).
TSpecRecordCache& SpecCacheOf(TCalcWorkspace& ws);

// The specification's floor slot of a floor (floors past the last slot use it).
std::int32_t ShiyoFloorSlot(std::int32_t floor);
// The specification number (0..4) a part uses on a floor; a number out of
// range in the file is taken as the nearest one.
std::int32_t CalcSpecNo(int part, std::int32_t floor);

// Segment s of the floor's plan members, null when there is none.
const TCalcMemberRec* PlanMemberAt(std::int32_t floor, std::int32_t s);
// Node k of the floor's plan, null when there is none.
const TFszColumnRec* PlanNodeAt(std::int32_t floor, std::int32_t k);
// A node field of a member record: below 0 it holds node - 10000 (the member
// runs on through that node).
inline std::int32_t RealNode(std::int32_t field) { return field < 0 ? field + 10000 : field; }

// The project's ground level (GL) of a floor; 0 for a floor the header has no slot for.
float FloorGL(std::int32_t floor);

// Names that begin with "F" or "f" are footings and foundation girders.
bool IsFootingName(std::string_view name);
// "DummyN": a pass-through node.
inline constexpr const char kDummyNode[] = "DummyN";

}  // namespace vorn
