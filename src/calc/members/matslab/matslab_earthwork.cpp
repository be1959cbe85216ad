/*
 * Gives the slab's earthwork routine the support spans, which must be filled beforehand, and a
 * callback that measures the footing overlap in excavation mode when called.
 */
#include "calc/members/matslab/matslab_earthwork.h"

#include "calc/members/matslab/footing_deduct.h"
#include "calc/members/slab/slab_earthwork.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

void RPlateEarthwork_Calc(const TFszSlabRec& region) {
  const TSlabWork& w = SlabWork();
  SlabEarthwork_Calc(region, TEarthworkTerms{w.RPlateSupSpanL, w.RPlateSupSpanS,
                                             [] { return FootingDeductArea_Of(kDeductExcavation); }});
}

}  // namespace vorn
