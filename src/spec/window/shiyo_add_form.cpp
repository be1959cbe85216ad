/*
 * Builds a form whose whole client area is one string grid, left without any contents.
 */
#include "spec/window/shiyo_add_form.h"

namespace vorn {

TShiyoAddForm::TShiyoAddForm(platform::ui::TForm* owner) : platform::ui::TForm("ShiyoAddForm", owner) {
  SetCaption("ShiyoAddForm");
  SetBounds(0, 0, 400, 300);
  StringGrid1.Name = "StringGrid1";
  StringGrid1.SetAlign(platform::ui::alClient);
}

}  // namespace vorn
