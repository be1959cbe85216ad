// The page convention of the table pages: fixed-point amounts, the grid
// units and edges, the mapping and its restore, the fitted text cell, the
// header, and the selection grid's tests and progress marks.

#include "results/tables/table_page.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/gfx/recording_canvas.h"
#include "results/tables/selection_grid.h"
#include "results/tables/table_amount.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

TTblAmount Raw(std::int64_t raw) { return TTblAmount::FromRaw(raw); }

TEST(TableAmount, ValuesProductsAndQuotientsRoundHalfToEven) {
  struct Case {
    double value;
    std::int64_t raw;
  } values[] = {
      {0.560, 5600},      // 0.56 x 10000
      {-1.20, -12000},
      {0.00005, 0},       // 0.5 ten-thousandths: to even 0
      {0.000149, 1},      // 1.49 -> 1
      {0.000151, 2},      // 1.51 -> 2
      {-0.000151, -2},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : values) EXPECT_EQ(TTblAmount::FromDouble(c.value).Raw, c.raw) << c.value;

  // 3.60 + 2.40 = 6.00 exactly; 10.00 - 1.20 = 8.80.
  EXPECT_EQ((Raw(36000) + Raw(24000)).Raw, 60000);
  EXPECT_EQ((Raw(100000) - Raw(12000)).Raw, 88000);
  // 100 m x 0.560 kg/m = 56.0000 kg; 0.0001 x 0.5 = 0.00005 -> tie to even 0.0000;
  // 0.0003 x 0.5 = 0.00015 -> 0.0002; -0.0003 x 0.5 -> -0.0002.
  EXPECT_EQ(AmountMul(Raw(1000000), Raw(5600)).Raw, 560000);
  EXPECT_EQ(AmountMul(Raw(1), Raw(5000)).Raw, 0);
  EXPECT_EQ(AmountMul(Raw(3), Raw(5000)).Raw, 2);
  EXPECT_EQ(AmountMul(Raw(-3), Raw(5000)).Raw, -2);
  // 1 / 3 = 0.33333 -> 0.3333; 2 / 3 = 0.66667 -> 0.6667; 0.0001 / 2 = 0.00005 -> 0;
  // 0.0003 / 2 -> 0.0002; 0.0003 / -2 -> -0.0002; anything / 0 -> 0.
  EXPECT_EQ(AmountDiv(Raw(10000), Raw(30000)).Raw, 3333);
  EXPECT_EQ(AmountDiv(Raw(20000), Raw(30000)).Raw, 6667);
  EXPECT_EQ(AmountDiv(Raw(1), Raw(20000)).Raw, 0);
  EXPECT_EQ(AmountDiv(Raw(3), Raw(20000)).Raw, 2);
  EXPECT_EQ(AmountDiv(Raw(3), Raw(-20000)).Raw, -2);
  EXPECT_EQ(AmountDiv(Raw(88000), Raw(0)).Raw, 0);
}

TEST(TablePage, GridUnitsAndEdgesOfTheLevelOnePage) {
  gfx::TRecordingCanvas canvas;
  TTblPageGrid grid(canvas, 4951, 7006, 200, true, 18, 64);
  EXPECT_EQ(grid.UnitX(), 1033);  // Trunc(18600 / 18)
  EXPECT_EQ(grid.UnitY(), 215);   // Trunc(13800 / 64)
  EXPECT_EQ(grid.Cx(16), 17561);  // Trunc(1033 x 17)
  EXPECT_EQ(grid.Ry(62), 13545);  // Trunc(215 x 63)
  EXPECT_EQ(grid.Cx(0), 1033);    // edge 0 one unit in
  EXPECT_EQ(Prt_GridPos(465, 0.5), 697);  // Trunc(465 x 1.5) = Trunc(697.5)
}

TEST(TablePage, MappingIsSetAndRestoredInOrder) {
  struct Case {
    bool portrait;
    std::vector<int> viewportOrg, viewportExt;
  } cases[] = {
      {true, {0, 200}, {4951, 6806}},    // 7006 - 200 at the top
      {false, {200, 0}, {6806, 4951}},  // 7006 - 200 at the left
  };
  for (const Case& c : cases) {
    gfx::TRecordingCanvas canvas;
    {
      TTblPageGrid grid(canvas, c.portrait ? 4951 : 7006, c.portrait ? 7006 : 4951, 200, c.portrait, 42, 48);
      EXPECT_EQ(canvas.MapMode(), gfx::MM_ANISOTROPIC);
      EXPECT_EQ(canvas.WindowExt(), (gfx::TSize{18600, 13800}));
      EXPECT_EQ(canvas.ViewportOrg(), (gfx::TPoint{c.viewportOrg[0], c.viewportOrg[1]}));
      EXPECT_EQ(canvas.ViewportExt(), (gfx::TSize{c.viewportExt[0], c.viewportExt[1]}));
      canvas.Clear();
    }
    std::vector<std::string> names;
    for (const auto& call : canvas.Calls) names.push_back(call.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"SetViewportExt", "SetWindowExt", "SetViewportOrg", "SetMapMode"}));
    EXPECT_EQ(canvas.MapMode(), gfx::MM_TEXT);
    EXPECT_EQ(canvas.ViewportOrg(), (gfx::TPoint{0, 0}));
  }
}

// The recording canvas measures a text as (bytes x h / 2) x h, h = |Font.Height|
// = size x 96 / 72 rounded.
TEST(TablePage, CellTextFitsItsFontFromTheCurrentSize) {
  // Cell 1100 x 1100: room 1000 x 1000. "ABCD" fits while 2h <= 1000, h <= 500:
  // size 375 (h 500) fits, 376 (h 501) does not; the text ends one below, at 374.
  for (int start : {10, 374, 375, 376, 1000}) {
    gfx::TRecordingCanvas canvas;
    canvas.Font.SetSize(start);
    Prt_CellText(canvas, 0, 0, 1100, 1100, 22, 0, "ABCD");
    EXPECT_EQ(canvas.Font.Size(), 374) << start;
    const auto draws = canvas.CallsNamed("DrawText");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Args, (std::vector<int>{50, 0, 1050, 1100, gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER}));
    EXPECT_EQ(canvas.Brush.Style, gfx::bsClear);
  }
  // Too wide even at size 0 (h = 12 there): shrinking stops at 0, then one less.
  gfx::TRecordingCanvas narrow;
  narrow.Font.SetSize(10);
  Prt_CellText(narrow, 0, 0, 150, 1000, 12, 0, std::string(200, 'W'));
  EXPECT_EQ(narrow.Font.Size(), -1);
}

TEST(TablePage, CellFillAndAlignmentCodes) {
  // An empty text with fill 1: a grey FillRect of the whole cell, the size kept, no text.
  gfx::TRecordingCanvas canvas;
  canvas.Font.SetSize(17);
  Prt_CellText(canvas, 10, 20, 300, 400, 22, 1, "");
  const auto fills = canvas.CallsNamed("FillRect");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Args, (std::vector<int>{10, 20, 300, 400}));
  EXPECT_EQ(fills[0].Brush.Style, gfx::bsSolid);
  EXPECT_EQ(fills[0].Brush.Color, gfx::RGB(207, 207, 207));
  EXPECT_TRUE(canvas.CallsNamed("DrawText").empty());
  EXPECT_EQ(canvas.Font.Size(), 17);
  EXPECT_EQ(canvas.Brush.Style, gfx::bsClear);

  // Fill 0 clears the brush; another fill mode keeps the style it had.
  for (auto [fill, before, during] : {std::tuple{0, gfx::bsSolid, gfx::bsClear},
                                      std::tuple{2, gfx::bsSolid, gfx::bsSolid},
                                      std::tuple{2, gfx::bsCross, gfx::bsCross}}) {
    gfx::TRecordingCanvas c;
    c.Brush.Style = before;
    Prt_CellText(c, 0, 0, 500, 500, 22, fill, "X");
    EXPECT_EQ(c.CallsNamed("FillRect").at(0).Brush.Style, during) << fill;
  }

  const unsigned one = gfx::DT_SINGLELINE;
  struct Case {
    int code;
    unsigned format;
  } codes[] = {
      {0, 0},  {10, 0}, {11, one | gfx::DT_LEFT | gfx::DT_TOP}, {12, one | gfx::DT_LEFT | gfx::DT_VCENTER},
      {13, one | gfx::DT_LEFT | gfx::DT_BOTTOM}, {14, 0}, {20, 0}, {22, one | gfx::DT_CENTER | gfx::DT_VCENTER},
      {31, one | gfx::DT_RIGHT | gfx::DT_TOP}, {33, one | gfx::DT_RIGHT | gfx::DT_BOTTOM}, {34, 0}, {99, 0},
  };
  for (const Case& c : codes) {
    gfx::TRecordingCanvas rc;
    Prt_CellText(rc, 0, 0, 2000, 2000, c.code, 0, "A\rB");
    EXPECT_EQ(static_cast<unsigned>(rc.CallsNamed("DrawText").at(0).Args[4]), c.format) << c.code;
  }
}

TEST(TablePage, HeaderTextWithAndWithoutTheRunDate) {
  TTblPageOptions options;
  options.Clock = [] { return platform::clock::DateTime{2024, 5, 1, 9, 30, 0, 0}; };
  EXPECT_EQ(TblHeaderText(options, 1), "2024/05/01 09:30:00  Page;  1");
  EXPECT_EQ(TblHeaderText(options, 123), "2024/05/01 09:30:00  Page;123");
  options.PrintDate = false;
  EXPECT_EQ(TblHeaderText(options, 12), "Page; 12");
  EXPECT_EQ(TblHeaderText(options, 1234), "Page;234");  // three characters: the front is lost
}

class SelectionGridTest : public ::testing::Test {
 protected:
  TPrtSelectionGrid grid;
  int repaints = 0;
  void SetUp() override {
    grid.SetRowCount(3);  // header and floors 1, 2
    grid.SetCell(0, 1, "1F");
    grid.SetCell(0, 2, "2F");
    grid.OnRepaint = [this] { ++repaints; };
  }
};

TEST_F(SelectionGridTest, SelectedCellsOfBothKindsOfCode) {
  EXPECT_TRUE(CellSelected(grid, 99999, 3));
  EXPECT_TRUE(CellSelected(grid, 4, 99999));
  EXPECT_FALSE(CellSelected(grid, 7, 2));
  grid.SetCell(7, 2, kMarkPrint);
  EXPECT_TRUE(CellSelected(grid, 7, 2));
  EXPECT_FALSE(CellSelected(grid, 7, 1));

  // Level-1 codes: the tested column is the code up to 4, 6 for 5, 9 for 6, code + 4 from 7.
  struct Case {
    int kind, column;
  } cases[] = {{1, 1}, {3, 3}, {4, 4}, {5, 6}, {6, 9}, {7, 11}, {11, 15}};
  for (const Case& c : cases) {
    TPrtSelectionGrid g;
    g.SetRowCount(2);
    EXPECT_FALSE(CellSelected_L1(g, c.kind, 1)) << c.kind;
    g.SetCell(c.column, 1, kMarkPrint);
    EXPECT_TRUE(CellSelected_L1(g, c.kind, 1)) << c.kind;
  }
  // Code 4 looks at column 4 only: the other girder columns do not select it.
  for (int column : {5, 7, 8}) grid.SetCell(column, 1, kMarkPrint);
  EXPECT_FALSE(CellSelected_L1(grid, 4, 1));
  EXPECT_TRUE(CellSelected_L1(grid, 99999, 1));
}

TEST_F(SelectionGridTest, ProgressMarksAndTheirCells) {
  MarkProgress(grid, 7, 99999, 4);
  EXPECT_EQ(grid.Cell(7, 0), "レベル４\r印刷中");
  MarkProgress(grid, 99999, 2, 3);
  EXPECT_EQ(grid.Cell(0, 2), "レベル３\r印刷中");
  MarkProgress(grid, 1, 1, 2);
  EXPECT_EQ(grid.Cell(1, 1), "レベル２\r印刷中");
  MarkProgress(grid, 1, 1, 0);
  EXPECT_EQ(grid.Cell(1, 1), "印刷");
  MarkProgress(grid, 1, 1, 5);
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(repaints, 5);

  MarkProgress_L1(grid, 4, 2, 1);
  for (int column = 1; column <= 15; ++column) {
    const bool girder = column == 4 || column == 5 || column == 7 || column == 8;
    EXPECT_EQ(grid.Cell(column, 2), girder ? "レベル１\r印刷中" : "") << column;
  }
  MarkProgress_L1(grid, 6, 1, 0);
  EXPECT_EQ(grid.Cell(9, 1), "印刷");
  EXPECT_EQ(grid.Cell(10, 1), "印刷");
  MarkProgress_L1(grid, 5, 1, 1);
  EXPECT_EQ(grid.Cell(6, 1), "レベル１\r印刷中");
  MarkProgress_L1(grid, 11, 1, 1);
  EXPECT_EQ(grid.Cell(15, 1), "レベル１\r印刷中");
  MarkProgress_L1(grid, 11, 1, 2);  // any other mode empties
  EXPECT_EQ(grid.Cell(15, 1), "");
  EXPECT_EQ(repaints, 10);
}

}  // namespace
}  // namespace vorn
