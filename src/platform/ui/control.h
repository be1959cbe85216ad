#pragma once
// The base of every control: position, size, alignment, visibility, colour,
// font, and the mouse, key and focus events that all controls share.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

class TControl;
class TWinControl;
class TForm;
class TPopupMenu;

// What a key handler of the window does with Esc in a field (declared on the
// field or a container of it, TWinControl::SetEscapeJob).
enum class TEscapeJob {
  None,
  // It gives up the entry being made (a pick on a drawing, a name typed),
  // what the fields of the entry hold with it: a field there needs no
  // OnShowStored for Esc's sake.
  GivesUpEntry,
  // It does a job of the window's own (switches a mode), leaving the field
  // as Tab does, its check first, once the field holds no edit: Esc on a
  // text typed there and not yet checked, or on a refusal no key has
  // followed (the refused text, or the stored value shown again in its
  // place), gives that edit up before the window's handler hears it
  // (GiveUpInput), and only the next Esc does the job. A field there needs
  // its OnShowStored.
  LeavesField,
};

namespace detail {
struct Peer;  // the toolkit object behind a control
class EventFilter;
Peer& PeerOf(const TControl& control);
}  // namespace detail

class TControl : public TObject {
 public:
  explicit TControl(TWinControl* parent);
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TWinControl* Parent() const { return parent_; }
  // Moves the control into another parent at run time, keeping its events,
  // its visibility, its alignment (both parents are laid out again) and the
  // keyboard focus it holds. A control that uses its parent's font takes
  // the new parent's.
  void SetParent(TWinControl* parent);
  // The form this control sits on (itself for a form).
  TForm* OwnerForm() const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  int ClientWidth() const;
  int ClientHeight() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFont& Font() const { return font_; }
  // A control takes its parent's font until it is given one of its own.
  void SetFont(const TFont& font);
  void SetFontColor(TColor color);
  void SetFontSize(int points);
  void SetFontName(const std::string& name);
  void SetFontStyle(unsigned style);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  virtual std::string Caption() const;
  virtual void SetCaption(const std::string& caption);

  virtual void Invalidate();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void Update();
  void BringToFront();
  // The control hears mouse moves without a button held (its OnMouseMove
  // follows the pointer), as a paint box always does.
  void SetMouseTracking(bool on);
  // The pointer's shape while it is over the control.
  TCursor Cursor() const;
  void SetCursor(TCursor cursor);
  // A screen position in the control's own coordinates.
  TPoint ScreenToClient(const TPoint& screen) const;

  TPopupMenu* PopupMenu = nullptr;  // shown on a right click

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

  // Raises OnClick as the control's own click does (panels used as buttons).
  virtual void Click();

  // Clicks of `buttons` on this control belong to the entry being made in
  // the field that holds the focus (a mode button or a position pad beside
  // it, a list that hands it a text, the button that applies it on a
  // picture): such a click is no way out of the field, and its OnLeaveCheck
  // does not run. A control whose left clicks belong to an entry takes no
  // focus, so that the field keeps it.
  void SetEntryClicks(std::initializer_list<TMouseButton> buttons);
  bool IsEntryClick(TMouseButton button) const { return (entryClicks_ & (1u << button)) != 0; }
  // A click on this control gives up the entry being made in the field that
  // holds the focus (a キャンセル button beside it): the field puts back what
  // it stores (TWinControl::GiveUpInput) instead of having it checked, and
  // the click goes on. A button that Esc presses gives it up too.
  void SetGivesUpEntry(bool on) { givesUpEntry_ = on; }
  virtual bool GivesUpEntry() const { return givesUpEntry_; }

 protected:
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void DblClick();
  virtual void Resized();

 private:
  friend class detail::EventFilter;
  friend detail::Peer& detail::PeerOf(const TControl& control);
  friend class TWinControl;

  TWinControl* parent_;
  std::unique_ptr<detail::Peer> peer_;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  void TakeParentFont(const TFont& font);
  TColor color_ = gfx::clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  std::string hint_;
  std::string caption_;
  unsigned entryClicks_ = 0;
  bool givesUpEntry_ = false;
};

// A control that takes the keyboard focus and can hold other controls.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TWinControl* parent);
  ~TWinControl() override;

  void SetFocus();
  bool Focused() const;
  int TabOrder = 0;
  bool TabStop = true;

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  // The check that Enter runs on what the user typed into the control, run
  // also on every other way out of it: Tab, Shift+Tab (Ctrl+Tab too), a click
  // on anything else of its form (a page tab, a button, another cell of a
  // grid) and the form's close. It stores a value that passes and shows it as
  // stored; one that fails it refuses aloud and sets Accept false: the focus
  // stays in the control, and the key, the click or the close is dropped. It
  // runs only while the control shows text the user changed and the program
  // has not shown since (a grid: its open cell's), never for what the program
  // set itself. It stores and shows; the Enter route moves on.
  TLeaveCheckEvent OnLeaveCheck;
  // Runs OnLeaveCheck when it is due; true when the value passed or nothing
  // was due.
  bool CheckLeave();
  // What the control shows is stored: an Enter route took it without showing
  // it again. Leaving checks nothing until the user changes it.
  void MarkInputChecked() {
    justRefused_ = false;
    InputChecked();
  }
  // An Enter route refused what the control shows, as OnLeaveCheck refuses
  // it: the text stays the user's, selected whole to be typed over, every
  // way out checks it again and Esc gives it up. A route that shows the
  // stored value again in the refused text's place marks the refusal too:
  // where Esc leaves the field for a job (TEscapeJob::LeavesField), the
  // next Esc ends the refused edit rather than doing the job.
  void MarkInputRefused() {
    InputRefused();
    justRefused_ = true;
  }
  // Shows the value the field stores in place of what the user typed. A
  // field that has it gives its typed text up on Esc, unless a handler of
  // the window or the field takes Esc for a job of its own (or a cancel
  // button does): the stored value shows again, selected, without a word.
  TNotifyEvent OnShowStored;
  // Gives up the text the user typed and nothing has checked: the field
  // shows what it stores (OnShowStored; a grid its open cell as the cell
  // opened) and leaving checks nothing until the user types again. False
  // when there was no such text.
  bool GiveUpInput();
  // Esc has a job of the window's own in this control and in every control
  // it holds (declared on the form: in the whole window): a key handler of
  // the window takes Esc there to reset a pick or to switch a mode. The
  // declaration tells the reader, and the window tests' field check, that
  // Esc is taken there on purpose and what becomes of a typed text; beyond
  // the give-up of a typed or refused text (TEscapeJob::LeavesField) it does
  // nothing to the keys. SetEscapeHasJob(true) declares TEscapeJob::GivesUpEntry.
  void SetEscapeJob(TEscapeJob job) { escapeJob_ = job; }
  void SetEscapeHasJob(bool hasJob) { SetEscapeJob(hasJob ? TEscapeJob::GivesUpEntry : TEscapeJob::None); }
  // The job declared on this control or the nearest container that
  // declares one.
  TEscapeJob EscapeJob() const;
  bool EscapeHasJob() const { return EscapeJob() != TEscapeJob::None; }
  // A check refused what the control showed (OnLeaveCheck, or an Enter
  // route's MarkInputRefused), and no key has been pressed in it since, nor
  // has the user come into it anew.
  bool JustRefused() const { return justRefused_; }
  // The field has no value of its own to keep: what it shows is read, as it
  // shows, by `readers` alone when they act (a search text by its search
  // button, a password by the button that sends it, a dialog's field by the
  // OK that reads it; the form itself when its close takes the field as it
  // shows), so leaving it any way loses nothing and it needs no
  // OnLeaveCheck. The mark names the readers so that a look at the field
  // (and the window tests' field check) sees who uses what it shows. Esc
  // that nothing of the window takes puts back, selected, the text such a
  // field held when the user came into it (an edit, an editable combo box,
  // a memo), unless the field has an OnShowStored of its own. `takes` is
  // the check the readers run on the text, without a word (a number, a page
  // in range): a text the user typed that fails it is never what the field
  // held, so Esc puts back the text before it however the user comes back
  // into the field, the focus a refusal puts back included. Without it the
  // readers take any text.
  void SetReadAsShownBy(std::initializer_list<TControl*> readers, TTextCheck takes = {}) {
    readers_.assign(readers);
    readersTake_ = std::move(takes);
  }
  const std::vector<TControl*>& ReadAsShownBy() const { return readers_; }
  // Whether the readers take `text` (true without a check).
  bool ReadersTake(const std::string& text) const { return !readersTake_ || readersTake_(text); }

  const std::vector<TControl*>& Controls() const { return children_; }
  // Lays out the aligned children again (after a size change).
  void Realign();

 protected:
  virtual void KeyDown(int& key, TShiftState shift);
  virtual void KeyUp(int& key, TShiftState shift);
  virtual void KeyPress(char& key);
  virtual void DoEnter();
  virtual void DoExit();
  // Whether the control shows input that the user changed since the program
  // last showed a value in it (OnLeaveCheck is due), and the mark that it was
  // checked and stored.
  virtual bool HoldsUncheckedInput() const { return false; }
  virtual void InputChecked() {}
  // OnLeaveCheck refused what the control shows: a grid selects its open
  // cell's text whole, as when the cell opens, so what is typed next
  // replaces it. A field places its caret in its own check.
  virtual void InputRefused() {}
  // Puts back the value the control stores, for GiveUpInput.
  virtual void ShowStoredInput();
  // Whether ShowStoredInput has a value to put back (OnShowStored; a grid's
  // open cell always has).
  virtual bool CanShowStoredInput() const { return static_cast<bool>(OnShowStored); }

 private:
  friend class TControl;
  friend class detail::EventFilter;
  std::vector<TControl*> children_;
  std::vector<TControl*> readers_;
  TTextCheck readersTake_;
  TEscapeJob escapeJob_ = TEscapeJob::None;
  bool justRefused_ = false;
};

}  // namespace vorn::platform::ui
