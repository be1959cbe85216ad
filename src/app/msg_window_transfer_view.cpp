#include "app/msg_window_transfer_view.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/msg_window.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The gauge counts in int32; byte totals beyond that are capped.
std::int32_t GaugeValue(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void MsgWindowTransferView::OpenProgress(const std::string& text, bool gauge, std::int64_t total) {
  OpenMsgWindow(text, gauge, GaugeValue(total));
}

void MsgWindowTransferView::ShowProgress(std::int64_t done) { ShowMsgWindowProgress(GaugeValue(done)); }

void MsgWindowTransferView::CloseProgress() { CloseMsgWindow(); }

void MsgWindowTransferView::RepaintMainWindow() {
  if (ui::TForm* main = ui::Application().MainForm) main->Repaint();
}

void MsgWindowTransferView::ErrorBox(const std::string& text) { ui::MessageDlg(text, ui::mtError, ui::mbOK); }

void MsgWindowTransferView::ProcessMessages() { ui::Application().ProcessMessages(); }

void UseMsgWindowForTransfers() {
  static MsgWindowTransferView view;
  SetTransferView(&view);
}

}  // namespace vorn
