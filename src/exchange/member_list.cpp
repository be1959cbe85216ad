#include "exchange/member_list.h"

#include "exchange/code_tables.h"
#include "exchange/reply_reading.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

constexpr std::size_t npos = std::string_view::npos;
// An entry's bytes behind its "=": career (2), registration and publication
// form, and the separator.
constexpr std::size_t kEntryTail = 5;

bool Holds(const MemberEntry& entry, const std::string& key) {
  return entry.line.find(key) != std::string::npos;
}

std::optional<int> FormDigit(char c) {
  if (c < '0' || c > '2') return std::nullopt;
  return c - '0';
}

// The last three digits of a running number ("1000" shows "000").
std::string ThreeDigits(int number) {
  std::string digits = "000" + std::to_string(number);
  return digits.substr(digits.size() - 3);
}

}  // namespace

std::string MemberLine(int number, std::string_view id, int career, bool anonymous, bool own) {
  return "No." + ThreeDigits(number) + "   " + PrefectureOfId(id) + "   " +
         (anonymous ? "匿名" : "実名") + "   " + ProTech(career) +
         (own ? " <これは貴殿です>" : "") + std::string(60, ' ') + "ID" + std::string(id);
}

std::optional<std::vector<MemberEntry>> ReadMemberList(std::string_view reply, MemberListKind kind,
                                                       std::string_view ownId, std::string* refusal) {
  auto refuse = [refusal](const char* why) -> std::optional<std::vector<MemberEntry>> {
    if (refusal) *refusal = why;
    return std::nullopt;
  };
  const std::size_t mark = platform::text::FindChar(reply, '\\');
  if (mark == npos) return refuse(kBadReplyMessage);
  const auto count = ReplyCount(reply.substr(0, mark), 999999);
  if (!count) return refuse(kBadReplyMessage);
  std::vector<MemberEntry> listed;
  // The entries still to read. Each starts a character (the separator before
  // it is one byte), so each search starts there: the reply is read once,
  // not again from its first byte for every entry.
  std::string_view rest = reply.substr(mark + 1);
  for (int i = 0; i < *count; ++i) {
    // The reply ends before the entry's "=" or before the career, the two
    // forms and the separator behind it: the connection closed before the
    // list was whole, or the site counted more entries than it sent.
    const std::size_t equals = platform::text::FindChar(rest, '=');
    if (equals == npos || equals + kEntryTail >= rest.size()) return refuse(kMemberListCut);
    if (equals == 0) return refuse(kBadReplyMessage);
    const std::string_view id = rest.substr(0, equals);
    const auto career = ReplyCount(rest.substr(equals + 1, 2), kTypeCodeCount - 1);
    const auto registration = FormDigit(rest[equals + 3]);
    const auto publication = FormDigit(rest[equals + 4]);
    if (!career || !registration || !publication) return refuse(kBadReplyMessage);
    rest.remove_prefix(equals + kEntryTail + 1);  // behind the separator
    if (*publication == 2) continue;
    const bool wanted = kind == MemberListKind::Contractors ? *registration != 0 : *registration != 1;
    if (!wanted) continue;
    MemberEntry entry;
    entry.id = OneLineText(id, 255);
    entry.anonymous = *publication == 1;
    entry.line = MemberLine(static_cast<int>(listed.size()) + 1, entry.id, *career,
                            entry.anonymous, id == ownId);
    listed.push_back(std::move(entry));
  }
  return listed;
}

void SortByKeys(std::vector<MemberEntry>& entries, const std::vector<std::string>& keys) {
  std::vector<MemberEntry> sorted;
  std::vector<bool> taken(entries.size(), false);
  for (const std::string& key : keys) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!taken[i] && Holds(entries[i], key)) {
        sorted.push_back(entries[i]);
        taken[i] = true;
      }
    }
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!taken[i]) sorted.push_back(entries[i]);
  }
  entries = std::move(sorted);
}

void SortWithinGroups(std::vector<MemberEntry>& entries, const std::vector<std::string>& groupKeys,
                      const std::vector<std::string>& innerKeys) {
  std::vector<MemberEntry> sorted;
  std::size_t position = 0;
  for (const std::string& groupKey : groupKeys) {
    std::size_t end = position;
    while (end < entries.size() && Holds(entries[end], groupKey)) ++end;
    std::vector<MemberEntry> group(entries.begin() + static_cast<std::ptrdiff_t>(position),
                                   entries.begin() + static_cast<std::ptrdiff_t>(end));
    SortByKeys(group, innerKeys);
    sorted.insert(sorted.end(), group.begin(), group.end());
    position = end;
  }
  sorted.insert(sorted.end(), entries.begin() + static_cast<std::ptrdiff_t>(position), entries.end());
  entries = std::move(sorted);
}

}  // namespace vorn::exchange
