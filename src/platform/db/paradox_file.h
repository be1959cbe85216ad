#pragma once
// Paradox table files (.DB) read and written through pxlib. The layer keeps
// the whole table in memory; these routines move it between the file and
// memory. Tables are written as keyed tables: the first field is the primary
// key, the code page is 932 and texts are stored as their CP932 bytes
// without recoding. Secondary index files are not written; the indexes live
// in memory (table_index.h).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/db/table_image.h"

namespace vorn::platform::db {

// The whole table. A missing, cut, damaged or foreign file throws
// EDatabaseError naming the file; nothing is read past the file's end.
TTableImage ReadTableFile(std::string_view path);

// Replaces the file atomically with the image's fields and the records in
// `order` (record numbers of the image, in primary-key order). Throws
// EDatabaseError naming the file when it cannot be written.
void WriteTableFile(std::string_view path, const TTableImage& image, const std::vector<std::uint32_t>& order);

// Creates an empty keyed table with these fields. False when the file exists
// already, the field list is unfit or the file cannot be written.
bool CreateTableFile(std::string_view path, const std::vector<TFieldDef>& fields);

}  // namespace vorn::platform::db
