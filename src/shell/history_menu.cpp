/*
 * Shows the first entries of a stored list as menu items and keeps the two in step. Activation
 * loads the list from the registry and builds the items, an entry added while active rebuilds
 * them, and deactivation saves the list and takes them away. The target item decides the placement
 * mode, which Container turns into the menu that holds the items. Until Loaded runs, SetActive
 * only records the wanted state and touches neither registry nor menu.
 */
#include "shell/history_menu.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vorn {

namespace ui = platform::ui;

THistoryMenu::THistoryMenu() = default;

THistoryMenu::~THistoryMenu() {
  if (active_) Save();
}

std::string THistoryMenu::RegistryKey() const { return "\\" + KeyName + "\\" + SectionName; }

void THistoryMenu::SetActive(bool active) {
  if (active == active_) return;
  if (loading_) {
    active_ = active;
    return;
  }
  if (active) {
    Load();
    if (!target_) throw std::runtime_error("ターゲットが指定されていません");
    active_ = true;
    BuildItems();
  } else {
    Save();
    RemoveItems();
    active_ = false;
  }
}

void THistoryMenu::Loaded() {
  loading_ = false;
  if (active_) {
    // Cleared so that SetActive sees a change; with the flag still true it would return at once
    // and load nothing.
    active_ = false;
    SetActive(true);
  }
}

void THistoryMenu::SetHistoryNum(int n) {
  historyNum_ = std::min(n, list_.MaxCount());
  if (!loading_ && active_) BuildItems();
}

void THistoryMenu::SetTargetMenuItem(ui::TMenuItem* item) {
  // The old items go while target_ and mode_ still tell where they sit; later Container would name
  // another menu.
  if (active_ && item != target_) RemoveItems();
  target_ = item;
  if (!item) {
    if (!loading_) SetActive(false);
    return;
  }
  ui::TMenuItem* parent = item->Parent();
  if (parent && !parent->Name.empty()) mode_ = item->Caption() == "-" ? 2 : 0;
  else mode_ = 1;
  if (active_ && !loading_) BuildItems();
}

void THistoryMenu::AddEntry(const std::string& text) {
  if (text.empty()) return;
  list_.Add(text);
  if (active_) BuildItems();
}

void THistoryMenu::Load() { list_.LoadFromRegistry(RegistryKey()); }

void THistoryMenu::Save() const { list_.SaveToRegistry(RegistryKey()); }

ui::TMenuItem* THistoryMenu::Container() const { return mode_ == 2 ? target_->Parent() : target_; }

void THistoryMenu::RemoveItems() {
  if (target_) {
    ui::TMenuItem* box = Container();
    for (ui::TMenuItem* item : entries_) box->Delete(box->IndexOf(item));
    if (separator_) box->Delete(box->IndexOf(separator_));
  }
  entries_.clear();
  separator_ = nullptr;
  added_ = -1;
}

// Brings the items in step with the list. Items that stay are relabelled in
// place, so the item being chosen survives a rebuild made from its own click.
void THistoryMenu::BuildItems() {
  if (!target_ || historyNum_ < 1 || list_.Count() == 0) {
    RemoveItems();
    return;
  }
  ui::TMenuItem* box = Container();
  int k = std::min(list_.Count(), historyNum_);
  // Digits of the highest index plus "&" and the blank: with 12 entries that index is 11, the
  // width is 4 and "&0 " is padded to " &0 ". ItemClicked cuts off exactly this many characters.
  prefixWidth_ = static_cast<int>(std::to_string(k - 1).size()) + 2;
  if (!separator_) {
    if (mode_ == 2) separator_ = box->Insert(box->IndexOf(target_) + 1, "-");
    else if (mode_ == 1 && target_->Count() > 0) separator_ = target_->Add("-");
  }
  while (static_cast<int>(entries_.size()) > k) {
    box->Delete(box->IndexOf(entries_.back()));
    entries_.pop_back();
  }
  for (int i = 0; i < k; ++i) {
    std::string prefix = "&" + std::to_string(i) + " ";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%*s", prefixWidth_, prefix.c_str());
    std::string caption = std::string(buf) + list_[i];
    if (i < static_cast<int>(entries_.size())) {
      entries_[static_cast<std::size_t>(i)]->SetCaption(caption);
      continue;
    }
    int at;
    if (i > 0) at = box->IndexOf(entries_.back()) + 1;
    else if (mode_ == 2) at = box->IndexOf(target_) + 1;
    else at = box->Count();
    ui::TMenuItem* item = box->Insert(at, caption);
    item->OnClick = [this, item](ui::TObject*) { ItemClicked(item); };
    entries_.push_back(item);
  }
  added_ = static_cast<int>(entries_.size()) + (separator_ ? 1 : 0);
}

void THistoryMenu::ItemClicked(ui::TMenuItem* item) {
  // Taken before the handler runs, since a rebuild from there may change the caption or
  // prefixWidth_. Without a handler the click leaves the list as it was.
  std::string text = item->Caption().substr(static_cast<std::size_t>(prefixWidth_));
  if (!OnHistorySelected) return;
  OnHistorySelected(this, text);
  AddEntry(text);
}

}  // namespace vorn
