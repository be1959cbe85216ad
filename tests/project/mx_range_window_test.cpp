// The input initial values window driven as the estimator uses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "app/initial_values_files.h"
#include "app/program_tables.h"
#include "project/mx_range.h"
#include "project/old_files.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/refused_entry.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::ValueAt;

class MxRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new project: the built-in defaults as project creation sets them.
    std::memset(&RangeMax, 0, sizeof RangeMax);
    std::memset(&BarKikaku, 0, sizeof BarKikaku);
    std::memset(&RangeBelow, 0, sizeof RangeBelow);
    SetRangeMaxDefaults(true);
  }
  // Shows the window; the script runs while it is open; the closing question
  // of the shared copy is answered with `shared`.
  void Show(const std::function<void(TMxRange&)>& script, ui::TModalResult shared = ui::mrNo) {
    TMxRange form(work.path() + "/", prog.path() + "/");
    driver.OnModal("MxRange", [&](ui::TForm&) {
      driver.Activate(form);
      script(form);
      driver.Answer(shared, "この入力初期値データを共有データとして保存しますか？");
      driver.Click(form.btEnd);
    });
    form.ShowModal();
  }
  void Page(TMxRange& f, int index) {
    f.pcMxRange.SetActivePageIndex(index);
    f.pcMxRangeChange(&f.pcMxRange);
  }
  void EnterCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
    driver.ClickCell(grid, col, row);
    driver.Type(grid, text);
    driver.PressKey(grid, ui::VK_RETURN);
  }
  // The floating edit of the bar grid on a cell, a text typed and Enter.
  void EnterBar(TMxRange& f, int col, int row, const std::string& text) {
    ui::TEdit& edit = col == 1 ? f.edKei : f.edWeight;
    // The edit lies over the current cell: a click there goes into the edit.
    bool onCell = edit.Visible() && f.sgrIronKind.Col() == col && f.sgrIronKind.Row() == row;
    if (!onCell) driver.ClickCell(f.sgrIronKind, col, row);
    EXPECT_TRUE(edit.Visible());
    edit.SetText("");
    driver.Type(edit, text);
    driver.PressKey(edit, ui::VK_RETURN);
  }
  void EnterEdit(ui::TEdit& edit, const std::string& text) {
    edit.SetText("");
    driver.Type(edit, text);
    driver.PressKey(edit, ui::VK_RETURN);
  }

  test::TempFolder work, prog;
  ui::testing::UiDriver driver;
};

TEST_F(MxRangeTest, ANewProjectShowsTheStandardBarsKindsAndSubBaseItems) {
  Show([this](TMxRange& f) {
    EXPECT_EQ(f.Caption(), "入力初期値設定");
    EXPECT_EQ(f.tsGirder.Caption(), "4　梁");
    EXPECT_EQ(f.sgrKataName.Cells(1, 1), "普通型枠");
    EXPECT_EQ(f.sgrKataName.Cells(1, 5), "型枠Ｂ＊");
    EXPECT_EQ(f.sgrKataName.Cells(1, 6), "");
    Page(f, 1);
    EXPECT_EQ(f.sgrIronKind.Cells(1, 1), "D10");
    EXPECT_EQ(f.sgrIronKind.Cells(2, 1), "   0.560");
    EXPECT_EQ(f.sgrIronKind.Cells(1, 9), "D35");
    EXPECT_EQ(f.sgrIronKind.Cells(2, 9), "   7.510");
    EXPECT_EQ(f.sgrIronKind.Cells(1, 10), "");
    EXPECT_TRUE(f.edKei.Visible()) << "the name edit opens on row 10";
    Page(f, 2);
    EXPECT_EQ(f.sgrBelowReg.Cells(1, 1), "捨コン");
    EXPECT_EQ(f.sgrBelowReg.Cells(1, 3), "ﾗｯﾌﾟﾙ");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.sgrBelowReg.Cells(2, i), "m3");
    EXPECT_EQ(f.sgrBelowReg.Cells(2, 4), "");
    EXPECT_EQ(f.sgrBelow.Cells(0, 0), "名称 【基礎下】");
  });
  // No to the shared copy: the work copies are written all the same.
  const std::string range = test::ReadBytes(work / "RangeMaxNew2.vrn");
  ASSERT_EQ(range.size(), 1944u);
  EXPECT_EQ(range.substr(5 * 9, 4), "\x03" "D35");
  EXPECT_EQ(ValueAt<float>(range, 508 + 4 * 2), 0.995f);
  EXPECT_EQ(range.substr(912, 9), "\x08普通型枠");
  EXPECT_EQ(ValueAt<float>(range, 1844 + 4 * 4), 0.05f);
  EXPECT_EQ(test::ReadBytes(work / "ReinBarTypeNew2.vrn").size(), 1100u);
  EXPECT_EQ(test::ReadBytes(work / "RangeBelowItem.vrn").size(), 1350u);
  EXPECT_FALSE(platform::fs::FileExists(prog / "RangeMaxNew2.vrn"));
}

TEST_F(MxRangeTest, YesToTheSharedCopyWritesTheProgramFolderToo) {
  Show([](TMxRange&) {}, ui::mrYes);
  EXPECT_EQ(test::ReadBytes(prog / "RangeMaxNew2.vrn"), test::ReadBytes(work / "RangeMaxNew2.vrn"));
  EXPECT_EQ(test::ReadBytes(prog / "RangeBelowItem.vrn"), test::ReadBytes(work / "RangeBelowItem.vrn"));
}

TEST_F(MxRangeTest, BarNamesAreComparedWithTheRowsAboveOnly) {
  Show([this](TMxRange& f) {
    Page(f, 1);
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています。");
    EnterBar(f, 1, 12, "D13");
    EXPECT_TRUE(BarNames[12].empty());
    BarNames[1] = "";
    EnterBar(f, 1, 1, "D13");
    EXPECT_EQ(BarNames[1].str(), "D13");
    EXPECT_TRUE(f.edWeight.Visible()) << "Enter moves on to the weight";
    driver.Answer(ui::mrOk, "-99.99 から 99.99 までです。");
    EnterBar(f, 2, 12, "100");
    EXPECT_EQ(BarWeights[12], 0.0f);
    EnterBar(f, 2, 12, "8.5");
    EXPECT_EQ(BarWeights[12], 8.5f);
    EXPECT_EQ(f.sgrIronKind.Cells(2, 12), "   8.500");
  });
  EXPECT_EQ(driver.Boxes().size(), 3u);  // the last is the shared-copy question
}

// The name edit of the bar rows stopped at 4 bytes: "D12.7" typed became
// "D12." and was registered so, a 12 mm bar by its name. A name longer than
// the table keeps is refused naming the length and stays in the edit to be
// shortened; one of 4 bytes is taken whole.
TEST_F(MxRangeTest, ABarNameLongerThanTheTableKeepsIsRefusedNamingTheLength) {
  Show([this](TMxRange& f) {
    Page(f, 1);
    driver.Answer(ui::mrOk, "径の名称は半角4文字（全角2文字）以内で入力して下さい");
    EnterBar(f, 1, 10, "D12.7");
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(BarNames[10].empty());
    EXPECT_EQ(f.sgrIronKind.Cells(1, 10), "");
    EXPECT_EQ(f.edKei.Text(), "D12.7");
    EXPECT_TRUE(f.edKei.Focused());
    EnterBar(f, 1, 10, "D9.5");
    EXPECT_EQ(BarNames[10].str(), "D9.5");
    EXPECT_EQ(f.sgrIronKind.Cells(1, 10), "D9.5");
    EXPECT_TRUE(f.edWeight.Visible()) << "Enter moves on to the weight";

    // Left by Tab, the name is refused the same way and kept with the caret
    // after it, where one Backspace shortens it.
    driver.ClickCell(f.sgrIronKind, 1, 11);
    f.edKei.SetText("");
    driver.Type(f.edKei, "D8.55");
    driver.Answer(ui::mrOk, "径の名称は半角4文字（全角2文字）以内で入力して下さい");
    driver.PressKey(f.edKei, ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_TRUE(f.edKei.Focused());
    EXPECT_EQ(f.edKei.Text(), "D8.55");
    driver.PressKey(f.edKei, ui::VK_BACK);
    driver.PressKey(f.edKei, ui::VK_TAB);
    EXPECT_EQ(BarNames[11].str(), "D8.5");
  });
  EXPECT_EQ(driver.Boxes().size(), 3u);  // the last is the shared-copy question
}

// A bar name longer than the table keeps, or a count beyond 9999, stays in
// its box to be mended: every way out refused it again, the close too. Esc
// gives it up: the box shows what is stored, without a word, and the close
// goes through.
TEST_F(MxRangeTest, EscGivesUpARefusedTextAndTheCloseGoesThrough) {
  struct Case {
    const char* name;
    int page;
    const char* typed;
    const char* message;
    const char* stored;
  } cases[] = {
      {"a bar name", 1, "D12.7", "径の名称は半角4文字（全角2文字）以内で入力して下さい", ""},
      {"a count", 3, "10000", "0 から 9999 までです。", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TMxRange& f) {
      Page(f, c.page);
      ui::TEdit& edit = c.page == 1 ? f.edKei : f.edHonH1;
      // The bar grid's edit may lie over the cell already.
      const bool onCell = edit.Visible() && f.sgrIronKind.Col() == 1 && f.sgrIronKind.Row() == 10;
      if (c.page == 1 && !onCell) driver.ClickCell(f.sgrIronKind, 1, 10);
      else driver.Click(edit);
      ASSERT_NO_FATAL_FAILURE(test::TypeRefusedByTab(driver, edit, c.typed, c.message));
      driver.PressKey(edit, ui::VK_ESCAPE);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(edit.Text(), c.stored);
      EXPECT_TRUE(edit.Focused());
    });
    EXPECT_EQ(driver.Boxes().size(), boxes + 2) << "then only the shared-copy question";
    EXPECT_TRUE(BarNames[10].empty());
    EXPECT_EQ(RangeMax.HonH[0], 0);
  }
}

// A formwork kind or bar renamed to a name a row above holds was told and
// then stored empty: the kind's or bar's name was lost, the cursor moving on.
// Both are refused now: the row keeps its name, shown again and selected,
// and the cursor stays.
TEST_F(MxRangeTest, ANameThatARowAboveHoldsKeepsTheRowsName) {
  Show([this](TMxRange& f) {
    const std::string kind = f.sgrKataName.Cells(1, 2);
    ASSERT_FALSE(kind.empty());
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています");
    EnterCell(f.sgrKataName, 1, 2, f.sgrKataName.Cells(1, 1));
    EXPECT_EQ(KataNames[1].str(), kind);
    EXPECT_EQ(f.sgrKataName.Cells(1, 2), kind);
    EXPECT_EQ(f.sgrKataName.Row(), 2);
    driver.Type(f.sgrKataName, "鋼製型枠");  // the name shown is selected: replaced
    driver.PressKey(f.sgrKataName, ui::VK_RETURN);
    EXPECT_EQ(KataNames[1].str(), "鋼製型枠");

    Page(f, 1);
    EnterBar(f, 1, 12, "D99");
    ASSERT_EQ(BarNames[12].str(), "D99");
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています。");
    EnterBar(f, 1, 12, BarNames[1].str());
    EXPECT_EQ(BarNames[12].str(), "D99");
    EXPECT_EQ(f.edKei.Text(), "D99");
    EXPECT_TRUE(f.edKei.Focused());
  });
}

// Row 2's formwork kind typed into row 1 was taken: the check compared the
// rows above only, and two kinds had one name, a list naming either by it
// the first. Every other row is compared now, below as above: the row
// keeps its name, told, and the cursor stays on it.
TEST_F(MxRangeTest, ANameThatARowBelowHoldsIsRefusedAsOneAboveIs) {
  Show([this](TMxRange& f) {
    const std::string first = f.sgrKataName.Cells(1, 1);
    const std::string second = f.sgrKataName.Cells(1, 2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています");
    driver.ClickCell(f.sgrKataName, 1, 1);
    // The cursor's own cell opens on the click: its text selected whole.
    if (f.sgrKataName.EditorMode()) driver.PressKey(f.sgrKataName, 'A', ui::ssCtrl);
    driver.Type(f.sgrKataName, second);
    driver.PressKey(f.sgrKataName, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(KataNames[0].str(), first);
    EXPECT_EQ(f.sgrKataName.Cells(1, 1), first);
    EXPECT_EQ(f.sgrKataName.Row(), 1);
    // The row's own name is no other row's: typed again, it is taken.
    driver.Type(f.sgrKataName, first);
    driver.PressKey(f.sgrKataName, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(KataNames[0].str(), first);
  });
}

// Tab out of a formwork kind renamed to a name a row above holds is
// refused as Enter is: told, the cursor stays on the row, which keeps its
// name.
TEST_F(MxRangeTest, ANameThatARowAboveHoldsIsRefusedWhenLeftByTab) {
  Show([this](TMxRange& f) {
    const std::string kind = f.sgrKataName.Cells(1, 2);
    ASSERT_FALSE(kind.empty());
    driver.ClickCell(f.sgrKataName, 1, 2);
    driver.Type(f.sgrKataName, f.sgrKataName.Cells(1, 1));
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています");
    driver.PressKey(f.sgrKataName, ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(ui::testing::UiDriver::HasFocus(f.sgrKataName));
    EXPECT_EQ(f.sgrKataName.Row(), 2);
    EXPECT_EQ(KataNames[1].str(), kind);
    EXPECT_EQ(f.sgrKataName.Cells(1, 2), kind);
  });
}

// A name longer than its record keeps was shown whole and stored cut
// without a word: formwork kinds typed ABCDEFGHIJ and ABCDEFGHXY on two rows
// both became ABCDEFGH, a grade SD345ABCDEFG became SD345ABCDE. Such a name
// is refused now, by Enter and by Tab, saying how long a name may be; it
// stays in its cell to be shortened, Esc gives it up, and a name that fits
// is taken.
TEST_F(MxRangeTest, ANameLongerThanItsRecordIsRefusedAndKeptToBeShortened) {
  const struct {
    const char* name;
    int page, col, row;
    const char* typed;
    const char* message;
    const char* fits;
  } cases[] = {
      {"型枠種類", 0, 1, 6, "ABCDEFGHIJ", "名称は半角８文字（全角４文字）以内で入力して下さい", "ABCDEFGH"},
      // 8 letters of 9 bytes, and six full-width letters: "名称は８文字以内"
      // was not true of them; the limit in half- and full-width letters is.
      {"型枠種類", 0, 1, 6, "KABCDEFあ", "名称は半角８文字（全角４文字）以内で入力して下さい", "KABCDEFG"},
      {"型枠種類", 0, 1, 6, "あいうえおか", "名称は半角８文字（全角４文字）以内で入力して下さい", "あいうえ"},
      {"規格", 1, 3, 4, "SD345ABCDEFG", "名称は半角１０文字（全角５文字）以内で入力して下さい", "SD345ABCDE"},
      {"捨コン・地業などの名称", 2, 1, 4, "砂利地業ＡＢＣ", "名称は半角１０文字（全角５文字）以内で入力して下さい", "砂利地業Ａ"},
  };
  for (const auto& c : cases) {
    for (const int key : {ui::VK_RETURN, ui::VK_TAB}) {
      SCOPED_TRACE(std::string(c.name) + (key == ui::VK_RETURN ? ", Enter" : ", Tab"));
      SetUp();
      for (const char* file : {"RangeMaxNew2.vrn", "ReinBarTypeNew2.vrn", "RangeBelowItem.vrn"})
        platform::fs::DeleteFile(work / file);
      Show([&](TMxRange& f) {
        Page(f, c.page);
        ui::TStringGrid* grid = c.page == 0 ? &f.sgrKataName : c.page == 2 ? &f.sgrBelowReg : nullptr;
        ui::TWinControl& field = grid ? static_cast<ui::TWinControl&>(*grid) : f.edWeight;
        auto shown = [&] { return grid ? grid->Cells(c.col, c.row) : f.edWeight.Text(); };
        auto stored = [&] {
          return c.page == 0 ? KataNames[c.row - 1].str() : c.page == 1 ? BarKikaku[c.row].str()
                                                                         : RangeBelow.Names[c.row - 1].str();
        };
        auto type = [&](const std::string& text) {
          if (grid) {
            driver.ClickCell(*grid, c.col, c.row);
            driver.Type(*grid, text);
          } else {
            // The edit may lie over the cell already.
            if (!f.edWeight.Visible() || f.sgrIronKind.Col() != c.col || f.sgrIronKind.Row() != c.row)
              driver.ClickCell(f.sgrIronKind, c.col, c.row);
            f.edWeight.SetText("");
            driver.Type(f.edWeight, text);
          }
        };
        type(c.typed);
        const std::size_t boxes = driver.Boxes().size();
        driver.Answer(ui::mrOk, c.message);
        driver.PressKey(field, key);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(shown(), c.typed);
        EXPECT_TRUE(ui::testing::UiDriver::HasFocus(field));
        EXPECT_EQ(stored(), "");
        driver.PressKey(field, ui::VK_ESCAPE);
        EXPECT_EQ(shown(), "");
        type(c.fits);
        driver.PressKey(field, key);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(stored(), c.fits);
      });
    }
  }
}

TEST_F(MxRangeTest, AnEmptyGradeTakesTheGradeAboveExceptOnTheFirstRow) {
  Show([this](TMxRange& f) {
    Page(f, 1);
    EnterBar(f, 3, 4, "SD345");
    EnterBar(f, 3, 5, "");
    EXPECT_EQ(BarKikaku[5].str(), "SD345");
    EnterBar(f, 3, 1, "");
    EXPECT_TRUE(BarKikaku[1].empty());
    // Delete empties a grade whatever stands above it.
    driver.ClickCell(f.sgrIronKind, 3, 5);
    driver.PressKey(f.edWeight, ui::VK_DELETE);
    EXPECT_TRUE(BarKikaku[5].empty());
  });
}

TEST_F(MxRangeTest, EmptyingAFormworkKindMovesTheLaterKindsUpWhenNothingNamesThemByNumber) {
  Show([this](TMxRange& f) {
    EnterCell(f.sgrKataName, 1, 2, " ");
    f.sgrKataName.SetCells(1, 2, "");
    driver.ClickCell(f.sgrKataName, 1, 2);
    driver.PressKey(f.sgrKataName, ui::VK_RETURN);
    EXPECT_TRUE(KataNames[1].empty());
    f.btEnd.SetFocus();  // leaving the grid compacts the list
    driver.ProcessEvents();
    EXPECT_EQ(KataNames[1].str(), "打放型枠");
    EXPECT_EQ(KataNames[3].str(), "型枠Ｂ＊");
    EXPECT_TRUE(KataNames[4].empty());
    EXPECT_EQ(f.sgrKataName.Cells(1, 2), "打放型枠");
    driver.Answer(ui::mrOk, "同じ名称がすでに登録されています");
    EnterCell(f.sgrKataName, 1, 6, "普通型枠");
    EXPECT_TRUE(KataNames[5].empty());
  });
}

TEST_F(MxRangeTest, AProjectWithMemberListsKeepsTheNumbersOfItsFormworkKinds) {
  test::WriteBytes(work / "SecNumLstNew2.vrn", std::string(824, '\0'));
  Show([this](TMxRange& f) {
    f.sgrKataName.SetCells(1, 2, "");
    driver.ClickCell(f.sgrKataName, 1, 2);
    driver.Answer(ui::mrOk, "抹消できません");
    driver.PressKey(f.sgrKataName, ui::VK_RETURN);
    EXPECT_EQ(KataNames[1].str(), "曲面型枠");
    EXPECT_EQ(f.sgrKataName.Cells(1, 2), "曲面型枠");
    // The last kind can go: no number changes.
    f.sgrKataName.SetCells(1, 5, "");
    driver.ClickCell(f.sgrKataName, 1, 5);
    driver.PressKey(f.sgrKataName, ui::VK_RETURN);
    EXPECT_TRUE(KataNames[4].empty());
  });
}

TEST_F(MxRangeTest, WebBarDepthsAreLinkedAndUnknownBarNamesAreRefusedAloud) {
  RangeMax.KeiH[0] = 2;
  Show([this](TMxRange& f) {
    Page(f, 3);
    EXPECT_EQ(f.edKeiH1.Text(), "D13");
    EnterEdit(f.edMx1, "1.2");
    EXPECT_EQ(f.edMm2.Text(), "1.20");
    EXPECT_EQ(RangeMax.Mm[1], 1.2f);
    EXPECT_EQ(RangeMax.Mx[0], 1.2f);
    // A refused depth: the message, and the edit shows what is stored.
    driver.Answer(ui::mrOk);
    EnterEdit(f.edMx1, "x");
    EXPECT_EQ(f.edMx1.Text(), "1.20");
    EXPECT_EQ(RangeMax.Mx[0], 1.2f);
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    EnterEdit(f.edKeiH1, "X99");
    EXPECT_EQ(RangeMax.KeiH[0], 2);
    EXPECT_EQ(f.edKeiH1.Text(), "D13");
    EXPECT_TRUE(f.edKeiH1.Focused());
    EnterEdit(f.edKeiH1, "D22");
    EXPECT_EQ(RangeMax.KeiH[0], 5);
    driver.Answer(ui::mrOk, "0 から 9999 までです。");
    EnterEdit(f.edHabaH, "10000");
    EnterEdit(f.edHabaH, "300");
    EXPECT_EQ(RangeMax.HabaH, 300);
  });
  EXPECT_EQ(ValueAt<std::int32_t>(test::ReadBytes(work / "RangeMaxNew2.vrn"), 1888), 5);
}

// Tab selected 腹筋's "D", so 13 typed over it stayed in the edit and was
// gone on reopening. By every route a typed size is kept, and a text that
// names no bar is refused aloud with the edit showing the bar kept.
TEST_F(MxRangeTest, AWebBarSizeTypedByTabOrEnterIsKeptOrRefusedAloud) {
  Show([this](TMxRange& f) {
    Page(f, 3);
    ASSERT_EQ(f.edKeiH1.Text(), "D");
    EnterEdit(f.edMx1, "0.6");  // Enter moves on to 腹筋, the caret after its "D"
    ASSERT_TRUE(f.edKeiH1.Focused());
    EXPECT_EQ(f.edKeiH1.SelText(), "");
    EXPECT_EQ(f.edKeiH1.SelStart(), 1);
    driver.Type(f.edKeiH1, "13");
    driver.PressKey(f.edKeiH1, ui::VK_RETURN);
    EXPECT_EQ(RangeMax.KeiH[0], 2);
    EXPECT_EQ(f.edKeiH1.Text(), "D13");
    EXPECT_TRUE(f.edHonH1.Focused());

    driver.Click(f.edMx1);
    driver.PressKey(f.edMx1, ui::VK_TAB);
    ASSERT_TRUE(f.edKeiH1.Focused());
    EXPECT_EQ(f.edKeiH1.SelText(), "D13");
    driver.Type(f.edKeiH1, "16");
    driver.PressKey(f.edKeiH1, ui::VK_RETURN);
    EXPECT_EQ(RangeMax.KeiH[0], 3);
    EXPECT_EQ(f.edKeiH1.Text(), "D16");

    driver.Click(f.edHonH1);
    driver.PressKey(f.edHonH1, ui::VK_TAB, ui::ssShift);
    ASSERT_TRUE(f.edKeiH1.Focused());
    driver.Type(f.edKeiH1, "D");  // no bar
    driver.PressKey(f.edKeiH1, ui::VK_RETURN);
    EXPECT_EQ(RangeMax.KeiH[0], 0);

    driver.Click(f.edHabaD);  // the caret after its "D"
    driver.Type(f.edHabaD, "10");
    driver.PressKey(f.edHabaD, ui::VK_RETURN);
    EXPECT_EQ(RangeMax.HabaD, 1);
    EXPECT_EQ(driver.Boxes().size(), 0u);

    driver.Click(f.edMx1);
    driver.PressKey(f.edMx1, ui::VK_TAB);
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    driver.Type(f.edKeiH1, "13x");
    driver.PressKey(f.edKeiH1, ui::VK_RETURN);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(RangeMax.KeiH[0], 0);
    EXPECT_EQ(f.edKeiH1.Text(), "D");
    EXPECT_TRUE(f.edKeiH1.Focused());
  });
  const std::string file = test::ReadBytes(work / "RangeMaxNew2.vrn");
  EXPECT_EQ(ValueAt<std::int32_t>(file, 1888), 0);  // KeiH[0]
  EXPECT_EQ(ValueAt<std::int32_t>(file, 1920), 1);  // HabaD: D10
  Show([this](TMxRange& f) {
    Page(f, 3);
    EXPECT_EQ(f.edHabaD.Text(), "D10");
  });
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The ways out of a field of page 4 other than Enter.
enum class Way { Tab, ShiftTab, Click, PageChange, Close };

struct PageFourCase {
  const char* name;
  ui::TEdit TMxRange::*field;
  Way way;
  const char* good;       // stored and shown as `shown`
  const char* shown;
  std::size_t offset;     // where the record file holds the value
  std::int32_t stored;    // what it holds then (a bar row, a count; a depth in hundredths)
  const char* bad;        // refused with `message`
  const char* message;
  const char* kept;       // what the field shows after the refusal
};

// 16 is bar row 3 of the standard bars (D10, D13, D16, ...); 腹筋 row n at
// 1888 + 4(n - 1), 巾止筋 at 1920, the counts at 1904 + 4(n - 1), m未満 of
// row 1 (Mx[1], linked to m以上 of row 2) at 1880.
const PageFourCase kPageFourCases[] = {
    {"腹筋1, Tab", &TMxRange::edKeiH1, Way::Tab, "16", "D16", 1888, 3, "abc", "該当する鉄筋径が登録されていません。", "D"},
    {"腹筋2, Shift+Tab", &TMxRange::edKeiH2, Way::ShiftTab, "D16", "D16", 1892, 3, "D16x", "該当する鉄筋径が登録されていません。", "D"},
    {"腹筋3, a click", &TMxRange::edKeiH3, Way::Click, "16", "D16", 1896, 3, "16x", "該当する鉄筋径が登録されていません。", "D"},
    {"腹筋4, a page change", &TMxRange::edKeiH4, Way::PageChange, "16", "D16", 1900, 3, "abc", "該当する鉄筋径が登録されていません。", "D"},
    {"巾止筋, the close", &TMxRange::edHabaD, Way::Close, "16", "D16", 1920, 3, "abc", "該当する鉄筋径が登録されていません。", "D"},
    {"巾止筋, Tab", &TMxRange::edHabaD, Way::Tab, "16", "D16", 1920, 3, "D99", "該当する鉄筋径が登録されていません。", "D"},
    {"腹筋1, a click", &TMxRange::edKeiH1, Way::Click, "16", "D16", 1888, 3, "abc", "該当する鉄筋径が登録されていません。", "D"},
    {"腹筋1, a page change", &TMxRange::edKeiH1, Way::PageChange, "D16", "D16", 1888, 3, "abc", "該当する鉄筋径が登録されていません。", "D"},
    {"腹筋1, the close", &TMxRange::edKeiH1, Way::Close, "16", "D16", 1888, 3, "abc", "該当する鉄筋径が登録されていません。", "D"},
    // Not bars: the same check on leaving as on Enter (0.8 m is 80 hundredths).
    {"m未満, Shift+Tab", &TMxRange::edMx1, Way::ShiftTab, "0.8", "0.80", 1880, 80, "x", "値を再入力してください", "0.00"},
    {"本, a click", &TMxRange::edHonH1, Way::Click, "3", "3", 1904, 3, "10000", "0 から 9999 までです。", "10000"},
};

// Typed 16 into a web-bar box and left it by Tab or a click: the box
// showed 16, and the record kept no bar (D after a page change or reopening).
// Every way out stores a value that passes and shows it as stored; one that
// fails is told as on Enter and the focus stays in the box.
TEST_F(MxRangeTest, AValueLeftByTabAClickAPageChangeOrTheCloseIsStoredOrRefusedAloud) {
  for (const PageFourCase& c : kPageFourCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto type = [&](TMxRange& f, const char* text) {
      ui::TEdit& edit = f.*c.field;
      driver.Click(edit);
      driver.PressKey(edit, 'A', ui::ssCtrl);
      driver.Type(edit, text);
    };
    auto leave = [&](TMxRange& f) {
      ui::TEdit& edit = f.*c.field;
      switch (c.way) {
        case Way::Tab: driver.PressKey(edit, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(edit, ui::VK_TAB, ui::ssShift); break;
        case Way::Click: driver.Click(f.edMm3); break;
        case Way::PageChange: driver.ClickTab(f.pcMxRange, 4); break;
        case Way::Close: f.Close(); break;  // the title bar's close
      }
    };
    test::TempFolder folder;
    const std::string dir = folder.path() + "/";
    TMxRange form(dir, prog.path() + "/");
    driver.OnModal("MxRange", [&](ui::TForm&) {
      TMxRange& f = form;
      driver.Activate(f);
      Page(f, 3);
      ui::TEdit& edit = f.*c.field;
      const std::size_t boxes = driver.Boxes().size();
      type(f, c.bad);
      driver.Answer(ui::mrOk, c.message);
      leave(f);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(edit.Focused());
      EXPECT_EQ(edit.Text(), c.kept);
      EXPECT_EQ(f.pcMxRange.ActivePageIndex(), 3);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);

      type(f, c.good);
      if (c.way == Way::Close) driver.Answer(ui::mrNo, "共有データとして保存しますか？");
      leave(f);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);  // the close asks its question after
      if (c.way == Way::Close) {
        EXPECT_EQ(f.ModalResult(), ui::mrCancel);
        return;
      }
      EXPECT_FALSE(edit.Focused());
      if (c.way == Way::PageChange) {
        EXPECT_EQ(f.pcMxRange.ActivePageIndex(), 4);
        driver.ClickTab(f.pcMxRange, 3);  // the page shows the record again
      }
      EXPECT_EQ(Trimmed(edit.Text()), c.shown);
      driver.Answer(ui::mrNo, "共有データとして保存しますか？");
      driver.Click(f.btEnd);
    });
    form.ShowModal();
    const std::string file = test::ReadBytes(folder / "RangeMaxNew2.vrn");
    if (c.offset == 1880) {
      EXPECT_EQ(std::lround(ValueAt<float>(file, c.offset) * 100), c.stored);
    } else {
      EXPECT_EQ(ValueAt<std::int32_t>(file, c.offset), c.stored);
    }
    SetUp();
    TMxRange again(dir, prog.path() + "/");
    driver.OnModal("MxRange", [&](ui::TForm&) {
      Page(again, 3);
      EXPECT_EQ(Trimmed((again.*c.field).Text()), c.shown);
      driver.Answer(ui::mrNo, "共有データとして保存しますか？");
      again.Close();
    });
    again.ShowModal();
  }
}

// 0.8 typed into m未満 and the wheel turned over the page tabs: the page
// changed and the depth was lost without a word. The wheel turns no page
// while the field holds the focus; the field keeps the depth, and Tab
// stores it.
TEST_F(MxRangeTest, TheWheelOverThePageTabsLeavesTheFieldBeingTypedInto) {
  Show([this](TMxRange& f) {
    Page(f, 3);
    driver.Click(f.edMx1);
    driver.PressKey(f.edMx1, 'A', ui::ssCtrl);
    driver.Type(f.edMx1, "0.8");
    driver.Wheel(f.pcMxRange, -1);
    EXPECT_EQ(f.pcMxRange.ActivePageIndex(), 3);
    EXPECT_TRUE(f.edMx1.Focused());
    EXPECT_EQ(f.edMx1.Text(), "0.8");
    driver.PressKey(f.edMx1, ui::VK_TAB);
    EXPECT_EQ(Trimmed(f.edMx1.Text()), "0.80");
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// 腹筋 and 巾止筋 holding D13: abc typed and refused on leaving showed D13
// again with the caret after it, so 16 typed next made D1316, refused in
// turn. The bar shown again is selected, whatever way out refused it, and the
// size typed next replaces it.
TEST_F(MxRangeTest, AWebBarShownAgainAfterARefusalIsReplacedByTheNextSize) {
  struct Case {
    const char* name;
    ui::TEdit TMxRange::*field;
    std::int32_t* stored;
    Way way;
    bool enter;  // Enter instead of `way`
  };
  const Case cases[] = {
      {"腹筋1, Tab", &TMxRange::edKeiH1, &RangeMax.KeiH[0], Way::Tab, false},
      {"腹筋2, Shift+Tab", &TMxRange::edKeiH2, &RangeMax.KeiH[1], Way::ShiftTab, false},
      {"腹筋3, a click", &TMxRange::edKeiH3, &RangeMax.KeiH[2], Way::Click, false},
      {"腹筋4, a page change", &TMxRange::edKeiH4, &RangeMax.KeiH[3], Way::PageChange, false},
      {"巾止筋, the close", &TMxRange::edHabaD, &RangeMax.HabaD, Way::Close, false},
      {"巾止筋, Enter", &TMxRange::edHabaD, &RangeMax.HabaD, Way::Tab, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (std::int32_t& bar : RangeMax.KeiH) bar = 2;  // D13
    RangeMax.HabaD = 2;
    const std::size_t told = driver.Boxes().size();
    test::TempFolder folder;  // no record of an earlier case
    TMxRange form(folder.path() + "/", prog.path() + "/");
    driver.OnModal("MxRange", [&](ui::TForm&) {
      TMxRange& f = form;
      driver.Activate(f);
      Page(f, 3);
      ui::TEdit& edit = f.*c.field;
      ASSERT_EQ(edit.Text(), "D13");
      driver.Click(edit);
      driver.PressKey(edit, 'A', ui::ssCtrl);
      driver.Type(edit, "abc");
      driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
      if (c.enter) {
        driver.PressKey(edit, ui::VK_RETURN);
      } else {
        switch (c.way) {
          case Way::Tab: driver.PressKey(edit, ui::VK_TAB); break;
          case Way::ShiftTab: driver.PressKey(edit, ui::VK_TAB, ui::ssShift); break;
          case Way::Click: driver.Click(f.edMm3); break;
          case Way::PageChange: driver.ClickTab(f.pcMxRange, 4); break;
          case Way::Close: f.Close(); break;
        }
      }
      ASSERT_EQ(driver.Boxes().size(), told + 1);
      ASSERT_TRUE(edit.Focused());
      EXPECT_EQ(edit.Text(), "D13");
      driver.Type(edit, "16");
      EXPECT_EQ(edit.Text(), "16");
      driver.PressKey(edit, ui::VK_RETURN);
      EXPECT_EQ(edit.Text(), "D16");
      EXPECT_EQ(*c.stored, 3);  // D16
      EXPECT_EQ(driver.Boxes().size(), told + 1);
      driver.Answer(ui::mrNo, "共有データとして保存しますか？");
      driver.Click(f.btEnd);
    });
    form.ShowModal();
  }
}

TEST_F(MxRangeTest, SubBaseItemsAndShiftDeleteOfAnEntry) {
  for (int j = 0; j < 10; ++j) {
    RangeBelow.Parts[0].Items[j] = 1 + j % 2;
    RangeBelow.Parts[0].Thickness[j] = 0.01f * (j + 1);
  }
  Show([this](TMxRange& f) {
    Page(f, 2);
    driver.Answer(ui::mrOk, "捨コン、地業、ラップルは固定です。変更できません。");
    EnterCell(f.sgrBelowReg, 1, 2, "砂利");
    EXPECT_EQ(RangeBelow.Names[1].str(), "地業");
    EXPECT_EQ(f.sgrBelowReg.Cells(1, 3), "ラップル");
    EnterCell(f.sgrBelowReg, 1, 4, "砕石");
    EnterCell(f.sgrBelowReg, 2, 4, "2");
    EXPECT_EQ(RangeBelow.Units[3], 2);
    EXPECT_EQ(f.sgrBelowReg.Cells(2, 4), "m2");
    // Shift+Del on entry 3: entries 4 ... 10 move up, entry 10 becomes empty.
    f.sgrBelow.SetFocus();  // entering the grid fills it and puts the cursor on row 10
    driver.ProcessEvents();
    EXPECT_EQ(f.sgrBelow.Row(), 10);
    driver.ClickCell(f.sgrBelow, 0, 3);
    driver.PressKey(f.sgrBelow, ui::VK_DELETE, ui::ssShift);
    EXPECT_FLOAT_EQ(RangeBelow.Parts[0].Thickness[2], 0.04f);
    EXPECT_FLOAT_EQ(RangeBelow.Parts[0].Thickness[8], 0.10f);
    EXPECT_EQ(RangeBelow.Parts[0].Items[9], 0);
    EXPECT_EQ(f.sgrBelow.Cells(0, 10), "");
    EnterCell(f.sgrBelow, 0, 10, "4");
    EXPECT_EQ(f.sgrBelow.Cells(0, 10), "砕石");
    EnterCell(f.sgrBelow, 1, 10, "0.15");
    EXPECT_EQ(RangeBelow.Parts[0].Items[9], 4);
    EXPECT_EQ(RangeBelow.Parts[0].Thickness[9], 0.15f);
    // A name that is no number of the table above keeps the item the entry
    // holds, shown again (it emptied the cell).
    const std::string item9 = f.sgrBelow.Cells(0, 9);
    ASSERT_FALSE(item9.empty());
    driver.Answer(ui::mrOk, "上の表の番号で入力してください。");
    EnterCell(f.sgrBelow, 0, 9, "型枠");
    EXPECT_EQ(f.sgrBelow.Cells(0, 9), item9);
    driver.PressKey(f.sgrBelow, ui::VK_ESCAPE);
    EXPECT_EQ(f.sgrBelow.Cells(0, 9), item9);
    // Letters in a thickness cell: one message; the window and its values stay.
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "'abc' は有効な浮動小数点数ではありません。");
    EnterCell(f.sgrBelow, 1, 10, "abc");
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(RangeBelow.Parts[0].Thickness[9], 0.15f);
    EXPECT_EQ(f.sgrBelow.Cells(1, 10), "0.150");  // what is stored, not the refused text
    EXPECT_EQ(RangeBelow.Names[3].str(), "砕石");
  });
}

// The unit cell of a sub-base item reads the unit as it shows it: Enter on
// "m2" or "m3" as shown keeps it without a word, and 2 or 3 typed in either
// width, or the unit's own text, is that unit. Any other text is refused
// aloud and the unit kept (it once became m3 unsaid), up to Esc.
TEST_F(MxRangeTest, AUnitCellTakesItsUnitAsShownOrTypedAndRefusesAnyOther) {
  const struct {
    int row;
    const char* typed;  // nullptr: Enter on the cell as it shows
    std::int32_t before, after;
  } taken[] = {
      {4, nullptr, 2, 2}, {5, nullptr, 3, 3}, {6, "２", 3, 2}, {7, "3", 2, 3},
      {8, "2", 3, 2},     {9, "３", 2, 3},    {10, "m3", 2, 3},
  };
  for (const auto& c : taken) {
    RangeBelow.Names[c.row - 1] = "砕石";
    RangeBelow.Units[c.row - 1] = c.before;
  }
  Show([&](TMxRange& f) {
    Page(f, 2);
    for (const auto& c : taken) {
      SCOPED_TRACE(c.typed ? c.typed : c.before == 2 ? "m2 as shown" : "m3 as shown");
      driver.ClickCell(f.sgrBelowReg, 2, c.row);
      if (c.typed) driver.Type(f.sgrBelowReg, c.typed);
      driver.PressKey(f.sgrBelowReg, ui::VK_RETURN);
      EXPECT_EQ(RangeBelow.Units[c.row - 1], c.after);
      EXPECT_EQ(f.sgrBelowReg.Cells(2, c.row), c.after == 2 ? "m2" : "m3");
    }
    EXPECT_TRUE(driver.Boxes().empty());
    // Just beside the numbers taken, and a unit the table has no number for.
    for (const char* typed : {"1", "4", "m4", "２m"}) {
      SCOPED_TRACE(typed);
      const std::size_t boxes = driver.Boxes().size();
      driver.ClickCell(f.sgrBelowReg, 2, 4);
      driver.Type(f.sgrBelowReg, typed);
      driver.Answer(ui::mrOk, "単位は 2（m2）か 3（m3）で入力して下さい。");
      driver.PressKey(f.sgrBelowReg, ui::VK_RETURN);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(RangeBelow.Units[3], 2);
      driver.PressKey(f.sgrBelowReg, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrBelowReg.Cells(2, 4), "m2");
    }
  });
  EXPECT_EQ(RangeBelow.Units[3], 2);
}

TEST_F(MxRangeTest, OlderFilesOfTheProjectAreConvertedWhenTheWindowIsCreated) {
  test::WriteBytes(work / "RangeMax.vrn", test::OldRangeMax());
  Show([](TMxRange& f) { EXPECT_EQ(f.sgrKataName.Cells(1, 1), "型1"); });
  EXPECT_TRUE(platform::fs::FileExists(work / "RangeMaxNew.vrn"));
  EXPECT_EQ(RangeMax.BarNames[20].str(), "B20");
}

}  // namespace
}  // namespace vorn
