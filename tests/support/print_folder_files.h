#pragma once
// The PDF files of the print folder, and those a printer's message names.

#include <string>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn::test {

inline int PdfFilesInThePrintFolder() {
  return static_cast<int>(
      platform::fs::ListFiles(platform::fs::JoinPath(platform::fs::DataFolder(), "print"), "*.pdf").size());
}

// How many PDF files a message names, as a path or a name after its folder.
inline int PdfFilesNamed(const std::string& message) {
  int n = 0;
  for (std::size_t at = message.find(".pdf"); at != std::string::npos; at = message.find(".pdf", at + 1)) ++n;
  return n;
}

}  // namespace vorn::test
