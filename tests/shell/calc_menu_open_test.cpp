// The estimating-rules window as a new user reaches it: from the main
// window's 積算基準 on a project, a calculation started and finished, and
// the result window and the loss-rate window opened from it.

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "fixtures/calc_project.h"
#include "main_window_fixture.h"
#include "plan/model/floor_plan_files.h"
#include "platform/fs/files.h"
#include "results/window/calc_memo_window.h"
#include "results/window/loss_rate_window.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

TEST_F(MainWindowFixture, EstimatingRulesRunTheCalculationAndOpenTheResultAndLossRateWindows) {
  TSecondMenu& m = StartOnCalcProject();

  std::string memoKind, memoFloor, yoboriCaption;
  int lossRateOpened = 0;
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();
    EXPECT_EQ(f.Caption(), "積算基準メニュー  (テスト物件)");
    EXPECT_EQ(f.cbCalcFl.Items[0], "2F");
    EXPECT_EQ(f.cbCalcFl.Text(), "基礎");

    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    EXPECT_TRUE(platform::fs::FileExists(m.WorkDir + "ResultOut4.vrn"));

    driver.OnModal("LossRateForm", [&](ui::TForm& w) {
      ++lossRateOpened;
      EXPECT_EQ(LossRateFormMode, 0);
      w.Close();
    });
    driver.Click(f.Button3);
    driver.OnModal("LossRateForm", [&](ui::TForm& w) {
      yoboriCaption = w.Caption();
      w.Close();
    });
    driver.Click(f.btnYobori);
    EXPECT_EQ(f.rgYobori.Items[3], "ﾊﾟﾀﾝ4(固定)=0.5");

    // 計算結果 on 梁 of 1F.
    driver.ChooseItem(f.cbSection, 3);
    driver.ChooseItem(f.cbCalcFl, 1);
    // The run left no member results: the memo says so on opening.
    driver.Answer(ui::mrOk, "データがありません");
    driver.OnModal("CalcMemo", [&](ui::TForm& w) {
      auto& memo = static_cast<TCalcMemo&>(w);
      EXPECT_EQ(CalcMemoMode, 1);
      memoKind = memo.cbMemoSEC.Text();
      memoFloor = memo.cbMemoFl.Text();
      w.Close();
    });
    ui::testing::PaintedButtonCaptions painted;
    driver.Click(f.Button1);
    EXPECT_TRUE(painted.Painted("表示準備中"));
    EXPECT_EQ(f.Button1.Caption(), "計算結果");
    f.Close();
  });
  // The fixture has no grid lines: the plan pass before the window says so.
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  driver.Click(m.Button6);
  EXPECT_EQ(lossRateOpened, 1);
  EXPECT_EQ(yoboriCaption, "余掘設定");
  EXPECT_EQ(memoKind, "梁");
  EXPECT_EQ(memoFloor, "1F");
  EXPECT_TRUE(platform::fs::FileExists(prog / "StrJoint.vrn"));
  EXPECT_TRUE(platform::fs::FileExists(prog / "JointString.vrn"));
  EXPECT_TRUE(platform::fs::FileExists(m.WorkDir + "JointString.vrn"));
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST_F(MainWindowFixture, DataCheckOpensTheEstimatingRulesWindowOnItsCheckPage) {
  TSecondMenu& m = StartOnCalcProject([](TCalcProject& project) { project.AddNode(2, "C9", 0, 0); });
  std::string caption, missing;
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    caption = f.Caption();
    missing = f.sgrFsz.Cells(3, 1);
    f.Close();
  });
  driver.Click(m.Button5);
  EXPECT_EQ(caption, "データ照合  (テスト物件)");
  EXPECT_EQ(missing, "        C9");
  EXPECT_FALSE(platform::fs::FileExists(prog / "StrJoint.vrn"));
}

}  // namespace
}  // namespace vorn::test
