// Test start-up: every test process gets its own data folder ($VORN_HOME), so
// no test ever touches the user's, sees no print scheduler but its own, and
// runs the GUI offscreen, or, with VORN_TEST_WINDOW_MANAGER ("1366x768"), on
// an X display of its own under a window manager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "platform/text/fixed_text.h"
#include "support/child_main.h"
#include "support/window_manager_display.h"

namespace {

class DataFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = "/tmp/vorn-home-XXXXXX";
    char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    home_ = made;
    setenv("VORN_HOME", home_.c_str(), 1);
    // No test reaches the desktop's print scheduler: a test that prints to
    // CUPS starts its own (support/private_cupsd.h).
    setenv("CUPS_SERVER", (home_ + "/no-cupsd.sock").c_str(), 1);
    // The offscreen display is as large as an estimator's desktop (the
    // toolkit's default is 800 x 600, on which wide windows are cut and the
    // test driver rightly finds their right-hand controls out of reach).
    // VORN_TEST_SCREEN ("1366x768") runs the tests on a smaller screen, as the
    // layout check does for the laptops estimators use.
    int width = 1920, height = 1080;
    const char* managed = getenv("VORN_TEST_WINDOW_MANAGER");
    if (const char* screen = managed ? managed : getenv("VORN_TEST_SCREEN")) {
      int w = 0, h = 0;
      if (sscanf(screen, "%dx%d", &w, &h) == 2 && w >= 640 && h >= 480) {
        width = w;
        height = h;
      }
    }
    if (managed) {
      // The windows with title bars and borders, placed by openbox as on
      // a desktop, on a screen of that size.
      try {
        display_ = std::make_unique<vorn::test::WindowManagerDisplay>(width, height);
      } catch (const std::exception& e) {
        FAIL() << e.what();
      }
      setenv("DISPLAY", display_->Name().c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      const std::string runtime = home_ + "/run";
      mkdir(runtime.c_str(), 0700);
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      return;
    }
    const char* platform = getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) == "offscreen") {
      std::string config = home_ + "/offscreen-screen.json";
      if (FILE* f = fopen(config.c_str(), "w")) {
        fprintf(f,
                "{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, \"width\": %d, "
                "\"height\": %d, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
                width, height);
        fclose(f);
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
      }
    }
  }
  void TearDown() override {
    display_.reset();
    vorn::platform::fs::RemoveTree(home_);
  }

 private:
  std::string home_;
  std::unique_ptr<vorn::test::WindowManagerDisplay> display_;
};

// A text stored into a fixed record field that it does not fit, where the
// store was not named a cut: the program cuts it without a word, so the
// test that reaches it fails, naming the text and the field's size.
void FailOverlongStore(std::string_view text, std::size_t capacity) {
  ADD_FAILURE() << "a text of " << text.size() << " bytes stored into a field of " << capacity
                << " bytes without a named cut: \"" << vorn::platform::text::ToUtf8(text) << "\"";
}

}  // namespace

int main(int argc, char** argv) {
  // Started again by one of its tests, as a copy of the program at work.
  if (const std::optional<int> code = vorn::test::RunChildMain(argc, argv)) return *code;
  ::testing::InitGoogleMock(&argc, argv);
  vorn::platform::text::SetOverlongStoreHandler(FailOverlongStore);
  ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);
  return RUN_ALL_TESTS();
}
