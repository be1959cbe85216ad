/*
 * Finds what lies under the cursor and words the hints for it. Points are compared in pixels,
 * through the screen positions stored by the last fit; items are compared in metres, after the
 * cursor is converted with the same view. Both therefore depend on a fit made for the current
 * model. The hint texts take the indices found and scan the streets again for the names that meet
 * there.
 */
#include "grid/window/grid_hit_tests.h"

#include <cmath>
#include <cstdlib>

#include "app/number_format.h"
#include "app/sentinels.h"
#include "grid/plane_geometry.h"

namespace vorn {

using ld = long double;

std::int32_t FindPointAt(const TGridModel& m, int x, int y) {
  for (std::int32_t i = 0; i < m.PointCount && i < kGridMaxPoints; ++i) {
    if (m.Points[i].Link == -1) continue;
    const platform::gfx::TPoint p = PointPixel(m, i);
    // An offset of 9 pixels hits and one of 10 misses; where points overlap on the screen, the
    // lowest index wins.
    if (std::abs(p.X - x) < 10 && std::abs(p.Y - y) < 10) return i;
  }
  return kNoIndex;
}

std::pair<std::int32_t, std::int32_t> ItemEnds(const TGridLineRec& item) {
  if (item.Kind == kItemArc) return {item.ArcSt, item.ArcEd};
  return {item.StColumn, item.EdColumn};
}

float ItemLength(const TGridModel& m, const TGridLineRec& item) {
  const auto [a, b] = ItemEnds(item);
  const GeomPoint p = PointPosition(m, a);
  const GeomPoint q = PointPosition(m, b);
  if (item.Kind == kItemArc) return ArcLength_Calc(p.x, p.y, item.CentreX, item.CentreY, q.x, q.y, item.Radius);
  return static_cast<float>(std::hypot(static_cast<ld>(q.x) - p.x, static_cast<ld>(q.y) - p.y));
}

std::vector<std::pair<std::int32_t, std::int32_t>> ItemsAt(const TGridModel& m, const TGridView& v, int x, int y,
                                                           bool skipHovered) {
  std::vector<std::pair<std::int32_t, std::int32_t>> hits;
  // A scale of 0 means nothing has been fitted yet, and the division below needs a real one.
  if (v.Scale == 0.0) return hits;
  ld mx, my;
  PixelToMetres(v, x, y, mx, my);
  // Half the side of the square in metres: 10 pixels are 10 / Scale millimetres, which is 0.01 /
  // Scale metres. At 0.05 pixels per millimetre that gives 0.2 m.
  const ld h = 0.01L / static_cast<ld>(v.Scale);
  // A straight line running right through the square crosses at least one diagonal, even if it
  // only cuts a corner, so two tests replace four sides.
  const SegmentRec diagonals[2] = {
      {static_cast<float>(mx - h), static_cast<float>(my - h), static_cast<float>(mx + h), static_cast<float>(my + h)},
      {static_cast<float>(mx + h), static_cast<float>(my - h), static_cast<float>(mx - h), static_cast<float>(my + h)}};
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s) {
    for (std::int32_t k = 0; k < m.StreetItemCounts[s] && k < kGridMaxItems; ++k) {
      const TGridLineRec& item = m.StreetItems[s][k];
      if (item.Kind == kItemDeleted) continue;
      if (skipHovered && item.Mark == kItemMarkHover) continue;
      bool hit = false;
      for (const SegmentRec& d : diagonals) {
        if (item.Kind == kItemArc) {
          bool f1 = false, f2 = false;
          GeomPoint p1{}, p2{};
          GeomMode = kGeomModeWithEnds;
          SegmentArcIntersect(ItemArc(m, item), d, f1, f2, p1, p2);
          hit = f1 || f2;
        } else {
          GeomPoint p{};
          hit = SegmentIntersect(ItemSegment(m, item), d, p);
        }
        // The next diagonal would overwrite hit, so going on after a hit could lose it.
        if (hit) break;
      }
      if (hit) hits.emplace_back(s, k);
    }
  }
  return hits;
}

namespace {

// Names of the streets (other than `except`) with a live item starting or
// ending at one of the points, in street order.
std::vector<std::string> StreetsAt(const TGridModel& m, std::int32_t p, std::int32_t q, std::int32_t except) {
  std::vector<std::string> names;
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s) {
    if (s == except) continue;
    for (std::int32_t k = 0; k < m.StreetItemCounts[s] && k < kGridMaxItems; ++k) {
      const TGridLineRec& item = m.StreetItems[s][k];
      if (item.StColumn == p || item.EdColumn == p || item.StColumn == q || item.EdColumn == q) {
        names.push_back(m.StreetNames[s].str());
        // One match settles the street, so it is listed once however many of its items touch the
        // points.
        break;
      }
    }
  }
  return names;
}

std::string NameOr(const std::vector<std::string>& names, std::size_t i, const char* none) {
  return i < names.size() ? names[i] : none;
}

}  // namespace

std::string PointHintText(const TGridModel& m, std::int32_t point) {
  const auto names = StreetsAt(m, point, point, kNoIndex);
  // With streets X1 and then Y2 meeting at point 7 this gives #7(Y2:X1); with X1 alone the first
  // place is a blank.
  return "#" + std::to_string(point) + "(" + NameOr(names, 1, " ") + ":" + NameOr(names, 0, " ") + ")";
}

// Both indices are used unchecked and must name an existing item, such as a pair returned by
// ItemsAt.
std::string ItemHintText(const TGridModel& m, std::int32_t street, std::int32_t itemIndex) {
  const TGridLineRec& item = m.StreetItems[street][itemIndex];
  const auto [a, b] = ItemEnds(item);
  const auto names = StreetsAt(m, a, b, street);
  std::string own = m.StreetNames[street].str();
  if (own.empty()) own = "  ";
  return "(" + own + ":" + NameOr(names, 0, " ") + "-" + NameOr(names, 1, " ") + ")" + "*" +
         Num_Str3(ItemLength(m, item)) + "m";
}

std::string StreetHintText(const TGridModel& m, std::int32_t street, std::int32_t item) {
  // Indices count from 0 but are shown from 1: item 2 of street 0, named X1, reads (X1)  [#1,3].
  return "(" + m.StreetNames[street].str() + ")" + "  [#" + std::to_string(street + 1) + "," +
         std::to_string(item + 1) + "]";
}

}  // namespace vorn
