#pragma once
// Formwork frames of mode 20: the member edge nearest to a click, the trace
// of the closed outline round it (columns, walls and the free openings the
// user drew bound a room; girders bound the inner traces), the lookup of a
// frame already traced, whether a frame is a room or the outer perimeter,
// the start of an outer perimeter, and the run of a wall. Frames live in the
// model's TFrameLists only.

#include <array>
#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// An edge of a member of the current floor: its member index and its place
// within the member (0 the edge that starts at the first vertex).
struct TMemberEdge {
  bool Found = false;
  std::int32_t Member = 0;
  std::int32_t Edge = 0;
};

// Member kinds 1 to 5 that a search takes: kind k when entry k - 1 is k.
using TEdgeKinds = std::array<std::int32_t, 5>;

// The member edge nearest to (x, y) along the four axis rays of 50 m (down,
// right, up, left) among the kinds `enable` takes; a column of the floor
// above counts as a column. Deleted and curved members never take part;
// ties keep the earlier find.
TMemberEdge NearestMemberEdge(const TComplexModel& m, const TEdgeKinds& enable, float x, float y);

// NearestMemberEdge of the kinds enable1 ... enable5 into HoverAux (the
// member) and HoverIndex (the edge); false, both kept, when none is found.
bool FindNearestEdge(TComplexModel& m, std::int32_t enable1, std::int32_t enable2, std::int32_t enable3,
                     std::int32_t enable4, std::int32_t enable5, float x, float y);

// What a trace made of the outline.
enum class TTraceResult {
  None,      // no outline (no start edge, or every segment had no length)
  Existing,  // the perimeter of a frame already traced: that frame is chosen
  New,       // a new frame, now the current one
  Inner,     // an inner trace (kept only for trace number 1000)
};

// Traces the outline that starts along `edge` into FrameTraceList, with
// trace number `trace`: 0 the perimeter (walls and columns bound it), 1000
// and up an inner trace (girders and columns bound it). A perimeter either
// finds its frame (ListBox1Tag 2, the row, room name and kind row chosen in
// the view) or becomes a new frame starting at its wall segment nearest to
// (-200, 200) (its first segment without walls); the inner trace 1000 is
// appended to the current frame. The floor's members and points are left as
// they were.
TTraceResult TraceFrameFrom(TComplexModel& m, TComplexViewState& v, std::int32_t trace, TMemberEdge edge);

// TraceFrameFrom the edge HoverIndex of member HoverAux.
TTraceResult TraceFrame(TComplexModel& m, TComplexViewState& v, std::int32_t trace);

// The frame one of whose segments a traced segment (of a member) follows,
// either way round; the last frame found for the first such segment; 9999
// none.
std::int32_t FindFrameBySegment(const TComplexModel& m);

// True when a girder vertex of the floor lies outside the current frame
// (a room); leaves the frame's polygon in TestOutline.
bool IsInteriorFrame(TComplexModel& m);

// Starts the current frame at its segment nearest to (-200, -200).
void RotateExteriorFrame(TComplexModel& m);

// The first and last node of the member's run into WallNodeA and WallNodeB;
// false, nothing set, when the run is not on the floor.
bool FindRunNodes(TComplexModel& m, std::int32_t member);

// Chooses the frame already traced (ListBox1's tag 2): its row, room name
// and the row of its formwork kind (the kind's first digit).
void ChooseFrame(TComplexModel& m, TComplexViewState& v, std::int32_t index);

}  // namespace vorn
