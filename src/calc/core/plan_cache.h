#pragma once
// TPlanRecordCache: the framing plans of every floor as a run reads them
// (LoadFramingPlans) and the placed openings (LoadComplexData).
// TDriverWorkCache: working records of the girder, wall, slab and mat-slab
// drivers that live in the workspace between members.

#include <cstdint>

#include "calc/core/calc_workspace.h"
#include "calc/core/slab_edge_link_record.h"
#include "calc/core/girder_work.h"
#include "calc/core/line_member_work.h"
#include "calc/core/wall_work.h"
#include "grid/grid_records.h"
#include "plan/model/fix_all_record.h"
#include "plan/model/fsz_records.h"

namespace vorn {

struct TPlanRecordCache {
  // Per floor 1..FloorCount.
  TRecordList<TGridPointRec> PlanPoints[kCalcMaxFloors + 1];
  TRecordList<TFszLineRec> PlanLines[kCalcMaxFloors + 1];  // lines and segments in order
  TRecordList<TFszColumnRec> PlanNodes[kCalcMaxFloors + 1];
  TRecordList<TFszSlabRec> PlanRPlates[kCalcMaxFloors + 1];
  TRecordList<TFszSlabRec> PlanSlabs[kCalcMaxFloors + 1];
  TRecordList<TFszIronRec> PlanIron[kCalcMaxFloors + 1];  // one per node
  // One per member segment, rows and segments in order.
  TRecordList<TFszSRDetailRec> PlanSRDetailSlab[kCalcMaxFloors + 1];
  TRecordList<TFszSRDetailRec> PlanSRDetailRPlate[kCalcMaxFloors + 1];
  TRecordList<TFixAllRec> FixAllLst[kCalcMaxFloors + 1];
  // Copies of the current plan records (the last ones read after a load).
  TFszLineRec CurPlanLine{};
  TFszColumnRec CurPlanNode{};
  TGridPointRec CurPlanPoint{};
};

// One work record of the slab and mat-slab calculations per member segment.
// A load leaves it zero.
using TEdgeWorkRec = TSlabEdgeLinkRec;

struct TDriverWorkCache {
  // Per floor, one record per member segment (LoadFramingPlans).
  TRecordList<TEdgeWorkRec> RPlateEdgeWork[kCalcMaxFloors + 1];
  TRecordList<TEdgeWorkRec> SlabEdgeWork[kCalcMaxFloors + 1];
  // The wall calculation's two work lists are added here by that calculation.
  // The girder member in hand, and the line member (girder or wall run) laid out last.
  TGirderWork Girder;
  TLineMemberWork Line;
  // The wall member and the opening in hand.
  TWallWork Wall;
};

}  // namespace vorn
