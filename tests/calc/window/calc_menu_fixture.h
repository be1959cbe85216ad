#pragma once
// The estimating-rules window on a calculation project: the program tables
// of a three-floor project, its files in a work folder (with the project's
// specification unless a test takes it away), a program folder of its own,
// the window's openers as the test installs them, and the window-test
// driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/window/calc_menu_window.h"
#include "calc/window/calc_menu_windows.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {

namespace ui = platform::ui;

class CalcMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    ResetCalcDrivers();
    CalcMenuWindows() = {};
    project = std::make_unique<TCalcProject>(dir.path(), 3);
    project->Write();
  }
  void TearDown() override {
    CalcMenuWindows() = {};
    ResetCalcDrivers();
    DataCheckMode = 0;
  }

  // Opens the window in the way `mode` (DataCheckMode) and runs `script`
  // while it is shown; the window is closed afterwards as the user closes it.
  void Open(std::uint8_t mode, const std::function<void(TCalcMenu&)>& script) {
    DataCheckMode = mode;
    TCalcMenu form(nullptr, dir.path(), prog.path());
    RunWhileShown(driver, form, "CalcMenu", script);
  }
  void Screenshot(ui::TControl& control, const std::string& name) {
    SaveScreenshot(driver, control, name, dir.path());
  }
  bool InWork(const std::string& name) const { return platform::fs::FileExists(dir / name); }
  bool InProg(const std::string& name) const { return platform::fs::FileExists(prog / name); }

  TempFolder dir;   // the work folder
  TempFolder prog;  // the program folder
  std::unique_ptr<TCalcProject> project;
  ui::testing::UiDriver driver;
};

}  // namespace vorn::test
