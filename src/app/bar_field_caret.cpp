/*
 * Selects the whole text when it names a bar; otherwise sets the caret behind it.
 */
#include "app/bar_field_caret.h"

#include "app/typed_bar_name.h"

namespace vorn {

void PlaceBarFieldCaret(platform::ui::TEdit& field) {
  const std::string text = field.Text();
  if (!IsNoBarText(text)) {
    field.SelectAll();
    return;
  }
  field.SetSelStart(static_cast<int>(text.size()));
  // Length 0 leaves no selection, so typing adds to the text.
  field.SetSelLength(0);
}

void PlaceBarFieldCaret(platform::ui::TComboBox& field) {
  const std::string text = field.Text();
  if (!IsNoBarText(text)) field.SelectAll();
  else field.SetSelStart(static_cast<int>(text.size()));
}

}  // namespace vorn
