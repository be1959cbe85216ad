#pragma once
// Pick boxes: editable combo boxes whose items are their only values, the
// box's own text being a caption ("階コピー") or the value chosen. A text the
// user types into one is taken, on Enter and on every way out, as the choice
// of the item it names; any other text is told in one wording in every
// window, and the box shows again what it shows for itself, selected, so
// that nothing typed is dropped without a word.

#include <functional>
#include <string>

#include "platform/ui/lists.h"

namespace vorn {

// "「typed」は<list>の一覧にありません。<what>を一覧から選んでください。"
std::string NotInPickListMessage(const std::string& typed, const std::string& list, const std::string& what);

struct TypedPick {
  std::string list;  // what the items are ("階"), and what to choose ("コピー元の階")
  std::string what;
  // Puts back what the box shows for itself (its caption, or the value
  // chosen before).
  std::function<void()> showAgain;
  // Tells a text that names no item (the window's own message box).
  std::function<void(const std::string&)> tell;
  // Takes item `item` as a choice from the list takes it; false when the
  // choice was refused aloud.
  std::function<bool(int item)> choose;
};

// Takes what `box` shows as typed: true when it named an item whose choice
// went through, or was blank; false after a refusal told.
bool TakeTypedPick(platform::ui::TComboBox& box, const TypedPick& pick);

// Takes the box's typed text by TakeTypedPick on Enter and, as its leave
// check, on every other way out (a refusal keeps the focus). Esc gives the
// typed text up: the box shows again what it shows for itself (showAgain).
void WireTypedPick(platform::ui::TComboBox& box, TypedPick pick);

}  // namespace vorn
