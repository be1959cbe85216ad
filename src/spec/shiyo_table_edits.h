#pragma once
// Quick fills of the specification tables: right and down copies in the
// type grids, grade-column copy, paste and delete, sub-page and
// specification copies, and the rows of the coefficient table.

#include "spec/shiyo_data.h"

namespace vorn {

// ShiyoTypeFocus: the type grid the copy buttons act on.
inline constexpr int kFocusConType = 1;   // sgrConType
inline constexpr int kFocusShiyoType = 2; // sgrShiyoType

// Copies the value of (col, row) of the type grid to every column right of
// it (same floor) or every floor below it down to FloorCount (same part).
// An unusable value (not 1 ... 100 with a name, or not 1 ... 5) does nothing.
bool CopyTypeRight(TShiyoTypeRec& types, int focus, int col, int row, const std::string& value);
bool CopyTypeDown(TShiyoTypeRec& types, int focus, int col, int row, const std::string& value);

// The record of grade column `from` over grade column `to` (1 ... 9) of the
// page, specification and sub-page; the target keeps its grade name.
void PasteGradeColumn(TShiyoData& data, int page, int spec, int subPage, int from, int to);
// Removes grade column `column` (1 ... 9): the columns right of it move left
// and grade column 9 becomes empty.
void DeleteGradeColumn(TShiyoData& data, int page, int spec, int subPage, int column);
// The records of sub-page `from` over sub-page `to` of the page, all ten
// grade columns; designated names stay.
void CopySubPage(TShiyoData& data, int page, int spec, int from, int to);
// Every page record and designated name of specification `from` onto `to`;
// with coefficients also its coefficient table.
void CopySpecification(TShiyoData& data, int from, int to, bool coefficients);
// Removes grade row `row` (0 ... 29) of the coefficient table: the rows below
// move up with their values, the last becomes empty.
void DeleteCoefficientRow(TShiyoData& data, int spec, int row);

}  // namespace vorn
