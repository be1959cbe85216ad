#pragma once
// The composite-member window on the bay-grid building of 2 x 1 bays of 6 m
// with two storeys, its header as the header window writes it for 地上 2:
// floors 基礎, 1F/2G and 2F/RG, story heights 3.6 at floors 2 and 3 and
// none at the foundation floor. The building is written as a whole project
// (composite export, thickenings on the girders of the second line).

#include <gtest/gtest.h>

#include <functional>

#include "app/program_tables.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "fixtures/bay_grid_project.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {

class BayGridWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuleGlobals();
    TBayGrid g;
    g.Floors = 3;
    g.BaysX = 2;
    g.BaysY = 1;
    g.Bay = 6.0f;
    SetBayGridTables(g);
    // The header as the header window leaves it for 地上 2: floor names by
    // the standard rule (the story heights are the building's own).
    Bukken.Kaisu1 = 0;
    Bukken.Kaisu2 = 2;
    Bukken.Kaisu3 = 0;
    BuildFloorNames(0, 2, 0);
    TCalcProject project(dir.path(), g.Floors);
    AddBayGridProject(project, g);
    WriteBayGridProject(project, g);
  }
  void WithWindow(const std::function<void(Tcomplex&)>& script) {
    Tcomplex form(nullptr, dir.path(), prog.path());
    RunWhileShown<Tcomplex>(driver, form, "complex", script);
  }
  void ClickOnPlan(Tcomplex& w, float x, float y) {
    const int px = w.View.Plan().ToPixelX(x), py = w.View.Plan().ToPixelY(y);
    driver.MouseMove(w.PaintBox1, px, py);
    driver.MouseClick(w.PaintBox1, px, py);
    driver.ProcessEvents();
  }
  // A drag on the plan from (x1, y1) to (x2, y2) m through its middle, the keys held.
  void DragOnPlan(Tcomplex& w, float x1, float y1, float x2, float y2, platform::ui::TShiftState s) {
    const TPlanTransform t = w.View.Plan();
    driver.MouseDown(w.PaintBox1, t.ToPixelX(x1), t.ToPixelY(y1), platform::ui::mbLeft, s);
    driver.MouseMove(w.PaintBox1, t.ToPixelX((x1 + x2) / 2), t.ToPixelY((y1 + y2) / 2), s);
    driver.MouseMove(w.PaintBox1, t.ToPixelX(x2), t.ToPixelY(y2), s);
    driver.MouseUp(w.PaintBox1, t.ToPixelX(x2), t.ToPixelY(y2), platform::ui::mbLeft, s);
    driver.ProcessEvents();
  }
  TempFolder dir, prog;
  platform::ui::testing::UiDriver driver;
};

}  // namespace vorn::test
