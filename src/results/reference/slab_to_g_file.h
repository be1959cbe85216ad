#pragma once
// The slab-connected table saved and loaded by name ("<name>.csv" in the work
// folder): one line per data row with its eight cells each followed by ",",
// then "総計" and the total. And the CSV of the shown reference grid.

#include <string>

#include "results/text_grid.h"

namespace vorn {

extern const char kAvailNameMessage[];  // the refusal of a name with a forbidden character

// False for a name holding one of \ / : , ; * ? " < > | or a control
// character (double-byte characters whose second byte is "\" are allowed).
bool AvailNameAllowed(const std::string& name);

// The saved text of rows 1.. with columns 0 and 5 filled, "総計" + total last (no line end after it).
std::string SlabToGSaveText(const TTextGrid& grid, const std::string& total);

// The text before the first ",", removed from the line together with the ",".
std::string CutCsvField(std::string& line);

// A saved text into an emptied grid of 8 columns: each line a data row from
// row 1, the "総計" line into `total`; AvailRowCount = the rows loaded.
void LoadSlabToGText(const std::string& text, TTextGrid& grid, std::string& total);

// The CSV of the shown grid: the title, then every row (empty ones too) with
// each cell followed by ",".
std::string AvailCsvText(const std::string& title, const TTextGrid& grid);

}  // namespace vorn
