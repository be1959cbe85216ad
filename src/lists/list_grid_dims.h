#pragma once
// Rows and columns (heading row and column included) of the list window's
// size grid "sgrSize", corner-cut or row-heading grid "sgrSizeE", bar grid
// "sgrIron" and extras grid "sgrExtra" per page kind. The window sizes its
// grids by this table and the grid cursor wraps by it.

#include <cstdint>

namespace vorn {

struct TGridDims {
  std::int32_t rows = 0;
  std::int32_t cols = 0;
};

struct TListGridDims {
  TGridDims size, sizeE, iron, extra;
};

// Kinds 1..8; any other kind has no grids (all 0).
TListGridDims ListGridDims(std::int32_t kind);

}  // namespace vorn
