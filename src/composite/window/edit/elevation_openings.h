#pragma once
// The walls and the placed openings on the wall elevation as the mouse code
// tests them: a wall part's box, the plan member a part stands for, and the
// corners of a placed opening on its own wall. An opening as wide or as high
// as the wall takes that width or height from the wall it is tested against,
// never from the size record that the last preview sized for another wall.

#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"

namespace vorn {

// Left, bottom, right and top of a wall part on the elevation: X of its
// point 0 and point 2, Y of its point 2 and point 0 (the part is laid top
// left, bottom left, bottom right, top right).
struct TWallBox {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
};
// False when the floor has no such part or the part fewer than 3 points.
bool WallBoxOfPart(const TComplexModel& m, std::int32_t floor, std::int32_t part, TWallBox& box);
// The part's outline, metres (empty as above).
std::vector<GeomPoint> SectionPartOutline(const TComplexModel& m, std::int32_t floor, std::int32_t part);

// The first plan member of the floor with the part's kind, name, line and
// segment; -1 none.
std::int32_t PlanMemberOfPart(const TComplexModel& m, std::int32_t floor, const TSectionPartRec& part);

// The corners of a placed opening on the elevation, corner k at (its X + X
// offset k, its level - Y offset k). As wide as the wall (position 10 ... 12
// or a width text of 8888): the corners left of its centre on the wall's
// left, the others on its right; as high (13 ... 15 or a height text of
// 8888) likewise with bottom and top. Empty when its size is not in the list.
std::vector<GeomPoint> PlacedOpeningCorners(const TComplexModel& m, const TFixAllRec& fix, const TWallBox& wall);

// The box of the first wall part of the floor picked on the plan (yellow);
// false when there is none.
bool PickedWallBox(const TComplexModel& m, std::int32_t floor, TWallBox& box);

// What an opening on a wall part is measured against: the wall's clear
// length, as the plan and the calculation measure the wall (ExportedClearLength
// of its plan member; the box's width for a part without one), and its
// height on the elevation (the box's).
struct TWallSize {
  float Length = 0, Height = 0;
};
TWallSize WallSizeOf(const TComplexModel& m, std::int32_t floor, std::int32_t part, const TWallBox& box);
// The size of the first wall part picked on the plan; false for none.
bool PickedWallSize(const TComplexModel& m, std::int32_t floor, TWallSize& size);

// With no wall part picked, the wall part of the floor that a free opening
// of width x height m is measured against: the first that holds it, else
// the longest. False when the floor shows no wall.
bool WallSizeForFreeOpening(const TComplexModel& m, std::int32_t floor, float width, float height, TWallSize& size);

// What is wrong with a free opening of width x height m (8888: as wide or
// as high as the wall; kNotSet, a side not typed yet, counts alike) for the
// wall shown, or nullptr for none: a side that is not positive (to the
// millimetre), or, when `wall` is given, a side longer than the wall's.
inline constexpr char kFreeOpeningNotPositive[] =
    "任意開口の幅と高さは0より大きい値にしてください。（壁の左下隅から右上へ指定します）";
std::string FreeOpeningSizeProblem(float width, float height, const TWallSize* wall);

// A size text the placement stretches over the wall (8888 and anything
// past 4000 m).
bool SpansWholeWall(const ShortString<6>& text);

// What is wrong with the listed opening `size` on `wall`: empty when it fits
// (to the millimetre; a side of 8888 takes the wall's), else the message
// that names both sizes. Free and catalogue openings alike.
std::string ListedOpeningSizeProblem(const TFixSizeRec& size, const TWallSize& wall);

}  // namespace vorn
