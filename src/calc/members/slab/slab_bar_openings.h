#pragma once
// The bars that the openings of a slab cut, counted while the bar counts of
// a direction are made: per opening and layer the size, number and length of
// the bars of each row the opening lies in. Openings drawn on the plan
// select their rows by their position code, openings of the list entry by
// their position letter; a uniform mesh is cut by every opening.

#include <cstdint>

namespace vorn {

struct TFszSlabRec;
struct TSlabBarTables;
struct TSlabBarRowWork;

// Row kinds of a layer, in the order of the list entry.
enum TSlabRowKind : int { kSlabCentreEnd = 0, kSlabCentreMiddle = 1, kSlabStripEnd = 2, kSlabStripMiddle = 3 };

// The extents of plan opening k of the region for direction d: across the
// bars and along them. False when its size text does not come to two
// numbers once L and S are put in; the user is told once per slab and
// opening, and the opening cuts nothing.
bool SlabOpenSize_Read(const TFszSlabRec& region, std::int32_t k, std::int32_t d, float& across, float& along);

// The cuts of a uniform mesh in one layer (0 top, 1 bottom) by every
// opening, from the layer's centre end-part row as entered.
void SlabOpenCuts_Mesh(TSlabBarTables& t, const TFszSlabRec& region, std::int32_t d, int layer,
                       const TSlabBarRowWork& row);

// The next group of each plan opening in each layer while the rows of a
// slab that is not a uniform mesh are counted.
struct TSlabOpenGroups {
  std::int32_t Next[2][5]{};
};

// The cuts of one row of a slab that is not a uniform mesh, with the row's
// values as entered.
void SlabOpenCuts_Row(TSlabBarTables& t, const TFszSlabRec& region, std::int32_t d, int layer, TSlabRowKind kind,
                      const TSlabBarRowWork& row, TSlabOpenGroups& groups);

}  // namespace vorn
