/*
 * Round-trips packed records through the counted, block and bare file forms, and checks that
 * content of the wrong size or count is refused with RecordFileError. Damaged files are made by
 * writing raw bytes, often a good file cut, extended or altered, and then read back through the
 * typed readers. Each test works in its own TempFolder, so no file passes from one test to
 * another.
 */
#include "platform/fs/record_stream.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/fs/files.h"
#include "platform/text/short_string.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using vorn::platform::text::ShortString;
using vorn::test::TempFolder;

namespace {

#pragma pack(push, 1)
// Packed to one byte, so Name fills bytes 0 to 7, Count 8 to 11 and Size 12 to 15. The records go
// to disk in this layout, and the assertions below stop the build if it shifts.
struct SampleRec {
  ShortString<7> Name;
  std::int32_t Count;
  float Size;
};
#pragma pack(pop)
static_assert(sizeof(SampleRec) == 16);
static_assert(offsetof(SampleRec, Count) == 8);

SampleRec Make(const char* name, int count) {
  SampleRec r{};
  r.Name = name;
  r.Count = count;
  r.Size = 0.5f;
  return r;
}

}  // namespace

TEST(RecordStream, CountedFileRoundTripsByteForByte) {
  TempFolder dir;
  std::vector<SampleRec> recs = {Make("C1", 1), Make("表", 2)};
  fs::WriteCountedFile(dir / "S.vrn", recs);
  std::string bytes = vorn::test::ReadBytes(dir / "S.vrn");
  // Four bytes of count and two records of 16 make 36, with no padding between them.
  ASSERT_EQ(bytes.size(), 4u + 2 * sizeof(SampleRec));
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));  // little-endian count
  // Read under another case of the name; 10 is the most records accepted, not the number expected.
  auto back = fs::ReadCountedFile<SampleRec>(dir / "s.VRN", 10);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].Name.str(), "表");
  EXPECT_EQ(back[1].Count, 2);
}

TEST(RecordStream, DamagedFilesAreRefused) {
  TempFolder dir;
  std::vector<SampleRec> five(5, Make("X", 1));
  fs::WriteCountedFile(dir / "five.vrn", five);
  std::string bytes = vorn::test::ReadBytes(dir / "five.vrn");

  // Count says 5, four records present.
  vorn::test::WriteBytes(dir / "short.vrn", bytes.substr(0, bytes.size() - sizeof(SampleRec)));
  EXPECT_THROW(fs::ReadCountedFile<SampleRec>(dir / "short.vrn", 10), fs::RecordFileError);
  // Bytes left behind the records.
  vorn::test::WriteBytes(dir / "long.vrn", bytes + "x");
  EXPECT_THROW(fs::ReadCountedFile<SampleRec>(dir / "long.vrn", 10), fs::RecordFileError);
  // A count beyond the capacity, and a negative count.
  EXPECT_THROW(fs::ReadCountedFile<SampleRec>(dir / "five.vrn", 4), fs::RecordFileError);
  std::string negative = bytes;
  // Byte 3 is the high byte of the little-endian count, so 05 00 00 FF reads as -16777211.
  negative[3] = '\xFF';
  vorn::test::WriteBytes(dir / "neg.vrn", negative);
  EXPECT_THROW(fs::ReadCountedFile<SampleRec>(dir / "neg.vrn", 10), fs::RecordFileError);
  // A missing file.
  EXPECT_THROW(fs::ReadCountedFile<SampleRec>(dir / "none.vrn", 10), fs::RecordFileError);
  // A huge count in a tiny file is refused before anything is allocated.
  vorn::test::WriteBytes(dir / "huge.vrn", std::string("\xFF\xFF\xFF\x7F", 4));
  // The capacity equals the stored count here, so the limit cannot refuse it; the file's size has
  // to.
  EXPECT_THROW(fs::ReadCountedFile<SampleRec>(dir / "huge.vrn", INT32_MAX), fs::RecordFileError);

  try {
    fs::ReadCountedFile<SampleRec>(dir / "short.vrn", 10);
  } catch (const fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("short.vrn"), std::string::npos);  // names the file
  }
}

TEST(RecordStream, BlocksAndBareRecords) {
  TempFolder dir;
  fs::WriteBlockFile(dir / "b.vrn", Make("B", 7));
  EXPECT_EQ(fs::ReadBlockFile<SampleRec>(dir / "b.vrn").Count, 7);
  vorn::test::WriteBytes(dir / "b2.vrn", "12345");
  EXPECT_THROW(fs::ReadBlockFile<SampleRec>(dir / "b2.vrn"), fs::RecordFileError);

  fs::WriteBareFile(dir / "bare.vrn", std::vector<SampleRec>{Make("a", 1), Make("b", 2), Make("c", 3)});
  EXPECT_EQ(fs::ReadBareFile<SampleRec>(dir / "bare.vrn", 3)[2].Count, 3);
  // A bare file stores no count, so the caller's number must fit its 48 bytes exactly: 4 records
  // need 64, 2 need 32.
  EXPECT_THROW(fs::ReadBareFile<SampleRec>(dir / "bare.vrn", 4), fs::RecordFileError);
  EXPECT_THROW(fs::ReadBareFile<SampleRec>(dir / "bare.vrn", 2), fs::RecordFileError);
}

TEST(RecordStream, SavingOntoAFolderFailsAndLeavesTheFolder) {
  TempFolder dir;
  ASSERT_TRUE(fs::ForceDirectories(dir / "Type.vrn"));
  vorn::test::WriteBytes(dir / "Type.vrn/inner.txt", "x");  // empty or not, a folder is not replaced
  ASSERT_TRUE(fs::ForceDirectories(dir / "Empty.vrn"));
  for (const char* name : {"Type.vrn", "empty.VRN"}) {
    try {
      fs::WriteBlockFile(dir / name, Make("T", 1));
      ADD_FAILURE() << name << " was written over a folder";
    } catch (const fs::RecordFileError& e) {
      // The message keeps the caller's spelling, "empty.VRN", although the folder on disk is
      // "Empty.vrn".
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
    }
  }
  EXPECT_TRUE(fs::DirectoryExists(dir / "Type.vrn"));
  EXPECT_TRUE(fs::DirectoryExists(dir / "Empty.vrn"));
  EXPECT_EQ(fs::ListFiles(dir.path(), "*").size(), 0u);  // no temporary left behind
}
