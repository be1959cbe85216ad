// The whole window on screen: a picture of a 4 x 3 grid with its rulers, and
// the auto-scroll of a zoomed drawing while the mouse is held outside it.
#include <cstdlib>
#include <string>

#include "grid/window/grid_drawing.h"
#include "grid_window_fixture.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Somewhere in the area a dark pixel of text (drawn smoothed).
bool ShowsText(ui::TPaintBox& box, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const gfx::TColor c = box.ShownPixel(x, y);
      if (c != gfx::clNone && gfx::GetRValue(c) + gfx::GetGValue(c) + gfx::GetBValue(c) < 300) return true;
    }
  return false;
}

TEST_F(GridWindowTest, PictureOfAFourByThreeGridShowsRulersSpansAndStreetNames) {
  WriteGrid({6, 7.5, 5}, {4, 3});
  Show([&](TGridLine& f) {
    driver.ProcessEvents();
    // The X ruler: its line, a tick at the first X line, text between the ticks.
    const int x0 = GridModel.BasePoints[0].ScreenX, x1 = GridModel.BasePoints[1].ScreenX;
    EXPECT_EQ(f.pbStreetX.ShownPixel((x0 + x1) / 2 + 30, 10), kGridLineColor);
    EXPECT_EQ(f.pbStreetX.ShownPixel(x0 + 1, 3), kGridLineColor);
    EXPECT_TRUE(ShowsText(f.pbStreetX, (x0 + x1) / 2 - 12, 4, (x0 + x1) / 2 + 12, 9)) << "span 6000";
    // The text stands on its own background: the ruler line does not run through it.
    for (int x = (x0 + x1) / 2 - 8; x <= (x0 + x1) / 2 + 8; ++x)
      EXPECT_NE(f.pbStreetX.ShownPixel(x, 10), kGridLineColor) << x;
    const int xEnd = GridModel.Points[GridModel.PointCount - 1].ScreenX;
    EXPECT_TRUE(ShowsText(f.pbStreetX, xEnd - 8, 4, xEnd - 2, 9)) << "name X4";
    // The Y ruler: the name of Y1 above its start, written upwards.
    const int y0 = GridModel.Points[0].ScreenY;
    EXPECT_TRUE(ShowsText(f.pbStreetY, 2, y0 - 4, 10, y0 + 10)) << "name Y1";
    // The grid: a point in black on the plan colour.
    EXPECT_EQ(f.pbGrid.ShownPixel(GridModel.Points[5].ScreenX, GridModel.Points[5].ScreenY), gfx::clBlack);
    EXPECT_EQ(f.pbGrid.ShownPixel(GridModel.Points[5].ScreenX + 9, GridModel.Points[5].ScreenY + 9), 0x00E9DBB8);

    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    const std::string path = (dir && *dir ? std::string(dir) : work.path()) + "/grid_window_4x3.png";
    EXPECT_TRUE(driver.SavePng(f, path));
    EXPECT_GT(platform::fs::FileSize(path), 1000);
  });
}

TEST_F(GridWindowTest, HoldingTheMouseLeftOfAZoomedDrawingScrollsItByOneIncrementPerTick) {
  WriteGrid({6, 6, 6}, {4, 4});
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn12);
    const int w = f.pbGrid.Width(), h = f.pbGrid.Height();
    driver.MouseDown(f.pbGrid, w / 2, h / 2);
    driver.MouseMove(f.pbGrid, w / 2 + w / 5, h / 2 + h / 5, ui::ssLeft);
    driver.MouseUp(f.pbGrid, w / 2 + w / 5, h / 2 + h / 5);
    ASSERT_TRUE(f.Zoomed());
    const int sx = f.sbxPBbase.HorzScrollPos(), sy = f.sbxPBbase.VertScrollPos();
    ASSERT_GT(sx, 20);

    driver.MouseDown(f.pbGrid, sx + 50, sy + 50);
    EXPECT_TRUE(f.RubberRectActive());
    f.WMTimer();
    EXPECT_EQ(f.sbxPBbase.HorzScrollPos(), sx) << "inside the view nothing moves";
    driver.MouseMove(f.pbGrid, sx - 5, sy + 50, ui::ssLeft);
    f.WMTimer();
    EXPECT_EQ(f.sbxPBbase.HorzScrollPos(), sx - 20);
    EXPECT_EQ(f.sbxPBbase.VertScrollPos(), sy);
    EXPECT_EQ(f.RubberRect().Right, sx - 25) << "the corner follows the cursor";
    EXPECT_EQ(f.sbxStreetX.HorzScrollPos(), f.sbxPBbase.HorzScrollPos()) << "the ruler follows";
    driver.MouseUp(f.pbGrid, sx - 5, sy + 50, ui::mbRight);
    EXPECT_FALSE(f.RubberRectActive());
  });
}

}  // namespace
}  // namespace vorn::test
