#pragma once
// Shows the rules window on a project's work folder and a program folder, as
// the composite-member window does after loading the rule files, and drives
// it as a user does; screenshots go to $VORN_SCREENSHOT_DIR.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/initial_values_files.h"
#include "composite/rule_files.h"
#include "composite/window/mashi_basis_window.h"
#include "fixtures/program_tables_reset.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class MashiBasisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramTables();
    SetRangeMaxDefaults(true);  // bar rows D10, D13, D16, ... D35
    MashiBasisPage = 0;
    LoadRuleFiles(work.path(), prog.path());
  }

  // Shows the window as the composite-member window opens it in `editMode`
  // with a wall of `layerCode` selected; `script` runs while it is open, then
  // it is closed (the close questions must be queued by the script).
  void Show(std::int32_t editMode, std::int32_t layerCode, const std::function<void(TMashiBasisform&)>& script) {
    TMashiBasisform form(nullptr, work.path(), prog.path(), editMode, layerCode);
    RunWhileShown(driver, form, "MashiBasisform", script);
  }

  // Replaces the text of an edit as a user does: click, erase, type.
  void Retype(ui::TEdit& edit, const std::string& text) {
    driver.Click(edit);
    driver.PressKey(edit, ui::VK_END);
    for (int guard = 0; guard < 200 && !edit.Text().empty(); ++guard) driver.PressKey(edit, ui::VK_BACK);
    if (!text.empty()) driver.Type(edit, text);
  }
  void Enter(ui::TEdit& edit, const std::string& text) {
    Retype(edit, text);
    driver.PressKey(edit, ui::VK_RETURN);
  }

  void Screenshot(ui::TControl& control, const std::string& name) {
    SaveScreenshot(driver, control, name, work.path());
  }

  TempFolder work, prog;
  ui::testing::UiDriver driver;
};

}  // namespace vorn::test
