/*
 * Counts bars per category, floor and bar row, and writes them as a summary or as a record list.
 * For the summary, BuildCategoryTable fills the shared scratch table for one category, and
 * AppendCategory or PrintCategory must use it before the next category overwrites it. The detail
 * list bypasses that table and goes through the records directly, floor by floor and kind by kind.
 * Both take their records from CategoryRecords, so they agree on which ones belong to a category.
 */
#include "results/lists/honsu_lists.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_records.h"
#include "calc/core/calc_workspace.h"
#include "results/csv/csv_file.h"
#include "results/lists/list_floor_file.h"
#include "results/lists/list_sheet.h"
#include "results/lists/scratch_table.h"

namespace vorn {

namespace {

struct TCountKind {
  const char* prefix;
  const char* label;
};
constexpr TCountKind kCountKinds[7] = {{"F", "基礎"}, {"BC", "基礎柱"}, {"R", "耐圧版"}, {"C", "柱"},
                                       {"G", "梁"},   {"S", "床"},     {"W", "壁"}};

int Floors() { return std::min(FloorCount, kMaxFloors); }

// The records of one floor and kind that belong to category k and name a bar row.
std::vector<THonsuNumberRec> CategoryRecords(std::int32_t floor, const TCountKind& kind, int k) {
  std::vector<THonsuNumberRec> out;
  // The 1..100 limit on the bar row also protects the callers, which use it unchecked as an index
  // into the counts and the bar names.
  for (const THonsuNumberRec& rec : ReadListFloorFile<THonsuNumberRec>(std::string(kind.prefix) + "-HonsuNumberData", floor))
    if (rec.TokenNo == k && rec.BarRow >= 1 && rec.BarRow <= 100) out.push_back(rec);
  return out;
}

// A category without a text of its own falls back to its token, such as "N3" for 3.
std::string CategoryName(int k) {
  const std::string name = CalcWork().ShiyoCommonTexts[k].str();
  return name.empty() ? "N" + std::to_string(k) : name;
}

// The summary of category k in SlitLengthTable(); false when it has no bar column.
bool BuildCategoryTable(int k) {
  const int floors = Floors();
  // Floors and bar rows keep their own 1-based numbers as indexes; index 0 stays unused.
  std::vector<std::vector<long>> count(floors + 1, std::vector<long>(101, 0));
  for (int f = 1; f <= floors; ++f)
    for (const TCountKind& kind : kCountKinds)
      for (const THonsuNumberRec& rec : CategoryRecords(f, kind, k)) count[f][rec.BarRow] += rec.BarCount;
  std::vector<int> bars;
  for (int b = 1; b <= 100; ++b)
    for (int f = 1; f <= floors; ++f)
      if (count[f][b] != 0) {
        // One floor with a count is enough to give the bar row a column; the break keeps it from
        // being listed again.
        bars.push_back(b);
        break;
      }
  if (bars.empty()) return false;
  const int n = static_cast<int>(bars.size());
  TScratchTable& t = SlitLengthTable();
  // Columns 0 and 1 hold the floor name and floor total, and bar sizes start at column 2. Rows 0
  // to 2 hold the bar's two captions and its total, and floor f stands in row f + 2. Two bar sizes
  // on five floors give 4 columns and 8 rows.
  t.Reset(n + 2, floors + 3);
  t.Cell(0, 0) = CategoryName(k);
  t.Cell(0, 2) = "合計";
  long grand = 0;
  for (int f = 1; f <= floors; ++f) {
    long total = 0;
    for (int b = 1; b <= 100; ++b) total += count[f][b];
    grand += total;
    t.Cell(0, f + 2) = FloorNames[f].str();
    t.Cell(1, f + 2) = std::to_string(total);
  }
  t.Cell(1, 2) = std::to_string(grand);
  for (int c = 0; c < n; ++c) {
    const int b = bars[c];
    long total = 0;
    for (int f = 1; f <= floors; ++f) {
      total += count[f][b];
      t.Cell(c + 2, f + 2) = std::to_string(count[f][b]);
    }
    t.Cell(c + 2, 0) = BarKikaku[b].str();
    t.Cell(c + 2, 1) = BarNameOf(b, 0);
    t.Cell(c + 2, 2) = std::to_string(total);
  }
  return true;
}

void AppendCategory(TCsvText& out) {
  const TScratchTable& t = SlitLengthTable();
  for (int r = 0; r < t.RowCount(); ++r) {
    std::string line;
    for (int c = 0; c < t.ColCount(); ++c) line += CsvCell(t.Cell(c, r)) + ",";
    out.Line(line);
  }
}

void PrintCategory(TReportDevice& device) {
  const TScratchTable& t = SlitLengthTable();
  // Takes off the two label columns and three heading rows that BuildCategoryTable added; the two
  // layouts must change together.
  const int bars = t.ColCount() - 2, floors = t.RowCount() - 3;
  auto& c = device.Canvas();
  const TMemoPageGrid g = ListPageGrid(device);
  StartReportCanvas(c, "ＭＳ ゴシック");
  const std::string title = Bukken.Build.str();
  // Twelve bar sizes and 35 floors fit a sheet, so 14 sizes on 40 floors take 2 across and 2 down.
  // Sheets run across first, then down.
  const int across = ListSheetCount(bars, 12), down = ListSheetCount(floors, 35);
  for (int u = 0; u < down; ++u)
    for (int a = 0; a < across; ++a) {
      ListSheet(c, g, title, title);
      ListCornerText(c, g, t.Cell(0, 0));
      for (int k = 0; k < 12 && 12 * a + k + 1 <= bars; ++k) {
        // On the second sheet across, k = 0 gives column 14, the thirteenth bar size.
        const int col = 12 * a + k + 2;
        ListText(c, g, 2 + k, 0, PadLeft(t.Cell(col, 0), 7));
        ListText(c, g, 2 + k, 1, PadLeft(t.Cell(col, 1), 10));
        ListText(c, g, 2 + k, 2, PadLeft(t.Cell(col, 2), 10));
      }
      ListText(c, g, 0, 2, t.Cell(0, 2));
      ListText(c, g, 1, 2, PadLeft(t.Cell(1, 2), 10));
      for (int i = 1; i <= 35 && 35 * u + i <= floors; ++i) {
        const int row = 35 * u + i + 2;
        ListText(c, g, 0, i + 2, PadLeft(t.Cell(0, row), 7));
        ListText(c, g, 1, i + 2, PadLeft(t.Cell(1, row), 10));
        for (int k = 0; k < 12 && 12 * a + k + 1 <= bars; ++k) {
          const std::string& cell = t.Cell(12 * a + k + 2, row);
          // Zeros are left blank on paper, though the CSV file shows them.
          if (cell != "0") ListText(c, g, 2 + k, i + 2, PadLeft(cell, 10));
        }
      }
      device.NewPage();
    }
}

}  // namespace

void HonsuShukei_Out(std::uint8_t print, TReportDevice* device) {
  TCsvText out;
  for (int k = 0; k <= 9; ++k) {
    // A category without counts leaves the table of the previous one in place, so it must be
    // skipped here or that table would go out twice.
    if (!BuildCategoryTable(k)) continue;
    if (print == 0)
      AppendCategory(out);
    else if (device)
      PrintCategory(*device);
  }
  // Written even when no category had counts, which replaces an earlier file of that name.
  if (print == 0) WriteCsvFile("本数の集計表.csv", out.Text());
}

void Csv_HonsuDetail(std::int32_t) {
  TCsvText out;
  const int floors = Floors();
  for (int k = 0; k <= 9; ++k) {
    // A category whose counts are all 0 has no table in the summary and no
    // lines here either.
    std::vector<std::vector<std::vector<THonsuNumberRec>>> byFloor(floors + 1);
    // The records are kept while looking for a count, so the output pass below need not read the
    // files again. Once one count is not 0, records with a count of 0 are listed too.
    bool counted = false;
    for (int f = 1; f <= floors; ++f)
      for (const TCountKind& kind : kCountKinds) {
        byFloor[f].push_back(CategoryRecords(f, kind, k));
        for (const THonsuNumberRec& rec : byFloor[f].back()) counted = counted || rec.BarCount != 0;
      }
    if (!counted) continue;
    bool categoryHeaded = false;
    for (int f = 1; f <= floors; ++f)
      for (std::size_t i = 0; i < std::size(kCountKinds); ++i) {
        const TCountKind& kind = kCountKinds[i];
        // Index i matches the kind because the loop above pushed one entry per kind, in
        // kCountKinds order, even for kinds without records.
        const std::vector<THonsuNumberRec>& records = byFloor[f][i];
        if (records.empty()) continue;
        // The category heading waits for the first floor and kind with records, then stays off for
        // the rest of the category.
        if (!categoryHeaded) out.Line(CsvCell(CategoryName(k)) + ",");
        categoryHeaded = true;
        out.Line(CsvCell(FloorNames[f].view()) + "," + kind.label);
        for (const THonsuNumberRec& rec : records)
          out.Line(CsvCell(rec.Name.view()) + "," + CsvCell(rec.LineName.view()) + "," + BarNameOf(rec.BarRow, 0) + "," +
                   std::to_string(rec.BarCount) + "," + CsvCell(rec.Place.view()));
      }
  }
  WriteCsvFile("本数詳細.csv", out.Text());
}

}  // namespace vorn
