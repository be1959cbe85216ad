#include "results/totals/total_text.h"

#include <cstring>

#include "app/fixed_text_sum.h"
#include "app/number_format.h"
#include "calc/core/calc_text.h"

namespace vorn {

std::string FormatTotal(long double value, TCellFormat format) {
  switch (format) {
    case TCellFormat::One: return Num_Str1(static_cast<float>(value));
    case TCellFormat::Three: return Num_Str3D(static_cast<double>(value));
    case TCellFormat::Two: break;
  }
  return Num_Str2D(static_cast<double>(value));
}

bool TotalTextValue(std::string_view text, long double& value) {
  // Most cells and record texts are at rest; they need no conversion.
  if (IsZeroText(text, 2) || IsZeroText(text, 1)) {
    value = 0;
    return true;
  }
  return ParseNumber(text, value);
}

long double CellValue(std::string_view text) {
  long double v = 0;
  return TotalTextValue(text, v) ? v : 0.0L;
}

void ResetCell(TTotalCell& cell, TCellFormat format) {
  cell.clear();
  // The texts are plain ASCII: no character to keep whole at the cut.
  const std::size_t n = format == TCellFormat::One ? 3 : 4;
  std::memcpy(cell.data, "0.00", n);
  cell.len = static_cast<std::uint8_t>(n);
}

void SetCell(TTotalCell& cell, long double value, TCellFormat format) {
  cell.assign(FormatTotal(value, format));
}

void AddToCell(TTotalCell& cell, long double value, TCellFormat format) {
  // Adding nothing rewrites the cell's own formatted text unchanged; only a
  // negative zero ("-0.00") would read back differently, so it takes the full way.
  if (value == 0 && !(cell.size() > 0 && cell.data[0] == '-')) return;
  cell.assign(FormatTotal(CellValue(cell) + value, format));
}

namespace {

// cell := format(value(cell) + value(text)) by whole units, when the cell and
// the text are plain fixed-point texts small enough for the sum's text to be
// the exact decimal one; false when the general way must take it.
bool AddByUnits(TTotalCell& cell, std::string_view text, TCellFormat format) {
  if (format == TCellFormat::Three) return false;
  const int decimals = format == TCellFormat::Two ? 2 : 1;
  std::int64_t units = 0;
  // Most texts of a member are at rest.
  const bool rest = IsZeroText(text, decimals);
  if (!rest && !FixedTextUnits(text, decimals, units)) return false;
  // As AddToCell: nothing added leaves the cell as it is.
  if (units == 0 && !(cell.size() > 0 && cell.data[0] == '-')) return true;
  std::string sum;
  if (!SumOfFixedTexts(cell.view(), text, decimals,
                       format == TCellFormat::Two ? kExactCentsDouble : kExactTenthsFloat, sum))
    return false;
  cell.assign(sum);
  return true;
}

}  // namespace

void detail::AddCellText(TTotalCell& cell, std::string_view text, TCellFormat format) {
  if (!AddByUnits(cell, text, format)) AddToCell(cell, CellValue(text), format);
}

bool detail::AddTextToCell(TTotalCell& cell, std::string_view text, TCellFormat format) {
  if (AddByUnits(cell, text, format)) return true;
  long double v = 0;
  if (!TotalTextValue(text, v)) return false;
  AddToCell(cell, v, format);
  return true;
}

}  // namespace vorn
