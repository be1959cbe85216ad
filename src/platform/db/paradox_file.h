#pragma once
// Paradox table files (.DB), read and written by this layer itself. The layer
// keeps the whole table in memory; these routines move it between the file
// and memory. Tables are written as keyed tables: the first field is the
// primary key, the code page is 932 and texts are stored as their CP932
// bytes without recoding. Secondary index files are not written; the indexes
// live in memory (table_index.h).
//
// A file is taken from outside (a project folder may carry tables another
// program wrote): every count and position of its header and block list is
// checked against the file's length before anything is allocated or read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table_image.h"

namespace vorn::platform::db {

// The whole table. A missing, cut, damaged or foreign file throws
// EDatabaseError naming the file; nothing is read past the file's end and
// nothing larger than the file is allocated.
TTableImage ReadTableFile(std::string_view path);
// The same from the file's bytes; `path` names the file in the error.
TTableImage ParseTableFile(const std::string& bytes, std::string_view path);

// The bytes of a keyed table with the image's fields and the records in
// `order` (record numbers of the image), written block after block; the
// header carries `tableName`. The same image gives the same bytes. Throws
// EDatabaseError naming `tableName` when the format cannot hold the table.
std::string BuildTableFile(const TTableImage& image, const std::vector<std::uint32_t>& order,
                           std::string_view tableName);

// Replaces the file atomically with the image's fields and the records in
// `order` (record numbers of the image, in primary-key order). Throws
// EDatabaseError naming the file and the cause (a full disk, a read-only
// folder) when it cannot be written; the old file is then left as it was.
void WriteTableFile(std::string_view path, const TTableImage& image, const std::vector<std::uint32_t>& order);

// Creates an empty keyed table with these fields. False when the file exists
// already, the field list is unfit or the file cannot be written.
bool CreateTableFile(std::string_view path, const std::vector<TFieldDef>& fields);

}  // namespace vorn::platform::db
