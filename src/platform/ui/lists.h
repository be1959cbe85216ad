#pragma once
// Combo boxes, list boxes and check-list boxes.

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/strings.h"

namespace vorn::platform::ui {

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TWinControl* parent, TComboBoxStyle style = csDropDown);
  TStrings Items;
  int ItemIndex() const;
  void SetItemIndex(int index);
  std::string Text() const;
  void SetText(const std::string& text);
  // Shows `text` as the user's input, not yet checked: a value the program
  // carries over from the box the user typed it into. Leaving this box runs
  // its OnLeaveCheck as if the user had typed it here.
  void SetTypedText(const std::string& text);
  // What a list-only box shows, greyed, while no item is chosen: it is no
  // item (ItemIndex() stays -1, Text() empty).
  void SetTextHint(const std::string& hint);
  std::string TextHint() const;
  // The most bytes the text of an editable box may hold (0: no limit);
  // typing beyond it is refused, as in TEdit.
  void SetMaxLength(int bytes);
  int MaxLength() const { return maxLength_; }
  // The caret of an editable box, in bytes of its text.
  int SelStart() const;
  void SetSelStart(int byteOffset);
  // Selects the whole text of an editable box.
  void SelectAll();
  // Closes the item list when it is open.
  void CloseUp();
  bool DroppedDown() const;
  // OnChange: the text changed (typed or chosen); OnClick: the user chose an item.
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  // The item list is about to open.
  TNotifyEvent OnDropDown;
  // Chooses an item as the user does (OnClick, OnSelect and OnChange).
  void ChooseItem(int index);

 protected:
  void ColorChanged() override;
  bool HoldsUncheckedInput() const override;
  void InputChecked() override;

 private:
  void Rebuild();
  bool syncing_ = false;
  int maxLength_ = 0;
  // The text shows the user's typing since the program last set it.
  bool typed_ = false;
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TWinControl* parent);
  TStrings Items;
  int ItemIndex() const;
  void SetItemIndex(int index);
  int TopIndex() const;
  void SetTopIndex(int index);
  void SetMultiSelect(bool multi);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  // Chooses an item as the user's click does.
  void ClickItem(int index);

 protected:
  void ColorChanged() override;
  virtual void Rebuild();
  bool syncing_ = false;
};

class TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TWinControl* parent);
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  // The user ticks or unticks an item.
  void ToggleItem(int index);
  TNotifyEvent OnClickCheck;

 protected:
  void Rebuild() override;

 private:
  std::vector<bool> checked_;
};

}  // namespace vorn::platform::ui
