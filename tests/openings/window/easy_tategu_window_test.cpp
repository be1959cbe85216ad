// The bulk openings through their window: floors, copies and closing, the
// text of the bar cells in the file, the input step by picks and keys, the
// print and the main window's 建具一括入力.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "app/path_routines.h"
#include "lists/list_counts.h"
#include "lists/wall_list_record.h"
#include "openings/bar_table_fixture.h"
#include "openings/easy_tategu.h"
#include "openings/tategu_files.h"
#include "openings/window/easy_tategu_window.h"
#include "platform/fs/files.h"
#include "platform/gfx/color.h"
#include "platform/gfx/printer.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell/editor_windows.h"
#include "shell/second_menu.h"
#include "support/temp_folder.h"
#include "support/pdf_ink.h"
#include "support/returning_print_server.h"
#include "support/silent_print_server.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

constexpr const char kCloseQuestion[] = "建具一括入力の作業を終了してもいいですか？";

class EasyTateguWindowTest : public ::testing::Test {
 protected:
  TempFolder work;
  std::string workDir = work.path() + "/";
  ui::testing::UiDriver driver;
  std::vector<std::string> jobs;

  void SetUp() override {
    SetDefaultBarNames();
    BuildFloorNames(0, 3, 0);  // floors 1 ... 3 and the roof
    CurFloor = 1;
    gfx::Printer().UsePdf();
    gfx::SetPdfWrittenHandler([this](const std::string& path) { jobs.push_back(path); });
  }
  void TearDown() override { gfx::SetPdfWrittenHandler(nullptr); }

  // Runs the script in the shown window, then closes it with OK.
  void Show(const std::function<void(TEasyTategu&)>& script) {
    TEasyTategu form(nullptr, workDir);
    driver.OnModal("EasyTategu", [&](ui::TForm&) {
      driver.ProcessEvents();
      script(form);
      driver.Answer(ui::mrOk, kCloseQuestion);
      form.Close();
    });
    form.ShowModal();
  }
  // Clicks the cell, types the text into it and presses Enter.
  void Enter(TEasyTategu& f, int col, int row, const std::string& text) {
    f.sgrEasyTategu.SetCells(col, row, "");  // the typed text replaces the cell's
    driver.ClickCell(f.sgrEasyTategu, col, row);
    if (!text.empty()) driver.Type(f.sgrEasyTategu, text);
    driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);
  }
  std::string Cell(TEasyTategu& f, int col, int row) { return f.sgrEasyTategu.Cells(col, row); }
  // Row 1 stored from the picks: AW1 on W1 (its bars D13, 2 a direction),
  // position 1, one place.
  void StoreFirstRow(TEasyTategu& f) {
    driver.ClickItem(f.lbTateguName, 0);
    driver.ClickItem(f.lbTateguWall, 0);
    Enter(f, 3, 1, "1");
    Enter(f, 4, 1, "1");
    ASSERT_EQ(f.Model.DataRows(), 1);
  }
  static TEasyTateguRec Rec(const std::string& name, const std::string& position = "1", int places = 1) {
    TEasyTateguRec r{};
    r.Name = name;
    r.Wall = "W1";
    r.Position = position;
    r.Places = places;
    r.LengthType = "1";
    r.DeductConcrete = r.DeductFormwork = r.DeductRebar = 1;
    return r;
  }
  // The opening table with AW1 and a wall list whose W1 has D13, 2 bars, in
  // each direction of its opening reinforcement.
  void WritePickSources() {
    TTategRec t{};
    t.Name = "AW1";
    t.Shape = "01";
    WriteTategFile(workDir, {t});
    TSecNumLstFile counts{};
    counts.Counts[kCountWall] = 1;
    WriteBytes(workDir + kSecNumLstFile, std::string(reinterpret_cast<const char*>(&counts), sizeof counts));
    TWallLstRec wall;
    std::memset(static_cast<void*>(&wall), 0, sizeof wall);
    wall.Name = "W1";
    for (TLstBarRow* row : {&wall.OpenVert, &wall.OpenHorz, &wall.OpenDiag}) {
      row->Dia1 = 2;
      row->Value1 = 2;
      row->DiaCount = 1;
    }
    WriteBytes(workDir + kWallLstFile, std::string(reinterpret_cast<const char*>(&wall), sizeof wall));
  }
  int ItemOf(ui::TListBox& list, const std::string& text) {
    for (int i = 0; i < list.Items.Count(); ++i)
      if (list.Items[i] == text) return i;
    ADD_FAILURE() << "no item " << text;
    return 0;
  }
};

TEST_F(EasyTateguWindowTest, FloorsCopiesAndClosing) {
  CurFloor = 0;
  Show([&](TEasyTategu& f) {
    EXPECT_EQ(f.Caption(), "建具一括入力");
    EXPECT_EQ(CurFloor, 1);
    EXPECT_EQ(f.cbTateguKai.ItemIndex(), FloorCount - 1);
    EXPECT_EQ(f.cbTateguKai.Items[0], FloorNames[FloorCount].str());  // top floor first
    EXPECT_EQ(f.sgrEasyTategu.RowCount(), 2);
    const char* defaults[15] = {"1", "", "", "", "", "D", "本", "D", "本", "D", "本", "1", "1", "1", "1"};
    for (int c = 0; c < 15; ++c) EXPECT_EQ(Cell(f, c, 1), defaults[c]) << c;
    EXPECT_EQ(f.sgrEasyTategu.Row(), 1);
    EXPECT_EQ(f.sgrEasyTategu.Col(), 1);
    EXPECT_EQ(f.Memo1.Lines().Count(), 3);
  });
  ASSERT_TRUE(platform::fs::FileExists(workDir + "EasyTategu1.vrn"));
  EXPECT_TRUE(ReadEasyTateguFile(workDir, 1).empty());
  EXPECT_EQ(ReadBytes(work / "EasyTategu1.vrn"), std::string(4, '\0'));

  WriteEasyTateguFile(workDir, 2, {Rec("F2")});
  Show([&](TEasyTategu& f) {
    Enter(f, 1, 1, "AW1");
    Enter(f, 2, 1, "W9");
    Enter(f, 3, 1, "1");
    Enter(f, 4, 1, "");  // places 1: committed
    driver.ChooseItem(f.cbTateguKai, FloorCount - 2);
    EXPECT_EQ(CurFloor, 2);
    EXPECT_EQ(Cell(f, 1, 1), "F2");
    EXPECT_EQ(f.sgrEasyTategu.Row(), 2);
    ASSERT_EQ(ReadEasyTateguFile(workDir, 1).size(), 1u);  // the floor left is saved
    EXPECT_EQ(ReadEasyTateguFile(workDir, 1)[0].Name.str(), "AW1");

    driver.Answer(ui::mrOk, "同じ階のコピーは指定できません。");
    driver.ChooseItem(f.cbTateguCopy, FloorCount - 2);
    EXPECT_EQ(Cell(f, 1, 1), "F2");
    driver.Answer(ui::mrCancel, FloorNames[2].str() + "に" + FloorNames[FloorCount].str() + "のデータをコピーしていいですか？");
    driver.ChooseItem(f.cbTateguCopy, 0);
    EXPECT_EQ(Cell(f, 1, 1), "F2");
    EXPECT_EQ(f.cbTateguCopy.Text(), "階コピー");
    driver.Answer(ui::mrOk, "のデータをコピーしていいですか？");
    driver.ChooseItem(f.cbTateguCopy, 0);  // the roof has no file
    EXPECT_EQ(Cell(f, 1, 1), "");
    EXPECT_EQ(f.sgrEasyTategu.RowCount(), 2);
    EXPECT_EQ(f.cbTateguCopy.Text(), "階コピー");
  });
  EXPECT_EQ(CurFloor, 2);  // the floor shown last
  EXPECT_TRUE(ReadEasyTateguFile(workDir, 2).empty());
  EXPECT_EQ(ReadBytes(work / "EasyTategu2.vrn"), std::string(4, '\0'));
}

// A text typed into a pick box could only be taken or refused: Esc did
// nothing, and leaving told the refusal. Esc now gives the text up, without
// a word: the box shows what it shows for itself, selected, and leaving it
// then chooses nothing and tells nothing.
TEST_F(EasyTateguWindowTest, EscGivesUpATextTypedIntoAFloorBox) {
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "階コピー" : "階");
    CurFloor = 1;
    Show([&](TEasyTategu& f) {
      ui::TComboBox& box = copy ? f.cbTateguCopy : f.cbTateguKai;
      const std::string shown = copy ? "階コピー" : FloorNames[1].str();
      const std::size_t boxes = driver.Boxes().size();
      driver.Click(box);
      box.SelectAll();
      driver.Type(box, "9");
      driver.PressKey(box, ui::VK_ESCAPE);
      EXPECT_EQ(box.Text(), shown);
      EXPECT_TRUE(box.Focused());
      driver.Type(box, "8");  // the text shown again is typed over
      EXPECT_EQ(box.Text(), "8");
      driver.PressKey(box, ui::VK_ESCAPE);
      driver.PressKey(box, ui::VK_TAB);
      EXPECT_FALSE(box.Focused());
      EXPECT_EQ(box.Text(), shown);
      EXPECT_EQ(driver.Boxes().size(), boxes);
      EXPECT_EQ(CurFloor, 1);
    });
  }
}

// A floor typed into 階 or 階コピー was dropped without a word unless the
// list was opened: 階 showed a floor the window was not on, 階コピー a copy
// never made. Enter and every way out (Tab, Shift+Tab, a click on the grid,
// the close) now take a floor of the list as choosing it does; a text that
// names no floor is told, the box shows what it stood on and keeps the focus.
TEST_F(EasyTateguWindowTest, AFloorTypedIntoAFloorBoxIsChosenOrRefusedAloud) {
  enum class Way { Enter, Tab, ShiftTab, Click, Close };
  const std::pair<const char*, Way> ways[] = {
      {"Enter", Way::Enter}, {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab},
      {"a click", Way::Click}, {"the close", Way::Close}};
  for (const bool copy : {false, true}) {
    for (const auto& [name, way] : ways) {
      SCOPED_TRACE(std::string(copy ? "階コピー, " : "階, ") + name);
      CurFloor = 1;
      platform::fs::DeleteFile(workDir + "EasyTategu1.vrn");
      WriteEasyTateguFile(workDir, 2, {Rec("F2")});
      bool closed = false;
      Show([&, way = way](TEasyTategu& f) {
        ui::TComboBox& box = copy ? f.cbTateguCopy : f.cbTateguKai;
        auto leave = [&] {
          switch (way) {
            case Way::Enter: driver.PressKey(box, ui::VK_RETURN); break;
            case Way::Tab: driver.PressKey(box, ui::VK_TAB); break;
            case Way::ShiftTab: driver.PressKey(box, ui::VK_TAB, ui::ssShift); break;
            case Way::Click: driver.ClickCell(f.sgrEasyTategu, 2, 1); break;
            case Way::Close: closed = f.CloseQuery(); break;
          }
        };
        const std::size_t boxes = driver.Boxes().size();
        driver.Click(box);
        box.SelectAll();
        driver.Type(box, "9F");
        driver.Answer(ui::mrOk, "「9F」は階の一覧にありません。");
        leave();
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_TRUE(box.Focused());
        EXPECT_FALSE(closed);
        EXPECT_EQ(box.Text(), copy ? "階コピー" : FloorNames[1].str());
        EXPECT_EQ(CurFloor, 1);

        box.SelectAll();
        driver.Type(box, FloorNames[2].str());
        if (copy) driver.Answer(ui::mrOk, FloorNames[1].str() + "に" + FloorNames[2].str() + "のデータをコピーしていいですか？");
        if (way == Way::Close) driver.Answer(ui::mrOk, kCloseQuestion);
        leave();
        // The copy's question and the close's.
        EXPECT_EQ(driver.Boxes().size(), boxes + 1 + (copy ? 1 : 0) + (way == Way::Close ? 1 : 0));
        EXPECT_EQ(Cell(f, 1, 1), "F2");
        EXPECT_EQ(CurFloor, copy ? 1 : 2);
        EXPECT_EQ(box.Text(), copy ? "階コピー" : FloorNames[2].str());
        EXPECT_EQ(closed, way == Way::Close);
      });
      // The copy is saved to the floor shown; the floor chosen is left shown.
      ASSERT_EQ(ReadEasyTateguFile(workDir, copy ? 1 : 2).size(), 1u);
      EXPECT_EQ(ReadEasyTateguFile(workDir, copy ? 1 : 2)[0].Name.str(), "F2");
    }
  }
}

// A name typed into a cell and the wheel turned over 階: the floor changed
// and the name was lost without a word. The wheel turns no floor while the
// cell is open; the cell keeps the name, and Tab stores it.
TEST_F(EasyTateguWindowTest, TheWheelOverTheFloorBoxLeavesTheOpenCellAlone) {
  WriteEasyTateguFile(workDir, 1, {Rec("F1")});
  Show([&](TEasyTategu& f) {
    driver.ClickCell(f.sgrEasyTategu, 1, 1);
    ASSERT_TRUE(f.sgrEasyTategu.EditorMode());
    driver.Type(f.sgrEasyTategu, "AW9");
    ASSERT_EQ(Cell(f, 1, 1), "AW9");
    driver.Wheel(f.cbTateguKai, -1);
    EXPECT_EQ(CurFloor, 1);
    EXPECT_EQ(f.cbTateguKai.Text(), FloorNames[1].str());
    EXPECT_EQ(f.ActiveControl(), &f.sgrEasyTategu);
    EXPECT_TRUE(f.sgrEasyTategu.EditorMode());
    EXPECT_EQ(Cell(f, 1, 1), "AW9");
    driver.PressKey(f.sgrEasyTategu, ui::VK_TAB);
    EXPECT_EQ(Cell(f, 1, 1), "AW9");
    EXPECT_TRUE(driver.Boxes().empty());
  });
  ASSERT_EQ(ReadEasyTateguFile(workDir, 1).size(), 1u);
  EXPECT_EQ(ReadEasyTateguFile(workDir, 1)[0].Name.str(), "AW9");
}

TEST_F(EasyTateguWindowTest, BarAndCountTextsInTheFile) {
  struct Case {
    const char* dia;
    const char* counts;
    int bar1, bar2, count1, count2;
    const char* shownDia;
    const char* shownCounts;
  };
  const Case cases[] = {
      {"D13.D10", "本2.1", 2, 1, 2, 1, "D13.D10", "本2.1"},
      {"D13.D10", "本5", 2, 1, 3, 2, "D13.D10", "本3.2"},
      {"D13", "本5", 2, 0, 5, 0, "D13", "本5"},
      {"D13.16", "本3.1", 2, 3, 3, 1, "D13.D16", "本3.1"},
      {"D", "本", 0, 0, 0, 0, "D", "本"},
  };
  std::vector<TEasyTateguRec> recs;
  for (std::size_t k = 0; k < std::size(cases); ++k) recs.push_back(Rec("AW1"));
  recs[2].Position = "a";
  WriteEasyTateguFile(workDir, 1, recs);
  Show([&](TEasyTategu& f) {
    int row = 1;
    for (const Case& c : cases) {
      Enter(f, 5, row, c.dia);
      Enter(f, 6, row, c.counts);
      ++row;
    }
  });
  const auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    const TEasyBarSet& v = stored[k].Vertical;
    EXPECT_EQ(v.Bar1, c.bar1) << c.dia << " " << c.counts;
    EXPECT_EQ(v.Bar2, c.bar2) << c.dia << " " << c.counts;
    EXPECT_EQ(v.Count1, c.count1) << c.dia << " " << c.counts;
    EXPECT_EQ(v.Count2, c.count2) << c.dia << " " << c.counts;
  }
  Show([&](TEasyTategu& f) {
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      EXPECT_EQ(Cell(f, 5, static_cast<int>(k) + 1), cases[k].shownDia);
      EXPECT_EQ(Cell(f, 6, static_cast<int>(k) + 1), cases[k].shownCounts);
    }
  });
  // Closing lists the lower-case position of row 3; Cancel keeps the window.
  TEasyTategu probe(nullptr, workDir);
  driver.OnModal("EasyTategu", [&](ui::TForm&) {
    driver.Answer(ui::mrCancel, kCloseQuestion);
    EXPECT_FALSE(probe.CloseQuery());
    const std::string memo = probe.Memo1.Text();
    EXPECT_NE(memo.find("No3の建具位置の指定が適当でありません。"), std::string::npos);
    EXPECT_EQ(memo.find("No1の"), std::string::npos);
    driver.Answer(ui::mrOk, kCloseQuestion);
    probe.Close();
  });
  probe.ShowModal();
}

TEST_F(EasyTateguWindowTest, BarListHoldsNoEmptyLineBetweenBars) {
  BarNames[11] = "D38";  // row 10 stays empty
  BarNames[21] = "D41";  // past the 20 rows a bar cell takes from the list
  Show([&](TEasyTategu& f) {
    const std::vector<std::string> expected = {"D10", "D13", "D16", "D19", "D22", "D25",
                                               "D29", "D32", "D35", "D38", "D41"};
    EXPECT_EQ(f.lbKei.Items.Items(), expected);
    driver.ClickCell(f.sgrEasyTategu, 5, 1);
    driver.ClickItem(f.lbKei, 9);
    EXPECT_EQ(Cell(f, 5, 1), "D38");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 6);
    driver.ClickCell(f.sgrEasyTategu, 7, 1);
    driver.ClickItem(f.lbKei, 10);  // D41: row 21, not taken
    EXPECT_EQ(f.sgrEasyTategu.Col(), 7);
    EXPECT_NE(Cell(f, 7, 1), "D41");
  });
}

TEST_F(EasyTateguWindowTest, TypicalRowByPicks) {
  WritePickSources();
  Show([&](TEasyTategu& f) {
    ASSERT_EQ(f.lbTateguWall.Items.Count(), 1);
    // The nine bars D10 ... D35, then the reference lines.
    EXPECT_EQ(f.lbKei.Items.Count(), 11);
    EXPECT_EQ(f.lbKei.Items[9], "ﾘｽﾄ部補強筋(参考用)");
    EXPECT_EQ(f.lbKei.Items[10], "W1/D13.本2.0/D13.本2.0/D13.本2.0/");
    EXPECT_EQ(f.lbNum.Items[0], "ｶｼｮ");
    EXPECT_EQ(f.lbHonsu.Items[1], "0");

    driver.ClickItem(f.lbTateguName, 0);
    EXPECT_EQ(Cell(f, 1, 1), "AW1");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 2);
    driver.ClickItem(f.lbTateguWall, 0);
    for (int c : {5, 7, 9}) EXPECT_EQ(Cell(f, c, 1), "D13");
    for (int c : {6, 8, 10}) EXPECT_EQ(Cell(f, c, 1), "本2");
    driver.Click(*f.pn[4]);  // position 5
    EXPECT_EQ(Cell(f, 3, 1), "5");
    EXPECT_EQ(f.pn[4]->Color(), gfx::clAqua);
    EXPECT_EQ(f.pn[0]->Color(), gfx::clSilver);
    EXPECT_EQ(Cell(f, 6, 1), "本4");
    EXPECT_EQ(Cell(f, 8, 1), "本4");
    EXPECT_EQ(Cell(f, 10, 1), "本8");
    // Enter again at 5 multiplies the counts in the cells again: 4 x 2, 8 x 4.
    Enter(f, 3, 1, "5");
    EXPECT_EQ(Cell(f, 6, 1), "本8");
    EXPECT_EQ(Cell(f, 10, 1), "本32");
    // A (0, 1, 0): no vertical or diagonal bars, the horizontal ones kept.
    Enter(f, 3, 1, "A");
    EXPECT_EQ(f.pn[9]->Color(), gfx::clAqua);
    EXPECT_EQ(Cell(f, 5, 1), "D");
    EXPECT_EQ(Cell(f, 6, 1), "本");
    EXPECT_EQ(Cell(f, 8, 1), "本8");
    EXPECT_EQ(Cell(f, 9, 1), "D");
    // Typed bars and counts are read as they stand: 5 over D13.D16 is 3 and 2,
    // doubled at position 5.
    Enter(f, 5, 1, "D13.16");
    Enter(f, 6, 1, "本5");
    driver.Click(*f.pn[4]);
    EXPECT_EQ(Cell(f, 5, 1), "D13.D16");
    EXPECT_EQ(Cell(f, 6, 1), "本6.4");
    EXPECT_EQ(Cell(f, 8, 1), "本16");
    driver.ClickItem(f.lbNum, 0);  // the caption only moves the cursor
    EXPECT_EQ(f.sgrEasyTategu.Col(), 4);
    EXPECT_EQ(f.sgrEasyTategu.RowCount(), 2);
    driver.ClickItem(f.lbNum, 2);  // places 2
    EXPECT_EQ(f.sgrEasyTategu.RowCount(), 3);
    EXPECT_EQ(f.sgrEasyTategu.Row(), 2);
    EXPECT_EQ(f.sgrEasyTategu.Col(), 1);
    EXPECT_EQ(Cell(f, 5, 2), "D");
    EXPECT_EQ(Cell(f, 0, 2), "2");
    // Bars and counts picked in their own columns only.
    driver.ClickCell(f.sgrEasyTategu, 5, 1);
    driver.ClickItem(f.lbKei, 2);  // D16
    EXPECT_EQ(Cell(f, 5, 1), "D16");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 6);
    driver.ClickItem(f.lbHonsu, 4);  // 3
    EXPECT_EQ(Cell(f, 6, 1), "本3");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 7);
    driver.ClickItem(f.lbHonsu, 2);  // a count in a diameter column: nothing
    for (int item : {9, 10}) driver.ClickItem(f.lbKei, item);  // reference lines are no bars to pick
    EXPECT_EQ(Cell(f, 7, 1), "D13");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 7);
    driver.ClickItem(f.lbKei, 3);
    EXPECT_EQ(Cell(f, 7, 1), "D19");
  });
  const auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Position.str(), "5");
  EXPECT_EQ(stored[0].Places, 2);
  EXPECT_EQ(stored[0].Vertical.Bar1, 3);
  EXPECT_EQ(stored[0].Vertical.Count1, 3);
  EXPECT_EQ(stored[0].Horizontal.Count1, 16);
  EXPECT_EQ(stored[0].Diagonal.Count1, 0);
}

TEST_F(EasyTateguWindowTest, PositionsThatNameNoMultipliersApplyTheLastOnes) {
  WritePickSources();
  Show([&](TEasyTategu& f) {
    driver.ClickItem(f.lbTateguName, 0);
    driver.ClickItem(f.lbTateguWall, 0);  // D13, 2 bars, in each direction
    // An empty position names none: the multipliers since the window
    // opened, 0, apply.
    Enter(f, 3, 1, "");
    EXPECT_EQ(Cell(f, 3, 1), "");
    for (int c : {5, 7, 9}) EXPECT_EQ(Cell(f, c, 1), "D");
    for (int c : {6, 8, 10}) EXPECT_EQ(Cell(f, c, 1), "本");
    // Typed anew; "e" is taken as E (2, 0, 0) and kept as its capital.
    Enter(f, 5, 1, "D13.D10");
    Enter(f, 6, 1, "本5");
    Enter(f, 7, 1, "D16");
    Enter(f, 8, 1, "本2");
    Enter(f, 3, 1, "e");
    EXPECT_EQ(f.pn[13]->Color(), gfx::clAqua);
    EXPECT_EQ(Cell(f, 3, 1), "E");
    EXPECT_EQ(Cell(f, 5, 1), "D13.D10");
    EXPECT_EQ(Cell(f, 6, 1), "本6.4");
    EXPECT_EQ(Cell(f, 7, 1), "D");
    EXPECT_EQ(Cell(f, 8, 1), "本");
    // "1" is position 1; an empty position after it applies 1, 1, 1 again.
    Enter(f, 3, 1, "1");
    EXPECT_EQ(f.pn[0]->Color(), gfx::clAqua);
    EXPECT_EQ(Cell(f, 6, 1), "本6.4");
    Enter(f, 3, 1, "");
    EXPECT_EQ(Cell(f, 6, 1), "本6.4");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 4);
  });
}

// "a" typed as the position was taken (as A) and stored as typed, and the
// close then called it no position: the capital is kept where it is typed,
// so the cell, the file and the close check read the same position.
TEST_F(EasyTateguWindowTest, ALowerCasePositionIsKeptAsItsCapital) {
  WritePickSources();  // AW1; W1 with D13, 2 bars, in each direction
  struct Case {
    const char* typed;
    const char* kept;
    int panel;                         // index of the lit pad panel: A is the tenth
    const char *vert, *horz, *diag;  // counts: A (0, 1, 0), F (1, 0, 0) times 2 bars
  };
  const Case cases[] = {
      {"a", "A", 9, "本", "本2", "本"},
      {"f", "F", 14, "本2", "本", "本"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WriteEasyTateguFile(workDir, 1, {});
    TEasyTategu f(nullptr, workDir);
    driver.OnModal("EasyTategu", [&](ui::TForm&) {
      driver.ProcessEvents();
      driver.ClickItem(f.lbTateguName, 0);
      driver.ClickItem(f.lbTateguWall, 0);
      Enter(f, 3, 1, c.typed);
      EXPECT_EQ(Cell(f, 3, 1), c.kept);
      EXPECT_EQ(f.pn[static_cast<std::size_t>(c.panel)]->Color(), gfx::clAqua);
      EXPECT_EQ(Cell(f, 6, 1), c.vert);
      EXPECT_EQ(Cell(f, 8, 1), c.horz);
      EXPECT_EQ(Cell(f, 10, 1), c.diag);
      Enter(f, 4, 1, "1");  // committed
      ASSERT_EQ(f.Model.DataRows(), 1);
      // The close finds nothing to mend.
      driver.Answer(ui::mrOk, kCloseQuestion);
      EXPECT_TRUE(f.CloseQuery());
      EXPECT_EQ(f.Memo1.Text(), "");
      driver.Answer(ui::mrOk, kCloseQuestion);
      f.Close();
    });
    f.ShowModal();
    const auto stored = ReadEasyTateguFile(workDir, 1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Position.str(), c.kept);
  }
}

TEST_F(EasyTateguWindowTest, ChecksCopiesAndRowDelete) {
  WriteEasyTateguFile(workDir, 1, {Rec("R1"), Rec("R2", "2", 3), Rec("R3")});
  Show([&](TEasyTategu& f) {
    driver.Answer(ui::mrOk, "建具名から入力してください");
    Enter(f, 4, 4, "2");
    EXPECT_EQ(f.sgrEasyTategu.Row(), 4);
    EXPECT_EQ(f.sgrEasyTategu.Col(), 4);
    EXPECT_EQ(f.Model.DataRows(), 3);
    driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);  // given up: leaving would tell it again

    Enter(f, 1, 3, "");  // an empty cell takes the one above
    EXPECT_EQ(Cell(f, 1, 3), "R2");

    struct Check {
      int col;
      const char* typed;
      const char* message;
    };
    const Check checks[] = {
        {11, "4", "縦補強筋の長さは１，２，３のうちのいずれかの数値を入力してください。"},
        {13, "2", "０か１のいずれかの数値を入力してください。"},
        {12, "x", "０か１のいずれかの数値を入力してください。"},
    };
    for (const Check& c : checks) {
      driver.Answer(ui::mrOk, c.message);
      Enter(f, c.col, 1, c.typed);
      EXPECT_EQ(Cell(f, c.col, 1), "1") << c.col;
      EXPECT_EQ(f.sgrEasyTategu.Col(), c.col) << c.col;
    }
    Enter(f, 13, 1, "0");
    EXPECT_EQ(f.rgKatawaku.ItemIndex(), 0);  // the radio group mirrors the cell
    driver.ClickCell(f.sgrEasyTategu, 11, 1);
    driver.ClickItem(f.rgTateType, 1);
    EXPECT_EQ(Cell(f, 11, 1), "2");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 12);
    driver.ClickItem(f.rgIron, 0);
    EXPECT_EQ(Cell(f, 14, 1), "0");
    EXPECT_EQ(f.sgrEasyTategu.Row(), 2);  // column 14 goes on to the next row

    driver.ClickCell(f.sgrEasyTategu, 2, 2);
    // Escape closes the cell editor, which would take Delete as its own key.
    driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);
    driver.PressKey(f.sgrEasyTategu, ui::VK_DELETE, ui::ssShift);
    EXPECT_EQ(f.Model.DataRows(), 2);
    EXPECT_EQ(Cell(f, 1, 2), "R2");  // the former row 3, its name copied from row 2
    EXPECT_EQ(Cell(f, 4, 2), "1");
    EXPECT_EQ(Cell(f, 0, 3), "3");
    EXPECT_EQ(Cell(f, 1, 3), "");
    EXPECT_EQ(Cell(f, 5, 3), "D");
    EXPECT_EQ(f.sgrEasyTategu.Row(), 3);
  });
  const auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].LengthType.str(), "2");
  EXPECT_EQ(stored[0].DeductFormwork, 0);
  EXPECT_EQ(stored[0].DeductRebar, 0);
}

// Enter in an empty cell takes the cell above; a cell emptied and left by
// Tab is taken empty, as the user left it, and the focus goes on where Tab
// leads. Enter there afterwards still fills it from above.
TEST_F(EasyTateguWindowTest, AnEmptiedCellLeftByTabIsNotFilledFromTheRowAbove) {
  WriteEasyTateguFile(workDir, 1, {Rec("R1"), Rec("R2"), Rec("R3")});
  Show([&](TEasyTategu& f) {
    driver.ClickCell(f.sgrEasyTategu, 1, 3);
    driver.PressKey(f.sgrEasyTategu, ui::VK_END);
    for (int i = 0; i < 2; ++i) driver.PressKey(f.sgrEasyTategu, ui::VK_BACK);
    ASSERT_EQ(Cell(f, 1, 3), "");
    driver.PressKey(f.sgrEasyTategu, ui::VK_TAB);
    EXPECT_EQ(Cell(f, 1, 3), "");
    EXPECT_EQ(f.Model.Rows[2][1], "");
    EXPECT_NE(f.ActiveControl(), &f.sgrEasyTategu) << "Tab goes on out of the grid";
    EXPECT_TRUE(driver.Boxes().empty());

    Enter(f, 1, 3, "");
    EXPECT_EQ(Cell(f, 1, 3), "R2");
    EXPECT_EQ(f.Model.Rows[2][1], "R2");
  });
  const auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].Name.str(), "R2");
}

TEST_F(EasyTateguWindowTest, NumberCellsThatAreNoWholeNumberLoseNothing) {
  WriteEasyTateguFile(workDir, 2, {Rec("F2")});
  struct Bad {
    int col;
    const char* typed;
    const char* fixed;
  };
  const Bad cases[] = {{4, "2.5", "2"}, {4, "abc", "2"}, {6, "本x", "本2"}};
  for (const Bad& bad : cases) {
    WriteEasyTateguFile(workDir, 1, {Rec("R1")});
    const std::string before = ReadBytes(work / "EasyTategu1.vrn");
    TEasyTategu f(nullptr, workDir);
    driver.OnModal("EasyTategu", [&](ui::TForm&) {
      driver.ProcessEvents();
      driver.Answer(ui::mrOk, "No1");  // told where it is typed
      Enter(f, bad.col, 1, bad.typed);
      EXPECT_EQ(Cell(f, bad.col, 1), bad.typed);
      // Each is told again as it leaves the cell. The floor box is not
      // opened: the window stays on the floor shown.
      driver.Answer(ui::mrOk, "No1");
      driver.Click(f.cbTateguKai);
      EXPECT_EQ(CurFloor, 1);
      EXPECT_EQ(f.cbTateguKai.ItemIndex(), FloorCount - 1);
      EXPECT_EQ(Cell(f, 1, 1), "R1");
      // The print does not start.
      driver.Answer(ui::mrOk, "No1");
      driver.Click(f.Button1);
      EXPECT_TRUE(jobs.empty());
      // The close keeps the window open.
      driver.Answer(ui::mrOk, "No1");
      EXPECT_FALSE(f.CloseQuery());
      EXPECT_EQ(Cell(f, bad.col, 1), bad.typed);
      EXPECT_EQ(ReadBytes(work / "EasyTategu1.vrn"), before);
      Enter(f, bad.col, 1, bad.fixed);
      driver.Answer(ui::mrOk, kCloseQuestion);
      f.Close();
    });
    f.ShowModal();
    const auto stored = ReadEasyTateguFile(workDir, 1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(bad.col == 4 ? stored[0].Places : stored[0].Vertical.Count1, 2) << bad.typed;
  }
}

// A places count of 999 on one row took 999 openings out of the wall, "16"
// was stored as position 1, and a wall the list does not hold or a count
// that is no number were told only later: each is told where it is typed.
TEST_F(EasyTateguWindowTest, CellsAreCheckedWhereTheyAreTyped) {
  WritePickSources();  // AW1; the wall list holds W1
  Show([&](TEasyTategu& f) {
    driver.ClickItem(f.lbTateguName, 0);
    struct Typed {
      int col;
      const char* text;
      const char* message;
      const char* kept;
    };
    const Typed refused[] = {
        {2, "WX9", "No1の壁名称 \"WX9\" は壁リストにありません。壁リストの壁名称を入力してください。", "WX9"},
        // A refused position stays to be mended (it emptied the cell).
        {3, "16", "No1の建具位置 \"16\" は 1～9、A～F のいずれか一文字で入力してください。", "16"},
        {6, "本x", "No1の【縦】総本数 \"本x\" は 0 以上の整数で入力してください。", "本x"},
        {4, "999", "No1の箇所数 \"999\" は 1 から 100 までの整数で入力してください。", "999"},
    };
    for (const Typed& t : refused) {
      SCOPED_TRACE(t.text);
      driver.Answer(ui::mrOk, t.message);
      Enter(f, t.col, 1, t.text);
      EXPECT_EQ(Cell(f, t.col, 1), t.kept);
      EXPECT_EQ(f.sgrEasyTategu.Col(), t.col);  // left to be mended
      EXPECT_EQ(f.sgrEasyTategu.Row(), 1);
      EXPECT_EQ(f.Model.DataRows(), 0);
      driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);  // given up: leaving would tell it again
    }
    driver.ClickItem(f.lbTateguWall, 0);
    Enter(f, 3, 1, "5");
    Enter(f, 6, 1, "本2");
    Enter(f, 4, 1, "100");  // the last count the pick list offers: committed
    EXPECT_EQ(f.Model.DataRows(), 1);
    EXPECT_EQ(f.sgrEasyTategu.Row(), 2);
  });
  auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Wall.str(), "W1");
  EXPECT_EQ(stored[0].Position.str(), "5");
  EXPECT_EQ(stored[0].Places, 100);

  // A file written before the check still holds 999: it is shown, and told
  // at the close, which keeps the window open until it is mended.
  WriteEasyTateguFile(workDir, 1, {Rec("AW1", "5", 999)});
  TEasyTategu f(nullptr, workDir);
  driver.OnModal("EasyTategu", [&](ui::TForm&) {
    driver.ProcessEvents();
    EXPECT_EQ(Cell(f, 4, 1), "999");
    driver.Answer(ui::mrOk, kCloseQuestion);
    driver.Answer(ui::mrOk, "No1の箇所数 \"999\" は 1 から 100 までの整数で入力してください。");
    EXPECT_FALSE(f.CloseQuery());
    Enter(f, 4, 1, "2");
    driver.Answer(ui::mrOk, kCloseQuestion);
    f.Close();
  });
  f.ShowModal();
  stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Places, 2);
}

// NOSUCHNAME99 and AW12345 typed as opening names were saved as NOSUCH and
// AW1234, cut to the 6 bytes a name keeps without a word. A name or wall
// longer than that is told now, by Enter and by Tab, and stays in its cell
// to be shortened; Esc gives it up, and a name that fits is saved whole.
TEST_F(EasyTateguWindowTest, ANameLongerThanItsRecordIsToldAndNeverSavedCut) {
  const struct {
    int col;
    const char* typed;
    const char* message;  // empty: taken
  } names[] = {
      {1, "NOSUCHNAME99", "No1の建具名称 \"NOSUCHNAME99\"：名称は半角６文字（全角３文字）以内で入力して下さい"},
      {1, "AW12345", "No1の建具名称 \"AW12345\"：名称は半角６文字（全角３文字）以内で入力して下さい"},
      {1, "AW1234", ""},
      {2, "WALL123", "No1の壁名称 \"WALL123\"：名称は半角６文字（全角３文字）以内で入力して下さい"},
      {2, "WALL12", ""},
  };
  Show([&](TEasyTategu& f) {
    // Left by Tab: each refused in turn, and given up by Esc.
    for (const auto& n : names) {
      if (*n.message == '\0') continue;
      SCOPED_TRACE(std::string(n.typed) + ", Tab");
      driver.ClickCell(f.sgrEasyTategu, n.col, 1);
      driver.Type(f.sgrEasyTategu, n.typed);
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, n.message);
      driver.PressKey(f.sgrEasyTategu, ui::VK_TAB);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(Cell(f, n.col, 1), n.typed);
      EXPECT_EQ(f.sgrEasyTategu.Col(), n.col);
      driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);
      EXPECT_EQ(Cell(f, n.col, 1), "");
    }
    // By Enter: a name refused stays selected, and the name typed over it
    // is taken and moves on.
    driver.ClickCell(f.sgrEasyTategu, 1, 1);
    for (const auto& n : names) {
      SCOPED_TRACE(std::string(n.typed) + ", Enter");
      const std::size_t boxes = driver.Boxes().size();
      driver.Type(f.sgrEasyTategu, n.typed);
      if (*n.message != '\0') driver.Answer(ui::mrOk, n.message);
      driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);
      EXPECT_EQ(driver.Boxes().size(), boxes + (*n.message != '\0' ? 1 : 0));
      EXPECT_EQ(Cell(f, n.col, 1), n.typed);
      EXPECT_EQ(f.sgrEasyTategu.Col(), *n.message != '\0' ? n.col : n.col + 1);
    }
    Enter(f, 3, 1, "1");
    Enter(f, 4, 1, "1");
    EXPECT_EQ(f.Model.DataRows(), 1);
  });
  const auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Name.str(), "AW1234");
  EXPECT_EQ(stored[0].Wall.str(), "WALL12");
}

// After Enter refused a cell, the window drew its rows again, which took the
// refused text for a stored one: Tab, Shift+Tab, a click or the close then
// left it shown and unstored without a word, and Esc did not give it up
// (nor after a key typed over it). Refused by Enter, a text stays the
// user's as it does when refused by Tab: selected to be typed over, told
// again by every way out, and given up by Esc for the stored value.
TEST_F(EasyTateguWindowTest, ATextEnterRefusedIsRefusedAgainOnEveryWayOutUntilEsc) {
  enum class Way { None, Tab, ShiftTab, OtherCell, Close };
  const std::pair<Way, const char*> ways[] = {{Way::None, "no way out"},
                                              {Way::Tab, "Tab"},
                                              {Way::ShiftTab, "Shift+Tab"},
                                              {Way::OtherCell, "a click on another cell"},
                                              {Way::Close, "the close"}};
  const struct {
    int col;
    const char* typed;
    const char* message;
    const char* stored;
  } cells[] = {
      {1, "NOSUCHNAME99", "No1の建具名称 \"NOSUCHNAME99\"：名称は半角６文字（全角３文字）以内で入力して下さい", "R1"},
      {4, "abc", "No1の箇所数 \"abc\" は 1 から 100 までの整数で入力してください。", "1"},
  };
  for (const auto& c : cells) {
    for (const auto& [way, wayName] : ways) {
      SCOPED_TRACE(std::string(c.typed) + ", " + wayName);
      TempFolder folder;
      workDir = folder.path() + "/";
      WriteEasyTateguFile(workDir, 1, {Rec("R1")});
      Show([&, way = way](TEasyTategu& f) {
        driver.ClickCell(f.sgrEasyTategu, c.col, 1);
        driver.Type(f.sgrEasyTategu, c.typed);
        const std::size_t boxes = driver.Boxes().size();
        driver.Answer(ui::mrOk, c.message);
        driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        if (way != Way::None) driver.Answer(ui::mrOk, c.message);
        switch (way) {
          case Way::None: break;
          case Way::Tab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB); break;
          case Way::ShiftTab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB, ui::ssShift); break;
          case Way::OtherCell: driver.ClickCell(f.sgrEasyTategu, 2, 1); break;
          case Way::Close: f.Close(); break;
        }
        EXPECT_EQ(driver.Boxes().size(), boxes + (way == Way::None ? 1 : 2)) << "told again";
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.ActiveControl(), &f.sgrEasyTategu);
        EXPECT_EQ(f.sgrEasyTategu.Col(), c.col);
        EXPECT_EQ(f.sgrEasyTategu.Row(), 1);
        EXPECT_EQ(Cell(f, c.col, 1), c.typed) << "kept to be mended";
        driver.Type(f.sgrEasyTategu, "Z");
        EXPECT_EQ(Cell(f, c.col, 1), "Z") << "selected: typed over";
        driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);
        EXPECT_EQ(Cell(f, c.col, 1), c.stored);
      });
      const auto stored = ReadEasyTateguFile(workDir, 1);
      ASSERT_EQ(stored.size(), 1u);
      EXPECT_EQ(stored[0].Name.str(), "R1");
      EXPECT_EQ(stored[0].Places, 1);
    }
  }
}

// A diameter cell entered by Tab or Shift+Tab has its "D" selected, so 16
// typed there was kept as "16" and saved as no bar. A size typed over the
// "D" or after it is shown by its name; a text that names no bar is told and
// stays to be mended, as the window's other cells are.
TEST_F(EasyTateguWindowTest, ASizeTypedIntoABarCellByTabOrEnterIsKeptOrRefusedAloud) {
  WritePickSources();  // W1 brings D13 with 2 bars in each direction
  Show([&](TEasyTategu& f) {
    StoreFirstRow(f);
    driver.ClickCell(f.sgrEasyTategu, 5, 1);
    driver.Click(f.Memo1);
    driver.PressKey(f.Memo1, ui::VK_TAB);
    ASSERT_EQ(f.ActiveControl(), &f.sgrEasyTategu);
    driver.Type(f.sgrEasyTategu, "16");  // over the selected D13
    driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);
    EXPECT_EQ(Cell(f, 5, 1), "D16");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 6);

    driver.ClickCell(f.sgrEasyTategu, 7, 1);
    driver.PressKey(f.sgrEasyTategu, ui::VK_TAB);  // out to the floor box
    ASSERT_TRUE(f.cbTateguKai.Focused());
    driver.PressKey(f.cbTateguKai, ui::VK_TAB, ui::ssShift);
    ASSERT_EQ(f.ActiveControl(), &f.sgrEasyTategu);  // its cell editor holds the keys
    driver.Type(f.sgrEasyTategu, "10");
    driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);
    EXPECT_EQ(Cell(f, 7, 1), "D10");

    driver.ClickCell(f.sgrEasyTategu, 8, 1);
    driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);  // Enter on to 【斜】径
    ASSERT_EQ(f.sgrEasyTategu.Col(), 9);
    driver.Type(f.sgrEasyTategu, "D19");
    driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN);
    EXPECT_EQ(Cell(f, 9, 1), "D19");
    EXPECT_EQ(driver.Boxes().size(), 0u);

    driver.Answer(ui::mrOk, "No1の【縦】径 \"X5\"：該当する鉄筋径が登録されていません。");
    Enter(f, 5, 1, "X5");
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(Cell(f, 5, 1), "X5");
    EXPECT_EQ(f.sgrEasyTategu.Col(), 5);  // left to be mended or typed over
    driver.Type(f.sgrEasyTategu, "1");
    EXPECT_EQ(Cell(f, 5, 1), "1");
    Enter(f, 5, 1, "13");
    EXPECT_EQ(Cell(f, 5, 1), "D13");
  });
  const auto stored = ReadEasyTateguFile(workDir, 1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Vertical.Bar1, 2);    // D13
  EXPECT_EQ(stored[0].Horizontal.Bar1, 1);  // D10
  EXPECT_EQ(stored[0].Diagonal.Bar1, 4);    // D19
  EXPECT_EQ(stored[0].Diagonal.Count1, 2);
}

// "16" and "abc" typed into a 径 cell and left by Tab or a click stayed on
// screen without a word. Every way out now checks the cell as Enter does:
// a size is shown as stored (and saved with the floor), a text that names no
// bar is told as on Enter and stays, with the cursor, to be mended or typed
// over.
TEST_F(EasyTateguWindowTest, ABarCellLeftWithoutEnterIsStoredOrRefusedAloud) {
  enum class Way { Tab, ShiftTab, OtherCell, Memo, FloorChange, Close };
  struct Case {
    const char* name;
    int col;  // 5 【縦】径, 7 【横】径, 9 【斜】径
    Way way;
    const char* column;
  };
  const Case cases[] = {
      {"縦, Tab", 5, Way::Tab, "【縦】径"},
      {"横, Shift+Tab", 7, Way::ShiftTab, "【横】径"},
      {"斜, another cell", 9, Way::OtherCell, "【斜】径"},
      {"縦, a click on the memo", 5, Way::Memo, "【縦】径"},
      {"横, a floor change", 7, Way::FloorChange, "【横】径"},
      {"斜, the close", 9, Way::Close, "【斜】径"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    workDir = folder.path() + "/";
    CurFloor = 1;
    WritePickSources();  // W1 brings D13 with 2 bars in each direction
    // A refused cell drops the click that would open the floor list.
    auto leave = [&](TEasyTategu& f, bool refused = false) {
      switch (c.way) {
        case Way::Tab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB, ui::ssShift); break;
        case Way::OtherCell: driver.ClickCell(f.sgrEasyTategu, 2, 1); break;
        case Way::Memo: driver.Click(f.Memo1); break;
        case Way::FloorChange:
          if (refused) driver.Click(f.cbTateguKai);
          else driver.ChooseItem(f.cbTateguKai, FloorCount - 2);  // 2F
          break;
        case Way::Close: f.Close(); break;  // the close's question comes once it goes through
      }
    };
    auto typeInto = [&](TEasyTategu& f, const char* text) {
      driver.ClickCell(f.sgrEasyTategu, c.col, 1);
      driver.Type(f.sgrEasyTategu, text);  // over the cell's D13
    };
    Show([&](TEasyTategu& f) {
      StoreFirstRow(f);
      typeInto(f, "abc");
      driver.Answer(ui::mrOk, std::string("No1の") + c.column + " \"abc\"：該当する鉄筋径が登録されていません。");
      const std::size_t boxes = driver.Boxes().size();
      leave(f, true);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.sgrEasyTategu);
      EXPECT_EQ(f.sgrEasyTategu.Col(), c.col);
      EXPECT_EQ(Cell(f, c.col, 1), "abc");
      EXPECT_EQ(CurFloor, 1);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      // Kept, selected as after Enter's refusal: what is typed replaces it
      // (it once went after it: abc1).
      driver.Type(f.sgrEasyTategu, "1");
      EXPECT_EQ(Cell(f, c.col, 1), "1");
      driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);  // given up: the cell's D13 again
      EXPECT_EQ(Cell(f, c.col, 1), "D13");

      typeInto(f, "16");
      leave(f);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      if (c.way == Way::Close) return;
      if (c.way == Way::FloorChange) {
        EXPECT_EQ(CurFloor, 2);
        driver.ChooseItem(f.cbTateguKai, FloorCount - 1);  // back to 1F, read from its file
      }
      EXPECT_EQ(Cell(f, c.col, 1), "D16");
    });
    const auto stored = ReadEasyTateguFile(workDir, 1);
    ASSERT_EQ(stored.size(), 1u);
    const TEasyBarSet& group = c.col == 5 ? stored[0].Vertical : c.col == 7 ? stored[0].Horizontal : stored[0].Diagonal;
    EXPECT_EQ(group.Bar1, 3);  // D16: row 3 of D10 ... D35
    EXPECT_EQ(group.Count1, 2);
  }
}

// A length type or a deduction switch typed wrong once became 1, whatever
// the row held: a 3 (階高) or a 0 (しない) was lost to a typo with a message
// that named no change. Every way out now refuses it, the cell shows the
// stored choice again, selected, with the cursor on it, and the file keeps it.
TEST_F(EasyTateguWindowTest, ARefusedLengthOrDeductionKeepsTheChoiceStored) {
  enum class Way { Enter, Tab, OtherCell, Close };
  const std::pair<Way, const char*> ways[] = {
      {Way::Enter, "Enter"}, {Way::Tab, "Tab"}, {Way::OtherCell, "another cell"}, {Way::Close, "the close"}};
  struct Case {
    int col;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {11, "5", "縦補強筋の長さは１，２，３のうちのいずれかの数値を入力してください。"},
      {13, "2", "０か１のいずれかの数値を入力してください。"},
      {14, "x", "０か１のいずれかの数値を入力してください。"},
  };
  for (const Case& c : cases) {
    for (const auto& [way, wayName] : ways) {
      SCOPED_TRACE(std::string(wayName) + ", column " + std::to_string(c.col));
      TempFolder folder;
      workDir = folder.path() + "/";
      TEasyTateguRec rec = Rec("R1");
      rec.LengthType = "3";
      rec.DeductFormwork = rec.DeductRebar = 0;
      WriteEasyTateguFile(workDir, 1, {rec});
      const std::string held = c.col == 11 ? "3" : "0";
      Show([&](TEasyTategu& f) {
        driver.ClickCell(f.sgrEasyTategu, c.col, 1);
        driver.Type(f.sgrEasyTategu, c.typed);
        driver.Answer(ui::mrOk, c.message);
        const std::size_t boxes = driver.Boxes().size();
        switch (way) {
          case Way::Enter: driver.PressKey(f.sgrEasyTategu, ui::VK_RETURN); break;
          case Way::Tab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB); break;
          case Way::OtherCell: driver.ClickCell(f.sgrEasyTategu, 2, 1); break;
          case Way::Close: f.Close(); break;
        }
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.ActiveControl(), &f.sgrEasyTategu);
        EXPECT_EQ(f.sgrEasyTategu.Row(), 1);
        EXPECT_EQ(f.sgrEasyTategu.Col(), c.col);
        EXPECT_EQ(Cell(f, c.col, 1), held);
        EXPECT_EQ(f.Model.DataRows(), 1);
        // Shown as stored, selected: the next key replaces it.
        driver.Type(f.sgrEasyTategu, "1");
        EXPECT_EQ(Cell(f, c.col, 1), "1");
        driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);
        EXPECT_EQ(Cell(f, c.col, 1), held);
      });
      const auto stored = ReadEasyTateguFile(workDir, 1);
      ASSERT_EQ(stored.size(), 1u);
      EXPECT_EQ(stored[0].LengthType.str(), "3");
      EXPECT_EQ(stored[0].DeductFormwork, 0);
      EXPECT_EQ(stored[0].DeductRebar, 0);
    }
  }
}

// A new row whose 箇所数 was typed and left by Tab, Shift+Tab or a click
// looked complete but was never committed: after OK it was gone without a
// word, while Enter there keeps it. Every way out of that cell now commits
// the row as Enter does, and the window has a new entry row below it.
TEST_F(EasyTateguWindowTest, ANewRowWhosePlacesAreLeftWithoutEnterIsCommittedAndSaved) {
  enum class Way { Tab, ShiftTab, OtherCell, Memo, Close };
  const std::pair<Way, const char*> ways[] = {{Way::Tab, "Tab"},
                                              {Way::ShiftTab, "Shift+Tab"},
                                              {Way::OtherCell, "a click on another cell"},
                                              {Way::Memo, "a click on the memo"},
                                              {Way::Close, "the close"}};
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    TempFolder folder;
    workDir = folder.path() + "/";
    CurFloor = 1;
    WritePickSources();
    const std::size_t boxes = driver.Boxes().size();
    Show([&, way = way](TEasyTategu& f) {
      driver.ClickItem(f.lbTateguName, 0);
      driver.ClickItem(f.lbTateguWall, 0);
      Enter(f, 3, 1, "1");
      ASSERT_EQ(f.sgrEasyTategu.Col(), 4);
      driver.Type(f.sgrEasyTategu, "3");
      switch (way) {
        case Way::Tab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(f.sgrEasyTategu, ui::VK_TAB, ui::ssShift); break;
        case Way::OtherCell: driver.ClickCell(f.sgrEasyTategu, 2, 1); break;
        case Way::Memo: driver.Click(f.Memo1); break;
        case Way::Close: return;  // the close below leaves it
      }
      EXPECT_EQ(f.Model.DataRows(), 1);
      EXPECT_EQ(Cell(f, 4, 1), "3");
      EXPECT_EQ(Cell(f, 0, 2), "2") << "a new entry row below";
      EXPECT_EQ(f.sgrEasyTategu.RowCount(), 3);
    });
    EXPECT_EQ(driver.Boxes().size(), boxes + 1) << "only the close's question";
    const auto stored = ReadEasyTateguFile(workDir, 1);
    EXPECT_EQ(stored.size(), 1u);
    if (stored.size() != 1u) continue;  // the next way is tried all the same
    EXPECT_EQ(stored[0].Name.str(), "AW1");
    EXPECT_EQ(stored[0].Places, 3);
  }
}

// A hand-edited row still showing a text that names no bar is refused at the
// save, not stored as no bar.
TEST_F(EasyTateguWindowTest, ADiameterCellThatNamesNoBarIsNotSavedAsNone) {
  EasyTateguRow row = InitEntryRow(1);
  row[1] = "AW1";
  row[2] = "W1";
  row[3] = "1";
  row[4] = "1";
  row[7] = "13";
  EXPECT_EQ(EasyTateguRecordOf(row, 1).Horizontal.Bar1, 2);
  row[7] = "D13x";
  try {
    EasyTateguRecordOf(row, 1);
    ADD_FAILURE() << "stored";
  } catch (const EasyTateguError& e) {
    EXPECT_EQ(std::string(e.what()),
              "No1の【横】径 \"D13x\"：該当する鉄筋径が登録されていません。この階の建具一括入力は保存されていません。");
  }
}

// 61 rows, three pages, to a print server that does not answer: the print
// is one command, which waits for the server once and tells once of the
// three files it kept (it waited once a page, with a message each).
TEST_F(EasyTateguWindowTest, APrintOfThreePagesToASilentServerWaitsOnceAndTellsOnce) {
  std::vector<TEasyTateguRec> recs;
  for (int i = 1; i <= 61; ++i) recs.push_back(Rec("A" + std::to_string(i)));
  WriteEasyTateguFile(workDir, 1, recs);
  SilentPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](TEasyTategu& f) {
    driver.Answer(ui::mrYes, "印刷を開始してよろしいですか？");
    ExpectOneCommand(server.Run([&] { driver.Click(f.Button1); }), 3);
  });
}

// The program's first print, 建具一括入力 (no print dialog), while no print
// server runs: it goes to a PDF file, told with the default printer and
// the cause. Once the server answers, the same print goes to the default
// queue.
TEST_F(EasyTateguWindowTest, APrintAfterTheServerAnswersGoesToTheDefaultQueue) {
  WriteEasyTateguFile(workDir, 1, {Rec("A1")});
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](TEasyTategu& f) {
    const auto print = [&] {
      driver.Answer(ui::mrYes, "印刷を開始してよろしいですか？");
      driver.Click(f.Button1);
    };
    const ReturningPrintServer::Outcome first = server.FirstPrint(print);
    server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 1);
  });
}

TEST_F(EasyTateguWindowTest, PrintsThirtyRowsToAPageAndItsPicture) {
  std::vector<TEasyTateguRec> recs;
  for (int i = 1; i <= 31; ++i) recs.push_back(Rec("A" + std::to_string(i)));
  WriteEasyTateguFile(workDir, 1, recs);
  Show([&](TEasyTategu& f) {
    driver.Answer(ui::mrNo, "印刷を開始してよろしいですか？");
    driver.Click(f.Button1);
    EXPECT_TRUE(jobs.empty());
    driver.Answer(ui::mrYes, "印刷を開始してよろしいですか？");
    driver.Click(f.Button1);
    EXPECT_EQ(jobs.size(), 2u);
  });
  for (const std::string& job : jobs) ::vorn::test::ExpectInkOnPrintableArea(platform::fs::OsPath(job));
  WriteEasyTateguFile(workDir, 1, {Rec("AW1", "5", 2), Rec("AW2", "A"), Rec("SD1", "D", 4)});
  WritePickSources();
  Show([&](TEasyTategu& f) {
    Enter(f, 5, 1, "D13.D10");
    Enter(f, 6, 1, "本4.2");
    driver.Click(*f.pn[4]);
    driver.ClickCell(f.sgrEasyTategu, 4, 1);
    driver.PressKey(f.sgrEasyTategu, ui::VK_ESCAPE);  // the picture without the cell editor
    driver.ProcessEvents();
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    EXPECT_TRUE(driver.SavePng(f, (dir && *dir ? std::string(dir) : work.path()) + "/openings_easy_tategu.png"));
  });
}

TEST(EasyTateguMainWindow, TheBulkOpeningButtonOpensTheWindow) {
  TempFolder prog;
  Reg_DeleteKey("VornMenu\\");
  Editors() = EditorWindows{};
  ui::testing::UiDriver driver;
  {
    TSecondMenu menu(prog.path());
    menu.Show();
    driver.ProcessEvents();
    ASSERT_TRUE(menu.btEasyTategu.Enabled());
    WriteBytes(prog / "Tmp/Bukken.vrn", std::string(1436, '\0'));
    bool shown = false;
    driver.OnModal("EasyTategu", [&](ui::TForm& form) {
      shown = true;
      EXPECT_EQ(form.Caption(), "建具一括入力");
      driver.CheckLayout(form);
      driver.Answer(ui::mrOk, kCloseQuestion);
      form.Close();
    });
    driver.Click(menu.btEasyTategu);
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace vorn::test
