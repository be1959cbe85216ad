#pragma once
// Reading the site's replies: the character-safe search every reader builds
// on, the value behind a key, and the checks that keep a reply's text to what
// the window may show and its counts to what the lists can hold.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The two searches above over one reply that many keys are looked up in:
// the classes of its bytes are worked out once, from its start and only as
// far as a match needed them, where each search on its own classes the
// reply again.
class ReplySearch {
 public:
  explicit ReplySearch(std::string_view text) : text_(text) {}
  int Pos(std::string_view sub);
  std::string Value(std::string_view key, bool* overlong = nullptr);

 private:
  enum class ByteClass : unsigned char { Single, Lead, Trail };
  ByteClass ClassAt(std::size_t pos);

  std::string_view text_;
  std::vector<ByteClass> classes_;  // of the bytes classed so far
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
