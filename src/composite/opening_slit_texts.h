#pragma once
// The model side of the opening and slit input of the composite-member
// window: the look-up of an opening size by name, the lines of the opening
// list and of the slit list, the position text of a slit, the wall
// information line, and the free opening typed as "W*H".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "composite/complex_model.h"

namespace vorn {

// FindFixSize: no size of that name.
inline constexpr std::int32_t kNoFixSize = -1;
// Free sizes: the wall's full width or height.
inline constexpr float kFullWallSize = 8888.0f;

// Index of the first size of FixSizeList whose SizeName equals `name`, or
// kNoFixSize: callers skip an opening without a size.
std::int32_t FindFixSize(const TComplexModel& m, std::string_view name);

// The line of one size in the opening list: " " + list name, the size in
// brackets ("W"/"H" for the wall's width or height, "R=" for a circle),
// "☆" for an irregular shape and the shape's name for arches, circles and
// triangles.
std::string OpeningListLine(const TFixSizeRec& size);
// FillOpeningList: one line per size of FixSizeList.
std::vector<std::string> OpeningListLines(const TComplexModel& m);

// Name of the first segment of another line of CurFloor that is named and
// starts or ends at `node`; empty when none.
std::string CrossLineName(const TComplexModel& m, std::int32_t line, std::int32_t node);
// Line name ("**" unnamed) + "[" + crossing line at the segment's start +
// "-" + at its end + "]", "++" where no named line crosses.
std::string SlitPositionText(const TComplexModel& m, std::int32_t line, std::int32_t segment);
// FillSlitList: one line per slit of CurFloor, except those of a numeric
// length of 0.01 m or less.
std::vector<std::string> SlitListLines(const TComplexModel& m);

// ShowWallInfo: looks up CurWallName and gives name + "  T=" + thickness in
// mm + "mm  " + "シングル" or "ダブル".
std::string WallInfoText(TComplexModel& m);

// The free opening typed into the arbitrary-opening edit as "W*H" (metres;
// a part holding "W" or "H" is the wall's full width or height).
struct TFreeOpeningInput {
  bool HasStar = false;
  float Width = kNotSet;   // kNotSet when the part is empty
  float Height = kNotSet;
  std::string Error;       // a part that is not a number: the conversion message
  bool Complete() const { return HasStar && Error.empty() && Width != kNotSet && Height != kNotSet; }
};
TFreeOpeningInput ParseFreeOpeningSize(std::string_view text);

// A free opening's size is named this followed by the number of sizes
// listed before it.
inline constexpr char kFreeOpeningNamePrefix[] = "Fx";
bool IsFreeOpeningSize(const TFixSizeRec& size);

// The size record of a free opening from the outline being placed: shape
// "1", the outline's width and height as three-decimal texts of 6
// characters (a "8888" already in the template stays), list name = its name.
TFixSizeRec FreeOpeningSizeRecord(const TFixSizeRec& outline);
// Appends FreeOpeningSizeRecord(OpeningTemplate) to FixSizeList, makes it the
// size being placed and gives its list line.
std::string AppendFreeOpeningSize(TComplexModel& m);

}  // namespace vorn
