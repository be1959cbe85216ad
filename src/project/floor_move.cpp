/*
 * Slices the member list files into raw blocks per floor and writes the blocks back in the order
 * of a new floor numbering. ReadListFile cuts one file by the count table into a TLoadedFile;
 * MoveListFloors works out the old source floor of every new floor, then writes the lists and last
 * the count table. The lists carry no floor marks in what is read here: the counts alone tell
 * where a floor begins, so records and counts must change together and in the same floor order.
 */
#include "project/floor_move.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lists/list_records.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// RecordSize must be the exact size on disk, since each block's offset follows from it and the
// counts before it.
struct TListFile {
  const char* Name;
  std::size_t RecordSize;
  bool Pedestal;  // laid out by the column counts, may run short above the basement
};

// These files share the counts at index f, from floor 2 up; the girder files use those at
// kCountGirderBase + f, from floor 1.
const TListFile kColumnSide[] = {
    {kColumnLstFile, sizeof(TColumnLstRec), false},      {kHoopLstFile, sizeof(THoopLstRec), false},
    {kColumnAddLstFile, sizeof(TColumnAddLstRec), false}, {kBColumnLstFile, sizeof(TBColumnLstRec), true},
    {kBHoopLstFile, sizeof(TBHoopLstRec), true},         {kBColumnAddLstFile, sizeof(TColumnAddLstRec), true},
};
const TListFile kGirderSide[] = {
    {kGirderLstFile, sizeof(TGirderLstRec), false},
    {kNunoLstFile, sizeof(TNunoLstRec), false},
};

using TFloorBlocks = std::array<std::string, kMaxListFloors + 1>;

// File points into the static tables above. Floors that were not read keep an empty block.
struct TLoadedFile {
  const TListFile* File;
  TFloorBlocks Floors;  // raw records of old floor f
};

// Records of old floors first ... last, (count of f) records each.
TLoadedFile ReadListFile(const std::string& path, const TListFile& file, const TSecNumLstFile& counts,
                         int countBase, int first, int last, int strictLast) {
  TLoadedFile loaded{&file, {}};
  pfs::ByteReader r = pfs::ByteReader::FromFile(path);
  for (int f = first; f <= last; ++f) {
    // With 3 records of 40 bytes the block is 120 bytes.
    const std::size_t want = static_cast<std::size_t>(counts.Counts[countBase + f]) * file.RecordSize;
    std::string& block = loaded.Floors[f];
    if (file.Pedestal && f > strictLast) {
      // Dividing before multiplying rounds down to whole records: of 100 bytes left, 80 are read
      // at 40 bytes a record, and the resize below fills a block of 120 with zeros.
      const std::size_t have = std::min(want, r.Remaining() / file.RecordSize * file.RecordSize);
      block.assign(have, '\0');
      if (have > 0) r.ReadBytes(block.data(), have);
      block.resize(want, '\0');
    } else {
      block.assign(want, '\0');
      if (want > 0) r.ReadBytes(block.data(), want);
    }
  }
  return loaded;
}

// A negative count would turn into a huge size in the cast to size_t, so this runs before any list
// is read.
void CheckCounts(const std::string& path, const TSecNumLstFile& counts) {
  for (std::int32_t c : counts.Counts)
    if (c < 0)
      throw pfs::RecordFileError(path, "ファイル「" + path + "」の件数が正しくありません（壊れています）。");
}

std::int32_t MapOf(const std::int32_t* map, int floor) { return map ? map[floor] : 0; }

}  // namespace

void MoveListFloors(const std::string& workDir, const TFloorMoveRequest& q) {
  const std::string countsPath = workDir + kSecNumLstFile;
  if (!pfs::FileExists(countsPath)) return;
  TSecNumLstFile counts = pfs::ReadBlockFile<TSecNumLstFile>(countsPath);
  CheckCounts(countsPath, counts);

  // The clamps keep each floor index inside the tables of kMaxListFloors + 1 slots.
  const int oldN = std::clamp<int>(q.OldFloors, 1, kMaxListFloors);
  const int newN = std::clamp<int>(q.NewFloors, 1, kMaxListFloors);
  // With 2 basements and 8 old floors this is 4: pedestal blocks of floors 2 to 4 must be
  // complete.
  const int strictLast = std::clamp<int>(q.OldBasement + 2, 1, oldN);

  // Read everything first.
  std::vector<TLoadedFile> columnFiles;
  for (const TListFile& file : kColumnSide) {
    const std::string path = workDir + file.Name;
    if (pfs::FileExists(path)) columnFiles.push_back(ReadListFile(path, file, counts, 0, 2, oldN, strictLast));
  }
  const bool haveColumns = pfs::FileExists(workDir + kColumnLstFile);
  const bool haveGirders = pfs::FileExists(workDir + kGirderLstFile);
  std::vector<TLoadedFile> girderFiles;
  if (haveGirders) {
    for (const TListFile& file : kGirderSide) {
      const std::string path = workDir + file.Name;
      if (pfs::FileExists(path))
        girderFiles.push_back(ReadListFile(path, file, counts, kCountGirderBase, 1, oldN, oldN));
    }
  }

  // The moved list files and the count table change together.
  pfs::FileSetScope listFiles;

  // Column side: new floor f takes old floor src.
  TSecNumLstFile out = counts;
  std::array<int, kMaxListFloors + 1> columnSource{};
  for (int f = 2; f <= newN; ++f) {
    std::int32_t src = MapOf(q.ColumnMap, f);
    if (src == 0) src = f;
    // Without a map, growing from 5 to 7 floors leaves 6 and 7 without a source, so they get count
    // 0 and no records.
    columnSource[f] = src >= 2 && src <= oldN ? src : 0;
    out.Counts[f] = haveColumns && columnSource[f] != 0 ? counts.Counts[columnSource[f]] : 0;
  }
  for (const TLoadedFile& loaded : columnFiles) {
    pfs::ByteWriter w;
    // Ascending floors, as ReadListFile expects them.
    for (int f = 2; f <= newN; ++f)
      if (columnSource[f] != 0) w.WriteBytes(loaded.Floors[columnSource[f]].data(), loaded.Floors[columnSource[f]].size());
    w.Save(workDir + loaded.File->Name);
  }

  // Girder side: new floor f takes old floor map[f], or nothing.
  if (haveGirders) {
    std::array<int, kMaxListFloors + 1> girderSource{};
    for (int f = 1; f <= newN; ++f) {
      const std::int32_t src = MapOf(q.GirderMap, f);
      girderSource[f] = src >= 1 && src <= oldN ? src : 0;
      out.Counts[kCountGirderBase + f] = girderSource[f] != 0 ? counts.Counts[kCountGirderBase + girderSource[f]] : 0;
    }
    for (const TLoadedFile& loaded : girderFiles) {
      pfs::ByteWriter w;
      for (int f = 1; f <= newN; ++f)
        if (girderSource[f] != 0) w.WriteBytes(loaded.Floors[girderSource[f]].data(), loaded.Floors[girderSource[f]].size());
      w.Save(workDir + loaded.File->Name);
    }
  }

  // An exception before this point skips both the new table and the Commit.
  pfs::WriteBlockFile(countsPath, out);
  listFiles.Commit();
}

}  // namespace vorn
