/*
 * Decides whether a straight line may join two points. CheckLineFree looks for a point in the way;
 * CheckLineAdd then searches the streets for a run of items that already joins the two. The second
 * check can change the model, since it brings a deleted run back itself.
 */
#include "grid/window/grid_line_checks.h"

#include <cmath>

#include "grid/plane_geometry.h"

namespace vorn {

bool CheckLineFree(const TGridModel& m, std::int32_t a, std::int32_t b) {
  const GeomPoint pa = PointPosition(m, a);
  const GeomPoint pb = PointPosition(m, b);
  const SegmentRec line{pa.x, pa.y, pb.x, pb.y};
  for (std::int32_t e = 0; e < m.PointCount && e < kGridMaxPoints; ++e) {
    if (e == a || e == b || m.Points[e].Link < 0) continue;
    const GeomPoint pe = PointPosition(m, e);
    GeomPoint meet{};
    GeomMode = kGeomModeVertical;
    // The point is passed as a segment of no length, which turns the segment test into a
    // point-on-line test.
    if (SegmentIntersect(line, SegmentRec{pe.x, pe.y, pe.x, pe.y}, meet)) return false;
  }
  GeomMode = kGeomModeNormal;
  return true;
}

LineAddCheck CheckLineAdd(TGridModel& m, std::int32_t a, std::int32_t b) {
  LineAddCheck result;
  if (a == kNoIndex || b == kNoIndex) {
    result.Message = kLineAddInvalid;
    return result;
  }
  if (a == b) {
    result.Message = kSamePointLine;
    return result;
  }
  const GeomPoint pa = PointPosition(m, a);
  const GeomPoint pb = PointPosition(m, b);
  const long double o = std::fabs(static_cast<long double>(LineAngleTurns(pa.x, pa.y, pb.x, pb.y)));
  // Stays 0 while a run shows no live item; 7777 marks live items that do not refuse the line,
  // 9999 one that does, and 5555 ends the search as passed.
  std::int32_t d = 0;
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s) {
    TGridLineRec* items = m.StreetItems[s];
    const std::int32_t count = std::min(m.StreetItemCounts[s], kGridMaxItems);
    std::int32_t j = -1, remaining = kNoIndex;
    for (std::int32_t k = 0; k < count; ++k) {
      // The run may start at either point, so the order of picking does not matter. With items 3-5
      // and 5-8, a = 8 and b = 3 give j = 0 and remaining = 8, then n = 1.
      if (items[k].StColumn == a || items[k].StColumn == b) {
        j = k;
        remaining = items[k].StColumn == a ? b : a;
        break;
      }
    }
    if (j < 0) continue;
    std::int32_t n = -1;
    for (std::int32_t k = 0; k < count; ++k) {
      if (items[k].EdColumn == remaining) {
        n = k;
        break;
      }
    }
    if (n < 0) continue;
    if (n >= j) {
      for (std::int32_t t = j; t <= n; ++t) {
        const TGridLineRec& item = items[t];
        if (item.Kind == kItemStraight) {
          const GeomPoint ps = PointPosition(m, item.StColumn);
          const GeomPoint pe = PointPosition(m, item.EdColumn);
          // The difference of the absolute values itself: a negative one counts too.
          const long double own = std::fabs(static_cast<long double>(LineAngleTurns(ps.x, ps.y, pe.x, pe.y)));
          if (o - own < 0.001L) {
            d = 9999;
            break;
          }
          d = 7777;
        } else if (item.Kind == kItemArc) {
          d = 7777;
        }
      }
    }
    if (d == 0) {
      if (n >= j) {
        // The whole run comes back as straight items, but only its first index is returned. Passed
        // is set as well, so RevivedStreet is what tells the caller that the line already exists.
        for (std::int32_t t = j; t <= n; ++t) items[t].Kind = kItemStraight;
        result.RevivedStreet = s;
        result.RevivedItem = j;
      }
      d = 5555;
    }
    if (d == 5555) {
      result.Passed = true;
      return result;
    }
    if (d == 9999) {
      result.Message = kLineOnExistingLine;
      return result;
    }
  }
  result.Passed = true;
  return result;
}

}  // namespace vorn
