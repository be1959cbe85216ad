#pragma once
// What the list window takes from the specification files: the concrete
// type names of "ShiyoTypeNew.vrn" (the concrete-kind combo) and the ten
// symbols of each of the five specifications in "ShiyoKikaku3XX.vrn" (they
// may stand in the additional formulas).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

using TSpecSymbols = std::array<std::array<std::string, 10>, 5>;

// The concrete type names up to the first empty one (at most 100); none when
// the file is missing or too short to hold them.
std::vector<std::string> ReadConcreteTypeNames(std::string_view workDir);

// The symbols from the work folder's copy, else from the program folder's;
// all empty when neither can be read.
TSpecSymbols ReadSpecSymbols(std::string_view workDir, std::string_view progDir);

// The combo items "0(*).仕様書", "1.<name>", …
std::vector<std::string> ConcreteKindItems(const std::vector<std::string>& names);

}  // namespace vorn
