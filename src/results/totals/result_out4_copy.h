#pragma once
// The part of the level-4 totals that a calculation run keeps in
// ResultOut4.vrn: copied cell by cell into the workspace's image of that file.

#include "calc/core/result_out4_record.h"

namespace vorn {

// Copies the persisted tables (per kind, earthwork grand totals, per item, kind
// sums and the eight grand scalars) into `out`; the tables must be in
// calculation order.
void CopyTotalsToResultOut4(TResultOut4Rec& out);

// The totals step of a calculation run: Lvl_TotalAll, then the copy into
// `out` (the run writes it as ResultOut4.vrn). Throws, leaving `out` as it
// was, when the totals cannot be built.
void Lvl_TotalAllInto(TResultOut4Rec& out);

// Puts Lvl_TotalAllInto into the calculation run's totals slot, unless
// something (a test's recording routine) is there already.
void InstallResultsTotals();

}  // namespace vorn
