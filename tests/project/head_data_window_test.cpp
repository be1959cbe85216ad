// The project header window driven as the estimator uses it: typing into the
// edits and grids, closing, and the move of list data after a floor change.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cstring>
#include <functional>
#include <string>

#include "app/initial_values_files.h"
#include "app/length_messages.h"
#include "app/program_tables.h"
#include "project/head_data.h"
#include "project/old_files.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::ValueAt;

class HeadDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&Bukken, 0, sizeof Bukken);
    std::memset(FloorAreas, 0, sizeof FloorAreas);
    std::memset(ColumnFloorMap, 0, sizeof ColumnFloorMap);
    std::memset(GirderFloorMap, 0, sizeof GirderFloorMap);
    BuildFloorNames(0, 0, 0);
  }
  // A project opened with these counts, as the main window loads it.
  void OpenedProject(int basement, int above, int penthouse) {
    Bukken.Build = "既存";
    Bukken.Kaisu1 = basement;
    Bukken.Kaisu2 = above;
    Bukken.Kaisu3 = penthouse;
    BuildFloorNames(basement, above, penthouse);
  }
  // Shows the window; the script runs while it is open and closes it.
  void Show(const std::function<void(THeadData&)>& script) {
    THeadData form(work.path() + "/", prog.path() + "/");
    driver.OnModal("HeadData", [&](ui::TForm&) {
      driver.Activate(form);
      script(form);
      if (form.ModalResult() == ui::mrNone) driver.Click(form.btClose);
    });
    form.ShowModal();
  }
  void Enter(ui::TEdit& edit, const std::string& text) {
    edit.SetText("");
    driver.Type(edit, text);
    driver.PressKey(edit, ui::VK_RETURN);
  }
  void EnterCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
    driver.ClickCell(grid, col, row);
    driver.Type(grid, text);
    driver.PressKey(grid, ui::VK_RETURN);
  }
  bool Has(const std::string& name) { return platform::fs::FileExists(work / name); }
  // Member lists of 基礎, 1F, 2F: columns tagged by floor, girders likewise.
  void MemberLists() {
    std::vector<std::int32_t> counts(206, 0);
    counts[2] = 1;
    counts[3] = 2;
    counts[101] = 1;
    counts[102] = 1;
    counts[103] = 1;
    test::WriteBytes(work / "SecNumLstNew2.vrn", std::string(reinterpret_cast<const char*>(counts.data()), 824));
    std::string columns, girders;
    for (int f : {2, 3, 3}) columns += std::string(1, static_cast<char>(f)) + std::string(2223, '\0');
    for (int f : {1, 2, 3}) girders += std::string(1, static_cast<char>(f)) + std::string(2447, '\0');
    test::WriteBytes(work / "ColumnLstNew2.vrn", columns);
    test::WriteBytes(work / "GirderLstNew2.vrn", girders);
  }
  std::string FloorTags(const char* name, std::size_t size) {
    std::string b = test::ReadBytes(work / name), tags;
    for (std::size_t at = 0; at < b.size(); at += size) tags += std::to_string(b[at]);
    return tags;
  }

  test::TempFolder work, prog;
  ui::testing::UiDriver driver;
};

TEST_F(HeadDataTest, ANewProjectIsEnteredAndItsCloseLeavesEveryFileOfTheProject) {
  test::WriteBytes(prog / "RangeBelowItem.vrn", std::string(1350, '\x05'));
  Show([this](THeadData& f) {
    EXPECT_EQ(f.Caption(), "物件概要");
    EXPECT_EQ(f.ClientWidth(), 809);
    EXPECT_EQ(f.ClientHeight(), 517);
    EXPECT_FALSE(f.btListFloorChange.Enabled());
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 0), "     階高");
    Enter(f.edBuild, "  本社ビル ");
    Enter(f.edCode, "名古屋市");
    Enter(f.edAreaK, "120.5");
    Enter(f.edAreaN, "300");
    Enter(f.edAreaS, "0");
    Enter(f.edKaisu1, "0");
    Enter(f.edKaisu2, "2");
    EXPECT_EQ(f.sgrKaiDaka.RowCount(), 3);
    EXPECT_EQ(f.sgrArea.ColCount(), 4);
    EXPECT_EQ(f.sgrKaiDaka.Cells(0, 1), FloorNames[2].str());
    EnterCell(f.sgrKaiDaka, 1, 1, "3.5");
    EnterCell(f.sgrArea, 2, 1, "88.5");
    EnterCell(f.sgrGLine, 1, 1, "-0.15");
  });
  EXPECT_EQ(FloorCount, 3);
  EXPECT_EQ(Bukken.Build.str(), "本社ビル");
  const std::string b = test::ReadBytes(work / "Bukken.vrn");
  ASSERT_EQ(b.size(), 1436u);
  EXPECT_EQ(ValueAt<float>(b, 84), 120.5f);
  EXPECT_EQ(ValueAt<std::int32_t>(b, 100), 2);
  EXPECT_EQ(ValueAt<float>(b, 144 + 8), 3.5f);
  EXPECT_EQ(ValueAt<float>(b, 1344 + 4), -0.15f);
  EXPECT_EQ(ValueAt<std::int32_t>(test::ReadBytes(work / "FloorName.vrn"), 0), 3);
  EXPECT_EQ(ValueAt<float>(test::ReadBytes(work / "KaiArea.vrn"), 4 + 4), 88.5f);
  EXPECT_NE(test::ReadBytes(work / "物件概要.csv").find("地上,2階\r\n"), std::string::npos);
  // The initial values: the built-in defaults written, the shared sub-base items copied.
  const std::string range = test::ReadBytes(work / "RangeMaxNew2.vrn");
  EXPECT_EQ(range.substr(5, 4), "\x03" "D10");
  EXPECT_FALSE(Has("ReinBarTypeNew2.vrn"));
  EXPECT_EQ(test::ReadBytes(work / "RangeBelowItem.vrn"), std::string(1350, '\x05'));
  EXPECT_EQ(test::ReadBytes(work / "CBequal.vrn"), std::string(1, '\x01'));
  EXPECT_EQ(JointStrings[1].str(), "6");
  EXPECT_EQ(driver.Boxes().size(), 0u);
}

// A new project without floors: 3.5 typed into the one 階高 row and taken
// by Enter was dropped, and after 地上 1 the 1F showed 0.00. The row's
// height is stored, by Enter and by Tab alike, and it is 1F's once the
// floors are set.
TEST_F(HeadDataTest, AStoryHeightTypedBeforeTheFloorsIsTheFirstFloors) {
  Show([this](THeadData& f) {
    ASSERT_EQ(f.sgrKaiDaka.RowCount(), 2);
    // A refused text there shows what the row held: nothing yet, then the
    // height stored.
    driver.Answer(ui::mrOk, "値を再入力してください");
    EnterCell(f.sgrKaiDaka, 1, 1, "abc");
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 1), "");
    EnterCell(f.sgrKaiDaka, 1, 1, "3.5");
    EXPECT_EQ(Bukken.KaiDaka[2], 3.5f);
    driver.Answer(ui::mrOk, "値を再入力してください");
    EnterCell(f.sgrKaiDaka, 1, 1, "abc");
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 1), "3.50");
    EXPECT_EQ(Bukken.KaiDaka[2], 3.5f);
    driver.ClickCell(f.sgrKaiDaka, 1, 1);
    driver.Type(f.sgrKaiDaka, "3.6");
    driver.PressKey(f.sgrKaiDaka, ui::VK_TAB);
    Enter(f.edKaisu2, "1");
    EXPECT_EQ(f.sgrKaiDaka.Cells(0, 1), FloorNames[2].str());
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 1), "3.60");
  });
  EXPECT_EQ(ValueAt<float>(test::ReadBytes(work / "Bukken.vrn"), 144 + 8), 3.6f);
  EXPECT_EQ(driver.Boxes().size(), 2u);
}

TEST_F(HeadDataTest, ForbiddenNameCharactersAndNoAboveGroundFloorsRefuseTheClose) {
  Show([this](THeadData& f) {
    Enter(f.edBuild, "A|B");
    Enter(f.edKaisu2, "1");
    driver.Answer(ui::mrOk, "物件名に \\/:,;*?\"<>| は使用できません。");
    EXPECT_FALSE(f.CloseQuery());
    Enter(f.edBuild, "Ａ｜Ｂ");
    Enter(f.edKaisu2, "0");
    driver.Answer(ui::mrOk, "階数を設定してください。");
    EXPECT_FALSE(f.CloseQuery());
    Enter(f.edKaisu2, "1");
  });
  EXPECT_EQ(FloorCount, 2);
  EXPECT_EQ(FloorNames[1].str(), "基礎");
}

TEST_F(HeadDataTest, CountsOutsideTheirRangeOrTheFloorTablesAreRefused) {
  Show([this](THeadData& f) {
    Enter(f.edKaisu2, "2");
    Enter(f.edKaisu1, "1");
    EXPECT_EQ(f.sgrGLine.RowCount(), 3);
    driver.Answer(ui::mrOk, "0 から 10 までです。");
    Enter(f.edKaisu1, "11");
    EXPECT_EQ(Bukken.Kaisu1, 1);
    EXPECT_EQ(f.sgrGLine.RowCount(), 3);
    EXPECT_EQ(f.sgrKaiDaka.RowCount(), 4);
    EXPECT_EQ(f.sgrGLine.Cells(0, 1), "B1SL-B1GL");
    // 10 + 90 + 50 floors and the foundation do not fit the 100 floor slots.
    Enter(f.edKaisu1, "10");
    Enter(f.edKaisu3, "50");
    driver.Answer(ui::mrOk, "0 から 39 までです。");
    Enter(f.edKaisu2, "90");
    EXPECT_EQ(Bukken.Kaisu2, 2);
    Enter(f.edKaisu2, "39");
    EXPECT_EQ(FloorCount, 100);
    EXPECT_EQ(f.sgrKaiDaka.RowCount(), 100);
  });
  EXPECT_EQ(ValueAt<std::int32_t>(test::ReadBytes(work / "FloorName.vrn"), 0), 100);
}

TEST_F(HeadDataTest, ACountChangeGivesEveryFloorItsStandardNameAgain) {
  Show([this](THeadData& f) {
    Enter(f.edKaisu2, "2");
    const std::string standard = FloorNames[2].str();
    driver.Click(f.Button2);
    EXPECT_EQ(f.Button2.Caption(), "変更終了");
    EXPECT_EQ(f.sgrFloorName.Cells(1, 0), "　新");
    EnterCell(f.sgrFloorName, 1, 1, "ロビー階");
    EXPECT_EQ(FloorNames[2].str(), "ロビー階");
    driver.Click(f.Button2);
    EXPECT_EQ(f.sgrKaiDaka.Cells(0, 1), "ロビー階");
    Enter(f.edKaisu3, "1");
    EXPECT_EQ(FloorNames[2].str(), standard);
    EXPECT_EQ(f.sgrKaiDaka.Cells(0, 1), standard);
  });
}

// Letters and Enter in a number cell: one message, the window stays open and
// keeps everything typed before; the cell's value is not taken.
TEST_F(HeadDataTest, LettersInANumberCellGiveOneMessageAndLoseNothing) {
  Show([this](THeadData& f) {
    Enter(f.edBuild, "入力中の物件");
    Enter(f.edKaisu2, "2");
    EnterCell(f.sgrKaiDaka, 1, 1, "3.5");
    struct Cell {
      ui::TStringGrid* grid;
      int col, row;
      const char* message;
    };
    for (const Cell& c : {Cell{&f.sgrKaiDaka, 1, 2, "値を再入力してください!"},
                          Cell{&f.sgrArea, 1, 1, "'abc' は有効な浮動小数点数ではありません。"},
                          Cell{&f.sgrGLine, 1, 1, "値を再入力してください!"}}) {
      SCOPED_TRACE(c.grid->Name);
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, c.message);
      EnterCell(*c.grid, c.col, c.row, "abc");
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.Visible());
    }
    // Leaving the grids asks nothing again about the refused texts.
    const std::size_t boxes = driver.Boxes().size();
    driver.Click(f.edBuild);
    EXPECT_EQ(driver.Boxes().size(), boxes);
    EXPECT_EQ(f.edBuild.Text(), "入力中の物件");
    EXPECT_EQ(Bukken.KaiDaka[2], 3.5f);
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 1), "3.5");
    // Every field and the whole GL note show, clickable; a picture for the eye.
    driver.CheckLayout(f);
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    EXPECT_TRUE(driver.SavePng(f, (dir && *dir ? std::string(dir) : work.path()) + "/head_data.png"));
  });
  EXPECT_EQ(Bukken.Build.str(), "入力中の物件");
}

// A story height or ground level refused (outside the range, no number)
// emptied the cell while the value stayed stored: Esc left it empty. The
// cell now shows the value kept, selected, on Enter and every other way
// out, and Esc leaves it.
TEST_F(HeadDataTest, ARefusedStoryHeightOrLevelShowsTheValueKept) {
  Show([this](THeadData& f) {
    Enter(f.edKaisu2, "1");
    EnterCell(f.sgrKaiDaka, 1, 1, "3.2");
    driver.Answer(ui::mrOk, "までです。");
    EnterCell(f.sgrKaiDaka, 1, 1, "100");
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 1), "3.20");
    EXPECT_EQ(Bukken.KaiDaka[2], 3.2f);
    driver.PressKey(f.sgrKaiDaka, ui::VK_ESCAPE);
    EXPECT_EQ(f.sgrKaiDaka.Cells(1, 1), "3.20");
    EnterCell(f.sgrGLine, 1, 1, "1.5");
    const struct {
      ui::TStringGrid* grid;
      const char* shown;
      const float* stored;
      float kept;
    } cells[] = {{&f.sgrKaiDaka, "3.20", &Bukken.KaiDaka[2], 3.2f}, {&f.sgrGLine, "1.500", &Bukken.GLine[1], 1.5f}};
    for (const auto& c : cells) {
      SCOPED_TRACE(c.grid->Name);
      driver.ClickCell(*c.grid, 1, 1);
      driver.Type(*c.grid, "abc");
      driver.Answer(ui::mrOk, "値を再入力してください!");
      driver.PressKey(*c.grid, ui::VK_TAB);
      EXPECT_EQ(c.grid->Cells(1, 1), c.shown);
      EXPECT_EQ(*c.stored, c.kept);
      driver.Type(*c.grid, "-5");  // the value shown is selected: replaced
      driver.PressKey(*c.grid, ui::VK_RETURN);
      EXPECT_EQ(*c.stored, -5.0f);
    }
  });
}

TEST_F(HeadDataTest, AChangedTotalAsksOnlyWhenMemberListsExist) {
  OpenedProject(0, 2, 0);
  MemberLists();
  Show([this](THeadData& f) {
    // One basement floor more, one above-ground floor fewer: same total.
    Enter(f.edKaisu1, "1");
    Enter(f.edKaisu2, "1");
    EXPECT_FALSE(f.btListFloorChange.Enabled());
    Enter(f.edKaisu2, "3");
    EXPECT_TRUE(f.btListFloorChange.Enabled());
    driver.Answer(ui::mrNo, "トータルの階数に変更がありました。");
    EXPECT_FALSE(f.CloseQuery());
    driver.Answer(ui::mrYes, "トータルの階数に変更がありました。");
  });
  EXPECT_EQ(driver.Boxes().size(), 2u);
}

TEST_F(HeadDataTest, ListDataMovesToTheNewFloorsAsMappedByNumberOrOldName) {
  OpenedProject(0, 2, 0);
  MemberLists();
  Show([this](THeadData& f) {
    const std::string old1F = FloorNames[2].str();
    const std::string old2F = FloorNames[3].str();
    Enter(f.edKaisu1, "1");
    driver.Click(f.btListFloorChange);
    EXPECT_EQ(f.btListFloorChange.Caption(), "リスト部データ移動開始");
    EXPECT_EQ(f.btListCancel.Width(), 75);
    EXPECT_EQ(f.sgrFloorName.Width(), 450);
    EXPECT_EQ(f.sgrFloorName.Cells(1, 3), old2F);
    EXPECT_EQ(f.sgrFloorName.Cells(1, 4), "");
    EXPECT_EQ(f.sgrFloorName.Cells(3, 1), "*****");
    // 柱: new 3 from old 2 by number, new 4 from old 3 by name.
    EnterCell(f.sgrFloorName, 3, 3, "2");
    EXPECT_EQ(f.sgrFloorName.Cells(3, 3), old1F);
    EnterCell(f.sgrFloorName, 3, 4, old2F);
    driver.Answer(ui::mrOk, "柱では基礎階を指定することはできません。");
    EnterCell(f.sgrFloorName, 3, 2, "1");
    EXPECT_EQ(f.sgrFloorName.Cells(3, 2), "");
    driver.Answer(ui::mrOk, "有効な整数ではありません");
    EnterCell(f.sgrFloorName, 4, 2, "屋上");
    // 梁: new 1 from old 1, new 3 from old 2, new 4 from old 3; new 2 none.
    EnterCell(f.sgrFloorName, 4, 1, "1");
    EnterCell(f.sgrFloorName, 4, 3, "2");
    EnterCell(f.sgrFloorName, 4, 4, "3");
    EXPECT_EQ(GirderFloorMap[4], 3);
    driver.Answer(ui::mrYes, "リストデータの階移動を行います。");
    driver.Answer(ui::mrOk, "リストデータの階移動が終了しました。");
    driver.Click(f.btListFloorChange);
    EXPECT_FALSE(f.btListFloorChange.Enabled());
    EXPECT_EQ(f.btListFloorChange.Caption(), "階数変更にともなうリストデータ（柱と梁）の階移動");
    EXPECT_EQ(f.sgrKaiDaka.Width(), 165);
  });
  // New floor 2 (B1F) unmapped in 柱 keeps old floor 2's column; no girders.
  EXPECT_EQ(FloorTags("ColumnLstNew2.vrn", 2224), "2233");
  EXPECT_EQ(FloorTags("GirderLstNew2.vrn", 2448), "123");
  const std::string counts = test::ReadBytes(work / "SecNumLstNew2.vrn");
  EXPECT_EQ(ValueAt<std::int32_t>(counts, 4 * 102), 0);
  EXPECT_EQ(ValueAt<std::int32_t>(counts, 4 * 104), 1);
  EXPECT_EQ(OldFloorCounts[0], 1);
}

TEST_F(HeadDataTest, NoLeavesTheFilesAndCancelOrEmptyMapsEndTheMoveMode) {
  OpenedProject(0, 2, 0);
  MemberLists();
  const std::string columns = test::ReadBytes(work / "ColumnLstNew2.vrn");
  Show([this](THeadData& f) {
    Enter(f.edKaisu2, "3");
    driver.Click(f.btListFloorChange);
    EnterCell(f.sgrFloorName, 4, 4, "3");
    driver.Answer(ui::mrNo, "開始してよろしいですか？");
    driver.Click(f.btListFloorChange);
    EXPECT_EQ(f.btListFloorChange.Caption(), "リスト部データ移動開始");
    EXPECT_EQ(GirderFloorMap[4], 3);
    driver.Click(f.btListCancel);
    EXPECT_EQ(FloorMoveMode, 0);
    EXPECT_EQ(f.btListCancel.Width(), 0);
    EXPECT_EQ(GirderFloorMap[4], 3) << "the maps keep their values";
    driver.Click(f.btListFloorChange);
    EnterCell(f.sgrFloorName, 4, 4, "");
    driver.Answer(ui::mrYes, "開始してよろしいですか？");
    driver.Answer(ui::mrOk, "階の指定がされていませんので、作業を中止します。");
    driver.Click(f.btListFloorChange);
    EXPECT_FALSE(f.btListFloorChange.Enabled());
    // The new counts are now the old ones: the close does not ask.
  });
  EXPECT_EQ(test::ReadBytes(work / "ColumnLstNew2.vrn"), columns);
}

// The ways out of a field besides Enter.
enum class Way { Tab, ShiftTab, Click, CloseButton, CloseBox, DownOnLastRow };

struct WayCase {
  const char* name;
  Way way;
};

class HeadDataLeaveTest : public HeadDataTest {
 protected:
  // Leaves `field`, which holds the focus, the way asked.
  void Leave(THeadData& f, ui::TWinControl& field, Way way) {
    switch (way) {
      case Way::Tab: driver.PressKey(field, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(field, ui::VK_TAB, ui::ssShift); break;
      case Way::Click: driver.Click(f.edCode); break;
      case Way::CloseButton: driver.Click(f.btClose); break;
      case Way::CloseBox: f.Close(); break;  // the title bar's close
      case Way::DownOnLastRow: driver.PressKey(field, ui::VK_DOWN); break;
    }
  }
  std::string Header() { return test::ReadBytes(work / "Bukken.vrn"); }
};

// A story height left by Tab, Shift+Tab, a click, 閉じる, the close box or
// Down on the last row was lost without a word (only Enter stored it), and
// abc left the same ways got no message: README step 1 then gave every wall
// a height of 0. Every way out now stores it as Enter does, or refuses it
// aloud with the cell keeping the focus and the window open.
TEST_F(HeadDataLeaveTest, AStoryHeightLeftAnyWayIsStoredOrRefusedAloud) {
  const WayCase ways[] = {{"Tab", Way::Tab},         {"Shift+Tab", Way::ShiftTab},
                          {"a click", Way::Click},   {"閉じる", Way::CloseButton},
                          {"the close box", Way::CloseBox}, {"Down on the last row", Way::DownOnLastRow}};
  for (const WayCase& c : ways) {
    SCOPED_TRACE(c.name);
    SetUp();
    OpenedProject(0, 2, 0);
    const int row = c.way == Way::DownOnLastRow ? 2 : 1;
    const std::size_t boxes = driver.Boxes().size();
    Show([&](THeadData& f) {
      driver.ClickCell(f.sgrKaiDaka, 1, row);
      driver.Type(f.sgrKaiDaka, "abc");
      driver.Answer(ui::mrOk, "値を再入力してください!");
      Leave(f, f.sgrKaiDaka, c.way);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.sgrKaiDaka);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.Type(f.sgrKaiDaka, "3.5");
      Leave(f, f.sgrKaiDaka, c.way);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(Bukken.KaiDaka[row + 1], 3.5f);
    });
    EXPECT_EQ(ValueAt<float>(Header(), 144 + 4 * (row + 1)), 3.5f);
  }
}

// 担当者 keeps 20 bytes: a longer name was stored cut while the edit showed
// it whole. The edit takes no more than its record keeps, as 物件名 and
// 施工場所 do, and shows what is stored.
TEST_F(HeadDataTest, ThePersonInChargeTakesNoMoreThanItsRecordKeeps) {
  Show([this](THeadData& f) {
    Enter(f.edKaisu2, "1");
    Enter(f.edMan, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(f.edMan.Text(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Bukken.Man.str(), f.edMan.Text());
    Enter(f.edMan, "担当者の名前は長すぎる");  // 22 bytes: cut on a character
    EXPECT_EQ(f.edMan.Text(), "担当者の名前は長すぎ");
    EXPECT_EQ(Bukken.Man.str(), f.edMan.Text());
  });
}

// 担当者 MAN4 or 建築面積 12.5 typed and the window closed by its close box
// were lost: the edits stored only in their exit handlers, which the close
// box does not run. A text their check refuses kept the window open on
// neither way. Both closes now store what the edit shows, or refuse it
// aloud and stay open.
TEST_F(HeadDataLeaveTest, AnEditLeftByTheCloseIsStoredOrRefusedAloud) {
  struct Case {
    const char* name;
    ui::TEdit THeadData::*field;
    const char* bad;  // nullptr: the edit takes any text
    const char* message;
    const char* good;
    std::function<void(const std::string& header)> stored;
  };
  const Case cases[] = {
      {"担当者", &THeadData::edMan, nullptr, nullptr, "MAN4",
       [](const std::string& h) { EXPECT_EQ(h.substr(120, 5), "\x04MAN4"); }},
      {"施工場所", &THeadData::edCode, nullptr, nullptr, "名古屋",
       [](const std::string& h) { EXPECT_EQ(h.substr(41, 7), "\x06名古屋"); }},
      {"建築面積", &THeadData::edAreaK, "abc", "値を再入力してください!", "12.5",
       [](const std::string& h) { EXPECT_EQ(ValueAt<float>(h, 84), 12.5f); }},
      {"地上", &THeadData::edKaisu2, "101", "0 から 99 までです。", "3",
       [](const std::string& h) { EXPECT_EQ(ValueAt<std::int32_t>(h, 100), 3); }},
      {"年", &THeadData::edYear, "abc", "値を再入力してください!", "30",
       [](const std::string& h) { EXPECT_EQ(ValueAt<std::int32_t>(h, 108), 30); }},
  };
  for (const Case& c : cases) {
    for (Way way : {Way::CloseBox, Way::CloseButton}) {
      SCOPED_TRACE(std::string(c.name) + (way == Way::CloseBox ? ", the close box" : ", 閉じる"));
      SetUp();
      OpenedProject(0, 2, 0);
      const std::size_t boxes = driver.Boxes().size();
      Show([&](THeadData& f) {
        ui::TEdit& edit = f.*c.field;
        if (c.bad) {
          driver.Click(edit);
          driver.PressKey(edit, 'A', ui::ssCtrl);
          driver.Type(edit, c.bad);
          driver.Answer(ui::mrOk, c.message);
          Leave(f, edit, way);
          ASSERT_EQ(driver.Boxes().size(), boxes + 1);
          EXPECT_EQ(f.ModalResult(), ui::mrNone);
          EXPECT_TRUE(edit.Focused());
        }
        driver.Click(edit);
        driver.PressKey(edit, 'A', ui::ssCtrl);
        driver.Type(edit, c.good);
        Leave(f, edit, way);
        EXPECT_NE(f.ModalResult(), ui::mrNone);
      });
      EXPECT_EQ(driver.Boxes().size(), boxes + (c.bad ? 1 : 0));
      c.stored(Header());
    }
  }
}

// After typing in a 延面積, GL or floor-name cell, a click on 担当者 did not
// move the focus: the grid's exit handler ended its editor and the grid
// took the focus back, so MAN4 went into the cell (and 閉じる then refused
// it and emptied the cell). The focus now goes where the user clicked, and
// both the cell and 担当者 keep what was typed: the top floor's 延面積, the
// grid's last column, as well as any other.
TEST_F(HeadDataLeaveTest, AClickOnAnEditAfterAGridCellTakesTheFocusThere) {
  struct Case {
    const char* name;
    ui::TStringGrid THeadData::*grid;
    int col;
    const char* typed;
    bool floorNames;  // the floor-name grid, shown by 階表示の変更
  };
  const Case cases[] = {
      {"延面積", &THeadData::sgrArea, 2, "55", false},
      {"the top floor's 延面積", &THeadData::sgrArea, 3, "66", false},
      {"GL", &THeadData::sgrGLine, 1, "-0.15", false},
      {"階表示", &THeadData::sgrFloorName, 1, "ロビー", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    OpenedProject(0, 2, 0);
    Show([&](THeadData& f) {
      ui::TStringGrid& grid = f.*c.grid;
      if (c.floorNames) driver.Click(f.Button2);
      driver.ClickCell(grid, c.col, 1);
      driver.Type(grid, c.typed);
      driver.Click(f.edMan);
      EXPECT_TRUE(f.edMan.Focused());
      driver.Type(f.edMan, "MAN4");
      EXPECT_EQ(f.edMan.Text(), "MAN4");
      EXPECT_EQ(grid.Cells(c.col, 1), c.typed);
    });
    EXPECT_EQ(driver.Boxes().size(), 0u);
    const std::string header = Header();
    EXPECT_EQ(header.substr(120, 5), "\x04MAN4");
    if (c.grid == &THeadData::sgrArea) {
      const std::size_t at = 4 + 4 * static_cast<std::size_t>(c.col - 1);
      EXPECT_EQ(ValueAt<float>(test::ReadBytes(work / "KaiArea.vrn"), at), std::stof(c.typed));
    } else if (c.grid == &THeadData::sgrGLine) {
      EXPECT_EQ(ValueAt<float>(header, 1344 + 4), -0.15f);
    } else {
      EXPECT_EQ(FloorNames[2].str(), "ロビー");
    }
  }
}

// 階表示の変更 stored a floor name of 11 bytes cut to its 10 without a word:
// LOBBYFLOOR1 and LOBBYFLOOR2 both became LOBBYFLOOR, and a formula's floor
// range found the first of them. A name longer than a floor keeps is now
// refused aloud by Enter and by every other way out, naming the limit, and
// stays in its cell to be shortened (Esc gives it up); one that fits, in
// half-width or in full-width letters, is taken whole.
TEST_F(HeadDataLeaveTest, AFloorNameLongerThanItsRecordIsRefusedAndKeptToBeShortened) {
  struct Case {
    const char* name;
    std::string typed;
    bool fits;
  };
  const Case cases[] = {
      {"11 half-width bytes", "LOBBYFLOOR1", false},
      {"10 half-width bytes", "LOBBYFLOOR", true},
      {"12 bytes of full-width letters", "ロビー階２Ｆ", false},
      {"10 bytes of full-width letters", "ロビー階２", true},
  };
  struct Out {
    const char* name;
    bool enter;
    Way way;  // when not by Enter
  };
  const Out ways[] = {{"Enter", true, Way::Tab},
                      {"Tab", false, Way::Tab},
                      {"a click", false, Way::Click},
                      {"閉じる", false, Way::CloseButton}};
  for (const Case& c : cases) {
    for (const Out& way : ways) {
      SCOPED_TRACE(std::string(c.name) + " left by " + way.name);
      SetUp();
      OpenedProject(0, 2, 0);
      const std::string standard = FloorNames[2].str();
      const std::size_t boxes = driver.Boxes().size();
      Show([&](THeadData& f) {
        driver.Click(f.Button2);
        driver.ClickCell(f.sgrFloorName, 1, 1);
        driver.Type(f.sgrFloorName, c.typed);
        if (!c.fits) driver.Answer(ui::mrOk, NameLengthMessage(10));
        if (way.enter) driver.PressKey(f.sgrFloorName, ui::VK_RETURN);
        else Leave(f, f.sgrFloorName, way.way);
        if (c.fits) {
          EXPECT_EQ(FloorNames[2].str(), c.typed);
          return;
        }
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_TRUE(ui::testing::UiDriver::HasFocus(f.sgrFloorName));
        EXPECT_EQ(f.sgrFloorName.Cells(1, 1), c.typed) << "kept to be shortened";
        EXPECT_EQ(FloorNames[2].str(), standard);
        driver.PressKey(f.sgrFloorName, ui::VK_ESCAPE);
        EXPECT_EQ(f.sgrFloorName.Cells(1, 1), standard);
      });
      EXPECT_EQ(driver.Boxes().size(), boxes + (c.fits ? 0 : 1));
      // Floor 2's entry of the file: its length byte and its text.
      const std::string names = test::ReadBytes(work / "FloorName.vrn");
      const std::string kept = c.fits ? c.typed : standard;
      ASSERT_GE(names.size(), 4u + 22u);
      EXPECT_EQ(static_cast<std::size_t>(static_cast<unsigned char>(names[4 + 11])), kept.size());
      EXPECT_EQ(names.substr(4 + 11 + 1, kept.size()), kept);
    }
  }
}

// A floor area refused on leaving emptied its cell, and the next way out of
// the grid stored the empty cell as 0: a stored 55 became 0. The refused
// cell now shows the area kept.
TEST_F(HeadDataLeaveTest, ARefusedFloorAreaKeepsTheAreaStored) {
  OpenedProject(0, 2, 0);
  Show([this](THeadData& f) {
    EnterCell(f.sgrArea, 2, 1, "55");
    driver.ClickCell(f.sgrArea, 2, 1);
    driver.Type(f.sgrArea, "abc");
    driver.Answer(ui::mrOk, "'abc' は有効な浮動小数点数ではありません。");
    driver.Click(f.edMan);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.ActiveControl(), &f.sgrArea);
    EXPECT_EQ(f.sgrArea.Cells(2, 1), "55.00");
    driver.Click(f.edMan);
    EXPECT_TRUE(f.edMan.Focused());
  });
  EXPECT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(ValueAt<float>(test::ReadBytes(work / "KaiArea.vrn"), 4 + 4), 55.0f);
}

// A text an edit's check refuses stays there to be mended, and every way
// out, the close too, told the refusal again: only mending or emptying the
// edit got out, and Esc did nothing. Esc now gives up what was typed: the
// edit shows what the project holds, selected, without a word, and the
// close goes through keeping that.
TEST_F(HeadDataLeaveTest, EscGivesUpATypedTextWithoutAWordAndTheCloseKeepsTheStoredValue) {
  struct Case {
    const char* name;
    ui::TEdit THeadData::*field;
    const char* typed;
    const char* message;  // nullptr: the edit takes any text
    const char* stored;   // what the edit shows again
    std::function<void(const std::string& header)> kept;
  };
  const Case cases[] = {
      {"建築面積", &THeadData::edAreaK, "abc", "値を再入力してください!", "12.50",
       [](const std::string& h) { EXPECT_EQ(ValueAt<float>(h, 84), 12.5f); }},
      {"地上", &THeadData::edKaisu2, "101", "0 から 99 までです。", "2",
       [](const std::string& h) { EXPECT_EQ(ValueAt<std::int32_t>(h, 100), 2); }},
      {"担当者", &THeadData::edMan, "MAN4", nullptr, "",
       [](const std::string& h) { EXPECT_EQ(h.substr(120, 1), std::string(1, '\0')); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    OpenedProject(0, 2, 0);
    Bukken.AreaK = 12.5f;
    const std::size_t boxes = driver.Boxes().size();
    Show([&](THeadData& f) {
      ui::TEdit& edit = f.*c.field;
      driver.Click(edit);
      driver.PressKey(edit, 'A', ui::ssCtrl);
      driver.Type(edit, c.typed);
      if (c.message) {
        driver.Answer(ui::mrOk, c.message);
        driver.PressKey(edit, ui::VK_TAB);
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        ASSERT_EQ(edit.Text(), c.typed) << "kept to be mended";
      }
      driver.PressKey(edit, ui::VK_ESCAPE);
      EXPECT_EQ(edit.Text(), c.stored);
      EXPECT_EQ(edit.SelText(), c.stored);
      EXPECT_TRUE(edit.Focused());
      f.Close();
      EXPECT_NE(f.ModalResult(), ui::mrNone) << "closed";
    });
    EXPECT_EQ(driver.Boxes().size(), boxes + (c.message ? 1 : 0));
    c.kept(Header());
  }
}

}  // namespace
}  // namespace vorn
