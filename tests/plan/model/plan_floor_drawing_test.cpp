// A whole floor drawn through the one drawing path: on the recording canvas
// (the calls in the order of a repaint) and on an image a reviewer can open
// ("plan_floor.png" in the test's working folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <iostream>
#include <random>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/model/composite_export.h"
#include "plan/model/export_geometry.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_printing.h"
#include "plan/model/region_labels.h"
#include "plan/model/region_tracing.h"
#include "plan_fixture.h"
#include "recording_print_page.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Walls, girders, strip footings, nodes and slab labels, as the plan box paints them.
void DrawFloor(TFszModel& m, TPlanDrawTarget& t) {
  const std::int32_t saved = m.CurPart;
  auto runs = [&] {
    for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
      std::int32_t s = 0;
      while (s < m.GBWMemberNum[r]) s = FindDrawGBWRun(m, t, r, s) % 1000 + 1;
    }
  };
  m.CurPart = kPartWalls;
  runs();
  m.CurPart = kPartGirders;
  runs();
  m.StripFootingPass = 1;
  runs();
  m.StripFootingPass = 0;
  m.CurPart = saved;
  for (std::int32_t i = 0; i < m.ColumnCount; ++i) DrawFszColumn(m, t, i);
  DrawSlabLabels(m, t);
}

class FloorDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    TFszModel& m = f.m();
    m.ViewScale = 0.06f;  // 60 pixels per metre
    m.ViewOriginX = 60;
    m.ViewOriginY = 440;
    m.CurPart = kPartSlabs;
    // Three by two bays of 3 m.
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) AddNode(m, x * 3.0f, y * 3.0f);
    }
    for (int y = 0; y < 3; ++y) AddLine(m, {y * 4, y * 4 + 1, y * 4 + 2, y * 4 + 3});
    for (int x = 0; x < 4; ++x) AddLine(m, {x, x + 4, x + 8});
    for (int r = 0; r < m.GBWGroupnumber; ++r) {
      for (int s = 0; s < m.GBWMemberNum[r]; ++s) m.GBW[r][s].Name = r == 0 ? "G2" : "G1";
    }
    m.GBW[3][0].WName = m.GBW[3][1].WName = "W1";
    auto c1 = Named<TColumnLstRec>("C1");
    c1.Shape = 1;
    c1.SizeX = c1.SizeY = 0.6f;
    auto c2 = Named<TColumnLstRec>("C2");
    c2.Shape = 2;
    c2.SizeX = 0.35f;
    m.ColumnCache[2] = {c1, c2};
    auto g2 = Named<TGirderLstRec>("G2");
    g2.WidthA = g2.WidthB = g2.WidthC = 0.45f;
    g2.DepthB = 0.9f;
    m.GirderCache[2] = {g2};
    for (int i = 0; i < m.ColumnCount; ++i) m.Column[i].Name = "C1";
    m.Column[5].Name = "C2";
    m.Column[6].Name = "";
    MakeSlabRegions(m);
    m.SlabRegion[0].Name = "S1";
    m.SlabRegion[4].Name = "S12";
    m.SlabRegion[4].Status = -2;
  }
  PlanFixture f;
};

TEST_F(FloorDrawing, RecordedCallsFollowTheRepaintOrder) {
  ASSERT_EQ(f.m().SlabCount, 6);
  gfx::TRecordingCanvas canvas;
  TPlanDrawTarget t;
  t.Canvas = &canvas;
  DrawFloor(f.m(), t);
  std::vector<std::string> order;
  for (const auto& c : canvas.Calls) {
    if (order.empty() || order.back() != c.Name) order.push_back(c.Name);
  }
  // Member outlines (polylines), the circular column (an arc) among the
  // nodes, then the labels: two named, four dots.
  EXPECT_EQ(canvas.CallsNamed("Pie").size(), 4u);
  EXPECT_EQ(canvas.CallsNamed("TextOut").size(), 2u);
  const auto lines = canvas.CallsNamed("Polyline");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].Pen.Color, gfx::clBlue) << "walls first";
  EXPECT_EQ(order.back(), "Pie");
  // Two one-segment wall runs, 17 girder runs and 10 column outlines (one
  // node is unnamed, one column is round).
  EXPECT_EQ(lines.size(), 2u + 17u + 10u);
}

TEST_F(FloorDrawing, PictureOfTheFloor) {
  gfx::TBitmap bitmap(800, 520);
  TPlanDrawTarget t;
  t.Canvas = &bitmap.Canvas();
  t.NameLabels = true;
  t.PartItemIndex = 1;
  // An arc girder bulging to the right of the plan, from node 3 to node 11.
  const std::int32_t arc = AddLine(f.m(), {3, 11}, 2, 3.0f, 9.0f, 3.0f);
  f.m().GBW[arc][0].Name = "G1";
  DrawFloor(f.m(), t);
  const std::string path = (std::filesystem::current_path() / "plan_floor.png").string();
  ASSERT_TRUE(bitmap.SaveToPng(path));
  std::cout << "plan picture: " << path << "\n";
  // The left face of the column at node 1 (3, 0), and the arc girder's
  // outer side crossing the X axis of its centre at 12.15 m.
  EXPECT_EQ(bitmap.Pixel(60 + 180 - 18, 440 + 5), gfx::clMaroon);
  bool outerSide = false;
  for (int x = 60 + 726; x <= 60 + 732; ++x) outerSide = outerSide || bitmap.Pixel(x, 440 - 180) == gfx::clBlack;
  EXPECT_TRUE(outerSide);
}

std::string Bits(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return std::to_string(b) + " ";
}

std::string ExportDump(const TComplexExport& ex) {
  std::string s;
  for (const TComplexItemRec& it : ex.Items) {
    s += std::to_string(it.ShapeCode) + " " + std::to_string(it.Part) + " " + it.Name.str() + " " +
         std::to_string(it.Index) + " " + std::to_string(it.FirstSeg) + " " + std::to_string(it.SegCount) + " " +
         Bits(it.Level1) + Bits(it.Level2) + Bits(it.Area) + Bits(it.LabelX) + Bits(it.LabelY);
    for (const TExportVertex& v : it.Vertices) s += Bits(v.X) + Bits(v.Y) + Bits(v.CentreX) + Bits(v.CentreY) + Bits(v.Radius);
    s += "\n";
  }
  return s;
}

// The drawing, the export and the printed plan with each node's outline kept
// for the pass, call for call and byte for byte the same as with every
// outline computed at every member end.
TEST(OutlinesKeptForAPass, DrawingExportAndPrintAreTheSameAsComputedAfresh) {
  std::mt19937 random(102);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    SetFloors(3, 0, 2);
    const std::mt19937 floorRandom = random;
    PlanFixture f;
    RandomFloor(f.m(), random);
    std::string logs[2], exports[2], prints[2];
    float levels[2];
    for (int kept = 0; kept < 2; ++kept) {
      TNodeOutlineMemo::Enabled = kept == 1;
      TFszModel& m = f.m();
      // Both ways start from the same program-wide values.
      LookupLevel = 0;
      m.CurPart = kPartGirders;
      gfx::TRecordingCanvas canvas;
      TPlanDrawTarget t;
      t.Canvas = &canvas;
      t.NameLabels = true;
      t.PartItemIndex = 1;
      std::vector<TFszColumnRec> nodes(m.Column, m.Column + m.ColumnCount);
      {
        const TNodeOutlineMemo outlines;
        DrawFloor(m, t);
      }
      logs[kept] = canvas.Log(true);
      levels[kept] = LookupLevel;
      // The deleted nodes lose their names in the paint; the export starts
      // from the same nodes either way.
      std::copy(nodes.begin(), nodes.end(), m.Column);
      LookupLevel = 0;
      TComplexExport ex;
      RegisterComplexItems(m, ex);
      exports[kept] = ExportDump(ex);
      std::copy(nodes.begin(), nodes.end(), m.Column);
    }
    // The printed plan with every label, each way from the floor as built (a
    // print takes long: the first round only).
    for (int kept = 0; kept < 2 && round == 0; ++kept) {
      TNodeOutlineMemo::Enabled = kept == 1;
      PlanFixture g;
      std::mt19937 same = floorRandom;
      RandomFloor(g.m(), same);
      TFszModel& m = g.m();
      LookupLevel = 0;
      TPlanPrintSettings settings;
      settings.ABLength = 3508;
      settings.Measured = "14.310";
      settings.PrtCol = settings.PrtBeam = settings.PrtWall = settings.PrtFix = settings.PrtSlab = true;
      RecordingPrintPage page;
      TPlanPrint print(m, settings, page);
      print.PrintFramingPlan();
      prints[kept] = page.canvas.Log(true);
    }
    TNodeOutlineMemo::Enabled = true;
    ASSERT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_EQ(exports[1], exports[0]);
    EXPECT_EQ(levels[1], levels[0]);
    if (round == 0) {
      ASSERT_FALSE(prints[0].empty());
    }
    EXPECT_EQ(prints[1], prints[0]);
  }
}

}  // namespace
}  // namespace vorn::test
