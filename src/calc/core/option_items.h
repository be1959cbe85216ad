#pragma once
// The option items of a member kind: the formula-defined entries of the
// formula window for the kind being calculated, turned into level-1 lines of
// the floor, merged into the member totals (BuzaiList) and, for walls, into
// the wall run's slit lists. Every driver calls OptionCalcMain once per floor
// in its tail.

#include <string>
#include <string_view>

namespace vorn {

// Reads the entry counts (OptSecNumNew2.vrn, kept when missing) and the
// entries of CalcSection into OptRecList. An entry file shorter than its
// count keeps its whole records, as the formula window does.
void ReadOptionRecords();

struct TOptRec;

// The text with A/a, B/b and C/c of the entry put in as 3-decimal numbers
// (at most 100 replacements per letter): the calculation and the formula
// window read an entry's variables alike. Without an entry: the current one.
std::string SubstOptionVars(std::string_view text, const TOptRec& entry);
std::string SubstOptionVars(std::string_view text);

// A bar or weld count as the calculation takes it: the value of a count
// formula holding "/" raised to the next whole bar when it has a fraction.
double RaisedCount(double value, std::string_view formula);

// For every entry of the kind that applies to CalcFloor: its header line,
// concrete, formwork, earthwork, further sub-base, slit (walls), rebar and
// weld lines, merged into the totals record of the same name. A formula the
// evaluator cannot read stops with the entry and formula named; a concrete
// or formwork kind, bar size or weld entry outside its table stops with the
// entry named.
void OptionCalcMain();

// The steps of one entry (the current entry), in the order OptionCalcMain
// calls them.
void OptHeaderLine();
void OptConcreteLines();
void OptFormworkLines();
void OptEarthworkLines();
void OptSubBaseLines();
void OptSlitLengths();
void OptRebarLines();
void OptWeldLines();

}  // namespace vorn
