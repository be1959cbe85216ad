#pragma once
// The messages that refuse a typed text longer than the record that keeps
// it, rather than cut it without a word: every window words them alike. The
// lengths count bytes, a full-width character two, and the messages say so
// in letters a user counts: "半角８文字（全角４文字）以内". Those of file names
// count letters as the file system keeps them.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

// How a message writes the numbers of a limit.
enum class TLimitDigits { Half, Full };

// "半角N文字（全角M文字）以内" for a limit of N bytes: M full-width letters,
// two bytes each, fit (N / 2, rounded down).
std::string ByteLimitWords(std::size_t bytes, TLimitDigits digits);

// "名称は半角８文字（全角４文字）以内で入力して下さい" for a name of 8 bytes.
std::string NameLengthMessage(std::size_t bytes);
// "半角10文字（全角5文字）以内で入力してください" for a text of 10 bytes.
std::string ByteLengthMessage(std::size_t bytes);
// "フォルダー名称が長すぎます。" and how many letters, or kana and kanji, the
// name may hold, for a typed name that becomes one file or folder name on
// disk with `suffix` after it ("" for a folder, ".csv" for a CSV file).
// `what` names the field.
std::string FileNameLengthMessage(const std::string& what, std::string_view suffix);

}  // namespace vorn
