#pragma once
// The folder and file name of a member as its header stores them, read from
// the raw header bytes. Windows archives keep CP932 names, whose second byte
// may be 0x5C ("\"), so a name is split only at separators that are characters
// of their own: "\" and "/" in the base header's name, 0xFF in the folder
// extension of level 1 and 2 headers.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn::platform::lha {

struct StoredName {
  std::string folder;  // parts joined with "/", "" when none; "/" first when absolute
  std::string name;
};

// False when the header bytes are too short for what they announce.
bool ParseStoredName(const std::uint8_t* raw, std::size_t length, StoredName* out);

}  // namespace vorn::platform::lha
