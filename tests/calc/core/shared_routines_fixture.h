#pragma once
// The fixture of the shared calculation routines: the small project of
// CalcTest, the run flags and option globals these routines read at rest,
// default joint strings, and a scripted dialog that answers the run's
// questions and records their texts, its messages and its progress lines.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_options.h"
#include "calc_fixture.h"

namespace vorn::test {

class ScriptedCalcDialog : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string& text) override {
    asked.push_back(text);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  bool AskYesNo(const std::string& text) override { return ConfirmYesCancel(text); }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  void ShowProgressLines(const std::vector<std::string>& lines, bool red) override {
    progress.push_back(lines);
    progressRed.push_back(red);
    progressOpen = true;
  }
  void CloseProgress() override { progressOpen = false; }

  std::deque<bool> answers;        // true = Yes, false = Cancel or No
  std::vector<std::string> asked;  // texts in the order asked
  std::vector<std::string> told;   // information texts in order
  std::vector<std::vector<std::string>> progress;  // every progress text shown
  std::vector<bool> progressRed;
  bool progressOpen = false;
};

class SharedRoutinesTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    CalcAbortFlag = 0;
    KikakuNashiFlag = 0;
    NTokenSkip = 0;
    std::memset(&BarKikaku, 0, sizeof BarKikaku);
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    GJointTanMode = 0;
    GJointRenFlag = 0;
    for (auto& t : GJointTanTexts) t.clear();
    for (auto& t : GJointRenTexts) t.clear();
    ZatsuSlabName1.clear();
    ZatsuSlabName2.clear();
    ZatsuWallName1.clear();
    ZatsuWallName2.clear();
    ZatsuSlabKind1 = ZatsuSlabKind2 = ZatsuWallKind1 = ZatsuWallKind2 = 0;
    BarNames[4] = "D19";
    BarNames[5] = "D22";
    SetCalcDialog(&dialog);
  }

  void TearDown() override {
    // Leave the run flags and rules at rest for the suites that follow.
    SetCalcDialog(nullptr);
    CalcAbortFlag = 0;
    KikakuNashiFlag = 0;
    NTokenSkip = 0;
    GJointTanMode = 0;
    GJointRenFlag = 0;
    YoboriPattern = 0;
    CalcTest::TearDown();
  }

  ScriptedCalcDialog dialog;
};

}  // namespace vorn::test
