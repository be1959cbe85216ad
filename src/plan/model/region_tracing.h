#pragma once
// Slab and mat-slab regions: the faces of the floor's line graph, traced from
// the plan's segments, simplified to their corners, kept when they run
// counter-clockwise around their inside and are not found twice. A rebuild
// keeps the names and attributes of regions that still exist (matched by
// their outline through the location file of the kind), hands those of a
// changed region over to the new region that covers most of it, writes the
// location file and places each region's label point.

#include <cstdint>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// Corners a stored region may have: its outline slots.
inline constexpr int kRegionMaxCorners = kFszOutlineSlots;
// Regions of one kind the tables hold (slots 0 ... 1499).
inline constexpr int kRegionMaxCount = 1500;
// Below-slab code of unnamed mat slabs and of unnamed slabs on floor 1.
inline constexpr std::int32_t kBelowCodeGround = 17;

// Rebuild the mat-slab (RPlateRegion) or slab (SlabRegion) regions of the
// floor CurFloor and rewrite "FszRPlateLoc"/"FszSlabLoc" + floor + ".vrn".
// A stale count (below 0) is restored first. Faces that cannot be stored
// (more corners than the outline slots, more regions than the table) are
// reported through m.ShowMessage. A location file that cannot be read or
// written throws platform::fs::RecordFileError.
void MakeRPlateRegions(TFszModel& m);
void MakeSlabRegions(TFszModel& m);

// Makes the model's TraceRegions hook run the two routines above (part 3 mat
// slabs, 4 slabs), so that saving a floor rebuilds stale regions.
void InstallRegionTracing(TFszModel& m);

// The label point of a region, from the moved positions of its outline's
// corners: half-way between corner 0 and the corner half-way round (n / 2,
// halves to even), or the middle of the side that ends there when the
// corners are odd in number. A rebuild stores it; plan printing takes it
// from the outline itself, so a region is labelled in its place whether or
// not its part was opened since the floor was loaded. False, p untouched,
// for an outline without corners or one naming no node.
bool RegionLabelPoint(const TFszModel& m, const TFszSlabRec& r, GeomPoint& p);

// Whether the vertex cycle `path` equals `outline` (both up to their first
// value above 9000), rotated or reversed and rotated.
bool SameRegionCycle(const std::vector<std::int32_t>& path, const std::int32_t* outline, int slots);

}  // namespace vorn
