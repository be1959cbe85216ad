// Files saved as one set: the commit, a kill at every point of it, the
// recovery of what a killed save left, the causes of a failed write and the
// scope that gathers ByteWriter saves.
#include "platform/fs/file_set.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/write_failure.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using vorn::test::FolderFiles;
using vorn::test::RunKilledAt;
using vorn::test::ScratchMount;
using vorn::test::SnapshotFolder;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

// The old state: three files of one set and one file outside it.
void WriteOldSet(const std::string& dir) {
  vorn::test::RestoreFolder(dir, {{"Lst.vrn", "old list"}, {"Count.vrn", "old count"}, {"Gone.vrn", "old gone"},
                                  {"Other.vrn", "other"}});
}

// The new state replaces "Lst.vrn" (named in another letter case), adds
// "New.vrn", changes "Count.vrn" and removes "Gone.vrn".
void CommitNewSet(const std::string& dir) {
  fs::FileSet set;
  set.Write(dir + "/LST.vrn", std::string(100000, 'n'));
  set.Write(dir + "/New.vrn", "new file");
  set.Write(dir + "/Count.vrn", "new count");
  set.Remove(dir + "/Gone.vrn");
  set.Commit();
}

FolderFiles NewState() {
  return {{"Lst.vrn", std::string(100000, 'n')}, {"New.vrn", "new file"}, {"Count.vrn", "new count"},
          {"Other.vrn", "other"}};
}

FolderFiles OldState() {
  return {{"Lst.vrn", "old list"}, {"Count.vrn", "old count"}, {"Gone.vrn", "old gone"}, {"Other.vrn", "other"}};
}

class FileSetTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::ResetFaultPoints(); }
  void TearDown() override { fs::ResetFaultPoints(); }
};

TEST_F(FileSetTest, CommitPutsTheWholeSetInPlaceAndLeavesNoHelperFile) {
  TempFolder dir;
  WriteOldSet(dir.path());
  CommitNewSet(dir.path());
  EXPECT_EQ(SnapshotFolder(dir.path()), NewState());
  // An empty set touches nothing.
  fs::FileSet none;
  none.Commit();
  EXPECT_EQ(SnapshotFolder(dir.path()), NewState());
  // A project folder with a Japanese name: on disk its last byte (0x8D of
  // "名" in UTF-8) is no lead byte of a pair with the "/" behind it.
  const std::string japanese = dir / "物件名";
  ASSERT_TRUE(fs::ForceDirectories(japanese));
  WriteOldSet(japanese);
  CommitNewSet(japanese);
  EXPECT_EQ(SnapshotFolder(japanese), NewState());
}

TEST_F(FileSetTest, FilesThatAlreadyHoldTheNewStateAreLeftAlone) {
  TempFolder dir;
  WriteOldSet(dir.path());
  ASSERT_TRUE(fs::SetFileModifiedTime(dir / "Other.vrn", 1000000000));
  const auto inodeOf = [&](const std::string& name) {
    struct stat st {};
    stat((dir / name).c_str(), &st);
    return st.st_ino;
  };
  const auto listInode = inodeOf("Lst.vrn");
  const auto countInode = inodeOf("Count.vrn");
  // Same bytes, a removal of an absent file, and a copy onto a file with the
  // same bytes and time: nothing to do, not even a journal.
  fs::FileSet same;
  same.Write(dir / "Lst.vrn", "old list");
  same.Remove(dir / "Absent.vrn");
  ASSERT_TRUE(same.Copy(dir / "Other.vrn", dir / "Other.vrn"));
  same.Commit();
  EXPECT_EQ(fs::FaultPointsPassed(), 0);
  EXPECT_EQ(inodeOf("Lst.vrn"), listInode);
  EXPECT_EQ(SnapshotFolder(dir.path()), OldState());

  // The same size with other bytes and a copy whose time differs are
  // written; an unchanged file of the same set stays as it was.
  WriteBytes(dir / "Copy.vrn", "other");
  fs::FileSet changed;
  changed.Write(dir / "Lst.vrn", "old lisT");
  changed.Write(dir / "Count.vrn", "old count");
  ASSERT_TRUE(changed.Copy(dir / "Other.vrn", dir / "Copy.vrn"));
  changed.Commit();
  EXPECT_NE(inodeOf("Lst.vrn"), listInode);
  EXPECT_EQ(inodeOf("Count.vrn"), countInode);
  EXPECT_EQ(fs::ReadFile(dir / "Lst.vrn"), "old lisT");
  EXPECT_EQ(fs::FileModifiedTime(dir / "Copy.vrn"), 1000000000);
}

TEST_F(FileSetTest, AKillAtEveryPointLeavesTheOldOrTheNewSetAfterRecovery) {
  TempFolder base;
  // On a tmpfs the flushes cost nothing; elsewhere the test is slower, not different.
  ScratchMount fast(base.path(), 4096, false);
  const std::string dir = base.path();
  WriteOldSet(dir);
  CommitNewSet(dir);
  const std::int64_t points = fs::FaultPointsPassed();
  // 3 writes and 3 flushes of the new files; journal write, flush, rename and
  // folder flush; 4 renames or deletions; folder flush, journal removal,
  // folder flush: 6 + 4 + 4 + 3 = 17.
  ASSERT_EQ(points, 17);
  bool sawOld = false, sawNew = false;
  for (std::int64_t k = 1; k <= points + 1; ++k) {
    WriteOldSet(dir);
    const bool killed = RunKilledAt(k, [&] { CommitNewSet(dir); });
    EXPECT_EQ(killed, k <= points) << k;
    ASSERT_TRUE(fs::RecoverFileSets(dir)) << k;
    const FolderFiles after = SnapshotFolder(dir);
    const bool isOld = after == OldState(), isNew = after == NewState();
    EXPECT_TRUE(isOld || isNew) << "killed at point " << k << ", " << after.size() << " files";
    sawOld = sawOld || isOld;
    sawNew = sawNew || isNew;
    // The next save after the recovery works on a clean folder.
    CommitNewSet(dir);
    EXPECT_EQ(SnapshotFolder(dir), NewState()) << k;
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

TEST_F(FileSetTest, ACommitFinishesAJournalThatAKilledSaveLeft) {
  TempFolder dir;
  WriteOldSet(dir.path());
  // Point 11 is the first rename of a new file (6 file points, 4 of the
  // journal before it): the journal is in place, no target is new yet.
  ASSERT_TRUE(RunKilledAt(11, [&] { CommitNewSet(dir.path()); }));
  fs::FileSet next;
  next.Write(dir / "Other.vrn", "other 2");
  next.Commit();
  FolderFiles expected = NewState();
  expected["Other.vrn"] = "other 2";
  EXPECT_EQ(SnapshotFolder(dir.path()), expected);
}

// Each unfinished save is reported with the files it concerned, in the list
// of what it became: rolled back (the state before the save) or rolled
// forward (the saved state stands).
TEST_F(FileSetTest, RecoveryUndoesWhatEarlierVersionsLeftAndRemovesStrayTemporaries) {
  struct Case {
    const char* what;
    FolderFiles left;
    FolderFiles expected;
    std::vector<std::string> back, forward;
  };
  const Case cases[] = {
      // Killed between moving "B" aside and bringing its new file in: both
      // files the save concerned go back.
      {"between the two renames of one file",
       {{"A.vrn", "new a"}, {".vorn-old-A.vrn", "old a"}, {".vorn-old-B.vrn", "old b"}, {".vorn-new-B.vrn", "new b"}},
       {{"A.vrn", "old a"}, {"B.vrn", "old b"}},
       {"A.vrn", "B.vrn"},
       {}},
      // Killed while the moved-aside files were being removed: the new set was whole.
      {"while removing the old files",
       {{"A.vrn", "new a"}, {"B.vrn", "new b"}, {".vorn-old-B.vrn", "old b"}},
       {{"A.vrn", "new a"}, {"B.vrn", "new b"}},
       {},
       {"B.vrn"}},
      {"while writing the new files",
       {{"A.vrn", "old a"}, {".vorn-new-A.vrn", "new"}, {".vorn-set-new", "vorn-file-set 1\n"}},
       {{"A.vrn", "old a"}},
       {"A.vrn"},
       {}},
      // Their targets hold a whole content either way: no save to report.
      {"single writes and copies",
       {{"A.vrn", "a"}, {".vorn-write-12-34", "part"}, {".vorn-copy-1-2-A.vrn", "part"}},
       {{"A.vrn", "a"}},
       {},
       {}},
      // A journal that is not whole was never put in place by a save.
      {"a damaged journal",
       {{"A.vrn", "old a"}, {".vorn-new-A.vrn", "new"}, {".vorn-set", "vorn-file-set 1\nW A.vrn\n"}},
       {{"A.vrn", "old a"}},
       {"A.vrn"},
       {}},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    for (const auto& [name, bytes] : c.left) WriteBytes(dir / name, bytes);
    std::vector<fs::TFileSetRecovery> done;
    EXPECT_TRUE(fs::RecoverFileSets(dir.path(), &done)) << c.what;
    EXPECT_EQ(SnapshotFolder(dir.path()), c.expected) << c.what;
    std::vector<std::string> back, forward;
    for (const fs::TFileSetRecovery& r : done) {
      EXPECT_EQ(r.Folder, dir.path()) << c.what;
      std::vector<std::string>& list = r.RolledForward ? forward : back;
      list.insert(list.end(), r.Files.begin(), r.Files.end());
    }
    EXPECT_EQ(back, c.back) << c.what;
    EXPECT_EQ(forward, c.forward) << c.what;
  }
}

TEST_F(FileSetTest, AFailedWriteNamesTheFileAndTheCauseAndChangesNothing) {
  struct Case {
    int error;
    const char* cause;
  };
  const Case cases[] = {{ENOSPC, "原因：容量不足"}, {EROFS, "原因：書き込み禁止"}, {EACCES, "原因：アクセス権がありません"}};
  for (const Case& c : cases) {
    // The failure at the first write (of "LST.vrn") and at the flush of the
    // second file (point 5: three writes, then the flushes).
    for (std::int64_t point : {1, 5}) {
      TempFolder dir;
      WriteOldSet(dir.path());
      fs::ResetFaultPoints();
      fs::ArmFaultError(point, c.error);
      try {
        CommitNewSet(dir.path());
        ADD_FAILURE() << "no error";
      } catch (const fs::RecordFileError& e) {
        const char* name = point == 1 ? "LST.vrn" : "New.vrn";
        EXPECT_EQ(std::string(e.what()), std::string("ファイル「") + name + "」を書き込めません。\r\r" + c.cause);
        EXPECT_EQ(fs::LastWriteError(), c.error);
      }
      fs::ResetFaultPoints();
      EXPECT_EQ(SnapshotFolder(dir.path()), OldState()) << c.cause << " at " << point;
    }
  }
  // A rename that fails once the journal stands (point 12: ten points up to
  // the journal's folder flush, then "LST.vrn" is in place) names its own
  // file; the next open finishes the set.
  {
    TempFolder dir;
    WriteOldSet(dir.path());
    fs::ResetFaultPoints();
    fs::ArmFaultError(12, EACCES);
    try {
      CommitNewSet(dir.path());
      ADD_FAILURE() << "no error";
    } catch (const fs::RecordFileError& e) {
      EXPECT_EQ(std::string(e.what()), "ファイル「New.vrn」を書き込めません。\r\r原因：アクセス権がありません");
    }
    fs::ResetFaultPoints();
    ASSERT_TRUE(fs::RecoverFileSets(dir.path()));
    EXPECT_EQ(SnapshotFolder(dir.path()), NewState());
  }
  EXPECT_EQ(fs::WriteFailureCause(0), "");
  EXPECT_EQ(fs::WriteFailureCause(EIO), "原因：システムエラー 5");
}

// A message gets the cause after an empty line only when there is one: a
// write that failed without an error of the system (0) keeps its text alone,
// with no empty line under it.
TEST(WriteFailureCause, AMessageWithoutACauseHasNoEmptyLineAdded) {
  const struct {
    int error;
    const char* message;
  } cases[] = {
      {0, "書けません。"},
      {EROFS, "書けません。\r\r原因：書き込み禁止"},
      {EIO, "書けません。\r\r原因：システムエラー 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fs::WithWriteFailureCause("書けません。", c.error), c.message)
        << "error " << c.error << ": the line break and cause are added only when there is a cause";
  }
}

TEST_F(FileSetTest, AFullOrReadOnlyDiskIsRefusedWithItsCause) {
  TempFolder dir;
  fs::ForceDirectories(dir / "disk");
  const std::string disk = dir / "disk";
  {
    // A disk that holds the old set but not the new one.
    ScratchMount full(disk, 64, false);
    if (!full.mounted()) GTEST_SKIP() << "no tmpfs here; the injected failures above cover the causes";
    WriteBytes(disk + "/Lst.vrn", std::string(20000, 'o'));
    fs::FileSet set;
    set.Write(disk + "/Lst.vrn", std::string(200000, 'n'));
    try {
      set.Commit();
      ADD_FAILURE() << "no error";
    } catch (const fs::RecordFileError& e) {
      EXPECT_EQ(std::string(e.what()), "ファイル「Lst.vrn」を書き込めません。\r\r原因：容量不足");
    }
    EXPECT_EQ(SnapshotFolder(disk), (FolderFiles{{"Lst.vrn", std::string(20000, 'o')}}));
  }
  {
    ScratchMount readOnly(disk, 64, true);
    ASSERT_TRUE(readOnly.mounted());
    fs::FileSet set;
    set.Write(disk + "/Lst.vrn", "new");
    try {
      set.Commit();
      ADD_FAILURE() << "no error";
    } catch (const fs::RecordFileError& e) {
      EXPECT_EQ(std::string(e.what()), "ファイル「Lst.vrn」を書き込めません。\r\r原因：書き込み禁止");
    }
    // A single-file save says the same.
    fs::ByteWriter w;
    w.WriteInt32(1);
    try {
      w.Save(disk + "/One.vrn");
      ADD_FAILURE() << "no error";
    } catch (const fs::RecordFileError& e) {
      EXPECT_EQ(std::string(e.what()), "ファイル「One.vrn」を書き込めません。\r\r原因：書き込み禁止");
    }
  }
}

TEST_F(FileSetTest, AScopeGathersSavesUntilItsCommit) {
  TempFolder dir;
  WriteBytes(dir / "A.vrn", "old a");
  auto save = [&](const char* name, std::int32_t v) {
    fs::ByteWriter w;
    w.WriteInt32(v);
    w.Save(dir / name);
  };
  {
    fs::FileSetScope scope;
    save("A.vrn", 1);
    {
      fs::FileSetScope inner;  // joins the outer set
      save("B.vrn", 2);
      inner.Commit();
    }
    EXPECT_EQ(SnapshotFolder(dir.path()), (FolderFiles{{"A.vrn", "old a"}}));
    scope.Commit();
  }
  EXPECT_EQ(SnapshotFolder(dir.path()),
            (FolderFiles{{"A.vrn", std::string("\1\0\0\0", 4)}, {"B.vrn", std::string("\2\0\0\0", 4)}}));
  {
    // A scope left without Commit (the saver threw) writes nothing.
    fs::FileSetScope scope;
    save("C.vrn", 3);
  }
  EXPECT_FALSE(fs::FileExists(dir / "C.vrn"));
  // Afterwards saves write at once again.
  save("C.vrn", 3);
  EXPECT_TRUE(fs::FileExists(dir / "C.vrn"));
}

}  // namespace
