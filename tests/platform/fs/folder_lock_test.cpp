#include "platform/fs/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "support/child_main.h"
#include "support/child_process.h"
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

namespace {

// Another process's try: makes and takes the folder, says "held" or
// "refused" and whether it made the folder, and ends (letting it go).
int TakeMakingOnce(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return 2;
  fs::FolderLock lock;
  bool made = false;
  const bool held = lock.TakeMaking(arguments[0], &made);
  std::printf("%s made=%d\n", held ? "held" : "refused", made ? 1 : 0);
  return 0;
}
VORN_CHILD_MAIN("take-making-once", TakeMakingOnce);

std::string OtherProcessTakesMaking(const std::string& folder) {
  int out = -1;
  const pid_t pid = vorn::test::Spawn(vorn::test::ChildCommand("take-making-once", {folder}), {}, "", out, true);
  const std::string said = vorn::test::ReadLine(out);
  ::close(out);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return said;
}

}  // namespace

// A new project's folder does not exist until a save makes it. The save
// makes it and holds it in one step: another process that makes and takes
// the same folder meanwhile is refused (and did not make it); once it is let
// go, the next one holds it without making it.
TEST(FolderLock, OfTwoProcessesThatMakeOneNewFolderOneHoldsIt) {
  TempFolder parent;
  const std::string folder = parent / "New";
  fs::FolderLock lock;
  bool made = false;
  ASSERT_TRUE(lock.TakeMaking(folder, &made));
  EXPECT_TRUE(made);
  EXPECT_TRUE(fs::DirectoryExists(folder));
  EXPECT_TRUE(lock.Holds(folder));
  EXPECT_EQ(OtherProcessTakesMaking(folder), "refused made=0");
  // In this process too, a second lock is another holder.
  fs::FolderLock second;
  bool secondMade = true;
  EXPECT_FALSE(second.TakeMaking(folder, &secondMade));
  EXPECT_FALSE(secondMade);
  lock.Release();
  EXPECT_EQ(OtherProcessTakesMaking(folder), "held made=0");
  ASSERT_TRUE(lock.TakeMaking(folder, &made));
  EXPECT_FALSE(made) << "the folder was there";
}
