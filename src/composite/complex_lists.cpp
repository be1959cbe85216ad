/*
 * Fills a TComplexModel from the files of its work folder and writes the plan lists back. Member
 * lists are read by kind through LoadMemberLists, plan lists floor by floor through LoadFloors. A
 * save turns its lists into counted byte blocks and hands them to a FileSet, which SaveAsSet
 * either takes from a save already gathering or creates and commits itself. Two loads fill gaps:
 * pedestals are derived from the columns, which must be in memory first, and missing wall-girder
 * names are created and written to disk.
 */
#include "composite/complex_lists.h"

#include <cstring>

#include "platform/fs/file_set.h"
#include "lists/list_counts.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// A pedestal made from a column: the column's bytes up to its kinds (name,
// sizes, the ten bar rows, flags and kinds); the rest zero.
constexpr std::size_t kPedestalFromColumnBytes = offsetof(TColumnLstRec, AddPart);
// The copy is a plain byte copy, so both records must have the same prefix length. A layout change
// that moves either field stops the build here instead of shifting values in the pedestals.
static_assert(offsetof(TBColumnLstRec, TopLevel) == kPedestalFromColumnBytes);

TBColumnLstRec PedestalFromColumn(const TColumnLstRec& col) {
  TBColumnLstRec ped{};
  std::memcpy(&ped, &col, kPedestalFromColumnBytes);
  return ped;
}

// Needs the column lists loaded. The three pedestal lists run in parallel: one entry goes into
// each per column, so the same index means the same pedestal in all of them.
void PedestalsFromColumns(TComplexModel& m) {
  TMemberLists& l = m.Lists;
  for (auto& floor : l.PedestalLists) floor.clear();
  for (auto& floor : l.PedestalHoopLists) floor.clear();
  for (auto& floor : l.PedestalAddLists) floor.clear();
  // Starts at floor 2, so floor 1 keeps the empty lists made above and a model with one floor gets
  // no pedestals.
  for (std::int32_t f = 2; f <= m.FloorCount && f <= kMaxListFloors; ++f) {
    for (const TColumnLstRec& col : l.ColumnLists[f]) {
      l.PedestalLists[f].push_back(PedestalFromColumn(col));
      l.PedestalHoopLists[f].push_back(TBHoopLstRec{});
      l.PedestalAddLists[f].push_back(TColumnAddLstRec{});
    }
  }
}

void LoadOpeningLists(TComplexModel& m) {
  const std::string counts = fs::JoinPath(m.WorkDir, kSecNumLstFile);
  m.Lists.ListCounts = fs::FileExists(counts) ? fs::ReadBlockFile<TSecNumLstFile>(counts) : TSecNumLstFile{};
  m.OpeningList = ReadTategFile(m.WorkDir).value_or(std::vector<TTategRec>{});
  // Must follow the read of the count table, which replaces all counts. The number of records
  // really loaded then wins over the one in the file.
  m.Lists.ListCounts.Counts[kCountOpenings] = static_cast<std::int32_t>(m.OpeningList.size());
  if (auto names = ReadTategWallGFile(m.WorkDir)) {
    m.WallGirderNames = std::move(*names);
    return;
  }
  // One empty name per opening type; without the opening list, none.
  ShortString<6> empty{};
  empty.clear();
  m.WallGirderNames.assign(m.OpeningList.size(), empty);
  // This load can therefore write to the work folder. With 5 opening types the file holds 5 empty
  // names.
  WriteTategWallGFile(m.WorkDir, m.WallGirderNames);
}

template <class T>
std::vector<T> ReadIfPresent(const std::string& path) {
  if (!fs::FileExists(path)) return {};
  return ReadComplexFile<T>(path);
}

template <class T>
void LoadFloors(TComplexModel& m, const char* stem, TPerFloor<T>& lists) {
  // Guarantees that index FloorCount exists in the list before the loop writes to it.
  m.Resize();
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
    // Cleared before the read because a read that throws never reaches the assignment. If floor 2
    // of 3 fails, floor 1 is new, floor 2 is empty and floor 3 still has its former records.
    lists[static_cast<std::size_t>(f)].clear();
    lists[static_cast<std::size_t>(f)] = ReadIfPresent<T>(fs::JoinPath(m.WorkDir, ComplexFloorFileName(stem, f)));
  }
}

template <class T>
std::string Bytes(const std::vector<T>& records) {
  fs::ByteWriter w;
  w.WriteCounted(records);
  return w.bytes();
}

template <class T>
void AddFloors(fs::FileSet& set, const TComplexModel& m, const char* stem, const TPerFloor<T>& lists) {
  // Stands in for a floor the list has no slot for. That floor still gets a file with no records,
  // so records from an earlier save do not remain on disk.
  static const std::vector<T> kNone;
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
    const std::size_t i = static_cast<std::size_t>(f);
    set.Write(fs::JoinPath(m.WorkDir, ComplexFloorFileName(stem, f)), Bytes(i < lists.size() ? lists[i] : kNone));
  }
}

void AddGridLines(fs::FileSet& set, const TComplexModel& m) {
  set.Write(fs::JoinPath(m.WorkDir, kComplexBGXFile), Bytes(m.GridXList));
  set.Write(fs::JoinPath(m.WorkDir, kComplexBGYFile), Bytes(m.GridYList));
}

// The files join the set of a save that gathers them (a window's save of
// everything, the point move), else they are one set of their own.
template <class Add>
void SaveAsSet(Add add) {
  // A set found here belongs to the scope that gathers it, so it is filled but not committed;
  // committing it early would split the outer save.
  if (fs::FileSet* gathering = fs::FileSetScope::Gathering()) {
    add(*gathering);
    return;
  }
  fs::FileSet set;
  add(set);
  set.Commit();
}

}  // namespace

std::string ComplexFloorFileName(const char* stem, std::int32_t floor) {
  return std::string(stem) + std::to_string(floor) + ".vrn";
}

void LoadComplexLists(TComplexModel& m, std::int32_t kind) {
  // LoadMemberLists takes no folder or floor count; Resize copies both into m.Lists, so it has to
  // run first.
  m.Resize();
  switch (kind) {
    case kComplexListFootings:
      m.Lists.LoadMemberLists(kListFooting);
      break;
    case kComplexListColumns:
      // Columns come before pedestals, since the fallback below builds the pedestals from the
      // columns just read.
      m.Lists.LoadMemberLists(kListColumn);
      if (fs::FileExists(fs::JoinPath(m.WorkDir, kBColumnLstFile))) {
        m.Lists.LoadMemberLists(kListPedestal);
      } else {
        PedestalsFromColumns(m);
      }
      break;
    case kComplexListGirders:
      m.Lists.LoadMemberLists(kListGirder);
      break;
    case kComplexListMatSlabs:
      m.Lists.LoadMemberLists(kListRPlate);
      break;
    case kComplexListSlabs:
      m.Lists.LoadMemberLists(kListSlab);
      break;
    case kComplexListWalls:
      m.Lists.LoadMemberLists(kListWall);
      break;
    case kComplexListOpenings:
      LoadOpeningLists(m);
      break;
    default:
      break;
  }
}

void LoadAllComplexLists(TComplexModel& m) {
  // Relies on the kind constants being consecutive, 1 to 7. An exception from one kind leaves the
  // later kinds unloaded.
  for (std::int32_t kind = kComplexListFootings; kind <= kComplexListOpenings; ++kind) LoadComplexLists(m, kind);
}

void LoadComplexGX(TComplexModel& m) { LoadFloors(m, kComplexGXStem, m.FloorGX); }

void LoadComplexBG(TComplexModel& m) {
  m.GridXList = ReadIfPresent<TComplexBGRec>(fs::JoinPath(m.WorkDir, kComplexBGXFile));
  m.GridYList = ReadIfPresent<TComplexBGRec>(fs::JoinPath(m.WorkDir, kComplexBGYFile));
}

void LoadComplexGL(TComplexModel& m) { LoadFloors(m, kComplexGLStem, m.FloorGL); }

void LoadComplexMembers(TComplexModel& m) {
  LoadFloors(m, kComplexStem, m.FloorMembers);
  for (auto& floor : m.FloorMembers) {
    // The mark is a field of the stored record and is saved with it, so a member picked at the
    // time of a save would otherwise come back as picked.
    for (TComplexRec& r : floor) r.ColourMark = 0;
  }
}

void LoadComplexPoints(TComplexModel& m) { LoadFloors(m, kComplexPtStem, m.FloorPoints); }

void SaveComplexMembers(const TComplexModel& m) {
  SaveAsSet([&](fs::FileSet& set) {
    AddFloors(set, m, kComplexStem, m.FloorMembers);
    AddFloors(set, m, kComplexPtStem, m.FloorPoints);
  });
}

void SaveComplexPoints(const TComplexModel& m) {
  SaveAsSet([&](fs::FileSet& set) { AddFloors(set, m, kComplexPtStem, m.FloorPoints); });
}

void SaveComplexGX(const TComplexModel& m) {
  SaveAsSet([&](fs::FileSet& set) { AddFloors(set, m, kComplexGXStem, m.FloorGX); });
}

void SaveComplexBG(const TComplexModel& m) {
  SaveAsSet([&](fs::FileSet& set) { AddGridLines(set, m); });
}

void SaveComplexGL(const TComplexModel& m) {
  SaveAsSet([&](fs::FileSet& set) { AddFloors(set, m, kComplexGLStem, m.FloorGL); });
}

// Calling the separate saves outside a gathering scope would commit one set after another, and a
// failure in a later one would leave the earlier files already changed. Here all lists share a
// single commit.
void SaveComplexPlanFiles(const TComplexModel& m) {
  SaveAsSet([&](fs::FileSet& set) {
    AddFloors(set, m, kComplexStem, m.FloorMembers);
    AddFloors(set, m, kComplexPtStem, m.FloorPoints);
    AddFloors(set, m, kComplexGXStem, m.FloorGX);
    AddGridLines(set, m);
    AddFloors(set, m, kComplexGLStem, m.FloorGL);
  });
}

}  // namespace vorn
