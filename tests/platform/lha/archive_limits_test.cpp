// Archives that ask for more than they carry: sizes a header claims, files
// larger than the drive, runs of zeros that expand a thousandfold, and
// methods that are not LHA's. Each is refused, or extracted without holding
// its files in memory, and a refusal writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/archive_writer.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lh5_encoder.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"
#include "platform/shell/shell.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
namespace lha = vorn::platform::lha;
using vorn::test::ReadBytes;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

const std::string kEnd(1, '\0');

// A member whose header says `claimed` bytes, whatever `stream` decodes to.
std::string Member(const std::string& method, const std::string& name, const std::string& stream,
                   std::uint32_t claimed, std::uint16_t crc) {
  lha::MemberHeader h;
  h.method = method;
  h.name = name;
  h.packedSize = static_cast<std::uint32_t>(stream.size());
  h.originalSize = claimed;
  h.crc = crc;
  h.modified = 1700000000;
  return lha::BuildLevel2Header(h) + stream;
}

class ArchiveLimits : public ::testing::Test {
 protected:
  int Extract(const std::string& bytes, const std::string& target) {
    WriteBytes(dir_ / "a.lzh", bytes);
    return lha::ExtractArchive(dir_ / "a.lzh", target, {});
  }
  TempFolder dir_;
};

}  // namespace

TEST_F(ArchiveLimits, MethodsOtherThanLhasAreRefusedAsUnknown) {
  const std::string good = lha::EncodeMember("ok.vrn", "fine", 1700000000);
  const std::string data = "some bytes that a decoder would read";
  for (const char* method : {"-pm2-", "-pm0-", "-pm1-", "-lh2-", "-lh3-", "-lz4-"}) {
    SCOPED_TRACE(method);
    const std::string bytes =
        good + Member(method, "x.vrn", data, static_cast<std::uint32_t>(data.size()), lha::Crc16(data)) + kEnd;
    EXPECT_EQ(Extract(bytes, dir_ / "out"), lha::kErrorMethod);
    EXPECT_FALSE(fs::DirectoryExists(dir_ / "out"));
    std::vector<lha::ArchiveMember> members;
    EXPECT_EQ(lha::ListArchive(dir_ / "a.lzh", &members), lha::kErrorMethod);
    std::vector<lha::ArchiveFile> files;
    EXPECT_EQ(lha::ReadArchiveFiles(dir_ / "a.lzh", &files), lha::kErrorMethod);
  }
  // Every LHA method is accepted as far as the method goes.
  for (const char* method : {"-lh0-", "-lh1-", "-lh4-", "-lh5-", "-lh6-", "-lh7-", "-lzs-", "-lz5-"}) {
    SCOPED_TRACE(method);
    const std::string bytes = Member(method, "x.vrn", data, 3, 0) + kEnd;
    WriteBytes(dir_ / "a.lzh", bytes);
    std::vector<lha::ArchiveMember> members;
    EXPECT_EQ(lha::ListArchive(dir_ / "a.lzh", &members), lha::kOk);
  }
}

// Members adding up to more than the drive's free space are refused before
// anything is written, the target folder included.
TEST_F(ArchiveLimits, AnArchiveLargerThanTheFreeSpaceIsRefused) {
  const std::int64_t free = vorn::platform::shell::FreeSpace(dir_.path());
  ASSERT_GT(free, 0);
  const std::string stream = lha::EncodeLh5("x");
  std::string bytes = lha::EncodeMember("first.vrn", "a real one", 1700000000);
  const std::uint32_t claim = 0xFFFFFFFFu;
  for (std::int64_t i = 0; i <= free / claim; ++i) {
    bytes += Member("-lh5-", "big" + std::to_string(i) + ".vrn", stream, claim, 0);
  }
  EXPECT_EQ(Extract(bytes + kEnd, dir_ / "new/out"), lha::kErrorDiskSpace);
  EXPECT_FALSE(fs::DirectoryExists(dir_ / "new"));
  EXPECT_EQ(fs::ListFiles(dir_.path()), std::vector<std::string>{"a.lzh"});
}

// A header may claim 4 GB over a few bytes of data: the claim is refused for
// want of room, or the data runs out long before it; either way nothing is
// written and nothing of the claim is held.
TEST_F(ArchiveLimits, AFourGigabyteClaimOverAFewBytesWritesNothing) {
  fs::ForceDirectories(dir_ / "out");
  const std::string stream = lha::EncodeLh5(std::string(1000, 'z'));
  const std::string bytes = lha::EncodeMember("first.vrn", "a real one", 1700000000) +
                            Member("-lh5-", "big.vrn", stream, 0xFFFFFFFFu, 0) + kEnd;
  const int rc = Extract(bytes, dir_ / "out");
  EXPECT_TRUE(rc == lha::kErrorDiskSpace || rc == lha::kErrorHuffmanCode || rc == lha::kErrorEof) << rc;
  EXPECT_TRUE(fs::ListFiles(dir_ / "out").empty());
}

// Runs of zeros compress a thousandfold; they are decoded into temporary files
// piece by piece and come out whole (the memory is measured by the archive
// benchmark).
TEST_F(ArchiveLimits, RunsOfZerosExtractWholeAndLeaveNoTemporaryFiles) {
  const std::string zeros(2 << 20, '\0');
  const std::string bytes =
      lha::EncodeMember("z1.vrn", zeros, 1700000000) + lha::EncodeMember("z2.vrn", zeros, 1700000000) + kEnd;
  ASSERT_LT(bytes.size(), 16u << 10);
  fs::ForceDirectories(dir_ / "out");
  WriteBytes(dir_ / "out/z2.vrn", "an older z2");
  ASSERT_EQ(Extract(bytes, dir_ / "out"), lha::kOk);
  EXPECT_EQ(fs::ListFiles(dir_ / "out"), (std::vector<std::string>{"z1.vrn", "z2.vrn"}));
  EXPECT_TRUE(ReadBytes(dir_ / "out/z1.vrn") == zeros);
  EXPECT_TRUE(ReadBytes(dir_ / "out/z2.vrn") == zeros);
  EXPECT_EQ(fs::FileModifiedTime(dir_ / "out/z1.vrn"), std::time_t{1700000000});
}
