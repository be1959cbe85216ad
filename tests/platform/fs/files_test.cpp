#include "platform/fs/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/fs/deferred_removals.h"
#include "platform/fs/paths.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using vorn::test::TempFolder;

TEST(Files, NamesResolveWithoutRegardToCase) {
  TempFolder dir;
  ASSERT_TRUE(fs::WriteFile(dir / "ComplexPLoc1.vrn", "abc"));
  for (const char* name : {"complexPLoc1.vrn", "ComplexPloc1.vrn", "COMPLEXPLOC1.VRN"}) {
    EXPECT_TRUE(fs::FileExists(dir / name)) << name;
    EXPECT_EQ(fs::ReadFile(dir / name).value_or(""), "abc") << name;
  }
  // Writing another case writes the existing file, no second file appears.
  ASSERT_TRUE(fs::WriteFile(dir / "complexploc1.VRN", "xyz"));
  EXPECT_EQ(fs::ListFiles(dir.path()), std::vector<std::string>{"ComplexPLoc1.vrn"});
  EXPECT_EQ(fs::ReadFile(dir / "ComplexPLoc1.vrn").value_or(""), "xyz");
  EXPECT_TRUE(fs::DeleteFile(dir / "ComplexPloc1.vrn"));
  EXPECT_FALSE(fs::FileExists(dir / "ComplexPLoc1.vrn"));
  // Folders resolve the same way.
  ASSERT_TRUE(fs::ForceDirectories(dir / "Tmp/Sub"));
  ASSERT_TRUE(fs::WriteFile(dir / "tmp/SUB/a.txt", "1"));
  EXPECT_TRUE(fs::FileExists(dir / "Tmp/Sub/A.TXT"));
}

TEST(Files, JapaneseNamesRoundTripThroughTheDisk) {
  TempFolder dir;
  const std::string name = "物件名.Txt";
  ASSERT_TRUE(fs::WriteFile(dir / name, "表"));
  EXPECT_EQ(fs::ListFiles(dir.path()), std::vector<std::string>{name});
  EXPECT_EQ(fs::ReadFile(dir / name).value_or(""), "表");
  // On disk the name is UTF-8.
  EXPECT_TRUE(fs::FileExists(dir / "物件名.TXT"));
  EXPECT_EQ(fs::OsPath(dir / name).substr(fs::OsPath(dir.path()).size() + 1),
            "\xE7\x89\xA9\xE4\xBB\xB6\xE5\x90\x8D.Txt");
}

TEST(Files, WildcardsMatchLikeWindows) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"Fsz1.vrn", "Fsz*.vrn", true},   {"fsz12.VRN", "Fsz*.vrn", true}, {"FszRa1.vrn", "Fsz?.vrn", false},
      {"Fsz1.vrn", "Fsz?.vrn", true},   {"a", "*.*", true},              {"abc", "abc.*", true},
      {"柱1.vrn", "柱?.vrn", true},      {"柱1.vrn", "?1.vrn", true},     {"x.txt", "*.vrn", false},
      {"表.vrn", "*\\*", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fs::MatchesWildcard(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
  }
  TempFolder dir;
  for (const char* n : {"Fsz1.vrn", "Fsz2.vrn", "FszRa1.vrn", "Grid.vrn"}) ASSERT_TRUE(fs::WriteFile(dir / n, ""));
  ASSERT_TRUE(fs::ForceDirectories(dir / "Fsz9.vrn"));  // a folder is not a file
  EXPECT_EQ(fs::ListFiles(dir.path(), "fsz?.vrn"), (std::vector<std::string>{"Fsz1.vrn", "Fsz2.vrn"}));
  EXPECT_EQ(fs::ListFolders(dir.path()), std::vector<std::string>{"Fsz9.vrn"});
}

TEST(Files, CopyRenameAndTrees) {
  TempFolder dir;
  ASSERT_TRUE(fs::WriteFile(dir / "a.vrn", "data"));
  ASSERT_TRUE(fs::SetFileModifiedTime(dir / "a.vrn", 1000000000));
  ASSERT_TRUE(fs::CopyFile(dir / "A.VRN", dir / "b.vrn"));
  EXPECT_EQ(fs::ReadFile(dir / "b.vrn").value_or(""), "data");
  EXPECT_EQ(fs::FileModifiedTime(dir / "b.vrn").value_or(0), 1000000000);  // time kept
  EXPECT_FALSE(fs::CopyFile(dir / "a.vrn", dir / "B.vrn", /*failIfExists=*/true));
  EXPECT_FALSE(fs::CopyFile(dir / "missing.vrn", dir / "c.vrn"));
  EXPECT_FALSE(fs::RenameFile(dir / "a.vrn", dir / "b.vrn"));  // target exists
  EXPECT_TRUE(fs::RenameFile(dir / "a.vrn", dir / "c.vrn"));
  EXPECT_TRUE(fs::RenameFile(dir / "c.vrn", dir / "C.vrn"));  // a change of case only
  EXPECT_EQ(fs::ListFiles(dir.path()), (std::vector<std::string>{"C.vrn", "b.vrn"}));
  EXPECT_EQ(fs::FileSize(dir / "b.vrn"), 4);
  EXPECT_EQ(fs::FileSize(dir / "none"), -1);

  ASSERT_TRUE(fs::ForceDirectories(dir / "x/y/z"));
  ASSERT_TRUE(fs::WriteFile(dir / "x/y/z/f", "1"));
  EXPECT_FALSE(fs::RemoveFolder(dir / "x"));  // not empty
  EXPECT_TRUE(fs::RemoveTree(dir / "X"));
  EXPECT_FALSE(fs::DirectoryExists(dir / "x"));
}

TEST(Files, AtomicWriteLeavesNoTemporaryFile) {
  TempFolder dir;
  ASSERT_TRUE(fs::WriteFile(dir / "Data.vrn", "old"));
  ASSERT_TRUE(fs::WriteFileAtomic(dir / "data.VRN", "new"));
  EXPECT_EQ(fs::ListFiles(dir.path()), std::vector<std::string>{"Data.vrn"});
  EXPECT_EQ(fs::ReadFile(dir / "Data.vrn").value_or(""), "new");
  EXPECT_FALSE(fs::WriteFileAtomic(dir / "no/such/folder/f.vrn", "x"));
}

// The target's old file leaves the folder whole: a reader that opened it
// before reads all of it, the new content is a file of its own. What is not a
// plain file at the target (a folder, a link) is treated as before.
TEST(Files, AtomicWriteNeverChangesTheOldFileItself) {
  TempFolder dir;
  const std::string os = fs::OsPath(dir.path());
  const std::string old(100000, 'o');
  ASSERT_TRUE(fs::WriteFile(dir / "Result.vrn", old));
  struct stat before;
  ASSERT_EQ(stat((os + "/Result.vrn").c_str(), &before), 0);
  std::FILE* reader = std::fopen((os + "/Result.vrn").c_str(), "rb");
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(fs::WriteFileAtomic(dir / "RESULT.vrn", "new"));
  std::string seen(old.size() + 1, '\0');
  seen.resize(std::fread(seen.data(), 1, seen.size(), reader));
  std::fclose(reader);
  EXPECT_EQ(seen, old);
  struct stat after;
  ASSERT_EQ(stat((os + "/Result.vrn").c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(fs::ReadFile(dir / "Result.vrn").value_or(""), "new");

  ASSERT_TRUE(fs::ForceDirectories(dir / "Sub"));
  ASSERT_TRUE(fs::WriteFile(dir / "Sub/Kept.vrn", "kept"));
  EXPECT_FALSE(fs::WriteFileAtomic(dir / "SUB", "x"));
  EXPECT_EQ(fs::ReadFile(dir / "Sub/Kept.vrn").value_or(""), "kept");

  ASSERT_TRUE(fs::WriteFile(dir / "Linked.vrn", "linked"));
  ASSERT_EQ(symlink("Linked.vrn", (os + "/Link.vrn").c_str()), 0);
  ASSERT_TRUE(fs::WriteFileAtomic(dir / "link.vrn", "through"));
  struct stat link;
  ASSERT_EQ(lstat((os + "/Link.vrn").c_str(), &link), 0);
  EXPECT_TRUE(S_ISREG(link.st_mode));  // the link itself is replaced
  EXPECT_EQ(fs::ReadFile(dir / "Link.vrn").value_or(""), "through");
  EXPECT_EQ(fs::ReadFile(dir / "Linked.vrn").value_or(""), "linked");

  ASSERT_TRUE(fs::WriteFileAtomic(dir / "Fresh.vrn", "fresh"));
  EXPECT_EQ(fs::ReadFile(dir / "fresh.VRN").value_or(""), "fresh");
  EXPECT_EQ(fs::ListFiles(dir.path()),
            (std::vector<std::string>{"Fresh.vrn", "Link.vrn", "Linked.vrn", "Result.vrn"}));
}

// While removals are deferred (a calculation run), each replacing write
// leaves its target whole with the new content as soon as it returns; when
// the last scope ends every old content is gone (a descriptor held on one
// sees no name left) and no temporary name remains. Scopes nest, and the
// remover starts again for a later scope.
TEST(Files, DeferredRemovalsAreAllDoneWhenTheLastScopeEnds) {
  TempFolder dir;
  const std::string os = fs::OsPath(dir.path());
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("R" + std::to_string(i) + ".vrn");
  for (int round = 0; round < 2; ++round) {
    for (const std::string& n : names) ASSERT_TRUE(fs::WriteFile(dir / n, "old " + n));
    const int held = open((os + "/R0.vrn").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    {
      const fs::TDeferredRemovals outer;
      {
        const fs::TDeferredRemovals inner;
        for (const std::string& n : names) {
          ASSERT_TRUE(fs::WriteFileAtomic(dir / n, "first " + n));
          EXPECT_EQ(fs::ReadFile(dir / n).value_or(""), "first " + n);
        }
      }
      for (const std::string& n : names) {
        ASSERT_TRUE(fs::WriteFileAtomic(dir / n, "second " + n));
        EXPECT_EQ(fs::ReadFile(dir / n).value_or(""), "second " + n);
      }
    }
    struct stat st;
    ASSERT_EQ(fstat(held, &st), 0);
    EXPECT_EQ(st.st_nlink, 0u) << "round " << round;
    char bytes[16] = {};
    EXPECT_EQ(pread(held, bytes, sizeof bytes, 0), 10);  // the old content stays whole for its reader
    EXPECT_EQ(std::string(bytes), "old R0.vrn");
    close(held);
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fs::ListFiles(dir.path()), sorted) << "round " << round;
  }
}

// Each path resolves as a walk over its components would: an exact component
// is kept, the first one missing in every case ends the lookup and the rest
// stays as given; "." and ".." are never looked up; doubled and trailing
// slashes go.
TEST(Files, PathsResolveComponentByComponent) {
  TempFolder dir;
  const std::string os = fs::OsPath(dir.path());
  ASSERT_TRUE(fs::ForceDirectories(dir / "Work/Sub"));
  ASSERT_TRUE(fs::ForceDirectories(dir / "Work/Empty"));
  ASSERT_TRUE(fs::WriteFile(dir / "Work/Sub/File.vrn", "1"));
  ASSERT_EQ(symlink("Sub", (os + "/Work/Link").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (os + "/Work/Dangling").c_str()), 0);
  const struct {
    const char* given;
    const char* resolved;
  } cases[] = {
      {"Work/Sub/File.vrn", "Work/Sub/File.vrn"},
      {"work/sub/file.VRN", "Work/Sub/File.vrn"},
      {"Work/Sub/FILE.vrn", "Work/Sub/File.vrn"},
      {"WORK/Sub/File.vrn", "Work/Sub/File.vrn"},
      {"Work/Sub/New.vrn", "Work/Sub/New.vrn"},
      {"work/SUB/new.vrn", "Work/Sub/new.vrn"},
      {"Work/None/FILE.vrn", "Work/None/FILE.vrn"},
      {"work/none/sub/FILE.vrn", "Work/none/sub/FILE.vrn"},
      {"Work//Sub///File.vrn", "Work/Sub/File.vrn"},
      {"work/sub/", "Work/Sub"},
      {"Work/./sub/file.vrn", "Work/./Sub/File.vrn"},
      {"Work/Empty/../sub/FILE.VRN", "Work/Empty/../Sub/File.vrn"},
      {"Work/Sub/..", "Work/Sub/.."},
      {"work/sub/..", "Work/Sub/.."},
      {"Work/Link/file.vrn", "Work/Link/File.vrn"},
      {"Work/link/File.vrn", "Work/Link/File.vrn"},
      {"Work/Dangling", "Work/Dangling"},
      {"Work/DANGLING", "Work/Dangling"},
      {"Work/Sub/File.vrn/x", "Work/Sub/File.vrn/x"},
      {"Work/sub/File.vrn/X", "Work/Sub/File.vrn/X"},
  };
  for (const auto& c : cases) EXPECT_EQ(fs::OsPath(dir / c.given), os + "/" + c.resolved) << c.given;
  EXPECT_EQ(fs::OsPath("/"), "/");
  EXPECT_EQ(fs::OsPath(""), ".");
}

TEST(Paths, SplitAndJoinAreDoubleByteAware) {
  EXPECT_EQ(fs::JoinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(fs::JoinPath("/a", "/b"), "/a/b");
  EXPECT_EQ(fs::ExtractFileName("/p/表/物件名.Txt"), "物件名.Txt");
  EXPECT_EQ(fs::ExtractFileDir("/p/表/物件名.Txt"), "/p/表");
  EXPECT_EQ(fs::ExtractFileExt("/p/a.b/c"), "");
  EXPECT_EQ(fs::ExtractFileExt("VornData.Lzh"), ".Lzh");
  EXPECT_EQ(fs::ChangeFileExt("/p/a.vrn", ".bak"), "/p/a.bak");
  EXPECT_EQ(fs::IncludeTrailingSlash("/p"), "/p/");
  EXPECT_EQ(fs::ExcludeTrailingSlash("/p//"), "/p");
}

TEST(Paths, UserNamesAreChecked) {
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", "a..b", "a\tb", "a:b", "a*"}) {
    EXPECT_FALSE(fs::IsSafeFileName(bad)) << bad;
  }
  for (const char* good : {"物件1", "表", "A.B", "工事 2026", "ｱｲｳ"}) {
    EXPECT_TRUE(fs::IsSafeFileName(good)) << good;
  }
}

TEST(Paths, DataFolderFollowsTheEnvironment) {
  TempFolder dir;
  std::string old = getenv("VORN_HOME") ? getenv("VORN_HOME") : "";
  setenv("VORN_HOME", (dir.path() + "/home").c_str(), 1);
  EXPECT_EQ(fs::DataFolder(), dir.path() + "/home");
  EXPECT_TRUE(fs::DirectoryExists(dir / "home"));
  unsetenv("VORN_HOME");
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  EXPECT_EQ(fs::DataFolder(), dir.path() + "/vorn");
  unsetenv("XDG_DATA_HOME");
  setenv("VORN_HOME", old.c_str(), 1);
}

// The kept listing of a folder follows every change at once, whoever makes it:
// changes made around this layer (plain POSIX calls, as another process or
// library would) show in the very next lookup in another case.
TEST(Files, CaselessLookupFollowsChangesMadeAroundIt) {
  TempFolder dir;
  const std::string os = fs::OsPath(dir.path());
  EXPECT_FALSE(fs::FileExists(dir / "LEVEL2_1.VRN"));  // the folder is now kept
  for (int round = 0; round < 3; ++round) {
    std::FILE* f = std::fopen((os + "/Level2_1.vrn").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(fs::FileExists(dir / "LEVEL2_1.VRN")) << round;
    ASSERT_EQ(std::rename((os + "/Level2_1.vrn").c_str(), (os + "/Other.vrn").c_str()), 0);
    EXPECT_FALSE(fs::FileExists(dir / "level2_1.vrn")) << round;
    EXPECT_TRUE(fs::FileExists(dir / "OTHER.VRN")) << round;
    ASSERT_EQ(unlink((os + "/Other.vrn").c_str()), 0);
    EXPECT_FALSE(fs::FileExists(dir / "other.vrn")) << round;
  }
  // Of names that differ only in case the first in byte order is taken, and
  // a removed one gives way to the next.
  ASSERT_TRUE(fs::WriteFile(dir / "b.txt", "lower"));
  std::FILE* f = std::fopen((os + "/B.txt").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("upper", f);
  std::fclose(f);
  EXPECT_EQ(fs::ReadFile(dir / "b.TXT").value_or(""), "upper");
  ASSERT_EQ(unlink((os + "/B.txt").c_str()), 0);
  EXPECT_EQ(fs::ReadFile(dir / "b.TXT").value_or(""), "lower");
  // Names exchanged in one step (as a replacing write does) both stay.
  ASSERT_TRUE(fs::WriteFile(dir / "One.vrn", "1"));
  ASSERT_TRUE(fs::WriteFile(dir / "Two.vrn", "2"));
  EXPECT_TRUE(fs::FileExists(dir / "ONE.VRN"));
  ASSERT_EQ(renameat2(AT_FDCWD, (os + "/One.vrn").c_str(), AT_FDCWD, (os + "/Two.vrn").c_str(), RENAME_EXCHANGE), 0);
  EXPECT_EQ(fs::ReadFile(dir / "ONE.VRN").value_or(""), "2");
  EXPECT_EQ(fs::ReadFile(dir / "TWO.VRN").value_or(""), "1");
  ASSERT_TRUE(fs::WriteFileAtomic(dir / "One.vrn", "3"));
  EXPECT_EQ(fs::ReadFile(dir / "one.VRN").value_or(""), "3");
  // A name exchanged before and then renamed away is gone; of names that
  // differ only in case, the first renamed away gives way to the next.
  ASSERT_EQ(std::rename((os + "/Two.vrn").c_str(), (os + "/Three.vrn").c_str()), 0);
  EXPECT_FALSE(fs::FileExists(dir / "TWO.VRN"));
  EXPECT_EQ(fs::ReadFile(dir / "THREE.vrn").value_or(""), "1");
  ASSERT_TRUE(fs::WriteFile(dir / "c.txt", "lower"));
  f = std::fopen((os + "/C.txt").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("upper", f);
  std::fclose(f);
  EXPECT_EQ(fs::ReadFile(dir / "c.TXT").value_or(""), "upper");
  ASSERT_EQ(std::rename((os + "/C.txt").c_str(), (os + "/D.txt").c_str()), 0);
  EXPECT_EQ(fs::ReadFile(dir / "c.TXT").value_or(""), "lower");
  EXPECT_EQ(fs::ReadFile(dir / "d.TXT").value_or(""), "upper");
}

// A forked child that looks names up (the tests' killed saves do) leaves the
// parent's record of its folders whole: a change the parent has not looked at
// yet is still seen by the parent afterwards.
TEST(Files, CaselessLookupInAForkedChildLeavesTheParentsRecord) {
  TempFolder dir;
  const std::string os = fs::OsPath(dir.path());
  EXPECT_FALSE(fs::FileExists(dir / "LST.VRN"));  // the folder is now kept
  std::FILE* f = std::fopen((os + "/Lst.vrn").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(fs::FileExists(dir / "LST.VRN") && !fs::FileExists(dir / "NONE.VRN") ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(fs::FileExists(dir / "LST.VRN"));
  EXPECT_EQ(fs::OsPath(dir / "LST.VRN"), os + "/Lst.vrn");
}

// A kept folder removed and made again under its name, and more folders than
// are kept at once, are still looked up right.
TEST(Files, CaselessLookupOverRemadeAndManyFolders) {
  TempFolder dir;
  ASSERT_TRUE(fs::ForceDirectories(dir / "Work"));
  ASSERT_TRUE(fs::WriteFile(dir / "Work/Old.vrn", "1"));
  EXPECT_TRUE(fs::FileExists(dir / "WORK/OLD.VRN"));
  ASSERT_TRUE(fs::RemoveTree(dir / "Work"));
  ASSERT_TRUE(fs::ForceDirectories(dir / "Work"));
  ASSERT_TRUE(fs::WriteFile(dir / "Work/New.vrn", "2"));
  EXPECT_FALSE(fs::FileExists(dir / "WORK/OLD.VRN"));
  EXPECT_TRUE(fs::FileExists(dir / "WORK/NEW.VRN"));
  for (int i = 0; i < 100; ++i) {
    const std::string sub = dir / ("F" + std::to_string(i));
    ASSERT_TRUE(fs::ForceDirectories(sub));
    ASSERT_TRUE(fs::WriteFile(sub + "/Name.vrn", std::to_string(i)));
    EXPECT_FALSE(fs::FileExists(sub + "/NAME.VRX"));
  }
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(fs::ReadFile(dir / ("f" + std::to_string(i) + "/NAME.VRN")).value_or(""), std::to_string(i));
}
