#pragma once
// The passes of BuildSectionModel, floor by floor: the parts at the run's
// nodes, the girders and walls along the run, and the four joining passes.
// BuildSectionModel runs them in order; each may be run on its own on lists
// set up by hand.

#include <cstdint>
#include <vector>

#include "composite/complex_model.h"

namespace vorn {

// The run of one floor as the passes see it.
struct TSectionFloorRun {
  std::int32_t Floor = 1;
  // The floor's run marks (the current floor's when the floor has none of
  // its own or the run is the current floor's only).
  std::vector<TGirderRunRec> Marks;
  GeomPoint Start{};      // the first mark's start node
  GeomPoint End{};        // the run's last node
  GeomPoint FirstEnd{};   // the first mark's end node
  bool HasArc = false;    // the first mark lies on an arc
  ArcRec FloorArc{};      // that arc from the run's start to its end node
  float Origin = 0;       // position of the floor's first node along the run
  GeomPoint Reference{};  // the reference floor's run start
};

// The floor's run for the passes.
TSectionFloorRun SectionFloorRun(TComplexModel& m, std::int32_t floor, GeomPoint reference);

// Columns, footings, crossings and node marks at the nodes of the run.
void PlaceNodeParts(TComplexModel& m, const TSectionFloorRun& run);
// Girders, then walls, lying on the run.
void PlaceRunGirders(TComplexModel& m, const TSectionFloorRun& run);
void PlaceRunWalls(TComplexModel& m, const TSectionFloorRun& run);

// The index in SectionMembersCopy of floor - 1 of the first column-like part
// (kind 1, no crossing) under the base of part `partIndex` of the floor;
// -9999 when there is none or floor < 2.
inline constexpr std::int32_t kNoColumnBelow = -9999;
std::int32_t FindColumnBelow(const TComplexModel& m, std::int32_t floor, std::int32_t partIndex);

// The joining passes, each over floors first ... last and reading the
// snapshot SnapshotSection took (the column bases from floor 2 on).
void JoinPedestalTops(TComplexModel& m, std::int32_t first, std::int32_t last);
void JoinColumnBases(TComplexModel& m, std::int32_t last);
void JoinCrossingWalls(TComplexModel& m, std::int32_t first, std::int32_t last);
// Cuts every wall band between the girders below and above it, fits it to
// the columns at its ends and moves its points into SectionPoints. A wall
// part whose points are not in SectionWallPoints is dropped and the status
// shows "MyListtp".
void TrimSectionWalls(TComplexModel& m, std::int32_t first, std::int32_t last);

// A part copied from a plan member (kind, name, line, segments, levels,
// colour), code 0, no points yet, the last five words 0.
TSectionPartRec PartFromMember(const TComplexRec& member);
// A section point at (x, y), every other field 0 but the arc radius.
TSectionPointRec SectionPointAt(float x, float y, float radius = 0);
// The floor's lists (the floor exists: BuildSectionModel sized them).
std::vector<TSectionPartRec>& SectionPartsOf(TComplexModel& m, std::int32_t floor);
std::vector<TSectionPointRec>& SectionPointsOf(TComplexModel& m, std::int32_t floor);
// Appends the part with its points to the floor's lists.
void AppendSectionPart(TComplexModel& m, std::int32_t floor, TSectionPartRec part,
                       const std::vector<TSectionPointRec>& points);

// The start node of a member's first segment and the end node of its last
// one, from the floor's segment records (normal indices; false when the
// line has no record).
bool MemberEndNodes(TComplexModel& m, std::int32_t floor, std::int32_t lineId, std::int32_t segment,
                    std::int32_t segmentCount, std::int32_t& n0, std::int32_t& n1);

}  // namespace vorn
