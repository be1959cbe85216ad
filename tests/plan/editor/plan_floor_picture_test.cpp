// A small floor painted whole on an image, as the plan box shows it: walls,
// girders, a foundation girder with its strip footing, columns, slab labels
// and an arc girder, with both rulers. The pictures go to the screenshot
// folder for a reviewer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_painting.h"
#include "plan/editor/plan_rulers.h"
#include "plan/model/region_tracing.h"
#include "plan_fixture.h"
#include "platform/gfx/bitmap.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

std::string ScreenshotPath(const std::string& name) {
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  const std::string folder = dir && *dir ? std::string(dir) : std::filesystem::current_path().string();
  return folder + "/" + name;
}

TEST(PlanFloorPicture, ASmallFloorWithRulersPaintsEveryMemberKind) {
  SetFloors(3, 0, 2);
  PlanFixture f;
  f.GridFloor(4, 3, 3.0f);
  TFszModel& m = f.m();
  auto c1 = Named<TColumnLstRec>("C1");
  c1.Shape = 1;
  c1.SizeX = c1.SizeY = 0.6f;
  m.ColumnCache[2] = {c1};
  auto g1 = Named<TGirderLstRec>("G1");
  g1.WidthA = g1.WidthB = g1.WidthC = 0.35f;
  g1.DepthB = 0.7f;
  m.GirderCache[2] = {g1};
  auto fg = Named<TGirderLstRec>("FG1");
  fg.WidthA = fg.WidthB = fg.WidthC = 0.4f;
  m.GirderCache[1] = {fg};
  TNunoLstRec strip{};
  strip.StripFootingName = "F9";
  m.NunoCache[1] = {strip};
  auto f9 = Named<TFootingLstRec>("F9");
  f9.SizeX = 0.9f;
  m.FootingCache = {f9};
  auto w1 = Named<TWallLstRec>("W1");
  w1.ThickTop = 0.2f;
  m.WallCache = {w1};
  for (std::int32_t i = 0; i < m.ColumnCount; ++i) m.Column[i].Name = "C1";
  for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r)
    for (std::int32_t s = 0; s < m.GBWMemberNum[r]; ++s) m.GBW[r][s].Name = r == 0 ? "FG1" : "G1";
  m.GBW[3][0].WName = m.GBW[3][1].WName = "W1";
  // An arc girder bulging out at the right: from the bottom right node up.
  const std::int32_t arc = AddLine(m, {3, 11}, 2, 3.0f, 9.0f, 3.0f);
  m.GBW[arc][0].Name = "G1";
  MakeSlabRegions(m);
  ASSERT_GT(m.SlabCount, 0);
  m.SlabRegion[0].Name = "S1";
  m.CurPart = kPartSlabs;
  m.GBW[1][1].Status = kMarkOutlineEdge;
  m.Column[5].Status = kMarkPicked;

  TPlanEditorState st;
  gfx::TBitmap box(760, 480), xr(760, 20), yr(20, 480);
  box.Canvas().Brush.Color = st.PlanColor;
  box.Canvas().FillRect(gfx::Rect(0, 0, 760, 480));
  xr.Canvas().Brush.Color = st.PlanColor;
  xr.Canvas().FillRect(gfx::Rect(0, 0, 760, 20));
  yr.Canvas().Brush.Color = st.PlanColor;
  yr.Canvas().FillRect(gfx::Rect(0, 0, 20, 480));
  TPlanDrawTarget t;
  t.Canvas = &box.Canvas();
  t.NameLabels = true;
  t.PartItemIndex = 1;
  const TXYCheckState xy = PaintFloorPlan(m, st, t, 760, 480);
  EXPECT_EQ(xy.Caption, "XY");
  PaintXRulerSpans(xr.Canvas(), m, st, 760);
  PaintXRulerNames(xr.Canvas(), m, st);
  PaintYRulerSpans(yr.Canvas(), m, 20, 480);
  PaintYRulerNames(yr.Canvas(), m);

  // The three pieces side by side as the window shows them.
  gfx::TBitmap whole(780, 500);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 760; ++x) whole.Canvas().SetPixel(x + 20, y + 20, box.Pixel(x, y));
    for (int x = 0; x < 20; ++x) whole.Canvas().SetPixel(x, y + 20, yr.Pixel(x, y));
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 760; ++x) whole.Canvas().SetPixel(x + 20, y, xr.Pixel(x, y));
  ASSERT_TRUE(whole.SaveToPng(ScreenshotPath("plan_floor_painting.png")));

  // The grid line through X1 is dotted in the grid colour above the plan.
  const int x1 = m.Lattice[0].ScreenX;
  bool gridSeen = false;
  for (int y = 0; y < 30; ++y) gridSeen = gridSeen || box.Pixel(x1, y) == gfx::RGB(120, 139, 226);
  EXPECT_TRUE(gridSeen);
  // The picked node's dot is red.
  EXPECT_EQ(box.Pixel(m.Column[5].ScreenX, m.Column[5].ScreenY), gfx::clRed);
}

}  // namespace
}  // namespace vorn::test
