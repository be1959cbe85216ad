/*
 * Provides the do-nothing defaults of the transfer view, where only Beep acts, and the switch that
 * selects the current view.
 */
#include "app/transfer_view.h"

#include "platform/shell/shell.h"

namespace vorn {

void TransferView::OpenProgress(const std::string&, bool, std::int64_t) {}
void TransferView::ShowProgress(std::int64_t) {}
void TransferView::CloseProgress() {}
void TransferView::RepaintMainWindow() {}
void TransferView::ErrorBox(const std::string&) {}
void TransferView::Beep() { platform::shell::Beep(); }
void TransferView::ProcessMessages() {}

namespace {

// Not owned: an installed view must outlive its use, and setting nullptr brings back the silent
// one.
TransferView* g_view = nullptr;

}  // namespace

TransferView& CurrentTransferView() {
  static TransferView silent;
  return g_view ? *g_view : silent;
}

void SetTransferView(TransferView* view) { g_view = view; }

}  // namespace vorn
