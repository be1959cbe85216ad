/*
 * Computes the plan's range by growing a box that starts at the origin: first by the grid points,
 * then by the columns' moved positions, then by the arcs of the member segments. Widen merges a
 * whole position, while the arc step changes one axis for each extreme point. The two extents are
 * derived last, from the finished box.
 */
#include "plan/model/plan_extents.h"

#include <algorithm>
#include <cmath>

#include "grid/plane_geometry.h"

namespace vorn {

namespace {

// An X below -5000 is a marked position: X + 10000.
float Unmarked(float x) { return x < -5000.0f ? static_cast<float>(static_cast<long double>(x) + 10000.0L) : x; }

void Widen(TPlanExtents& e, float x, float y) {
  e.MinX = std::min(e.MinX, x);
  e.MaxX = std::max(e.MaxX, x);
  e.MinY = std::min(e.MinY, y);
  e.MaxY = std::max(e.MaxY, y);
}

// Node numbers pass through DecodeNode first; a result outside the column table yields the origin.
GeomPoint NodePosition(const TFszModel& m, std::int32_t node) {
  node = DecodeNode(node);
  if (node < 0 || node >= kFszNodeCapacity) return GeomPoint{0, 0};
  const TFszColumnRec& c = m.Column[node];
  return GeomPoint{static_cast<float>(static_cast<long double>(Unmarked(c.X)) + c.SetBackX),
                   static_cast<float>(static_cast<long double>(c.Y) + c.SetBackY)};
}

}  // namespace

TPlanExtents FszPlanExtents(const TFszModel& m) {
  TPlanExtents e;
  for (std::int32_t i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) {
    const TGridPointRec& p = m.Points[i];
    // The mark is taken off before the offset is added: a stored X of -9988 with DX 0.5 counts as
    // 12.5.
    Widen(e, static_cast<float>(static_cast<long double>(Unmarked(p.X)) + p.DX),
          static_cast<float>(static_cast<long double>(p.Y) + p.DY));
  }
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    const GeomPoint p = NodePosition(m, i);
    Widen(e, p.x, p.y);
  }
  // Arc segments reach beyond their end nodes where the circle's extreme
  // points lie on the arc.
  const std::int32_t rows = std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity);
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t segs = std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
    for (std::int32_t s = 0; s < segs; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      if (g.Kind != 2) continue;
      const GeomPoint st = NodePosition(m, g.ArcStNode), ed = NodePosition(m, g.ArcEdNode);
      const float cx = g.ArcCentreX, cy = g.ArcCentreY, rad = g.ArcRadius;
      // The ratio from start to end is the yardstick: an extreme point lies on the arc when its
      // own ratio from the same start is smaller.
      const float sweep = ArcAngleRatio(st.x, st.y, cx, cy, ed.x, ed.y, rad);
      const GeomPoint extremes[4] = {{static_cast<float>(static_cast<long double>(cx) + rad), cy},
                                     {static_cast<float>(static_cast<long double>(cx) - rad), cy},
                                     {cx, static_cast<float>(static_cast<long double>(cy) + rad)},
                                     {cx, static_cast<float>(static_cast<long double>(cy) - rad)}};
      for (int k = 0; k < 4; ++k) {
        if (ArcAngleRatio(st.x, st.y, cx, cy, extremes[k].x, extremes[k].y, rad) >= sweep) continue;
        // Points 0 and 1 are the circle's largest and smallest X, points 2 and 3 its largest and
        // smallest Y. A centre X of 10 with radius 3 gives 13 and 7.
        if (k < 2) {
          e.MinX = std::min(e.MinX, extremes[k].x);
          e.MaxX = std::max(e.MaxX, extremes[k].x);
        } else {
          e.MinY = std::min(e.MinY, extremes[k].y);
          e.MaxY = std::max(e.MaxY, extremes[k].y);
        }
      }
    }
  }
  // The box holds the origin, so the minimum is at most 0 and the sum of magnitudes is the full
  // width: -2 and 10 give 12.
  e.ExtentX = static_cast<float>(std::fabs(static_cast<long double>(e.MinX)) + std::fabs(static_cast<long double>(e.MaxX)));
  e.ExtentY = static_cast<float>(std::fabs(static_cast<long double>(e.MinY)) + std::fabs(static_cast<long double>(e.MaxY)));
  return e;
}

}  // namespace vorn
