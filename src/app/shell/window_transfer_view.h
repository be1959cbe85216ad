#pragma once
// The view of the folder transfers while the program runs with its windows:
// the progress window, error boxes with an OK button and the main window's repaint.

#include "app/transfer_view.h"

namespace vorn {

class WindowTransferView : public TransferView {
 public:
  void OpenProgress(const std::string& text, bool gauge, std::int64_t total) override;
  void ShowProgress(std::int64_t done) override;
  void CloseProgress() override;
  void RepaintMainWindow() override;
  void ErrorBox(const std::string& text) override;
  void ProcessMessages() override;

 private:
  // The gauge counts in int32; large totals are scaled down by this divisor.
  std::int64_t scale_ = 1;
};

}  // namespace vorn
