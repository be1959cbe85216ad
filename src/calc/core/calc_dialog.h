#pragma once
// What the calculation needs of the user while a run goes on: a confirmation
// box with the buttons Yes and Cancel. The estimating-rules window implements
// it with a message box and installs itself while it is open; tests install a
// scripted one. Every calculation therefore runs without a display.

#include <string>

namespace vorn {

class TCalcDialog {
 public:
  virtual ~TCalcDialog() = default;
  // Shows the text with the buttons Yes and Cancel; true for Yes.
  virtual bool ConfirmYesCancel(const std::string& text) = 0;
};

// Installs the dialog the calculation asks through (nullptr removes it).
void SetCalcDialog(TCalcDialog* dialog);
TCalcDialog* CalcDialog();

// Asks through the installed dialog. A question with no dialog installed is a
// fault of the caller and throws TCalcError rather than guessing an answer.
bool CalcConfirm(const std::string& text);

}  // namespace vorn
