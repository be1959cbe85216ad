/*
 * Turns the site's project replies into records, and records into keys, list lines and request
 * values. A list reply is cut at its "?" marks and each piece is parsed into an entry; one bad
 * piece drops the whole list. An entry gives a project key, and the key functions take such a
 * string apart again, so both must keep to the same "_" and "[". The project form is read by key
 * name but written out by position.
 */
#include "exchange/project_list.h"

#include "exchange/code_tables.h"
#include "exchange/reply_reading.h"
#include "exchange/site_address.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

using platform::text::FindChar;
constexpr std::size_t npos = std::string_view::npos;

// A type code as the site writes it: one or two digits, 0-28.
std::optional<int> TypeCode(std::string_view text) {
  // The length is checked here because ReplyCount accepts leading zeros: "007" would otherwise
  // read as 7.
  if (text.empty() || text.size() > 2) return std::nullopt;
  return ReplyCount(text, kTypeCodeCount - 1);
}

// Cuts one entry at its separators: "a-b-07]own_x_y" gives name "a-b", code "07", owner "own" and
// title "x_y". The last "-" before the "]" ends the name and the first "_" after it ends the
// owner, so a "-" in the name or a "_" in the title does not shift the cut.
std::optional<ProjectEntry> ReadEntry(std::string_view text) {
  const std::size_t bracket = FindChar(text, ']');
  if (bracket == npos) return std::nullopt;
  const std::string_view front = text.substr(0, bracket);
  const std::size_t dash = platform::text::FindLastChar(front, '-');
  const std::string_view back = text.substr(bracket + 1);
  const std::size_t underscore = FindChar(back, '_');
  if (dash == npos || underscore == npos) return std::nullopt;
  ProjectEntry e;
  e.name = std::string(front.substr(0, dash));
  e.code = std::string(front.substr(dash + 1));
  e.owner = std::string(back.substr(0, underscore));
  const auto type = TypeCode(e.code);
  if (!type || !IsSafePagePart(e.name) || !IsSafePagePart(e.owner)) return std::nullopt;
  e.type = *type;
  // The list keeps 40 bytes of the re-arranged entry; only the title gives way.
  const std::size_t fixed = e.name.size() + e.code.size() + e.owner.size() + 4;
  // A name of 8, a code of 2 and an owner of 6 bytes make 20 with the four separators and leave 20
  // for the title. From 40 on the title gets nothing; the test keeps the unsigned subtraction from
  // wrapping to a huge room.
  const std::size_t room = fixed < kProjectLineBytes ? kProjectLineBytes - fixed : 0;
  e.title = OneLineText(back.substr(underscore + 1), room);
  return e;
}

// A missing key and a value beyond the reach of Read_RecvText both come out empty, so a text value
// cannot refuse a form.
std::string ValueOf(std::string_view reply, std::string_view key) {
  return OneLineText(Read_RecvText(reply, key), 255);
}

}  // namespace

std::optional<ProjectListReply> ReadProjectList(std::string_view reply, std::string* refusal) {
  // Writes the line only on failure; a successful read leaves the caller's string as it was.
  auto refuse = [refusal](const char* why) {
    if (refusal) *refusal = why;
    return std::nullopt;
  };
  const std::size_t mark = FindChar(reply, '?');
  if (mark == npos) return refuse(kBadReplyMessage);
  const auto count = ReplyCount(reply.substr(0, mark), 999999);
  if (!count) return refuse(kBadReplyMessage);
  ProjectListReply list;
  list.count = *count;
  std::string_view rest = reply.substr(mark + 1);
  for (int i = 0; i < list.count; ++i) {
    // No "?" left: the connection closed before the list was whole.
    const std::size_t end = FindChar(rest, '?');
    if (end == npos) return refuse(kProjectListCut);
    const auto entry = ReadEntry(rest.substr(0, end));
    if (!entry) return refuse(kBadReplyMessage);
    // Entries past the capacity are still parsed, so a bad one among them refuses the list too. A
    // count of 800 ends with 778 entries and 22 left out.
    if (static_cast<int>(list.entries.size()) < kProjectListCapacity) {
      list.entries.push_back(*entry);
    } else {
      ++list.leftOut;
    }
    rest = rest.substr(end + 1);
  }
  return list;
}

std::string ProjectKey(const ProjectEntry& e) { return e.owner + "_" + e.name + "[" + e.code; }

std::string ProjectNameOfKey(std::string_view key) {
  const std::size_t underscore = FindChar(key, '_');
  if (underscore == npos) return {};
  const std::size_t bracket = FindChar(key, '[', underscore + 1);
  if (bracket == npos) return {};
  // In "own_a-b[07" the marks stand at 3 and 7, so 7 - 3 - 1 = 3 bytes are taken: "a-b".
  return std::string(key.substr(underscore + 1, bracket - underscore - 1));
}

// Takes everything to the end of the key, so a file part must be cut off first: with "07/x" behind
// the "[", TypeOfKey finds no type.
std::string TypeCodeOfKey(std::string_view key) {
  const std::size_t bracket = FindChar(key, '[');
  return bracket == npos ? std::string() : std::string(key.substr(bracket + 1));
}

std::optional<int> TypeOfKey(std::string_view key) { return TypeCode(TypeCodeOfKey(key)); }

std::string OwnerOfKey(std::string_view key) {
  const std::size_t underscore = FindChar(key, '_');
  // Without a "_" the position is npos and substr returns the whole key.
  return std::string(key.substr(0, underscore));
}

std::string OwnProjectLine(int number, const ProjectEntry& e) {
  return "No." + std::to_string(number) + " " + e.title + "  <" + e.name + ">    [" + e.code +
         ": " + ProTech(e.type) + "]";
}

std::string OpenProjectLine(int number, const ProjectEntry& e) {
  return "No." + std::to_string(number) + "  " + e.name + "  [" + e.title + "]";
}

// The values carry no names, so only their order tells them apart. No range is checked: an index
// left at its default goes out as "-1".
std::vector<std::string> ProjectFormValues(const ProjectForm& f, std::string_view style) {
  auto n = [](int v) { return std::to_string(v); };
  return {n(f.YXType),   n(f.PJType),   f.PJTypeCom,  n(f.PJArea),     f.PJAreaCom,
          n(f.PJTerm),   f.PJTermCom,   n(f.PJSubmit), f.PJSubmitCom,  n(f.PJPay),
          f.PJPayCom,    f.PJName,      f.PJGeneral1, f.PJGeneral2,    f.PJContent1,
          f.PJContent2,  f.PJContent3,  n(f.PJCost),  f.PJCostCom,     f.PJManType,
          f.PJComment,   n(f.YXUpCond), std::string(style)};
}

std::optional<ProjectForm> ReadProjectForm(std::string_view reply, int areaCount) {
  bool ok = true;
  // A missing key reads as empty text, which ReplyCount refuses, so it fails like a number out of
  // range. The 0 given in its place does not reach the caller, because ok is tested before the
  // form is returned.
  auto number = [&](std::string_view key, int items) {
    const auto value = ReplyCount(Read_RecvText(reply, key), items - 1);
    if (!value) ok = false;
    return value.value_or(0);
  };
  ProjectForm f;
  f.YXType = number("YXType:", 4);
  f.PJType = number("PJType:", kTypeCodeCount);
  f.PJArea = number("PJArea:", areaCount);
  f.PJTerm = number("PJTerm:", 4);
  f.PJSubmit = number("PJSubmit:", 5);
  f.PJPay = number("PJPay:", 3);
  f.PJCost = number("PJCost:", 10);
  f.YXUpCond = number("YXUpCond:", 4);
  if (!ok || areaCount < 1) return std::nullopt;
  f.PJTypeCom = ValueOf(reply, "PJTypeCom:");
  f.PJAreaCom = ValueOf(reply, "PJAreaCom:");
  f.PJTermCom = ValueOf(reply, "PJTermCom:");
  f.PJSubmitCom = ValueOf(reply, "PJSubmitCom:");
  f.PJPayCom = ValueOf(reply, "PJPayCom:");
  f.PJName = ValueOf(reply, "PJName:");
  f.PJGeneral1 = ValueOf(reply, "PJGeneral1:");
  f.PJGeneral2 = ValueOf(reply, "PJGeneral2:");
  f.PJContent1 = ValueOf(reply, "PJContent1:");
  f.PJContent2 = ValueOf(reply, "PJContent2:");
  f.PJContent3 = ValueOf(reply, "PJContent3:");
  f.PJCostCom = ValueOf(reply, "PJCostCom:");
  f.PJManType = ValueOf(reply, "PJManTYpe:");
  f.PJComment = ValueOf(reply, "PJComment:");
  return f;
}

// The cases cover the 0-3 that ReadProjectForm lets through for YXType; other values give an empty
// text.
std::string PostingPeriod(int yxType) {
  switch (yxType) {
    case 0: return "３日間";
    case 1: return "５日間";
    case 2: return "１０日間";
    case 3: return "６ヶ月後";
    default: return {};
  }
}

}  // namespace vorn::exchange
