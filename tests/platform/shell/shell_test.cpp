#include "platform/shell/shell.h"

#include <gtest/gtest.h>

#include "platform/fs/files.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace shell = vorn::platform::shell;
namespace fs = vorn::platform::fs;
using vorn::test::TempFolder;

TEST(Shell, RunsAProgramInItsFolderWithoutAShell) {
  TempFolder dir;
  // The argument would do harm in a shell; here it is one plain argument.
  ASSERT_TRUE(shell::RunProgram({"/usr/bin/touch", "made; rm -rf x"}, dir.path()));
  // touch's one piece of work is the file: its being there is the completion.
  EXPECT_TRUE(vorn::test::WaitUntil([&] { return fs::FileExists(dir / "made; rm -rf x"); }));
}

TEST(Shell, ReportsAProgramThatCannotStart) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(shell::RunProgram({dir / "受信.Exe"}, dir.path(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(shell::RunProgram({}, dir.path(), &error));
}

TEST(Shell, FreeSpaceAndBeep) {
  TempFolder dir;
  EXPECT_GT(shell::FreeSpace(dir.path()), 0);
  EXPECT_GT(shell::FreeSpace(dir / "not/yet/made"), 0);  // the nearest existing folder counts
  int beeps = 0;
  shell::SetBeepHandler([&] { ++beeps; });
  shell::Beep();
  shell::SetBeepHandler(nullptr);
  EXPECT_EQ(beeps, 1);
}
