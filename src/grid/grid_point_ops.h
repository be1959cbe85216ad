#pragma once
// Grid operations on points: rebuilding the lattice from the span input,
// moving a point, adding a point off the lines (by offsets or by length and
// angle), adding points on a line, and deleting points with the merging of
// the items that met there. Positions are moved positions (X + DX, Y + DY);
// refusals leave the model unchanged unless stated.

#include <cstdint>
#include <optional>
#include <vector>

#include "grid/grid_model.h"

namespace vorn {

// How AddPointsOnLine reads its value (the choice of the "実長±" button).
inline constexpr std::int32_t kAddOnLineYDistance = 0;  // "Y直±"
inline constexpr std::int32_t kAddOnLineLength = 1;     // "実長±"
inline constexpr std::int32_t kAddOnLineCount = 2;      // "個  数"
inline constexpr std::int32_t kAddOnLineXDistance = 3;  // "X直±"

// Whether a lattice of xLineCount x yLineCount lines fits the grid's tables
// (RebuildLattice refuses one that does not).
bool LatticeFits(const TGridModel& model, std::int32_t xLineCount, std::int32_t yLineCount);

// Builds the lattice of xLineCount x yLineCount base points and points from
// the span cells (metres; xSpanCells[j] is span cell j + 1 of the X row, a
// missing cell reads 0), the spans in millimetres, the street count and the
// default street names, and, while GridEstablished is clear, the items of the
// default streets. Refused when the lattice or the streets would not fit.
GridResult RebuildLattice(TGridModel& model, std::int32_t xLineCount, std::int32_t yLineCount,
                          const std::vector<long double>& xSpanCells, const std::vector<long double>& ySpanCells);

// Sets the move (dx, dy) of a point.
GridResult MovePoint(TGridModel& model, std::int32_t point, long double dx, long double dy);

// Adds a point at the reference point (the first point marked -90) plus
// (dx, dy); refused near another point or a line.
GridResult AddPointOffLine(TGridModel& model, long double dx, long double dy);

// Adds a point at `length` from one end of a straight item, at `angleDegrees`
// counter-clockwise from the direction towards the other end (0 and 180: on
// the extension beyond the end). angleRefToggle 0 measures from the item's
// start, 1 from its end. An empty box (nullopt) does nothing.
GridResult AddPointByAngle(TGridModel& model, std::int32_t street, std::int32_t item,
                           std::optional<long double> length, std::optional<long double> angleDegrees,
                           std::int32_t angleRefToggle);

// Adds one or more points on item `item` of street `street`, as the mode reads
// `value`, and splits the item at them.
GridResult AddPointsOnLine(TGridModel& model, std::int32_t street, std::int32_t item, long double value,
                           std::int32_t addOnLineMode);

// Marks the point -90 when it may be deleted; otherwise clears its mark and
// refuses with "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など".
GridResult CheckPointDelete(TGridModel& model, std::int32_t point);

// Removes every point marked -90, renumbers the items' point indices, joins
// the items that met at a removed point and drops the items and streets left
// without it.
void DeleteMarkedPoints(TGridModel& model);

}  // namespace vorn
