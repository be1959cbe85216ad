// The bars of thickened girder parts: shoulder bars, secondary stirrups and
// web bars by the thickening rules or as entered, additional bars, and the
// completion of their lines.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/core/calc_errors.h"
#include "calc/core/composite_cache.h"
#include "calc/members/girder/bars/thickened_part_bars.h"
#include "calc/members/girder/bars/thickened_part_rules.h"
#include "composite/rule_files.h"
#include "bar_work_fixture.h"
#include "thickening_fixture.h"

namespace vorn::test {
namespace {

class ThickenedPartBarsTest : public GirderBarTest {
 protected:
  void SetUp() override {
    GirderBarTest::SetUp();
    ResetRuleGlobals();
    ws->CompositeCache = std::make_shared<TCompositeCache>();
    std::fill(std::begin(GirderWork().GirderMashiIdx), std::end(GirderWork().GirderMashiIdx), 9999);
  }
  void TearDown() override {
    ResetRuleGlobals();
    BarNames[10].clear();
    GirderBarTest::TearDown();
  }

  // A thickening computed by the rules.
  TMashiconRec& Thicken(std::int32_t pattern, float a, float b, const char* len = "L", float range = 55555) {
    TMashiconRec m = Thickening(pattern, a, b, len, range);
    m.IsIron = 1;
    m.IsKataOriginal = m.IsHoopOriginal = m.IsHaraOriginal = 1;
    return AddGirderThickening(*ws, 2, m);
  }

  struct TLine {
    std::string Name, Size, Formula, Qty, Joints;
  };
  std::vector<TLine> Lines() {
    std::vector<TLine> r;
    for (int i = 0; i < ws->CalcLineNo; ++i) {
      const TCalcLineRec& c = CurCalcLine;
      r.push_back({c.BarName[i].str(), c.BarSize[i].str(), c.BarFormula[i].str(), c.BarQty[i].str(),
                   c.BarJoints[i].str()});
    }
    return r;
  }
  // "name size xcount" of every line.
  std::vector<std::string> Counts() {
    std::vector<std::string> r;
    for (const TLine& l : Lines()) {
      const std::size_t star = l.Qty.find('*');
      r.push_back(l.Name + " " + l.Size + " " + l.Qty.substr(star, l.Qty.rfind('*') - star));
    }
    return r;
  }
  void Compute() {
    ws->CalcLineNo = 0;
    ThickenedPartBars();
  }
};

TEST_F(ThickenedPartBarsTest, FacesThickEnoughByTheRule) {
  struct Case {
    std::int32_t pattern;
    float a, b;
    std::int32_t p;
  } cases[] = {
      {1, 0.07f, 0, 1},       {1, 0.069f, 0, 0},     {4, 0.1f, 0.05f, 1}, {4, 0.05f, 0.1f, 3},
      {5, 0.1f, 0.1f, 5},     {3, 0.1f, 0, 0},       {6, 0.1f, 0.1f, 0},  // no such face pattern
  };
  for (const Case& c : cases) {
    TMashiconRec m{};
    m.Pattern = c.pattern;
    m.Atsu1 = c.a;
    m.Atsu2 = c.b;
    EXPECT_EQ(EffectivePattern(m, ThickenRules_Read(c.a, c.b).MinThick), c.p) << c.pattern << " " << c.a;
  }
}

TEST_F(ThickenedPartBarsTest, ShoulderBarsByGirderWidth) {
  struct Case {
    float width;
    bool byCount;
    const char* count;
  } cases[] = {{0.35f, true, "*2"}, {0.40f, true, "*3"}, {0.60f, false, "*3"}};
  for (const Case& c : cases) {
    GirderWork().GirderWidth = c.width;
    MashiBasisV2.WideByCount = c.byCount;
    MashiBasisV2.WidePitch = "300";
    ws->CompositeCache->MashiconLst[2].Free();
    std::fill(std::begin(GirderWork().GirderMashiIdx), std::end(GirderWork().GirderMashiIdx), 9999);
    Thicken(1, 0.1f, 0);
    Compute();
    EXPECT_EQ(Counts(), std::vector<std::string>{"打増部/肩筋上 D16 " + std::string(c.count)}) << c.width;
  }
}

TEST_F(ThickenedPartBarsTest, ShoulderBarsOfSideAndTwoFaceThickenings) {
  Thicken(3, 0, 0.1f);
  Compute();
  EXPECT_EQ(Counts(), (std::vector<std::string>{"打増部/肩筋上 D16 *1", "打増部/肩筋下 D16 *1"}));

  ws->CompositeCache->MashiconLst[2].Free();
  Thicken(5, 0.1f, 0.15f, "2.0", 11111);
  Compute();
  EXPECT_EQ(Counts(), (std::vector<std::string>{"打増部/肩筋上 D16 *1", "打増部/肩筋下 D16 *2"}));

  // Stopping inside the girder by a + the thickness: the bottom corner bar
  // takes the larger thickness at the end where the stretch stops.
  MashiBasisV2Sub.CutAnchorM = "a";
  Compute();
  const std::vector<TLine> l = Lines();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Formula, "2.00+0.15");  // top: b
  EXPECT_EQ(l[1].Formula, "2.00+0.10");  // bottom: a
  EXPECT_EQ(l[1].Qty.substr(l[1].Qty.find('*')), "*1*1");
  EXPECT_EQ(l[2].Formula, "2.00+0.15");  // corner
}

TEST_F(ThickenedPartBarsTest, ShoulderAnchorageAndSizeRule) {
  TGirderBarWork& b = GirderBars();
  for (int j = 0; j < 10; ++j) {
    b.GEndAncTexts[j] = "40d";        // top start
    b.GEndAncTexts[10 + j] = "40d";   // top end
  }
  Thicken(1, 0.1f, 0);                // whole girder: the main-bar anchorage at both ends
  Thicken(1, 0.1f, 0, "2.5", 11111);  // the end takes the stop term 0d + 0: nothing
  Compute();
  std::vector<TLine> l = Lines();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Formula, "0.64+6.00+0.64");
  EXPECT_EQ(l[1].Formula, "0.64+2.50");

  // One size below the smallest main bar: below D10 there is none.
  MashiBasisV2.ShoulderRule = 1;
  GirderWork().GBarRows[kGBarTop][1] = CountRow(kBarD10, 3);
  Compute();
  EXPECT_TRUE(Lines().empty());
  GirderWork().GBarRows[kGBarTop][1] = CountRow(kBarD22, 3);
  Compute();
  EXPECT_EQ(Lines()[0].Size, "D19");
}

// A rule text that is no number stops the run; the message sent the user to
// 積算基準, while the rules are set in the composite-member window's rules
// window: it names that window and the field.
TEST_F(ThickenedPartBarsTest, RuleTextThatIsNoNumberStopsNamingTheWindowAndTheRule) {
  const struct {
    const char* name;
    std::function<void()> spoil;
    const char* message;
  } cases[] = {{"肩筋の本数", [] { MashiBasisV2.CountNarrow = "x"; },
                "梁打増補強要領: 梁巾以下の肩筋の本数「x」が整数ではありません。\r\n"
                "複合部材の一般仕様書（梁打増補強要領）の設定を確認してください。"},
               {"側面 m", [] { MashiBasisV2Sub.OneDirSideM = "."; },
                "梁打増補強要領: 副帯筋 側面の場合(m)「.」が数値ではありません。\r\n"
                "複合部材の一般仕様書（梁打増補強要領）の設定を確認してください。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRuleGlobals();
    c.spoil();
    Thicken(1, 0.1f, 0);
    try {
      Compute();
      ADD_FAILURE() << "no error";
    } catch (const TCalcError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(ThickenedPartBarsTest, SecondaryStirrupsByRuleOverTheStretch) {
  TGirderBarWork& b = GirderBars();
  b.StpRegionCount = 1;
  b.StpRegionDia[0] = kBarD13;
  b.StpRegionBars[0] = 30;
  b.StpRegionWidth[0] = 0.3f;
  b.StpRegionHeight[0] = 0.6f;
  b.StpRegionName[0] = "spnM";
  TMashiconRec& m = Thicken(1, 0.15f, 0, "L", 11111);  // the whole length, yet scaled: one more
  m.IsKataOriginal = 0;
  Compute();
  const std::vector<TLine> l = Lines();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Name, "打増部/副帯");
  EXPECT_EQ(l[0].Formula, "0.30+0.150*2+35d*2");
  // Evaluated with t = 0.013: 0.30 + 0.30 + 0.91.
  EXPECT_EQ(l[0].Qty, "=1.51*31*1");
}

TEST_F(ThickenedPartBarsTest, StirrupRegionsCutToTheStretch) {
  // L 6.00, end regions 1.00 at the start and 1.50 (L/4) at the end.
  LineWork().HaunchLenSt = 1.0f;
  auto regions = [] {
    TStpRegions r;
    const char* names[] = {"HL", "HR", "spnM-HL-HR", "spnM", "spnM-HL", "spnM-HR"};
    for (int i = 0; i < 6; ++i) {
      r.Dia[i] = 1;
      r.Bars[i] = 10;
      r.Name[i] = names[i];
    }
    return r;
  };
  struct Case {
    float range;
    float len;
    std::int32_t bars[6];
  } cases[] = {
      // 0..0.5: half of HL; none of the middle or HR.
      {11111, 0.5f, {6, 0, 0, 1, 0, 2}},
      // 2.0..3.0 inside: 1.0 of the middle's 3.5; HR and HL untouched.
      {2.0f, 1.0f, {0, 0, 3, 2, 3, 3}},
      // 5.0..6.0: two thirds of HR.
      {22222, 1.0f, {0, 7, 0, 2, 3, 0}},
      {55555, 1.0f, {10, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    TStpRegions r = regions();
    StpRegions_Scale(r, c.range, c.len);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Bars[i], c.bars[i]) << c.range << " " << r.Name[i];
  }
  // A region of no length (spnM-HL under a start region as long as the
  // girder) covers nothing, instead of being divided by.
  LineWork().HaunchLenSt = 6.0f;
  TStpRegions r = regions();
  StpRegions_Scale(r, 11111, 7.0f);
  EXPECT_EQ(r.Bars[4], 0);
  EXPECT_EQ(r.Dia[4], 0);
}

TEST_F(ThickenedPartBarsTest, DSwitchWebBarsAndAdditionalBars) {
  BarNames[10] = "D10S";
  TGirderBarWork& b = GirderBars();
  b.StpRegionCount = 1;
  b.StpRegionDia[0] = 10;
  b.StpRegionBars[0] = 30;
  b.StpRegionName[0] = "spnM";
  MashiBasisV2Sub.ResetToD = "1";
  GirderWork().GWebBarRow = CountRow(kBarD13, 3);
  TMashiconRec& top = Thicken(1, 0.1f, 0);
  top.IsKataOriginal = 0;
  TMashiconRec& side = Thicken(3, 0, 0.1f);
  side.IsKataOriginal = side.IsHoopOriginal = 0;
  side.HoopBars = CountRow(0, 0);
  side.IsAdd1Original = 1;
  side.Add1Bars = CountRow(kBarD13, 2);
  side.Add1Bars.Times = 2;
  side.Add1Formula = "L+0.3";
  side.Add1Name = "補強";
  Compute();
  EXPECT_EQ(Counts(), (std::vector<std::string>{"打増部/副帯 D10 *30", "打増部/腹筋 D13 *1", "補強 D13 *4"}));
  EXPECT_EQ(Lines()[2].Formula, "6.00+0.3");
}

TEST_F(ThickenedPartBarsTest, WeldsAndLapsCompleteTheLine) {
  MashiBasisV2.ShoulderBar = "D25";
  EverySpec([](TShiyoGRec& s) { s.WeldFrom = kBarD25; });
  JointStrings[0] = "13";
  Thicken(1, 0.1f, 0, "8.0", 11111);
  Compute();
  EXPECT_EQ(Lines()[0].Joints, "2.00");  // one weld for each of the two bars
  EXPECT_EQ(Lines()[0].Formula, "8.00");
  MashiBasisV2.ShoulderBar = "D19";
  EverySpec([](TShiyoGRec& s) { s.LapLength = "0.5"; });
  Compute();
  EXPECT_EQ(Lines()[0].Joints, "");
  EXPECT_EQ(Lines()[0].Formula, "8.00+0.50*1");
  MashiBasisV2.ShoulderBar = "D25";
  ws->CompositeCache->MashiconLst[2][0].LengthText = "3.0";
  Compute();
  EXPECT_EQ(Lines()[0].Joints, "0.00");
}

}  // namespace
}  // namespace vorn::test
