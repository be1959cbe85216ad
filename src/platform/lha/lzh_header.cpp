#include "platform/lha/lzh_header.h"

#include "platform/lha/crc16.h"

namespace vorn::platform::lha {

namespace {

constexpr std::uint64_t kEpochDifference = 11644473600ULL;  // 1601 → 1970 in seconds
constexpr std::uint8_t kArchiveAttribute = 0x20;
constexpr char kOsWindows = 'w';

void PutU16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void SetU16(std::string& out, std::size_t at, unsigned v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

std::uint64_t ToFileTime(std::time_t t) {
  return (static_cast<std::uint64_t>(t) + kEpochDifference) * 10000000ULL;
}

std::time_t FromFileTime(std::uint64_t fileTime) {
  return static_cast<std::time_t>(fileTime / 10000000ULL) - static_cast<std::time_t>(kEpochDifference);
}

bool Level2HeaderCrcMatches(std::string_view header) {
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(header[at]) |
                                 (static_cast<unsigned char>(header[at + 1]) << 8));
  };
  if (header.size() < 26) return true;
  std::size_t size = u16(24), at = 26, crcAt = 0;
  while (size != 0) {
    if (size < 3 || at + size > header.size()) return true;  // broken otherwise, not a CRC matter
    if (header[at] == 0x00 && size >= 5) crcAt = at + 1;
    std::size_t next = u16(at + size - 2);
    at += size;
    size = next;
  }
  if (crcAt == 0) return true;
  std::string copy(header);
  copy[crcAt] = copy[crcAt + 1] = 0;
  return Crc16(copy) == u16(crcAt);
}

std::string BuildLevel2Header(const MemberHeader& h) {
  std::string out;
  PutU16(out, 0);  // total header size, set below
  out.append(h.method.substr(0, 5));
  out.resize(7, ' ');
  PutU32(out, h.packedSize);
  PutU32(out, h.originalSize);
  PutU32(out, static_cast<std::uint32_t>(h.modified));
  out.push_back(static_cast<char>(kArchiveAttribute));  // reserved byte, 0x20 by custom
  out.push_back(2);                                     // header level
  PutU16(out, h.crc);
  out.push_back(kOsWindows);

  // Extended headers: each is announced by the size field before it.
  PutU16(out, 5);
  const std::size_t crcAt = out.size() + 1;
  out.push_back(0x00);  // common header: CRC of the whole header
  PutU16(out, 0);
  PutU16(out, static_cast<unsigned>(h.name.size() + 3));
  out.push_back(0x01);  // file name
  out.append(h.name);
  PutU16(out, 5);
  out.push_back(0x40);  // MS-DOS attribute
  PutU16(out, kArchiveAttribute);
  PutU16(out, 27);
  out.push_back(0x41);  // Windows time stamps: creation, last write, last access
  const std::uint64_t ft = ToFileTime(h.modified);
  PutU64(out, ft);
  PutU64(out, ft);
  PutU64(out, ft);
  PutU16(out, 0);  // no more extended headers

  // A header size whose low byte is 0 would read as the end-of-archive mark.
  if ((out.size() & 0xFF) == 0) out.push_back(0);
  SetU16(out, 0, static_cast<unsigned>(out.size()));
  SetU16(out, crcAt, Crc16(out));
  return out;
}

}  // namespace vorn::platform::lha
