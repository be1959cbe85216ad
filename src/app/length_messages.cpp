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

std::string Digits(std::size_t n, TLimitDigits digits) {
  return digits == TLimitDigits::Full ? WideDigits(n) : std::to_string(n);
}

}  // namespace

std::string ByteLimitWords(std::size_t bytes, TLimitDigits digits) {
  return "半角" + Digits(bytes, digits) + "文字（全角" + Digits(bytes / 2, digits) + "文字）以内";
}

std::string NameLengthMessage(std::size_t bytes) {
  return "名称は" + ByteLimitWords(bytes, TLimitDigits::Full) + "で入力して下さい";
}

std::string ByteLengthMessage(std::size_t bytes) {
  return ByteLimitWords(bytes, TLimitDigits::Half) + "で入力してください";
}

std::string FileNameLengthMessage(const std::string& what, std::string_view suffix) {
  // On disk a letter takes one byte, a kana or a kanji three.
  const std::size_t room = platform::fs::kMaxFileNameBytes - platform::text::ToUtf8(suffix).size();
  return what + "が長すぎます。\r\r半角英数字で" + std::to_string(room) + "文字、かなや漢字で" + std::to_string(room / 3) +
         "文字までにして下さい。";
}

}  // namespace vorn
