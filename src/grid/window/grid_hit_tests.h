#pragma once
// What lies under the cursor in the grid window: the point within 10 pixels,
// the items crossed by a 10-pixel square around the cursor, and the hint
// texts that describe them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "grid/grid_model.h"
#include "grid/window/grid_drawing.h"

namespace vorn {

// The first point in index order (link not -1) whose pixel position lies
// less than 10 pixels from (x, y) in both directions; kNoIndex when none.
std::int32_t FindPointAt(const TGridModel& model, int x, int y);

// The live items (not deleted) whose straight segment or arc run meets a
// diagonal of the square of 10 pixels around (x, y), in scan order (street
// by street, item by item). Items marked -99 are skipped when skipHovered.
std::vector<std::pair<std::int32_t, std::int32_t>> ItemsAt(const TGridModel& model, const TGridView& view, int x,
                                                           int y, bool skipHovered);

// The two end points of an item: its own for a straight item, its arc run's for an arc.
std::pair<std::int32_t, std::int32_t> ItemEnds(const TGridLineRec& item);
// Length of an item in metres (the arc length for an arc).
float ItemLength(const TGridModel& model, const TGridLineRec& item);

// "#" + index + "(" + B + ":" + A + ")": A and B the first and second street
// having an item that starts or ends at the point (a blank when none).
std::string PointHintText(const TGridModel& model, std::int32_t point);
// "(" + street name + ":" + A + "-" + B + ")" + "*" + length + "m": A and B the
// first two other streets having an item that starts or ends at either end.
std::string ItemHintText(const TGridModel& model, std::int32_t street, std::int32_t item);
// "(" + name + ")" + "  [#" + (street + 1) + "," + (item + 1) + "]".
std::string StreetHintText(const TGridModel& model, std::int32_t street, std::int32_t item);

}  // namespace vorn
