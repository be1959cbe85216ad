#include "results/pages/kind_labels.h"

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/section_kind.h"

namespace vorn {

namespace {

const char* const kCalcLabels[9] = {"", "基礎", "基礎柱", "柱", "梁", "耐圧版", "床", "壁", "階段"};
const char* const kGirderLabels[4] = {"地中大梁", "地中小梁", "大梁", "小梁"};
const char* const kGirderTogether[4] = {"地中梁", "＊＊＊", "梁", "＊＊＊"};
const char* const kTotalLabels[12] = {"基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱",
                                      "大梁", "小梁",   "床",     "土間",     "壁",       "階段"};

}  // namespace

std::string CalcKindLabel(std::int32_t section) {
  if (section >= skFooting && section <= skStair) return kCalcLabels[section];
  if (section >= skZatsu1 && section <= skZatsu3) return ZatsuNames[section - skZatsu1].str();
  return "";
}

std::string CalcSubKindLabel(std::int32_t section, std::int32_t subKind, bool renameGirders) {
  if (section == skGirder && subKind >= 0 && subKind < 4)
    return (renameGirders && IsGBSeperate == 0) ? kGirderTogether[subKind] : kGirderLabels[subKind];
  if (section == skSlab) return subKind == 1 ? "土間スラブ" : "床";
  return CalcKindLabel(section);
}

std::string TotalKindLabel(TotalKind kind) {
  if (kind < 0 || kind >= kTotalKindCount) return "";
  if (kind >= kLvl2Z1) return ZatsuNames[kind - kLvl2Z1].str();
  if (IsGBSeperate == 0) {
    switch (kind) {
      case kLvl2FG: return kGirderTogether[0];
      case kLvl2FB: return kGirderTogether[1];
      case kLvl2G: return kGirderTogether[2];
      case kLvl2B: return kGirderTogether[3];
      default: break;
    }
  }
  return kTotalLabels[kind];
}

}  // namespace vorn
