#pragma once
// "ZatsuName.vrn" (33 bytes): the names of miscellaneous parts 1 ... 3 as
// three string[10]. The main window reads it when a project is created or
// opened; the formula window writes it when it closes.

#include <string>

#include "platform/text/short_string.h"

namespace vorn {

#pragma pack(push, 1)
struct TZatsuNameFile {
  platform::text::ShortString<10> Names[3];
};
#pragma pack(pop)
static_assert(sizeof(TZatsuNameFile) == 33);

inline constexpr char kZatsuNameFile[] = "ZatsuName.vrn";

// ZatsuNames := the names of the file at `path` when it exists; false
// otherwise.
bool ReadZatsuNameFile(const std::string& path);
// Writes ZatsuNames to `path` (created or replaced).
void WriteZatsuNameFile(const std::string& path);

}  // namespace vorn
