// Every window of the program keeps what a field held when the field refuses
// what was typed: after the message the field shows that value again (or
// gives the typed text up on Esc), and nothing else the window shows has
// changed. And no field cuts, changes or drops a typed text without a word:
// a text longer than any record, typed in half-width and in full-width
// letters, is refused aloud, or taken whole as the field showed it when it
// was left (an edit that takes no more bytes than its record keeps shows
// no more). Every window is opened as a user opens it (the walk of
// window_walk.h); in each, every field that checks what is typed (its
// OnLeaveCheck) and that the user can reach now is given those texts and a
// word where a number belongs, each left by Tab: after the first refusal
// Esc is pressed, and the field must show what it held and every field of
// the window what it showed before; a long text taken without a word must
// be what the field shows, and what it stores where it can show that (its
// OnShowStored). The text refused first is typed once more and given Enter
// before Tab: a text Enter keeps in the field must be refused by Tab aloud
// again, and given up by Esc, as without the Enter. A grid is tried in the
// cells it shows with a value, one per row and one per column, and in the
// first empty cell of each column.
// A field added later is held to the rules without a word in this file.
//
// What the fields show stands for the window's data: a value they hold is
// stored when they are left, so a field that shows what it held stores it
// again. A text a field takes is replaced by what it held, and a window
// whose cancel button Esc presses is not tried (Esc closes it). The
// windows' own tests hold each field to the values it refuses, and to what
// the files keep.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/ui/testing/ui_driver.h"
#include "window_walk.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using ui::testing::Describe;
using ui::testing::UiDriver;

// A text `bytes` long made of `piece` repeated.
std::string Repeated(const std::string& piece, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text.substr(0, bytes);
}

// No record keeps more than 255 bytes of a text.
constexpr std::size_t kLongerThanAnyRecord = 260;

// The texts every field is given in turn: a text longer than any record,
// in half-width and in full-width letters, and a word where a number, a
// bar, a formula or an item of a list belongs. The long ones come first: a
// field placed over a cell hides when it is left, and meets the first text
// only.
const std::vector<std::string>& TextsToType() {
  static const std::vector<std::string> texts = {
      Repeated("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", kLongerThanAnyRecord),
      Repeated("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ", kLongerThanAnyRecord), "abc"};
  return texts;
}

bool LongerThanAnyRecord(const std::string& text) { return text.size() >= kLongerThanAnyRecord; }

// A text for a message: a long one by its start and its length.
std::string Brief(const std::string& text) {
  if (text.size() <= 24) return "\"" + platform::text::ToUtf8(text) + "\"";
  return "\"" + platform::text::ToUtf8(platform::text::CutBytes(text, 16)) + "...\" (" + std::to_string(text.size()) +
         " bytes)";
}

// A cell of a grid, or (-1, -1) for a field of one value.
struct Place {
  int Col = -1;
  int Row = -1;
};

std::string Shown(ui::TWinControl& field, Place at) {
  if (auto* grid = dynamic_cast<ui::TStringGrid*>(&field)) return grid->Cells(at.Col, at.Row);
  if (auto* edit = dynamic_cast<ui::TEdit*>(&field)) return edit->Text();
  if (auto* combo = dynamic_cast<ui::TComboBox*>(&field)) return combo->Text();
  if (auto* spin = dynamic_cast<ui::TSpinEdit*>(&field)) return spin->Text();
  return std::string();
}

// What the window shows in its fields, one line each: the values a refusal
// must leave as they were.
void Snapshot(ui::TWinControl& parent, std::vector<std::string>& lines) {
  for (ui::TControl* child : parent.Controls()) {
    auto* win = dynamic_cast<ui::TWinControl*>(child);
    if (!win) continue;
    const std::string name = win->Name.empty() ? Describe(*win) : win->Name;
    if (auto* grid = dynamic_cast<ui::TStringGrid*>(win)) {
      for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
          lines.push_back(name + "[" + std::to_string(c) + "," + std::to_string(r) + "] " + grid->Cells(c, r));
    } else if (dynamic_cast<ui::TEdit*>(win) || dynamic_cast<ui::TComboBox*>(win) ||
               dynamic_cast<ui::TSpinEdit*>(win)) {
      lines.push_back(name + " " + Shown(*win, Place{}));
    }
    Snapshot(*win, lines);
  }
}

std::vector<std::string> Snapshot(ui::TForm& form) {
  std::vector<std::string> lines;
  Snapshot(form, lines);
  return lines;
}

bool Reachable(ui::TControl& control) { return UiDriver::InReach(control); }

bool HasCancelButton(ui::TWinControl& parent) {
  for (ui::TControl* c : parent.Controls()) {
    if (auto* b = dynamic_cast<ui::TButton*>(c); b && b->Cancel()) return true;
    if (auto* win = dynamic_cast<ui::TWinControl*>(c); win && HasCancelButton(*win)) return true;
  }
  return false;
}

// The leave-checked one-value fields and grids the user can reach now, in
// the order of the window's controls. Esc in a field of a pick on a drawing
// gives the whole pick up, and a text of several lines takes Tab and Esc for
// itself: such fields are not tried.
void CheckedFields(ui::TWinControl& parent, std::vector<ui::TWinControl*>& fields) {
  for (ui::TControl* child : parent.Controls()) {
    auto* win = dynamic_cast<ui::TWinControl*>(child);
    if (!win) continue;
    const bool oneValue = dynamic_cast<ui::TEdit*>(win) || dynamic_cast<ui::TComboBox*>(win) ||
                          dynamic_cast<ui::TSpinEdit*>(win) || dynamic_cast<ui::TStringGrid*>(win);
    if (oneValue && win->OnLeaveCheck && UiDriver::IsTypedField(*win) && Reachable(*win) &&
        win->EscapeJob() != ui::TEscapeJob::GivesUpEntry)
      fields.push_back(win);
    CheckedFields(*win, fields);
  }
}

// The cells of the grid a sweep tries, among those it shows (hidden rows
// and columns left out): of the cells with a value, the first of each row
// and of each column; and the first empty cell of each column, where a new
// value is typed.
std::vector<Place> CellsToTry(ui::TStringGrid& grid) {
  std::vector<Place> cells;
  std::set<int> rows, cols, emptyCols;
  const int lastRow = std::min(grid.RowCount(), grid.TopRow() + grid.VisibleRowCount());
  const int lastCol = std::min(grid.ColCount(), grid.LeftCol() + grid.VisibleColCount());
  for (int r = grid.TopRow(); r < lastRow; ++r) {
    for (int c = grid.LeftCol(); c < lastCol; ++c) {
      if (grid.RowHeights(r) <= 0 || grid.ColWidths(c) <= 0) continue;
      if (grid.Cells(c, r).empty()) {
        if (emptyCols.insert(c).second) cells.push_back(Place{c, r});
        continue;
      }
      if (rows.count(r) && cols.count(c)) continue;
      rows.insert(r);
      cols.insert(c);
      cells.push_back(Place{c, r});
    }
  }
  return cells;
}

class RefusedFields : public test::WindowWalk {
 protected:
  void Visit(ui::TForm& form, const std::string& state, Pages pages) override {
    // Esc would press the window's cancel button: what the fields hold goes
    // with the window, and nothing stays to be seen.
    if (HasCancelButton(form)) return;
    driver.AnswerUnexpectedBoxes(true);
    swept_.clear();
    SweepShown(form, form, state);
    if (pages == Pages::Every) SweepOtherPages(form, state);
    driver.AnswerUnexpectedBoxes(false);
  }

 private:
  // Each page with a tab of every page control the user can reach, shown by
  // a click on its tab as a user shows it; the page shown before comes back.
  void SweepOtherPages(ui::TForm& form, const std::string& state) {
    std::vector<ui::TPageControl*> controls;
    Collect(form, controls);
    for (ui::TPageControl* pages : controls) {
      if (!Reachable(*pages)) continue;
      const int shown = pages->ActivePageIndex();
      for (int i = 0; i < pages->PageCount(); ++i) {
        if (i == shown || !pages->Pages(i)->TabVisible()) continue;
        driver.ClickTab(*pages, i);
        if (pages->ActivePageIndex() != i) continue;
        SweepShown(form, *pages->Pages(i), state + " page " + std::to_string(i) + " of " + pages->Name);
      }
      if (shown >= 0 && pages->ActivePageIndex() != shown) driver.ClickTab(*pages, shown);
    }
  }

  static void Collect(ui::TWinControl& parent, std::vector<ui::TPageControl*>& found) {
    for (ui::TControl* child : parent.Controls()) {
      if (auto* pages = dynamic_cast<ui::TPageControl*>(child)) found.push_back(pages);
      if (auto* win = dynamic_cast<ui::TWinControl*>(child)) Collect(*win, found);
    }
  }

  // The fields of `part` (the window, or a page just shown) the user can
  // reach now.
  void SweepShown(ui::TForm& form, ui::TWinControl& part, const std::string& state) {
    std::vector<ui::TWinControl*> fields;
    CheckedFields(part, fields);
    for (ui::TWinControl* field : fields) {
      if (!form.Visible()) return;
      // Pages that share their fields (one grid moved to the page shown)
      // show them once.
      if (!swept_.insert(field).second) continue;
      if (!Reachable(*field)) continue;  // a field before it hid it
      if (auto* grid = dynamic_cast<ui::TStringGrid*>(field)) {
        for (const Place& cell : CellsToTry(*grid)) TryField(form, state, *field, cell);
      } else {
        TryField(form, state, *field, Place{});
      }
    }
  }

  // Gives the field the focus, its whole text selected (a grid: the cell);
  // false when it does not take it.
  bool Enter(ui::TWinControl& field, Place at) {
    if (auto* grid = dynamic_cast<ui::TStringGrid*>(&field)) {
      driver.ClickCell(*grid, at.Col, at.Row);
      if (!UiDriver::HasFocus(field) || grid->Col() != at.Col || grid->Row() != at.Row) return false;
      // A click into the open editor places the caret: its text is selected
      // as a user selects it.
      if (grid->EditorMode()) driver.PressKey(field, 'A', ui::ssCtrl);
      return true;
    }
    driver.Click(field);
    if (!UiDriver::HasFocus(field)) return false;
    driver.PressKey(field, ui::VK_HOME);
    driver.PressKey(field, ui::VK_END, ui::ssShift);
    return true;
  }

  // What became of a text typed into a field and left by Tab.
  enum class Outcome {
    NotTyped,         // the field did not keep the focus for the keys
    Refused,          // told, and the field kept the focus
    TakenWithAWord,   // told, and the focus moved on
    TakenWithoutAWord
  };

  // Types `text` into the field (its whole text selected). A long text is
  // typed as a user enters one: its first character, which opens a cell,
  // then the rest pasted. False when the field did not keep the focus.
  bool TypeInto(ui::TWinControl& field, const std::string& text) {
    if (text.empty()) {
      driver.PressKey(field, ui::VK_DELETE);
    } else if (LongerThanAnyRecord(text)) {
      const std::size_t first = platform::text::CharLength(text, 0);
      driver.Type(field, text.substr(0, first));
      if (UiDriver::HasFocus(field)) driver.Paste(field, text.substr(first));
    } else {
      driver.Type(field, text);
    }
    return UiDriver::HasFocus(field);
  }

  // Types `text` into the field (its whole text selected) and leaves it by
  // Tab; `left` is what the field showed when it was left.
  Outcome TypeAndLeave(ui::TWinControl& field, Place at, const std::string& text, std::string& left) {
    const std::size_t boxes = driver.Boxes().size();
    if (!TypeInto(field, text)) return Outcome::NotTyped;
    left = Shown(field, at);
    driver.PressKey(field, ui::VK_TAB);
    if (driver.Boxes().size() == boxes) return Outcome::TakenWithoutAWord;
    return UiDriver::HasFocus(field) ? Outcome::Refused : Outcome::TakenWithAWord;
  }

  // A text the field took is replaced by what it held, as a user puts a
  // value back, so that the fields after it meet the window as it was.
  void PutBack(ui::TWinControl& field, Place at, const std::string& held) {
    if (!Reachable(field) || !Enter(field, at) || Shown(field, at) == held) return;
    std::string left;
    if (TypeAndLeave(field, at, held, left) == Outcome::Refused) field.GiveUpInput();
  }

  // Esc after a refusal: the field shows what it held, and nothing else
  // the window shows has changed.
  void CheckRefusal(ui::TForm& form, ui::TWinControl& field, Place at, const std::string& held,
                    const std::vector<std::string>& before) {
    driver.PressKey(field, ui::VK_ESCAPE);
    EXPECT_EQ(platform::text::ToUtf8(Shown(field, at)), platform::text::ToUtf8(held))
        << "the field does not show what it held";
    const std::vector<std::string> after = Snapshot(form);
    if (after != before) {
      std::string changed;
      for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
          changed += "\n  " + platform::text::ToUtf8(before[i]) + "  ->  " + platform::text::ToUtf8(after[i]);
      ADD_FAILURE() << "the window's fields changed:" << changed;
    }
    // A field left holding the refused text would refuse every way out.
    if (Shown(field, at) != held) field.GiveUpInput();
  }

  // The field and its cell keep the focus.
  static bool StillIn(ui::TWinControl& field, Place at) {
    if (!UiDriver::HasFocus(field)) return false;
    auto* grid = dynamic_cast<ui::TStringGrid*>(&field);
    return !grid || (grid->Col() == at.Col && grid->Row() == at.Row);
  }

  // A text the field refused when left by Tab, typed again and given Enter
  // first. Where Enter keeps it in the field (refused aloud, or not taken
  // at all), it is the user's still: Tab refuses it aloud again, and Esc
  // gives it up as after Tab alone. Where Enter shows another text or moves
  // on, it was dealt with there, and the field gets back what it held.
  void LeaveByEnterFirst(ui::TForm& form, ui::TWinControl& field, Place at, const std::string& text,
                         const std::string& held) {
    if (!Reachable(field) || !Enter(field, at)) return;
    SCOPED_TRACE("typed again and given Enter first");
    const std::vector<std::string> before = Snapshot(form);
    if (!TypeInto(field, text)) return;
    const std::string typed = Shown(field, at);
    driver.PressKey(field, ui::VK_RETURN);
    if (!form.Visible()) return;
    if (!StillIn(field, at) || Shown(field, at) != typed) {
      PutBack(field, at, held);
      return;
    }
    const std::size_t boxes = driver.Boxes().size();
    driver.PressKey(field, ui::VK_TAB);
    if (driver.Boxes().size() == boxes || !StillIn(field, at))
      ADD_FAILURE() << "a text Enter kept in the field is left by Tab without a word";
    if (!StillIn(field, at)) {
      PutBack(field, at, held);
      return;
    }
    CheckRefusal(form, field, at, held, before);
  }

  // A text taken without a word is what the field shows and stores, as it
  // showed it when it was left (an edit that takes no more bytes than its
  // record keeps shows no more when left): never cut, changed or dropped.
  void CheckTaken(ui::TWinControl& field, Place at, const std::string& left) {
    if (Shown(field, at) != left)
      ADD_FAILURE() << "the field shows the text it took cut or changed, without a word: "
                    << Brief(Shown(field, at)) << " where it showed " << Brief(left);
    if (at.Col >= 0 || !field.OnShowStored) return;
    field.OnShowStored(&field);
    if (Shown(field, at) != left)
      ADD_FAILURE() << "the field stores the text it took cut or changed, without a word: "
                    << Brief(Shown(field, at)) << " where it showed " << Brief(left);
  }

  // Types the texts of TextsToType into the field in turn. The first one it
  // refuses is checked for what the refusal and Esc leave; a text longer
  // than any record that it takes without a word is checked for what it
  // shows and stores.
  void TryField(ui::TForm& form, const std::string& state, ui::TWinControl& field, Place at) {
    std::string where = form.Name + (state.empty() ? "" : " (" + state + ")") + ", " + Describe(field);
    if (at.Col >= 0) where += " cell (" + std::to_string(at.Col) + ", " + std::to_string(at.Row) + ")";
    std::string first;
    bool entered = false, refusalChecked = false;
    for (const std::string& text : TextsToType()) {
      if (!Reachable(field) || !Enter(field, at)) break;
      const std::string held = Shown(field, at);
      if (!std::exchange(entered, true)) first = held;
      const std::vector<std::string> before = Snapshot(form);
      const std::size_t boxes = driver.Boxes().size();
      std::string left;
      const Outcome outcome = TypeAndLeave(field, at, text, left);
      if (outcome == Outcome::Refused) {
        if (std::exchange(refusalChecked, true)) {
          driver.PressKey(field, ui::VK_ESCAPE);
          if (Shown(field, at) != held) field.GiveUpInput();
          continue;
        }
        SCOPED_TRACE(where + ", " + Brief(text) + " refused with \"" +
                     platform::text::ToUtf8(driver.Boxes()[boxes].Text) + "\"");
        CheckRefusal(form, field, at, held, before);
        LeaveByEnterFirst(form, field, at, text, held);
        continue;
      }
      if (outcome == Outcome::TakenWithoutAWord && LongerThanAnyRecord(text)) {
        SCOPED_TRACE(where + ", " + Brief(text) + " taken");
        CheckTaken(field, at, left);
      }
      if (outcome != Outcome::NotTyped) PutBack(field, at, first);
    }
  }

  std::set<ui::TWinControl*> swept_;
};

TEST_F(RefusedFields, MainWindowAndItsDialogs) { WalkMainWindowAndItsDialogs(); }
TEST_F(RefusedFields, ProjectWindows) { WalkProjectWindows(); }
TEST_F(RefusedFields, SpecificationAndOpeningWindows) { WalkSpecificationAndOpeningWindows(); }
TEST_F(RefusedFields, FormulaWindow) { WalkFormulaWindow(); }
TEST_F(RefusedFields, PlanAndListWindows) { WalkPlanAndListWindows(); }
TEST_F(RefusedFields, CompositeWindowAndItsRules) { WalkCompositeWindowAndItsRules(); }
TEST_F(RefusedFields, CalculationAndResultWindows) { WalkCalculationAndResultWindows(); }

}  // namespace
}  // namespace vorn
