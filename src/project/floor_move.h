#pragma once
// The move of member-list data after a change of the floor counts: every new
// floor takes the column-side entries (columns, hoops, pedestals, pedestal
// hoops and the additions of both) and the girder entries (with their
// strip-footing links) of the old floor it is mapped to, and the list files
// and the count table "SecNumLstNew2.vrn" are written anew. Records move as
// raw blocks; their contents are not read.

#include <cstdint>
#include <string>

namespace vorn {

struct TFloorMoveRequest {
  std::int32_t OldFloors = 0;     // old floor total (counts + 1)
  std::int32_t NewFloors = 0;     // new floor total
  std::int32_t OldBasement = 0;   // old basement count (pedestal files may run short above it)
  // New floor f (2 ... 100) takes the column-side entries of this old floor;
  // 0 means the old floor with the same number.
  const std::int32_t* ColumnMap = nullptr;  // indexed by floor, 101 entries
  // New floor f (1 ... 100) takes the girder entries of this old floor; 0: none.
  const std::int32_t* GirderMap = nullptr;  // indexed by floor, 101 entries
};

// Rewrites the list files of `workDir` (ending in "/"). Nothing happens when
// the count table is missing. Every file is read before any is written, so a
// damaged file (a count the file cannot hold) throws
// platform::fs::RecordFileError and leaves every file as it was. A list file
// that does not exist stays missing: the member lists then fill its records
// with their defaults, as they do for it now.
void MoveListFloors(const std::string& workDir, const TFloorMoveRequest& request);

}  // namespace vorn
