// The girders and walls lying on a floor's run: each a band between the two
// places where the member's end edges meet the run, a girder from its top
// down by its depth (its bottom corners then laid onto slanted column sides
// at its ends), a wall from the floor base up to its height (its points kept
// in SectionWallPoints until the walls are trimmed).

#include <cmath>

#include "composite/composite_section_geometry.h"
#include "composite/composite_section_model.h"
#include "composite/composite_section_passes.h"
#include "composite/exported_clear_length.h"
#include "composite/section_lookups.h"

namespace vorn {

namespace {

using ld = long double;

constexpr float kRunLineLength = 20.0f;   // the run entry and the end edges are lengthened 20 m
constexpr float kBottomLineLength = 10.0f;
constexpr std::int32_t kDeleted = -1;
constexpr std::int32_t kArcShape = 2;

float F(ld v) { return static_cast<float>(v); }

// What the range of a member along the run needs.
struct TRunMember {
  const TComplexRec* Member = nullptr;
  GeomPoint C[4]{};                // corners: c0-c3 the start edge, c1-c2 the end edge
  std::int32_t N0 = -1, N1 = -1;   // start and end node
  float P = 0;                     // position of N0 along the run
  GeomPoint S0{}, S1{};            // the run entry it lies on
};

// The first four corner points of the member's outline; false for fewer.
bool Corners(const TComplexModel& m, std::int32_t floor, const TComplexRec& member, GeomPoint (&c)[4]) {
  TComplexPtRec p[4];
  if (!MemberCorners(m, floor, member, p)) return false;
  for (int k = 0; k < 4; ++k) c[k] = GeomPoint{p[k].X, p[k].Y};
  return true;
}

// The member with its nodes, corners and run entry; false when it has fewer
// than four corners.
bool RunMemberOf(TComplexModel& m, const TSectionFloorRun& run, const TComplexRec& member, TRunMember& out) {
  out.Member = &member;
  if (!Corners(m, run.Floor, member, out.C)) return false;
  MemberEndNodes(m, run.Floor, member.Index, member.FirstSeg, member.SegCount, out.N0, out.N1);
  ld p = run.Origin;
  const TGirderRunRec* entry = nullptr;
  for (const TGirderRunRec& mark : run.Marks) {
    if (mark.Tag == kSetbackTag) continue;
    entry = &mark;
    if (mark.Node1 == out.N0) break;
    p += SectionDistance(GeomPoint{mark.X1, mark.Y1}, GeomPoint{mark.X2, mark.Y2});
  }
  out.P = F(p);
  if (entry) {
    out.S0 = GeomPoint{entry->X1, entry->Y1};
    out.S1 = GeomPoint{entry->X2, entry->Y2};
  }
  return true;
}

bool OnArcRun(const TSectionFloorRun& run, const TComplexRec& member) {
  return std::abs(member.ShapeCode) == kArcShape && run.HasArc;
}

// Position along a straight run of where the end edge a-b meets the run
// entry, or of the corner a when it misses.
float StraightEnd(const TRunMember& r, GeomPoint a, GeomPoint b) {
  const SegmentRec entry = Lengthened(r.S0, r.S1, kRunLineLength);
  GeomPoint p{};
  if (!CrossSegments(Lengthened(a, b, kRunLineLength), entry, p)) p = a;
  const ld px = static_cast<ld>(p.x) - r.S0.x, py = static_cast<ld>(p.y) - r.S0.y;
  const ld sx = static_cast<ld>(r.S1.x) - r.S0.x, sy = static_cast<ld>(r.S1.y) - r.S0.y;
  const int sign = (px * sx < 0 || py * sy < 0) ? -1 : 1;
  return F(static_cast<ld>(r.P) + sign * static_cast<ld>(SectionDistance(p, r.S0)));
}

// Position along an arc run (from the reference point, with the run's signed
// radius) of where the end edge a-b meets the floor arc pushed past its ends.
float ArcEnd(const TSectionFloorRun& run, GeomPoint a, GeomPoint b) {
  const ArcRec pushed = PushedArc(run.FloorArc);
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  CrossSegmentArc(pushed, SegmentRec{a.x, a.y, b.x, b.y}, f1, f2, p1, p2);
  const GeomPoint p = f2 ? p2 : (f1 ? p1 : a);
  return ArcLength_Calc(run.Reference.x, run.Reference.y, pushed.CentreX, pushed.CentreY, p.x, p.y, pushed.Radius);
}

void RangeOf(const TSectionFloorRun& run, const TRunMember& r, float& u, float& sx) {
  if (OnArcRun(run, *r.Member)) {
    u = ArcEnd(run, r.C[0], r.C[3]);
    sx = ArcEnd(run, r.C[1], r.C[2]);
  } else {
    u = StraightEnd(r, r.C[0], r.C[3]);
    sx = StraightEnd(r, r.C[1], r.C[2]);
  }
}

// The first support part of the floor on the node.
const TSectionPartRec* SupportOn(TComplexModel& m, std::int32_t floor, std::int32_t node) {
  for (const TSectionPartRec& part : SectionPartsOf(m, floor)) {
    if (part.Kind == kSectionSupport && part.LineId == node) return &part;
  }
  return nullptr;
}

// The support's side as two point indices: its right side (points 3-4, or
// 5-6 of a six-point footing) or its left side (points 1-2).
bool SupportSide(const TSectionPartRec& part, bool right, std::size_t pointCount, std::size_t& i, std::size_t& j) {
  const std::int32_t n = part.EndPoint - part.FirstPoint;
  if (part.FirstPoint < 0 || static_cast<std::size_t>(part.EndPoint) > pointCount || (n != 4 && n != 6)) return false;
  const std::int32_t k = right ? (n == 6 ? 4 : 2) : 0;
  i = static_cast<std::size_t>(part.FirstPoint + k);
  j = i + 1;
  return true;
}

// Moves the girder's bottom corner onto a slanted side of the support.
void LayOnSupport(TComplexModel& m, std::int32_t floor, std::int32_t node, bool right, const SegmentRec& bottom,
                  std::size_t corner) {
  const TSectionPartRec* support = SupportOn(m, floor, node);
  auto& points = SectionPointsOf(m, floor);
  std::size_t i = 0, j = 0;
  if (!support || !SupportSide(*support, right, points.size(), i, j)) return;
  const TSectionPointRec a = points[i], b = points[j];
  if (a.X >= kNotSet || b.X >= kNotSet || a.X == b.X) return;
  GeomPoint p{};
  if (!CrossSegments(bottom, SegmentRec{a.X, a.Y, b.X, b.Y}, p)) return;
  points[corner].X = p.x;
  points[corner].Y = p.y;
}

}  // namespace

void PlaceRunGirders(TComplexModel& m, const TSectionFloorRun& run) {
  const std::int32_t floor = run.Floor;
  for (const TComplexRec& member : m.MembersOf(floor)) {
    if (member.ShapeCode == kDeleted || member.Part != kSectionGirder || !LiesOnRun(m, floor, member)) continue;
    TRunMember r;
    if (!RunMemberOf(m, run, member, r)) continue;
    TSectionPartRec part = PartFromMember(member);
    const bool picked = member.ColourMark == kMarkPicked;
    if (!picked) part.Colour = StartsWithF(member.Name.view()) ? kSectionFootingColour : kSectionColumnColour;
    FindGirderSection(m, member.Name.view(), floor);
    const ld depth = m.GirderDepthB;
    const ld top = FloorTopLevel(m, floor);
    float u = 0, sx = 0;
    RangeOf(run, r, u, sx);
    const float radius = OnArcRun(run, member) ? run.FloorArc.Radius : 0.0f;
    const float bottom1 = F(top + member.Level1 - depth);
    AppendSectionPart(m, floor, part,
                      {SectionPointAt(u, F(top + member.Level1), radius), SectionPointAt(u, bottom1, radius),
                       SectionPointAt(sx, F(top + member.Level2 - depth), radius),
                       SectionPointAt(sx, F(top + member.Level2), radius)});
    const auto index = static_cast<std::int32_t>(SectionPartsOf(m, floor).size()) - 1;
    if (picked) m.CurSectionPart = index;
    const std::size_t first = static_cast<std::size_t>(SectionPartsOf(m, floor).back().FirstPoint);
    const SegmentRec bottom = Lengthened(GeomPoint{u, bottom1}, GeomPoint{sx, bottom1}, kBottomLineLength);
    LayOnSupport(m, floor, r.N0, true, bottom, first + 1);
    LayOnSupport(m, floor, r.N1, false, bottom, first + 2);
  }
}

void PlaceRunWalls(TComplexModel& m, const TSectionFloorRun& run) {
  const std::int32_t floor = run.Floor;
  auto& wallPoints = m.SectionWallPoints[static_cast<std::size_t>(floor)];
  for (const TComplexRec& member : m.MembersOf(floor)) {
    if (member.ShapeCode == kDeleted || member.Part != kSectionWall || !LiesOnRun(m, floor, member)) continue;
    TRunMember r;
    if (!RunMemberOf(m, run, member, r)) continue;
    TSectionPartRec part = PartFromMember(member);
    if (member.ColourMark != kMarkPicked) part.Colour = kSectionWallColour;
    ld base = FloorBaseLevel(m, floor);
    ld top = FloorTopLevel(m, floor);
    if (floor == 1) {
      base = -(static_cast<ld>(member.Level1) + member.Level2) / 2;
      top = 0;
    }
    float u = 0, sx = 0;
    RangeOf(run, r, u, sx);
    part.FirstPoint = static_cast<std::int32_t>(wallPoints.size());
    wallPoints.push_back(SectionPointAt(u, F(member.Level1 >= kLevelFullStory ? top : base + member.Level1)));
    wallPoints.push_back(SectionPointAt(u, F(base)));
    wallPoints.push_back(SectionPointAt(sx, F(base)));
    wallPoints.push_back(SectionPointAt(sx, F(member.Level2 >= kLevelFullStory ? top : base + member.Level2)));
    part.EndPoint = static_cast<std::int32_t>(wallPoints.size());
    SectionPartsOf(m, floor).push_back(part);
  }
}

}  // namespace vorn
