#pragma once
// The composite project of the composite-window tests in the main window's
// work folder, as the main window opens the composite-member editor on it:
// without the fixture's opening that the opening list does not know (the
// main window would not open the editor with it), and with a header of four
// floors with the storey heights 3, 3.5, 3.5, 3.5.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "app/program_tables.h"
#include "composite/complex_project.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "shell_fixture.h"

namespace vorn::test {

inline void WriteCompositeMainProject(const ComplexProject& project, const std::string& tmp) {
  namespace pfs = platform::fs;
  pfs::ForceDirectories(tmp);
  for (const std::string& name : pfs::ListFiles(project.dir())) {
    ASSERT_TRUE(pfs::CopyFile(project.file(name), tmp + "/" + name)) << name;
  }
  auto fixes = pfs::ReadCountedFile<TFixAllRec>(tmp + "/FixAll2.vrn", 1000);
  fixes.erase(std::remove_if(fixes.begin(), fixes.end(), [](const TFixAllRec& f) { return f.Name == "ZZ9"; }),
              fixes.end());
  pfs::WriteCountedFile(tmp + "/FixAll2.vrn", fixes);
  TBukkenRec header;
  std::memset(&header, 0, sizeof header);
  header.Build = "複合";
  header.Kaisu2 = 3;
  const float heights[] = {0.0f, 3.0f, 3.5f, 3.5f, 3.5f};
  std::copy(std::begin(heights), std::end(heights), header.KaiDaka);
  WriteBytes(tmp + "/Bukken.vrn", std::string(reinterpret_cast<const char*>(&header), sizeof header));
}

}  // namespace vorn::test
