#pragma once
// What a click on the composite-member plan would take, shown while the
// mouse moves: the member, member edge, reference line, frame segment or
// node under the cursor drawn red, the members similar to the hovered one
// labelled, and a line in the information strip. The routines draw straight
// on the plan's canvas and keep what they found in the model (HoverIndex,
// HoverAux, HoverKind, HoverName, HoverLevel) and the view (HoverShown,
// HoverSlabLevel) for the click and for the next hover, which first draws
// the previous highlight back. Every routine takes the mouse pixel of the
// plan box; at scale 0 no pixel stands for a position and nothing is found.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/edit/plan_mouse_link.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// Half-side of the cursor box of the edge and line hovers, pixels.
inline constexpr int kHoverBoxPixels = 3;
// A node is hovered within this distance of the cursor (m).
inline constexpr float kHoverNodeReach = 0.3f;
// A slab label is hovered while its centre is within this of the cursor on both axes (m).
inline constexpr float kHoverSlabReach = 0.5f;

// The member contains the plan point (metres, whole millimetres): a curved
// girder or wall (shape 2) between the radii of its first and third corner
// and within the sweep of its arc, any other member inside its outline
// (a point on the outline is outside).
bool MemberContainsPoint(TComplexModel& m, std::int32_t floor, const TComplexRec& member, float x, float y);

// Mode 0: the last member of kind 1, 2 or 5 with a name containing the
// cursor; its similar members are collected when it is entered.
void HoverPlanMember(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);
// Mode 1 (girders) and mode 2 with single walls (walls): the last such
// member containing the cursor, drawn red, with its similar members.
void HoverPickMember(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);
// Mode 4, stage 0: the first member edge (kinds 1, 2, 5) crossing the cursor box.
void HoverMemberEdge(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);
// Mode 20, stage 1: the first segment of the chosen frame crossing the cursor box.
void HoverFrameSegment(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);
// Mode 20, stage 0 with free opening lines: the first node within 0.3 m.
void HoverFrameNode(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);
// The first reference line (straight or arc) crossing the cursor box; every
// line of its id red.
void HoverRefLine(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);
// Mode 0 with slab (N11) or mat-slab (N13) labels: the labels of the level
// of the first label whose centre is near on lime.
void HoverSlabLabel(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py);

}  // namespace vorn
