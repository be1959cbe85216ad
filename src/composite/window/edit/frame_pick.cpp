/*
 * Turns plan clicks into free openings and formwork frames. A frame click goes from the nearest
 * edge to a perimeter trace, and only a new outline is filled in further: it is tested for being a
 * room, gets its girders or a new start, then inner traces, dimensions, labels and name. The steps
 * pass data through the model's current frame and through HoverAux and HoverIndex, so their order
 * matters.
 */
#include "composite/window/edit/frame_pick.h"

#include <cmath>

#include "composite/composite_section_geometry.h"
#include "composite/window/edit/frame_dimensions.h"
#include "composite/window/edit/frame_girders.h"
#include "composite/window/views/plan_frame.h"

namespace vorn {

namespace {

constexpr float kSameEnd = 0.005f;
constexpr char kInterior[] = " 内部";
constexpr char kExterior[] = " 外部";

// The edge of the member running between the segment's ends (either way);
// -1 none.
std::int32_t EdgeAlong(const TComplexModel& m, const TFrameSegRec& s) {
  const auto& members = m.MembersOf(m.CurFloor);
  if (s.Member < 0 || static_cast<std::size_t>(s.Member) >= members.size()) return -1;
  const auto vertices = MemberVertices(m, m.CurFloor, members[static_cast<std::size_t>(s.Member)]);
  const GeomPoint a{s.StartX, s.StartY}, b{s.EndX, s.EndY};
  for (std::size_t j = 0; j < vertices.size(); ++j) {
    const GeomPoint p{vertices[j]->X, vertices[j]->Y};
    const GeomPoint q{vertices[(j + 1) % vertices.size()]->X, vertices[(j + 1) % vertices.size()]->Y};
    if ((WithinBoth(p, a, kSameEnd) && WithinBoth(q, b, kSameEnd)) ||
        (WithinBoth(p, b, kSameEnd) && WithinBoth(q, a, kSameEnd))) {
      return static_cast<std::int32_t>(j);
    }
  }
  return -1;
}

// One inner trace per free girder side, numbered from 1000; only the first
// stays in the frame.
void TraceInner(TComplexModel& m, TComplexViewState& v) {
  const TFrameRec* frame = m.Frames.Current();
  if (!frame) return;
  const TIndexRange r = ClampedRange(frame->FirstSeg, frame->EndSeg, m.Frames.FrameSegList.size());
  std::int32_t trace = kFrameTraceInner;
  for (std::size_t i = r.First; i < r.End; ++i) {
    // Copied, because trace 1000 appends to this same list and may move its storage; the range
    // above is likewise fixed before the list grows.
    const TFrameSegRec s = m.Frames.FrameSegList[i];
    // Perimeter segments (trace 0) and girder edges marked as shared drop out here, so the girders
    // must be added and marked first.
    if (s.Trace < 1 || s.State != 0 || s.Member >= 9000) continue;
    const std::int32_t edge = EdgeAlong(m, s);
    if (edge < 0) continue;
    m.HoverAux = s.Member;
    m.HoverIndex = edge;
    TraceFrame(m, v, trace++);
  }
}

}  // namespace

void ClickFreeOpeningNode(TComplexModel& m, std::int32_t node) {
  auto& nodes = m.NodesOf(m.CurFloor);
  if (node < 0 || static_cast<std::size_t>(node) >= nodes.size()) return;
  TComplexGXRec& n = nodes[static_cast<std::size_t>(node)];
  if (n.Status != 0) {
    n.Status = 0;
    m.RefEdgeX1 = kNotSet;
    return;
  }
  n.Status = 1;
  const GeomPoint p = NodePosition(n);
  // RefEdgeX1 doubles as the pending flag: 9000 or more means that no first end has been clicked
  // yet.
  if (m.RefEdgeX1 >= 9000) {
    m.RefEdgeX1 = p.x;
    m.RefEdgeY1 = p.y;
    m.FreeOpeningNode = node;
    return;
  }
  m.RefEdgeX2 = p.x;
  m.RefEdgeY2 = p.y;
  m.Frames.FreeOpeningList.push_back(TFreeOpeningRec{0, 0, m.RefEdgeX1, m.RefEdgeY1, p.x, p.y});
  n.Status = 0;
  if (m.FreeOpeningNode >= 0 && static_cast<std::size_t>(m.FreeOpeningNode) < nodes.size()) {
    nodes[static_cast<std::size_t>(m.FreeOpeningNode)].Status = 0;
  }
  m.RefEdgeX1 = kNotSet;
}

TTraceResult PickFormworkFrame(TComplexModel& m, TComplexViewState& v, float x, float y, const std::string& kindText) {
  // A kind is searched where its place equals its number, so 1 and 5 take part and the 9s switch
  // the others off.
  if (!FindNearestEdge(m, 1, 9, 9, 9, 5, x, y)) return TTraceResult::None;
  const TTraceResult result = TraceFrame(m, v, kFrameTracePerimeter);
  if (result != TTraceResult::New) return result;
  TFrameRec* frame = m.Frames.Current();
  // Tested while the frame holds only its perimeter, since the test takes every segment of the
  // frame as a polygon corner.
  frame->Interior = IsInteriorFrame(m) ? 1 : 0;
  if (frame->Interior) {
    AddInnerGirders(m);
  } else {
    RotateExteriorFrame(m);
  }
  TraceInner(m, v);
  BuildFrameDimensions(m);
  BuildFrameLabels(m);
  frame = m.Frames.Current();
  v.Edit21Text = "No." + std::to_string(v.ListBox1Index >= 0 ? v.ListBox1Index + 1 : 0) +
                 (frame->Interior ? kInterior : kExterior);
  frame->RoomName = v.Edit21Text;
  frame->FormworkKind = kindText;
  return result;
}

}  // namespace vorn
