#pragma once
// Builders of small project folders for the main-window tests.

#include <cstring>
#include <string>

#include "app/project_header_record.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn::test {

// The 1436 bytes of a header with a name and floor counts.
inline std::string HeaderBytes(const std::string& name, std::int32_t basement = 0, std::int32_t above = 2,
                               std::int32_t penthouse = 0) {
  TBukkenRec rec;
  std::memset(&rec, 0, sizeof rec);
  rec.Build = name;
  rec.Kaisu1 = basement;
  rec.Kaisu2 = above;
  rec.Kaisu3 = penthouse;
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// A project saved plain: the name file, its header and one more data file.
inline void MakeProject(const std::string& folder, const std::string& name, std::int32_t above = 2) {
  WriteBytes(folder + "/物件名.Txt", name + "\r\n");
  WriteBytes(folder + "/Bukken.vrn", HeaderBytes(name, 0, above, 0));
  WriteBytes(folder + "/Grid.vrn", "grid of " + name);
}

inline bool Exists(const std::string& path) { return platform::fs::FileExists(path); }

}  // namespace vorn::test
