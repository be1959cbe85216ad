// An opening placed on the elevation becomes one placed opening per picked
// wall: straight walls in the middle of their thickness, arc walls on their
// outer face, each at the same distance from its own start.

#include <cmath>

#include <gtest/gtest.h>

#include "composite/complex_project.h"
#include "composite/window/edit/opening_placement.h"
#include "composite/window/edit/wall_pick.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class OpeningPlacement : public ::testing::Test {
 protected:
  OpeningPlacement() : m(p.Open()) {
    m.CurFloor = 2;
    for (auto& r : m.MembersOf(2)) r.ColourMark = 0;
    work.Name = "AW1";
    work.PosCode = 5;
    work.ResetValue = 3.0f;  // elevation X of the opening's centre
    work.Value32 = 1.2f;
  }
  TComplexRec& member(const char* name) {
    return m.MembersOf(2)[static_cast<std::size_t>(MemberNamed(m, 2, name))];
  }
  // The least X of a member's outline.
  float MinX(const TComplexRec& r) {
    float x = 1e9f;
    for (std::int32_t i = r.FirstPoint; i < r.EndPoint; ++i) x = std::min(x, m.PointsOf(2)[static_cast<std::size_t>(i)].X);
    return x;
  }
  ComplexProject p;
  TComplexModel& m;
  TComplexViewState v;
  TFixAllRec work{};
};

TEST_F(OpeningPlacement, AStraightWallTakesTheOpeningInTheMiddleOfItsThickness) {
  member("W1").ColourMark = kMarkPicked;
  const std::size_t before = m.Data.FloorFixes[2].size();
  gfx::TRecordingCanvas plan;
  int tables = 0;
  v.ShowComplexDataGrid = [&] { ++tables; };
  // The wall starts at elevation X 1.0: 2.0 m along W1 from its start.
  ASSERT_EQ(PlaceOpening(m, v, 2, work, 1.0f, &plan), 1);
  ASSERT_EQ(m.Data.FloorFixes[2].size(), before + 1);
  const TFixAllRec& r = m.Data.FloorFixes[2].back();
  // W1 (0.18 m) lies on Y2 at y = 5: its middle; X its start + 2 m.
  EXPECT_NEAR(r.AttachY, 5.0f, 1e-4);
  EXPECT_NEAR(r.AttachX, MinX(member("W1")) + 2.0f, 1e-4);
  EXPECT_EQ(r.MarkX, r.AttachX);
  EXPECT_EQ(r.MarkY, r.AttachY);
  EXPECT_EQ(r.MemberIndex, MemberNamed(m, 2, "W1"));
  EXPECT_EQ(r.Row, member("W1").Index);
  EXPECT_EQ(r.Seg, member("W1").FirstSeg);
  EXPECT_EQ(r.Multi, 1) << "one opening at the place, entered here";
  EXPECT_EQ(r.Name.str(), "AW1");
  EXPECT_EQ(r.PosCode, 5);
  EXPECT_EQ(r.ResetValue, 3.0f);
  EXPECT_EQ(r.Value32, 1.2f);
  EXPECT_EQ(tables, 1);
  ASSERT_EQ(plan.CallsNamed("TextOut").size(), 1u);
  EXPECT_EQ(plan.CallsNamed("TextOut")[0].Text, "AW1");
}

TEST_F(OpeningPlacement, EveryWallOfTheGroupGetsOneAtTheSameDistanceFromItsStart) {
  // W1 picked, a second straight wall like it 0.5 m further along Y2 and
  // the arc wall W2 grouped.
  TComplexRec copy = member("W1");
  auto& points = m.PointsOf(2);
  const std::int32_t first = static_cast<std::int32_t>(points.size());
  for (std::int32_t i = copy.FirstPoint; i < copy.EndPoint; ++i) {
    TComplexPtRec pt = points[static_cast<std::size_t>(i)];
    pt.X += 0.5f;
    points.push_back(pt);
  }
  copy.EndPoint = first + (copy.EndPoint - copy.FirstPoint);
  copy.FirstPoint = first;
  copy.ColourMark = kMarkGrouped;
  m.MembersOf(2).push_back(copy);
  member("W1").ColourMark = kMarkPicked;
  member("W2").ColourMark = kMarkGrouped;
  m.SelectedMember = 3;
  const std::size_t before = m.Data.FloorFixes[2].size();
  ASSERT_EQ(PlaceOpening(m, v, 2, work, 1.0f, nullptr), 3);
  EXPECT_EQ(m.SelectedMember, 3) << "the current member is restored";
  const auto& fixes = m.Data.FloorFixes[2];
  ASSERT_EQ(fixes.size(), before + 3);
  // List order: W1, W2, the copy.
  const TFixAllRec &w1 = fixes[before], &w2 = fixes[before + 1], &low = fixes[before + 2];
  EXPECT_NEAR(low.AttachX, w1.AttachX + 0.5f, 1e-4) << "2 m from its own start";
  EXPECT_NEAR(low.AttachY, 5.0f, 1e-4);
  for (const TFixAllRec* r : {&w1, &w2, &low}) EXPECT_EQ(r->Multi, 1);
  // W2 runs round (2.5, 2.5): on its outer face, the larger of its two radii.
  const TComplexRec& arc = member("W2");
  float outer = 0;
  for (std::int32_t i = arc.FirstPoint; i < arc.EndPoint; ++i) {
    outer = std::max(outer, std::fabs(m.PointsOf(2)[static_cast<std::size_t>(i)].ArcRadius));
  }
  EXPECT_NEAR(std::hypot(w2.AttachX - 2.5f, w2.AttachY - 2.5f), outer, 1e-3);
  EXPECT_EQ(w2.MemberIndex, MemberNamed(m, 2, "W2"));
}

TEST_F(OpeningPlacement, APointAlongAnArcWallLiesOnItsOuterFaceTurnedFromItsStart) {
  // The section part of W2 (line 5 from node 1 (5, 0) round (2.5, 2.5)).
  const TComplexRec& w2 = member("W2");
  TSectionPartRec part{};
  part.Kind = w2.Part;
  part.Name = w2.Name.str();
  part.LineId = w2.Index;
  part.Segment = w2.FirstSeg;
  m.SectionMembers[2] = {part};
  m.ViewFloor = 2;
  v.SectionPartIndex = 0;
  float outer = 0;
  for (std::int32_t i = w2.FirstPoint; i < w2.EndPoint; ++i) {
    outer = std::max(outer, std::fabs(m.PointsOf(2)[static_cast<std::size_t>(i)].ArcRadius));
  }
  const double radius = std::hypot(5.0 - 2.5, 0.0 - 2.5);
  for (const float along : {0.0f, 1.0f}) {
    GeomPoint p{};
    ASSERT_TRUE(WallPosToPlan(m, v, along, p));
    EXPECT_NEAR(std::hypot(p.x - 2.5, p.y - 2.5), outer, 1e-3);
    // From the start node's direction (-45 degrees), turned counter-clockwise by along / R.
    const double angle = std::atan2(p.y - 2.5, p.x - 2.5);
    EXPECT_NEAR(angle, -M_PI / 4 + along / radius, 1e-3) << along;
  }
}

TEST_F(OpeningPlacement, NoWallPickedPlacesNothing) {
  const std::size_t before = m.Data.FloorFixes[2].size();
  EXPECT_EQ(PlaceOpening(m, v, 2, work, 1.0f, nullptr), 0);
  EXPECT_EQ(m.Data.FloorFixes[2].size(), before);
}

TEST_F(OpeningPlacement, AnOpeningCentredBeyondTheWallsEndGetsNoRecordAndSaysSo) {
  // W1 is 5 m long: a centre 7 m along it lies past its end.
  member("W1").ColourMark = kMarkPicked;
  work.ResetValue = 8.0f;
  const std::size_t before = m.Data.FloorFixes[2].size();
  EXPECT_EQ(PlaceOpening(m, v, 2, work, 1.0f, nullptr), 0);
  EXPECT_EQ(m.Data.FloorFixes[2].size(), before);
  EXPECT_EQ(p.host.messages, std::vector<std::string>{"expexted 2 xing pts is now only 0 pts"});
}

TEST_F(OpeningPlacement, AWallWhosePerpendicularMissesItsOutlineGetsNoRecordAndSaysSo) {
  // An outline of two vertical edges only: the axis meets it at (1, 5), the
  // perpendicular there runs along the edges and crosses none.
  TComplexRec& w1 = member("W1");
  w1.ColourMark = kMarkPicked;
  auto& points = m.PointsOf(2);
  const std::int32_t first = static_cast<std::int32_t>(points.size());
  for (const float y : {4.0f, 6.0f, 4.0f}) {
    TComplexPtRec pt{};
    pt.X = 1;
    pt.Y = y;
    points.push_back(pt);
  }
  w1.FirstPoint = first;
  w1.EndPoint = first + 3;
  work.ResetValue = 1.0f;  // at the wall's start
  const std::size_t before = m.Data.FloorFixes[2].size();
  EXPECT_EQ(PlaceOpening(m, v, 2, work, 1.0f, nullptr), 0);
  EXPECT_EQ(m.Data.FloorFixes[2].size(), before);
  EXPECT_EQ(p.host.messages, std::vector<std::string>{"expexted 2 xing pts is now only 0 pts"});
}

}  // namespace
}  // namespace vorn::test
