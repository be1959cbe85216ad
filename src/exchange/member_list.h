#pragma once
// The member list of the site ("checkmembers"): the members who allow their
// résumé to be seen, one line each, and the sorts by prefecture and career.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::exchange {

// One listed member. The ID is kept apart from the line: the line is for
// showing and sorting, the ID opens the member's page.
struct MemberEntry {
  std::string id;
  bool anonymous = false;  // publication form "1"
  std::string line;
};

// Which members a list shows: contractors (state 4: registration form "1"
// or "2") or orderers (state 8: "0" or "2").
enum class MemberListKind { Contractors, Orderers };

// The memo's line for a member list that ends before the entries its count
// announced.
inline constexpr const char* kMemberListCut =
    "サイトからの応答が途中で切れているため、会員の一覧を受け取れませんでした。";

// Reads the reply (count, "\", entries of ID, "=", two digits of career,
// registration form, publication form and one separator) into the listed
// members with their running numbers; members who publish nothing (form "2")
// and those of the other side are left out. Nothing when the count is no
// whole number, when the reply ends before as many entries as it counts,
// each with its separator (it was cut), or when an entry has no ID, a career
// outside 00-28 or a form outside 0-2. `refusal`, when given, then gets the
// line to show: kMemberListCut for a reply cut short, else kBadReplyMessage.
std::optional<std::vector<MemberEntry>> ReadMemberList(std::string_view reply, MemberListKind kind,
                                                       std::string_view ownId, std::string* refusal = nullptr);

// The list line of a member.
std::string MemberLine(int number, std::string_view id, int career, bool anonymous, bool own);

// One-level sort: for each key in order, the entries whose line holds it, in
// their order; entries holding none of the keys follow at the end.
void SortByKeys(std::vector<MemberEntry>& entries, const std::vector<std::string>& keys);
// Two-level sort of a list grouped already by `groupKeys`: within each group
// the entries by `innerKeys`; entries of a group holding no inner key close
// their group, entries outside every group follow at the end.
void SortWithinGroups(std::vector<MemberEntry>& entries, const std::vector<std::string>& groupKeys,
                      const std::vector<std::string>& innerKeys);

}  // namespace vorn::exchange
