#pragma once
// TGridFile: "Grid.vrn" in the work folder, and "VEGrid.vrn" in the same
// layout. Little-endian, no header, in this order: XLineCount, YLineCount,
// PointCount; the lattice points; the points; StreetCount; the item count of
// each street; the items street by street; the street names; the X spans; the
// Y spans; XLineCount + 1 X names; YLineCount + 1 Y names; a reserved int32 0.
// Records and names are stored whole, bytes behind a name's text included.

#include <string>
#include <string_view>

#include "grid/grid_model.h"

namespace vorn {

inline constexpr const char kGridFileName[] = "Grid.vrn";
inline constexpr const char kVEGridFileName[] = "VEGrid.vrn";

class TGridFile {
 public:
  // Reads the file into the model and sets GridEstablished. Every count is
  // checked against the capacities of the tables and the length of the file;
  // a file that does not fit is refused with a message and the model is left
  // as it was. The reserved int32 at the end is not read.
  static GridResult Read(std::string_view path, TGridModel& model);

  // The file's bytes for the model.
  static std::string Bytes(const TGridModel& model);

  // Writes the file; throws platform::fs::RecordFileError when it cannot be
  // written or when the model's counts exceed the tables.
  static void Write(std::string_view path, const TGridModel& model);
};

}  // namespace vorn
