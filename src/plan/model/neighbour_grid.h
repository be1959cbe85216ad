#pragma once
// Items of a plan by the cells of a uniform grid their boxes (plan metres)
// cover, so that the items near a place are found without testing every
// item: the export's neighbours of a member, the hover's runs under the
// pointer. Candidates() gives, in ascending order, a superset of the items
// whose boxes meet the asked one; the caller's exact test then leaves the
// same items a scan of all of them would.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

// A box in plan metres; empty until a point is added.
struct TPlanBox {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void Add(float x, float y, float r = 0);
  bool Meets(const TPlanBox& o, float margin) const {
    return !(o.x0 > x1 + margin || o.x1 < x0 - margin || o.y0 > y1 + margin || o.y1 < y0 - margin);
  }
};

// A box whose corners all lie within this many metres of the origin goes into
// the cells of the grid; any other (empty, huge, not a number) is a candidate
// of every search, so the exact test alone decides for it.
inline constexpr double kGridSaneCoordinate = 1.0e6;

bool SaneBox(const TPlanBox& b);

class TNeighbourGrid {
 public:
  TNeighbourGrid() = default;
  // `cells` off keeps every item a candidate of every search (comparisons).
  explicit TNeighbourGrid(std::vector<TPlanBox> boxes, bool cells = true);

  const TPlanBox& box(std::size_t j) const { return boxes_[j]; }
  std::size_t size() const { return boxes_.size(); }

  // The items whose cells the query widened by twice `margin` covers, with
  // every unplaced item; every item for a query the grid cannot place.
  void Candidates(const TPlanBox& query, float margin, std::vector<std::size_t>& out);

 private:
  void Span(const TPlanBox& b, double grow, long& c0, long& r0, long& c1, long& r1) const;
  void Take(std::size_t j, std::vector<std::size_t>& out);

  std::vector<TPlanBox> boxes_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
  std::vector<std::size_t> unplaced_;
  std::vector<std::vector<std::size_t>> cells_;
  double cell_ = 1.0, originX_ = 0, originY_ = 0;
  long columns_ = 0, rows_ = 0;
};

}  // namespace vorn
