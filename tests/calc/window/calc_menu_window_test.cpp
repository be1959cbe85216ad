#include "calc/window/calc_menu_window.h"

#include <gtest/gtest.h>

#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/option_restore.h"
#include "app/msg_window.h"
#include "calc/window/calc_run_dialog.h"
#include "calc_menu_fixture.h"

namespace vorn::test {
namespace {

TEST_F(CalcMenuTest, OpensAsEstimatingRulesOnTheProjectAndStoresTheDefaultsOnClosing) {
  Open(0, [&](TCalcMenu& f) {
    EXPECT_EQ(f.Caption(), "積算基準メニュー  (テスト物件)");
    ASSERT_EQ(f.cbCalcFl.Items.Count(), 3);
    EXPECT_EQ(f.cbCalcFl.Items[0], "2F");
    EXPECT_EQ(f.cbCalcFl.Items[2], "基礎");
    EXPECT_EQ(f.cbCalcFl.ItemIndex(), 2);
    EXPECT_EQ(f.cbSection.Items[8], "雑１");
    EXPECT_EQ(f.cbSlabName1.Items.Count(), 4);
    EXPECT_EQ(f.rgShiyoDrive.ItemIndex(), 1);
    EXPECT_EQ(f.edSTRJoint.Text(), "1.50");
    EXPECT_TRUE(f.pnDataCheck.Width() == 0 || !f.pnDataCheck.Visible());
    Screenshot(f, "calc_menu_rules.png");
    driver.CheckLayoutOnEveryPage(f);
  });
  EXPECT_TRUE(InProg("StrJoint.vrn"));
  EXPECT_TRUE(InProg("JointString.vrn"));
  EXPECT_TRUE(InWork("JointString.vrn"));
}

// Without the project's specification the options are not restored and the
// user's defaults in the program folder are not overwritten on closing.
TEST_F(CalcMenuTest, WithoutTheProjectSpecificationShowsTheMessageOnceAndWritesNothing) {
  platform::fs::DeleteFile(dir / "ShiyoKikaku3XX.vrn");
  int memoOpened = 0;
  CalcMenuWindows().ResultMemo = [&](TCalcMenu&) { ++memoOpened; };
  driver.Answer(ui::mrOk, kShiyoNotInProjectMessage);
  Open(0, [&](TCalcMenu& f) {
    EXPECT_EQ(f.rgShiyoDrive.ItemIndex(), 0);
    EXPECT_EQ(f.edSTRJoint.Text(), "1.5");
    // No kind and no floor to show the results of.
    driver.Answer(ui::mrOk, kNoSectionMessage);
    driver.Click(f.Button1);
  });
  EXPECT_EQ(memoOpened, 0);
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_FALSE(InProg("StrJoint.vrn"));
  EXPECT_FALSE(InProg("JointString.vrn"));
  EXPECT_FALSE(InWork("LossRateNew.vrn"));
}

TEST_F(CalcMenuTest, OpensAsDataCheckAndWritesNothing) {
  Open(1, [&](TCalcMenu& f) {
    EXPECT_EQ(f.Caption(), "データ照合  (テスト物件)");
    EXPECT_EQ(f.ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(f.Panel10.Width(), 400);
    // Every plan name has its list entry: the memo stands on the plan grid.
    EXPECT_EQ(f.sgrFsz.Cells(3, 1), "");
    EXPECT_EQ(f.memoMessage.Width(), 200);
    EXPECT_EQ(f.memoMessage.Height(), 80);
    EXPECT_EQ(f.memoMessage.Lines()[1], "  照合が終了しました．．．");
    Screenshot(f, "calc_menu_data_check.png");
    driver.CheckLayoutOnEveryPage(f);
  });
  EXPECT_FALSE(InProg("StrJoint.vrn"));
  EXPECT_FALSE(InWork("JointString.vrn"));
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// The run's progress lines go to the progress window, in red while the
// member drivers run; its end closes the window.
TEST(WindowCalcDialog, ShowsTheRunsProgressLinesInTheProgressWindow) {
  {
    TWindowCalcDialog dialog;
    EXPECT_EQ(CalcDialog(), &dialog);
    dialog.ShowProgressLines({"", "計 算 中 で す", "", "し ば ら く お 待 ち 下 さ い"}, false);
    ASSERT_NE(MsgWindow, nullptr);
    EXPECT_EQ(MsgWindow->MsgBox.Lines()[1], "計 算 中 で す");
    dialog.ShowProgressLines({"", "1F", "柱", "計算中"}, true);
    EXPECT_EQ(MsgWindow->MsgBox.Lines()[2], "柱");
    EXPECT_EQ(MsgWindow->MsgBox.Font().Color, platform::gfx::clRed);
    dialog.CloseProgress();
    EXPECT_EQ(MsgWindow, nullptr);
  }
  EXPECT_EQ(CalcDialog(), nullptr);
}

}  // namespace
}  // namespace vorn::test
