// The check list and the reference data opened as the estimator opens them:
// from the estimating-rules window's panels, through the openers the program
// installs at start-up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/window/calc_menu_window.h"
#include "calc/window/calc_menu_windows.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/checklist/check_list_grid.h"
#include "results/reference/reference_views.h"
#include "results/window/available_window.h"
#include "results/window/check_list_window.h"
#include "shell/editor_windows.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// Runs each test on a freshly written project in its own temporary folders, with the global driver
// state and window openers reset around it.
class ResultTools : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetCalcProjectTables(3);
    ResetCalcDrivers();
    // Emptied before InstallEditorWindows; clearing the table afterwards would drop the openers
    // the panels need.
    CalcMenuWindows() = {};
    InstallEditorWindows();
    project = std::make_unique<test::TCalcProject>(dir.path(), 3);
    project->Write();
    // The check list window is expected to show this name as its caption.
    Bukken.Build = "試験物件";
  }
  void TearDown() override {
    CalcMenuWindows() = {};
    ResetCalcDrivers();
  }
  // The form lives only for this call, so a script must not keep its reference.
  void OpenRules(const std::function<void(TCalcMenu&)>& script) {
    TCalcMenu form(nullptr, dir.path(), prog.path());
    test::RunWhileShown(driver, form, "CalcMenu", script);
  }
  // Declared before the project, so the folders are destroyed after it.
  test::TempFolder dir, prog;
  std::unique_ptr<test::TCalcProject> project;
  ui::testing::UiDriver driver;
};

TEST_F(ResultTools, CheckListAndReferenceDataOpenFromTheirPanels) {
  OpenRules([&](TCalcMenu& menu) {
    // A failed ASSERT leaves only this lambda; the file check after OpenRules still runs.
    ASSERT_TRUE(menu.Panel16.Enabled());
    ASSERT_TRUE(menu.Panel21.Enabled());
    bool checkList = false, reference = false;
    // Registered before the click, because the window opens and closes within it. The flag shows
    // the handler ran; without it, skipped checks would pass unnoticed.
    driver.OnModal("vornResultCheck", [&](ui::TForm& form) {
      checkList = true;
      auto& f = static_cast<TvornResultCheck&>(form);
      EXPECT_EQ(f.Caption(), "試験物件");
      driver.Click(f.Button1);
      EXPECT_EQ(f.sgrMainDisplay.Cells(0, 0), "部材数");
      EXPECT_EQ(f.sgrMainDisplay.Cells(0, FloorCount + 4), "合　計");
      form.Close();
    });
    driver.Click(menu.Panel16);
    EXPECT_TRUE(checkList);
    // Once the window has closed, the panel must look unpressed again.
    EXPECT_EQ(menu.Panel16.BevelOuter(), ui::TPanel::bvRaised);

    driver.OnModal("VornAvailable", [&](ui::TForm& form) {
      reference = true;
      auto& f = static_cast<TVornAvailable&>(form);
      driver.Click(f.BitBtn1);
      EXPECT_EQ(f.sgrMainDisplay.Cells(0, 0), "NO");
      form.Close();
    });
    driver.Click(menu.Panel21);
    EXPECT_TRUE(reference);
  });
  // Looked for in the project's folder, not in prog.
  EXPECT_TRUE(platform::fs::FileExists(dir / "AvailableFN.vrn"));
}

}  // namespace
}  // namespace vorn
