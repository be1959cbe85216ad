#include "platform/ui/string_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

struct GridFixture : ::testing::Test {
  GridFixture() {
    form.SetBounds(0, 0, 500, 300);
    grid.SetBounds(0, 0, 480, 280);
    grid.SetDefaultColWidth(60);
    grid.SetDefaultRowHeight(20);
    grid.SetColCount(6);
    grid.SetRowCount(12);
    form.Show();
    driver.ProcessEvents();
  }
  UiDriver driver;
  TForm form{"GridForm"};
  TStringGrid grid{&form};
};

TEST_F(GridFixture, LargeGridKeepsItsCellsAndScrollsByTopRowAndLeftCol) {
  grid.SetColCount(400);
  grid.SetRowCount(10000);
  grid.SetCells(399, 9999, "末");
  grid.SetCells(0, 5000, "五千");
  EXPECT_EQ(grid.Cells(399, 9999), "末");
  EXPECT_EQ(grid.Cells(0, 5000), "五千");
  EXPECT_EQ(grid.Cells(200, 200), "");
  int moved = 0;
  grid.OnTopLeftChanged = [&](TObject*) { ++moved; };
  grid.SetTopRow(9990);
  grid.SetLeftCol(395);
  EXPECT_EQ(grid.TopRow(), 9990);
  EXPECT_EQ(grid.LeftCol(), 395);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(grid.CellRect(1, 1).Width(), 0) << "scrolled away";
  EXPECT_EQ(grid.CellRect(0, 9990).Top, 21) << "right below the fixed row";
  driver.ClickCell(grid, 399, 9999);
  EXPECT_EQ(grid.Col(), 399);
  EXPECT_EQ(grid.Row(), 9999);
  // Moving the current cell in code scrolls it into view.
  grid.SetRow(3);
  EXPECT_EQ(grid.TopRow(), 3);
  // Shrinking drops the cells outside.
  grid.SetRowCount(10);
  grid.SetRowCount(10000);
  EXPECT_EQ(grid.Cells(399, 9999), "");
}

// A grid grown from a size that needed both scroll bars to one that holds
// every row and column kept both bars: each took the room that the other's
// rows or columns needed, so the grid scrolled by a row and a column and its
// first ones could go. Now it shows every cell whole without a bar, and the
// layout check finds no row cut.
TEST_F(GridFixture, AGridThatHoldsEveryCellShowsNoScrollBar) {
  grid.SetBounds(0, 0, 200, 100);
  driver.ProcessEvents();
  grid.SetBounds(0, 0, 6 * 61, 12 * 21);  // each column and row with its line
  driver.ProcessEvents();
  EXPECT_EQ(grid.VisibleRowCount(), 11);
  EXPECT_EQ(grid.VisibleColCount(), 5);
  const TRect last = grid.CellRect(5, 11);
  EXPECT_EQ(last.Right, grid.ClientWidth() - 1);
  EXPECT_EQ(last.Bottom, grid.ClientHeight() - 1);
  driver.ClickCell(grid, 5, 11);
  driver.Wheel(grid, 30, 30, -1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(grid.LeftCol(), 1);
  EXPECT_EQ(UiDriver::LayoutProblems(form), std::vector<std::string>{});
}

TEST_F(GridFixture, ZeroWidthOrHeightHidesAndKeysSkipIt) {
  grid.SetColWidths(2, 0);
  grid.SetRowHeights(3, 0);
  EXPECT_EQ(grid.CellRect(2, 1).Width(), 0);
  EXPECT_EQ(grid.CellRect(3, 1).Left, grid.CellRect(1, 1).Right + 1);
  EXPECT_EQ(grid.CellRect(1, 4).Top, grid.CellRect(1, 2).Bottom + 1);
  driver.ClickCell(grid, 1, 2);
  driver.PressKey(grid, VK_RIGHT);
  EXPECT_EQ(grid.Col(), 3);
  driver.PressKey(grid, VK_DOWN);
  EXPECT_EQ(grid.Row(), 4);
  int col = -1, row = -1;
  TRect r = grid.CellRect(3, 4);
  grid.MouseToCell(r.Left + 1, r.Top + 1, col, row);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(row, 4);
}

TEST_F(GridFixture, SelectCellCanRefuseAMove) {
  grid.OnSelectCell = [](TObject*, int c, int, bool& can) { can = c != 2; };
  driver.ClickCell(grid, 1, 1);
  driver.ClickCell(grid, 2, 1);
  EXPECT_EQ(grid.Col(), 1);
  grid.SetCol(2);
  EXPECT_EQ(grid.Col(), 1);
  grid.SetCol(3);
  EXPECT_EQ(grid.Col(), 3);
}

TEST_F(GridFixture, RangeSelectionByDragAndShiftedKeys) {
  auto centre = [&](int c, int r) {
    TRect rc = grid.CellRect(c, r);
    return gfx::TPoint{rc.Left + rc.Width() / 2, rc.Top + rc.Height() / 2};
  };
  gfx::TPoint from = centre(1, 2), to = centre(3, 4);
  driver.MouseDown(grid, from.X, from.Y);
  driver.MouseMove(grid, to.X, to.Y, ssLeft);
  driver.MouseUp(grid, to.X, to.Y);
  TGridRect sel = grid.Selection();
  EXPECT_EQ((std::vector<int>{sel.Left, sel.Top, sel.Right, sel.Bottom}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(grid.Col(), 3);
  driver.PressKey(grid, VK_UP, ssShift);
  sel = grid.Selection();
  EXPECT_EQ((std::vector<int>{sel.Left, sel.Top, sel.Right, sel.Bottom}), (std::vector<int>{1, 2, 3, 3}));
  // A plain move collapses it; whole-row selection spans every column.
  driver.PressKey(grid, VK_DOWN);
  grid.SetOptions(grid.Options() | goRowSelect);
  driver.PressKey(grid, VK_DOWN, ssShift);
  sel = grid.Selection();
  EXPECT_EQ((std::vector<int>{sel.Left, sel.Top, sel.Right, sel.Bottom}), (std::vector<int>{1, 4, 5, 5}));
  // Without goRangeSelect the selection is the current cell.
  grid.SetOptions(kDefaultGridOptions & ~static_cast<unsigned>(goRangeSelect));
  driver.PressKey(grid, VK_DOWN, ssShift);
  sel = grid.Selection();
  EXPECT_EQ((std::vector<int>{sel.Left, sel.Top, sel.Right, sel.Bottom}), (std::vector<int>{3, 6, 3, 6}));
}

TEST_F(GridFixture, DrawCellGetsTheCellRectangleAndState) {
  struct Drawn {
    int col, row;
    TRect rect;
    unsigned state;
  };
  std::vector<Drawn> drawn;
  grid.SetCells(1, 1, "Ｇ１");
  grid.OnDrawCell = [&](TObject*, int c, int r, TRect rect, unsigned state) {
    drawn.push_back({c, r, rect, state});
    if (c == 1 && r == 1) grid.Canvas().TextOut(rect.Left, rect.Top, "印");
  };
  driver.SavePng(grid, "/dev/null");
  auto find = [&](int c, int r) {
    for (const Drawn& d : drawn)
      if (d.col == c && d.row == r) return d;
    return Drawn{-1, -1, {}, 0};
  };
  EXPECT_EQ(find(0, 0).state, static_cast<unsigned>(gdFixed));
  EXPECT_EQ(find(0, 0).rect, grid.CellRect(0, 0));
  EXPECT_NE(find(1, 1).state & gdSelected, 0u);
  EXPECT_EQ(find(2, 2).state, 0u);
  EXPECT_EQ(find(2, 2).rect, grid.CellRect(2, 2));
}

TEST_F(GridFixture, EditorOverTheCellWritesItAndReportsEveryChange) {
  std::vector<std::string> edits;
  grid.OnSetEditText = [&](TObject*, int c, int r, const std::string& v) {
    edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
  };
  grid.SetOptions(grid.Options() | goEditing);
  driver.ClickCell(grid, 2, 3);
  driver.Type(grid, "12");
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(2, 3), "12");
  driver.PressKey(grid, VK_RETURN);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(edits, (std::vector<std::string>{"2,3=1", "2,3=12"}));
  // Without goEditing typing changes nothing.
  grid.SetOptions(grid.Options() & ~static_cast<unsigned>(goEditing));
  driver.Type(grid, "9");
  EXPECT_EQ(grid.Cells(2, 3), "12");
}

// A grid whose cells keep no typed value in some columns closes those cells
// to typing: no key, F2, Enter, double click or move under
// goAlwaysShowEditor opens the editor there, and the handler hears each key
// typed, full-width ones too, so the window can say why it is not taken;
// the other cells take what is typed.
TEST_F(GridFixture, ACellTheProgramClosesToTypingNeverOpensItsEditor) {
  grid.SetOptions(grid.Options() | goEditing | goAlwaysShowEditor);
  grid.SetCells(2, 3, "kept");
  std::vector<std::string> asked;
  grid.OnCanEditCell = [&](TObject*, int c, int r, const std::string& typed, bool& can) {
    asked.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + typed);
    can = c != 2;
  };
  driver.ClickCell(grid, 2, 3);
  EXPECT_FALSE(grid.EditorMode());
  driver.Type(grid, "9表");
  driver.PressKey(grid, VK_F2);
  driver.PressKey(grid, VK_RETURN);
  driver.DoubleClickCell(grid, 2, 3);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(2, 3), "kept");
  EXPECT_EQ(asked, (std::vector<std::string>{"2,3=", "2,3=9", "2,3=表", "2,3=", "2,3="}));
  driver.ClickCell(grid, 3, 3);
  EXPECT_TRUE(grid.EditorMode());
  driver.Type(grid, "7");
  EXPECT_EQ(grid.Cells(3, 3), "7");
}

// A value the program puts into the open cell in place of what the editor
// shows (a refused entry shown as stored) is selected, as when the editor
// opens, so what is typed next replaces it; the same text put back leaves
// the user's caret where it was.
TEST_F(GridFixture, AValueTheProgramPutsIntoTheOpenCellIsTypedOver) {
  grid.SetOptions(grid.Options() | goEditing);
  driver.ClickCell(grid, 2, 3);
  driver.Type(grid, "12");
  grid.SetCells(2, 3, "12");
  driver.Type(grid, "3");
  EXPECT_EQ(grid.Cells(2, 3), "123");
  grid.SetCells(2, 3, "D5");
  driver.Type(grid, "6");
  EXPECT_EQ(grid.Cells(2, 3), "6");
}

TEST_F(GridFixture, EscapeInTheEditorRestoresTheCell) {
  grid.SetOptions(grid.Options() | goEditing);
  grid.SetCells(1, 1, "元");
  driver.ClickCell(grid, 1, 1);
  driver.Type(grid, "新");
  EXPECT_EQ(grid.Cells(1, 1), "新");
  driver.PressKey(grid, VK_ESCAPE);
  EXPECT_EQ(grid.Cells(1, 1), "元");
}

// A grid whose exit handler ends its editor (as the windows' grids do to
// take the cell) took the focus back from the field the user clicked: the
// next keys went into the cell. The focus now stays where the user put it,
// and the cell keeps what was typed there.
TEST_F(GridFixture, AnEditorEndedByTheExitHandlerLeavesTheFocusWhereTheUserPutIt) {
  TEdit other{&form};
  grid.SetBounds(0, 0, 480, 200);
  other.SetBounds(10, 240, 120, 24);
  grid.SetOptions(grid.Options() | goEditing);
  grid.OnExit = [&](TObject*) { grid.SetEditorMode(false); };
  driver.ClickCell(grid, 1, 1);
  driver.Type(grid, "55");
  driver.Click(other);
  EXPECT_TRUE(other.Focused());
  EXPECT_FALSE(grid.EditorMode());
  driver.Type(other, "MAN4");
  EXPECT_EQ(other.Text(), "MAN4");
  EXPECT_EQ(grid.Cells(1, 1), "55");
}

// A grid hidden with its editor open (a panel closed by a button) kept the
// editor, which showed its old text over a cell the program had emptied
// meanwhile, and came back with the grid. A text put into the open cell
// now reaches the hidden editor, and ending the editor of a hidden grid
// ends it.
TEST_F(GridFixture, AnEditorOpenOnAHiddenGridFollowsTheProgram) {
  grid.SetOptions(grid.Options() | goEditing | goAlwaysShowEditor);
  driver.ClickCell(grid, 1, 1);
  driver.Type(grid, "SD390");
  grid.SetVisible(false);
  grid.SetCells(1, 1, "");
  grid.SetVisible(true);
  driver.ProcessEvents();
  EXPECT_EQ(grid.Cells(1, 1), "");
  driver.ClickCell(grid, 1, 1);
  driver.Type(grid, "X");
  EXPECT_EQ(grid.Cells(1, 1), "X");

  grid.SetVisible(false);
  grid.SetEditorMode(false);
  grid.SetVisible(true);
  driver.ProcessEvents();
  EXPECT_FALSE(grid.EditorMode());
}

// A grid draws its cells on the viewport of its scroll area, which an update
// of the area alone leaves as it was: a cell colour, a fixed colour or a
// column width set while the grid was shown showed only at the next repaint
// from elsewhere (a click in the grid). Each now redraws the cells at once.
TEST_F(GridFixture, AColourOrWidthSetWhileShownRedrawsTheCells) {
  int drawn = 0;
  grid.OnDrawCell = [&](TObject*, int, int, TRect, unsigned) { ++drawn; };
  driver.ProcessEvents();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"cell colour", [&] { grid.SetCellColor(1, 1, gfx::clYellow); }},
      {"fixed colour", [&] { grid.SetFixedColor(gfx::clAqua); }},
      {"column width", [&] { grid.SetColWidths(2, 90); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    drawn = 0;
    change();
    driver.ProcessEvents();
    EXPECT_GT(drawn, 0);
  }
}

}  // namespace
}  // namespace vorn::platform::ui
