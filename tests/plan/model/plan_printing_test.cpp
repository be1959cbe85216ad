// Framing-plan printing on a recording page: scale choice, title block,
// spans and street names, member outlines and labels with names or numbers,
// region labels, openings, the calibration sheets, and the refused
// calibration values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "plan/model/member_outlines.h"
#include "plan/model/plan_extents.h"
#include "plan/model/plan_printing.h"
#include "plan/model/plan_view_transform.h"
#include "plan_fixture.h"
#include "recording_print_page.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class PlanPrinting_ : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(2, 0, 1);
    FloorNames[1] = "1F";
    Bukken.Build = "テスト邸";
    s.ABLength = 3508;  // half of the page, as the measuring sheet prints it
    s.Measured = "14.310";
  }
  void TearDown() override { PlanPrinting = 0; }
  TFszModel& m() { return f.m(); }
  // Letter heights in pixels for the layout sizes of the settings.
  int Units(int n) { return n * page.height / 4720; }
  std::vector<gfx::TCanvasCall> Texts(int fontHeight) {
    std::vector<gfx::TCanvasCall> out;
    for (const auto& c : page.canvas.CallsNamed("TextOut")) {
      if (c.Font.Height == fontHeight) out.push_back(c);
    }
    return out;
  }
  std::vector<std::string> TextsOf(int fontHeight) {
    std::vector<std::string> out;
    for (const auto& c : Texts(fontHeight)) out.push_back(c.Text);
    return out;
  }
  bool Print() {
    TPlanPrint p(m(), s, page);
    return p.PrintFramingPlan();
  }
  // A straight line of nodes along X at height y; returns its row.
  std::int32_t Row(float y, std::vector<float> xs, const char* girder, const char* wall) {
    std::vector<std::int32_t> nodes;
    for (float x : xs) nodes.push_back(AddNode(m(), x, y));
    const std::int32_t r = AddLine(m(), nodes);
    for (std::int32_t k = 0; k + 1 < static_cast<std::int32_t>(xs.size()); ++k) {
      m().GBW[r][k].Name = girder;
      m().GBW[r][k].WName = wall;
    }
    return r;
  }

  PlanFixture f;
  TPlanPrintSettings s;
  RecordingPrintPage page;
};

TEST_F(PlanPrinting_, ScaleIsTheFirstReductionAtWhichThePlanFits) {
  struct Case {
    float width;
    std::int32_t denominator;
  };
  // s0 = 3508 / 14310 pixels per mm: 28 m is 6864 pixels at 1/100 (fits
  // 7016 - 103), 30 m is 7354 (does not); 2000 m never fits and stops at 1/5000.
  for (const Case c : {Case{10, 100}, Case{28, 100}, Case{30, 200}, Case{60, 300}, Case{2000, 5000}}) {
    PlanFixture g;
    AddNode(g.m(), 0, 0);
    AddNode(g.m(), c.width, 6);
    TPlanPrint p(g.m(), s, page);
    p.SetupPlanPrint(3508.0L / 14310.0L);
    EXPECT_EQ(s.ScaleDenominator, c.denominator) << c.width;
    EXPECT_FLOAT_EQ(g.m().PrintScale, static_cast<float>(3508.0L / 14310.0L / (c.denominator / 100)));
    // The plan is centred across the page and sits 100 pixels above its middle.
    g.m().ViewScale = g.m().PrintScale;
    EXPECT_NEAR(PlanToScreenX(g.m(), c.width / 2), page.width / 2, 1) << c.width;
    EXPECT_NEAR(PlanToScreenY(g.m(), 3), page.height / 2 - 100, 1) << c.width;
  }
}

TEST_F(PlanPrinting_, ExtentsHoldTheOriginTheMovedPointsAndTheBulgeOfArcs) {
  const std::int32_t a = AddNode(m(), 10, 2), b = AddNode(m(), 0, 2);
  m().Points[a].DX = m().Column[a].SetBackX = 1;  // moved to x = 11
  // Counter-clockwise from (10, 2) to (0, 2) around (5, 2): over the top at y = 7.
  AddLine(m(), {a, b}, 2, 5, 5, 2);
  const TPlanExtents e = FszPlanExtents(m());
  EXPECT_FLOAT_EQ(e.MinX, 0);
  EXPECT_FLOAT_EQ(e.MaxX, 11);
  EXPECT_FLOAT_EQ(e.MinY, 0) << "the range always holds the origin";
  EXPECT_FLOAT_EQ(e.MaxY, 7);
  EXPECT_FLOAT_EQ(e.ExtentX, 11);
  EXPECT_FLOAT_EQ(e.ExtentY, 7);
}

TEST_F(PlanPrinting_, TitleBlockOfA30MetrePlanSays1To200) {
  AddNode(m(), 0, 0);
  AddNode(m(), 30, 6);
  s.PrtBeam = true;
  ASSERT_TRUE(Print());
  EXPECT_EQ(page.begun, 1);
  EXPECT_EQ(page.ended, 1);
  std::vector<std::string> cells;
  for (const auto& c : page.canvas.CallsNamed("DrawText")) cells.push_back(c.Text);
  const std::vector<std::string> expected = {"工事番号", "工事名称", "テスト邸", "年 月 日",
                                             "図面種類", "1F、梁伏図", "　縮尺　", "1/200"};
  EXPECT_EQ(cells, expected);
  // The frame and the cells lie between 250 and 110 layout units above the foot.
  const auto frame = page.canvas.CallsNamed("Rectangle").at(0);
  const int a = 50 * page.width / 6774;
  EXPECT_EQ(frame.Args, (std::vector<int>{a, page.height - Units(250), page.width - a, page.height - Units(110)}));
  const auto last = page.canvas.CallsNamed("DrawText").back();
  EXPECT_EQ(last.Args[2], page.width - 50 - 5) << "the last cell ends 50 pixels from the edge";
}

TEST_F(PlanPrinting_, DrawingTypeListsThePrintedPartsInOrder) {
  struct Case {
    TPlanPrintSettings set;
    const char* text;
  };
  TPlanPrintSettings none, beam, many;
  beam.PrtBeam = true;
  many.PrtCNum = many.PrtWall = many.PrtFix = many.PrtRNum = many.PrtSlab = many.PrtGNum = true;
  for (const Case& c : {Case{none, "1F伏図"}, Case{beam, "1F、梁伏図"},
                        Case{many, "1F、基礎/柱、梁、壁、壁開口、耐圧版、スラブ伏図"}}) {
    TPlanPrintSettings set = c.set;
    EXPECT_EQ(TPlanPrint(m(), set, page).DrawingType(), c.text);
  }
}

TEST_F(PlanPrinting_, CellTextShrinksOrGrowsToTwoBelowTheLargestFit) {
  struct Case {
    const char* text;
    int startSize;
    int finalHeight;
  };
  // Room 100 x 40 at 72 dpi: a byte is half the height wide. "ABCD" fits up
  // to 40, ten bytes up to 20; growing stops one above that, then two back.
  for (const Case c : {Case{"ABCD", 10, 39}, Case{"ABCD", 60, 39}, Case{"ABCDEFGHIJ", 10, 19},
                       Case{"ABCDEFGHIJ", 60, 19}}) {
    gfx::TRecordingCanvas canvas(72);
    canvas.Font.PixelsPerInch = 72;
    canvas.Font.SetSize(c.startSize);
    PrintCellText(canvas, 0, 0, c.text, 1, 22, 50, 110);
    const auto drawn = canvas.CallsNamed("DrawText").at(0);
    EXPECT_EQ(std::abs(drawn.Font.Height), c.finalHeight) << c.text << " from " << c.startSize;
    EXPECT_EQ(drawn.Args, (std::vector<int>{5, 0, 105, 50, static_cast<int>(gfx::DT_SINGLELINE | gfx::DT_CENTER |
                                                                             gfx::DT_VCENTER)}));
    EXPECT_EQ(drawn.Brush.Style, gfx::bsSolid);
    EXPECT_EQ(drawn.Brush.Color, 0x00CFCFCFu);
    EXPECT_EQ(canvas.Brush.Style, gfx::bsClear) << "brush clear afterwards";
  }
}

TEST_F(PlanPrinting_, SpansPrintToTheNearestMillimetreAndStreetNamesUnderTheirLines) {
  f.GridFloor(3, 2, 6.0f);
  m().GridXSpans[0] = 6000.4f;
  m().GridXSpans[1] = 5999.6f;
  m().GridYSpans[0] = 6000.0f;
  ASSERT_TRUE(Print());
  const int h = Units(60);
  const int y0 = page.height - Units(350);
  std::vector<std::string> xSpans, streets;
  for (const auto& c : Texts(h)) {
    if (c.Args[1] == y0 - h / 2 && c.Font.Escapement == 0) xSpans.push_back(c.Text);
    if (c.Args[1] == y0 + Units(30)) streets.push_back(c.Text);
  }
  EXPECT_EQ(xSpans, (std::vector<std::string>{"6000", "6000"}));
  EXPECT_EQ(streets.size(), 3u) << "one name under each X line";
  // The Y span is written upwards beside the left margin.
  const auto texts = Texts(h);
  const auto upright = std::find_if(texts.begin(), texts.end(),
                                    [](const gfx::TCanvasCall& c) { return c.Font.Escapement == 900; });
  ASSERT_NE(upright, texts.end());
  EXPECT_EQ(upright->Text, "6000");
  EXPECT_EQ(upright->Args[0], 150 * page.width / 6774 - h / 2);
}

TEST_F(PlanPrinting_, OnlyGirderNamesWhileEveryOutlineIsPrinted) {
  Row(0, {0, 6}, "G1", "W15");
  Row(6, {0, 6}, "G2", "");
  m().Column[0].Name = "C1";
  s.PrtBeam = true;
  s.BeamLetter = 40;
  ASSERT_TRUE(Print());
  EXPECT_EQ(TextsOf(Units(40)), (std::vector<std::string>{"G1", "G2"}));
  // Every outline in black: the wall, the girders (the strip-footing pass
  // finds none) and the column.
  int girders = 0, walls = 0, columns = 0;
  for (const auto& c : page.canvas.CallsNamed("Polyline")) {
    if (c.Pen.Width == s.BeamLine && c.Args.size() == 18) ++girders;
    if (c.Pen.Width == s.WallLine && c.Args.size() == 18) ++walls;
    if (c.Pen.Width == s.ColLine && c.Args.size() == 10) ++columns;
    EXPECT_EQ(c.Pen.Color, gfx::clBlack);
  }
  EXPECT_EQ(girders, 2);
  EXPECT_EQ(walls, 1);
  EXPECT_EQ(columns, 1);
}

TEST_F(PlanPrinting_, NumbersCountGirdersAndWallsFromZeroAndRegionsFromOne) {
  Row(0, {0, 6}, "G1", "W15");
  Row(3, {0, 6}, "G1", "W15");
  Row(6, {0, 6}, "G1", "");
  m().SlabCount = 10;
  for (int i = 0; i < 10; ++i) {
    m().SlabRegion[i].LabelX = 0.5f * i;
    m().SlabRegion[i].LabelY = 1;
  }
  // Region 0 is the lower bay, whose label point is half-way between its
  // corners 0 and 2: ((0 + 6) / 2, (0 + 3) / 2) = (3, 1.5).
  SetRegionOutline(m(), m().SlabRegion[0], {{0, 0}, {6, 0}, {6, 3}, {0, 3}});
  s.PrtGNum = s.PrtWNum = s.PrtSNum = true;
  s.BeamLetter = 40;
  s.WallLetter = 50;
  s.SlabLetter = 70;
  ASSERT_TRUE(Print());
  EXPECT_EQ(TextsOf(Units(40)), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(TextsOf(Units(50)), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(TextsOf(Units(70)),
            (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}));
  // Each region number sits in a circle of radius length x h / 3.5 around its label point.
  const int h = Units(70);
  const int a = PlanRnd(2.0L * h / 3.5L);
  const int px = PlanToScreenX(m(), 3), py = PlanToScreenY(m(), 1.5f);
  const auto text = Texts(h).at(0);
  EXPECT_EQ(text.Args, (std::vector<int>{px - (2 * h) / 4, py - h / 2}));
  bool circle = false;
  for (const auto& c : page.canvas.CallsNamed("Arc")) {
    circle |= c.Args == std::vector<int>{px - a, py - a, px + a + 1, py + a + 1, px + a + 1, py, px + a + 1, py};
  }
  EXPECT_TRUE(circle);
}

TEST_F(PlanPrinting_, RegionNamesPrintOnlyForNamedRegionsOfTheTickedKinds) {
  AddNode(m(), 0, 0);
  AddNode(m(), 10, 10);
  m().SlabCount = 2;
  m().SlabRegion[0].Name = "S1";
  m().SlabRegion[0].LabelX = m().SlabRegion[0].LabelY = 2;
  m().RPlateCount = 1;
  m().RPlateRegion[0].Name = "FS1";
  s.PrtSlab = true;
  s.SlabLetter = 70;
  s.RSlabLetter = 30;
  ASSERT_TRUE(Print());
  EXPECT_EQ(TextsOf(Units(70)), std::vector<std::string>{"S1"});
  EXPECT_TRUE(TextsOf(Units(30)).empty()) << "mat slabs not ticked";
}

// A wide wall or girder on the plan's outer line: its near half lies over
// the grid, only its far half past it. s0 = 3508 / 14310 pixels per mm, so
// 245.1 pixels a metre at 1/100; the title block's top is at
// 4961 - 250 * 4961 / 4720 = 4961 - 262 = 4699 and the plan is centred at
// 4961 / 2 - 100 = 2380. The grid alone, 18.6 m high, is 4560 pixels: from
// 2380 - 2280 = 100 to 4660, above the title block at 1/100. With a member
// 1.0 m wide on the lower or the upper line the plan is 19.1 m: half of it
// 2341 pixels, from 39 to 4721, under the title block, so 1/200.
TEST_F(PlanPrinting_, AWideMemberOnTheOuterLineFitsAboveTheTitleBlock) {
  struct Case {
    const char* what;
    float lineY;
    const char* girder;
    const char* wall;
    std::int32_t denominator;
  };
  const Case cases[] = {
      {"no member", 0, "", "", 100},
      {"a wall on the lower line", 0, "", "W1", 200},
      {"a girder on the lower line", 0, "G1", "", 200},
      {"a wall on the upper line", 18.6f, "", "W1", 200},
      {"a girder on the upper line", 18.6f, "G1", "", 200},
  };
  const int titleTop = page.height - Units(250);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanFixture g;
    TWallLstRec wall{};
    wall.Name = "W1";
    wall.ThickTop = wall.ThickBottom = 1.0f;
    g.m().WallCache = {wall};
    TGirderLstRec girder{};
    girder.Name = "G1";
    girder.WidthA = girder.WidthB = girder.WidthC = 1.0f;
    girder.DepthA = girder.DepthB = girder.DepthC = 0.8f;
    g.m().GirderCache[CurFloor] = {girder};
    const std::int32_t r = AddLine(g.m(), {AddNode(g.m(), 0, c.lineY), AddNode(g.m(), 6, c.lineY)});
    g.m().GBW[r][0].Name = c.girder;
    g.m().GBW[r][0].WName = c.wall;
    AddNode(g.m(), 6, c.lineY == 0 ? 18.6f : 0);
    TPlanPrint p(g.m(), s, page);
    ASSERT_TRUE(p.PrintFramingPlan());
    EXPECT_EQ(s.ScaleDenominator, c.denominator);
    int outlines = 0;
    for (const auto& call : page.canvas.CallsNamed("Polyline")) {
      ++outlines;
      for (std::size_t k = 1; k < call.Args.size(); k += 2) {
        EXPECT_GE(call.Args[k], 0) << call.ToString();
        EXPECT_LT(call.Args[k], titleTop) << call.ToString();
      }
    }
    EXPECT_EQ(outlines, c.denominator == 100 ? 0 : 1);
  }
}

TEST_F(PlanPrinting_, WallLabelStandsHalfAMetreBesideTheCentreLine) {
  Row(0, {0, 6}, "", "W15");
  AddNode(m(), 20, 10);
  s.PrtWall = true;
  s.WallLetter = 50;
  ASSERT_TRUE(Print());
  const int h = Units(50);
  const auto label = Texts(h).at(0);
  EXPECT_EQ(label.Text, "W15");
  const long double sc = m().PrintScale;
  EXPECT_EQ(label.Args[1], m().ViewOriginY - PlanRnd(0.5L * sc * 1000) - h / 2);
  EXPECT_EQ(label.Args[0], PlanRnd(3.0L * sc * 1000 + m().ViewOriginX) - (3 * h) / 4);
}

TEST_F(PlanPrinting_, MemberlessSegmentsPrintUnlessExcludedFromBothRegionKinds) {
  struct Case {
    int slabExcluded, rplateExcluded;
    bool printed;
  };
  for (const Case c : {Case{1, 1, false}, Case{1, 0, true}, Case{0, 1, true}, Case{0, 0, true}}) {
    PlanFixture g;
    const std::int32_t a = AddNode(g.m(), 0, 0), b = AddNode(g.m(), 6, 0);
    AddLine(g.m(), {a, b});
    g.m().SlabSR[0][0].RegionExcludeFlag = c.slabExcluded;
    g.m().RPlateSR[0][0].RegionExcludeFlag = c.rplateExcluded;
    g.m().CurPart = kPartGirders;
    TPlanPrint p(g.m(), s, page);
    p.SetupPlanPrint(0.2L);
    g.m().ViewScale = g.m().PrintScale;
    FszPointsToScreen(g.m());
    page.canvas.Clear();
    p.PrintGBWMember(0, 0, 0);
    EXPECT_EQ(page.canvas.CallsNamed("LineTo").size(), c.printed ? 1u : 0u);
  }
}

TEST_F(PlanPrinting_, MemberlessRunPrintsItsLastSegmentToo) {
  const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 3, 0), c = AddNode(m(), 6, 0);
  AddLine(m(), {a, b, c});
  JoinRun(m(), 0, 0, 1);
  m().CurPart = kPartGirders;
  TPlanPrint p(m(), s, page);
  p.SetupPlanPrint(0.2L);
  m().ViewScale = m().PrintScale;
  FszPointsToScreen(m());
  page.canvas.Clear();
  p.PrintGBWMember(0, 0, 1);
  const auto lines = page.canvas.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Args, (std::vector<int>{m().Points[c].ScreenX, m().Points[c].ScreenY}));
}

TEST_F(PlanPrinting_, NodesPrintInBlackAtTheirLineWidthWithNumbersWhenAsked) {
  AddNode(m(), 0, 0);
  AddNode(m(), 6, 6);
  m().Column[1].Name = "C1";
  m().Column[1].Status = 7;  // highlighted on screen
  s.PrtCNum = true;
  s.ColLine = 5;
  s.ColLetter = 45;
  ASSERT_TRUE(Print());
  EXPECT_EQ(TextsOf(Units(45)), std::vector<std::string>{"1"});
  const auto outline = page.canvas.CallsNamed("Polyline").back();
  EXPECT_EQ(outline.Pen.Width, 5);
  EXPECT_EQ(outline.Pen.Color, gfx::clBlack);
  EXPECT_EQ(page.canvas.Pen.Width, 1) << "pen width back to 1";
}

TEST_F(PlanPrinting_, OpeningsPrintNameTimesCountAtTheirLabelPoint) {
  Row(0, {0, 6}, "", "W15");
  TFixAllRec o{};
  o.Name = " SD1 ";
  o.Multi = 2;
  o.Row = 0;
  o.Seg = 0;
  o.MarkX = 2;
  o.MarkY = -0.5f;
  m().FixAllList.push_back(o);
  s.PrtFix = true;
  s.FixLetter = 35;
  ASSERT_TRUE(Print());
  const auto texts = Texts(Units(35));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "SD1x2");
  const long double sc = m().PrintScale;
  EXPECT_EQ(texts[0].Args[1], m().ViewOriginY - PlanRnd(-0.5L * sc * 1000) - Units(35) / 2);
}

TEST_F(PlanPrinting_, PrintRestoresTheEditorStateAndClearsThePrintingFlag) {
  Row(0, {0, 6}, "G1", "W15");
  m().CurPart = kPartSlabs;
  m().SubMode = 7;
  s.PrtFix = true;
  bool repainted = false;
  m().RepaintPlan = [&] { repainted = true; };
  ASSERT_TRUE(Print());
  EXPECT_EQ(m().CurPart, kPartSlabs);
  EXPECT_EQ(m().SubMode, 7);
  EXPECT_EQ(m().StripFootingPass, 0);
  EXPECT_EQ(PlanPrinting, 0);
  EXPECT_TRUE(repainted);
  EXPECT_FLOAT_EQ(m().ViewScale, m().PrintScale) << "the view keeps the print values until the next paint";
}

TEST_F(PlanPrinting_, MeasuredValuesThatAreNoPositiveNumberPrintNothing) {
  for (const char* text : {"0", "0.000", "-14.3", "abc", "", "1,5"}) {
    s.Measured = text;
    EXPECT_FALSE(Print()) << text;
    long double s0 = 0;
    EXPECT_FALSE(PlanBaseScale(s, page, text, s0)) << text;
  }
  EXPECT_EQ(page.begun, 0);
  EXPECT_FALSE(PrintScaleCheckSheet(page, s, "0"));
  EXPECT_EQ(page.begun, 0);
}

TEST_F(PlanPrinting_, MeasuringSheetStoresItsABLengthAndTheCheckSheetDrawsTenMetres) {
  s.ABLength = 0;
  long double s0 = 0;
  ASSERT_TRUE(PlanBaseScale(s, page, "14.310", s0));
  EXPECT_EQ(EffectiveABLength(s, page), 2 * (page.width / 4)) << "before any measuring sheet";

  PrintScaleMeasureSheet(page, s);
  EXPECT_EQ(page.ended, 1);
  const int xA = page.width / 4, xB = xA + 2 * (page.width / 4);
  EXPECT_EQ(s.ABLength, xB - xA);
  const int yc = page.height / 2;
  auto segment = page.canvas.CallsNamed("LineTo").back();
  EXPECT_EQ(segment.Args, (std::vector<int>{xB, yc}));
  EXPECT_EQ(segment.Pen.Width, 2);
  EXPECT_EQ(page.canvas.CallsNamed("TextOut").at(0).Text,
            "1.　線分A-Bの長さを正確に1/100の縮尺でメートル（ｍ）単位で計測します");

  s.ABLength = 3508;
  ASSERT_TRUE(PrintScaleCheckSheet(page, s, "14.031"));
  EXPECT_EQ(page.ended, 2);
  const long double base = 3508.0L / 14031.0L;
  EXPECT_FLOAT_EQ(s.BaseScale, static_cast<float>(base));
  segment = page.canvas.CallsNamed("LineTo").back();
  EXPECT_EQ(segment.Args, (std::vector<int>{xA + PlanRnd(base * 10000), yc}));
  EXPECT_EQ(page.canvas.CallsNamed("Rectangle").at(0).Args,
            (std::vector<int>{100 * page.width / 6774, Units(100), page.width - 100 * page.width / 6774,
                              page.height - Units(100)}));
}

// The calibration is kept at 600 dpi: on a page of twice the resolution the
// same sheet measures twice the pixels, and a stored A-B length counts double.
TEST_F(PlanPrinting_, CalibrationHoldsOnAFinerDevice) {
  page.dpi = 1200;
  page.width = 14032;  // A4 landscape at 1,200 dpi
  page.height = 9922;
  PrintScaleMeasureSheet(page, s);
  // xB - xA = 2 x (14032 div 4) = 7016 pixels at 1,200 dpi = 3508 at 600.
  EXPECT_EQ(s.ABLength, 3508);
  EXPECT_EQ(EffectiveABLength(s, page), 7016);
  s.ABLength = 3509;
  EXPECT_EQ(EffectiveABLength(s, page), 7018);
  page.dpi = 600;
  EXPECT_EQ(EffectiveABLength(s, page), 3509);
}

TEST_F(PlanPrinting_, PortraitExchangesTheLayoutDivisors) {
  page.landscape = false;
  page.width = 4961;
  page.height = 7016;
  EXPECT_EQ(PlanPrintUnits(page, 100, kAlongWidth), 100 * 4961 / 4720);
  EXPECT_EQ(PlanPrintUnits(page, 100, kAlongHeight), 100 * 7016 / 6774);
}

}  // namespace
}  // namespace vorn::test
