/*
 * Measures the current frame and names the girders in it. BuildFrameDimensions turns the frame's
 * segments into straight pieces, walks the perimeter pieces for corners, sends extension lines out
 * from those corners and joins the points where the lines cross a rectangle round the frame into
 * dimensions. BuildFrameLabels works on the frame's own segments and puts a member name at the
 * centre of a girder polygon. Both need a current frame and share the model's FrameWorkPts lists
 * as scratch space, so what one step leaves there lasts only until another refills it.
 */
#include "composite/window/edit/frame_dimensions.h"

#include <cmath>
#include <string>
#include <vector>

#include "composite/composite_section_geometry.h"
#include "grid/plane_geometry.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kStraightArc = 0.001f;
constexpr float kPerpendicularReach = 100.0f;  // m each way from the arc centre
constexpr float kCornerTie = 0.005f;
constexpr float kRayLength = 50.0f;
constexpr float kSegmentReach = 1.0f;          // segments lengthened for the corner rays
constexpr float kAtCorner = 0.01f;
constexpr float kSameExtension = 0.01f;
constexpr float kLevelLine = 0.01f;
constexpr float kSamePerimeter = 0.005f;
constexpr std::int32_t kMaxPicks = 9999;
// States of an extension line. DimensionSide takes up lines with a negative state, so kExtFree and
// kExtPassed both leave a line open to the sides still to come, while kExtTaken shuts it out.
constexpr std::int32_t kExtFree = -1;
constexpr std::int32_t kExtTaken = 0;
constexpr std::int32_t kExtPassed = -9999;
constexpr std::int32_t kPtTaken = -1;
constexpr std::int32_t kLabelAnyWay = 4;
constexpr std::int32_t kUnlabelled = 9999;

// The bounding values of closed outlines: least start X, greatest end X,
// least end Y, greatest start Y.
struct TBounds {
  // The limits start inverted so that the first segment replaces them; coordinates must stay
  // within 9999 m. Widen reads one end per limit, which is enough for a closed outline, where the
  // end of one segment is the start of another, but could lose an extreme of an open chain. With
  // no segment at all, Width() is -19998.
  float MinX = 9999.0f, MaxX = -9999.0f, MinY = 9999.0f, MaxY = -9999.0f;
  void Widen(const TFrameSegRec& s) {
    MinX = std::min(MinX, s.StartX);
    MaxX = std::max(MaxX, s.EndX);
    MinY = std::min(MinY, s.EndY);
    MaxY = std::max(MaxY, s.StartY);
  }
  float Width() const { return static_cast<float>(static_cast<ld>(MaxX) - MinX); }
};

// The rectangle `d` outside the bounds, counter-clockwise from its lower
// left corner.
std::vector<TFramePtRec> Rectangle(const TBounds& b, float d) {
  const float x0 = static_cast<float>(static_cast<ld>(b.MinX) - d), x1 = static_cast<float>(static_cast<ld>(b.MaxX) + d);
  const float y0 = static_cast<float>(static_cast<ld>(b.MinY) - d), y1 = static_cast<float>(static_cast<ld>(b.MaxY) + d);
  return {TFramePtRec{0, kNoIndex, x0, y0}, TFramePtRec{0, kNoIndex, x1, y0}, TFramePtRec{0, kNoIndex, x1, y1},
          TFramePtRec{0, kNoIndex, x0, y1}};
}

SegmentRec RectangleSide(const std::vector<TFramePtRec>& r, std::size_t h) {
  // Side h runs from corner h to the next, and the modulo closes the rectangle: 0 is the bottom, 1
  // the right, 2 the top and 3 the left side. ComesFirst and the Side of a dimension use the same
  // numbers.
  const TFramePtRec& a = r[h];
  const TFramePtRec& b = r[(h + 1) % r.size()];
  return SegmentRec{a.X, a.Y, b.X, b.Y};
}

// The last crossing of the segment with a side of the rectangle.
bool CrossRectangle(const SegmentRec& s, const std::vector<TFramePtRec>& r, GeomPoint& p) {
  // p is left alone when nothing is crossed; CollectExtensionLines relies on that to keep the
  // inner end it worked out beforehand.
  bool found = false;
  for (std::size_t h = 0; h < r.size(); ++h) {
    GeomPoint hit{};
    if (CrossSegments(s, RectangleSide(r, h), hit)) {
      p = hit;
      found = true;
    }
  }
  return found;
}

GeomPoint StartOf(const TFrameSegRec& s) { return GeomPoint{s.StartX, s.StartY}; }
GeomPoint EndOf(const TFrameSegRec& s) { return GeomPoint{s.EndX, s.EndY}; }

GeomPoint Plus(GeomPoint p, ld dx, ld dy) { return GeomPoint{static_cast<float>(p.x + dx), static_cast<float>(p.y + dy)}; }

float Length(float x1, float y1, float x2, float y2) {
  return static_cast<float>(std::hypot(static_cast<ld>(x2) - x1, static_cast<ld>(y2) - y1));
}

// An arc segment as straight pieces: from its start by the arc's rise s
// (the arc's middle less the chord's), a piece of no length at end + s and
// the chord moved by s.
void FlattenArc(const TFrameSegRec& seg, std::vector<TFrameSegRec>& out) {
  const GeomPoint start = StartOf(seg), end = EndOf(seg);
  const ld dx = static_cast<ld>(end.x) - start.x, dy = static_cast<ld>(end.y) - start.y;
  // The line through the arc's centre at right angles to the chord: (-dy, dx) is the chord turned
  // by 90 degrees. SegmentExtend leaves its result in the shared ExtSegPoints, so the points are
  // copied out before another call can overwrite them.
  SegmentExtend(seg.CentreX, seg.CentreY, static_cast<float>(seg.CentreX - dy), static_cast<float>(seg.CentreY + dx),
                kPerpendicularReach);
  const SegmentRec perpendicular{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
  // The sign of Arc holds the direction and its size the radius. A negative one is handed to
  // CrossSegmentArc with start and end swapped and the radius made positive.
  const bool backwards = seg.Arc < 0;
  GeomPoint q = backwards ? end : start, a = backwards ? start : end;
  GeomPoint hit{};
  if (CrossSegments(SegmentRec{start.x, start.y, end.x, end.y}, perpendicular, hit)) q = hit;
  ArcRec arc{};
  arc.CentreX = seg.CentreX;
  arc.CentreY = seg.CentreY;
  arc.Radius = std::fabs(seg.Arc);
  arc.StartX = backwards ? end.x : start.x;
  arc.StartY = backwards ? end.y : start.y;
  arc.EndX = backwards ? start.x : end.x;
  arc.EndY = backwards ? start.y : end.y;
  bool found1 = false, found2 = false;
  GeomPoint p1{}, p2{};
  CrossSegmentArc(arc, perpendicular, found1, found2, p1, p2);
  if (found2) {
    a = p2;
  } else if (found1) {
    a = p1;
  }
  // The rise is the step from the chord's crossing q to the arc's crossing a. For a chord from (0,
  // 0) to (4, 0) with the arc's middle at (2, 1) it is (0, 1), and the pieces are (0, 0)-(0, 1),
  // the point (4, 1) and (0, 1)-(4, 1). They are copies of the segment, so they keep its trace,
  // and a perimeter arc stays on the perimeter.
  const ld sx = static_cast<ld>(a.x) - q.x, sy = static_cast<ld>(a.y) - q.y;
  TFrameSegRec rise = seg;
  const GeomPoint moved = Plus(start, sx, sy);
  rise.EndX = moved.x;
  rise.EndY = moved.y;
  rise.Arc = 0;
  out.push_back(rise);
  TFrameSegRec dot = rise;
  const GeomPoint endMoved = Plus(end, sx, sy);
  dot.StartX = dot.EndX = endMoved.x;
  dot.StartY = dot.EndY = endMoved.y;
  out.push_back(dot);
  TFrameSegRec chord = rise;
  chord.StartX = moved.x;
  chord.StartY = moved.y;
  chord.EndX = endMoved.x;
  chord.EndY = endMoved.y;
  out.push_back(chord);
}

// The corners of the perimeter from its upper left one, counter-clockwise
// as traced; points on a straight run between corners are left out.
std::vector<GeomPoint> PerimeterCorners(const std::vector<TFrameSegRec>& segs, const std::vector<std::size_t>& perimeter) {
  std::vector<GeomPoint> corners;
  if (perimeter.empty()) return corners;
  std::size_t startAt = 0;
  float leastX = 9999.0f, greatestY = -9999.0f;
  for (std::size_t k = 0; k < perimeter.size(); ++k) {
    const TFrameSegRec& s = segs[perimeter[k]];
    if (!(s.StartX < leastX || std::fabs(static_cast<ld>(s.StartX) - leastX) <= kCornerTie)) continue;
    leastX = s.StartX;
    if (s.StartY > greatestY || std::fabs(static_cast<ld>(s.StartY) - greatestY) <= kCornerTie) {
      greatestY = s.StartY;
      startAt = k;
    }
  }
  GeomPoint current = StartOf(segs[perimeter[startAt]]);
  corners.push_back(current);
  for (std::size_t k = 1; k < perimeter.size(); ++k) {
    const TFrameSegRec& s = segs[perimeter[(startAt + k) % perimeter.size()]];
    // Compares with the last corner kept, not with the previous point, so a run of several
    // segments collapses. After corner (0, 5), the segment (0, 2)-(0, 0) adds nothing because (0,
    // 2) lies between (0, 5) and (0, 0); the next one, (0, 0)-(4, 0), adds (0, 0), which is off
    // the line from (0, 5) to (4, 0).
    if (PointOnSegment(StartOf(s), current, EndOf(s))) continue;
    current = StartOf(s);
    corners.push_back(current);
  }
  return corners;
}

// The ray from the corner reaches the outline first at the corner itself.
bool RayLeavesAtCorner(const std::vector<TFrameSegRec>& segs, GeomPoint corner, const SegmentRec& ray) {
  for (const TFrameSegRec& s : segs) {
    if (s.StartX == s.EndX && s.StartY == s.EndY) continue;  // no direction to lengthen
    // The ray starts exactly on the end of the edges that meet in the corner. Lengthening the
    // edges by 1 m makes that a clear crossing instead of a touch at an end point that rounding
    // could miss.
    SegmentExtend(s.StartX, s.StartY, s.EndX, s.EndY, kSegmentReach);
    GeomPoint hit{};
    if (CrossSegments(ray, SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]}, hit)) {
      return WithinBoth(hit, corner, kAtCorner);
    }
  }
  return false;
}

// Extension lines from every corner in the directions down, right, up and
// left that leave the outline there, from the W/20 to the W/5 rectangle;
// coinciding ones once.
void CollectExtensionLines(TFrameLists& f, const std::vector<GeomPoint>& corners, float w) {
  static constexpr int kDirections[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (const GeomPoint& c : corners) {
    for (const auto& d : kDirections) {
      const GeomPoint far = Plus(c, static_cast<ld>(d[0]) * kRayLength, static_cast<ld>(d[1]) * kRayLength);
      const SegmentRec ray{c.x, c.y, far.x, far.y};
      if (!RayLeavesAtCorner(f.FrameTraceList, c, ray)) continue;
      // With W = 10 the line starts 0.5 m and ends 2 m outside the bounds. The point W/20 from the
      // corner serves as the inner end only if the ray misses the inner rectangle; a ray that does
      // not reach the outer one within its 50 m gives no line.
      GeomPoint inner = Plus(c, static_cast<ld>(d[0]) * w / 20, static_cast<ld>(d[1]) * w / 20);
      CrossRectangle(ray, f.FrameWorkPtsA, inner);
      GeomPoint outer{};
      if (!CrossRectangle(ray, f.FrameWorkPtsB, outer)) continue;
      const TDimExtRec line{kExtFree, inner.x, inner.y, outer.x, outer.y};
      bool known = false;
      // Corners in line with each other send rays along the same line and meet the rectangles at
      // the same points. Without this test they would put two crossings on one spot and so a
      // dimension of length zero.
      for (const TDimExtRec& e : f.DimExtList) {
        known = known || (WithinBoth(GeomPoint{e.InnerX, e.InnerY}, inner, kSameExtension) &&
                          WithinBoth(GeomPoint{e.OuterX, e.OuterY}, outer, kSameExtension));
      }
      if (!known) f.DimExtList.push_back(line);
    }
  }
}

// The order of the crossings along side h: counter-clockwise round the
// rectangle.
bool ComesFirst(const TFramePtRec& a, const TFramePtRec& b, std::int32_t side) {
  switch (side) {
    case 0: return a.X < b.X;
    case 1: return a.Y < b.Y;
    case 2: return a.X > b.X;
    default: return a.Y > b.Y;
  }
}

TFrameDimRec Dimension(std::int32_t side, GeomPoint p1, GeomPoint p2, GeomPoint p3, GeomPoint p4) {
  TFrameDimRec d;
  d.Side = side;
  d.P1X = p1.x;
  d.P1Y = p1.y;
  d.P2X = p2.x;
  d.P2Y = p2.y;
  d.P3X = p3.x;
  d.P3Y = p3.y;
  d.P4X = p4.x;
  d.P4Y = p4.y;
  // The length is taken between P2 and P4, the ends of the dimension line itself; P1 and P3 only
  // say where the extension lines begin.
  d.Length = Length(p2.x, p2.y, p4.x, p4.y);
  return d;
}

// The dimensions of one side of the W/8 rectangle (in FrameWorkPtsC).
void DimensionSide(TFrameLists& f, std::int32_t h) {
  const SegmentRec side = RectangleSide(f.FrameWorkPtsC, static_cast<std::size_t>(h));
  ClearFrameWorkPtsA(f);
  for (std::size_t i = 0; i < f.DimExtList.size(); ++i) {
    TDimExtRec& e = f.DimExtList[i];
    GeomPoint hit{};
    // A line taken up by an earlier side is passed over. The point put in FrameWorkPtsA keeps the
    // line's index as its Reference, so DimExtList must not be reordered while a side is being
    // worked on.
    if (e.State >= 0 || !CrossSegments(SegmentRec{e.InnerX, e.InnerY, e.OuterX, e.OuterY}, side, hit)) continue;
    e.State = kExtTaken;
    f.FrameWorkPtsA.push_back(TFramePtRec{0, static_cast<std::int32_t>(i), hit.x, hit.y});
  }
  ClearFrameWorkPtsB(f);
  // A selection sort into FrameWorkPtsB: each pass copies the first unmarked point in the side's
  // direction and then marks the original, so the copy keeps Mark 0. Of two equal points the one
  // found earlier goes first.
  for (std::int32_t pick = 0; pick < kMaxPicks; ++pick) {
    TFramePtRec* best = nullptr;
    for (TFramePtRec& p : f.FrameWorkPtsA) {
      if (p.Mark == 0 && (!best || ComesFirst(p, *best, h))) best = &p;
    }
    if (!best) break;
    f.FrameWorkPtsB.push_back(*best);
    best->Mark = kPtTaken;
  }
  const auto& pts = f.FrameWorkPtsB;
  if (pts.size() < 2) return;  // nothing to measure on this side
  const auto ext = [&f](const TFramePtRec& p) -> TDimExtRec& { return f.DimExtList[static_cast<std::size_t>(p.Reference)]; };
  const TDimExtRec& first = ext(pts.front());
  const TDimExtRec& last = ext(pts.back());
  // The overall dimension joins the outer ends of the first and last line, and the partial ones
  // below join the crossings on the W/8 rectangle. Crossings at x = 0, 3 and 8 give one dimension
  // of 8 and two of 3 and 5. With two crossings a partial dimension would repeat the overall one,
  // so none is added.
  f.FrameDimList.push_back(Dimension(h, {first.InnerX, first.InnerY}, {first.OuterX, first.OuterY},
                                     {last.InnerX, last.InnerY}, {last.OuterX, last.OuterY}));
  if (pts.size() <= 2) return;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    TDimExtRec& a = ext(pts[i]);
    TDimExtRec& b = ext(pts[i + 1]);
    f.FrameDimList.push_back(Dimension(h, {a.InnerX, a.InnerY}, {pts[i].X, pts[i].Y}, {b.InnerX, b.InnerY},
                                       {pts[i + 1].X, pts[i + 1].Y}));
    // As the loop moves on, the b of one step becomes the a of the next and is freed again, so at
    // the end the last line is kExtPassed and the others are kExtFree. After an early return the
    // lines stay taken.
    a.State = kExtFree;
    b.State = kExtPassed;
  }
}

}  // namespace

void BuildFrameDimensions(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  TFrameRec* frame = f.Current();
  if (!frame) return;
  ClearFrameTrace(f);
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  for (std::size_t i = r.First; i < r.End; ++i) {
    const TFrameSegRec& s = f.FrameSegList[i];
    if (std::fabs(s.Arc) > kStraightArc) {
      FlattenArc(s, f.FrameTraceList);
    } else {
      f.FrameTraceList.push_back(s);
    }
  }
  const std::vector<TFrameSegRec>& segs = f.FrameTraceList;
  TBounds bounds;
  std::vector<std::size_t> perimeter;
  ClearFrameWorkPtsA(f);
  for (std::size_t i = 0; i < segs.size(); ++i) {
    if (segs[i].Trace != kFrameTracePerimeter) continue;
    bounds.Widen(segs[i]);
    perimeter.push_back(i);
    f.FrameWorkPtsA.push_back(TFramePtRec{0, static_cast<std::int32_t>(i), segs[i].StartX, segs[i].StartY});
  }
  // Without a perimeter segment this width is meaningless, but there are then no corners, no
  // extension lines and an empty dimension range.
  const float w = bounds.Width();
  const std::vector<GeomPoint> corners = PerimeterCorners(segs, perimeter);
  ClearFrameWorkPtsC(f);
  for (const GeomPoint& c : corners) f.FrameWorkPtsC.push_back(TFramePtRec{0, kNoIndex, c.x, c.y});
  // The order matters here. CollectExtensionLines reads the two rectangles from FrameWorkPtsA and
  // FrameWorkPtsB, and DimensionSide then clears both lists for its sorting and reads its own
  // rectangle from FrameWorkPtsC.
  f.FrameWorkPtsA = Rectangle(bounds, w / 20);
  f.FrameWorkPtsB = Rectangle(bounds, w / 5);
  ClearDimExt(f);
  CollectExtensionLines(f, corners, w);
  f.FrameWorkPtsC = Rectangle(bounds, w / 8);
  frame->FirstDim = static_cast<std::int32_t>(f.FrameDimList.size());
  for (std::int32_t h = 0; h < 4; ++h) DimensionSide(f, h);
  frame->EndDim = static_cast<std::int32_t>(f.FrameDimList.size());
  if (m.Host) m.Host->ShowStatus(std::to_string(frame->EndDim));
}

void BuildFrameLabels(TComplexModel& m) {
  TFrameLists& f = m.Frames;
  TFrameRec* frame = f.Current();
  if (!frame) return;
  frame->FirstLabel = static_cast<std::int32_t>(f.FrameLabelList.size());
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  auto& segs = f.FrameSegList;
  const auto& members = m.MembersOf(m.CurFloor);
  const auto onPerimeter = [&](const TFrameSegRec& p) {
    for (std::size_t i = r.First; i < r.End; ++i) {
      if (segs[i].Trace == kFrameTracePerimeter && SameFrameSegment(p, segs[i], kSamePerimeter)) return true;
    }
    return false;
  };
  for (std::size_t i = r.First; i < r.End; ++i) {
    TFrameSegRec& p = segs[i];
    const std::int32_t k = p.Trace;
    // Shared segments have a State other than 0 and are passed over, as are perimeter segments and
    // those already dealt with.
    if (k <= 0 || p.WorkMark == 1 || p.State != 0 || p.Member == kUnlabelled) continue;
    p.WorkMark = 1;
    if (p.Member < 0 || static_cast<std::size_t>(p.Member) >= members.size()) continue;
    // Only p itself has been marked so far, so a polygon whose first segment lies on the perimeter
    // gets another chance with its next one. Once a label is certain, the loop below marks the
    // rest of the polygon, which keeps it to one label.
    if (onPerimeter(p)) continue;
    // The last corner of the polygon after p sets which way the label runs.
    GeomPoint end = EndOf(p);
    for (std::size_t j = i + 1; j < r.End && segs[j].Trace == k; ++j) {
      segs[j].WorkMark = 1;
      if (!PointOnSegment(StartOf(segs[j]), StartOf(p), EndOf(segs[j]))) end = StartOf(segs[j]);
    }
    TBounds b;
    // Stopping at the first higher trace number relies on the girder polygons standing in rising
    // order, as AddInnerGirders appends them. The scan starts at the frame's first segment because
    // p need not be the first of its polygon.
    for (std::size_t j = r.First; j < r.End && segs[j].Trace <= k; ++j) {
      if (segs[j].Trace == k) b.Widen(segs[j]);
    }
    TFrameLabelRec label;
    label.Kind = kFrameLabelText;
    label.Orientation = kLabelAnyWay;
    // For a girder 6 m by 0.4 m with p running from (0, 0.4) to (0, 0), the last corner is (6,
    // 0.4), level with p's start, so the orientation is 0 and the label stands at (3, 0.2). A last
    // corner straight above or below the start gives 1, which wins if both hold; a slanting one
    // keeps kLabelAnyWay.
    if (std::fabs(static_cast<ld>(end.y) - p.StartY) < kLevelLine) label.Orientation = 0;
    if (std::fabs(static_cast<ld>(end.x) - p.StartX) < kLevelLine) label.Orientation = 1;
    label.Text = members[static_cast<std::size_t>(p.Member)].Name;
    label.X = static_cast<float>((static_cast<ld>(b.MinX) + b.MaxX) / 2);
    label.Y = static_cast<float>((static_cast<ld>(b.MinY) + b.MaxY) / 2);
    f.FrameLabelList.push_back(label);
  }
  TBounds all;
  for (std::size_t i = r.First; i < r.End; ++i) all.Widen(segs[i]);
  f.FrameWorkPtsC = Rectangle(all, all.Width() / 15);
  frame->EndLabel = static_cast<std::int32_t>(f.FrameLabelList.size());
  // The marks live in the stored segments, so they are cleared for the next call, which would
  // otherwise pass over the marked polygons.
  for (std::size_t i = r.First; i < r.End; ++i) segs[i].WorkMark = 0;
}

}  // namespace vorn
