// The data table of the composite-member window as the estimator uses it
// on the model's four-floor project: the rows of each mode, the display
// choice, the cell edits, row deletion, the hover read-out, and a table
// left behind by a change of the shown floor.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/input_checks.h"
#include "app/program_tables.h"
#include "composite/complex_project.h"
#include "composite/rule_files.h"
#include "composite/window/complex_table_panel.h"
#include "composite/window/complex_window.h"
#include "composite/window/complex_window_fixture.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using ui::testing::UiDriver;

// A thickening of the girder `member` as the thickening input stores it.
TMashiconRec Mashi(std::int32_t member, const char* name, std::int32_t pattern, float atsu1, float atsu2,
                   float code, const char* length) {
  TMashiconRec r{};
  r.MemberIndex = member;
  r.MemberName = name;
  r.Pattern = pattern;
  r.Atsu1 = atsu1;
  r.Atsu2 = atsu2;
  r.LengthCode = code;
  r.LengthText = length;
  r.DrawColour = 0xFF0000;
  r.IsCon = r.IsKata = r.IsIron = 1;
  r.IsKataOriginal = r.IsHoopOriginal = r.IsHaraOriginal = 1;
  return r;
}

class ComplexTableTest : public test::ComplexWindowFixture {
 protected:
  // Floor 2 (girders G1, G2, G3, walls W1, W2) in the mode, the table open.
  void OpenTable(Tcomplex& w, ui::TButton& mode) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(mode);
    driver.Click(w.btnDataShow);
  }
  std::vector<std::string> Row(Tcomplex& w, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < 8; ++c) cells.push_back(w.StringGrid4.Cells(c, row));
    return cells;
  }
  void Enter(Tcomplex& w, int col, int row, const std::string& text) {
    w.StringGrid4.SetCells(col, row, "");
    driver.ClickCell(w.StringGrid4, col, row);
    driver.Type(w.StringGrid4, text);
    driver.PressKey(w.StringGrid4, ui::VK_RETURN);
  }

};

TEST_F(ComplexTableTest, ThickeningRowsOfThePickedGirderAndTheWholeCountInTheTitle) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1"), g2 = test::MemberNamed(w.Model, 2, "G2");
    auto& list = w.Model.Data.MashiList;
    list = {Mashi(g1, "G1", 1, 150, 0, 11111.0f, "L"), Mashi(g2, "G2", 3, 0, 80, 55555.0f, "L"),
            Mashi(g1, "G1", 5, 100, 120, 1.25f, "2.000"), Mashi(g1, "G1", 9, 0, 0, 22222.0f, "1.5")};
    ClickOnPlan(w, 2.0, 0.0);  // G1 picked
    ASSERT_EQ(w.Model.SelectedMember, g1);
    driver.Click(w.btnDataShow);
    EXPECT_EQ(w.Panel56.Width(), 450);
    // The window opens on the picked member's rows.
    EXPECT_EQ(w.Table->rgScope.ItemIndex(), 1);
    EXPECT_EQ(w.Table->rgScope.Items[1], "この梁のﾃﾞｰﾀのみ表示");
    EXPECT_EQ(w.Table->lblTitle.Caption(), "梁打増し");
    EXPECT_EQ(w.Table->lblFloor.Caption(), FloorNames[2].str());
    EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 4");
    EXPECT_EQ(w.Table->lblNote.Caption(), "表内のデータ･･･SL差,側面厚,長さは変更可能");
    EXPECT_EQ(w.Table->btnMemberErase.Caption(), "この梁のみﾃﾞｰﾀ抹消");
    EXPECT_TRUE(w.btnSpecChange.Visible());
    EXPECT_EQ(w.btnSpecChange.Caption(), "仕様変更");
    EXPECT_EQ(Row(w, 0), (std::vector<std::string>{" No", "梁位置", "梁名", "面", "SL差mm", "側面厚mm", "位置", "長さm"}));
    // Line Y1 runs from X1 to X2. Pattern 1: the level only; 5: both; 9:
    // no face name and no thickness.
    EXPECT_EQ(Row(w, 1), (std::vector<std::string>{"1", "Y1[X1-X2]", "G1", "上端", "150", "", "左付き", "L"}));
    EXPECT_EQ(Row(w, 2), (std::vector<std::string>{"2", "Y1[X1-X2]", "G1", "下+側", "100", "120", "1.250", "2.000"}));
    EXPECT_EQ(Row(w, 3), (std::vector<std::string>{"3", "Y1[X1-X2]", "G1", "", "", "", "右付き", "1.5"}));
    EXPECT_EQ(Row(w, 4)[0], "");
    EXPECT_EQ(w.Table->GridRowMap.Rows, (std::vector<std::int32_t>{0, 2, 3}));
    // All records: the side-only thickening shows its width alone.
    driver.ClickItem(w.Table->rgScope, 0);
    // The diagonal line has no name; it runs from Y1 to Y2.
    EXPECT_EQ(Row(w, 2), (std::vector<std::string>{"2", "**[Y1-Y2]", "G2", "側面", "", "80", "全域", "L"}));
    EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 4");
    EXPECT_EQ(w.StringGrid4.RowCount(), 100);
    // ﾃﾞｰﾀ表示 again closes it.
    driver.Click(w.btnDataShow);
    EXPECT_EQ(w.Panel56.Width(), 0);
  });
}

TEST_F(ComplexTableTest, AListOfAHundredGetsARowMoreNinetyNineKeepTheHundred) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnMashi);
    driver.ClickItem(w.Table->rgScope, 0);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1");
    struct Case {
      std::size_t records;
      int rows;
    };
    for (const Case c : {Case{99, 100}, Case{100, 101}}) {
      w.StringGrid4.SetRowCount(100);
      w.Model.Data.MashiList.assign(c.records, Mashi(g1, "G1", 1, 10, 0, 55555.0f, "L"));
      w.ShowComplexDataGrid();
      EXPECT_EQ(w.StringGrid4.RowCount(), c.rows) << c.records;
      EXPECT_EQ(w.StringGrid4.Cells(0, static_cast<int>(c.records)), std::to_string(c.records));
      EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 " + std::to_string(c.records));
    }
    // A grid that grew keeps its rows; the rows behind the list are emptied.
    w.Model.Data.MashiList.resize(2);
    w.ShowComplexDataGrid();
    EXPECT_EQ(w.StringGrid4.RowCount(), 101);
    EXPECT_EQ(w.StringGrid4.Cells(0, 100), "");
  });
}

TEST_F(ComplexTableTest, ThickeningCellsTakeLevelsWidthsAndLengthsInMetres) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnMashi);
    driver.ClickItem(w.Table->rgScope, 0);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1");
    auto& list = w.Model.Data.MashiList;
    list = {Mashi(g1, "G1", 1, 150, 0, 55555.0f, "L"), Mashi(g1, "G1", 3, 0, 80, 1.0f, "1.000")};
    w.ShowComplexDataGrid();
    // The whole girder cannot be typed over with another "L": such a text is
    // no length, told as any other; a number replaces it. The cell's own "L"
    // left as it was (in either case) is no input.
    driver.Answer(ui::mrOk, FloatConversionMessage("2l"));
    Enter(w, 7, 1, "2l");
    EXPECT_EQ(list[0].LengthText.str(), "L");
    EXPECT_EQ(w.StringGrid4.Cells(7, 1), "L");
    Enter(w, 7, 1, "l");
    EXPECT_EQ(list[0].LengthText.str(), "L");
    const std::string second = list[1].LengthText.str();
    const float secondLength = list[1].RangeLength;
    driver.Answer(ui::mrOk, FloatConversionMessage("L"));
    Enter(w, 7, 2, "L");
    EXPECT_EQ(list[1].LengthText.str(), second);
    EXPECT_EQ(list[1].RangeLength, secondLength);
    // A length above 99 m was typed in mm: refused, the record keeps its length.
    const float kept = list[0].RangeLength;
    driver.Answer(ui::mrOk, kLengthUnitMessage);
    Enter(w, 7, 1, "99.01");
    driver.Answer(ui::mrOk, kLengthUnitMessage);
    Enter(w, 7, 1, "120");
    EXPECT_EQ(list[0].RangeLength, kept);
    EXPECT_EQ(list[0].LengthText.str(), "L");
    driver.Answer(ui::mrOk, FloatConversionMessage("abc"));
    Enter(w, 4, 1, "abc");
    EXPECT_EQ(list[0].Atsu1, 150.0f);
    Enter(w, 4, 1, "175");
    EXPECT_EQ(list[0].Atsu1, 175.0f);
    EXPECT_EQ(w.StringGrid4.Cells(4, 1), "175");
    // A side-only thickening stores the level it is given, yet shows none.
    Enter(w, 4, 2, "60");
    EXPECT_EQ(list[1].Atsu1, 60.0f);
    EXPECT_EQ(w.StringGrid4.Cells(4, 2), "");
    Enter(w, 5, 2, "95");
    EXPECT_EQ(list[1].Atsu2, 95.0f);
    EXPECT_EQ(w.StringGrid4.Cells(5, 2), "95");
  });
}

// A text typed into a cell that keeps nothing typed (a girder's name, its
// face, a row without a record, any cell of the opening table) showed in
// the cell until Enter or the next fill took it away without a word. Such
// a cell opens no editor now: a key typed there is told why, the record
// and the cell keep what they held.
TEST_F(ComplexTableTest, AKeyTypedIntoACellThatTakesNoInputIsToldWhy) {
  const std::string mashiWhy = "この欄は変更できません。\r\n表内のデータ･･･SL差,側面厚,長さは変更可能";
  WithWindow([&](Tcomplex& w) {
    ui::TStringGrid& g = w.StringGrid4;
    OpenTable(w, w.btnMashi);
    driver.ClickItem(w.Table->rgScope, 0);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1");
    auto& list = w.Model.Data.MashiList;
    list = {Mashi(g1, "G1", 3, 0, 80, 1.0f, "1.000")};
    w.ShowComplexDataGrid();
    struct Case {
      int col, row;
      const char* typed;
      std::string message;
    };
    const Case cases[] = {{2, 1, "X", mashiWhy},
                          {3, 1, "表", mashiWhy},  // a full-width key as well
                          {6, 1, "1", mashiWhy},
                          {4, 2, "5", "この行にはデータがありません。"}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      const std::vector<std::string> before = Row(w, c.row);
      driver.ClickCell(g, c.col, c.row);
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, c.message);
      driver.Type(g, c.typed);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_FALSE(g.EditorMode());
      driver.PressKey(g, ui::VK_RETURN);
      EXPECT_EQ(Row(w, c.row), before);
    }
    // F2 or a double click there opens nothing, and tells nothing.
    const std::size_t boxes = driver.Boxes().size();
    driver.ClickCell(g, 2, 1);
    driver.PressKey(g, ui::VK_F2);
    driver.DoubleClickCell(g, 2, 1);
    EXPECT_FALSE(g.EditorMode());
    EXPECT_EQ(driver.Boxes().size(), boxes);
    EXPECT_EQ(list[0].MemberName.str(), "G1");
    EXPECT_EQ(list[0].Pattern, 3);
    // The cells that take input still do.
    Enter(w, 5, 1, "95");
    EXPECT_EQ(list[0].Atsu2, 95.0f);
  });
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnOpening);
    driver.ClickItem(w.Table->rgScope, 0);
    const std::string name = w.Model.Data.FloorFixes[2].at(0).Name.str();
    driver.ClickCell(w.StringGrid4, 2, 1);
    driver.Answer(ui::mrOk, "この欄は変更できません。");
    driver.Type(w.StringGrid4, "Z");
    EXPECT_EQ(driver.Boxes().back().Text, "この欄は変更できません。");
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), name);
    EXPECT_EQ(w.Model.Data.FloorFixes[2][0].Name.str(), name);
  }, false);
}

// A thickness typed into the table and left without Enter (Tab, another
// cell, a click elsewhere, the close) stayed shown and was never stored, and
// a text that is no number went unsaid. Every way out now stores it as Enter
// does, or tells it and keeps the cursor in the table.
TEST_F(ComplexTableTest, AThicknessCellLeftWithoutEnterIsStoredOrRefusedAloud) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::OtherCell, Way::Click, Way::Close}, [&](Way way, bool first) {
    platform::fs::WriteCountedFile(project.file(MashiconFileName(2)), std::vector<TMashiconRec>{});
    WithWindow(
        [&](Tcomplex& w) {
          ui::TStringGrid& g = w.StringGrid4;
          OpenTable(w, w.btnMashi);
          driver.ClickItem(w.Table->rgScope, 0);
          const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1");
          auto& list = w.Model.Data.MashiList;
          list = {Mashi(g1, "G1", 1, 150, 0, 55555.0f, "L")};
          w.ShowComplexDataGrid();
          g.SetCells(4, 1, "");
          driver.ClickCell(g, 4, 1);
          driver.Type(g, "abc");
          const std::size_t boxes = driver.Boxes().size();
          driver.Answer(ui::mrOk, FloatConversionMessage("abc"));
          Leave(w, g, way);
          ASSERT_EQ(driver.Boxes().size(), boxes + 1);
          EXPECT_EQ(w.ActiveControl(), &g);
          EXPECT_EQ(w.ModalResult(), ui::mrNone);
          EXPECT_EQ(list[0].Atsu1, 150.0f);

          driver.ClickCell(g, 4, 1);
          g.SetCells(4, 1, "");
          driver.Type(g, "175");
          Leave(w, g, way);
          EXPECT_EQ(driver.Boxes().size(), boxes + 1);
          if (way == Way::Close) return;
          EXPECT_EQ(list[0].Atsu1, 175.0f);
          EXPECT_EQ(g.Cells(4, 1), "175");
        },
        first);
    const auto saved = platform::fs::ReadCountedFile<TMashiconRec>(project.file(MashiconFileName(2)), 100);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Atsu1, 175.0f);
  });
}

TEST(DataTableEntry, ALengthInMetresUpTo99IsStoredAndTheRangeFollows) {
  test::ComplexProject project;
  TComplexModel& m = project.Open();
  m.EditMode = kComplexModeMashi;
  m.CurFloor = 2;
  TMashiconRec r{};
  r.LengthText = "L";
  r.LengthCode = 55555.0f;
  m.Data.MashiList = {r};
  const TGridRowMap map = BuildDataTable(m, kTableScopeAll).Map;
  struct Case {
    const char* typed;
    bool stored;
    float length;
  };
  // 99 is the limit, just above is refused; "L" texts change nothing. A
  // text longer than the 20 bytes the record keeps is refused, not kept
  // cut beside the whole value.
  for (const Case c : {Case{"1.5", true, 1.5f}, Case{"99", true, 99.0f}, Case{"99.01", false, 99.0f},
                       Case{"2L", false, 99.0f}, Case{"1.0000000000000000001", false, 99.0f},
                       Case{"1.000000000000000001", true, 1.0f}}) {
    const TCellEntry e = EnterTableCell(m, map, 7, 1, c.typed);
    EXPECT_EQ(e.Changed, c.stored) << c.typed;
    EXPECT_EQ(m.Data.MashiList[0].RangeLength, c.length) << c.typed;
    if (c.stored) {
      EXPECT_EQ(m.Data.MashiList[0].LengthText.str(), c.typed);
    }
    EXPECT_EQ(e.RecalcMashi, e.Message.empty()) << c.typed;
  }
}

TEST_F(ComplexTableTest, ShiftDeleteRemovesTheMappedRecordOnlyOnADataRow) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnOpening);
    driver.ClickItem(w.Table->rgScope, 0);
    auto& fixes = w.Model.Data.FloorFixes[2];
    ASSERT_EQ(fixes.size(), 4u);
    EXPECT_EQ(w.Table->lblTitle.Caption(), "壁開口");
    EXPECT_FALSE(w.btnSpecChange.Visible());
    // "AW1-2" is placed with code 201: position 1.
    EXPECT_EQ(Row(w, 2), (std::vector<std::string>{"2", "Y2[X1-X2]", "AW1-2", "1", "*", "*", "0.000", "0.000"}));
    // An empty row and the header row: nothing.
    driver.ClickCell(w.StringGrid4, 2, 6);
    driver.PressKey(w.StringGrid4, ui::VK_DELETE, ui::ssShift);
    EXPECT_EQ(fixes.size(), 4u);
    const std::string third = fixes[2].Name.str();
    driver.ClickCell(w.StringGrid4, 2, 2);
    driver.PressKey(w.StringGrid4, ui::VK_DELETE, ui::ssShift);
    ASSERT_EQ(fixes.size(), 3u);
    EXPECT_EQ(fixes[1].Name.str(), third);
    EXPECT_EQ(w.StringGrid4.Cells(2, 2), third);
    EXPECT_EQ(w.StringGrid4.Cells(2, 4), "");
    EXPECT_EQ(w.StringGrid4.Row(), w.StringGrid4.RowCount() - 1);
    EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 3");
  });
}

TEST_F(ComplexTableTest, SlitRowsFollowTheShownWallsFloorAndAStaleTableChangesNothing) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnSlit);
    driver.ClickItem(w.Table->rgScope, 0);
    // Before a wall was shown on another floor, floor 2's slit.
    w.Model.ViewFloor = 2;
    w.ShowComplexDataGrid();
    EXPECT_EQ(w.Table->lblTitle.Caption(), "構造スリット");
    EXPECT_EQ(Row(w, 1), (std::vector<std::string>{"1", "Y2[X1-X2]", "W1", "1H下", "W", "完全スリット", "ﾊﾟﾀﾝ1", ""}));
    EXPECT_EQ(w.Table->memoNote.Lines()[0], "スリットの位置とスリット長は変更できます。");
    EXPECT_EQ(w.Table->memoNote.Lines().Count(), 8);
    // 全階入力: a wall of floor 3 is shown.
    TRegSlitRec slit = w.Model.Data.FloorSlits[2][0];
    slit.SlitWallName = "W9";
    slit.SlitPosition = 4;
    w.Model.Data.FloorSlits[3] = {slit};
    w.Model.ViewFloor = 3;
    w.ShowComplexDataGrid();
    EXPECT_EQ(w.Table->lblFloor.Caption(), FloorNames[3].str());
    EXPECT_EQ(w.StringGrid4.Cells(3, 1), "4V左Fx");
    // Not a position: told as the note says it, the old code shown again.
    for (const char* outside : {"8", "-1"}) {
      driver.Answer(ui::mrOk, kSlitPositionMessage);
      Enter(w, 3, 1, outside);
      EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitPosition, 4) << outside;
      EXPECT_EQ(w.StringGrid4.Cells(3, 1), "4V左Fx") << outside;
    }
    Enter(w, 3, 1, "7");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitPosition, 7);
    EXPECT_EQ(w.StringGrid4.Cells(3, 1), "7H上Fx");
    Enter(w, 3, 1, "0");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitPosition, 0);
    driver.Answer(ui::mrOk, IntegerConversionMessage("-1x"));
    Enter(w, 3, 1, "-1x");
    Enter(w, 4, 1, "1.25");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitLengthText.str(), "1.25");
    // A length longer than the 6 bytes the slit keeps was stored cut into
    // another length (1.23456 as 1.2345): it is refused aloud.
    driver.Answer(ui::mrOk, "半角6文字（全角3文字）以内で入力してください");
    Enter(w, 4, 1, "1.23456");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitLengthText.str(), "1.25");
    Enter(w, 4, 1, "1.2345");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitLengthText.str(), "1.2345");
    Enter(w, 4, 1, "h");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitLengthText.str(), "H");
    // A length is the wall's width or height or metres.
    driver.Answer(ui::mrOk, FloatConversionMessage("1m"));
    Enter(w, 4, 1, "1m");
    EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitLengthText.str(), "H");
    EXPECT_EQ(w.Model.Data.FloorSlits[2][0].SlitLengthText.str(), "W");  // floor 2 untouched
    // The shown floor changes without a refill: a key refills and deletes nothing.
    w.Model.ViewFloor = 2;
    driver.ClickCell(w.StringGrid4, 2, 1);
    driver.PressKey(w.StringGrid4, ui::VK_DELETE, ui::ssShift);
    EXPECT_EQ(w.Model.Data.FloorSlits[2].size(), 1u);
    EXPECT_EQ(w.Model.Data.FloorSlits[3].size(), 1u);
    EXPECT_EQ(w.Table->lblFloor.Caption(), FloorNames[2].str());
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), "W1");
    // Hovering the row marks its wall for one red redraw.
    const std::int32_t w1 = test::MemberNamed(w.Model, 2, "W1");
    w.Model.Data.FloorSlits[2][0].SlitMemberIndex = w1;
    const ui::TRect cell = w.StringGrid4.CellRect(2, 1);
    driver.MouseMove(w.StringGrid4, cell.Left + 3, cell.Top + 3);
    EXPECT_EQ(w.Model.MembersOf(2)[static_cast<std::size_t>(w1)].ColourMark, 0x0000FF);
    // With one wall's rows the header corner names the wall.
    w.Model.SelectedMember = test::MemberNamed(w.Model, 2, "W1");
    driver.ClickItem(w.Table->rgScope, 1);
    EXPECT_EQ(w.StringGrid4.Cells(0, 0), std::to_string(w.Model.SelectedMember));
    // No floor shown: an empty table with nothing mapped.
    w.Model.ViewFloor = 0;
    w.ShowComplexDataGrid();
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), "");
    EXPECT_TRUE(w.Table->GridRowMap.Rows.empty());
  });
}

TEST_F(ComplexTableTest, SlitModeOpensOnTheCurrentFloorsSlitsBeforeAWallIsShown) {
  WithWindow([&](Tcomplex& w) {
    // As the window opens: 構造スリット (階毎入力) on floor 2, ﾃﾞｰﾀ表示 at once.
    OpenTable(w, w.btnSlit);
    ASSERT_EQ(w.RadioGroup1.ItemIndex(), 0);
    EXPECT_EQ(w.Table->lblTitle.Caption(), "構造スリット");
    EXPECT_EQ(w.Table->lblFloor.Caption(), FloorNames[2].str());
    EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 1");
    // The side list shows the same floor's slit.
    EXPECT_EQ(w.ListBox3.Items.Count(), 1);
    // Only the picked wall's rows, and no wall is picked: no number in the
    // corner, no rows.
    EXPECT_EQ(w.StringGrid4.Cells(0, 0), "");
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), "");
    driver.ClickItem(w.Table->rgScope, 0);
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), "W1");
  });
}

TEST_F(ComplexTableTest, HoveringAThickeningRowReadsOutItsSpecification) {
  KataNames[0] = "普通";
  BarNames[3] = "D16";
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnMashi);
    driver.ClickItem(w.Table->rgScope, 0);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1");
    TMashiconRec r = Mashi(g1, "G1", 1, 150, 0, 55555.0f, "L");
    r.ConKind = -1;
    r.KataKind = 1;
    r.IsKataOriginal = 0;
    r.KataBars.Dia1 = 3;
    r.KataBars.Value1 = 2;
    r.KataBars.DiaCount = 1;
    r.KataFormula = "L+35d*2";
    r.HoopBars.Dia1 = -1;
    r.IsHoopOriginal = 0;
    r.HoopFormula = "W";
    r.IsAdd1Original = 1;
    r.Add1Name = "巾止筋";
    r.Add1Bars.Times = 2;  // no sizes: the mark of its own kind, a pitch
    r.Add1Formula = "W";
    TMashiconRec other = Mashi(g1, "G1", 2, 50, 0, 55555.0f, "L");
    // Plan outlines: 0.4 m squares round (2.5, 1.0) and round (2.5, 3.0).
    auto square = [](TMashiconRec& rec, float cy) {
      const float xs[] = {2.3f, 2.7f, 2.7f, 2.3f}, ys[] = {cy - 0.2f, cy - 0.2f, cy + 0.2f, cy + 0.2f};
      rec.PlanPointCount[0] = 4;
      for (int k = 0; k < 4; ++k) rec.PlanX[0][k] = xs[k], rec.PlanY[0][k] = ys[k];
    };
    square(other, 1.0f);
    square(r, 3.0f);
    w.Model.Data.MashiList = {other, r};
    w.ShowComplexDataGrid();
    const ui::TRect cell = w.StringGrid4.CellRect(3, 2);
    driver.MouseMove(w.StringGrid4, cell.Left + 3, cell.Top + 3);
    // The hovered row's thickening in red, the other in its own colour.
    const TPlanTransform t = w.View.Plan();
    EXPECT_EQ(w.PaintBox1.ShownPixel(t.ToPixelX(2.5f), t.ToPixelY(3.0f)), 0x0000FFu);
    EXPECT_EQ(w.PaintBox1.ShownPixel(t.ToPixelX(2.5f), t.ToPixelY(1.0f)), 0xFF0000u);
    const std::vector<std::string> lines = w.Table->memoNote.Lines().Items();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " No2[仕様]  計算対象/コンクリ/型枠/鉄筋");
    EXPECT_EQ(lines[1], " コンクリ種類=リスト通り     型枠種類=1.普通");
    EXPECT_EQ(lines[2], " *肩筋D16本2(L+35d*2)*副帯STPと同径同ﾋﾟｯﾁ(W)*腹筋(一般仕様書)");
    EXPECT_EQ(lines[3], "追加鉄筋巾止筋D@×2(W)*");
    EXPECT_EQ(lines[5], "###  仕様変更ボタンをクリックすると仕様変更を行えます。###");
    // The stored -1 became 0.
    EXPECT_EQ(w.Model.Data.MashiList[1].ConKind, 0);
  });
}


TEST_F(ComplexTableTest, SpecificationChangeMarksTheRowAndEndsWithTheSameButton) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnMashi);
    driver.ClickItem(w.Table->rgScope, 0);
    // No data row: the state ends at once.
    driver.Click(w.btnSpecChange);
    EXPECT_FALSE(w.SpecChangeOn);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1"), g2 = test::MemberNamed(w.Model, 2, "G2");
    w.Model.Data.MashiList = {Mashi(g1, "G1", 1, 150, 0, 55555.0f, "L"), Mashi(g2, "G2", 2, 60, 0, 55555.0f, "L")};
    w.ShowComplexDataGrid();
    // The picked girder, in the group, stays in it as a plain group member:
    // G2 grouped by a Shift-click, then picked.
    auto& members = w.Model.MembersOf(2);
    ClickOnPlan(w, 2.5, 2.5, ui::ssShift);
    ClickOnPlan(w, 2.5, 2.5);
    ASSERT_EQ(members[static_cast<std::size_t>(g2)].ColourMark, kMarkPicked);
    ASSERT_EQ(members[static_cast<std::size_t>(g2)].GroupMarker, kGroupMarker);
    ASSERT_EQ(w.Model.SelectedMember, g2);
    driver.ClickCell(w.StringGrid4, 2, 2);
    driver.Click(w.btnSpecChange);
    EXPECT_TRUE(w.SpecChangeOn);
    EXPECT_EQ(w.SelectedMashi, 1);
    EXPECT_EQ(w.Model.SelectedMember, kNoIndex);
    EXPECT_EQ(members[static_cast<std::size_t>(g2)].ColourMark, kMarkGrouped);
    EXPECT_EQ(w.StringGrid4.Cells(0, 2), "*変更");
    EXPECT_EQ(w.StringGrid4.Cells(0, 1), "1");
    EXPECT_EQ(w.btnSpecChange.Caption(), "変更終了");
    EXPECT_TRUE(w.Button21.Visible());
    EXPECT_EQ(w.SideTab, 1);
    EXPECT_TRUE(w.Panel25.Visible());
    // The row's thickening is in the specification panel; 変更決定 writes the
    // panel back into it.
    EXPECT_EQ(w.View.WorkMashi.MemberName.str(), "G2");
    EXPECT_TRUE(w.cbIsCon.Checked());
    driver.Click(w.cbIsCon);
    driver.Click(w.Button21);
    EXPECT_EQ(w.Model.Data.MashiList[1].IsCon, 0);
    EXPECT_EQ(w.Model.Data.MashiList[0].IsCon, 1);
    // A click on another row chooses its thickening.
    driver.ClickCell(w.StringGrid4, 3, 1);
    EXPECT_EQ(w.SelectedMashi, 0);
    EXPECT_EQ(w.StringGrid4.Cells(0, 1), "*変更");
    EXPECT_EQ(w.StringGrid4.Cells(0, 2), "2");
    // The hover read-out asks for a row click now.
    const ui::TRect cell = w.StringGrid4.CellRect(3, 1);
    driver.MouseMove(w.StringGrid4, cell.Left + 3, cell.Top + 3);
    EXPECT_EQ(w.Table->memoNote.Lines()[5], "***  仕様を変更したい行をクリックしてください。***");
    driver.Click(w.btnSpecChange);
    EXPECT_FALSE(w.SpecChangeOn);
    EXPECT_EQ(w.btnSpecChange.Caption(), "仕様変更");
    EXPECT_FALSE(w.Button21.Visible());
  });
}

TEST_F(ComplexTableTest, SpecificationChangeSaysWhatToDoAndGivesThePanelBackWhenItEnds) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnMashi);
    driver.ClickItem(w.Table->rgScope, 0);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1"), g2 = test::MemberNamed(w.Model, 2, "G2");
    TMashiconRec withBars = Mashi(g1, "G1", 1, 150, 0, 55555.0f, "L");
    withBars.IsAdd1Original = 1;  // its additional bars 1 are taken
    withBars.Add1Name = "巾止筋";
    w.Model.Data.MashiList = {withBars, Mashi(g2, "G2", 2, 60, 0, 55555.0f, "L")};
    w.ShowComplexDataGrid();
    ASSERT_FALSE(w.cbIsAdd1Original.Checked());
    const ui::TRect cell = w.StringGrid4.CellRect(3, 1);
    driver.MouseMove(w.StringGrid4, cell.Left + 3, cell.Top + 3);
    EXPECT_EQ(w.Table->memoNote.Lines()[5], "###  仕様変更ボタンをクリックすると仕様変更を行えます。###");
    // 仕様変更 on row 1: the note asks for the row at once, without another
    // hover; the row's specification is in the panel.
    driver.ClickCell(w.StringGrid4, 3, 1);
    driver.Click(w.btnSpecChange);
    ASSERT_TRUE(w.SpecChangeOn);
    EXPECT_EQ(w.Table->memoNote.Lines()[5], "***  仕様を変更したい行をクリックしてください。***");
    EXPECT_EQ(w.Table->memoNote.Lines()[6], "***  変更が終わったら、変更決定ボタンをクリック ***");
    EXPECT_EQ(w.StringGrid4.Cells(0, 1), "*変更");
    EXPECT_TRUE(w.cbIsAdd1Original.Checked());
    // 変更終了: no row is marked any more, the note tells how to start again,
    // and the panel is the entry's again, without row 1's additional bars.
    driver.Click(w.btnSpecChange);
    EXPECT_FALSE(w.SpecChangeOn);
    EXPECT_EQ(w.StringGrid4.Cells(0, 1), "1");
    EXPECT_EQ(w.Table->memoNote.Lines()[5], "###  仕様変更ボタンをクリックすると仕様変更を行えます。###");
    EXPECT_FALSE(w.cbIsAdd1Original.Checked());
    EXPECT_EQ(w.View.WorkMashi.MemberName.str(), "");
    // Another floor's thickening input starts from the same panel, also when
    // the floor is changed in the middle of a change.
    driver.ClickCell(w.StringGrid4, 3, 1);
    driver.Click(w.btnSpecChange);
    ASSERT_TRUE(w.cbIsAdd1Original.Checked());
    driver.ChooseItem(w.ComboBox1, FloorCount - 1);
    EXPECT_FALSE(w.SpecChangeOn);
    driver.Click(w.btnMashi);
    EXPECT_FALSE(w.cbIsAdd1Original.Checked());
  });
}

TEST_F(ComplexTableTest, LayoutOfTheTableAndOfTheVePanel) {
  WithWindow([&](Tcomplex& w) {
    OpenTable(w, w.btnMashi);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1");
    w.Model.Data.MashiList = {Mashi(g1, "G1", 4, 150, 80, 55555.0f, "L"), Mashi(g1, "G1", 2, 60, 0, 1.0f, "2.000")};
    driver.ClickItem(w.Table->rgScope, 0);
    driver.CheckLayoutOnEveryPage(w);
    test::SaveScreenshot(driver, w, "complex_table_mode1.png", prog.path());
    driver.Click(w.Button3);
    driver.Click(w.btnSlit);
    driver.Click(w.btnDataShow);
    w.Model.ViewFloor = 2;
    w.ShowComplexDataGrid();
    driver.CheckLayoutOnEveryPage(w);
    driver.Click(w.Button3);
    EXPECT_EQ(w.Panel56.Width(), 0);  // the mode's end closes the table
    // VE with a fixed rectangle round node 3.
    driver.Click(w.btnVe);
    DragOnPlan(w, 4.5, 4.5, 5.6, 5.6);
    ASSERT_EQ(w.Model.NodesOf(2)[3].Status, 1);
    const TPlanTransform t = w.View.Plan();
    // The marked node in yellow under the tint (not-xor with $FFFFF0:
    // ~($00FFFF ^ $FFFFF0) = $00FFF0), the rectangle edged in red.
    EXPECT_EQ(w.PaintBox1.ShownPixel(t.ToPixelX(5.1f), t.ToPixelY(5.0f)), 0x00FFF0u);
    EXPECT_EQ(w.PaintBox1.ShownPixel(t.ToPixelX(5.0f), t.ToPixelY(5.6f)), 0x0000FFu);
    driver.CheckLayoutOnEveryPage(w);
    test::SaveScreenshot(driver, w, "complex_ve.png", prog.path());
  });
}

}  // namespace
}  // namespace vorn
