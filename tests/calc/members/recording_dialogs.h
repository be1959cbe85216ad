#pragma once
// Scripted dialogs for the member tests: each keeps every message the
// calculation tells for the test to read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/core/calc_dialog.h"

namespace vorn::test {

// Every question answered yes, so that a run goes on as set.
class AgreeingDialog : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string&) override { return true; }
  bool AskYesNo(const std::string&) override { return true; }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

// A Yes/Cancel question cancelled: a test that meets one sees the run stop
// rather than go on past what it pins.
class DecliningDialog : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string&) override { return false; }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

// No question expected: one is a failure of the test, and is cancelled.
class UnaskedDialog : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string& text) override {
    ADD_FAILURE() << "unexpected question: " << text;
    return false;
  }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> told;
};

}  // namespace vorn::test
