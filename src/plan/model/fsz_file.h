#pragma once
// TFszFile, "Fsz" + n + ".vrn": one floor's nodes, members, regions and grid
// copy, in fifteen blocks (counts and whole records). Reading checks every
// count against the plan's capacities and the file length before anything of
// the model changes.

#include <cstdint>
#include <string>
#include <vector>

#include "plan/model/fsz_model.h"

namespace vorn {

// The contents of one "Fsz" file.
struct TFszFile {
  std::vector<TFszColumnRec> Nodes;                 // blocks 1, 2
  std::vector<std::vector<TFszGBWRec>> Members;     // blocks 3, 4, 5 (row by row)
  std::vector<TFszSlabRec> RPlates;                 // blocks 6, 7
  std::vector<TFszSlabRec> Slabs;                   // blocks 8, 9
  std::vector<TGridPointRec> Points;                 // blocks 10, 11
  std::vector<std::vector<TFszLineRec>> Lines;      // blocks 12, 13, 14
  std::vector<ShortString<6>> LineNames;            // block 15
};

// Reads the whole file; throws platform::fs::RecordFileError (CP932 text)
// when a count exceeds a capacity or the length does not match.
TFszFile ReadFszFile(const std::string& path);
// Reads only blocks 1 and 2 (the node records); the rest is not examined.
std::vector<TFszColumnRec> ReadFszNodes(const std::string& path);
void WriteFszFile(const std::string& path, const TFszFile& data);

// "Fsz.vrn", the plan window's snapshot when it is destroyed: blocks 1 to 5
// (nodes and members) of the floor it showed last. Nothing reads it.
void WriteFszSnapshot(const TFszModel& m);

// Model <-> file contents. Region counts must not be stale when written.
TFszFile FszDataFromModel(const TFszModel& m);
void FszDataToModel(const TFszFile& data, TFszModel& m);

// Name of a per-floor file: stem + floor number + ".vrn" in the work folder.
std::string FloorFilePath(const std::string& workDir, const char* stem, std::int32_t floor);

}  // namespace vorn
