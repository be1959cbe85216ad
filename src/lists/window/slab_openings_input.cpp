// The openings grids of the mat-slab and slab pages: folding their panel.

#include "lists/window/list_menu.h"

namespace vorn {

namespace ui = platform::ui;

void TListMenu::ShowOpeningsPanel(std::string_view panel, bool open) {
  auto* p = dynamic_cast<ui::TPanel*>(ControlNamed(panel));
  if (p == nullptr) return;
  ui::TStringGrid& grid = p == Places["pnRPlateOpen"] ? sgrRPlateOpen : sgrSlabOpen;
  if (!open) {
    p->SetAlign(ui::alNone);
    p->SetWidth(0);
    return;
  }
  p->SetAlign(ui::alClient);
  p->Parent()->Realign();
  grid.SetAlign(ui::alNone);
  grid.SetBounds(0, 0, p->ClientWidth() / 4 * 3, p->ClientHeight());
  grid.SetDefaultColWidth((grid.Width() - 10) / 7);
  grid.SetCol(1);
  grid.SetRow(1);
}

}  // namespace vorn
