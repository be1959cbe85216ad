#pragma once
// TShiyoAddForm (form "ShiyoAddForm"): an empty grid that the specification
// window's 追加 shows and closes; it changes nothing.

#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TShiyoAddForm : public platform::ui::TForm {
 public:
  explicit TShiyoAddForm(platform::ui::TForm* owner);
  platform::ui::TStringGrid StringGrid1{this};
};

}  // namespace vorn
