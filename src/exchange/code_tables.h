#pragma once
// The fixed tables of the exchange site: the 29 type codes shared by members'
// careers and projects' fields, the prefectures in the site's order, the
// regional sites with their areas, the prefecture codes of member IDs and the
// sort keys of the member list.

#include <string>
#include <string_view>
#include <vector>

namespace vorn::exchange {

inline constexpr int kTypeCodeCount = 29;  // codes 0 to 28

// The name of a type code followed by blanks up to 14 bytes; "" outside 0-28.
std::string ProTech(int code);
// The list item of a type code: two digits, ": " and the name ("07: 積算").
std::string TypeCodeItem(int code);
// All 29 items in code order.
std::vector<std::string> TypeCodeItems();

// The 47 prefectures in the site's order (北海道 … 沖縄県).
const std::vector<std::string>& PrefectureOrder();

struct RegionSite {
  std::string item;   // "Orvex（九州・沖縄）"
  std::string block;  // "B00"
  std::vector<std::string> areas;
};
// The nine regional sites in list order.
const std::vector<RegionSite>& RegionSites();

// The prefecture of a member ID: the last code of the test order that occurs
// anywhere in the ID gives the name; "" when none occurs.
std::string PrefectureOfId(std::string_view id);

// The member list's sort keys: 47 prefecture keys (the first two characters
// of each name, "京都府" in full) and 29 career keys (ProTech of 0-28).
const std::vector<std::string>& PrefectureKeys();
const std::vector<std::string>& CareerKeys();

}  // namespace vorn::exchange
