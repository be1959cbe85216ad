// The fourteen formula grids of the formula window: the inline editor laid
// over a cell, its keys and its way from cell to cell and grid to grid, the
// memo columns, the type strips and the earthwork item lists.
#include <iterator>

#include "app/bar_field_caret.h"
#include "app/program_tables.h"
#include "openings/window/opt_cal_window.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The grids in the order Enter runs through them; after the last, btNext.
const int kGridChain[kOptGridCount] = {
    kGridConcrete, kGridFormwork, kGridRebar, kGridWeld, 4, 7, 6, 5, 13, 9, 8, 10, 11, 14};

// Gives the grid Enter goes to after `code`, so 4 leads to 7 and 5 to 13. The loop stops one short
// of the end, so the last grid, 14, gives 0, as does a code that is not in the chain;
// MoveCellEditor takes 0 as the sign to go to btNext.
int NextGridInChain(int code) {
  for (std::size_t i = 0; i + 1 < std::size(kGridChain); ++i)
    if (kGridChain[i] == code) return kGridChain[i + 1];
  return 0;
}

bool IsMemoColumn(int code, int col) {
  return ((code == kGridConcrete || code == kGridFormwork) && col == 5) || (code == kGridRebar && col == 8);
}

// The editor's length limit in a column (the memo field's capacity, the bar
// names, the kind and count numbers). A formula, multiplier or count is
// typed whole: one longer than its cell is refused on Enter naming the
// length, where a limit here would cut it into another, wrong formula.
int EditorLimit(int code, int col) {
  if (IsMemoColumn(code, col)) return 12;
  // Tested before the rule for column 1, so a formula or multiplier that stands in column 1 is not
  // limited either. A limit of 0 lets the edit take text of any length.
  if (col == FormulaColumn(code) || col == MultiplierColumn(code)) return 0;
  if (col == 1) return code == kGridRebar || code == kGridWeld ? 4 : 3;
  if (code == kGridRebar && col >= 3 && col <= 5) return 2;
  return 0;
}

}  // namespace

// The rightmost column the editor visits, where Enter turns to the next row and Left and Right
// wrap. With the memo hidden it stops before the result column; with it shown it is the memo
// column.
int TOptCal::LastEditColumn(int code) const {
  if (code == kGridConcrete || code == kGridFormwork) return MemoShown(code) ? 5 : 3;
  if (code == kGridRebar) return MemoShown(code) ? 8 : 6;
  return 2;
}

void TOptCal::sgrConCalClick(int code) {
  // While the building grid is current, clicks and keys in the formula grids are dropped, so the
  // current grid stays as it is.
  if (Model.CurGrid == kGridBuilding) return;
  Model.CurGrid = code;
  GridClickCell();
}

void TOptCal::sgrConCalKeyDown(int code, int& key, ui::TShiftState shift) {
  if (Model.CurGrid == kGridBuilding) return;
  if (key == ui::VK_F1 && code <= kGridRebar) {
    key = 0;
    ToggleMemo(code);
    return;
  }
  if (key == ui::VK_TAB && (shift & ui::ssCtrl)) {
    key = 0;
    GoToNextPart();
    return;
  }
  // Any other key is swallowed here and just opens the editor on the grid's cell; the character
  // itself is not typed into it.
  key = 0;
  Model.CurGrid = code;
  GridClickCell();
}

void TOptCal::GridClickCell() {
  ui::TStringGrid* grid = Grid(Model.CurGrid);
  if (!grid) return;
  int col = grid->Col();
  // A value above 100 carries a column to open in place of the grid's own: 103 opens column 3.
  // OpenCellEditor then writes the plain column back, so the request holds for one opening.
  if (EditCol > 100) col = EditCol - 100;
  OpenCellEditor(col, grid->Row());
}

void TOptCal::PlaceGridEditor(int col, int row) {
  const int code = Model.CurGrid;
  ui::TStringGrid* grid = Grid(code);
  ui::TEdit* editor = GridEditor(code);
  // The cell is selected before its rectangle is read: selecting can scroll the grid, and a
  // rectangle taken earlier would put the editor in the wrong place.
  grid->SetRow(row);
  grid->SetCol(col);
  const ui::TRect cell = grid->CellRect(col, row);
  editor->SetBounds(grid->Left() + cell.Left, grid->Top() + cell.Top, grid->ColWidths(col), grid->RowHeights(row) + 2);
  editor->SetMaxLength(EditorLimit(code, col));
  // Only the memo columns take Japanese input.
  editor->SetImeMode(IsMemoColumn(code, col));
  editor->SetVisible(true);
  editor->BringToFront();
}

// Moves the open editor along with its cell when the grid scrolls. Its size and text stay, and a
// grid that is not the current one, or whose editor is hidden, is left alone.
void TOptCal::FollowGridScroll(int code) {
  ui::TStringGrid* grid = Grid(code);
  ui::TEdit* editor = GridEditor(code);
  if (!grid || !editor || !editor->Visible() || code != Model.CurGrid) return;
  const ui::TRect cell = grid->CellRect(EditCol, EditRow);
  // Still open, and still checked on every way out, while out of sight.
  if (cell.Width() <= 0) editor->SetBounds(-editor->Width() - 1, -editor->Height() - 1, editor->Width(), editor->Height());
  else editor->SetBounds(grid->Left() + cell.Left, grid->Top() + cell.Top, editor->Width(), editor->Height());
}

void TOptCal::OpenCellEditor(int col, int row) {
  const int code = Model.CurGrid;
  ui::TStringGrid* grid = Grid(code);
  ui::TEdit* editor = GridEditor(code);
  // Row 0 holds headings (the earthwork lists write theirs there), so editing starts at column 1,
  // row 1.
  if (!grid || !editor || col < 1 || row < 1) return;
  PlaceGridEditor(col, row);
  const std::string text = grid->Cells(col, row);
  editor->SetText(text);
  editor->SetFocus();
  // In these columns the old text is selected, so typing replaces it. Elsewhere the caret goes to
  // the end to continue the text, except in bar columns, where PlaceBarFieldCaret sets it.
  const bool selectAll =
      ((code == kGridConcrete || code == kGridFormwork) && col == 1) || (code == kGridRebar && col >= 3 && col <= 5);
  if ((code == kGridRebar || code == kGridWeld) && col == 1) {
    PlaceBarFieldCaret(*editor);
  } else if (selectAll) {
    editor->SelectAll();
  } else {
    editor->SetSelStart(static_cast<int>(text.size()));
    editor->SetSelLength(0);
  }
  // Set after the focus has moved: StoreCellEditor finds its cell through EditCol and EditRow, so
  // an editor left by SetFocus must still find its own cell there.
  EditCol = col;
  EditRow = row;
}

void TOptCal::edGrid1KeyDown(int code, int& key, ui::TShiftState shift) {
  if (key == ui::VK_F1 && code <= kGridRebar) {
    key = 0;
    ToggleMemo(code);
    return;
  }
  if (key == ui::VK_TAB && (shift & ui::ssCtrl)) {
    key = 0;
    GoToNextPart();
    return;
  }
  Model.CurGrid = code;
  CellEditorKey(key, shift);
}

void TOptCal::CellEditorKey(int& key, ui::TShiftState shift) {
  ui::TEdit* editor = GridEditor(Model.CurGrid);
  if (!editor) return;
  const int col = EditCol;
  const int row = EditRow;
  const int length = static_cast<int>(editor->Text().size());
  switch (key) {
    case ui::VK_RETURN:
      key = 0;
      // A refused text keeps the editor on its cell, as the move depends on the store.
      if (StoreCellEditor(Model.CurGrid)) MoveCellEditor(col, row, TMove::Enter);
      return;
    case ui::VK_LEFT:
      // Left leaves the cell when the caret or selection starts at 0; otherwise the key stays with
      // the edit and moves the caret.
      if (editor->SelStart() != 0) return;
      key = 0;
      MoveCellEditor(col, row, TMove::Left);
      return;
    case ui::VK_RIGHT:
      // Right leaves the cell once the selection reaches the end of the text. With 5 characters, a
      // caret at 3 moves on inside the text, while a caret at 5, or all 5 selected, goes to the
      // next cell.
      if (editor->SelStart() + editor->SelLength() < length) return;
      key = 0;
      MoveCellEditor(col, row, TMove::Right);
      return;
    case ui::VK_UP:
      key = 0;
      MoveCellEditor(col, row, TMove::Up);
      return;
    case ui::VK_DOWN:
      key = 0;
      MoveCellEditor(col, row, TMove::Down);
      return;
    case ui::VK_DELETE:
      // Plain Delete stays with the edit; with Shift it empties the editor and resets the whole
      // row in the model.
      if (!(shift & ui::ssShift)) return;
      key = 0;
      editor->SetText("");
      Model.ResetRow(row);
      return;
    default:
      return;
  }
}

// Works out the target cell and opens the editor there. In the concrete grid Enter runs 1, 2, 3
// and then to column 1 of the next row; with the memo shown it runs 1, 2, 3, 5. Left and Right
// wrap within the row, and Up and Down stop at the first and last row.
void TOptCal::MoveCellEditor(int col, int row, TMove move) {
  const int code = Model.CurGrid;
  const int last = LastEditColumn(code);
  const int lastRow = GridRowCount(code);
  const int result = ResultColumn(code);
  // While the memo shows, the result column is passed over.
  auto next = [&](int c) { return ++c == result && MemoShown(code) ? c + 1 : c; };
  // From memo column 5 the step back lands on result column 4, which has no width then, and so
  // goes on to 3.
  auto previous = [&](int c) { return --c == result && MemoShown(code) ? c - 1 : c; };
  switch (move) {
    case TMove::Enter:
      if (col >= last && row >= lastRow) {
        const int following = NextGridInChain(code);
        if (following == 0) {
          btNext.SetFocus();
          return;
        }
        // OpenCellEditor takes its grid and editor from CurGrid, so the change of grid comes
        // first.
        Model.CurGrid = following;
        OpenCellEditor(1, 1);
        return;
      }
      if (col >= last) {
        col = 1;
        ++row;
      } else {
        col = next(col);
      }
      break;
    case TMove::Up:
      if (row > 1) --row;
      break;
    case TMove::Down:
      if (row < lastRow) ++row;
      break;
    case TMove::Left:
      col = col <= 1 ? last : previous(col);
      break;
    case TMove::Right:
      col = col >= last ? 1 : next(col);
      break;
  }
  OpenCellEditor(col, row);
}

// Hands the editor's text to the model and tells whether the cell may be left. Without an editor
// or grid there is nothing to refuse, so the answer is true.
bool TOptCal::StoreCellEditor(int code) {
  ui::TEdit* editor = GridEditor(code);
  ui::TStringGrid* grid = Grid(code);
  if (!editor || !grid) return true;
  Model.CurGrid = code;
  if (Model.EnterCell(EditCol, EditRow, editor->Text())) {
    // The cell is read back so that the editor shows the text as the grid holds it after the
    // store.
    editor->SetText(grid->Cells(EditCol, EditRow));
    return true;
  }
  // A refused bar: the editor shows the bar the row keeps, as the cell does,
  // ready for the size typed next; another refused text stays to be mended.
  if (EditCol == 1 && (code == kGridRebar || code == kGridWeld)) {
    editor->SetText(grid->Cells(EditCol, EditRow));
    PlaceBarFieldCaret(*editor);
  }
  return false;
}

void TOptCal::edGrid1Exit(int code) {
  // What the editor held was stored on the way out (OnLeaveCheck).
  if (ui::TEdit* editor = GridEditor(code)) editor->SetVisible(false);
}

// ---- Memo columns
// -----------------------------------------------------------------

void TOptCal::ToggleMemo(int code) {
  // The result and memo columns share one width: the column coming into view takes it from the
  // other, which then goes to 0. The width must be copied before it is zeroed, or both columns
  // would vanish. A code other than concrete or formwork gets the rebar button, so callers pass
  // codes up to kGridRebar.
  ui::TStringGrid* grid = Grid(code);
  ui::TButton* button = code == kGridConcrete ? &btConMemo : code == kGridFormwork ? &btKataMemo : &btIronMemo;
  const int result = ResultColumn(code);
  const int memo = result + 1;
  memoShown_[code] = !memoShown_[code];
  if (memoShown_[code]) {
    grid->SetColWidths(memo, grid->ColWidths(result));
    grid->SetColWidths(result, 0);
    button->SetCaption("Rt");
  } else {
    grid->SetColWidths(result, grid->ColWidths(memo));
    grid->SetColWidths(memo, 0);
    button->SetCaption("ﾒﾓ");
  }
}

void TOptCal::btConMemoClick() { ToggleMemo(kGridConcrete); }
void TOptCal::btKataMemoClick() { ToggleMemo(kGridFormwork); }
void TOptCal::btIronMemoClick() { ToggleMemo(kGridRebar); }

// ---- Type strips
// -------------------------------------------------------------------

void TOptCal::ScrollStrip(ui::TStringGrid& strip, int step) {
  // Just the sign of `step` counts; the distance is fixed at five. From 1 the strip goes to 6, 11
  // and so on up to 96, where 101 would pass 100 and it stays at 96. Going back, anything below 6
  // becomes 1.
  int left = strip.LeftCol();
  if (step < 0) {
    left = left < 6 ? 1 : left - 5;
  } else {
    left = left + 5 > 100 ? 96 : left + 5;
  }
  strip.SetLeftCol(left);
}

void TOptCal::Panel6Click() { ScrollStrip(sgrConName, -5); }
void TOptCal::Panel7Click() { ScrollStrip(sgrConName, 5); }
void TOptCal::Panel9Click() { ScrollStrip(sgrKataName, -5); }
void TOptCal::Panel10Click() { ScrollStrip(sgrKataName, 5); }

// ---- Earthwork items
// ---------------------------------------------------------------

void TOptCal::CloseItemLists() {
  lbxChgBuzai.SetVisible(false);
  lbxSlitType.SetVisible(false);
}

void TOptCal::btChgNClick(int slot) {
  // A second press of a button, whichever slot it belongs to, closes the open list instead of
  // opening another.
  if (lbxChgBuzai.Visible() || lbxSlitType.Visible()) {
    CloseItemLists();
    return;
  }
  // The list shows the items as the shown part has them (the slit lengths
  // only for walls).
  for (int i = 0; i < kChgBuzaiItems; ++i) lbxChgBuzai.Items.Set(i, Model.ChgBuzaiItems[i]);
  ui::TStringGrid& grid = *EarthGrids[slot - 1];
  // One list serves all the slots: it is moved into the panel of the slot pressed, and chgSlot_
  // tells the click handlers which slot the choice is for. Slots count from 1, the arrays from 0.
  lbxChgBuzai.SetParent(EarthPanels[slot - 1].get());
  lbxChgBuzai.SetBounds(21, 1, grid.Width() - 21, grid.Height() - 2);
  lbxChgBuzai.SetVisible(true);
  lbxChgBuzai.BringToFront();
  lbxChgBuzai.SetItemIndex(0);
  chgSlot_ = slot;
}

void TOptCal::lbxChgBuzaiClick() {
  const int index = lbxChgBuzai.ItemIndex();
  if (index < 0 || chgSlot_ < 1) return;
  const int item = index + 1;
  const bool slit = item == 11 || item == 12;
  // Refused before anything is written, so the slot keeps its former item and heading, and the
  // list stays open for another choice.
  if (slit && Model.CurPart != 7) {
    ShowMessage("指定不可");
    return;
  }
  const int code = GridOfSlot(chgSlot_);
  SetCellText(code, 1, 0, Model.ChgBuzaiItems[index] + "計算式");
  lbxChgBuzai.SetVisible(false);
  Model.CurOpt.SlotItems[chgSlot_ - 1] = item;
  // Items 11 and 12 need a slit type as well, so a second list opens in the same place; for the
  // others the choice is complete.
  if (!slit) return;
  ui::TStringGrid& grid = *EarthGrids[chgSlot_ - 1];
  lbxSlitType.SetParent(EarthPanels[chgSlot_ - 1].get());
  lbxSlitType.SetBounds(21, 1, grid.Width() - 21, grid.Height() - 2);
  lbxSlitType.SetVisible(true);
  lbxSlitType.BringToFront();
}

void TOptCal::lbxSlitTypeClick() {
  const int index = lbxSlitType.ItemIndex();
  if (index < 0 || chgSlot_ < 1) return;
  const std::string name = lbxSlitType.Items[index];
  const std::int32_t item = Model.CurOpt.SlotItems[chgSlot_ - 1];
  // A stored item outside 1 to kChgBuzaiItems gives an empty text rather than a read outside the
  // table.
  const std::string itemText = item >= 1 && item <= kChgBuzaiItems ? Model.ChgBuzaiItems[item - 1] : std::string();
  // Replaces the heading lbxChgBuzaiClick has just written with the item's text followed by the
  // slit type.
  SetCellText(GridOfSlot(chgSlot_), 1, 0, itemText + name);
  lbxSlitType.SetVisible(false);
  Model.CurOpt.SlotSlitTypes[chgSlot_ - 1] = name;
}

}  // namespace vorn
