#pragma once
// The calculation's questions, messages and progress lines as the
// estimating-rules window shows them: message boxes and the progress window.

#include "calc/core/calc_dialog.h"

namespace vorn {

class TWindowCalcDialog : public TCalcDialog {
 public:
  // Installs itself as the calculation's dialog and restores the one before when destroyed.
  TWindowCalcDialog();
  ~TWindowCalcDialog() override;
  TWindowCalcDialog(const TWindowCalcDialog&) = delete;
  TWindowCalcDialog& operator=(const TWindowCalcDialog&) = delete;

  bool ConfirmYesCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void ShowInformation(const std::string& text) override;
  void ShowProgressLines(const std::vector<std::string>& lines, bool red) override;
  void CloseProgress() override;

 private:
  TCalcDialog* before_;
};

}  // namespace vorn
