// The member-list window's size grid and bar grid: their clicks, keys and
// focus, and the boxes laid over their cells.

#include <utility>

#include "app/program_tables.h"
#include "lists/grid_cursor.h"
#include "lists/size_bar_input.h"
#include "lists/window/list_menu.h"

namespace vorn {

namespace ui = platform::ui;

void TListMenu::EditSizeCell() {
  EditCol = sgrSize.Col();
  EditRow = sgrSize.Row();
  BeginSizeEdit(Lists, *this, EditCol, EditRow, kMoveUp);
}

void TListMenu::EditIronCell() {
  EditCol = sgrIron.Col();
  EditRow = sgrIron.Row();
  BeginBarEdit(Lists, *this, EditCol, EditRow, kMoveNext);
}

void TListMenu::WireSizeInput() {
  sgrSize.OnClick = [this](ui::TObject*) { EditSizeCell(); };
  sgrSize.OnKeyDown = [this](ui::TObject*, int&, ui::TShiftState) { EditSizeCell(); };
  // The box opens at the press: a question that entering the grid asks
  // takes the release, and the cell pressed must still get its box.
  sgrIron.OnMouseDown = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState, int, int) {
    if (button == ui::mbLeft) EditIronCell();
  };
  sgrIron.OnKeyDown = [this](ui::TObject*, int&, ui::TShiftState) { EditIronCell(); };
  sgrSize.OnEnter = [this](ui::TObject*) { SizeGridEntered(Lists, *this); };
  sgrIron.OnEnter = [this](ui::TObject*) {
    if (!std::exchange(barBoxToGrid_, false)) BarGridEntered(Lists, *this);
  };
  edInp.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (SizeCellKeyDown(Lists, *this, key, edInp.Text())) key = 0;
  };
  edIron1.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_RETURN || key == ui::VK_SPACE || (key >= ui::VK_LEFT && key <= ui::VK_DOWN))
      if (BarCellKeyDown(Lists, *this, key, edIron1.Text())) key = 0;
  };
  edInp.OnExit = [this](ui::TObject*) {
    edInp.SetWidth(0);
    edInp.SetHeight(0);
    edInp.SetText("0");
  };
  // Every way out of a box stores what it holds as Enter does; Esc on a
  // text refused gives it up, the box showing its cell as it opened.
  edInp.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreSizeCell(Lists, *this, edInp.Text()); };
  edIron1.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreBarCell(Lists, *this, edIron1.Text()); };
  edInp.UseShownTextAsStored();
  edIron1.UseShownTextAsStored();
  edIron1.OnExit = [this](ui::TObject*) {
    edIron1.SetWidth(0);
    barBoxToGrid_ = ActiveControl() == &sgrIron;
  };
}

}  // namespace vorn
