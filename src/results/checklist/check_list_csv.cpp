/*
 * Turns a check list grid into CSV text and hands it to WriteCsvFile. The view number decides
 * which columns LeftOut drops, so the grid passed in must be the one filled for that view.
 */
#include "results/checklist/check_list_csv.h"

#include <vector>

#include "results/csv/csv_file.h"

namespace vorn {

namespace {

std::vector<int> LeftOut(std::int32_t view) {
  if (view == 5) return {2, 18};
  if (view == 6) return {2, 4};
  return {2, 18, 20};
}

}  // namespace

std::string CheckListCsvEnding(std::int32_t view) {
  // view - 1 picks the word, so view 3 ends in チェックリスト(鉄筋).csv; numbers outside 1 to 6 give an
  // empty ending.
  const char* words[5] = {"コンクリート", "型枠", "鉄筋", "圧接", "部材数"};
  if (view >= 1 && view <= 5) return std::string("チェックリスト(") + words[view - 1] + ").csv";
  if (view == 6) return "チェックリスト（部材面積、部材長さ）.csv";
  return "";
}

std::string CheckListCsvText(const std::string& caption, const TTextGrid& grid, std::int32_t view) {
  const std::vector<int> leftOut = LeftOut(view);
  TCsvText out;
  out.Append(CsvCell(caption));
  out.Append("\r\n");
  for (int r = 0; r < grid.RowCount; ++r) {
    // The line end comes before each row, so the last row has none after it, and an empty line
    // stands between the caption and row 0.
    out.Append("\r\n");
    for (int c = 0; c < grid.ColCount; ++c) {
      bool skip = false;
      for (int l : leftOut) skip = skip || l == c;
      if (skip) continue;
      out.Append(CsvCell(grid.Cell(c, r)));
      out.Append(",");
    }
  }
  return out.Text();
}

void CsvQuantityCheck(const std::string& fileName, const std::string& caption, const TTextGrid& grid,
                      std::int32_t view) {
  WriteCsvFile(fileName, CheckListCsvText(caption, grid, view));
}

void CsvMemberCounts(const std::string& fileName, const std::string& caption, const TTextGrid& grid) {
  WriteCsvFile(fileName, CheckListCsvText(caption, grid, 5));
}

void CsvMemberAreas(const std::string& fileName, const std::string& caption, const TTextGrid& grid) {
  WriteCsvFile(fileName, CheckListCsvText(caption, grid, 6));
}

}  // namespace vorn
