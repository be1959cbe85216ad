// 結果印刷パタン１ behind the estimating-rules window's zero-width button:
// after a calculation, with the result tables in the work folder, the
// keyboard opens the table print dialog on them (Tab from the visible
// 結果印刷パタン１ through パタン２ and 印刷のパタン説明をみる, then Space);
// without the tables the window warns and nothing opens.

#include <gtest/gtest.h>

#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "fixtures/result_tables_project.h"
#include "main_window_fixture.h"
#include "platform/fs/files.h"
#include "results/tables/table_print_form.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

// The table print's refusal without result tables, which the calculation does not make.
const char* const kNoResultTablesText =
    "この物件には結果テーブル（Name.DB、ﾚﾍﾞﾙ1.DB、ﾚﾍﾞﾙ2.DB）がありません。\r\r"
    "結果テーブルは積算基準・計算処理では作成されません。\r\r"
    "積算基準印刷メニューは、結果テーブルを持つ物件だけを印刷できます。";

TEST_F(MainWindowFixture, TablePrintOpensOnTheResultTablesOfTheWorkFolder) {
  TSecondMenu& m = StartOnCalcProject();
  std::string caption, firstFloor;
  int opened = 0;
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    // No tables yet: the warning, and nothing opens.
    driver.Answer(ui::mrOk, kNoResultTablesText);
    f.Button2.SetFocus();
    driver.PressKey(f, ui::VK_SPACE);
    EXPECT_EQ(opened, 0);

    WriteResultTablesProject(m.WorkFolder);
    driver.OnModal("Print_Form", [&](ui::TForm& w) {
      auto& p = static_cast<TPrint_Form&>(w);
      ++opened;
      caption = p.Caption();
      firstFloor = p.sgr_Prt_01.Cells(0, 1);
      EXPECT_EQ(p.PrtWorkFolder, m.WorkFolder);
      EXPECT_EQ(p.PrtProgFolder, m.ProgFolder);
      w.Close();
    });
    // A user starts from the visible 結果印刷パタン１ (its window closed again).
    driver.OnModal("CalcMemo", [](ui::TForm& w) { w.Close(); });
    driver.Click(f.Button6);
    driver.Activate(f);  // as the desktop gives the window back its activation
    ASSERT_TRUE(f.Button6.Focused());
    for (ui::TWinControl* next : {static_cast<ui::TWinControl*>(&f.Button4), static_cast<ui::TWinControl*>(&f.BitBtn3),
                                  static_cast<ui::TWinControl*>(&f.Button2)}) {
      driver.PressKey(f, ui::VK_TAB);
      EXPECT_TRUE(next->Focused()) << next->Name;
    }
    // Shift+Tab goes back the same way.
    driver.PressKey(f, ui::VK_TAB, ui::ssShift);
    EXPECT_TRUE(f.BitBtn3.Focused());
    driver.PressKey(f, ui::VK_TAB);
    ASSERT_TRUE(f.Button2.Focused());
    driver.PressKey(f, ui::VK_SPACE);
    EXPECT_EQ(opened, 1);
    f.Close();
  });
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  driver.Click(m.Button6);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(caption, "積算基準印刷メニュー  （ " + m.ProjectName + " ）");
  EXPECT_EQ(firstFloor, "1F");
}

}  // namespace
}  // namespace vorn::test
