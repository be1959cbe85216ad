// Girder and wall runs: outlines with width and eccentricity, ends cut by
// columns and by the members meeting there, their drawing, export and print
// hand-over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/model/member_outlines.h"
#include "plan_fixture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Tests build small floors in a model, call the outline or draw code for a row and a range of its
// segments, and read the result from the program-wide MemberFrame, MemberOutline and MemberRun. An
// outline call overwrites these, so a test must read them before it makes the next one. On the
// canvas a point (x, y) in metres lands at (100 + 50x, 500 - 50y), so (6, 0) becomes (400, 500).
// With no list record a girder comes out 0.3 wide and a wall 0.15.
class MemberOutlines : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    m().CurPart = kPartGirders;
    m().ViewScale = 0.05f;  // 50 pixels per metre
    m().ViewOriginX = 100;
    m().ViewOriginY = 500;
    target.Canvas = &canvas;
  }
  // Both switches are program-wide and outlive the fixture. The run test ends with PlanNoDraw
  // still at 1, which without this reset would carry over into whichever test runs next.
  void TearDown() override {
    PlanPrinting = 0;
    PlanNoDraw = 0;
  }
  TFszModel& m() { return f.m(); }
  // A one-segment girder line between two new nodes.
  std::int32_t Girder(float x0, float y0, float x1, float y1, const char* name) {
    const std::int32_t a = AddNode(m(), x0, y0), b = AddNode(m(), x1, y1);
    const std::int32_t r = AddLine(m(), {a, b});
    // Both names are set so that the same helper can build a wall run once CurPart is kPartWalls.
    m().GBW[r][0].Name = name;
    m().GBW[r][0].WName = name;
    return r;
  }
  // The record is appended, not replaced, so two calls with one name would leave two records of
  // that name in the cache.
  void Column(std::int32_t node, const char* name, float size) {
    m().Column[node].Name = name;
    auto c = Named<TColumnLstRec>(name);
    c.Shape = 1;
    c.SizeX = c.SizeY = size;
    m().ColumnCache[2].push_back(c);
  }
  PlanFixture f;
  gfx::TRecordingCanvas canvas;
  TPlanDrawTarget target;
};

// Seen along the run, points 0 and 3 are the start and end of the right side, 4 and 7 the end and
// start of the left side. A positive offset moves the run to its left. From x 6 to 0 with offset
// 0.1 the centre line goes to y -0.1, so the sides lie at -0.1 + 0.15 = 0.05 and -0.1 - 0.15 =
// -0.25.
TEST_F(MemberOutlines, FrameOfAStraightGirderAroundItsCentreLine) {
  struct Case {
    float x0, x1, offset;
    float y0, y7;  // sides at the start: right, left
  };
  // Left to right the offset side is up, right to left it is down.
  for (const Case& c : {Case{0, 6, 0, -0.15f, 0.15f}, Case{6, 0, 0.1f, 0.05f, -0.25f}}) {
    // Each case gets its own model, so its line is row 0 again.
    PlanFixture g;
    const std::int32_t a = AddNode(g.m(), c.x0, 0), b = AddNode(g.m(), c.x1, 0);
    AddLine(g.m(), {a, b});
    g.m().GBW[0][0].Name = "G1";
    g.m().GBW[0][0].GFaceOffset = c.offset;
    g.m().CurPart = kPartGirders;
    FszMemberOutline(g.m(), 0, 0, 0);
    EXPECT_NEAR(MemberFrameX[0], c.x0, 1e-6);
    EXPECT_NEAR(MemberFrameX[3], c.x1, 1e-6);
    EXPECT_NEAR(MemberFrameY[0], c.y0, 1e-6);
    EXPECT_NEAR(MemberFrameY[3], c.y0, 1e-6);
    EXPECT_NEAR(MemberFrameY[7], c.y7, 1e-6);
    EXPECT_NEAR(MemberFrameY[8], -c.offset, 1e-6) << "label on the centre line";
    for (int i : {0, 3, 4, 7}) {
      EXPECT_EQ(MemberOutlineX[i], MemberFrameX[i]) << "nothing cuts at unnamed nodes";
      EXPECT_EQ(MemberOutlineY[i], MemberFrameY[i]);
    }
    EXPECT_EQ(MemberOutlineX[1], MemberOutlineX[0]);
    EXPECT_EQ(MemberOutlineY[6], MemberOutlineY[7]);
  }
}

// Half of the 0.6 column lies on the run's side of node 1, so both sides end at 6 - 0.3 = 5.7.
TEST_F(MemberOutlines, GirderStopsAtTheColumnFace) {
  Girder(0, 0, 6, 0, "G1");
  Column(1, "C1", 0.6f);
  FszMemberOutline(m(), 0, 0, 0);
  EXPECT_FLOAT_EQ(MemberOutlineX[3], 5.7f);
  EXPECT_FLOAT_EQ(MemberOutlineX[4], 5.7f);
  EXPECT_FLOAT_EQ(MemberOutlineX[0], 0.0f);
  EXPECT_EQ(m().UpperColumnPass, 0);
}

// The upper side passes over the column's corner and never meets its face. It is cut where the
// face's line, prolonged, crosses it, which keeps the end square at 5.7.
TEST_F(MemberOutlines, SideThatMissesTheColumnIsCutOnTheLengthenedEdge) {
  Girder(0, 0, 6, 0, "G1");
  m().GBW[0][0].GFaceOffset = 0.35f;  // sides at y 0.2 and 0.5; the column reaches 0.3
  Column(1, "C1", 0.6f);
  FszMemberOutline(m(), 0, 0, 0);
  EXPECT_FLOAT_EQ(MemberOutlineX[3], 5.7f);
  EXPECT_FLOAT_EQ(MemberOutlineX[4], 5.7f);
}

TEST_F(MemberOutlines, WallOnAPedestalOnlyNodeIsNotCutByItsColumn) {
  m().CurPart = kPartWalls;
  Girder(0, 0, 6, 0, "W1");
  Column(0, "C1", 0.6f);
  // Only the column's BottomLevel differs between the two passes: with -5555 the wall starts at
  // the node itself, with 9999 at the column face, 0.6 / 2 = 0.3 further on.
  for (auto [level, x] : {std::pair{-5555.0f, 0.0f}, {9999.0f, 0.3f}}) {
    m().Column[0].BottomLevel = level;
    FszMemberOutline(m(), 0, 0, 0);
    EXPECT_FLOAT_EQ(MemberOutlineX[0], x) << level;
    EXPECT_FLOAT_EQ(MemberOutlineY[7], 0.075f) << "wall thickness 0.15";
  }
}

TEST_F(MemberOutlines, BeamIsCutAtTheSideOfTheGirderItMeets) {
  // G1 runs through node 1 on two segments; beam B1 ends at node 1.
  const std::int32_t n0 = AddNode(m(), 0, -3), n1 = AddNode(m(), 0, 0), n2 = AddNode(m(), 0, 3);
  AddLine(m(), {n0, n1, n2});
  // Joining makes the two segments one run, so G1 passes through node 1 instead of ending there.
  // B1 therefore stops at G1's near side, x = -0.15.
  JoinRun(m(), 0, 0, 1);
  m().GBW[0][0].Name = m().GBW[0][1].Name = "G1";
  const std::int32_t n3 = AddNode(m(), -6, 0);
  AddLine(m(), {n3, n1});
  m().GBW[1][0].Name = "B1";
  FszMemberOutline(m(), 1, 0, 0);
  EXPECT_FLOAT_EQ(MemberOutlineX[3], -0.15f);
  EXPECT_FLOAT_EQ(MemberOutlineX[4], -0.15f);
  ASSERT_EQ(MemberRun.Junctions.size(), 2u) << "both segments of G1 meet the node";
  EXPECT_EQ(MemberRun.Junctions[0].Code, kJunctionCuts);

  FszMemberOutline(m(), 0, 0, 1);  // the girder is not cut by the beam
  EXPECT_FLOAT_EQ(MemberOutlineY[0], -3.0f);
  EXPECT_FLOAT_EQ(MemberOutlineY[3], 3.0f);
}

// With equal names the row number settles which girder gives way. Row 0 is lengthened past the
// node by half the other's width, to x 0.15, and row 1 is cut at y 0.15, so the corner is covered
// once, with no gap or overlap.
TEST_F(MemberOutlines, OfTwoEqualGirdersTheLowerRowRunsThroughTheOther) {
  const std::int32_t k = AddNode(m(), 0, 0), a = AddNode(m(), -6, 0), b = AddNode(m(), 0, 6);
  AddLine(m(), {a, k});
  AddLine(m(), {b, k});
  m().GBW[0][0].Name = m().GBW[1][0].Name = "G1";
  FszMemberOutline(m(), 0, 0, 0);
  EXPECT_EQ(MemberRun.Junctions.at(0).Code, kJunctionExtends);
  EXPECT_FLOAT_EQ(MemberOutlineX[3], 0.15f) << "row 0 reaches the far side of row 1";
  EXPECT_FLOAT_EQ(MemberOutlineX[4], 0.15f);
  FszMemberOutline(m(), 1, 0, 0);
  EXPECT_EQ(MemberRun.Junctions.at(0).Code, kJunctionCuts);
  EXPECT_FLOAT_EQ(MemberOutlineY[3], 0.15f) << "row 1 stops at the near side of row 0";
  EXPECT_FLOAT_EQ(MemberOutlineY[4], 0.15f);
}

TEST_F(MemberOutlines, EveryMemberAtANodeCountsBeyondTwenty) {
  const std::int32_t k = AddNode(m(), 0, 0), a = AddNode(m(), -6, 0);
  AddLine(m(), {a, k});
  m().GBW[0][0].Name = "B1";
  // Twenty beams end at the node; they would let B1 run through ...
  for (int i = 0; i < 20; ++i) {
    const std::int32_t e = AddNode(m(), 0, 3.0f + i);
    const std::int32_t r = AddLine(m(), {e, k});
    m().GBW[r][0].Name = "B2";
  }
  // ... but the twenty-first member, a girder passing through, cuts it.
  const std::int32_t s = AddNode(m(), 3, -3), t = AddNode(m(), -3, 3);
  // Added last, so the girder comes after the twenty beams. Its two segments bring the junctions
  // to 20 + 2 = 22.
  const std::int32_t r = AddLine(m(), {s, k, t});
  JoinRun(m(), r, 0, 1);
  m().GBW[r][0].Name = m().GBW[r][1].Name = "G1";
  FszMemberOutline(m(), 0, 0, 0);
  EXPECT_EQ(MemberRun.Junctions.size(), 22u);
  // Cut at the diagonal girder's near side (0.15 m * sqrt 2 across), not
  // run through the twenty beams.
  EXPECT_NEAR(MemberOutlineX[3], 0.15f - 0.15f * std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(MemberOutlineX[4], -0.15f - 0.15f * std::sqrt(2.0f), 1e-4);
}

// On this arc about the origin points 0 to 3 follow the inner side, radius 5 - 0.15 = 4.85, and 4
// to 7 the outer one, 5.15. The label point lies on the centre line halfway round, at 45 degrees.
TEST_F(MemberOutlines, ArcRunOutlineAndLabelPoint) {
  const std::int32_t a = AddNode(m(), 5, 0), b = AddNode(m(), 0, 5);
  AddLine(m(), {a, b}, 2, 5.0f, 0, 0);
  m().GBW[0][0].Name = "G1";
  FszMemberOutline(m(), 0, 0, 0);
  EXPECT_NEAR(MemberOutlineX[0], 4.85f, 1e-4);
  EXPECT_NEAR(MemberOutlineY[0], 0.0f, 1e-4);
  EXPECT_NEAR(MemberOutlineX[7], 5.15f, 1e-4);
  EXPECT_NEAR(MemberOutlineY[3], 4.85f, 1e-4);
  EXPECT_NEAR(MemberOutlineY[4], 5.15f, 1e-4);
  EXPECT_NEAR(MemberFrameX[8], 5 * std::sqrt(0.5f), 1e-3);
  EXPECT_NEAR(MemberFrameY[8], 5 * std::sqrt(0.5f), 1e-3);

  DrawGBWMember(m(), target, 0, 0, 0);
  EXPECT_EQ(canvas.CallsNamed("Arc").size(), 2u);
  EXPECT_EQ(canvas.CallsNamed("Arc")[0].Args[0], 100 - 242) << "inner side radius 4.85 m";
}

TEST_F(MemberOutlines, DrawingColoursLabelAndStripFootingPass) {
  Girder(0, 0, 6, 0, "G1");
  target.NameLabels = true;
  target.PartItemIndex = 1;
  DrawGBWMember(m(), target, 0, 0, 0);
  auto lines = canvas.CallsNamed("Polyline");
  ASSERT_EQ(lines.size(), 1u);
  // Eight outline points and the first again to close the figure. The sides at y -0.15 and 0.15
  // fall on 507.5 and 492.5, drawn as 508 and 492.
  EXPECT_EQ(lines[0].ToString(), "Polyline(100,508,100,508,400,508,400,508,400,492,400,492,100,492,100,492,100,508)");
  EXPECT_EQ(lines[0].Pen.Color, gfx::clBlack);
  const auto texts = canvas.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].ToString(), "TextOut(245,495,\"G1\")");

  struct Case {
    float topLevel;
    std::int32_t subMode, status;
    gfx::TColor colour;
  };
  // A start level of 1 turns the run fuchsia in sub-mode 3, while 9999 leaves it black. Status -2
  // wins over the level colour, as the third case has both.
  for (const Case& c : {Case{1.0f, 3, 0, gfx::clFuchsia}, Case{9999.0f, 3, 0, gfx::clBlack},
                        Case{1.0f, 3, -2, gfx::clYellow}}) {
    canvas.Clear();
    m().GBW[0][0].TopLevelSt = c.topLevel;
    m().SubMode = c.subMode;
    m().GBW[0][0].Status = c.status;
    DrawGBWMember(m(), target, 0, 0, 0);
    EXPECT_EQ(canvas.CallsNamed("Polyline").at(0).Pen.Color, c.colour) << c.topLevel << " " << c.status;
  }

  // Strip footings: G1 has none, FG1 has NF1 (0.9 wide).
  auto g1 = Named<TGirderLstRec>("G1");
  g1.WidthB = 0.3f;
  auto fg1 = Named<TGirderLstRec>("FG1");
  fg1.WidthB = 0.4f;
  TNunoLstRec none{}, nf{};
  // A girder record and its strip-footing record stand at the same position of the two caches. The
  // name なし marks a girder without a footing, and such a run draws nothing in this pass.
  none.StripFootingName = "なし";
  nf.StripFootingName = "NF1";
  m().GirderCache[2] = {g1};
  m().NunoCache[2] = {none};
  m().GirderCache[1] = {fg1};
  m().NunoCache[1] = {nf};
  auto foot = Named<TFootingLstRec>("NF1");
  foot.SizeX = 0.9f;
  m().FootingCache = {foot};
  Girder(0, 3, 6, 3, "FG1");
  m().StripFootingPass = 1;
  canvas.Clear();
  DrawGBWMember(m(), target, 0, 0, 0);
  EXPECT_TRUE(canvas.Calls.empty()) << "G1 has no strip footing";
  DrawGBWMember(m(), target, 1, 0, 0);
  lines = canvas.CallsNamed("Polyline");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Pen.Color, gfx::clNavy);
  // The width comes from the footing record, not from the girder's 0.4: the lower side lies at 3 -
  // 0.45 = 2.55 m, which is 127.5 pixels above the origin.
  EXPECT_EQ(lines[0].Args[1], 500 - 128) << "0.9 m wide";
  EXPECT_TRUE(canvas.CallsNamed("TextOut").empty()) << "no labels in the strip-footing pass";
  m().StripFootingPass = 0;
}

// Any segment of a run finds the whole run: asked for segment 1, the call handles 0 to 1. The
// results fit first * 1000 + last, giving 1 for that run and 2002 for segment 2, which stays apart
// because it was not joined, although it has the same name.
TEST_F(MemberOutlines, RunsAreFoundThenDrawnPrintedOrOnlyWalked) {
  const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 3, 0), c = AddNode(m(), 6, 0), d = AddNode(m(), 9, 0);
  AddLine(m(), {a, b, c, d});
  JoinRun(m(), 0, 0, 1);
  for (int s = 0; s < 3; ++s) m().GBW[0][s].Name = "G1";
  EXPECT_EQ(FindDrawGBWRun(m(), target, 0, 1), 1);
  EXPECT_FLOAT_EQ(MemberOutlineX[3], 6.0f) << "the run ends at node c";
  EXPECT_EQ(canvas.CallsNamed("Polyline").size(), 1u);

  std::vector<std::int32_t> printed;
  target.PrintGBWMember = [&](std::int32_t r, std::int32_t first, std::int32_t last) {
    printed = {r, first, last};
  };
  PlanPrinting = 1;
  canvas.Clear();
  EXPECT_EQ(FindDrawGBWRun(m(), target, 0, 2), 2002);
  EXPECT_EQ(printed, (std::vector<std::int32_t>{0, 2, 2}));
  PlanPrinting = 0;
  PlanNoDraw = 1;
  EXPECT_EQ(FindDrawGBWRun(m(), target, 0, 0), 1);
  // The canvas was last cleared before the print call, so this covers printing as well as the walk
  // without drawing.
  EXPECT_TRUE(canvas.Calls.empty());
}

// The start level comes from the segment itself. The end level was not set there, so the list
// record supplies it. Point 7 lies at half the record's width, 0.4 / 2 = 0.2.
TEST_F(MemberOutlines, ExportRegistersTheRunInsteadOfDrawing) {
  Girder(0, 0, 6, 0, "G1");
  m().GBW[0][0].TopLevelSt = -0.1f;
  auto g1 = Named<TGirderLstRec>("G1");
  g1.WidthA = g1.WidthB = g1.WidthC = 0.4f;
  g1.TopLevel = -0.05f;
  m().GirderCache[2] = {g1};
  std::vector<TPlanExportItem> items;
  target.ExportGirders = 1;
  target.RegisterItem = [&](const TPlanExportItem& i) { items.push_back(i); };
  DrawGBWMember(m(), target, 0, 0, 0);
  EXPECT_TRUE(canvas.Calls.empty());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Part, kPartGirders);
  EXPECT_EQ(items[0].ShapeCode, 0);
  EXPECT_EQ(items[0].Level1, -0.1f);
  EXPECT_EQ(items[0].Level2, -0.05f) << "the girder's default level";
  EXPECT_EQ(items[0].ArcData[2], 9999.0f);
  ASSERT_EQ(items[0].Points.size(), 8u);
  EXPECT_FLOAT_EQ(items[0].Points[7].y, 0.2f);
}

}  // namespace
}  // namespace vorn::test
