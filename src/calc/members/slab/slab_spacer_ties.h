#pragma once
// The spacer ties (st巾止) of a slab: short bars standing across its
// thickness in a grid, counted per zone of the plan from the list entry's
// tie rows: ties along one extent times ties along the other, times the
// number of such zones. Zones of equal rows over the whole span count as one.

namespace vorn {

struct TSlabBarTables;

// Fills the spacer tables of the member in hand (the bar counts of
// direction 1 call it last).
void SlabSpacerTies(TSlabBarTables& t);

}  // namespace vorn
