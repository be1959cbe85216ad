#pragma once
// The section look-ups of the composite-member window: a footing, column,
// girder or wall found by name in the loaded member lists. Names compare
// whole and exactly; when several entries carry the name the last one wins.
// A name that is not found gives the default section, never an error.

#include <cstdint>
#include <string_view>

#include "composite/complex_model.h"

namespace vorn {

inline constexpr std::int32_t kLookUpFooting = 0;
inline constexpr std::int32_t kLookUpColumn = 1;

// Footing (kind kLookUpFooting) into FootSection, FootBaseHeight and
// FootSlopeHeight (both 0 when not found; default 1 m x 1 m, shape 1), or
// column (kLookUpColumn) of CurFloor, or of the floor above with
// `upperFloor`, into ColumnSection (default 0.5 m x 0.5 m, kind 1). Both
// sections are cleared first. True when the name was found.
bool FindFootColumnSection(TComplexModel& m, std::int32_t kind, std::string_view name, bool upperFloor);

// Girder of CurFloor (of floor 1 for a name beginning with "F" or "f") into
// GirderSection, GirderWidth and GirderDepthB; default widths 0.3 m and
// depths 0.6 m. With StripFootingMode the widths are the strip footing's.
bool FindGirderSection(TComplexModel& m, std::string_view name);
// The same in the girder list of `floor` (the section looks up the girders
// of every floor it cuts while CurFloor stays).
bool FindGirderSection(TComplexModel& m, std::string_view name, std::int32_t floor);

// Wall into WallWork, WallThickness, WallLayerCode and GirderWidth. An
// unknown wall clears the work copy: thickness 0.15 m, layer code 0.
bool FindWallSection(TComplexModel& m, std::string_view name);

// Index of the last entry named `name`, or -1.
template <class T>
std::int32_t LastNamed(const std::vector<T>& list, std::string_view name) {
  std::int32_t found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Name.view() == name) found = static_cast<std::int32_t>(i);
  }
  return found;
}

}  // namespace vorn
