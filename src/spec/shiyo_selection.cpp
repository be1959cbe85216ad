/*
 * Turns what is known of a member into indexes for the specification tables. SpecNoOf gives the
 * specification of a part and floor, FindSubPage uses it to pick a sub-page from the member name,
 * and FindGradeColumn uses both to place a bar's grade. Each function only reads the tables passed
 * in, so the results can go straight into Cell.
 */
#include "spec/shiyo_selection.h"

#include <stdexcept>

namespace vorn {

namespace {

// Blanks and control characters at both ends go; CP932 trail bytes are never
// below 0x40, so a double-byte character is never cut.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::int32_t SpecNoOf(const TShiyoTypeRec& types, int part, int floor) {
  // Part and floor are 1-based and the array is 0-based, so a 0 let through here would read in
  // front of it.
  if (part < 1 || part > kShiyoPartCount || floor < 1 || floor > kShiyoFloorSlots)
    throw std::out_of_range("specification part or floor");
  return types.SpecNo[part - 1][floor - 1];
}

int FindSubPage(const TShiyoData& data, int page, int spec, std::string_view memberName) {
  const std::string_view name = Trim(memberName);
  int best = 0;
  std::size_t bestLength = 0;
  // Sub-page 0 is not searched because it is the fallback.
  for (int t = 1; t < kShiyoSubPages; ++t) {
    const std::string_view designated = Trim(data.DesignatedName(page, spec, t).view());
    // Only a strictly longer name can replace the best one, so of two equal names the lower
    // sub-page wins. With "G1" on sub-page 2 and "G10" on 5, member "G10A" gets 5 and "G12" gets
    // 2.
    if (designated.empty() || designated.size() <= bestLength) continue;
    // substr stops at the end of a shorter member name, which then simply compares unequal.
    if (name.substr(0, designated.size()) == designated) {
      best = t;
      bestLength = designated.size();
    }
  }
  return best;
}

const TShiyoText& PageGradeName(const TShiyoCell& cell, int page) {
  switch (page) {
    case kShiyoPageF: return cell.F.GradeName;
    case kShiyoPageFC: return cell.FC.GradeName;
    case kShiyoPageR: return cell.R.GradeName;
    case kShiyoPageFG: return cell.FG.GradeName;
    case kShiyoPageC: return cell.C.GradeName;
    case kShiyoPageG: return cell.G.GradeName;
    case kShiyoPageS: return cell.S.GradeName;
    case kShiyoPageD: return cell.D.GradeName;
    case kShiyoPageW: return cell.W.GradeName;
    default: throw std::out_of_range("specification page");
  }
}

int FindGradeColumn(const TShiyoData& data, int page, int spec, int subPage, std::string_view barGrade) {
  const std::string_view grade = Trim(barGrade);
  // Must come before the search, or an empty grade would match the first column without a name.
  if (grade.empty()) return 0;
  for (int b = 1; b < kShiyoGradeColumns; ++b) {
    // Only the bar's text was trimmed; the column name is compared as stored, and the lowest
    // matching column wins.
    if (PageGradeName(data.Cell(b, spec, subPage), page).view() == grade) return b;
  }
  return kNoGradeColumn;
}

}  // namespace vorn
