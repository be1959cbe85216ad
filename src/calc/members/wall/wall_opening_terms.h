#pragma once
// The opening entries of the wall in hand as the concrete and formwork lines
// take them: each entry's area when it is deducted (over 0.5 m², or any size
// with the small-openings option), 0 and no formula text otherwise.

#include <string>
#include <vector>

#include "calc/core/wall_work.h"

namespace vorn {

struct TWallOpeningTerm {
  const TWallOpeningEntry* Entry;
  bool Deducted;
  float Area;           // m² of one opening, 0 when not deducted
  std::string Formula;  // its area formula, empty when not deducted
  float A, B;           // width and height
};

// One term per entry of WallOpeningList, in list order.
std::vector<TWallOpeningTerm> WallOpeningTerms();

// Texts joined by "%".
std::string JoinPercent(const std::vector<std::string>& texts);

}  // namespace vorn
