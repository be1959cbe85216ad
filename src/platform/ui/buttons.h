#pragma once
// Buttons, check boxes and radio groups.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/strings.h"

namespace vorn::platform::gfx {
class TBitmap;
}

namespace vorn::platform::ui {

class TButton : public TWinControl {
 public:
  explicit TButton(TWinControl* parent, const std::string& caption = std::string());
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  // A result other than mrNone closes the modal form when the button is clicked.
  TModalResult ModalResult = mrNone;
  // Enter in the form presses the default button, unless the focus is on
  // another button (Enter presses that one) or on a control that takes Enter
  // itself (a memo, an editable grid); Esc presses the cancel button. Only a
  // button on the screen and enabled answers.
  void SetDefault(bool isDefault);
  bool Default() const { return default_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  bool Cancel() const { return cancel_; }
  // The cancel button gives up the entry of the field it leaves.
  bool GivesUpEntry() const override { return cancel_ || TWinControl::GivesUpEntry(); }
  // A picture shown on the button (a copy of the bitmap, at its size).
  void SetGlyph(const gfx::TBitmap& glyph);
  // Presses the button as the user does (OnClick, then the modal result).
  void Click() override;

 private:
  bool default_ = false;
  bool cancel_ = false;
};

// A push button that can stay pressed (the shape buttons of an editor): the
// program sets Down; a click raises OnClick and leaves Down as it was until
// the program changes it.
class TSpeedButton : public TButton {
 public:
  explicit TSpeedButton(TWinControl* parent, const std::string& caption = std::string());
  bool Down() const { return down_; }
  void SetDown(bool down);
  void Click() override;

 private:
  bool down_ = false;
};

// OnClick fires whenever Checked changes, whether the user or the program changes it.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TWinControl* parent, const std::string& caption = std::string());
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool Checked() const;
  void SetChecked(bool checked);
  void Click() override;  // toggles, as a click of the user

 private:
  bool checked_ = false;
  bool syncing_ = false;
};

// A group of radio buttons; ItemIndex -1 selects none. OnClick fires when the
// selection changes, by the user or by the program.
class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TWinControl* parent, const std::string& caption = std::string());
  ~TRadioGroup() override;
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  TStrings Items;
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  // The button of one item (for the test driver's clicks).
  void ClickItem(int index);

 private:
  void Rebuild();
  struct Buttons;
  std::unique_ptr<Buttons> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

}  // namespace vorn::platform::ui
