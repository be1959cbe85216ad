/*
 * Exercises adding and deleting points on small hand-built grids where each index and coordinate
 * can be worked out by hand. Points are added at an offset from a marked point, at an angle from a
 * street item, or on an item, which then splits into a chain of shorter items. Deletion runs in
 * two steps linked by the point's mark: CheckPointDelete sets it, and DeleteMarkedPoints acts on
 * it, joins the items and renumbers what follows. The refusal tests compare the message and
 * confirm that nothing was added, for full tables by comparing the model's bytes before and after.
 */
#include "grid/grid_point_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grid/grid_file.h"
#include "grid/grid_fixtures.h"
#include "grid/grid_line_ops.h"

namespace vorn {
namespace {

using Ends = std::vector<std::pair<int, int>>;
// The expected texts must equal the GridResult messages character for character. They differ by
// kind of operation, so comparing the text also shows that the intended check refused: this one is
// for a free point, by offset or by angle.
constexpr char kCannotCreate[] = "ここに交点は作成できません！";
// Refusal from AddPointsOnLine when the value yields no point strictly inside the item.
constexpr char kNoPoint[] = "この指定では交点が生じません！";
// One text covers each reason a point must stay: the base point, the end of a single item, a
// crossing of streets, or an angle between the two items.
constexpr char kNotDeletable[] = "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など";

// All offsets are taken from (1, 1), the middle of a 3 x 3 lattice. For example (0.05, 0.5) gives
// (1.05, 1.5), only 0.05 from the street x = 1, while (0.5, 0.5) gives (1.5, 1.5), half a metre
// from every street around it.
TEST(AddPointOffLineTest, RefusedNearPointsAndLines) {
  struct Case {
    std::string name;
    long double dx, dy;
    bool added;
  };
  const std::vector<Case> cases = {
      {"offsets below 0.1", 0.05L, 0.05L, false},
      {"onto the neighbour 1 m away", 1, 0, false},
      {"onto a horizontal street", 0.5L, 0, false},
      {"within 0.1 of a vertical street", 0.05L, 0.5L, false},
      {"inside a cell", 0.5L, 0.5L, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::LatticeGrid({1, 1}, {1, 1});  // points 1 m apart
    // AddPointOffLine takes no point index; it finds its reference by this mark, the same one that
    // DeleteMarkedPoints reads.
    m->Points[4].Mark = kPointMarkDelete;         // the reference point (1, 1)
    const GridResult r = AddPointOffLine(*m, c.dx, c.dy);
    EXPECT_EQ(r.ok(), c.added);
    EXPECT_EQ(m->PointCount, c.added ? 10 : 9);
    if (!c.added) {
      EXPECT_EQ(r.message, kCannotCreate);
    }
  }
  auto m = test::LatticeGrid({1, 1}, {1, 1});
  m->Points[4].Mark = kPointMarkDelete;
  ASSERT_TRUE(AddPointOffLine(*m, 0.5L, 0.5L).ok());
  // The lattice uses indices 0 to 8, so the first added point is 9.
  EXPECT_EQ(test::PointAt(*m, 1.5f, 1.5f), 9);
  // Without a reference point nothing happens.
  auto plain = test::LatticeGrid({1, 1}, {1, 1});
  // A missing reference point counts as success, so ok() alone does not prove that a point was
  // added; the point count has to be checked too.
  EXPECT_TRUE(AddPointOffLine(*plain, 0.5L, 0.5L).ok());
  EXPECT_EQ(plain->PointCount, 9);
}

TEST(AddPointOffLineTest, NearAnArcThatItCrossesOnce) {
  // A quarter arc of radius 2 about the origin from (2,0) to (0,2).
  auto m = test::EmptyGrid();
  const std::int32_t o = test::AddPointAt(*m, 0, 0);
  const std::int32_t a = test::AddPointAt(*m, 2, 0);
  const std::int32_t b = test::AddPointAt(*m, 0, 2);
  test::AddArcStreet(*m, {a, b}, 0, 0, 2);
  m->Points[o].Mark = kPointMarkDelete;
  // The distance from the centre is 1.42 * sqrt(2) = 2.008, against a radius of 2. The next
  // offset, (1, 1), lies at 1.414 and so clears the arc by almost 0.6.
  EXPECT_EQ(AddPointOffLine(*m, 1.42L, 1.42L).message, kCannotCreate);  // 0.01 off the arc
  EXPECT_TRUE(AddPointOffLine(*m, 1.0L, 1.0L).ok());                    // well inside
}

// Angle 0 points away from the item, beyond the chosen end, and positive angles turn clockwise
// from there: 90 gives (10, 12) at the red end but (16, 8) at the green one. In the case with both
// a negative angle and a negative length the two signs do not cancel, and the point lies below the
// line.
TEST(AddPointByAngleTest, AngleFromTheChosenEnd) {
  struct Case {
    std::string name;
    long double length, angle;
    std::int32_t toggle;
    float x, y;
  };
  // A line from (10, 10) (red end) to (16, 10) (green end), nothing else near.
  const std::vector<Case> cases = {
      {"90 from the red end", 2, 90, 0, 10, 12},
      {"0: beyond the red end", 2, 0, 0, 8, 10},
      {"180: beyond the red end", 2, 180, 0, 8, 10},
      {"-90 with a negative length", -2, -90, 0, 10, 8},
      {"90 from the green end", 2, 90, 1, 16, 8},
      {"0: beyond the green end", 3, 0, 1, 19, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::EmptyGrid();
    // A braced list is evaluated left to right, so (10, 10) is point 0 and the item's start, (16,
    // 10) is point 1, and the added point must be 2. Plain function arguments would not guarantee
    // that order.
    const std::int32_t s = test::AddStraightStreet(*m, {test::AddPointAt(*m, 10, 10), test::AddPointAt(*m, 16, 10)});
    ASSERT_TRUE(AddPointByAngle(*m, s, 0, c.length, c.angle, c.toggle).ok());
    ASSERT_EQ(m->PointCount, 3);
    EXPECT_NEAR(m->Points[2].X, c.x, 1e-4);
    EXPECT_NEAR(m->Points[2].Y, c.y, 1e-4);
  }
}

TEST(AddPointByAngleTest, RefusalsAndEmptyBoxes) {
  auto m = test::EmptyGrid();
  const std::int32_t p = test::AddPointAt(*m, 0, 0);
  const std::int32_t q = test::AddPointAt(*m, 4, 0);
  const std::int32_t line = test::AddStraightStreet(*m, {p, q});
  const std::int32_t arc = test::AddArcStreet(*m, {q, test::AddPointAt(*m, 0, 4)}, 0, 0, 4);
  // The lower limit is inclusive: a length of exactly 0.1 is refused.
  EXPECT_EQ(AddPointByAngle(*m, line, 0, 0.1L, 90, 0).message, kCannotCreate);
  // An angle needs a straight item to be measured from, so an arc item is refused whatever the
  // values.
  EXPECT_EQ(AddPointByAngle(*m, arc, 0, 2, 90, 0).message, kCannotCreate);
  EXPECT_EQ(AddPointByAngle(*m, line, 0, 4, 90, 0).message, kCannotCreate);  // lands on the arc's end
  // An empty box is not an error: the call succeeds and adds nothing, which the final count of 3
  // confirms (p, q and the arc's far end).
  EXPECT_TRUE(AddPointByAngle(*m, line, 0, std::nullopt, 90, 0).ok());
  EXPECT_TRUE(AddPointByAngle(*m, line, 0, 2, std::nullopt, 0).ok());
  EXPECT_EQ(m->PointCount, 3);
}

// A negative value measures back from the item's end. A count of n divides the item into n + 1
// equal parts, so 3 points on 4 m lie 1 m apart. X and Y distances are measured along the axis and
// then projected onto the item: X distance 1 on the item to (4, 2) gives (1, 0.5).
TEST(AddPointsOnLineTest, StraightItemByMode) {
  struct Case {
    std::string name;
    float x2, y2;  // the item runs from (0, 0) to here
    std::int32_t mode;
    long double v;
    std::vector<GeomPoint> points;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"length from the start", 5, 0, kAddOnLineLength, 2, {{2, 0}}},
      {"negative length from the end", 5, 0, kAddOnLineLength, -1, {{4, 0}}},
      {"length of the whole item", 5, 0, kAddOnLineLength, 5, {}},
      {"length at most 0.1", 5, 0, kAddOnLineLength, 0.1L, {}},
      {"slanted length", 3, 4, kAddOnLineLength, 2.5L, {{1.5f, 2}}},
      {"count 3 on 4 m", 4, 0, kAddOnLineCount, 3, {{1, 0}, {2, 0}, {3, 0}}},
      {"count 2.5 rounds to 2", 3, 0, kAddOnLineCount, 2.5L, {{1, 0}, {2, 0}}},
      {"count 0.4 is 0", 4, 0, kAddOnLineCount, 0.4L, {}},
      {"count 50 on a straight item", 4, 0, kAddOnLineCount, 50, {}},
      {"X distance", 4, 2, kAddOnLineXDistance, 1, {{1, 0.5f}}},
      {"X distance back from the end", 4, 2, kAddOnLineXDistance, -1, {{3, 1.5f}}},
      {"X distance on a vertical item", 0, 4, kAddOnLineXDistance, 1, {}},
      {"X distance beyond the item", 4, 2, kAddOnLineXDistance, 5, {}},
      {"Y distance", 4, 2, kAddOnLineYDistance, 0.5L, {{1, 0.5f}}},
      {"Y distance on a horizontal item", 4, 0, kAddOnLineYDistance, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::EmptyGrid();
    const std::int32_t s = test::AddStraightStreet(*m, {test::AddPointAt(*m, 0, 0), test::AddPointAt(*m, c.x2, c.y2)});
    const GridResult r = AddPointsOnLine(*m, s, 0, c.v, c.mode);
    if (c.points.empty()) {
      EXPECT_EQ(r.message, kNoPoint);
      EXPECT_EQ(m->PointCount, 2);
      // A refusal must also leave the item whole, not just add no points.
      EXPECT_EQ(m->StreetItemCounts[s], 1);
      continue;
    }
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(m->PointCount, 2 + static_cast<int>(c.points.size()));
    // New points are numbered from 2 in order from the item's start, so three points turn the item
    // 0 -> 1 into 0 -> 2, 2 -> 3, 3 -> 4, 4 -> 1.
    Ends expected;
    int from = 0;
    for (std::size_t j = 0; j < c.points.size(); ++j) {
      EXPECT_NEAR(m->Points[2 + j].X, c.points[j].x, 1e-5);
      EXPECT_NEAR(m->Points[2 + j].Y, c.points[j].y, 1e-5);
      expected.emplace_back(from, 2 + static_cast<int>(j));
      from = 2 + static_cast<int>(j);
    }
    expected.emplace_back(from, 1);
    EXPECT_EQ(test::ItemEnds(*m, s), expected);
  }
}

// Lengths here run along the curve: pi / 2 on radius 2 is an angle of pi / 4, hence (1.414,
// 1.414), and -pi goes back a quarter turn from the end to (0, 2). For X distance 1 the point lies
// at x = 2 - 1 = 1, y = sqrt(4 - 1) = 1.732.
TEST(AddPointsOnLineTest, ArcItemByMode) {
  // A half circle of radius 2 about (0, 0), counter-clockwise from (2, 0) to (-2, 0).
  const float kPi = 3.14159265f;
  // As in the straight case, an empty list of points means the call must be refused.
  struct Case {
    std::string name;
    std::int32_t mode;
    long double v;
    std::vector<GeomPoint> points;
  };
  const std::vector<Case> cases = {
      {"arc length from the start", kAddOnLineLength, kPi / 2, {{1.41421f, 1.41421f}}},
      {"arc length back from the end", kAddOnLineLength, -kPi, {{0, 2}}},
      {"count 3", kAddOnLineCount, 3, {{1.41421f, 1.41421f}, {0, 2}, {-1.41421f, 1.41421f}}},
      {"X distance takes the point nearer the start", kAddOnLineXDistance, 1, {{1, 1.732f}}},
      {"X distance back from the end", kAddOnLineXDistance, -1, {{-1, 1.732f}}},
      {"Y distance on a horizontal chord", kAddOnLineYDistance, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::EmptyGrid();
    const std::int32_t s = test::AddArcStreet(*m, {test::AddPointAt(*m, 2, 0), test::AddPointAt(*m, -2, 0)}, 0, 0, 2);
    const GridResult r = AddPointsOnLine(*m, s, 0, c.v, c.mode);
    if (c.points.empty()) {
      EXPECT_EQ(r.message, kNoPoint);
      continue;
    }
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(m->StreetItemCounts[s], 1 + static_cast<int>(c.points.size()));
    for (std::size_t j = 0; j < c.points.size(); ++j) {
      EXPECT_NEAR(m->Points[2 + j].X, c.points[j].x, 1e-3);
      EXPECT_NEAR(m->Points[2 + j].Y, c.points[j].y, 1e-3);
    }
    // Every piece is its own arc: arc ends equal its ends, its own midpoint.
    for (std::int32_t k = 0; k < m->StreetItemCounts[s]; ++k) {
      const TGridLineRec& it = m->StreetItems[s][k];
      EXPECT_EQ(it.Kind, kItemArc);
      EXPECT_EQ(it.ArcSt, it.StColumn);
      EXPECT_EQ(it.ArcEd, it.EdColumn);
      EXPECT_FLOAT_EQ(it.Radius, 2.0f);
      // The circle is centred on the origin, so the midpoint's distance from it is simply hypot of
      // its coordinates.
      EXPECT_NEAR(std::hypot(it.MidX, it.MidY), 2.0, 1e-4);
    }
  }
}

// The same count is refused on a straight item. Here 50 points cut one item into 51, and with the
// two ends make 52 points.
TEST(AddPointsOnLineTest, CountOfFiftyFitsOnAnArc) {
  auto m = test::EmptyGrid();
  const std::int32_t s = test::AddArcStreet(*m, {test::AddPointAt(*m, 2, 0), test::AddPointAt(*m, -2, 0)}, 0, 0, 2);
  ASSERT_TRUE(AddPointsOnLine(*m, s, 0, 50, kAddOnLineCount).ok());
  EXPECT_EQ(m->StreetItemCounts[s], 51);
  EXPECT_EQ(m->PointCount, 52);
}

// Items are inserted in place while points are appended to the table, so the chain reads 1, 5, 6,
// 2 in the middle. The 4 m item is cut in thirds, which puts point 5 at x = 4 + 4/3; the later
// items only shift up by two slots.
TEST(AddPointsOnLineTest, InsertionIntoTheMiddleOfAStreet) {
  auto m = test::EmptyGrid();
  std::vector<std::int32_t> chain;
  for (int i = 0; i <= 4; ++i) chain.push_back(test::AddPointAt(*m, 4.0f * i, 0));
  const std::int32_t s = test::AddStraightStreet(*m, chain);
  ASSERT_TRUE(AddPointsOnLine(*m, s, 1, 2, kAddOnLineCount).ok());  // item 1 runs from x 4 to 8
  EXPECT_EQ(m->StreetItemCounts[s], 6);
  EXPECT_EQ(test::ItemEnds(*m, s), (Ends{{0, 1}, {1, 5}, {5, 6}, {6, 2}, {2, 3}, {3, 4}}));
  EXPECT_FLOAT_EQ(m->Points[5].X, 4 + 4.0f / 3);
}

// Two points would turn 100 items into 102, over the limit of 101. The limit has to be tested
// before the first point or item is written, otherwise the byte comparison would fail.
TEST(AddPointsOnLineTest, FullTablesRefuseAndChangeNothing) {
  auto m = test::EmptyGrid();
  std::vector<std::int32_t> chain;
  for (int i = 0; i <= 100; ++i) chain.push_back(test::AddPointAt(*m, 1.0f * i, 0));
  const std::int32_t s = test::AddStraightStreet(*m, chain);  // 100 items
  const std::string before = TGridFile::Bytes(*m);
  GridResult r = AddPointsOnLine(*m, s, 0, 2, kAddOnLineCount);
  EXPECT_EQ(r.message, "１つの通りの線分の数が上限（101）を超えるため、実行できません。");
  EXPECT_EQ(TGridFile::Bytes(*m), before);
  EXPECT_TRUE(AddPointsOnLine(*m, s, 0, 1, kAddOnLineCount).ok());  // the 101st item fits

  auto full = test::LatticeGrid({1}, {1});
  while (full->PointCount < kGridMaxPoints) test::AddPointAt(*full, -50, -50);
  const std::string fullBefore = TGridFile::Bytes(*full);
  // The value itself is valid, the middle of a 1 m item, so only the full point table can cause
  // this refusal.
  r = AddPointsOnLine(*full, 0, 0, 0.5L, kAddOnLineLength);
  EXPECT_EQ(r.message, "交点の数が上限（5001）を超えるため、これ以上追加できません。");
  EXPECT_EQ(TGridFile::Bytes(*full), fullBefore);
  // Set after the snapshot was compared, since the mark changes the model. The target (0.5, 0.5)
  // is the free middle of the cell, so again only the full table stands in the way.
  full->Points[0].Mark = kPointMarkDelete;
  EXPECT_TRUE(AddPointOffLine(*full, 0.5L, 0.5L).refused);
  EXPECT_EQ(full->PointCount, kGridMaxPoints);
}

TEST(PointDeleteTest, CheckRefusesCrossingsAndLineEnds) {
  auto m = test::LatticeGrid({4, 4}, {4});  // points 0..5, Y streets 0-1-2 and 3-4-5
  const std::int32_t onLine = test::AddPointAt(*m, 6, 4);
  // Split item 1 of street Y2 (4 -> 5) at the new point.
  m->StreetItems[1][1].EdColumn = onLine;
  // The values go by field position: kind second, then the start and end points. Reordering the
  // record's fields would silently change this item.
  m->StreetItems[1][2] = {0, kItemStraight, onLine, 5, 0, 0, 0, 0, 0, 0, 0, 0};
  m->StreetItemCounts[1] = 3;
  const std::int32_t lone = test::AddPointAt(*m, 20, 20);
  struct Case {
    std::string name;
    std::int32_t point;
    bool deletable;
  };
  for (const Case& c : std::vector<Case>{{"the base point", 0, false},
                                         {"a crossing of two streets", 4, false},
                                         {"the end of single items", 2, false},
                                         {"a point on a straight street", onLine, true},
                                         {"a point on no item", lone, true}}) {
    SCOPED_TRACE(c.name);
    // Starting from the hover mark shows that the check writes the mark in both outcomes: a
    // refusal resets it to plain, and a pass leaves the delete mark for DeleteMarkedPoints.
    m->Points[c.point].Mark = kPointMarkHover;
    const GridResult r = CheckPointDelete(*m, c.point);
    EXPECT_EQ(r.ok(), c.deletable);
    EXPECT_EQ(m->Points[c.point].Mark, c.deletable ? kPointMarkDelete : kPointMarkPlain);
    if (!c.deletable) {
      EXPECT_EQ(r.message, kNotDeletable);
    }
  }
}

// A point between two items may go only if the items' directions agree, since joining them
// replaces both with one item. The bend goes from slope 0.5 to slope 1.5 and is refused; the
// collinear street keeps 0.5 throughout.
TEST(PointDeleteTest, AnglesBetweenTheTwoItems) {
  struct Case {
    std::string name;
    GeomPoint mid, end;  // a street from (0, 0) over mid to end
    bool deletable;
  };
  for (const Case& c : std::vector<Case>{{"collinear", {2, 1}, {4, 2}, true},
                                         {"a bend", {2, 1}, {4, 4}, false},
                                         {"vertical then slanted", {0, 2}, {1, 4}, false},
                                         // Directions +1/8 and -1/8 compare by their size.
                                         {"mirrored about the X axis", {2, 2}, {4, 0}, true}}) {
    SCOPED_TRACE(c.name);
    auto m = test::EmptyGrid();
    const std::int32_t a = test::AddPointAt(*m, 0, 0);
    const std::int32_t mid = test::AddPointAt(*m, c.mid.x, c.mid.y);
    const std::int32_t b = test::AddPointAt(*m, c.end.x, c.end.y);
    test::AddStraightStreet(*m, {a, mid, b});
    EXPECT_EQ(CheckPointDelete(*m, mid).ok(), c.deletable);
  }
  // A straight item next to an arc is refused; two arcs are not.
  auto m = test::EmptyGrid();
  const std::int32_t p0 = test::AddPointAt(*m, 2, 0), p1 = test::AddPointAt(*m, 0, 2), p2 = test::AddPointAt(*m, -2, 0);
  const std::int32_t s = test::AddArcStreet(*m, {p0, p1, p2}, 0, 0, 2);
  EXPECT_TRUE(CheckPointDelete(*m, p1).ok());
  // Only the kind changes and the points stay where they are, so the mix of kinds alone causes the
  // refusal.
  m->StreetItems[s][1].Kind = kItemStraight;
  EXPECT_EQ(CheckPointDelete(*m, p1).message, kNotDeletable);
}

// With point 1 gone, old points 2, 3 and 4 become 1, 2 and 3. Every street has to follow,
// including one that never touched the deleted point: the cross street's 3 -> 4 becomes 2 -> 3.
TEST(PointDeleteTest, DeletingJoinsTheItemsAndRenumbers) {
  auto m = test::EmptyGrid();
  std::vector<std::int32_t> pts;
  for (int i = 0; i < 4; ++i) pts.push_back(test::AddPointAt(*m, 2.0f * i, 0));  // 0..3 on one line
  const std::int32_t top = test::AddPointAt(*m, 2, 5);                         // 4
  const std::int32_t line = test::AddStraightStreet(*m, {0, 1, 2, 3});
  const std::int32_t cross = test::AddStraightStreet(*m, {3, top});
  ASSERT_TRUE(CheckPointDelete(*m, 1).ok());
  DeleteMarkedPoints(*m);
  EXPECT_EQ(m->PointCount, 4);
  EXPECT_EQ(test::ItemEnds(*m, line), (Ends{{0, 1}, {1, 2}}));  // 0 -> old 2 -> old 3
  EXPECT_EQ(test::ItemEnds(*m, cross), (Ends{{2, 3}}));
  EXPECT_FLOAT_EQ(m->Points[1].X, 4.0f);
  EXPECT_FLOAT_EQ(m->Points[3].Y, 5.0f);
  EXPECT_EQ(m->StreetItems[line][2].Kind, 0);  // the freed slot is zeroed
  EXPECT_EQ(m->StreetItems[line][2].StColumn, 0);
}

TEST(PointDeleteTest, LastButOnePointAndRemovedStreets) {
  auto m = test::LatticeGrid({3}, {3});  // 0 (0,0) 1 (3,0) 2 (0,3) 3 (3,3); Y1, Y2, X1, X2
  const std::int32_t a = test::AddPointAt(*m, 10, 10);  // 4
  const std::int32_t b = test::AddPointAt(*m, 12, 10);  // 5
  const std::int32_t tail = test::AddStraightStreet(*m, {3, a, b});
  // Marked directly, as the point-and-lines mode does.
  m->Points[a].Mark = kPointMarkDelete;
  // The street turns at this point, from slope 1 to slope 0. DeleteMarkedPoints does not test
  // angles; it joins 3 -> 4 and 4 -> 5 into one item whose end, old point 5, is now 4.
  DeleteMarkedPoints(*m);
  EXPECT_EQ(m->PointCount, 5);
  EXPECT_FLOAT_EQ(m->Points[4].X, 12.0f);  // the last point moved down
  EXPECT_EQ(test::ItemEnds(*m, tail), (Ends{{3, 4}}));

  // A point that ends single items takes them with it; streets left empty
  // are removed with their names and the later streets move down.
  m->Points[3].Mark = kPointMarkDelete;  // end of Y2 and X2, start of the tail street
  // Y2, X2 and the tail street each have this point at one end of their only item, so three of the
  // five streets disappear. X1 moves from slot 2 to slot 1, and its item 0 -> 2 keeps its numbers
  // because both lie below the deleted index.
  DeleteMarkedPoints(*m);
  EXPECT_EQ(m->PointCount, 4);
  ASSERT_EQ(m->StreetCount, 2);
  EXPECT_EQ(m->StreetNames[0].str(), "Y1");
  EXPECT_EQ(m->StreetNames[1].str(), "X1");
  EXPECT_EQ(test::ItemEnds(*m, 1), (Ends{{0, 2}}));
  // Slots past the new street count must be cleared, so no old name or item count remains there.
  EXPECT_EQ(m->StreetItemCounts[2], 0);
  EXPECT_TRUE(m->StreetNames[2].empty());
}

// CheckPointDelete refuses a crossing, so the mark is set by hand. Each street through the point
// is joined separately, leaving Y2 and X2 with one item each and no longer sharing a point. X3
// does not touch point 4 and is only renumbered: 2 -> 5 -> 8 becomes 2 -> 4 -> 7.
TEST(PointDeleteTest, CrossingPointJoinsEachStreet) {
  auto m = test::LatticeGrid({3, 3}, {3, 3});  // 3 x 3, point 4 in the middle
  m->Points[4].Mark = kPointMarkDelete;
  DeleteMarkedPoints(*m);
  EXPECT_EQ(m->PointCount, 8);
  ASSERT_EQ(m->StreetCount, 6);
  EXPECT_EQ(test::ItemEnds(*m, 1), (Ends{{3, 4}}));  // Y2: 3 -> old 5
  EXPECT_EQ(test::ItemEnds(*m, 4), (Ends{{1, 6}}));  // X2: 1 -> old 7
  EXPECT_EQ(test::ItemEnds(*m, 5), (Ends{{2, 4}, {4, 7}}));
}

}  // namespace
}  // namespace vorn
