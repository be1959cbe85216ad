// The project transfers between a project folder and its work copy, with the
// progress window and messages recorded through a scripted view.
#include "app/folder_transfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/archive_messages.h"
#include "app/normal_files.h"
#include "app/transfer_view.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "platform/lha/archive_reader.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
namespace lha = vorn::platform::lha;
using vorn::test::ReadBytes;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

constexpr std::time_t kT0 = 1700000000;

struct RecordingView : vorn::TransferView {
  struct Window {
    std::string text;
    bool gauge;
    std::int64_t total;
    std::vector<std::int64_t> steps;
    bool closed = false;
  };
  std::vector<Window> windows;
  std::vector<std::string> errors;
  int beeps = 0;
  void OpenProgress(const std::string& text, bool gauge, std::int64_t total) override {
    windows.push_back({text, gauge, total, {}});
  }
  void ShowProgress(std::int64_t done) override { windows.back().steps.push_back(done); }
  void CloseProgress() override { windows.back().closed = true; }
  void ErrorBox(const std::string& text) override { errors.push_back(text); }
  void Beep() override { ++beeps; }
};

class FolderTransfer : public ::testing::Test {
 protected:
  void SetUp() override { vorn::SetTransferView(&view_); }
  void TearDown() override { vorn::SetTransferView(nullptr); }

  // Writes a file with a given modification time.
  void Put(const std::string& path, const std::string& bytes, std::time_t when = kT0) {
    WriteBytes(path, bytes);
    ASSERT_TRUE(fs::SetFileModifiedTime(path, when));
  }
  // A work copy with the name file, a record file and the initial values.
  void MakeWork(const std::string& work) {
    Put(work + "/物件名.Txt", "テスト物件\r\n");
    Put(work + "/Bukken.vrn", std::string(1436, '\x01'));
    Put(work + "/RangeMaxNew2.vrn", std::string(1944, '\x02'));
  }

  TempFolder dir_;
  RecordingView view_;
};

std::vector<std::string> Files(const std::string& folder) { return fs::ListFiles(folder); }

bool SetReadOnly(const std::string& path) { return chmod(fs::OsPath(path).c_str(), 0444) == 0; }

}  // namespace

TEST_F(FolderTransfer, IsWorkSavedSeesNewChangedAndDeletedFiles) {
  const std::string work = dir_ / "P/Tmp", store = dir_ / "P";
  MakeWork(work);
  ASSERT_TRUE(vorn::MirrorFolder(work, store, vorn::kMirrorSave));
  EXPECT_TRUE(vorn::IsWorkSaved(work, store));

  const struct {
    const char* what;
    std::function<void()> edit;
  } changes[] = {
      {"a new file", [&] { Put(work + "/Grid.vrn", "g"); }},
      {"a newer file", [&] { Put(work + "/Bukken.vrn", "edited", kT0 + 10); }},
      // Edits of the initial values count like any other file.
      {"newer initial values", [&] { Put(work + "/RangeMaxNew2.vrn", "edited", kT0 + 10); }},
      {"a deleted file", [&] { fs::DeleteFile(work + "/Bukken.vrn"); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    MakeWork(work);
    fs::DeleteFile(work + "/Grid.vrn");
    ASSERT_TRUE(vorn::MirrorFolder(work, store, vorn::kMirrorSave));
    ASSERT_TRUE(vorn::IsWorkSaved(work, store));
    c.edit();
    EXPECT_FALSE(vorn::IsWorkSaved(work, store));
  }
  // Hidden files take no part; one second newer is the same DOS time step.
  MakeWork(work);
  ASSERT_TRUE(vorn::MirrorFolder(work, store, vorn::kMirrorSave));
  Put(work + "/.lock", "x", kT0 + 100);
  EXPECT_TRUE(vorn::IsWorkSaved(work, store));
  // The progress window ran over the work files' bytes.
  const auto& w = view_.windows.back();
  EXPECT_EQ(w.text, "デ ー タ を チ ェ ッ ク 中 で す");
  EXPECT_TRUE(w.gauge);
  EXPECT_EQ(w.total, 12 + 1436 + 1944);
  EXPECT_EQ(w.steps.back(), w.total);
  EXPECT_TRUE(w.closed);
}

TEST_F(FolderTransfer, IsWorkSavedOfANewProjectCreatesTheStoreAndIgnoresItsOtherFiles) {
  // A new project is stored in the program folder, which holds unrelated files.
  const std::string prog = dir_ / "Prog", work = prog + "/Tmp";
  Put(prog + "/Color.Vrn", "1\r\n2\r\n0\r\n");
  fs::ForceDirectories(work);
  EXPECT_TRUE(vorn::IsWorkSaved(work, prog));
  EXPECT_TRUE(vorn::IsWorkSaved(dir_ / "Empty", dir_ / "Missing"));
  EXPECT_TRUE(fs::DirectoryExists(dir_ / "Missing"));
  Put(work + "/Bukken.vrn", "b");
  EXPECT_FALSE(vorn::IsWorkSaved(work, prog));
}

TEST_F(FolderTransfer, IsWorkArchivedComparesWithTheArchive) {
  const std::string project = dir_ / "P", work = project + "/Tmp";
  MakeWork(work);
  EXPECT_FALSE(vorn::IsWorkArchived(work, project));  // no archive yet
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  EXPECT_TRUE(vorn::IsWorkArchived(work, project));
  // Any work file newer than the archive is a change.
  auto archiveTime = *fs::FileModifiedTime(project + "/VornData.Lzh");
  Put(work + "/RangeMaxNew2.vrn", "edited", archiveTime + 10);
  EXPECT_FALSE(vorn::IsWorkArchived(work, project));
  Put(work + "/RangeMaxNew2.vrn", "edited");
  // So is an archived file that was deleted from the work copy.
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  ASSERT_TRUE(vorn::IsWorkArchived(work, project));
  fs::DeleteFile(work + "/Bukken.vrn");
  EXPECT_FALSE(vorn::IsWorkArchived(work, project));
}

TEST_F(FolderTransfer, ClearWorkFolderRemovesEverythingButNeverFollowsLinks) {
  EXPECT_FALSE(vorn::ClearWorkFolder(dir_ / "Missing"));
  EXPECT_TRUE(view_.windows.empty());
  EXPECT_TRUE(view_.errors.empty());

  const std::string work = dir_ / "P/Tmp";
  MakeWork(work);
  Put(work + "/.hidden", "h");
  Put(work + "/Sub/deep.vrn", "d");
  ASSERT_TRUE(SetReadOnly(work + "/Bukken.vrn"));
  Put(dir_ / "Outside/keep.vrn", "keep");
  ASSERT_EQ(symlink(fs::OsPath(dir_ / "Outside").c_str(), fs::OsPath(work + "/Sub/link").c_str()), 0);
  // A read-only file with a second name in the folder keeps its permissions.
  ASSERT_TRUE(SetReadOnly(dir_ / "Outside/keep.vrn"));
  ASSERT_EQ(link(fs::OsPath(dir_ / "Outside/keep.vrn").c_str(), fs::OsPath(work + "/Keep.vrn").c_str()), 0);

  EXPECT_TRUE(vorn::ClearWorkFolder(work + "/"));
  EXPECT_FALSE(fs::DirectoryExists(work));
  EXPECT_EQ(ReadBytes(dir_ / "Outside/keep.vrn"), "keep");
  EXPECT_TRUE(vorn::IsReadOnly(dir_ / "Outside/keep.vrn"));
  ASSERT_EQ(view_.windows.size(), 1u);
  EXPECT_EQ(view_.windows[0].text, "テ ン ポ ラ リ フ ァ イ ル を 削 除 中 で す");
  EXPECT_TRUE(view_.windows[0].closed);
  EXPECT_TRUE(view_.errors.empty());
}

TEST_F(FolderTransfer, MirrorSaveMakesTheProjectFolderEqualToTheWorkCopy) {
  const std::string project = dir_ / "P", work = project + "/Tmp";
  MakeWork(work);
  ASSERT_TRUE(SetReadOnly(work + "/Bukken.vrn"));
  Put(work + "/.hidden", "h");
  Put(project + "/Old.vrn", "gone from the work copy");
  Put(project + "/VornData.Lzh", "an earlier compressed save");
  Put(project + "/RangeMaxNew2.vrn", std::string(1944, 'x'));  // same size and time, other bytes

  ASSERT_TRUE(vorn::MirrorFolder(work, project, vorn::kMirrorSave));
  EXPECT_EQ(Files(project), (std::vector<std::string>{"Bukken.vrn", "RangeMaxNew2.vrn", "物件名.Txt"}));
  EXPECT_EQ(ReadBytes(project + "/Bukken.vrn"), std::string(1436, '\x01'));
  EXPECT_EQ(ReadBytes(project + "/RangeMaxNew2.vrn"), std::string(1944, '\x02'));
  EXPECT_EQ(fs::FileModifiedTime(project + "/Bukken.vrn"), kT0);
  EXPECT_FALSE(vorn::IsReadOnly(work + "/Bukken.vrn"));
  EXPECT_FALSE(fs::FileExists(project + "/.hidden"));
  // A file that differs in time either way is copied.
  Put(work + "/Bukken.vrn", "older", kT0 - 100);
  ASSERT_TRUE(vorn::MirrorFolder(work, project, vorn::kMirrorSave));
  EXPECT_EQ(ReadBytes(project + "/Bukken.vrn"), "older");
  EXPECT_EQ(view_.windows.back().text, "デ ー タ を 保 存 中 で す");

  // The archive copy a compressed save left in the work folder stays out of
  // a plain save into a new folder, and leaves the work folder with it.
  Put(work + "/VornData.Lzh", "archive copy of the last compressed save");
  const std::string other = dir_ / "Other";
  ASSERT_TRUE(vorn::MirrorFolder(work, other, vorn::kMirrorSave));
  EXPECT_EQ(Files(other), (std::vector<std::string>{"Bukken.vrn", "RangeMaxNew2.vrn", "物件名.Txt"}));
  EXPECT_FALSE(fs::FileExists(work + "/VornData.Lzh"));
}

// A save over another project (名前を付けて保存 over it) leaves the project
// folder exactly the work copy, whatever the times say: the DOS time of a
// file steps by two seconds, and two projects' files of one size and one
// step held each project's own bytes. A file already the same to the byte
// and the second is left as it is.
TEST_F(FolderTransfer, MirrorSaveCopiesEveryFileWhoseContentMayDiffer) {
  struct Case {
    const char* what;
    std::string saved;      // in the project folder, at kT0 (an even second)
    std::string work;       // in the work copy
    std::time_t workTime;
    bool rewritten;
  };
  const std::string same(64, 'a'), other = std::string(63, 'a') + "b";
  const Case cases[] = {
      {"one byte differs, the same second", same, other, kT0, true},
      {"one byte differs, the next second: the same DOS time", same, other, kT0 + 1, true},
      {"one byte differs, two seconds on: the next DOS time", same, other, kT0 + 2, true},
      {"another size, the same second", same, same + "c", kT0, true},
      {"the same bytes, the next second", same, same, kT0 + 1, true},
      {"the same bytes and second", same, same, kT0, false},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    const std::string project = dir / "A", work = dir / "B";
    Put(project + "/物件名.Txt", "Ａの物件\r\n");
    Put(project + "/GirderLst.vrn", c.saved);
    Put(project + "/OnlyA.vrn", "A's own file");
    Put(work + "/物件名.Txt", "Ｂの物件\r\n");
    Put(work + "/GirderLst.vrn", c.work, c.workTime);
    struct stat before {};
    stat(fs::OsPath(project + "/GirderLst.vrn").c_str(), &before);
    ASSERT_TRUE(vorn::MirrorFolder(work, project, vorn::kMirrorSave)) << c.what;
    EXPECT_EQ(vorn::test::SnapshotFolder(project), vorn::test::SnapshotFolder(work)) << c.what;
    EXPECT_EQ(fs::FileModifiedTime(project + "/GirderLst.vrn"), c.workTime) << c.what;
    struct stat after {};
    stat(fs::OsPath(project + "/GirderLst.vrn").c_str(), &after);
    EXPECT_EQ(after.st_ino != before.st_ino, c.rewritten) << c.what;
  }
}

// Copying a compressed project copies its archive and leaves the source whole.
TEST_F(FolderTransfer, ProjectCopyOfACompressedProjectKeepsItsArchive) {
  const std::string project = dir_ / "P", work = dir_ / "W";
  MakeWork(work);
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  const vorn::test::FolderFiles before = vorn::test::SnapshotFolder(project);
  ASSERT_TRUE(vorn::MirrorFolder(project, dir_ / "Copy", vorn::kMirrorCopy));
  EXPECT_EQ(vorn::test::SnapshotFolder(project), before);
  EXPECT_EQ(vorn::test::SnapshotFolder(dir_ / "Copy"), before);
}

TEST_F(FolderTransfer, MirrorReadCreatesTheWorkFolderAndCopyUsesItsText) {
  const std::string project = dir_ / "P";
  MakeWork(project);
  ASSERT_TRUE(vorn::MirrorFolder(project, project + "/Tmp", vorn::kMirrorRead));
  EXPECT_EQ(Files(project + "/Tmp").size(), 3u);
  EXPECT_EQ(view_.windows.back().text, "デ ー タ を 読 込 中 で す");
  ASSERT_TRUE(vorn::MirrorFolder(project, dir_ / "Copy/P", vorn::kMirrorCopy));
  EXPECT_EQ(Files(dir_ / "Copy/P").size(), 3u);
  EXPECT_EQ(view_.windows.back().text, "物 件 を 複 写 中 で す");
  // An empty source: a gauge of maximum 0 that still opens and closes.
  fs::ForceDirectories(dir_ / "Empty");
  ASSERT_TRUE(vorn::MirrorFolder(dir_ / "Empty", dir_ / "EmptyCopy", vorn::kMirrorCopy));
  EXPECT_EQ(view_.windows.back().total, 0);
  EXPECT_TRUE(view_.windows.back().closed);
}

TEST_F(FolderTransfer, FailedPlainSaveLeavesTheCompressedProjectWhole) {
  // The project was saved compressed; the plain save fails on its last file
  // (a folder stands where the file must go). The archive and every old file
  // must still be there: nothing is deleted before all copies are in place.
  const std::string project = dir_ / "P", work = project + "/Tmp";
  MakeWork(work);
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  fs::DeleteFile(work + "/VornData.Lzh");
  const std::string archiveBefore = ReadBytes(project + "/VornData.Lzh");
  Put(project + "/zz.vrn/inside", "blocks the copy");
  Put(work + "/zz.vrn", "new");

  EXPECT_FALSE(vorn::MirrorFolder(work, project, vorn::kMirrorSave));
  EXPECT_EQ(ReadBytes(project + "/VornData.Lzh"), archiveBefore);
  EXPECT_EQ(Files(project), (std::vector<std::string>{"VornData.Lzh", "物件名.Txt"}));
  EXPECT_TRUE(fs::ListFiles(project, ".*").empty());  // no staged copy left behind
}

TEST_F(FolderTransfer, CompressedSaveLeavesOnlyTheNameFileAndTheArchive) {
  const std::string project = dir_ / "P", work = project + "/Tmp";
  MakeWork(work);
  Put(work + "/.hidden", "not archived");
  Put(project + "/Loose.vrn", "from an earlier plain save");
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  EXPECT_EQ(Files(project), (std::vector<std::string>{"VornData.Lzh", "物件名.Txt"}));
  EXPECT_TRUE(fs::FileExists(work + "/VornData.Lzh"));
  ASSERT_EQ(view_.windows.size(), 1u);
  EXPECT_EQ(view_.windows[0].text, "デ ー タ を 圧 縮 保 存 中 で す");
  EXPECT_FALSE(view_.windows[0].gauge);

  // The second save holds only what the work copy holds now.
  fs::DeleteFile(work + "/Bukken.vrn");
  Put(work + "/Grid.vrn", "grid");
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  std::vector<lha::ArchiveMember> members;
  ASSERT_EQ(lha::ListArchive(project + "/VornData.Lzh", &members), 0);
  std::vector<std::string> names;
  for (const auto& m : members) names.push_back(m.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Grid.vrn", "RangeMaxNew2.vrn", "物件名.Txt"}));
  EXPECT_EQ(Files(project), (std::vector<std::string>{"VornData.Lzh", "物件名.Txt"}));

  // Opening extracts into the work folder, keeps what is there and the times.
  const std::string opened = dir_ / "Q/Tmp";
  Put(opened + "/Extra.vrn", "stays");
  ASSERT_TRUE(vorn::ArchiveTransfer(project, opened, vorn::kArchiveExtract));
  EXPECT_EQ(Files(opened), (std::vector<std::string>{"Extra.vrn", "Grid.vrn", "RangeMaxNew2.vrn", "物件名.Txt"}));
  EXPECT_EQ(ReadBytes(opened + "/RangeMaxNew2.vrn"), std::string(1944, '\x02'));
  EXPECT_EQ(fs::FileModifiedTime(opened + "/RangeMaxNew2.vrn"), kT0);
  EXPECT_EQ(view_.windows.back().text, "デ ー タ を 読 込 中 で す");
}

TEST_F(FolderTransfer, FailedCompressedSaveLeavesTheProjectFolderUntouched) {
  const std::string project = dir_ / "P", work = project + "/Tmp";
  Put(project + "/物件名.Txt", "old\r\n");
  Put(project + "/Bukken.vrn", "old data");
  // No name file in the work copy: the archive is made, but the save cannot finish.
  Put(work + "/Bukken.vrn", "new data");
  EXPECT_FALSE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  EXPECT_EQ(Files(project), (std::vector<std::string>{"Bukken.vrn", "物件名.Txt"}));
  EXPECT_EQ(ReadBytes(project + "/Bukken.vrn"), "old data");
  EXPECT_TRUE(fs::ListFiles(project, ".*").empty());
  // An empty work copy: the archiver fails and says so.
  fs::DeleteFile(work + "/Bukken.vrn");
  fs::DeleteFile(work + "/VornData.Lzh");
  EXPECT_FALSE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  EXPECT_EQ(view_.errors.back(), "ERROR_NOT_FIND_FILE\rファイルが見つかりません。\r");
  EXPECT_EQ(ReadBytes(project + "/Bukken.vrn"), "old data");
}

// A compressed save killed at any of its points: once the next open has
// recovered both folders, the work copy keeps an archive, the old or the new
// one, and the project folder holds its old or its new state (the new one
// only with the new archive in the work copy).
TEST_F(FolderTransfer, AKilledCompressedSaveKeepsAWholeArchiveInTheWorkCopy) {
  using vorn::test::FolderFiles;
  using vorn::test::SnapshotFolder;
  const std::string project = dir_ / "P", work = dir_ / "W";
  MakeWork(work);
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  Put(work + "/Grid.vrn", "grid", kT0 + 10);
  const FolderFiles oldWork = SnapshotFolder(work), oldProject = SnapshotFolder(project);
  fs::ResetFaultPoints();
  ASSERT_TRUE(vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress));
  const std::int64_t points = fs::FaultPointsPassed();
  const FolderFiles newWork = SnapshotFolder(work), newProject = SnapshotFolder(project);
  ASSERT_NE(newWork.at("VornData.Lzh"), oldWork.at("VornData.Lzh"));
  ASSERT_GE(points, 5);
  bool sawOld = false, sawNew = false;
  for (std::int64_t k = 1; k <= points; ++k) {
    vorn::test::RestoreFolder(work, oldWork);
    vorn::test::RestoreFolder(project, oldProject);
    fs::ResetFaultPoints();
    ASSERT_TRUE(vorn::test::RunKilledAt(k, [&] { vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress); }))
        << k;
    ASSERT_TRUE(fs::RecoverFileSets(work));
    ASSERT_TRUE(fs::RecoverFileSets(project));
    const FolderFiles w = SnapshotFolder(work), p = SnapshotFolder(project);
    EXPECT_TRUE(w == oldWork || w == newWork) << "work copy, killed at point " << k << " of " << points;
    EXPECT_TRUE(p == oldProject || p == newProject) << "project, killed at point " << k << " of " << points;
    if (p == newProject) {
      EXPECT_EQ(w, newWork) << k;
    }
    sawOld = sawOld || p == oldProject;
    sawNew = sawNew || p == newProject;
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
  fs::ResetFaultPoints();
}

// A save onto a full or read-only drive fails, keeps every file of the
// project folder and leaves the cause for the message. Where no tmpfs can be
// mounted, the file layer's fault point gives the same errors.
TEST_F(FolderTransfer, SaveOntoAFullOrReadOnlyDriveTellsWhyAndChangesNothing) {
  const std::string project = dir_ / "P", work = dir_ / "W";
  MakeWork(work);
  // Bytes that do not compress, so the archive needs the room too.
  std::string noise(300000, '\0');
  std::uint32_t x = 1;
  for (char& ch : noise) ch = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  Put(work + "/Big.vrn", noise);
  struct Case {
    bool compressed;
    bool readOnly;
    int error;
  };
  for (const Case& c : {Case{false, false, ENOSPC}, Case{true, false, ENOSPC}, Case{false, true, EROFS},
                        Case{true, true, EROFS}}) {
    fs::ForceDirectories(project);
    // A drive that holds the old project but has no room for the new one.
    vorn::test::ScratchMount drive(project, 128, false);
    Put(project + "/物件名.Txt", "old\r\n");
    Put(project + "/Bukken.vrn", "old data");
    const vorn::test::FolderFiles before = vorn::test::SnapshotFolder(project);
    std::optional<vorn::test::ScratchMount> readOnly;
    if (drive.mounted() && c.readOnly) readOnly.emplace(project, 128, true);
    fs::ResetFaultPoints();
    if (!drive.mounted()) fs::ArmFaultError(1, c.error);
    const vorn::test::FolderFiles start = vorn::test::SnapshotFolder(project);
    fs::ClearWriteError();
    const bool ok = c.compressed ? vorn::ArchiveTransfer(work, project, vorn::kArchiveCompress)
                                 : vorn::MirrorFolder(work, project, vorn::kMirrorSave);
    fs::ResetFaultPoints();
    EXPECT_FALSE(ok) << c.compressed << c.readOnly;
    EXPECT_EQ(fs::LastWriteError(), c.error) << c.compressed << c.readOnly;
    EXPECT_EQ(vorn::test::SnapshotFolder(project), start) << c.compressed << c.readOnly;
    if (!readOnly) {
      EXPECT_EQ(start, before);
    }
    fs::DeleteFile(work + "/VornData.Lzh");
    readOnly.reset();
  }
}

TEST_F(FolderTransfer, ArchiverErrorsShowTheirTextAndFailTheTransfer) {
  const std::string project = dir_ / "P";
  Put(project + "/VornData.Lzh", std::string("\x20\x00-lh5-", 7) + "cut short");
  EXPECT_FALSE(vorn::ArchiveTransfer(project, project + "/Tmp", vorn::kArchiveExtract));
  ASSERT_EQ(view_.errors.size(), 1u);
  EXPECT_EQ(view_.errors[0], "ERROR_EOF\r書庫のデータが欠落しています。\r");
  EXPECT_TRUE(Files(project + "/Tmp").empty());

  EXPECT_EQ(vorn::RunUnlha("X \"" + project + "/VornData.Lzh\""), 0x801C);
  EXPECT_EQ(view_.errors.back(), "ERROR_COMMAND_NAME\rコマンド指定が間違っています。\r");
  EXPECT_EQ(vorn::UnlhaErrorMessage(32773), "ERROR_DISK_SPACE\rディスクの空きが足りません。\r");
  EXPECT_EQ(vorn::UnlhaErrorMessage(32785), "");
  EXPECT_EQ(vorn::UnlhaErrorMessage(12345), "");
}

TEST_F(FolderTransfer, CopyAndDeleteFolderFilesByPattern) {
  const std::string src = dir_ / "Src", dst = dir_ / "Dst";
  Put(src + "/Name.DB", "name");
  Put(src + "/ﾚﾍﾞﾙ2.DB", "level");
  Put(src + "/Other.vrn", "other");
  EXPECT_FALSE(vorn::CopyFolderFiles(src + "/*.*", dst, true));  // no destination folder
  EXPECT_TRUE(view_.windows.empty());
  fs::ForceDirectories(dst);
  Put(dst + "/Name.DB", "newer copy", kT0 + 100);
  ASSERT_TRUE(vorn::CopyFolderFiles(src + "/Name*.*", dst, false));
  ASSERT_TRUE(vorn::CopyFolderFiles(src + "\\ﾚﾍﾞﾙ*.*", dst, true));
  EXPECT_EQ(Files(dst), (std::vector<std::string>{"Name.DB", "ﾚﾍﾞﾙ2.DB"}));
  EXPECT_EQ(ReadBytes(dst + "/Name.DB"), "newer copy");
  EXPECT_EQ(view_.windows.back().text, "フ ァ イ ル を コ ピ ー 中 で す");

  ASSERT_TRUE(vorn::DeleteFolderFiles(src + "/*.DB", true));
  EXPECT_EQ(Files(src), std::vector<std::string>{"Other.vrn"});
  EXPECT_EQ(view_.windows.back().text, "フ ァ イ ル を 削 除 中 で す");
}
