#pragma once
// Small grids built for the tests: a lattice from spans, extra points and
// streets from chains of point indices.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "grid/grid_model.h"

namespace vorn::test {

// A zeroed model on the heap (the tables are large).
std::unique_ptr<TGridModel> EmptyGrid();

// The lattice and default streets of the given spans (metres), base lines not yet fixed.
std::unique_ptr<TGridModel> LatticeGrid(const std::vector<long double>& xSpans, const std::vector<long double>& ySpans);

// A point at a stored position; returns its index.
std::int32_t AddPointAt(TGridModel& m, float x, float y);

// A new street of straight items along the chain of points; returns its index.
std::int32_t AddStraightStreet(TGridModel& m, const std::vector<std::int32_t>& chain);

// A new street of arc items on one circle along the chain (counter-clockwise).
std::int32_t AddArcStreet(TGridModel& m, const std::vector<std::int32_t>& chain, float cx, float cy, float r);

// (start, end) of every item of a street.
std::vector<std::pair<std::int32_t, std::int32_t>> ItemEnds(const TGridModel& m, std::int32_t street);

// The index of the point at a position (within 0.001), -1 when none.
std::int32_t PointAt(const TGridModel& m, float x, float y);

}  // namespace vorn::test
