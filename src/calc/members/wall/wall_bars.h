#pragma once
// The bar lines of a plan wall: vertical and horizontal bars (each followed
// by its opening cuts), the bars of the tapered part, the end reinforcement
// of the wall's nodes and the ties; and the wall's opening case and opening
// area that these and the bulk openings share.

#include <cstdint>

namespace vorn {

// Every bar line of the wall in hand, wall bars then opening reinforcement.
void WallBars_Calc();

void WallVertBars();
void WallVertBarLine(std::int32_t size, std::int32_t count);
void WallHorzBars();
void WallHorzBarLine(std::int32_t size, std::int32_t count);
void WallVertTaperBars();
void WallVertTaperBarLine(std::int32_t size, std::int32_t count);
void WallHorzTaperBars();
void WallHorzTaperBarLine(std::int32_t size, std::int32_t count);
void WallEndBars();
void WallEndBarLine(std::int32_t size, std::int32_t count);
// The number of end-reinforcement bars on the wall's end nodes.
std::int32_t WallEndBars_Count();
void WallTieBars();
void WallTieBarLine(std::int32_t size, std::int32_t count);

// OpeningAreaTotal := the area x count of the wall's openings (under 0.5 m²
// counted only with the small-openings option); returns their share of the
// tie length in hand.
float WallOpeningArea_Sum();

// WallOpenType and EndOpeningsBoth from the wall's openings and name.
void WallOpenType_Set();

}  // namespace vorn
