/*
 * Prints the building-wide concrete, formwork and earthwork sheets, with member kinds or floors as
 * rows. The two main entry points require the calculation order of the shared totals, then choose
 * the separate or the side-by-side layout. Row lists and cell readers hide which total table is
 * read; their values become block columns, which DrawBlockTable puts on the page. A sheet is
 * opened by BeginSheet, takes one or two tables and is closed by NewPage. The by-kind side-by-side
 * path holds its sheet open so that the earthwork table can join it.
 */
#include "results/pages/level4_item_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pages/block_table.h"
#include "results/pages/item_columns.h"
#include "results/pages/kind_labels.h"
#include "results/pages/report_options.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

// Must stay twice kItemsPerTable, since SeparateSheet fills exactly two tables per step of this
// size; a larger value would drop columns.
constexpr int kItemsPerSheet = 22;
// Items take blocks 0 to 10, which leaves block 11 for the sum column.
constexpr int kItemsPerTable = 11;
constexpr int kFloorsPerGroup = 15;

// The rows of one sheet: total kinds 0..14, or the floors of one group.
struct TRows {
  // Tells the readers whether ids index the floor tables or the kind tables; a wrong flag would
  // read other rows without any error.
  bool byFloor = false;
  // Runs parallel to labels: entry i of both describes the same row.
  std::vector<int> ids;
  std::vector<std::string> labels;
};

TRows KindRows() {
  TRows r;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) {
    r.ids.push_back(k);
    r.labels.push_back(TotalKindLabel(k));
  }
  return r;
}

// Floors count from 1. With 32 floors the groups are 1 to 15, 16 to 30 and 31 to 32; with no
// floors the list is empty and the callers' loops print nothing.
std::vector<TRows> FloorGroups() {
  std::vector<TRows> groups;
  for (int first = 1; first <= FloorCount; first += kFloorsPerGroup) {
    TRows r;
    r.byFloor = true;
    for (int f = first; f <= FloorCount && f < first + kFloorsPerGroup; ++f) {
      r.ids.push_back(f);
      r.labels.push_back(FloorNames[f].str());
    }
    groups.push_back(r);
  }
  return groups;
}

enum class TMaterial { Concrete, Formwork };

// The cells of one material for the rows.
struct TMaterialCells {
  // Held by reference, so the totals must outlive this reader; it is built on the spot for a print
  // and not stored.
  const TLevelTotals& t;
  TMaterial m;
  bool byFloor;
  // Concrete and formwork cells are indexed by row first and item second, the reverse of the
  // earthwork tables read in EarthTable.
  long double Cell(int id, int item) const {
    if (m == TMaterial::Concrete) return CellValue(byFloor ? t.Lvl4KaiTotal.Con[id][item] : t.Lvl4BuiTotal.Con[id][item]);
    return CellValue(byFloor ? t.Lvl4KaiTotal.Kata[id][item] : t.Lvl4BuiTotal.Kata[id][item]);
  }
  long double Sum(int id) const {
    if (m == TMaterial::Concrete) return CellValue(byFloor ? t.Lvl4FloorSum.Con[id] : t.Lvl4KindSum.Con[id]);
    return CellValue(byFloor ? t.Lvl4FloorSum.Kata[id] : t.Lvl4KindSum.Kata[id]);
  }
  // Independent of the rows, so it gives the same figure for each floor group and for the kinds.
  long double ItemTotal(int item) const {
    return CellValue(m == TMaterial::Concrete ? t.Lvl4ItemTotal.Con[item] : t.Lvl4ItemTotal.Kata[item]);
  }
  long double Grand() const { return CellValue(m == TMaterial::Concrete ? t.Lvl4GrandSum.Con : t.Lvl4GrandSum.Kata); }
  std::string Name(const TBukkenMainRec& main, int item) const {
    return m == TMaterial::Concrete ? main.ConcreteNames[item].str() : main.KataNames[item].str();
  }
};

// The item columns `items` in blocks from `firstBlock`, and the sum column in `sumBlock`.
void AddMaterialColumns(std::vector<TBlockColumn>& out, const TMaterialCells& cells, const TRows& rows,
                        const std::vector<int>& items, int firstBlock, int sumBlock, const std::string& sumHeading) {
  const TBukkenMainRec& main = CalcWork().BukkenMainBuf;
  // Blocks are handed out without a check against sumBlock. The caller must pass few enough items:
  // from block 0 with the sum in 5, a sixth item would land on the sum column.
  int block = firstBlock;
  for (int item : items) {
    TBlockColumn col;
    col.Block = block++;
    col.Heading = cells.Name(main, item);
    for (int id : rows.ids) col.Values.push_back(cells.Cell(id, item));
    // The item's building total serves as both denominator and total, so a sheet with floors 16 to
    // 30 still ends in the figure for all floors, not for its own rows.
    col.Denominator = col.Total = cells.ItemTotal(item);
    out.push_back(col);
  }
  TBlockColumn sum;
  sum.Block = sumBlock;
  sum.Heading = sumHeading;
  // Stored sums over all items of the material, not over the columns passed in; the upper and
  // lower tables therefore repeat the same sum column.
  for (int id : rows.ids) sum.Values.push_back(cells.Sum(id));
  sum.Denominator = sum.Total = cells.Grand();
  out.push_back(sum);
}

TBlockTable MaterialTable(const TRows& rows, bool lower) {
  TBlockTable table;
  table.Lower = lower;
  table.Labels = rows.labels;
  table.TotalLabel = "種類別計";
  return table;
}

void BeginSheet(platform::gfx::TCanvas& c, const TMemoPageGrid& g, bool byFloor) {
  MemoPageTitle(c, g, Bukken.Build.str() + (byFloor ? "・階別総集計表" : "・部位別総集計表"), 12);
  PrtDateHeader(c, g, 9);
  MemoPageNumber(c, g);
}

// One sheet of the separate layout: items [from, from + 22) of the material's columns.
void SeparateSheet(TReportDevice& device, const TMemoPageGrid& g, const TMaterialCells& cells,
                   const std::vector<int>& columns, std::size_t from, const TRows& rows, const std::string& sumHeading) {
  auto& c = device.Canvas();
  BeginSheet(c, g, rows.byFloor);
  // The upper table takes the first eleven columns and the lower one the rest. With 14 columns
  // from 0 they get 0 to 10 and 11 to 13; with 30 columns from 22 the lower half would start at
  // 33, so it is left out.
  for (int half = 0; half < 2; ++half) {
    const std::size_t first = from + half * kItemsPerTable;
    if (first >= columns.size()) break;
    const std::size_t end = std::min(columns.size(), first + kItemsPerTable);
    TBlockTable table = MaterialTable(rows, half == 1);
    AddMaterialColumns(table.Columns, cells, rows,
                       std::vector<int>(columns.begin() + first, columns.begin() + end), 0, 11, sumHeading);
    DrawBlockTable(c, g, table);
  }
  device.NewPage();
}

// The earthwork table of the rows: the ten fixed columns and at most two extra
// columns, or (`laterExtras`) the extra columns from the third on.
TBlockTable EarthTable(const TLevelTotals& t, const TRows& rows, const std::vector<int>& extras, bool laterExtras,
                       bool lowerHalf) {
  // Two separate choices: laterExtras picks the columns, lowerHalf the place on the page. The
  // side-by-side sheet needs the first columns in the lower half, below the materials.
  const bool lower = laterExtras;
  TBlockTable table;
  table.Lower = lowerHalf;
  table.Rows = 19;
  table.RatioRow = true;
  table.Labels = rows.labels;
  table.TotalLabel = "タイプ別計";
  table.SubHeadingsEverywhere = false;
  table.BuildingArea = CellValue(CalcWork().BukkenMainBuf.BuildingArea.view());
  if (!lower) {
    for (int e = 0; e < kEarthCount; ++e) {
      TBlockColumn col;
      col.Block = e;
      col.Heading = EarthHeading(e);
      for (int id : rows.ids)
        col.Values.push_back(CellValue(rows.byFloor ? t.Lvl4KaiTotal.Earth[e][id] : t.Lvl4BuiTotal.Earth[e][id]));
      col.Denominator = col.Total = CellValue(t.Lvl4GrandSum.Earth[e]);
      col.RatioUnit = EarthRatioUnit(e);
      table.Columns.push_back(col);
    }
  }
  // With five extras, the first table takes entries 0 and 1 in blocks 10 and 11, and the later one
  // takes entries 2 to 4 in blocks 0 to 2.
  const std::size_t first = lower ? 2 : 0;
  const std::size_t end = lower ? extras.size() : std::min<std::size_t>(extras.size(), 2);
  for (std::size_t i = first; i < end; ++i) {
    const int x = extras[i];
    TBlockColumn col;
    col.Block = lower ? static_cast<int>(i - 2) : 10 + static_cast<int>(i);
    // Extra column numbers start at 1 while Names starts at 0; the total tables below use x
    // unshifted.
    col.Heading = RangeBelow.Names[x - 1].str();
    for (int id : rows.ids)
      col.Values.push_back(CellValue(rows.byFloor ? t.Lvl4KaiTotal.Extra[x][id] : t.Lvl4BuiTotal.Extra[x][id]));
    col.Denominator = col.Total = CellValue(t.Lvl4GrandSum.Extra[x]);
    col.RatioUnit = "m3/建";
    table.Columns.push_back(col);
  }
  return table;
}

// The earthwork sheet of the rows (both tables).
void EarthSheet(TReportDevice& device, const TMemoPageGrid& g, const TLevelTotals& t, const TRows& rows,
                const std::vector<int>& extras) {
  auto& c = device.Canvas();
  BeginSheet(c, g, rows.byFloor);
  DrawBlockTable(c, g, EarthTable(t, rows, extras, false, false));
  if (extras.size() > 2) DrawBlockTable(c, g, EarthTable(t, rows, extras, true, true));
  device.NewPage();
}

// The separate layout of both materials over the row groups, item sheet by item sheet.
void SeparateLayoutSheets(TReportDevice& device, const std::vector<TRows>& groups, const std::string& conSum,
                          const std::string& kataSum) {
  const TLevelTotals& t = LevelTotals();
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  // All groups of a call are of one sort, so the first one decides. An empty list falls back to
  // false, which has no effect because no sheet follows.
  const bool byFloor = !groups.empty() && groups[0].byFloor;
  for (TMaterial m : {TMaterial::Concrete, TMaterial::Formwork}) {
    const bool concrete = m == TMaterial::Concrete;
    if (!ReportOptions.Contents[concrete ? 1 : 2]) continue;
    const std::vector<int> columns = concrete ? ConcreteColumns(t) : FormworkColumns(t);
    const TMaterialCells cells{t, m, byFloor};
    // All row groups of one column range come out before the next range. With 30 columns and 20
    // floors that makes four sheets: columns 0 to 21 for both groups, then 22 to 29 for both.
    for (std::size_t from = 0; from < columns.size(); from += kItemsPerSheet)
      for (const TRows& rows : groups) SeparateSheet(device, g, cells, columns, from, rows, concrete ? conSum : kataSum);
  }
}

// One side-by-side sheet of the rows when a material prints; false when none does.
bool SideBySideSheet(TReportDevice& device, const TMemoPageGrid& g, const TRows& rows, const std::string& kataSum) {
  const TLevelTotals& t = LevelTotals();
  const std::vector<int> con = ConcreteColumns(t), kata = FormworkColumns(t);
  // A material needs both a used column and its switch in the report options; one that fails
  // leaves its blocks empty and the other stays in place.
  const bool withCon = !con.empty() && ReportOptions.Contents[1];
  const bool withKata = !kata.empty() && ReportOptions.Contents[2];
  if (!withCon && !withKata) return false;
  auto& c = device.Canvas();
  BeginSheet(c, g, rows.byFloor);
  TBlockTable table = MaterialTable(rows, false);
  // Concrete items fill blocks 0 to 4 with the sum in 5, formwork 6 to 10 with the sum in 11. This
  // holds for at most five items each.
  if (withCon) AddMaterialColumns(table.Columns, {t, TMaterial::Concrete, rows.byFloor}, rows, con, 0, 5, "ｺﾝｸﾘｰﾄ計");
  if (withKata) AddMaterialColumns(table.Columns, {t, TMaterial::Formwork, rows.byFloor}, rows, kata, 6, 11, kataSum);
  DrawBlockTable(c, g, table);
  // The sheet is still open here; the caller must call NewPage once it has added what belongs
  // below.
  return true;
}

}  // namespace

void Lvl4Bui_Print(TReportDevice& device) {
  LevelTotals().RequireOrder(TTotalsOrder::Calculation);
  if (!SeparateLayout(LevelTotals())) {
    Lvl4Bui_SideBySide(device);
    return;
  }
  SeparateLayoutSheets(device, {KindRows()}, "部位別計", "部位別計");
  Lvl4BuiEarth_Print(device);
}

void Lvl4Bui_SideBySide(TReportDevice& device) {
  const TLevelTotals& t = LevelTotals();
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  const TRows rows = KindRows();
  const bool begun = SideBySideSheet(device, g, rows, "型 枠 計");
  const std::vector<int> extras = ExtraColumns();
  // More than two extras need a second earthwork table, and the lower half alone can't hold both.
  // The material sheet is closed and the earthwork gets its own.
  if (extras.size() > 2) {
    if (begun) device.NewPage();
    Lvl4BuiEarth_Print(device);
    return;
  }
  if (EarthworkWanted(t, extras)) {
    // With no material printed there is no open sheet yet, so the heading is drawn here; the
    // earthwork table keeps its place in the lower half.
    if (!begun) BeginSheet(device.Canvas(), g, false);
    DrawBlockTable(device.Canvas(), g, EarthTable(t, rows, extras, false, true));
    device.NewPage();
    return;
  }
  if (begun) device.NewPage();
}

// Checks for itself whether earthwork is wanted, so callers may call it unconditionally. It does
// not check the order of the totals; Lvl4Bui_Print does that beforehand.
void Lvl4BuiEarth_Print(TReportDevice& device) {
  const TLevelTotals& t = LevelTotals();
  const std::vector<int> extras = ExtraColumns();
  if (!EarthworkWanted(t, extras)) return;
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  EarthSheet(device, g, t, KindRows(), extras);
}

void Lvl4Kai_Print(TReportDevice& device) {
  LevelTotals().RequireOrder(TTotalsOrder::Calculation);
  if (!SeparateLayout(LevelTotals())) {
    Lvl4Kai_SideBySide(device);
    return;
  }
  // The separate layout's sum headings as they stand ("ｺﾝｸｰﾄ計").
  SeparateLayoutSheets(device, FloorGroups(), "ｺﾝｸｰﾄ計", "型枠計");
  Lvl4KaiEarth_Print(device);
}

void Lvl4Kai_SideBySide(TReportDevice& device) {
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  // Each floor group closes its own sheet, and a group without materials leaves no blank page.
  // Unlike the by-kind report, earthwork never shares these sheets.
  for (const TRows& rows : FloorGroups())
    if (SideBySideSheet(device, g, rows, "型枠計")) device.NewPage();
  Lvl4KaiEarth_Print(device);
}

void Lvl4KaiEarth_Print(TReportDevice& device) {
  const TLevelTotals& t = LevelTotals();
  const std::vector<int> extras = ExtraColumns();
  if (!EarthworkWanted(t, extras)) return;
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  for (const TRows& rows : FloorGroups()) EarthSheet(device, g, t, rows, extras);
}

}  // namespace vorn
