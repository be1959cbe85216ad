/*
 * Holds the grid sizes of the eight page kinds, each row in the member order of TListGridDims:
 * size, sizeE, iron, extra.
 */
#include "lists/list_grid_dims.h"

namespace vorn {

TListGridDims ListGridDims(std::int32_t kind) {
  static const TListGridDims table[8] = {
      {{7, 2}, {5, 3}, {7, 3}, {4, 2}},    // footing
      {{6, 2}, {4, 2}, {13, 4}, {6, 9}},   // column
      {{7, 4}, {8, 4}, {14, 4}, {3, 2}},   // girder
      {{2, 2}, {12, 2}, {13, 9}, {3, 2}},  // mat slab
      {{2, 2}, {12, 2}, {13, 9}, {3, 2}},  // slab
      {{4, 2}, {4, 2}, {11, 3}, {3, 2}},   // wall
      {{6, 2}, {4, 2}, {13, 4}, {0, 0}},   // pedestal
      {{2, 5}, {3, 7}, {3, 4}, {3, 2}},    // void
  };
  // Kinds count from 1, so kind 3 reads table[2]; other values must not reach the array.
  if (kind < 1 || kind > 8) return {};
  return table[kind - 1];
}

}  // namespace vorn
