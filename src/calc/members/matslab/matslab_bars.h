#pragma once
// The bars of a mat slab: the slab's bar counts and bar lines on the mat
// slab's own count tables, its specification page (耐圧版), the mat-slab
// outer-end flags of the plan and the girder widths of its edges.

#include <cstdint>
#include <string_view>

namespace vorn {

// Counts the bars of direction 1 (short) or 2 (long) into the mat slab's tables.
void RPlateBarCounts(std::int32_t direction);
// Writes the bar lines of that direction from CalcLineNo on.
void RPlateBarLines(std::int32_t direction);
// The value of an end-part formula in S and L.
float RPlateEndPartLength(std::string_view text);
// Bent and reverse-bent bars of the centre and end strips on the mat slab's tables.
void RPlateBend_Centre(std::int32_t a, std::int32_t b, std::int32_t x);
void RPlateBend_End(std::int32_t a, std::int32_t b, std::int32_t x);
void RPlateRevBend_Centre(std::int32_t a, std::int32_t b, std::int32_t x);
void RPlateRevBend_End(std::int32_t a, std::int32_t b, std::int32_t x);

}  // namespace vorn
