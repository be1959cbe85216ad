#pragma once
// The misc part (雑部１..３) a slab or wall is totalled under, by the misc
// aggregation options: two name prefixes each for slabs and walls with their
// misc kinds.

#include <cstdint>
#include <string_view>

namespace vorn {

// By CalcSection: slabs (6) use ZatsuSlabName1/Kind1 and ZatsuSlabName2/Kind2,
// walls (7) the wall rules. A rule is set when its prefix is not empty and
// its kind is not 0; a name that starts with the prefix of a set rule (ASCII
// letters compared in upper case, as many bytes as the prefix has) gives its
// kind, the first rule tried first. A set second rule applies also beside an
// unset first one. 0 for every other name and every other kind.
std::int32_t ZatsuCode_Of(std::string_view memberName);

}  // namespace vorn
