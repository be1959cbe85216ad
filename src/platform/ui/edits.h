#pragma once
// Edits, memos, rich edits and spin edits. Lengths and selections count CP932 bytes.

#include <optional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/strings.h"

namespace vorn::platform::ui {

class TEdit : public TWinControl {
 public:
  explicit TEdit(TWinControl* parent);
  std::string Text() const;
  // Raises OnChange, as a change by the user does.
  void SetText(const std::string& text);
  // Shows `text` as the user's input, not yet checked: a value the program
  // carries over from the box the user typed it into. Leaving this box runs
  // its OnLeaveCheck as if the user had typed it here.
  void SetTypedText(const std::string& text);
  int MaxLength() const { return maxLength_; }
  // The most bytes the text may hold (0: no limit): a key or a paste that
  // would pass it is refused whole, the text and the caret kept.
  void SetMaxLength(int bytes);
  int SelStart() const;
  int SelLength() const;
  std::string SelText() const;
  void SetSelStart(int byteOffset);
  void SetSelLength(int bytes);
  void SelectAll();
  void Clear() { SetText(std::string()); }
  void SetReadOnly(bool readOnly);
  void SetPasswordChar(char c);
  // Asks the input method for Japanese input (true) or plain ASCII (false).
  void SetImeMode(bool japanese);
  // Whether the input method is asked for (SetImeMode(true)).
  bool ImeMode() const;
  // False when the text holds a character CP932 has no code for (Text()
  // shows it as '?').
  bool TextFitsCp932() const;
  // The first such character, to name it; none when the text fits.
  std::optional<char32_t> FirstCharNotInCp932() const;
  // The text the program last showed in the edit, or that its check last
  // took: what the edit stores where the window keeps no copy of its own
  // (a value entered for a step that has not happened yet).
  const std::string& ShownText() const { return shown_; }
  // For an edit whose window keeps no copy of what it stores: Esc puts that
  // text back (OnShowStored).
  void UseShownTextAsStored() {
    OnShowStored = [this](TObject*) { SetText(shown_); };
  }
  TNotifyEvent OnChange;

 protected:
  void ColorChanged() override;
  bool HoldsUncheckedInput() const override;
  void InputChecked() override;

 private:
  int maxLength_ = 0;
  std::string shown_;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(TWinControl* parent);
  // The lines as shown, read back from what the user typed.
  TStrings& Lines();
  std::string Text() const;
  void SetText(const std::string& text);
  void SetReadOnly(bool readOnly);
  void SetWordWrap(bool wrap);
  // Whether Tab types a tab (true, the default) or moves the focus on.
  void SetWantTabs(bool want);
  // As TEdit::TextFitsCp932 and TEdit::FirstCharNotInCp932.
  bool TextFitsCp932() const;
  std::optional<char32_t> FirstCharNotInCp932() const;
  void Clear() { SetText(std::string()); }
  // Scrolls so that line `index` and as many of the lines after it as fit
  // are in view: for text added at the end, which would otherwise lie below
  // the fold.
  void ScrollToShow(int index);
  TNotifyEvent OnChange;

 protected:
  void ColorChanged() override;

 private:
  void Display();
  TStrings lines_;
  bool syncing_ = false;
};

// Formatted text: lines with a paragraph alignment and a text colour.
class TRichEdit : public TWinControl {
 public:
  explicit TRichEdit(TWinControl* parent);
  TStrings& Lines() { return lines_; }
  std::string Text() const { return lines_.Text(); }
  void SetAlignment(TAlignment alignment);
  TAlignment Alignment() const { return alignment_; }
  void SetReadOnly(bool readOnly);
  void SetBorder(bool border);

 protected:
  void ColorChanged() override;
  void FontChanged() override;

 private:
  void Display();
  TStrings lines_;
  TAlignment alignment_ = taLeftJustify;
};

class TSpinEdit : public TWinControl {
 public:
  explicit TSpinEdit(TWinControl* parent);
  int Value() const;
  void SetValue(int value);
  void SetMinValue(int v);
  void SetMaxValue(int v);
  void SetIncrement(int v);
  int MinValue() const;
  int MaxValue() const;
  // The text the box shows: a number typed outside the range (the start of
  // a larger one, as 2 on the way to 25) is shown but not taken, the box
  // holding the value before.
  std::string Text() const;
  // Shows the value the box holds in place of what was typed.
  void ShowValue();
  TNotifyEvent OnChange;

 protected:
  // The box shows a text that is not its value: typed, and not taken.
  bool HoldsUncheckedInput() const override;
  void InputRefused() override;
};

}  // namespace vorn::platform::ui
