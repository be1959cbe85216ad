/*
 * Turns the placeholder texts that the shared bar formatters give for a blank row into empty
 * strings, so callers can skip the cell with one empty() test.
 */
#include "lists/print/bar_cell_texts.h"

#include "app/number_format.h"
#include "lists/bar_texts.h"

namespace vorn {

std::string BarCellName(const TLstBarRow& row) {
  std::string name = BarNameOf(row.Dia1, row.Dia2);
  return name == "D" ? std::string() : name;
}

std::string BarCellCount(std::int32_t kind, const TLstBarRow& row, std::int32_t slot) {
  std::string count = BarRowShownText(kind, row.Value1, row.Value2, row.DiaCount, row.Mode, slot);
  return count == "@" || count == "本" ? std::string() : count;
}

}  // namespace vorn
