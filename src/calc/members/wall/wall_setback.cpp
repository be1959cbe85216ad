/*
 * Compares the wall's top line with its bottom line and corrects the height and mean length for
 * the lean between them. It expects WallHeight and MemberLength already set as for an upright
 * wall, overwrites both, and passes the new height to the formulas as H and h. A second call on
 * the same wall would start from the corrected values and lean it again.
 */
#include "calc/members/wall/wall_setback.h"

#include <cmath>

#include "calc/members/member_work.h"
#include "calc/members/wall/wall_lower_girder.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
bool Same(GeomPoint a, GeomPoint b) { return Near(a.x, b.x) && Near(a.y, b.y); }
float Dist(GeomPoint a, GeomPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance of p from the line through a and b.
float FromLine(GeomPoint p, GeomPoint a, GeomPoint b) {
  const float len = Dist(a, b);
  // Two equal points give no line to measure from, and dividing by len would fail.
  if (len == 0) return Dist(p, a);
  return std::fabs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / len;
}

GeomPoint Shifted(const TFszColumnRec& n) { return {n.X + n.SetBackX, n.Y + n.SetBackY}; }

}  // namespace

void SetbackWall_Adjust() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  // Set ahead of the early returns, so a wall left unadjusted still has a bottom length.
  w.WallBottomLength = ws.MemberLength;
  if (w.WallTopGivenSt || w.WallTopGivenEd || f == 1) return;
  if (!w.LineGirderName.empty() && IsFootingName(w.LineGirderName.view())) return;
  const TFszColumnRec* ns = PlanNodeAt(f, l.RunStartNode);
  const TFszColumnRec* ne = PlanNodeAt(f, l.RunEndNode);
  if (!ns || !ne) return;
  const GeomPoint ts = Shifted(*ns), te = Shifted(*ne);
  auto bottom = [&](std::int32_t node, const TFszColumnRec& own) {
    const std::int32_t k = MatchingNode_FindNorm(f, f - 1, node);
    // A result of 8000 or more counts as no match; the bottom end then lies at the node's own
    // position without its set-back.
    const TFszColumnRec* below = k < 8000 ? PlanNodeAt(f - 1, k) : nullptr;
    return below ? Shifted(*below) : GeomPoint{own.X, own.Y};
  };
  const GeomPoint bs = bottom(l.RunStartNode, *ns), be = bottom(l.RunEndNode, *ne);
  float rise = 0;
  if (ns->SetBackH > 0) rise = ns->SetBackH;
  if (ne->SetBackH > 0) rise = ne->SetBackH;

  float h = ws.WallHeight;
  if (!Same(ts, bs) && !Same(ts, be) && !Same(te, bs) && !Same(te, be)) {
    float offset;
    if (Near(ts.x, te.x)) offset = (std::fabs(bs.x - ts.x) + std::fabs(be.x - te.x)) / 2;
    else if (Near(ts.y, te.y)) offset = (std::fabs(bs.y - ts.y) + std::fabs(be.y - te.y)) / 2;
    else offset = (FromLine(bs, ts, te) + FromLine(be, ts, te)) / 2;
    // Only the part above the rise leans: h 3, rise 1 and offset 1.5 give 1 + sqrt(4 + 2.25) =
    // 3.5.
    h = rise + std::sqrt((h - rise) * (h - rise) + offset * offset);
  }
  const float top = Dist(ts, te), low = Dist(bs, be);
  float length = ws.MemberLength;
  // The bottom line loses as much to its ends as the top line does: lines of 6 and 7 with a length
  // of 5.4 give 7 - 0.6 = 6.4. With h 3.5 and rise 1 the mean is then (6.4 * 1 + 5.9 * 2.5) / 3.5,
  // about 6.04.
  const float bottomLength = std::fabs(top - low) < 0.01f ? length : low - (top - length);
  if (h > 0) length = (bottomLength * rise + (bottomLength + length) / 2 * (h - rise)) / h;
  w.WallBottomLength = bottomLength;
  ws.WallHeight = h;
  ws.MemberLength = length;
  ws.Formula1.SetVariable("H", h);
  ws.Formula1.SetVariable("h", h);
}

}  // namespace vorn
