/*
 * Builds the plan outline of the column or footing standing on a node and leaves it in the shared
 * line-member work. NodeSupportOutline looks up the section by name, finds the node on the
 * requested floor, shifts the centre by the eccentricity, and lays out and turns the points. The
 * steps depend on this order, since the eccentricity needs the section sizes and the points need
 * the shifted centre. When a lookup fails, zeros stay in the outline rather than values of an
 * earlier node.
 */
#include "calc/members/girder/geometry/node_support_outline.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/member_work.h"
#include "plan/model/node_shapes.h"

namespace vorn {

namespace {

// Zero sizes with shape 1 are what a name missing from the lists leaves behind.
void ResetSection(TLineMemberWork& l) {
  l.SectionX = l.SectionY = l.SectionZ = 0;
  l.FootingShape = 1;
  l.ColumnShape = 1;
  std::fill(std::begin(l.FootCutLower), std::end(l.FootCutLower), 0.0f);
  std::fill(std::begin(l.FootCutUpper), std::end(l.FootCutUpper), 0.0f);
}

// Serves both column lists, whose records share these field names; a stored shape of 0 counts as
// 1.
template <class Rec>
void TakeColumn(TLineMemberWork& l, const Rec& r) {
  l.ColumnShape = r.Shape == 0 ? 1 : r.Shape;
  l.SectionX = r.SizeX;
  l.SectionY = r.SizeY;
  l.SectionZ = r.SizeZ;
}

}  // namespace

void NodeSection_Lookup(std::string_view name, std::int32_t floor) {
  TLineMemberWork& l = LineWork();
  ResetSection(l);
  if (name.empty()) return;
  if (IsFootingName(name)) {
    const TFootingLstRec* f = FootingLst_Find(name);
    if (!f) return;
    l.FootingShape = f->Shape == 0 ? 1 : f->Shape;
    l.SectionX = f->SizeX;
    l.SectionY = f->SizeY;
    l.SectionZ = f->SizeZ;
    // Four X, Y pairs; the first two go to the upper cuts and the last two to the lower. For shape
    // 5, StepFootingCuts has to run before this split.
    float cuts[8] = {f->CutAX, f->CutAY, f->CutBX, f->CutBY, f->CutCX, f->CutCY, f->CutDX, f->CutDY};
    if (l.FootingShape == 5) StepFootingCuts(l.SectionX, l.SectionY, l.SectionZ, cuts);
    std::copy(cuts, cuts + 4, l.FootCutUpper);
    std::copy(cuts + 4, cuts + 8, l.FootCutLower);
    return;
  }
  const std::int32_t calcFloor = CalcWork().CalcFloor;
  // The floor just above the calculation floor is looked up in the BColumnLst list, up to the
  // given limit. A name missing there is not searched for in the other list.
  if (floor == calcFloor + 1 && floor <= Bukken.Kaisu1 + 2) {
    if (const TBColumnLstRec* b = BColumnLst_Find(floor, name)) TakeColumn(l, *b);
  } else if (const TColumnLstRec* c = ColumnLst_Find(floor, name)) {
    TakeColumn(l, *c);
  }
}

// Takes the section's extents in plan, already swapped for a turned section, and gives a zero
// offset if the node does not exist.
void NodeEccentricity_Calc(std::int32_t node, std::int32_t floor, float sx, float sy) {
  TLineMemberWork& l = LineWork();
  l.NodeOffsetX = l.NodeOffsetY = 0;
  const TFszColumnRec* n = PlanNodeAt(floor, node);
  if (!n) return;
  const TNodeFaceOffset off = NodeFaceOffset(*n, sx, sy);
  l.NodeOffsetX = off.OffsetX;
  l.NodeOffsetY = off.OffsetY;
}

void NodeSupportOutline(std::string_view name, std::int32_t floor, std::int32_t node) {
  TLineMemberWork& l = LineWork();
  std::fill(std::begin(l.SupportOutlineX), std::end(l.SupportOutlineX), 0.0f);
  std::fill(std::begin(l.SupportOutlineY), std::end(l.SupportOutlineY), 0.0f);
  l.NodeOffsetX = l.NodeOffsetY = 0;
  ResetSection(l);
  if (name.empty()) return;
  const bool footing = IsFootingName(name);
  NodeSection_Lookup(name, floor);

  const std::int32_t calcFloor = CalcWork().CalcFloor;
  // The node index belongs to the calculation floor, and another floor numbers its nodes
  // separately, so the match is made by position.
  if (floor != calcFloor) node = NodeOnFloor_Find(calcFloor, node, floor);
  const TFszColumnRec* n = node > 9000 ? nullptr : PlanNodeAt(floor, node);
  if (!n) return;
  float cx = n->X, cy = n->Y;
  // The set-back is added on the calculation floor only; other floors use the bare node position.
  if (floor == calcFloor) {
    cx = static_cast<float>(static_cast<long double>(n->X) + n->SetBackX);
    cy = static_cast<float>(static_cast<long double>(n->Y) + n->SetBackY);
  }

  // An arc side without a rise is a plain rectangle. The shape is written back so that SearchEnd
  // reads the outline in the form it was built.
  const std::int32_t shape = !footing && l.ColumnShape == kColumnArcSide && l.SectionZ == 0.0f
                                 ? kColumnRectangle
                                 : l.ColumnShape;
  if (!footing) l.ColumnShape = shape;
  // Rotation is in turns. At 0.25 a section of 0.6 by 0.4 takes up 0.4 by 0.6 in plan.
  const bool unturned = n->Rotation == 0.0f || n->Rotation == 0.5f;
  float sx = unturned ? l.SectionX : l.SectionY;
  float sy = unturned ? l.SectionY : l.SectionX;
  if (!footing && shape == kColumnArcSide) {
    // The rise of the arc adds to the extent along the section's own Y, whichever plan axis that
    // falls on.
    if (unturned)
      sy = static_cast<float>(static_cast<long double>(sy) + l.SectionZ);
    else
      sx = static_cast<float>(static_cast<long double>(sx) + l.SectionZ);
  }
  // SectionX is the radius of a round column, so the extent is twice that.
  if (!footing && shape == kColumnCircle) sx = sy = static_cast<float>(2.0L * l.SectionX);
  NodeEccentricity_Calc(node, floor, sx, sy);
  OffsetShapeCentre(cx, cy, l.NodeOffsetX, l.NodeOffsetY, n->AxisAngle);

  float* x = l.SupportOutlineX;
  float* y = l.SupportOutlineY;
  // Counts the leading slots that are real points. A circle has none to turn, as its slots hold
  // the centre and radius; an arc side has six, and turning the next two would spoil the numbers
  // kept there.
  int turned = 12;
  if (footing) {
    float cuts[8];
    std::copy(l.FootCutUpper, l.FootCutUpper + 4, cuts);
    std::copy(l.FootCutLower, l.FootCutLower + 4, cuts + 4);
    FootingShapePoints(x, y, l.SectionX, l.SectionY, cuts, l.FootingShape == 3, cx, cy);
  } else {
    ColumnShapePoints(x, y, shape, l.SectionX, l.SectionY, l.SectionZ, cx, cy);
    if (shape == kColumnCircle) turned = 0;
    if (shape == kColumnArcSide) {
      // Only the rectangle part, the arc's centre and apex belong to this outline.
      std::fill(x + 8, x + 12, 0.0f);
      std::fill(y + 8, y + 12, 0.0f);
      turned = 6;
    }
  }
  const long double turn = static_cast<long double>(n->AxisAngle) + n->Rotation;
  for (int i = 0; i < turned; ++i) TurnShapePoint(x[i], y[i], cx, cy, turn);
}

// Returns the first node within 0.01 of the given one in both X and Y. The floor is checked before
// it indexes the plan's node lists.
std::int32_t NodeOnFloor_Find(std::int32_t floor, std::int32_t node, std::int32_t otherFloor) {
  const TFszColumnRec* n = PlanNodeAt(floor, node);
  if (!n || otherFloor < 1 || otherFloor > kCalcMaxFloors) return kNoIndex;
  TCalcWorkspace& ws = CalcWork();
  if (!ws.PlanRecords) return kNoIndex;
  const auto& nodes = ws.PlanRecords->PlanNodes[otherFloor];
  for (std::size_t i = 0; i < nodes.Count(); ++i) {
    const TFszColumnRec& o = nodes[i];
    if (std::fabs(static_cast<long double>(o.X) - n->X) <= 0.01L &&
        std::fabs(static_cast<long double>(o.Y) - n->Y) <= 0.01L)
      return static_cast<std::int32_t>(i);
  }
  return kNoIndex;
}

// An unknown node gives 0, which sends a wall's search on to the adjacent members.
float NodeBottomLevel(std::int32_t node) {
  const TFszColumnRec* n = PlanNodeAt(CalcWork().CalcFloor, node);
  return n ? n->BottomLevel : 0.0f;
}

}  // namespace vorn
