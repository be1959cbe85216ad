/*
 * Fills the text grids of the reference data from per-floor files in the work folder. ShowSlabToG
 * and ShowGKataDetail read AvailFloor and AvailFilter, reset the grid and AvailRowCount, then take
 * each data row from NextRow, which advances the count. CalcSlabToGArea relies on that count, so
 * it must run on the grid that was filled last. ShowGKataTotals reads the same formwork and
 * deduction files but goes over all floors and uses none of this shared state.
 */
#include "results/reference/reference_views.h"

#include <limits>
#include <vector>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/reference_data_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/floor_caption.h"

namespace vorn {

std::int32_t AvailView = 0;
std::int32_t AvailFloor = 0;
std::int32_t AvailFilter = 0;
std::int32_t AvailRowCount = 0;

namespace {

constexpr int kCols = 8;
constexpr int kKindRows = 100;

std::string FloorFile(const char* stem, int floor) {
  return platform::fs::JoinPath(CalcWork().WorkDir, stem + std::to_string(floor) + ".vrn");
}

// A floor without a file counts as a floor without records, so the views show no rows for it. Stem
// "GsokoKata" and floor 3 name GsokoKata3.vrn.
template <class T>
std::vector<T> FloorRecords(const char* stem, int floor) {
  const std::string path = FloorFile(stem, floor);
  if (!platform::fs::FileExists(path)) return {};
  return platform::fs::ReadCountedFile<T>(path, std::numeric_limits<std::int32_t>::max());
}

// The four deductions of each kind row, summed; none when the file is missing.
bool FloorDeductions(int floor, std::vector<float>& sums) {
  const std::string path = FloorFile("GsokoKataMinus", floor);
  // Zeros are set before the file test, so a caller may use the sums even when false comes back;
  // ShowGKataTotals does.
  sums.assign(kKindRows, 0.0f);
  if (!platform::fs::FileExists(path)) return false;
  const TGsokoKataMinusBlock block = platform::fs::ReadBlockFile<TGsokoKataMinusBlock>(path);
  for (int k = 0; k < kKindRows; ++k)
    sums[k] = block.Rows[k][0] + block.Rows[k][1] + block.Rows[k][2] + block.Rows[k][3];
  return true;
}

std::string KindName(std::int32_t row) {
  return row >= 0 && row < kKindRows ? KataNames[row].str() : std::string();
}

// The floors a view goes over.
std::vector<int> ShownFloors() {
  if (AvailFloor > 0) return {AvailFloor};
  std::vector<int> floors;
  for (int f = 1; f <= FloorCount; ++f) floors.push_back(f);
  return floors;
}

// Starts the next data row: its number and floor; the grid grows by 10 rows
// when one row is left below it.
int NextRow(TTextGrid& g, int floor) {
  const int row = ++AvailRowCount;
  if (row >= g.RowCount) g.SetRowCount(row + 1);
  g.Cell(0, row) = std::to_string(row);
  g.Cell(1, row) = ShortFloorCaption(floor);
  // In the 10-row grid of ResetAvailGrid, row 8 leaves only row 9 below it, so the grid grows to
  // 20 rows here.
  if (g.RowCount - 1 - row <= 1) g.SetRowCount(g.RowCount + 10);
  return row;
}

// Takes eight names: a shorter list would be padded with null pointers, which a cell's string
// cannot be assigned from, so a blank header is given as "".
void Headers(TTextGrid& g, const char* const (&names)[kCols]) {
  for (int c = 0; c < kCols; ++c) g.Cell(c, 0) = names[c];
}

}  // namespace

void ResetAvailGrid(TTextGrid& g, std::int32_t view) {
  g.Reset(kCols, 10);
  g.WidthMargin = 30;
  g.WidthDivisor = 22;
  g.WidthFactor = 2;
  if (view == 2) g.WideCols = {5};
}

void ShowSlabToG(TTextGrid& g, const std::string& b) {
  ResetAvailGrid(g, 1);
  AvailRowCount = 0;
  Headers(g, {"NO", "階", "スラブ番号", "スラブ名", "梁名", "接続長さA", "   B", "面積A*B"});
  for (int f : ShownFloors()) {
    bool first = true;
    std::int32_t lastSlab = 0;
    for (const TSlabSheetLenRec& rec : FloorRecords<TSlabSheetLenRec>("SlabSheetLen", f)) {
      if (AvailFilter > 0) {
        const std::string flags = rec.BelowFlags.str();
        // The filter counts from 1: item 3 tests the third flag, flags[2]. The length test comes
        // first, so a flag string too short for the item hides the record.
        if (static_cast<std::size_t>(AvailFilter) > flags.size() || flags[AvailFilter - 1] != '1') continue;
      }
      const int row = NextRow(g, f);
      // Slab number and name stand only on the first shown row of a run: slabs 3, 3, 5 give "#3",
      // blank, "#5". Skipped records do not touch lastSlab, and a new floor starts again with its
      // heading.
      if (first || rec.SlabNo != lastSlab) {
        g.Cell(2, row) = "#" + std::to_string(rec.SlabNo);
        g.Cell(3, row) = rec.SlabName.str();
      }
      first = false;
      lastSlab = rec.SlabNo;
      g.Cell(4, row) = rec.BeamName.str();
      g.Cell(5, row) = Num_Str3(rec.Length);
      g.Cell(6, row) = b;
    }
  }
}

void ShowGKataDetail(TTextGrid& g) {
  ResetAvailGrid(g, 2);
  AvailRowCount = 0;
  Headers(g, {"NO", "階", "梁番号", "梁名", "型枠種類", "計算式", "結果", ""});
  const std::int32_t kind = AvailFilter - 1;
  for (int f : ShownFloors()) {
    for (const TGsokoKataRec& rec : FloorRecords<TGsokoKataRec>("GsokoKata", f)) {
      if (AvailFilter > 0 && rec.FormKind != kind) continue;
      const int row = NextRow(g, f);
      g.Cell(2, row) = "#" + std::to_string(rec.MemberNo);
      g.Cell(3, row) = rec.Name.str();
      g.Cell(4, row) = KindName(rec.FormKind);
      g.Cell(5, row) = rec.Formula.str();
      g.Cell(6, row) = Num_Str2(rec.Value);
    }
    std::vector<float> sums;
    if (!FloorDeductions(f, sums)) continue;
    for (int k = 0; k < kKindRows; ++k) {
      if ((AvailFilter > 0 && k != kind) || sums[k] == 0) continue;
      const int row = NextRow(g, f);
      g.Cell(2, row) = "#";
      g.Cell(3, row) = "壁接続控除";
      g.Cell(4, row) = KindName(k);
      // Deductions are shown with the sign turned, so adding up the result column gives net
      // amounts as in ShowGKataTotals.
      g.Cell(5, row) = Num_Str2(-sums[k]);
      g.Cell(6, row) = Num_Str2(-sums[k]);
    }
  }
}

std::string SlabToGNumberMessage(int row) {
  return "NO " + std::to_string(row) + " の接続長さAまたはBが数値ではありません。\r\n" +
         "この行から後の面積は計算していません。";
}

bool CalcSlabToGArea(TTextGrid& g, std::string& total, int& badRow) {
  float sum = 0;
  for (int row = 1; row <= AvailRowCount && row < g.RowCount; ++row) {
    const std::string& a = g.Cell(5, row);
    const std::string& b = g.Cell(6, row);
    float area = 0;
    if (!a.empty() && !b.empty()) {
      long double va = 0, vb = 0;
      if (!TryTextToFloat(a, va) || !TryTextToFloat(b, vb)) {
        badRow = row;
        return false;
      }
      area = static_cast<float>(va) * static_cast<float>(vb);
      // Adds the unformatted area, not the text shown in column 7, so the total can differ from a
      // sum of the shown texts. Rows with A or B blank add nothing.
      sum += area;
    }
    g.Cell(7, row) = Num_Str3(area);
  }
  total = Num_Str3(sum);
  return true;
}

void ShowGKataTotals(TTextGrid& g) {
  // net[f][k]: the floor's lines of kind k less its deductions of kind k.
  std::vector<std::vector<double>> net(FloorCount + 1, std::vector<double>(kKindRows, 0.0));
  std::vector<double> kindTotal(kKindRows, 0.0);
  for (int f = 1; f <= FloorCount; ++f) {
    for (const TGsokoKataRec& rec : FloorRecords<TGsokoKataRec>("GsokoKata", f))
      if (rec.FormKind >= 0 && rec.FormKind < kKindRows) net[f][rec.FormKind] += rec.Value;
    std::vector<float> sums;
    FloorDeductions(f, sums);
    for (int k = 0; k < kKindRows; ++k) {
      net[f][k] -= sums[k];
      kindTotal[k] += net[f][k];
    }
  }
  std::vector<int> kinds;
  for (int k = 0; k < kKindRows; ++k)
    if (kindTotal[k] != 0) kinds.push_back(k);

  // One label column, the kinds and the sum column, plus 3 spare; the rows have 8 spare. Two kinds
  // on three floors give 7 x 13 cells, with the sums in column 3 and row 4.
  const int cols = static_cast<int>(kinds.size()) + 5;
  g.Reset(cols, FloorCount + 10);
  g.WidthMargin = 30;
  g.WidthDivisor = 22;
  g.WidthFactor = 2;
  const int totalRow = FloorCount + 1;
  g.Cell(0, 0) = "階";
  for (int f = 1; f <= FloorCount; ++f) g.Cell(0, f) = ShortFloorCaption(f);
  g.Cell(0, totalRow) = "合計";
  double all = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int col = static_cast<int>(i) + 1, k = kinds[i];
    g.Cell(col, 0) = KindName(k);
    for (int f = 1; f <= FloorCount; ++f)
      if (net[f][k] != 0) g.Cell(col, f) = Num_Str2(static_cast<float>(net[f][k]));
    g.Cell(col, totalRow) = Num_Str2(static_cast<float>(kindTotal[k]));
    // Kinds without a column total 0, so this is also the sum over all kinds.
    all += kindTotal[k];
  }
  const int sumCol = static_cast<int>(kinds.size()) + 1;
  g.Cell(sumCol, 0) = "合計";
  for (int f = 1; f <= FloorCount; ++f) {
    double floorSum = 0;
    for (int k = 0; k < kKindRows; ++k) floorSum += net[f][k];
    g.Cell(sumCol, f) = Num_Str2(static_cast<float>(floorSum));
  }
  g.Cell(sumCol, totalRow) = Num_Str2(static_cast<float>(all));
}

}  // namespace vorn
