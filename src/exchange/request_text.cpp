#include "exchange/request_text.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "exchange/field_labels.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

using Keys = std::vector<std::string_view>;

const std::map<std::string_view, Keys>& OperationTable() {
  // The site's own spellings stand ("checkmyresumme", "Establised:",
  // "Cirtification:", "OpenConditon:", "PJManTYpe:").
  static const std::map<std::string_view, Keys> table = {
      {"knowip", {"OVB:"}},
      {"uniqueid",
       {"Zip:", "Pref:", "City:", "Num:", "Bldg:", "Org:", "Dept:", "Name:", "Abri:", "Tel:",
        "Fax:", "EMail:", "PassWord:"}},
      {"freeme", {"RegUserID:", "NewUserID:", "RegPassWord:", "NewPassWord:"}},
      {"checkmyresumme",
       {"UserID:",    "PassWord:",  "Zip:",      "Add1:",       "Add2:",       "Com:",
        "Name:",      "Abri:",      "Tel:",      "Fax:",        "EMail:",      "PosInYX:",
        "State:",     "Establised:", "Career:",  "Cirtification:", "History:", "Achieve1:",
        "Achieve2:",  "Achieve3:",  "Appeal1:",  "Appeal2:",    "Appeal3:",    "Appeal4:",
        "Appeal5:",   "Software:",  "OpenConditon:", "submitstyle:"}},
      {"checkmypjform",
       {"UserID:",     "PassWord:",  "YXType:",     "PJType:",     "PJTypeCom:",
        "PJArea:",     "PJAreaCom:", "PJTerm:",     "PJTermCom:",  "PJSubmit:",
        "PJSubmitCom:", "PJPay:",    "PJPayCom:",   "PJName:",     "PJGeneral1:",
        "PJGeneral2:", "PJContent1:", "PJContent2:", "PJContent3:", "PJCost:",
        "PJCostCom:",  "PJManTYpe:", "PJComment:",  "YXUpCond:",   "submitstyle:"}},
      {"pjcontent", {"UserID:", "PassWord:", "PJcode:"}},
      {"checkmypjs", {"UserID:", "PassWord:"}},
      {"checkopenpjs", {"UserID:", "PassWord:"}},
      {"joinyourpj", {"UserID:", "PassWord:", "MsgNum:", kTextsMark}},
      {"assign", {"UserID:", "PassWord:", "Project:", "MsgNum:", kClosedTextsMark, "FootPrint:"}},
      {"sayagreed", {"UserID:", "PassWord:", "Project:", "TargetFile:", "FootPrint:"}},
      {"sample", {"UserID:", "PassWord:", "IWant:"}},
      {"checkmembers", {"UserID:", "PassWord:"}},
  };
  return table;
}

bool IsTextsMark(std::string_view key) { return key == kTextsMark || key == kClosedTextsMark; }

// The keys of the fields inside the texts of "joinyourpj" and "assign".
constexpr std::string_view kKeysInTexts[] = {"Project:", "msgcontent:", "BidState:", "OVMem:"};

// The keys of a message in the site-entry reply, each behind its number
// ("2msgFrom:"): the site passes a comment on among them, and the program
// that takes the message in reads each key where it first occurs.
constexpr std::string_view kMessageKeys[] = {"msgDate:",  "msgContent:",  "msgFrom:",
                                             "msgFileSize2:", "msgFile1:", "msgFileSize1:"};

// The keys inside the texts and those of the two requests that carry them.
const Keys& TextKeys() {
  static const Keys keys = [] {
    Keys all(std::begin(kKeysInTexts), std::end(kKeysInTexts));
    all.insert(all.end(), {"UserID:", "PassWord:", "MsgNum:", "FootPrint:"});
    return all;
  }();
  return keys;
}

// The keys a comment may not hold: those of its request, and those of the
// message it becomes, which would name another sender or file to whoever
// takes the message in.
const Keys& CommentKeys() {
  static const Keys keys = [] {
    Keys all = TextKeys();
    all.insert(all.end(), std::begin(kMessageKeys), std::end(kMessageKeys));
    return all;
  }();
  return keys;
}

// Every key the site reads in the request of `operation`: its own, and
// those of the fields inside its texts. The site takes the first
// occurrence of a key, so a value ahead of the texts that held "Project:"
// would give the site the project.
Keys RequestKeys(std::string_view operation) {
  Keys keys;
  bool texts = false;
  for (std::string_view key : OperationKeys(operation)) {
    if (IsTextsMark(key)) {
      texts = true;
    } else {
      keys.push_back(key);
    }
  }
  if (texts) keys.insert(keys.end(), std::begin(kKeysInTexts), std::end(kKeysInTexts));
  return keys;
}

// Whether `key` of `operation` takes a password the member sets now: the
// application's and the new one of the site entry.
bool SetsPassword(std::string_view operation, std::string_view key) {
  return (operation == "uniqueid" && key == "PassWord:") || (operation == "freeme" && key == "NewPassWord:");
}

// Whether a request of these keys sends the member's password: the site
// entry and every request of a signed-in member.
bool SendsMemberPassword(const Keys& keys) {
  auto has = [&keys](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  return has("RegPassWord:") || (has("UserID:") && has("PassWord:"));
}

// The refusal of a password the member sets now in the request of
// `operation`: it goes out there and in every later request, so it is
// checked against the keys of each. It quotes none of the password.
std::string CheckNewPassword(std::string_view operation, std::string_view field, std::string_view password) {
  std::string refusal = CheckSendable(field, password, RequestKeys(operation));
  for (const auto& [other, keys] : OperationTable()) {
    if (!refusal.empty()) break;
    if (SendsMemberPassword(keys)) refusal = CheckSendable(field, password, RequestKeys(other));
  }
  return refusal;
}

// The characters of `value` that a match of `length` bytes at `at` takes,
// from the whole character whose trail byte it may begin in: the user sees
// no backslash in 表; and no "R" in the コ of コegStr:.
std::string Quoted(std::string_view value, std::size_t at, std::size_t length) {
  const std::size_t from = platform::text::IsTrailByteAt(value, at) ? at - 1 : at;
  return std::string(value.substr(from, at + length - from));
}

// The refusal of a value that holds a key of its request ("RegStr:" or one
// of `keys`) where the server would take it for the start of a field. Byte-wise
// on purpose, as the separator's check. It names the first such key and the
// way round it: every key ends in a colon, which no trail byte can be.
std::string KeyRefusal(std::string_view field, std::string_view value, const Keys& keys) {
  std::size_t first = std::string_view::npos;
  std::string_view found;
  auto look = [&](std::string_view key) {
    const std::size_t at = value.find(key);
    if (at < first) {
      first = at;
      found = key;
    }
  };
  look("RegStr:");
  for (std::string_view key : keys) {
    if (!IsTextsMark(key)) look(key);
  }
  if (first == std::string_view::npos) return {};
  if (IsSecretField(field)) {
    return UnsendableMessage(field) + "サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。";
  }
  return UnsendableMessage(field) + "「" + Quoted(value, first, found.size()) +
         "」はサイトで項目名と読まれます。半角の「:」を全角の「：」に替えてください。";
}

}  // namespace

const std::vector<std::string_view>& OperationKeys(std::string_view operation) {
  static const Keys none;
  const auto& table = OperationTable();
  const auto it = table.find(operation);
  return it == table.end() ? none : it->second;
}

std::string UnsendableMessage(std::string_view field) {
  return "送信できない文字列が含まれています（" + std::string(field) + "）。";
}

std::string CharacterRefusal(std::string_view field, char32_t c, bool oneLine) {
  const std::string why = !platform::text::IsControlCodePoint(c) ? "シフトJISにない文字（絵文字や一部の漢字・記号）"
                          : oneLine                              ? "改行や制御文字"
                                                                 : "制御文字";
  const std::string refusal = why + "は送信できません（" + std::string(field) + "）。";
  if (IsSecretField(field)) return refusal;
  return refusal + platform::text::CodePointName(c) + " が含まれています。";
}

namespace {

// A message text is its head, the comment and its tail.
std::string MessageHead(std::string_view firstKey, std::string_view first) {
  return std::string(firstKey) + std::string(first) + std::string(kFieldSeparator) + "msgcontent:";
}
std::string MessageTail(int bidState) {
  return std::string(kFieldSeparator) + "BidState:" + std::to_string(bidState) + std::string(kFieldSeparator);
}

std::string MessageText(std::string_view firstKey, std::string_view first, std::string_view typed, int bidState,
                        std::string& error, std::size_t* commentRoom) {
  const std::string comment = CommentLine(typed);
  const std::string firstField = FieldLabel({}, firstKey);
  const std::string commentField = FieldLabel({}, "msgcontent:");
  error = CheckOneLine(firstField, first);
  if (error.empty()) error = CheckSendable(firstField, first, TextKeys());
  if (const std::size_t at = platform::text::FindControlCharacter(comment);
      error.empty() && at != std::string::npos) {
    error = CharacterRefusal(commentField, static_cast<unsigned char>(comment[at]), false);
  }
  if (error.empty()) error = CheckSendable(commentField, comment, CommentKeys());
  if (!error.empty()) return {};
  const std::string head = MessageHead(firstKey, first);
  const std::string tail = MessageTail(bidState);
  const std::size_t fixed = head.size() + tail.size();
  if (fixed > kMessageTextBytes) {
    error = UnsendableMessage(firstField);
    return {};
  }
  if (commentRoom) *commentRoom = kMessageTextBytes - fixed;
  return head + platform::text::CutBytes(comment, kMessageTextBytes - fixed) + tail;
}

}  // namespace

std::string CommentLine(std::string_view comment) {
  while (!comment.empty() && (comment.back() == '\r' || comment.back() == '\n')) comment.remove_suffix(1);
  std::string line;
  line.reserve(comment.size());
  for (std::size_t i = 0; i < comment.size(); ++i) {
    if (comment[i] == '\r' || comment[i] == '\n') {
      line += ' ';
      if (comment[i] == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;  // CR LF is one break
    } else {
      line += comment[i];
    }
  }
  return line;
}

std::string ApplicationText(std::string_view project, std::string_view comment, int bidState,
                            std::string& error, std::size_t* commentRoom) {
  return MessageText("Project:", project, comment, bidState, error, commentRoom);
}

std::string DesignationText(std::string_view member, std::string_view comment, int bidState,
                            std::string& error, std::size_t* commentRoom) {
  return MessageText("OVMem:", member, comment, bidState, error, commentRoom);
}

std::size_t DesignationMemberRoom() {
  // The states of rgBidState are one digit each.
  return kMessageTextBytes - MessageHead("OVMem:", "").size() - MessageTail(0).size();
}

std::string CheckOneLine(std::string_view field, std::string_view value) {
  if (const std::size_t at = platform::text::FindControlCharacter(value); at != std::string_view::npos) {
    return CharacterRefusal(field, static_cast<unsigned char>(value[at]), true);
  }
  if (value.size() > kOneLineBytes) {
    return "長すぎるため送信できません（" + std::string(field) + "）。" + std::to_string(kOneLineBytes) +
           " バイト（全角 " + std::to_string(kOneLineBytes / 2) + " 文字）までです。";
  }
  return {};
}

std::string CheckSendable(std::string_view field, std::string_view value, const Keys& keys) {
  // Byte-wise on purpose: the server splits the text byte by byte, so a "\;"
  // whose backslash is the second byte of a character still ends the field.
  // The user sees no backslash in 表; or ソ;, so the refusal names the
  // characters as typed and the way round it.
  if (const std::size_t at = value.find(kFieldSeparator); at != std::string_view::npos) {
    if (IsSecretField(field)) {
      return UnsendableMessage(field) + "半角の「;」がサイトで区切りと読まれます。全角の「；」に替えてください。";
    }
    return UnsendableMessage(field) + "「" + Quoted(value, at, kFieldSeparator.size()) +
           "」はサイトで区切りと読まれます。半角の「;」を全角の「；」に替えてください。";
  }
  return KeyRefusal(field, value, keys);
}

std::string CheckValue(std::string_view operation, std::string_view key, std::string_view value) {
  const std::string field = FieldLabel(operation, key);
  if (std::string refusal = CheckOneLine(field, value); !refusal.empty()) return refusal;
  // A password set now goes out in every later request: it is checked
  // against the keys of each of them, not only this one's.
  return SetsPassword(operation, key) ? CheckNewPassword(operation, field, value)
                                      : CheckSendable(field, value, RequestKeys(operation));
}

RequestText BuildRequest(std::string_view operation, const std::vector<std::string>& values,
                         const std::vector<std::string>& texts) {
  const Keys& keys = OperationKeys(operation);
  RequestText request;
  std::size_t valueCount = 0;
  bool takesTexts = false;
  for (std::string_view key : keys) {
    if (IsTextsMark(key)) {
      takesTexts = true;
    } else if (key != "MsgNum:") {
      ++valueCount;
    }
  }
  if (keys.empty() || values.size() != valueCount || (!takesTexts && !texts.empty())) {
    // A caller's slip, not the user's: nothing is sent.
    request.error = UnsendableMessage(operation);
    return request;
  }
  std::string text = "iwanna:" + std::string(operation) + std::string(kFieldSeparator);
  std::size_t next = 0;
  for (std::string_view key : keys) {
    if (IsTextsMark(key)) {
      for (const std::string& body : texts) {
        // The texts hold fields of their own, closed by "\;" (ApplicationText,
        // DesignationText check their parts); the request's keys stay out.
        if (std::string refusal = KeyRefusal("伝言", body, keys); !refusal.empty()) {
          request.error = std::move(refusal);
          return request;
        }
        text += body + "\r\n";
      }
      if (key == kClosedTextsMark) text += kFieldSeparator;
      continue;
    }
    const std::string value =
        key == "MsgNum:" ? std::to_string(texts.size()) : values[next++];
    if (std::string refusal = CheckValue(operation, key, value); !refusal.empty()) {
      request.error = std::move(refusal);
      return request;
    }
    text += std::string(key) + value + std::string(kFieldSeparator);
  }
  request.text = std::move(text);
  return request;
}

RequestText BuildMemberRequest(const ExchangeSite& site, std::string_view operation,
                               const std::vector<std::string>& values,
                               const std::vector<std::string>& texts) {
  std::vector<std::string> all;
  all.reserve(values.size() + 2);
  all.push_back(site.MemberNo);
  all.push_back(site.MemberPass);
  all.insert(all.end(), values.begin(), values.end());
  return BuildRequest(operation, all, texts);
}

}  // namespace vorn::exchange
