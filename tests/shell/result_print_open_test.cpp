// 結果印刷パタン１ and ２ of the estimating-rules window after a calculation:
// the result window opens in the print mode of its pattern and prints the
// run's totals.

#include <gtest/gtest.h>

#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "fixtures/calc_project.h"
#include "main_window_fixture.h"
#include "plan/model/floor_plan_files.h"
#include "results/pages/report_printer.h"
#include "results/window/calc_memo_window.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

// Runs a calculation from the menu, then prints once through each of two pattern buttons into a
// recording printer. Modal handlers and message answers are set up ahead of the click that needs
// them, so the code reads inside out: the last click on the menu starts the nested handlers.
// Captions and recorded documents are compared after the windows close.
TEST_F(MainWindowFixture, PrintPatternsOpenTheResultWindowAndPrintTheRun) {
  TSecondMenu& m = StartOnCalcProject();
  TRecordingReportPrinter printer(7016, 4961);
  SetResultReportPrinter(&printer);

  std::vector<std::string> captions;
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    ASSERT_TRUE(f.Button6.Enabled());
    ASSERT_TRUE(f.Button4.Enabled());
    for (ui::TButton* pattern : {&f.Button6, &f.Button4}) {
      driver.OnModal("CalcMemo", [&](ui::TForm& w) {
        auto& memo = static_cast<TCalcMemo&>(w);
        captions.push_back(memo.Caption());
        driver.Click(memo.cbLevel4);
        driver.AnswerPrintDialog(true);
        driver.Click(memo.btnStartPrt);
        // The page box must end one past the pages just printed: a three-page document leaves "4".
        EXPECT_EQ(memo.edPage.Text(), std::to_string(1 + printer.Documents.back().Device->Pages));
        w.Close();
      });
      driver.Click(*pattern);
    }
    f.Close();
  });
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  driver.Click(m.Button6);
  // The printer is a local, so it is unregistered before it goes out of scope.
  SetResultReportPrinter(nullptr);
  // Order matters here: Button6 gives the first caption, Button4 the second.
  EXPECT_EQ(captions, (std::vector<std::string>{"パタン１印刷", "パタン２印刷"}));
  ASSERT_EQ(printer.Documents.size(), 2u);
  for (const auto& doc : printer.Documents) {
    EXPECT_TRUE(doc.Ended);
    EXPECT_GT(doc.Device->Pages, 0);
  }
}

}  // namespace
}  // namespace vorn::test
