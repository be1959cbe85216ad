#pragma once
// The formula window (計算式) without its controls: the entry store with the
// rules that take typed head fields and grid cells into the work copy, the
// formula check and the result of a grid row, the entry operations behind
// the window's buttons, the printed formula list of a part, and the
// formulas generated from a stair or parapet section. The window shows,
// asks and focuses through TOptCalView (opt_cal_view.h).
//
// Files: entry_field_rules.cpp (head fields and grid cells),
// formula_check.cpp (check and row result), entry_operations.cpp
// (register, page, initialise, erase, showing the entry),
// formula_print.cpp, formula_generation.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/formula.h"
#include "app/input_checks.h"
#include "openings/formula/opt_cal_view.h"
#include "openings/formula/opt_grids.h"
#include "openings/opt_entry_store.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

inline constexpr int kChgBuzaiItems = 19;

class TOptCalModel : public TOptEntryStore {
 public:
  explicit TOptCalModel(TOptCalView& view);
  TOptCalModel(const TOptCalModel&) = delete;
  TOptCalModel& operator=(const TOptCalModel&) = delete;

  TOptCalView& View;
  std::int32_t CurGrid = 0;   // grid of the cell being entered (opt_grids.h)
  bool SilentErase = false;   // set only while formulas are generated
  TFormula Formula1;          // A/a, B/b, C/c of the entry; t the bar diameter in m
  TShiyoTypeRec ShiyoTypeCopy{};  // "ShiyoTypeNew.vrn": concrete kind names
  // lbxChgBuzai: the earthwork and sub-base items 1 ... 19 at index 0 ... 18.
  std::array<std::string, kChgBuzaiItems> ChgBuzaiItems;

  // Fills ChgBuzaiItems from RangeBelow (items 6 ... 8 and 13 ... 19).
  void FillChgBuzaiItems();

  // ---- Head fields: the rule applied on Enter and on leaving. A text that
  // is no number where one is needed gives the conversion message, stores
  // nothing and returns nullopt; otherwise the text the field shows. A name
  // longer than the entry keeps is told alike.
  std::optional<std::string> ReadEntryName(const std::string& text);
  std::optional<std::string> ReadMultiplier(const std::string& text);
  // The chosen item's text, empty when none is chosen; returns the item to show.
  int ReadFloorFrom(const std::string& chosen);
  // `fromText`: the text of cbFromFL, taken when nothing is chosen.
  int ReadFloorTo(const std::string& chosen, const std::string& fromText);
  std::optional<std::string> ReadVariableA(const std::string& text);
  std::optional<std::string> ReadVariableB(const std::string& text);
  std::optional<std::string> ReadVariableC(const std::string& text);
  std::optional<std::string> ReadAnchorFactor(const std::string& text);
  std::optional<std::string> ReadLapFactor(const std::string& text);
  std::optional<std::string> ReadExtraFactor(const std::string& text);
  void ReadMemo(const std::string& text);

  // The bar the typed text names (TypedBarRow: "D13", "DD13" or "13").
  // Found: stored as the weld threshold (threshold mode) or as the bar of
  // row `row` of CurGrid; not found: nothing stored. Returns BarNameOf of
  // what was found ("D" when nothing).
  std::string LookUpBarName(const std::string& text, int row, bool thresholdMode);
  // The bar cell of the rebar and weld grids, and 圧 (the weld threshold):
  // an empty text or "D" alone leaves it without a bar; a text that names
  // no bar is refused with a message (nullopt, nothing stored). Returns the
  // text the field shows.
  std::optional<std::string> ReadRowBar(const std::string& text, int row);
  std::optional<std::string> ReadWeldThreshold(const std::string& text);
  void StoreWeldThreshold(std::int32_t bar);
  void StoreRowBar(std::int32_t bar, int row);

  // ---- Grid cells (row index from 0; the grid row is row + 1).
  std::optional<std::string> ReadConcreteKind(const std::string& text, int row);
  std::optional<std::string> ReadFormworkKind(const std::string& text, int row);
  std::optional<std::string> ReadAnchorCount(const std::string& text, int row);
  std::optional<std::string> ReadJointCount(const std::string& text, int row);
  std::optional<std::string> ReadExtraCount(const std::string& text, int row);
  // Keep the first 25 (formula) or 15 (multiplier, bar count, weld count)
  // bytes in row `row` of CurGrid.
  void StoreRowFormula(const std::string& text, int row);
  void StoreRowMultiplier(const std::string& text, int row);
  void StoreRowMemo(const std::string& text, int row);
  // Enter in cell (col, grid row) of CurGrid: the column's rule, the cell
  // text and the row result. False when the cell refused the text (the
  // editor stays); true when the editor moves on.
  bool EnterCell(int col, int gridRow, const std::string& text);
  // Shift+Delete: the row's cells and bytes reset, its result recomputed.
  void ResetRow(int gridRow);
  // Recomputes the result cell of row `row` of CurGrid from its cells.
  void ShowRowResult(int row);

  // ---- Formula check and row result.
  // The text typed in column `col` (the formula or the multiplier, bar count
  // or weld count column of CurGrid) of row `row`, read as the calculation
  // reads that cell: the accepted text, "DEL" for an empty one, empty when
  // refused (after its message).
  std::string CheckFormulaText(const std::string& text, int col, int row);
  // The quantity of a row of CurGrid with three decimals: the figure the
  // calculation writes on the row's line for the entry counted once
  // (option_quantity.h); 0 for a row whose texts do not read.
  std::string RowResultValue(const std::string& formula, const std::string& multiplier, int row);
  // The value RowResultValue formats (the joint count of generation uses it).
  float RowResultNumber(const std::string& formula, const std::string& multiplier, int row, bool warn);
  std::int32_t BarDiameterOf(int row) const;
  static std::int32_t WeldThresholdDiameter(std::int32_t bar);

  // ---- Entry operations.
  void CountNamedEntry();
  void ShowPartCounts();
  void ShowCurrentPart();
  void RegisterAndAdvance();
  void GoToNewEntry();
  void InitEntry();
  void EraseEntry();
  void RemoveEntryRecord();
  void DecrementPartCount();
  // The window's button sequences.
  void NextEntry();      // btNext, F7
  void BackEntry();      // btBack, F1
  void ForeEntry();      // btFore, F2
  // A part button or Ctrl+Tab: the shown part saved, the other loaded.
  void ChangePart(std::int32_t part, const std::string& workDir);
  // Closing: a counted entry registered, the part saved.
  void CloseEntries(const std::string& workDir);

  // ---- Copies (entry_copies.cpp).
  // "他の部位からのコピー実行" after its question: the entries of part
  // `source` (with a misc part's parapet and balcony sections) added to the
  // shown part's, or in place of them; the files are written at once and a
  // new entry is shown.
  void CopyFromPart(std::int32_t source, bool overwrite, const std::string& workDir);
  // The items of "同部位間コピー": name + "(" + floors + ")" + memo per entry.
  std::vector<std::string> CopyItems() const;
  // Entry `index` of the part copied into the entry shown, which keeps its
  // name and position; a source's section becomes a copy of the entry's own.
  void CopyEntryWithinPart(std::int32_t index);

  // ---- Showing the entry.
  void ShowEntryHead();
  void ShowEntryGrids();
  void ClearGridCells();
  // Sets A/a, B/b, C/c of Formula1 to the values of an entry.
  void SetFormulaVariables(const TOptRec& rec);

  // ---- Printing (formula_print.cpp).
  void PrintPartFormulas(std::int32_t part);
  // "印刷" after the print dialog: a counted entry registered, the part
  // saved and read again, then printed.
  void PrintShownPart(const std::string& workDir);

  // ---- Generation from sections (formula_generation.cpp).
  void GenerateStairFormulas();
  void GenerateParapetFormulas();
  // Enters one generated cell through the cell rules.
  void PutGeneratedCell(const std::string& text, int grid, int col, int row);
  // "計算式作成": clear the entry silently, generate, link the section.
  void MakeSectionFormulas();

 private:
  // The quantity of row `row` of CurGrid as the calculation computes it
  // (option_quantity.h) for the entry counted once; throws TEEvaluateError
  // where the calculation would stop.
  double CalculatedRowFigure(const std::string& formula, const std::string& multiplier, int row);
  std::optional<std::string> ReadTypedBar(const std::string& text, int row, bool thresholdMode);
  std::optional<std::string> ReadRowCount(const std::string& text, int row, std::int32_t TOptRebarRow::*field);
  std::optional<std::string> ReadVariable(const std::string& text, float& value, const char* upper,
                                          const char* lower);
  std::optional<std::string> ReadFactor(const std::string& text, std::int32_t& value);
  // A generated formula longer than its cell holds is refused, naming the memo.
  void PutGeneratedFormula(const std::string& text, int grid, int col, int row, const std::string& memo);
  void PutRebarLine(int& row, std::int32_t bar, std::int32_t count, const std::string& length,
                    const std::string& memo);
};

}  // namespace vorn
