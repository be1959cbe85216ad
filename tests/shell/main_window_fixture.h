#pragma once
// A main window on a fresh program folder, for window-level tests: no recent
// projects, no editor openers but those a test installs before Start().

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/path_routines.h"
#include "shell/editor_windows.h"
#include "shell/second_menu.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn::test {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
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
  std::string Tmp() const { return prog / "Tmp"; }

  TempFolder prog;
  platform::ui::testing::UiDriver driver;
  std::unique_ptr<TSecondMenu> menu;
};

}  // namespace vorn::test
