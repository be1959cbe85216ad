/*
 * Builds small grids for the tests and reads them back. A lattice comes from the grid's own
 * rebuild code, while extra streets are written straight into the tables of the model, with no
 * check of table limits or point indices. An arc street is first laid as a straight one and then
 * converted.
 */
#include "grid/grid_fixtures.h"

#include <cmath>

#include "grid/grid_line_ops.h"
#include "grid/grid_point_ops.h"

namespace vorn::test {

std::unique_ptr<TGridModel> EmptyGrid() { return std::make_unique<TGridModel>(); }

std::unique_ptr<TGridModel> LatticeGrid(const std::vector<long double>& xSpans, const std::vector<long double>& ySpans) {
  auto m = EmptyGrid();
  // One more line than spans each way: spans {6, 4} and {5} give 3 by 2 lines, so 6 lattice
  // points.
  RebuildLattice(*m, static_cast<std::int32_t>(xSpans.size()) + 1, static_cast<std::int32_t>(ySpans.size()) + 1,
                 xSpans, ySpans);
  return m;
}

std::int32_t AddPointAt(TGridModel& m, float x, float y) { return AppendPoint(m, {x, y}); }

std::int32_t AddStraightStreet(TGridModel& m, const std::vector<std::int32_t>& chain) {
  const std::int32_t s = m.StreetCount++;
  for (std::size_t q = 0; q + 1 < chain.size(); ++q) {
    TGridLineRec& item = m.StreetItems[s][q];
    // Clears what an earlier street may have left in this slot.
    item = TGridLineRec{};
    item.Kind = kItemStraight;
    item.StColumn = chain[q];
    item.EdColumn = chain[q + 1];
  }
  // Neighbouring items share a point, so chain {0, 6, 2} makes two items, 0-6 and 6-2.
  m.StreetItemCounts[s] = static_cast<std::int32_t>(chain.size()) - 1;
  return s;
}

std::int32_t AddArcStreet(TGridModel& m, const std::vector<std::int32_t>& chain, float cx, float cy, float r) {
  const std::int32_t s = AddStraightStreet(m, chain);
  for (std::int32_t q = 0; q < m.StreetItemCounts[s]; ++q) {
    TGridLineRec& item = m.StreetItems[s][q];
    item.Kind = kItemArc;
    item.ArcSt = item.StColumn;
    item.ArcEd = item.EdColumn;
    item.CentreX = cx;
    item.CentreY = cy;
    item.Radius = r;
  }
  // Runs after the loop, once every item has its arc fields; the last index is inclusive.
  ArcPieceMidpoints(m, s, 0, m.StreetItemCounts[s] - 1);
  return s;
}

std::vector<std::pair<std::int32_t, std::int32_t>> ItemEnds(const TGridModel& m, std::int32_t street) {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (std::int32_t k = 0; k < m.StreetItemCounts[street]; ++k) {
    out.emplace_back(m.StreetItems[street][k].StColumn, m.StreetItems[street][k].EdColumn);
  }
  return out;
}

// The lowest index within 0.001 on both axes wins; -1 means none.
std::int32_t PointAt(const TGridModel& m, float x, float y) {
  for (std::int32_t i = 0; i < m.PointCount; ++i) {
    const GeomPoint p = PointPosition(m, i);
    if (std::fabs(p.x - x) < 0.001f && std::fabs(p.y - y) < 0.001f) return i;
  }
  return -1;
}

}  // namespace vorn::test
