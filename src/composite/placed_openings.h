#pragma once
// Reconciling the openings placed on the walls of every floor with the
// opening sizes (FixSizeList): a placed opening without a name is removed
// and the count told per floor; one whose name no size carries is removed
// after a question, kept with a placeholder size, or, for a free
// size written "W*H", given the size of that width and height (made when
// there is none yet); the size text it had is kept in the model's
// PlanSizeTexts for the files.

#include <cstdint>
#include <string>
#include <string_view>

#include "composite/complex_model.h"

namespace vorn {

// The placed opening's name as the size list knows it: without the last
// (position code div 100) characters.
std::string PlacedSizeName(const TFixAllRec& fix);

// A free size "W*H" as the two size texts of its size record (three
// decimals cut to 6 characters, "0.000" as "0"; a "W" or "H" part is the
// wall's full width or height, 8888; "H*1.2" is read as "1.2*H").
struct TFreeSizeTexts {
  std::string Width, Height;
};
TFreeSizeTexts FreeSizeTexts(std::string_view name);

// Runs over the placed openings of every floor, then builds the outlines of
// all sizes. The question goes through the model's host (no host: No).
void CheckPlacedOpenings(TComplexModel& m);

}  // namespace vorn
