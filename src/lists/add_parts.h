#pragma once
// The additional part (追加部) of the entry being edited, in the list
// window's three grids "sgrAddC" (concrete, grid 1), "sgrAddK" (formwork,
// grid 2) and "sgrAddT" (rebar, grid 3): showing the ten lines, checking a
// typed formula, computing the result column, storing a committed cell and
// moving the cell editor ("edAdd1".."edAdd3") through the grids. The cell
// being edited is EditCol, EditRow (program-wide); row r holds line r - 1.
//
//   column   1 kind / diameter   2 formula   3 multiplier / count
//            4 result            5 memo (shown instead of the result)

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_spec_names.h"
#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

inline constexpr std::int32_t kAddGridConcrete = 1;
inline constexpr std::int32_t kAddGridFormwork = 2;
inline constexpr std::int32_t kAddGridRebar = 3;

// What the additional-part editing needs of the window besides the entry.
struct TAddPartState {
  std::uint8_t AddEditMode = 0;
  std::int32_t TabGrid = 0;
  // Per grid: the memo column is shown instead of the result column.
  std::array<std::uint8_t, 3> MemoShown{};
  TSpecSymbols SpecSymbols{};
  // Kinds a line may name: the concrete kinds (without the specification's
  // own) and the formwork kinds.
  std::int32_t ConcreteKinds = 0;
  std::int32_t FormKinds = 0;
};

// "sgrAddC", "sgrAddK", "sgrAddT" and their editors by grid number.
const char* AddGridName(std::int32_t grid);
const char* AddEditName(std::int32_t grid);

// Shows the ten lines of the page's working record (pages 1..7).
void ShowAddParts(TMemberLists& m, TListView& view);
void ShowAddRow(TMemberLists& m, TListView& view, std::int32_t line);

// Computes the result of a line from the texts of its row, shows it and
// stores it: the figure the calculation makes of the line for one member
// placed once (add_part_quantity.h). A text with a dimension letter, or one
// that does not read or divides by zero, gives "##.##" and 0.
void CalcAddResult(TMemberLists& m, TListView& view, std::int32_t grid, std::int32_t line);

// The typed formula or multiplier checked for the page (symbols of the
// specifications as 1, the page's letters, "d" on the rebar grid, a trial
// evaluation); empty after the message when it is refused.
std::string CheckAddFormula(const TMemberLists& m, const TAddPartState& state, TListView& view, std::int32_t grid,
                            std::int32_t line, const std::string& text);
// A piece of a formula that equals a specification symbol becomes "1".
std::string SpecSymbolAsOne(const TAddPartState& state, const std::string& token);
// The nominal diameter in millimetres of the line's bar as BarDia_Number reads
// it (13 for "D13", 9 for "D9.5"), 0 for none.
std::int32_t AddRebarDiaMm(const TMemberLists& m, std::int32_t line);

// True when the text holds one of the letters A B C E F G H L S W (either
// case) outside double-byte characters: a member dimension the list cannot
// know, so the line has no result.
bool HasDimensionLetter(std::string_view text);
// The text with every single-byte `from` written as `to` (the bar diameter
// term: "40d" becomes "40*t").
std::string ReplaceSingleByte(std::string text, char from, const std::string& to);

// Stores the cell EditCol of a line (kind, formula, multiplier or memo).
void StoreAddCell(TMemberLists& m, const std::string& text, std::int32_t grid, std::int32_t line);
void StoreAddRebarDia(TMemberLists& m, std::int32_t dia, std::int32_t line);

// Puts the grid's editor over (col, row) with the cell's text, as a click does.
void BeginAddEdit(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t row, std::int32_t grid);
// The grid's entry routine: its current cell, or the column handed over by
// MoveAddCursor (EditCol above 100).
void EditAddCell(TMemberLists& m, TListView& view, std::int32_t grid, std::int32_t gridCol, std::int32_t gridRow);
// Move codes as the other grids: 1 next, 2 up, 3 down, 4 left, 5 right.
void MoveAddCursor(TMemberLists& m, const TAddPartState& state, TListView& view, std::int32_t col,
                   std::int32_t row, std::int32_t move, std::int32_t grid);

// A key in a grid's editor: Enter commits (a diameter that names no bar is
// refused aloud and the editing stays), arrows move (left and right only
// from the ends of the text), Shift+Delete empties the line. `text` is the
// editor's text. True when the key was used (the editor must not see it).
// kAddCellLeave checks and stores the cell as Enter does without moving on
// (the editor is left another way); `stored` tells whether the cell passed.
inline constexpr int kAddCellLeave = -1;
bool AddCellKeyDown(TMemberLists& m, const TAddPartState& state, TListView& view, int key, bool shift,
                    std::int32_t grid, const std::string& text, bool caretAtStart, bool caretAtEnd,
                    bool* stored = nullptr);

}  // namespace vorn
