/*
 * Tests helpers for disk space texts, path spelling, registry access, text scrambling and program
 * starts. Cases that need files make them in a temporary folder, while the registry cases all work
 * below the same VornMenu key. Where helpers form a pair, one is checked by the other: values are
 * written and read back, texts scrambled and unscrambled.
 */
#include "app/path_routines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "platform/fs/files.h"
#include "platform/registry/registry.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace vorn {
namespace {

// The unit changes only above 1024, not at it: 1048576 bytes stay "1024 KB", while 1572864 bytes
// are 1536 KB and become "1.5 MB". At most three decimals are shown, without trailing zeros.
TEST(DiskFree, TextCountsUnitsOf1024) {
  struct Case {
    long long bytes;
    const char* text;
  } cases[] = {
      {500, "500 Byte"},
      {0, "0 Byte"},
      {-1, "0 Byte"},  // a drive that cannot be asked
      {1024, "1024 Byte"},
      {1025, "1.001 KB"},  // 10250000 ten-thousandths / 1024 = 10009.77, rounded to 10010
      {1048576, "1024 KB"},
      {1572864, "1.5 MB"},
      {3221225472LL, "3 GB"},
      {1536LL * 1024 * 1024 * 1024, "1.5 TB"},
      {1024LL * 1024 * 1024 * 1024 * 1024, "1024 TB"},
      {1025LL * 1024 * 1024 * 1024 * 1024, "1.001 PB"},
  };
  for (const Case& c : cases) EXPECT_EQ(FreeBytesText(c.bytes), c.text) << c.bytes;
}

TEST(DiskFree, ADriveIsAskedEvenForAMissingFile) {
  test::TempFolder folder;
  std::string text = DiskFreeText(folder / "missing.exe");
  // The amount depends on the machine, so the test only rules out the text that a failed query
  // would give.
  EXPECT_NE(text, "0 Byte");
}

TEST(ExpandPathNames, SpellsComponentsAsOnDisk) {
  test::TempFolder folder;
  test::WriteBytes(folder / "Project/Data.VRN", "x");
  EXPECT_EQ(ExpandPathNames(folder / "project/data.vrn"), folder / "Project/Data.VRN");
  EXPECT_EQ(ExpandPathNames(folder / "PROJECT"), folder / "Project");
  // A component that is not on disk becomes empty.
  EXPECT_EQ(ExpandPathNames(folder / "Project/none.txt"), folder / "Project/");
}

TEST(Registry, PathsWithAndWithoutRootName) {
  EXPECT_TRUE(RegWriteString("\\VornMenu\\HistoryFile\\Count", "2"));
  EXPECT_EQ(RegReadString("HKEY_CURRENT_USER\\VornMenu\\HistoryFile\\Count"), "2");
  // Read by key and value name apart, this shows that the last part of the path is the value's
  // name and the rest its key.
  EXPECT_EQ(platform::registry::ReadString("\\VornMenu\\HistoryFile", "Count", ""), "2");
  EXPECT_EQ(RegReadString("\\VornMenu\\HistoryFile\\H0"), "");
  // Another root keeps its keys apart.
  RegWriteString("HKEY_LOCAL_MACHINE\\VornMenu\\HistoryFile\\Count", "9");
  EXPECT_EQ(RegReadString("\\VornMenu\\HistoryFile\\Count"), "2");
  EXPECT_EQ(RegReadString("HKEY_LOCAL_MACHINE\\VornMenu\\HistoryFile\\Count"), "9");
}

TEST(Registry, DeleteKeyTakesSubkeys) {
  RegWriteString("\\VornMenu\\HistoryFile\\H0", "/data/a");
  RegWriteString("\\VornMenu\\Other\\X", "1");
  // The key is given here without the leading backslash used for writing and still means the same
  // one; below, a trailing backslash is accepted too.
  EXPECT_TRUE(Reg_DeleteKey("VornMenu\\HistoryFile"));
  EXPECT_EQ(RegReadString("\\VornMenu\\HistoryFile\\H0"), "");
  EXPECT_EQ(RegReadString("\\VornMenu\\Other\\X"), "1");
  EXPECT_TRUE(Reg_DeleteKey("VornMenu\\"));
  EXPECT_EQ(RegReadString("\\VornMenu\\Other\\X"), "");
}

TEST(Scramble, RoundTripsWithAFreshSeedEachTime) {
  for (std::string text : {"", "member01", "パスワード", "a,b,c"}) {
    std::string a = ScrambleText(text);
    EXPECT_EQ(UnscrambleText(a), text);
    // An empty text would be found at position 0 of every string, so a control character is
    // searched for in its place.
    EXPECT_EQ(a.find(text.empty() ? "\x01" : text), std::string::npos) << a;
  }
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) seen.insert(ScrambleText("same"));
  // Seeds may repeat by chance, so a few equal results among the 20 are allowed.
  EXPECT_GT(seen.size(), 15u);
}

TEST(Scramble, DamagedTextsUnscrambleToNothing) {
  std::string good = ScrambleText("member01");
  std::string badCheck = good;
  // The first character differs from run to run; choosing between A and B makes sure it really
  // changes.
  badCheck[0] = badCheck[0] == 'A' ? 'B' : 'A';
  std::string badSeed = good + "x";
  EXPECT_EQ(UnscrambleText(""), "");
  EXPECT_EQ(UnscrambleText(badCheck), "");
  EXPECT_EQ(UnscrambleText(badSeed), "");
  EXPECT_EQ(UnscrambleText("plain text"), "");
}

TEST(RunProgram, PassesTheParametersAsArgumentsWithoutAShell) {
  test::TempFolder folder;
  // The script writes its arguments one line at a time and a marker line
  // last: the test reads the file once the marker is there, never a half of it.
  test::WriteBytes(folder / "echoargs.sh",
                   "#!/bin/sh\n{ for a in \"$@\"; do echo \"$a\"; done; echo end-of-arguments; } > \"$(pwd)/out.txt\"\n");
  // The script is started by its own path and needs the execute permission.
  chmod((folder / "echoargs.sh").c_str(), 0755);
  // Blanks separate the arguments and quotes hold "two three" together. A shell would end the
  // command at the semicolon and run touch, creating the file "pwned"; here ";touch" has to arrive
  // as an ordinary argument and that file must not exist.
  RunProgram(folder / "echoargs.sh" + " one \"two three\" ;touch" + " " + (folder / "pwned"));
  const std::string marker = "end-of-arguments\n";
  std::string out;
  ASSERT_TRUE(test::WaitUntil([&] {
    // The file may not exist yet on the first tries, which counts as empty output. The script
    // writes to its current directory, so finding the file here also shows that it ran in its own
    // folder.
    auto bytes = platform::fs::ReadFile(folder / "out.txt");
    out = bytes ? *bytes : std::string();
    return out.size() >= marker.size() && out.compare(out.size() - marker.size(), marker.size(), marker) == 0;
  })) << "the script did not finish; it wrote: " << out;
  EXPECT_EQ(out, "one\ntwo three\n;touch\n" + (folder / "pwned") + "\n" + marker);
  EXPECT_FALSE(platform::fs::FileExists(folder / "pwned"));
}

}  // namespace
}  // namespace vorn
