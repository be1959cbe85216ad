#pragma once
// Reading the site's replies: the character-safe search every reader builds
// on, the value behind a key, and the checks that keep a reply's text to what
// the window may show and its counts to what the lists can hold.

#include <optional>
#include <string>
#include <string_view>

namespace vorn::exchange {

// 1-based byte position of the first occurrence of `sub` in `text` whose
// bytes have the same Shift-JIS classes (single, lead, trail) as those of
// `sub`, 0 when there is none. Each try searches a slice of at most 9999
// bytes from the current start and goes on behind a false match, at most
// 10000 tries.
int PosSearch(std::string_view sub, std::string_view text);

// The value behind `key` (with its colon) in `replyText` up to "\;", within
// 999 bytes behind the key; empty when the key is missing or the value is
// empty or longer. The first occurrence of the key wins.
std::string Read_RecvText(std::string_view replyText, std::string_view key);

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
