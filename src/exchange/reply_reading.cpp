/*
 * Finds values in a reply's Shift-JIS text and makes them fit to show or count. There are two ways
 * in: a search that takes the first match of a key anywhere in the text, and a table built once
 * from the fields, which knows a key only at a field's start. Both apply the same length limit, so
 * Value reports overlong alike. Both work on views, so the reply's text must outlive them.
 */
#include "exchange/reply_reading.h"

#include <vector>

#include "exchange/request_text.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

// A slice without a match ends the search, so a match must lie whole within 9999 bytes of the
// current start.
constexpr std::size_t kSliceBytes = 9999;
constexpr int kMaxTries = 10000;

// The two searches over one text: the classes of its bytes are worked out
// from its start and only as far as a match needs them.
class ReplySearch {
 public:
  // The text must begin at a character boundary, since the classes are counted from its first
  // byte.
  explicit ReplySearch(std::string_view text) : text_(text) {}
  int Pos(std::string_view sub);
  std::string Value(std::string_view key, bool* overlong);

 private:
  enum class ByteClass : unsigned char { Single, Lead, Trail };
  ByteClass ClassAt(std::size_t pos);

  std::string_view text_;
  std::vector<ByteClass> classes_;  // of the bytes classed so far
};

// Needs pos below the text's size. A lead byte classes its trail byte with it, so the list may run
// one past pos; a lead byte that ends the text has no partner and counts as Single.
ReplySearch::ByteClass ReplySearch::ClassAt(std::size_t pos) {
  // Classed from the start of the text and kept: however many searches
  // follow, no byte is classed twice.
  while (classes_.size() <= pos) {
    const std::size_t i = classes_.size();
    if (platform::text::IsLeadByte(static_cast<unsigned char>(text_[i])) && i + 1 < text_.size()) {
      classes_.push_back(ByteClass::Lead);
      classes_.push_back(ByteClass::Trail);
    } else {
      classes_.push_back(ByteClass::Single);
    }
  }
  return classes_[pos];
}

int ReplySearch::Pos(std::string_view sub) {
  if (sub.empty() || text_.empty()) return 0;
  ReplySearch subClasses(sub);
  std::size_t from = 0;  // 0-based start of the slice
  for (int tries = 0; tries < kMaxTries; ++tries) {
    if (from >= text_.size()) return 0;
    const std::string_view slice = text_.substr(from, kSliceBytes);
    const std::size_t r = slice.find(sub);
    if (r == std::string_view::npos) return 0;
    const std::size_t at = from + r;
    bool same = true;
    for (std::size_t i = 0; i < sub.size() && same; ++i) {
      // A trail byte can equal an ASCII character. In the bytes 95 5C 3B the last two look like
      // "\;", but 5C is a trail byte here and a single one in the separator, so the match is
      // rejected.
      same = subClasses.ClassAt(i) == ClassAt(at + i);
    }
    if (same) return static_cast<int>(at + 1);
    from = at + sub.size();
  }
  return 0;
}

std::string ReplySearch::Value(std::string_view key, bool* overlong) {
  if (overlong) *overlong = false;
  const int p = Pos(key);
  if (p == 0) return {};
  // Pos counts from 1, hence the - 1. The text behind a matched key begins a character, so it can
  // be searched afresh.
  const std::string_view behind = text_.substr(p - 1 + key.size());
  const std::string_view rest = behind.substr(0, kReplyValueBytes);
  const int s = PosSearch(kFieldSeparator, rest);
  if (s == 0 && overlong) *overlong = behind.size() > kReplyValueBytes;
  // 0 means no separator within reach, 1 a separator right behind the key. For "7\;" it is 2, and
  // one byte is taken.
  if (s <= 1) return {};
  return std::string(rest.substr(0, s - 1));
}

}  // namespace

ReplyFields::ReplyFields(std::string_view text) {
  std::size_t from = 0;
  while (from < text.size()) {
    // Each field begins a character: the search from it is character-safe.
    const std::string_view rest = text.substr(from);
    const std::size_t end = platform::text::FindText(rest, kFieldSeparator);
    const std::string_view field = rest.substr(0, end);
    const std::size_t colon = platform::text::FindChar(field, ':');
    if (colon != std::string_view::npos) {
      // emplace leaves an existing key alone, which lets the first field win. The value runs on
      // past later colons: "1msgContent:x:y\;" is stored under "1msgContent:" as "x:y". A last
      // field without its "\;" is stored too, so Has finds it although its value reads empty.
      first_.emplace(field.substr(0, colon + 1), Field{field.substr(colon + 1), end != std::string_view::npos});
    }
    if (end == std::string_view::npos) break;
    from += end + kFieldSeparator.size();
  }
}

bool ReplyFields::Has(std::string_view key) const { return first_.count(key) > 0; }

std::string_view ReplyFields::Whole(std::string_view key) const {
  const auto it = first_.find(key);
  if (it == first_.end() || !it->second.ended) return {};
  return it->second.value;
}

std::string ReplyFields::Value(std::string_view key, bool* overlong) const {
  if (overlong) *overlong = false;
  const auto it = first_.find(key);
  if (it == first_.end()) return {};
  const Field& field = it->second;
  // Read_RecvText looks for the "\;" among the kReplyValueBytes behind the key.
  if (field.ended && field.value.size() + kFieldSeparator.size() <= kReplyValueBytes) {
    return std::string(field.value);
  }
  // An unclosed value counts as overlong only beyond 999 bytes; a shorter one simply ended with
  // the reply.
  if (overlong) *overlong = field.ended || field.value.size() > kReplyValueBytes;
  return {};
}

int PosSearch(std::string_view sub, std::string_view text) { return ReplySearch(text).Pos(sub); }

std::string Read_RecvText(std::string_view replyText, std::string_view key, bool* overlong) {
  return ReplySearch(replyText).Value(key, overlong);
}

std::string DisplayText(std::string_view text, std::size_t maxBytes) {
  std::string kept;
  kept.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Shift-JIS trail bytes start at 0x40 and leave out 0x7F, so dropping single bytes cannot tear
    // a character. The unsigned value matters: as a signed char, bytes from 0x80 up would be
    // negative and be dropped.
    if ((c < 0x20 && ch != '\r' && ch != '\n') || c == 0x7F) continue;
    kept += ch;
  }
  return platform::text::CutBytes(kept, maxBytes);
}

// Breaks are joined before the cut, so "a\r\n\r\nb" becomes "a b" and the blank counts toward
// maxBytes.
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
  // Nine digits reach at most 999999999, which fits a 32-bit long, so the sum below cannot
  // overflow. Leading zeros count toward the nine.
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
