/*
 * Starts real system programs through the shell wrapper and checks what the caller learns: that
 * the start worked, that it failed with an error text, or, when watched, that the program failed
 * during the watch. The last test covers free disk space and the beep hook. Each test works in its
 * own temporary folder.
 */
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
  // An empty argument list is refused too. The text is not compared, as it may still be the one
  // from the call above.
  EXPECT_FALSE(shell::RunProgram({}, dir.path(), &error));
}

TEST(Shell, AWatchedProgramTellsItsFailureButNotItsRunning) {
  TempFolder dir;
  struct Case {
    const char* why;
    std::vector<std::string> argv;
    bool ok;
    std::string error;
  } cases[] = {
      {"ends well", {"/bin/true"}, true, ""},
      {"ends with status 3", {"/bin/sh", "-c", "exit 3"}, false, "プログラム「/bin/sh」が失敗しました（終了コード 3）。"},
      {"still runs when the watch ends", {"/bin/sleep", "5"}, true, ""},
      {"cannot start", {dir / "受信.Exe"}, false, "プログラム「" + (dir / "受信.Exe") + "」を起動できません。"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so an expected empty text also shows that success writes none.
    std::string error;
    EXPECT_EQ(shell::RunProgramWatched(c.argv, dir.path(), 300, &error), c.ok) << c.why;
    EXPECT_EQ(error, c.error) << c.why;
  }
}

TEST(Shell, FreeSpaceAndBeep) {
  TempFolder dir;
  EXPECT_GT(shell::FreeSpace(dir.path()), 0);
  EXPECT_GT(shell::FreeSpace(dir / "not/yet/made"), 0);  // the nearest existing folder counts
  int beeps = 0;
  shell::SetBeepHandler([&] { ++beeps; });
  shell::Beep();
  // The handler holds a reference to the local counter, so it is taken out before the test
  // returns.
  shell::SetBeepHandler(nullptr);
  EXPECT_EQ(beeps, 1);
}
