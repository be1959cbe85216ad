#pragma once
// Node outlines: the outline, in plan metres, of the footing or column placed
// on one node (or of the column standing on it on the floor above), with its
// eccentricity and rotation, and its drawing on the plan box. The same
// outline is printed, cuts girder and wall ends and is registered for the
// composite-member export.

#include <cstdint>
#include <string>

#include "plan/model/fsz_model.h"
#include "plan/model/node_shapes.h"
#include "plan/model/outline_edges.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/plan_member_lookup.h"

namespace vorn {

// Shape kind of the member type a node does not have.
inline constexpr std::int32_t kShapeNotApplicable = 10000;

// The shape values of the last node outline computed.
struct TNodeShape {
  std::string Name;              // the name the outline was computed for (empty: no outline)
  bool IsColumn = false;         // looked up as a column (name beginning C or c)
  TColumnSizeResult Size;        // the look-up's sizes
  std::int32_t FootShape = kShapeNotApplicable;
  std::int32_t ColShape = kShapeNotApplicable;
  float OffsetX = 0;             // eccentricity offsets before the axis turn
  float OffsetY = 0;
  float CentreX = 0;             // the outline's centre after the eccentricity
  float CentreY = 0;
  float ExportLevel = 0;         // the node's level for the export
};
extern TNodeShape NodeShape;
// The default level the last successful footing look-up left (its H3).
extern float LookupLevel;

// Fills NodeOutlineX/Y and NodeShape for the node. While m.UpperColumnPass is
// set, a node whose name does not begin with C or c takes the column of the
// floor above standing at its position (m.UpperColumnMode, m.UpperNodeIndex).
// In part 1 the centre becomes the name label point (MemberFrameX/Y[8]).
void FszNodeOutline(TFszModel& m, std::int32_t node);

// While one lives, FszNodeOutline computes each node's outline once (for
// each of its two passes: own member, column above) and gives the same
// results back to every member end that asks again. One paint, print or
// export creates one; nothing an outline is computed from (the node, the
// member lists, the floor) may change while it lives, except a node's name,
// which is forgotten through ForgetNodeOutline. Nested ones share the first.
class TNodeOutlineMemo {
 public:
  TNodeOutlineMemo();
  ~TNodeOutlineMemo();
  TNodeOutlineMemo(const TNodeOutlineMemo&) = delete;
  TNodeOutlineMemo& operator=(const TNodeOutlineMemo&) = delete;
  // Off, every call computes afresh (to compare the two ways).
  static bool Enabled;

 private:
  bool owner_;
};

// The node changed: its outlines are computed again.
void ForgetNodeOutline(std::int32_t node);

// A number for the memo living and the floor it keeps outlines of (another
// for each memo made and each floor it moves to, never one given before), 0
// while none lives: what a caller keeps of the member lists and the floor
// while one lives is told apart by it.
std::uint64_t NodeOutlineMemoNumber();

// The edges (as TOutlineEdges::Take builds them) of the outline the last
// FszNodeOutline call left in NodeOutlineX/Y, asked for before anything else
// writes there. The up to four member ends that a node's column cuts each
// ask: while a TNodeOutlineMemo lives, the edges of an outline it keeps are
// kept with it, built by the first end that asks. Valid until the next call.
const TOutlineEdges& NodeOutlineEdges();

// Draws the node's member, then the column above a footing, on the target's
// canvas; in node export mode registers them instead.
void DrawFszColumn(TFszModel& m, TPlanDrawTarget& t, std::int32_t node);

// Node colour by its status (may turn -200 into -2 once drawn).
platform::gfx::TColor NodeColour(TFszModel& m, std::int32_t node);

}  // namespace vorn
