#pragma once
// Result files written beside the calculation instead of by it. While a
// TDeferredWrites lives, ByteWriter::Save (record_stream.h) hands its bytes
// to a thread of the file layer and returns; the thread writes the files one
// after the other in the order handed over, each as WriteFileAtomic does.
//
//   {
//     fs::TDeferredWrites writes;  // the calculation run
//     ... thousands of ByteWriter::Save(...)
//     writes.Finish();             // every file written; throws for one that failed
//   }                              // every file written here too
//
// The rest of the file layer takes a file handed over and not yet written as
// written: a read (ReadFile) gets the new bytes, and whatever else names the
// file (its status, a plain write, a copy, a rename, a removal) waits until it
// is written; a listing, a file set and OsPath wait for every file handed over.
// A write that fails is thrown as RecordFileError naming its file by the next
// Save on any thread, or else by Finish; so a run never ends as done over a
// file it could not write. Crash safety is WriteFileAtomic's: a name holds the
// whole old or the whole new content; a process killed meanwhile leaves the
// files not yet written with their old content.

#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/deferred_removals.h"

namespace vorn::platform::fs {

class TDeferredWrites {
 public:
  TDeferredWrites();
  // Waits until every file handed over is written. A failure not thrown yet
  // is not thrown here: a scope left by an exception has its own to tell.
  ~TDeferredWrites();
  TDeferredWrites(const TDeferredWrites&) = delete;
  TDeferredWrites& operator=(const TDeferredWrites&) = delete;

  // Waits until every file handed over is written, then throws
  // RecordFileError for the first that failed and was not thrown yet.
  void Finish();

 private:
  TDeferredRemovals removals_;  // the old contents the writes swap out
};

// ---- The file layer's own ----

// True while a TDeferredWrites lives and its thread runs.
bool WritesDeferred();
// Hands the write of `bytes` to `path` to the writer's thread, taking the
// bytes (`bytes` is left empty); false, with `bytes` untouched, when no
// TDeferredWrites lives (the caller writes itself).
bool DeferWrite(std::string_view path, std::string& bytes);
// Throws RecordFileError for a deferred write that failed and was not thrown yet.
void ThrowDeferredFailure();

// The bytes on their way to the resolved path `osPath`, or nothing.
std::optional<std::string> DeferredBytes(const std::string& osPath);
// The name of the file on its way to the resolved folder `dir` ("" for the
// working folder) that equals `name` without regard to ASCII case, or nothing.
std::optional<std::string> DeferredCaselessName(const std::string& dir, const std::string& name);
// Waits until nothing is on its way to `osPath` / to anywhere.
void AwaitDeferredWrite(const std::string& osPath);
void AwaitDeferredWrites();

// For tests: from now on the thread writes nothing, and every file handed
// over stays on its way, until something waits for one (and so lets them all
// go) or the last scope ends.
void HoldDeferredWrites(bool held);

}  // namespace vorn::platform::fs
