// Our decoding of members against liblhasa's own reader with our CRC over its
// output, the way members were decoded before: the same files, the same bytes
// and the same result code for archives of many members of both stored and
// packed data, sound or with bytes of their packed data damaged (fixed seed).
#include <gtest/gtest.h>
#include <lhasa.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/lha/archive_reader.h"
#include "platform/lha/archive_writer.h"
#include "platform/lha/crc16.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/lzh_header.h"
#include "support/temp_folder.h"

namespace lha = vorn::platform::lha;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

struct Outcome {
  int rc = lha::kOk;
  std::vector<std::string> names, data;
};

// The reference: every member through lha_reader_read, its CRC by Crc16.
Outcome ThroughLiblhasa(const std::string& path) {
  Outcome o;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  LHAInputStream* stream = lha_input_stream_from_FILE(f);
  LHAReader* reader = lha_reader_new(stream);
  lha_reader_set_dir_policy(reader, LHA_READER_DIR_PLAIN);
  while (LHAFileHeader* h = lha_reader_next_file(reader)) {
    std::string data;
    char buf[4096];
    std::uint16_t crc = 0;
    while (data.size() < h->length) {
      std::size_t got = lha_reader_read(reader, buf, sizeof buf);
      if (got == 0) break;
      crc = lha::Crc16(std::string_view(buf, got), crc);
      data.append(buf, got);
    }
    if (data.size() != h->length) o.rc = lha::kErrorHuffmanCode;
    else if (crc != h->crc) o.rc = lha::kErrorFileCrc;
    if (o.rc != lha::kOk) break;
    o.names.push_back(h->filename);
    o.data.push_back(data);
  }
  lha_reader_free(reader);
  lha_input_stream_free(stream);
  std::fclose(f);
  return o;
}

Outcome Ours(const std::string& path) {
  Outcome o;
  std::vector<lha::ArchiveFile> files;
  o.rc = lha::ReadArchiveFiles(path, &files);
  for (const auto& f : files) {
    o.names.push_back(f.name);
    o.data.push_back(f.data);
  }
  return o;
}

std::string StoredMember(const std::string& name, const std::string& data) {
  lha::MemberHeader h;
  h.method = "-lh0-";
  h.name = name;
  h.packedSize = h.originalSize = static_cast<std::uint32_t>(data.size());
  h.crc = lha::Crc16(data);
  h.modified = 1700000000;
  return lha::BuildLevel2Header(h) + data;
}

TEST(DecodeCompare, EveryArchiveGivesTheSameFilesAndCodeAsLiblhasasReader) {
  TempFolder dir;
  std::mt19937 random(102);
  const std::string path = dir / "a.lzh";
  int damagedCases = 0, failedCases = 0;
  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(round);
    std::string bytes;
    std::vector<std::pair<std::size_t, std::size_t>> dataRanges;  // packed data of each member
    const int members = 1 + static_cast<int>(random() % 5);
    for (int k = 0; k < members; ++k) {
      // Sizes around the 64 KB blocks of the reads, and small and empty ones.
      static const std::size_t kSizes[] = {0, 1, 100, 65535, 65536, 65537, 200000};
      const std::size_t size = kSizes[random() % 7];
      std::string data;
      const int alphabet = 2 + static_cast<int>(random() % 200);
      for (std::size_t i = 0; i < size; ++i) data.push_back(static_cast<char>('a' + random() % alphabet));
      const std::string name = "m" + std::to_string(k) + ".vrn";
      const std::string member =
          random() % 3 == 0 ? StoredMember(name, data) : lha::EncodeMember(name, data, 1700000000);
      const std::size_t header = lha::BuildLevel2Header({member.substr(2, 5), 0, 0, 1700000000, 0, name}).size();
      if (member.size() > header) dataRanges.push_back({bytes.size() + header, member.size() - header});
      bytes += member;
    }
    bytes.push_back('\0');
    // Two rounds of three are damaged: one byte of one member's packed data.
    if (round % 3 != 0 && !dataRanges.empty()) {
      const auto& r = dataRanges[random() % dataRanges.size()];
      bytes[r.first + random() % r.second] ^= static_cast<char>(1 + random() % 255);
      ++damagedCases;
    }
    WriteBytes(path, bytes);
    const Outcome theirs = ThroughLiblhasa(path), ours = Ours(path);
    if (theirs.rc != lha::kOk) ++failedCases;
    EXPECT_EQ(ours.rc, theirs.rc);
    EXPECT_EQ(ours.names, theirs.names);
    EXPECT_EQ(ours.data, theirs.data);
  }
  // The damage reached both codes of a bad member, not only sound archives.
  EXPECT_GT(damagedCases, 50);
  EXPECT_GT(failedCases, 20);
}

}  // namespace
