/*
 * Changes the specification tables in memory only; storing them is left to the caller. The two
 * type-grid fills turn the number typed by the user into the stored number, which is one less. The
 * column and sub-page edits copy whole page records as bytes through CopyRecord, so every field of
 * a record moves together, its grade name included. Column and row numbers outside the editable
 * range leave the data unchanged.
 */
#include "spec/shiyo_table_edits.h"

#include <cstring>

#include "app/input_checks.h"
#include "app/program_tables.h"
#include "spec/shiyo_page_rows.h"
#include "spec/shiyo_page_view.h"

namespace vorn {

namespace {

// Must agree with the record that PageRecordBytes points to, as copies and clears rely on it. The
// default serves pages R, S and D, which share one slab record.
std::size_t PageRecordSize(int page) {
  switch (page) {
    case kShiyoPageF: return sizeof(TShiyoFRec);
    case kShiyoPageFC: return sizeof(TShiyoFCRec);
    case kShiyoPageFG: return sizeof(TShiyoFGRec);
    case kShiyoPageC: return sizeof(TShiyoCRec);
    case kShiyoPageG: return sizeof(TShiyoGRec);
    case kShiyoPageW: return sizeof(TShiyoWRec);
    default: return sizeof(TShiyoSlabRec);
  }
}

void CopyRecord(const TShiyoCell& from, TShiyoCell& to, int page) {
  // memmove also allows source and target to be the same record, as when a column is pasted onto
  // itself.
  std::memmove(PageRecordBytes(to, page), PageRecordBytes(from, page), PageRecordSize(page));
}

bool UsableType(const TShiyoTypeRec& types, int focus, const std::string& value, std::int32_t& v) {
  if (!TryTextToInt(value, v)) return false;
  if (focus == kFocusShiyoType) return v >= 1 && v <= 5;
  // The range is tested first so that v - 1 is a valid index when the name is looked up.
  return v >= 1 && v <= 100 && !types.ConTypeNames[v - 1].empty();
}

// Part and floor are 0-based here, unlike in SpecNoOf. The reference lets both fills write either
// table.
std::int32_t& TypeField(TShiyoTypeRec& types, int focus, int part, int floor) {
  return focus == kFocusShiyoType ? types.SpecNo[part][floor] : types.ConKind[part][floor];
}

}  // namespace

bool CopyTypeRight(TShiyoTypeRec& types, int focus, int col, int row, const std::string& value) {
  std::int32_t v = 0;
  if (!UsableType(types, focus, value, v) || row < 1 || row > 100) return false;
  // The typed number is 1-based, so "3" is stored as 2. From column 9 there is nothing to fill,
  // and the result is still true.
  for (int c = col + 1; c <= 9; ++c) TypeField(types, focus, TypeGridPart(c), row - 1) = v - 1;
  return true;
}

bool CopyTypeDown(TShiyoTypeRec& types, int focus, int col, int row, const std::string& value) {
  std::int32_t v = 0;
  const int part = TypeGridPart(col);
  if (!UsableType(types, focus, value, v) || part < 0) return false;
  // Stops at the building's floors as well as at the array's 100. From row 2 with FloorCount 5,
  // rows 3 to 5 are filled, at indexes 2 to 4.
  for (int r = row + 1; r <= FloorCount && r <= 100; ++r) TypeField(types, focus, part, r - 1) = v - 1;
  return true;
}

void PasteGradeColumn(TShiyoData& data, int page, int spec, int subPage, int from, int to) {
  // Column 0 may be copied from but not pasted over.
  if (to < 1 || to >= kShiyoGradeColumns || from < 0 || from >= kShiyoGradeColumns) return;
  TShiyoCell& target = data.Cell(to, spec, subPage);
  // Taken by value, since the copy below overwrites the text at offset 0, where each page record
  // keeps its grade name.
  const TShiyoText name = PageText(target, page, 0);
  CopyRecord(data.Cell(from, spec, subPage), target, page);
  PageText(target, page, 0) = name;
}

void DeleteGradeColumn(TShiyoData& data, int page, int spec, int subPage, int column) {
  if (column < 1 || column >= kShiyoGradeColumns) return;
  // Must run upwards: deleting column 7 copies 8 to 7 and then 9 to 8. Downwards, column 9 would
  // spread over all of them.
  for (int k = column; k + 1 < kShiyoGradeColumns; ++k)
    CopyRecord(data.Cell(k + 1, spec, subPage), data.Cell(k, spec, subPage), page);
  std::memset(PageRecordBytes(data.Cell(kShiyoGradeColumns - 1, spec, subPage), page), 0, PageRecordSize(page));
}

void CopySubPage(TShiyoData& data, int page, int spec, int from, int to) {
  if (from == to) return;
  // Grade names are part of the records, so the target sub-page takes them over too.
  for (int k = 0; k < kShiyoGradeColumns; ++k) CopyRecord(data.Cell(k, spec, from), data.Cell(k, spec, to), page);
}

void CopySpecification(TShiyoData& data, int from, int to, bool coefficients) {
  if (from == to) return;
  // A cell holds the records of all nine pages, so one assignment copies them together.
  for (int k = 0; k < kShiyoGradeColumns; ++k)
    for (int t = 0; t < kShiyoSubPages; ++t) data.Cell(k, to, t) = data.Cell(k, from, t);
  // Designated names are kept outside the cells and need their own copy.
  for (int t = 0; t < kShiyoSubPages; ++t)
    for (int p = 1; p <= kShiyoPageCount; ++p) data.DesignatedName(p, to, t) = data.DesignatedName(p, from, t);
  if (!coefficients) return;
  for (int s = 0; s < kShiyoSymbolCount; ++s) {
    data.Symbols[to][s] = data.Symbols[from][s];
    for (int g = 0; g < kShiyoGradeRows; ++g) data.SymbolValues[to][s][g] = data.SymbolValues[from][s][g];
  }
  for (int g = 0; g < kShiyoGradeRows; ++g) data.SymbolGrades[to][g] = data.SymbolGrades[from][g];
}

void DeleteCoefficientRow(TShiyoData& data, int spec, int row) {
  if (row < 0 || row >= kShiyoGradeRows) return;
  // A grade and its values are tied only by the row index g, so both move in the same step. The
  // symbols head the other axis and stay.
  for (int g = row; g + 1 < kShiyoGradeRows; ++g) {
    data.SymbolGrades[spec][g] = data.SymbolGrades[spec][g + 1];
    for (int s = 0; s < kShiyoSymbolCount; ++s) data.SymbolValues[spec][s][g] = data.SymbolValues[spec][s][g + 1];
  }
  // Without this the last row would remain as a second copy of the one above it.
  data.SymbolGrades[spec][kShiyoGradeRows - 1].clear();
  for (int s = 0; s < kShiyoSymbolCount; ++s) data.SymbolValues[spec][s][kShiyoGradeRows - 1].clear();
}

}  // namespace vorn
