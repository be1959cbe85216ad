/*
 * Gives the slab steps one way to read the floor's plan in the workspace. A boundary piece's row
 * and segment become a flat index, SlabMemberAt turns that into a segment, and the ends and node
 * positions follow from it. A bad member index comes back as null for the caller to handle, while
 * a bad node stops with an error naming the slab.
 */
#include "calc/members/slab/slab_plan_access.h"

#include <string>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kPieceEnd = 9000;
inline constexpr std::int32_t kArcKind = 2;

const TFszColumnRec& NodeAt(std::int32_t node) {
  const TCalcWorkspace& ws = CalcWork();
  const TFszColumnRec* n = PlanNodeAt(ws.CalcFloor, node);
  if (!n)
    throw TCalcError("スラブの節点 " + std::to_string(node) + " が伏図にありません。(" +
                     ws.CurMemberName.str() + ")");
  return *n;
}

}  // namespace

const TCalcMemberRec* SlabMemberAt(std::int32_t m) { return PlanMemberAt(CalcWork().CalcFloor, m); }

std::int32_t SlabPieceMember(const TFszSlabRec& region, std::int32_t q) {
  std::int32_t line = region.EdgeRow[q];
  std::int32_t seg = region.EdgeSeg[q];
  // Row and segment are tested apart, before RealNode, since the end mark is not a reference to
  // resolve.
  if (line > kPieceEnd) line = region.EdgeRow[0];
  if (seg > kPieceEnd) seg = region.EdgeSeg[0];
  line = RealNode(line);
  seg = RealNode(seg);
  // Rows past the floor's last row hold no segments; such an index lands
  // past the member list, which the callers report.
  TCalcWorkspace& ws = CalcWork();
  // Adds up the segments of the rows before this one. With rows of 3, 2 and 4 segments, row 2 and
  // segment 1 give 3 + 2 + 1 = 6.
  std::int32_t sum = 0;
  for (std::int32_t r = 0; r < line && r < kPlanRowSlots; ++r) sum += ws.PlanRowSegs[ws.CalcFloor][r];
  if (line >= kPlanRowSlots) sum += static_cast<std::int32_t>(ws.PlanMembers[ws.CalcFloor].Count());
  return sum + seg;
}

GeomPoint SlabNodePos(std::int32_t node) {
  const TFszColumnRec& n = NodeAt(node);
  return GeomPoint{n.X + n.SetBackX, n.Y + n.SetBackY};
}

GeomPoint SlabNodeGridPos(std::int32_t node) {
  const TFszColumnRec& n = NodeAt(node);
  return GeomPoint{n.X, n.Y};
}

void SlabMemberEnds(const TCalcMemberRec& m, std::int32_t& start, std::int32_t& end) {
  if (m.Kind == kArcKind) {
    start = RealNode(m.ArcRunStart);
    end = RealNode(m.ArcRunEnd);
  } else {
    start = RealNode(m.StColumn);
    end = RealNode(m.EdColumn);
  }
}

}  // namespace vorn
