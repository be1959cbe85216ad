#pragma once
// The six bar groups of a footing or strip-footing base, in the order the
// driver calls them: 横ベース, 縦ベース, 横ハカマ, 縦ハカマ, ダイヤ (not for a
// strip-footing base) and フープ. Each wrapper counts the bars of the list
// row's one or two diameters and appends one bar line per diameter.

#include <cstdint>

namespace vorn {

void YokoBase_Calc();
void TateBase_Calc();
void YokoHakama_Calc();
void TateHakama_Calc();
void FootDia_Calc();
void FootHoop_Calc();

// The line routines: one bar line of `count` bars of bar row `dia`.
void YokoBase_Line(std::int32_t dia, std::int32_t count);
void TateBase_Line(std::int32_t dia, std::int32_t count);
void YokoHakama_Line(std::int32_t dia, std::int32_t count);
void TateHakama_Line(std::int32_t dia, std::int32_t count);
void FootDia_Line(std::int32_t dia, std::int32_t count);
void FootHoop_Line(std::int32_t dia, std::int32_t count);

// The bar counts of the row for its one or two diameters: by count (mode 0)
// or by pitch over `length` (mode 1, split n - n div 2 and n div 2 over two
// diameters); `byPitch` false takes the two values whatever the mode.
void FootBarCounts(std::int32_t group, float length, bool byPitch, std::int32_t& count1, std::int32_t& count2);

}  // namespace vorn
