#pragma once
// The totals are kept as decimal text, the form the level files, the pages, the
// CSV files and ResultOut4.vrn share. Adding to a cell parses the cell and the
// added text, adds in the 80-bit type and stores the sum formatted again, so
// every partial sum is rounded before the next addition. Every page and writer
// of the results area adds and reads cells through these helpers.

#include <string>
#include <string_view>

#include "app/fixed_text_sum.h"
#include "platform/text/short_string.h"

namespace vorn {

using TTotalCell = platform::text::ShortString<30>;

// The formatter of a cell: Num_Str2D (concrete, formwork, earthwork, rebar),
// Num_Str1 through float32 (pressure welds), Num_Str3D (weights in t).
enum class TCellFormat { Two, One, Three };

std::string FormatTotal(long double value, TCellFormat format);

// The number a total text stands for (blanks around and a sign allowed); false
// when the text is no number. The empty text is no number.
bool TotalTextValue(std::string_view text, long double& value);
// The value of a cell or level-file text; 0 for a text that is no number.
long double CellValue(std::string_view text);
inline long double CellValue(const TTotalCell& cell) { return CellValue(cell.view()); }

// Clears every byte of the cell, then writes "0.00" ("0.0" for welds), so the
// cell's bytes depend only on what is done after the reset.
void ResetCell(TTotalCell& cell, TCellFormat format);
// Stores the formatted value (a cell that is computed, not summed).
void SetCell(TTotalCell& cell, long double value, TCellFormat format);
// cell := format(value(cell) + value).
void AddToCell(TTotalCell& cell, long double value, TCellFormat format);

// Whether adding the text leaves the cell as it is: a zero text ("0.00" or
// "0.0") added to a cell that does not start with "-" (only "-0.00" would be
// written back differently). Most texts a run adds are such zeros.
inline bool AddsNothing(const TTotalCell& cell, std::string_view text) {
  return (IsZeroText(text, 2) || IsZeroText(text, 1)) && !(cell.len > 0 && cell.data[0] == '-');
}

namespace detail {
// AddTextToCell and AddCellText below, for any text.
bool AddTextToCell(TTotalCell& cell, std::string_view text, TCellFormat format);
void AddCellText(TTotalCell& cell, std::string_view text, TCellFormat format);
}  // namespace detail

// cell := format(value(cell) + value(text)); false (cell unchanged) when the
// text is no number.
// Plain fixed-point cells and texts of two (one for welds) decimals are added
// by whole units, which gives the very text the formatted sum would.
inline bool AddTextToCell(TTotalCell& cell, std::string_view text, TCellFormat format) {
  return AddsNothing(cell, text) || detail::AddTextToCell(cell, text, format);
}
// cell := format(value(cell) + CellValue(text)): a text that is no number adds 0.
inline void AddCellText(TTotalCell& cell, std::string_view text, TCellFormat format) {
  if (!AddsNothing(cell, text)) detail::AddCellText(cell, text, format);
}

}  // namespace vorn
