// The hoop sheet's keys and the shape and tie-bar choices beside it on the
// column and pedestal pages.

#include "app/number_format.h"
#include "lists/hoop_sheet.h"
#include "lists/window/list_menu.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace ui = platform::ui;

void TListMenu::WireHoopInput() {
  for (std::int32_t line = 1; line <= 6; ++line)
    for (std::int32_t field = 1; field <= 8; ++field)
      if (auto* e = dynamic_cast<ui::TEdit*>(ControlNamed(HoopEditName(field, line)))) {
        e->OnKeyDown = [this](ui::TObject* sender, int& key, ui::TShiftState) { edHoopKei1KeyDown(sender, key); };
        e->OnLeaveCheck = [this, e](ui::TObject*, bool& accept) { accept = StoreHoopEdit(*e); };
        // Esc on a text refused gives it up: the box shows the line's value.
        e->UseShownTextAsStored();
      }
  rgCHoop.OnClick = [this](ui::TObject*) { rgCHoopClick(); };
  rgGHoop.OnClick = [this](ui::TObject*) { rgGHoopClick(); };
  rgHabaRange.OnClick = [this](ui::TObject*) { rgHabaRangeClick(); };
  if (auto* g = dynamic_cast<ui::TRadioGroup*>(ControlNamed("rgBCHaba")))
    g->OnClick = [this](ui::TObject*) { rgBCHabaClick(); };
}

void TListMenu::edHoopKei1KeyDown(ui::TObject* sender, int& key) {
  auto* edit = dynamic_cast<ui::TEdit*>(sender);
  std::int32_t field = 0, line = 0;
  if (edit == nullptr || !HoopEditPlace(edit->Name, field, line)) return;
  switch (key) {
    case ui::VK_SPACE:
      if (field != 2) return;
      // Nothing is stored before Enter; the blank itself is not typed.
      edit->SetText(platform::text::FindText(edit->Text(), "本") == std::string::npos ? "本" : "@");
      MoveHoopCursor(Lists, *this, field, line, kHoopStay);
      key = 0;
      break;
    case ui::VK_RETURN: {
      if (!StoreHoopEdit(*edit)) return;  // told; the focus stays
      if (field == 1 && edit->Text() == "D") {
        // A line without a bar is done: on to the next line, after the last to 登録.
        if (line == 6) {
          btNext.SetFocus();
          return;
        }
        field = 8;
      }
      MoveHoopCursor(Lists, *this, field, line, kHoopNext);
      break;
    }
    case ui::VK_UP: MoveHoopCursor(Lists, *this, field, line, kHoopUp); break;
    case ui::VK_DOWN: MoveHoopCursor(Lists, *this, field, line, kHoopDown); break;
    case ui::VK_LEFT: MoveHoopCursor(Lists, *this, field, line, kHoopLeft); break;
    case ui::VK_RIGHT: MoveHoopCursor(Lists, *this, field, line, kHoopRight); break;
    default: return;
  }
  RedrawPictures(false);
}

bool TListMenu::StoreHoopEdit(ui::TEdit& edit) {
  std::int32_t field = 0, line = 0;
  if (!HoopEditPlace(edit.Name, field, line)) return true;
  const auto shown = StoreHoopField(Lists, *this, field, line, edit.Text());
  if (!shown) {
    // The message was shown; a refused bar box shows the bar its line keeps,
    // its size selected as when the cursor comes to the box, so the size
    // typed next replaces it.
    if (const THoopLine* h = field == 1 ? HoopLineOfEdit(Lists, line) : nullptr) {
      edit.SetText(BarNameOf(h->Dia, 0));
      MoveHoopCursor(Lists, *this, field, line, kHoopStay);
    }
    return false;
  }
  edit.SetText(*shown);
  RedrawPictures(false);
  return true;
}

void TListMenu::rgCHoopClick() { StoreHoopShapeC(Lists, rgCHoop.ItemIndex()); }
void TListMenu::rgGHoopClick() { StoreHoopShapeG(Lists, rgGHoop.ItemIndex()); }
void TListMenu::rgHabaRangeClick() { StoreHabaRange(Lists, rgHabaRange.ItemIndex()); }

void TListMenu::rgBCHabaClick() {
  if (auto* g = dynamic_cast<ui::TRadioGroup*>(ControlNamed("rgBCHaba"))) StoreBCHaba(Lists, g->ItemIndex());
}

}  // namespace vorn
