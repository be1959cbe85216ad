// Points made by number: on a member segment (by length, count, X or Y
// distance) with the split of the segment, and off any line (an offset from
// a node, a length and angle from a segment end) with their clearance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/program_tables.h"
#include "plan/editor/plan_entry_commit.h"
#include "plan/editor/plan_line_points.h"
#include "plan/editor/plan_new_nodes.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

class PlanPoints : public ::testing::Test {
 protected:
  void SetUp() override { SetFloors(3, 0, 2); }
  TFszModel& m() { return f.m(); }
  bool Commit(std::int32_t tool) {
    m().CurPart = kPartLines;
    m().SubMode = tool;
    return ApplyPlanEntry(m(), st, t, link);
  }
  std::int32_t Row(std::vector<std::pair<float, float>> points) {
    std::vector<std::int32_t> nodes;
    for (auto [x, y] : points) nodes.push_back(AddNode(m(), x, y));
    return AddLine(m(), nodes);
  }
  PlanFixture f;
  TPlanEditorState st;
  TPlanEntryTexts t;
  TPlanEntryLink link;
};

TEST_F(PlanPoints, ValuesGivePointsOnAStraightSegmentByMode) {
  Row({{0, 0}, {6, 0}});
  Row({{10, 0}, {10, 6}});
  struct Case {
    std::int32_t row, mode;
    float v;
    std::vector<float> xs;  // x (row 0) or y (row 1) of the points
  } cases[] = {
      {0, kXingByLength, 2.0f, {2.0f}},
      {0, kXingByLength, -2.0f, {4.0f}},
      {0, kXingByLength, 6.0f, {}},
      {0, kXingByLength, 7.0f, {}},
      {0, kXingByLength, 0.1f, {}},
      {0, kXingByCount, 3.0f, {1.5f, 3.0f, 4.5f}},
      // Halves go to the even count.
      {0, kXingByCount, 2.5f, {2.0f, 4.0f}},
      {0, kXingByCount, 50.0f, {}},
      {0, kXingByXDistance, 2.0f, {2.0f}},
      {0, kXingByXDistance, -2.0f, {4.0f}},
      // X distance 6 and -6 reach the end nodes: no second node there.
      {0, kXingByXDistance, 6.0f, {}},
      {0, kXingByXDistance, -6.0f, {}},
      {0, kXingByXDistance, 5.9f, {5.9f}},
      {0, kXingByYDistance, 2.0f, {}},
      {1, kXingByXDistance, 2.0f, {}},
      {1, kXingByYDistance, -1.5f, {4.5f}},
  };
  for (const Case& c : cases) {
    const auto points = PointsOnSegment(m(), c.row, 0, c.mode, c.v);
    ASSERT_EQ(points.size(), c.xs.size()) << c.mode << " " << c.v;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(c.row == 0 ? points[i].x : points[i].y, c.xs[i], 1e-5) << c.mode << " " << c.v;
      EXPECT_NEAR(c.row == 0 ? points[i].y : points[i].x, c.row == 0 ? 0.0f : 10.0f, 1e-5);
    }
  }
}

TEST_F(PlanPoints, SplittingASegmentShiftsTheLaterOnesWithEverythingTheyCarry) {
  const std::int32_t r = Row({{0, 0}, {3, 0}, {6, 0}, {12, 0}, {15, 0}, {18, 0}});
  JoinRun(m(), r, 0, 4);
  m().GBW[r][2].Name = "G2";
  m().GBW[r][2].TopLevelSt = 0.1f;
  m().GBW[r][3].Name = "G3";
  m().GBW[r][4].WName = "W4";
  for (int s : {2, 3, 4}) {
    TFixAllRec o{};
    o.Row = r;
    o.Seg = s;
    o.PosCode = s;
    m().FixAllList.push_back(o);
    m().SlabSR[r][s].Value = 10 + s;
    m().RPlateSRDetail[r][s].OuterEnd = static_cast<std::uint8_t>(s);
  }
  const std::int32_t k = m().ColumnCount;
  m().SelRow = r;
  m().SelSeg = 2;
  m().XingAddMode = kXingByCount;
  t.cbxXingAddOnLine = "2";
  ASSERT_TRUE(Commit(1));
  EXPECT_EQ(m().ColumnCount, k + 2);
  EXPECT_EQ(m().PointCount, k + 2);
  EXPECT_FLOAT_EQ(m().Column[k].X, 8.0f);
  EXPECT_FLOAT_EQ(m().Column[k + 1].X, 10.0f);
  EXPECT_FLOAT_EQ(m().Column[k].BottomLevel, 9999.0f);
  EXPECT_EQ(m().Column[k].FaceRuleX, 3);
  EXPECT_EQ(m().GBWMemberNum[r], 7);
  EXPECT_EQ(m().LineSegCount[r], 7);
  // The girder of segment 2 runs over the three pieces, inner ends "C".
  for (int s : {2, 3, 4}) {
    EXPECT_EQ(m().GBW[r][s].Name.str(), "G2") << s;
    EXPECT_FLOAT_EQ(m().GBW[r][s].TopLevelSt, 0.1f);
  }
  EXPECT_EQ(m().GBW[r][2].EdColumn, k - 10000);
  EXPECT_EQ(m().GBW[r][3].StColumn, k - 10000);
  EXPECT_EQ(m().GBW[r][3].EdColumnW, k + 1 - 10000);
  EXPECT_EQ(m().GBW[r][4].StColumn, k + 1 - 10000);
  EXPECT_EQ(m().GBW[r][4].EdColumn, 3 - 10000);
  EXPECT_EQ(m().Line[r][3].StColumn, k);
  EXPECT_EQ(m().Line[r][4].EdColumn, 3);
  EXPECT_EQ(m().GBW[r][2].EndCodeEd.str(), "C");
  EXPECT_EQ(m().GBW[r][3].EndCodeSt.str(), "C");
  EXPECT_EQ(m().GBW[r][4].EndCodeSt.str(), "C");
  // Former segments 3 and 4 are 5 and 6, with their openings, flags and details.
  EXPECT_EQ(m().GBW[r][5].Name.str(), "G3");
  EXPECT_EQ(m().GBW[r][6].WName.str(), "W4");
  EXPECT_EQ(m().SlabSR[r][5].Value, 13);
  EXPECT_EQ(m().SlabSR[r][6].Value, 14);
  EXPECT_EQ(m().RPlateSRDetail[r][5].OuterEnd, 3);
  EXPECT_EQ(m().RPlateSRDetail[r][6].OuterEnd, 4);
  // The new pieces take the split segment's flags.
  EXPECT_EQ(m().SlabSR[r][3].Value, 12);
  EXPECT_EQ(m().RPlateSRDetail[r][4].OuterEnd, 2);
  std::vector<std::int32_t> segs;
  for (const TFixAllRec& o : m().FixAllList) segs.push_back(o.Seg);
  EXPECT_EQ(segs, (std::vector<std::int32_t>{2, 5, 6})) << "the split segment's opening on its first piece";
}

TEST_F(PlanPoints, AnArcSplitByCountGetsEqualAnglesAndNewMidPoints) {
  const std::int32_t a = AddNode(m(), 3, 0), b = AddNode(m(), -3, 0);
  const std::int32_t r = AddLine(m(), {a, b}, 2, 3.0f, 0, 0);
  m().SelRow = r;
  m().SelSeg = 0;
  m().XingAddMode = kXingByCount;
  t.cbxXingAddOnLine = "3";
  ASSERT_TRUE(Commit(1));
  ASSERT_EQ(m().GBWMemberNum[r], 4);
  const float h = 3.0f / std::sqrt(2.0f);
  EXPECT_NEAR(m().Column[2].X, h, 1e-3);
  EXPECT_NEAR(m().Column[2].Y, h, 1e-3);
  EXPECT_NEAR(m().Column[3].X, 0.0f, 1e-6);
  EXPECT_NEAR(m().Column[3].Y, 3.0f, 1e-5);
  EXPECT_NEAR(m().Column[4].X, -h, 1e-3);
  for (int s = 0; s < 4; ++s) {
    const float turn = (s * 2 + 1) / 16.0f;  // the middle of each eighth of a turn
    EXPECT_EQ(m().GBW[r][s].Kind, 2);
    EXPECT_NEAR(m().GBW[r][s].ArcMidX, 3 * std::cos(6.2831853f * turn), 1e-3) << s;
    EXPECT_NEAR(m().GBW[r][s].ArcMidY, 3 * std::sin(6.2831853f * turn), 1e-3) << s;
    EXPECT_NEAR(m().Line[r][s].MidX, 3 * std::cos(6.2831853f * turn), 1e-3) << s;
  }
}

TEST_F(PlanPoints, APointOnAnArcStaysBetweenItsEndsAndNeverOnThem) {
  // A quarter circle of radius 3 around the origin, from (3,0) counter-clockwise
  // to (0,3): its length is 2 * pi * 3 / 4 = 4.712389 m.
  const std::int32_t a = AddNode(m(), 3, 0), b = AddNode(m(), 0, 3);
  const std::int32_t r = AddLine(m(), {a, b}, 2, 3.0f, 0, 0);
  const float h = 3.0f / std::sqrt(2.0f);
  struct Case {
    std::int32_t mode;
    float v;
    std::vector<std::pair<float, float>> points;
  } cases[] = {
      // Along the arc: 2.356194 m is half its length, the point at 45 degrees.
      {kXingByLength, 2.356194f, {{h, h}}},
      {kXingByLength, -2.356194f, {{h, h}}},
      // Just short of the end: 4.7 m is 4.7 / 3 rad = 89.77 degrees.
      {kXingByLength, 4.7f, {{3 * std::cos(4.7f / 3), 3 * std::sin(4.7f / 3)}}},
      // At the end (the length as a float lies above it) and past it, either way.
      {kXingByLength, 4.712389f, {}},
      {kXingByLength, 4.8f, {}},
      {kXingByLength, -4.8f, {}},
      // X distance 1.5 from (3,0) towards (0,3): x = 1.5, y = sqrt(9 - 2.25).
      {kXingByXDistance, 1.5f, {{1.5f, std::sqrt(6.75f)}}},
      // X distance 3 lands on the end node (0,3), Y distance -3 back from the
      // end on the start node (3,0).
      {kXingByXDistance, 3.0f, {}},
      {kXingByYDistance, -3.0f, {}},
      {kXingByYDistance, 1.5f, {{std::sqrt(6.75f), 1.5f}}},
  };
  for (const Case& c : cases) {
    const auto points = PointsOnSegment(m(), r, 0, c.mode, c.v);
    ASSERT_EQ(points.size(), c.points.size()) << c.mode << " " << c.v;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].first, 1e-4) << c.mode << " " << c.v;
      EXPECT_NEAR(points[i].y, c.points[i].second, 1e-4) << c.mode << " " << c.v;
    }
  }
  // A refused point leaves the plan as it was and says so.
  m().SelRow = r;
  m().SelSeg = 0;
  for (auto [mode, text] : {std::pair{kXingByLength, "5"}, std::pair{kXingByXDistance, "3"}}) {
    f.messages.clear();
    m().XingAddMode = mode;
    t.cbxXingAddOnLine = text;
    Commit(1);
    EXPECT_EQ(f.messages, (std::vector<std::string>{"この指定では交点が生じません！"})) << text;
    EXPECT_EQ(m().ColumnCount, 2);
    EXPECT_EQ(m().GBWMemberNum[r], 1);
  }
}

TEST_F(PlanPoints, NoPointAndAFullRowChangeNothing) {
  std::vector<std::pair<float, float>> pts;
  for (int i = 0; i <= 150; ++i) pts.push_back({static_cast<float>(i), 0.0f});
  const std::int32_t r = Row(pts);
  ASSERT_EQ(m().GBWMemberNum[r], 150);
  m().SelRow = r;
  m().SelSeg = 10;
  m().XingAddMode = kXingByCount;
  const std::vector<char> before(reinterpret_cast<const char*>(m().GBW[r]),
                                 reinterpret_cast<const char*>(m().GBW[r] + kFszSegmentCapacity));
  const std::int32_t nodes = m().ColumnCount;
  t.cbxXingAddOnLine = "2";
  Commit(1);
  EXPECT_EQ(f.messages, (std::vector<std::string>{"１つの通りの線分の数が上限（151）を超えるため、実行できません。"}));
  EXPECT_EQ(m().ColumnCount, nodes);
  EXPECT_EQ(m().GBWMemberNum[r], 150);
  EXPECT_EQ(std::memcmp(before.data(), m().GBW[r], before.size()), 0);
  f.messages.clear();
  t.cbxXingAddOnLine = "0.05";
  Commit(1);
  EXPECT_EQ(f.messages, (std::vector<std::string>{"この指定では交点が生じません！"}));
  EXPECT_EQ(m().ColumnCount, nodes);
}

TEST_F(PlanPoints, AnOffsetPointNeedsClearanceFromNodesAndLines) {
  Row({{0, 0}, {6, 0}});
  m().Column[0].Status = -2;
  t.cbxAddXingX = "2.0";
  t.cbxAddXingY = "1.0";
  ASSERT_TRUE(Commit(2));
  ASSERT_EQ(m().ColumnCount, 3);
  EXPECT_FLOAT_EQ(m().Column[2].X, 2.0f);
  EXPECT_FLOAT_EQ(m().Column[2].Y, 1.0f);
  EXPECT_FLOAT_EQ(m().Column[2].BottomLevel, 9999.0f);
  EXPECT_EQ(m().Column[2].Name.str(), "");
  EXPECT_FLOAT_EQ(m().RubbleHeight[2], 9999.0f);
  for (auto [x, y] : {std::pair{"0.05", "0.05"}, std::pair{"2.0", "0.05"}, std::pair{"2.0", "1.05"}}) {
    f.messages.clear();
    t.cbxAddXingX = x;
    t.cbxAddXingY = y;
    Commit(2);
    EXPECT_EQ(f.messages, (std::vector<std::string>{"ここに交点は作成できません！"})) << x << "," << y;
    EXPECT_EQ(m().ColumnCount, 3);
  }
}

TEST_F(PlanPoints, APointByAngleFromEitherEndOfAStraightSegment) {
  Row({{0, 0}, {6, 0}});
  const std::int32_t a = AddNode(m(), 20, 0), b = AddNode(m(), 17, 3);
  const std::int32_t arc = AddLine(m(), {a, b}, 2, 3.0f, 17.0f, 0.0f);
  std::string focused;
  link.FocusBox = [&](const std::string& box) { focused = box; };
  struct Case {
    const char *angle, *len;
    std::int32_t side;
    float x, y;
  } cases[] = {
      {"0", "1.5", 0, -1.5f, 0.0f},
      {"0", "1.5", 1, 7.5f, 0.0f},
      {"90", "2", 0, 0.0f, 2.0f},
      {"-90", "-2", 0, 0.0f, -2.0f},
      // Counter-clockwise from the direction end -> start.
      {"45", "1", 1, 6.0f - 0.70711f, -0.70711f},
  };
  m().SelRow = 0;
  m().SelSeg = 0;
  for (const Case& c : cases) {
    t.cbxAngle = c.angle;
    t.cbxAngleLen = c.len;
    m().AngleLenSide = c.side;
    m().AngleLineActive = 1;
    const std::int32_t n = m().ColumnCount;
    ASSERT_TRUE(Commit(100));
    ASSERT_EQ(m().ColumnCount, n + 1) << c.angle << " " << c.side;
    EXPECT_NEAR(m().Column[n].X, c.x, 1e-4) << c.angle << " " << c.side;
    EXPECT_NEAR(m().Column[n].Y, c.y, 1e-4);
    EXPECT_EQ(m().AngleLineActive, 0);
  }
  const std::int32_t n = m().ColumnCount;
  t.cbxAngle = "";
  Commit(100);
  EXPECT_EQ(f.messages.back(), "ここに点は作成できません！");
  EXPECT_EQ(focused, "cbxAngleLen");
  t.cbxAngle = "30";
  m().SelRow = arc;
  Commit(100);
  EXPECT_EQ(f.messages.back(), "円弧からは設定できません！");
  EXPECT_EQ(m().ColumnCount, n);
}

TEST_F(PlanPoints, APointByAngleNeedsALengthAboveOneTenthAsTyped) {
  Row({{0, 0}, {6, 0}});
  m().SelRow = 0;
  m().SelSeg = 0;
  t.cbxAngle = "0";  // on the extension beyond the start node: (-len, 0)
  struct Case {
    const char* len;
    bool made;
  } cases[] = {
      {"0.1", false},  // read as float32 it lies above 0.1: refused all the same
      {"-0.1", false}, // its size is used
      {"0.09999", false},
      {"0.10001", true},
      {"-0.10001", true},
  };
  for (const Case& c : cases) {
    f.messages.clear();
    t.cbxAngleLen = c.len;
    const std::int32_t n = m().ColumnCount;
    Commit(100);
    ASSERT_EQ(m().ColumnCount, n + (c.made ? 1 : 0)) << c.len;
    if (c.made) {
      EXPECT_NEAR(m().Column[n].X, -0.10001f, 1e-6) << c.len;
      // The next case starts from the plan without it.
      m().ColumnCount = m().PointCount = n;
    } else {
      EXPECT_EQ(f.messages, (std::vector<std::string>{"ここに点は作成できません！"})) << c.len;
    }
  }
}

}  // namespace
}  // namespace vorn::test
