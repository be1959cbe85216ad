#pragma once
// A main window on a fresh program folder, for window-level tests: no recent
// projects, no editor openers but those a test installs before Start().

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/path_routines.h"
#include "fixtures/calc_project.h"
#include "fixtures/program_tables_reset.h"
#include "plan/model/floor_plan_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "shell/editor_windows.h"
#include "shell/second_menu.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn::test {

// A three-floor calculation project in `workDir` with the tables it is read
// with and the plan's version stamp, as the estimating-rules window finds a
// project whose plan was saved; `extra` changes the project before it is written.
inline void WriteCalcProjectFolder(const std::string& workDir,
                                   const std::function<void(TCalcProject&)>& extra = nullptr) {
  SetCalcProjectTables(3);
  TCalcProject project(workDir, 3);
  if (extra) extra(project);
  project.Write();
  WriteFszVersion(workDir);
}

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh start: no program-wide state of a window an earlier test
    // opened (the list window's last page, the current floor, ...).
    ResetProgramTables();
    Reg_DeleteKey("VornMenu\\");
    Editors() = EditorWindows{};
  }
  void TearDown() override {
    menu.reset();
    Editors() = EditorWindows{};
    Reg_DeleteKey("VornMenu\\");
  }

  // Creates the main window; the New it posts runs with the message loop.
  TSecondMenu& Start() {
    menu = std::make_unique<TSecondMenu>(prog.path());
    menu->Show();
    driver.ProcessEvents();
    return *menu;
  }
  // Starts it with the program's editor openers on a calculation project
  // (see WriteCalcProjectFolder) that the estimating-rules window opens.
  TSecondMenu& StartOnCalcProject(const std::function<void(TCalcProject&)>& extra = nullptr) {
    InstallEditorWindows();
    TSecondMenu& m = Start();
    WriteCalcProjectFolder(m.WorkDir, extra);
    return m;
  }
  std::string Tmp() const { return prog / "Tmp"; }
  // The reports printed so far as PDF files into the data folder.
  static std::size_t PdfReports() {
    return platform::fs::ListFiles(platform::fs::JoinPath(platform::fs::DataFolder(), "print"), "*.pdf").size();
  }

  TempFolder prog;
  platform::ui::testing::UiDriver driver;
  std::unique_ptr<TSecondMenu> menu;
};

}  // namespace vorn::test
