#pragma once
// The message for a text typed into a pick box (an editable combo box whose
// items are its only values) that names none of its items: every window
// words it alike.

#include <string>

namespace vorn {

// "「typed」は<list>の一覧にありません。<what>を一覧から選んでください。"
std::string NotInPickListMessage(const std::string& typed, const std::string& list, const std::string& what);

}  // namespace vorn
