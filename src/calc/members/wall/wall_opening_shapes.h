#pragma once
// The opening in hand of a wall: its shape and sizes from the opening-type
// table (or from a size text "W*H"), and its area with the area's formula
// text. Results go to the wall work (CurOpeningName, OpeningShape,
// OpeningA … OpeningE, OpeningExtraH, OpeningSourceKind, OpeningFormulaText).

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// The last `count` characters of an opening's name (never half a double-byte
// character): the wall-girder suffix of a position code above 99.
std::string OpeningSuffix(std::string_view name, std::int32_t count);

// Sets the opening in hand for an entry `name` at `position` (position codes
// above 99 carry the length of a wall-girder suffix in their hundreds: the
// suffix is cut off the name and its girder's depth added to the height).
// CurOpeningName holds the name without suffix afterwards.
void OpeningType_Lookup(std::string_view name, std::int32_t position);

// The opening's area in m² (shapes 1..16); OpeningFormulaText holds its
// formula, headed by the type name for a named opening.
float OpeningArea_Calc(std::string_view name, std::int32_t position);

}  // namespace vorn
