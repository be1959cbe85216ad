#pragma once
// The transfer view of the running program: the progress window TMsgWindow,
// error boxes with an OK button, the beep and the main window's repaint.

#include "app/transfer_view.h"

namespace vorn {

class MsgWindowTransferView : public TransferView {
 public:
  void OpenProgress(const std::string& text, bool gauge, std::int64_t total) override;
  void ShowProgress(std::int64_t done) override;
  void CloseProgress() override;
  void RepaintMainWindow() override;
  void ErrorBox(const std::string& text) override;
  void ProcessMessages() override;

 private:
  // The gauge counts in int32; larger byte totals are scaled down by this divisor.
  std::int64_t scale_ = 1;
};

// Makes the folder transfers show the progress window and message boxes; the
// main window calls it when it is created. Without it they run silently.
void UseMsgWindowForTransfers();

}  // namespace vorn
