#pragma once
// The steps the slab and mat-slab drivers share around their quantity
// steps: the pre-pass over the floor, the start of one member (names,
// specification, list entry, inner spans, cleared line block), the further
// lines of the list entry and the sub-base items of a region's row.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_sub_base.h"
#include "plan/model/fsz_records.h"

namespace vorn {

// Below-slab codes of a region: 0 formwork underneath, 16 nothing; the
// others select a sub-base row.
inline constexpr std::int32_t kBelowFormwork = 0;
inline constexpr std::int32_t kBelowNothing = 16;

// Every listed member of the floor leaves its edge data on its segments, so
// that the main pass can look at its neighbours.
void SlabPrePass(const TSlabSide& side);

// Makes region `index` of the floor the member being computed: its name,
// specification and list entry, the inner-span outline and analysis (with
// the girder deductions), a cleared line block for one place, and the spans
// rounded to two decimals after telling the user of a zero or negative one.
// False for an unnamed region, and for an unlisted one after telling the
// user once per name (`told`); that member is not computed.
bool SlabMember_Begin(const TSlabSide& side, std::int32_t index, std::set<std::string>& told);

// Computes the floor's members with `compute` when the floor has regions of
// the kind and the kind's list has entries. False when an outline named a
// member the floor does not have: the user has been told and the run is
// stopped (CalcAbortFlag), nothing of the floor is to be written.
// The member in hand for a message: floor, region number and name, a line.
std::string SlabPlaceText();

bool SlabFloor_Compute(const TSlabSide& side, const std::function<void()>& compute);

// The list entry's further concrete, formwork and rebar lines.
void SlabAddedLines_Eval();

// Whether the region's code selects a sub-base row.
bool HasSubBaseItems(const TFszSlabRec& region);
// The sub-base item code (1..10) at position k (1..10) of the member's row,
// 0 when none or when the item has no name.
std::int32_t SubBaseItemAt(std::int32_t k);
// The sub-base lines of the member's row, position by position, by the
// kind's builders.
void SlabSubBase_Calc(const TFszSlabRec& region, const TSubBaseSteps& steps = kSlabSubBaseSteps);

}  // namespace vorn
