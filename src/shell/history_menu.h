#pragma once
// The recent-projects menu (THistoryMenu): keeps a THistoryList in the
// registry between runs and shows its first entries as numbered items next
// to a target item of a menu ("&0 " + folder, the digit the accelerator).

#include <functional>
#include <string>
#include <vector>

#include "shell/history_list.h"
#include "platform/ui/menus.h"

namespace vorn {

using THistorySelectedEvent = std::function<void(platform::ui::TObject* Sender, const std::string& FileName)>;

class THistoryMenu : public platform::ui::TObject {
 public:
  THistoryMenu();
  ~THistoryMenu() override;
  THistoryMenu(const THistoryMenu&) = delete;
  THistoryMenu& operator=(const THistoryMenu&) = delete;

  // While active the list is loaded, shown and saved on deactivation.
  // Activating without a target item throws std::runtime_error with
  // "ターゲットが指定されていません" and leaves the component inactive.
  bool Active() const { return active_; }
  void SetActive(bool active);
  int HistoryNum() const { return historyNum_; }
  void SetHistoryNum(int n);
  platform::ui::TMenuItem* TargetMenuItem() const { return target_; }
  void SetTargetMenuItem(platform::ui::TMenuItem* item);
  std::string KeyName;
  std::string SectionName = "History";
  THistorySelectedEvent OnHistorySelected;

  // The holding form has finished building: an Active set meanwhile takes effect.
  void Loaded();
  // Adds an entry (after an open or save as) and rebuilds the items; the
  // registry is written only on deactivation or destruction.
  void AddEntry(const std::string& text);
  const THistoryList& List() const { return list_; }
  // The registry key: "\" + KeyName + "\" + SectionName.
  std::string RegistryKey() const;

 private:
  void Load();
  void Save() const;
  void BuildItems();
  void RemoveItems();
  void ItemClicked(platform::ui::TMenuItem* item);
  platform::ui::TMenuItem* Container() const;

  THistoryList list_;
  bool active_ = false;
  bool loading_ = true;
  int historyNum_ = 8;
  platform::ui::TMenuItem* target_ = nullptr;
  int mode_ = 0;        // 0 submenu of the target, 1 top item, 2 after a separator
  int added_ = -1;      // items added (entries and separator), -1 when none
  std::vector<platform::ui::TMenuItem*> entries_;
  platform::ui::TMenuItem* separator_ = nullptr;
  int prefixWidth_ = 0;
};

}  // namespace vorn
