#include "platform/fs/deferred_writes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/write_failure.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using vorn::test::TempFolder;

namespace {

class DeferredWrites : public ::testing::Test {
 protected:
  void SetUp() override { fs::HoldDeferredWrites(false); }
  void TearDown() override { fs::HoldDeferredWrites(false); }

  // What the disk itself holds, past the file layer; nothing when absent.
  std::optional<std::string> OnDisk(const std::string& name) const {
    std::ifstream in(os + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> TemporariesLeft() const {
    std::vector<std::string> left;
    for (const std::string& n : fs::ListFiles(dir.path()))
      if (n.rfind(".vorn-", 0) == 0) left.push_back(n);
    return left;
  }

  static void Save(const std::string& path, const std::string& bytes) {
    fs::ByteWriter w;
    w.WriteBytes(bytes.data(), bytes.size());
    std::move(w).Save(path);
  }

  TempFolder dir;
  const std::string os = fs::OsPath(dir.path());
};

// While its write waits, a file handed over reads as written, under any case
// of its name, also one that is not on the disk yet; a second write to it in
// another case goes to the same file. When the scope ends every file is on
// the disk and no temporary name is left.
TEST_F(DeferredWrites, AFileOnItsWayReadsAsWrittenAndIsOnTheDiskAtTheEnd) {
  vorn::test::WriteBytes(dir / "Old.vrn", "old");
  {
    fs::TDeferredWrites writes;
    fs::HoldDeferredWrites(true);
    Save(dir / "OLD.vrn", "new old");
    Save(dir / "Fresh.vrn", "fresh");
    Save(dir / "fresh.VRN", "fresh again");
    fs::ByteWriter kept;
    kept.WriteBytes("kept", 4);
    kept.Save(dir / "Kept.vrn");  // a writer that stays keeps its bytes
    EXPECT_EQ(kept.bytes(), "kept");

    EXPECT_EQ(OnDisk("Old.vrn"), "old");  // held: nothing written yet
    EXPECT_EQ(OnDisk("Fresh.vrn"), std::nullopt);
    EXPECT_EQ(fs::ReadFile(dir / "old.vrn"), "new old");
    EXPECT_EQ(fs::ReadFile(dir / "FRESH.vrn"), "fresh again");
    EXPECT_EQ(fs::ByteReader::FromFile(dir / "kept.VRN").Size(), 4u);
    fs::HoldDeferredWrites(false);
    writes.Finish();
    EXPECT_EQ(OnDisk("Old.vrn"), "new old");
  }
  EXPECT_EQ(OnDisk("Fresh.vrn"), "fresh again");
  EXPECT_EQ(OnDisk("Kept.vrn"), "kept");
  EXPECT_EQ(fs::ListFiles(dir.path()), (std::vector<std::string>{"Fresh.vrn", "Kept.vrn", "Old.vrn"}));
  EXPECT_TRUE(TemporariesLeft().empty());
}

// Whatever else names a file on its way waits for its write and then acts on
// the new content, never on the old one, and is never undone by the write.
// The write is held until something waits for it: an operation that does not
// wait finds the disk without the file.
TEST_F(DeferredWrites, OperationsOnAFileOnItsWayWaitForItsWrite) {
  using TOp = std::function<bool(const TempFolder&)>;  // run while the write of "T.vrn" waits
  struct Case {
    const char* what;
    TOp op;
    std::vector<std::string> files;  // the folder afterwards
    std::string content;             // of each of them
  };
  const std::vector<Case> cases = {
      {"size", [](const TempFolder& d) { return fs::FileSize(d / "t.vrn") == 3; }, {"T.vrn"}, "new"},
      {"time", [](const TempFolder& d) { return fs::FileModifiedTime(d / "T.vrn").has_value(); }, {"T.vrn"}, "new"},
      {"exists", [](const TempFolder& d) { return fs::FileExists(d / "T.VRN"); }, {"T.vrn"}, "new"},
      {"listing", [](const TempFolder& d) { return fs::ListFiles(d.path()).size() == 1; }, {"T.vrn"}, "new"},
      {"copy", [](const TempFolder& d) { return fs::CopyFile(d / "T.vrn", d / "C.vrn"); }, {"C.vrn", "T.vrn"}, "new"},
      {"rename", [](const TempFolder& d) { return fs::RenameFile(d / "t.vrn", d / "R.vrn"); }, {"R.vrn"}, "new"},
      {"delete", [](const TempFolder& d) { return fs::DeleteFile(d / "T.vrn"); }, {}, ""},
      {"plain write", [](const TempFolder& d) { return fs::WriteFile(d / "T.vrn", "plain"); }, {"T.vrn"}, "plain"},
      {"replacing write", [](const TempFolder& d) { return fs::WriteFileAtomic(d / "t.VRN", "whole"); }, {"T.vrn"},
       "whole"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder d;
    const std::string dOs = fs::OsPath(d.path());
    bool done = false;
    {
      fs::TDeferredWrites writes;
      fs::HoldDeferredWrites(true);  // until the operation waits for it
      Save(d / "T.vrn", "new");      // not on the disk before
      done = c.op(d);
      writes.Finish();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(fs::ListFiles(d.path()), c.files);
    for (const std::string& name : c.files) {
      std::ifstream in(dOs + "/" + name, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content) << name;
    }
  }
}

// A write that fails is told once, naming its file and the cause: by the next
// save on its way (which then writes nothing), or else by Finish. Later saves
// go on as usual.
TEST_F(DeferredWrites, AFailedWriteIsThrownOnceByTheNextSaveOrByFinish) {
  const std::string missing = dir / "Missing/A.vrn";  // no such folder
  const std::string message = fs::WriteFailureMessage(missing, ENOENT);
  {
    fs::TDeferredWrites writes;
    Save(missing, "a");  // handed over: nothing is known yet
    fs::ListFiles(dir.path());  // waits until it has been tried
    try {
      Save(dir / "B.vrn", "b");
      ADD_FAILURE() << "the failed write was not told";
    } catch (const fs::RecordFileError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    Save(dir / "C.vrn", "c");
    EXPECT_NO_THROW(writes.Finish());

    Save(missing, "a");
    try {
      writes.Finish();
      ADD_FAILURE() << "the failed write was not told";
    } catch (const fs::RecordFileError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_NO_THROW(writes.Finish());
    Save(missing, "a");  // left untold when the scope ends
  }
  EXPECT_EQ(fs::ListFiles(dir.path()), std::vector<std::string>{"C.vrn"});
  Save(dir / "D.vrn", "d");  // no scope: written at once, nothing left to tell
  EXPECT_EQ(OnDisk("D.vrn"), "d");
}

}  // namespace
