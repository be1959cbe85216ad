#pragma once
// Writing one member header of an LHA archive in header level 2, as Windows
// LHA writes it: the file name in CP932, the DOS attribute, the Windows file
// times and the header's own CRC-16.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace vorn::platform::lha {

struct MemberHeader {
  std::string method;        // "-lh5-" or "-lh0-"
  std::uint32_t packedSize = 0;
  std::uint32_t originalSize = 0;
  std::time_t modified = 0;  // last-write time
  std::uint16_t crc = 0;     // CRC-16 of the original bytes
  std::string name;          // CP932 file name, no folder
};

std::string BuildLevel2Header(const MemberHeader& header);

// False when a level-2 header (its bytes as its size field gives them) carries
// a common-CRC extension that disagrees with the header's bytes.
bool Level2HeaderCrcMatches(std::string_view header);

// Windows FILETIME (100 ns steps since 1601-01-01 UTC) of a time_t and back.
std::uint64_t ToFileTime(std::time_t t);
std::time_t FromFileTime(std::uint64_t fileTime);

}  // namespace vorn::platform::lha
