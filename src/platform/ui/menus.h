#pragma once
// Main menus, popup menus and their items. Items can be inserted and deleted
// while the program runs (the recent-projects list).

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

class TForm;
class TControl;

// Shortcut codes as Windows keeps them: virtual key plus modifier bits.
constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;
int ShortCut(int virtualKey, TShiftState shift);

class TMenuItem : public TObject {
 public:
  // An item of `parent` (nullptr: a root that a menu owns).
  explicit TMenuItem(TMenuItem* parent, const std::string& caption = std::string());
  ~TMenuItem() override;
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);  // "-" makes a separator
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int ShortCut() const { return shortCut_; }
  void SetShortCut(int shortCut);
  bool AutoCheck = false;  // a click toggles Checked
  bool RadioItem = false;  // checking it unchecks its siblings with the same GroupIndex
  int GroupIndex = 0;
  TNotifyEvent OnClick;

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  int IndexOf(const TMenuItem* item) const;
  TMenuItem* Parent() const { return parent_; }
  // A new item at `index`, owned by this item.
  TMenuItem* Insert(int index, const std::string& caption);
  TMenuItem* Add(const std::string& caption) { return Insert(Count(), caption); }
  void Delete(int index);
  void Clear();
  // Chooses the item as the user does.
  void Click();

  void* NativeAction() const;
  void* NativeMenu();

 private:
  friend class TMainMenu;
  void Attach(int index);
  void Detach();
  void ShowCaption();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  TMenuItem* parent_;
  std::vector<TMenuItem*> items_;
  std::vector<std::unique_ptr<TMenuItem>> owned_;
  std::string caption_;
  bool checked_ = false, enabled_ = true, visible_ = true;
  int shortCut_ = 0;
};

// The menu bar of a form.
class TMainMenu : public TObject {
 public:
  explicit TMainMenu(TForm* form);
  ~TMainMenu() override;
  TMenuItem Items{nullptr};
  void* NativeBar() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class TPopupMenu : public TObject {
 public:
  TPopupMenu();
  ~TPopupMenu() override;
  TMenuItem Items{nullptr};
  // Shows the menu at screen position (x, y).
  void Popup(int x, int y);
  TNotifyEvent OnPopup;
  // A right click on the control shows the menu only while this holds; a
  // mouse-down handler clears it to keep the menu away from that click.
  bool AutoPopup = true;
};

}  // namespace vorn::platform::ui
