#pragma once
// The strip footing (布基礎) under a girder: its base values for the girder in
// hand, and the base width of any girder by name.

#include <string_view>

namespace vorn {

// Fills GDepthCut, NunoHeight2, NunoWidth, NunoRubbleThk, NunoBlindThk and
// NunoGravelThk of the girder work from the first footing of that name (all 0
// first); a name the footing list does not hold empties NunoName. A rubble
// item takes the rubble height entered at the girder's start node.
void StripBase_Load(std::string_view name);

// The base width of the strip footing of the girder of that name (floor 1's
// girder list for F/f names, else the calculation floor's); 0 when the girder
// is not listed. The six base values and the strip-footing name of the girder in hand
// are kept.
float GirderBase_Width(std::string_view name);

}  // namespace vorn
