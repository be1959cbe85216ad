// The formula window's bar fields left without Enter: by Tab, Shift+Tab, a
// click on another field or cell, a part change, F7 (登録＆新規入力へ) or the
// window's close.
#include <gtest/gtest.h>

#include <string>

#include "app/conversion_messages.h"
#include "openings/window/opt_cal_window.h"
#include "openings/window/opt_cal_window_fixture.h"

namespace vorn::test {
namespace {

constexpr const char* kNoSuchBar = "該当する鉄筋径が登録されていません。";

// 圧, the 鉄筋計算式 grid's 径 and the 圧接 grid's 径.
enum class Field { Gas, RebarBar, WeldBar };
enum class Way { Tab, ShiftTab, Click, OtherCell, PartChange, NextEntry, Close };

struct LeaveCase {
  const char* name;
  Field field;
  Way way;
  const char* typed;    // over the whole text, or after the caret Enter placed
  std::int32_t stored;  // the bar row kept: 16 is row 3 of D10 ... D35
  const char* shown;
};

int GridOf(Field field) { return field == Field::WeldBar ? kGridWeld : kGridRebar; }

ui::TEdit& FieldOf(TOptCal& f, Field field) {
  return field == Field::Gas ? f.edGas : *f.GridEditor(GridOf(field));
}

std::int32_t StoredOf(TOptCal& f, Field field) {
  if (field == Field::Gas) return f.Model.CurOpt.WeldThreshold;
  if (field == Field::WeldBar) return f.Model.CurOpt.WeldRows[0].Bar;
  return f.Model.CurOpt.RebarRows[0].Bar;
}

std::string ShownOf(TOptCal& f, Field field) {
  return field == Field::Gas ? f.edGas.Text() : f.Grid(GridOf(field))->Cells(1, 1);
}

class OptCalLeaveTest : public OptCalWindowTest {
 protected:
  // Puts the field's text under the keys: 圧 entered by Enter from 余, the
  // cell by a click on it.
  void Reach(TOptCal& f, Field field) {
    if (field == Field::Gas) {
      Confirm(f.edyocho, "0");
      ASSERT_TRUE(f.edGas.Focused());
    } else {
      driver.ClickCell(*f.Grid(GridOf(field)), 1, 1);
      ASSERT_TRUE(f.GridEditor(GridOf(field))->Focused());
    }
  }
  void Leave(TOptCal& f, Field field, Way way) {
    ui::TEdit& edit = FieldOf(f, field);
    switch (way) {
      case Way::Tab: driver.PressKey(edit, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(edit, ui::VK_TAB, ui::ssShift); break;
      case Way::Click: driver.Click(f.edMember); break;
      case Way::OtherCell: driver.ClickCell(*f.Grid(kGridRebar), 2, 2); break;
      case Way::PartChange: driver.Click(*f.PartButtons[2]); break;
      case Way::NextEntry: driver.PressKey(edit, ui::VK_F7); break;
      case Way::Close: f.Close(); break;
    }
  }
};

const LeaveCase kCases[] = {
    {"圧, Tab", Field::Gas, Way::Tab, "16", 3, "D16"},
    {"圧, Shift+Tab", Field::Gas, Way::ShiftTab, "16", 3, "D16"},
    {"圧, a click", Field::Gas, Way::Click, "16", 3, "D16"},
    {"圧, a part change", Field::Gas, Way::PartChange, "16", 3, "D16"},
    {"圧, F7", Field::Gas, Way::NextEntry, "16", 3, "D16"},
    {"圧, the close", Field::Gas, Way::Close, "16", 3, "D16"},
    {"径, Tab", Field::RebarBar, Way::Tab, "16", 3, "D16"},
    {"径, Shift+Tab", Field::RebarBar, Way::ShiftTab, "16", 3, "D16"},
    {"径, a click", Field::RebarBar, Way::Click, "16", 3, "D16"},
    {"径, another cell", Field::RebarBar, Way::OtherCell, "16", 3, "D16"},
    {"径, a part change", Field::RebarBar, Way::PartChange, "16", 3, "D16"},
    {"径, F7", Field::RebarBar, Way::NextEntry, "16", 3, "D16"},
    {"圧接 径, Tab", Field::WeldBar, Way::Tab, "16", 3, "D16"},
    {"圧接 径, a click", Field::WeldBar, Way::Click, "16", 3, "D16"},
};

// 16 typed into 圧 or a 径 cell and left by Tab or a click stayed on screen
// and was gone from the entry (圧 drew the stored head over it, the cell's
// editor was hidden). Now every way out stores it as Enter does.
TEST_F(OptCalLeaveTest, ABarSizeLeftWithoutEnterIsStoredAndShownAsStored) {
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    workDir = folder.path() + "/";
    ListPageKind = 0;  // the window opens on 基礎
    Show([&](TOptCal& f) {
      Confirm(f.edName, "N1");
      Reach(f, c.field);
      driver.Type(FieldOf(f, c.field), c.typed);
      Leave(f, c.field, c.way);
      EXPECT_TRUE(driver.Boxes().empty());
      if (c.way == Way::PartChange || c.way == Way::NextEntry || c.way == Way::Close) return;
      // Another cell takes the same editor along.
      EXPECT_EQ(FieldOf(f, c.field).Focused(), c.way == Way::OtherCell);
      EXPECT_EQ(StoredOf(f, c.field), c.stored);
      EXPECT_EQ(ShownOf(f, c.field), c.shown);
    });
    // Read back from the files: the entry N1 of 基礎.
    ListPageKind = 0;
    Show([&](TOptCal& f) {
      ASSERT_EQ(f.Model.CurPart, 1);
      driver.Click(f.btBack);
      EXPECT_EQ(f.edName.Text(), "N1");
      EXPECT_EQ(StoredOf(f, c.field), c.stored);
      EXPECT_EQ(ShownOf(f, c.field), c.shown);
    });
  }
}

// abc and D99 left by Tab vanished without a word. Refused aloud now, by the
// same message as on Enter: the field shows the bar kept, the focus stays,
// and the part change or the close waits.
TEST_F(OptCalLeaveTest, ATextThatNamesNoBarIsRefusedAloudOnEveryWayOut) {
  for (const LeaveCase& c : kCases) {
    for (const char* typed : {"abc", "99"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + typed);
      ListPageKind = 0;
      Show([&](TOptCal& f) {
        Confirm(f.edName, "N1");
        Reach(f, c.field);
        const std::size_t boxes = driver.Boxes().size();
        const std::int32_t entry = f.Model.CurEntry;
        driver.Type(FieldOf(f, c.field), typed);
        driver.Answer(ui::mrOk, kNoSuchBar);
        Leave(f, c.field, c.way);
        ASSERT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_TRUE(FieldOf(f, c.field).Focused());
        EXPECT_EQ(FieldOf(f, c.field).Text(), "D");
        EXPECT_EQ(StoredOf(f, c.field), 0);
        EXPECT_EQ(ShownOf(f, c.field), "D");
        EXPECT_EQ(f.Model.CurPart, 1);
        EXPECT_EQ(f.Model.CurEntry, entry) << "the entry on screen stays";
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
      });
    }
  }
}

// 倍数 holding a text that is no integer and left by Tab or a click: the
// integer message as on Enter, nothing stored, the text kept to be mended
// and the focus kept; a number then goes.
TEST_F(OptCalLeaveTest, AMultiplierThatIsNoIntegerIsRefusedOnLeaving) {
  for (const bool byTab : {true, false}) {
    SCOPED_TRACE(byTab ? "Tab" : "a click on the name");
    Show([&](TOptCal& f) {
      Confirm(f.edName, "N1");
      Confirm(f.edMember, "3");
      ASSERT_EQ(f.Model.CurOpt.Multiplier, 3);
      driver.Click(f.edMember);
      f.edMember.SelectAll();
      driver.Type(f.edMember, "abc");
      driver.Answer(ui::mrOk, IntegerConversionMessage("abc"));
      const std::size_t boxes = driver.Boxes().size();
      auto leave = [&] {
        if (byTab) driver.PressKey(f.edMember, ui::VK_TAB);
        else driver.Click(f.edName);
      };
      leave();
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.edMember.Focused());
      EXPECT_EQ(f.edMember.Text(), "abc");
      EXPECT_EQ(f.Model.CurOpt.Multiplier, 3);
      f.edMember.SelectAll();
      driver.Type(f.edMember, "2");
      leave();
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_FALSE(f.edMember.Focused());
      EXPECT_EQ(f.Model.CurOpt.Multiplier, 2);
    });
  }
}

// A name longer than the entry's 6 bytes (ABCDEFGH) was stored cut while
// the field showed it whole: it is told, kept to be shortened, and the
// focus stays, on Enter and on leaving.
TEST_F(OptCalLeaveTest, ANameLongerThanTheEntryKeepsIsTold) {
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Tab");
    Show([&](TOptCal& f) {
      Confirm(f.edName, "N1");
      driver.Click(f.edName);
      f.edName.SelectAll();
      driver.Type(f.edName, "ABCDEFGH");
      driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
      driver.PressKey(f.edName, enter ? ui::VK_RETURN : ui::VK_TAB);
      EXPECT_TRUE(f.edName.Focused());
      EXPECT_EQ(f.edName.Text(), "ABCDEFGH");
      EXPECT_EQ(f.Model.CurOpt.Name.str(), "N1");
      driver.PressKey(f.edName, ui::VK_ESCAPE);
      EXPECT_EQ(f.edName.Text(), "N1");
    });
  }
}

// 圧 and a 径 cell holding D13: abc refused on leaving (or on Enter) showed
// D13 again with the caret after it, so 16 typed next made D1316 (圧 cut it
// to D131). The bar shown again is selected and the size typed replaces it.
TEST_F(OptCalLeaveTest, ABarShownAgainAfterARefusalIsReplacedByTheNextSize) {
  struct Case {
    const char* name;
    Field field;
    Way way;
    bool enter;  // Enter instead of `way`
  };
  const Case cases[] = {
      {"圧, Tab", Field::Gas, Way::Tab, false},
      {"圧, Shift+Tab", Field::Gas, Way::ShiftTab, false},
      {"圧, a click", Field::Gas, Way::Click, false},
      {"圧, the close", Field::Gas, Way::Close, false},
      {"圧, Enter", Field::Gas, Way::Tab, true},
      {"径, Tab", Field::RebarBar, Way::Tab, false},
      {"径, another cell", Field::RebarBar, Way::OtherCell, false},
      {"径, F7", Field::RebarBar, Way::NextEntry, false},
      {"径, Enter", Field::RebarBar, Way::Tab, true},
      {"圧接 径, Tab", Field::WeldBar, Way::Tab, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListPageKind = 0;
    Show([&](TOptCal& f) {
      Confirm(f.edName, "N1");
      Reach(f, c.field);
      driver.Type(FieldOf(f, c.field), "13");
      driver.PressKey(FieldOf(f, c.field), ui::VK_RETURN);
      ASSERT_EQ(StoredOf(f, c.field), 2);  // D13
      Reach(f, c.field);
      ui::TEdit& edit = FieldOf(f, c.field);
      ASSERT_EQ(edit.Text(), "D13");
      const std::size_t boxes = driver.Boxes().size();
      driver.Type(edit, "abc");
      driver.Answer(ui::mrOk, kNoSuchBar);
      if (c.enter) driver.PressKey(edit, ui::VK_RETURN);
      else Leave(f, c.field, c.way);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      ASSERT_TRUE(edit.Focused());
      EXPECT_EQ(edit.Text(), "D13");
      driver.Type(edit, "16");
      EXPECT_EQ(edit.Text(), "16");
      driver.PressKey(edit, ui::VK_RETURN);
      EXPECT_EQ(StoredOf(f, c.field), 3);  // D16
      EXPECT_EQ(ShownOf(f, c.field), "D16");
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    });
  }
}

// Entered by Enter, 圧 holding D16 has the size selected, so 19 typed makes
// D19 (the caret stood after D16: D1619, cut to D161). Holding only the D,
// the caret stands after it.
TEST_F(OptCalLeaveTest, EnterInto圧SelectsAWholeSizeAndStandsAfterABareD) {
  Show([&](TOptCal& f) {
    Confirm(f.edName, "N1");
    Confirm(f.edyocho, "0");
    ASSERT_TRUE(f.edGas.Focused());
    EXPECT_EQ(f.edGas.SelLength(), 0);
    EXPECT_EQ(f.edGas.SelStart(), 1);
    driver.Type(f.edGas, "16");
    driver.PressKey(f.edGas, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.WeldThreshold, 3);
    Confirm(f.edyocho, "0");
    ASSERT_TRUE(f.edGas.Focused());
    EXPECT_EQ(f.edGas.SelText(), "D16");
    driver.Type(f.edGas, "19");
    driver.PressKey(f.edGas, ui::VK_RETURN);
    EXPECT_EQ(f.Model.CurOpt.WeldThreshold, 4);
    EXPECT_EQ(f.edGas.Text(), "D19");
  });
}

// A formula longer than its cell, or a text in A that is no number, stays
// in its field to be mended: Esc did nothing and every press of the close
// box told the same message, so only emptying the field got out. Esc now
// gives the text up: the field shows what is stored, without a word, and
// the close goes through.
TEST_F(OptCalLeaveTest, EscGivesUpARefusedTextAndTheCloseGoesThrough) {
  const std::string tooLong = "(1.25+2.5+3.75+4.125)*(2.5+0.75)*2.0";
  struct Case {
    const char* name;
    bool cell;  // a 計算式 cell's editor; else the head field A
    std::string typed;
    const char* message;
    const char* stored;  // what the field shows again
  } cases[] = {
      {"an over-long formula", true, tooLong, "式は半角25文字（全角12文字）以内で入力して下さい", ""},
      {"A", false, "abc", "'abc' は有効な浮動小数点数ではありません。", "0.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show([&](TOptCal& f) {
      Confirm(f.edName, "N1");
      const std::size_t boxes = driver.Boxes().size();
      ui::TEdit& field = c.cell ? *f.GridEditor(kGridConcrete) : f.edNumeralA;
      if (c.cell) driver.ClickCell(f.sgrConCal, 2, 1);
      else driver.Click(field);
      field.SelectAll();
      driver.Type(field, c.typed);
      driver.Answer(ui::mrOk, c.message);
      driver.PressKey(field, ui::VK_TAB);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      ASSERT_EQ(field.Text(), c.typed) << "kept to be mended";
      driver.PressKey(field, ui::VK_ESCAPE);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(field.Text(), c.stored);
      EXPECT_TRUE(field.Focused());
      f.Close();
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_NE(f.ModalResult(), ui::mrNone) << "closed";
      EXPECT_EQ(f.Model.CurOpt.ConcreteRows[0].Formula.str(), "");
      EXPECT_EQ(f.Model.CurOpt.A, 0.0f);
    });
  }
}

}  // namespace
}  // namespace vorn::test
