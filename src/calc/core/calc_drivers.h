#pragma once
// The member drivers a calculation run calls, by TSectionKind, and the
// totals routine that ends a run (Lvl_TotalAll). The run takes what is
// installed here, as the main window takes its windows from Editors():
// - a kind without a driver is not computed (nor run as a prerequisite of
//   another kind);
// - without a totals routine no totals are built and ResultOut4.vrn keeps
//   what it held.
// The stair and misc-part drivers of this area are in the table from the
// start; each member area installs its own drivers when the program starts,
// the aggregation area installs the totals routine, so the program computes
// every kind. Tests install recording drivers, or the member drivers they
// need, and put the table back with ResetCalcDrivers.

#include <cstdint>
#include <functional>
#include <string>

#include "calc/core/result_out4_record.h"
#include "calc/core/section_kind.h"

namespace vorn {

// A driver works on the open workspace for its CalcSection and CalcFloor
// (set by the run) and ends with the per-floor result files of its kind.
using TCalcDriverRun = std::function<void()>;

// Builds the level-3 and level-4 totals from the level-2 files of the work
// folder and copies the level-4 tables into `out` in the layout of
// ResultOut4.vrn (the run writes the file).
using TCalcTotalsRoutine = std::function<void(TResultOut4Rec& out)>;

struct TCalcDriver {
  TCalcDriverRun Run;
};

struct TCalcDriverTable {
  TCalcDriver Kinds[skZatsu3 + 1];  // by TSectionKind; index 0 unused
  TCalcTotalsRoutine TotalAll;      // Lvl_TotalAll
  // The entry of kind 1..11; another kind throws TCalcError.
  TCalcDriver& operator[](std::int32_t kind);
  const TCalcDriver& operator[](std::int32_t kind) const;
  bool Installed(std::int32_t kind) const { return IsSectionKind(kind) && static_cast<bool>(Kinds[kind].Run); }
};

// The one table of the program.
TCalcDriverTable& CalcDrivers();

// Installs (or replaces) the driver of a kind 1..11.
void InstallCalcDriver(std::int32_t kind, TCalcDriverRun run);
// Installs (or replaces) the totals routine.
void InstallCalcTotals(TCalcTotalsRoutine totals);
// Puts the table back to what this area installs by itself: the stair and
// misc-part drivers, no other driver, no totals routine.
void ResetCalcDrivers();

}  // namespace vorn
