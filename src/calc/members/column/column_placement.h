#pragma once
// Where a column stands and how high it is: the next plan node of the column
// name, the members above and below it, the girders framing in at its top
// and foot with the formwork they cover and the depth of the joint zone,
// and the height after footings, stud-column rules and moves.

#include <cstdint>
#include <string_view>

namespace vorn {

// Takes the next free node of CalcFloor named CurMemberName that is not a
// pedestal-only node and sets the placement values. A column on a footing
// whose pedestal top is not below its height is rejected: its node stays
// taken and the search goes on. False when no node is left.
bool ColumnPlacement_Find();

// Width, depth and top level of the girder of that name at end mark A, B or
// C (floor 1's list for F/f names). A girder the list does not hold gives
// width and depth 0 and top 0 (the floor level), never the last girder's.
void GirderSection_Find(std::string_view name, std::string_view mark, std::int32_t floor);

// The first node of plan floor b within 0.01 in X and Y of node `node` of
// plan floor a; 8888 when there is none.
std::int32_t SamePointNode_Find(std::int32_t a, std::int32_t b, std::int32_t node);

// The top level of the girders of the floor below that pass through (x, y);
// 0 when none does.
float LowerGirderTop_Find(float x, float y);

// The height less the pedestal part over a footing, and the sloped length of
// a moved column.
void ColumnHeight_Adjust();

}  // namespace vorn
