// Interoperability with Debian's LHA tools: lhasa's `lha` and jlha-utils' `jlha`
// read what we write, and we read what jlha writes with -lh5-, -lh6- and -lh7-
// in header levels 0, 1 and 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
using vorn::test::RunTool;
using vorn::test::TempFolder;

namespace {

// Both the shell and Unlha split a command line at blanks, so paths are quoted to stay one
// argument. The text itself must hold no double quote.
std::string Q(const std::string& s) { return "\"" + s + "\""; }

// Takes a path as the system knows it, for files whose names a foreign tool chose. Only a failed
// open leaves `in` bad: copying an empty file sets the fail bit on `s`, so an empty file gives ""
// and not the marker.
std::string ReadOsFile(const std::string& osPath) {
  std::ifstream in(osPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return in ? s.str() : std::string("<missing>");
}

// Collects normal and error output together and drops the exit status, so tests check success with
// a separate RunTool call. When the pipe cannot be opened the result is empty, and searches for
// names in it then fail.
std::string ToolOutput(const std::string& commandLine) {
  std::string out;
  FILE* p = popen((commandLine + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

// Gives each test a fresh archive made by our writer. The archive lies beside Tmp, not in it, so
// the mask cannot pick it up. A failed ASSERT in SetUp keeps the test body from running on a
// missing archive.
class PeerArchives : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = dir_ / "Tmp";
    names_ = vorn::test::WriteProjectLikeFiles(work_);
    archive_ = dir_ / "VornData.Lzh";
    ASSERT_EQ(lha::Unlha("A -m -n1 -gn1 " + Q(archive_) + " " + Q(work_ + "/*.*") + " "), lha::kOk);
  }
  TempFolder dir_;
  std::string work_, archive_;
  std::vector<std::string> names_;
};

}  // namespace

TEST_F(PeerArchives, LhasaListsTestsAndExtractsOurArchiveBitIdentically) {
  const std::string arc = fs::OsPath(archive_);
  EXPECT_EQ(RunTool("lha t " + Q(arc)), 0);
  // lhasa shows and writes the stored name bytes as Latin-1 characters.
  std::string listing = ToolOutput("lha l " + Q(arc));
  const std::string out = fs::OsPath(dir_.path()) + "/lhasa";
  // The cd must be in the same command line because each RunTool call starts its own shell, and
  // lha extracts into the current folder.
  ASSERT_EQ(RunTool("mkdir -p " + Q(out) + " && cd " + Q(out) + " && lha xq " + Q(arc)), 0);
  for (const std::string& name : names_) {
    std::string shown = vorn::test::Latin1ToUtf8(name);
    EXPECT_NE(listing.find(shown), std::string::npos) << name;
    // lhasa's file has the converted name on disk, so it is read by its system path, while the
    // original is read by its CP932 name.
    EXPECT_EQ(ReadOsFile(out + "/" + shown), ReadBytes(work_ + "/" + name)) << name;
  }
}

TEST_F(PeerArchives, JlhaExtractsOurArchiveBitIdentically) {
  const std::string out = dir_ / "jlha";
  fs::ForceDirectories(out);
  ASSERT_EQ(RunTool("cd " + Q(fs::OsPath(out)) + " && jlha xy " + Q(fs::OsPath(archive_))), 0);
  // With the Shift-JIS option jlha gives the names back as our CP932 names.
  EXPECT_EQ(fs::ListFiles(out).size(), names_.size());
  for (const std::string& name : names_) {
    EXPECT_EQ(ReadBytes(out + "/" + name), ReadBytes(work_ + "/" + name)) << name;
  }
}

// Packs one folder nine times, three methods by three header levels. The large record file is far
// bigger than the 64 KB window of -lh7-, so the window has to slide in every method.
TEST(PeerMethods, WeExtractWhatJlhaWritesInEveryMethodAndHeaderLevel) {
  TempFolder dir;
  const std::string work = dir / "Tmp";
  const std::vector<std::string> names = vorn::test::WriteProjectLikeFiles(work, 20, 300000);
  for (const char* method : {"5", "6", "7"}) {
    for (const char* level : {"0", "1", "2"}) {
      SCOPED_TRACE(std::string("-lh") + method + "- level " + level);
      const std::string theirs = dir / (std::string("jlha") + method + level + ".lzh");
      // Method 6 at level 1, for example, runs `jlha ay1o6`. The shell expands the star inside
      // Tmp, and the archive is written one folder up, out of its reach.
      ASSERT_EQ(RunTool("cd " + Q(fs::OsPath(work)) + " && jlha ay" + level + "o" + method + " " +
                        Q(fs::OsPath(dir.path()) + "/" + fs::ExtractFileName(theirs)) + " *"),
                0);
      std::vector<lha::ArchiveMember> members;
      ASSERT_EQ(lha::ListArchive(theirs, &members), lha::kOk);
      ASSERT_EQ(members.size(), names.size());
      for (const auto& m : members) {
        EXPECT_EQ(m.headerLevel, level[0] - '0');
        // Small or random members may be stored unpacked, so the method is checked only on the
        // large file, which is sure to shrink.
        if (m.name == "Level2Data.vrn") {
          EXPECT_EQ(m.method, std::string("-lh") + method + "-");
        }
      }
      const std::string out = dir / (std::string("out") + method + level);
      // An empty list as the last argument selects every member, which the comparison below needs.
      ASSERT_EQ(lha::ExtractArchive(theirs, out, {}), lha::kOk);
      for (const std::string& name : names) {
        EXPECT_EQ(ReadBytes(out + "/" + name), ReadBytes(work + "/" + name)) << name;
        // Level 0 and 1 keep DOS times (two-second steps).
        auto a = fs::FileModifiedTime(out + "/" + name), b = fs::FileModifiedTime(work + "/" + name);
        ASSERT_TRUE(a && b) << name;
        // Every second file has an odd time: 1700003601 becomes 1700003600 in DOS form, one second
        // off.
        EXPECT_LE(std::abs(static_cast<long>(*a - *b)), 2L) << name;
      }
    }
  }
}

TEST(PeerNames, HeaderSizesEndingInAZeroByteArePadded) {
  // A level-2 header whose size has 0 as low byte would read as the end mark;
  // names of 189 … 191 bytes put our header size around 256.
  TempFolder dir;
  std::vector<std::string> names;
  // 256 is 0x0100, stored low byte first as 00 01. Three neighbouring lengths are tried so that
  // the header size passes over that value.
  for (std::size_t len : {189u, 190u, 191u}) {
    std::string name = std::string(len - 4, 'n') + ".vrn";
    // Each file holds its own name as content, so the check after reading needs no table of
    // expected data.
    vorn::test::WriteBytes(dir / ("src/" + name), name);
    names.push_back(name);
  }
  const std::string archive = dir / "long.lzh";
  ASSERT_EQ(lha::Unlha("A " + Q(archive) + " " + Q(dir / "src/*.*")), lha::kOk);
  std::vector<lha::ArchiveFile> files;
  ASSERT_EQ(lha::ReadArchiveFiles(archive, &files), lha::kOk);
  ASSERT_EQ(files.size(), 3u);
  for (const auto& f : files) EXPECT_EQ(f.data, f.name);
  std::string listing = ToolOutput("lha v " + Q(fs::OsPath(archive)));
  EXPECT_EQ(RunTool("lha t " + Q(fs::OsPath(archive))), 0) << listing;
  // A reader that took a header for the end mark could still report success on the members before
  // it, so all three names must also appear in the listing.
  for (const std::string& name : names) EXPECT_NE(listing.find(name), std::string::npos) << name;
}
