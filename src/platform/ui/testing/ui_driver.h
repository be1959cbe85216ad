#pragma once
// The window-test driver: acts on windows as a person does, answers message
// boxes, modal forms and dialogs from a script and records every box. A box,
// modal form or dialog that the script did not expect fails the test with its
// text. One driver per test.
//
// A click is a real mouse event given to the window at the visible centre of
// the control (or at the point asked for); Qt's own hit testing decides which
// widget gets it. The driver fails the test, naming the widget on top, when
// the control is hidden, disabled, clipped away, covered by another control,
// or its window is blocked by a modal one. Keys go to the window as key
// events and reach whatever holds the focus there, through the form's key
// handling (key preview, Enter, Tab, Esc, menu shortcuts); typing into a
// control first gives it the focus by clicking it, as a person would.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/printer.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_grid.h"

class QWidget;
class QPoint;

namespace vorn::platform::ui::testing {

// The control's name, caption and kind, for failure messages.
std::string Describe(TControl& control);

struct TRecordedBox {
  std::string Text;
  std::string Caption;
  TMsgDlgType Type = mtCustom;
  TMsgDlgButtons Buttons = mbOK;
  TMsgDlgBtn DefaultButton = mbNone;
  TModalResult Answer = mrNone;
};

class UiDriver {
 public:
  UiDriver();
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Message boxes are answered in the order queued; a non-empty `textPart`
  // must occur in the box's text.
  void Answer(TModalResult answer, const std::string& textPart = std::string());
  const std::vector<TRecordedBox>& Boxes() const { return boxes_; }
  int Beeps() const { return beeps_; }
  // While on, every message box is recorded and answered as an unexpected
  // one is (キャンセル, else いいえ, else OK) without failing the test, and
  // the answers queued wait until it is off: for a sweep over fields whose
  // messages it cannot know.
  void AnswerUnexpectedBoxes(bool on) { answerUnexpected_ = on; }

  // The next modal showing of the form named `formName` runs `script`, which
  // must close it (a button with a modal result, SetModalResult, Close). The
  // script starts once the window is on the screen (exposed, and so painted).
  void OnModal(const std::string& formName, std::function<void(TForm&)> script);
  // The next colour / print dialog is confirmed (ok) with these choices or
  // cancelled. Without such an answer, a print dialog shows its form
  // "PrintDialog" when OnModal holds a script for it. A print dialog keeps
  // the orientation it shows unless one is given; one it does not offer
  // fails the test.
  void AnswerColorDialog(bool ok, TColor color = gfx::clBlack);
  void AnswerPrintDialog(bool ok, const std::string& printer = gfx::kPdfPrinterName,
                         std::optional<gfx::TPrinterOrientation> orientation = std::nullopt);

  // A left click at the visible centre of the control.
  void Click(TControl& control);
  void DoubleClick(TControl& control);
  // Mouse events at (x, y) of the control (a grid: of its cell area). A drag
  // (down, moves, up) stays with the control that got the press, as on screen.
  void MouseDown(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void MouseMove(TControl& control, int x, int y, TShiftState shift = 0);
  void MouseUp(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void MouseClick(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  // The hint the window shows as the pointer rests at the visible centre of
  // the control: the window system's hint event at that point goes to the
  // widget there and up its parents until one shows its hint. Empty when
  // none shows.
  std::string RestingHint(TControl& control);
  // Turns the mouse wheel by `notches` (positive away from the user, 120 a
  // notch) with the pointer at (x, y) of the control; the window gets it as
  // from the window system: the widget under the pointer, and its parents
  // when it leaves it unused.
  void Wheel(TControl& control, int x, int y, int notches, TShiftState shift = 0);
  // The same at the visible centre of the control (of a page control: of its
  // tab row).
  void Wheel(TControl& control, int notches, TShiftState shift = 0);
  // Clicks a scroll bar of the box: its arrow, or (`page`) the bar beside the
  // thumb; `forward` towards the end (right, down), else towards the start.
  void ClickScrollBar(TScrollBox& box, bool vertical, bool page, bool forward);
  // Types the text (CP932) character by character into the control: a control
  // without the focus is clicked first (a grid must already have it: click a
  // cell). Fails when the focus is, or moves, elsewhere.
  void Type(TWinControl& control, const std::string& text);
  // Presses a key with the control focused (as Type); on a form, the key goes
  // to whatever has the focus in it. The key event is the one the X server's
  // keyboard gives: Shift+Tab (and Ctrl+Shift+Tab) arrives as Backtab.
  void PressKey(TWinControl& control, int virtualKey, TShiftState shift = 0);
  // Releases a key whose press went elsewhere, as the Enter that closed a
  // message box is released over the field that has the focus again.
  void ReleaseKey(TWinControl& control, int virtualKey);
  // Puts the text (CP932) on the clipboard and pastes it with Ctrl+V into
  // the control (focused as Type does), line breaks and all.
  void Paste(TWinControl& control, const std::string& text);
  // The same with a UTF-8 text, for characters CP932 has no code for.
  void PasteUtf8(TWinControl& control, const std::string& utf8);
  void ClickCell(TStringGrid& grid, int col, int row);
  void DoubleClickCell(TStringGrid& grid, int col, int row);
  // Opens the list of the combo box by a click and clicks the item.
  void ChooseItem(TComboBox& combo, int index);
  void ClickItem(TRadioGroup& group, int index);
  // Clicks the tab of a page control's page.
  void ClickTab(TPageControl& pages, int index);
  void ClickItem(TListBox& list, int index);
  // Clicks the item and presses the space bar, which ticks or unticks it.
  void ToggleItem(TCheckListBox& list, int index);
  // Runs an enabled, visible menu item of a window that is not blocked.
  void ClickMenu(TMenuItem& item);
  // Opens the tree down to the folder and scrolls until its row shows, as a
  // person does (the tree does not choose it before), then clicks (or double
  // clicks) the row where it stands.
  void ClickFolder(TFolderTree& tree, const std::string& path, bool doubleClick = false);
  // The folder of the row the tree shows highlighted (rows joined by "|"
  // should there be several; empty when none).
  std::string HighlightedFolder(TFolderTree& tree);
  // The folder's row shows in the tree's view, all of its height and the
  // start of its name, as the tree stands now (after the events waiting are
  // handled).
  bool FolderInView(TFolderTree& tree, const std::string& path);
  // Makes the form the active window (the one before it loses activation),
  // once it is on the screen.
  void Activate(TForm& form);

  void ProcessEvents();
  // Whether line `index` of the memo, every row of it when it wraps, shows
  // whole in the memo's view, as scrolled now.
  static bool LineInView(TMemo& memo, int index);
  // The rows line `index` of the memo takes as it wraps now (0: no such line).
  static int LineRows(TMemo& memo, int index);
  // The form's window as the window system names it (under a window
  // manager, its X window id), to ask the window manager about it.
  static unsigned long WindowId(TForm& form);
  // Saves what the control shows as a PNG file.
  bool SavePng(TControl& control, const std::string& path);
  // The same picture in at most 256 colours (the most frequent ones; every
  // other pixel takes the nearest of them), compressed hardest: for pictures
  // that are kept in the repository.
  bool SaveSmallPng(TControl& control, const std::string& path);

  // The layout check: the window lies on its screen's free area (a larger
  // one scrolls); every visible, enabled input control of the form is
  // reachable by a click at its centre (or by scrolling to it); no visible
  // label's text is wider or taller than the label unless it wraps or sizes
  // itself; the text of every visible button, check box, radio button (each
  // item of a radio group), list and combo item, tab and fixed grid cell fits
  // its box at the program's fonts; a grid high enough for all its rows
  // shows them whole (no scroll bar takes a row's room); no visible control
  // lies outside its parent. Only what is visible now is checked: switch pages and show the
  // panels of every mode, and check again.
  // Returns one line per problem; CheckLayout fails the test with them.
  static std::vector<std::string> LayoutProblems(TForm& form);
  // The texts of one column of the grid (fixed or not) that the column cuts,
  // one line each: for columns whose every text must show whole.
  static std::vector<std::string> CutCells(TStringGrid& grid, int col);
  void CheckLayout(TForm& form);
  // The layout check on each page of every page control of the form in turn
  // (the shown page first; the shown pages are restored after).
  void CheckLayoutOnEveryPage(TForm& form);

  // The field check: every field of the form that the user can type into (an
  // edit, memo, rich edit or spin box that is not read-only, an editable
  // combo box, a grid whose cells open an editor) keeps what it shows on
  // every way out: it has an OnLeaveCheck, or it is marked as read as it
  // shows by the controls that use it (TWinControl::SetReadAsShownBy), which
  // must stand on the same form. A leave-checked edit or editable combo box
  // must also give up a typed text on Esc (its OnShowStored), unless Esc has
  // another job there: the window's cancel button, or a job declared by
  // TWinControl::SetEscapeJob that gives up the whole pick (a job that
  // checks the field first needs the field's OnShowStored for the second
  // Esc, which gives up a refused text). A field read as it shows must give
  // up a typed text on Esc too: the platform puts back what it held when the
  // user came into it (an edit, an editable combo box, a memo; a grid puts
  // its cell back), or it has an OnShowStored, or Esc has another job
  // there. The wheel must leave a field by no way out its check misses: no
  // widget of the window takes the focus by the wheel, and none turns its
  // item or page by it (a combo box, a spin edit, a page control's tabs)
  // unless it holds the focus. Fields on pages and panels not shown now, and
  // those disabled now, are checked too: a page change or another mode shows
  // or enables them. Returns one line per field that does neither, or is
  // marked with a reader from elsewhere, or cannot be given up by Esc, and
  // per widget the wheel turns past a check, each beginning with the field's
  // or widget's name; CheckTypedFields fails the test with them.
  static std::vector<std::string> UnkeptFields(TForm& form);
  void CheckTypedFields(TForm& form);
  // The field check with each page of every page control of the form shown
  // in turn, for pages that build their fields when shown (the shown pages
  // are restored after); each field is reported once.
  static std::vector<std::string> UnkeptFieldsOnEveryPage(TForm& form);
  // Whether the field check takes the control for a field the user types
  // into (an edit, memo, rich edit or spin box that is not read-only, an
  // editable combo box, a grid whose cells open an editor).
  static bool IsTypedField(TWinControl& control);
  // Whether a click can reach the control now: it is on the screen in a
  // shown window, enabled with its containers, and a part of it shows or a
  // scroll area scrolls to it.
  static bool InReach(TControl& control);
  // Whether the keyboard focus of the control's window is in the control
  // (a grid: in its cell editor too).
  static bool HasFocus(TControl& control);

 private:
  bool Reachable(TControl& control, const char* action);
  // Checks that a press at `local` of `target` (a widget of the control)
  // reaches the control and gives the point in its window.
  bool Aim(TControl& control, QWidget* target, QPoint local, const char* action, bool hitTest, QWidget*& window,
           QPoint& at);
  bool AimAtCentre(TControl& control, QWidget* target, const char* action, QWidget*& window, QPoint& at);
  // Activates the window of `target` unless it is active or a modal window blocks it.
  void ActivateWindowOf(QWidget* target);
  // Clicks the control unless it has the focus; false (and a failure) when it does not get it.
  bool GiveFocus(TWinControl& control, const char* action);
  struct Expected {
    TModalResult answer;
    std::string textPart;
  };
  std::deque<Expected> answers_;
  std::vector<TRecordedBox> boxes_;
  std::deque<std::pair<std::string, std::function<void(TForm&)>>> modals_;
  struct DialogAnswer {
    std::string kind;
    bool ok;
    TColor color;
    std::string printer;
    std::optional<gfx::TPrinterOrientation> orientation;
  };
  std::deque<DialogAnswer> dialogs_;
  int beeps_ = 0;
  bool answerUnexpected_ = false;
};

// Records the caption of every push button as it is painted, while it lives.
// A caption that is set but never painted (the event loop was kept waiting)
// is not recorded.
class PaintedButtonCaptions {
 public:
  PaintedButtonCaptions();
  ~PaintedButtonCaptions();
  PaintedButtonCaptions(const PaintedButtonCaptions&) = delete;
  PaintedButtonCaptions& operator=(const PaintedButtonCaptions&) = delete;

  bool Painted(const std::string& caption) const;
  const std::vector<std::string>& Captions() const { return captions_; }
  void Clear() { captions_.clear(); }

 private:
  class Filter;
  Filter* filter_;
  std::vector<std::string> captions_;
};

}  // namespace vorn::platform::ui::testing
