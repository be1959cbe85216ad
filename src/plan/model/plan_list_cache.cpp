/*
 * Reloads the cached lists of one kind from the work folder. LoadPlanListNames reads the count
 * table first, because the member list files are read as bare records whose number comes from
 * ListCounts. LoadProjectList then fills one vector, LoadFloorLists one vector per floor, and
 * LoadOpenings uses the counts stored in its own files. Pedestals and strip footings are derived
 * when their files are missing, which needs the column caches or girder counts to be loaded before
 * them.
 */
#include "plan/model/plan_list_cache.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/program_tables.h"
#include "plan/model/plan_text.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// Entry 0 counts footings, entry f the columns and pedestals of floor f, 100 + f its girders and
// strip footings (floor 3: 103), 201 mat slabs, 202 slabs, 203 walls, 204 openings and 205 voids.
constexpr int kCountEntries = 206;

std::string WorkFile(const TFszModel& m, const char* name) { return pfs::JoinPath(m.WorkDir, name); }

// Keeps the floor loops inside the per-floor tables; with a FloorCount of 0 or less they do not
// run at all.
int LastFloor() { return std::clamp(FloorCount, 0, kMaxFloorTables - 1); }

// The count table "SecNumLstNew2.vrn": up to 206 int32; entries past the end
// of a shorter file keep their values. Without the file the entries used by
// the plan are 0.
void ReadCountTable(TFszModel& m) {
  const std::string path = WorkFile(m, "SecNumLstNew2.vrn");
  if (pfs::FileExists(path)) {
    pfs::ByteReader r = pfs::ByteReader::FromFile(path);
    std::size_t n = std::min<std::size_t>(r.Size() / 4, kCountEntries);
    for (std::size_t i = 0; i < n; ++i) m.ListCounts[i] = r.ReadInt32();
    return;
  }
  m.ListCounts[0] = 0;
  for (int f = 1; f <= 100; ++f) {
    // Entry 1 is left alone, since column lists begin at floor 2.
    if (f >= 2) m.ListCounts[f] = 0;
    m.ListCounts[100 + f] = 0;
  }
  m.ListCounts[201] = m.ListCounts[202] = m.ListCounts[203] = m.ListCounts[205] = 0;
}

// The sign is checked before the cast, which would turn -1 into the largest std::size_t.
std::size_t CountOf(pfs::ByteReader& r, std::int32_t count) {
  if (count < 0) {
    r.Fail("ファイル「" + pfs::ExtractFileName(r.path()) + "」の件数 " + std::to_string(count) +
           " が正しくありません。");
  }
  return static_cast<std::size_t>(count);
}

// Records of one project-wide list: the first `entry` count records.
template <class T>
void LoadProjectList(const TFszModel& m, const char* file, int entry, std::vector<T>& cache) {
  // Cleared before anything can fail, so records of an earlier load do not survive a missing or
  // damaged file.
  cache.clear();
  const std::string path = WorkFile(m, file);
  if (!pfs::FileExists(path)) return;
  pfs::ByteReader r = pfs::ByteReader::FromFile(path);
  cache = r.ReadRecords<T>(CountOf(r, m.ListCounts[entry]));
}

// Records of a per-floor list: floors first..last in order, count entry base + f.
template <class T>
bool LoadFloorLists(const TFszModel& m, const char* file, int base, int first, std::vector<T>* caches) {
  for (int f = 0; f < kMaxFloorTables; ++f) caches[f].clear();
  const std::string path = WorkFile(m, file);
  if (!pfs::FileExists(path)) return false;
  pfs::ByteReader r = pfs::ByteReader::FromFile(path);
  // The floors follow one another without separators, so each count also fixes where the next
  // floor starts: with 3 records on floor 2, floor 3 begins at the fourth. A wrong count shifts
  // all later floors.
  for (int f = first; f <= LastFloor(); ++f) caches[f] = r.ReadRecords<T>(CountOf(r, m.ListCounts[base + f]));
  return true;
}

// A pedestal entry made from a column entry: the name and the bytes the two
// layouts share; the rest stays zero.
TBColumnLstRec PedestalFromColumn(const TColumnLstRec& c) {
  TBColumnLstRec p{};
  auto* to = reinterpret_cast<unsigned char*>(&p);
  const auto* from = reinterpret_cast<const unsigned char*>(&c);
  // The copied ranges are bytes 0 to 6, 8 to 321 and 324 to 331. Bytes 7, 322 and 323 stay zero,
  // so a layout change in either record must be carried over here.
  std::memcpy(to, from, 7);
  std::memcpy(to + 8, from + 8, 321 - 8 + 1);
  std::memcpy(to + 324, from + 324, 331 - 324 + 1);
  return p;
}

void LoadOpenings(TFszModel& m) {
  m.OpeningCache.clear();
  m.WallGroupCache.clear();
  const std::string tateg = WorkFile(m, "Tateg.vrn");
  if (pfs::FileExists(tateg)) {
    pfs::ByteReader r = pfs::ByteReader::FromFile(tateg);
    std::int32_t count = r.ReadInt32();
    // Replaces the value from the count table with the count the opening file itself gives.
    m.ListCounts[204] = count;
    m.OpeningCache = r.ReadRecords<TTategRec>(CountOf(r, count));
  }
  const std::string groups = WorkFile(m, "TategWallG.vrn");
  if (pfs::FileExists(groups)) {
    pfs::ByteReader r = pfs::ByteReader::FromFile(groups);
    std::int32_t count = r.ReadInt32();
    m.WallGroupCache = r.ReadRecords<ShortString<6>>(CountOf(r, count));
  }
  // Openings defined in the composite-member editor, only while the file
  // holds more records than the opening table had when it was written.
  const std::string fixSize = WorkFile(m, "ComplexFixSize.vrn");
  if (!pfs::FileExists(fixSize)) return;
  pfs::ByteReader r = pfs::ByteReader::FromFile(fixSize);
  std::int32_t c1 = r.ReadInt32();
  std::int32_t n = r.ReadInt32();
  // With 5 and 7 all 7 records are read and filtered by name; with 5 and 5 nothing is added.
  if (!(c1 < n)) return;
  struct FixSizeRec {
    std::uint8_t Bytes[164];
  };
  for (const FixSizeRec& rec : r.ReadRecords<FixSizeRec>(CountOf(r, n))) {
    ShortString<6> own;
    std::memcpy(&own, rec.Bytes + 8, sizeof own);
    // Upper-casing first lets "fx1" pass as well as "FX1".
    if (!ContainsText(platform::text::UpperAscii(own.str()), "FX")) continue;
    TTategRec t;
    std::memcpy(&t, rec.Bytes + 112, sizeof t);
    // A size text holding "8888" is replaced by a letter, W for the first size and H for the
    // second; the other sizes stay as read.
    if (ContainsText(t.Sizes[0].str(), "8888")) t.Sizes[0] = "W";
    if (ContainsText(t.Sizes[1].str(), "8888")) t.Sizes[1] = "H";
    // Appended after the file's openings, whose indices therefore stay valid; the cache can then
    // be longer than ListCounts[204].
    m.OpeningCache.push_back(t);
  }
}

}  // namespace

void LoadPlanListNames(TFszModel& m, std::int32_t kind) {
  ReadCountTable(m);
  switch (kind) {
    case 1:
      LoadProjectList(m, "FootingLstNew2.vrn", 0, m.FootingCache);
      break;
    case 2: {
      // Must come before the pedestals, which are built from this cache when their own file is
      // missing.
      LoadFloorLists(m, "ColumnLstNew2.vrn", 0, 2, m.ColumnCache);
      if (!LoadFloorLists(m, "BColumnLstNew2.vrn", 0, 2, m.PedestalCache)) {
        for (int f = 2; f <= LastFloor(); ++f) {
          for (const TColumnLstRec& c : m.ColumnCache[f]) m.PedestalCache[f].push_back(PedestalFromColumn(c));
        }
      }
      break;
    }
    case 3: {
      LoadFloorLists(m, "GirderLstNew2.vrn", 100, 1, m.GirderCache);
      if (!LoadFloorLists(m, "NunoLst.vrn", 100, 1, m.NunoCache)) {
        TNunoLstRec none{};
        none.StripFootingName = kNoStripFooting;
        for (int f = 1; f <= LastFloor(); ++f) {
          // One "none" entry for each counted girder keeps both lists parallel, since look-ups use
          // the girder's index in NunoCache. The lower bound of 0 stops a negative count from
          // becoming a huge size.
          m.NunoCache[f].assign(std::max<std::int32_t>(m.ListCounts[100 + f], 0), none);
        }
      }
      break;
    }
    case 4:
      LoadProjectList(m, "RPlateLstNew2.vrn", 201, m.RPlateCache);
      break;
    case 5:
      LoadProjectList(m, "SlabLstNew2.vrn", 202, m.SlabCache);
      LoadProjectList(m, "VoidLstNew2.vrn", 205, m.VoidCache);
      break;
    case 6:
      LoadProjectList(m, "WallLstNew2.vrn", 203, m.WallCache);
      break;
    case 7:
      LoadOpenings(m);
      break;
    default:
      break;
  }
}

}  // namespace vorn
