#pragma once
// Reading the site's replies: the character-safe search every reader builds
// on, the value behind a key, and the checks that keep a reply's text to what
// the window may show and its counts to what the lists can hold.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorn::exchange {

// 1-based byte position of the first occurrence of `sub` in `text` whose
// bytes have the same Shift-JIS classes (single, lead, trail) as those of
// `sub`, 0 when there is none. Each try searches a slice of at most 9999
// bytes from the current start and goes on behind a false match, at most
// 10000 tries.
int PosSearch(std::string_view sub, std::string_view text);

// The value behind `key` (with its colon) in `replyText` up to "\;", within
// kReplyValueBytes behind the key; empty when the key is missing or the
// value is empty or longer. The first occurrence of the key wins.
// `overlong`, when given, tells the last case apart: the key stands there,
// with more than kReplyValueBytes behind it and no "\;" among them.
inline constexpr std::size_t kReplyValueBytes = 999;
std::string Read_RecvText(std::string_view replyText, std::string_view key, bool* overlong = nullptr);

// A key list read field by field, for a reply whose values are texts that
// others wrote (the comments of messages): the text is split at each "\;"
// that begins a character, and a field's key is its text up to and with
// its first ":". A key counts only where a field begins, never inside a
// value, whatever the value holds, and wherever in the reply it stands; the
// first field of a key wins. The text behind the last "\;" has no end: its
// value reads empty, as a value without its separator does.
class ReplyFields {
 public:
  explicit ReplyFields(std::string_view text);
  bool Has(std::string_view key) const;
  // The value whole; empty when the key is missing.
  std::string_view Whole(std::string_view key) const;
  // The value within the reach of Read_RecvText: empty when its "\;" lies
  // more than kReplyValueBytes behind the key, which `overlong` then tells.
  std::string Value(std::string_view key, bool* overlong = nullptr) const;

 private:
  struct Field {
    std::string_view value;
    bool ended;  // a "\;" closes it
  };
  std::unordered_map<std::string_view, Field> first_;
};

// A reply's text made fit for showing: control bytes other than CR and LF
// dropped, cut to at most `maxBytes` without splitting a character.
std::string DisplayText(std::string_view text, std::size_t maxBytes);

// The same for a value that a one-line field shows (a label, an edit, a list
// line, one memo line): every run of line breaks becomes one blank.
std::string OneLineText(std::string_view text, std::size_t maxBytes);

// The message of a reply the client cannot take.
inline constexpr const char* kBadReplyMessage = "サイトからの応答が正しくありません。";

// A count in a reply: decimal digits only, from 0 to `maxCount`; nullopt for
// anything else (the caller shows kBadReplyMessage and stops).
std::optional<int> ReplyCount(std::string_view text, int maxCount);

}  // namespace vorn::exchange
