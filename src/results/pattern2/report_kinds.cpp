/*
 * Two lookups for the pattern-2 pages: one turns a report kind into its row name, the other lists
 * the report kinds a member kind prints as.
 */
#include "results/pattern2/report_kinds.h"

#include "app/program_tables.h"
#include "calc/core/calc_options.h"

namespace vorn {

std::string ReportKindName(std::int32_t kind) {
  static const char* const kNames[kReportKindCount] = {"基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁",
                                                       "柱",   "大梁",   "小梁",   "床",       "壁",
                                                       "階段", "",       "",       "",         "土間スラブ"};
  if (kind < 0 || kind >= kReportKindCount) return "";
  // The empty names in the table stand at 11..13 and are not reached, because ZatsuNames[0..2]
  // answers first.
  if (kind >= 11 && kind <= 13) return ZatsuNames[kind - 11].str();
  if (IsGBSeperate == 0) {
    if (kind == 3) return "地中梁";
    if (kind == 6) return "梁";
    if (kind == 4 || kind == 7) return "＊＊＊";
  }
  return kNames[kind];
}

// Member kinds 9..11 map to report kinds 11..13, so section 10 gives {12}, which ReportKindName
// reads from ZatsuNames[1].
std::vector<std::int32_t> ReportKindsOfSection(std::int32_t section) {
  switch (section) {
    case 1: return {0};
    case 2: return {1};
    case 3: return {5};
    case 4: return {3, 4, 6, 7};
    case 5: return {2};
    case 6: return {8, 14};
    case 7: return {9};
    case 8: return {10};
    case 9: return {11};
    case 10: return {12};
    case 11: return {13};
    default: return {};
  }
}

}  // namespace vorn
