#include "composite/window/views/cross_section_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/rounding.h"
#include "composite/composite_section_geometry.h"
#include "composite/composite_section_model.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kCutReach = 10.0f;      // m beyond both ends of a straight girder's cut
constexpr float kArcCutReach = 100.0f;  // m beyond both ends of an arc girder's cut
constexpr float kStraight = 0.001f;     // an edge radius up to this is straight
constexpr ld kSameColumn = 0.001L;      // both faces this close in x: the signs are read in y
constexpr std::int32_t kArcLine = 2;
constexpr int kLabelSize = 8;

// The girder's reference line: its name, the girder's first and last node
// and, for an arc line, the circle it runs on.
struct TGirderLine {
  std::string Name;
  GeomPoint First{}, Last{};
  bool Arc = false;
  GeomPoint Centre{};
  float Radius = 0;
};

bool FindGirderLine(const TComplexModel& m, const TComplexRec& girder, TGirderLine& line) {
  const auto& segs = m.SegmentsOf(m.CurFloor);
  const auto found = std::find_if(segs.begin(), segs.end(), [&](const TComplexGLRec& s) { return s.Row == girder.Index; });
  if (found == segs.end()) return false;
  if (!WallLineEnds(m, m.CurFloor, girder.Index, girder.FirstSeg, girder.SegCount, line.First, line.Last)) {
    return false;
  }
  line.Name = found->LineName.str();
  line.Arc = found->Kind == kArcLine;
  line.Centre = GeomPoint{found->ArcCentreX, found->ArcCentreY};
  line.Radius = found->ArcRadius;
  return true;
}

// The arc of an edge from a to b on the circle round `centre` (a negative
// radius runs from b to a), with the radius's magnitude.
ArcRec EdgeArc(GeomPoint centre, float radius, GeomPoint a, GeomPoint b) {
  ArcRec arc = ArcBetween(centre, radius, a, b);
  arc.Radius = std::fabs(radius);
  return arc;
}

ld Between(GeomPoint a, GeomPoint b) { return std::hypot(static_cast<ld>(a.x) - b.x, static_cast<ld>(a.y) - b.y); }

// The first two distinct points where the cut meets the outline's edges, in
// edge order (straight girder).
std::vector<GeomPoint> StraightCrossings(const std::vector<GeomPoint>& outline, SegmentRec cut) {
  std::vector<GeomPoint> found;
  for (std::size_t k = 0; k < outline.size() && found.size() < 2; ++k) {
    const GeomPoint a = outline[k], b = outline[(k + 1) % outline.size()];
    GeomPoint p{};
    if (!CrossSegments(cut, SegmentRec{a.x, a.y, b.x, b.y}, p)) continue;
    const bool known = std::any_of(found.begin(), found.end(), [&](GeomPoint q) { return SamePoint(p, q); });
    if (!known) found.push_back(p);
  }
  return found;
}

// Where the cut meets the arc edges of the outline (arc girder): the first
// two found.
std::vector<GeomPoint> ArcCrossings(const std::vector<const TComplexPtRec*>& vertices, SegmentRec cut) {
  std::vector<GeomPoint> found;
  for (std::size_t k = 0; k < vertices.size() && found.size() < 2; ++k) {
    const TComplexPtRec& a = *vertices[k];
    const TComplexPtRec& b = *vertices[(k + 1) % vertices.size()];
    if (std::fabs(a.ArcRadius) <= kStraight) continue;
    const ArcRec arc = EdgeArc(GeomPoint{a.ArcCentreX, a.ArcCentreY}, a.ArcRadius, GeomPoint{a.X, a.Y},
                               GeomPoint{b.X, b.Y});
    bool found1 = false, found2 = false;
    GeomPoint p1{}, p2{};
    CrossSegmentArc(arc, cut, found1, found2, p1, p2);
    if (found1) found.push_back(p1);
    if (found2 && found.size() < 2) found.push_back(p2);
  }
  return found;
}

// The mean of the two greatest values of `levels` under `before` (the two
// least with std::greater); the one value when there is only one.
template <class Order>
float MeanOfTwo(std::vector<float> levels, Order before) {
  std::sort(levels.begin(), levels.end(), before);
  if (levels.size() == 1) return levels[0];
  return static_cast<float>((static_cast<ld>(levels[0]) + levels[1]) / 2);
}

}  // namespace

void BuildMashiSection(TComplexModel& m, TComplexViewState& v, int boxWidth) {
  m.SectionPartsH.clear();
  v.GirderLabelName.clear();
  v.CrossOriginX = boxWidth / 2;
  v.CrossOriginY = v.SectionOriginY;
  const auto& members = m.MembersOf(m.CurFloor);
  if (m.SelectedMember < 0 || static_cast<std::size_t>(m.SelectedMember) >= members.size()) return;
  const TComplexRec& girder = members[static_cast<std::size_t>(m.SelectedMember)];
  v.CurMemberShape = girder.ShapeCode;
  TGirderLine line;
  if (!FindGirderLine(m, girder, line)) return;
  v.CrossAxisName = line.Name;

  // Top and bottom from the girder's part in the vertical section: the mean
  // of its two highest and of its two lowest points, so that a sloped girder
  // is taken between its corners.
  if (m.CurFloor < 1 || static_cast<std::size_t>(m.CurFloor) >= m.SectionMembers.size()) return;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(m.CurFloor)];
  const auto& points = m.SectionPoints[static_cast<std::size_t>(m.CurFloor)];
  if (m.CurSectionPart < 0 || static_cast<std::size_t>(m.CurSectionPart) >= parts.size()) return;
  const TSectionPartRec& part = parts[static_cast<std::size_t>(m.CurSectionPart)];
  std::vector<float> levels;
  for (std::int32_t i = std::max(part.FirstPoint, 0); i < part.EndPoint && static_cast<std::size_t>(i) < points.size();
       ++i) {
    levels.push_back(points[static_cast<std::size_t>(i)].Y);
  }
  if (levels.empty()) return;
  v.GirderTopLevel = MeanOfTwo(levels, std::greater<float>());
  v.GirderBottomLevel = MeanOfTwo(levels, std::less<float>());
  v.GirderLabelName = part.Name.str();

  // The cut, a third of the way along the chord from the first node.
  const ld dx = static_cast<ld>(line.Last.x) - line.First.x, dy = static_cast<ld>(line.Last.y) - line.First.y;
  GeomPoint cut{static_cast<float>(line.First.x + dx / 3), static_cast<float>(line.First.y + dy / 3)};
  const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, m.CurFloor, girder);
  std::vector<GeomPoint> faces;
  if (girder.ShapeCode == kArcLine) {
    // Square to an arc is toward its centre; the cut point moves onto the
    // reference arc, and the faces are the outline's arc edges.
    const SegmentRec ray = Lengthened(cut, line.Centre, kArcCutReach);
    bool found1 = false, found2 = false;
    GeomPoint p1{}, p2{};
    CrossSegmentArc(EdgeArc(line.Centre, line.Radius, line.First, line.Last), ray, found1, found2, p1, p2);
    if (found2) cut = p2;
    else if (found1) cut = p1;
    faces = ArcCrossings(vertices, ray);
    if (faces.size() == 2 && Between(faces[0], line.Centre) < Between(faces[1], line.Centre)) {
      std::swap(faces[0], faces[1]);
    }
  } else {
    std::vector<GeomPoint> outline;
    for (const TComplexPtRec* p : vertices) outline.push_back(GeomPoint{p->X, p->Y});
    const GeomPoint across{static_cast<float>(cut.x - dy), static_cast<float>(cut.y + dx)};
    faces = StraightCrossings(outline, Lengthened(cut, across, kCutReach));
  }
  // Fewer than two faces: no width to show, no rectangle.
  if (faces.size() < 2) return;

  // Signed distances of the faces from the reference line: a girder that
  // straddles it has d1 < 0 < d2; one wholly on one side two of one sign.
  const GeomPoint a = faces[0], b = faces[1];
  ld d1 = Between(cut, a), d2 = Between(cut, b);
  ld sA = static_cast<ld>(cut.x) - a.x, sB = static_cast<ld>(cut.x) - b.x;
  if (std::fabs(sA) < kSameColumn && std::fabs(sB) < kSameColumn) {
    sA = static_cast<ld>(cut.y) - a.y;
    sB = static_cast<ld>(cut.y) - b.y;
  }
  if ((sA >= 0 && sB <= 0) || (sB >= 0 && sA <= 0)) {
    d1 = -d1;
  } else if (d1 > d2) {
    d1 = -d1;
    d2 = -d2;
  }
  TWorkMember rect;
  rect.Header.WorkField = 0;
  rect.Header.ShapeCode = 1;
  rect.Header.Part = girder.Part;
  rect.Header.Name = girder.Name.view();
  rect.Header.Index = girder.Index;
  rect.Header.FirstSeg = girder.FirstSeg;
  rect.Header.SegCount = girder.SegCount;
  const float x1 = static_cast<float>(d1), x2 = static_cast<float>(d2);
  for (const auto& [x, y] : {std::pair{x1, v.GirderTopLevel}, std::pair{x1, v.GirderBottomLevel},
                             std::pair{x2, v.GirderBottomLevel}, std::pair{x2, v.GirderTopLevel}}) {
    TWorkPoint p;
    p.X = x;
    p.Y = y;
    rect.Points.push_back(p);
  }
  m.SectionPartsH.push_back(rect);
}

void DrawCrossSectionParts(gfx::TCanvas& c, TComplexModel& m, const TComplexViewState& v, int boxWidth,
                           int boxHeight) {
  if (m.SectionPartsH.empty()) return;
  const TPlanTransform t = v.Cross();
  const std::vector<TWorkPoint> girder = m.SectionPartsH.front().Points;
  if (!girder.empty()) {
    TriangulateOutline(m, 0, kOutlineFromSectionH);
    FillTriangles(c, m, t, gfx::clYellow);
    c.Pen.Color = gfx::clBlack;
    c.Brush.Color = kComplexBackColour;
    std::vector<gfx::TPoint> edge;
    for (const TWorkPoint& p : girder) edge.push_back({t.ToPixelX(p.X), t.ToPixelY(p.Y)});
    edge.push_back(edge.front());
    c.Polyline(edge);
  }
  if (v.MashiFacesShown) {
    const TMashiconRec& r = v.WorkMashi;
    for (std::int32_t k = 0; k < std::clamp(r.FaceCount, 0, 2); ++k) {
      m.WorkMember = TWorkMember{};
      for (std::int32_t i = 0; i < std::clamp(r.FacePointCount[k], 0, 23); ++i) {
        TWorkPoint p;
        p.X = r.FaceX[k][i];
        p.Y = r.FaceZ[k][i];
        m.WorkMember.Points.push_back(p);
      }
      TriangulateOutline(m, 0, kOutlineFromWorkMember);
      FillTriangles(c, m, t, r.DrawColour);
    }
  }
  // The floor level the girders lie on across the box, and the reference
  // line up it.
  c.Pen.Color = gfx::clBlue;
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmCopy;
  c.Brush.Color = kComplexBackColour;
  const int floorY = t.ToPixelY(FloorTopLevel(m, m.CurFloor));
  c.MoveTo(0, floorY);
  c.LineTo(boxWidth, floorY);
  c.MoveTo(v.CrossOriginX, 0);
  c.LineTo(v.CrossOriginX, boxHeight);
  c.Pen.Style = gfx::psSolid;
  SetLabelFont(c, kLabelSize, gfx::clBlack);
  const std::string label = " " + v.CrossAxisName + " ";
  const int len = static_cast<int>(label.size());
  c.TextOut(v.CrossOriginX - static_cast<int>(Round((len - 2) * kLabelSize / 2.0L)),
            floorY - static_cast<int>(Round(kLabelSize / 2.0L)) - 10, label);
}

}  // namespace vorn
