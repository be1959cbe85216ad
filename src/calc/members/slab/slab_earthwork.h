#pragma once
// The earthwork of a slab on grade in the foundation or a basement floor:
// excavation down to the underside of its sub-base with backfill and
// surplus soil, or fill where that underside lies above the ground.

namespace vorn {

struct TFszSlabRec;

void SlabEarthwork_Calc(const TFszSlabRec& region);

}  // namespace vorn
