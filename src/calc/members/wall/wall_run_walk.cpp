/*
 * Cuts the floor's plan into wall runs in a single pass from the first segment to the last. The
 * callback gets no arguments: it reads the run from the line work and the workspace, which are
 * filled just before it is called. A run takes in one segment when that segment has an end node of
 * its own, otherwise the following ones of its plan line too.
 */
#include "calc/members/wall/wall_run_walk.h"

#include <algorithm>

#include "calc/core/calc_workspace.h"
#include "calc/core/span_lookup.h"
#include "calc/members/member_work.h"

namespace vorn {

void WallRuns_Walk(const std::function<void()>& each) {
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  const std::int32_t count = static_cast<std::int32_t>(ws.PlanMembers[f].Count());
  for (std::int32_t k = 0; k < count; ++k) ws.PlanMembers[f][static_cast<std::size_t>(k)].Status = 9999;
  l.LineMemberMode = kLineWall;
  std::int32_t walk = 0;
  while (walk < count) {
    const TCalcMemberRec& m = ws.PlanMembers[f][static_cast<std::size_t>(walk)];
    const bool arc = m.Kind == 2;
    std::int32_t startNode = arc ? m.WallArcRunStart : m.WallStart;
    std::int32_t endNode = arc ? m.WallArcRunEnd : m.WallEnd;
    l.RunStartIdx = l.RunEndIdx = walk;
    if (endNode < 0) {
      // The run ends at the first segment of its line that ends at a node; a
      // line without one ends at its last segment.
      const std::int32_t line = Span_IndexAt(walk, f);
      const std::int32_t last = std::min(Span_SumTo(line, f) + ws.PlanRowSegs[f][line] - 1, count - 1);
      // Stays when no segment of the line ends at a node. A line starting at segment 4 with 3
      // segments gives last = 6; the max keeps the walk moving forward.
      l.RunEndIdx = std::max(last, walk);
      for (std::int32_t k = walk; k <= last; ++k) {
        if (ws.PlanMembers[f][static_cast<std::size_t>(k)].WallEnd >= 0) {
          l.RunEndIdx = k;
          break;
        }
      }
      endNode = ws.PlanMembers[f][static_cast<std::size_t>(l.RunEndIdx)].WallEnd;
    }
    // Node numbers above 10000 carry an added 10000: 10012 becomes 12.
    if (startNode > 10000) startNode -= 10000;
    if (endNode > 10000) endNode -= 10000;
    l.RunStartNode = RealNode(startNode);
    l.RunEndNode = RealNode(endNode);
    ws.WallRunElem = l.RunStartIdx;
    ws.WallNode1 = l.RunStartNode;
    ws.WallNode2 = l.RunEndNode;
    if (!m.WallName.empty() && m.Kind != -1) each();
    // Read after the callback, which must therefore leave RunEndIdx unchanged.
    walk = l.RunEndIdx + 1;
  }
}

}  // namespace vorn
