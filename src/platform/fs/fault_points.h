#pragma once
// Numbered fault points of the file layer, for tests. Every write, flush,
// rename and delete that a set commit (file_set.h) makes, and the write and
// the rename of a single-file replacement (WriteFileAtomic), passes one point
// first, counted from 1 in the order they happen. A test counts the points of
// a save, then arms one of them: the process dies there as if killed, or the
// operation fails with a chosen error (a full disk, a read-only drive), so
// every instant of a save can be tried. Nothing is armed in the program.
//
// A killed process leaves the page cache behind, so a kill cannot show that a
// file reached the disk before its name did. For that a test records the
// operations themselves (what was written, flushed, renamed, in which order)
// and checks the order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorn::platform::fs {

// Sets the count back to 0 and disarms.
void ResetFaultPoints();
// Points passed since the last reset.
std::int64_t FaultPointsPassed();
// At point `point` (counted from the last reset) the process kills itself
// with SIGKILL before the operation.
void ArmFaultKill(std::int64_t point);
// From point `point` on, every operation fails with `error` (an errno value).
void ArmFaultError(std::int64_t point, int error);
// From point `point` on, `pause` runs before each operation, which goes on
// when it returns: a test holds a save at the step it looks for while
// another process works in the same folder.
void ArmFaultPause(std::int64_t point, std::function<void()> pause);

// What the file layer does at a point.
enum class TFileOp {
  Write,        // a new file's content (Path)
  FlushFile,    // a file's content to the disk (Path)
  Rename,       // Path takes the name Target
  FlushFolder,  // a folder's names to the disk (Path)
  Remove,       // a file goes (Path)
};

struct TFileOpRecord {
  TFileOp Op;
  std::string Path;    // operating-system path
  std::string Target;  // of a rename
};

// While on, the file layer's operations are recorded as they are done;
// switching it on empties the record.
void RecordFileOps(bool on);
std::vector<TFileOpRecord> RecordedFileOps();

// Called by the file layer before each operation: counts it, dies when armed
// to, and returns the errno the operation is to fail with (0: go on).
int PassFaultPoint();
// Called by the file layer once an operation is done (recorded when asked).
void NoteFileOp(TFileOp op, const std::string& path, const std::string& target = std::string());

}  // namespace vorn::platform::fs
