// Archives written and read by us through the archiver's command lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/unlha.h"
#include "project_like_files.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
namespace lha = vorn::platform::lha;
using vorn::test::ReadBytes;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

std::string Q(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

TEST(ArchiveRoundTrip, ProjectFolderComesBackIdenticalWithItsTimes) {
  TempFolder dir;
  const std::string work = dir / "Tmp";
  std::vector<std::string> names = vorn::test::WriteProjectLikeFiles(work);
  // Eight fixed files and 21 pairs of a record file and a CSV file make 50.
  ASSERT_EQ(names.size(), 50u);
  // The archive is placed in the folder it packs, where *.* matches its name too. Were it not left
  // out, the member count below would be one too high.
  const std::string archive = work + "/VornData.Lzh";
  ASSERT_EQ(lha::Unlha("A -m -n1 -gn1 " + Q(archive) + " " + Q(work + "/*.*") + " "), lha::kOk);

  // The archive holds every file once, under its CP932 name, and not itself.
  std::vector<lha::ArchiveMember> members;
  ASSERT_EQ(lha::ListArchive(archive, &members), lha::kOk);
  ASSERT_EQ(members.size(), names.size());
  for (const auto& m : members) {
    EXPECT_EQ(m.headerLevel, 2) << m.name;
    EXPECT_TRUE(m.folder.empty()) << m.name;
    // Equal counts and known names would still allow one name stored twice in place of another.
    // The file count after extraction rules that out, since both would land in one file.
    EXPECT_NE(std::find(names.begin(), names.end(), m.name), names.end()) << m.name;
    // Random bytes do not shrink and an empty file has nothing to code, so both must be stored.
    // Only members with a certain outcome have their method checked.
    if (m.name == "Noise.bin" || m.name == "Empty.vrn") {
      EXPECT_EQ(m.method, "-lh0-") << m.name;
    } else if (m.name == "Level2Data.vrn") {
      EXPECT_EQ(m.method, "-lh5-");
    }
  }

  const std::string out = dir / "Out";
  // Out does not exist yet, so extraction has to create it.
  ASSERT_EQ(lha::Unlha("E -m -n1 -gn1 " + Q(archive) + " " + Q(out + "/")), lha::kOk);
  EXPECT_EQ(fs::ListFiles(out).size(), names.size());
  for (const std::string& name : names) {
    EXPECT_EQ(ReadBytes(out + "/" + name), ReadBytes(work + "/" + name)) << name;
    // Times must match exactly here, without the two seconds the jlha test allows, because level 2
    // headers keep whole Unix seconds.
    EXPECT_EQ(fs::FileModifiedTime(out + "/" + name), fs::FileModifiedTime(work + "/" + name)) << name;
  }
}

TEST(ArchiveRoundTrip, CompressesWithinFivePercentOfJlha) {
  TempFolder dir;
  const std::string work = dir / "Tmp";
  vorn::test::WriteProjectLikeFiles(work);
  const std::string ours = dir / "ours.lzh";
  ASSERT_EQ(lha::Unlha("A " + Q(ours) + " " + Q(work + "/*.*")), lha::kOk);
  const std::string theirs = fs::OsPath(dir / "jlha.lzh");
  // `2o5` asks jlha for level 2 headers and -lh5-, the same as ours, so the sizes differ by
  // compression alone. Both archives stay outside Tmp and are not packed themselves.
  ASSERT_EQ(vorn::test::RunTool("cd " + Q(fs::OsPath(work)) + " && jlha ay2o5 " + Q(theirs) + " *"), 0);
  std::int64_t ourSize = fs::FileSize(ours), theirSize = fs::FileSize(dir / "jlha.lzh");
  ASSERT_GT(theirSize, 0);
  // Multiplying before dividing keeps the percentage in whole numbers: 999 bytes allow 999 * 105 /
  // 100 = 1048. Rounding down never loosens the bound.
  EXPECT_LE(ourSize, theirSize * 105 / 100) << "ours " << ourSize << ", jlha " << theirSize;
}

TEST(ArchiveCommands, AddReplacesEqualNamesKeepsOthersAndLeavesHiddenFilesOut) {
  TempFolder dir;
  const std::string work = dir / "Work";
  WriteBytes(work + "/A.vrn", "first");
  WriteBytes(work + "/B.vrn", "bee");
  const std::string archive = work + "/VornData.Lzh";
  ASSERT_EQ(lha::Unlha("A " + Q(archive) + " " + Q(work + "/*.*")), lha::kOk);
  // B.vrn goes from the disk only. The second A command must keep its member, since adding does
  // not mirror deletions.
  fs::DeleteFile(work + "/B.vrn");
  WriteBytes(work + "/a.VRN", "second, in another letter case");
  // The name contains a dot and so fits *.* as a mask. Its absence from the two members below
  // shows that hidden files are skipped separately.
  WriteBytes(work + "/.hidden", "not archived");
  ASSERT_EQ(lha::Unlha("A " + Q(archive) + " " + Q(work + "/*.*")), lha::kOk);

  std::vector<lha::ArchiveFile> files;
  ASSERT_EQ(lha::ReadArchiveFiles(archive, &files), lha::kOk);
  ASSERT_EQ(files.size(), 2u);
  // Kept members come before newly added ones, so B.vrn moves to the front and the replaced file
  // goes last. Only the data of the second is checked, which leaves the letter case of its stored
  // name open.
  EXPECT_EQ(files[0].name, "B.vrn");
  EXPECT_EQ(files[0].data, "bee");
  EXPECT_EQ(files[1].data, "second, in another letter case");
}

TEST(ArchiveCommands, ExtractTakesMasksAndBackslashPaths) {
  TempFolder dir;
  const std::string src = dir / "Src";
  WriteBytes(src + "/Name.DB", "n");
  WriteBytes(src + "/Name.PX", "p");
  WriteBytes(src + "/ﾚﾍﾞﾙ2.DB", "l");
  WriteBytes(src + "/Print.ini", "i");
  WriteBytes(src + "/Bukken.vrn", "b");
  const std::string archive = src + "/VornData.Lzh";
  ASSERT_EQ(lha::Unlha("A -m " + Q(archive) + " " + Q(src + "\\*.*")), lha::kOk);
  const std::string tmp = dir / "PrnTmp";
  // The first mask takes both Name files, the second the half-width katakana one, and the last is
  // a plain name. Bukken.vrn fits none of them and must stay out.
  ASSERT_EQ(lha::Unlha("E -msn " + Q(archive) + " " + Q(tmp + "\\") + " Name*.* ﾚﾍﾞﾙ*.* Print.ini"), lha::kOk);
  std::vector<std::string> expected = {"Name.DB", "Name.PX", "Print.ini", "ﾚﾍﾞﾙ2.DB"};
  std::vector<std::string> got = fs::ListFiles(tmp);
  std::sort(expected.begin(), expected.end());
  // The result is compared as it comes, so ListFiles must return names in byte order.
  EXPECT_EQ(got, expected);
}

TEST(ArchiveCommands, RefusesBadCommandLines) {
  TempFolder dir;
  // An existing file that is no archive must give a different error from a missing one.
  WriteBytes(dir / "x.txt", "x");
  const struct {
    std::string line;
    int code;
  } cases[] = {
      {"", lha::kErrorCommandName},
      {"Q " + Q(dir / "a.lzh"), lha::kErrorCommandName},
      {"E -m -n1", lha::kErrorNotArcFile},
      {"E " + Q(dir / "missing.lzh") + " " + Q(dir / "out/"), lha::kErrorArcFileOpen},
      {"E " + Q(dir / "x.txt") + " " + Q(dir / "out/"), lha::kErrorFileStyle},
      {"A " + Q(dir / "a.lzh") + " " + Q(dir / "*.none"), lha::kErrorNotFindFile},
  };
  for (const auto& c : cases) EXPECT_EQ(lha::Unlha(c.line), c.code) << c.line;
  // A refused command must leave nothing behind, neither the target folder nor an archive without
  // members.
  EXPECT_FALSE(fs::DirectoryExists(dir / "out"));
  EXPECT_FALSE(fs::FileExists(dir / "a.lzh"));
}
