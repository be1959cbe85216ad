#pragma once
// The order in which a save's operations reach the disk, checked on the file
// layer's record (platform/fs/fault_points.h). A kill keeps the page cache, so
// only the order can show that a file was renamed into place before its
// content was flushed.

#include <functional>
#include <string>
#include <vector>

#include "platform/fs/fault_points.h"

namespace vorn::test {

// What is wrong with the order of the recorded operations in the folder
// `osFolder` (an operating-system path): a rename into the folder whose file
// was not flushed after its last write and before the rename, and renames
// that no flush of the folder follows. Empty when the order holds.
std::vector<std::string> SaveOrderFaults(const std::vector<platform::fs::TFileOpRecord>& ops,
                                         const std::string& osFolder);

// The operations `save` makes, recorded as they are done.
std::vector<platform::fs::TFileOpRecord> RecordedOpsOf(const std::function<void()>& save);

// The number of renames into the folder.
int RenamesInto(const std::vector<platform::fs::TFileOpRecord>& ops, const std::string& osFolder);

}  // namespace vorn::test
