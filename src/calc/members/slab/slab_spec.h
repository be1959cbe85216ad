#pragma once
// What a slab's name selects before it is computed: the column of its
// specification page, and its list entry with the companion entry. The
// later steps read only the working values these fill.

#include "calc/members/slab/slab_side.h"

namespace vorn {

struct TFszSlabRec;

// Chooses the specification column of CurMemberName on the kind's page for
// CalcFloor (the column whose symbol is the longest beginning of the name;
// column 0 when none) and copies the column's rows 0..9 into the working
// values, the workspace's grade names and ShiyoRow, CurShiyoPage and
// CurShiyoNo.
void SlabShiyo_Select(const TSlabSide& side);

// Copies the first list entry named exactly CurMemberName and its companion
// into the working values (thickness, bar rows, switches, kinds, additional
// formulas, sub-base row and thicknesses, end-part texts, list openings).
// False, with nothing copied, when the list has no such entry.
bool SlabList_Load(const TSlabSide& side, const TFszSlabRec& region);

}  // namespace vorn
