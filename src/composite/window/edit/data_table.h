#pragma once
// The data table of the composite-member window, without the window: the
// rows of the current mode's list (thickenings of the current floor, the
// openings placed on its walls, or the slits of the floor of the shown
// wall), the map from table rows back to the list, the row deletion and the
// cell edits of the table, and the specification read-out of a thickening.
//
// The row map remembers the mode and floor it was filled for and the length
// of the list: after the shown floor changed, a key on the old map must not
// act on another floor's list (the window refills instead).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"

namespace vorn {

inline constexpr int kTableColumns = 8;
inline constexpr int kTableRows = 100;  // rows of the grid before a long list widens it
// Display choice: all records, or only those of SelectedMember.
inline constexpr std::int32_t kTableScopeAll = 1;
inline constexpr std::int32_t kTableScopeMember = 2;

inline constexpr char kLengthUnitMessage[] = "長さの単位はｍです";
// A slit position typed that is no code 0 to 7 (also a line of the table's note).
inline constexpr char kSlitPositionMessage[] = "位置の入力は、０から７の数値で行います。";

using TTableRow = std::array<std::string, kTableColumns>;

struct TGridRowMap {
  std::int32_t Mode = 0;          // EditMode of the fill (0: nothing mapped)
  std::int32_t Floor = 0;         // floor whose list was shown
  std::size_t ListSize = 0;       // length of that list at the fill
  std::vector<std::int32_t> Rows; // list index of data row r + 1
  // The list index of grid row `row`, or -1 for the header and empty rows.
  std::int32_t IndexOf(int row) const;
  // The map still describes the list the model holds now.
  bool Current(const TComplexModel& m) const;
};

// What ShowComplexDataGrid writes for one fill.
struct TDataTable {
  std::int32_t Mode = 0;                 // 0: the mode shows no table (nothing is written)
  std::int32_t Floor = 0;                // floor of the list
  std::string Title;                     // "梁打増し", "壁開口", "構造スリット"
  std::string ScopeItem;                 // the display choice's second item
  std::string MemberEraseCaption;        // "この梁のみﾃﾞｰﾀ抹消" / "この壁のみﾃﾞｰﾀ抹消"
  std::string NoteLine;
  bool SpecChangeShown = false;          // 仕様変更 (mode 1)
  std::int32_t ListCount = 0;            // records of the mode's list, whatever the scope
  TTableRow Header;
  bool HeaderCornerWritten = true;       // mode 3 writes the corner only for one member
  std::vector<TTableRow> Rows;           // data rows 1, 2, ...
  std::vector<std::string> Memo;         // the note memo (slit notes in mode 3)
  TGridRowMap Map;
  // Rows the grid needs: 100, or count + 1 for a list of 100 records or more.
  int GridRows(int current) const;
};

// The floor whose list the current mode shows: CurFloor in modes 1 and 2,
// ViewFloor in mode 3; 0 when the mode shows no table or ViewFloor is no floor.
std::int32_t TableFloor(const TComplexModel& m);

// The fill of the table for EditMode with display scope 1 or 2.
TDataTable BuildDataTable(const TComplexModel& m, std::int32_t scope);

// Shift+Delete on `row`: removes the mapped record. False (nothing changed)
// on the header, an empty row or a map that is not current.
bool DeleteTableRecord(TComplexModel& m, const TGridRowMap& map, int row);

// Whether cell (col, row) keeps what is typed into it: SL差, 側面厚 and 長さ
// of a thickening, 位置 and ｽﾘｯﾄ長 of a slit, on a row of the current list.
// Every other cell shows what the records hold, and typing there would
// only be given up at the next fill.
bool TableCellTakesInput(const TComplexModel& m, const TGridRowMap& map, int col, int row);
// Why a key typed into a cell that takes no input is not taken.
std::string TableCellNoInputMessage(const TGridRowMap& map, int row);

// Enter in cell (col, row) with the cell's text.
struct TCellEntry {
  bool Changed = false;           // a record took the value
  bool RecalcMashi = false;       // a typed length: the floor's thickenings are recomputed with it
  std::string Message;            // refusal to show (the record kept its value)
  std::string Cell;               // what the cell shows at once (before the refill)
};
TCellEntry EnterTableCell(TComplexModel& m, const TGridRowMap& map, int col, int row, const std::string& text);

// The specification read-out of a thickening for the note memo. `conKinds`
// and `kataKinds` are the items of the two kind boxes; a stored kind of -1
// is set to 0 in the record first.
std::vector<std::string> MashiSpecReadout(TMashiconRec& rec, int gridRow, const std::vector<std::string>& conKinds,
                                          const std::vector<std::string>& kataKinds, bool specChangeOn);

}  // namespace vorn
