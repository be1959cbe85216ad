// Region labels on the plan box, handed to printing, or registered for the
// composite-member export.
#include <gtest/gtest.h>

#include <vector>

#include "plan/model/plan_drawing.h"
#include "plan/model/region_labels.h"
#include "plan_fixture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Draws the labels of a rectangular region and checks which of three ways a call takes: onto the
// canvas, to the print callback or to the export callback. The fixture stores the same region as
// slab and as RPlate, so both drawing functions meet the same geometry. PlanPrinting is a global
// shared by the tests, which is why it is reset after each one.
class RegionLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    m().ViewOriginX = 100;
    m().ViewOriginY = 400;
    m().ViewScale = 0.05f;  // 50 pixels per metre
    target.Canvas = &canvas;
    for (auto [x, y] : {std::pair{0.f, 0.f}, {4.f, 0.f}, {4.f, 3.f}, {0.f, 3.f}}) AddNode(m(), x, y);
    m().Column[2].SetBackX = 0.5f;
    TFszSlabRec& r = m().SlabRegion[0];
    // 9999 fills the unused outline slots; the four corners written next replace the first ones.
    for (int k = 0; k < 20; ++k) r.SPoint[k] = 9999;
    for (int k = 0; k < 4; ++k) r.SPoint[k] = k;
    // x is 100 + 2.0 * 50 = 200; y runs upwards in the plan, so it is 400 - 1.5 * 50 = 325.
    r.LabelX = 2.0f;  // pixel (200, 325)
    r.LabelY = 1.5f;
    r.Level = -0.1f;
    m().SlabCount = 1;
    m().RPlateRegion[0] = r;
    m().RPlateCount = 1;
  }
  void TearDown() override { PlanPrinting = 0; }
  TFszModel& m() { return f.m(); }
  PlanFixture f;
  gfx::TRecordingCanvas canvas;
  TPlanDrawTarget target;
};

TEST_F(RegionLabels, UnnamedRegionIsADotGreenOrRedWhenSelected) {
  for (auto [status, colour] : {std::pair{0, gfx::clGreen}, {-2, gfx::clRed}, {7, gfx::clRed}}) {
    canvas.Clear();
    m().SlabRegion[0].Status = status;
    DrawSlabLabels(m(), target);
    ASSERT_EQ(canvas.Calls.size(), 1u) << status;
    const gfx::TCanvasCall& c = canvas.Calls[0];
    // The box reaches two pixels to each side of (200,325), with right and bottom one further: 200
    // - 2 = 198 and 200 + 2 + 1 = 203. Equal start and end points make the pie a full disc.
    EXPECT_EQ(c.ToString(), "Pie(198,323,203,328,203,325,203,325)");
    EXPECT_EQ(c.Pen.Color, colour);
    EXPECT_EQ(c.Brush.Color, colour);
    EXPECT_EQ(c.Brush.Style, gfx::bsSolid);
  }
}

TEST_F(RegionLabels, NameIsWrittenInACircle) {
  m().RPlateRegion[0].Name = "MS12";  // 4 bytes
  DrawRPlateLabels(m(), target);
  ASSERT_EQ(canvas.Calls.size(), 2u);
  EXPECT_EQ(canvas.Calls[0].ToString(), "TextOut(190,320,\"MS12\")");
  EXPECT_EQ(canvas.Calls[0].Font.Height, 11);
  EXPECT_EQ(canvas.Calls[0].Font.Name, "ＭＳゴシック");
  EXPECT_EQ(canvas.Calls[0].Brush.Style, gfx::bsClear);
  EXPECT_EQ(canvas.Calls[1].ToString(), "Arc(187,312,214,339,214,325,214,325)") << "radius 13 around the point";
  EXPECT_EQ(canvas.Calls[1].Pen.Color, gfx::clGreen);
}

TEST_F(RegionLabels, EmptyOrStaleCountDrawsNothing) {
  // Region 0 stays filled in, so the count alone must stop the drawing; the negative one is
  // treated like zero.
  for (std::int32_t count : {0, -9999}) {
    m().SlabCount = count;
    DrawSlabLabels(m(), target);
  }
  EXPECT_TRUE(canvas.Calls.empty());
}

TEST_F(RegionLabels, ExportRegistersNamedRegionsWithTheirMovedCorners) {
  std::vector<TPlanExportItem> items;
  target.ExportSlabs = 1;
  target.RegisterItem = [&](const TPlanExportItem& i) { items.push_back(i); };
  m().CurPart = kPartSlabs;
  m().SlabRegion[1] = m().SlabRegion[0];
  m().SlabRegion[1].Name = "S1";
  m().SlabCount = 2;
  DrawSlabLabels(m(), target);
  EXPECT_TRUE(canvas.Calls.empty());
  ASSERT_EQ(items.size(), 1u) << "the unnamed region is skipped";
  const TPlanExportItem& i = items[0];
  EXPECT_EQ(i.Part, kPartSlabs);
  // The index is the region's place in the model, not its place among the registered items.
  EXPECT_EQ(i.Index, 1);
  EXPECT_EQ(i.Name, "S1");
  EXPECT_EQ(i.Level1, -1.0f);
  EXPECT_EQ(i.Level2, -0.1f);
  ASSERT_EQ(i.Points.size(), 4u);
  // Corner 2 stands at x = 4.0 and is set back by 0.5.
  EXPECT_EQ(i.Points[2].x, 4.5f);
  EXPECT_EQ(i.Points[2].y, 3.0f);
  EXPECT_EQ(i.LastSeg - i.FirstSeg + 1, 4) << "the item counts its vertices";
}

TEST_F(RegionLabels, PrintingHandsEachRegionToThePrinter) {
  std::vector<std::int32_t> printed;
  // Region 0 has no name here; printing still passes it on, whereas the export skips unnamed
  // regions.
  target.PrintRPlateLabel = [&](std::int32_t r) { printed.push_back(r); };
  target.ExportRPlates = 1;  // printing comes first
  PlanPrinting = 1;
  DrawRPlateLabels(m(), target);
  EXPECT_EQ(printed, std::vector<std::int32_t>{0});
  EXPECT_TRUE(canvas.Calls.empty());
}

}  // namespace
}  // namespace vorn::test
