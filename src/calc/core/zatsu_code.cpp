/*
 * Finds the misc kind of a slab or wall name: CalcSection picks the pair of rules, the name is
 * upper-cased once, and the first rule that matches gives the result.
 */
#include "calc/core/zatsu_code.h"

#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// An unset rule must be refused first, because an empty prefix would begin every name. Prefix "zs"
// matches "ZS12" but not "Z1".
bool RuleMatches(const std::string& upperName, const ShortString<2>& prefix, std::int32_t kind) {
  if (prefix.empty() || kind == 0) return false;
  const std::string upperPrefix = platform::text::UpperAscii(prefix.view());
  return upperName.size() >= upperPrefix.size() && upperName.compare(0, upperPrefix.size(), upperPrefix) == 0;
}

}  // namespace

std::int32_t ZatsuCode_Of(std::string_view memberName) {
  const std::int32_t section = CalcWork().CalcSection;
  const std::string name = platform::text::UpperAscii(memberName);
  if (section == skSlab) {
    if (RuleMatches(name, ZatsuSlabName1, ZatsuSlabKind1)) return ZatsuSlabKind1;
    if (RuleMatches(name, ZatsuSlabName2, ZatsuSlabKind2)) return ZatsuSlabKind2;
  } else if (section == skWall) {
    if (RuleMatches(name, ZatsuWallName1, ZatsuWallKind1)) return ZatsuWallKind1;
    if (RuleMatches(name, ZatsuWallName2, ZatsuWallKind2)) return ZatsuWallKind2;
  }
  return 0;
}

}  // namespace vorn
