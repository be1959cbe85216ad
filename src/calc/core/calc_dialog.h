#pragma once
// What the calculation needs of the user while a run goes on: confirmation
// boxes (Yes/Cancel and Yes/No), information boxes and the progress window's
// lines. The estimating-rules window implements it with message boxes and
// the progress window and installs itself while it is open; tests install a
// scripted one. Every calculation therefore runs without a display.

#include <string>
#include <vector>

namespace vorn {

class TCalcDialog {
 public:
  virtual ~TCalcDialog() = default;
  // Shows the text with the buttons Yes and Cancel; true for Yes.
  virtual bool ConfirmYesCancel(const std::string& text) = 0;
  // A warning with the buttons Yes and No; true for Yes. A dialog that
  // cannot ask throws TCalcError rather than guessing an answer.
  virtual bool AskYesNo(const std::string& text);
  // An information box with OK.
  virtual void ShowInformation(const std::string& text);
  // Opens the progress window, or rewrites it when it is open, with the
  // lines in black or in red, and repaints it at once.
  virtual void ShowProgressLines(const std::vector<std::string>& lines, bool red);
  // Closes the progress window; nothing when none is open.
  virtual void CloseProgress();
};

// Installs the dialog the calculation asks through (nullptr removes it).
void SetCalcDialog(TCalcDialog* dialog);
TCalcDialog* CalcDialog();

// Asks through the installed dialog. A question with no dialog installed is a
// fault of the caller and throws TCalcError rather than guessing an answer.
bool CalcConfirm(const std::string& text);
bool CalcAskYesNo(const std::string& text);
// Shown through the installed dialog; dropped when none is installed.
void CalcInform(const std::string& text);
void CalcProgress(const std::vector<std::string>& lines, bool red);
void CalcProgressClose();

}  // namespace vorn
