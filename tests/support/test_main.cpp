// Test start-up: every test process gets its own data folder ($VORN_HOME), so
// no test ever touches the user's, and runs the GUI offscreen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/fs/files.h"

namespace {

class DataFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = "/tmp/vorn-home-XXXXXX";
    char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    home_ = made;
    setenv("VORN_HOME", home_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  void TearDown() override { vorn::platform::fs::RemoveTree(home_); }

 private:
  std::string home_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);
  return RUN_ALL_TESTS();
}
