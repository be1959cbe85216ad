// Stirrups, auxiliary stirrups, ties and web bars of a girder: zones by the
// rows that differ, counts by count or pitch, shapes and the region table.

#include <string>

#include "bar_work_fixture.h"
#include "calc/core/calc_options.h"
#include "calc/members/girder/bars/girder_spec_row.h"
#include "calc/members/girder/bars/girder_stirrups.h"
#include "calc/members/girder/bars/girder_web_bars.h"

namespace vorn::test {
namespace {

class GirderStirrupsTest : public GirderBarTest {
 protected:
  void SetUp() override {
    GirderBarTest::SetUp();
    // Height from which the standard shape gets its laps: StirrupShapes expects them at 1.50 and
    // none at 1.49.
    StrJoint = 1.5f;
    TGirderWork& g = GirderWork();
    for (int p = 0; p < 3; ++p) {
      g.GStpWidth[p] = 0.22f;
      g.GStpHeight[p] = 0.52f;
    }
    Rows(kGBarStirrup, PitchRow(kBarD10, 200), PitchRow(kBarD10, 200), PitchRow(kBarD10, 200));
  }
  void Rows(int group, TLstBarRow st, TLstBarRow c, TLstBarRow ed) {
    TGirderWork& g = GirderWork();
    g.GBarRows[group][0] = st;
    g.GBarRows[group][1] = c;
    g.GBarRows[group][2] = ed;
  }
  // The region table is cleared as well as the line, so a test that loops over cases reads the
  // zones of the current case alone.
  void Stirrups() {
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    StpRegions_Clear();
    TransverseBars(kTransverseStirrups);
  }
  std::string Qty(int i) { return CurCalcLine.BarQty[i].str(); }
  std::string Region(int r) {
    const TGirderBarWork& b = GirderBars();
    return b.StpRegionName[r].str() + " " + std::to_string(b.StpRegionBars[r]);
  }
};

TEST_F(GirderStirrupsTest, OnePitchOverTheWholeRun) {
  Stirrups();
  ASSERT_EQ(ws->CalcLineNo, 1);
  EXPECT_EQ(CurCalcLine.BarName[0].str(), "STP/(標準)");
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "1.48");
  // The length is the perimeter, 2 x (0.22 + 0.52) = 1.48, and the count is 6.00 / 0.20 = 30
  // spaces plus one closing bar.
  EXPECT_EQ(Qty(0), "=1.48*31*1");
  EXPECT_EQ(CurCalcLine.BarResult[0].str(), "45.88");
  ASSERT_EQ(GirderBars().StpRegionCount, 1);
  EXPECT_EQ(Region(0), "spnM 31");
  EXPECT_FLOAT_EQ(GirderBars().StpRegionHeight[0], 0.52f);
}

TEST_F(GirderStirrupsTest, ZonesByTheRowsThatDiffer) {
  struct Case {
    const char* what;
    TLstBarRow st, c, ed;
    std::vector<std::string> regions;
  } cases[] = {
      {"closer at the start", PitchRow(kBarD10, 100), PitchRow(kBarD10, 200), PitchRow(kBarD10, 200),
       {"HL 15", "spnM-HL 24"}},
      {"closer at the end", PitchRow(kBarD10, 200), PitchRow(kBarD10, 200), PitchRow(kBarD10, 100),
       {"HR 15", "spnM-HR 24"}},
      {"closer at both ends", PitchRow(kBarD10, 100), PitchRow(kBarD10, 200), PitchRow(kBarD10, 100),
       {"HL 15", "HR 15", "spnM-HL-HR 16"}},
      {"counts add up", CountRow(kBarD10, 2), CountRow(kBarD10, 2), CountRow(kBarD10, 2), {"spnM 6"}},
      {"counts of an end zone", CountRow(kBarD10, 4), CountRow(kBarD10, 2), CountRow(kBarD10, 2),
       {"HL 4", "spnM-HL 4"}},
      {"two sizes at one pitch", PitchRow(kBarD10, 200, kBarD13), PitchRow(kBarD10, 200, kBarD13),
       PitchRow(kBarD10, 200, kBarD13), {"spnM 16", "spnM 15"}},
  };
  for (const Case& c : cases) {
    Rows(kGBarStirrup, c.st, c.c, c.ed);
    Stirrups();
    std::vector<std::string> regions;
    for (int r = 0; r < GirderBars().StpRegionCount; ++r) regions.push_back(Region(r));
    // Comparing whole lists also fixes the order of the zones and rules out extra ones.
    EXPECT_EQ(regions, c.regions) << c.what;
  }
  // The end zone's stirrup is of the mean size: 0.22 + (0.52 + 0.72) / 2.
  GirderWork().GStpHeight[0] = 0.72f;
  Rows(kGBarStirrup, PitchRow(kBarD10, 100), PitchRow(kBarD10, 200), PitchRow(kBarD10, 200));
  Stirrups();
  // Twice that 0.84 is 1.68; the rest of the run lies between equal heights and keeps 1.48.
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "1.68");
  EXPECT_EQ(CurCalcLine.BarFormula[1].str(), "1.48");
}

TEST_F(GirderStirrupsTest, EndZonesLongerThanTheRunGiveNoCentreLine) {
  // The two ends cover 7.00 of a 6.00 run, so the length left for the centre is negative.
  LineWork().HaunchLenSt = LineWork().HaunchLenEd = 3.5f;
  Rows(kGBarStirrup, PitchRow(kBarD10, 100), PitchRow(kBarD10, 200), PitchRow(kBarD10, 100));
  Stirrups();
  EXPECT_EQ(ws->CalcLineNo, 2);  // HL and HR only
}

TEST_F(GirderStirrupsTest, StirrupShapes) {
  // For D10, 40d is 0.40, the lap added in the tall cases.
  EverySpec([](TShiyoGRec& s) { s.LapLength = "40d"; });
  struct Case {
    std::int32_t shape;
    float height;
    const char* name;
    const char* formula;
    const char* qty;
    const char* joints;
  } cases[] = {
      {1, 2.00f, "STP/(ﾗｯｷｮ)", "4.44+0.80", "=5.24*31*1", ""},
      {1, 1.99f, "STP/(ﾗｯｷｮ)", "4.42+0.20", "=4.62*31*1", ""},
      {0, 1.50f, "STP/(標準)", "3.44+0.40*2", "=4.24*31*1", ""},
      {0, 1.49f, "STP/(標準)", "3.42", "=3.42*31*1", ""},
      {2, 0.52f, "STP/(sprl)", "1.48*34+0.74", "=51.06*1", ""},
      {3, 0.52f, "STP/(溶接1)", "1.48", "=1.48*31*1", "31"},
      {4, 0.52f, "STP/(溶接2)", "1.48", "=1.48*31*1", "62"},
  };
  for (const Case& c : cases) {
    GirderWork().GirderStirrupShape = c.shape;
    // All heights change together, so the averaging within a zone cannot alter the expected
    // length.
    for (float& h : GirderWork().GStpHeight) h = c.height;
    Stirrups();
    EXPECT_EQ(CurCalcLine.BarName[0].str(), c.name);
    EXPECT_EQ(CurCalcLine.BarFormula[0].str(), c.formula) << c.name << " " << c.height;
    // The spiral is a single piece: 1.48 x 34 + 0.74 = 51.06, with quantity 1.
    EXPECT_EQ(Qty(0), c.qty) << c.name << " " << c.height;
    // The welded shapes count joints over the 31 stirrups, one each for shape 3 and two each for
    // shape 4.
    EXPECT_EQ(CurCalcLine.BarJoints[0].str(), c.joints) << c.name;
  }
}

TEST_F(GirderStirrupsTest, TiesAndAuxiliaryStirrupsTakeTheirMultiplier) {
  EverySpec([](TShiyoGRec& s) { s.Hooks[kHookTie] = 1; s.HookLength = "10d"; });
  TLstBarRow tie = PitchRow(kBarD10, 1000);
  tie.Times = 2;
  Rows(kGBarTie, tie, tie, tie);
  TLstBarRow sub = CountRow(kBarD13, 1);
  sub.Times = 3;
  Rows(kGBarSubStirrup, sub, sub, sub);
  // Cleared once for both calls, so the second appends its bar at index 1.
  CalcLine_ClearInit();
  ws->CalcLineNo = 0;
  TransverseBars(kTransverseTies);
  TransverseBars(kTransverseSubStirrups);
  ASSERT_EQ(ws->CalcLineNo, 2);
  EXPECT_EQ(CurCalcLine.BarName[0].str(), "巾止筋");
  // The tie spans the width and adds a 10d hook, 0.10 for D10, at both ends.
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "0.22+0.10*2");
  EXPECT_EQ(Qty(0), "=0.42*14*1");  // (6 + 1) x 2
  EXPECT_EQ(CurCalcLine.BarName[1].str(), "STR補強筋");
  EXPECT_EQ(CurCalcLine.BarFormula[1].str(), "0.52");
  EXPECT_EQ(Qty(1), "=0.52*9*1");  // (1 + 1 + 1) x 3
}

TEST_F(GirderStirrupsTest, WebBars) {
  EverySpec([](TShiyoGRec& s) {
    s.ExtraWeb = "0";
    s.WebLapLength = "30d";
  });
  ws->MemberLength = 5.0f;
  // Both diameters are D13, so the row yields one line of 2 + 2 = 4 bars.
  GirderWork().GWebBarRow = CountRow(kBarD13, 2, kBarD13, 2);
  CalcLine_ClearInit();
  ws->CalcLineNo = 0;
  WebBars();
  ASSERT_EQ(ws->CalcLineNo, 1);
  EXPECT_EQ(CurCalcLine.BarName[0].str(), "腹筋");
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "5.00");  // shorter than the 6 m stock: no lap
  EXPECT_EQ(Qty(0), "=5.00*4*1");

  EverySpec([](TShiyoGRec& s) { s.ExtraWeb = "N2+30d"; });
  // Longer than the 6 m stock, so one 30d lap is added: 30 x 0.013 = 0.39, the same length as each
  // end's extra.
  ws->MemberLength = 8.0f;
  CalcLine_ClearInit();
  ws->CalcLineNo = 0;
  WebBars();
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "0.39+8.00+0.39+0.39*1");
  ASSERT_EQ(ws->HonsuList.Count(), 1u);
  EXPECT_EQ(ws->HonsuList[0].BarCount, 8);
  EXPECT_EQ(ws->HonsuList[0].LineName.str(), "腹筋");
}

}  // namespace
}  // namespace vorn::test
