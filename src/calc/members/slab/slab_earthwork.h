#pragma once
// The earthwork of a slab on grade in the foundation or a basement floor:
// excavation down to the underside of its sub-base with backfill and
// surplus soil, or fill where that underside lies above the ground.

#include <functional>

namespace vorn {

struct TFszSlabRec;

// What a mat slab changes: the spans whose area is kept out of the backfill
// (a slab's own spans), and the plan area of the footings taken out of the
// excavation and the backfill, asked for only when there is excavation.
struct TEarthworkTerms {
  float KeptL = 0, KeptS = 0;
  std::function<float()> FootingArea;
};

// The slab's earthwork, with its own spans kept out of the backfill.
void SlabEarthwork_Calc(const TFszSlabRec& region);
void SlabEarthwork_Calc(const TFszSlabRec& region, const TEarthworkTerms& terms);

}  // namespace vorn
