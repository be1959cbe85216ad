#pragma once
// The request texts of the site: "iwanna:" + operation + "\;", then each
// field's key (with its colon), value and "\;" in the order the site expects.
// The protocol has no escape, so a value that holds the separator "\;" or a
// key of its own request (or of the fields inside its texts) would end its
// field early on the server: such a value is refused before anything is
// sent. A password the member sets (the application's, the entry's new one)
// goes out in every later request and is checked against the keys of each.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_site.h"

namespace vorn::exchange {

inline constexpr std::string_view kFieldSeparator = "\\;";

// Where the texts of "joinyourpj" and "assign" go among the keys: each text
// followed by CR LF; the closed form adds one separator behind them.
inline constexpr std::string_view kTextsMark = "<texts>";
inline constexpr std::string_view kClosedTextsMark = "<texts\\;>";

// The fields of an operation in order ("UserID:", "Zip:", ... and the text
// marks); empty for an unknown operation word.
const std::vector<std::string_view>& OperationKeys(std::string_view operation);

struct RequestText {
  std::string text;    // the request without the trailing "RegStr:" field
  std::string error;   // the message when a value was refused; text is then empty
  bool ok() const { return error.empty(); }
};

// "送信できない文字列が含まれています（" + field + "）。"
std::string UnsendableMessage(std::string_view field);

// The refusal of a character `field` may not send, naming it by its code
// (U+XXXX: it has no glyph, or CP932 has no code for it and the message could
// not show it): a control character (C0, DEL, C1, U+2028, U+2029) with the
// control wording, of a one-line field ("改行や制御文字…") or of the comment,
// where line breaks are allowed ("制御文字…"); any other character CP932
// has no code for (it would reach the site as '?') with the Shift-JIS wording.
std::string CharacterRefusal(std::string_view field, char32_t c, bool oneLine);

// The empty text when `value` may go as the field `key` of the request of
// `operation`, otherwise the refusal naming the field: CheckOneLine, then
// CheckSendable with the keys the site reads in that request (for a password
// set now, in every later request too).
std::string CheckValue(std::string_view operation, std::string_view key, std::string_view value);

// Builds the request of `operation` from one value per key of its table (the
// text marks take no value) and, for "joinyourpj" and "assign", the texts;
// "MsgNum:" is the number of texts, written by the builder.
RequestText BuildRequest(std::string_view operation, const std::vector<std::string>& values,
                         const std::vector<std::string>& texts = {});

// The same for a member operation: "UserID:" and "PassWord:" come from the
// site's MemberNo and MemberPass, `values` holds the fields behind them.
RequestText BuildMemberRequest(const ExchangeSite& site, std::string_view operation,
                               const std::vector<std::string>& values,
                               const std::vector<std::string>& texts = {});

// The comment of an application or a designation as it goes out: the texts
// are records of one line each (CR LF ends a record), so each line break of
// the memo (CR LF, CR or LF) becomes one blank; those at the end are dropped.
std::string CommentLine(std::string_view comment);

// The texts of "joinyourpj" and "assign": fields of their own, each closed by
// "\;". Each part is checked as a value is; the comment goes as CommentLine
// gives it, refused when another control byte remains or when it holds a key
// of the message the site makes of it ("msgFrom:"), and gives way so that
// the whole text holds 255 bytes. `error` gets the refusal when a part may
// not be sent (the text is then empty); `commentRoom`, when given, the bytes
// the comment may take (a longer CommentLine is cut to them).
inline constexpr std::size_t kMessageTextBytes = 255;
std::string ApplicationText(std::string_view project, std::string_view comment, int bidState,
                            std::string& error, std::size_t* commentRoom = nullptr);
std::string DesignationText(std::string_view member, std::string_view comment, int bidState,
                            std::string& error, std::size_t* commentRoom = nullptr);

// The most bytes of a member number a designation text holds: with an
// empty comment its text is still at most kMessageTextBytes.
std::size_t DesignationMemberRoom();

// A value of a one-line field: no line break or other control byte (the
// server reads a request line by line), at most kOneLineBytes bytes. The
// empty text when it may be sent, otherwise the refusal naming `field` (and
// the character).
inline constexpr std::size_t kOneLineBytes = 255;
std::string CheckOneLine(std::string_view field, std::string_view value);

// The empty text when `value` may be sent in a request whose keys are
// `keys` (plus "RegStr:"), otherwise the refusal naming `field` and what to
// change: the separator or the first key it holds, as typed ("表;",
// "Project:"), except in a password, whose characters are never quoted.
// Refusals name a field by its label (FieldLabel), as the user sees it.
std::string CheckSendable(std::string_view field, std::string_view value,
                          const std::vector<std::string_view>& keys);

}  // namespace vorn::exchange
