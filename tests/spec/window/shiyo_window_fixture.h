#pragma once
// Shows the specification window on a work folder and a data folder and
// drives it as a user does; screenshots go to $VORN_SCREENSHOT_DIR.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/program_tables.h"
#include "platform/ui/testing/ui_driver.h"
#include "spec/shiyo_storage.h"
#include "spec/window/shiyo_window.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {

namespace ui = platform::ui;

class ShiyoWindowTest : public ::testing::Test {
 protected:
  ShiyoWindowTest() : workDir(work.path() + "/"), progDir(prog.path() + "/") {
    BuildFloorNames(0, 3, 0);
    Bukken.Build = "テスト物件";
    for (auto& n : BarNames) n.clear();
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    for (int r = 1; r <= 100; ++r) BarKikaku[r].clear();
  }

  // Shows the window; `script` runs while it is open, then it is closed
  // (the close questions must be queued by the script).
  void Show(const std::function<void(TShiyo&)>& script) {
    TShiyo form(nullptr, workDir, progDir);
    RunWhileShown(driver, form, "Shiyo", script);
  }

  // Chooses a sub-page as a click on its tab does. The driver has no tab
  // click yet: the page is switched and the control's change event raised.
  void ChooseTab(TShiyo& f, int index) {
    f.pageControl1.SetActivePageIndex(index);
    if (f.pageControl1.OnChange) f.pageControl1.OnChange(&f.pageControl1);
    driver.ProcessEvents();
  }

  // Saves a PNG of the window into $VORN_SCREENSHOT_DIR (the test's folder without it).
  void Screenshot(ui::TControl& control, const std::string& name) {
    SaveScreenshot(driver, control, name, work.path());
  }

  TempFolder work, prog;
  std::string workDir, progDir;
  ui::testing::UiDriver driver;
};

}  // namespace vorn::test
