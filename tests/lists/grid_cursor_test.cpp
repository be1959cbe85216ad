/*
 * Tests where editing goes on after Enter or an arrow key in the size and bar grids, and where the
 * edit boxes are laid over the cells. The cursor functions leave the new cell in the globals
 * EditCol and EditRow and the new focus in the view, so a test has to look at both: the same cell
 * (1, 1) can belong to either grid, and only the focused box tells which. What may be visited
 * depends on ListKind and on the shape and void flags in the working records. The last tests need
 * no lists object and check pixel positions against a made-up grid geometry.
 */
#include "lists/grid_cursor.h"

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "lists/cell_editor_placement.h"
#include "recording_list_view.h"

namespace vorn {
namespace {

using test::RecordingListView;
using Cell = std::pair<std::int32_t, std::int32_t>;

// The lists object lives through a whole test, so a shape or flag set before a helper call still
// counts in it. The view is replaced on each helper call, so focus and cells come from the last
// move alone.
class GridCursorTest : public ::testing::Test {
 protected:
  // Column first, then row, as in every Cell pair here.
  Cell Edited() const { return {EditCol, EditRow}; }
  // Enter on the size grid at (col, row): where the editing goes on.
  Cell SizeNext(std::int32_t kind, Cell from, std::int32_t move = kMoveNext) {
    m.ListKind = kind;
    view = RecordingListView();
    MoveSizeCursor(m, view, from.first, from.second, move);
    return Edited();
  }
  // The bar grid's counterpart of SizeNext. Where a move leaves the grid, the tests check
  // view.focus and not the returned cell.
  Cell BarNext(std::int32_t kind, Cell from, std::int32_t move = kMoveNext) {
    m.ListKind = kind;
    view = RecordingListView();
    MoveBarCursor(m, view, from.first, from.second, move);
    return Edited();
  }
  TMemberLists m;
  RecordingListView view;
};

// Enter skips the haunch row 3, going from (3, 2) to (1, 4), and from row 4 it leaves for the bar
// grid without asking row 5. Arrow keys still reach the rows that Enter passes.
TEST_F(GridCursorTest, GirderSizesGoAcrossAndPassTheHaunchAndStirrupRows) {
  EXPECT_EQ(SizeNext(kListGirder, {3, 2}), Cell(1, 4));
  EXPECT_EQ(view.focus, "edInp");
  EXPECT_EQ(SizeNext(kListGirder, {1, 4}), Cell(1, 1));  // on to the bar grid
  EXPECT_EQ(view.focus, "edIron1");
  EXPECT_EQ(SizeNext(kListGirder, {1, 5}, kMoveUp), Cell(1, 4));
  EXPECT_EQ(SizeNext(kListGirder, {1, 2}, kMoveDown), Cell(1, 3));  // arrows reach the haunch
  // Column 2 of the haunch row is closed, so Right jumps from column 1 to column 3.
  EXPECT_EQ(SizeNext(kListGirder, {1, 3}, kMoveRight), Cell(3, 3));  // 中央 ﾊﾝﾁ長 takes no input
}

TEST_F(GridCursorTest, FootingAndColumnShapesDecideTheSizesAsked) {
  m.FootingBuf.Shape = 3;
  // A leftover size, set so that the test can see the cursor clear both the record and the cell
  // while passing over z.
  m.FootingBuf.SizeZ = 1.0f;
  EXPECT_EQ(SizeNext(kListFooting, {1, 2}), Cell(1, 4));  // z is zeroed and passed over
  EXPECT_EQ(m.FootingBuf.SizeZ, 0.0f);
  EXPECT_EQ(view.Cell("sgrSize", 1, 3), "     0.000");
  // These shapes have further sizes in sgrSizeE, so after row 6 the editing is handed to its cell
  // (1, 1) instead of going to the bar grid.
  for (std::int32_t shape : {2, 3, 4}) {
    m.FootingBuf.Shape = shape;
    SizeNext(kListFooting, {1, 6});
    EXPECT_EQ(view.focus, "sgrSizeE") << shape;
    EXPECT_EQ(view.handOff, std::make_tuple(std::string("sgrSizeE"), 1, 1));
  }
  m.FootingBuf.Shape = 5;
  EXPECT_EQ(SizeNext(kListFooting, {1, 2}), Cell(1, 3));  // the trapezoid alone takes z
  EXPECT_EQ(SizeNext(kListFooting, {1, 6}), Cell(1, 1));
  EXPECT_EQ(view.focus, "edIron1");

  m.ColumnBuf.Shape = 2;
  // With shape 2 just one size is asked: y and z are zeroed and Enter goes straight to the bars.
  // Shape 3 below goes on to row 3 from row 2.
  m.ColumnBuf.SizeY = m.ColumnBuf.SizeZ = 0.5f;
  EXPECT_EQ(SizeNext(kListColumn, {1, 1}), Cell(1, 1));
  EXPECT_EQ(view.focus, "edIron1");
  EXPECT_EQ(m.ColumnBuf.SizeY, 0.0f);
  EXPECT_EQ(m.ColumnBuf.SizeZ, 0.0f);
  EXPECT_EQ(view.Cell("sgrSize", 1, 2), "     0.000");
  m.ColumnBuf.Shape = 3;
  EXPECT_EQ(SizeNext(kListColumn, {1, 2}), Cell(1, 3));
  EXPECT_EQ(SizeNext(kListColumn, {1, 4}), Cell(1, 5));  // Enter on hoop x goes to hoop y
}

// The pedestal lists are empty here, so the wrap between rows 1 and 5 cannot come from the number
// of entries.
TEST_F(GridCursorTest, PedestalSizeCursorWrapsInItsFiveRows) {
  // Mended: the rows do not follow the number of pedestals.
  EXPECT_EQ(SizeNext(kListPedestal, {1, 1}, kMoveUp), Cell(1, 5));
  EXPECT_EQ(SizeNext(kListPedestal, {1, 5}, kMoveDown), Cell(1, 1));
}

TEST_F(GridCursorTest, BarGridNextCellByPage) {
  struct Case {
    std::int32_t kind;
    Cell from;
    std::int32_t move;
    Cell to;
  };
  // Pairs of (column, row). Enter on a girder runs down a block of rows before taking the next
  // column: (1, 8) to (1, 9), then (2, 7). On a solid slab it skips the rows used for voids, from
  // (8, 1) to (1, 3) and from (8, 8) to (1, 11). Enter and an arrow may part from the same cell:
  // from (2, 11) Enter goes to (1, 12), Right back to (1, 11).
  const Case cases[] = {
      {kListGirder, {2, 2}, kMoveNext, {3, 1}},  {kListGirder, {3, 9}, kMoveNext, {1, 10}},
      {kListGirder, {2, 10}, kMoveNext, {1, 11}},  // 腹筋 has no 内端
      {kListGirder, {1, 8}, kMoveNext, {1, 9}},  {kListGirder, {1, 9}, kMoveNext, {2, 7}},
      {kListSlab, {8, 1}, kMoveNext, {1, 3}},    {kListSlab, {8, 8}, kMoveNext, {1, 11}},
      {kListSlab, {1, 1}, kMoveDown, {1, 3}},    {kListSlab, {2, 11}, kMoveNext, {1, 12}},
      {kListSlab, {2, 11}, kMoveRight, {1, 11}},  // shoulder rows have one zone
      {kListColumn, {2, 5}, kMoveRight, {1, 5}}, {kListColumn, {2, 10}, kMoveNext, {3, 10}},
      {kListPedestal, {1, 4}, kMoveDown, {1, 8}}, {kListWall, {2, 10}, kMoveDown, {2, 1}},
      {kListFooting, {1, 1}, kMoveUp, {1, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarNext(c.kind, c.from, c.move), c.to)
        << c.kind << " from (" << c.from.first << ", " << c.from.second << ") move " << c.move;
    EXPECT_EQ(view.focus, "edIron1");
  }
}

TEST_F(GridCursorTest, VoidSlabVisitsEveryRow) {
  // With this flag set, Enter from (8, 1) stops at row 2, which a solid slab passes over. The mat
  // slab keeps its own mark in Flag1, since Flag0 of its companion is the formwork switch.
  m.SlabVoidBuf.Flag0 = 1;
  EXPECT_EQ(BarNext(kListSlab, {8, 1}), Cell(1, 2));
  EXPECT_EQ(BarNext(kListSlab, {1, 2}), Cell(3, 2));  // the even column of a count row is passed
  m.ListKind = kListRPlate;
  m.RPlateVoidBuf.Flag1 = 1;
  EXPECT_EQ(BarNext(kListRPlate, {8, 8}), Cell(1, 9));
}

// The column page goes on to the first box of the hoop sheet, while the girder, slab and wall
// pages end at btNext.
TEST_F(GridCursorTest, LeavingTheBarGrid) {
  BarNext(kListColumn, {2, 12});  // (3, 12) takes no input and is the last cell
  EXPECT_EQ(view.focus, "edHoopKei1");
  BarNext(kListGirder, {3, 13});
  EXPECT_EQ(view.focus, "btNext");
  BarNext(kListSlab, {2, 12});
  EXPECT_EQ(view.focus, "btNext");
  BarNext(kListWall, {2, 10});
  EXPECT_EQ(view.focus, "btNext");
}

// A selection is recorded as start and length. Bar texts are selected from behind their mark, so a
// lone "@" gives a caret at 1 with length 0; size texts are selected whole, padding included.
TEST_F(GridCursorTest, EditorTakesTheCellTextWithItsNumberSelected) {
  m.ListKind = kListFooting;
  view.cells[{"sgrIron", 2, 3}] = "本12";
  BeginBarEdit(m, view, 2, 3, kMoveNext);
  EXPECT_EQ(view.texts["edIron1"], "本12");
  EXPECT_EQ(view.selection["edIron1"], std::make_pair(2, 2));  // after the 2-byte mark
  view.cells[{"sgrIron", 2, 4}] = "@";
  BeginBarEdit(m, view, 2, 4, kMoveNext);
  EXPECT_EQ(view.selection["edIron1"], std::make_pair(1, 0));
  view.cells[{"sgrSize", 1, 2}] = "     0.400";
  BeginSizeEdit(m, view, 1, 2, 6);
  EXPECT_EQ(view.texts["edInp"], "     0.400");
  EXPECT_EQ(view.selection["edInp"], std::make_pair(0, 10));
}

// With no diameter in the slot there is no count to ask, so the cursor goes to the next diameter:
// slot 1 of a girder leads from (1, 1) to (2, 1), slot 3 from (3, 1) past row 2 to (1, 3). After
// the last slot of a page the focus goes to btNext.
TEST_F(GridCursorTest, AfterAClearedDiameterTheCursorPassesTheRow) {
  struct Case {
    std::int32_t kind, slot;
    Cell at;
    bool voidSlab;
    Cell to;  // (0, 0): the focus went to btNext
  };
  const Case cases[] = {
      {kListGirder, 3, {3, 1}, false, {1, 3}}, {kListGirder, 12, {3, 7}, false, {1, 10}},
      {kListGirder, 1, {1, 1}, false, {2, 1}}, {kListGirder, 16, {3, 11}, false, {0, 0}},
      {kListSlab, 15, {7, 1}, false, {1, 3}},  {kListSlab, 15, {7, 1}, true, {1, 2}},
      {kListSlab, 1, {1, 1}, false, {3, 1}},   {kListSlab, 13, {1, 11}, false, {1, 12}},
      {kListSlab, 14, {1, 12}, false, {0, 0}}, {kListFooting, 6, {1, 6}, false, {0, 0}},
      {kListFooting, 2, {1, 2}, false, {1, 3}}, {kListWall, 10, {1, 10}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh object has zero diameter counts in every slot, which is the state under test. The
    // void flag must be set after this reset.
    m = TMemberLists();
    m.ListKind = c.kind;
    m.SlabVoidBuf.Flag0 = c.voidSlab ? 1 : 0;
    view = RecordingListView();
    // The globals start on the same cell as the arguments, so a changed Edited() means that the
    // call moved the cursor.
    EditCol = c.at.first;
    EditRow = c.at.second;
    std::int32_t col = c.at.first, row = c.at.second;
    AdvanceAfterDia(m, view, col, row, c.slot);
    if (c.to.first == 0) {
      EXPECT_EQ(view.focus, "btNext") << c.kind << " slot " << c.slot;
    } else {
      EXPECT_EQ(Edited(), c.to) << c.kind << " slot " << c.slot;
    }
  }
  // A row with a diameter: nothing moves.
  m.ListKind = kListGirder;
  // Slot 1 of the girder looks at this count; once it is not zero, the call must leave the focus
  // alone.
  m.GirderBuf.TopBarA.DiaCount = 1;
  view = RecordingListView();
  EditCol = EditRow = 1;
  std::int32_t col = 1, row = 1;
  AdvanceAfterDia(m, view, col, row, 1);
  EXPECT_TRUE(view.focus.empty());
  // The footing's last row also resets the caller's cell.
  m.ListKind = kListFooting;
  col = 1, row = 6;
  AdvanceAfterDia(m, view, col, row, 6);
  EXPECT_EQ(Cell(col, row), Cell(1, 1));
}

// Each column or row before the cell adds its size plus 1 px for the line. For cell (1, 2) the
// left edge is 40 + 1 and the top is 2 * (18 + 1) = 38, then the grid's own position and 1 px more
// are added. The last argument picks the grid and with it the edit box.
TEST(PlaceCellEditor, BoxesOverTheirCells) {
  RecordingListView view;
  TGridGeometry g;
  g.left = 10;
  g.top = 20;
  g.defaultRowHeight = 18;
  g.colWidths = {40, 60, 70, 50, 0, 80};
  g.rowHeights = {18, 18, 18, 18};
  for (const char* grid : {"sgrSize", "sgrIron", "sgrSizeE", "sgrExtra", "sgrAddT", "sgrAddK"})
    view.geometry[grid] = g;
  PlaceCellEditor(view, 1, 2, 0);
  const auto box = view.placed["edInp"];
  EXPECT_EQ(box.left, 41 + 10 + 1);
  EXPECT_EQ(box.top, 38 + 20 + 1);
  EXPECT_EQ(box.width, 58);  // 2 px narrower
  EXPECT_EQ(box.height, 20);
  PlaceCellEditor(view, 1, 2, 1);
  // The same 60 px column gives a different width for each box: 58 in edInp, 61 in edIron1 and 60
  // in edSizeE.
  EXPECT_EQ(view.placed["edIron1"].width, 61);
  PlaceCellEditor(view, 1, 2, 5);
  EXPECT_EQ(view.placed["edSizeE"].width, 60);
  PlaceCellEditor(view, 2, 1, 6);
  EXPECT_EQ(view.placed["edExtra"].width, 70);
  EXPECT_EQ(view.maxLength.count("edExtra"), 0u);

  // In this grid the column sets the length limit and the input method: column 5 takes 12 with the
  // input method open, column 1 takes 4 with it closed.
  PlaceCellEditor(view, 5, 3, 4);
  EXPECT_EQ(view.maxLength["edAdd3"], 12);
  EXPECT_TRUE(view.imeOpen["edAdd3"]);
  PlaceCellEditor(view, 1, 3, 4);
  EXPECT_EQ(view.maxLength["edAdd3"], 4);
  EXPECT_FALSE(view.imeOpen["edAdd3"]);
  // Values the call would not choose itself, which shows that it closes the input method here but
  // leaves the length limit alone.
  view.maxLength["edAdd2"] = 99;
  view.imeOpen["edAdd2"] = true;
  PlaceCellEditor(view, 4, 1, 3);
  EXPECT_EQ(view.maxLength["edAdd2"], 99);  // the result column keeps its length
  EXPECT_FALSE(view.imeOpen["edAdd2"]);
  PlaceCellEditor(view, 1, 1, 7);  // no such grid
  EXPECT_EQ(view.placed.size(), 6u);
}

// With topRow 3, row 4 of sgrAddC has the heading row and one scrolled row above it: (20 + 1) +
// (18 + 1) = 40. sgrIron ignores topRow, so its row 2 gives the same 40 from rows 0 and 1. A
// number that belongs to no grid gives 0.
TEST(GridRowTop, AdditionalGridsCountFromTheirFirstRowShown) {
  RecordingListView view;
  TGridGeometry g;
  g.rowHeights = {20, 18, 18, 18, 18, 18};
  g.topRow = 3;
  view.geometry["sgrAddC"] = g;
  view.geometry["sgrIron"] = g;
  EXPECT_EQ(GridRowTop(view, 4, 2), 21 + 19);  // k = 1: rows 0 and 1
  EXPECT_EQ(GridRowTop(view, 2, 2), 0);        // above the first shown
  EXPECT_EQ(GridRowTop(view, 2, 1), 21 + 19);
  EXPECT_EQ(GridColLeft(view, 3, 9), 0);
}

}  // namespace
}  // namespace vorn
