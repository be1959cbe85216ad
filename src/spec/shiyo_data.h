#pragma once
// The specification set of a project (or of the shared copy) in memory, and
// the four operations that load and save it. The specification window holds
// one TShiyoData; the calculation keeps its own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "spec/shiyo_fg_hokyo_record.h"
#include "spec/shiyo_file_records.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

using TShiyoFgHokyoSet = std::array<TShiyoFgHokyoRec, kShiyoSpecs>;

struct TShiyoData {
  TShiyoData();

  TShiyoTypeRec ShiyoTypes{};
  // Names of specifications 1..10 at index 0..9; 6..10 are never stored.
  TShiyoName ShiyoNames[10]{};
  // Page records, one cell of nine records per [grade column][spec][sub-page].
  std::vector<TShiyoCell> PageTables;
  // Designated names (指定名称) [spec][sub-page][page-1].
  TShiyoNameBlock DesignatedNames{};
  platform::text::ShortString<5> Symbols[kShiyoSpecs][kShiyoSymbolCount]{};
  TShiyoGradeText SymbolValues[kShiyoSpecs][kShiyoSymbolCount][kShiyoGradeRows]{};
  TShiyoGradeText SymbolGrades[kShiyoSpecs][kShiyoGradeRows]{};
  TShiyoName CountItemNames[10]{};  // N0..N9, one set for all specifications
  TShiyoBigCFormula BigCFormulaFG[kShiyoSpecs]{};
  TShiyoBigCFormula BigCFormulaG[kShiyoSpecs]{};
  // The grade list offered for the coefficient table (at most 100 are stored).
  std::vector<std::string> GradeList;

  TShiyoCell& Cell(int gradeColumn, int spec, int subPage);
  const TShiyoCell& Cell(int gradeColumn, int spec, int subPage) const;
  TShiyoDesignatedName& DesignatedName(int page, int spec, int subPage);
  const TShiyoDesignatedName& DesignatedName(int page, int spec, int subPage) const;
};

// "仕様" followed by the slot number (1..10).
std::string DefaultShiyoName(int slot);

// The joint reinforcement of specifications 1..5, shared by the specification
// window, the joint dialog and the calculation.
extern TShiyoFgHokyoSet ShiyoFgHokyo;
// Folder of the copy that the window's loads and saves go to.
extern std::string ShiyoDir;

// The operations work on the files in `dir` (the work folder for the project
// copy, the data folder for the shared copy). Errors throw
// platform::fs::RecordFileError; the operation ends at that file, files
// written before it stay written, fields read before it stay read. A file
// shorter than its layout is refused before anything of it is taken.

// "ShiyoTypeNew.vrn" and "ShiyoNameReg3X.vrn".
void SaveShiyoTypes(const TShiyoData& data, std::string_view dir);
// "ShiyoKikaku3XX.vrn", "ShiyoListBox.vrn", "ShiyoFgHokyo3X.vrn", "ShiyoBigCFormula3X.vrn".
void SaveShiyoTables(const TShiyoData& data, const TShiyoFgHokyoSet& fgHokyo, std::string_view dir);
void LoadShiyoTypes(TShiyoData& data, std::string_view dir);
// Clears and reads the page tables, symbol tables and count-item names (with
// the older table files as fallbacks), then the joint records and the
// big-column conditions.
void LoadShiyoTables(TShiyoData& data, TShiyoFgHokyoSet& fgHokyo, std::string_view dir);
// The grade list of "ShiyoListBox.vrn" (a count above 100 reads 100 items);
// empty when the file is missing.
std::vector<std::string> ReadShiyoGradeList(std::string_view dir);

// Conversions of the older table files' cells into the current cell.
TShiyoCell ConvertShiyoCell3X(const std::uint8_t* cell);    // kShiyoCell3XSize bytes
TShiyoCell ConvertShiyoCellNew2(const std::uint8_t* cell);  // kShiyoCellNew2Size bytes

}  // namespace vorn
