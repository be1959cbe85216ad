// The member-list step of the data integration: footings, the six column
// and pedestal files per floor, girders with their strip footings per floor,
// mat slabs and slabs with their void companions, and walls.
#include <algorithm>
#include <optional>
#include <array>
#include <vector>

#include "convert/data_integration.h"
#include "app/project_header_record.h"
#include "lists/list_records.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::tougou_detail {

namespace fs = platform::fs;

namespace {

// Size of the count table, both when read and when created new. Columns of floor f use index f,
// girders use kCountGirderBase + f, and each of the other kinds has a single slot.
constexpr std::size_t kCountsSize = 206;

// Indexed directly by floor number, so slot 0 stays empty.
template <class T>
using TFloors = std::array<std::vector<T>, kTougouMaxFloors + 1>;

using TSizes = std::array<std::size_t, kTougouMaxFloors + 1>;

// The main list of floors first … last, counts[f] records each; a missing
// file gives empty lists, a short one ends the run.
template <class T>
TFloors<T> ReadMainFloors(const std::string& path, const std::vector<std::int32_t>& counts, int countBase,
                          std::int32_t first, std::int32_t last, const std::string& countsPath) {
  // The file holds the floors back to back with no marks between them, so the counts alone decide
  // where a floor begins. With counts 3 and 2 for floors 2 and 3, records 1 to 3 belong to floor 2
  // and the next two to floor 3. Every floor from `first` must therefore be read in order, wanted
  // or not.
  TFloors<T> out;
  if (!fs::FileExists(path)) return out;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  for (std::int32_t f = first; f <= last; ++f)
    out[f] = r.ReadRecords<T>(RecordCount(counts, static_cast<std::size_t>(countBase + f), countsPath));
  return out;
}

// A companion list: one record per entry of the main list. Records that the
// file does not hold (a missing or short file) take `fill`.
template <class T>
TFloors<T> ReadCompanionFloors(const std::string& path, const TSizes& sizes, std::int32_t first, std::int32_t last,
                               const T& fill) {
  // Companion files have no counts of their own; the sizes of the main list cut them into floors,
  // so the main list has to be read first.
  TFloors<T> out;
  std::optional<fs::ByteReader> r;
  if (fs::FileExists(path)) r = fs::ByteReader::FromFile(path);
  for (std::int32_t f = first; f <= last; ++f) {
    const std::size_t n = sizes[static_cast<std::size_t>(f)];
    // The division counts whole records only, so a partial one at the end is ignored. If a floor
    // has 5 entries and the file holds 3 more records, 3 are read and 2 are filled; later floors
    // then consist of `fill` alone.
    if (r) out[f] = r->ReadRecords<T>(std::min(n, r->Remaining() / sizeof(T)));
    out[f].resize(n, fill);
  }
  return out;
}

// Floors that were not read have size 0, so their companions stay empty too.
template <class T>
TSizes SizesOf(const TFloors<T>& lists) {
  TSizes sizes{};
  for (std::size_t f = 0; f < lists.size(); ++f) sizes[f] = lists[f].size();
  return sizes;
}

// Writes the floors without any separators, the layout ReadMainFloors expects. The caller must
// update the count table to the same sizes, or the next read cuts the file at the wrong places.
template <class T>
void WriteFloors(TRun& run, const char* name, const TFloors<T>& lists, std::int32_t first, std::int32_t last) {
  fs::ByteWriter w;
  for (std::int32_t f = first; f <= last; ++f) w.WriteRecords(lists[f]);
  w.Save(run.Dst(name));
  run.Wrote(name);
}

// Callers check through SourceHasList that the file exists before they come here.
template <class T>
std::vector<T> ReadList(const std::string& path, std::size_t n) {
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  return r.ReadRecords<T>(n);
}

// The single-list form of ReadCompanionFloors: the result has exactly n records, whatever the file
// holds.
template <class T>
std::vector<T> ReadCompanionList(const std::string& path, std::size_t n, const T& fill) {
  std::vector<T> out;
  if (fs::FileExists(path)) {
    fs::ByteReader r = fs::ByteReader::FromFile(path);
    out = r.ReadRecords<T>(std::min(n, r.Remaining() / sizeof(T)));
  }
  out.resize(n, fill);
  return out;
}

// Used as the fill for girders without a strip footing record, so that they carry the explicit
// "none" name instead of a zeroed one.
TNunoLstRec NoStripFooting() {
  TNunoLstRec rec{};
  rec.StripFootingName = kNoStripFooting;
  return rec;
}

// A kind whose list file the source lacks is left as the open project has
// it: copying "nothing" would silently empty the open project's list.
bool SourceHasList(TRun& run, const char* file, const char* kindName) {
  if (fs::FileExists(run.Src(file))) return true;
  run.Say(std::string("コピー元に") + kindName + "のリストがありません。\r" + kindName +
          "のリストはコピーしませんでした。");
  return false;
}

// Six parallel lists: entry i of floor f in each one describes the same column entry. They must be
// replaced together and keep equal lengths per floor.
struct TColumnGroup {
  TFloors<TColumnLstRec> Columns;
  TFloors<THoopLstRec> Hoops;
  TFloors<TColumnAddLstRec> Adds;
  TFloors<TBColumnLstRec> Pedestals;
  TFloors<TBHoopLstRec> PedestalHoops;
  TFloors<TColumnAddLstRec> PedestalAdds;
};

// The columns come first because their sizes shape the five companions. Reading starts at floor 2
// with count base 0, so floor 2 takes its count from index 2.
TColumnGroup ReadColumnGroup(const std::string& dir, const std::vector<std::int32_t>& counts, std::int32_t last,
                             const std::string& countsPath) {
  TColumnGroup g;
  g.Columns = ReadMainFloors<TColumnLstRec>(PathIn(dir, kColumnLstFile), counts, 0, 2, last, countsPath);
  const TSizes sizes = SizesOf(g.Columns);
  g.Hoops = ReadCompanionFloors(PathIn(dir, kHoopLstFile), sizes, 2, last, THoopLstRec{});
  g.Adds = ReadCompanionFloors(PathIn(dir, kColumnAddLstFile), sizes, 2, last, TColumnAddLstRec{});
  g.Pedestals = ReadCompanionFloors(PathIn(dir, kBColumnLstFile), sizes, 2, last, TBColumnLstRec{});
  g.PedestalHoops = ReadCompanionFloors(PathIn(dir, kBHoopLstFile), sizes, 2, last, TBHoopLstRec{});
  g.PedestalAdds = ReadCompanionFloors(PathIn(dir, kBColumnAddLstFile), sizes, 2, last, TColumnAddLstRec{});
  return g;
}

// Replaces the ticked floors in all six column files. Both projects are read completely before the
// first write, because each file is rewritten whole and the floors not ticked must come back from
// the work folder's own data.
void MergeColumns(TRun& run, const TTougouChoices& choices, const std::vector<std::int32_t>& cs,
                  std::vector<std::int32_t>& cd, std::int32_t srcLast, std::int32_t dstLast,
                  const std::string& srcCounts, const std::string& dstCounts) {
  if (!SourceHasList(run, kColumnLstFile, "柱")) return;
  TColumnGroup src = ReadColumnGroup(run.Ctx.SourceDir, cs, srcLast, srcCounts);
  TColumnGroup dst = ReadColumnGroup(run.Ctx.WorkDir, cd, dstLast, dstCounts);
  // The open project's floor count sets the limit; source floors above it are left out.
  for (std::int32_t f = 2; f <= dstLast; ++f) {
    if (!choices.ColumnFloors[static_cast<std::size_t>(f)]) continue;
    // A floor the source does not have becomes empty.
    dst.Columns[f] = src.Columns[f];
    // The companions move with their columns, ticked floor by ticked floor, so their lengths still
    // match.
    dst.Hoops[f] = src.Hoops[f];
    dst.Adds[f] = src.Adds[f];
    dst.Pedestals[f] = src.Pedestals[f];
    dst.PedestalHoops[f] = src.PedestalHoops[f];
    dst.PedestalAdds[f] = src.PedestalAdds[f];
  }
  WriteFloors(run, kColumnLstFile, dst.Columns, 2, dstLast);
  WriteFloors(run, kHoopLstFile, dst.Hoops, 2, dstLast);
  WriteFloors(run, kColumnAddLstFile, dst.Adds, 2, dstLast);
  WriteFloors(run, kBColumnLstFile, dst.Pedestals, 2, dstLast);
  WriteFloors(run, kBHoopLstFile, dst.PedestalHoops, 2, dstLast);
  WriteFloors(run, kBColumnAddLstFile, dst.PedestalAdds, 2, dstLast);
  // If floor 3 had 4 columns and took over 6, cd[3] becomes 6. The table is only changed in memory
  // here; MergeMemberLists saves it after all kinds.
  for (std::int32_t f = 2; f <= dstLast; ++f) cd[static_cast<std::size_t>(f)] = static_cast<std::int32_t>(dst.Columns[f].size());
}

// Works like MergeColumns, but floors start at 1, the counts lie from kCountGirderBase on, and the
// strip footing list is the one companion.
void MergeGirders(TRun& run, const TTougouChoices& choices, const std::vector<std::int32_t>& cs,
                  std::vector<std::int32_t>& cd, std::int32_t srcLast, std::int32_t dstLast,
                  const std::string& srcCounts, const std::string& dstCounts) {
  if (!SourceHasList(run, kGirderLstFile, "梁")) return;
  // Reads one project's girders and returns them, handing the matching strip footings back through
  // `nunos`. The same code serves source and work folder, so both follow the same rules.
  auto read = [&](const std::string& dir, const std::vector<std::int32_t>& counts, std::int32_t last,
                  const std::string& countsPath, TFloors<TNunoLstRec>& nunos) {
    TFloors<TGirderLstRec> girders =
        ReadMainFloors<TGirderLstRec>(PathIn(dir, kGirderLstFile), counts, kCountGirderBase, 1, last, countsPath);
    nunos = ReadCompanionFloors(PathIn(dir, kNunoLstFile), SizesOf(girders), 1, last, NoStripFooting());
    return girders;
  };
  TFloors<TNunoLstRec> srcNunos, dstNunos;
  TFloors<TGirderLstRec> src = read(run.Ctx.SourceDir, cs, srcLast, srcCounts, srcNunos);
  TFloors<TGirderLstRec> dst = read(run.Ctx.WorkDir, cd, dstLast, dstCounts, dstNunos);
  for (std::int32_t f = 1; f <= dstLast; ++f) {
    if (!choices.GirderFloors[static_cast<std::size_t>(f)]) continue;
    // A floor above the source's last one is an empty list in `src`, so ticking it clears the
    // girders and strip footings of that floor.
    dst[f] = src[f];
    dstNunos[f] = srcNunos[f];
  }
  WriteFloors(run, kGirderLstFile, dst, 1, dstLast);
  WriteFloors(run, kNunoLstFile, dstNunos, 1, dstLast);
  // Covers the floors not ticked as well, so the counts match what was actually read and written
  // for every floor.
  for (std::int32_t f = 1; f <= dstLast; ++f)
    cd[static_cast<std::size_t>(kCountGirderBase + f)] = static_cast<std::int32_t>(dst[f].size());
}

// Mat slabs or slabs: the list and its void companions, as the source has them.
void CopySlabKind(TRun& run, const char* listFile, const char* voidFile, const char* kindName, int countIndex,
                  const std::vector<std::int32_t>& cs, std::vector<std::int32_t>& cd, const std::string& srcCounts) {
  // Returning here leaves the list, its void file and its count untouched together.
  if (!SourceHasList(run, listFile, kindName)) return;
  const std::size_t n = RecordCount(cs, static_cast<std::size_t>(countIndex), srcCounts);
  std::vector<TSlabLstRec> list = ReadList<TSlabLstRec>(run.Src(listFile), n);
  // The void list is brought to n records even when its file is missing or short, so each slab has
  // its companion.
  std::vector<TVoidSlabLstRec> voids = ReadCompanionList(run.Src(voidFile), n, TVoidSlabLstRec{});
  fs::WriteBareFile(run.Dst(listFile), list);
  run.Wrote(listFile);
  fs::WriteBareFile(run.Dst(voidFile), voids);
  run.Wrote(voidFile);
  cd[static_cast<std::size_t>(countIndex)] = static_cast<std::int32_t>(n);
}

// For kinds without floors or companions: the source list replaces the work folder's list as a
// whole.
template <class T>
void CopySingleList(TRun& run, const char* listFile, const char* kindName, int countIndex,
                    const std::vector<std::int32_t>& cs, std::vector<std::int32_t>& cd, const std::string& srcCounts) {
  if (!SourceHasList(run, listFile, kindName)) return;
  // The count comes from the source's table, and the same number goes into the work folder's table
  // once the list is written.
  const std::size_t n = RecordCount(cs, static_cast<std::size_t>(countIndex), srcCounts);
  fs::WriteBareFile(run.Dst(listFile), ReadList<T>(run.Src(listFile), n));
  run.Wrote(listFile);
  cd[static_cast<std::size_t>(countIndex)] = static_cast<std::int32_t>(n);
}

// Floor count of the source: the three Kaisu fields plus one, so 1, 5 and 0 give 7. The sum is
// formed in long long so that large field values cannot overflow, then clamped to 1 to 100 to stay
// within the floor arrays.
std::int32_t SourceFloorCount(TRun& run) {
  TBukkenRec header = fs::ReadBlockFile<TBukkenRec>(run.Src("Bukken.vrn"));
  const long long floors = static_cast<long long>(header.Kaisu1) + header.Kaisu2 + header.Kaisu3 + 1;
  return static_cast<std::int32_t>(std::clamp<long long>(floors, 1, kTougouMaxFloors));
}

}  // namespace

// Merges the chosen kinds one by one, each changing only its own slots of the shared count table.
// The source header is read before the check for lists, so a damaged header ends the run even if
// the source has no lists.
void MergeMemberLists(TRun& run, const TTougouChoices& choices) {
  const std::int32_t srcLast = SourceFloorCount(run);
  const std::int32_t dstLast = std::clamp<std::int32_t>(run.Ctx.FloorCount, 1, kTougouMaxFloors);
  const std::string srcCounts = run.Src(kSecNumLstFile);
  const std::string dstCounts = run.Dst(kSecNumLstFile);
  if (!fs::FileExists(srcCounts)) {
    run.Say(kTougouNoLists);
    return;
  }
  const std::vector<std::int32_t> cs = ReadCountsTable(srcCounts, kCountsSize);
  // Without a count table the work folder's lists count as empty: its column and girder floors are
  // read with 0 records each.
  std::vector<std::int32_t> cd =
      fs::FileExists(dstCounts) ? ReadCountsTable(dstCounts, kCountsSize) : std::vector<std::int32_t>(kCountsSize, 0);

  if (choices.ListKinds[kListFooting])
    CopySingleList<TFootingLstRec>(run, kFootingLstFile, "基礎", kCountFooting, cs, cd, srcCounts);
  if (choices.ListKinds[kListColumn]) MergeColumns(run, choices, cs, cd, srcLast, dstLast, srcCounts, dstCounts);
  if (choices.ListKinds[kListGirder]) MergeGirders(run, choices, cs, cd, srcLast, dstLast, srcCounts, dstCounts);
  if (choices.ListKinds[kListRPlate])
    CopySlabKind(run, kRPlateLstFile, kRPlateVoidLstFile, "耐圧版", kCountRPlate, cs, cd, srcCounts);
  if (choices.ListKinds[kListSlab])
    CopySlabKind(run, kSlabLstFile, kSlabVoidLstFile, "スラブ", kCountSlab, cs, cd, srcCounts);
  if (choices.ListKinds[kListWall]) CopySingleList<TWallLstRec>(run, kWallLstFile, "壁", kCountWall, cs, cd, srcCounts);

  // Saved once, after all the chosen kinds. Kinds not chosen, or missing in the source, keep the
  // counts read at the start, which still fit their unchanged files.
  WriteCountsTable(dstCounts, cd);
  run.Wrote(kSecNumLstFile);
}

}  // namespace vorn::tougou_detail
