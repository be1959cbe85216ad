#pragma once
// The calculation's messages for member tests that run it whole: every
// question answered yes, so that a run goes on as set, and every message it
// tells kept for the test to read.

#include <string>
#include <vector>

#include "calc/core/calc_dialog.h"

namespace vorn::test {

class AgreeingDialog : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string&) override { return true; }
  bool AskYesNo(const std::string&) override { return true; }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

}  // namespace vorn::test
