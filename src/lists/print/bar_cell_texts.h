#pragma once
// The two texts of a bar cell on the member-list pages: the bar designation
// and the count or pitch, each empty when nothing is entered. They are read
// without touching the working records.

#include <cstdint>
#include <string>

#include "lists/list_bar_row.h"

namespace vorn {

// BarNameOf of the row's sizes; empty for "D" (no size).
std::string BarCellName(const TLstBarRow& row);
// The count or pitch text of row `slot` of page `kind`; empty for "@" or "本".
std::string BarCellCount(std::int32_t kind, const TLstBarRow& row, std::int32_t slot);

}  // namespace vorn
