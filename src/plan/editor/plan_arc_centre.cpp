// The arc of a new plan line from its two end nodes and its rise: centre,
// radius, the mid point on the bulging side and the order of its ends.
#include <cmath>
#include <utility>

#include "grid/grid_line_ops.h"
#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_line_adding.h"

namespace vorn {

namespace {

using ld = long double;

GeomPoint NodePlace(const TFszModel& m, std::int32_t i) {
  if (i < 0 || i >= kFszNodeCapacity) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}

bool Near(float a, float b) { return std::fabs(static_cast<ld>(a) - b) < 0.001L; }
bool NotAfter(float a, float b) { return a < b || Near(a, b); }

}  // namespace

bool PlanArc_Center(TFszModel& m, TPlanEditorState& st, float rise, TPlanDrawTarget* target) {
  st.ArcPending = 0;
  const std::int32_t row = m.GBWGroupnumber;
  if (row < 0 || row >= kFszLineCapacity) {
    if (m.ShowMessage) m.ShowMessage(plan_messages::kTooManyLines);
    return false;
  }
  if (st.ArcSide == -1) std::swap(m.AnchorNode, m.EndNode);
  const GeomPoint p1 = NodePlace(m, m.AnchorNode), p2 = NodePlace(m, m.EndNode);
  const float d = rise;
  TArcCentre centre;
  // A chord without a centre on the bisector shows no preview: nothing can be added.
  const char* refusal = d == 0 ? plan_messages::kNoCentre : ArcCentreFromRise(p1, p2, st.ArcSide, d, centre);
  if (refusal) {
    if (m.ShowMessage) m.ShowMessage(refusal);
    return false;
  }
  const float r = centre.Radius;
  const GeomPoint c{centre.X, centre.Y};
  const GeomPoint mid{static_cast<float>((static_cast<ld>(p1.x) - p2.x) / 2 + p2.x),
                      static_cast<float>((static_cast<ld>(p1.y) - p2.y) / 2 + p2.y)};

  // The two points of the bisector on the circle and how well each fits.
  GeomPoint q1{}, q2{};
  ld e1 = 0, e2 = 0;
  if (std::fabs(static_cast<ld>(p1.x) - p2.x) < 0.001L) {
    q1 = {static_cast<float>(mid.x + d), mid.y};
    q2 = {static_cast<float>(mid.x - d), mid.y};
    e1 = std::fabs(static_cast<ld>(c.x) - q1.x);
    e2 = std::fabs(static_cast<ld>(c.x) - q2.x);
  } else if (std::fabs(static_cast<ld>(p1.y) - p2.y) < 0.001L) {
    q1 = {mid.x, static_cast<float>(mid.y + d)};
    q2 = {mid.x, static_cast<float>(mid.y - d)};
    e1 = std::fabs(static_cast<ld>(c.y) - q1.y);
    e2 = std::fabs(static_cast<ld>(c.y) - q2.y);
  } else {
    const ld ux = centre.UX, uy = centre.UY;
    GeomPoint a{static_cast<float>(c.x + centre.R * ux), static_cast<float>(c.y + centre.R * uy)};
    GeomPoint b{static_cast<float>(c.x - centre.R * ux), static_cast<float>(c.y - centre.R * uy)};
    if (b.x > a.x) std::swap(a, b);
    q1 = a;
    q2 = b;
    e1 = d - std::hypot(static_cast<ld>(q1.x) - mid.x, static_cast<ld>(q1.y) - mid.y);
    e2 = d - std::hypot(static_cast<ld>(q2.x) - mid.x, static_cast<ld>(q2.y) - mid.y);
  }
  GeomPoint q{};
  if (r <= d || std::fabs(static_cast<ld>(r) - d) <= 0.001L) {
    q = e1 <= e2 ? q1 : q2;
  } else {
    q = e1 <= e2 ? q2 : q1;
  }
  TFszGBWRec& g = m.GBW[row][0];
  // A half circle turned to the other side: the earlier preview's mid point
  // mirrored through the chord's middle.
  if (std::fabs(static_cast<ld>(r) - d) < 0.001L && st.ArcSide == -1) {
    q = {static_cast<float>(2.0L * mid.x - g.ArcMidX), static_cast<float>(2.0L * mid.y - g.ArcMidY)};
  }

  // The ends in the order the arc runs counter-clockwise through its mid point.
  const float sx = static_cast<float>(static_cast<ld>(c.x) + r);
  const float t1 = ArcAngleRatio(sx, c.y, c.x, c.y, p1.x, p1.y, r);
  const float t2 = ArcAngleRatio(sx, c.y, c.x, c.y, p2.x, p2.y, r);
  const float t3 = ArcAngleRatio(sx, c.y, c.x, c.y, q.x, q.y, r);
  const std::int32_t a = m.AnchorNode, b = m.EndNode;
  std::pair<std::int32_t, std::int32_t> ends{a, b};
  if (t2 < t1 || Near(t1, t2)) {
    if (NotAfter(t1, t3)) ends = {a, b};
    if (NotAfter(t3, t2)) ends = {a, b};
    if (NotAfter(t2, t3) && NotAfter(t3, t1)) ends = {b, a};
  } else {
    if (NotAfter(t2, t3)) ends = {b, a};
    if (NotAfter(t3, t1)) ends = {b, a};
    if (NotAfter(t1, t3) && NotAfter(t3, t2)) ends = {a, b};
  }

  g.Kind = kItemArc;
  // The member's own ends are the nodes as picked; a flip of the bulge
  // exchanges only the anchor and end and the arc's ordered ends.
  g.StColumn = g.StColumnW = st.ArcStartNode;
  g.EdColumn = g.EdColumnW = st.ArcEndNode;
  g.ArcRise = d;
  g.ArcMidX = q.x;
  g.ArcMidY = q.y;
  g.ArcRadius = r;
  g.ArcCentreX = c.x;
  g.ArcCentreY = c.y;
  g.ArcStNode = g.WArcStNode = ends.first;
  g.ArcEdNode = g.WArcEdNode = ends.second;
  if (target && target->Canvas) {
    st.ArcPreviewDrawn = 1;
    DrawFszArc(*target->Canvas, m, st, row, 0);
  }
  st.ArcPending = 1;
  return true;
}

}  // namespace vorn
