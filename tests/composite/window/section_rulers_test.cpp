// The rulers of the vertical section and the girder's level labels: ticks,
// names and distances of the run marks, the floor levels with their names
// and storey heights, and the girder's top and bottom from the floor level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_tables.h"
#include "composite/complex_project.h"
#include "composite/section_plan.h"
#include "composite/window/views/cross_section_view.h"
#include "composite/window/views/section_rulers.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Three floors of 3.0 (floor 1), 3.5 and 4.0 m; 0.1 px/mm, x = 0 at
// column 100, level 0 at row 1000.
class SectionRulers : public ::testing::Test {
 protected:
  SectionRulers() : plan(3, {3.0f, 3.5f, 4.0f}) {
    m().CurFloor = 2;
    v.SectionPixPerMm = 0.1f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 1000;
  }
  TComplexModel& m() { return plan.m; }
  void Mark(float position, const char* tag) {
    TGirderRunRec r;
    r.Position = position;
    r.Tag = tag;
    m().SectionGridMarks[2].push_back(r);
  }
  std::vector<std::pair<std::string, std::vector<int>>> Texts() const {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    for (const gfx::TCanvasCall& call : c.CallsNamed("TextOut")) out.push_back({call.Text, call.Args});
    return out;
  }

  SectionPlan plan;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
};

TEST_F(SectionRulers, TheLengthRulerNamesTheMarksAndMeasuresBetweenThem) {
  Mark(0, "X1");
  Mark(2.5f, "");  // no line crosses there: no tick, not measured
  Mark(5.0f, "setbk");
  Mark(6.0f, "X2");
  DrawLengthRuler(c, m(), v, 30);
  // Ticks at 100 + Round(p x 100): 100, 600, 700, over the whole height.
  std::vector<int> ticks;
  const auto lines = c.CallsNamed("LineTo");
  for (const gfx::TCanvasCall& l : lines) {
    if (l.Args[1] == 30) ticks.push_back(l.Args[0]);
  }
  EXPECT_EQ(ticks, (std::vector<int>{100, 600, 700}));
  // Texts on row 15 - 5 = 10, centred by Round(length x (8 - 2) / 2):
  // "X1" at 100 - 6; "5000" between 100 and 600 at 350 - 12; "." at 600 - 3;
  // "1000" at 650 - 12; "X2" at 700 - 6.
  const std::vector<std::pair<std::string, std::vector<int>>> expected = {
      {"X1", {94, 10}}, {"5000", {338, 10}}, {".", {597, 10}}, {"1000", {638, 10}}, {"X2", {694, 10}}};
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(lines.front().Pen.Color, gfx::clBlue);
}

TEST_F(SectionRulers, LevelNamesTakeTheStoreyOfTheFloorAbove) {
  struct Case {
    const char* above;
    bool top;
    const char* name;
  };
  const Case cases[] = {{"1F/2G", false, "1"},     {"B1F/1G", false, "B1"}, {"PH1F/PRG", false, "PH1"},
                        {"基礎", false, "基礎"},   {"2f/3g", false, "2"},   {"F/G", false, ""},
                        {"3F", false, "3"},        {"1F/2G", true, "R"}};
  for (const Case& k : cases) EXPECT_EQ(LevelName(k.above, k.top), k.name) << k.above;
}

TEST_F(SectionRulers, TheLevelRulerDrawsEachLevelWithItsNameAndTheStoreyAbove) {
  FloorNames[2] = "1F/2G";
  FloorNames[3] = "2F/3G";
  DrawLevelRuler(c, m(), v, 40);
  // Levels 3.0, 6.5, 10.5 m: rows 700, 350, -50. Storey heights above
  // floors 1 and 2 ("3.500", "4.000", 5 characters), none above the top:
  // left 2, top (y2 - y) / 2 + y - Round(2.5) = -175 + 700 - 2 and -200 + 350 - 2.
  const std::vector<std::pair<std::string, std::vector<int>>> expected = {
      {"3.500", {2, 523}}, {" 1SL ", {3, 695}}, {"4.000", {2, 148}}, {" 2SL ", {3, 345}}, {" RSL ", {3, -55}}};
  EXPECT_EQ(Texts(), expected);
  // The storey lines up the middle column 20.
  EXPECT_NE(c.Log().find("MoveTo(20,700)\nLineTo(20,350)"), std::string::npos) << c.Log();
}

TEST_F(SectionRulers, TheLabelsGiveTheGirdersTopAndBottomFromTheFloorLevel) {
  // The girders of floor 2 lie at 3.0 + 3.5 = 6.5 m; one 0.8 deep with its
  // top 50 mm below: 6.45 ... 5.65.
  const std::int32_t a = plan.Node(0, 0), b = plan.Node(6, 0);
  plan.Segment(2, 0, "Y1", a, b);
  m().SelectedMember = plan.Member(2, 2, "G1", 0, {{0, -0.2f}, {6, -0.2f}, {6, 0.2f}, {0, 0.2f}}, 0, 0);
  TSectionPartRec part{};
  part.Kind = kSectionGirder;
  part.Name = "G1";
  for (const auto& [x, y] : {std::pair{0.0f, 6.45f}, {0.0f, 5.65f}, {6.0f, 5.65f}, {6.0f, 6.45f}}) {
    TSectionPointRec p{};
    p.X = x;
    p.Y = y;
    m().SectionPoints[2].push_back(p);
  }
  part.EndPoint = 4;
  m().SectionMembers[2].push_back(part);
  m().CurSectionPart = 0;
  BuildMashiSection(m(), v, 180);
  DrawGirderSlLabels(c, m(), v);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].first, "G1 梁天SL-50  梁底SL-850");
  EXPECT_EQ(texts[0].second, (std::vector<int>{0, 0}));
  // Without a girder cut: nothing.
  c.Clear();
  m().SelectedMember = kNoIndex;
  BuildMashiSection(m(), v, 180);
  DrawGirderSlLabels(c, m(), v);
  EXPECT_TRUE(c.Calls.empty());
}

// The window's side of the origin mark.
class OriginHost : public ScriptedHost {
 public:
  void ShowLengthOrigin(bool fromGridMark) override { shown.push_back(fromGridMark); }
  std::vector<bool> shown;
};

TEST_F(SectionRulers, TheOriginOfTheRangeIsMarkedRedAndItsSourceShown) {
  OriginHost host;
  m().Host = &host;
  Mark(0, "X1");
  DrawLengthRuler(c, m(), v, 30);
  EXPECT_TRUE(host.shown.empty());  // not set yet: no mark
  const std::size_t before = c.Calls.size();
  v.MashiOrigin = 2.0f;
  v.MashiOriginSet = true;
  v.EdgeIsGridMark = true;
  DrawLengthRuler(c, m(), v, 30);
  // Three pixels wide at 100 + 200 = 300, over the whole height.
  std::vector<int> red;
  for (std::size_t i = before; i < c.Calls.size(); ++i) {
    const gfx::TCanvasCall& call = c.Calls[i];
    if (call.Name == "LineTo" && call.Pen.Color == gfx::clRed) red.push_back(call.Args[0]);
  }
  EXPECT_EQ(red, (std::vector<int>{299, 300, 301}));
  EXPECT_EQ(host.shown, (std::vector<bool>{true}));
}

TEST_F(SectionRulers, TheRangeShowsItsStartTicksThenItsLengthOnceTheEndIsSet) {
  // One face from level 3.1 to 3.0: rows 690 and 700.
  v.WorkMashi.FaceCount = 1;
  v.WorkMashi.FaceZ[0][0] = 3.1f;
  v.WorkMashi.FaceZ[0][1] = 3.0f;
  v.MashiEnd = 3.5f;
  DrawMashiRangeV(c, v);  // an end without a start: nothing
  EXPECT_TRUE(c.Calls.empty());
  v.MashiStart = 1.0f;
  v.MashiEnd = kNotSet;
  DrawMashiRangeV(c, v);
  // Start at column 200: three ticks from row 690 to 700, green, no text.
  EXPECT_EQ(c.Log(), "MoveTo(199,690)\nLineTo(199,700)\nMoveTo(200,690)\nLineTo(200,700)\nMoveTo(201,690)\nLineTo(201,700)\n");
  EXPECT_EQ(c.Calls.back().Pen.Color, 0x008000);
  c.Clear();
  v.MashiEnd = 3.5f;
  DrawMashiRangeV(c, v);
  // Both ticks (column 450 at the end), the top and bottom lines three rows
  // thick from 200 to 450, and "L=2500" at (200 + 125, 690 + 5).
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 12u);
  EXPECT_NE(c.Log().find("MoveTo(200,689)\nLineTo(450,689)"), std::string::npos) << c.Log();
  EXPECT_NE(c.Log().find("MoveTo(200,701)\nLineTo(450,701)"), std::string::npos) << c.Log();
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].first, "L=2500");
  EXPECT_EQ(texts[0].second, (std::vector<int>{325, 695}));
}

}  // namespace
}  // namespace vorn::test
