/*
 * Builds the sheets that set kinds against items for one floor, or floors against items for one
 * kind. A TLevel3Material gathers the columns, cells and sums of concrete or formwork, AddColumns
 * turns it into table columns, and DrawBlockTable draws them. Depending on SeparateLayout, the
 * materials get sheets of their own or share one table side by side; earthwork follows on its own
 * sheets. Cells are looked up through references to the shared LevelTotals while a table is built,
 * so the totals must not change during a print.
 */
#include "results/pages/level3_item_pages.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "results/pages/block_table.h"
#include "results/pages/item_columns.h"
#include "results/pages/kind_labels.h"
#include "results/pages/report_options.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

// Two tables of eleven items, an upper and a lower one, make up a sheet of the separate layout.
constexpr int kItemsPerSheet = 22;
constexpr int kItemsPerTable = 11;

// What one material of a level-3 sheet shows: rows, cells, sums, and the
// denominators that are also the values of the totals row.
struct TLevel3Material {
  std::vector<int> columns;
  // `row` is a total kind in the floor reports and a floor in the kind reports, so the labels must
  // be built from the same row list as the cells.
  std::function<long double(int row, int item)> cell;
  std::function<long double(int item)> itemTotal;
  std::function<long double(int row)> sum;
  long double grand = 0;
  bool concrete = true;
};

// Expects kKindCount cells and returns, in rising order, the indexes whose text is neither empty
// nor 0.00.
std::vector<int> UsedItems(const TTotalCell* cells) {
  std::vector<int> out;
  for (int i = 0; i < kKindCount; ++i)
    if (!cells[i].empty() && cells[i] != "0.00") out.push_back(i);
  return out;
}

std::string ItemName(bool concrete, int item) {
  const TBukkenMainRec& main = CalcWork().BukkenMainBuf;
  return concrete ? main.ConcreteNames[item].str() : main.KataNames[item].str();
}

// Appends one column per item from `firstBlock` on, then the sum at `sumBlock`, which is added
// even when `items` is empty. The items must end before the sum: with blocks 0 and 5 there is room
// for five, and a sixth would fall on the sum's block.
void AddColumns(std::vector<TBlockColumn>& out, const TLevel3Material& m, const std::vector<int>& rows,
                const std::vector<int>& items, int firstBlock, int sumBlock, const std::string& sumHeading) {
  int block = firstBlock;
  for (int item : items) {
    TBlockColumn col;
    col.Block = block++;
    col.Heading = ItemName(m.concrete, item);
    for (int row : rows) col.Values.push_back(m.cell(row, item));
    col.Denominator = col.Total = m.itemTotal(item);
    out.push_back(col);
  }
  TBlockColumn sum;
  sum.Block = sumBlock;
  sum.Heading = sumHeading;
  // The sum comes from the material and not from `items`, so a table that holds part of the
  // columns still shows the sum for the whole material.
  for (int row : rows) sum.Values.push_back(m.sum(row));
  sum.Denominator = sum.Total = m.grand;
  out.push_back(sum);
}

TBlockTable Table(const std::vector<std::string>& labels, int rows, const char* totalLabel) {
  TBlockTable t;
  t.Labels = labels;
  t.Rows = rows;
  // The totals row is the last row, except on the 19-row earthwork sheets
  // (totals in row 17, row 18 left empty); those set it themselves.
  t.TotalRow = rows - 1;
  t.TotalLabel = totalLabel;
  return t;
}

void BeginSheet(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const std::string& title) {
  MemoPageTitle(c, g, title, 12);
  PrtDateHeader(c, g, 9);
  MemoPageNumber(c, g);
}

// The separate layout: for every sheet of 22 columns, one sheet per row run.
void SeparateSheets(TReportDevice& device, const TMemoPageGrid& g, const std::string& title, const TLevel3Material& m,
                    const std::vector<std::vector<int>>& runs, const std::function<std::string(int)>& labelOf,
                    const std::string& sumHeading) {
  auto& c = device.Canvas();
  // With 25 items and two row runs this makes four sheets: items 1 to 22 for both runs, then items
  // 23 to 25 for both, with no lower table. Without items there is no sheet.
  for (std::size_t from = 0; from < m.columns.size(); from += kItemsPerSheet)
    for (const std::vector<int>& rows : runs) {
      BeginSheet(c, g, title);
      std::vector<std::string> labels;
      for (int row : rows) labels.push_back(labelOf(row));
      for (int half = 0; half < 2; ++half) {
        const std::size_t first = from + half * kItemsPerTable;
        if (first >= m.columns.size()) break;
        const std::size_t end = std::min(m.columns.size(), first + kItemsPerTable);
        TBlockTable table = Table(labels, 18, "種類別計");
        table.Lower = half == 1;
        AddColumns(table.Columns, m, rows, std::vector<int>(m.columns.begin() + first, m.columns.begin() + end), 0,
                   11, sumHeading);
        DrawBlockTable(c, g, table);
      }
      device.NewPage();
    }
}

// The earthwork table: the ten items, no sum column.
TBlockTable EarthTable(const std::vector<int>& rows, const std::vector<std::string>& labels, int tableRows,
                       const std::function<long double(int e, int row)>& cell,
                       const std::function<long double(int e)>& total) {
  TBlockTable table = Table(labels, tableRows, "タイプ別計");
  table.SubHeadingsEverywhere = false;
  for (int e = 0; e < kEarthCount; ++e) {
    TBlockColumn col;
    col.Block = e;
    col.Heading = EarthHeading(e);
    for (int row : rows) col.Values.push_back(cell(e, row));
    col.Denominator = col.Total = total(e);
    table.Columns.push_back(col);
  }
  return table;
}

bool EarthworkTicked() { return !ReportOptions.NoEarth && ReportOptions.Contents[3]; }

// Level 3 of one floor -------------------------------------------------------

TLevel3Material FloorMaterial(const TLevelTotals& t, int f, bool concrete) {
  TLevel3Material m;
  m.concrete = concrete;
  // The columns are chosen without regard to the floor, so the sheets of different floors carry
  // the same columns, including items that one floor does not use.
  m.columns = concrete ? ConcreteColumns(t) : FormworkColumns(t);
  m.cell = [&t, f, concrete](int k, int i) {
    return CellValue(concrete ? t.Lvl3ConTotal()[k][f][i] : t.Lvl3KataTotal()[k][f][i]);
  };
  m.itemTotal = [&t, f, concrete](int i) {
    return CellValue(concrete ? t.Lvl4KaiTotal.Con[f][i] : t.Lvl4KaiTotal.Kata[f][i]);
  };
  m.sum = [&t, f, concrete](int k) {
    return CellValue(concrete ? t.Lvl3KindFloorSum.Con[k][f] : t.Lvl3KindFloorSum.Kata[k][f]);
  };
  m.grand = CellValue(concrete ? t.Lvl4FloorSum.Con[f] : t.Lvl4FloorSum.Kata[f]);
  return m;
}

std::vector<int> AllKinds() {
  std::vector<int> kinds;
  for (TotalKind k = 0; k < kTotalKindCount; ++k) kinds.push_back(k);
  return kinds;
}

std::string FloorTitle(int f) { return Bukken.Build.str() + "・階別集計表" + "[ " + FloorNames[f].str() + " ]"; }

void FloorEarthSheet(TReportDevice& device, const TMemoPageGrid& g, int f) {
  const TLevelTotals& t = LevelTotals();
  if (!EarthworkTicked()) return;
  long double sum = 0;
  for (int e = 0; e < kEarthCount; ++e) sum += CellValue(t.Lvl4KaiTotal.Earth[e][f]);
  if (sum == 0) return;
  const std::vector<int> kinds = AllKinds();
  std::vector<std::string> labels;
  for (int k : kinds) labels.push_back(TotalKindLabel(k));
  BeginSheet(device.Canvas(), g, FloorTitle(f));
  TBlockTable table =
      EarthTable(kinds, labels, 19, [&t, f](int e, int k) { return CellValue(t.Lvl3EarthTotal()[e][k][f]); },
                 [&t, f](int e) { return CellValue(t.Lvl4KaiTotal.Earth[e][f]); });
  table.TotalRow = 17;
  DrawBlockTable(device.Canvas(), g, table);
  device.NewPage();
}

bool ValidFloor(int f) { return f >= 1 && f <= FloorCount && f <= kTotalFloors; }

// Level 3 of one kind --------------------------------------------------------

TLevel3Material KindMaterial(const TLevelTotals& t, TotalKind k, bool concrete) {
  TLevel3Material m;
  m.concrete = concrete;
  // Here the items are those with a total for this kind, so two kinds can have different columns,
  // unlike the floor reports.
  m.columns = UsedItems(concrete ? t.Lvl4BuiTotal.Con[k] : t.Lvl4BuiTotal.Kata[k]);
  m.cell = [&t, k, concrete](int f, int i) {
    return CellValue(concrete ? t.Lvl3ConTotal()[k][f][i] : t.Lvl3KataTotal()[k][f][i]);
  };
  m.itemTotal = [&t, k, concrete](int i) {
    return CellValue(concrete ? t.Lvl4BuiTotal.Con[k][i] : t.Lvl4BuiTotal.Kata[k][i]);
  };
  m.sum = [&t, k, concrete](int f) {
    return CellValue(concrete ? t.Lvl3KindFloorSum.Con[k][f] : t.Lvl3KindFloorSum.Kata[k][f]);
  };
  m.grand = CellValue(concrete ? t.Lvl4KindSum.Con[k] : t.Lvl4KindSum.Kata[k]);
  return m;
}

// The total kinds a calculation kind prints, with their sub-kinds.
std::vector<int> PrintedSubKinds(std::int32_t kind) {
  std::vector<int> subs;
  // With IsGBSeperate 0 the girder sub-kinds 1 and 3 are left out, the ones whose replacement
  // label is a row of asterisks; other kinds keep their full list.
  for (int s = 0; s < SubKindCount(kind); ++s)
    if (!(kind == skGirder && IsGBSeperate == 0 && (s == 1 || s == 3))) subs.push_back(s);
  return subs;
}

// Cuts the floors into runs, one per sheet: 1 to 32 by 15 gives 1 to 15, 16 to 30 and 31 to 32.
// `size` must be above zero or the loop would not advance, and a `from` beyond `to` gives no runs.
std::vector<std::vector<int>> FloorRuns(int from, int to, int size) {
  std::vector<std::vector<int>> runs;
  for (int f = from; f <= to; f += size) {
    std::vector<int> run;
    for (int g = f; g <= to && g < f + size; ++g) run.push_back(g);
    runs.push_back(run);
  }
  return runs;
}

std::string FloorLabel(int f) { return FloorNames[f].str(); }

// The totals row belongs to the kind and not to the run, so continued sheets repeat the same
// totals, even when the runs cover just part of the floors.
void KindEarthSheets(TReportDevice& device, const TMemoPageGrid& g, TotalKind k, const std::string& title,
                     const std::vector<std::vector<int>>& runs, bool sideBySide) {
  const TLevelTotals& t = LevelTotals();
  if (!EarthworkTicked()) return;
  long double sum = 0;
  for (int e = 0; e < kEarthCount; ++e) sum += CellValue(t.Lvl4BuiTotal.Earth[e][k]);
  if (sum == 0) return;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::vector<std::string> labels;
    for (int f : runs[r]) labels.push_back(FloorLabel(f));
    // Side by side, the first table is as tall as its floors plus three rows, the last of them for
    // the totals, and later ones have the full 33. Floors 1 to 12 give one table of 15 rows;
    // floors 1 to 40 give two of 33.
    const int rows = !sideBySide ? 19 : r == 0 ? static_cast<int>(runs[0].size()) + 3 : 33;
    TBlockTable table = EarthTable(
        runs[r], labels, rows, [&t, k](int e, int f) { return CellValue(t.Lvl3EarthTotal()[e][k][f]); },
        [&t, k](int e) { return CellValue(t.Lvl4BuiTotal.Earth[e][k]); });
    if (!sideBySide) table.TotalRow = 17;
    BeginSheet(device.Canvas(), g, title);
    DrawBlockTable(device.Canvas(), g, table);
    device.NewPage();
  }
}

std::string KindTitle(std::int32_t kind, int sub) {
  return Bukken.Build.str() + "・部位別集計表" + "[ " + CalcSubKindLabel(kind, sub, true) + " ]";
}

}  // namespace

void Lvl3KaiConKata_Print(TReportDevice& device, std::int32_t f) {
  if (!ValidFloor(f)) return;
  const TLevelTotals& t = LevelTotals();
  // Demands the totals in calculation order before a cell is read. The side-by-side function does
  // not ask again, so a direct caller has to make sure of it.
  t.RequireOrder(TTotalsOrder::Calculation);
  if (!SeparateLayout(t)) {
    Lvl3KaiConKata_SideBySide(device, f);
    return;
  }
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  for (bool concrete : {true, false}) {
    if (!ReportOptions.Contents[concrete ? 1 : 2]) continue;
    SeparateSheets(device, g, FloorTitle(f), FloorMaterial(t, f, concrete), {AllKinds()},
                   [](int k) { return TotalKindLabel(k); }, "部位別計");
  }
  FloorEarthSheet(device, g, f);
}

void Lvl3KaiConKata_SideBySide(TReportDevice& device, std::int32_t f) {
  if (!ValidFloor(f)) return;
  const TLevelTotals& t = LevelTotals();
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  const TLevel3Material con = FloorMaterial(t, f, true), kata = FloorMaterial(t, f, false);
  // A material takes its half of the table when it is ticked and has items. With neither, this
  // sheet is left out, but the earthwork sheet is still tried.
  const bool withCon = !con.columns.empty() && ReportOptions.Contents[1];
  const bool withKata = !kata.columns.empty() && ReportOptions.Contents[2];
  if (withCon || withKata) {
    const std::vector<int> kinds = AllKinds();
    std::vector<std::string> labels;
    for (int k : kinds) labels.push_back(TotalKindLabel(k));
    BeginSheet(device.Canvas(), g, FloorTitle(f));
    TBlockTable table = Table(labels, 18, "種類別計");
    // Concrete uses blocks 0 to 4 with its sum at 5, formwork 6 to 10 with its sum at 11, so
    // neither may bring more than five items.
    if (withCon) AddColumns(table.Columns, con, kinds, con.columns, 0, 5, "ｺﾝｸﾘｰﾄ計");
    if (withKata) AddColumns(table.Columns, kata, kinds, kata.columns, 6, 11, "型 枠 計");
    DrawBlockTable(device.Canvas(), g, table);
    device.NewPage();
  }
  FloorEarthSheet(device, g, f);
}

void Lvl3BuiConKata_Print(TReportDevice& device, std::int32_t kind, std::int32_t from, std::int32_t to) {
  const TLevelTotals& t = LevelTotals();
  t.RequireOrder(TTotalsOrder::Calculation);
  if (!SeparateLayout(t)) {
    Lvl3BuiConKata_SideBySide(device, kind, from, to);
    return;
  }
  // Limits the range to floors that exist: 0 to 99 with a FloorCount of 7 becomes 1 to 7.
  from = std::max(from, 1);
  to = std::min({to, FloorCount, kTotalFloors});
  if (from > to) return;
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  // Fifteen floors and three further rows fill the 18-row table; the earthwork sheets reuse these
  // runs with 19 rows.
  const auto runs = FloorRuns(from, to, 15);
  for (int sub : PrintedSubKinds(kind)) {
    const TotalKind k = TotalKindOf(kind, sub);
    for (bool concrete : {true, false}) {
      if (!ReportOptions.Contents[concrete ? 1 : 2]) continue;
      SeparateSheets(device, g, KindTitle(kind, sub), KindMaterial(t, k, concrete), runs, FloorLabel, "階別計");
    }
    KindEarthSheets(device, g, k, KindTitle(kind, sub), runs, false);
  }
}

void Lvl3BuiConKata_SideBySide(TReportDevice& device, std::int32_t kind, std::int32_t from, std::int32_t to) {
  const TLevelTotals& t = LevelTotals();
  from = std::max(from, 1);
  to = std::min({to, FloorCount, kTotalFloors});
  if (from > to) return;
  const TMemoPageGrid g = BlockPageGrid(device);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  // Thirty floors plus three rows make the full height of 33 that later runs use.
  const auto runs = FloorRuns(from, to, 30);
  for (int sub : PrintedSubKinds(kind)) {
    const TotalKind k = TotalKindOf(kind, sub);
    const TLevel3Material con = KindMaterial(t, k, true), kata = KindMaterial(t, k, false);
    if ((ReportOptions.Contents[1] && !con.columns.empty()) || (ReportOptions.Contents[2] && !kata.columns.empty())) {
      // Both groups, whatever the ticks.
      for (std::size_t r = 0; r < runs.size(); ++r) {
        std::vector<std::string> labels;
        for (int f : runs[r]) labels.push_back(FloorLabel(f));
        TBlockTable table = Table(labels, r == 0 ? static_cast<int>(runs[0].size()) + 3 : 33, "種類別計");
        AddColumns(table.Columns, con, runs[r], con.columns, 0, 5, "ｺﾝｸﾘｰﾄ計");
        // Without formwork items this still adds the sum column at block 11.
        AddColumns(table.Columns, kata, runs[r], kata.columns, 6, 11, "型 枠 計");
        BeginSheet(device.Canvas(), g, KindTitle(kind, sub));
        DrawBlockTable(device.Canvas(), g, table);
        device.NewPage();
      }
    }
    // Stands outside the test above, so earthwork can print when neither material does; `true`
    // asks for the table heights that fit the 30-floor runs.
    KindEarthSheets(device, g, k, KindTitle(kind, sub), runs, true);
  }
}

}  // namespace vorn
