// Every window of the program keeps what a field held when the field refuses
// what was typed: after the message the field shows that value again (or
// gives the typed text up on Esc), and nothing else the window shows has
// changed. And no field cuts, changes or drops a typed text without a word:
// a text longer than any record, typed in half-width and in full-width
// letters, is refused aloud, or taken whole as the field showed it when it
// was left (an edit that takes no more bytes than its record keeps shows
// no more). Every window is opened as a user opens it (the walk of
// window_walk.h), with every editor a button shows; in each, every field
// the user can reach now is tried, of two kinds:
//
// - A field that checks what is typed (its OnLeaveCheck) is given those
//   texts and a word where a number belongs, each left by Tab: after the
//   first refusal Esc is pressed, and the field must show what it held and
//   every field of the window what it showed before; a long text taken
//   without a word must be what the field shows, and what it stores where
//   it can show that (its OnShowStored). The text refused first is typed
//   once more and given Enter before Tab: a text Enter keeps in the field
//   must be refused by Tab aloud again, and given up by Esc, as without the
//   Enter.
// - A field read as it shows by the controls that use it (TWinControl::
//   SetReadAsShownBy) is given the long texts and a number padded with
//   blanks to be as long, and the first reader a click reaches is clicked:
//   a text it takes without a word must show as typed afterwards (or, where
//   the reader hid the field, once the walk shows it again), its blanks
//   alone may go. A field read by the window's close alone is tried by
//   closing the window and opening it again: it must show what was typed.
//
// A refusal's words must be true of the text it refuses: a limit it names
// ("半角N文字", "全角M文字", "Nバイト") is one the text exceeds. Where a
// refusal names a limit, or an edit takes no more bytes than it keeps, the
// field is tried at the limit too: half-width and full-width letters
// filling it are taken whole, a text one over is refused aloud or taken
// whole. A grid is tried in the cells it shows with a value, one per row
// and one per column, and in the first empty cell of each column.
//
// A field added later is held to the rules without a word in this file, and
// one the walk never reaches fails FieldsTheWalkReaches, unless the table
// there says why it cannot be reached.
//
// What the fields show stands for the window's data: a value they hold is
// stored when they are left, so a field that shows what it held stores it
// again. A text a field takes is replaced by what it held, and a window
// whose cancel button Esc presses is not tried (Esc closes it). The
// windows' own tests hold each field to the values it refuses, and to what
// the files keep.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/ui/testing/ui_driver.h"
#include "refusal_words.h"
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

const std::string& LongHalfWidth() {
  static const std::string text = Repeated("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", kLongerThanAnyRecord);
  return text;
}

const std::string& LongFullWidth() {
  static const std::string text =
      Repeated("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ", kLongerThanAnyRecord);
  return text;
}

// A number typed right-aligned, its blanks making it `bytes` long: the
// blanks may go, its value never (cut to one byte less, 14.85 is 14.8).
std::string PaddedNumber(std::size_t bytes) { return std::string(bytes - 5, ' ') + "14.85"; }

// The texts every field checked on leaving is given in turn: a text longer
// than any record, in half-width and in full-width letters, and a word
// where a number, a bar, a formula or an item of a list belongs. The long
// ones come first: a field placed over a cell hides when it is left, and
// meets the first text only.
const std::vector<std::string>& TextsToType() {
  static const std::vector<std::string> texts = {LongHalfWidth(), LongFullWidth(), "abc"};
  return texts;
}

// The texts a field read as it shows is given: what a reader takes must be
// what was typed, the blanks around a number aside. A field read so says
// nothing of its record's size: the number is padded to one byte over the
// sizes the records of this program keep (10, 20 and 100 bytes).
const std::vector<std::string>& TextsToRead() {
  static const std::vector<std::string> texts = {LongHalfWidth(), LongFullWidth(), PaddedNumber(11), PaddedNumber(21),
                                                 PaddedNumber(101)};
  return texts;
}

bool LongerThanAnyRecord(const std::string& text) { return text.size() >= kLongerThanAnyRecord; }

// The text without the half-width blanks before and after it.
std::string Unpadded(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text for a message: a long one by its start and its length.
std::string Brief(const std::string& text) {
  if (text.size() <= 24) return "\"" + platform::text::ToUtf8(text) + "\"";
  const std::string unpadded = Unpadded(text);
  if (unpadded.size() < text.size() && unpadded.size() <= 16)
    return "\"" + platform::text::ToUtf8(unpadded) + "\" after blanks (" + std::to_string(text.size()) + " bytes)";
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

// How the sweep tries a field: by leaving it (it checks what was typed),
// by its readers (it is read as it shows), or both. Esc in a field of a pick
// on a drawing gives the whole pick up, and a text of several lines takes
// Tab and Esc for itself: such fields are not tried.
struct Kind {
  bool LeaveChecked = false;
  bool Read = false;
  bool Tried() const { return LeaveChecked || Read; }
};

Kind KindOf(ui::TWinControl& win) {
  const bool oneValue = dynamic_cast<ui::TEdit*>(&win) || dynamic_cast<ui::TComboBox*>(&win) ||
                        dynamic_cast<ui::TSpinEdit*>(&win) || dynamic_cast<ui::TStringGrid*>(&win);
  if (!oneValue || !UiDriver::IsTypedField(win) || win.EscapeJob() == ui::TEscapeJob::GivesUpEntry) return {};
  return {static_cast<bool>(win.OnLeaveCheck), !win.ReadAsShownBy().empty()};
}

// The fields the sweep tries, of `parent` and the controls it holds, in the
// order of the window's controls; with `reachable` only those the user can
// reach now.
void FieldsToTry(ui::TWinControl& parent, bool reachable, std::vector<ui::TWinControl*>& fields) {
  for (ui::TControl* child : parent.Controls()) {
    auto* win = dynamic_cast<ui::TWinControl*>(child);
    if (!win) continue;
    if (KindOf(*win).Tried() && (!reachable || Reachable(*win))) fields.push_back(win);
    FieldsToTry(*win, reachable, fields);
  }
}

// A control's place in its window, as the indexes of the controls that hold
// it: the same control in the window opened again.
std::vector<int> PathOf(ui::TControl& control) {
  std::vector<int> path;
  for (ui::TControl* c = &control; c->Parent(); c = c->Parent()) {
    const std::vector<ui::TControl*>& siblings = c->Parent()->Controls();
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == c) path.insert(path.begin(), static_cast<int>(i));
  }
  return path;
}

ui::TWinControl* AtPath(ui::TForm& form, const std::vector<int>& path) {
  ui::TControl* c = &form;
  for (int i : path) {
    auto* win = dynamic_cast<ui::TWinControl*>(c);
    if (!win || i >= static_cast<int>(win->Controls().size())) return nullptr;
    c = win->Controls()[static_cast<std::size_t>(i)];
  }
  return dynamic_cast<ui::TWinControl*>(c);
}

// The field's name for the coverage check: its window's and its own, with
// those of the containers that hold it.
std::string FieldKey(ui::TForm& form, ui::TControl& field) {
  std::string key = Describe(field);
  for (ui::TControl* c = field.Parent(); c && c != &form; c = c->Parent())
    if (!c->Name.empty()) key = c->Name + "/" + key;
  return form.Name + "/" + key;
}

// Readers a click of the sweep may press: the buttons, and the panels that
// act as buttons. A paint box reads as it draws, a list or a radio group as
// it changes: they take no click of their own.
bool Pressable(ui::TControl& reader) {
  if (dynamic_cast<ui::TButton*>(&reader)) return true;
  return dynamic_cast<ui::TPanel*>(&reader) && reader.OnClick;
}

// Windows whose readers the sweep does not press, and why.
const std::map<std::string, const char*>& ReadersNotPressed() {
  static const std::map<std::string, const char*> windows = {
      {"OV", "its buttons send the fields to the exchange site; the exchange window's tests serve them"},
  };
  return windows;
}

// The first reader of the field that a click reaches now.
ui::TControl* ReaderToPress(ui::TForm& form, ui::TWinControl& field) {
  if (ReadersNotPressed().count(form.Name)) return nullptr;
  for (ui::TControl* reader : field.ReadAsShownBy())
    if (reader != &form && Pressable(*reader) && Reachable(*reader)) return reader;
  return nullptr;
}

bool ReadByTheClose(ui::TForm& form, ui::TWinControl& field) {
  for (ui::TControl* reader : field.ReadAsShownBy())
    if (reader == &form) return true;
  return false;
}

// Fields no walk reaches, and why; a field the table does not name that no
// walk reaches fails.
struct Unreached {
  const char* Window;
  const char* Fields;  // the fields' names as FieldKey gives them after the window's; "*" at the end: all that begin so
  const char* Why;
};
const std::vector<Unreached>& UnreachedFields() {
  static const std::vector<Unreached> fields = {
      {"OV", "*", "read by the requests to the exchange site alone; the exchange window's tests serve them"},
      {"OptCal", "pnFormula/*", "the editors a click places over a formula grid's cell once an entry is named"},
      {"OptCal", "pnEarth/*", "the editors a click places over an earthwork grid's cell once an entry is named"},
      {"OptCal", "pnListBase/edStepList (QLineEdit)", "the editor a click places over a cell of the section list"},
      {"ListMenu", "pcListControl/*", "the editors a click places over a member list's cell, page by page"},
      {"MashiBasisform", "Panel1/edKataPitch (QLineEdit)",
       "read by the close alone, and enabled by the pitch choice: a window opened again shows the choice saved"},
      {"MashiBasisform", "Panel2/sgrSlitType (QAbstractScrollArea)",
       "read by the close alone, on a slit page: a window opened again shows the page the composite mode asks for"},
      {"MashiBasisform", "Panel5/sgrSlitType (QAbstractScrollArea)",
       "read by the close alone, on a slit page: a window opened again shows the page the composite mode asks for"},
      {"complex", "Panel17/gbFrameEntry/*", "the formwork frames' entry: the buttons of its mode are disabled for good"},
      {"complex", "Panel17/pnOpening/Edit4 (QLineEdit)", "the position of a wall opening picked on the plan"},
      {"complex", "Panel2/Panel42/Panel56/StringGrid4 (QAbstractScrollArea)",
       "the data table: a text typed into a cell that takes none (a column shown only, a row without an entry) is "
       "shown back as it was without a word, and its lengths are kept cut to their record; left to its own issue"},
  };
  return fields;
}

bool ExplainedUnreached(const std::string& key) {
  for (const Unreached& u : UnreachedFields()) {
    const std::string window = std::string(u.Window) + "/";
    if (key.compare(0, window.size(), window) != 0) continue;
    std::string fields = u.Fields;
    if (!fields.empty() && fields.back() == '*') {
      fields.pop_back();
      if (key.compare(window.size(), fields.size(), fields) == 0) return true;
    } else if (key.compare(window.size(), std::string::npos, fields) == 0) {
      return true;
    }
  }
  return false;
}

// The cells of the grid a sweep tries, among those it shows (hidden rows
// and columns left out; a column wider than the grid shows in part): of the
// cells with a value, the first of each row and of each column; and the
// first empty cell of each column, where a new value is typed.
std::vector<Place> CellsToTry(ui::TStringGrid& grid) {
  std::vector<Place> cells;
  std::set<int> rows, cols, emptyCols;
  const int lastRow = std::min(grid.RowCount(), grid.TopRow() + std::max(1, grid.VisibleRowCount()));
  const int lastCol = std::min(grid.ColCount(), grid.LeftCol() + std::max(1, grid.VisibleColCount()));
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

// The refusal's words are true of the text refused: every limit they name
// is one the text exceeds. Returns the largest limit named (0: none).
std::size_t CheckWords(const std::string& message, const std::string& refused) {
  std::size_t largest = 0;
  for (const test::NamedLimit& limit : test::LimitsNamedIn(message)) {
    largest = std::max(largest, limit.Bytes);
    if (refused.size() <= limit.Bytes)
      ADD_FAILURE() << "the refusal \"" << platform::text::ToUtf8(message) << "\" says " << limit.Words
                    << " of " << Brief(refused) << ", which is " << refused.size() << " bytes: the words are untrue";
  }
  return largest;
}

// The page a sweep of other pages shows, to show it again when a state
// shown again brought the page shown before back.
struct PageTrip {
  ui::TPageControl* Pages = nullptr;
  int Index = -1;
};

class RefusedFields : public test::WindowWalk {
 protected:
  void Visit(ui::TForm& form, const std::string& state, Pages pages) override {
    // Esc would press the window's cancel button: what the fields hold goes
    // with the window, and nothing stays to be seen.
    if (HasCancelButton(form)) return;
    NoteFields(form);
    driver.AnswerUnexpectedBoxes(true);
    swept_.clear();
    SweepShown(form, form, state);
    if (pages == Pages::Every) SweepOtherPages(form, state);
    driver.AnswerUnexpectedBoxes(false);
  }

  void TearDown() override {
    for (const CloseRound& round : closeRounds_)
      ADD_FAILURE() << round.Where << " was not tried: its window did not open again";
    for (const auto& key : fields_)
      if (!tried_.count(key) && !ExplainedUnreached(key))
        ADD_FAILURE() << platform::text::ToUtf8(key) << " is reached by no walk of the windows";
    test::WindowWalk::TearDown();
  }

  // ---- fields read by the close, tried by closing and opening again ----

  bool WantsReopen(const std::string& formName) override {
    return (checking_ && checking_->Window == formName) ||
           (!closeRounds_.empty() && closeRounds_.front().Window == formName);
  }

  void Reopened(ui::TForm& form) override {
    if (checking_ && checking_->Window == form.Name) {
      const CloseRound round = *std::exchange(checking_, std::nullopt);
      SCOPED_TRACE(round.Where + ", " + Brief(round.Typed) + " taken by the close");
      ui::TWinControl* field = AtPath(form, round.Field);
      ShowPageOf(field);
      if (!field || !Reachable(*field)) {
        ADD_FAILURE() << "the field is gone when the window opens again";
      } else if (Unpadded(Shown(*field, Place{})) != Unpadded(round.Left)) {
        ADD_FAILURE() << "the close kept the text cut or changed, without a word: the field shows "
                      << Brief(Shown(*field, Place{})) << " where it showed " << Brief(round.Left);
      }
    }
    if (closeRounds_.empty() || closeRounds_.front().Window != form.Name) return;
    CloseRound round = closeRounds_.front();
    closeRounds_.pop_front();
    SCOPED_TRACE(round.Where + ", " + Brief(round.Typed) + " left to the close");
    ui::TWinControl* field = AtPath(form, round.Field);
    ShowPageOf(field);
    if (!field || !Reachable(*field) || !Enter(*field, Place{})) return;
    const std::string held = Shown(*field, Place{});
    if (!TypeInto(*field, round.Typed)) return;
    round.Left = Shown(*field, Place{});
    const std::size_t boxes = driver.Boxes().size();
    // The close asks first, as the window's close box does.
    if (form.CloseQuery()) {
      checking_ = round;
      form.Close();
      return;
    }
    bool lengthNamed = false;
    for (std::size_t b = boxes; b < driver.Boxes().size(); ++b)
      lengthNamed = CheckWords(driver.Boxes()[b].Text, round.Left) > 0 || lengthNamed;
    if (lengthNamed && Shown(*field, Place{}) != round.Left)
      ADD_FAILURE() << "a text the close refused for its length is not kept to be mended: the field shows "
                    << Brief(Shown(*field, Place{}));
    GiveUp(*field, Place{}, held);
    EXPECT_TRUE(form.CloseQuery()) << "the window does not close with what the field held";
    form.Close();
  }

 private:
  // Every field the sweep would try, of every window it visits, for the
  // coverage check.
  void NoteFields(ui::TForm& form) {
    std::vector<ui::TWinControl*> all;
    FieldsToTry(form, false, all);
    for (ui::TWinControl* field : all) fields_.insert(FieldKey(form, *field));
  }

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
        SweepShown(form, *pages->Pages(i), state + " page " + std::to_string(i) + " of " + pages->Name,
                   PageTrip{pages, i});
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

  // Shows the pages that hold the field, as a user clicks their tabs.
  void ShowPageOf(ui::TControl* field) {
    if (!field) return;
    std::vector<std::pair<ui::TPageControl*, int>> tabs;
    for (ui::TControl* c = field; c->Parent(); c = c->Parent())
      if (auto* page = dynamic_cast<ui::TTabSheet*>(c))
        if (auto* pages = dynamic_cast<ui::TPageControl*>(page->Parent())) tabs.emplace_back(pages, page->PageIndex());
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it)
      if (it->first->ActivePageIndex() != it->second && Reachable(*it->first)) driver.ClickTab(*it->first, it->second);
  }

  // The fields of `part` (the window, or a page just shown) the user can
  // reach now.
  void SweepShown(ui::TForm& form, ui::TWinControl& part, const std::string& state, PageTrip page = {}) {
    std::vector<ui::TWinControl*> fields;
    FieldsToTry(part, true, fields);
    for (ui::TWinControl* field : fields) {
      if (!form.Visible()) return;
      // Pages that share their fields (one grid moved to the page shown)
      // show them once.
      if (!swept_.insert(field).second) continue;
      if (!Reachable(*field)) continue;  // a field before it hid it
      const Kind kind = KindOf(*field);
      auto* grid = dynamic_cast<ui::TStringGrid*>(field);
      const std::vector<Place> places = grid ? CellsToTry(*grid) : std::vector<Place>{Place{}};
      for (const Place& at : places) {
        if (kind.LeaveChecked) TryField(form, state, *field, at);
        if (kind.Read) TryReadField(form, state, *field, at, page);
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
    } else if (text.size() > 24) {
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

  // A text typed into a field read as it shows is given up as a user gives
  // it up: Esc, which puts back what the field held, else the text held
  // typed again.
  void GiveUp(ui::TWinControl& field, Place at, const std::string& held) {
    if (!Reachable(field) || Shown(field, at) == held) return;
    if (UiDriver::HasFocus(field)) driver.PressKey(field, ui::VK_ESCAPE);
    if (Shown(field, at) != held) field.GiveUpInput();
    if (Shown(field, at) == held || !Enter(field, at)) return;
    TypeInto(field, held);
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

  // One field checked on leaving, tried at one place.
  struct Trial {
    std::string Where;
    std::string First;             // what the field held when the sweep came
    bool Entered = false;
    bool RefusalChecked = false;
    std::size_t NamedLimit = 0;    // the largest limit a refusal named
  };

  // Types the texts of TextsToType into the field in turn; then, where a
  // refusal named a limit or the edit takes no more than a number of bytes,
  // the texts at that limit.
  void TryField(ui::TForm& form, const std::string& state, ui::TWinControl& field, Place at) {
    Trial t;
    t.Where = form.Name + (state.empty() ? "" : " (" + state + ")") + ", " + Describe(field);
    if (at.Col >= 0) t.Where += " cell (" + std::to_string(at.Col) + ", " + std::to_string(at.Row) + ")";
    for (const std::string& text : TextsToType())
      if (!TryText(form, field, at, text, LongerThanAnyRecord(text), t)) break;
    std::size_t limit = t.NamedLimit;
    if (auto* edit = dynamic_cast<ui::TEdit*>(&field); edit && limit == 0) limit = static_cast<std::size_t>(edit->MaxLength());
    if (limit == 0 || limit >= kLongerThanAnyRecord) return;
    SCOPED_TRACE("at its limit of " + std::to_string(limit) + " bytes");
    for (const std::string& text : test::TextsAtLimit(limit))
      if (!TryText(form, field, at, text, true, t)) break;
  }

  // Types `text` into the field and leaves it by Tab. The first text it
  // refuses is checked for what the refusal and Esc leave; a text it takes
  // without a word, where `mustKeep`, for what it shows and stores. False
  // when the field cannot be entered any more.
  bool TryText(ui::TForm& form, ui::TWinControl& field, Place at, const std::string& text, bool mustKeep, Trial& t) {
    if (!Reachable(field) || !Enter(field, at)) return false;
    tried_.insert(FieldKey(form, field));
    const std::string held = Shown(field, at);
    if (!std::exchange(t.Entered, true)) t.First = held;
    const std::vector<std::string> before = Snapshot(form);
    const std::size_t boxes = driver.Boxes().size();
    std::string left;
    const Outcome outcome = TypeAndLeave(field, at, text, left);
    if (outcome == Outcome::Refused || outcome == Outcome::TakenWithAWord) {
      SCOPED_TRACE(t.Where + ", " + Brief(text) + " told");
      for (std::size_t b = boxes; b < driver.Boxes().size(); ++b)
        t.NamedLimit = std::max(t.NamedLimit, CheckWords(driver.Boxes()[b].Text, left));
    }
    if (outcome == Outcome::Refused) {
      if (std::exchange(t.RefusalChecked, true)) {
        driver.PressKey(field, ui::VK_ESCAPE);
        if (Shown(field, at) != held) field.GiveUpInput();
        return true;
      }
      SCOPED_TRACE(t.Where + ", " + Brief(text) + " refused with \"" +
                   platform::text::ToUtf8(driver.Boxes()[boxes].Text) + "\"");
      CheckRefusal(form, field, at, held, before);
      LeaveByEnterFirst(form, field, at, text, held);
      return true;
    }
    if (outcome == Outcome::TakenWithoutAWord && mustKeep) {
      SCOPED_TRACE(t.Where + ", " + Brief(text) + " taken");
      // A field that hides when left shows what it took when its state is
      // shown again.
      if (!Reachable(field)) ShowStateAgain();
      CheckTaken(field, at, left);
    }
    if (outcome != Outcome::NotTyped) PutBack(field, at, t.First);
    return true;
  }

  // A field read as it shows: the texts of TextsToRead typed into it, each
  // read by the first reader a click reaches. A field the close alone reads
  // is tried by closing the window (see Reopened), from the window as it
  // opens.
  void TryReadField(ui::TForm& form, const std::string& state, ui::TWinControl& field, Place at, PageTrip page) {
    std::string where = form.Name + (state.empty() ? "" : " (" + state + ")") + ", " + Describe(field);
    if (at.Col >= 0) where += " cell (" + std::to_string(at.Col) + ", " + std::to_string(at.Row) + ")";
    ui::TControl* reader = ReaderToPress(form, field);
    if (!reader) {
      if (state.empty() && at.Col < 0 && ReadByTheClose(form, field) && !ReadersNotPressed().count(form.Name)) {
        tried_.insert(FieldKey(form, field));
        for (const std::string& text : TextsToRead())
          closeRounds_.push_back(CloseRound{form.Name, PathOf(field), where, text, std::string()});
      }
      return;
    }
    for (const std::string& text : TextsToRead()) {
      if (!Reachable(field) && ShowStateAgain() && page.Pages && Reachable(*page.Pages))
        driver.ClickTab(*page.Pages, page.Index);
      if (!Reachable(field) || !Reachable(*reader) || !Enter(field, at)) return;
      tried_.insert(FieldKey(form, field));
      SCOPED_TRACE(where + ", " + Brief(text) + " read by " + Describe(*reader));
      const std::string held = Shown(field, at);
      if (!TypeInto(field, text)) continue;
      const std::string left = Shown(field, at);
      const std::size_t boxes = driver.Boxes().size();
      driver.Click(*reader);
      if (!form.Visible()) return;
      bool lengthNamed = false;
      for (std::size_t b = boxes; b < driver.Boxes().size(); ++b)
        lengthNamed = CheckWords(driver.Boxes()[b].Text, left) > 0 || lengthNamed;
      // Refused: told, the field given the focus back to be mended. A box
      // the reader shows as it goes on (a printer not found) is no refusal.
      const bool refused = driver.Boxes().size() > boxes && UiDriver::HasFocus(field);
      // A reader that hides the field shows what it took when its state is
      // shown again.
      if (!refused && !Reachable(field) && ShowStateAgain() && page.Pages && Reachable(*page.Pages))
        driver.ClickTab(*page.Pages, page.Index);
      if (Reachable(field)) {
        const std::string shown = Shown(field, at);
        if (lengthNamed && shown != left)
          ADD_FAILURE() << "a text refused for its length is not kept to be mended: the field shows " << Brief(shown);
        if (!refused && shown != left && Unpadded(shown) != Unpadded(left))
          ADD_FAILURE() << "the reader took the text cut or changed, without a word: the field shows "
                        << Brief(shown) << " where it showed " << Brief(left);
        GiveUp(field, at, held);
      }
    }
  }

  // A text typed into a field the close reads: the window it was typed into,
  // the field's place, what was typed and what the field showed then.
  struct CloseRound {
    std::string Window;
    std::vector<int> Field;
    std::string Where;
    std::string Typed;
    std::string Left;
  };

  std::set<ui::TWinControl*> swept_;
  std::set<std::string> fields_, tried_;
  std::deque<CloseRound> closeRounds_;
  std::optional<CloseRound> checking_;  // closed with it, to be seen again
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
