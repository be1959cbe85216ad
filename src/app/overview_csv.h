#pragma once
// The project overview "物件概要.csv": the header as a Shift-JIS text file in
// the work folder, rewritten every time the header window closes, for a
// spreadsheet; the program never reads it. Lines end with CR LF, fields are
// separated by commas without quoting, and the file ends with an empty line.

#include <string>
#include <vector>

#include "app/project_header_record.h"

namespace vorn {

inline constexpr const char kOverviewCsvFile[] = "物件概要.csv";

// The file's text for a header, the floor names (floor k at index k) and the
// labels of the GL rows (row r at index r - 1).
std::string ProjectCsvText(const TBukkenRec& header, const ShortString<10>* floorNames,
                           const std::vector<std::string>& glLabels);

// Writes the text of the program-wide header and floor names into `workDir`
// (ending in "/"). Errors throw platform::fs::RecordFileError.
void WriteProjectCsv(const std::string& workDir, const std::vector<std::string>& glLabels);

}  // namespace vorn
