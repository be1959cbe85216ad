#pragma once
// The quantity of one grid row of a formula-defined entry (計算式): the
// figure the calculation writes on the row's line, and the figure the
// formula window's result column previews for the entry counted once
// (multiplier 1). Each brings its own evaluator: the calculation's stops on
// a formula it cannot read, the window's shows no figure.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/formula_groups.h"

namespace vorn {

struct TOptRec;
struct TOptRebarRow;

struct TOptQuantity {
  std::string Formula;   // the formula the line shows
  std::string Qty;       // "=" + the quantity text, at most 30 bytes
  std::string Result;    // the quantity's value with 2 decimals
  double Value = 0.0;    // the quantity's value
  double Count = 0.0;    // rebar: the bar count as taken
  bool Welded = false;   // rebar: at or above the weld threshold, its laps are welds
};

// A bar or weld count text with A, B and C of the entry put in, raised to
// the next whole bar where it divides (RaisedCount).
double OptCountValue(std::string_view count, const TOptRec& entry, const TFormulaValue& value);

// A concrete, formwork, earthwork or sub-base row: "(" + formula + ")*" +
// multiplier with A, B and C of the entry put in, evaluated group by group,
// with 2 decimals, times the entry multiplier.
TOptQuantity OptRowQuantity(std::string_view formula, std::string_view multiplier, const TOptRec& entry,
                            std::int32_t entryMultiplier, const TFormulaValue& value);

// A rebar row of formula `formula` and bar count `count` (the bars and the
// anchorage, lap and extra counts from `row`): the length is the formula +
// the anchorage and extra lengths + the lap length below the entry's weld
// threshold, in diameters, every "d" read as "*t" (the evaluator holds t, the
// bar's diameter in m); with 2 decimals, times the bar count, times the
// entry multiplier.
TOptQuantity OptRebarQuantity(std::string_view formula, std::string_view count, const TOptRebarRow& row,
                              const TOptRec& entry, std::int32_t entryMultiplier, const TFormulaValue& value);

}  // namespace vorn
