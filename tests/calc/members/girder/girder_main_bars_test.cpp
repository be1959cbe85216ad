// The girder main-bar lines from a classification: end captions, haunch
// substitution, pairing of end and centre bars, ranges, welds and laps.

#include <string>

#include "bar_work_fixture.h"
#include "calc/core/calc_errors.h"
#include "calc/core/list_cache.h"
#include "calc/members/girder/bars/girder_main_bars.h"

namespace vorn::test {
namespace {

class GirderMainBarsTest : public GirderBarTest {
 protected:
  void SetUp() override {
    GirderBarTest::SetUp();
    // Caption i reads (10 + i)d: with D10 bars its value is (10 + i) cm.
    EverySpec([](TShiyoGRec& s) {
      for (int i = 0; i < kGirderAnchorCount; ++i) {
        s.Anchor[i] = std::to_string(10 + i) + "d";
        s.TopAnchor[i] = std::to_string(50 + i) + "d";
      }
      s.LapLength = "40d";
    });
    ws->ShiyoBigCFormula[1][0] = "0.8m";
    GirderWork().WideColumnFormula = "0.8m";
  }

  void Put(int layer, int cls, int group, std::int32_t dia, std::int32_t count) {
    GirderBars().MainBarClassDia[layer][cls][group] = dia;
    GirderBars().MainBarClassCount[layer][cls][group] = count;
  }
  void ClearClasses() {
    for (auto& l : GirderBars().MainBarClassDia)
      for (auto& c : l) c[0] = c[1] = 0;
    for (auto& l : GirderBars().MainBarClassCount)
      for (auto& c : l) c[0] = c[1] = 0;
  }
  void Bottom() {
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    GirderBottomMainBars();
  }
  std::string Name(int i) { return CurCalcLine.BarName[i].str(); }
  std::string Formula(int i) { return CurCalcLine.BarFormula[i].str(); }

  // A wall ending at node 0 on another plan line, and the girder on line 0.
  void WallAtStartNode(const std::string& wallName) {
    ws->PlanLineCount[2] = 2;
    ws->PlanLineSegs[2][0] = ws->PlanLineSegs[2][1] = 1;
    TCalcMemberRec girder{}, wall{};
    girder.StColumn = 0;
    girder.EdColumn = 1;
    girder.WallStart = girder.WallEnd = -1;
    wall.StColumn = wall.EdColumn = 9999;
    wall.WallStart = 5;
    wall.WallEnd = 0;
    wall.WallName = wallName;
    ws->PlanMembers[2].Add(girder);
    ws->PlanMembers[2].Add(wall);
  }
};

TEST_F(GirderMainBarsTest, EmptyClassesWriteNoLineButTheEndTextsAreKept) {
  Put(kBarLayerTop, 0, 0, 0, 4);
  Put(kBarLayerTop, 1, 0, kBarD25, 0);
  GirderTopMainBars();
  EXPECT_EQ(ws->CalcLineNo, 0);
  // Both ends meet the neighbouring G1 at inner ends: 上筋Ｂ梁へ/内端.
  for (int j = 0; j < 10; ++j) {
    EXPECT_EQ(GirderBars().GEndAncTexts[j].str(), std::to_string(10 + kAnchorTopBInner) + "d");
    EXPECT_EQ(GirderBars().GEndAncTexts[10 + j].str(), std::to_string(10 + kAnchorTopBInner) + "d");
    EXPECT_TRUE(GirderBars().GEndAncTexts[20 + j].empty());
  }
}

TEST_F(GirderMainBarsTest, CaptionOfTheStartByWhatItMeets) {
  auto& wallList = ListCacheOf(*ws).WallLst;
  TWallLstRec w{};
  w.Name = "W18";
  w.ThickTop = 0.18f;
  wallList.Add(w);
  EverySpec([](TShiyoGRec& s) {
    s.Anchor[kAnchorBottomCantileverWall] = "w";
    s.Anchor[kAnchorBottomCantilever] = "w+10d";  // no wall: w reads 0
  });
  struct Case {
    const char* what;
    std::string prev, support, node, nodeUp, code, wall;
    std::int32_t kind;
    float supportDepth;
    const char* a;
  } cases[] = {
      {"free end", "", "", "", "", "C", "", 0, 0.0f, "0.10"},
      {"free end at a wall", "", "", "", "", "C", "W18", 0, 0.0f, "0.18"},
      {"wall not listed", "", "", "", "", "C", "W99", 0, 0.0f, "0.00"},
      {"girder fg1", "", "fg1", "", "", "C", "", 0, 0.0f, "0.25"},    // 下筋Ｇ梁へ/内端 15
      {"girder G2 outer", "", "G2", "", "", "A", "", 0, 0.0f, "0.21"},  // 下筋Ｇ梁へ/外端 11
      {"beam B3", "", "B3", "", "", "C", "", 0, 0.0f, "0.27"},          // 下筋Ｂ梁へ/内端 17
      {"previous member only", "G1", "", "", "", "A", "", 0, 0.0f, "0.23"},
      {"full-width Ｇ is no G", "", "Ｇ3", "", "", "C", "", 0, 0.0f, "0.27"},
      {"column", "G1", "", "C1", "C1", "C", "", 2, 0.6f, "0.14"},       // 下筋柱へ/内端
      {"wide column", "G1", "", "C1", "C1", "A", "", 2, 0.9f, "0.18"},  // 下筋(柱巾大)/外端
      {"terminal", "", "", "C1", "", "C", "", 2, 0.9f, "0.15"},         // 下筋(終端部), never wide
      {"footing with a column above", "G1", "", "F1", "C1", "C", "", 1, 0.6f, "0.14"},
  };
  for (const Case& c : cases) {
    ws->PlanMembers[2].Free();
    if (!c.wall.empty()) WallAtStartNode(c.wall);
    TLineMemberWork& l = LineWork();
    GirderBars().PrevGirderName = c.prev;
    l.SupportGirderSt = c.support;
    l.StNodeName = c.node;
    l.StNodeNameUp = c.nodeUp;
    l.StNodeKind = c.kind;
    l.SupportDepthSt = c.supportDepth;
    GirderWork().GirderStCode = c.code;
    ClearClasses();
    Put(kBarLayerBottom, 1, 0, kBarD10, 2);
    Bottom();
    ASSERT_EQ(ws->CalcLineNo, 1) << c.what;
    EXPECT_EQ(Formula(0).substr(0, 4), c.a) << c.what;
  }
}

TEST_F(GirderMainBarsTest, WeldedSizesCountJointsAndShortBarsHaveNoLap) {
  EverySpec([](TShiyoGRec& s) { s.WeldFrom = kBarD25; });
  Put(kBarLayerBottom, 0, 0, kBarD25, 4);
  Put(kBarLayerBottom, 0, 1, kBarD22, 2);
  Bottom();
  EXPECT_EQ(Formula(0), "0.30+6.00+0.30");
  EXPECT_EQ(CurCalcLine.BarJoints[0].str(), "4.00");
  EXPECT_EQ(CurCalcLine.BarQty[0].str(), "=6.60*4*1");
  EXPECT_EQ(Formula(1), "0.30+6.00+0.30+0.88*1.00");  // D22 laps 40d
  EXPECT_EQ(CurCalcLine.BarJoints[1].str(), "");
  // Anchored at both ends, 3.00 + anchorages: shorter than a stock length, no joint.
  ClearClasses();
  ws->MemberLength = 3.0f;
  Put(kBarLayerBottom, 1, 0, kBarD22, 2);
  Bottom();
  EXPECT_EQ(Name(0), "下主筋/両アンカ筋");
  EXPECT_EQ(Formula(0), "0.59+3.00+0.59");  // 下筋Ｂ梁へ/内端 27d
}

TEST_F(GirderMainBarsTest, HaunchLengthReplacesRangeAndExtraWithoutPairing) {
  EverySpec([](TShiyoGRec& s) {
    s.TopRangeLower[0] = s.TopRangeLower[2] = "L/4";
    s.TopRangeLower[1] = "2.0";
    s.ExtraEndTop = "20d";
    s.ExtraMidTop = "30d";
  });
  GirderWork().HaunchTextSt = "1.2";
  auto classes = [&] {
    ClearClasses();
    Put(kBarLayerBottom, 4, 0, kBarD10, 2);
    Put(kBarLayerBottom, 6, 0, kBarD10, 3);
    Put(kBarLayerBottom, 7, 0, kBarD10, 2);
  };
  ws->IsHunchToTop = 1;
  classes();
  Bottom();
  ASSERT_EQ(ws->CalcLineNo, 3);
  EXPECT_EQ(Name(0), "下端部/左通し筋");
  EXPECT_EQ(Formula(0), "0.30+1.20");
  EXPECT_FLOAT_EQ(LineWork().HaunchLenSt, 1.2f);
  EXPECT_EQ(Name(1), "下中央/トップ筋");
  EXPECT_EQ(Formula(1), "0.30+2.00+0.30");
  EXPECT_EQ(Name(2), "下端部/右通し筋");  // no haunch text at the end: range and extra
  EXPECT_EQ(Formula(2), "0.20+1.50+0.30");

  // Without the substitution the end bars join the centre bars of their size.
  ws->IsHunchToTop = 0;
  classes();
  Bottom();
  ASSERT_EQ(ws->CalcLineNo, 3);
  // The start's 2 take 2 of the 3 centre bars, the last centre bar joins one
  // of the end's 2; no centre bar is left.
  EXPECT_EQ(Name(0), "下端部/右通し筋");
  EXPECT_EQ(CurCalcLine.BarQty[0].str(), "=2.00*1*1");
  EXPECT_EQ(Name(1), "下端部/左通中央筋");
  EXPECT_EQ(Formula(1), "0.30+3.50+0.30");  // range 1.50 + centre 2.00, centre extra
  EXPECT_EQ(CurCalcLine.BarQty[1].str(), "=4.10*2*1");
  EXPECT_EQ(Name(2), "下端部/右通中央筋");
  EXPECT_EQ(CurCalcLine.BarQty[2].str(), "=4.10*1*1");
  EXPECT_EQ(GirderBars().MainBarClassCount[kBarLayerBottom][6][0], 0);
}

TEST_F(GirderMainBarsTest, StarCentreRangeSpansBetweenTheEndRanges) {
  EverySpec([](TShiyoGRec& s) {
    s.TopRangeUpper[0] = s.TopRangeUpper[2] = "1.5";
    s.TopRangeUpper[1] = "*";
    s.ExtraMidTop = "0";
  });
  Put(kBarLayerTop, 6, 0, kBarD16, 2);
  GirderTopMainBars();
  EXPECT_EQ(Name(0), "上中央/トップ筋");
  EXPECT_EQ(Formula(0), "0.00+3.00+0.00");
}

TEST_F(GirderMainBarsTest, TwoCentreAndTwoEndSizesPairSizeBySize) {
  Put(kBarLayerTop, 6, 0, kBarD16, 2);
  Put(kBarLayerTop, 6, 1, kBarD19, 3);
  Put(kBarLayerTop, 5, 0, kBarD19, 1);
  Put(kBarLayerTop, 5, 1, kBarD16, 4);
  GirderTopMainBars();
  const auto& dia = GirderBars().MainBarClassDia[kBarLayerTop];
  const auto& n = GirderBars().MainBarClassCount[kBarLayerTop];
  EXPECT_EQ(dia[10][0], kBarD16);
  EXPECT_EQ(n[10][0], 2);  // both centre D16
  EXPECT_EQ(dia[10][1], kBarD19);
  EXPECT_EQ(n[10][1], 1);  // the one end D19
  EXPECT_EQ(n[6][0], 0);
  EXPECT_EQ(n[6][1], 2);  // left over in the centre
  EXPECT_EQ(n[5][0], 0);
  EXPECT_EQ(n[5][1], 2);  // left over at the end
}

TEST_F(GirderMainBarsTest, LinePastTheBlockStopsNamingTheMember) {
  Put(kBarLayerTop, 0, 0, kBarD25, 4);
  ws->CalcLineNo = kBarLineCount;
  try {
    GirderTopMainBars();
    FAIL() << "no capacity error";
  } catch (const TCalcCapacityError& e) {
    EXPECT_NE(std::string(e.what()).find("G1"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorn::test
