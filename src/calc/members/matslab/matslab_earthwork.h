#pragma once
// The earthwork of a mat slab: the slab's excavation, backfill, surplus soil
// or fill, with the backfill kept out of the spans the mat slab has when
// every edge member carries it, and the footings it overlaps (widened by the
// excavation allowance) taken out of the excavation and the backfill.

namespace vorn {

struct TFszSlabRec;

void RPlateEarthwork_Calc(const TFszSlabRec& region);

}  // namespace vorn
