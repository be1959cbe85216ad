// The base-line input in the span grid and its re-entry.
#include <string>
#include <vector>

#include "grid_window_fixture.h"

namespace vorn::test {
namespace {

TEST_F(GridWindowTest, SpanCellsAcceptOnlyPositiveNumbersAndRowEndsJump) {
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn1);
    EXPECT_EQ(GridMode, kGridModeBaseLines);
    EXPECT_EQ(f.sgrSpan.Height(), 55);
    // Both rows show whole above the scroll bar of the 80 columns.
    for (int row : {0, 1}) {
      const ui::TRect cell = f.sgrSpan.CellRect(1, row);
      EXPECT_GT(cell.Height(), 0) << row;
      EXPECT_LE(cell.Bottom, f.sgrSpan.ClientHeight()) << row;
    }
    struct Case {
      const char* typed;
      const char* shown;
      int colAfter;
    };
    // A span that shows as 0.000 or less keeps what was typed, is told, and
    // counts no line.
    for (const Case& c : {Case{"0", "0", 1}, Case{"-3", "-3", 1}, Case{"0.00004", "0.00004", 1},
                          Case{"6", "   6.000", 2}, Case{"12.34567", "  12.346", 3}}) {
      SCOPED_TRACE(c.typed);
      f.sgrSpan.SetCells(f.sgrSpan.Col(), 0, "");
      driver.Type(f.sgrSpan, c.typed);
      const bool refused = c.colAfter == 1;
      if (refused) driver.Answer(ui::mrOk, "スパンは0.001ｍ以上の数値を入力して下さい。");
      const std::size_t boxes = driver.Boxes().size();
      driver.PressKey(f.sgrSpan, ui::VK_RETURN);
      EXPECT_EQ(driver.Boxes().size(), boxes + (refused ? 1 : 0));
      EXPECT_EQ(f.sgrSpan.Cells(c.colAfter - (c.colAfter > 1 ? 1 : 0), 0), c.shown);
      EXPECT_EQ(f.sgrSpan.Col(), c.colAfter);
      if (refused) {
        EXPECT_EQ(GridModel.XLineCount, 0);
      }
    }
    EXPECT_EQ(GridModel.XLineCount, 3);
    EXPECT_EQ(f.sgrSpan.Cells(0, 0), "X=3通");
    EXPECT_EQ(f.lblXspn.Caption(), "X=18.346m");
    // Enter on the empty end of the X row goes to the first Y cell.
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_EQ(f.sgrSpan.Col(), 1);
    EXPECT_EQ(f.sgrSpan.Row(), 1);
    EXPECT_EQ(f.sgrSpan.Cells(0, 1), "Y=1通");
    EXPECT_EQ(GridModel.PointCount, 3);
    // Text that is no number is refused by the conversion and changes nothing.
    driver.Answer(ui::mrOk, "'x' は有効な浮動小数点数ではありません。");
    driver.Type(f.sgrSpan, "x");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_EQ(GridModel.YLineCount, 1);
    EXPECT_FALSE(GridModel.GridEstablished);
    // It stays to be mended; Esc gives it up, and the close asks nothing.
    driver.PressKey(f.sgrSpan, ui::VK_ESCAPE);
    EXPECT_EQ(f.sgrSpan.Cells(1, 1), "");
  });
}

// Enter on a span that is no number closed the cell on that text: the grid
// showed `abc` where 6 m stood stored, Esc no longer gave it up, a click
// went on to another cell without a word, and every later Enter refused
// the row again for the text left in it. The cell now stays open on the
// text to be mended, and Esc shows the span stored.
TEST_F(GridWindowTest, ASpanThatIsNoNumberStaysOpenToBeMendedOrGivenUp) {
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn1);
    driver.Type(f.sgrSpan, "6");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    for (int col : {2, 1}) {
      SCOPED_TRACE(col);
      const std::string held = f.sgrSpan.Cells(col, 0);
      driver.ClickCell(f.sgrSpan, col, 0);
      driver.Type(f.sgrSpan, "abc");
      driver.Answer(ui::mrOk, "'abc' は有効な浮動小数点数ではありません。");
      const std::size_t boxes = driver.Boxes().size();
      driver.PressKey(f.sgrSpan, ui::VK_RETURN);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.sgrSpan.EditorMode());
      EXPECT_EQ(f.sgrSpan.Cells(col, 0), "abc");
      driver.PressKey(f.sgrSpan, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrSpan.Cells(col, 0), held);
    }
    EXPECT_EQ(GridModel.XLineCount, 2);
    EXPECT_EQ(f.lblXspn.Caption(), "X=6.000m");
    // The row takes its next span as if nothing had been refused.
    driver.ClickCell(f.sgrSpan, 2, 0);
    driver.Type(f.sgrSpan, "4");
    const std::size_t boxes = driver.Boxes().size();
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), boxes);
    EXPECT_EQ(GridModel.XLineCount, 3);
    EXPECT_EQ(f.lblXspn.Caption(), "X=10.000m");
  });
}

TEST_F(GridWindowTest, TheFinishQuestionIsNotAskedWhilePointsCoincide) {
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn1);
    driver.Type(f.sgrSpan, "6");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    driver.Type(f.sgrSpan, "4");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    AddPointAt(GridModel, 6, 4);  // on top of point 3
    driver.Answer(ui::mrOk, "#3と#4が重複");
    driver.Answer(ui::mrYes, "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().back().Buttons, ui::mbYes);
    EXPECT_FALSE(GridModel.GridEstablished);
    EXPECT_EQ(f.sgrSpan.Height(), 55);
    // Both rows show whole above the scroll bar of the 80 columns.
    for (int row : {0, 1}) {
      const ui::TRect cell = f.sgrSpan.CellRect(1, row);
      EXPECT_GT(cell.Height(), 0) << row;
      EXPECT_LE(cell.Bottom, f.sgrSpan.ClientHeight()) << row;
    }
    GridModel.PointCount = 4;  // let the window close
  });
}

TEST_F(GridWindowTest, CancellingTheFinishKeepsTheSpanInputOpen) {
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn1);
    driver.Type(f.sgrSpan, "6");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    driver.Type(f.sgrSpan, "4");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    driver.Answer(ui::mrCancel, "基本線入力はこれで終了してよろしいですか？");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_FALSE(GridModel.GridEstablished);
    EXPECT_EQ(f.sgrSpan.Height(), 55);
    // Both rows show whole above the scroll bar of the 80 columns.
    for (int row : {0, 1}) {
      const ui::TRect cell = f.sgrSpan.CellRect(1, row);
      EXPECT_GT(cell.Height(), 0) << row;
      EXPECT_LE(cell.Bottom, f.sgrSpan.ClientHeight()) << row;
    }
    EXPECT_EQ(f.sgrSpan.Col(), 1);
    EXPECT_EQ(f.sgrSpan.Row(), 0);
  });
}

TEST_F(GridWindowTest, ReenteringTheBaseLinesOfAnExistingGridAsksFirst) {
  WriteGrid({6, 6}, {4});
  Show([&](TGridLine& f) {
    EXPECT_EQ(f.BitBtn1.Caption(), "再入力");
    EXPECT_EQ(f.lblXspn.Caption(), "X=12.000m");
    EXPECT_EQ(f.lblYspn.Caption(), "Y=4.000m");
    driver.Answer(ui::mrNo, "この物件データを再入力（初期化）しますか？");
    driver.Click(f.BitBtn1);
    EXPECT_EQ(driver.Boxes().back().Caption, "確認");
    EXPECT_EQ(driver.Boxes().back().DefaultButton, ui::mbNo);
    EXPECT_EQ(f.sgrSpan.Height(), 0);
    EXPECT_EQ(GridModel.PointCount, 6);

    driver.Answer(ui::mrYes, "この物件データを再入力（初期化）しますか？");
    driver.Click(f.BitBtn1);
    EXPECT_EQ(GridModel.PointCount, 0);
    EXPECT_EQ(GridModel.StreetCount, 0);
    EXPECT_EQ(f.sgrSpan.Height(), 55);
    // Both rows show whole above the scroll bar of the 80 columns.
    for (int row : {0, 1}) {
      const ui::TRect cell = f.sgrSpan.CellRect(1, row);
      EXPECT_GT(cell.Height(), 0) << row;
      EXPECT_LE(cell.Bottom, f.sgrSpan.ClientHeight()) << row;
    }
    driver.Type(f.sgrSpan, "5");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    EXPECT_EQ(GridModel.XLineCount, 2);
    EXPECT_EQ(GridModel.StreetCount, 2);
    EXPECT_FALSE(GridModel.GridEstablished);
  });
  // The plans of the earlier grid do not exist: nothing is asked on close.
}

// 再入力 answered いいえ on a 4 x 3 grid: the span grid once kept the focus,
// hidden, in the base-line mode, and the next Enter rebuilt the lattice from
// its empty cells, every point on the first; the close then told 36 pairs
// and wrote the collapsed grid. Now いいえ changes nothing: the mode stays
// with its red button, the span grid stays hidden and takes no key, the grid
// stays established. Enter then presses the button the click left the focus
// on, which asks again; the close writes the file as it was, byte for byte.
TEST_F(GridWindowTest, NoToTheReentryLeavesTheGridItsModeAndTheFocusAsTheyWere) {
  WriteGrid({6, 7.5, 5}, {4, 3});
  Show([](TGridLine&) {});  // the file as the window draws and writes it
  const std::string written = ReadBytes(workDir + kGridFileName);
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn2);
    driver.Answer(ui::mrNo, "この物件データを再入力（初期化）しますか？");
    driver.Click(f.BitBtn1);
    EXPECT_EQ(GridMode, kGridModeMovePoint);
    EXPECT_EQ(f.BitBtn2.Font().Color, platform::gfx::clRed);
    EXPECT_FALSE(f.sgrSpan.Visible());
    EXPECT_NE(f.ActiveControl(), &f.sgrSpan);
    EXPECT_TRUE(GridModel.GridEstablished);
    EXPECT_EQ(f.BitBtn1.Caption(), "再入力");
    driver.Answer(ui::mrNo, "この物件データを再入力（初期化）しますか？");
    driver.PressKey(f, ui::VK_RETURN);
    EXPECT_EQ(GridModel.PointCount, 12);
    EXPECT_EQ(f.lblXspn.Caption(), "X=18.500m");
    EXPECT_EQ(f.lblYspn.Caption(), "Y=7.000m");
    driver.Answer(ui::mrNo, "入力済みの伏図データを初期化しますか？");
  });
  EXPECT_EQ(driver.Boxes().size(), 3u) << "no pair of points told at the close";
  EXPECT_EQ(ReadBytes(workDir + kGridFileName), written);
}

// Confirmed, the base lines hide the span grid, and it no longer keeps the
// focus: Enter once moved its hidden cursor and rebuilt the lattice from it,
// so a span typed there changed the grid without a word.
TEST_F(GridWindowTest, TheFinishedSpanGridTakesNoKeys) {
  Show([&](TGridLine& f) {
    EnterSpans(f, {"6", "6"}, {"4"});
    ASSERT_TRUE(GridModel.GridEstablished);
    EXPECT_FALSE(f.sgrSpan.Visible());
    EXPECT_TRUE(f.edDummy.Focused());
    driver.PressKey(f, ui::VK_RETURN);
    EXPECT_EQ(f.sgrSpan.Col(), 1);
    EXPECT_EQ(f.sgrSpan.Row(), 0);
    EXPECT_EQ(GridModel.PointCount, 6);
  });
}

}  // namespace
}  // namespace vorn::test
