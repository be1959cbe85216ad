/*
 * Small text filters for quantity cells: they blank, shorten or rescale a stored text, and pick
 * the item columns that hold something to print.
 */
#include "results/csv/total_csv_cells.h"

#include "app/number_format.h"

namespace vorn::csv {

std::string NonZero(std::string_view text) { return CellValue(text) == 0 ? std::string() : std::string(text); }

// "12.0" becomes "12", while "12.5" has no ".0" and stays whole.
std::string Cut(std::string_view text) {
  const std::size_t at = text.find(".0");
  return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string Ton(std::string_view text, bool ton) {
  if (!ton) return std::string(text);
  return Num_Str3(static_cast<float>(CellValue(text) / 1000));
}

std::vector<int> UsedItems(const TTotalCell* cells, int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i)
    if (!cells[i].empty() && cells[i] != "0.00") out.push_back(i);
  return out;
}

}  // namespace vorn::csv
