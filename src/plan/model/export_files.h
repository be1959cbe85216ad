#pragma once
// The writing of the export's files. The export runs over every floor each
// time the plan window opens, while an edit touches one floor: a file that
// already holds exactly the bytes the export would write is left as it is
// (it is whole, and replacing it would create and remove a file for nothing).
// Any other file is replaced in one step as every saved file is.

#include <string>
#include <vector>

#include "platform/fs/record_stream.h"

namespace vorn {

// Saves the writer's bytes at `path` unless the file holds them already.
// Inside a FileSetScope it always saves: the set may hold other bytes for
// the file that are not on disk yet. Throws RecordFileError as Save does.
void SaveExportFile(const std::string& path, const platform::fs::ByteWriter& w);

// A file of an int32 count and the records, as WriteCountedFile writes it.
template <class T>
void WriteExportFile(const std::string& path, const std::vector<T>& records) {
  platform::fs::ByteWriter w;
  w.WriteCounted(records);
  SaveExportFile(path, w);
}

}  // namespace vorn
