#include "grid/street_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_file.h"
#include "grid/grid_fixtures.h"

namespace vorn {
namespace {

using Ends = std::vector<std::pair<int, int>>;
constexpr char kNotMergeable[] = "指定された通りは統合できません！";

// A lattice of 4 X lines and 3 Y lines (points 0..11, X1 runs 0 -> 4 -> 8),
// with points 12..20 added above it so that point 20 lies at (0, 14).
struct MergeFixture {
  std::unique_ptr<TGridModel> m = test::LatticeGrid({3, 3, 3}, {3, 3});
  std::int32_t x1 = 3;  // street of X1
  std::int32_t p20;
  std::int32_t p30;
  MergeFixture() {
    for (int i = 12; i <= 20; ++i) test::AddPointAt(*m, 20.0f + i, 20);
    p20 = 20;
    m->Points[p20].X = 0;
    m->Points[p20].Y = 14;
    p30 = test::AddPointAt(*m, 0, 20);
  }
  // Adds the street going on from X1's end (8 -> 20) and selects X1, then it.
  std::int32_t SelectX1AndTheStreetAfterIt(TStreetMergeSelection& sel) {
    const std::int32_t up = test::AddStraightStreet(*m, {8, p20});
    EXPECT_TRUE(SelectStreetForMerge(*m, sel, x1).ok());
    EXPECT_TRUE(SelectStreetForMerge(*m, sel, up).ok());
    return up;
  }
};

TEST(StreetMergeTest, StreetAfterTheChainEnd) {
  MergeFixture f;
  TStreetMergeSelection sel;
  const std::int32_t up = f.SelectX1AndTheStreetAfterIt(sel);
  ASSERT_EQ(sel.Streets.size(), 2u);
  EXPECT_EQ(sel.Streets[1].Direction, 1);
  EXPECT_EQ(sel.Streets[1].OrderKey, 101);
  EXPECT_EQ(sel.ChainEnd, f.p20);
  EXPECT_EQ(f.m->StreetItems[up][0].Mark, kItemMarkSelected);

  ASSERT_TRUE(MarkMergeSelection(*f.m));
  EXPECT_EQ(f.m->StreetItems[up][0].Mark, kItemMarkHover);
  EXPECT_EQ(f.m->StreetItems[0][0].Mark, kItemMarkPlain);

  std::int32_t joined = -1;
  ASSERT_TRUE(MergeStreets(*f.m, sel, "通り1", &joined).ok());
  EXPECT_EQ(joined, f.x1);
  EXPECT_EQ(f.m->StreetCount, 7);
  EXPECT_EQ(f.m->StreetNames[f.x1].str(), "通り1");
  EXPECT_EQ(test::ItemEnds(*f.m, f.x1), (Ends{{0, 4}, {4, 8}, {8, f.p20}}));
  EXPECT_EQ(f.m->StreetItems[f.x1][2].Mark, kItemMarkPlain);
  EXPECT_TRUE(sel.empty());
}

TEST(StreetMergeTest, ReversedStreetsAndChainStart) {
  MergeFixture f;
  const std::int32_t down = test::AddStraightStreet(*f.m, {f.p30, f.p20, 8});  // runs 30 -> 20 -> 8
  const std::int32_t below = test::AddStraightStreet(*f.m, {1, 0});            // ends at the chain start
  TStreetMergeSelection sel;
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, f.x1).ok());
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, down).ok());
  EXPECT_EQ(sel.Streets[1].Direction, -1);
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, below).ok());
  EXPECT_EQ(sel.Streets[2].Direction, 1);
  EXPECT_EQ(sel.Streets[2].OrderKey, 99);
  ASSERT_TRUE(MergeStreets(*f.m, sel, "A").ok());
  // The street before the chain comes first; the reversed one runs 8 -> 20 -> 30.
  EXPECT_EQ(test::ItemEnds(*f.m, f.x1), (Ends{{1, 0}, {0, 4}, {4, 8}, {8, f.p20}, {f.p20, f.p30}}));
  EXPECT_EQ(f.m->StreetCount, 7);
}

TEST(StreetMergeTest, StreetTouchingNeitherEndDoesNotMoveTheChainEnds) {
  MergeFixture f;
  const std::int32_t apart = test::AddStraightStreet(*f.m, {f.p20, f.p30});
  const std::int32_t up = test::AddStraightStreet(*f.m, {8, f.p20});
  TStreetMergeSelection sel;
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, f.x1).ok());
  const TStreetMergeSelection before = sel;
  const std::string modelBefore = TGridFile::Bytes(*f.m);
  struct Case {
    std::string name;
    std::int32_t street;
    bool refused;
  };
  for (const Case& c : std::vector<Case>{{"a street touching neither end", apart, true},
                                         {"the base street again", f.x1, false}}) {
    SCOPED_TRACE(c.name);
    const GridResult r = SelectStreetForMerge(*f.m, sel, c.street);
    EXPECT_EQ(r.refused, c.refused);
    if (c.refused) {
      EXPECT_EQ(r.message, kNotMergeable);
    }
    EXPECT_EQ(sel.Streets.size(), 1u);
    EXPECT_EQ(sel.ChainEnd, before.ChainEnd);
    EXPECT_EQ(sel.NextAfter, before.NextAfter);
    EXPECT_EQ(TGridFile::Bytes(*f.m), modelBefore);
  }
  // The chain end did not move: the straight street from 8 still joins
  // after it, with the next key.
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, up).ok());
  EXPECT_EQ(sel.Streets[1].OrderKey, 101);
  ASSERT_TRUE(MergeStreets(*f.m, sel, "B").ok());
  EXPECT_EQ(test::ItemEnds(*f.m, f.x1), (Ends{{0, 4}, {4, 8}, {8, f.p20}}));
}

TEST(StreetMergeTest, StreetRefusedForItsKindLeavesTheChainEndMovedAndTheMergeRefused) {
  MergeFixture f;
  const std::int32_t arc = test::AddArcStreet(*f.m, {8, f.p30}, 0, 14, 6);  // touches the chain end
  const std::int32_t on = test::AddStraightStreet(*f.m, {f.p30, f.p20});   // from the arc's far end
  TStreetMergeSelection sel;
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, f.x1).ok());
  const std::string modelBefore = TGridFile::Bytes(*f.m);
  EXPECT_EQ(SelectStreetForMerge(*f.m, sel, arc).message, kNotMergeable);
  EXPECT_EQ(sel.Streets.size(), 1u) << "the arc is not selected";
  EXPECT_EQ(TGridFile::Bytes(*f.m), modelBefore) << "nor marked";
  // The end the arc matched moved to its far end, and its place is used.
  EXPECT_EQ(sel.ChainEnd, f.p30);
  EXPECT_EQ(sel.NextAfter, 102);
  ASSERT_TRUE(SelectStreetForMerge(*f.m, sel, on).ok());
  EXPECT_EQ(sel.Streets[1].OrderKey, 102);
  // Places 100 and 102 leave a gap: the selection is refused and emptied.
  const GridResult r = MergeStreets(*f.m, sel, "C");
  EXPECT_EQ(r.message, "指定方法が正しくありません。もう一度やり直してください。");
  EXPECT_TRUE(sel.empty());
  EXPECT_EQ(f.m->StreetItemCounts[f.x1], 2);
}

TEST(StreetMergeTest, ArcStreetsJoinOnlyAtTheirArcLink) {
  auto m = test::EmptyGrid();
  const std::int32_t a = test::AddPointAt(*m, 2, 0), b = test::AddPointAt(*m, 0, 2), c = test::AddPointAt(*m, -2, 0);
  const std::int32_t d = test::AddPointAt(*m, 0, -2);
  const std::int32_t first = test::AddArcStreet(*m, {a, b}, 0, 0, 2);
  const std::int32_t second = test::AddArcStreet(*m, {b, c}, 0, 0, 2);
  const std::int32_t third = test::AddArcStreet(*m, {c, d}, 0, 0, 2);
  const std::int32_t straight = test::AddStraightStreet(*m, {c, a});
  TStreetMergeSelection sel;
  ASSERT_TRUE(SelectStreetForMerge(*m, sel, first).ok());
  EXPECT_EQ(SelectStreetForMerge(*m, sel, third).message, kNotMergeable);  // touches nothing yet
  ASSERT_TRUE(SelectStreetForMerge(*m, sel, second).ok());
  ASSERT_TRUE(SelectStreetForMerge(*m, sel, third).ok());
  ASSERT_TRUE(MergeStreets(*m, sel, "R1").ok());
  EXPECT_EQ(m->StreetCount, 2);
  EXPECT_EQ(test::ItemEnds(*m, 0), (Ends{{a, b}, {b, c}, {c, d}}));
  // A straight street at the arc chain's start is of another kind.
  ASSERT_TRUE(SelectStreetForMerge(*m, sel, 0).ok());
  EXPECT_EQ(SelectStreetForMerge(*m, sel, straight - 2).message, kNotMergeable);  // two streets before it went
  EXPECT_EQ(sel.Streets.size(), 1u);
}

TEST(StreetMergeTest, BrokenSelectionIsNotRenamed) {
  MergeFixture f;
  TStreetMergeSelection sel;
  f.SelectX1AndTheStreetAfterIt(sel);
  sel.Streets[1].OrderKey = 102;  // a gap in the chain order
  const std::string before = TGridFile::Bytes(*f.m);
  const GridResult r = MergeStreets(*f.m, sel, "NEW");
  EXPECT_EQ(r.message, "指定方法が正しくありません。もう一度やり直してください。");
  EXPECT_TRUE(sel.empty());
  EXPECT_EQ(TGridFile::Bytes(*f.m), before);  // not even renamed
  EXPECT_EQ(f.m->StreetNames[f.x1].str(), "X1");
}

// A name longer than the 6 bytes a street keeps was stored cut (XLONGNAME9
// named the joined street XLONGN). It is refused now, saying how long a
// name may be, and nothing changes: the selection stays to be named again.
TEST(StreetMergeTest, ANameLongerThanAStreetKeepsIsRefused) {
  MergeFixture f;
  TStreetMergeSelection sel;
  f.SelectX1AndTheStreetAfterIt(sel);
  const std::string before = TGridFile::Bytes(*f.m);
  for (const char* name : {"XLONGNAME9", "通り芯Ａ"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MergeStreets(*f.m, sel, name).message, "名称は半角６文字（全角３文字）以内で入力して下さい");
    EXPECT_EQ(sel.Streets.size(), 2u);
    EXPECT_EQ(TGridFile::Bytes(*f.m), before);
  }
  EXPECT_TRUE(MergeStreets(*f.m, sel, "XLONGN").ok());
  EXPECT_EQ(f.m->StreetNames[f.x1].str(), "XLONGN");
  EXPECT_EQ(test::ItemEnds(*f.m, f.x1), (Ends{{0, 4}, {4, 8}, {8, f.p20}}));
}

TEST(StreetMergeTest, JoinedStreetBeyondItemCapacityIsRefused) {
  auto m = test::EmptyGrid();
  std::vector<std::int32_t> left, right;
  for (int i = 0; i <= 60; ++i) left.push_back(test::AddPointAt(*m, static_cast<float>(i), 0));
  right.push_back(left.back());
  for (int i = 61; i <= 121; ++i) right.push_back(test::AddPointAt(*m, static_cast<float>(i), 0));
  const std::int32_t s1 = test::AddStraightStreet(*m, left);   // 60 items
  const std::int32_t s2 = test::AddStraightStreet(*m, right);  // 61 items
  TStreetMergeSelection sel;
  ASSERT_TRUE(SelectStreetForMerge(*m, sel, s1).ok());
  ASSERT_TRUE(SelectStreetForMerge(*m, sel, s2).ok());
  const std::string before = TGridFile::Bytes(*m);
  EXPECT_EQ(MergeStreets(*m, sel, "L").message, "１つの通りの線分の数が上限（101）を超えるため、実行できません。");
  EXPECT_EQ(TGridFile::Bytes(*m), before);
}

TEST(StreetMergeTest, MarkingNeedsASelection) {
  auto m = test::LatticeGrid({3}, {3});
  EXPECT_FALSE(MarkMergeSelection(*m));
  m->StreetItems[1][0].Mark = kItemMarkHover;
  EXPECT_FALSE(MarkMergeSelection(*m));
  EXPECT_EQ(m->StreetItems[1][0].Mark, kItemMarkHover);  // untouched
}

// A name longer than the 6 bytes a street keeps was cut (通り芯名 became
// 通り芯); it is refused now, saying how long a name may be, and the street
// keeps its name.
TEST(SetStreetNameTest, ANameThatFitsIsTakenALongerOneRefused) {
  auto m = test::LatticeGrid({3}, {3});
  struct Case {
    std::string in, out, message;
  };
  for (const Case& c : std::vector<Case>{{"ABCDEF", "ABCDEF", ""},
                                         {"ABCDEFGH", "ABCDEF", "名称は半角６文字（全角３文字）以内で入力して下さい"},
                                         {"通り芯名", "ABCDEF", "名称は半角６文字（全角３文字）以内で入力して下さい"},
                                         {"A通り芯", "ABCDEF", "名称は半角６文字（全角３文字）以内で入力して下さい"},
                                         {"通り芯", "通り芯", ""},
                                         {"", "", ""}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(SetStreetName(*m, 1, c.in).message, c.message);
    EXPECT_EQ(m->StreetNames[1].str(), c.out);
  }
  EXPECT_TRUE(SetStreetName(*m, 9999, "X").ok());  // no street pointed at: nothing happens
}

}  // namespace
}  // namespace vorn
