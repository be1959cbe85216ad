#pragma once
// The vertical section along a picked girder or wall line: for every floor
// of a range, the columns and footings standing at the run's nodes, the
// girders and walls crossing it there, the girders and walls lying along it,
// each a polygon in the section plane (x metres along the run from the
// reference floor's run start, y the level above the base of floor 1), then
// joined floor to floor. BuildGirderRun (composite_section_run.h) runs first.
//
// Each floor's parts keep their creation order, which the views and the
// editing address by index: the parts at the nodes in run order, then the
// girders, then the walls along the run; each part's points are contiguous.
// The passes live beside it: composite_section_nodes.cpp,
// composite_section_members.cpp, composite_section_joins.cpp.

#include <cstdint>
#include <string>

#include "composite/complex_model.h"

namespace vorn {

// Levels of floor n, with the header's story heights (floor k's storey
// at index k, SL to SL; floor 1's is 0): where its girders lie, the SL of
// its girder name (the heights of floors 1 ... n added up; 0 for floor 1,
// whose foundation girders carry 1SL), and where its columns and walls
// stand (one storey lower: the SL of the floor below).
float FloorTopLevel(const TComplexModel& m, std::int32_t n);
float FloorBaseLevel(const TComplexModel& m, std::int32_t n);

// The name of the first segment record of the floor on line `lineId`;
// empty when there is none.
std::string FindLineNameOfRow(const TComplexModel& m, std::int32_t floor, std::int32_t lineId);

// Whether a plan member of the floor lies on the picked run: on a line of
// the run's name when the run spans every floor, else on HoverAux's line.
bool LiesOnRun(const TComplexModel& m, std::int32_t floor, const TComplexRec& member);

// Copies every floor's parts and points into SectionMembersCopy and
// SectionPointsCopy.
void SnapshotSection(TComplexModel& m);

// Rebuilds the section of floors first ... last (narrowed to CurFloor and
// the floor above when the run is the current floor's only). Sets
// CurSectionPart when the picked girder gets a part.
void BuildSectionModel(TComplexModel& m, std::int32_t first, std::int32_t last);

}  // namespace vorn
