/*
 * Compares whole contents before saving, so unchanged derived files are not rewritten.
 */
#include "plan/model/derived_files.h"

#include <optional>

#include "platform/fs/file_set.h"
#include "platform/fs/files.h"

namespace vorn {

namespace pfs = platform::fs;

void SaveDerivedFile(const std::string& path, const pfs::ByteWriter& w) {
  if (!pfs::FileSetScope::Gathering()) {
    const std::optional<std::string> now = pfs::ReadFile(path);
    // A read without a result counts as different and leads to a save.
    if (now && *now == w.bytes()) return;
  }
  w.Save(path);
}

}  // namespace vorn
