// The specification window's cells left without Enter: by Tab, Shift+Tab, a
// click on another cell or field, a sub-page change or the window's close.
#include <string>
#include <tuple>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "platform/fs/files.h"
#include "shiyo_window_fixture.h"
#include "spec/shiyo_cell_rules.h"
#include "spec/window/shiyo_hokyo_form.h"
#include "support/refused_entry.h"

namespace vorn::test {
namespace {

constexpr const char* kNoSuchBar = "該当する鉄筋径が登録されていません。";
constexpr const char* kSaveProject = "のデータと同じ場所に保存しますか？";
constexpr const char* kSaveShared = "共有データとして保存しますか？";

// FarCell: a cell low on the page, which a small screen shows only once the
// page is scrolled down (the headings then scrolled away).
enum class Way { Tab, ShiftTab, OtherCell, FarCell, Field, SubPage, Close };

struct LeaveCase {
  const char* name;
  bool wallPage;  // 壁's U-bar size (row 26), else 基礎's 圧接(D)以上 (row 1)
  Way way;
};

const LeaveCase kCases[] = {
    {"圧接(D)以上, Tab", false, Way::Tab},
    {"圧接(D)以上, Shift+Tab", false, Way::ShiftTab},
    {"圧接(D)以上, another cell", false, Way::OtherCell},
    {"圧接(D)以上, a click on the name", false, Way::Field},
    {"圧接(D)以上, a sub-page change", false, Way::SubPage},
    {"圧接(D)以上, the close", false, Way::Close},
    {"U-bar, Tab", true, Way::Tab},
    {"U-bar, another cell", true, Way::OtherCell},
    {"U-bar, the close", true, Way::Close},
};

class ShiyoLeaveTest : public ShiyoWindowTest {
 protected:
  static int RowOf(const LeaveCase& c) { return c.wallPage ? 26 : 1; }
  void Open(TShiyo& f, const LeaveCase& c) {
    driver.Click(c.wallPage ? f.btW : f.btF);
    driver.ClickCell(f.sgrShiyoBase, 2, RowOf(c));
  }
  void Leave(TShiyo& f, const LeaveCase& c) { Leave(f, c.way, RowOf(c)); }
  // Leaves the cell of column 2, `row`.
  void Leave(TShiyo& f, Way way, int row) {
    switch (way) {
      case Way::Tab: driver.PressKey(f.sgrShiyoBase, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(f.sgrShiyoBase, ui::VK_TAB, ui::ssShift); break;
      case Way::OtherCell: driver.ClickCell(f.sgrShiyoBase, 2, row + 1); break;
      case Way::FarCell: driver.ClickCell(f.sgrShiyoBase, 2, 45); break;
      case Way::Field: driver.Click(f.Edit1); break;
      case Way::SubPage: driver.ClickTab(f.pageControl1, 1); break;
      case Way::Close: f.Close(); break;
    }
  }
  // 規格入力 on 基礎 (its grade names not shown) and `grade` typed into the
  // first grade cell, to apply to this part only.
  void TypeFootingGrade(TShiyo& f, const std::string& grade) {
    driver.Click(f.btF);
    driver.Answer(ui::mrNo, "規格を表示しますか？");
    driver.Click(f.btKikaku);
    driver.ClickCell(f.sgrkikakuInput, 1, 1);
    driver.Type(f.sgrkikakuInput, grade);
    driver.Answer(ui::mrNo, "この規格をすべての部位に適用してもいいですか？");
  }
  std::string Stored(TShiyo& f, const LeaveCase& c) {
    TShiyoCell& cell = f.Data->Cell(0, 0, 0);
    if (c.wallPage) return cell.W.UBarVertDia.str();
    return cell.F.WeldFrom == 0 ? std::string("なし") : BarNames[cell.F.WeldFrom].str();
  }
};

// 13 typed into 圧接(D)以上 or the U-bar size and left by Tab stayed shown;
// saved (はい) and reopened, the old value was back. Every way out now stores
// it as Enter does (13 is D13, bar row 2), and the cell shows it as stored.
TEST_F(ShiyoLeaveTest, ASizeLeftWithoutEnterIsStoredAndSaved) {
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    workDir = folder.path() + "/";
    Show([&](TShiyo& f) {
      Open(f, c);
      driver.Type(f.sgrShiyoBase, "13");
      driver.Answer(ui::mrYes, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
      Leave(f, c);
      EXPECT_EQ(Stored(f, c), "D13");
      if (c.way == Way::Close) return;
      if (c.way == Way::SubPage) driver.ClickTab(f.pageControl1, 0);  // the sub-page shows the record again
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), "D13");
    });
    // Reopened on the project's own copy.
    driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
    Show([&](TShiyo& f) {
      driver.Click(c.wallPage ? f.btW : f.btF);
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), "D13");
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// abc left by Tab stayed shown without a word. Refused aloud now, as on
// Enter: the cell shows the value kept and keeps the cursor, and the click,
// sub-page change or close waits. The value shown again is selected, so the
// size typed next replaces it (13 once made なし13, refused in turn).
TEST_F(ShiyoLeaveTest, ATextThatNamesNoBarIsRefusedAloud) {
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Show([&](TShiyo& f) {
      Open(f, c);
      const std::string kept = f.sgrShiyoBase.Cells(2, RowOf(c));
      const std::string stored = Stored(f, c);
      driver.Type(f.sgrShiyoBase, "abc");
      driver.Answer(ui::mrOk, kNoSuchBar);
      const std::size_t boxes = driver.Boxes().size();
      Leave(f, c);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
      EXPECT_EQ(f.sgrShiyoBase.Row(), RowOf(c));
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), kept);
      EXPECT_EQ(Stored(f, c), stored);
      EXPECT_EQ(f.pageControl1.ActivePageIndex(), 0);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.Type(f.sgrShiyoBase, "13");
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), "13");
      driver.PressKey(f.sgrShiyoBase, ui::VK_RETURN);
      EXPECT_EQ(Stored(f, c), "D13");
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// A length or metre cell told of a mistake ("abc" in 継手, "1x" in 捨ｺﾝﾌｶｼ)
// stored what such a mistake stores ("0", 0) and let the cursor go on: Tab
// went to 仕様コピー, a click to the cell clicked, Enter down. Every way out
// now stays on the cell; nothing is stored, and the cell shows the value it
// held (35d, 0.10) selected, so what is typed next replaces it and Esc
// leaves it. The page shows the cell with the headings above it, also after
// a click far down the page had scrolled them away (1366 x 768).
TEST_F(ShiyoLeaveTest, ACellToldOfAMistakeKeepsTheCursorHoweverItIsLeft) {
  enum class Kind { Length, Metre };
  struct Case {
    const char* name;
    Kind kind;
    Way way;
    bool enter;  // Enter instead of `way`
  };
  const Case cases[] = {
      {"継手, Enter", Kind::Length, Way::Tab, true},
      {"継手, Tab", Kind::Length, Way::Tab, false},
      {"継手, Shift+Tab", Kind::Length, Way::ShiftTab, false},
      {"継手, another cell", Kind::Length, Way::OtherCell, false},
      {"継手, a cell far down the page", Kind::Length, Way::FarCell, false},
      {"継手, a click on the name", Kind::Length, Way::Field, false},
      {"継手, a sub-page change", Kind::Length, Way::SubPage, false},
      {"継手, the close", Kind::Length, Way::Close, false},
      {"捨ｺﾝﾌｶｼ, Enter", Kind::Metre, Way::Tab, true},
      {"捨ｺﾝﾌｶｼ, Tab", Kind::Metre, Way::Tab, false},
      {"捨ｺﾝﾌｶｼ, another cell", Kind::Metre, Way::OtherCell, false},
      {"捨ｺﾝﾌｶｼ, the close", Kind::Metre, Way::Close, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show([&](TShiyo& f) {
      const bool metre = c.kind == Kind::Metre;
      const int row = metre ? 4 : 2;  // 基礎: 継手(d,m), 捨ｺﾝﾌｶｼ(m)
      TShiyoFRec& rec = f.Data->Cell(0, 0, 0).F;
      rec.LapLength = "35d";
      rec.BlindingDepth = 0.1f;
      driver.Click(f.btF);
      ASSERT_EQ(f.sgrShiyoBase.Cells(2, row), metre ? "0.10" : "35d");
      driver.ClickCell(f.sgrShiyoBase, 2, row);
      driver.Type(f.sgrShiyoBase, metre ? "1x" : "abc");
      if (metre) driver.Answer(ui::mrOk, kReenterMessage);
      else driver.Answer(ui::mrOk, "aは使用できません\r\n例　40d  0.15m");
      const std::size_t boxes = driver.Boxes().size();
      if (c.enter) {
        driver.PressKey(f.sgrShiyoBase, ui::VK_RETURN);
      } else {
        Leave(f, c.way, row);
      }
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
      EXPECT_EQ(f.sgrShiyoBase.Col(), 2);
      EXPECT_EQ(f.sgrShiyoBase.Row(), row);
      EXPECT_EQ(f.pageControl1.ActivePageIndex(), 0);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      // The cell ends within the view with the page at its start, where the
      // headings (指定名称, 規格) show.
      ASSERT_LE(f.sgrShiyoBase.Top() + f.sgrShiyoBase.CellRect(2, row).Bottom, f.sbPage.ViewHeight());
      EXPECT_EQ(f.sbPage.VertScrollPos(), 0);
      EXPECT_EQ(f.sbPage.HorzScrollPos(), 0);
      // The value kept, shown again; Esc leaves it.
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, row), metre ? "0.10" : "35d");
      if (metre) EXPECT_EQ(rec.BlindingDepth, 0.1f);
      else EXPECT_EQ(rec.LapLength.str(), "35d");
      driver.PressKey(f.sgrShiyoBase, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, row), metre ? "0.10" : "35d");
      EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);

      // Typed over and left by Tab: stored, and the cursor goes on.
      driver.Type(f.sgrShiyoBase, metre ? "0.15" : "40");
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, row), metre ? "0.15" : "40");
      driver.PressKey(f.sgrShiyoBase, ui::VK_TAB);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      if (metre) EXPECT_EQ(rec.BlindingDepth, 0.15f);
      else EXPECT_EQ(rec.LapLength.str(), "40d");  // a bare number is in d
      EXPECT_NE(f.ActiveControl(), &f.sgrShiyoBase);
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// フック有無 (有=1;無=0) holding 1: 5 typed and left by Tab showed 0 and
// stored 0. It is refused aloud: the cursor stays, the cell shows the 1
// kept, and the flag is 1.
TEST_F(ShiyoLeaveTest, ATypoInAHookFlagKeepsTheFlag) {
  Show([&](TShiyo& f) {
    TShiyoFRec& rec = f.Data->Cell(0, 0, 0).F;
    rec.Hooks[0] = 1;
    driver.Click(f.btF);
    ASSERT_EQ(f.sgrShiyoBase.Cells(2, 14), "1");
    driver.ClickCell(f.sgrShiyoBase, 2, 14);
    driver.Type(f.sgrShiyoBase, "5");
    driver.Answer(ui::mrOk, kZeroOrOneMessage);
    driver.PressKey(f.sgrShiyoBase, ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
    EXPECT_EQ(f.sgrShiyoBase.Row(), 14);
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 14), "1");
    EXPECT_EQ(rec.Hooks[0], 1);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// A click on the page's scroll bar moves no focus and changes no value: it
// scrolls the page and checks nothing, also while the open cell holds a text
// that is refused on leaving; Tab then refuses it.
TEST_F(ShiyoLeaveTest, AClickOnThePagesScrollBarScrollsAndChecksNothing) {
  Show([&](TShiyo& f) {
    f.SetHeight(500);  // the page taller than its view
    driver.Click(f.btF);
    driver.ClickCell(f.sgrShiyoBase, 2, 1);
    driver.Type(f.sgrShiyoBase, "abc");
    const std::size_t boxes = driver.Boxes().size();
    driver.ClickScrollBar(f.sbPage, true, true, true);
    EXPECT_EQ(driver.Boxes().size(), boxes);
    EXPECT_GT(f.sbPage.VertScrollPos(), 0);
    EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
    EXPECT_TRUE(f.sgrShiyoBase.EditorMode());
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 1), "abc");
    driver.Answer(ui::mrOk, kNoSuchBar);
    driver.PressKey(f.sgrShiyoBase, ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// 40 typed into 基礎's 継手 and the wheel turned over the sub-page tabs: the
// sub-page changed and the length was lost without a word. The wheel turns
// no sub-page while the cell is open; the cell keeps the length, and Tab
// stores it.
TEST_F(ShiyoLeaveTest, TheWheelOverTheSubPageTabsLeavesTheOpenCellAlone) {
  Show([&](TShiyo& f) {
    TShiyoFRec& rec = f.Data->Cell(0, 0, 0).F;
    rec.LapLength = "35d";
    driver.Click(f.btF);
    driver.ClickCell(f.sgrShiyoBase, 2, 2);  // 継手
    driver.Type(f.sgrShiyoBase, "40");
    driver.Wheel(f.pageControl1, -1);
    EXPECT_EQ(f.pageControl1.ActivePageIndex(), 0);
    EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
    EXPECT_TRUE(f.sgrShiyoBase.EditorMode());
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 2), "40");
    EXPECT_EQ(rec.LapLength.str(), "35d");
    driver.PressKey(f.sgrShiyoBase, ui::VK_TAB);
    EXPECT_EQ(rec.LapLength.str(), "40d");
    EXPECT_TRUE(driver.Boxes().empty());
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// The coefficient table's cells are told of their mistakes by the same
// rules, and the cursor stays there too: L alone as a symbol (refused: the
// cell is emptied, nothing stored) left by Tab or Enter.
TEST_F(ShiyoLeaveTest, ACoefficientCellToldOfAMistakeKeepsTheCursor) {
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "Tab");
    const std::size_t told = driver.Boxes().size();
    Show([&](TShiyo& f) {
      driver.Click(f.BitBtn7);  // 係数
      driver.ClickCell(f.StringGrid1, 8, 0);
      driver.Type(f.StringGrid1, "L");
      driver.Answer(ui::mrOk, "Lは単独では使用できませんL1,L2はＯＫ");
      driver.PressKey(f.StringGrid1, enter ? ui::VK_RETURN : ui::VK_TAB);
      ASSERT_EQ(driver.Boxes().size(), told + 1);
      EXPECT_EQ(f.ActiveControl(), &f.StringGrid1);
      EXPECT_EQ(f.StringGrid1.Col(), 8);
      EXPECT_EQ(f.StringGrid1.Row(), 0);
      EXPECT_EQ(f.StringGrid1.Cells(8, 0), "");
      EXPECT_EQ(f.Data->Symbols[0][7].str(), "");
      driver.Type(f.StringGrid1, "L5");
      driver.PressKey(f.StringGrid1, ui::VK_TAB);
      EXPECT_EQ(f.Data->Symbols[0][7].str(), "L5");
      EXPECT_EQ(driver.Boxes().size(), told + 1);
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// A count item's name longer than the 20 bytes it keeps was stored cut
// without a word; it is told now, by Enter and by Tab, and stays to be
// shortened. The headings of the coefficient and count grids took a typed
// text and dropped it (規格↓記号→ came back unsaid): the cursor never stands
// on them.
TEST_F(ShiyoLeaveTest, ACountItemNameTooLongIsToldAndTheHeadingsTakeNoInput) {
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Tab");
    Show([&](TShiyo& f) {
      driver.Click(f.BitBtn7);  // 係数
      const std::string name = "ABCDEFGHIJKLMNOPQRSTU";
      driver.ClickCell(f.StringGrid2, 3, 1);
      driver.Type(f.StringGrid2, name);
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, "名称は半角２０文字（全角１０文字）以内で入力して下さい");
      driver.PressKey(f.StringGrid2, enter ? ui::VK_RETURN : ui::VK_TAB);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.StringGrid2);
      EXPECT_EQ(f.StringGrid2.Col(), 3);
      EXPECT_EQ(f.StringGrid2.Cells(3, 1), name);
      EXPECT_EQ(f.Data->CountItemNames[2].str(), "");
      driver.PressKey(f.StringGrid2, 'A', ui::ssCtrl);
      driver.Type(f.StringGrid2, name.substr(0, 20));
      driver.PressKey(f.StringGrid2, enter ? ui::VK_RETURN : ui::VK_TAB);
      EXPECT_EQ(f.Data->CountItemNames[2].str(), name.substr(0, 20));
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);

      for (const auto& [grid, col, row] : {std::tuple<ui::TStringGrid*, int, int>{&f.StringGrid1, 0, 0},
                                           {&f.StringGrid2, 0, 1},
                                           {&f.StringGrid2, 4, 0}}) {
        driver.ClickCell(*grid, 1, 1);
        driver.ClickCell(*grid, col, row);
        EXPECT_EQ(grid->Col(), 1);
        EXPECT_EQ(grid->Row(), 1);
      }
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// A cell of the specification's other grids and a one-line field are stored
// on leaving as on Enter too: a concrete type name left by a click.
TEST_F(ShiyoLeaveTest, ANonBarCellAndAFieldAreStoredOnLeaving) {
  Show([&](TShiyo& f) {
    driver.ClickCell(f.sgrConName, 1, 1);
    driver.Type(f.sgrConName, "FC21");
    driver.ClickCell(f.sgrConName, 1, 3);
    EXPECT_EQ(f.Data->ShiyoTypes.ConTypeNames[0].str(), "FC21");
    driver.Click(f.btFG);
    driver.Click(f.Edit1);
    driver.Type(f.Edit1, "FG");  // a designated name on sub-page 0
    driver.ClickTab(f.pageControl1, 1);
    EXPECT_EQ(f.Data->DesignatedName(kShiyoPageFG, 0, 0).str(), "FG");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// A concrete type renamed to the name of a type above was told and emptied:
// the type lost its name. It is refused now, the cell showing the type's own
// name, selected, and Esc leaving it.
TEST_F(ShiyoLeaveTest, AConcreteTypeRenamedToATakenNameKeepsItsName) {
  Show([&](TShiyo& f) {
    const std::string first = "FC21", second = "FC24";
    driver.ClickCell(f.sgrConName, 1, 1);
    driver.Type(f.sgrConName, first);
    driver.ClickCell(f.sgrConName, 1, 2);
    driver.Type(f.sgrConName, second);
    driver.ClickCell(f.sgrConName, 1, 3);
    driver.ClickCell(f.sgrConName, 1, 2);
    driver.Type(f.sgrConName, first);
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています。");
    driver.ClickCell(f.sgrConName, 1, 4);
    EXPECT_EQ(f.sgrConName.Row(), 2);
    EXPECT_EQ(f.sgrConName.Cells(1, 2), second);
    EXPECT_EQ(f.Data->ShiyoTypes.ConTypeNames[1].str(), second);
    driver.PressKey(f.sgrConName, ui::VK_ESCAPE);
    EXPECT_EQ(f.sgrConName.Cells(1, 2), second);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// FCLONG and then FCLONGER on the next row gave two concrete types named
// FCLONG: the taken-name check saw the whole text, the store cut it to the
// 6 bytes a type keeps. A name longer than that is refused now, by Enter and
// by a click elsewhere, saying how long a name may be, and stays in its cell
// to be shortened; Esc gives it up.
TEST_F(ShiyoLeaveTest, AConcreteTypeNameTooLongIsToldAndKeptToBeShortened) {
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "a click");
    Show([&](TShiyo& f) {
      driver.ClickCell(f.sgrConName, 1, 1);
      driver.Type(f.sgrConName, "FCLONG");
      driver.PressKey(f.sgrConName, ui::VK_RETURN);
      ASSERT_EQ(f.Data->ShiyoTypes.ConTypeNames[0].str(), "FCLONG");
      driver.ClickCell(f.sgrConName, 1, 2);
      driver.Type(f.sgrConName, "FCLONGER");
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
      if (enter) driver.PressKey(f.sgrConName, ui::VK_RETURN);
      else driver.ClickCell(f.sgrConName, 1, 4);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.sgrConName.Row(), 2);
      EXPECT_EQ(f.sgrConName.Cells(1, 2), "FCLONGER");
      EXPECT_EQ(f.Data->ShiyoTypes.ConTypeNames[1].str(), "");
      driver.PressKey(f.sgrConName, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrConName.Cells(1, 2), "");
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// The joint reinforcement dialog: a bar cell left by a click on another
// cell, and a bound left by Tab, are stored; a text that names no bar is
// refused aloud with the cursor kept.
TEST_F(ShiyoLeaveTest, TheJointDialogsCellsAndBoundsAreStoredOnLeaving) {
  Show([&](TShiyo& f) {
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      driver.ClickCell(d.sgrHokyoF2, 1, 4);
      driver.Type(d.sgrHokyoF2, "13");
      driver.ClickCell(d.sgrHokyoF2, 1, 5);
      EXPECT_EQ(ShiyoFgHokyo[0].VertB2.Dia1, 2);
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 4), "D13");

      driver.ClickCell(d.sgrHokyoF2, 1, 4);
      driver.Type(d.sgrHokyoF2, "X");
      driver.Answer(ui::mrOk, kNoSuchBar);
      driver.PressKey(d.sgrHokyoF2, ui::VK_TAB);
      EXPECT_EQ(d.ActiveControl(), &d.sgrHokyoF2);
      EXPECT_EQ(d.sgrHokyoF2.Row(), 4);
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 4), "D13");

      driver.Click(d.edHokyo22);
      driver.PressKey(d.edHokyo22, 'A', ui::ssCtrl);
      driver.Type(d.edHokyo22, "1.5");
      driver.PressKey(d.edHokyo22, ui::VK_TAB);
      EXPECT_EQ(ShiyoFgHokyo[0].Upper2, 1.5f);
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// A grade name typed into 規格入力's grid and the window closed (はい) was
// lost without a word: only 規格入力終了 read the grid. The close now ends
// the grade input as 規格入力終了 does, asking how far it applies.
TEST_F(ShiyoLeaveTest, AGradeNameTypedAndTheWindowClosedIsKept) {
  Show([&](TShiyo& f) {
    TypeFootingGrade(f, "SD390");
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
    f.Close();  // the title bar's close
  });
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
  Show([&](TShiyo& f) {
    driver.Click(f.btF);
    EXPECT_EQ(f.sgrShiyoBase.Cells(3, 0), "SD390");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// 規格入力終了 clicked while a cell was being typed into hid the grid with
// its editor still open; the next 規格入力, on a page without grade names,
// emptied the rows, but the editor came back showing SD390, what was typed
// next went after it, and 規格入力終了 applied the cell, not what it showed.
// The editor now ends with the grade input, however it ends: by its button,
// or by the close, which ends it too and here stays in the window (the save
// into the project fails). The grid shows what it holds.
TEST_F(ShiyoLeaveTest, TheGradeInputEndsItsCellEditorWithIt) {
  for (const bool byClose : {false, true}) {
    SCOPED_TRACE(byClose ? "the close, its save failed" : "規格入力終了");
    TempFolder folder;
    workDir = folder.path() + "/";
    // A folder where the type file goes: the save into the project cannot be done.
    if (byClose) {
      ASSERT_TRUE(platform::fs::ForceDirectories(workDir + kShiyoTypeFile));
    }
    Show([&](TShiyo& f) {
      TypeFootingGrade(f, "SD390");
      if (byClose) {
        driver.Answer(ui::mrYes, kSaveProject);
        driver.Answer(ui::mrOk, "データの保存に失敗しました。");
        ASSERT_FALSE(f.CloseQuery());
        ASSERT_TRUE(platform::fs::RemoveFolder(workDir + kShiyoTypeFile));
      } else {
        driver.Click(f.btKikaku);
      }
      EXPECT_EQ(f.btKikaku.Caption(), "規格入力");
      EXPECT_EQ(f.Data->Cell(1, 0, 0).F.GradeName.str(), "SD390");

      driver.Click(f.btG);
      driver.Answer(ui::mrNo, "規格を表示しますか？");
      driver.Click(f.btKikaku);
      EXPECT_FALSE(f.sgrkikakuInput.EditorMode());
      EXPECT_EQ(f.sgrkikakuInput.Cells(1, 1), "");
      driver.ClickCell(f.sgrkikakuInput, 1, 1);
      driver.Type(f.sgrkikakuInput, "SD345");
      EXPECT_EQ(f.sgrkikakuInput.Cells(1, 1), "SD345");
      driver.Answer(ui::mrNo, "この規格をすべての部位に適用してもいいですか？");
      driver.Click(f.btKikaku);
      EXPECT_EQ(f.Data->Cell(1, 0, 0).G.GradeName.str(), "SD345");
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// A name typed into 文字列追加 and left by Tab, a click or the close kept
// showing while the grade list never got it (Enter alone added it). Every
// way out now adds it as Enter does; after Esc the field shows no name the
// list lacks once it is left. Saved (はい) and reopened, the list has it.
TEST_F(ShiyoLeaveTest, ANameLeftInTheGradeListFieldIsAdded) {
  enum class ListWay { Tab, Click, Esc, Close };
  const struct {
    const char* name;
    ListWay way;
  } ways[] = {{"Tab", ListWay::Tab}, {"a click", ListWay::Click}, {"Esc", ListWay::Esc}, {"the close", ListWay::Close}};
  auto listed = [](TShiyo& f, const std::string& name) {
    for (int i = 0; i < f.ListBox1.Items.Count(); ++i)
      if (f.ListBox1.Items[i] == name) return true;
    return false;
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.name);
    TempFolder folder;
    workDir = folder.path() + "/";
    std::string shown;  // what the field shows as it is left
    Show([&](TShiyo& f) {
      driver.Click(f.BitBtn7);
      driver.Type(f.Edit2, "SD685");
      driver.Answer(ui::mrYes, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
      switch (w.way) {
        case ListWay::Tab: driver.PressKey(f.Edit2, ui::VK_TAB); break;
        case ListWay::Click: driver.Click(f.Edit1); break;
        case ListWay::Esc: driver.PressKey(f.Edit2, ui::VK_ESCAPE); break;
        case ListWay::Close: break;
      }
      shown = f.Edit2.Text();
      if (w.way == ListWay::Tab || w.way == ListWay::Click) {
        EXPECT_FALSE(f.Edit2.Focused());
        EXPECT_TRUE(listed(f, "SD685"));
      }
      f.Close();
      if (w.way != ListWay::Esc) {
        EXPECT_EQ(f.Data->GradeList.back(), "SD685");
      }
      // Leaving the field again adds nothing twice.
      int count = 0;
      for (const std::string& item : f.Data->GradeList) count += item == "SD685";
      EXPECT_LE(count, 1);
    });
    driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
    Show([&](TShiyo& f) {
      EXPECT_TRUE(shown.empty() || listed(f, shown)) << shown;
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// A grade longer than the 10 bytes of the list's records was listed whole
// and saved cut ("SD685-ABCDE" as "SD685-ABCD", another grade), without a
// word. It is told with the limit by Enter and by Tab; the field keeps it,
// selected, to be shortened, and the list never gets it.
TEST_F(ShiyoLeaveTest, AGradeLongerThanTheListKeepsIsToldAndStays) {
  Show([&](TShiyo& f) {
    driver.Click(f.BitBtn7);
    const std::size_t count = f.Data->GradeList.size();
    driver.Type(f.Edit2, "SD685-ABCDE");  // 11 bytes
    for (int key : {ui::VK_RETURN, ui::VK_TAB}) {
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, "名称は半角１０文字（全角５文字）以内で入力して下さい");
      driver.PressKey(f.Edit2, key);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.Edit2.Focused());
      EXPECT_EQ(f.Edit2.SelText(), "SD685-ABCDE");
      EXPECT_EQ(f.Data->GradeList.size(), count);
    }
    driver.PressKey(f.Edit2, ui::VK_END);
    driver.PressKey(f.Edit2, ui::VK_BACK);
    driver.PressKey(f.Edit2, ui::VK_RETURN);
    ASSERT_EQ(f.Data->GradeList.size(), count + 1);
    EXPECT_EQ(f.Data->GradeList.back(), "SD685-ABCD");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// The joint dialog's bound abc stays to be mended: every way out and the
// dialog's close told it again, so only emptying it got out. Esc gives it
// up, without a word: the bound shows as stored and the dialog closes at
// once. In the window, Esc gives up a designated name typed, 大C's formula
// and a name typed into 文字列追加 (which the list then never gets) the
// same way.
TEST_F(ShiyoLeaveTest, EscGivesUpWhatWasTypedAndTheWayOutGoesOn) {
  Show([&](TShiyo& f) {
    const std::size_t boxes = driver.Boxes().size();
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      driver.Click(d.edHokyo22);
      ASSERT_NO_FATAL_FAILURE(
          test::TypeRefusedByTab(driver, d.edHokyo22, "abc", "'abc' は有効な浮動小数点数ではありません。"));
      driver.PressKey(d.edHokyo22, ui::VK_ESCAPE);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(d.edHokyo22.Text(), Num_Str2(ShiyoFgHokyo[0].Upper2));
      EXPECT_TRUE(d.edHokyo22.Focused());
      form.Close();
      EXPECT_EQ(form.ModalResult(), ui::mrCancel);
      if (form.ModalResult() == ui::mrNone) d.edHokyo22.SetText("");
    });
    driver.Click(f.btnHokyoF);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);

    driver.Click(f.btFG);
    driver.Click(f.BitBtn7);  // the coefficient panel, with 文字列追加
    for (ui::TEdit* field : {&f.Edit1, &f.Edit3, &f.Edit2}) {
      SCOPED_TRACE(field->Name);
      const std::string stored = field->Text();
      driver.Click(*field);
      driver.PressKey(*field, 'A', ui::ssCtrl);
      driver.Type(*field, "C*2");
      driver.PressKey(*field, ui::VK_ESCAPE);
      EXPECT_EQ(field->Text(), stored);
      driver.PressKey(*field, ui::VK_TAB);
    }
    EXPECT_EQ(f.Data->DesignatedName(kShiyoPageFG, 0, 0).str(), "");
    EXPECT_EQ(f.Data->BigCFormulaFG[0].str(), "");
    for (const std::string& item : f.Data->GradeList) EXPECT_NE(item, "C*2");
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}


// A name typed into the page or specification copy list and left without a
// choice from the list was dropped without a word (the list read its caption
// again). A name of the list now copies as choosing it does, by Enter, Tab or
// a click; another text is told and the list reads its caption, selected,
// with the cursor kept.
TEST_F(ShiyoLeaveTest, ANameTypedIntoACopyListCopiesOrIsRefusedAloud) {
  Show([&](TShiyo& f) {
    driver.Click(f.btPtn3);
    f.Data->DesignatedName(kShiyoPageC, 2, 1) = "C1";
    driver.Click(f.btC);  // lists the page's designated names
    for (ui::TComboBox* list : {&f.cbShiyoCopy, &f.cbPageCopy}) {
      SCOPED_TRACE(list->Name);
      const bool spec = list == &f.cbShiyoCopy;
      const std::string caption = spec ? "仕様コピー" : "ページコピー";
      driver.Click(*list);
      list->SelectAll();
      driver.Type(*list, "仕様9");
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, spec ? "「仕様9」は仕様の一覧にありません。コピー元の仕様を一覧から選んでください。"
                                   : "「仕様9」は指定名称の一覧にありません。コピー元のページを一覧から選んでください。");
      driver.Click(f.Edit1);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(list->Focused());
      EXPECT_EQ(list->Text(), caption);

      const std::string item = spec ? "仕様1" : "C1";
      driver.Type(*list, item);
      driver.Answer(ui::mrNo, "のデータをコピーしてもよろしいですか？");
      driver.PressKey(*list, ui::VK_TAB);
      EXPECT_EQ(driver.Boxes().size(), boxes + 2) << "the copy's question";
      EXPECT_FALSE(list->Focused());
      EXPECT_EQ(list->Text(), caption);
    }
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// Specification names typed while 仕様名変更 is open and the window closed
// (はい) were lost: only 変更終了 took them. The close now ends the change as
// 変更終了 does.
TEST_F(ShiyoLeaveTest, ASpecificationNameTypedAndTheWindowClosedIsKept) {
  Show([&](TShiyo& f) {
    driver.Click(f.Button1);
    ASSERT_TRUE(f.sgrShiyoName.Visible());
    driver.ClickCell(f.sgrShiyoName, 0, 1);
    driver.Type(f.sgrShiyoName, "一般");
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
    f.Close();
  });
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
  Show([&](TShiyo& f) {
    EXPECT_EQ(f.btPtn2.Caption(), "一般");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// A specification name longer than the 20 bytes a name keeps was cut
// without a word by 変更終了 and by the close, while the list of names
// showed it whole. It is told now, saying how long a name may be, and the
// list stays open with the cursor on it, to be shortened.
TEST_F(ShiyoLeaveTest, ASpecificationNameTooLongIsToldAndKeptToBeShortened) {
  Show([&](TShiyo& f) {
    const std::string caption = f.btPtn2.Caption();
    driver.Click(f.Button1);
    driver.ClickCell(f.sgrShiyoName, 0, 1);
    driver.Type(f.sgrShiyoName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "名称は半角２０文字（全角１０文字）以内で入力して下さい");
    driver.Click(f.Button1);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(f.sgrShiyoName.Visible());
    EXPECT_EQ(f.sgrShiyoName.Row(), 1);
    EXPECT_EQ(f.sgrShiyoName.Cells(0, 1), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(f.btPtn2.Caption(), caption);
    driver.Answer(ui::mrOk, "名称は半角２０文字（全角１０文字）以内で入力して下さい");
    EXPECT_FALSE(f.CloseQuery());
    EXPECT_EQ(driver.Boxes().size(), boxes + 2);
    EXPECT_TRUE(f.sgrShiyoName.Focused());
    driver.Type(f.sgrShiyoName, "ABCDEFGHIJKLMNOPQRST");  // over the name, selected
    driver.Click(f.Button1);
    EXPECT_FALSE(f.sgrShiyoName.Visible());
    EXPECT_EQ(f.btPtn2.Caption(), "ABCDEFGHIJKLMNOPQRST");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

}  // namespace
}  // namespace vorn::test
