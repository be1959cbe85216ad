#pragma once
// The data table of the composite-member window (Panel56 at the right of
// the plan, StringGrid4): the records the current mode has entered, all of
// them or those of the picked member, with row deletion (Shift+Delete), a
// few values corrected in place, the specification of a thickening read
// out by hovering its row and changed through the specification panel.
// The fill itself is headless (edit/data_table.h).

#include <cstdint>
#include <string>
#include <vector>

#include "composite/window/edit/data_table.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/containers.h"

namespace vorn {

class Tcomplex;

class TComplexTablePanel {
 public:
  explicit TComplexTablePanel(Tcomplex& w);

  Tcomplex& W;
  platform::ui::TLabel lblTitle, lblFloor, lblCount, lblNote;
  platform::ui::TRadioGroup rgScope;  // 全データ表示 / この…のﾃﾞｰﾀのみ表示
  platform::ui::TMemo memoNote;
  platform::ui::TButton btnMemberErase, btnFloorErase;
  platform::ui::TLabel lblDeleteNote1, lblDeleteNote2;

  TGridRowMap GridRowMap;

  bool IsOpen() const;
  // Fills the grid and the panel's texts for EditMode; repaints the plan.
  void ShowComplexDataGrid();
  void Open();
  void Close();
  // 変更終了's part: caption "仕様変更", the state off, 変更決定 hidden.
  void EndSpecChange();

  // Handlers.
  void btnDataShowClick();
  void btnTableCloseClick();
  void rgScopeClick();
  void StringGrid4KeyDown(int& key, platform::ui::TShiftState shift);
  // The cell the grid is on, stored as Enter stores it, and the table shown
  // again; false after the message of a value refused.
  bool StoreTableCell();
  // Whether the cell opens to typing; a key typed into a cell that keeps no
  // typed value is told why, not dropped without a word.
  bool StringGrid4CanEditCell(int col, int row, const std::string& typed);
  void StringGrid4MouseMove(int x, int y);
  void StringGrid4MouseUp();
  void btnSpecChangeClick();

 private:
  void MarkChangeRow();
  // Column 0 numbered again (no "*変更"), and the note memo's read-out of
  // the current row rewritten for the state of the change.
  void NumberRows();
  void RefreshReadout();
  void ShowHoverReadout(std::int32_t index, int row);
  // The note memo's read-out of thickening `index`, shown on grid row `row`.
  void WriteReadout(std::int32_t index, int row);
  void HighlightSlitWall(std::int32_t index);
  std::vector<std::string> KindItems(bool concrete) const;
};

// Builds the panel's controls, wires the table's handlers and the window's
// hooks (ShowComplexDataGrid, CloseDataTable, EndSpecChange, ﾃﾞｰﾀ表示).
void InstallComplexTable(Tcomplex& w);

}  // namespace vorn
