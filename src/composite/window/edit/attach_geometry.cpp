/*
 * Works out in plan the four-corner outline of a girder or wall drawn off a reference line, and
 * supplies the widths, list rows and length texts that go with it. SetAttachReference stores the
 * reference, AttachEndPoint then holds the cursor to the line square to it, and AttachCorners
 * widens the resulting axis into corners that CutFarEnd and CutNearEnd trim against other edges.
 * The trimming relies on the corner order AttachCorners sets up: 0 and 1 at the start, 2 and 3 at
 * the end, so the long sides run 1-2 and 3-0. Coordinates are floats in metres, with the
 * arithmetic done in long double.
 */
#include "composite/window/edit/attach_geometry.h"

#include <cmath>
#include <utility>

#include "app/number_format.h"
#include "app/rounding.h"
#include "composite/composite_section_geometry.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "platform/text/cp932.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kVerticalBelow = 0.001f;   // |dX| of a reference counted as vertical
constexpr float kCutReach = 30.0f;         // m the cutting edge is lengthened by
constexpr float kSideReach = 5.0f;         // m the outline's sides are lengthened by
constexpr float kSnapReach = 0.01f;        // m, a corner this near an edge end moves onto it
constexpr std::size_t kNameBytes = 12;

// Where the side from p to q (lengthened) crosses the edge (lengthened); p
// unchanged when they do not cross.
void CutSide(GeomPoint p, GeomPoint q, SegmentRec edge, GeomPoint& corner) {
  GeomPoint x{};
  if (CrossSegments(Lengthened(p, q, kSideReach), edge, x)) corner = x;
}

// Tries a before b; offset is written only when true is returned.
bool SnapOffset(GeomPoint corner, GeomPoint a, GeomPoint b, GeomPoint& offset) {
  for (GeomPoint end : {a, b}) {
    if (!WithinBoth(corner, end, kSnapReach)) continue;
    offset = {static_cast<float>(static_cast<ld>(end.x) - corner.x),
              static_cast<float>(static_cast<ld>(end.y) - corner.y)};
    return true;
  }
  return false;
}

}  // namespace

TAttachCorners CornersOf(const TAttachState& s) {
  TAttachCorners c{};
  for (std::size_t k = 0; k < c.size(); ++k) c[k] = {s.CornerX[k], s.CornerY[k]};
  return c;
}

void SetCorners(TAttachState& s, const TAttachCorners& c) {
  for (std::size_t k = 0; k < c.size(); ++k) {
    s.CornerX[k] = c[k].x;
    s.CornerY[k] = c[k].y;
  }
}

void SetAttachReference(TAttachState& s, GeomPoint a, GeomPoint b) {
  s.RefSegX1 = a.x;
  s.RefSegY1 = a.y;
  s.RefSegX2 = b.x;
  s.RefSegY2 = b.y;
  const ld dx = static_cast<ld>(b.x) - a.x, dy = static_cast<ld>(b.y) - a.y;
  // Tested before the division, so a dx near or equal to zero never reaches dy / dx. A reference
  // of zero length counts as vertical too.
  s.RefVertical = std::fabs(dx) < kVerticalBelow;
  s.RefSlope = s.RefVertical ? 1.0f : static_cast<float>(dy / dx);
}

// Example: a (0,0), b (4,0), half 0.1 gives the normal (0,0.1) and first the corners (0,-0.1),
// (0,0.1), (4,0.1), (4,-0.1). Coincident a and b have no direction: false, with c untouched.
bool AttachCorners(GeomPoint a, GeomPoint b, float half, TAttachCorners& c) {
  // The unit vector a quarter turn counter-clockwise from the axis.
  const ld px = -(static_cast<ld>(b.y) - a.y), py = static_cast<ld>(b.x) - a.x;
  const ld len = std::hypot(px, py);
  if (len == 0) return false;
  const ld nx = px / len * half, ny = py / len * half;
  const auto at = [](GeomPoint p, ld dx, ld dy) {
    return GeomPoint{static_cast<float>(p.x + dx), static_cast<float>(p.y + dy)};
  };
  c = {at(a, -nx, -ny), at(a, nx, ny), at(b, nx, ny), at(b, -nx, -ny)};
  // The diagonals meet at the outline's centre, from which the turns of corners 0 and 1 are
  // compared. Both pairs are swapped together: this reverses the winding but keeps 0 and 1 at a;
  // swapping one pair alone would make the sides cross.
  GeomPoint m{};
  if (CrossSegments(SegmentRec{c[0].x, c[0].y, c[2].x, c[2].y}, SegmentRec{c[1].x, c[1].y, c[3].x, c[3].y}, m) &&
      LineTurnFraction(m.x, m.y, c[1].x, c[1].y) < LineTurnFraction(m.x, m.y, c[0].x, c[0].y)) {
    std::swap(c[0], c[1]);
    std::swap(c[2], c[3]);
  }
  return true;
}

GeomPoint AttachEndPoint(const TAttachState& s, GeomPoint start, GeomPoint cursor, bool freeAngle) {
  if (freeAngle) return cursor;
  if (s.RefVertical) return GeomPoint{cursor.x, start.y};
  if (s.RefSlope == 0.0f) return GeomPoint{start.x, cursor.y};
  // The line square to the reference through the start: direction (-dY, dX).
  const ld ux = -(static_cast<ld>(s.RefSegY2) - s.RefSegY1), uy = static_cast<ld>(s.RefSegX2) - s.RefSegX1;
  // Projects the cursor onto that line. Example: reference (0,0)-(1,1), start (0,0), cursor (0,2):
  // u = (-1,1), t = 2/2 = 1, end point (-1,1).
  const ld t = ((static_cast<ld>(cursor.x) - start.x) * ux + (static_cast<ld>(cursor.y) - start.y) * uy) /
               (ux * ux + uy * uy);
  return GeomPoint{static_cast<float>(start.x + t * ux), static_cast<float>(start.y + t * uy)};
}

std::int32_t OutlineCrossings(const std::vector<GeomPoint>& outline, SegmentRec seg) {
  std::int32_t n = 0;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    // The modulo joins the last point to the first, so the outline need not repeat its first
    // point.
    const GeomPoint a = outline[k], b = outline[(k + 1) % outline.size()];
    GeomPoint x{};
    if (CrossSegments(SegmentRec{a.x, a.y, b.x, b.y}, seg, x)) ++n;
  }
  return n;
}

// Each end corner slides along its own side, so a slanted cut gives a slanted end and the width
// stays. A side that misses the edge leaves its corner where it was.
void CutFarEnd(TAttachCorners& c, SegmentRec cut) {
  const SegmentRec edge = Lengthened(GeomPoint{cut.x1, cut.y1}, GeomPoint{cut.x2, cut.y2}, kCutReach);
  const TAttachCorners was = c;
  CutSide(was[1], was[2], edge, c[2]);
  CutSide(was[3], was[0], edge, c[3]);
}

void CutNearEnd(TAttachCorners& c, GeomPoint a, GeomPoint b) {
  const SegmentRec edge = Lengthened(a, b, kCutReach);
  const TAttachCorners was = c;
  CutSide(was[1], was[2], edge, c[1]);
  CutSide(was[3], was[0], edge, c[0]);
  GeomPoint offset{};
  // Corner 1 is tried only when corner 0 is near neither end. The one offset then moves all four
  // corners, which keeps the outline's shape but shifts its far end as well.
  if (!SnapOffset(c[0], a, b, offset) && !SnapOffset(c[1], a, b, offset)) return;
  for (GeomPoint& p : c) {
    p.x = static_cast<float>(static_cast<ld>(p.x) + offset.x);
    p.y = static_cast<float>(static_cast<ld>(p.y) + offset.y);
  }
}

// Girders are listed per floor, from floor 1, walls once for the whole model. An unknown kind,
// floor or row gives 0, with which AttachCorners collapses the outline onto its axis.
float AttachHalfWidth(const TComplexModel& m, std::int32_t floor, std::int32_t kind, std::int32_t row) {
  float width = 0;
  if (kind == kCreateGirder && floor >= 1 && static_cast<std::size_t>(floor) < m.Lists.GirderLists.size()) {
    const auto& girders = m.Lists.GirderLists[static_cast<std::size_t>(floor)];
    if (InList(row, girders.size())) width = girders[static_cast<std::size_t>(row)].WidthB;
  } else if (kind == kCreateWall && InList(row, m.Lists.WallList.size())) {
    width = m.Lists.WallList[static_cast<std::size_t>(row)].ThickTop;
  }
  return static_cast<float>(static_cast<ld>(width) / 2);
}

// Rows keep the list's order, so a row's index also serves as AttachHalfWidth's row. The leading
// space and the space before the bracket are what AttachNameFromRow cuts at; change both together.
std::vector<std::string> AttachListRows(const TComplexModel& m, std::int32_t floor, std::int32_t kind) {
  const auto mm = [](float metres) { return Num_Str0(static_cast<float>(static_cast<ld>(metres) * 1000)); };
  std::vector<std::string> rows;
  if (kind == kCreateGirder && floor >= 1 && static_cast<std::size_t>(floor) < m.Lists.GirderLists.size()) {
    for (const TGirderLstRec& g : m.Lists.GirderLists[static_cast<std::size_t>(floor)])
      rows.push_back(" " + g.Name.str() + " (" + mm(g.WidthB) + "x" + mm(g.DepthB) + ")");
  } else if (kind == kCreateWall) {
    for (const TWallLstRec& w : m.Lists.WallList) rows.push_back(" " + w.Name.str() + " (" + mm(w.ThickTop) + ")");
  }
  return rows;
}

std::string AttachNameFromRow(const std::string& row) {
  if (row.empty()) return "";
  // " G1 (400x700)" loses its first character, then ends at the next space: "G1".
  std::string name = row.substr(1);
  name = name.substr(0, name.find(' '));
  return platform::text::CutBytes(name, kNameBytes);
}

std::string AttachLengthText(GeomPoint a, GeomPoint b, float stepsPerMetre) {
  const ld d = std::hypot(static_cast<ld>(b.x) - a.x, static_cast<ld>(b.y) - a.y);
  if (stepsPerMetre == 0) return Num_Str0(static_cast<float>(d * 1000));
  // Example: 100 steps per metre and d = 1.234 m round 123.4 to 123, giving 1.23 m, shown in mm.
  // Zero steps means no snapping and is handled above, before this division.
  const ld snapped = static_cast<ld>(Round(d * stepsPerMetre)) / stepsPerMetre;
  return Num_Str0(static_cast<float>(snapped * 1000));
}

bool MemberEdgeAt(const TComplexModel& m, std::int32_t floor, std::int32_t member, std::int32_t vertex, GeomPoint& a,
                  GeomPoint& b) {
  const auto& members = m.MembersOf(floor);
  if (!InList(member, members.size())) return false;
  const TComplexRec& r = members[static_cast<std::size_t>(member)];
  const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, floor, r);
  // vertex counts in the same numbering as FirstPoint, not from the member's start. Example:
  // FirstPoint 8, vertex 11 and four vertices give k = 3, the closing edge back to the first
  // vertex.
  const std::int32_t k = vertex - r.FirstPoint;
  if (!InList(k, vertices.size())) return false;
  const TComplexPtRec& p = *vertices[static_cast<std::size_t>(k)];
  const TComplexPtRec& q = *vertices[(static_cast<std::size_t>(k) + 1) % vertices.size()];
  a = {p.X, p.Y};
  b = {q.X, q.Y};
  return true;
}

bool HighlightedRefEnds(const TComplexModel& m, std::int32_t floor, const TAttachState& s, GeomPoint& a, GeomPoint& b) {
  // HoverRefVertex doubles as a marker: from kRefLineFrom up, HoverRefIndex is a line record's
  // index, below that a member's.
  if (s.HoverRefVertex >= kRefLineFrom) return LineRecordEnds(m, floor, s.HoverRefIndex, s.HoverRefIndex, a, b);
  return MemberEdgeAt(m, floor, s.HoverRefIndex, s.HoverRefVertex, a, b);
}

}  // namespace vorn
