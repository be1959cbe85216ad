#include "app/typed_pick.h"

#include <memory>
#include <utility>

namespace vorn {

namespace ui = platform::ui;

std::string NotInPickListMessage(const std::string& typed, const std::string& list, const std::string& what) {
  return "「" + typed + "」は" + list + "の一覧にありません。" + what + "を一覧から選んでください。";
}

bool TakeTypedPick(ui::TComboBox& box, const TypedPick& pick) {
  const std::string typed = box.Text();
  const int item = box.Items.IndexOf(typed);
  if (item >= 0) return pick.choose(item);
  pick.showAgain();
  box.SelectAll();
  if (typed.find_first_not_of(' ') == std::string::npos) return true;
  pick.tell(NotInPickListMessage(typed, pick.list, pick.what));
  return false;
}

void WireTypedPick(ui::TComboBox& box, TypedPick pick) {
  auto shared = std::make_shared<TypedPick>(std::move(pick));
  box.OnLeaveCheck = [&box, shared](ui::TObject*, bool& accept) { accept = TakeTypedPick(box, *shared); };
  box.OnShowStored = [shared](ui::TObject*) { shared->showAgain(); };
  box.OnKeyDown = [&box, shared](ui::TObject*, int& key, ui::TShiftState) {
    if (key != ui::VK_RETURN) return;
    key = 0;
    if (TakeTypedPick(box, *shared)) box.MarkInputChecked();
  };
}

}  // namespace vorn
