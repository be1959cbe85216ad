#pragma once
// Where the caret stands when the program moves the focus into a bar field
// (Enter in the field before it): a whole size is selected, so that the
// size typed next replaces it, as after Tab; the bare "D" of no bar keeps
// the caret behind it, where the size is typed.

#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace vorn {

void PlaceBarFieldCaret(platform::ui::TEdit& field);
void PlaceBarFieldCaret(platform::ui::TComboBox& field);

}  // namespace vorn
