#pragma once
// The figure of one additional line (追加部) of a member-list entry, as the
// calculation writes it for every placed member and as the list window
// previews it for one member placed once. The two read a line's texts each
// their own way (the calculation puts in the member's dimensions and the
// specification's symbols, which the window cannot know) and make the
// figure here, so that the result column shows what the reports print:
//
//   concrete, formwork  "(" + formula + ")*" + multiplier, evaluated group by
//                       group, 2 decimals, times the place count
//   rebar               the length with 2 decimals, times the bar count
//                       (raised to whole bars where the count text divides or
//                       holds a member letter), times the place count

#include <cstdint>
#include <string>
#include <string_view>

#include "app/formula_groups.h"

namespace vorn {

// The characters between which the pieces of a rebar line's formula and
// count are rewritten (specification symbols, lengths in diameters such as
// "40d").
inline constexpr std::string_view kAddPieceSeparators = "()*+-/{}";

struct TAddFigure {
  std::string Formula;  // concrete and formwork: the line formula, cut to 100 bytes
  std::string Qty;      // the quantity text: "7.68*2", "2.00*4*1"
  float Result = 0.0f;  // the value of Qty
  double Count = 0.0;   // rebar: the bar count as taken
};

// A concrete or formwork line: `formula` with its letters put in, the
// multiplier's value, and the members the line stands for. `written` is the
// formula as the user wrote it, which `value` names for the quantity.
TAddFigure AddVolumeFigure(std::string_view formula, float multiplier, std::int32_t placeCount,
                           std::string_view written, const TFormulaValue& value);

// True when a rebar count text is taken in whole bars: it divides ("/") or
// holds a member letter (l w h c g a b s, either case).
bool AddCountRoundsUp(std::string_view countText);

// A rebar line: its length in m, the value of its count text, and the
// members it stands for. A count that AddCountRoundsUp and has a fraction
// goes to the next whole bar away from zero.
TAddFigure AddRebarFigure(double length, double count, std::string_view countText, std::int32_t placeCount,
                          std::string_view written, const TFormulaValue& value);

}  // namespace vorn
