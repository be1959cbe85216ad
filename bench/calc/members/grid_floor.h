#pragma once
// The plan floor the slab and mat-slab benchmarks lay their members on: a
// grid of square bays with a row of girders on every grid line and each bay
// outlined on those rows, built once so that both passes run over the same
// kind of floor.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fixtures/calc_project.h"

namespace vorn::bench {

struct TGridFloor {
  int BaysX = 0;
  int BaysY = 0;
  float Bay = 0;  // m
  std::int32_t NodeAt(int i, int j) const { return j * (BaysX + 1) + i; }
};

// A girder `name` from node `from` to node `to`, its levels and faces left
// to the list.
inline TFszGBWRec GridGirder(std::int32_t from, std::int32_t to, const char* name) {
  TFszGBWRec m{};
  m.StColumn = from;
  m.EdColumn = to;
  m.Name = name;
  m.TopLevelSt = m.TopLevelEd = 9999.0f;
  m.GFaceRule = 3;
  m.StColumnW = m.EdColumnW = -1;
  m.WallHeightSt = m.WallHeightEd = 9999.0f;
  return m;
}

// The grid's nodes and its girders `name` on `floor`: rows 0..BaysY run
// along x (named Y1..), the rows after them along y (X1..).
inline void AddGridGirders(test::TCalcProject& p, int floor, const TGridFloor& g, const char* name) {
  TFszFile& plan = p.Plans[static_cast<std::size_t>(floor)];
  for (int j = 0; j <= g.BaysY; ++j)
    for (int i = 0; i <= g.BaysX; ++i) p.AddNode(floor, "", i * g.Bay, j * g.Bay).BottomLevel = 9999.0f;
  for (int j = 0; j <= g.BaysY; ++j) {
    plan.Members.emplace_back();
    plan.Lines.emplace_back();
    for (int i = 0; i < g.BaysX; ++i) {
      plan.Members.back().push_back(GridGirder(g.NodeAt(i, j), g.NodeAt(i + 1, j), name));
      plan.Lines.back().emplace_back();
    }
    plan.LineNames.emplace_back();
    plan.LineNames.back() = "Y" + std::to_string(j + 1);
  }
  for (int i = 0; i <= g.BaysX; ++i) {
    plan.Members.emplace_back();
    plan.Lines.emplace_back();
    for (int j = 0; j < g.BaysY; ++j) {
      plan.Members.back().push_back(GridGirder(g.NodeAt(i, j), g.NodeAt(i, j + 1), name));
      plan.Lines.back().emplace_back();
    }
    plan.LineNames.emplace_back();
    plan.LineNames.back() = "X" + std::to_string(i + 1);
  }
}

// The outline of bay (i, j): its four corners, each edge on its girder row
// and that row's segment; name and kind are the caller's.
inline TFszSlabRec BayOutline(const TGridFloor& g, int i, int j) {
  TFszSlabRec r{};
  for (int k = 0; k < 20; ++k) r.SPoint[k] = r.EdgeRow[k] = r.EdgeSeg[k] = 9999;
  const std::int32_t points[] = {g.NodeAt(i, j), g.NodeAt(i + 1, j), g.NodeAt(i + 1, j + 1), g.NodeAt(i, j + 1)};
  const std::int32_t rows[] = {j, g.BaysY + 1 + i + 1, j + 1, g.BaysY + 1 + i};
  const std::int32_t segs[] = {i, j, i, j};
  for (int k = 0; k < 4; ++k) {
    r.SPoint[k] = points[k];
    r.EdgeRow[k] = rows[k];
    r.EdgeSeg[k] = segs[k];
  }
  return r;
}

}  // namespace vorn::bench
