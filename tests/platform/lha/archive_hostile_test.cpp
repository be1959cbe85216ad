// Archives that try to write outside the target folder, or are cut short or
// damaged: each gives its result code and nothing is written anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/archive_writer.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"
#include "platform/lha/unlha.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
namespace lha = vorn::platform::lha;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

void U16(std::string& s, unsigned v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
void U32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A stored (-lh0-) member with a level-0 header, as MS-DOS archivers wrote
// them: the path in the name field with "\" between folders.
std::string Level0Member(const std::string& name, const std::string& data) {
  std::string h(2, '\0');
  h += "-lh0-";
  U32(h, static_cast<std::uint32_t>(data.size()));
  U32(h, static_cast<std::uint32_t>(data.size()));
  U32(h, 0x5A216000);  // a DOS date-time
  h.push_back(0x20);
  h.push_back(0);
  h.push_back(static_cast<char>(name.size()));
  h += name;
  U16(h, lha::Crc16(data));
  h[0] = static_cast<char>(h.size() - 2);
  unsigned sum = 0;
  for (std::size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>(sum & 0xFF);
  return h + data;
}

std::string Level2Member(const std::string& method, const std::string& name, const std::string& data) {
  lha::MemberHeader h;
  h.method = method;
  h.name = name;
  h.packedSize = h.originalSize = static_cast<std::uint32_t>(data.size());
  h.crc = lha::Crc16(data);
  h.modified = 1700000000;
  return lha::BuildLevel2Header(h) + data;
}

const std::string kEnd(1, '\0');

class HostileArchive : public ::testing::Test {
 protected:
  // Extracts `bytes` as an archive into <dir>/box/target and returns the result.
  int Extract(const std::string& bytes) {
    WriteBytes(dir_ / "a.lzh", bytes);
    fs::ForceDirectories(dir_ / "box/target");
    return lha::Unlha("E -m -n1 -gn1 \"" + dir_ / "a.lzh" + "\" \"" + dir_ / "box/target/\"");
  }
  // Nothing appeared in the target, beside it, or in the folder around it.
  void ExpectNothingWritten() {
    EXPECT_TRUE(fs::ListFiles(dir_ / "box/target").empty());
    EXPECT_TRUE(fs::ListFolders(dir_ / "box/target").empty());
    EXPECT_EQ(fs::ListFolders(dir_ / "box"), std::vector<std::string>{"target"});
    EXPECT_TRUE(fs::ListFiles(dir_ / "box").empty());
    EXPECT_EQ(fs::ListFiles(dir_.path()), std::vector<std::string>{"a.lzh"});
  }
  TempFolder dir_;
};

}  // namespace

TEST_F(HostileArchive, NamesThatLeaveTheTargetAreRefused) {
  const std::string good = lha::EncodeMember("ok.vrn", "fine", 1700000000);
  const struct {
    const char* what;
    std::string member;
  } cases[] = {
      {"level 2 ../x", lha::EncodeMember("../x", "evil", 1700000000)},
      {"level 2 ..", lha::EncodeMember("..", "evil", 1700000000)},
      {"level 0 ..\\x", Level0Member("..\\x", "evil")},
      {"level 0 ..\\..\\x", Level0Member("sub\\..\\..\\x", "evil")},
      {"level 0 absolute", Level0Member(dir_ / "x", "evil")},
      {"level 0 drive", Level0Member("C:\\x", "evil")},
      {"level 2 link", Level2Member("-lhd-", "lnk|" + dir_.path(), "")},
      {"level 2 link, plain target", Level2Member("-lhd-", "lnk|x", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The harmless member comes first: it is not written either.
    EXPECT_EQ(Extract(good + c.member + kEnd), lha::kErrorHeaderBroken);
    ExpectNothingWritten();
  }
}

TEST_F(HostileArchive, CutOrDamagedArchivesGiveTheirCodes) {
  const std::string first = lha::EncodeMember("a.vrn", std::string(3000, 'a') + "tail", 1700000000);
  const std::string second = Level2Member("-lh0-", "b.vrn", "stored bytes of b");
  const std::string whole = first + second + kEnd;
  std::string badStored = whole;
  badStored[first.size() + second.size() - 3] ^= 0x01;  // inside b's stored data
  std::string badHeader = whole;
  badHeader[first.find("a.vrn")] = 'x';  // the name, under the header's CRC
  std::string badMethod = first + Level2Member("-lhz-", "c.vrn", "abc") + kEnd;
  const struct {
    const char* what;
    std::string bytes;
    int code;
  } cases[] = {
      {"cut inside the first member's data", whole.substr(0, first.size() - 3), lha::kErrorEof},
      {"cut inside the second header", whole.substr(0, first.size() + 10), lha::kErrorEof},
      {"cut inside the second member's data", whole.substr(0, first.size() + second.size() - 2), lha::kErrorEof},
      {"bad data CRC", badStored, lha::kErrorFileCrc},
      {"bad header CRC", badHeader, lha::kErrorHeaderCrc},
      {"unknown method", badMethod, lha::kErrorMethod},
      {"not an archive", "just some text, long enough to be read as a header", lha::kErrorFileStyle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Extract(c.bytes), c.code);
    ExpectNothingWritten();
  }
  // The undamaged archive, and the same without its closing 0 byte, extract.
  EXPECT_EQ(Extract(first + second), lha::kOk);
  EXPECT_EQ(Extract(whole), lha::kOk);
  EXPECT_EQ(fs::ListFiles(dir_ / "box/target"), (std::vector<std::string>{"a.vrn", "b.vrn"}));
}

TEST_F(HostileArchive, DamagedCompressedDataNeverPassesAsGood) {
  std::string data;
  for (int i = 0; i < 2000; ++i) data += "record " + std::to_string(i * 7919 % 1000) + ";";
  const std::string member = lha::EncodeMember("a.vrn", data, 1700000000);
  // The header's length does not depend on its size and CRC fields.
  const std::size_t dataStart = lha::BuildLevel2Header({"-lh5-", 0, 0, 1700000000, 0, "a.vrn"}).size();
  for (std::size_t at : {dataStart + 5, dataStart + 100, member.size() - 20}) {
    std::string bad = member + kEnd;
    bad[at] ^= 0x10;
    int rc = Extract(bad);
    EXPECT_TRUE(rc == lha::kErrorFileCrc || rc == lha::kErrorHuffmanCode) << at << ": " << rc;
    ExpectNothingWritten();
  }
}

TEST(ArchiveNames, Cp932NamesKeepTheirBackslashSecondBytes) {
  TempFolder dir;
  // 表 is 0x95 0x5C: at level 0 the name field also carries folders with "\".
  std::string bytes = Level0Member("dir\\表.vrn", "level 0") + Level0Member("ﾚﾍﾞﾙ.DB", "kana") +
                      Level2Member("-lh0-", "表示.vrn", "level 2") + kEnd;
  WriteBytes(dir / "a.lzh", bytes);
  std::vector<lha::ArchiveMember> members;
  ASSERT_EQ(lha::ListArchive(dir / "a.lzh", &members), lha::kOk);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].folder, "dir");
  EXPECT_EQ(members[0].name, "表.vrn");
  EXPECT_EQ(members[1].name, "ﾚﾍﾞﾙ.DB");
  EXPECT_EQ(members[2].name, "表示.vrn");
  // Extraction drops the stored folder.
  ASSERT_EQ(lha::ExtractArchive(dir / "a.lzh", dir / "out", {}), lha::kOk);
  EXPECT_EQ(fs::ListFiles(dir / "out"), (std::vector<std::string>{"表.vrn", "表示.vrn", "ﾚﾍﾞﾙ.DB"}));
  EXPECT_EQ(vorn::test::ReadBytes(dir / "out/表.vrn"), "level 0");
}
