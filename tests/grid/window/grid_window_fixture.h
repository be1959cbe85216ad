#pragma once
// Shows the grid-line window on a work folder and drives it as a user does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "grid/grid_file.h"
#include "grid/grid_fixtures.h"
#include "grid/window/grid_edit_state.h"
#include "grid/window/grid_line_window.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace vorn::test {

namespace ui = platform::ui;

class GridWindowTest : public ::testing::Test {
 protected:
  GridWindowTest() : workDir(work.path() + "/") {
    BuildFloorNames(0, 2, 0);  // three floors
    GridMode = kGridModeNone;
  }

  // Shows the window once; `script` runs while it is open, then it is closed.
  void Show(const std::function<void(TGridLine&)>& script) {
    TGridLine form(nullptr, workDir, 0x00E9DBB8);
    driver.OnModal("GridLine", [&](ui::TForm&) {
      // Under a window manager the window is maximised a while after it
      // shows, and the points move with the drawing's size: the script
      // starts once the window fills the screen's free area (up to its frame).
      const ui::TRect area = ui::ScreenWorkArea();
      WaitUntil([&] {
        driver.ProcessEvents();
        return form.Width() >= area.Width() - 16 && form.Height() >= area.Height() - 64;
      });
      driver.ProcessEvents();
      form.pbGrid.Repaint();
      script(form);
      form.Close();
    });
    form.ShowModal();
  }

  // "Grid.vrn" of a lattice with the given spans (metres), plus what `extra` adds.
  void WriteGrid(const std::vector<long double>& xs, const std::vector<long double>& ys,
                 const std::function<void(TGridModel&)>& extra = nullptr) {
    auto m = LatticeGrid(xs, ys);
    if (extra) extra(*m);
    TGridFile::Write(workDir + kGridFileName, *m);
  }

  // Types the spans into the span grid as the base-line input and confirms the end.
  void EnterSpans(TGridLine& f, const std::vector<std::string>& xs, const std::vector<std::string>& ys) {
    driver.Click(f.BitBtn1);
    for (const std::string& x : xs) {
      driver.Type(f.sgrSpan, x);
      driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    }
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    for (const std::string& y : ys) {
      driver.Type(f.sgrSpan, y);
      driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    }
    driver.Answer(ui::mrOk, "基本線入力はこれで終了してよろしいですか？");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
  }

  // Pixel position of a point in the drawing.
  int PX(std::int32_t p) const { return GridModel.Points[p].ScreenX + GridModel.Points[p].PixelDX; }
  int PY(std::int32_t p) const { return GridModel.Points[p].ScreenY + GridModel.Points[p].PixelDY; }

  // Moves the mouse onto a point, then clicks it with the button.
  void ClickPoint(TGridLine& f, std::int32_t p, ui::TMouseButton button = ui::mbLeft) {
    driver.MouseMove(f.pbGrid, PX(p), PY(p));
    driver.MouseClick(f.pbGrid, PX(p), PY(p), button);
  }
  // Moves the mouse onto the middle of the segment between two points, then clicks.
  void ClickBetween(TGridLine& f, std::int32_t a, std::int32_t b, ui::TMouseButton button = ui::mbLeft) {
    const int x = (PX(a) + PX(b)) / 2, y = (PY(a) + PY(b)) / 2;
    driver.MouseMove(f.pbGrid, x, y);
    driver.MouseClick(f.pbGrid, x, y, button);
  }
  // Drags from one point to another with the left button.
  void DragPoints(TGridLine& f, std::int32_t a, std::int32_t b) {
    driver.MouseMove(f.pbGrid, PX(a), PY(a));
    driver.MouseDown(f.pbGrid, PX(a), PY(a));
    driver.MouseMove(f.pbGrid, PX(b), PY(b), ui::ssLeft);
    driver.MouseUp(f.pbGrid, PX(b), PY(b));
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : driver.Boxes()) texts.push_back(b.Text);
    return texts;
  }

  TempFolder work;
  std::string workDir;
  ui::testing::UiDriver driver;
};

}  // namespace vorn::test
