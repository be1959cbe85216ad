/*
 * Turns failures of record files into RecordFileError and chooses the route by which collected
 * bytes reach the disk. A save goes to the thread's gathering file set if there is one, else to
 * the deferred writer, else straight to the file. An earlier deferred failure is raised before a
 * new write is handed over or made, but not while a set is gathering.
 */
#include "platform/fs/record_stream.h"

#include "platform/fs/deferred_writes.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"

namespace vorn::platform::fs {

ByteReader ByteReader::FromFile(std::string_view path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    throw RecordFileError(std::string(path), "ファイル「" + ExtractFileName(path) + "」を読み込めません。");
  }
  return ByteReader(std::move(*bytes), std::string(path));
}

std::int32_t ByteReader::ReadCount(std::int32_t capacity) {
  std::int32_t count = ReadInt32();
  // Zero and the capacity itself pass. A negative count has to stop here, as ReadCounted casts the
  // result to an unsigned size.
  if (count < 0 || count > capacity) {
    Fail("ファイル「" + ExtractFileName(path_) + "」の件数 " + std::to_string(count) + " が上限 " +
         std::to_string(capacity) + " を超えています。");
  }
  return count;
}

void ByteReader::ExpectEnd() {
  if (!AtEnd()) {
    Fail("ファイル「" + ExtractFileName(path_) + "」の長さが内容と合いません（" +
         std::to_string(Remaining()) + " バイト余分です）。");
  }
}

std::string ByteReader::ShortMessage() const {
  return "ファイル「" + ExtractFileName(path_) + "」が短すぎます（壊れています）。";
}

void ByteReader::Fail(const std::string& message) const { throw RecordFileError(path_, message); }

namespace {

void SaveNow(std::string_view path, std::string_view bytes) {
  // Cleared first so that the message below cannot name the cause of an earlier failure on this
  // thread.
  ClearWriteError();
  if (!WriteFileAtomic(path, bytes)) {
    throw RecordFileError(std::string(path), WriteFailureMessage(path, LastWriteError()));
  }
}

}  // namespace

void ByteWriter::Save(std::string_view path) const& {
  if (FileSet* set = FileSetScope::Gathering()) {
    set->Write(path, bytes_);
    return;
  }
  ThrowDeferredFailure();
  if (WritesDeferred()) {
    // The writer stays usable after this overload, so a copy is handed over; if it is not
    // accepted, the untouched bytes_ are written at once.
    std::string copy = bytes_;
    if (DeferWrite(path, copy)) return;
  }
  SaveNow(path, bytes_);
}

void ByteWriter::Save(std::string_view path) && {
  if (FileSet* set = FileSetScope::Gathering()) {
    set->Write(path, std::move(bytes_));
    return;
  }
  ThrowDeferredFailure();
  if (!DeferWrite(path, bytes_)) SaveNow(path, bytes_);
}

}  // namespace vorn::platform::fs
