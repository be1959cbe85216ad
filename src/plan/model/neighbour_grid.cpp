#include "plan/model/neighbour_grid.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// A box covering more cells than this is kept with the unplaced ones.
constexpr long kGridMaxCellsPerItem = 64;

}  // namespace

void TPlanBox::Add(float x, float y, float r) {
  x0 = std::min(x0, x - r);
  y0 = std::min(y0, y - r);
  x1 = std::max(x1, x + r);
  y1 = std::max(y1, y + r);
}

bool SaneBox(const TPlanBox& b) {
  return b.x0 <= b.x1 && b.y0 <= b.y1 && b.x0 >= -kGridSaneCoordinate && b.x1 <= kGridSaneCoordinate &&
         b.y0 >= -kGridSaneCoordinate && b.y1 <= kGridSaneCoordinate;
}

TNeighbourGrid::TNeighbourGrid(std::vector<TPlanBox> boxes, bool cells)
    : boxes_(std::move(boxes)), seen_(boxes_.size(), 0) {
  if (!cells) return;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  std::size_t placed = 0;
  for (const TPlanBox& b : boxes_) {
    if (!SaneBox(b)) continue;
    x0 = std::min(x0, static_cast<double>(b.x0));
    y0 = std::min(y0, static_cast<double>(b.y0));
    x1 = std::max(x1, static_cast<double>(b.x1));
    y1 = std::max(y1, static_cast<double>(b.y1));
    ++placed;
  }
  if (placed == 0) {
    for (std::size_t j = 0; j < boxes_.size(); ++j) unplaced_.push_back(j);
    return;
  }
  // About one cell per item over the floor's extent, none smaller than 1 m.
  const double extent = std::max(x1 - x0, y1 - y0);
  cell_ = std::max(1.0, extent / std::ceil(std::sqrt(static_cast<double>(placed))));
  originX_ = x0;
  originY_ = y0;
  columns_ = static_cast<long>((x1 - x0) / cell_) + 1;
  rows_ = static_cast<long>((y1 - y0) / cell_) + 1;
  cells_.resize(static_cast<std::size_t>(columns_ * rows_));
  for (std::size_t j = 0; j < boxes_.size(); ++j) {
    const TPlanBox& b = boxes_[j];
    long c0 = 0, r0 = 0, c1 = -1, r1 = -1;
    if (SaneBox(b)) Span(b, 0.0, c0, r0, c1, r1);
    if (!SaneBox(b) || c1 < c0 || r1 < r0 || (c1 - c0 + 1) * (r1 - r0 + 1) > kGridMaxCellsPerItem) {
      unplaced_.push_back(j);
      continue;
    }
    for (long r = r0; r <= r1; ++r) {
      for (long c = c0; c <= c1; ++c) cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(j);
    }
  }
}

void TNeighbourGrid::Candidates(const TPlanBox& query, float margin, std::vector<std::size_t>& out) {
  out.clear();
  // Without cells, or for a box the grid cannot place, every item.
  if (cells_.empty() || !SaneBox(query)) {
    for (std::size_t j = 0; j < boxes_.size(); ++j) out.push_back(j);
    return;
  }
  long c0, r0, c1, r1;
  // Twice the margin: the exact test adds it in single precision.
  Span(query, 2.0 * margin, c0, r0, c1, r1);
  ++stamp_;
  if (stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  for (std::size_t j : unplaced_) Take(j, out);
  for (long r = r0; r <= r1; ++r) {
    for (long c = c0; c <= c1; ++c) {
      for (std::size_t j : cells_[static_cast<std::size_t>(r * columns_ + c)]) Take(j, out);
    }
  }
  std::sort(out.begin(), out.end());
}

// The cells the box widened by `grow` covers, clipped to the grid; none
// (c1 < c0) when it lies wholly outside.
void TNeighbourGrid::Span(const TPlanBox& b, double grow, long& c0, long& r0, long& c1, long& r1) const {
  const double fx0 = std::floor((b.x0 - grow - originX_) / cell_), fx1 = std::floor((b.x1 + grow - originX_) / cell_);
  const double fy0 = std::floor((b.y0 - grow - originY_) / cell_), fy1 = std::floor((b.y1 + grow - originY_) / cell_);
  if (fx1 < 0 || fy1 < 0 || fx0 >= columns_ || fy0 >= rows_) {
    c0 = r0 = 0;
    c1 = r1 = -1;
    return;
  }
  c0 = static_cast<long>(std::max(fx0, 0.0));
  r0 = static_cast<long>(std::max(fy0, 0.0));
  c1 = static_cast<long>(std::min(fx1, static_cast<double>(columns_ - 1)));
  r1 = static_cast<long>(std::min(fy1, static_cast<double>(rows_ - 1)));
}

void TNeighbourGrid::Take(std::size_t j, std::vector<std::size_t>& out) {
  if (seen_[j] == stamp_) return;
  seen_[j] = stamp_;
  out.push_back(j);
}

}  // namespace vorn
