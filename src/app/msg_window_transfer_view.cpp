/*
 * Passes the transfers' progress and error calls on to the shared progress window, message boxes
 * and application, scaling 64-bit byte counts to the gauge's 32 bits.
 */
#include "app/msg_window_transfer_view.h"

#include <cstdint>
#include <limits>

#include "app/msg_window.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

void MsgWindowTransferView::OpenProgress(const std::string& text, bool gauge, std::int64_t total) {
  scale_ = 1;
  // The divisor grows by 1024 until the total fits: 5,000,000,000 bytes give scale 1024 and a
  // gauge maximum of 4,882,812.
  const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
  while (total / scale_ > limit) scale_ *= 1024;
  OpenMsgWindow(text, gauge, static_cast<std::int32_t>(total / scale_));
}

void MsgWindowTransferView::ShowProgress(std::int64_t done) {
  // Uses the divisor OpenProgress chose, so that position and maximum stay in one unit.
  ShowMsgWindowProgress(static_cast<std::int32_t>(done / scale_));
}

void MsgWindowTransferView::CloseProgress() { CloseMsgWindow(); }

void MsgWindowTransferView::RepaintMainWindow() {
  if (ui::TForm* main = ui::Application().MainForm) main->Repaint();
}

void MsgWindowTransferView::ErrorBox(const std::string& text) { ui::MessageDlg(text, ui::mtError, ui::mbOK); }

void MsgWindowTransferView::ProcessMessages() { ui::Application().ProcessMessages(); }

void UseMsgWindowForTransfers() {
  // Static, because the pointer handed over must stay valid after this function returns.
  static MsgWindowTransferView view;
  SetTransferView(&view);
}

}  // namespace vorn
