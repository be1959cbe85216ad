#pragma once
// The messages that refuse a typed text longer than the record that keeps
// it, rather than cut it without a word: every window words them alike. The
// lengths count bytes, a full-width character two.

#include <cstddef>
#include <string>

namespace vorn {

// "名称は６文字以内で入力して下さい" for a name of 6 bytes.
std::string NameLengthMessage(std::size_t bytes);
// "10バイト以内で入力してください" for a text of 10 bytes.
std::string ByteLengthMessage(std::size_t bytes);

}  // namespace vorn
