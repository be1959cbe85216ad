/*
 * Holds the single set of slab working values, created at the first call and kept between members,
 * and clears its piece tables.
 */
#include "calc/members/slab/slab_work.h"

#include <algorithm>

namespace vorn {

TSlabWork& SlabWork() {
  static TSlabWork work;
  return work;
}

void ResetThickPieces(TSlabWork& w) {
  std::fill(std::begin(w.ThickLength), std::end(w.ThickLength), 0.0f);
  std::fill(std::begin(w.ThickTopStart), std::end(w.ThickTopStart), 0.0f);
  std::fill(std::begin(w.ThickTopEnd), std::end(w.ThickTopEnd), 0.0f);
  std::fill(std::begin(w.ThickBottomStart), std::end(w.ThickBottomStart), 0.0f);
  std::fill(std::begin(w.ThickBottomEnd), std::end(w.ThickBottomEnd), 0.0f);
  // SlabThickPieces_Collect takes 9999 as "no piece yet", so zero would wrongly point to piece 0.
  std::fill(std::begin(w.EdgeThickFirst), std::end(w.EdgeThickFirst), 9999);
  w.ThickPieceCount = 0;
}

}  // namespace vorn
