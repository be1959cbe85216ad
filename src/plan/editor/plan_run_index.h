#pragma once
// The member segments of a floor by where their runs lie, so that the hover
// over a full floor tests only the runs near the pointer. Each segment is
// placed by the box of what the hover tests for it: the chord of its run, or
// its arc's whole circle. The index belongs to the editor state: a repaint
// drops it (whatever was edited is repainted), a hover builds it again when
// it is missing or made for another floor, part or segment count. With the
// runs it keeps, for each node, the rows that end a segment there (the names
// the hover writes).

#include <cstdint>
#include <vector>

#include "plan/model/fsz_model.h"
#include "plan/model/neighbour_grid.h"

namespace vorn {

class TPlanRunIndex {
 public:
  // Off, the hover scans every segment (to compare the two ways).
  static bool Enabled;

  void Drop() { built_ = false; }
  // Made for this model, run kind and these segment counts.
  bool Fits(const TFszModel& m, std::int32_t runKind) const;
  // Keeps the boxes of the segments `ids` (row * kFszSegmentCapacity + seg,
  // ascending).
  void Keep(const TFszModel& m, std::int32_t runKind, std::vector<TPlanBox> boxes, std::vector<std::int32_t> ids);
  // The segments, ascending, whose boxes may meet the query widened by
  // `margin`, with every segment the grid could not place.
  void Candidates(const TPlanBox& query, float margin, std::vector<std::int32_t>& ids);
  // The rows, ascending, that have a segment (wall ends: `walls`) ending at
  // the node; null for a node outside the model's slots.
  const std::vector<std::int32_t>* RowsAtNode(std::int32_t node, bool walls) const;

 private:
  static std::uint64_t CountsKey(const TFszModel& m);

  bool built_ = false;
  const TFszModel* model_ = nullptr;
  std::int32_t runKind_ = 0;
  std::uint64_t counts_ = 0;
  std::vector<std::int32_t> ids_;
  TNeighbourGrid grid_;
  std::vector<std::size_t> found_;
  std::vector<std::vector<std::int32_t>> nodeRows_[2];  // girder ends, wall ends
};

}  // namespace vorn
