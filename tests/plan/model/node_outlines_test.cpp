// Node outlines (footings and column shapes with eccentricity and rotation),
// their drawing in two passes, and their export registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/model/node_outlines.h"
#include "plan/model/node_shapes.h"
#include "plan_fixture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Each test names the one node at (2, 3), fills the list caches where sizes matter, and calls
// either FszNodeOutline, which leaves its result in the program-wide NodeOutlineX, NodeOutlineY
// and NodeShape, or DrawFszColumn, which also draws or registers it. The next outline call
// overwrites those values. On the canvas the node lies at (200, 700), since x is 100 * 2 and y is
// 1000 - 100 * 3.
class NodeOutlines : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    m().ViewScale = 0.1f;  // 100 pixels per metre
    m().ViewOriginX = 0;
    m().ViewOriginY = 1000;
    m().CurPart = kPartNodes;
    node = AddNode(m(), 2.0f, 3.0f);
    target.Canvas = &canvas;
  }
  TFszModel& m() { return f.m(); }
  void Name(const char* name) { m().Column[node].Name = name; }
  // Measures the spread of the first n values, so a size can be checked wherever the outline lies.
  float Extent(const float* v, int n) {
    return *std::max_element(v, v + n) - *std::min_element(v, v + n);
  }
  PlanFixture f;
  std::int32_t node = 0;
  gfx::TRecordingCanvas canvas;
  TPlanDrawTarget target;
};

// The first letter of the name picks the kind of shape: C gives a column of 0.5 x 0.5, F a footing
// of 1.0 x 1.0, and the shape code of the other kind is set to not applicable.
TEST_F(NodeOutlines, UnlistedMembersTakeTheDefaultSizes) {
  Name("C1");
  FszNodeOutline(m(), node);
  EXPECT_FLOAT_EQ(NodeOutlineX[0], 1.75f);
  EXPECT_FLOAT_EQ(NodeOutlineY[0], 2.75f);
  EXPECT_FLOAT_EQ(NodeOutlineX[2], 2.25f);
  EXPECT_FLOAT_EQ(NodeOutlineY[2], 3.25f);
  EXPECT_EQ(NodeOutlineX[11], NodeOutlineX[3]) << "points 4 to 11 repeat point 3";
  EXPECT_EQ(NodeShape.FootShape, kShapeNotApplicable);
  EXPECT_FLOAT_EQ(MemberFrameX[8], 2.0f) << "part 1: the centre is the label point";

  Name("F1");
  FszNodeOutline(m(), node);
  EXPECT_FLOAT_EQ(Extent(NodeOutlineX, 12), 1.0f);
  EXPECT_FLOAT_EQ(Extent(NodeOutlineY, 12), 1.0f);
  EXPECT_EQ(NodeShape.ColShape, kShapeNotApplicable);
}

TEST_F(NodeOutlines, FootingCornerCutIsAChamferOrANotch) {
  auto foot = Named<TFootingLstRec>("F2");
  foot.SizeX = foot.SizeY = 2.0f;
  foot.CutCX = foot.CutCY = 0.2f;  // bottom-left corner
  Name("F2");
  for (std::int32_t shape : {1, 3}) {
    foot.Shape = shape;
    m().FootingCache = {foot};
    FszNodeOutline(m(), node);
    EXPECT_FLOAT_EQ(NodeOutlineX[0], 1.0f) << shape;
    EXPECT_FLOAT_EQ(NodeOutlineY[0], 2.2f) << shape;
    EXPECT_FLOAT_EQ(NodeOutlineX[1], 1.2f) << shape;
    EXPECT_FLOAT_EQ(NodeOutlineY[1], shape == 3 ? 2.2f : 2.0f) << "chamfer or square notch";
    EXPECT_FLOAT_EQ(NodeOutlineX[2], 1.2f) << shape;
    EXPECT_FLOAT_EQ(NodeOutlineY[2], 2.0f) << shape;
    EXPECT_FLOAT_EQ(NodeOutlineX[5], 3.0f) << "the other corners are uncut";
    EXPECT_FLOAT_EQ(NodeOutlineY[5], 2.0f);
  }
}

// SizeX is the radius here, not the diameter: 0.4 m gives 40 pixels to each side of (200, 700).
// Start and end of the arc are the same point, which draws the full circle, and that point stays
// at angle zero although the node has a rotation and an axis angle.
TEST_F(NodeOutlines, CircularColumnIsDrawnWithItsRadiusWhateverItsRotation) {
  auto c = Named<TColumnLstRec>("C2");
  c.Shape = 2;
  c.SizeX = 0.4f;
  m().ColumnCache[2] = {c};
  Name("C2");
  m().Column[node].Rotation = 0.25f;
  m().Column[node].AxisAngle = 0.1f;
  DrawFszColumn(m(), target, node);
  const auto arcs = canvas.CallsNamed("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].ToString(), "Arc(160,660,240,740,240,700,240,700)");
  EXPECT_EQ(arcs[0].Pen.Color, gfx::clMaroon);
}

// An arc-sided column uses the points after the four corners for other values: centre, apex,
// radius and bounding rectangle. Code that walks all twelve as corners would go wrong for this
// shape.
TEST_F(NodeOutlines, ArcSidedAndTrapezoidColumns) {
  auto arc = Named<TColumnLstRec>("C3");
  arc.Shape = 3;
  arc.SizeX = 0.6f;
  arc.SizeY = 0.4f;
  arc.SizeZ = 0.1f;  // arc height: radius (0.3^2 + 0.1^2) / 0.2 = 0.5
  auto trap = Named<TColumnLstRec>("C4");
  trap.Shape = 4;
  trap.SizeX = 0.6f;
  trap.SizeY = 0.4f;
  trap.SizeZ = 0.2f;
  m().ColumnCache[2] = {arc, trap};

  Name("C3");
  DrawFszColumn(m(), target, node);
  // Total depth 0.5 centred on the node: straight part from y 2.75 to 3.15.
  EXPECT_FLOAT_EQ(NodeOutlineY[1], 2.75f);
  // The depth is 0.4 + 0.1 = 0.5, so the shape reaches from 2.75 to 3.25 and its straight part
  // ends 0.1 below the apex. The arc centre is 3.25 - 0.5 = 2.75, which falls on the bottom edge
  // with these sizes.
  EXPECT_FLOAT_EQ(NodeOutlineY[0], 3.15f);
  EXPECT_FLOAT_EQ(NodeOutlineY[4], 2.75f) << "arc centre";
  EXPECT_FLOAT_EQ(NodeOutlineY[5], 3.25f) << "apex";
  EXPECT_FLOAT_EQ(NodeOutlineX[7], 0.5f);
  EXPECT_FLOAT_EQ(NodeOutlineY[8], 3.25f) << "bounding rectangle";
  ASSERT_EQ(canvas.CallsNamed("Polyline").size(), 1u);
  // Four points, left open: three straight sides, with the arc as the fourth.
  EXPECT_EQ(canvas.CallsNamed("Polyline")[0].Args.size(), 8u);
  const auto arcs = canvas.CallsNamed("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].ToString(), "Arc(150,675,250,775,230,685,170,685)") << "from corner 3 over the apex to corner 0";

  Name("C4");
  FszNodeOutline(m(), node);
  EXPECT_FLOAT_EQ(NodeOutlineX[2], 1.9f) << "the far side is 0.2 wide";
  EXPECT_FLOAT_EQ(NodeOutlineY[2], 3.2f);
  EXPECT_FLOAT_EQ(NodeOutlineX[3], 1.7f);
}

// After a quarter turn the column measures 0.4 along x and 0.6 along y, and the face rules must
// use these turned sizes. The centre moves by 0.4 / 2 - 0.1 = 0.1 in x and by 0.6 / 2 - 0.05 =
// 0.25 in y. With the sizes not exchanged the offsets would be 0.2 and 0.15.
TEST_F(NodeOutlines, QuarterTurnExchangesTheSizesOfTheEccentricity) {
  auto c = Named<TColumnLstRec>("C6");
  c.SizeX = 0.6f;
  c.SizeY = 0.4f;
  m().ColumnCache[2] = {c};
  Name("C6");
  TFszColumnRec& n = m().Column[node];
  n.Rotation = 0.25f;
  n.FaceRuleX = 1;  // left face 0.1 left of the node, against the exchanged 0.4
  n.FaceOffsetX = 0.1f;
  n.FaceRuleY = 2;  // bottom face 0.05 below the node, against the exchanged 0.6
  n.FaceOffsetY = 0.05f;
  FszNodeOutline(m(), node);
  EXPECT_FLOAT_EQ(NodeShape.OffsetX, 0.1f);
  EXPECT_FLOAT_EQ(NodeShape.OffsetY, 0.25f);
  EXPECT_NEAR(*std::min_element(NodeOutlineX, NodeOutlineX + 4), 1.9f, 1e-5) << "left face";
  EXPECT_NEAR(*std::min_element(NodeOutlineY, NodeOutlineY + 4), 2.95f, 1e-5) << "bottom face";
  EXPECT_NEAR(Extent(NodeOutlineX, 4), 0.4f, 1e-5);

  // Rule 3 takes the given offsets as they are, sign included, and no size enters into them.
  n.FaceRuleX = n.FaceRuleY = 3;
  n.FaceOffsetX = 0.07f;
  n.FaceOffsetY = -0.03f;
  FszNodeOutline(m(), node);
  EXPECT_EQ(NodeShape.OffsetX, 0.07f);
  EXPECT_EQ(NodeShape.OffsetY, -0.03f);
}

// The offset is turned with the node's axis: a quarter turn takes (0.2, 0) to (0, 0.2), so the
// centre moves up instead of to the right.
TEST_F(NodeOutlines, EccentricityFollowsTheNodeAxis) {
  Name("C1");
  TFszColumnRec& n = m().Column[node];
  n.FaceRuleX = 3;
  n.FaceOffsetX = 0.2f;
  n.AxisAngle = 0.25f;
  FszNodeOutline(m(), node);
  EXPECT_NEAR(NodeShape.CentreX, 2.0f, 1e-5);
  EXPECT_NEAR(NodeShape.CentreY, 3.2f, 1e-5);
}

TEST_F(NodeOutlines, ColumnAboveAFootingIsDrawnInASecondPass) {
  Name("F1");
  m().UpperColumnCount = 1;
  // The whole record is copied first, so the column above starts at the node's exact position. The
  // new name has to follow, as the copy would overwrite it.
  m().UpperColumn[0] = m().Column[node];
  m().UpperColumn[0].Name = "C1";
  struct Case {
    std::int32_t floor;
    float upperX;
    std::size_t polylines;
  };
  // The column above is drawn only when it stands over the node and the floor fits. 2 mm of
  // difference in x is already too much, and on floor 3 the same column is left out.
  for (const Case& c : {Case{2, 2.0f, 2}, Case{2, 2.002f, 1}, Case{3, 2.0f, 1}}) {
    canvas.Clear();
    CurFloor = c.floor;
    m().UpperColumn[0].X = c.upperX;
    DrawFszColumn(m(), target, node);
    const auto lines = canvas.CallsNamed("Polyline");
    ASSERT_EQ(lines.size(), c.polylines) << c.floor << " " << c.upperX;
    EXPECT_EQ(lines[0].Args.size(), 26u) << "twelve corners and back";
    EXPECT_EQ(lines[0].Pen.Color, gfx::clNavy);
    if (c.polylines == 2) {
      EXPECT_EQ(lines[1].Args.size(), 10u) << "the 0.5 x 0.5 column above";
    }
  }
  EXPECT_EQ(m().UpperColumnPass, 0);
}

// The first draw also ends the erase state, so the second one, with nothing set in between, shows
// the column in its usual colour.
TEST_F(NodeOutlines, NodeToBeErasedIsDrawnInTheBackgroundOnce) {
  Name("C1");
  m().Column[node].Status = -200;
  DrawFszColumn(m(), target, node);
  ASSERT_FALSE(canvas.Calls.empty());
  EXPECT_EQ(canvas.CallsNamed("Polyline")[0].Pen.Color, kPlanBackground);
  canvas.Clear();
  DrawFszColumn(m(), target, node);
  EXPECT_EQ(canvas.CallsNamed("Polyline")[0].Pen.Color, gfx::clRed);
}

TEST_F(NodeOutlines, ExportRegistersNodesAndTheColumnAboveInsteadOfDrawing) {
  std::vector<TPlanExportItem> items;
  target.ExportNodes = 1;
  target.RegisterItem = [&](const TPlanExportItem& i) { items.push_back(i); };
  Name("F1");
  m().Column[node].BottomLevel = -1.5f;
  m().UpperColumnCount = 1;
  m().UpperColumn[0] = m().Column[node];
  m().UpperColumn[0].Name = "C1";
  const std::int32_t dummy = AddNode(m(), 8, 8);
  m().Column[dummy].Name = "DummyN";
  auto c = Named<TColumnLstRec>("C2");
  c.Shape = 2;
  c.SizeX = 0.3f;
  m().ColumnCache[2] = {c};
  const std::int32_t round = AddNode(m(), 5, 5);
  m().Column[round].Name = "C2";
  // Three nodes give three items, but not one each: F1 registers itself and the column above it,
  // DummyN registers nothing, and C2 registers a circle.
  for (std::int32_t i : {node, dummy, round}) DrawFszColumn(m(), target, i);
  EXPECT_TRUE(canvas.CallsNamed("Polyline").empty());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Part, 1);
  EXPECT_EQ(items[0].FirstSeg, 0);
  EXPECT_EQ(items[0].Level2, -1.5f);
  EXPECT_EQ(items[0].Name, "F1");
  EXPECT_EQ(items[1].Part, kExportPartUpperColumn);
  EXPECT_EQ(items[1].FirstSeg, -1);
  EXPECT_EQ(items[1].Name, "C1");
  EXPECT_EQ(items[2].ShapeCode, kExportCircleItem);
  // DummyN takes no number, so the third node is number 1. The column above has -1 instead of a
  // number.
  EXPECT_EQ(items[2].FirstSeg, 1);
  EXPECT_EQ(items[2].CircleX, 5.0f);
  EXPECT_EQ(items[2].CircleRadius, 0.3f);
}

TEST_F(NodeOutlines, NameLabelOnlyWithTheNameBox) {
  Name("C12");
  DrawFszColumn(m(), target, node);
  EXPECT_TRUE(canvas.CallsNamed("TextOut").empty());
  target.NameLabels = true;
  DrawFszColumn(m(), target, node);
  const auto texts = canvas.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  // The text starts 7 pixels left of and 5 above the node's point (200, 700).
  EXPECT_EQ(texts[0].ToString(), "TextOut(193,695,\"C12\")");
  EXPECT_EQ(texts[0].Font.Height, 12);
  EXPECT_EQ(texts[0].Font.Escapement, 0);
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// Turned points are kept for inputs seen before: whatever came between, the
// same five inputs give the same bits again, and inputs that differ in one
// bit alone (a sign of zero, the last bit of the turn) are each turned on
// their own.
TEST(TurnShapePoints, RepeatedInputsGiveTheSameBits) {
  // Rx and Ry keep the result of the first call, for comparison with the second.
  struct TTurn {
    float X, Y, Cx, Cy;
    long double Turn;
    float Rx = 0, Ry = 0;
  };
  // The fixed seed repeats the same inputs in each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
  std::uniform_real_distribution<double> fraction(-1.0, 1.0);
  std::vector<TTurn> turns;
  for (int i = 0; i < 6000; ++i) {
    TTurn t{coordinate(random), coordinate(random), coordinate(random), coordinate(random), fraction(random)};
    if (i % 5 == 0) t.Turn = 0.0L;
    if (i % 7 == 0) t.Turn = -0.0L;
    // The special cases overwrite one another in this order, so an index divisible by both 5 and 7
    // gets the negative zero. Here the turn is one step above that of the entry before; the first
    // entry has none before it and starts from 0.25.
    if (i % 11 == 0) t.Turn = std::nextafter(turns.empty() ? 0.25L : turns.back().Turn, 2.0L);
    if (i % 13 == 0) t.X = t.Cx;
    if (i % 13 == 0) t.Y = t.Cy;
    turns.push_back(t);
  }
  for (TTurn& t : turns) {
    // TurnShapePoint changes its point in place, so it works on copies and X and Y stay as inputs
    // for the second round.
    t.Rx = t.X;
    t.Ry = t.Y;
    TurnShapePoint(t.Rx, t.Ry, t.Cx, t.Cy, t.Turn);
  }
  // Shuffling puts other turns between the two calls for an input, so a kept result may have been
  // replaced by then and must come out the same when computed again.
  std::shuffle(turns.begin(), turns.end(), random);
  for (const TTurn& t : turns) {
    float x = t.X, y = t.Y;
    TurnShapePoint(x, y, t.Cx, t.Cy, t.Turn);
    // Compared by bytes, because == would take 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&x, &t.Rx, sizeof x), 0);
    EXPECT_EQ(std::memcmp(&y, &t.Ry, sizeof y), 0);
  }
  // A point on its centre stays; a quarter turn of (1, 0) about the origin gives (0, 1).
  float x = 3.0f, y = 4.0f;
  TurnShapePoint(x, y, 3.0f, 4.0f, 0.3L);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(y, 4.0f);
  x = 1.0f;
  y = 0.0f;
  TurnShapePoint(x, y, 0.0f, 0.0f, 0.25L);
  EXPECT_NEAR(x, 0.0f, 1e-6f);
  EXPECT_NEAR(y, 1.0f, 1e-6f);
}

// The outlines kept while a memo lives: given back as computed, computed
// again for a node forgotten (its name changed) and for another model.
TEST(NodeOutlineMemoTest, GivesBackWhatItComputedAndForgetsWhatItIsTold) {
  std::mt19937 random(1025);
  PlanFixture f, g;
  SetFloors(3, 0, 2);
  RandomFloor(f.m(), random);
  // The second model is a copy, so until node 1 is renamed the two differ only in which model they
  // are.
  g.m() = f.m();
  TFszModel& a = f.m();
  TFszModel& b = g.m();
  a.CurPart = b.CurPart = kPartGirders;
  struct Outline {
    std::vector<float> points;
    std::string name;
    bool operator==(const Outline& o) const {
      return points.size() == o.points.size() &&
             std::memcmp(points.data(), o.points.data(), points.size() * sizeof(float)) == 0 && name == o.name;
    }
  };
  // The outline must be copied out at once, because the next call overwrites the program-wide
  // arrays. The twelve x values come first, then the twelve y values.
  auto outline = [](TFszModel& m, std::int32_t node) {
    FszNodeOutline(m, node);
    Outline o{std::vector<float>(NodeOutlineX, NodeOutlineX + 12), NodeShape.Name};
    o.points.insert(o.points.end(), NodeOutlineY, NodeOutlineY + 12);
    return o;
  };
  const std::int32_t n = a.ColumnCount;
  ASSERT_GT(n, 3);
  std::int32_t column = 3;  // a column: its outline is kept whatever the order of the calls
  while (column < n && a.Column[column].Name.view().substr(0, 1) != "C") ++column;
  ASSERT_LT(column, n);
  // Computed with no memo: the floor as built, node 2 renamed, the column
  // unnamed, and another model's node.
  std::vector<Outline> built;
  for (std::int32_t node = 0; node < n; ++node) built.push_back(outline(a, node));
  const std::string name2 = a.Column[2].Name.str(), columnName = a.Column[column].Name.str();
  // The new name has to differ from the present one, or the renaming would change nothing.
  const char* renamed = name2 == "C2" ? "F1" : "C2";
  a.Column[2].Name = renamed;
  const Outline renamedOutline = outline(a, 2);
  a.Column[2].Name = name2;
  a.Column[column].Name = "";
  const Outline unnamed = outline(a, column);
  a.Column[column].Name = columnName;
  b.Column[1].Name = "C2";
  const Outline other = outline(b, 1);
  // If a changed name happened to give the same outline, the checks below could not tell a kept
  // result from a fresh one.
  ASSERT_FALSE(renamedOutline == built[2]);
  ASSERT_FALSE(unnamed == built[column]);
  {
    const TNodeOutlineMemo memo;
    // The first round can fill the memo and the second read from it. Both must match what was
    // computed before the memo existed.
    for (int time = 0; time < 2; ++time) {
      for (std::int32_t node = 0; node < n; ++node) ASSERT_EQ(outline(a, node), built[node]) << node;
    }
    // Renamed and forgotten: computed again.
    a.Column[2].Name = renamed;
    // The memo is told after the name has changed and before the outline is asked for again.
    ForgetNodeOutline(2);
    EXPECT_EQ(outline(a, 2), renamedOutline);
    // Renamed and not forgotten: the kept outline.
    a.Column[column].Name = "";
    // The memo does not notice a changed name by itself. Code that edits a node while a memo lives
    // must call ForgetNodeOutline, or it gets the old outline.
    EXPECT_EQ(outline(a, column), built[column]);
    // Another model: its own outlines.
    EXPECT_EQ(outline(b, 1), other);
  }
}

}  // namespace
}  // namespace vorn::test
