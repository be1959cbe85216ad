/*
 * Computes the checksum byte by byte through a table built on the first call; passing an earlier
 * result as `crc` continues it over further data.
 */
#include "platform/lha/crc16.h"

#include <array>

namespace vorn::platform::lha {

namespace {

std::array<std::uint16_t, 256> MakeTable() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned r = i;
    // Bits leave at the low end, so 0x8005 appears bit-reversed as 0xA001.
    for (int k = 0; k < 8; ++k) r = (r & 1) ? (r >> 1) ^ 0xA001u : r >> 1;
    table[i] = static_cast<std::uint16_t>(r);
  }
  return table;
}

}  // namespace

std::uint16_t Crc16(std::string_view bytes, std::uint16_t crc) {
  static const std::array<std::uint16_t, 256> table = MakeTable();
  for (unsigned char b : bytes) crc = static_cast<std::uint16_t>(table[(crc ^ b) & 0xFF] ^ (crc >> 8));
  return crc;
}

}  // namespace vorn::platform::lha
