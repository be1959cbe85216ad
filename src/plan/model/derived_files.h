#pragma once
// The writing of files the plan passes derive from the plans and write again
// on every pass: the export's files (the export runs over every floor each
// time the plan window opens, while an edit touches one floor) and the
// regions' location files every load of a floor writes. A file that already
// holds exactly the bytes to be written is left as it is (it is whole, and
// replacing it would create and remove a file for nothing). Any other file is
// replaced in one step as every saved file is.

#include <string>
#include <vector>

#include "platform/fs/record_stream.h"

namespace vorn {

// Saves the writer's bytes at `path` unless the file holds them already.
// Inside a FileSetScope it always saves: the set may hold other bytes for
// the file that are not on disk yet. Throws RecordFileError as Save does.
void SaveDerivedFile(const std::string& path, const platform::fs::ByteWriter& w);

// A file of an int32 count and the records, as WriteCountedFile writes it.
template <class T>
void WriteDerivedFile(const std::string& path, const std::vector<T>& records) {
  platform::fs::ByteWriter w;
  w.WriteCounted(records);
  SaveDerivedFile(path, w);
}

}  // namespace vorn
