// The level-difference anchorage: how a run's top and bottom bars split into
// continuous, anchored and extra classes against its neighbours.

#include "bar_work_fixture.h"
#include "calc/members/girder/bars/level_anchorage.h"

namespace vorn::test {
namespace {

class LevelAnchorageTest : public GirderBarTest {
 protected:
  void SetUp() override {
    GirderBarTest::SetUp();
    SetRows(CountRow(kBarD25, 4), CountRow(kBarD25, 4), CountRow(kBarD25, 4));
    SetNeighbours(4);
  }
  void SetRows(TLstBarRow st, TLstBarRow c, TLstBarRow ed) {
    TGirderWork& g = GirderWork();
    g.GBarRows[kGBarTop][0] = st;
    g.GBarRows[kGBarTop][1] = c;
    g.GBarRows[kGBarTop][2] = ed;
  }
  void SetNeighbours(std::int32_t n) {
    TGirderBarWork& b = GirderBars();
    for (auto* row : {&b.PrevTopRow, &b.NextTopRow}) {
      (*row)[kNbrDia1] = kBarD25;
      (*row)[kNbrCount1] = n;
      (*row)[kNbrDia2] = (*row)[kNbrCount2] = 0;
    }
  }
  // Class counts of group 0 of the top layer, classes 0..8.
  std::vector<std::int32_t> Classes() {
    LvlAnc_TopBars();
    const auto& c = GirderBars().MainBarClassCount[kBarLayerTop];
    std::vector<std::int32_t> out;
    for (int k = 0; k <= 8; ++k) out.push_back(c[k][0]);
    return out;
  }
  using V = std::vector<std::int32_t>;
};

TEST_F(LevelAnchorageTest, FirstAndLastRunsAnchorAtTheirOuterEnds) {
  GirderBars().PrevGirderName.clear();
  EXPECT_EQ(Classes(), (V{0, 0, 4, 0, 0, 0, 0, 0, 0}));
  GirderBars().PrevGirderName = "G1";
  GirderBars().NextGirderName.clear();
  EXPECT_EQ(Classes(), (V{0, 0, 0, 4, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GirderBars().MainBarClassDia[kBarLayerTop][3][0], kBarD25);
}

TEST_F(LevelAnchorageTest, EqualNeighboursLeaveEveryBarContinuous) {
  EXPECT_EQ(Classes(), (V{4, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LevelAnchorageTest, LevelDifferenceAgainstTheThreeRules) {
  // The start's neighbour lies `difference` higher, the end's level is equal;
  // the class the four bars take: 0 continuous, 2 anchored at the start, 1 at
  // both ends (rule 1 without support anchors even without a difference).
  struct Case {
    int rule;
    float n, support, difference;
    int cls;
  } cases[] = {
      {0, 10, 0.6f, 0.010f, 2}, {0, 10, 0.6f, 0.009f, 0},  // N mm or more
      {2, 6, 0.6f, 0.100f, 0},  {2, 6, 0.6f, 0.101f, 2},   // more than D/N
      {1, 6, 0.6f, 0.100f, 2},  {1, 6, 0.6f, 0.099f, 0},   // D/N or more
      {1, 6, 0.0f, 0.0f, 1},    {2, 6, 0.0f, 0.001f, 2},   // no support: D = 0
      {2, 6, 0.0f, 0.0f, 0},
  };
  for (const Case& c : cases) {
    ws->GAncRule[0] = c.rule;
    ws->GAncValues[c.rule][0] = c.n;
    LineWork().SupportDepthSt = LineWork().SupportDepthEd = c.support;
    GirderWork().GTopSt = 3.0f;
    GirderBars().PrevTop = 3.0f + c.difference;
    V expected(9, 0);
    expected[static_cast<std::size_t>(c.cls)] = 4;
    EXPECT_EQ(Classes(), expected) << "rule " << c.rule << " D " << c.support << " difference " << c.difference;
  }
}

TEST_F(LevelAnchorageTest, NeighbourFacesWithinATenthAreAligned) {
  struct Case {
    float offset;
    bool anchored;
  } cases[] = {{0.09f, false}, {0.2f, true}};
  for (const Case& c : cases) {
    TGirderBarWork& b = GirderBars();
    b.PrevOffset = c.offset;
    b.PrevFaceL = c.offset - 0.15f;
    b.PrevFaceR = c.offset + 0.15f;
    const V expected = c.anchored ? V{0, 0, 4, 0, 0, 0, 0, 0, 0} : V{4, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Classes(), expected) << c.offset;
  }
}

TEST_F(LevelAnchorageTest, ExtraBarsAtTheEndsAndWhatTheNeighbourTakes) {
  // 4/2/4: continuous 2, extra 2 at each end; the neighbours' 4 bars take them on.
  SetRows(CountRow(kBarD25, 4), CountRow(kBarD25, 2), CountRow(kBarD25, 4));
  EXPECT_EQ(Classes(), (V{2, 0, 0, 0, 2, 0, 0, 2, 0}));
  // A neighbour of 3 against T 2 and a start extra of 2: one extra bar anchored.
  SetNeighbours(3);
  EXPECT_EQ(Classes(), (V{2, 0, 0, 0, 1, 1, 0, 1, 1}));
  // A neighbour of 1: one continuous bar anchored at each end, both extras too.
  SetNeighbours(1);
  EXPECT_EQ(Classes(), (V{1, 1, 0, 0, 0, 2, 0, 0, 2}));
  // Centre extra bars.
  SetRows(CountRow(kBarD25, 2), CountRow(kBarD25, 4), CountRow(kBarD25, 2));
  SetNeighbours(2);
  EXPECT_EQ(Classes(), (V{2, 0, 0, 0, 0, 0, 2, 0, 0}));
}

TEST_F(LevelAnchorageTest, EqualDiametersOfARowAreOneDiameter) {
  SetRows(CountRow(kBarD25, 2, kBarD25, 2), CountRow(kBarD25, 4), CountRow(kBarD25, 4));
  EXPECT_EQ(Classes(), (V{4, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GirderWork().GBarRows[kGBarTop][0].Dia2, 0);
  EXPECT_EQ(GirderWork().GBarRows[kGBarTop][0].DiaCount, 1);
}

TEST_F(LevelAnchorageTest, SecondDiameterIsMatchedAcrossSwappedRows) {
  // The centre row lists D22 first: aligned to the start row, both sizes run through.
  SetRows(CountRow(kBarD25, 2, kBarD22, 2), CountRow(kBarD22, 2, kBarD25, 2), CountRow(kBarD25, 2, kBarD22, 2));
  LvlAnc_TopBars();
  const TGirderBarWork& b = GirderBars();
  EXPECT_EQ(b.MainBarClassDia[kBarLayerTop][0][0], kBarD25);
  EXPECT_EQ(b.MainBarClassCount[kBarLayerTop][0][0], 2);
  // The neighbours hold no D22: those are anchored at both ends.
  EXPECT_EQ(b.MainBarClassDia[kBarLayerTop][1][1], kBarD22);
  EXPECT_EQ(b.MainBarClassCount[kBarLayerTop][1][1], 2);
  EXPECT_EQ(b.MainBarClassCount[kBarLayerTop][0][1], 0);
}

TEST_F(LevelAnchorageTest, BottomBarsCompareBottomLevels) {
  TGirderWork& g = GirderWork();
  g.GBarRows[kGBarBottom][0] = g.GBarRows[kGBarBottom][1] = g.GBarRows[kGBarBottom][2] = CountRow(kBarD25, 4);
  TGirderBarWork& b = GirderBars();
  for (auto* row : {&b.PrevBottomRow, &b.NextBottomRow}) {
    (*row)[kNbrDia1] = kBarD25;
    (*row)[kNbrCount1] = 4;
  }
  b.PrevBottom = -0.8f;  // a deeper neighbour at the start
  LvlAnc_BottomBars();
  EXPECT_EQ(b.MainBarClassCount[kBarLayerBottom][2][0], 4);
  EXPECT_EQ(b.MainBarClassCount[kBarLayerBottom][0][0], 0);
}

}  // namespace
}  // namespace vorn::test
