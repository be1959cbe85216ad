/*
 * Lays the current frame's perimeter out as a strip of panels and finds where a wall stands along
 * its run. BuildFrameElevation joins straight segments into runs, gives each perimeter run a panel
 * that starts where the one before ended, adds the girder bands and fits the strip to the box.
 * WallStretchOnRun and PanelOpeningOffset work together after that: the first measures a wall from
 * its run's first node, the second turns a position on that same axis into a distance within the
 * wall's panel.
 */
#include "composite/window/edit/frame_elevation.h"

#include <algorithm>
#include <cmath>

#include "app/rounding.h"
#include "composite/composite_section_geometry.h"
#include "composite/window/edit/frame_trace.h"

namespace vorn {

using ld = long double;

namespace {

constexpr float kOnRun = 0.01f;   // a girder edge lies on a perimeter segment
constexpr int kMargin = 60;       // pixels round the strip, both sides together
constexpr float kRunReach = 10;   // m the run is lengthened by at both ends
constexpr float kSamePoint = 0.005f;

GeomPoint StartOf(const TFrameSegRec& s) { return GeomPoint{s.StartX, s.StartY}; }
GeomPoint EndOf(const TFrameSegRec& s) { return GeomPoint{s.EndX, s.EndY}; }

// The length of a segment: along its arc when it has one.
float SegmentLength(const TFrameSegRec& s) {
  if (!IsStraightRadius(s.Arc)) return StoredArcLength({s.CentreX, s.CentreY}, s.Arc, StartOf(s), EndOf(s));
  return static_cast<float>(std::hypot(static_cast<ld>(s.EndX) - s.StartX, static_cast<ld>(s.EndY) - s.StartY));
}

std::int32_t PanelColour(std::int32_t kind) {
  switch (kind) {
    case 1: return kElevColumnColour;
    case 20: return kElevOpeningColour;
    case 55: return kElevSwColour;
    default: return kElevWallColour;
  }
}

TWorkMember Panel(std::int32_t direction, std::int32_t kind, const ShortString<20>& formwork, std::int32_t member,
                  std::int32_t colour, float x0, float x1, float bottom) {
  TWorkMember p;
  p.Header.ShapeCode = direction;
  p.Header.Part = kind;
  // A label of the elevation picture: the first 12 bytes of the frame's
  // formwork kind, never half a character; nothing reads it back.
  p.Header.Name.AssignCut(formwork.view());
  p.Header.Index = member;
  p.FillColour = colour;
  // Top left, bottom left, bottom right, top right, with Y falling from 0 at the top.
  // BuildFrameElevation sets the storey height through points 1 and 2, so this order must stay.
  p.Points = {TWorkPoint{x0, 0}, TWorkPoint{x0, bottom}, TWorkPoint{x1, bottom}, TWorkPoint{x1, 0}};
  return p;
}

}  // namespace

void ClearSectionPartsV(TComplexModel& m) { m.SectionPartsV.clear(); }

void BuildFrameElevation(TComplexModel& m, TComplexViewState& v, int boxWidth, int boxHeight) {
  TFrameLists& f = m.Frames;
  ClearFrameTrace(f);
  ClearSectionPartsV(m);
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  // Runs: segments that go on straight with the same kind become one.
  if (r.End > r.First) {
    GeomPoint p = StartOf(f.FrameSegList[r.First]);
    const TFrameSegRec* last = &f.FrameSegList[r.First];
    // Closes the run that ends with *last and starts the next at its end. The run is a copy of its
    // last segment with the start moved back, so its member, arc and direction flag are those of
    // that segment. Wall segments (0, 0)-(3, 0) and (3, 0)-(5, 0) become one run of 5 m.
    const auto close = [&] {
      TFrameSegRec run = *last;
      run.StartX = p.x;
      run.StartY = p.y;
      f.FrameTraceList.push_back(run);
      p = EndOf(*last);
    };
    for (std::size_t i = r.First + 1; i < r.End; ++i) {
      const TFrameSegRec& e = f.FrameSegList[i];
      if (!PointOnSegment(StartOf(e), p, EndOf(e)) || e.Kind != last->Kind) close();
      last = &e;
    }
    // The loop closes a run only when a different segment follows, so the last one is still open
    // here.
    close();
  }
  float length = 0;
  for (const TFrameSegRec& run : f.FrameTraceList) {
    if (run.Trace != kFrameTracePerimeter) continue;
    const float x1 = static_cast<float>(static_cast<ld>(length) + SegmentLength(run));
    m.SectionPartsV.push_back(
        Panel(run.AgainstRun, run.Kind, frame->FormworkKind, run.Member, PanelColour(run.Kind), length, x1, 0));
    length = x1;
  }
  const float h = m.CurFloor >= 0 && static_cast<std::size_t>(m.CurFloor) < m.StoryHeight.size()
                      ? m.StoryHeight[static_cast<std::size_t>(m.CurFloor)]
                      : 0.0f;
  // Has to run before the bands are added: it lowers every part in the list to the storey height,
  // and a band must keep its own depth of 0.6 m.
  for (TWorkMember& p : m.SectionPartsV) p.Points[1].Y = p.Points[2].Y = -h;
  // Bands where a girder of the room lies along a perimeter segment.
  float position = 0;
  for (std::size_t i = r.First; i < r.End; ++i) {
    const TFrameSegRec& c = f.FrameSegList[i];
    if (c.Trace != kFrameTracePerimeter) continue;
    for (std::size_t k = r.First; k < r.End; ++k) {
      const TFrameSegRec& u = f.FrameSegList[k];
      // The girder edge has to run against the perimeter segment, its start at the segment's end
      // and its end at the segment's start. The first match ends the search, so a segment carries
      // at most one band.
      if (u.Trace <= 0 || !WithinBoth(StartOf(u), EndOf(c), kOnRun) || !WithinBoth(EndOf(u), StartOf(c), kOnRun)) {
        continue;
      }
      const float x1 = static_cast<float>(static_cast<ld>(position) + SegmentLength(u));
      // Direction and member are 0 for a band whatever girder it stands for, so neither can be
      // read back from it.
      m.SectionPartsV.push_back(Panel(0, u.Kind, frame->FormworkKind, 0, kElevColumnColour, position, x1,
                                      -kElevBandDepth));
      break;
    }
    position = static_cast<float>(static_cast<ld>(position) + SegmentLength(c));
  }
  f.FrameElevLength = length;
  f.FrameElevHeight = h;
  // The strip centred with at least 30 pixels round it.
  ld scale = h > 0 ? (static_cast<ld>(boxHeight) - kMargin) / (static_cast<ld>(h) * 1000) : 0;
  if (length > 0) scale = std::min(scale, (static_cast<ld>(boxWidth) - kMargin) / (static_cast<ld>(length) * 1000));
  v.SectionPixPerMm = static_cast<float>(std::max(scale, 0.0L));
  v.SectionOriginX = boxWidth / 2 - static_cast<std::int32_t>(Round(static_cast<ld>(length) / 2 * v.SectionPixPerMm * 1000));
  v.SectionOriginY = boxHeight / 2 - static_cast<std::int32_t>(Round(static_cast<ld>(h) / 2 * v.SectionPixPerMm * 1000));
  v.SectionBoxWidth = boxWidth;
  v.SectionBoxHeight = boxHeight;
}

bool WallStretchOnRun(TComplexModel& m, std::int32_t member, TWallStretch& s) {
  const auto& members = m.MembersOf(m.CurFloor);
  if (member < 0 || static_cast<std::size_t>(member) >= members.size()) return false;
  const TComplexRec& wall = members[static_cast<std::size_t>(member)];
  s.Arc = wall.ShapeCode == 2 || wall.ShapeCode == -2;
  if (!FindRunNodes(m, member)) return false;
  const TFrameLists& f = m.Frames;
  // FindRunNodes leaves the two nodes in m.Frames, which is why the model is not const here.
  // Lengthening the run lets it cross walls that reach past a node.
  const SegmentRec run = Lengthened({f.WallNodeAX, f.WallNodeAY}, {f.WallNodeBX, f.WallNodeBY}, kRunReach);
  const std::vector<GeomPoint> outline = MemberOutline(m, m.CurFloor, wall);
  std::vector<GeomPoint> points;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    GeomPoint p{};
    const GeomPoint a = outline[k], b = outline[(k + 1) % outline.size()];
    if (!CrossSegments(SegmentRec{a.x, a.y, b.x, b.y}, run, p)) continue;
    // A crossing at a vertex is found on both its edges: one point.
    const bool known = std::any_of(points.begin(), points.end(), [&](GeomPoint q) { return WithinBoth(p, q, kSamePoint); });
    if (!known) points.push_back(p);
  }
  // Set before the arc test and before the middles step in, so the count may be 0 or 1 although
  // the function returns true.
  s.Crossings = static_cast<std::int32_t>(points.size());
  // Along an arc the run's chord says nothing of where an opening stands.
  if (s.Arc) return false;
  if (points.size() < 2 && outline.size() == 4) {
    const auto middle = [](GeomPoint a, GeomPoint b) {
      return GeomPoint{static_cast<float>((static_cast<ld>(a.x) + b.x) / 2), static_cast<float>((static_cast<ld>(a.y) + b.y) / 2)};
    };
    points = {middle(outline[0], outline[3]), middle(outline[1], outline[2])};
  }
  if (points.size() < 2) return false;
  const GeomPoint e{run.x1, run.y1};
  ld nearest = 0, farthest = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // Distances are taken from the lengthened end, 10 m before the first node, so they do not lose
    // their sign. Crossings 12 and 15 m from it give Near 2 and Far 5; one at 9.8 m gives -0.2,
    // just before the node.
    const ld d = std::hypot(static_cast<ld>(points[k].x) - e.x, static_cast<ld>(points[k].y) - e.y) - kRunReach;
    if (k == 0 || d < nearest) nearest = d;
    if (k == 0 || d > farthest) farthest = d;
  }
  s.Near = static_cast<float>(nearest);
  s.Far = static_cast<float>(farthest);
  return true;
}

float PanelOpeningOffset(const TWorkMember& panel, const TWallStretch& s, float elevX) {
  // With Near 2 and Far 5, an opening at 3 is 1 m from the panel's left end when the direction is
  // 0 and 2 m from it otherwise.
  return PanelDirection(panel) == 0 ? static_cast<float>(static_cast<ld>(elevX) - s.Near)
                                    : static_cast<float>(static_cast<ld>(s.Far) - elevX);
}

}  // namespace vorn
