// The colour, input-settings and version windows, driven as a user does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/display_colours.h"
#include "app/display_colours_window.h"
#include "app/input_condition.h"
#include "app/input_condition_window.h"
#include "app/program_tables.h"
#include "app/version_info.h"
#include "app/version_window.h"
#include "platform/shell/shell.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// ---- input-processing settings ---------------------------------------------

class InputConditionWindowTest : public ::testing::Test {
 protected:
  // The record as at program start: loading keeps bytes 10 and 11 (the redraw
  // switch), so an earlier test's value would show through.
  void SetUp() override { InpCond = TInpCondRec{}; }
  // Loads the record as project loading does, then shows the window once;
  // `script` runs while it is open.
  void ShowWindow(const std::function<void(TInputCondition&)>& script) {
    // Each call reloads the record from the folder, so a second call within a test shows what the
    // first one wrote to the file and not merely what was left in memory.
    LoadInpCond(InpCond, prog.path());
    TInputCondition form(InpCond, prog.path());
    // The handler has to be in place before ShowModal, which returns only once the window is
    // closed. Close therefore follows the script, and closing is also what writes the file.
    driver.OnModal("InputCondition", [&](ui::TForm&) {
      script(form);
      form.Close();
    });
    form.ShowModal();
  }
  std::string FileBytes() { return test::ReadBytes(prog / "InpCond.vrn"); }

  test::TempFolder prog;
  ui::testing::UiDriver driver;
};

TEST_F(InputConditionWindowTest, WithoutAFileShowsYesAndWritesTheDefaults) {
  ShowWindow([](TInputCondition& f) {
    EXPECT_EQ(f.Caption(), "入力処理設定（伏図）");
    EXPECT_EQ(f.rgCHeightToG.ItemIndex(), 0);
    EXPECT_EQ(f.rgCHeightToG.Items[0], "はい(梁天が初期値になっているときのみ）　　　　");
    EXPECT_EQ(f.rgCHeightToG.Items[1], "いいえ");
    EXPECT_EQ(f.rgReDraw.Width(), 0);
  });
  // Nothing was clicked, yet closing wrote the file. Bytes 0 to 9 are the defaults of 1. Bytes 10
  // and 11 are zero only because SetUp cleared the record, as the defaults do not touch them.
  std::string expected(52, '\0');
  std::memset(&expected[0], 1, 10);
  EXPECT_EQ(FileBytes(), expected);
}

// The item index runs opposite to the stored byte: item 0, yes, is stored as 1, and item 1, no, as
// 0. The second window reads the 0 back and must select item 1 again.
TEST_F(InputConditionWindowTest, NoIsStoredAndShownAgain) {
  ShowWindow([this](TInputCondition& f) { driver.ClickItem(f.rgCHeightToG, 1); });
  EXPECT_EQ(FileBytes()[0], 0);
  EXPECT_EQ(InpCond.CHeightToG, 0);
  ShowWindow([](TInputCondition& f) { EXPECT_EQ(f.rgCHeightToG.ItemIndex(), 1); });
  EXPECT_EQ(FileBytes()[0], 0);
}

// Byte 1 goes in as 0 and must come out as 1 though the user does nothing. The odd values at 10,
// 32 and 40 belong to settings this window does not offer, and show that saving carries them
// through.
TEST_F(InputConditionWindowTest, CloseStoresRedrawAfterEveryInputAndKeepsTheRest) {
  std::string bytes(52, '\0');
  bytes[0] = 1;
  bytes[1] = 0;
  bytes[10] = 7;
  const float arc = 1.75f;
  std::memcpy(&bytes[32], &arc, 4);
  bytes[40] = 9;
  test::WriteBytes(prog / "InpCond.vrn", bytes);
  ShowWindow([](TInputCondition&) {});
  std::string after = bytes;
  after[1] = 1;
  EXPECT_EQ(FileBytes(), after);
}

// ---- display colours ----------------------------------------------------------

class ColorWindowTest : public ::testing::Test {
 protected:
  // The folder has no colour file yet, so both members start at the standard colours unless a test
  // sets them afterwards.
  void SetUp() override {
    DisplayColours c = ReadColorFile(prog.path());  // as the main window starts
    planColor = c.PlanColor;
    msgColor = c.MsgColor;
  }
  // The form works on the fixture's planColor and msgColor, which is how a test sees the outcome
  // after the window is gone. Close is called only when the script has not already ended the
  // window with a button or key, so that result stands.
  void ShowWindow(const std::function<void(Tfm_Color_Form&)>& script) {
    Tfm_Color_Form form(planColor, msgColor, prog.path());
    driver.OnModal("fm_Color_Form", [&](ui::TForm&) {
      script(form);
      if (form.ModalResult() == ui::mrNone) form.Close();
    });
    form.ShowModal();
  }
  std::string FileText() { return test::ReadBytes(prog / "Color.Vrn"); }

  test::TempFolder prog;
  ui::testing::UiDriver driver;
  std::int32_t planColor = 0;
  std::int32_t msgColor = 0;
};

TEST_F(ColorWindowTest, StandardColoursAreShownAndDecidedInDecimal) {
  ShowWindow([this](Tfm_Color_Form& f) {
    const ui::TStringGrid& g = f.StringGrid1;
    EXPECT_EQ(g.Cells(2, 0), "現在の色");
    EXPECT_EQ(g.Cells(3, 0), "変更後の色");
    EXPECT_EQ(g.Cells(0, 1), "通芯･伏図");
    EXPECT_EQ(g.Cells(0, 2), "メッセージＢＯＸ");
    EXPECT_EQ(g.Cells(1, 1), "*");  // the row selected at the start is marked
    EXPECT_EQ(g.Cells(1, 2), "");
    // Column 2 is the current colour and column 3 the new one. They are equal until a colour is
    // chosen.
    for (int col : {2, 3}) {
      EXPECT_EQ(g.Cells(col, 1), "15326136");
      EXPECT_EQ(g.Cells(col, 2), "14875646");
    }
    driver.Click(f.Button3);
  });
  EXPECT_EQ(FileText(), "15326136\r\n14875646\r\n0\r\n");
}

TEST_F(ColorWindowTest, StandardButtonStoresDecimalValues) {
  planColor = 255;
  msgColor = 65280;
  ShowWindow([this](Tfm_Color_Form& f) {
    driver.Click(f.Button2);
    // The standard button fills the new column in hexadecimal: $00E9DBB8 is 15326136. The current
    // column keeps 255. The file must still get decimal text, so the deciding step has to read
    // both notations.
    EXPECT_EQ(f.StringGrid1.Cells(3, 1), "$00E9DBB8");
    EXPECT_EQ(f.StringGrid1.Cells(2, 1), "255");
    driver.Click(f.Button3);
  });
  EXPECT_EQ(planColor, kStandardPlanColor);
  EXPECT_EQ(msgColor, kStandardMsgColor);
  EXPECT_EQ(FileText(), "15326136\r\n14875646\r\n0\r\n");
}

TEST_F(ColorWindowTest, ChosenColourGoesToTheSelectedRowAndCancelKeepsTheOld) {
  ShowWindow([this](Tfm_Color_Form& f) {
    // No row chosen yet: the grid's current row 1.
    driver.AnswerColorDialog(true, 0x0000FF);
    driver.Click(f.Button1);
    EXPECT_EQ(f.StringGrid1.Cells(3, 1), "255");
    // A click on row 2 marks it; a double click chooses its colour.
    driver.ClickCell(f.StringGrid1, 2, 2);
    EXPECT_EQ(f.StringGrid1.Cells(1, 2), "*");
    EXPECT_EQ(f.StringGrid1.Cells(1, 1), "");
    driver.AnswerColorDialog(true, 0x00FF00);
    driver.DoubleClickCell(f.StringGrid1, 3, 2);
    EXPECT_EQ(f.StringGrid1.Cells(3, 2), "65280");
    // A cancelled dialog writes back the colour it opened with.
    driver.AnswerColorDialog(false, 0x123456);
    driver.Click(f.Button1);
    EXPECT_EQ(f.StringGrid1.Cells(3, 2), "65280");
    // Button4 drops both choices made above. The file is there afterwards all the same, holding
    // the old colours.
    driver.Click(f.Button4);
  });
  EXPECT_EQ(planColor, kStandardPlanColor);
  EXPECT_EQ(msgColor, kStandardMsgColor);
  EXPECT_EQ(FileText(), "15326136\r\n14875646\r\n0\r\n");
}

// Row 2 is the message colour, so only the second line of the file changes: 0x0080FF is 128 * 256
// + 255 = 33023.
TEST_F(ColorWindowTest, DecideTakesTheNewColours) {
  ShowWindow([this](Tfm_Color_Form& f) {
    driver.ClickCell(f.StringGrid1, 3, 2);
    driver.AnswerColorDialog(true, 0x0080FF);
    driver.Click(f.Button1);
    driver.Click(f.Button3);
  });
  EXPECT_EQ(msgColor, 0x0080FF);
  EXPECT_EQ(FileText(), "15326136\r\n33023\r\n0\r\n");
  EXPECT_EQ(ReadColorFile(prog.path()).MsgColor, 0x0080FF);
}

// Esc cancels as ｷｬﾝｾﾙ does; Enter on the list decides as 決定 does.
TEST_F(ColorWindowTest, EscCancelsAndEnterDecides) {
  bool closed = false;
  ShowWindow([&](Tfm_Color_Form& f) {
    driver.AnswerColorDialog(true, 0x0080FF);
    driver.DoubleClickCell(f.StringGrid1, 3, 2);
    driver.PressKey(f.StringGrid1, ui::VK_ESCAPE);
    // Read inside the script, because ShowWindow closes a window that is still open and would hide
    // an Esc that did nothing.
    closed = f.ModalResult() != ui::mrNone;
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(msgColor, kStandardMsgColor);
  // Esc left msgColor at the standard value, so the new colour found after this run can only have
  // been taken by Enter.
  ShowWindow([&](Tfm_Color_Form& f) {
    driver.AnswerColorDialog(true, 0x0080FF);
    driver.DoubleClickCell(f.StringGrid1, 3, 2);
    driver.PressKey(f.StringGrid1, ui::VK_RETURN);
  });
  EXPECT_EQ(msgColor, 0x0080FF);
}

TEST_F(ColorWindowTest, AnEmptyColourCellIsPaintedWhite) {
  ShowWindow([this](Tfm_Color_Form& f) {
    f.StringGrid1.SetCells(3, 2, "");
    // The white value is written into the cell by the painting itself, so the repaint has to be
    // carried out through ProcessEvents before the text is read.
    f.StringGrid1.Repaint();
    driver.ProcessEvents();
    EXPECT_EQ(f.StringGrid1.Cells(3, 2), "$00FFFFFF");
    driver.Click(f.Button4);
  });
}

// ---- version window ---------------------------------------------------------

TEST(VersionWindow, ShowsTheInformationLinesAndClosesOnConfirm) {
  test::TempFolder prog;  // no Windows program file: the date is the running program's
  ui::testing::UiDriver driver;
  TVersion_Form form(prog.path(), prog.path());
  // The checks sit in the modal handler. Without this flag the test would pass if the handler
  // never ran.
  bool shown = false;
  driver.OnModal("Version_Form", [&](ui::TForm&) {
    shown = true;
    EXPECT_EQ(form.Caption(), "バージョン情報");
    EXPECT_EQ(form.Button1.Caption(), "確　認");
    // The free-space lines (5 and 8) change whenever another process writes
    // to the drive, so they are compared only for being there.
    std::vector<std::string> shownLines = form.RichEdit1.Lines().Items();
    std::vector<std::string> expected = VersionInfoLines(platform::shell::RunningProgram(), prog.path());
    ASSERT_EQ(shownLines.size(), expected.size());
    // Once found not empty, the two changing lines are overwritten with the expected ones, so the
    // whole lists can be compared in one step.
    for (std::size_t i : {std::size_t{5}, std::size_t{8}}) {
      EXPECT_FALSE(shownLines[i].empty());
      shownLines[i] = expected[i];
    }
    EXPECT_EQ(shownLines, expected);
    EXPECT_FALSE(form.RichEdit1.Lines()[1].empty());
    EXPECT_FALSE(form.RichEdit1.Lines()[2].empty());
    driver.Click(form.Button1);
  });
  form.ShowModal();
  EXPECT_TRUE(shown);
}

TEST(VersionWindow, EnterAndEscCloseItAsItsButtonDoes) {
  test::TempFolder prog;
  ui::testing::UiDriver driver;
  for (int key : {ui::VK_RETURN, ui::VK_ESCAPE}) {
    TVersion_Form form(prog.path(), prog.path());
    bool closed = false;
    driver.OnModal("Version_Form", [&](ui::TForm&) {
      driver.PressKey(form, key);
      closed = form.ModalResult() != ui::mrNone;
      // If the key did not close the window, this does, so that ShowModal returns and the test
      // fails on closed instead of hanging.
      if (!closed) form.Close();
    });
    form.ShowModal();
    EXPECT_TRUE(closed) << key;
  }
}

}  // namespace
}  // namespace vorn
