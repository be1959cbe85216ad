#include "app/typed_pick.h"

#include <memory>
#include <utility>

namespace vorn {

namespace ui = platform::ui;

std::string NotInPickListMessage(const std::string& typed, const std::string& list, const std::string& what) {
  return "「" + typed + "」は" + list + "の一覧にありません。" + what + "を一覧から選んでください。";
}

namespace {

// The one rule by which a pick box takes a typed text: it names the item
// spelled exactly so, case and all. An editable box completes what is typed
// by the same rule, so it never completes to a text it refuses.
int PickedItem(const ui::TComboBox& box, const std::string& typed) { return box.Items.IndexOf(typed); }

}  // namespace

bool TakeTypedPick(ui::TComboBox& box, const TypedPick& pick) {
  const std::string typed = box.Text();
  const int item = PickedItem(box, typed);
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
