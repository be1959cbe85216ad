#include "app/length_messages.h"

#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The number in full-width digits, as the name messages write it.
std::string WideDigits(std::size_t n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string wide;
  for (const char c : std::to_string(n)) wide += kDigits[c - '0'];
  return wide;
}

}  // namespace

std::string NameLengthMessage(std::size_t bytes) { return "名称は" + WideDigits(bytes) + "文字以内で入力して下さい"; }

std::string ByteLengthMessage(std::size_t bytes) { return std::to_string(bytes) + "バイト以内で入力してください"; }

std::string FileNameLengthMessage(const std::string& what, std::string_view suffix) {
  // On disk a letter takes one byte, a kana or a kanji three.
  const std::size_t room = platform::fs::kMaxFileNameBytes - platform::text::ToUtf8(suffix).size();
  return what + "が長すぎます。\r\r英数字で" + std::to_string(room) + "文字、かなや漢字で" + std::to_string(room / 3) +
         "文字までにして下さい。";
}

}  // namespace vorn
