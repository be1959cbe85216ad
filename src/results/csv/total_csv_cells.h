#pragma once
// Cells of the totals CSV files: "empty when zero", the weld cut, the ton
// conversion and the column lists.

#include <string>
#include <string_view>
#include <vector>

#include "calc/core/calc_records.h"
#include "results/totals/total_text.h"

namespace vorn::csv {

// The text, or nothing when it reads 0.
std::string NonZero(std::string_view text);
// The text cut before its first ".0".
std::string Cut(std::string_view text);
// In ton mode the value / 1000 by Num_Str3, else the text.
std::string Ton(std::string_view text, bool ton);
// Items whose text is neither empty nor "0.00" (concrete, formwork 0..99; bar rows 1..100).
std::vector<int> UsedItems(const TTotalCell* cells, int first, int last);

}  // namespace vorn::csv
