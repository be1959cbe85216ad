#pragma once
// The plan outline of the footing, column or pedestal standing on a node, as
// the line-member placement cuts girders and walls at it, and the node look-ups
// across floors. Results go to the line-member work (SectionX … SupportOutlineY).

#include <cstdint>
#include <string_view>

namespace vorn {

// Sizes, shapes and corner cuts of the member of that name: a footing for
// names beginning "F"/"f"; else a pedestal on the pedestal floors (floor =
// CalcFloor + 1, not above the basement count + 2), a column otherwise. An
// unlisted or empty name leaves sizes 0 and shapes 1.
void NodeSection_Lookup(std::string_view name, std::int32_t floor);

// The outline of the member `name` placed on node `node` of the calculation
// floor, looked up and placed on `floor` (the node at the same place there).
// Without a counterpart node the outline stays zero.
void NodeSupportOutline(std::string_view name, std::int32_t floor, std::int32_t node);

// NodeOffsetX/Y: the eccentric offset of a section sx by sy on node `node` of
// `floor`; 0 for a node outside the floor's list.
void NodeEccentricity_Calc(std::int32_t node, std::int32_t floor, float sx, float sy);

// The node of `otherFloor` within 0.01 of node `node` of `floor` in X and in Y
// (positions before moves; the first in list order); 9999 when none. Callers
// test "above 7999".
std::int32_t NodeOnFloor_Find(std::int32_t floor, std::int32_t node, std::int32_t otherFloor);

// The bottom level entered at node `node` of the calculation floor (0 when the
// node does not exist).
float NodeBottomLevel(std::int32_t node);

}  // namespace vorn
