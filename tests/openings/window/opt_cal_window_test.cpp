// The formula window through its controls: the starting part and the list
// page it leaves, the Enter-to-store head, navigation, the cell editors'
// way through the fourteen grids, memo columns, strips, earthwork items, the
// files written, the print and the main window's 計算式.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/path_routines.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/gas_names.h"
#include "calc/core/level_records.h"
#include "calc/core/option_items.h"
#include "calc/core/section_kind.h"
#include "fixtures/calc_globals_reset.h"
#include "lists/list_counts.h"
#include "openings/bar_table_fixture.h"
#include "openings/formula/opt_cal_start.h"
#include "openings/window/opt_cal_window.h"
#include "openings/window/opt_cal_window_fixture.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell/editor_windows.h"
#include "shell/second_menu.h"
#include "support/silent_print_server.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

TEST(OptCalStart, PartAndListPageBothWays) {
  struct Case {
    int listKind, part;
  };
  // footing, column, girder, mat slab, slab, wall, pedestal; 0 and 8 are
  // footing.
  const Case cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 2}, {8, 1}};
  for (const Case& c : cases) EXPECT_EQ(OptPartOfListKind(c.listKind), c.part) << c.listKind;
  for (int part = 1; part <= 7; ++part) EXPECT_EQ(OptPartOfListKind(ListKindOfOptPart(part, 0)), part) << part;
  // 階段 and the misc parts have no list page: the page stays.
  for (int part = 8; part <= 11; ++part) EXPECT_EQ(ListKindOfOptPart(part, 5), 5) << part;
}

TEST_F(OptCalWindowTest, StartingPartAndThePageLeftBehind) {
  ListPageKind = kListColumn;
  Show([&](TOptCal& f) {
    EXPECT_EQ(f.Caption(), "計算式  (試験物件)");
    EXPECT_EQ(f.Model.CurPart, 3);
    EXPECT_EQ(f.lblSecShow.Caption(), "柱");
    EXPECT_FALSE(f.bnToList.Enabled());
    driver.Click(*f.PartButtons[3]);  // 梁
    EXPECT_EQ(f.lblSecShow.Caption(), "梁");
    driver.CheckLayout(f);
  });
  EXPECT_EQ(ListPageKind, kListGirder);

  ListPageKind = kListPedestal;
  Show([&](TOptCal& f) { EXPECT_EQ(f.Model.CurPart, 2); });
  EXPECT_EQ(ListPageKind, kListPedestal);

  ListPageKind = kListSlab;
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[7]);  // 階段
    EXPECT_TRUE(f.bnToList.Enabled());
  });
  EXPECT_EQ(ListPageKind, kListSlab);
}

TEST_F(OptCalWindowTest, HeadFieldsAreStoredOnEnterAndOnLeaving) {
  Show([&](TOptCal& f) {
    ASSERT_EQ(f.Model.CurPart, 1);
    // btNext on the unnamed entry does nothing.
    driver.Click(f.btNext);
    EXPECT_EQ(f.Model.CurEntry, 0);
    // A name left with the mouse is stored as Enter stores it (it was
    // dropped, and the field showed the stored head again).
    driver.Click(f.edName);
    driver.Type(f.edName, "X1");
    driver.Click(f.edMember);
    EXPECT_EQ(f.edName.Text(), "X1");
    EXPECT_EQ(f.Model.CurOpt.Name.str(), "X1");
    EXPECT_EQ(f.Model.PartCounts[0], 1);
    // A multiplier confirmed before the name stays.
    Confirm(f.edMember, "3");
    EXPECT_TRUE(f.cbFromFL.Focused());
    driver.Click(f.edName);
    EXPECT_EQ(f.edMember.Text(), "3");
    Confirm(f.edName, "N1");
    EXPECT_EQ(f.Model.PartCounts[0], 1);
    EXPECT_EQ(f.CountEdits[0]->Text(), std::string(12, ' ') + "1");
    EXPECT_TRUE(f.edMember.Focused());
    EXPECT_EQ(f.Model.CurOpt.Multiplier, 3);
    // 2F of seven floors is floor 2, wherever it stands in the list.
    driver.ChooseItem(f.cbFromFL, 5);
    EXPECT_EQ(f.cbFromFL.Text(), "2F");
    driver.PressKey(f.cbFromFL, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.FloorFrom, 2);
    EXPECT_TRUE(f.cbToFL.Focused());
    // A letter in a number field: a message, nothing stored, the focus stays.
    driver.Answer(ui::mrOk);
    Confirm(f.edNumeralA, "x");
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(f.edNumeralA.Focused());
    EXPECT_EQ(f.Model.CurOpt.A, 0.0f);
    Confirm(f.edNumeralA, "1.5");
    EXPECT_EQ(f.edNumeralA.Text(), "1.500");
    EXPECT_EQ(f.Model.CurOpt.A, 1.5f);
  });
}

// Typed as a person does: Enter moves on, the next field's text is selected
// and the typing replaces it; only 圧 keeps its caret after the "D" it shows.
TEST_F(OptCalWindowTest, EnterSelectsTheNextHeadFieldSoTypingReplacesIt) {
  Show([&](TOptCal& f) {
    driver.Click(f.edName);
    driver.Type(f.edName, "N1");
    driver.PressKey(f.edName, ui::VK_RETURN);
    ASSERT_TRUE(f.edMember.Focused());
    driver.Type(f.edMember, "2");  // over the default 1
    driver.PressKey(f.edMember, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.Multiplier, 2);
    driver.PressKey(f.cbFromFL, ui::VK_RETURN);
    driver.PressKey(f.cbToFL, ui::VK_RETURN);
    ASSERT_TRUE(f.edNumeralA.Focused());
    driver.Type(f.edNumeralA, "1.2");  // over 0.000
    driver.PressKey(f.edNumeralA, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), 0u);
    EXPECT_EQ(f.Model.CurOpt.A, 1.2f);
    for (auto [edit, text] : {std::pair<ui::TEdit*, const char*>{&f.edNumeralB, "3.5"},
                              {&f.edNumeralC, "4"},
                              {&f.edAnchor, "40"},
                              {&f.edJoint, "45"},
                              {&f.edyocho, "7"}}) {
      ASSERT_TRUE(edit->Focused()) << text;
      driver.Type(*edit, text);
      driver.PressKey(*edit, ui::VK_RETURN);
    }
    EXPECT_EQ(f.Model.CurOpt.B, 3.5f);
    EXPECT_EQ(f.Model.CurOpt.C, 4.0f);
    EXPECT_EQ(f.Model.CurOpt.AnchorFactor, 40);
    EXPECT_EQ(f.Model.CurOpt.LapFactor, 45);
    EXPECT_EQ(f.Model.CurOpt.ExtraFactor, 7);
    ASSERT_TRUE(f.edGas.Focused());
    EXPECT_EQ(f.edGas.Text(), "D");
    driver.Type(f.edGas, "13");  // after the "D": D13
    driver.PressKey(f.edGas, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.WeldThreshold, 2);
  });
}

// Tab selected 圧's "D", so 13 typed over it was lost without a word. By
// every route into 圧 a typed size is kept: after the "D" (Enter), over the
// selected text (Tab, Shift+Tab) or where a click put the caret; a text that
// names no bar is refused aloud and 圧 shows the bar kept.
TEST_F(OptCalWindowTest, ASizeTypedInto圧ByTabOrEnterIsKeptOrRefusedAloud) {
  Show([&](TOptCal& f) {
    Confirm(f.edName, "N1");
    Confirm(f.edyocho, "5");  // Enter from 余: the caret after the "D"
    ASSERT_TRUE(f.edGas.Focused());
    driver.Type(f.edGas, "13");
    driver.PressKey(f.edGas, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.WeldThreshold, 2);
    EXPECT_TRUE(f.edMemo.Focused());

    struct Step {
      const char* route;
      ui::TWinControl* from;  // Tab (or Shift+Tab) from here; nullptr: a click
      bool back;
      const char* typed;
      std::int32_t stored;
      const char* shown;
    };
    const Step steps[] = {
        {"Tab from 余, 16 over D13", &f.edyocho, false, "16", 3, "D16"},
        {"Shift+Tab from メモ, D over D16", &f.edMemo, true, "D", 0, "D"},
        {"a click, 13 after D", nullptr, false, "13", 2, "D13"},
        {"Tab from 余, 10 over D13", &f.edyocho, false, "10", 1, "D10"},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.route);
      if (s.from != nullptr) {
        driver.Click(*s.from);
        driver.PressKey(*s.from, ui::VK_TAB, s.back ? ui::TShiftState(ui::ssShift) : ui::TShiftState(0));
        ASSERT_TRUE(f.edGas.Focused());
        EXPECT_EQ(f.edGas.SelText(), f.edGas.Text());
      } else {
        driver.Click(f.edGas);
      }
      driver.Type(f.edGas, s.typed);
      driver.PressKey(f.edGas, ui::VK_RETURN);
      EXPECT_EQ(f.Model.CurOpt.WeldThreshold, s.stored);
      EXPECT_EQ(f.edGas.Text(), s.shown);
    }
    EXPECT_EQ(driver.Boxes().size(), 0u);

    // Typed over the selection, a text that names no bar: refused aloud, D10 kept.
    driver.Click(f.edyocho);
    driver.PressKey(f.edyocho, ui::VK_TAB);
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    driver.Type(f.edGas, "x");
    driver.PressKey(f.edGas, ui::VK_RETURN);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.Model.CurOpt.WeldThreshold, 1);
    EXPECT_EQ(f.edGas.Text(), "D10");
    EXPECT_TRUE(f.edGas.Focused());
  });
}

// Stair entry A = 1.2, B = 3.5, 定着 40, 圧接 D13: a D13 bar of length B with
// 定 2 and 本数 A/0.2. The window counts as the calculation does, from the
// text 1.200: 1.200 / 0.2 = 6 bars (float32 1.2 / 0.2 is 6.0000002, 7 bars).
// Length 3.5 + 40 x 0.013 x 2 = 4.54 m (no lap term: D13 is at the weld
// threshold); 4.54 x 6 = 27.240.
TEST_F(OptCalWindowTest, RebarRowCountsBarsAsTheCalculationAndTakesATypedBarName) {
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[7]);  // 階段
    Confirm(f.edName, "S1");
    Confirm(f.edNumeralA, "1.2");
    Confirm(f.edNumeralB, "3.5");
    Confirm(f.edAnchor, "40");
    Confirm(f.edyocho, "0");
    Confirm(f.edGas, "D13");
    ui::TEdit& editor = *f.GridEditor(kGridRebar);
    // The 径 cell opens on "D", caret at its end: the whole name typed is taken.
    driver.ClickCell(f.sgrIronCal, 1, 1);
    EXPECT_EQ(editor.Text(), "D");
    driver.Type(editor, "D13");
    driver.PressKey(editor, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.RebarRows[0].Bar, 2);
    EXPECT_EQ(f.sgrIronCal.Cells(1, 1), "D13");
    EXPECT_EQ(EditCol, 2);
    // Text that names no bar: a message, nothing stored, the editor stays.
    driver.ClickCell(f.sgrIronCal, 1, 2);
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    driver.Type(editor, "X5");
    driver.PressKey(editor, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.Model.CurOpt.RebarRows[1].Bar, 0);
    EXPECT_EQ(EditCol, 1);
    EXPECT_EQ(EditRow, 2);
    EXPECT_EQ(editor.Text(), "D");  // what the row keeps, the caret after it
    driver.Type(editor, "13");
    driver.PressKey(editor, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.RebarRows[1].Bar, 2);
    EXPECT_EQ(f.sgrIronCal.Cells(1, 2), "D13");

    EnterCell(f, kGridRebar, 2, 1, "B");
    EnterCell(f, kGridRebar, 3, 1, "2");
    EnterCell(f, kGridRebar, 6, 1, "A/0.2");
    EXPECT_EQ(f.sgrIronCal.Cells(7, 1), "27.240");
  });
}

// The result column multiplied the unrounded length by the count (4.545 m
// x 6 showed 27.270) where the calculation's line writes the length with 2
// decimals, a count with 3 and carries a bracketed group with 5 (27.30). It
// now shows the figure of the calculation's line for the entry counted once;
// the entry saved by the window, calculated, gives the same figures.
TEST_F(OptCalWindowTest, ResultColumnsShowTheFigureOfTheCalculationsLine) {
  struct Row {
    int grid, row;
    const char* bar;  // rebar
    const char* formula;
    const char* count;  // multiplier or bar count
    const char* shown;
  };
  const Row rows[] = {
      // B = 1.2 put in as "1.200", 1/3 written 0.333: (1.200*30)*0.333 = 11.988, 11.99.
      {kGridConcrete, 1, "", "B*30", "1/3", "11.990"},
      // (1/3) carried as 0.33333: 0.33333*3000 = 999.99.
      {kGridConcrete, 2, "", "(1/3)*3000", "1", "999.990"},
      // 4.545 m written 4.55: 4.55*6*1 = 27.30.
      {kGridRebar, 1, "D13", "4.545", "6", "27.300"},
      // A = 1.115 written 1.12: 1.12*9*1 = 10.08.
      {kGridRebar, 2, "D13", "A", "9", "10.080"},
  };
  std::vector<std::string> shown;
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[7]);  // 階段: a new entry on floor 2
    Confirm(f.edName, "S1");
    Confirm(f.edNumeralA, "1.115");
    Confirm(f.edNumeralB, "1.2");
    for (const Row& r : rows) {
      const bool rebar = r.grid == kGridRebar;
      if (rebar) EnterCell(f, r.grid, 1, r.row, r.bar);
      EnterCell(f, r.grid, 2, r.row, r.formula);
      EnterCell(f, r.grid, rebar ? 6 : 3, r.row, r.count);
      shown.push_back(f.Grid(r.grid)->Cells(rebar ? 7 : 4, r.row));
    }
    EXPECT_TRUE(driver.Boxes().empty());
  });
  ASSERT_EQ(shown.size(), std::size(rows));

  ResetCalcGlobals();
  TCalcWorkspace ws;
  BuildGasNames();
  ws.WorkDir = work.path();
  ws.CalcSection = skStair;
  ws.CalcFloor = 2;
  OptionCalcMain();
  // The entry's heading, then a line for each row, in grid order.
  ASSERT_EQ(ws.Lvl1List.Count(), 1 + std::size(rows));
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(rows[k].formula);
    EXPECT_EQ(shown[k], rows[k].shown);
    EXPECT_EQ(TextValue(ws.Lvl1List[k + 1].Result.view()), TextValue(shown[k]));
  }
}

// The earthwork and weld grids and the bar count read "d" as "*t" where the
// calculation reads it as a letter without a value: they took "2d" (the run
// then stopped on it) and refused "1+d" (which the calculation reads as 1).
// Each cell now takes what the calculation computes and refuses what it
// cannot: the entry the window saves is calculated to the figures it shows,
// and each refused text, put in its cell, stops the calculation.
TEST_F(OptCalWindowTest, EachCellTakesADiameterLetterAsTheCalculationReadsIt) {
  constexpr int kNegiri = 4;  // the earthwork grid of slot 1, 根伐
  struct Typed {
    int grid, col, row;
    const char* text;
    bool taken;
  };
  const Typed typed[] = {
      {kGridRebar, 1, 1, "D13", true},  {kGridRebar, 2, 1, "40d", true}, {kGridRebar, 6, 1, "2d", false},
      {kGridRebar, 6, 1, "2", true},    {kGridRebar, 1, 2, "D13", true}, {kGridRebar, 2, 2, "40d", true},
      {kGridRebar, 6, 2, "1+d", true},  {kNegiri, 1, 1, "2d", false},    {kNegiri, 1, 1, "40d", false},
      {kNegiri, 1, 1, "1+d", true},     {kNegiri, 2, 1, "2", true},      {kNegiri, 1, 2, "3", true},
      {kNegiri, 2, 2, "2d", false},     {kNegiri, 2, 2, "1+d", true},    {kGridWeld, 1, 1, "D13", true},
      {kGridWeld, 2, 1, "2d", false},   {kGridWeld, 2, 1, "1+d", true},
  };
  struct Shown {
    int grid, col, row;
    const char* text;
  };
  const Shown shown[] = {
      {kGridRebar, 7, 1, "1.040"},  // 40 x 0.013 = 0.52 m, x 2 bars
      {kGridRebar, 7, 2, "0.520"},  // 0.52 m x (1 + 0) bars
      {kNegiri, 3, 1, "2.000"},     // (1 + 0) x 2
      {kNegiri, 3, 2, "3.000"},     // (3) x (1 + 0)
  };
  std::size_t refused = 0;
  std::vector<std::string> figures;
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[7]);  // 階段: a new entry on floor 2
    Confirm(f.edName, "S1");
    for (const Typed& t : typed) {
      SCOPED_TRACE(t.text);
      if (!t.taken) {
        driver.Answer(ui::mrOk, "式の表記が正しくありません");
        ++refused;
      }
      EnterCell(f, t.grid, t.col, t.row, t.text);
      EXPECT_EQ(driver.Boxes().size(), refused);
    }
    for (const Shown& s : shown) figures.push_back(f.Grid(s.grid)->Cells(s.col, s.row));
  });
  ASSERT_EQ(figures.size(), std::size(shown));
  for (std::size_t k = 0; k < std::size(shown); ++k) EXPECT_EQ(figures[k], shown[k].text) << k;

  const std::string file = work / OptEntryFileName(skStair);
  const std::string saved = ReadBytes(file);
  ASSERT_EQ(saved.size(), sizeof(TOptRec));
  TOptRec entry;
  std::memcpy(static_cast<void*>(&entry), saved.data(), sizeof entry);
  auto calculate = [&](const TOptRec& rec) {
    WriteBytes(file, Bytes(rec));
    ResetCalcGlobals();
    auto ws = std::make_unique<TCalcWorkspace>();
    BuildGasNames();
    ws->WorkDir = work.path();
    ws->CalcSection = skStair;
    ws->CalcFloor = 2;
    OptionCalcMain();
    return ws;
  };
  {
    const std::unique_ptr<TCalcWorkspace> ws = calculate(entry);
    // 根伐, 鉄筋 and 圧接 in the calculation's order; a weld line's count is its remark.
    std::vector<std::string> lines;
    for (const TLevel1Rec& line : ws->Lvl1List) {
      if (line.ItemCode == 0) continue;
      const bool weld = line.Name1.str() == "圧接";
      lines.push_back(line.Name1.str() + " " + (weld ? line.Remark.str() : line.Result.str()));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"根伐 2.00", "根伐 3.00", "鉄筋 1.04", "鉄筋 0.52", "圧接 1.00"}));
  }
  for (const Typed& t : typed) {
    if (t.taken) continue;
    SCOPED_TRACE(t.text);
    TOptRec rec = entry;
    const int row = t.row - 1;
    if (t.col == FormulaColumn(t.grid)) {
      *FormulaField(rec, t.grid, row) = t.text;
    } else {
      *MultiplierField(rec, t.grid, row) = t.text;
    }
    EXPECT_THROW(calculate(rec), TEEvaluateError);
  }
}

// A formula typed past its cell's 25 characters was cut in the editor and
// then refused as a wrong formula ("(1.25+2.5+3.75+4.125)*(2."). The editor
// now keeps the whole text and Enter refuses it naming the length; a text
// as long as the cell is taken whole, in the formula and in the count.
TEST_F(OptCalWindowTest, AFormulaLongerThanItsCellIsRefusedNamingItsLengthNeverCut) {
  const std::string tooLong = "(1.25+2.5+3.75+4.125)*(2.5+0.75)*(1.25+0.3)*(0.45+0.15)*2.0+10";
  ASSERT_EQ(tooLong.size(), 62u);
  const std::string whole = "(1.25+2.5+3.75+4.125)*2.0";  // 25 characters
  Show([&](TOptCal& f) {
    ui::TEdit& editor = *f.GridEditor(kGridConcrete);
    driver.Answer(ui::mrOk, "式は半角25文字（全角12文字）以内で入力して下さい");
    EnterCell(f, kGridConcrete, 2, 1, tooLong);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(editor.Text(), tooLong) << "kept whole for correction";
    EXPECT_EQ(std::make_pair(EditCol, EditRow), std::make_pair(2, 1));
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Formula.str(), "");
    EnterCell(f, kGridConcrete, 2, 1, whole);
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Formula.str(), whole);
    // 16 characters of a multiplier, then 15.
    driver.Answer(ui::mrOk, "式は半角15文字（全角7文字）以内で入力して下さい");
    EnterCell(f, kGridConcrete, 3, 1, "1+1+1+1+1+1+1+10");
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Multiplier.str(), "");
    EnterCell(f, kGridConcrete, 3, 1, "1+1+1+1+1+1+1+1");
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Multiplier.str(), "1+1+1+1+1+1+1+1");
    // (1.25 + 2.5 + 3.75 + 4.125) x 2.0 = 23.25; x 8 = 186.
    EXPECT_EQ(f.sgrConCal.Cells(4, 1), "186.000");
    EXPECT_EQ(driver.Boxes().size(), 2u);
  });
}

// The wheel over a formula grid scrolled the rows under the open cell editor,
// which stayed where it was: the formula typed for row 1 showed over row 8
// and went to row 1 out of sight. The editor now follows its cell (out of
// sight while the cell is), its text still goes to its own row, and a
// refusal brings the cell back into sight.
TEST_F(OptCalWindowTest, TheWheelOverAFormulaGridMovesTheOpenEditorWithItsCell) {
  Show([&](TOptCal& f) {
    ui::TStringGrid& grid = f.sgrConCal;
    ui::TEdit& editor = *f.GridEditor(kGridConcrete);
    driver.ClickCell(grid, 2, 1);
    ASSERT_TRUE(editor.Focused());
    driver.Type(editor, "2+3");
    driver.Wheel(grid, 30, 30, -3);
    ASSERT_GT(grid.TopRow(), 1) << "row 1 is out of sight";
    const ui::TRect shown = grid.CellRect(2, grid.TopRow());
    EXPECT_FALSE(editor.Top() < grid.Top() + shown.Bottom && editor.Top() + editor.Height() > grid.Top() + shown.Top)
        << "the editor covers row " << grid.TopRow();
    EXPECT_TRUE(editor.Focused());
    driver.Wheel(grid, 30, 30, 3);
    ASSERT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(editor.Top(), grid.Top() + grid.CellRect(2, 1).Top);
    driver.Wheel(grid, 30, 30, -3);
    driver.PressKey(editor, ui::VK_TAB);
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Formula.str(), "2+3");
    EXPECT_TRUE(driver.Boxes().empty());
    // A text refused out of sight comes back into sight to be mended.
    driver.Wheel(grid, 30, 30, 3);
    driver.ClickCell(grid, 2, 1);
    editor.SelectAll();
    driver.Type(editor, "2d");
    driver.Wheel(grid, 30, 30, -3);
    ASSERT_GT(grid.TopRow(), 1);
    driver.Answer(ui::mrOk, "使用できない文字が表記されています");
    driver.PressKey(editor, ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(editor.Focused());
    EXPECT_GT(grid.CellRect(2, 1).Width(), 0) << "row 1 in sight";
    EXPECT_EQ(editor.Top(), grid.Top() + grid.CellRect(2, 1).Top);
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Formula.str(), "2+3");
    driver.PressKey(editor, ui::VK_ESCAPE);  // given up, for the close
  });
}

TEST_F(OptCalWindowTest, NavigationBetweenEntries) {
  Show([&](TOptCal& f) {
    Confirm(f.edName, "E1");
    driver.Click(f.btNext);
    EXPECT_EQ(f.edNumOpt.Text(), "   2");
    EXPECT_TRUE(f.edName.Focused());
    Confirm(f.edName, "E2");
    driver.PressKey(f.edMember, ui::VK_F7);  // F7 anywhere is btNext
    EXPECT_EQ(f.Model.CurEntry, 2);
    driver.Click(f.btBack);  // from the new entry: the last stored one
    EXPECT_EQ(f.edName.Text(), "E2");
    EXPECT_EQ(f.edNumOpt.Text(), "   2");
    driver.Answer(ui::mrOk, "これ以上は登録されていません");
    driver.Click(f.btFore);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    driver.PressKey(f.edName, ui::VK_F1);
    EXPECT_EQ(f.edName.Text(), "E1");
  });
}

TEST_F(OptCalWindowTest, CtrlTabChangesThePartAndTheJointSettingsComeFromTheWorkFolder) {
  ShortString<5> values[3];
  values[0] = "16";
  values[1] = "8";
  values[2] = "9";
  WriteBytes(work / "JointString.vrn", Bytes(values));
  JointStrings[0] = "xx";
  Show([&](TOptCal& f) {
    EXPECT_EQ(JointStrings[0].str(), "16");
    EXPECT_EQ(JointStrings[2].str(), "9");
    driver.PressKey(f.edMember, ui::VK_TAB, ui::ssCtrl);
    EXPECT_EQ(f.Model.CurPart, 2);
    driver.ClickCell(f.sgrConCal, 2, 1);
    driver.PressKey(*f.GridEditor(kGridConcrete), ui::VK_TAB, ui::ssCtrl);
    EXPECT_EQ(f.Model.CurPart, 3);
  });
  // Without the work folder's file the preset values hold.
  platform::fs::DeleteFile(work / "JointString.vrn");
  Show([&](TOptCal&) { EXPECT_EQ(JointStrings[1].str(), "6"); });
}

TEST_F(OptCalWindowTest, PartChangeAndCloseWriteTheFiles) {
  Show([&](TOptCal& f) {
    Confirm(f.edName, "E1");
    Confirm(f.edMember, "2");
    EnterCell(f, kGridConcrete, 2, 1, "2*A");
    EnterCell(f, kGridConcrete, 3, 1, "3");
    driver.Click(*f.PartButtons[6]);  // 壁
    Confirm(f.edName, "W1");
  });
  // The entries as typed: the defaults of a new entry, the typed fields,
  // formwork kinds shown as 1, the earthwork items 1 ... 10.
  auto expected = [](const char* name, int multiplier, int floor) {
    TOptRec rec;
    std::memset(static_cast<void*>(&rec), 0, sizeof rec);
    rec.LinkIndex = 9999;
    rec.Name = name;
    rec.Multiplier = multiplier;
    rec.FloorFrom = rec.FloorTo = floor;
    for (auto& row : rec.FormworkRows) row.Kind = 1;
    for (int s = 0; s < kOptEarthSlots; ++s) rec.SlotItems[s] = s + 1;
    return rec;
  };
  TOptRec footing = expected("E1", 2, 1);
  footing.ConcreteRows[0].Formula = "2*A";
  footing.ConcreteRows[0].Multiplier = "3";
  EXPECT_TRUE(ReadBytes(work / OptEntryFileName(1)) == Bytes(footing));
  EXPECT_TRUE(ReadBytes(work / OptEntryFileName(7)) == Bytes(expected("W1", 1, 2)));
  TOptSecNumFile counts{};
  counts.Counts[0] = 1;
  counts.Counts[6] = 1;
  EXPECT_TRUE(ReadBytes(work / kOptSecNumFile) == Bytes(counts));
}

TEST_F(OptCalWindowTest, CellEditorsMoveThroughTheGrids) {
  Show([&](TOptCal& f) {
    // Enter on the last column of row 20 of the concrete grid: formwork (1, 1).
    f.sgrConCal.SetTopRow(10);  // scrolled down as a person does
    EnterCell(f, kGridConcrete, 3, 20, "1");
    EXPECT_EQ(f.Model.CurGrid, kGridFormwork);
    EXPECT_TRUE(f.GridEditor(kGridFormwork)->Focused());
    EXPECT_EQ(EditCol, 1);
    EXPECT_EQ(EditRow, 1);
    EXPECT_FALSE(f.GridEditor(kGridConcrete)->Visible());
    // The last cell of the last earthwork grid: btNext.
    EnterCell(f, 14, 2, 10, "");
    EXPECT_TRUE(f.btNext.Focused());
    // With the memo shown, Enter on the bar count goes to the memo.
    driver.Click(f.btIronMemo);
    EXPECT_EQ(f.btIronMemo.Caption(), "Rt");
    EnterCell(f, kGridRebar, 6, 1, "");
    EXPECT_EQ(EditCol, 8);
    EXPECT_TRUE(f.GridEditor(kGridRebar)->ImeMode());  // memo: Japanese input
    driver.PressKey(*f.GridEditor(kGridRebar), ui::VK_F1);
    EXPECT_EQ(f.btIronMemo.Caption(), "ﾒﾓ");
    // Left on column 1 goes to the last column of the row.
    f.sgrConCal.SetTopRow(1);
    driver.ClickCell(f.sgrConCal, 1, 2);
    EXPECT_FALSE(f.GridEditor(kGridConcrete)->ImeMode());
    driver.PressKey(*f.GridEditor(kGridConcrete), ui::VK_LEFT);
    EXPECT_EQ(EditCol, 3);
    EXPECT_EQ(EditRow, 2);
    // Up with a changed text leaves the stored cell as it was.
    driver.ClickCell(f.sgrConCal, 2, 2);
    driver.Type(*f.GridEditor(kGridConcrete), "5");
    driver.PressKey(*f.GridEditor(kGridConcrete), ui::VK_UP);
    EXPECT_EQ(EditRow, 1);
    EXPECT_EQ(f.sgrConCal.Cells(2, 2), "");
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[1].Formula.str(), "");
    // Enter on a result column stores nothing and moves on.
    EnterCell(f, kGridConcrete, 4, 3, "9");
    EXPECT_EQ(f.sgrConCal.Cells(4, 3), "0.000");
    EXPECT_EQ(EditCol, 1);
    EXPECT_EQ(EditRow, 4);
    // A refused formula keeps the editor on its cell.
    driver.Answer(ui::mrOk, "使用できない文字が表記されています");
    EnterCell(f, kGridConcrete, 2, 5, "2*x");
    EXPECT_EQ(EditCol, 2);
    EXPECT_EQ(EditRow, 5);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    // Mended, it is stored: the window may close.
    EnterCell(f, kGridConcrete, 2, 5, "2*3");
    EXPECT_EQ(f.Model.CurOpt.ConcreteRows[4].Formula.str(), "2*3");
  });
}

TEST_F(OptCalWindowTest, EarthworkItemsAndTypeStrips) {
  std::string file = Bytes(std::int32_t{2});
  for (const char* name : {"部分スリット", "完全スリット"}) {
    ShortString<20> s{};
    s = name;
    file += Bytes(s);
  }
  WriteBytes(work / "ComplexSlitTypeV1.vrn", file);
  Show([&](TOptCal& f) {
    ui::TButton& morido = *f.ChgButtons[3];  // slot 4, 盛土
    driver.Click(morido);
    EXPECT_TRUE(f.lbxChgBuzai.Visible());
    driver.Click(morido);  // twice: closed, nothing changed
    EXPECT_FALSE(f.lbxChgBuzai.Visible());
    EXPECT_EQ(f.Model.CurOpt.SlotItems[3], 4);

    driver.Click(*f.PartButtons[5]);  // スラブ
    driver.Click(morido);
    EXPECT_EQ(f.lbxChgBuzai.Items[10], "***指定不可");
    driver.Answer(ui::mrOk, "指定不可");
    driver.ClickItem(f.lbxChgBuzai, 10);
    EXPECT_TRUE(f.lbxChgBuzai.Visible());
    EXPECT_EQ(f.Model.CurOpt.SlotItems[3], 4);
    driver.Click(morido);

    driver.Click(*f.PartButtons[6]);  // 壁
    driver.CheckLayout(f);
    driver.Click(morido);
    driver.ClickItem(f.lbxChgBuzai, 10);
    EXPECT_TRUE(f.lbxSlitType.Visible());
    driver.ClickItem(f.lbxSlitType, 1);
    EXPECT_FALSE(f.lbxSlitType.Visible());
    EXPECT_EQ(f.Grid(5)->Cells(1, 0), "水平ｽﾘｯﾄ長完全スリット");
    EXPECT_EQ(f.Model.CurOpt.SlotItems[3], 11);
    EXPECT_EQ(f.Model.CurOpt.SlotSlitTypes[3].str(), "完全スリット");

    f.sgrConName.SetLeftCol(98);
    driver.Click(f.Panel7);
    EXPECT_EQ(f.sgrConName.LeftCol(), 96);
    driver.Click(f.Panel6);
    EXPECT_EQ(f.sgrConName.LeftCol(), 91);
    EXPECT_EQ(f.sgrKataName.Cells(2, 0), "2.打放し");
  });
}

// One entry of the first part with 20 concrete, 20 formwork and 30 rebar
// rows: 36 lines, two printed pages.
void WriteAnEntryOfTwoPages(const TempFolder& work) {
  TOptRec rec;
  std::memset(static_cast<void*>(&rec), 0, sizeof rec);
  rec.LinkIndex = 9999;
  rec.Name = "P1";
  rec.Multiplier = 1;
  rec.FloorFrom = rec.FloorTo = 2;
  for (auto& r : rec.ConcreteRows) r.Formula = "1", r.Multiplier = "1";
  for (auto& r : rec.FormworkRows) r.Kind = 1, r.Formula = "1", r.Multiplier = "1";
  for (auto& r : rec.RebarRows) r.Bar = 2, r.Formula = "2.5", r.BarCount = "4";
  for (int s = 0; s < kOptEarthSlots; ++s) rec.SlotItems[s] = s + 1;
  TOptSecNumFile counts{};
  counts.Counts[0] = 1;
  WriteBytes(work / kOptSecNumFile, Bytes(counts));
  WriteBytes(work / OptEntryFileName(1), Bytes(rec));
}

TEST_F(OptCalWindowTest, PrintGivesOneJobAPageAndAScreenshotOfTheRebarGrid) {
  WriteAnEntryOfTwoPages(work);
  Show([&](TOptCal& f) {
    driver.Click(f.btBack);
    EXPECT_EQ(f.sgrIronCal.Cells(1, 30), "D13");
    EXPECT_EQ(f.sgrIronCal.Cells(7, 1), "10.000");
    driver.ProcessEvents();
    EXPECT_TRUE(driver.SavePng(f, ScreenshotPath("openings_opt_cal.png")));
    driver.AnswerPrintDialog(true);
    driver.Click(f.Button1);
    EXPECT_EQ(jobs.size(), 2u);
  });
}

// The two pages printed to a print server that does not answer: the print is
// one command, which waits for the server once in all (the print dialog's
// question for the queue is that wait) and tells once of the two files it
// kept (the second page waited again, after the first page's message).
TEST_F(OptCalWindowTest, APrintOfTwoPagesToASilentServerWaitsOnceAndTellsOnce) {
  WriteAnEntryOfTwoPages(work);
  SilentPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](TOptCal& f) {
    driver.Click(f.btBack);
    driver.AnswerPrintDialog(true, "Vorn");
    ExpectOneCommand(server.Run([&] { driver.Click(f.Button1); }), 2);
  });
}

TEST(OptCalMainWindow, TheFormulaButtonOpensTheWindow) {
  TempFolder prog;
  Reg_DeleteKey("VornMenu\\");
  Editors() = EditorWindows{};
  ui::testing::UiDriver driver;
  {
    TSecondMenu menu(prog.path());
    menu.Show();
    driver.ProcessEvents();
    ASSERT_TRUE(menu.Button4.Enabled());
    WriteBytes(prog / "Tmp/Bukken.vrn", std::string(1436, '\0'));
    WriteBytes(prog / "Tmp/Grid.vrn", std::string(16, '\0'));
    bool shown = false;
    driver.OnModal("OptCal", [&](ui::TForm& form) {
      shown = true;
      EXPECT_EQ(form.Caption().rfind("計算式  (", 0), 0u);
      form.Close();
    });
    driver.Click(menu.Button4);
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace vorn::test
