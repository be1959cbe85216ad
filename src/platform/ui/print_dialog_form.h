#pragma once
// The window of the print dialog: where a print goes (one of the desktop's
// CUPS queues, or a PDF file in the print folder of the data folder) and the
// paper's orientation, as the caller offers it (TPrintOrientationOffer). The
// PDF file is a choice of its own beside the queues, so a queue that happens
// to be named "PDF" is never mistaken for it. The queue list preselects the
// printer in use, else the one CUPS names its default; when there is no list
// the user is told why.

#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

namespace vorn::platform::ui {

class TPrintDialogForm : public TForm {
 public:
  explicit TPrintDialogForm(TPrintOrientationOffer orientation = TPrintOrientationOffer::Choice);

  TRadioGroup rgTarget;  // 0 a printer, 1 a PDF file
  TComboBox cbPrinter;   // the CUPS queues
  TRadioGroup rgOrientation;
  TButton btOK;
  TButton btCancel;

  // The choice into the program-wide printer; false (and a message) when a
  // printer is asked for but none is chosen.
  bool Apply();

 private:
  void rgTargetClick(TObject* Sender);
  void btOKClick(TObject* Sender);
  void TellListFailure();
  std::vector<std::string> queues_;
  std::string listFailure_;  // why there is no list of queues (CP932)
  TPrintOrientationOffer orientation_;
};

}  // namespace vorn::platform::ui
