/*
 * Runs the TCalcMemo window under a simulated mouse and keyboard and compares its grids, captions,
 * sizes and the shared calculation state with fixed expectations. The fixture writes a project and
 * one level-1 file, for girders on floor 2; a test then sets the section and floor it wants in ws
 * and calls Open, whose script runs while the window is up. The mode given to Open decides what
 * appears: 1 shows the memo with its two grids, 100 and 2 show the print panel. Section, floor and
 * mode live outside the window, so they are set before it is built.
 */
#include "results/window/calc_memo_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/program_tables.h"
#include "calc/core/section_kind.h"
#include "platform/ui/testing/ui_driver.h"
#include "results_test_base.h"
#include "support/modal_script.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

class CalcMemoWindow : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    project->Write();
    // The first line only names the girder; 0.40*0.80*3.90 is 1.248 and is stored as 1.25; the 201
    // line has a zero amount; the 2101 line has nothing but 1.5 in its last field. The memo test
    // uses them to tell a dropped line from one kept for its weld alone.
    WriteLevel1File(dir.path(), "G-Level1_", 2,
                    {Level1Line(0, "G1", "X1-X2/Y1", "", ""), Level1Line(101, "G1", "0.40*0.80*3.90", "1.25*1", "1.25"),
                     Level1Line(201, "G1", "0", "0.00", "0.00"), Level1Line(2101, "G1", "", "0.00", "0.00", "1.5")});
  }
  // Opens the window in a mode; `script` runs while it is open.
  void Open(std::int32_t mode, const std::function<void(TCalcMemo&)>& script) {
    // The mode is a global, set before the form is built so that it is in place whenever the form
    // reads it. The form itself is local: a second Open in a test starts with new controls, while
    // ws and the files carry over.
    CalcMemoMode = mode;
    TCalcMemo form(nullptr, prog.path());
    RunWhileShown(driver, form, "CalcMemo", script);
  }
  void Screenshot(ui::TControl& control, const std::string& name) {
    SaveScreenshot(driver, control, name, std::string("/tmp"));
  }
  TempFolder prog;
  ui::testing::UiDriver driver;
};

TEST_F(CalcMemoWindow, MemoOfTheGirdersOnFloorTwo) {
  ws->CalcSection = skGirder;
  ws->CalcFloor = 2;
  Open(1, [&](TCalcMemo& f) {
    EXPECT_EQ(f.Caption(), " (試験物件)");
    const int widths[7] = {100, 100, 40, 510, 95, 65, 45};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(f.sgrMemo.ColWidths(c), widths[c]) << c;
    EXPECT_EQ(f.sgrMemo.Cells(0, 0), "レベル１");
    EXPECT_EQ(f.sgrMemo.Cells(1, 1), std::string(35, '*'));
    EXPECT_EQ(f.sgrMemo.Cells(5, 2), "1.25");
    EXPECT_EQ(f.sgrMemo.Cells(6, 3), "1.5");  // a weld-only line is shown, the zero formwork line not
    // Four lines were written and the zero one is dropped, which leaves 3; two further rows bring
    // the count to 5.
    EXPECT_EQ(f.sgrMemo.RowCount(), 3 + 2);
    EXPECT_EQ(f.sgrLevel2.Cells(0, 0), "レベル２");
    EXPECT_EQ(f.sgrLevel2.Cells(1, 0), "　箇所数");
    EXPECT_EQ(f.sgrLevel2.Cells(2, 0), "Fc21");
    EXPECT_EQ(f.sgrLevel2.Cells(16, 0), "圧D10/D13");
    EXPECT_EQ(f.sgrLevel2.Cells(1, 1), "2");
    // The negative quantity stands in a row whose count cell is empty, and the total row follows
    // directly after it.
    EXPECT_EQ(f.sgrLevel2.Cells(4, 2), "-1.20");
    EXPECT_EQ(f.sgrLevel2.Cells(1, 2), "");
    EXPECT_EQ(f.sgrLevel2.Cells(0, 3), "合計");
    EXPECT_EQ(f.sgrLevel2.Cells(16, 3), "1.50");
    EXPECT_EQ(f.edMemo3.Text(), "試験物件");
    Screenshot(f, "calc_memo_mode1.png");
    driver.CheckLayout(f);

    // The bar between the grids drags the level-2 grid's height, and no further
    // than the memo grid's smallest height.
    EXPECT_EQ(f.sgrLevel2.Height(), 121);
    // From y 1 to y -79 the bar moves 80 up, so the lower grid grows from 121 to 201. Coordinates
    // are relative to the bar, which is why the release at the same pointer position is y 1 again.
    driver.MouseDown(f.Splitter1, 100, 1);
    driver.MouseMove(f.Splitter1, 100, -79);
    driver.MouseUp(f.Splitter1, 100, 1);  // the bar has followed the mouse
    EXPECT_EQ(f.sgrLevel2.Height(), 201);
    EXPECT_EQ(f.Splitter1.Top() + f.Splitter1.Height(), f.sgrLevel2.Top());
    driver.MouseDown(f.Splitter1, 100, 1);
    driver.MouseUp(f.Splitter1, 100, -5000);
    EXPECT_EQ(f.sgrMemo.Height(), f.Splitter1.MinSize);

    // 表示 on a kind without a level-1 file: the message, the grids unchanged, nothing closes.
    driver.ChooseItem(f.cbMemoSEC, 0);  // 基礎 on 2F
    // The reply is queued before the click, because the box opens during the click and waits for
    // it.
    driver.Answer(ui::mrOk, "データがありません");
    driver.Click(f.btMemoDisp);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.sgrMemo.Cells(5, 2), "1.25");
    // The new section reaches ws although there was nothing to show, so from here on ws and the
    // grids disagree.
    EXPECT_EQ(ws->CalcSection, skFooting);
    EXPECT_EQ(ws->CalcFloor, 2);
  });
}

TEST_F(CalcMemoWindow, PrintModes) {
  WriteBytes(prog / "IsScrup.vrn", std::string(1, '\x01'));
  // These start values differ from the 1 expected inside the script, which makes the reset done by
  // mode 100 visible.
  ws->CalcSection = skWall;
  ws->CalcFloor = 2;
  CurFloor = 2;
  Open(100, [&](TCalcMemo& f) {
    EXPECT_EQ(f.Caption(), "パタン１印刷");
    EXPECT_EQ(ws->CalcSection, 1);
    EXPECT_EQ(ws->CalcFloor, 1);
    EXPECT_EQ(CurFloor, 1);
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), 50);
    EXPECT_EQ(f.Width(), 340);
    EXPECT_EQ(f.Height(), 655);
    EXPECT_TRUE(f.IsScrup.Checked());
    EXPECT_EQ(f.cbSectionMemo.Items[11], "雑３");
    EXPECT_EQ(f.cbSectionMemo.Text(), "全部位");
    EXPECT_EQ(f.cbMemoSEC.Items[10], "雑３");
    EXPECT_EQ(f.cbCalcFlMemo1.Items[0], "2F");
    // The floor list runs from the top down: with two floors, index 0 is 2F and floor 1 sits at
    // index 1.
    EXPECT_EQ(f.cbCalcFlMemo1.ItemIndex(), 1);
    EXPECT_EQ(f.btCheckList.Width(), 25);
    Screenshot(f, "calc_memo_mode100.png");
    driver.CheckLayout(f);
    EXPECT_EQ(f.GroupBox2.Caption(), "印刷レベル");
    EXPECT_EQ(f.GroupBox1.Caption(), "印刷範囲");

    // 指定 opens the item filter; 閉じる collapses it; 全部 / クリア.
    driver.Click(f.btCheckList);
    // Parts of the panel are hidden by a width or height of 0, so the tests measure sizes.
    EXPECT_EQ(f.btCheckList.Height(), 0);
    EXPECT_GT(f.Panel4.Width(), 0);
    driver.Click(f.Button3);
    for (int i = 0; i < 13; ++i) EXPECT_FALSE(f.CheckListBox2.Checked(i)) << i;
    EXPECT_FALSE(f.ReportOptionsFromControls().ItemKinds[12]);
    driver.Click(f.Button2);
    for (int i = 0; i < 13; ++i) EXPECT_TRUE(f.CheckListBox2.Checked(i)) << i;
    // 閉じる is the caption at the bar's left, beside the two buttons.
    driver.MouseClick(f.Panel5, 30, 15);
    EXPECT_EQ(f.Panel4.Width(), 0);
    EXPECT_EQ(f.btCheckList.Height(), 15);

    // Shift+F6 opens the table selection.
    driver.PressKey(f.edPage, ui::VK_F6, ui::ssShift);
    EXPECT_GT(f.Panel2.Width(), 0);
    driver.Click(f.Panel3);
    EXPECT_EQ(f.Panel2.Width(), 0);

    // A range change selects 一部; 全部 comes back with a click.
    driver.ChooseItem(f.cbSectionMemo, 4);
    EXPECT_TRUE(f.rgPart.Checked());
    EXPECT_FALSE(f.rgAll.Checked());
    driver.Click(f.rgAll);
    EXPECT_TRUE(f.rgAll.Checked());
    EXPECT_FALSE(f.rgPart.Checked());
    driver.ClickItem(f.rgPage, 1);
    EXPECT_FALSE(f.edPage.Enabled());
    driver.ClickItem(f.rgPage, 0);
    EXPECT_TRUE(f.edPage.Enabled());
  });
  // The byte in the file counts, not the presence of the file: 0 leaves the box clear, as a
  // missing file does in the last test.
  WriteBytes(prog / "IsScrup.vrn", std::string(1, '\0'));
  Open(2, [&](TCalcMemo& f) {
    EXPECT_EQ(f.Caption(), "パタン２印刷");
    EXPECT_FALSE(f.IsScrup.Checked());
    for (ui::TControl* c : {static_cast<ui::TControl*>(&f.cbTonDisplay), static_cast<ui::TControl*>(&f.cbNoEarth),
                            static_cast<ui::TControl*>(&f.IsScrup), static_cast<ui::TControl*>(&f.cbLevel3Bui),
                            static_cast<ui::TControl*>(&f.btCheckList), static_cast<ui::TControl*>(&f.btCSVLevel1),
                            static_cast<ui::TControl*>(&f.btCsvKaiLevel4)})
      EXPECT_EQ(c->Width(), 0) << c->Name;
    EXPECT_EQ(f.btCsvSlitLength.Width(), 50);
    // The print panel keeps its place and size when the window is resized.
    f.SetBounds(20, 20, 700, 500);
    driver.ProcessEvents();
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), 50);
    EXPECT_EQ(f.Width(), 340);
    EXPECT_EQ(f.Height(), 655);
    driver.CheckLayout(f);
    driver.PressKey(f.edPage, ui::VK_F6, ui::ssShift);
    EXPECT_GT(f.Panel2.Width(), 0);
    Screenshot(f, "calc_memo_mode2.png");
  });
}

TEST_F(CalcMemoWindow, ShiftF6DoesNothingInTheMemoAndOneFloorGivesOneItem) {
  FloorCount = 1;
  ws->CalcSection = skFooting;
  ws->CalcFloor = 1;
  // SetUp covers girders on floor 2 only; mode 1 is opened here for footings on floor 1, which
  // need a file of their own.
  WriteLevel1File(dir.path(), "F-Level1_", 1, {Level1Line(0, "F1", "No.1", "", ""), Level1Line(101, "F1", "a", "1", "3.60")});
  Open(1, [&](TCalcMemo& f) {
    EXPECT_EQ(f.cbMemoFl.Items.Count(), 1);
    driver.PressKey(f.cbMemoFl, ui::VK_F6, ui::ssShift);
    EXPECT_EQ(f.Panel2.Width(), 0);
  });
  Open(100, [&](TCalcMemo& f) {
    EXPECT_EQ(f.cbCalcFlMemo1.Items.Count(), 1);
    EXPECT_FALSE(f.IsScrup.Checked()) << "no IsScrup.vrn in the program folder";
    EXPECT_EQ(f.cbCalcFlMemo2.ItemIndex(), 0);
  });
}

}  // namespace
}  // namespace vorn::test
