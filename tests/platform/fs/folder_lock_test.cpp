#include "platform/fs/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <string>

#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace fs = vorn::platform::fs;
namespace shell = vorn::platform::shell;
using vorn::test::TempFolder;

// A program the copy starts while it holds a folder (a PDF viewer, the
// browser) lives on after the copy lets the folder go. It must not keep the
// lock: the next start of the program would be kept out of the folder for
// as long as the viewer stays open.
TEST(FolderLock, AProgramStartedWhileTheLockIsHeldDoesNotKeepIt) {
  TempFolder folder, run;
  fs::FolderLock lock;
  ASSERT_TRUE(lock.Take(folder.path()));
  // The program tells its process id (the sleep takes the shell's place),
  // so that the test can end it.
  ASSERT_TRUE(shell::RunProgram({"/bin/sh", "-c", "echo $$ > pid; exec /bin/sleep 600"}, run.path()));
  std::string said;
  vorn::test::WaitUntil([&] {
    said = fs::ReadFile(run / "pid").value_or("");
    return !said.empty() && said.back() == '\n';
  });
  const pid_t program = static_cast<pid_t>(std::stol("0" + said));
  ASSERT_GT(program, 0) << "the program told no process id";
  lock.Release();
  const bool running = ::kill(program, 0) == 0;
  const bool lockedAfterRelease = fs::FolderLockedByAnotherProcess(folder.path());
  ::kill(program, SIGTERM);
  EXPECT_TRUE(running);
  EXPECT_FALSE(lockedAfterRelease) << "the program started keeps the lock";
}
