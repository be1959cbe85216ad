#pragma once
// Look-ups of the girder list for the members under slab edges: width,
// depth, top and depth with sub-base of the girder entry of a name (the
// floor-1 list for foundation girders, "F" or "f"), and the strip footing
// under a foundation girder. Each takes the first entry of exactly that name;
// a name that is not listed gives 0.

#include <string_view>

namespace vorn {

struct TGirderLstRec;

// The entry of that name on the floor its name belongs to; null when none.
const TGirderLstRec* SlabGirderEntry(std::string_view name);

// Width at the centre (中央); fills the strip-footing fields of the working
// values from the entry's strip footing (StripFooting_Find), or clears them.
float GirderListWidth(std::string_view name);
float GirderListDepth(std::string_view name);  // depth at the centre
float GirderListTop(std::string_view name);    // 梁天
// Depth at the centre plus the sub-base under the girder: the strip
// footing's whole sub-base when the entry names one, else the entry's own
// sub-base row.
float GirderDepthBelow(std::string_view name);

// Fills the strip-footing fields from the footing-list entry of that name:
// width, height (the two heights together), second height, and the sub-base
// thicknesses of its row (捨コン, 地業, ラップル, and all together). Clears them
// first; the name stays empty when no footing has it.
void StripFooting_Find(std::string_view name);

}  // namespace vorn
