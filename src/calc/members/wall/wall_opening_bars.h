#pragma once
// The reinforcement at the openings of a plan wall: the vertical, horizontal
// and diagonal opening bars of the wall's list entry, multiplied by the
// opening's position, and the U-bars along the opening's sides that the wall
// specification asks for.

#include <cstdint>
#include <string>

namespace vorn {

void OpeningVertBars();
void OpeningVertBarLine(std::int32_t size, std::int32_t count, std::int32_t position);
void OpeningHorzBars();
void OpeningHorzBarLine(std::int32_t size, std::int32_t count, std::int32_t position);
void OpeningDiagBars();
void OpeningDiagBarLine(std::int32_t size, std::int32_t count);
void OpeningUBars();

// The width or height `size` of the opening in hand as its reinforcement
// takes it, two decimals: a round opening (shape 15) takes twice its size A.
std::string OpeningBarSpan(float size);

// How many bars of an opening bar row an opening at `position` takes per
// entered bar: vertical on the sides it has, horizontal above and below,
// diagonal at its corners.
std::int32_t OpeningVert_Times(std::int32_t position);
std::int32_t OpeningHorz_Times(std::int32_t position);
std::int32_t OpeningDiag_Times(std::int32_t position);

}  // namespace vorn
