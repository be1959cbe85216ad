// The layout check over every window of the program, opened as a user opens
// it (the walk of window_walk.h), in each state the walk puts it in, on each
// page of every page control; a picture of each window is saved.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "window_walk.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class WindowLayout : public test::WindowWalk {
 protected:
  // The check, and a PNG of the window in $VORN_SCREENSHOT_DIR (else the
  // test's folder) named after the form and its state.
  void Visit(ui::TForm& form, const std::string& state, Pages pages) override {
    if (pages == Pages::Every)
      driver.CheckLayoutOnEveryPage(form);
    else
      driver.CheckLayout(form);
    test::SaveScreenshot(driver, form, "window_" + form.Name + state + ".png", prog.path());
  }
};

TEST_F(WindowLayout, MainWindowAndItsDialogs) { WalkMainWindowAndItsDialogs(); }
TEST_F(WindowLayout, ProjectWindows) { WalkProjectWindows(); }
TEST_F(WindowLayout, SpecificationAndOpeningWindows) { WalkSpecificationAndOpeningWindows(); }
TEST_F(WindowLayout, FormulaWindow) { WalkFormulaWindow(); }
TEST_F(WindowLayout, PlanAndListWindows) { WalkPlanAndListWindows(); }
TEST_F(WindowLayout, CompositeWindowAndItsRules) { WalkCompositeWindowAndItsRules(); }
TEST_F(WindowLayout, CalculationAndResultWindows) { WalkCalculationAndResultWindows(); }

}  // namespace
}  // namespace vorn
