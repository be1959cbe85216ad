// Two running copies of the program writing into one folder, as they do in
// the data folder (settings, the recent-projects list) and as a copy that
// opens a project cleans up the project folder. The first copy is this test
// program started again: it saves and is held at one step of its save while
// the second copy (the test) recovers the folder, commits a set and writes a
// file of its own there. Whatever the second copy does, the first copy's
// save goes on to its end, and the folder holds both copies' files and no
// helper of either.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/fs/fault_points.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "support/child_main.h"
#include "support/child_process.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace fs = vorn::platform::fs;
using vorn::test::FolderFiles;
using vorn::test::SnapshotFolder;
using vorn::test::TempFolder;

namespace {

// The first copy's save: a set of two settings files, or one file written
// alone (as the recent-projects list is).
void FirstCopySave(const std::string& folder, const std::string& kind) {
  if (kind == "set") {
    fs::FileSet set;
    set.Write(folder + "/Color.Vrn", "first copy's colours");
    set.Write(folder + "/InpCond.vrn", "first copy's conditions");
    set.Commit();
  } else if (!fs::WriteFileAtomic(folder + "/registry.ini", "first copy's list")) {
    throw fs::RecordFileError(folder + "/registry.ini", "not written");
  }
}

// Arguments: folder, "set" or "single", the fault point to be held at, the
// file that lets it go on. Says "held" at the point, then "saved" or why not.
int SaveHeldAtAPoint(const std::vector<std::string>& arguments) {
  if (arguments.size() != 4) return 2;
  const std::string& go = arguments[3];
  fs::ResetFaultPoints();
  bool held = false;
  fs::ArmFaultPause(std::stoll(arguments[2]), [&go, &held] {
    if (held) return;
    held = true;
    std::printf("held\n");
    std::fflush(stdout);
    while (!vorn::test::WaitUntil([&] { return fs::FileExists(go); })) {
    }
  });
  try {
    FirstCopySave(arguments[0], arguments[1]);
  } catch (const fs::RecordFileError& e) {
    std::printf("failed %s\n", e.what());
    return 1;
  }
  std::printf("saved\n");
  return 0;
}
VORN_CHILD_MAIN("save-held-at-a-point", SaveHeldAtAPoint);

// The points of the first copy's save, counted as in the file set's own
// tests: a set of two files passes 2 writes (1, 2) and 2 flushes (3, 4),
// the journal's write (5), flush (6), rename (7) and the folder's flush (8),
// 2 renames (9, 10), a folder flush (11) and the journal's removal (12); a
// single write passes its write (1) and its rename (2).
struct HeldPoint {
  const char* kind;
  int point;
  const char* what;
};

const HeldPoint kPoints[] = {
    {"set", 1, "only the journal's file made"},
    {"set", 2, "one new file written"},
    {"set", 5, "both new files written, the journal not yet"},
    {"set", 7, "the journal written and flushed, not in place"},
    {"set", 8, "the journal in place: the set stands"},
    {"set", 10, "one file renamed into place, the other not"},
    {"set", 12, "every file in place, the journal not yet removed"},
    {"single", 2, "the file written under its temporary name"},
};

class TwoCopiesWrite : public ::testing::TestWithParam<HeldPoint> {};

TEST_P(TwoCopiesWrite, NeitherCopyRemovesWhatTheOtherStillWrites) {
  const HeldPoint& p = GetParam();
  TempFolder folder, gate;
  const std::string go = gate / "go";
  int out = -1;
  const pid_t first = vorn::test::Spawn(
      vorn::test::ChildCommand("save-held-at-a-point", {folder.path(), p.kind, std::to_string(p.point), go}), {}, "",
      out, true);
  ASSERT_EQ(vorn::test::ReadLine(out), "held") << p.what;

  // The second copy opens a project here (recovery), saves a set and writes
  // one file, all while the first copy's save is held.
  std::vector<fs::TFileSetRecovery> found;
  EXPECT_TRUE(fs::RecoverFileSets(folder.path(), &found)) << p.what;
  EXPECT_TRUE(found.empty()) << p.what << ": a save that runs is no interrupted save";
  fs::FileSet second;
  second.Write(folder / "ZatsuName.vrn", "second copy's names");
  second.Commit();
  ASSERT_TRUE(fs::WriteFileAtomic(folder / "print.ini", "second copy's printer"));
  EXPECT_TRUE(fs::RecoverFileSets(folder.path())) << p.what;

  vorn::test::WriteBytes(go, "");
  const std::string said = vorn::test::ReadLine(out);
  vorn::test::ReadAll(out);
  ::close(out);
  int status = 0;
  ::waitpid(first, &status, 0);
  EXPECT_EQ(said, "saved") << p.what;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p.what;

  FolderFiles expected = {{"ZatsuName.vrn", "second copy's names"}, {"print.ini", "second copy's printer"}};
  if (std::string(p.kind) == "set") {
    expected["Color.Vrn"] = "first copy's colours";
    expected["InpCond.vrn"] = "first copy's conditions";
  } else {
    expected["registry.ini"] = "first copy's list";
  }
  EXPECT_EQ(SnapshotFolder(folder.path()), expected) << p.what << ": both copies' files and no helper";
}

INSTANTIATE_TEST_SUITE_P(HeldAt, TwoCopiesWrite, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<HeldPoint>& info) {
                           return std::string(info.param.kind) + std::to_string(info.param.point);
                         });

// A copy that is killed while it saves holds nothing any more: the next
// recovery, in any copy, finishes or removes what it left, as before.
TEST(TwoCopiesWrite, WhatAKilledCopyLeftIsTheNextRecoverysToFinish) {
  for (const int point : {2, 8}) {
    TempFolder folder;
    fs::ResetFaultPoints();
    ASSERT_TRUE(vorn::test::RunKilledAt(point, [&] { FirstCopySave(folder.path(), "set"); })) << point;
    std::vector<fs::TFileSetRecovery> found;
    ASSERT_TRUE(fs::RecoverFileSets(folder.path(), &found)) << point;
    ASSERT_EQ(found.size(), 1u) << point;
    EXPECT_EQ(found[0].RolledForward, point == 8) << point;
    const FolderFiles saved = {{"Color.Vrn", "first copy's colours"}, {"InpCond.vrn", "first copy's conditions"}};
    EXPECT_EQ(SnapshotFolder(folder.path()), point == 8 ? saved : FolderFiles()) << point;
  }
}

}  // namespace
