/*
 * Reads a member's folder and file name from raw header bytes of level 0, 1 or 2. ParseStoredName
 * takes the base header's name, if the level has one, then walks the chain of extended headers for
 * a file name and a folder. SplitPath cuts these into folder parts and a last part, which are
 * merged into the StoredName. The result is cleared first and filled only at the end, so a refused
 * header leaves it empty.
 */
#include "platform/lha/stored_name.h"

#include <string_view>

#include "platform/text/cp932.h"

namespace vorn::platform::lha {

namespace txt = vorn::platform::text;

namespace {

constexpr std::uint8_t kExtFileName = 0x01;
constexpr std::uint8_t kExtFolder = 0x02;

unsigned U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

// Splits at "\", "/" and 0xFF that are not the second byte of a character;
// returns the text after the last separator and leaves the rest in `folder`.
std::string SplitPath(std::string_view path, std::string* folder) {
  std::string joined;
  std::string part;
  bool absolute = false;
  bool first = true;
  auto flush = [&](bool atSeparator) {
    // Only a separator at the very start makes the path absolute; a doubled one further on just
    // adds no part.
    if (first && atSeparator && part.empty()) absolute = true;
    first = false;
    if (!part.empty()) {
      if (!joined.empty()) joined += '/';
      joined += part;
    }
    part.clear();
  };
  for (std::size_t i = 0; i < path.size();) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    std::size_t len = txt::CharLength(path, i);
    if (len == 1 && (c == '\\' || c == '/' || c == 0xFF)) {
      flush(true);
    } else {
      part.append(path.substr(i, len));
    }
    i += len;
  }
  std::string last = part;
  *folder = absolute ? "/" + joined : joined;
  return last;
}

}  // namespace

bool ParseStoredName(const std::uint8_t* raw, std::size_t length, StoredName* out) {
  *out = StoredName{};
  if (length < 22) return false;
  const int level = raw[20];
  std::string baseName;
  std::size_t extAt = 0;  // offset of the first "next extension size" field
  if (level == 0 || level == 1) {
    std::size_t nameLen = raw[21];
    if (22 + nameLen > length) return false;
    baseName.assign(reinterpret_cast<const char*>(raw + 22), nameLen);
    if (level == 1) {
      // Byte 0 counts the base header without its first two bytes: with 27 there, the header has
      // 29 bytes and its closing size field lies at 27 and 28.
      extAt = static_cast<std::size_t>(raw[0]);  // the last two bytes of the base header
      if (extAt + 2 > length) return false;
    }
  } else if (level == 2) {
    extAt = 24;
    if (extAt + 2 > length) return false;
  } else {
    return false;
  }

  std::string extName, extFolder;
  bool haveName = false, haveFolder = false;
  if (extAt) {
    std::size_t size = U16(raw + extAt);
    std::size_t at = extAt + 2;
    while (size != 0) {
      // A size covers the type byte, the data and the next size field, so 3 is the least possible;
      // refusing less also keeps the walk moving forward.
      if (size < 3 || at + size > length) return false;
      std::uint8_t type = raw[at];
      std::string_view data(reinterpret_cast<const char*>(raw + at + 1), size - 3);
      if (type == kExtFileName) {
        extName.assign(data);
        haveName = true;
      } else if (type == kExtFolder) {
        extFolder.assign(data);
        haveFolder = true;
      }
      std::size_t next = U16(raw + at + size - 2);
      at += size;
      size = next;
    }
  }

  std::string baseFolder;
  std::string name = SplitPath(haveName ? extName : baseName, &baseFolder);
  if (haveFolder) {
    std::string folder;
    std::string tail = SplitPath(extFolder, &folder);
    // A folder stored without a closing separator leaves its last part in `tail`: "a", 0xFF, "b"
    // is split and joined again to "a/b".
    if (!tail.empty()) folder = folder.empty() || folder == "/" ? folder + tail : folder + "/" + tail;
    if (!baseFolder.empty()) folder = folder.empty() ? baseFolder : folder + "/" + baseFolder;
    out->folder = folder;
  } else {
    out->folder = baseFolder;
  }
  out->name = name;
  return true;
}

}  // namespace vorn::platform::lha
