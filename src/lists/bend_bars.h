#pragma once
// Bend bars of a mat slab or slab: a bar that lies at the top in one zone
// and at the bottom in the next. After a bottom bar of the end zones is
// entered, the bars of that direction are compared over a model panel of
// 8.0 m (S) by 10.0 m (L) and the bend or reverse-bend box is ticked.

#include <cstdint>
#include <string_view>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// direction: 1 short, 2 long. 0 no bend bars, 1 bend bars, 2 reverse bend bars.
// Any page other than the mat-slab and slab pages: 0.
std::int32_t DetectBendBars(const TMemberLists& m, std::int32_t direction);

// Clears the direction's two bend flags and boxes, then sets the one that
// DetectBendBars finds. Mat-slab and slab pages only.
void UpdateBendChecks(TMemberLists& m, TListView& view, std::int32_t direction);

// The width in metres of an end-zone text such as "S/4" (S = 8.0, L = 10.0,
// either case). A text that does not read, or divides by zero, is 0.
float EvalEndWidth(std::string_view text);

}  // namespace vorn
