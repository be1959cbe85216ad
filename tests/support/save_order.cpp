/*
 * Replays a recorded list of file operations and reports renames into a folder that came before
 * the needed flushes. RecordedOpsOf yields the list, which SaveOrderFaults and RenamesInto then
 * read without touching the disk.
 */
#include "support/save_order.h"

#include <map>

namespace vorn::test {

namespace {

using platform::fs::TFileOp;
using platform::fs::TFileOpRecord;

// "/tmp/a/b.dat" gives "/tmp/a", with no trailing slash; osFolder must be spelled the same way, as
// the callers compare the strings exactly.
std::string FolderOf(const std::string& osPath) {
  const std::size_t slash = osPath.rfind('/');
  return slash == std::string::npos ? "." : osPath.substr(0, slash);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string NameOf(const std::string& osPath) { return osPath.substr(osPath.rfind('/') + 1); }

}  // namespace

std::vector<std::string> SaveOrderFaults(const std::vector<TFileOpRecord>& ops, const std::string& osFolder) {
  std::vector<std::string> faults;
  // true: flushed since its last write; false: written and not flushed yet.
  std::map<std::string, bool> flushed;
  std::string unflushedRename;  // the first rename since the folder's last flush
  for (const TFileOpRecord& op : ops) {
    switch (op.Op) {
      case TFileOp::Write:
        // A write after a flush makes the file unflushed again: write, flush, write, rename is a
        // fault.
        flushed[op.Path] = false;
        break;
      case TFileOp::FlushFile:
        flushed[op.Path] = true;
        break;
      case TFileOp::Rename: {
        if (FolderOf(op.Target) != osFolder) break;
        const auto it = flushed.find(op.Path);
        if (it == flushed.end()) {
          faults.push_back(NameOf(op.Target) + ": renamed from " + NameOf(op.Path) + ", which this save did not write");
        } else if (!it->second) {
          faults.push_back(NameOf(op.Target) + ": renamed before " + NameOf(op.Path) + " was flushed");
        }
        // Only the first is kept: after renames to a and b with no folder flush, the one fault
        // names a.
        if (unflushedRename.empty()) unflushedRename = NameOf(op.Target);
        break;
      }
      case TFileOp::FlushFolder:
        if (op.Path == osFolder) unflushedRename.clear();
        break;
      case TFileOp::Remove:
        break;
    }
  }
  if (!unflushedRename.empty()) faults.push_back(unflushedRename + ": renamed, and no flush of the folder followed");
  return faults;
}

std::vector<TFileOpRecord> RecordedOpsOf(const std::function<void()>& save) {
  platform::fs::RecordFileOps(true);
  try {
    save();
  } catch (...) {
    // Switched off here too, so a save that throws does not leave recording on for later code.
    platform::fs::RecordFileOps(false);
    throw;
  }
  std::vector<TFileOpRecord> ops = platform::fs::RecordedFileOps();
  platform::fs::RecordFileOps(false);
  return ops;
}

int RenamesInto(const std::vector<TFileOpRecord>& ops, const std::string& osFolder) {
  int n = 0;
  for (const TFileOpRecord& op : ops) {
    if (op.Op == TFileOp::Rename && FolderOf(op.Target) == osFolder) ++n;
  }
  return n;
}

}  // namespace vorn::test
