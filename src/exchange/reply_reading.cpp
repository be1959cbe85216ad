#include "exchange/reply_reading.h"

#include <vector>

#include "exchange/request_text.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

enum class ByteClass : unsigned char { Single, Lead, Trail };

// The class of every byte of `text`, scanned from its start.
std::vector<ByteClass> ByteClasses(std::string_view text) {
  std::vector<ByteClass> classes(text.size(), ByteClass::Single);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (platform::text::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      classes[i] = ByteClass::Lead;
      classes[++i] = ByteClass::Trail;
    }
  }
  return classes;
}

constexpr std::size_t kSliceBytes = 9999;
constexpr int kMaxTries = 10000;
constexpr std::size_t kValueWindow = 999;

}  // namespace

int PosSearch(std::string_view sub, std::string_view text) {
  if (sub.empty() || text.empty()) return 0;
  const std::vector<ByteClass> subClasses = ByteClasses(sub);
  std::vector<ByteClass> textClasses;  // built at the first match only
  std::size_t from = 0;                // 0-based start of the slice
  for (int tries = 0; tries < kMaxTries; ++tries) {
    if (from >= text.size()) return 0;
    const std::string_view slice = text.substr(from, kSliceBytes);
    const std::size_t r = slice.find(sub);
    if (r == std::string_view::npos) return 0;
    const std::size_t at = from + r;
    if (textClasses.empty()) textClasses = ByteClasses(text);
    bool same = true;
    for (std::size_t i = 0; i < sub.size() && same; ++i) {
      same = subClasses[i] == textClasses[at + i];
    }
    if (same) return static_cast<int>(at + 1);
    from = at + sub.size();
  }
  return 0;
}

std::string Read_RecvText(std::string_view replyText, std::string_view key) {
  const int p = PosSearch(key, replyText);
  if (p == 0) return {};
  const std::string_view rest = replyText.substr(p - 1 + key.size(), kValueWindow);
  const int s = PosSearch(kFieldSeparator, rest);
  if (s <= 1) return {};
  return std::string(rest.substr(0, s - 1));
}

std::string DisplayText(std::string_view text, std::size_t maxBytes) {
  std::string kept;
  kept.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && ch != '\r' && ch != '\n') || c == 0x7F) continue;
    kept += ch;
  }
  return platform::text::CutBytes(kept, maxBytes);
}

std::string OneLineText(std::string_view text, std::size_t maxBytes) {
  std::string joined;
  joined.reserve(text.size());
  bool inBreak = false;
  for (char ch : text) {
    if (ch == '\r' || ch == '\n') {
      if (!inBreak) joined += ' ';
      inBreak = true;
      continue;
    }
    inBreak = false;
    joined += ch;
  }
  return DisplayText(joined, maxBytes);
}

std::optional<int> ReplyCount(std::string_view text, int maxCount) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value > maxCount) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace vorn::exchange
