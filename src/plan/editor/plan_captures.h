#pragma once
// What a release on the plan box takes: the nodes, member segments or
// regions inside the rubber-band rectangle (strictly inside), or crossed by
// its diagonal, or the element the hover made current. Each capture marks
// its elements -2 and returns their number.

#include <cstdint>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

// The band with its corners ordered.
struct TCaptureRect {
  int L = 0, T = 0, R = 0, B = 0;
  bool Inside(int x, int y) const { return L < x && x < R && T < y && y < B; }
};
TCaptureRect CaptureRectOf(const TFszModel& m);

// Nodes (part 1 and the wall end bars): the captured nodes replace the
// hovered one; nodes of earlier releases stay. RotNode = the captured node
// nearest to (x, y).
std::int32_t CaptureNodes(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t, const TCaptureRect& r, int x,
                          int y);

// Member segments of parts 2 (Status) and 5 (WStatus): whole segments inside
// the rectangle, else the runs its diagonal crosses (not in tool 2), then the
// hovered run.
std::int32_t CaptureMembers(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t, const TCaptureRect& r, int x,
                            int y);

// Mat-slab (part 3) or slab (part 4) regions by their label points.
std::int32_t CaptureRegions(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t, const TCaptureRect& r, int x,
                            int y);

}  // namespace vorn
