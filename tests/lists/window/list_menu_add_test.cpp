#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/initial_values_files.h"
#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/section_kind.h"
#include "fixtures/calc_globals_reset.h"
#include "fixtures/program_tables_reset.h"
#include "lists/window/list_menu.h"
#include "platform/gfx/color.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// A project of five floors with the default bar names and formwork kinds.
class ListMenuAddTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramTables();
    SetRangeMaxDefaults(true);
    BuildFloorNames(1, 3, 0);
    Bukken.Kaisu1 = 1;
    Bukken.Build = "試験物件";
  }
  void Open(std::int32_t pageKind) {
    ListPageKind = pageKind;
    form = std::make_unique<TListMenu>(nullptr, dir.path());
    form->Show();
    driver.ProcessEvents();
  }
  ui::TEdit& EditOf(ui::TStringGrid& g) {
    return &g == &form->sgrAddC ? form->edAdd1 : &g == &form->sgrAddK ? form->edAdd2 : form->edAdd3;
  }
  // A person's entry: click the cell (unless its editor lies over it
  // already), type over its text, Enter.
  void Enter(ui::TStringGrid& g, int col, int row, const std::string& text) {
    ui::TEdit& e = EditOf(g);
    if (!(e.Focused() && e.Width() > 0 && EditCol == col && EditRow == row)) driver.ClickCell(g, col, row);
    ASSERT_TRUE(e.Focused()) << col << "," << row;
    e.SelectAll();
    if (!text.empty()) driver.Type(e, text);
    driver.PressKey(e, ui::VK_RETURN);
  }
  std::string Message() {
    const auto& boxes = driver.Boxes();
    return boxes.empty() ? std::string() : boxes.back().Text;
  }
  // The calculation of the additional part of a wall placed once, over the
  // lines the window holds; CurCalcLine then holds its figures.
  void CalculateWallPlacedOnce() {
    test::ResetCalcGlobals();
    TCalcWorkspace ws;
    ws.CalcSection = skWall;
    ws.PlaceCount = 1;
    ws.CurMemberName = "W1";
    CurAddPartOf(ws) = form->Lists.WallBuf.AddPart;
    EvalAddConcrete();
    EvalAddFormwork();
    EvalAddRebar();
  }

  test::TempFolder dir;
  ui::testing::UiDriver driver;
  std::unique_ptr<TListMenu> form;
};

TEST_F(ListMenuAddTest, CornerCutsAndExtrasStoreAndMoveOn) {
  Open(kListFooting);
  driver.ClickCell(form->sgrSizeE, 2, 4);  // the last cell
  ASSERT_TRUE(form->edSizeE.Focused());
  EXPECT_EQ(form->edSizeE.SelLength(), 10);  // the whole text is selected
  driver.Type(form->edSizeE, "0.5");
  driver.PressKey(form->edSizeE, ui::VK_RETURN);
  EXPECT_FLOAT_EQ(form->Lists.FootingBuf.CutDY, 0.5f);
  EXPECT_EQ(form->sgrSizeE.Cells(2, 4), "     0.500");
  EXPECT_TRUE(form->edIron1.Focused());  // on to the bar grid
  EXPECT_EQ(EditCol, 1);
  EXPECT_EQ(EditRow, 1);
  // Right in the last column wraps to column 1; up from row 1 to the last row.
  driver.ClickCell(form->sgrSizeE, 2, 1);
  driver.PressKey(form->edSizeE, ui::VK_RIGHT);
  EXPECT_EQ(EditCol, 1);
  EXPECT_EQ(EditRow, 1);
  driver.PressKey(form->edSizeE, ui::VK_UP);
  EXPECT_EQ(EditRow, 4);
  EXPECT_TRUE(form->edSizeE.Focused());

  driver.ClickTab(form->pcListControl, kListSlab - 1);
  ASSERT_EQ(form->ListKind, kListSlab);
  driver.CheckLayout(*form);  // the extras grid under the sub-base combo
  driver.ClickCell(form->sgrExtra, 1, 2);
  ASSERT_TRUE(form->edExtra.Focused());
  form->edExtra.SelectAll();
  driver.Type(form->edExtra, "1.5");
  driver.PressKey(form->edExtra, ui::VK_RETURN);
  EXPECT_FLOAT_EQ(form->Lists.SlabBuf.GravelBed, 1.5f);
  EXPECT_EQ(form->sgrExtra.Cells(1, 2), "1.500");
  EXPECT_TRUE(form->btNext.Focused());
  driver.ClickCell(form->sgrExtra, 1, 2);
  form->edExtra.SelectAll();
  driver.Type(form->edExtra, "100");
  driver.Answer(ui::mrOk, RangeMessage("-99.99", "99.99"));
  driver.PressKey(form->edExtra, ui::VK_RETURN);
  // A refused value once left 0 in the box: it shows what its cell keeps.
  EXPECT_EQ(form->edExtra.Text(), "1.500");
  EXPECT_FLOAT_EQ(form->Lists.SlabBuf.GravelBed, 1.5f);
  form->edExtra.SelectAll();
  driver.Type(form->edExtra, "x");
  driver.Answer(ui::mrOk, kReenterMessage);
  driver.PressKey(form->edExtra, ui::VK_RETURN);
  EXPECT_EQ(form->edExtra.Text(), "1.500");
}

// A corner cut out of range is told and its box shows again what its own
// cell keeps, not the cell across the diagonal.
TEST_F(ListMenuAddTest, ARefusedCornerCutShowsItsOwnCellAgain) {
  Open(kListFooting);
  driver.ClickCell(form->sgrSizeE, 2, 1);
  driver.Type(form->edSizeE, "2");
  driver.PressKey(form->edSizeE, ui::VK_RETURN);
  ASSERT_EQ(EditCol, 1);  // on to (1, 2)
  ASSERT_EQ(EditRow, 2);
  form->edSizeE.SelectAll();
  driver.Type(form->edSizeE, "9");
  driver.PressKey(form->edSizeE, ui::VK_RETURN);
  ASSERT_EQ(form->sgrSizeE.Cells(1, 2), "     9.000");
  driver.ClickCell(form->sgrSizeE, 2, 1);
  driver.Type(form->edSizeE, "100000");
  const std::size_t boxes = driver.Boxes().size();
  driver.Answer(ui::mrOk, RangeMessage("0.00", "99999.99"));
  driver.PressKey(form->edSizeE, ui::VK_RETURN);
  EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  EXPECT_EQ(form->edSizeE.Text(), "     2.000");  // as its cell shows it
  EXPECT_FLOAT_EQ(form->Lists.FootingBuf.CutAY, 2.0f);
}

TEST_F(ListMenuAddTest, ResultsOfConcreteFormworkAndRebarLines) {
  Open(kListColumn);
  TLstAddPart& a = form->Lists.ColumnBuf.AddPart;
  Enter(form->sgrAddC, 2, 1, "2.5*0.3");
  EXPECT_EQ(EditCol, 3);  // on to the multiplier
  Enter(form->sgrAddC, 3, 1, "2");
  EXPECT_EQ(form->sgrAddC.Cells(4, 1), "1.500");
  EXPECT_FLOAT_EQ(a.ConResult[0], 1.5f);
  EXPECT_EQ(a.ConFormula[0], "2.5*0.3");
  Enter(form->sgrAddK, 2, 1, "2*3");
  Enter(form->sgrAddK, 3, 1, "2");
  EXPECT_EQ(form->sgrAddK.Cells(4, 1), "12.000");
  Enter(form->sgrAddC, 2, 2, "L*2");  // a dimension letter: known only where placed
  Enter(form->sgrAddC, 3, 2, "1");
  EXPECT_EQ(form->sgrAddC.Cells(4, 2), "##.##");
  EXPECT_EQ(a.ConResult[1], 0.0f);
  EXPECT_EQ(a.ConFormula[1], "L*2");
  // Rebar: the diameter first, then 40d × 4 on D13.
  driver.Answer(ui::mrOk, "最初に径を登録してください。");
  Enter(form->sgrAddT, 2, 1, "40d");
  EXPECT_TRUE(a.BarFormula[0].empty());
  EXPECT_EQ(form->sgrAddT.Cells(2, 1), "");
  form->edAdd3.SelectAll();
  driver.PressKey(form->edAdd3, ui::VK_DELETE);  // given up, to enter the diameter first
  Enter(form->sgrAddT, 1, 1, "D13");
  EXPECT_EQ(form->sgrAddT.Cells(1, 1), "D13");
  EXPECT_EQ(a.BarDia[0], 2);
  Enter(form->sgrAddT, 2, 1, "40d");
  Enter(form->sgrAddT, 3, 1, "4");
  EXPECT_EQ(form->sgrAddT.Cells(4, 1), "2.08");
  EXPECT_FLOAT_EQ(a.BarResult[0], 2.08f);
  // Kinds: 1..5 formwork kinds are taken, anything else is "*" (0).
  for (const char* typed : {"0", "6", "*", "x", "1.5"}) {
    Enter(form->sgrAddK, 1, 3, typed);
    EXPECT_EQ(form->sgrAddK.Cells(1, 3), "*") << typed;
    EXPECT_EQ(a.FormKindNo[2], 0) << typed;
  }
  Enter(form->sgrAddK, 1, 3, "5");
  EXPECT_EQ(a.FormKindNo[2], 5);
  Enter(form->sgrAddC, 1, 3, "1");  // no concrete kinds beyond the specification's
  EXPECT_EQ(form->sgrAddC.Cells(1, 3), "*");
}

// The result column showed formula x multiplier unrounded, a "/" count not
// raised: 2 m x 10/3 bars showed 6.67 where the calculation and the report
// have 8.00. It now shows the figure the calculation makes of the line for
// one member placed once; the same lines fed to the calculation give it.
TEST_F(ListMenuAddTest, ResultColumnShowsTheCalculationsFigureOfAMemberPlacedOnce) {
  Open(kListWall);
  struct Line {
    int grid;  // 0 concrete, 1 formwork, 2 rebar
    int row;
    const char* dia;  // rebar
    const char* formula;
    const char* times;
    const char* shown;
  };
  const Line lines[] = {
      // 1/3 written 0.333 behind the formula: (36)*0.333 = 11.988, 11.99.
      {0, 1, "", "36", "1/3", "11.990"},
      // (1/3) carried as 0.33333: 0.33333*3000 = 999.99.
      {0, 2, "", "(1/3)*3000", "1", "999.990"},
      // (2*3)*2 = 12.
      {1, 1, "", "2*3", "2", "12.000"},
      // A multiplier with decimals is written with them: (2)*1.050 = 2.1.
      {1, 2, "", "2", "1.05", "2.100"},
      // 10/3 = 3.33 raised to 4 bars: 2.00*4*1.
      {2, 1, "D13", "2", "10/3", "8.00"},
      // 1.005 m written 1.01: 1.01*7*1 = 7.07.
      {2, 2, "D13", "1.005", "7", "7.07"},
      // 35d of D19 = 0.665, written 0.67 piece by piece: 1+0.67+0.67.
      {2, 3, "D19", "1+35d+35d", "1", "2.34"},
      // 40d of D13 = 0.52: 0.52*4*1.
      {2, 4, "D13", "40d", "4", "2.08"},
  };
  ui::TStringGrid* grids[] = {&form->sgrAddC, &form->sgrAddK, &form->sgrAddT};
  for (const Line& l : lines) {
    SCOPED_TRACE(l.formula);
    ui::TStringGrid& g = *grids[l.grid];
    if (l.grid == 2) Enter(g, 1, l.row, l.dia);
    Enter(g, 2, l.row, l.formula);
    Enter(g, 3, l.row, l.times);
    EXPECT_EQ(g.Cells(4, l.row), l.shown);
  }
  EXPECT_TRUE(driver.Boxes().empty());

  // The calculation of a wall placed once, over the same lines.
  CalculateWallPlacedOnce();
  const TLstAddPart& part = form->Lists.WallBuf.AddPart;
  for (const Line& l : lines) {
    SCOPED_TRACE(l.formula);
    const int i = l.row - 1;
    const ShortString<10>& calc = l.grid == 0   ? CurCalcLine.AddConResult[i]
                                  : l.grid == 1 ? CurCalcLine.AddKataResult[i]
                                                : CurCalcLine.AddBarResult[i];
    const float stored = l.grid == 0 ? part.ConResult[i] : l.grid == 1 ? part.FormResult[i] : part.BarResult[i];
    EXPECT_EQ(calc.str(), Num_Str2(stored));
    EXPECT_EQ(TextValue(calc.view()), TextValue(l.shown));
  }
}

// A bar named "D9.5" had two diameters: the result column read 9 mm (its
// digits and points as a whole number), the calculation 95 mm (its digits):
// 40d showed 0.36 and was calculated as 3.80 m. Both read the whole number
// before the point now, 9 mm.
TEST_F(ListMenuAddTest, ABarNamedWithAPointHasOneDiameterInTheResultColumnAndTheCalculation) {
  BarNames[10] = "D9.5";
  Open(kListWall);
  Enter(form->sgrAddT, 1, 1, "D9.5");
  ASSERT_EQ(form->Lists.WallBuf.AddPart.BarDia[0], 10);
  Enter(form->sgrAddT, 2, 1, "40d");
  Enter(form->sgrAddT, 3, 1, "1");
  // 40 x 0.009 = 0.36 m, one bar.
  EXPECT_EQ(form->sgrAddT.Cells(4, 1), "0.36");
  EXPECT_TRUE(driver.Boxes().empty());

  // The calculation of a wall placed once, over the same line.
  CalculateWallPlacedOnce();
  EXPECT_EQ(CurCalcLine.AddBarResult[0].str(), "0.36");
}

TEST_F(ListMenuAddTest, FormulaChecksByPage) {
  struct Case {
    std::int32_t kind;
    int grid;  // 0 concrete, 2 rebar
    const char* text;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {kListFooting, 0, "E*2", "使用できない文字が表記されています"},
      {kListColumn, 0, "E*2", ""},
      {kListColumn, 0, "AB", "使用できない文字が表記されています"},
      {kListColumn, 0, "A*B", ""},
      {kListColumn, 0, "a*b", ""},
      {kListColumn, 0, "d*2", "使用できない文字が表記されています"},
      {kListColumn, 0, "1/0", "ゼロによる除算はできません"},
      {kListColumn, 0, "2**3", "式の表記が正しくありません"},
      {kListColumn, 0, "2 *3", "使用できない文字が表記されています"},
      {kListColumn, 2, "40d", ""},
      {kListColumn, 2, "2d+1", ""},
      {kListColumn, 2, "d+1", "式の表記が正しくありません"},  // d multiplies what stands before it
      {kListColumn, 2, "4d1", "使用できない文字が表記されています"},
      {kListWall, 0, "W*H", ""},
      {kListSlab, 0, "S*L*A", ""},
      {kListGirder, 0, "C*2", "使用できない文字が表記されています"},
  };
  for (const Case& c : cases) {
    Open(c.kind);
    ui::TStringGrid& g = c.grid == 0 ? form->sgrAddC : form->sgrAddT;
    if (c.grid == 2) Enter(g, 1, 1, "D13");
    const std::size_t before = driver.Boxes().size();
    if (*c.message != 0) driver.Answer(ui::mrOk, c.message);
    Enter(g, 2, 1, c.text);
    if (*c.message != 0) {
      EXPECT_EQ(driver.Boxes().size(), before + 1) << c.text;
      EXPECT_EQ(g.Cells(2, 1), "") << c.text;  // refused: nothing stored, the cursor stays
      EXPECT_EQ(EditCol, 2) << c.text;
      EXPECT_EQ(EditOf(g).Text(), c.text) << c.text;
      // The close waits for the text to be mended: refused again, aloud.
      driver.Answer(ui::mrOk, c.message);
      form->Close();
      EXPECT_TRUE(form->Visible()) << c.text;
    } else {
      EXPECT_EQ(driver.Boxes().size(), before) << c.text;
      EXPECT_EQ(g.Cells(2, 1), c.text) << c.text;
      EXPECT_EQ(EditCol, 3) << c.text;
      form->Close();
    }
  }
}

TEST_F(ListMenuAddTest, CursorTabMemoAndShiftDelete) {
  Open(kListColumn);
  // Enter after the last cell of row 10 goes on to the formwork grid.
  driver.ClickCell(form->sgrAddC, 3, 10);
  driver.PressKey(form->edAdd1, ui::VK_RETURN);  // an empty cell is taken as empty
  EXPECT_TRUE(form->sgrAddK.Focused());
  EXPECT_EQ(form->edAdd1.Width(), 0);
  // Enter on column 3 of row 1 hands over to the next row's column 1.
  Enter(form->sgrAddC, 2, 1, "1");
  Enter(form->sgrAddC, 3, 1, "2");
  EXPECT_EQ(EditRow, 2);
  EXPECT_EQ(EditCol, 1);
  EXPECT_EQ(form->sgrAddC.Row(), 2);
  EXPECT_TRUE(form->edAdd1.Focused());
  // A hand-off of column 103 edits column 3.
  EditCol = 103;
  driver.ClickCell(form->sgrAddC, 1, 4);
  EXPECT_EQ(EditCol, 3);
  EXPECT_EQ(EditRow, 4);

  // With the memo column shown, column 3 goes on to 5.
  driver.Click(form->btAddCMemo);
  EXPECT_EQ(form->btAddCMemo.Caption(), "Rt");
  EXPECT_EQ(form->sgrAddC.ColWidths(5), 50);
  EXPECT_EQ(form->sgrAddC.ColWidths(4), 0);
  Enter(form->sgrAddC, 2, 3, "3");
  Enter(form->sgrAddC, 3, 3, "1");
  EXPECT_EQ(EditCol, 5);
  EXPECT_EQ(EditRow, 3);
  driver.Type(form->edAdd1, "めも");
  driver.PressKey(form->edAdd1, ui::VK_RETURN);
  EXPECT_EQ(form->Lists.ColumnBuf.AddPart.ConMemo[2], "めも");
  EXPECT_EQ(EditRow, 4);
  EXPECT_EQ(EditCol, 1);

  // F1 in an editor: back one entry (none here), then its memo switch.
  driver.ClickCell(form->sgrAddK, 2, 1);
  driver.PressKey(form->edAdd2, ui::VK_F1);
  EXPECT_EQ(form->btAddKMemo.Caption(), "Rt");
  EXPECT_EQ(form->MemoShown[1], 1);

  // Tab three times: each grid on its first row without formula.
  driver.Click(form->cbLstName);
  driver.PressKey(form->cbLstName, ui::VK_TAB);
  EXPECT_TRUE(form->edAdd1.Focused());
  EXPECT_EQ(EditRow, 2);  // rows 1 and 3 have formulas
  EXPECT_EQ(EditCol, 1);
  driver.PressKey(form->edAdd1, ui::VK_TAB);
  EXPECT_TRUE(form->edAdd2.Focused());
  EXPECT_EQ(EditRow, 1);
  driver.PressKey(form->edAdd2, ui::VK_TAB);
  EXPECT_TRUE(form->edAdd3.Focused());
  EXPECT_EQ(EditRow, 1);

  // Shift+Delete empties the line in the grid and the record.
  driver.ClickCell(form->sgrAddC, 2, 1);
  driver.PressKey(form->edAdd1, ui::VK_DELETE, ui::ssShift);
  EXPECT_EQ(form->edAdd1.Text(), "");
  EXPECT_EQ(form->sgrAddC.Cells(1, 1), "*");
  EXPECT_EQ(form->sgrAddC.Cells(2, 1), "");
  EXPECT_EQ(form->sgrAddC.Cells(3, 1), "");
  EXPECT_TRUE(form->Lists.ColumnBuf.AddPart.ConFormula[0].empty());
  EXPECT_TRUE(form->Lists.ColumnBuf.AddPart.ConTimes[0].empty());
  EXPECT_EQ(form->Lists.ColumnBuf.AddPart.ConResult[0], 0.0f);

  // Typed without Enter and left by a click elsewhere: stored as Enter
  // stores it (it was dropped, the cell keeping its old text).
  driver.ClickCell(form->sgrAddC, 2, 2);
  driver.Type(form->edAdd1, "9");
  driver.Click(form->edNumber);
  EXPECT_EQ(form->sgrAddC.Cells(2, 2), "9");
  EXPECT_EQ(form->Lists.ColumnBuf.AddPart.ConFormula[1], "9");
  EXPECT_EQ(form->edAdd1.Width(), 0);
}

// The rebar lines' diameter, reached by Tab (the window's key for the
// additional grids, from anywhere, the bar grid's box too: the third press
// opens the rebar grid), by Enter from the line above and by a click: a
// size typed after the "D" or over the selected size is taken; "D" or
// nothing leaves the line without a bar; any other text is refused aloud
// and the box shows the bar the line keeps.
TEST_F(ListMenuAddTest, ARebarLineDiameterTypedByTabOrEnterIsKeptOrRefusedAloud) {
  Open(kListColumn);
  const TLstAddPart& a = form->Lists.ColumnBuf.AddPart;
  driver.ClickCell(form->sgrIron, 1, 1);
  ASSERT_TRUE(form->edIron1.Focused());
  for (int press = 0; press < 3; ++press) driver.PressKey(*form, ui::VK_TAB);
  ASSERT_TRUE(form->edAdd3.Focused());
  EXPECT_GT(form->edAdd3.Width(), 0);
  ASSERT_EQ(EditCol, 1);
  ASSERT_EQ(EditRow, 1);
  EXPECT_EQ(form->edAdd3.Text(), "D");
  EXPECT_EQ(form->edAdd3.SelStart(), 1);  // the caret after the D
  driver.Type(form->edAdd3, "13");
  driver.PressKey(form->edAdd3, ui::VK_RETURN);
  EXPECT_EQ(a.BarDia[0], 2);
  EXPECT_EQ(form->sgrAddT.Cells(1, 1), "D13");
  EXPECT_EQ(EditCol, 2);

  // Shift+Tab is the same key here: three presses come back to the rebar
  // grid's first line without formula, its size selected.
  for (int press = 0; press < 3; ++press) driver.PressKey(*form, ui::VK_TAB, ui::ssShift);
  ASSERT_TRUE(form->edAdd3.Focused());
  ASSERT_EQ(EditRow, 1);
  EXPECT_EQ(form->edAdd3.SelText(), "13");
  driver.Type(form->edAdd3, "16");
  driver.PressKey(form->edAdd3, ui::VK_RETURN);
  EXPECT_EQ(a.BarDia[0], 3);
  EXPECT_EQ(form->sgrAddT.Cells(1, 1), "D16");

  // Enter from the count of line 1 opens line 2's diameter.
  Enter(form->sgrAddT, 2, 1, "40d");
  Enter(form->sgrAddT, 3, 1, "4");
  ASSERT_TRUE(form->edAdd3.Focused());
  ASSERT_EQ(EditCol, 1);
  ASSERT_EQ(EditRow, 2);
  driver.Type(form->edAdd3, "10");
  driver.PressKey(form->edAdd3, ui::VK_RETURN);
  EXPECT_EQ(a.BarDia[1], 1);
  EXPECT_EQ(form->sgrAddT.Cells(1, 2), "D10");
  EXPECT_TRUE(driver.Boxes().empty());

  // Texts that name no bar: refused, the line keeps D10 and the box shows
  // it, the size selected for the next try.
  driver.ClickCell(form->sgrAddT, 1, 2);
  ASSERT_EQ(form->edAdd3.SelText(), "10");
  for (const char* typed : {"X9", "D99", "0"}) {
    SCOPED_TRACE(typed);
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    form->edAdd3.SelectAll();
    driver.Type(form->edAdd3, typed);
    driver.PressKey(form->edAdd3, ui::VK_RETURN);
    EXPECT_EQ(Message(), "該当する鉄筋径が登録されていません。");
    EXPECT_EQ(a.BarDia[1], 1);
    EXPECT_EQ(form->sgrAddT.Cells(1, 2), "D10");
    EXPECT_EQ(form->edAdd3.Text(), "D10");
    EXPECT_EQ(form->edAdd3.SelText(), "10");
    EXPECT_TRUE(form->edAdd3.Focused());
    EXPECT_EQ(EditCol, 1);
    EXPECT_EQ(EditRow, 2);
  }
  const std::size_t told = driver.Boxes().size();
  driver.Type(form->edAdd3, "16");
  driver.PressKey(form->edAdd3, ui::VK_RETURN);
  EXPECT_EQ(a.BarDia[1], 3);
  // "D" and nothing leave the line without a bar, without a word.
  for (const char* typed : {"D", ""}) {
    SCOPED_TRACE(typed);
    Enter(form->sgrAddT, 1, 2, "13");
    ASSERT_EQ(a.BarDia[1], 2);
    driver.ClickCell(form->sgrAddT, 1, 2);
    form->edAdd3.SelectAll();
    driver.PressKey(form->edAdd3, ui::VK_BACK);
    if (*typed) driver.Type(form->edAdd3, typed);
    driver.PressKey(form->edAdd3, ui::VK_RETURN);
    EXPECT_EQ(a.BarDia[1], 0);
    EXPECT_EQ(form->sgrAddT.Cells(1, 2), "D");
  }
  EXPECT_EQ(driver.Boxes().size(), told);
}

TEST_F(ListMenuAddTest, EditModeKindHelpAndCalculationSwitches) {
  Open(kListColumn);
  driver.Click(form->btAddCMemo);  // the memo column of the concrete grid
  driver.Click(form->edNumber);
  driver.PressKey(form->edNumber, ui::VK_ESCAPE);
  EXPECT_EQ(form->Label31.Caption(), "追加部編集モード");
  EXPECT_EQ(form->Label31.Font().Color, gfx::clRed);
  EXPECT_EQ(form->Label35.Width(), 104);
  EXPECT_EQ(form->sgrAddT.FixedColor(), gfx::clYellow);
  const char* dirEnv = std::getenv("VORN_SCREENSHOT_DIR");
  EXPECT_TRUE(driver.SavePng(*form, std::string(dirEnv ? dirEnv : ".") + "/list_menu_add_edit_mode.png"));
  EXPECT_EQ(form->sgrAddK.ColWidths(5), 0);  // the other grids keep their result column
  driver.CheckLayout(*form);
  driver.Click(form->edNumber);
  driver.PressKey(form->edNumber, ui::VK_ESCAPE);
  EXPECT_EQ(form->Label31.Caption(), "通常モード[ESC]切替");
  EXPECT_EQ(form->Label35.Width(), 0);
  EXPECT_EQ(form->sgrAddC.FixedColor(), gfx::clWhite);
  // Esc in the name combo is no switch.
  driver.Click(form->cbLstName);
  driver.PressKey(form->cbLstName, ui::VK_ESCAPE);
  EXPECT_EQ(form->AddState.AddEditMode, 0);

  driver.Answer(ui::mrOk, "型枠の種類を１から5までの数値で入力してください。\r\n０か＊を入力するとメイン部と同じ種類になります。");
  driver.Click(form->btAddKKind);
  driver.Answer(ui::mrOk, "コンクリートの種類を１から0までの数値で入力してください。\r\n０か＊を入力するとメイン部と同じ種類になります。");
  driver.Click(form->btAddCKind);

  // 土: never on a column; on a girder only for a name beginning with F.
  driver.Click(form->ckbCalDo);
  EXPECT_FALSE(form->ckbCalDo.Checked());
  driver.ClickTab(form->pcListControl, kListGirder - 1);
  form->Lists.GirderBuf.Name = "FG1";
  form->ckbCalDo.SetChecked(false);
  driver.Click(form->ckbCalDo);
  EXPECT_TRUE(form->ckbCalDo.Checked());
  EXPECT_EQ(form->Lists.GirderBuf.CalcSoil, 1);
  form->Lists.GirderBuf.Name = "G1";
  form->ckbCalDo.SetChecked(false);
  driver.Click(form->ckbCalDo);
  EXPECT_FALSE(form->ckbCalDo.Checked());
  EXPECT_EQ(form->Lists.GirderBuf.CalcSoil, 0);
  driver.Click(form->ckbCalCon);
  EXPECT_EQ(form->Lists.GirderBuf.CalcConcrete, form->ckbCalCon.Checked() ? 1 : 0);
  driver.ChooseItem(form->cbKatawaku, 2);
  EXPECT_EQ(form->Lists.GirderBuf.FormKind, 2);
}

// A stored "1/K" with K a symbol of the specification read 0 and divided by
// zero each time the entry was shown; it now shows no result and the rest of
// the entry is shown.
TEST_F(ListMenuAddTest, AStoredFormulaThatDividesByZeroShowsNoResult) {
  TMemberLists files;
  files.WorkDir = dir.path();
  files.FloorCount = FloorCount;
  files.BasementCount = 1;
  TWallLstRec w{};
  w.Name = "W1";
  w.AddPart.ConFormula[0] = "1/K";
  w.AddPart.ConTimes[0] = "1";
  w.AddPart.ConFormula[1] = "2*3";
  w.AddPart.ConTimes[1] = "2";
  w.AddPart.ConResult[0] = 5.0f;
  files.WallList = {w};
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  driver.Click(form->bbBack);
  EXPECT_EQ(form->cbLstName.Text(), "W1");
  EXPECT_EQ(form->sgrAddC.Cells(4, 1), "##.##");
  EXPECT_EQ(form->Lists.WallBuf.AddPart.ConResult[0], 0.0f);
  EXPECT_EQ(form->sgrAddC.Cells(4, 2), "12.000");
  EXPECT_EQ(form->ControlNamed("Label39")->Caption(), "A=厚さ");
  EXPECT_TRUE(driver.Boxes().empty());
}

}  // namespace
}  // namespace vorn
