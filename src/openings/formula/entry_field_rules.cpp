// The rules that take a typed head field or grid cell into the work copy of
// the entry. A value reaches the entry only through these, on Enter or when
// the user leaves the field.
#include <cstring>
#include <string_view>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn {

namespace {

// Turns text typed in the head fields and grid cells into values of the work entry CurOpt. The
// readers with an optional result parse first, report a refusal through View.ShowMessage and
// return nothing, so a refused text leaves CurOpt as it was; otherwise they store the value and
// return the text to show. EnterCell picks the reader from CurGrid and the column, writes the
// accepted text to the grid and refreshes the row's result where the value feeds it. ShowRowResult
// reads formula and multiplier back from the screen, so cells must be written before it runs.
constexpr const char* kConcreteKindMissing = "該当するコンクリート種類が登録されていません。";
constexpr const char* kFormworkKindMissing = "該当する型枠種類が登録されていません。";

// A formula or count longer than its cell keeps.
std::string FormulaLengthMessage(std::size_t capacity) {
  return "式は" + ByteLimitWords(capacity, TLimitDigits::Half) + "で入力して下さい";
}

// Position (from 0) of the first floor list item equal to the text; the
// items list the floor names from the top floor down. -1 when none is.
int FloorItemOf(const std::string& text) {
  // FloorNames counts from the bottom floor at 1, the list from the top at 0. With five floors,
  // item 0 is FloorNames[5] and item 4 is FloorNames[1].
  for (int i = 0; i < FloorCount && i < kMaxFloors; ++i) {
    if (FloorNames[FloorCount - i] == text) return i;
  }
  return -1;
}

}  // namespace

std::optional<std::string> TOptCalModel::ReadEntryName(const std::string& text) {
  // The length is compared in bytes and before anything is assigned, so a name that is too long
  // leaves the old one in place.
  if (text.size() > CurOpt.Name.kCapacity) {
    View.ShowMessage(NameLengthMessage(CurOpt.Name.kCapacity));
    return std::nullopt;
  }
  // A blank name is stored as "***", so confirming an empty field still names the entry and lets
  // it be counted.
  const std::string shown = text.empty() ? std::string("***") : text;
  CurOpt.Name = shown;
  // Naming is what makes a new entry part of the list count; for an entry already counted this
  // call changes nothing.
  CountNamedEntry();
  return shown;
}

std::optional<std::string> TOptCalModel::ReadMultiplier(const std::string& text) {
  std::int32_t value = 0;
  if (!TryTextToInt(text, value)) {
    View.ShowMessage(IntegerConversionMessage(text));
    return std::nullopt;
  }
  CurOpt.Multiplier = value;
  // The typed text itself is padded for display, not the parsed number, so leading zeros stay
  // visible.
  return PadLeft(text, 3);
}

int TOptCalModel::ReadFloorFrom(const std::string& chosen) {
  // An empty choice skips the search and goes straight to the default floor below.
  const int item = chosen.empty() ? -1 : FloorItemOf(chosen);
  if (item >= 0) {
    // Item and floor number mirror each other: with five floors, item 1 gives floor 4, and the
    // return line turns 4 back into item 1.
    CurOpt.FloorFrom = FloorCount - item;
  } else {
    // Without a matching floor, parts 1 to 5 start at floor 1 and the other parts at floor 2.
    CurOpt.FloorFrom = CurPart >= 1 && CurPart <= 5 ? 1 : 2;
  }
  return FloorCount - CurOpt.FloorFrom;
}

int TOptCalModel::ReadFloorTo(const std::string& chosen, const std::string& fromText) {
  // An empty upper floor takes the text of the lower one. If that is not in the list either,
  // CurOpt.FloorFrom is used, so ReadFloorFrom has to run first for the fallback to be current.
  const int item = FloorItemOf(chosen.empty() ? fromText : chosen);
  CurOpt.FloorTo = item >= 0 ? FloorCount - item : CurOpt.FloorFrom;
  return FloorCount - CurOpt.FloorTo;
}

std::optional<std::string> TOptCalModel::ReadVariable(const std::string& text, float& value, const char* upper,
                                                      const char* lower) {
  long double v = 0;
  if (!TryTextToFloat(text, v)) {
    View.ShowMessage(FloatConversionMessage(text));
    return std::nullopt;
  }
  // The reference points into CurOpt. The evaluator gets the value after narrowing to float, so
  // formulas calculate with the same figure the entry keeps.
  value = static_cast<float>(v);
  // Formulas may use either case and the evaluator is given each name separately; setting only one
  // would leave the other at its earlier value.
  Formula1.SetVariable(upper, value);
  Formula1.SetVariable(lower, value);
  return Num_Str3(value);
}

std::optional<std::string> TOptCalModel::ReadVariableA(const std::string& text) {
  return ReadVariable(text, CurOpt.A, "A", "a");
}

std::optional<std::string> TOptCalModel::ReadVariableB(const std::string& text) {
  return ReadVariable(text, CurOpt.B, "B", "b");
}

std::optional<std::string> TOptCalModel::ReadVariableC(const std::string& text) {
  return ReadVariable(text, CurOpt.C, "C", "c");
}

std::optional<std::string> TOptCalModel::ReadFactor(const std::string& text, std::int32_t& value) {
  std::int32_t v = 0;
  if (!TryTextToInt(text, v)) {
    View.ShowMessage(IntegerConversionMessage(text));
    return std::nullopt;
  }
  // The field is written through the reference only after the parse succeeded, so a bad text keeps
  // the earlier factor.
  value = v;
  return PadLeft(text, 3);
}

std::optional<std::string> TOptCalModel::ReadAnchorFactor(const std::string& text) {
  return ReadFactor(text, CurOpt.AnchorFactor);
}

std::optional<std::string> TOptCalModel::ReadLapFactor(const std::string& text) {
  return ReadFactor(text, CurOpt.LapFactor);
}

std::optional<std::string> TOptCalModel::ReadExtraFactor(const std::string& text) {
  return ReadFactor(text, CurOpt.ExtraFactor);
}

void TOptCalModel::ReadMemo(const std::string& text) { CurOpt.Memo = text; }

std::string TOptCalModel::LookUpBarName(const std::string& text, int row, bool thresholdMode) {
  const std::int32_t found = TypedBarRow(text);
  // An unknown name stores nothing and yields the name of bar 0. ReadTypedBar refuses such a text
  // before it gets here; the formula generation calls this method directly and sees no message.
  if (found == 0) return BarNameOf(0, 0);
  if (thresholdMode) {
    StoreWeldThreshold(found);
  } else {
    StoreRowBar(found, row);
  }
  return BarNameOf(found, 0);
}

std::optional<std::string> TOptCalModel::ReadTypedBar(const std::string& text, int row, bool thresholdMode) {
  // This test has to come before the lookup: "no bar" is a valid entry stored as 0, while a 0 from
  // TypedBarRow means the name is unknown and is refused.
  if (IsNoBarText(text)) {
    if (thresholdMode) {
      StoreWeldThreshold(0);
    } else {
      StoreRowBar(0, row);
    }
    return BarNameOf(0, 0);
  }
  if (TypedBarRow(text) == 0) {
    View.ShowMessage(kBarNotRegistered);
    return std::nullopt;
  }
  return LookUpBarName(text, row, thresholdMode);
}

std::optional<std::string> TOptCalModel::ReadRowBar(const std::string& text, int row) {
  return ReadTypedBar(text, row, false);
}

std::optional<std::string> TOptCalModel::ReadWeldThreshold(const std::string& text) {
  // The row is a placeholder; in threshold mode the bar goes to the entry's WeldThreshold and no
  // row is touched.
  return ReadTypedBar(text, 0, true);
}

void TOptCalModel::StoreWeldThreshold(std::int32_t bar) { CurOpt.WeldThreshold = bar; }

void TOptCalModel::StoreRowBar(std::int32_t bar, int row) {
  // CurGrid decides the table. With another grid current, or a row outside the table, the call has
  // no effect.
  if (CurGrid == kGridRebar && row >= 0 && row < kOptRebarRows) CurOpt.RebarRows[row].Bar = bar;
  if (CurGrid == kGridWeld && row >= 0 && row < kOptWeldRows) CurOpt.WeldRows[row].Bar = bar;
}

std::optional<std::string> TOptCalModel::ReadConcreteKind(const std::string& text, int row) {
  // Kind 0 is written as "*", so an empty cell means the same as a typed "*".
  std::string shown = text.empty() ? std::string("*") : text;
  std::int32_t number = 0;
  if (shown != "*") {
    if (!TryTextToInt(shown, number)) {
      View.ShowMessage(IntegerConversionMessage(shown));
      return std::nullopt;
    }
    // Kinds beyond the 100 names of the table are as unregistered as empty ones.
    if (number > 0 && (number > 100 || ShiyoTypeCopy.ConTypeNames[number - 1].empty())) {
      View.ShowMessage(kConcreteKindMissing);
      // The variable number still holds the unregistered kind here; the test for "*" below keeps
      // it from being stored and writes 0 instead.
      shown = "*";
    }
  }
  // Outside the table the text is still checked and returned, but nothing is stored.
  if (row < 0 || row >= kOptConcreteRows) return shown;
  if (shown.find('*') != std::string::npos || shown == "0") {
    CurOpt.ConcreteRows[row].Kind = 0;
    return std::string("*");
  }
  CurOpt.ConcreteRows[row].Kind = number;
  return shown;
}

std::optional<std::string> TOptCalModel::ReadFormworkKind(const std::string& text, int row) {
  std::string shown = text.empty() ? std::string("1") : text;
  std::int32_t number = 0;
  if (!TryTextToInt(shown, number)) {
    View.ShowMessage(IntegerConversionMessage(shown));
    return std::nullopt;
  }
  // The range is tested before the name is looked up, because the table is indexed by number - 1
  // and a typed 0 would read before its start.
  if (number < 1 || number > 100 || KataNames[number - 1].empty()) {
    View.ShowMessage(kFormworkKindMissing);
    shown = "1";
    // Unlike the concrete kind, the number is stored directly below, so it must be reset together
    // with the shown text.
    number = 1;
  }
  if (row >= 0 && row < kOptFormworkRows) CurOpt.FormworkRows[row].Kind = number;
  return shown;
}

std::optional<std::string> TOptCalModel::ReadRowCount(const std::string& text, int row,
                                                      std::int32_t TOptRebarRow::*field) {
  const std::string t = text.empty() ? std::string("0") : text;
  std::int32_t number = 0;
  if (!TryTextToInt(t, number)) {
    View.ShowMessage(IntegerConversionMessage(t));
    return std::nullopt;
  }
  // The member pointer selects which count of the row is written, so the three count columns share
  // one parse and one range check.
  if (row >= 0 && row < kOptRebarRows) CurOpt.RebarRows[row].*field = number;
  // The text is rebuilt from the number, so "007" comes back as "7" and an empty cell as "0".
  return std::to_string(number);
}

std::optional<std::string> TOptCalModel::ReadAnchorCount(const std::string& text, int row) {
  return ReadRowCount(text, row, &TOptRebarRow::AnchorCount);
}

std::optional<std::string> TOptCalModel::ReadJointCount(const std::string& text, int row) {
  // The joint column is kept in LapCount, the same field the formula generation fills with its
  // calculated joints.
  return ReadRowCount(text, row, &TOptRebarRow::LapCount);
}

std::optional<std::string> TOptCalModel::ReadExtraCount(const std::string& text, int row) {
  return ReadRowCount(text, row, &TOptRebarRow::ExtraCount);
}

void TOptCalModel::StoreRowFormula(const std::string& text, int row) {
  // A null pointer means the grid and row have no such cell, and the text is dropped. Length is
  // not checked here: EnterCell and PutGeneratedFormula compare it with the cell's capacity
  // beforehand.
  if (ShortString<25>* f = FormulaField(CurOpt, CurGrid, row)) f->assign(text);
}

void TOptCalModel::StoreRowMultiplier(const std::string& text, int row) {
  if (ShortString<15>* m = MultiplierField(CurOpt, CurGrid, row)) m->assign(text);
}

void TOptCalModel::StoreRowMemo(const std::string& text, int row) {
  // Grids without a memo column match none of the three tests, so nothing is stored for them.
  if (row < 0) return;
  if (CurGrid == kGridConcrete && row < kOptConcreteRows) CurOpt.ConcreteRows[row].Memo = text;
  if (CurGrid == kGridFormwork && row < kOptFormworkRows) CurOpt.FormworkRows[row].Memo = text;
  if (CurGrid == kGridRebar && row < kOptRebarRows) CurOpt.RebarRows[row].Memo = text;
}

// Returns false when the text is refused, leaving both the cell on screen and the stored value
// alone. True means the cursor may move on, also for columns that take no input.
bool TOptCalModel::EnterCell(int col, int gridRow, const std::string& text) {
  // Grid row 0 is the heading, so grid row 1 is element 0 of the stored rows.
  const int row = gridRow - 1;
  const int grid = CurGrid;
  auto show = [&](const std::optional<std::string>& shown, bool result) {
    if (!shown) return false;
    View.SetCellText(grid, col, gridRow, *shown);
    if (result) ShowRowResult(row);
    return true;
  };

  if (col == FormulaColumn(grid) || col == MultiplierColumn(grid)) {
    // The cell keeps so many bytes: a longer text is refused whole, never
    // cut into another formula.
    const std::size_t capacity = CellCapacity(grid, col);
    if (text.size() > capacity) {
      View.ShowMessage(FormulaLengthMessage(capacity));
      return false;
    }
    // An empty result means refused. A cleared cell still passes, because CheckFormulaText answers
    // "DEL" for empty text; for that reason the typed text is stored below and not the returned
    // one.
    const std::string checked = CheckFormulaText(text, col, row);
    if (checked.empty()) return false;
    if (col == FormulaColumn(grid)) {
      StoreRowFormula(text, row);
    } else {
      StoreRowMultiplier(text, row);
    }
    // The new text must be on screen before the result is refreshed, since ShowRowResult reads the
    // cells and not CurOpt.
    View.SetCellText(grid, col, gridRow, text);
    ShowRowResult(row);
    return true;
  }
  if (grid == kGridConcrete && col == 1) return show(ReadConcreteKind(text, row), false);
  if (grid == kGridFormwork && col == 1) return show(ReadFormworkKind(text, row), false);
  if ((grid == kGridRebar || grid == kGridWeld) && col == 1) {
    // The bar decides the rebar row's diameter, so its result follows.
    return show(ReadRowBar(text, row), grid == kGridRebar);
  }
  // The counts are part of the row handed to the rebar quantity, so the result is refreshed after
  // each of these three columns.
  if (grid == kGridRebar && col == 3) return show(ReadAnchorCount(text, row), true);
  if (grid == kGridRebar && col == 4) return show(ReadJointCount(text, row), true);
  if (grid == kGridRebar && col == 5) return show(ReadExtraCount(text, row), true);
  if (((grid == kGridConcrete || grid == kGridFormwork) && col == 5) || (grid == kGridRebar && col == 8)) {
    StoreRowMemo(text, row);
    View.SetCellText(grid, col, gridRow, text);
    return true;
  }
  return true;  // a result column: Enter only moves on
}

void TOptCalModel::ResetRow(int gridRow) {
  const int row = gridRow - 1;
  const int grid = CurGrid;
  if (row < 0 || row >= GridRowCount(grid)) return;
  if (grid == kGridConcrete || grid == kGridFormwork) {
    View.SetCellText(grid, 1, gridRow, grid == kGridConcrete ? "*" : "1");
    for (int col : {2, 3, 5}) View.SetCellText(grid, col, gridRow, "");
    // Concrete and formwork rows have the same type, so one reference serves both tables.
    TOptConcreteRow& r = grid == kGridConcrete ? CurOpt.ConcreteRows[row] : CurOpt.FormworkRows[row];
    // Clearing bytes like this relies on the row types staying plain data; a member such as
    // std::string would be corrupted by it.
    std::memset(&r, 0, sizeof r);
  } else if (grid == kGridRebar) {
    View.SetCellText(grid, 1, gridRow, "D");
    View.SetCellText(grid, 2, gridRow, "");
    for (int col : {3, 4, 5}) View.SetCellText(grid, col, gridRow, "0");
    for (int col : {6, 7, 8}) View.SetCellText(grid, col, gridRow, "");
    std::memset(&CurOpt.RebarRows[row], 0, sizeof(TOptRebarRow));
  } else if (grid == kGridWeld) {
    View.SetCellText(grid, 1, gridRow, "D");
    View.SetCellText(grid, 2, gridRow, "");
    std::memset(&CurOpt.WeldRows[row], 0, sizeof(TOptWeldRow));
  } else if (IsEarthGrid(grid)) {
    View.SetCellText(grid, 1, gridRow, "");
    View.SetCellText(grid, 2, gridRow, "");
    std::memset(&EarthSlot(CurOpt, SlotOfGrid(grid))[row], 0, sizeof(TOptEarthRow));
  }
  // This runs last because the result is computed from the cells just reset and, for rebar, from
  // the cleared row.
  ShowRowResult(row);
}

void TOptCalModel::ShowRowResult(int row) {
  const int grid = CurGrid;
  // A result column of 0 marks a grid without results.
  if (ResultColumn(grid) == 0 || row < 0 || row >= GridRowCount(grid)) return;
  const std::string formula = View.CellText(grid, FormulaColumn(grid), row + 1);
  const std::string multiplier = View.CellText(grid, MultiplierColumn(grid), row + 1);
  View.SetCellText(grid, ResultColumn(grid), row + 1, RowResultValue(formula, multiplier, row));
}

}  // namespace vorn
