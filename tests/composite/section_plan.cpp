/*
 * Builds small plans in memory for tests, filling a TComplexModel with nodes, segments, members
 * and list entries instead of reading a project. Records refer to each other by index, so nodes
 * come first, then their offsets, then the segments and columns that use them. Pick sets the floor
 * and row to work on, and PartPoints reads the outline of a section part back from the model.
 */
#include "section_plan.h"

#include <cmath>

#include "lists/girder_list_records.h"

namespace vorn::test {

SectionPlan::SectionPlan(std::int32_t floors, std::vector<float> heights) {
  m.FloorCount = floors;
  // Floors count from 1, so entry 0 is a filler: heights {3, 4} are stored as {0, 3, 4}, and floor
  // 1 has 3.
  m.StoryHeight.assign(1, 0.0f);
  m.StoryHeight.insert(m.StoryHeight.end(), heights.begin(), heights.end());
  m.Resize();
}

// Adds the node to every floor and returns its index on the last one. That index holds for all
// floors as long as nodes are added only through here.
std::int32_t SectionPlan::Node(float x, float y) {
  std::int32_t index = 0;
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
    TComplexGXRec n{};
    n.X = x;
    n.Y = y;
    index = static_cast<std::int32_t>(m.NodesOf(f).size());
    m.NodesOf(f).push_back(n);
  }
  return index;
}

// Moves the node on one floor only. Column reads the offset when it is called, so set it
// beforehand.
void SectionPlan::Offset(std::int32_t floor, std::int32_t node, float dx, float dy) {
  m.NodesOf(floor)[static_cast<std::size_t>(node)].DX = dx;
  m.NodesOf(floor)[static_cast<std::size_t>(node)].DY = dy;
}

void SectionPlan::Segment(std::int32_t floor, std::int32_t row, const char* name, std::int32_t a, std::int32_t b,
                          float radius, float centreX, float centreY) {
  TComplexGLRec r{};
  r.Kind = radius == 0 ? 0 : 2;
  r.Row = row;
  // Numbers the segment by counting those already in its row on this floor, so the order of calls
  // matters: the third one gets Seg 2.
  for (const TComplexGLRec& other : m.SegmentsOf(floor)) {
    if (other.Row == row) ++r.Seg;
  }
  r.LineName = name;
  r.StColumn = a;
  r.EdColumn = b;
  r.ArcRadius = radius;
  r.ArcCentreX = centreX;
  r.ArcCentreY = centreY;
  m.SegmentsOf(floor).push_back(r);
}

void SectionPlan::SegmentEverywhere(std::int32_t row, const char* name, std::int32_t a, std::int32_t b) {
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) Segment(f, row, name, a, b);
}

std::int32_t SectionPlan::Member(std::int32_t floor, std::int32_t kind, const char* name, std::int32_t index,
                                 std::vector<GeomPoint> outline, float level1, float level2, std::int32_t firstSeg,
                                 std::int32_t segCount, std::int32_t corners) {
  auto& points = m.PointsOf(floor);
  TComplexRec r{};
  r.Part = kind;
  r.Name = name;
  r.Index = index;
  r.FirstSeg = firstSeg;
  r.SegCount = segCount;
  r.Level1 = level1;
  r.Level2 = level2;
  // The points form a half-open range: with 10 points on the floor, a four-point outline gets
  // FirstPoint 10 and EndPoint 14.
  r.FirstPoint = static_cast<std::int32_t>(points.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    TComplexPtRec p{};
    // A negative count marks every point as a corner; otherwise the first ones are marked, so 4 of
    // 6 points gives 1, 1, 1, 1, 0, 0.
    p.Corner = corners < 0 || static_cast<std::int32_t>(i) < corners ? 1 : 0;
    p.X = outline[i].x;
    p.Y = outline[i].y;
    points.push_back(p);
  }
  r.EndPoint = static_cast<std::int32_t>(points.size());
  m.MembersOf(floor).push_back(r);
  return static_cast<std::int32_t>(m.MembersOf(floor).size()) - 1;
}

// h is half the side: a node at x 2 with DX 0.1 and h 0.3 gives a column from 1.8 to 2.4.
std::int32_t SectionPlan::Column(std::int32_t floor, const char* name, std::int32_t node, float h, float level1) {
  const TComplexGXRec& n = m.NodesOf(floor)[static_cast<std::size_t>(node)];
  const float x = n.X + n.DX, y = n.Y + n.DY;
  return Member(floor, 1, name, node, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, level1, 0);
}

std::int32_t SectionPlan::Band(std::int32_t floor, std::int32_t kind, const char* name, std::int32_t row,
                               GeomPoint a, GeomPoint b, float w, float level1, float level2) {
  // The points must differ, since the direction is divided by their distance. From (0, 0) to (4,
  // 0) with w 0.4 the normal is (0, 0.2), and the outline runs from y -0.2 to y 0.2.
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const float nx = static_cast<float>(-dy / len * w / 2), ny = static_cast<float>(dx / len * w / 2);
  return Member(floor, kind, name, row,
                {{a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}}, level1,
                level2);
}

// A name with F has to be entered on floor 1, where FindGirderSection looks for it.
void SectionPlan::GirderList(std::int32_t floor, const char* name, float depth) {
  TGirderLstRec g{};
  g.Name = name;
  g.WidthA = g.WidthB = g.WidthC = 0.4f;
  g.DepthA = g.DepthB = g.DepthC = depth;
  m.Lists.GirderLists[static_cast<std::size_t>(floor)].push_back(g);
}

void SectionPlan::FootingList(const char* name, float h1, float h2) {
  TFootingLstRec f{};
  f.Name = name;
  f.Shape = 1;
  f.SizeX = f.SizeY = 2;
  f.H1 = h1;
  f.H2 = h2;
  m.Lists.FootingList.push_back(f);
}

void SectionPlan::Pick(std::int32_t floor, std::int32_t row) {
  m.CurFloor = floor;
  m.HoverAux = row;
}

// Floor, index and point range are used unchecked, so the section must have been built first; a
// part with equal FirstPoint and EndPoint gives an empty list.
std::vector<GeomPoint> PartPoints(const TComplexModel& m, std::int32_t floor, std::size_t index) {
  const TSectionPartRec& part = m.SectionMembers[static_cast<std::size_t>(floor)][index];
  const auto& points = m.SectionPoints[static_cast<std::size_t>(floor)];
  std::vector<GeomPoint> out;
  for (std::int32_t i = part.FirstPoint; i < part.EndPoint; ++i) {
    out.push_back({points[static_cast<std::size_t>(i)].X, points[static_cast<std::size_t>(i)].Y});
  }
  return out;
}

}  // namespace vorn::test
