/*
 * Builds the plan outline of one footing in the shared TFootingDeductWork. FootingOutline_Make
 * takes position and levels from the plan node, has FootingDims_Load add the list's sizes and the
 * widening, places the centre with FootingOffset_Calc and turns the twelve vertices into place.
 * FootingOutline_Clean then gives the same outline without repeated points. The mode,
 * FootingMarginOn, the margins and ExcavationPass must be set beforehand, since they decide the
 * widening. Angles are fractions of a full turn.
 */
#include "calc/members/matslab/footing_outline.h"

#include <cmath>

#include "calc/core/calc_workspace.h"
#include "calc/core/excavation.h"
#include "calc/core/list_cache.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/core/spec_cache.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/matslab/footing_deduct.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace {

using ld = long double;
inline constexpr ld kPi = 3.14159265358979323846264338327950288L;
// A bottom level above this counts as not entered on the plan, and the list's level takes its
// place.
inline constexpr float kUnset = 9000.0f;

enum TCorner { kCutA, kCutB, kCutC, kCutD };  // 左上, 右上, 左下, 右下

// (x, y) turned about (ox, oy) by `turns`, by its distance and polar angle.
void TurnAbout(ld ox, ld oy, ld turns, float& x, float& y) {
  // No turn leaves the coordinates exactly as they are, without rounding them through the polar
  // form. Otherwise (2, 0) about the origin by 0.25 turns becomes (0, 2).
  if (turns == 0) return;
  const ld dx = x - ox, dy = y - oy;
  const ld r = std::hypot(dx, dy);
  const ld theta = dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx) / (2 * kPi);
  x = static_cast<float>(ox + r * std::cos(2 * kPi * (theta + turns)));
  y = static_cast<float>(oy + r * std::sin(2 * kPi * (theta + turns)));
}

}  // namespace

// Expects FootingBottom and NodeRubbleDepth of the node to be set already. Returns false for a
// name the list does not hold, with sizes, cuts and area cleared so that nothing of the previous
// footing remains.
bool FootingDims_Load(std::string_view name) {
  TCalcWorkspace& ws = CalcWork();
  TFootingDeductWork& d = FootingDeductWork();
  float w = 0;
  // A margin applies on both sides, so it counts twice in the size: 0.10 makes each size 0.20
  // larger.
  if (d.FootingMarginOn && d.FootingDeductMode == kDeductBlinding) w = 2 * d.FootingMargins[0];
  if (d.FootingMarginOn && d.FootingDeductMode == kDeductGravel) w = 2 * d.FootingMargins[1];

  const TFootingLstRec* e = nullptr;
  for (const TFootingLstRec& r : ListCacheOf(ws).FootingLst)
    if (r.Name.view() == name) {
      e = &r;
      break;
    }
  d.SizeA = d.SizeB = d.SizeZ = d.FootingPlanArea = 0;
  d.Shape = 1;
  for (auto& cut : d.Cut) cut[0] = cut[1] = 0;
  if (!e) return false;

  const TSubBaseItems items = SubBaseRow_Read(static_cast<std::int32_t>(std::lround(e->BelowKind)), d.NodeRubbleDepth);
  d.FootingSubBaseDepth = items.Total;
  // The rubble entered at the node is added only where the sub-base row brings none of its own;
  // 9999 and above means none was entered.
  if (items.Rubble == 0 && d.NodeRubbleDepth < 9999.0f) d.FootingSubBaseDepth += d.NodeRubbleDepth;
  d.FootingListBottom = e->H3;
  d.FootingBaseHeight = e->H1;
  // Has to be settled before the excavation allowance, which is taken from the depth down to the
  // underside of the sub-base: ground at 0, bottom at -1.50 and layers of 0.15 give 1.65.
  if (d.FootingBottom > kUnset) d.FootingBottom = d.FootingListBottom;
  if (d.ExcavationPass)
    w = 2 * ExcavationAllowance(FloorGL(ws.CalcFloor) - d.FootingBottom + d.FootingSubBaseDepth);
  d.Widening = w;

  d.SizeA = e->SizeX + w;
  d.SizeB = e->SizeY + w;
  d.SizeZ = e->SizeZ + w;
  d.Shape = e->Shape;
  // The cuts keep the list's sizes; only the outer sizes are widened.
  const float cuts[4][2] = {{e->CutAX, e->CutAY}, {e->CutBX, e->CutBY}, {e->CutCX, e->CutCY}, {e->CutDX, e->CutDY}};
  for (int c = 0; c < 4; ++c) {
    d.Cut[c][0] = cuts[c][0];
    d.Cut[c][1] = cuts[c][1];
  }
  // Kept for the area, because SizeA may be raised to the upper side below. With A 2.0, Z 3.0 and
  // B 1.5 the surrounding rectangle becomes 3.0 wide with a cut of 1.0 by 1.5 at the lower right,
  // and the area is 1.5 * (2.0 + 3.0) / 2 = 3.75.
  const float lower = d.SizeA, upper = d.SizeZ;
  if (d.Shape == 5) {
    // The trapezoid: lower side A, upper side Z, the left side square.
    if (d.SizeA >= d.SizeZ) {
      d.Cut[kCutB][0] = d.SizeA - d.SizeZ;
      d.Cut[kCutB][1] = d.SizeB;
    } else {
      d.Cut[kCutD][0] = d.SizeZ - d.SizeA;
      d.Cut[kCutD][1] = d.SizeB;
      d.SizeA = d.SizeZ;
    }
  }
  ld cutArea = 0;
  for (const auto& cut : d.Cut) cutArea += static_cast<ld>(cut[0]) * cut[1];
  const ld ab = static_cast<ld>(d.SizeA) * d.SizeB;
  // Shapes 2 and 4 lose a triangle per cut, shape 3 a full rectangle. A 2.0 by 2.0 footing with
  // four cuts of 0.3 by 0.3 keeps 3.82 or 3.64.
  switch (d.Shape) {
    case 1: d.FootingPlanArea = static_cast<float>(ab); break;
    case 2: case 4: d.FootingPlanArea = static_cast<float>(ab - cutArea / 2); break;
    case 3: d.FootingPlanArea = static_cast<float>(ab - cutArea); break;
    case 5: d.FootingPlanArea = static_cast<float>(d.SizeB * (static_cast<ld>(lower) + upper) / 2); break;
    default: d.FootingPlanArea = 0; break;
  }
  return true;
}

// Fills the margins only; they take effect when the outline is next made with FootingMarginOn set.
void FootingMargins_Find(std::string_view name) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t s = CalcSpecNo(kShiyoPartFooting, ws.CalcFloor);
  const std::int32_t page = LongestDesignatedPage(kShiyoPageF, s, name);
  const TShiyoFRec& f = SpecCacheOf(ws).ShiyoCell(0, s, page).F;
  TFootingDeductWork& d = FootingDeductWork();
  d.FootingMargins[0] = f.BlindingDepth;
  d.FootingMargins[1] = f.SubBaseDepth;
  d.FootingMargins[2] = f.RubbleDepth;
}

// Takes sizes that are already widened and reads Widening, so FootingDims_Load must have run. For
// rule 1 with e 0.5 and size 2.0 widened by 0.2, the offset is 1.1 - 0.6 = 0.5, the same as 1.0 -
// 0.5 unwidened: the centre stays put. On Y the sign of rules 1 and 2 is reversed; rule 3 takes e
// as it stands.
GeomPoint FootingOffset_Calc(std::int32_t node, std::int32_t floor, float sizeForX, float sizeForY) {
  const TFszColumnRec* n = PlanNodeAt(floor, node);
  if (!n) return {0, 0};
  const ld half = FootingDeductWork().Widening / 2.0L;
  auto offset = [half](std::int32_t rule, float e, float size, int sign) -> float {
    // Rules 1 and 2 keep the footing face at e from the node (the widening
    // goes outwards); rule 3 moves the centre by e.
    switch (rule) {
      case 1: return static_cast<float>(sign * (size / 2.0L - (e + half)));
      case 2: return static_cast<float>(sign * ((e + half) - size / 2.0L));
      case 3: return e;
      default: return 0;
    }
  };
  return {offset(n->FaceRuleX, n->FaceOffsetX, sizeForX, 1), offset(n->FaceRuleY, n->FaceOffsetY, sizeForY, -1)};
}

bool FootingOutline_Make(std::string_view name, std::int32_t floor, std::int32_t node) {
  TFootingDeductWork& d = FootingDeductWork();
  const TFszColumnRec* n = PlanNodeAt(floor, node);
  if (!n) return false;
  const ld x0 = static_cast<ld>(n->X) + n->SetBackX, y0 = static_cast<ld>(n->Y) + n->SetBackY;
  const float rho1 = n->AxisAngle, rho2 = n->Rotation;
  // Both values must be in place before FootingDims_Load, which replaces an unset level and works
  // out the sub-base depth from them.
  d.FootingBottom = n->BottomLevel;
  d.NodeRubbleDepth = NodeRubble(floor, node);
  if (!FootingDims_Load(name)) return false;

  // At no turn or a half turn SizeA lies along the node's X axis; for other rotations the two
  // sizes swap roles in the offset.
  const bool straight = rho2 == 0.0f || rho2 == 0.5f;
  const GeomPoint off = FootingOffset_Calc(node, floor, straight ? d.SizeA : d.SizeB, straight ? d.SizeB : d.SizeA);
  float cx = static_cast<float>(x0 + off.x), cy = static_cast<float>(y0 + off.y);
  // The offset is measured along the node's own axes, so the centre turns about the node by the
  // axis angle alone. The footing's own rotation comes in later, when the vertices turn about that
  // centre.
  TurnAbout(x0, y0, rho1, cx, cy);

  const ld h = d.SizeA / 2.0L, k = d.SizeB / 2.0L;
  const bool notch = d.Shape == 3;
  const auto& c = d.Cut;
  const ld left = cx - h, right = cx + h, bottom = cy - k, top = cy + k;
  // Each corner has three vertices. A notch of 0.3 by 0.2 at a lower left corner (0, 0) gives (0,
  // 0.2), (0.3, 0.2), (0.3, 0); a slanted cut puts the middle one on (0.3, 0) as well, and without
  // a cut all three coincide.
  const ld xs[12] = {left, left + c[kCutC][0], left + c[kCutC][0], right - c[kCutD][0], right - c[kCutD][0], right,
                     right, right - c[kCutB][0], right - c[kCutB][0], left + c[kCutA][0], left + c[kCutA][0], left};
  const ld ys[12] = {bottom + c[kCutC][1],
                     notch ? bottom + c[kCutC][1] : bottom,
                     bottom,
                     bottom,
                     notch ? bottom + c[kCutD][1] : bottom,
                     bottom + c[kCutD][1],
                     top - c[kCutB][1],
                     notch ? top - c[kCutB][1] : top,
                     top,
                     top,
                     notch ? top - c[kCutA][1] : top,
                     top - c[kCutA][1]};
  for (int v = 0; v < 12; ++v) {
    d.OutlineX[v] = static_cast<float>(xs[v]);
    d.OutlineY[v] = static_cast<float>(ys[v]);
    TurnAbout(cx, cy, static_cast<ld>(rho1) + rho2, d.OutlineX[v], d.OutlineY[v]);
  }
  return true;
}

// Leaves out each vertex equal to the one before it, so a plain rectangle comes down to four
// points. Exact comparison is enough, as coinciding vertices were computed from the same values.
std::vector<GeomPoint> FootingOutline_Clean() {
  const TFootingDeductWork& d = FootingDeductWork();
  std::vector<GeomPoint> points{{d.OutlineX[0], d.OutlineY[0]}};
  for (int k = 1; k < 12; ++k)
    if (d.OutlineX[k] != d.OutlineX[k - 1] || d.OutlineY[k] != d.OutlineY[k - 1])
      points.push_back({d.OutlineX[k], d.OutlineY[k]});
  return points;
}

bool PointInFootingOutline(const std::vector<GeomPoint>& outline, GeomPoint p) {
  return PointInOutline(PolygonOutline(outline), p);
}

}  // namespace vorn
