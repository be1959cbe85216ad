// The plan's view transform with its half-to-even rounding, and the name
// labels of girders, walls and wall openings.
#include <gtest/gtest.h>

#include <vector>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/model/member_name_labels.h"
#include "plan/model/plan_view_transform.h"
#include "plan_fixture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

TEST(PlanViewTransform, RoundsHalvesToEvenAndFlipsY) {
  PlanFixture f;
  TFszModel& m = f.m();
  m.ViewScale = 0.5f;  // 500 pixels per metre
  m.ViewOriginX = 10;
  m.ViewOriginY = 300;
  struct Case {
    float metres;
    int pixels;
  };
  // At 500 pixels per metre 0.005 m is 2.5 pixels and goes to 2, while 0.007 m is 3.5 and goes to
  // 4. The negative case shows that a half goes to the even number on both sides of zero, not
  // towards one side.
  for (const Case& c : {Case{0.005f, 2}, Case{0.007f, 4}, Case{-0.005f, -2}, Case{1.0f, 500}}) {
    EXPECT_EQ(PlanToScreenX(m, c.metres), 10 + c.pixels) << c.metres;
    EXPECT_EQ(PlanToScreenY(m, c.metres), 300 - c.pixels) << c.metres;
  }
  m.GridXCount = 2;
  m.GridYCount = 1;
  m.Lattice[1].X = 0.2f;
  m.Lattice[1].Y = 0.1f;
  AddNode(m, 0.1f, 0.1f);
  m.Points[0].DX = 0.1f;
  m.Points[0].PixelDX = 7;  // pixel offsets are added only when drawn
  // A point's DX counts in metres before scaling: 0.1 + 0.1 = 0.2 m gives 10 + 100 = 110, the same
  // pixel as the lattice point at 0.2 m.
  FszGridToScreen(m);
  FszPointsToScreen(m);
  EXPECT_EQ(m.Lattice[1].ScreenX, 110);
  EXPECT_EQ(m.Lattice[1].ScreenY, 250);
  EXPECT_EQ(m.Points[0].ScreenX, 110);
  EXPECT_EQ(m.Points[0].ScreenY, 250);
}

// One girder of 6 m on floor 1 that also carries a wall, so a test picks the label by setting
// CurPart. Its middle, 3 m, falls on pixel 100 + 150 = 250.
class NameLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 1);
    m().ViewScale = 0.05f;
    m().ViewOriginX = 100;
    m().ViewOriginY = 500;
    target.Canvas = &canvas;
    target.NameLabels = true;
    const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 6, 0);
    AddLine(m(), {a, b});
    m().GBW[0][0].Name = "G1";
    m().GBW[0][0].WName = "W1";
    auto g1 = Named<TGirderLstRec>("G1");
    TNunoLstRec nf{};
    nf.StripFootingName = "NF1";
    m().GirderCache[1] = {g1};
    m().NunoCache[1] = {nf};
    NameLabelX = 3.0f;
    NameLabelY = 0.0f;
  }
  TFszModel& m() { return f.m(); }
  // Gathers the texts drawn since the canvas was last cleared, so a test clears it between two
  // drawings.
  std::vector<std::string> Texts() {
    std::vector<std::string> t;
    for (const auto& c : canvas.CallsNamed("TextOut")) t.push_back(c.ToString());
    return t;
  }
  PlanFixture f;
  gfx::TRecordingCanvas canvas;
  TPlanDrawTarget target;
};

TEST_F(NameLabels, GirderLabelCarriesItsStripFootingOnTheFoundationFloor) {
  m().CurPart = kPartGirders;
  target.PartItemIndex = 1;
  // The text starts left of pixel 250 by two and a half pixels per character, fraction dropped: 17
  // for the seven characters here, 5 for "G1". The quarter turn becomes a font escapement of 900
  // tenths of a degree.
  DrawFszMemberName(m(), target, 0, 0, 0, 0.25f);
  ASSERT_EQ(Texts(), std::vector<std::string>{"TextOut(233,495,\"G1(NF1)\")"});
  EXPECT_EQ(canvas.Calls.back().Font.Escapement, 900);
  EXPECT_EQ(canvas.Calls.back().Font.Color, gfx::clBlack);

  canvas.Clear();
  CurFloor = 2;
  // The girder has to be listed on floor 2 as well; the strip footing stays with floor 1, so the
  // label loses its bracket.
  m().GirderCache[2] = m().GirderCache[1];
  DrawFszMemberName(m(), target, 0, 0, 0, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"TextOut(245,495,\"G1\")"});

  canvas.Clear();
  target.NameLabels = false;
  DrawFszMemberName(m(), target, 0, 0, 0, 0);
  EXPECT_TRUE(canvas.Calls.empty());
}

TEST_F(NameLabels, WallNameOrItsOpeningsWithTheirCounts) {
  m().CurPart = kPartWalls;
  target.PartItemIndex = 2;
  DrawFszMemberName(m(), target, 0, 0, 0, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"TextOut(245,495,\"W1\")"});

  canvas.Clear();
  m().SubMode = 4;
  auto opening = [](const char* name, float x) {
    TFixAllRec o{};
    o.Name = name;
    o.MarkX = x;
    return o;
  };
  // The second entry differs from the first only by a leading space and is still counted with it,
  // giving "x2".
  m().FixAllList = {opening("1.800*2.000", 1), opening(" 1.800*2.000", 1), opening("900*2000", 2),
                    opening("AW1", 4)};
  // Opening labels stand at their own MarkX, not at NameLabelX: the one at 2 m starts at 200 - 25
  // = 175.
  DrawFszMemberName(m(), target, 0, 0, 0, 0.25f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"TextOut(133,495,\"1.8*2x2\")", "TextOut(175,495,\"900*2000x1\")",
                                                "TextOut(288,495,\"AW1x1\")"}));
  EXPECT_EQ(canvas.Calls.back().Font.Escapement, 0) << "opening labels are not turned";
}

TEST(OpeningLabelText, TrailingZerosOfEachNumber) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Zeros go only behind a decimal point, and the point goes too when nothing is left behind it;
  // the zeros of "900" belong to the number and stay.
  for (const Case& c : {Case{"1.800*2.000", "1.8*2"}, Case{"900*2000", "900*2000"}, Case{"AW1", "AW1"},
                        Case{"0.750*1.20", "0.75*1.2"}}) {
    EXPECT_EQ(OpeningLabelText(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace vorn::test
