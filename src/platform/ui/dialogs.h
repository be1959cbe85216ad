#pragma once
// The colour dialog and the print dialog. Tests answer them through a hook.

#include <functional>
#include <string>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

class TColorDialog : public TObject {
 public:
  TColor Color = gfx::clBlack;
  // Shows the dialog starting at Color; true and the new Color when confirmed.
  bool Execute();
};

// Chooses the printer (the system's printers and the PDF printer) and the
// paper orientation of the program-wide printer.
class TPrintDialog : public TObject {
 public:
  bool Execute();
};

// Test hook: answers a dialog instead of showing it; gets the dialog
// ("TColorDialog" or "TPrintDialog" as kind) and returns whether it was confirmed.
using TDialogHook = std::function<bool(const std::string& kind, TObject& dialog)>;
void SetDialogHook(TDialogHook hook);

}  // namespace vorn::platform::ui
