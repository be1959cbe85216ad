/*
 * Loads the member lists and the opening table of the work folder into the run's list and opening
 * caches. All records are first read into locals, so a read that throws leaves the caches as they
 * were; only then are the cached lists freed and refilled. On a floor, columns, hoop sheets,
 * additions and pedestals belong together by position, so entry i of the pedestal lists must stay
 * the entry of column i. Gaps in the pedestal data are filled from that column. CalcListCounts is
 * set from the count table first, and its opening entry from the opening table last.
 */
#include "calc/core/load_lists.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/opening_cache.h"
#include "lists/member_lists.h"
#include "openings/tategu_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// The cache ends up with exactly these records in their order; an empty vector leaves it empty.
template <class T>
void Fill(TRecordList<T>& list, const std::vector<T>& records) {
  list.Free();
  for (const T& r : records) list.Add(r);
}

void ThrowCountMismatch(const std::string& path) {
  throw fs::RecordFileError(path,
                            "ファイル「" + fs::ExtractFileName(path) + "」の件数が正しくありません（壊れています）。");
}

// The opening table as the run uses it, read whole before the caches change.
struct TOpeningTable {
  std::vector<TTategRec> Types;
  std::vector<TCalcTategRec> Openings;
};

// Openings is built parallel to Types, one per type in file order. Without the type file both stay
// empty, and the companion checks then pass with any length.
TOpeningTable ReadOpeningTable(const std::string& workDir) {
  TOpeningTable t;
  if (std::optional<std::vector<TTategRec>> types = ReadTategFile(workDir)) t.Types = std::move(*types);
  for (const TTategRec& type : t.Types) {
    TCalcTategRec o{};
    o.Name = type.Name;
    o.Shape = type.Shape;
    for (int k = 0; k < 5; ++k) o.Sizes[k] = type.Sizes[k];
    t.Openings.push_back(o);
  }
  // Item k of each companion file belongs to opening k; a companion with
  // fewer items than openings is damaged.
  if (auto groups = ReadTategWallGFile(workDir)) {
    // Only too few items are refused: with 3 openings, 2 groups throw, while of 4 groups the last
    // is ignored.
    if (groups->size() < t.Openings.size()) ThrowCountMismatch(fs::JoinPath(workDir, kTategWallGFile));
    for (std::size_t i = 0; i < t.Openings.size(); ++i) t.Openings[i].WallGroup = (*groups)[i];
  }
  if (auto flags = ReadTategHokyoFile(workDir)) {
    if (flags->size() < t.Openings.size()) ThrowCountMismatch(fs::JoinPath(workDir, kTategHokyoFile));
    for (std::size_t i = 0; i < t.Openings.size(); ++i) t.Openings[i].Hokyo = (*flags)[i];
  } else {
    for (TCalcTategRec& o : t.Openings) o.Hokyo = "0";
  }
  return t;
}

}  // namespace

TBColumnLstRec PedestalFromColumn(const TColumnLstRec& c) {
  TBColumnLstRec p{};
  p.Name = c.Name;
  p.Pad7 = c.Pad7;
  p.Shape = c.Shape;
  p.SizeX = c.SizeX;
  p.SizeY = c.SizeY;
  p.SizeZ = c.SizeZ;
  p.HoopX = c.HoopX;
  p.HoopY = c.HoopY;
  p.MainBarA = c.MainBarA;
  p.MainBarB = c.MainBarB;
  p.GHoopOuterBar = c.PedestalHoopBar;
  if (c.BCHaba == 0) {
    p.TieBarX = c.TieBarX;
    p.TieBarY = c.TieBarY;
  }
  p.BCHaba = c.BCHaba;
  p.HoopShape = c.HoopShape;
  p.CalcConcrete = c.CalcConcrete;
  p.CalcForm = c.CalcForm;
  p.FormKind = c.FormKind;
  p.ConcreteKind = c.ConcreteKind;
  // The sentinel 9999.0 rather than 0, which would read as a real level.
  p.TopLevel = kNotSet;
  p.MainBarRise = kNotSet;
  // Copied whole, then emptied field by field, so whatever the loop does not name keeps the
  // column's value.
  p.AddPart = c.AddPart;
  TLstAddPart& a = p.AddPart;
  for (int i = 0; i < kAddPartRows; ++i) {
    a.ConFormula[i].clear();
    a.FormFormula[i].clear();
    a.BarFormula[i].clear();
    a.ConTimes[i].clear();
    a.FormTimes[i].clear();
    a.BarCount[i].clear();
    a.ConMemo[i].clear();
    a.FormMemo[i].clear();
    a.BarMemo[i].clear();
    a.ConKindNo[i] = 0;
    a.FormKindNo[i] = 0;
    a.BarDia[i] = 0;
  }
  return p;
}

void LoadLstData() {
  TCalcWorkspace& ws = CalcWork();
  // Bounds the floor index: a FloorCount of 0 counts as 1, anything above kCalcMaxFloors as
  // kCalcMaxFloors.
  const std::int32_t last = std::clamp(FloorCount, 1, kCalcMaxFloors);
  const auto path = [&](const char* name) { return fs::JoinPath(ws.WorkDir, name); };

  // Every file is read before anything of the caches changes.
  auto lists = std::make_unique<TMemberLists>();
  lists->WorkDir = ws.WorkDir;
  lists->FloorCount = last;
  lists->BasementCount = Bukken.Kaisu1;
  for (std::int32_t kind : {kListFooting, kListColumn, kListGirder, kListRPlate, kListSlab, kListWall, kListVoid})
    lists->LoadMemberLists(kind);
  // Without the column hoop sheets the pedestals are not loaded: the project
  // predates them.
  const bool haveHoops = fs::FileExists(path(kHoopLstFile));
  const bool havePedestals = haveHoops && fs::FileExists(path(kBColumnLstFile));
  if (havePedestals) lists->LoadMemberLists(kListPedestal);
  TOpeningTable openings = ReadOpeningTable(ws.WorkDir);

  // Created once and refilled in place, so other holders of the pointer see the new lists.
  if (!ws.ListCache) ws.ListCache = std::make_shared<TListCache>();
  if (!ws.OpeningCache) ws.OpeningCache = std::make_shared<TOpeningCache>();
  TListCache& c = *ws.ListCache;

  // 1. The count table; without it entries 1 and 205 keep their values.
  if (fs::FileExists(path(kSecNumLstFile))) {
    std::copy(std::begin(lists->ListCounts.Counts), std::end(lists->ListCounts.Counts), ws.CalcListCounts);
  } else {
    // Clears indexes 0 and 2..204 around the kept index 1; 204 gets its real value at the end.
    ws.CalcListCounts[0] = 0;
    for (int n = 2; n <= 204; ++n) ws.CalcListCounts[n] = 0;
  }

  // 2. Footings; CurFootingLst holds the last one.
  Fill(c.FootingLst, lists->FootingList);
  // An empty list leaves CurFootingLst at its earlier value.
  if (!lists->FootingList.empty()) c.CurFootingLst = lists->FootingList.back();

  // 3..5. Columns with their hoop sheets and additions, then the pedestals.
  const bool havePedestalHoops = fs::FileExists(path(kBHoopLstFile));
  const bool havePedestalAdds = fs::FileExists(path(kBColumnAddLstFile));
  for (std::int32_t f = 2; f <= last; ++f) {
    const std::vector<TColumnLstRec>& cols = lists->ColumnLists[f];
    Fill(c.ColumnLst[f], cols);
    Fill(c.HoopLst[f], lists->ColumnHoopLists[f]);
    Fill(c.ColumnAddLst[f], lists->ColumnAddLists[f]);
    // Freed before the check below, so a project without hoop sheets ends with no pedestals
    // instead of those of an earlier load.
    c.BColumnLst[f].Free();
    c.BHoopLst[f].Free();
    c.BColumnAddLst[f].Free();
    if (!haveHoops) continue;
    for (std::size_t i = 0; i < cols.size(); ++i) {
      // A missing hoop sheet or addition counts as an empty record, so each column still gets its
      // pedestal entries.
      const THoopLstRec hoop = i < lists->ColumnHoopLists[f].size() ? lists->ColumnHoopLists[f][i] : THoopLstRec{};
      const TColumnAddLstRec add = i < lists->ColumnAddLists[f].size() ? lists->ColumnAddLists[f][i] : TColumnAddLstRec{};
      const auto& peds = lists->PedestalLists[f];
      // With 3 columns and 2 stored pedestals, the third comes from cols[2], so the count matches
      // the columns.
      c.BColumnLst[f].Add(havePedestals && i < peds.size() ? peds[i] : PedestalFromColumn(cols[i]));
      TBHoopLstRec pedHoop{};
      if (havePedestals && havePedestalHoops && i < lists->PedestalHoopLists[f].size()) {
        pedHoop = lists->PedestalHoopLists[f][i];
      } else {
        // Rows 4 and 5 of the column's sheet are its pedestal part and become rows 0 and 1.
        pedHoop.Lines[0] = hoop.Lines[4];
        pedHoop.Lines[1] = hoop.Lines[5];
      }
      c.BHoopLst[f].Add(pedHoop);
      const bool ownAdd = havePedestals && havePedestalAdds && i < lists->PedestalAddLists[f].size();
      c.BColumnAddLst[f].Add(ownAdd ? lists->PedestalAddLists[f][i] : add);
    }
  }

  // 6..8. Girders and their strip footings.
  for (std::int32_t f = 1; f <= last; ++f) {
    Fill(c.GirderLst[f], lists->GirderLists[f]);
    Fill(c.NunoLst[f], lists->NunoLists[f]);
  }

  // 9..11. Mat slabs, slabs, voids and walls.
  Fill(c.RPlateLst, lists->RPlateList);
  Fill(c.RPlateVoidLst, lists->RPlateVoidList);
  Fill(c.SlabLst, lists->SlabList);
  Fill(c.SlabVoidLst, lists->SlabVoidList);
  Fill(c.VoidLst, lists->VoidList);
  Fill(c.WallLst, lists->WallList);

  // 12..14. The opening table.
  Fill(ws.OpeningCache->TategLst, openings.Types);
  Fill(ws.OpeningCache->OpeningLst, openings.Openings);
  // Must follow step 1, which writes this entry too.
  ws.CalcListCounts[204] = static_cast<std::int32_t>(openings.Openings.size());
}

}  // namespace vorn
