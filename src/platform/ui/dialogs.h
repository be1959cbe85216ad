#pragma once
// The colour dialog and the print dialog. Tests answer them through a hook.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

class TColorDialog : public TObject {
 public:
  TColor Color = gfx::clBlack;
  // Shows the dialog starting at Color; true and the new Color when confirmed.
  bool Execute();
};

// What the print dialog offers of the paper's orientation, so that it shows
// the orientation the pages will print in:
// - Choice: the printer's orientation, for the user to change; what prints
//   after the dialog follows it;
// - LandscapeOnly: pages laid out for landscape alone; the dialog turns the
//   printer to landscape, shows it and offers no other;
// - EachReportItsOwn: the reports that follow each print in their own
//   orientation; the dialog offers none.
enum class TPrintOrientationOffer { Choice, LandscapeOnly, EachReportItsOwn };

// Chooses the printer (a CUPS queue or the PDF printer) and, as offered, the
// paper orientation of the program-wide printer, in the form
// TPrintDialogForm ("PrintDialog").
class TPrintDialog : public TObject {
 public:
  explicit TPrintDialog(TPrintOrientationOffer orientation = TPrintOrientationOffer::Choice)
      : Orientation(orientation) {}
  TPrintOrientationOffer Orientation;
  bool Execute();
};

// Test hook: answers a dialog instead of showing it; gets the dialog
// ("TColorDialog" or "TPrintDialog" as kind) and returns whether it was
// confirmed, or nothing to let the dialog show as it would.
using TDialogHook = std::function<std::optional<bool>(const std::string& kind, TObject& dialog)>;
void SetDialogHook(TDialogHook hook);

}  // namespace vorn::platform::ui
