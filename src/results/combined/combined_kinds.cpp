/*
 * Gives the combined pages, and the refusal texts of the reading, the names of member kinds and
 * earthwork items; a number out of range yields an empty text.
 */
#include "results/combined/combined_kinds.h"

#include "app/program_tables.h"

namespace vorn {

namespace {

const char* const kKindNames[12] = {"基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱",
                                    "大梁", "小梁",   "床",     "土間",     "壁",       "階段"};
const char* const kEarthNames[kEarthCount] = {"捨コン", "捨コン型枠長", "地業", "ﾗｯﾌﾟﾙコン", "ﾗｯﾌﾟﾙ型枠",
                                              "根伐",   "盛土",         "鋤取", "埋戻",      "残土"};

}  // namespace

std::string CombinedKindName(TotalKind kind) {
  if (kind < 0 || kind >= kTotalKindCount) return "";
  // Kinds from kLvl2Z1 on index ZatsuNames from 0, so kKindNames must hold every kind below it.
  if (kind >= kLvl2Z1) return ZatsuNames[kind - kLvl2Z1].str();
  return kKindNames[kind];
}

std::string CombinedEarthName(int item) { return item >= 0 && item < kEarthCount ? kEarthNames[item] : ""; }

}  // namespace vorn
