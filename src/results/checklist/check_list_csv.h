#pragma once
// The check list as CSV in the work folder: the window caption (the project
// name) on the first line, then every grid row on a line of its own with
// each included cell followed by ",". The separator columns are left out.

#include <cstdint>
#include <string>

#include "results/checklist/check_list_grid.h"

namespace vorn {

// The CSV file name of view 1-6: project name + "チェックリスト(コンクリート).csv" ...
std::string CheckListCsvEnding(std::int32_t view);

// The text of the CSV of a view's grid (without the final line end).
std::string CheckListCsvText(const std::string& caption, const TTextGrid& grid, std::int32_t view);

// Writes the view's grid as WorkDir + `fileName`; platform::fs::RecordFileError
// naming the file when it cannot be written.
void CsvQuantityCheck(const std::string& fileName, const std::string& caption, const TTextGrid& grid,
                      std::int32_t view);
void CsvMemberCounts(const std::string& fileName, const std::string& caption, const TTextGrid& grid);
void CsvMemberAreas(const std::string& fileName, const std::string& caption, const TTextGrid& grid);

}  // namespace vorn
