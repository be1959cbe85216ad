#include "grid/grid_line_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grid/grid_file.h"
#include "grid/grid_fixtures.h"

namespace vorn {
namespace {

using Ends = std::vector<std::pair<int, int>>;

struct ArcCase {
  std::string name;
  GeomPoint p1, p2;
  long double rise;
  std::int32_t side;
  float radius;
  GeomPoint centre, mid;
};

TEST(ArcThroughPointsTest, CentreRadiusMidpointAndDirection) {
  const std::vector<ArcCase> cases = {
      {"horizontal chord", {0, 0}, {4, 0}, 1, 1, 2.5f, {2, -1.5f}, {2, 1}},
      {"horizontal chord, other side", {0, 0}, {4, 0}, 1, -1, 2.5f, {2, 1.5f}, {2, -1}},
      {"vertical chord, half circle", {0, 0}, {0, 4}, 2, 1, 2, {0, 2}, {2, 2}},
      {"vertical chord, other side", {0, 0}, {0, 4}, 1, -1, 2.5f, {1.5f, 2}, {-1, 2}},
      {"rise above half the chord", {0, 0}, {4, 0}, 3, 1, 13.0f / 6, {2, 5.0f / 6}, {2, 3}},
      {"slanted chord", {0, 0}, {4, 4}, 1, 1, 4.5f, {4.4748737f, -0.4748737f}, {1.2928932f, 2.7071068f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::EmptyGrid();
    std::int32_t first = test::AddPointAt(*m, c.p1.x, c.p1.y);
    std::int32_t second = test::AddPointAt(*m, c.p2.x, c.p2.y);
    ASSERT_TRUE(ArcThroughPoints(*m, first, second, c.side, c.rise).ok());
    EXPECT_EQ(first, c.side == -1 ? 1 : 0);  // exchanged for the other side, and they stay so
    const TGridLineRec& a = m->StreetItems[m->StreetCount][0];
    EXPECT_EQ(a.Kind, kItemArc);
    EXPECT_EQ(a.StColumn, first);
    EXPECT_EQ(a.EdColumn, second);
    EXPECT_NEAR(a.Radius, c.radius, 1e-5);
    EXPECT_NEAR(a.CentreX, c.centre.x, 1e-5);
    EXPECT_NEAR(a.CentreY, c.centre.y, 1e-5);
    EXPECT_NEAR(a.MidX, c.mid.x, 1e-5);
    EXPECT_NEAR(a.MidY, c.mid.y, 1e-5);
    EXPECT_FLOAT_EQ(a.Rise, static_cast<float>(c.rise));
    // Counter-clockwise from the arc start the midpoint comes before the arc end.
    const GeomPoint s = PointPosition(*m, a.ArcSt);
    const GeomPoint e = PointPosition(*m, a.ArcEd);
    EXPECT_LT(ArcAngleRatio(s.x, s.y, a.CentreX, a.CentreY, a.MidX, a.MidY, a.Radius),
              ArcAngleRatio(s.x, s.y, a.CentreX, a.CentreY, e.x, e.y, a.Radius));
  }
}

TEST(ArcThroughPointsTest, HalfCircleOnASlantedChordHasNoSingleCentre) {
  auto m = test::EmptyGrid();
  std::int32_t first = test::AddPointAt(*m, 0, 0);
  std::int32_t second = test::AddPointAt(*m, 3, 4);
  const GridResult r = ArcThroughPoints(*m, first, second, 1, 2.5L);  // rise = half the chord
  EXPECT_TRUE(r.refused);
  EXPECT_TRUE(r.message == "同心円です" || r.message == "中心点を求められません") << r.message;
  EXPECT_EQ(m->StreetItems[0][0].Kind, 0);  // no preview written
}

// A lattice of 3 X lines 5 m apart and 2 Y lines 6 m apart, with a point
// left of the first X line and one right of the last at y = 3.
struct CrossFixture {
  std::unique_ptr<TGridModel> m = test::LatticeGrid({5, 5}, {6});
  std::int32_t left = test::AddPointAt(*m, -2, 3);
  std::int32_t right = test::AddPointAt(*m, 12, 3);
};

TEST(AddLineOrArcTest, HorizontalLineAcrossThreeXLines) {
  CrossFixture f;
  AddLineRequest req;
  req.FirstPoint = f.left;
  req.SecondPoint = f.right;
  ASSERT_TRUE(AddLineOrArc(*f.m, req).ok());
  ASSERT_EQ(f.m->PointCount, 11);
  ASSERT_EQ(f.m->StreetCount, 6);
  const std::int32_t p0 = test::PointAt(*f.m, 0, 3), p1 = test::PointAt(*f.m, 5, 3), p2 = test::PointAt(*f.m, 10, 3);
  ASSERT_GE(p0, 8);
  ASSERT_GE(p1, 8);
  ASSERT_GE(p2, 8);
  EXPECT_EQ(test::ItemEnds(*f.m, 5), (Ends{{f.left, p0}, {p0, p1}, {p1, p2}, {p2, f.right}}));
  EXPECT_TRUE(f.m->StreetNames[5].empty());
  // Each X street is split where the line crosses it; the Y streets are untouched.
  EXPECT_EQ(test::ItemEnds(*f.m, 2), (Ends{{0, p0}, {p0, 3}}));
  EXPECT_EQ(test::ItemEnds(*f.m, 3), (Ends{{1, p1}, {p1, 4}}));
  EXPECT_EQ(test::ItemEnds(*f.m, 4), (Ends{{2, p2}, {p2, 5}}));
  EXPECT_EQ(test::ItemEnds(*f.m, 0), (Ends{{0, 1}, {1, 2}}));
}

TEST(AddLineOrArcTest, NewPointsGetScreenPositionsAtTheDrawingScale) {
  CrossFixture f;
  f.m->BasePoints[0].ScreenX = 50;
  f.m->BasePoints[0].ScreenY = 400;
  AddLineRequest req;
  req.FirstPoint = f.left;
  req.SecondPoint = f.right;
  req.Scale = 0.02;  // pixels per millimetre
  ASSERT_TRUE(AddLineOrArc(*f.m, req).ok());
  const TGridPointRec& p = f.m->Points[test::PointAt(*f.m, 5, 3)];
  EXPECT_EQ(p.ScreenX, 50 + 100);
  EXPECT_EQ(p.ScreenY, 400 - 60);
}

TEST(AddLineOrArcTest, LineThroughAnExistingCrossingUsesIt) {
  auto m = test::LatticeGrid({4, 4}, {4, 4});  // point 4 at (4, 4) where Y2 and X2 cross
  const std::int32_t a = test::AddPointAt(*m, 1, 7);
  const std::int32_t b = test::AddPointAt(*m, 7, 1);
  AddLineRequest req;
  req.FirstPoint = a;
  req.SecondPoint = b;
  ASSERT_TRUE(AddLineOrArc(*m, req).ok());
  // From (1, 7) to (7, 1) the diagonal meets the lines x = 4 and y = 4 only
  // at the lattice point (4, 4), which all four items there end at.
  const std::int32_t s = m->StreetCount - 1;
  EXPECT_EQ(m->PointCount, 11);
  EXPECT_EQ(test::ItemEnds(*m, s), (Ends{{a, 4}, {4, b}}));
  EXPECT_EQ(test::ItemEnds(*m, 1), (Ends{{3, 4}, {4, 5}}));  // Y2 is not split
}

TEST(AddLineOrArcTest, ArcBecomesAStreetOfArcPieces) {
  // A half circle of radius 5 about (5, 0) from (10, 0) to (0, 0) over the
  // lattice's middle X line at x = 5.
  auto m = test::LatticeGrid({5, 5}, {6});
  std::int32_t first = 0, second = 2;  // (0, 0) and (10, 0)
  ASSERT_TRUE(ArcThroughPoints(*m, first, second, 1, 5).ok());
  AddLineRequest req;
  req.Arc = true;
  ASSERT_TRUE(AddLineOrArc(*m, req).ok());
  ASSERT_EQ(m->StreetCount, 6);
  const std::int32_t top = test::PointAt(*m, 5, 5);
  ASSERT_EQ(top, 6);
  // Counter-clockwise from (10, 0) over the top to (0, 0).
  EXPECT_EQ(test::ItemEnds(*m, 5), (Ends{{2, top}, {top, 0}}));
  for (std::int32_t k = 0; k < 2; ++k) {
    const TGridLineRec& it = m->StreetItems[5][k];
    SCOPED_TRACE(k);
    EXPECT_EQ(it.Kind, kItemArc);
    EXPECT_EQ(it.ArcSt, it.StColumn);
    EXPECT_EQ(it.ArcEd, it.EdColumn);
    EXPECT_FLOAT_EQ(it.Radius, 5);
    EXPECT_NEAR(it.Rise, 5 - 5 * std::sqrt(0.5), 1e-4);  // a quarter circle each
    EXPECT_NEAR(std::hypot(it.MidX - 5, it.MidY), 5, 1e-4);
  }
  EXPECT_NEAR(m->StreetItems[5][0].MidX, 5 + 5 * std::sqrt(0.5), 1e-4);
  // The X line at x = 5 (street 3, from 1 to 4) is split at the top of the arc.
  EXPECT_EQ(test::ItemEnds(*m, 3), (Ends{{1, top}, {top, 4}}));
}

TEST(AddLineOrArcTest, SplittingAnArcGivesEachPieceItsOwnMidpoint) {
  // The arc street first, then a vertical line across it.
  auto m = test::EmptyGrid();
  const std::int32_t a = test::AddPointAt(*m, 10, 0), b = test::AddPointAt(*m, 0, 0);
  const std::int32_t arc = test::AddArcStreet(*m, {a, b}, 5, 0, 5);
  const std::int32_t lo = test::AddPointAt(*m, 8, -1), hi = test::AddPointAt(*m, 8, 7);
  AddLineRequest req;
  req.FirstPoint = lo;
  req.SecondPoint = hi;
  ASSERT_TRUE(AddLineOrArc(*m, req).ok());
  ASSERT_EQ(m->StreetItemCounts[arc], 2);
  const TGridLineRec& p = m->StreetItems[arc][0];
  const TGridLineRec& q = m->StreetItems[arc][1];
  const std::int32_t x = test::PointAt(*m, 8, 4);
  ASSERT_GE(x, 0);
  EXPECT_EQ(p.EdColumn, x);
  EXPECT_EQ(p.ArcEd, x);
  EXPECT_EQ(q.StColumn, x);
  EXPECT_EQ(q.ArcSt, x);
  EXPECT_EQ(q.EdColumn, b);
  EXPECT_GT(p.Rise, 0.0f);
  EXPECT_GT(q.Rise, p.Rise);  // the longer piece rises more
  EXPECT_NEAR(std::hypot(p.MidX - 5, p.MidY), 5, 1e-4);
  EXPECT_NEAR(std::hypot(q.MidX - 5, q.MidY), 5, 1e-4);
}

TEST(AddLineOrArcTest, RevivedItemTakesTheChain) {
  CrossFixture f;
  // A deleted straight street from left to right, revived by the line check.
  const std::int32_t s = test::AddStraightStreet(*f.m, {f.right, f.left});
  f.m->StreetItems[s][0].Kind = kItemStraight;
  AddLineRequest req;
  req.FirstPoint = f.left;
  req.SecondPoint = f.right;
  req.RevivedStreet = s;
  req.RevivedItem = 0;
  ASSERT_TRUE(AddLineOrArc(*f.m, req).ok());
  EXPECT_EQ(f.m->StreetCount, 6);  // no new street
  const std::int32_t p0 = test::PointAt(*f.m, 0, 3), p2 = test::PointAt(*f.m, 10, 3);
  // The revived item ran right to left, so the chain is reversed.
  const Ends ends = test::ItemEnds(*f.m, s);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_EQ(ends.front(), std::make_pair(f.right, p2));
  EXPECT_EQ(ends.back(), std::make_pair(p0, f.left));
}

TEST(AddLineOrArcTest, FullTablesRefuseAndChangeNothing) {
  {
    SCOPED_TRACE("the crossed street is full");
    CrossFixture f;
    // The middle X line becomes a street of 101 items along x = 5: its first
    // item from (5, 0) to (5, 6) crosses the new line, the rest run on upwards.
    std::vector<std::int32_t> chain = {1, 4};
    for (int i = 0; i < 100; ++i) chain.push_back(test::AddPointAt(*f.m, 5, 6.0f + 0.1f * (i + 1)));
    for (std::int32_t k = 0; k < 101; ++k) {
      f.m->StreetItems[3][k] = TGridLineRec{};
      f.m->StreetItems[3][k].StColumn = chain[k];
      f.m->StreetItems[3][k].EdColumn = chain[k + 1];
    }
    f.m->StreetItemCounts[3] = 101;
    const std::string before = TGridFile::Bytes(*f.m);
    AddLineRequest req;
    req.FirstPoint = f.left;
    req.SecondPoint = f.right;
    const GridResult r = AddLineOrArc(*f.m, req);
    EXPECT_EQ(r.message, "１つの通りの線分の数が上限（101）を超えるため、実行できません。");
    EXPECT_EQ(TGridFile::Bytes(*f.m), before);
  }
  {
    SCOPED_TRACE("no street slot left");
    CrossFixture f;
    while (f.m->StreetCount < kGridMaxStreets) test::AddStraightStreet(*f.m, {f.left, f.left});
    const std::string before = TGridFile::Bytes(*f.m);
    AddLineRequest req;
    req.FirstPoint = f.left;
    req.SecondPoint = f.right;
    EXPECT_EQ(AddLineOrArc(*f.m, req).message, "通りの数が上限（501）を超えるため、これ以上追加できません。");
    EXPECT_EQ(TGridFile::Bytes(*f.m), before);
    std::int32_t a = f.left, b = f.right;
    EXPECT_TRUE(ArcThroughPoints(*f.m, a, b, 1, 2).refused);
  }
}

TEST(DeleteSelectedItemsTest, StreetGoesWithItsLastLiveItem) {
  auto m = test::LatticeGrid({2, 2, 2}, {3});  // Y1, Y2 with 3 items; X1..X4 with 1
  // One of three items of Y1; both of X2's single item.
  m->StreetItems[0][1].Mark = kItemMarkSelected;
  m->StreetItems[3][0].Mark = kItemMarkSelected;
  m->StreetItems[1][2].Mark = kItemMarkHover;
  DeleteSelectedItems(*m);
  ASSERT_EQ(m->StreetCount, 5);
  EXPECT_EQ(m->StreetItemCounts[0], 3);
  EXPECT_EQ(m->StreetItems[0][1].Kind, kItemDeleted);
  EXPECT_EQ(m->StreetItems[1][2].Mark, 0);
  const std::vector<std::string> names = {"Y1", "Y2", "X1", "X3", "X4"};
  for (std::int32_t s = 0; s < 5; ++s) EXPECT_EQ(m->StreetNames[s].str(), names[s]);
  EXPECT_EQ(test::ItemEnds(*m, 3), (Ends{{2, 6}}));
  EXPECT_TRUE(m->StreetNames[5].empty());
  EXPECT_EQ(m->StreetItemCounts[5], 0);
}

TEST(RemoveEmptyStreetsTest, KeepsOrderOfTheRest) {
  auto m = test::LatticeGrid({2}, {3});  // Y1, Y2, X1, X2
  m->StreetItemCounts[0] = 0;
  m->StreetItemCounts[2] = -1;
  RemoveEmptyStreets(*m);
  ASSERT_EQ(m->StreetCount, 2);
  EXPECT_EQ(m->StreetNames[0].str(), "Y2");
  EXPECT_EQ(m->StreetNames[1].str(), "X2");
  EXPECT_EQ(test::ItemEnds(*m, 1), (Ends{{1, 3}}));
}

}  // namespace
}  // namespace vorn
