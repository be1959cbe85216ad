#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/message_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

constexpr const char* kRefused = "数字で入力してください。";

// A value is digits; it is stored as "D" and the digits. Anything else is
// refused aloud and the field shows the stored value again, as the
// program's Enter routes do.
bool StoreTyped(const std::string& text, std::string& stored) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    MessageDlg(kRefused, mtWarning, mbOK);
    return false;
  }
  stored = "D" + text;
  return true;
}

// One field of each kind on the first page, with a check that runs on
// leaving: a one-line edit, an editable combo box and a grid's cell editor.
// Beside the pages: another edit and a button.
class TLeaveForm : public TForm {
 public:
  TLeaveForm() : TForm("LeaveForm") {
    SetBounds(0, 0, 460, 320);
    pages.SetBounds(0, 0, 440, 220);
    edSize.SetBounds(10, 10, 80, 22);
    cbSize.SetBounds(10, 40, 80, 22);
    sgSize.SetBounds(10, 70, 200, 80);
    sgSize.SetColCount(3);
    sgSize.SetRowCount(3);
    sgSize.SetOptions(kDefaultGridOptions | goEditing);
    edOther.SetBounds(10, 240, 80, 22);
    btOther.SetBounds(200, 240, 80, 26);
    btOther.OnClick = [this](TObject*) { ++clicks; };
    edSize.SetText("D");
    // The box completes "1" to "16" from its items: what it then shows is
    // still the user's typing.
    cbSize.Items.Add("16");
    cbSize.SetText("D");
    edSize.OnLeaveCheck = [this](TObject*, bool& accept) {
      accept = StoreTyped(edSize.Text(), stored);
      edSize.SetText(stored);
    };
    cbSize.OnLeaveCheck = [this](TObject*, bool& accept) {
      accept = StoreTyped(cbSize.Text(), stored);
      cbSize.SetText(stored);
    };
    sgSize.OnLeaveCheck = [this](TObject*, bool& accept) {
      cell = {sgSize.Col(), sgSize.Row()};
      accept = StoreTyped(sgSize.Cells(sgSize.Col(), sgSize.Row()), stored);
      sgSize.SetCells(sgSize.Col(), sgSize.Row(), stored);
    };
  }
  TPageControl pages{this};
  TTabSheet first{&pages, "一"};
  TTabSheet second{&pages, "二"};
  TEdit edSize{&first};
  TComboBox cbSize{&first};
  TStringGrid sgSize{&first};
  TEdit edOther{this};
  TButton btOther{this, "他"};
  std::string stored = "D";
  std::pair<int, int> cell{0, 0};
  int clicks = 0;
};

enum class Kind { Edit, Combo, Grid };
// Ctrl+Tab and Ctrl+Shift+Tab turn the page (of two: either way to the other).
enum class Way { Tab, ShiftTab, CtrlTab, CtrlShiftTab, ClickEdit, ClickButton, PageTab, Close, OtherCell };

bool TurnsThePage(Way way) { return way == Way::PageTab || way == Way::CtrlTab || way == Way::CtrlShiftTab; }

struct LeaveCase {
  Kind kind;
  Way way;
  const char* name;
};

TWinControl& Field(TLeaveForm& f, Kind kind) {
  if (kind == Kind::Edit) return f.edSize;
  if (kind == Kind::Combo) return f.cbSize;
  return f.sgSize;
}

std::string Shown(TLeaveForm& f, Kind kind) {
  if (kind == Kind::Edit) return f.edSize.Text();
  if (kind == Kind::Combo) return f.cbSize.Text();
  return f.sgSize.Cells(1, 1);
}

void TypeInto(testing::UiDriver& driver, TLeaveForm& f, Kind kind, const std::string& text) {
  if (kind == Kind::Grid) {
    driver.ClickCell(f.sgSize, 1, 1);
    driver.Type(f.sgSize, text);
    return;
  }
  TWinControl& field = Field(f, kind);
  driver.Click(field);
  driver.PressKey(field, 'A', ssCtrl);  // typed over the whole text
  driver.Type(field, text);
}

void Leave(testing::UiDriver& driver, TLeaveForm& f, Kind kind, Way way) {
  TWinControl& field = Field(f, kind);
  switch (way) {
    case Way::Tab: driver.PressKey(field, VK_TAB); break;
    case Way::ShiftTab: driver.PressKey(field, VK_TAB, ssShift); break;
    case Way::CtrlTab: driver.PressKey(field, VK_TAB, ssCtrl); break;
    case Way::CtrlShiftTab: driver.PressKey(field, VK_TAB, ssCtrl | ssShift); break;
    case Way::ClickEdit: driver.Click(f.edOther); break;
    case Way::ClickButton: driver.Click(f.btOther); break;
    case Way::PageTab: driver.ClickTab(f.pages, 1); break;
    case Way::Close: f.Close(); break;
    case Way::OtherCell: driver.ClickCell(f.sgSize, 2, 2); break;
  }
}

// The field holds the focus; a grid, with the cell typed into open.
bool StillIn(TLeaveForm& f, Kind kind) {
  if (kind != Kind::Grid) return Field(f, kind).Focused();
  return f.ActiveControl() == &f.sgSize && f.sgSize.EditorMode() &&
         std::make_pair(f.sgSize.Col(), f.sgSize.Row()) == std::make_pair(1, 1);
}

const LeaveCase kCases[] = {
    {Kind::Edit, Way::Tab, "edit, Tab"},
    {Kind::Edit, Way::ShiftTab, "edit, Shift+Tab"},
    {Kind::Edit, Way::CtrlTab, "edit, Ctrl+Tab"},
    {Kind::Edit, Way::CtrlShiftTab, "edit, Ctrl+Shift+Tab"},
    {Kind::Edit, Way::ClickEdit, "edit, a click on another edit"},
    {Kind::Edit, Way::ClickButton, "edit, a click on a button"},
    {Kind::Edit, Way::PageTab, "edit, a click on another page's tab"},
    {Kind::Edit, Way::Close, "edit, the window's close"},
    {Kind::Combo, Way::Tab, "combo box, Tab"},
    {Kind::Combo, Way::ShiftTab, "combo box, Shift+Tab"},
    {Kind::Combo, Way::CtrlShiftTab, "combo box, Ctrl+Shift+Tab"},
    {Kind::Combo, Way::ClickButton, "combo box, a click on a button"},
    {Kind::Combo, Way::PageTab, "combo box, a click on another page's tab"},
    {Kind::Grid, Way::Tab, "grid cell, Tab"},
    {Kind::Grid, Way::ShiftTab, "grid cell, Shift+Tab"},
    {Kind::Grid, Way::CtrlShiftTab, "grid cell, Ctrl+Shift+Tab"},
    {Kind::Grid, Way::ClickEdit, "grid cell, a click on another edit"},
    {Kind::Grid, Way::OtherCell, "grid cell, a click on another cell"},
    {Kind::Grid, Way::Close, "grid cell, the window's close"},
};

// Whatever way the user leaves a field, a value typed into it is checked as
// Enter checks it: a value that passes is stored and shown as stored and the
// way out goes on; one that fails is told, the field shows what is stored and
// keeps the focus, and the key, click, page change or close is dropped.
TEST(LeaveCheck, EveryWayOutOfEveryKindOfFieldChecksWhatWasTyped) {
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::UiDriver driver;
    TLeaveForm f;
    f.Show();
    TypeInto(driver, f, c.kind, "16");
    Leave(driver, f, c.kind, c.way);
    EXPECT_EQ(f.stored, "D16");
    EXPECT_EQ(Shown(f, c.kind), "D16");
    if (c.kind == Kind::Grid) {
      EXPECT_EQ(f.cell, std::make_pair(1, 1));
    }
    if (c.way == Way::OtherCell) {
      EXPECT_EQ(std::make_pair(f.sgSize.Col(), f.sgSize.Row()), std::make_pair(2, 2));
    }
    EXPECT_EQ(f.clicks, c.way == Way::ClickButton ? 1 : 0);
    EXPECT_EQ(f.pages.ActivePageIndex(), TurnsThePage(c.way) ? 1 : 0);
    EXPECT_EQ(f.Visible(), c.way != Way::Close);
    EXPECT_TRUE(driver.Boxes().empty());
    f.Close();
    f.Hide();

    TLeaveForm g;
    g.Show();
    TypeInto(driver, g, c.kind, "1x");
    driver.Answer(mrOk, kRefused);
    Leave(driver, g, c.kind, c.way);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(g.stored, "D");
    EXPECT_EQ(Shown(g, c.kind), "D");
    EXPECT_TRUE(StillIn(g, c.kind));
    EXPECT_EQ(g.clicks, 0);
    EXPECT_EQ(g.pages.ActivePageIndex(), 0);
    EXPECT_TRUE(g.Visible());
    // What the field shows now is stored: leaving again says nothing.
    Leave(driver, g, c.kind, c.way);
    EXPECT_EQ(driver.Boxes().size(), 1u);
  }
}

// A check that fails with an error (its store raised: a file it could not
// write) stored nothing: the error is shown once, and the way out is refused
// as a refusal is: the focus stays in the field, the button clicked does not
// act, the page and the window stay.
TEST(LeaveCheck, ACheckThatFailsWithAnErrorKeepsTheFieldAsARefusalDoes) {
  for (const Way way : {Way::Tab, Way::ShiftTab, Way::ClickButton, Way::PageTab, Way::Close}) {
    SCOPED_TRACE(static_cast<int>(way));
    testing::UiDriver driver;
    TLeaveForm f;
    f.Show();
    f.edSize.OnLeaveCheck = [](TObject*, bool& accept) {
      accept = true;
      throw std::runtime_error("ファイルに書き込めません。");
    };
    TypeInto(driver, f, Kind::Edit, "16");
    driver.Answer(mrOk, "ファイルに書き込めません。");
    Leave(driver, f, Kind::Edit, way);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(StillIn(f, Kind::Edit));
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.pages.ActivePageIndex(), 0);
    EXPECT_TRUE(f.Visible());
    f.Hide();
  }
}

// A grid's open cell refused on leaving shows its text selected, whether the
// check put the stored value back or kept what was typed to be mended, so
// what is typed next replaces it (it once went after it: D7, 1x7).
TEST(LeaveCheck, AGridCellRefusedOnLeavingIsTypedOverNext) {
  for (const bool keeps : {false, true}) {
    for (const LeaveCase& c : kCases) {
      if (c.kind != Kind::Grid) continue;
      SCOPED_TRACE(std::string(c.name) + (keeps ? ", the typed text kept" : ", the stored value shown"));
      testing::UiDriver driver;
      TLeaveForm f;
      f.Show();
      if (keeps)
        f.sgSize.OnLeaveCheck = [&f](TObject*, bool& accept) { accept = StoreTyped(f.sgSize.Cells(1, 1), f.stored); };
      TypeInto(driver, f, Kind::Grid, "1x");
      driver.Answer(mrOk, kRefused);
      Leave(driver, f, Kind::Grid, c.way);
      ASSERT_EQ(driver.Boxes().size(), 1u);
      ASSERT_TRUE(StillIn(f, Kind::Grid));
      EXPECT_EQ(Shown(f, Kind::Grid), keeps ? "1x" : "D");
      driver.Type(f.sgSize, "7");
      EXPECT_EQ(Shown(f, Kind::Grid), "7");
      f.Hide();
    }
  }
}

// The wheel over a grid scrolls the cell typed into out of sight; the text is
// still being typed, not stored: every way out checks it (a mistyped shape
// of the opening-type table was once stored unchecked), and a refusal
// brings the cell back into sight, open.
TEST(LeaveCheck, AGridCellScrolledAwayByTheWheelIsStillCheckedOnLeaving) {
  for (const LeaveCase& c : kCases) {
    if (c.kind != Kind::Grid || c.way == Way::OtherCell) continue;
    SCOPED_TRACE(c.name);
    for (const char* typed : {"1x", "16"}) {
      const bool refused = std::string(typed) == "1x";
      testing::UiDriver driver;
      TLeaveForm f;
      f.sgSize.SetRowCount(30);
      f.Show();
      TypeInto(driver, f, Kind::Grid, typed);
      driver.Wheel(f.sgSize, 30, 30, -3);
      ASSERT_GT(f.sgSize.TopRow(), 1) << "the typed cell is out of sight";
      if (refused) driver.Answer(mrOk, kRefused);
      Leave(driver, f, Kind::Grid, c.way);
      EXPECT_EQ(driver.Boxes().size(), refused ? 1u : 0u);
      EXPECT_EQ(f.stored, refused ? "D" : "D16");
      EXPECT_EQ(Shown(f, Kind::Grid), refused ? "D" : "D16");
      EXPECT_EQ(f.Visible(), refused || c.way != Way::Close);
      if (!refused) continue;
      EXPECT_EQ(f.sgSize.TopRow(), 1);
      EXPECT_TRUE(StillIn(f, Kind::Grid));
      f.Hide();
    }
  }
}

// A text the program shows is no input: leaving it checks nothing, even when
// the check would refuse it.
TEST(LeaveCheck, WhatTheProgramShowsIsNotCheckedOnLeaving) {
  testing::UiDriver driver;
  TLeaveForm f;
  f.Show();
  driver.Click(f.edSize);
  f.edSize.SetText("abc");
  driver.PressKey(f.edSize, VK_TAB);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(f.edSize.Text(), "abc");
  driver.ClickCell(f.sgSize, 1, 1);
  driver.PressKey(f.sgSize, VK_F2);  // the editor opens on what the cell holds
  driver.ClickCell(f.sgSize, 2, 2);
  EXPECT_TRUE(driver.Boxes().empty());
}

// A modal window's close (its title bar, Esc) waits for a refused value the
// same way: the window stays, and closes once the field holds a stored value.
TEST(LeaveCheck, AModalWindowsCloseWaitsForARefusedValue) {
  testing::UiDriver driver;
  TLeaveForm owner;
  bool closedOnce = false;
  driver.OnModal("LeaveForm", [&](TForm& form) {
    auto& f = static_cast<TLeaveForm&>(form);
    TypeInto(driver, f, Kind::Edit, "1x");
    driver.Answer(mrOk, kRefused);
    f.Close();
    EXPECT_EQ(f.ModalResult(), mrNone);
    closedOnce = driver.Boxes().size() == 1;
    TypeInto(driver, f, Kind::Edit, "19");
    f.Close();
    EXPECT_EQ(f.ModalResult(), mrCancel);
    EXPECT_EQ(f.stored, "D19");
  });
  TLeaveForm modal;
  modal.ShowModal();
  EXPECT_TRUE(closedOnce);
}

// The form's fields as where a refused text stays to be mended (a formula),
// each with the hook that shows what it stores.
void KeepRefusedTexts(TLeaveForm& f) {
  f.edSize.OnLeaveCheck = [&f](TObject*, bool& accept) {
    accept = StoreTyped(f.edSize.Text(), f.stored);
    if (accept) f.edSize.SetText(f.stored);
  };
  f.cbSize.OnLeaveCheck = [&f](TObject*, bool& accept) {
    accept = StoreTyped(f.cbSize.Text(), f.stored);
    if (accept) f.cbSize.SetText(f.stored);
  };
  f.sgSize.OnLeaveCheck = [&f](TObject*, bool& accept) { accept = StoreTyped(f.sgSize.Cells(1, 1), f.stored); };
  f.sgSize.SetCells(1, 1, f.stored);
  f.edSize.OnShowStored = [&f](TObject*) { f.edSize.SetText(f.stored); };
  f.cbSize.OnShowStored = [&f](TObject*) { f.cbSize.SetText(f.stored); };
}

// A refused text that stays in its field could only be mended or emptied:
// every way out refused it again. Esc, where nothing else of the window
// takes it, gives the text up: the field shows what it stores, selected,
// without a word, and leaving it checks nothing. A grid's open cell goes
// back to what it opened with.
TEST(LeaveCheck, EscGivesUpARefusedTextWhereTheWindowGivesEscNoOtherJob) {
  for (const Kind kind : {Kind::Edit, Kind::Combo, Kind::Grid}) {
    SCOPED_TRACE(kind == Kind::Edit ? "edit" : kind == Kind::Combo ? "combo box" : "grid cell");
    testing::UiDriver driver;
    TLeaveForm f;
    f.Show();
    KeepRefusedTexts(f);
    TypeInto(driver, f, kind, "1x");
    driver.Answer(mrOk, kRefused);
    Leave(driver, f, kind, Way::Tab);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    ASSERT_EQ(Shown(f, kind), "1x");
    driver.PressKey(Field(f, kind), VK_ESCAPE);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(Shown(f, kind), "D");
    EXPECT_EQ(f.ActiveControl(), &Field(f, kind));
    driver.Type(Field(f, kind), "7");  // the value shown again is typed over
    EXPECT_EQ(Shown(f, kind), "7");
    driver.PressKey(Field(f, kind), VK_ESCAPE);
    Leave(driver, f, kind, Way::ClickButton);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.stored, "D");
    f.Hide();
  }
}

// A field whose window takes Esc for a job of its own, or that has no stored
// value to show (a bare edit with a check on leaving), keeps the text Esc
// left there as typed: leaving it still has it checked, refused aloud with
// the focus kept, not let through unchecked.
TEST(LeaveCheck, EscKeepsATextToBeCheckedWhereTheFieldHasAJobForEscOrNoStoredValue) {
  for (const bool job : {true, false}) {
    SCOPED_TRACE(job ? "Esc taken by the field" : "no stored value to show");
    testing::UiDriver driver;
    TLeaveForm f;
    f.Show();
    KeepRefusedTexts(f);
    int jobs = 0;
    if (job) {
      f.edSize.OnKeyDown = [&jobs](TObject*, int& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        ++jobs;
        key = 0;
      };
    } else {
      f.edSize.OnShowStored = nullptr;
    }
    TypeInto(driver, f, Kind::Edit, "1x");
    driver.PressKey(f.edSize, VK_ESCAPE);
    EXPECT_EQ(f.edSize.Text(), "1x");
    EXPECT_EQ(jobs, job ? 1 : 0);
    driver.Answer(mrOk, kRefused);
    driver.PressKey(f.edSize, VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(f.edSize.Focused());
    EXPECT_EQ(f.edSize.Text(), "1x");
    EXPECT_EQ(f.stored, "D");
    f.edSize.SetText("");  // given up by the program: the close says nothing
    f.Hide();
  }
}

// A キャンセル button beside a field with a refused text needed two clicks:
// the first one was taken by the field's check. A control that gives the
// entry up, and a cancel button (the one Esc presses), give the typed text
// up at the first click; in a modal window Esc does the same and the window
// closes at once.
TEST(LeaveCheck, ACancelButtonGivesUpATypedTextAtTheFirstClick) {
  for (const Kind kind : {Kind::Edit, Kind::Grid}) {
    SCOPED_TRACE(kind == Kind::Edit ? "edit" : "grid cell");
    testing::UiDriver driver;
    TLeaveForm f;
    f.Show();
    KeepRefusedTexts(f);
    f.btOther.SetGivesUpEntry(true);
    TypeInto(driver, f, kind, "1x");
    Leave(driver, f, kind, Way::ClickButton);
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(Shown(f, kind), "D");
    EXPECT_EQ(f.stored, "D");
    f.Hide();
  }
  for (const bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "a click on the cancel button");
    testing::UiDriver driver;
    TLeaveForm modal;
    TButton cancel(&modal, "キャンセル");
    cancel.SetBounds(300, 240, 100, 26);
    cancel.SetCancel(true);
    cancel.ModalResult = mrCancel;
    driver.OnModal("LeaveForm", [&](TForm&) {
      KeepRefusedTexts(modal);
      TypeInto(driver, modal, Kind::Edit, "1x");
      if (byEsc) driver.PressKey(modal.edSize, VK_ESCAPE);
      else driver.Click(cancel);
      EXPECT_EQ(modal.ModalResult(), mrCancel);
      if (modal.ModalResult() == mrNone) modal.edSize.SetText("");
    });
    EXPECT_EQ(modal.ShowModal(), mrCancel);
    EXPECT_TRUE(driver.Boxes().empty());
  }
}

// キャンセル (or Esc, which presses it) with a cell off the diagonal typed
// into puts back that cell as it opened and leaves the cell across the
// diagonal, which holds its own text, alone.
TEST(LeaveCheck, ACancelPutsBackTheCellTypedIntoAndNoOther) {
  struct Case {
    const char* name;
    std::pair<int, int> typed, across;  // (col, row)
    bool byEsc;
  } cases[] = {
      {"column 2 row 1, キャンセル", {2, 1}, {1, 2}, false},
      {"column 1 row 2, キャンセル", {1, 2}, {2, 1}, false},
      {"column 2 row 1, Esc", {2, 1}, {1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::UiDriver driver;
    TLeaveForm f;
    TButton cancel(&f, "キャンセル");
    cancel.SetBounds(300, 240, 100, 26);
    cancel.SetCancel(true);
    int cancels = 0;
    cancel.OnClick = [&cancels](TObject*) { ++cancels; };
    f.Show();
    const auto [col, row] = c.typed;
    const auto [acrossCol, acrossRow] = c.across;
    f.sgSize.SetCells(col, row, "D7");
    f.sgSize.SetCells(acrossCol, acrossRow, "D9");
    driver.ClickCell(f.sgSize, col, row);
    driver.Type(f.sgSize, "1x");  // over the cell's text
    ASSERT_EQ(f.sgSize.Cells(col, row), "1x");
    if (c.byEsc) driver.PressKey(f.sgSize, VK_ESCAPE);
    else driver.Click(cancel);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(f.sgSize.Cells(col, row), "D7");
    EXPECT_EQ(f.sgSize.Cells(acrossCol, acrossRow), "D9");
    EXPECT_EQ(f.stored, "D");
    f.Hide();
  }
}

// A field with the parts of its entry beside it in a scroll box: a mode
// button and a picture whose right button applies the entry; a button that
// closes the panel; and what the store may do to the window.
class TEntryForm : public TForm {
 public:
  TEntryForm() : TForm("EntryForm") {
    SetBounds(0, 0, 420, 300);
    box.SetBounds(0, 0, 400, 200);
    picture.SetBounds(0, 0, 380, 180);
    panel.SetBounds(10, 10, 200, 80);
    edValue.SetBounds(4, 4, 80, 22);
    btMode.SetBounds(90, 4, 60, 26);
    btClose.SetBounds(90, 40, 60, 26);
    edNext.SetBounds(10, 220, 80, 22);
    btMode.SetEntryClicks({mbLeft});
    picture.SetEntryClicks({mbRight});
    btMode.OnClick = [this](TObject*) { ++modes; };
    btClose.OnClick = [this](TObject*) { ++closes; };
    picture.OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int, int) {
      ++presses;
      if (b == mbRight) ++applies;
    };
    edValue.OnLeaveCheck = [this](TObject*, bool& accept) {
      stored = edValue.Text();
      ++checks;
      // The store ends the entry: the panel closes, the focus goes aside.
      if (closePanel) {
        panel.Hide();
        edNext.SetFocus();
      }
      accept = true;
    };
  }
  TScrollBox box{this};
  TPaintBox picture{&box};
  TPanel panel{&box};
  TEdit edValue{&panel};
  TButton btMode{&panel, "モード"};
  TButton btClose{&panel, "他"};
  TEdit edNext{this};
  std::string stored;
  bool closePanel = false;
  int checks = 0, modes = 0, closes = 0, presses = 0, applies = 0;
};

// A click on a part of the entry (a mode button beside the field, the right
// button on a picture that applies the entry) leaves the field where it is:
// no check, and the focus stays in the field, even where the click would
// hand it to the scroll box round them.
TEST(LeaveCheck, AClickOnAPartOfTheEntryDoesNotLeaveTheField) {
  testing::UiDriver driver;
  TEntryForm f;
  f.Show();
  driver.Click(f.edValue);
  driver.Type(f.edValue, "16");
  driver.Click(f.btMode);
  EXPECT_EQ(f.modes, 1);
  driver.MouseClick(f.picture, 300, 150, mbRight);
  EXPECT_EQ(f.applies, 1);
  EXPECT_EQ(f.checks, 0);
  EXPECT_TRUE(f.edValue.Focused());
  // Another button leaves it.
  driver.Click(f.btClose);
  EXPECT_EQ(f.checks, 1);
  EXPECT_EQ(f.stored, "16");
  EXPECT_EQ(f.closes, 1);
}

// A store that closes the field's panel and puts the focus elsewhere has led
// the user out already: the Tab that left goes no further, and a click on a
// button of the closed panel does not fall through to what lies beneath.
TEST(LeaveCheck, AWayOutThatTheStoreTookAwayActsOnNothing) {
  testing::UiDriver driver;
  for (const bool byTab : {true, false}) {
    SCOPED_TRACE(byTab ? "Tab" : "a click on a button of the panel");
    TEntryForm f;
    f.Show();
    f.closePanel = true;
    driver.Click(f.edValue);
    driver.Type(f.edValue, "16");
    if (byTab) driver.PressKey(f.edValue, VK_TAB);
    else driver.Click(f.btClose);
    EXPECT_EQ(f.stored, "16");
    EXPECT_TRUE(f.edNext.Focused()) << "where the store put the focus";
    EXPECT_EQ(f.closes, 0);
    EXPECT_EQ(f.presses, 0) << "nor a press on the picture under it";
    f.Hide();
  }
}

// A check that hands what was typed on to another field (the first box of a
// pair to the second) gives that field the focus; a click elsewhere leaves
// it too, so the entry is taken or refused aloud, not left waiting where the
// next click drops it. A click on that field only hands the entry on.
TEST(LeaveCheck, AClickLeavesTheFieldAnEntryIsHandedOnToAsWell) {
  struct Case {
    const char* name;
    const char* typed;
    bool onPartner;  // the click lands in the field the entry goes to
  } cases[] = {
      {"a click on a button", "16", false},
      {"a click on a button, refused there", "1x", false},
      {"a click on that field", "16", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::UiDriver driver;
    TLeaveForm f;
    f.Show();
    f.edSize.OnLeaveCheck = [&f](TObject*, bool& accept) {
      f.cbSize.SetTypedText(f.edSize.Text());
      f.cbSize.SetFocus();
      accept = true;
    };
    TypeInto(driver, f, Kind::Edit, c.typed);
    const bool refused = std::string(c.typed) == "1x";
    if (refused) driver.Answer(mrOk, kRefused);
    if (c.onPartner) driver.Click(f.cbSize);
    else driver.Click(f.btOther);
    EXPECT_EQ(driver.Boxes().size(), refused ? 1u : 0u);
    EXPECT_EQ(f.stored, c.onPartner || refused ? "D" : "D16");
    EXPECT_EQ(f.clicks, c.onPartner || refused ? 0 : 1);
    EXPECT_EQ(f.cbSize.Focused(), c.onPartner || refused);
    f.cbSize.SetText("D");  // the close then says nothing
    f.Hide();
  }
}

// A value the program carries over from the field the user typed it into is
// checked on leaving as if typed there.
TEST(LeaveCheck, ATextCarriedOverAsTypedIsCheckedOnLeaving) {
  testing::UiDriver driver;
  TLeaveForm f;
  f.Show();
  driver.Click(f.cbSize);
  f.cbSize.SetTypedText("19");
  driver.PressKey(f.cbSize, VK_TAB);
  EXPECT_EQ(f.stored, "D19");
}

}  // namespace
}  // namespace vorn::platform::ui
