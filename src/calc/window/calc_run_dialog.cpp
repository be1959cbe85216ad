/*
 * Routes the calculation's questions and messages to modal boxes and its progress to the shared
 * message window, for as long as the object lives.
 */
#include "calc/window/calc_run_dialog.h"

#include "app/msg_window.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// before_ is read ahead of SetCalcDialog; afterwards it would hold this object. Nested dialogs
// must be destroyed in reverse order.
TWindowCalcDialog::TWindowCalcDialog() : before_(CalcDialog()) { SetCalcDialog(this); }

TWindowCalcDialog::~TWindowCalcDialog() {
  CloseProgress();
  if (CalcDialog() == this) SetCalcDialog(before_);
}

bool TWindowCalcDialog::ConfirmYesCancel(const std::string& text) {
  return ui::MessageDlg(text, ui::mtWarning, ui::mbYesCancel) == ui::mrYes;
}

bool TWindowCalcDialog::AskYesNo(const std::string& text) {
  return ui::MessageDlg(text, ui::mtWarning, ui::mbYesNo) == ui::mrYes;
}

void TWindowCalcDialog::ShowInformation(const std::string& text) {
  ui::MessageDlg(text, ui::mtInformation, ui::mbOK);
}

void TWindowCalcDialog::ShowProgressLines(const std::vector<std::string>& lines, bool red) {
  // Three lines "a", "b", "c" open the window with "b"; fewer than two give an empty text.
  if (!MsgWindow) OpenMsgWindow(lines.size() > 1 ? lines[1] : std::string(), false);
  if (!MsgWindow) return;
  MsgWindow->MsgBox.SetFontColor(red ? gfx::clRed : gfx::clBlack);
  MsgWindow->MsgBox.Lines().Assign(lines);
  MsgWindow->Repaint();
}

void TWindowCalcDialog::CloseProgress() { CloseMsgWindow(); }

}  // namespace vorn
