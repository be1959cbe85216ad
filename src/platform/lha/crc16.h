#pragma once
// The CRC-16 of LHA archives (polynomial 0x8005, reflected, start 0), used for
// file data and for the level-2 header check.

#include <cstdint>
#include <string_view>

namespace vorn::platform::lha {

std::uint16_t Crc16(std::string_view bytes, std::uint16_t crc = 0);

}  // namespace vorn::platform::lha
