#pragma once
// Street names and the joining of streets that continue one another into one
// street (the street-name mode of the grid editor). The selection lives in
// the editor and is emptied by its edit-state reset.

#include <cstdint>
#include <string_view>
#include <vector>

#include "grid/grid_model.h"

namespace vorn {

struct TStreetMergeSelection {
  struct Entry {
    std::int32_t Street;
    std::int32_t Direction;  // 1: walked in its own direction; -1: backwards
    std::int32_t OrderKey;   // 100 for the base street, below it before the chain, above after
  };
  std::vector<Entry> Streets;  // in the order chosen; the first is the base street
  std::int32_t ChainStart = 0; // point where the joined chain begins
  std::int32_t ChainEnd = 0;   // and ends
  std::int32_t NextBefore = 99;
  std::int32_t NextAfter = 101;
  std::int32_t BaseKind = 0;   // kind of the base street's first item
  std::int32_t ArcLink = 0;    // arc end point of the first item of the street accepted last

  bool empty() const { return Streets.empty(); }
  void clear() { *this = TStreetMergeSelection{}; }
};

// The chain step shared by the grid and the framing plan: a street (or plan
// line) with first start f, last end l and the kind and arc ends of its first
// item joins the chain at the end it continues (a later match of the four
// tests replaces an earlier one). False when it continues neither end, is of
// another kind than the base, or is an arc that does not start where the last
// accepted arc ended; the street is not added then, but a chain end and a
// place counter that its matching end moved stay moved (the place left
// unused makes MergeStreets refuse the chain). The first street starts the
// chain. The caller checks that the street is not picked yet.
bool ChainStreet(TStreetMergeSelection& selection, std::int32_t street, std::int32_t f, std::int32_t l,
                 std::int32_t kind, std::int32_t arcSt, std::int32_t arcEd);

// The picked streets in chain order; empty when a place of the chain is
// missing (a broken selection).
std::vector<const TStreetMergeSelection::Entry*> ChainOrder(const TStreetMergeSelection& selection);

// Adds the street to the selection (its items marked 99) when it continues the
// chain at either end with the base street's kind; otherwise refuses with
// "指定された通りは統合できません！", the model and the selected streets
// unchanged (the chain ends as ChainStreet leaves them). A street already
// selected changes nothing.
GridResult SelectStreetForMerge(TGridModel& model, TStreetMergeSelection& selection, std::int32_t street);

// Closes the selection: items marked 99 become -99, all others 0. False (and
// nothing changed) when no item is marked above 90.
bool MarkMergeSelection(TGridModel& model);

// Joins the selected streets into the base street, in chain order, and names
// it. A name longer than a street keeps is refused, saying how long a name
// may be, with the model and the selection unchanged. A broken selection is
// refused with "指定方法が正しくありません。もう一度やり直してください。", the
// selection is emptied and the model is left unchanged. Returns the joined street's index
// in `joinedStreet` when it succeeds.
GridResult MergeStreets(TGridModel& model, TStreetMergeSelection& selection, std::string_view name,
                        std::int32_t* joinedStreet = nullptr);

// Renames a street; a name longer than a street keeps is refused, as
// MergeStreets refuses it, and the street keeps its name.
GridResult SetStreetName(TGridModel& model, std::int32_t street, std::string_view name);

}  // namespace vorn
