// Openings and slits on the wall elevation and their labels on the plan:
// snapping to the step, opening shapes, slit lines, the plan dot and the
// plan labels, on the composite model's project (floor 2).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite/complex_project.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/elevation_fixtures.h"
#include "composite/window/views/plan_fixture_labels.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// The composite model's project open on floor 2, with a plan scale for an 800 x 600 box and a
// round elevation scale, drawn into a recording canvas. On the elevation a point (x, y) in metres
// falls at column 100 + 1000x and row 3000 - 1000y, so level 2.5 is row 500; the pixel numbers in
// the tests come from this.
class Elevation : public ::testing::Test {
 protected:
  Elevation() : m(p.Open()) {
    m.CurFloor = 2;
    CalcPlanExtent(m, v);
    CalcPlanScale(v, 800, 600);
    // One pixel a millimetre on the elevation, level 0 at row 3000.
    v.SectionPixPerMm = 1.0f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 3000;
  }
  // Looks a size up by its list name. ADD_FAILURE is used since gtest's ASSERT macros need a void
  // function; the front record then only satisfies the return type, so the list must not be empty.
  const TFixSizeRec& size(const char* name) {
    for (const TFixSizeRec& s : m.Data.FixSizeList) {
      if (s.ListName == name) return s;
    }
    ADD_FAILURE() << name;
    return m.Data.FixSizeList.front();
  }
  // Declared before m, because members are initialised in this order and m is bound to what
  // p.Open() returns.
  ComplexProject p;
  TComplexModel& m;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
};

TEST_F(Elevation, TheCursorSnapsToTheChosenStepHalvesToEven) {
  struct Case {
    int pixel;
    float steps;
    float at;
  };
  // The position in metres times the steps is rounded to a whole number and divided back: column
  // 1351 is 1.251 m, 12.51 steps, so 13 and 1.3 m. The row gives 2.5 m, a whole number of steps in
  // every case.
  const Case cases[] = {
      {1334, 10.0f, 1.2f},     // "100mm": 1.234 m
      {1334, 100.0f, 1.23f},   // "10mm"
      {1334, 1000.0f, 1.234f}, // "1mm"
      {1350, 10.0f, 1.2f},     // 12.5 steps: to the even 12
      {1450, 10.0f, 1.4f},     // 13.5 steps: to the even 14
      {1349, 10.0f, 1.2f},
      {1351, 10.0f, 1.3f},
  };
  for (const Case& k : cases) {
    m.StepFactor = k.steps;
    ASSERT_TRUE(SnapElevationPos(m, v, k.pixel, 3000 - 2500));
    EXPECT_FLOAT_EQ(v.ViewCursorX, k.at) << k.pixel << " / " << k.steps;
    EXPECT_FLOAT_EQ(v.ViewCursorY, 2.5f);
  }
  // A value no snap here would give, so a write by either refused call shows in the last check:
  // the first lacks a step, the second a scale.
  v.ViewCursorX = 7;
  m.StepFactor = 0;
  EXPECT_FALSE(SnapElevationPos(m, v, 500, 500));
  m.StepFactor = 10;
  v.SectionPixPerMm = 0;
  EXPECT_FALSE(SnapElevationPos(m, v, 500, 500));
  EXPECT_EQ(v.ViewCursorX, 7.0f) << "nothing changes without a scale";
}

TEST_F(Elevation, ACircleIsItsCircleAndAnArchedHeadThreeEdgesAndItsArc) {
  // Runs before size() hands any record to the drawing.
  BuildFixSizeOutlines(m);
  c.Brush.Style = gfx::bsSolid;
  DrawFixSizeOutline(c, v, size("CR1"), 2.0f, 1.0f);
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Name, "Pie");
  // Radius X[2] = 0.6 m round (2, 1): columns 100 + 1400 ... 100 + 2600.
  EXPECT_EQ(c.Calls[0].Args[0], 1500);
  EXPECT_EQ(c.Calls[0].Args[2], 2700);
  c.Clear();
  c.Brush.Style = gfx::bsClear;
  DrawFixSizeOutline(c, v, size("AR1"), 2.0f, 1.0f);
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 3u);
  EXPECT_EQ(c.CallsNamed("Arc").size(), 1u);
  c.Clear();
  DrawFixSizeOutline(c, v, size("AW1"), 2.0f, 1.0f);
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 4u);
  EXPECT_TRUE(c.CallsNamed("Arc").empty());
}

TEST_F(Elevation, SlitsAreThreeLinesThickenedByTheirPositionCode) {
  struct Case {
    std::int32_t code;
    int dx, dy;
  };
  // Pixel shift per pass for each code. Rows grow downward, so dy = -1 is up. Codes 8 and 11 shift
  // as 0 and 3 do; 12 and -1 shift nothing, and the three lines coincide.
  const Case cases[] = {{0, 1, 0}, {1, 0, -1}, {2, -1, 0}, {3, 0, 1}, {8, 1, 0}, {11, 0, 1}, {12, 0, 0}, {-1, 0, 0}};
  for (const Case& k : cases) {
    v.SlitPosCode = k.code;
    c.Clear();
    DrawSlitV(c, v, 0, 1.0f, 0.5f, 1.0f, 2.5f);
    const auto lines = c.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 3u);
    for (int pass = 0; pass < 3; ++pass) {
      // With code 1 the passes end at (1100, 500), (1100, 499) and (1100, 498).
      EXPECT_EQ(lines[pass].Args, (std::vector<int>{1100 + pass * k.dx, 500 + pass * k.dy})) << k.code;
      EXPECT_EQ(lines[pass].Pen.Color, gfx::clGreen);
    }
  }
  c.Clear();
  // The third argument picks the colour, 0 green and 1 red; the position code is still -1 from the
  // loop.
  DrawSlitV(c, v, 1, 0, 0, 1, 0);
  EXPECT_EQ(c.CallsNamed("LineTo")[0].Pen.Color, gfx::clRed);
}

TEST_F(Elevation, TheDotOnThePlanFollowsTheWallAndTakesTheOldOneAway) {
  // G1 lies on line "Y1" from node 0 (0, 0) to node 1 (5, 0).
  m.SelectedMember = MemberNamed(m, 2, "G1");
  // The first call finds no old dot and draws one pie. The second repeats that pie, which in XOR
  // mode restores the pixels, then draws the new one: three in all. A negative position counts
  // back from the line's end, 5 - 1 = 4.
  ShowElevationPosOnPlan(c, m, v, 2.0f);
  ShowElevationPosOnPlan(c, m, v, -1.0f);  // from the line's end: (4, 0)
  const auto pies = c.CallsNamed("Pie");
  ASSERT_EQ(pies.size(), 3u);
  const TPlanTransform t = v.Plan();
  const int x2 = t.ToPixelX(2), x4 = t.ToPixelX(4), y0 = t.ToPixelY(0);
  EXPECT_EQ(pies[0].Args[0], x2 - 2);
  EXPECT_EQ(pies[1].Args, pies[0].Args) << "the old dot drawn again to take it away";
  // A box five pixels wide and high round the point; both radial points are the same, which makes
  // the pie a full disc.
  EXPECT_EQ(pies[2].Args, (std::vector<int>{x4 - 2, y0 - 2, x4 + 3, y0 + 3, x4 + 3, y0, x4 + 3, y0}));
  EXPECT_EQ(pies[2].Pen.Mode, gfx::pmXor);
  EXPECT_EQ(pies[2].Brush.Color, gfx::clAqua);
  c.Clear();
  // Without a picked member nothing is drawn, not even the old dot again.
  m.SelectedMember = kNoIndex;
  ShowElevationPosOnPlan(c, m, v, 1.0f);
  EXPECT_TRUE(c.Calls.empty());
}

TEST_F(Elevation, PlanLabelsOfOpeningsAndSlits) {
  auto& fixes = m.Data.FloorFixes[2];
  ASSERT_GE(fixes.size(), 2u);
  fixes[0].Mark = 1;
  fixes[1].Mark = 0;
  fixes[0].MarkX = 1;
  fixes[0].MarkY = 5;
  DrawPlanFixLabels(c, m, v);
  const auto texts = c.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), fixes.size());
  EXPECT_EQ(texts[0].Text, fixes[0].Name.str());
  EXPECT_EQ(texts[0].Font.Color, gfx::clWhite);
  EXPECT_EQ(texts[0].Brush.Color, gfx::clRed);
  EXPECT_EQ(texts[1].Font.Color, gfx::clFuchsia);
  EXPECT_EQ(texts[1].Brush.Color, gfx::clWhite);
  const TPlanTransform t = v.Plan();
  // Half the text width at 6 pixels a character: a name of four starts 12 pixels left of the mark.
  const int half = static_cast<int>(fixes[0].Name.str().size()) * 3;
  EXPECT_EQ(texts[0].Args, (std::vector<int>{t.ToPixelX(1) - half, t.ToPixelY(5) - 4}));

  auto& slits = m.Data.FloorSlits[2];
  ASSERT_FALSE(slits.empty());
  // A copy, not a reference: the list is cleared below and refilled from this record with only the
  // code changed.
  const TRegSlitRec slit = slits[0];
  struct Case {
    std::int32_t code;
    const char* text;
  };
  slits.clear();
  for (const Case& k : {Case{0, "V"}, Case{1, "H"}, Case{10, "V"}, Case{11, "H"}, Case{12, ""}, Case{-1, ""}}) {
    slits.push_back(slit);
    slits.back().SlitPosition = k.code;
  }
  c.Clear();
  DrawPlanSlitLabels(c, m, v);
  std::vector<std::string> got;
  for (const auto& call : c.CallsNamed("TextOut")) got.push_back(call.Text);
  // Codes 12 and -1 still make a TextOut call, with an empty text, so there is one call per slit.
  EXPECT_EQ(got, (std::vector<std::string>{"V", "H", "V", "H", "", ""}));
}

TEST_F(Elevation, ThePlanShowsTheLabelsInModesTwoAndThree) {
  // Collects every text recorded so far, so the comparisons below also fail if the plan writes
  // anything besides the labels.
  const auto labels = [&] {
    std::vector<std::string> texts;
    for (const auto& call : c.CallsNamed("TextOut")) texts.push_back(call.Text);
    return texts;
  };
  m.EditMode = kComplexModeSlit;
  DrawPlanView(c, m, v);
  const auto& slits = m.Data.FloorSlits[2];
  std::vector<std::string> want;
  // Parity matches the label only for codes that have a letter; 12 would give "V" here but is
  // drawn empty.
  for (const TRegSlitRec& s : slits) want.push_back(s.SlitPosition % 2 ? "H" : "V");
  EXPECT_EQ(labels(), want);
  // Openings while 伏図内に開口名称を表示 is ticked.
  std::vector<std::string> names;
  for (const TFixAllRec& f : m.Data.FloorFixes[2]) names.push_back(f.Name.str());
  for (bool shown : {true, false}) {
    // Needed because labels() reads the whole record; the slit letters or the previous pass would
    // otherwise be counted again.
    c.Clear();
    m.EditMode = kComplexModeOpening;
    v.CheckBox8Checked = shown;
    DrawPlanView(c, m, v);
    EXPECT_EQ(labels(), shown ? names : std::vector<std::string>{}) << shown;
  }
}

}  // namespace
}  // namespace vorn::test
