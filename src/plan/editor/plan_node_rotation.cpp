/*
 * Turns nodes on the plan and places the markers that show a face choice. NextRotationAxis steps
 * one node through the candidate axes in RotRefList, while RotateQuarterTurn adds a quarter turn
 * to that node, or to the marked nodes, whose axes it then lines up with the row they were picked
 * on. Both remove the old drawing before they change a node, because the outline depends on its
 * angles. The two CycleFaceChoice functions advance a stored choice and return the pixel of its
 * marker, worked out from size, offset and axis. Rotation and AxisAngle are fractions of a turn,
 * not radians.
 */
#include "plan/editor/plan_node_rotation.h"

#include <cmath>

#include "grid/plane_geometry.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_topology.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr ld kTwoPi = 6.28318530717958647692L;
constexpr std::int32_t kEraseNode = -200;

bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }

GeomPoint Place(const TFszModel& m, std::int32_t i) {
  if (!NodeSlot(i)) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}

gfx::TCanvas* CanvasOf(TPlanDrawTarget* t) { return t ? t->Canvas : nullptr; }

void DrawNode(TFszModel& m, TPlanDrawTarget* t, std::int32_t node, bool erase) {
  if (!CanvasOf(t)) return;
  if (erase) m.Column[node].Status = kEraseNode;
  DrawFszColumn(m, *t, node);
}

struct TAxisEntry {
  std::int32_t K = 0, Line = -1, Seg = -1;
};

TAxisEntry Decode(float v) {
  TAxisEntry e;
  const std::int64_t w = static_cast<std::int64_t>(v);
  e.K = static_cast<std::int32_t>(w / 1000000);
  const std::int64_t rest = w - static_cast<std::int64_t>(e.K) * 1000000;
  e.Line = static_cast<std::int32_t>(rest / 1000);
  e.Seg = static_cast<std::int32_t>(rest % 1000);
  return e;
}

bool SegmentInPlan(const TFszModel& m, std::int32_t line, std::int32_t seg) {
  return line >= 0 && line < m.GBWGroupnumber && line < kFszLineCapacity && seg >= 0 && seg < m.GBWMemberNum[line] &&
         seg < kFszSegmentCapacity;
}

// Shows (or removes) a candidate axis on the plan.
void ShowEntry(TFszModel& m, TPlanDrawTarget* t, std::int32_t node, float v, bool show) {
  gfx::TCanvas* c = CanvasOf(t);
  if (!c) return;
  if (v == kHorizontalAxis) {
    const GeomPoint p = Place(m, node);
    c->Pen = gfx::TPen();
    c->Pen.Color = show ? gfx::clYellow : kPlanBackground;
    c->MoveTo(PlanToScreenX(m, p.x - 1), PlanToScreenY(m, p.y));
    c->LineTo(PlanToScreenX(m, p.x + 1), PlanToScreenY(m, p.y));
    return;
  }
  const TAxisEntry e = Decode(v);
  // K 2 covers two neighbouring segments, Seg and Seg + 1, and both are drawn; one that is not in
  // the row is skipped.
  for (std::int32_t s = e.Seg; s <= e.Seg + (e.K == 2 ? 1 : 0); ++s) {
    if (!SegmentInPlan(m, e.Line, s)) continue;
    TFszGBWRec& g = m.GBW[e.Line][s];
    const std::int32_t keep = g.Status;
    if (show) g.Status = 1;
    DrawFszGBWSegment(*c, m, e.Line, s);
    g.Status = show ? 0 : keep;
  }
}

float AxisOf(const TFszModel& m, std::int32_t node, float v) {
  if (v == kHorizontalAxis) {
    const GeomPoint p = Place(m, node);
    return LineAngleTurns(p.x, p.y, p.x - 1, p.y);
  }
  const TAxisEntry e = Decode(v);
  if (!SegmentInPlan(m, e.Line, e.Seg)) return 0;
  const TFszGBWRec& g = m.GBW[e.Line][e.Seg];
  std::int32_t other = DecodeNode(g.StColumn);
  // With K 1 the node may be at either end of the segment. If the start is the node itself the end
  // is taken, as the angle would otherwise run from a point to itself.
  if (e.K == 1 && other == node) other = DecodeNode(g.EdColumn);
  const GeomPoint p = Place(m, node), q = Place(m, other);
  if (g.Kind == kItemArc) return ArcTangentTurns(g.ArcCentreX, g.ArcCentreY, p.x, p.y);
  return LineAngleTurns(p.x, p.y, q.x, q.y);
}

float QuarterMore(float r) {
  // 0.5 gives 0.75, and 0.75 gives exactly 1 and so 0. The equality test works because quarters
  // have no rounding error in binary.
  const float next = r + 0.25f;
  return next == 1.0f ? 0.0f : next;
}

// A point turned about a centre by `turns`.
GeomPoint Turned(GeomPoint c, ld vx, ld vy, float turns) {
  const ld d = std::sqrt(vx * vx + vy * vy);
  const ld a0 = d == 0 ? 0 : std::atan2(vy, vx) / kTwoPi;
  // The vector (1, 0) with turns 0.25 ends at (c.x, c.y + 1): positive turns run from +X towards
  // +Y and the distance from the centre is kept.
  const ld a = kTwoPi * (a0 + turns);
  return {static_cast<float>(c.x + d * std::cos(a)), static_cast<float>(c.y + d * std::sin(a))};
}

gfx::TPoint Pixel(const TFszModel& m, GeomPoint p) { return {PlanToScreenX(m, p.x), PlanToScreenY(m, p.y)}; }

// Goes 1, 2, 3 and back to 1; a choice outside that range, such as 0, also becomes 1.
std::int32_t NextRule(std::int32_t q) { return q >= 3 || q < 1 ? 1 : q + 1; }

}  // namespace

void NextRotationAxis(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t) {
  const std::int32_t node = st.RotNode;
  const std::int32_t count = static_cast<std::int32_t>(st.RotRefList.size());
  if (!NodeSlot(node) || node >= m.ColumnCount || count == 0) return;
  DrawNode(m, t, node, true);
  if (st.RotRefIdx < 0 || st.RotRefIdx >= count) st.RotRefIdx = 0;
  ShowEntry(m, t, node, st.RotRefList[st.RotRefIdx], false);
  st.RotRefIdx = st.RotRefIdx + 1 >= count ? 0 : st.RotRefIdx + 1;
  const float v = st.RotRefList[st.RotRefIdx];
  ShowEntry(m, t, node, v, true);
  m.Column[node].AxisAngle = AxisOf(m, node, v);
  DrawNode(m, t, node, false);
}

void RotateQuarterTurn(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t) {
  const std::int32_t nodes = m.ColumnCount < kFszNodeCapacity ? m.ColumnCount : kFszNodeCapacity;
  if (NodeSlot(st.RotNode) && st.RotNode < nodes) {
    DrawNode(m, t, st.RotNode, true);
    m.Column[st.RotNode].Rotation = QuarterMore(m.Column[st.RotNode].Rotation);
    DrawNode(m, t, st.RotNode, false);
    return;
  }
  std::int32_t lastMarked = -1;
  for (std::int32_t i = 0; i < nodes; ++i) {
    if (m.Column[i].Status == -2) lastMarked = i;
  }
  if (lastMarked < 0) return;
  // The marked nodes take one common rotation, that of the highest marked index plus a quarter:
  // with 0 and then 0.5 marked, both become 0.75.
  const float rotation = QuarterMore(m.Column[lastMarked].Rotation);
  for (std::int32_t i = 0; i < nodes; ++i) {
    if (m.Column[i].Status != -2) continue;
    DrawNode(m, t, i, true);
    m.Column[i].Rotation = rotation;
  }
  // The axes follow the line the nodes were picked on.
  const std::int32_t line = st.RotRefIdx;
  // For marked nodes RotRefIdx is read as a row of GBW, not as an index into RotRefList as in
  // NextRotationAxis.
  if (line < 0 || line >= m.GBWGroupnumber || line >= kFszLineCapacity) return;
  auto marked = [&](std::int32_t word) {
    const std::int32_t k = DecodeNode(word);
    return NodeSlot(k) && m.Column[k].Status == -2;
  };
  std::int32_t found = -1;
  for (std::int32_t s = 0; s < m.GBWMemberNum[line] && s < kFszSegmentCapacity && found < 0; ++s) {
    if (marked(m.GBW[line][s].StColumn) && marked(m.GBW[line][s].EdColumn)) found = s;
  }
  // Without a segment marked at both ends the axes stay.
  if (found < 0) return;
  const TFszGBWRec& g = m.GBW[line][found];
  if (g.Kind != kItemArc) {
    const GeomPoint a = Place(m, DecodeNode(g.StColumn)), b = Place(m, DecodeNode(g.EdColumn));
    const float axis = LineAngleTurns(a.x, a.y, b.x, b.y);
    for (std::int32_t i = 0; i < nodes; ++i) {
      if (m.Column[i].Status != -2) continue;
      m.Column[i].AxisAngle = axis;
      DrawNode(m, t, i, false);
    }
    return;
  }
  std::int32_t lastArc = found;
  for (std::int32_t s = 0; s < m.GBWMemberNum[line] && s < kFszSegmentCapacity; ++s) {
    const TFszGBWRec& a = m.GBW[line][s];
    const std::int32_t k = DecodeNode(a.ArcStNode);
    if (!NodeSlot(k) || m.Column[k].Status != -2) continue;
    const GeomPoint p = Place(m, k);
    m.Column[k].AxisAngle = ArcTangentTurns(a.ArcCentreX, a.ArcCentreY, p.x, p.y);
    DrawNode(m, t, k, false);
    // Status -3 sets aside a node that has its tangent, so that the next loop handles only the
    // rest. With arcs A-B and B-C and all three nodes marked, A and B use the centre of the arc
    // they start, and C, which starts none, uses that of B-C through lastArc.
    m.Column[k].Status = -3;
    lastArc = s;
  }
  const TFszGBWRec& last = m.GBW[line][lastArc];
  for (std::int32_t i = 0; i < nodes; ++i) {
    if (m.Column[i].Status == -2) {
      const GeomPoint p = Place(m, i);
      m.Column[i].AxisAngle = ArcTangentTurns(last.ArcCentreX, last.ArcCentreY, p.x, p.y);
      DrawNode(m, t, i, false);
    }
  }
  // Gives the marks back, so that a further quarter turn finds the same nodes.
  for (std::int32_t i = 0; i < nodes; ++i) {
    if (m.Column[i].Status == -3) m.Column[i].Status = -2;
  }
}

std::optional<TFaceMarker> PlaceNodeFaceMarkers(TFszModel& m, std::int32_t node, std::int32_t q, std::int32_t marker) {
  if (!NodeSlot(node)) return std::nullopt;
  m.UpperColumnMode = 0;
  TFszColumnRec& n = m.Column[node];
  const std::string name = n.Name.str();
  const bool column = !name.empty() && (name[0] == 'C' || name[0] == 'c');
  const TColumnSizeResult size = GetFszColumnSize(m, column ? 1 : 0, name);
  float bx = column ? size.ColSizeX : size.FootSizeX, by = column ? size.ColSizeY : size.FootSizeY;
  if (column && size.ColShape == 3) by = size.ColSizeY + size.ColSizeZ;
  if (column && size.ColShape == 2) bx = by = 2 * size.ColSizeX;
  const bool straight = std::fabs(n.Rotation) < 0.0001f || std::fabs(n.Rotation - 0.5f) < 0.0001f;
  // Rotations 0 and 0.5 keep the sides; a quarter or three quarters exchanges them, so 0.3 by 0.6
  // is handled as 0.6 by 0.3.
  if (!straight) std::swap(bx, by);
  if (n.PointState == -1) {
    n.Name = "";
    return std::nullopt;
  }
  const GeomPoint p = Place(m, node);
  const TOffsetResult off = GetFszColumnOffset(m, node, bx, by);
  const GeomPoint c = Turned(p, off.OffsetX, off.OffsetY, n.AxisAngle);
  GeomPoint mk = c;
  if (marker == 1) {
    // The marker is placed as if the axes were not turned, 0.2 outside the face, and is turned
    // about the centre afterwards. With centre (10, 5), bx 0.6, by 0.4 and q 1 it starts at (10.5,
    // 5.2).
    mk.x = static_cast<float>(static_cast<ld>(c.x) + bx / 2.0L + 0.2L);
    mk.y = static_cast<float>(q == 1 ? c.y + by / 2.0L : q == 2 ? c.y - by / 2.0L : c.y);
  } else {
    mk.y = static_cast<float>(static_cast<ld>(c.y) - by / 2.0L - 0.2L);
    mk.x = static_cast<float>(q == 1 ? c.x - bx / 2.0L : q == 2 ? c.x + bx / 2.0L : c.x);
  }
  const GeomPoint turned = Turned(c, static_cast<ld>(mk.x) - c.x, static_cast<ld>(mk.y) - c.y, n.AxisAngle);
  return TFaceMarker{marker, Pixel(m, turned)};
}

TFaceMarker PlaceMemberFaceMarker(TFszModel& m, std::int32_t row, std::int32_t seg, std::int32_t q) {
  TFaceMarker out{1, {}};
  if (row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= kFszSegmentCapacity) return out;
  const TFszGBWRec& g = m.GBW[row][seg];
  const float w = m.CurPart == kPartWalls ? GetFszWallThick(m, g.WName.str()) : GetFszGirderSize(m, g.Name.str()).WidthB;
  const ld o = GetGBWOffset(m, row, seg, w);
  // Distance of the chosen line from the member's axis: offset 0.1 and width 0.3 give 0.25 for
  // choice 1, -0.05 for choice 2 and 0.1 for choice 3.
  const ld amount = q == 1 ? o + w / 2.0L : q == 2 ? o - w / 2.0L : o;
  GeomPoint at{};
  if (g.Kind == kItemArc) {
    // On an arc the marker moves along the radius through the mid point, so a positive amount goes
    // away from the centre.
    const ld a = std::atan2(static_cast<ld>(g.ArcMidY) - g.ArcCentreY, static_cast<ld>(g.ArcMidX) - g.ArcCentreX);
    at = {static_cast<float>(g.ArcMidX + amount * std::cos(a)), static_cast<float>(g.ArcMidY + amount * std::sin(a))};
  } else {
    const GeomPoint s = Place(m, DecodeNode(g.StColumn)), e = Place(m, DecodeNode(g.EdColumn));
    const ld dx = static_cast<ld>(e.x) - s.x, dy = static_cast<ld>(e.y) - s.y;
    const ld len = std::sqrt(dx * dx + dy * dy);
    const ld mx = (static_cast<ld>(s.x) + e.x) / 2, my = (static_cast<ld>(s.y) + e.y) / 2;
    // (-dy, dx) / len is the unit normal: for a member running along +X a positive amount moves
    // the marker towards +Y. A segment of no length has no normal and keeps its middle.
    at = len == 0 ? GeomPoint{static_cast<float>(mx), static_cast<float>(my)}
                  : GeomPoint{static_cast<float>(mx - dy / len * amount), static_cast<float>(my + dx / len * amount)};
  }
  out.Pixel = Pixel(m, at);
  return out;
}

std::optional<TFaceMarker> CycleFaceChoice1(TFszModel& m, TPlanEditorState& st) {
  if (m.CurPart == kPartNodes) {
    st.FaceChoice1 = NextRule(st.FaceChoice1);
    return PlaceNodeFaceMarkers(m, st.RotNode, st.FaceChoice1, 1);
  }
  if (m.CurPart == kPartGirders || m.CurPart == kPartWalls) {
    st.FaceChoice1 = NextRule(st.FaceChoice1);
    return PlaceMemberFaceMarker(m, st.FaceRow, st.FaceSeg, st.FaceChoice1);
  }
  return std::nullopt;
}

std::optional<TFaceMarker> CycleFaceChoice2(TFszModel& m, TPlanEditorState& st) {
  if (m.CurPart != kPartNodes) return std::nullopt;
  st.FaceChoice2 = NextRule(st.FaceChoice2);
  return PlaceNodeFaceMarkers(m, st.RotNode, st.FaceChoice2, 2);
}

}  // namespace vorn
