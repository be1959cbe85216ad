/*
 * Decides whether the member under a slab edge carries the slab, then places its two faces from
 * the member line or arc. Support comes first because an unsupported straight member loses its
 * width and offset outside the outer-span run. The slab levels, thickened pieces, footing sizes
 * and run mode are read from the shared work record and must be set before the call. Flags and
 * offset go back into that record, where the next edge overwrites them, while the faces are
 * returned. A straight member fills only the line pair and an arc member only the arc pair.
 */
#include "calc/members/slab/slab_edge_faces.h"

#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/arc_measure.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "calc/core/excavation.h"
#include "calc/members/slab/slab_girder_lookup.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

// A level above this counts as not given, and the girder list's top is used instead.
inline constexpr float kLevelUnset = 9000.0f;
inline constexpr std::int32_t kArcKind = 2;
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Compares heights at both ends of the member, with 0.001 to spare. With the girder top at 0 and
// depth 0.6, a slab from 0 down to -0.15 overlaps; a slab whose bottom is at 0 only rests on top
// and fails, as 0.001 < 0 is false.
bool SupportedByOverlap(const TSlabWork& w, float zs, float ze, float depth) {
  const float bs = zs - depth;
  const float be = ze - depth;
  return w.SlabTopLevel - 0.001f > bs && w.SlabBottomLevel + 0.001f < zs && w.SlabTopLevel - 0.001f > be &&
         w.SlabBottomLevel + 0.001f < ze;
}

// The edge's own thickened pieces: a piece overlapping the slab thickness at
// both ends carries the edge.
bool SupportedByThickening(const TSlabWork& w, std::int32_t edge) {
  std::int32_t last = w.ThickPieceCount;
  if (edge + 1 < kSlabEdgeSlots && w.EdgeThickFirst[edge + 1] < 9999) last = w.EdgeThickFirst[edge + 1];
  for (std::int32_t p = w.EdgeThickFirst[edge]; p < last && p < kThickPieceSlots; ++p) {
    // Pieces without length cannot carry the edge. The comparisons that follow are strict, so a
    // piece that merely touches the slab's top or bottom does not count either.
    if (!(w.ThickLength[p] > 0)) continue;
    if (w.ThickBottomStart[p] < w.SlabTopLevel && w.SlabBottomLevel < w.ThickTopStart[p] &&
        w.ThickBottomEnd[p] < w.SlabTopLevel && w.SlabBottomLevel < w.ThickTopEnd[p])
      return true;
  }
  return false;
}

// Cosine and sine of an angle given in turns; the four quarter turns exactly,
// so faces of members along the axes keep one coordinate.
void TurnCosSin(long double turns, long double& c, long double& s) {
  if (turns == 0.0L) { c = 1; s = 0; return; }
  if (turns == 0.25L) { c = 0; s = 1; return; }
  if (turns == 0.5L) { c = -1; s = 0; return; }
  if (turns == 0.75L) { c = 0; s = -1; return; }
  c = std::cos(turns * 2 * kPi);
  s = std::sin(turns * 2 * kPi);
}

// With m at the origin, half 3, across 0.2 and a quarter turn (c 0, s 1) the line runs from (-0.2,
// -3) to (-0.2, 3): a positive `across` lies left of the member's direction when y points up.
SegmentRec FaceLine(GeomPoint m, long double c, long double s, long double half, long double across) {
  // The rectangle's side at `across` from the member line, turned about M.
  const long double x1 = -half, x2 = half;
  SegmentRec r{};
  r.x1 = static_cast<float>(m.x + x1 * c - across * s);
  r.y1 = static_cast<float>(m.y + x1 * s + across * c);
  r.x2 = static_cast<float>(m.x + x2 * c - across * s);
  r.y2 = static_cast<float>(m.y + x2 * s + across * c);
  return r;
}

// `from` and `to` are in turns. The rise is measured on the stored, already rounded points, so it
// has to come last.
ArcRec FaceArc(GeomPoint centre, long double radius, long double from, long double to) {
  ArcRec a{};
  a.CentreX = centre.x;
  a.CentreY = centre.y;
  a.Radius = static_cast<float>(radius);
  a.StartX = static_cast<float>(centre.x + radius * std::cos(from * 2 * kPi));
  a.StartY = static_cast<float>(centre.y + radius * std::sin(from * 2 * kPi));
  a.EndX = static_cast<float>(centre.x + radius * std::cos(to * 2 * kPi));
  a.EndY = static_cast<float>(centre.y + radius * std::sin(to * 2 * kPi));
  a.Rise = ArcRise_Calc(a.StartX, a.StartY, a.CentreX, a.CentreY, a.EndX, a.EndY, a.Radius);
  return a;
}

}  // namespace

TMemberFaces SlabEdgeFaces_Build(std::int32_t edge, std::int32_t member, std::int32_t startNode,
                                 std::int32_t endNode) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  const TCalcMemberRec& seg = *SlabMemberAt(member);
  const std::string_view name = seg.GirderName.view();

  float width = 0, depth = 0, top = 0, allowance = 0;
  float zs = seg.TopLevelStart, ze = seg.TopLevelEnd;
  std::int32_t segStart = 0, segEnd = 0;
  SlabMemberEnds(seg, segStart, segEnd);
  w.StripRubbleNode = segStart;
  w.EdgeOnFooting = 0;
  if (name.empty()) {
    // Nothing under the edge to carry it.
    w.EdgeSupported = 0;
  } else {
    top = GirderListTop(name);
    width = GirderListWidth(name);
    depth = GirderListDepth(name);
    if (zs > kLevelUnset) zs = top;
    if (ze > kLevelUnset) ze = top;
    // A sloped slab counts as carried without a level check. EdgeOnFooting stays 0 here, so the
    // footing's width never widens its faces.
    if (w.SlabSlope > 0) {
      w.EdgeSupported = 1;
    } else if (SupportedByOverlap(w, zs, ze, depth)) {
      w.EdgeSupported = 1;
      // This is the top of the strip footing, taken at the start end only. With zs 0, depth 0.6
      // and footing height 0.25 it lies at -0.35, which reaches a slab top at -0.4 but not one at
      // 0.
      const float reach = zs - depth + w.StripFootingHeight;
      w.EdgeOnFooting = (reach > w.SlabTopLevel || std::fabs(reach - w.SlabTopLevel) <= 0.01f) ? 1 : 0;
    } else {
      w.EdgeSupported = w.SlabAnchorInGirder;
    }
    // Tried only when the tests above fail, and only under a named girder: thickened pieces alone
    // do not make a nameless segment carry the slab.
    if (!w.EdgeSupported && w.EdgeThickFirst[edge] < 9999) w.EdgeSupported = SupportedByThickening(w, edge);
    if (w.Mode.IsOuterSpan && IsFootingName(name)) {
      const float bottom = (zs + ze) / 2 - GirderDepthBelow(name);
      const std::int32_t f = ws.CalcFloor;
      const float gl = f >= 0 && f < static_cast<std::int32_t>(std::size(Bukken.GLine)) ? Bukken.GLine[f] : 0.0f;
      // The allowance depends on the depth from ground level to the mean underside. Levels of -0.3
      // with 0.7 below them give a bottom of -1.0; with ground level at 0.2 the depth is 1.2.
      allowance = static_cast<float>(Num_Round2(ExcavationAllowance(gl - bottom)));
    }
  }

  // This must use the girder's own width, before it is widened further down. For a straight member
  // of width 0.4 and eccentricity 0.1, rule 1 gives -0.1 and faces at 0.1 and -0.3, rule 2 gives
  // 0.1 and faces at 0.3 and -0.1, and rule 3 takes 0.1 as the offset of the centre itself.
  switch (seg.GirderEccRule) {
    case 1: w.MemberOffset = seg.GirderEcc - width / 2; break;
    case 2: w.MemberOffset = width / 2 - seg.GirderEcc; break;
    case 3: w.MemberOffset = seg.GirderEcc; break;
    default: w.MemberOffset = 0; break;
  }

  TMemberFaces faces;
  if (seg.Kind != kArcKind) {
    const GeomPoint ps = SlabNodePos(RealNode(seg.StColumn));
    const GeomPoint pe = SlabNodePos(RealNode(seg.EdColumn));
    const GeomPoint es = SlabNodePos(startNode);
    const GeomPoint ee = SlabNodePos(endNode);
    const GeomPoint m{static_cast<float>((static_cast<long double>(ps.x) + pe.x) / 2),
                      static_cast<float>((static_cast<long double>(ps.y) + pe.y) / 2)};
    const long double lm = std::hypot(static_cast<long double>(pe.x) - ps.x, static_cast<long double>(pe.y) - ps.y);
    const long double le = std::hypot(static_cast<long double>(ee.x) - es.x, static_cast<long double>(ee.y) - es.y);
    float offset = w.MemberOffset;
    // With neither width nor offset both faces fall together on the member line.
    if (!w.EdgeSupported && !w.Mode.IsOuterSpan) {
      offset = 0;
      width = 0;
      w.MemberOffset = 0;
    }
    const bool dug = w.Mode.IsOuterSpan && !w.Mode.IsNoYobori;
    const bool onFooting = w.EdgeSupported && w.EdgeOnFooting;
    // A slab is dug beside the strip footing, a mat slab beside the girder
    // unless the footing is wider still.
    if (CalcWork().CalcSection == skRPlate) {
      if (dug) width = width + 2 * allowance;
      if (onFooting && width < w.StripFootingWidth) width = w.StripFootingWidth;
    } else {
      // The order matters. With width 0.4, footing 0.9 and allowance 0.5 this branch gives 0.9 +
      // 1.0 = 1.9, while the mat branch compares 1.4 with 0.9 and keeps 1.4.
      if (onFooting && width < w.StripFootingWidth) width = w.StripFootingWidth;
      if (dug) width = width + 2 * allowance;
    }
    const float radius = static_cast<float>(lm);
    // The reference point lies on the positive x axis from the start node, so the ratio is the
    // member's direction in turns. A member of zero length keeps direction 0.
    const long double turns = lm > 0 ? ArcAngleRatio(ps.x + radius, ps.y, ps.x, ps.y, pe.x, pe.y, radius) : 0.0L;
    long double c = 1, s = 0;
    TurnCosSin(turns, c, s);
    // The faces overshoot the member by the edge's length at both ends: a member of 6 under an
    // edge of 4 gives half 7, a line of 14.
    const long double half = lm / 2 + le;
    faces.ForwardLine = FaceLine(m, c, s, half, static_cast<long double>(offset) + width / 2.0L);
    faces.ReverseLine = FaceLine(m, c, s, half, static_cast<long double>(offset) - width / 2.0L);
    return faces;
  }

  const GeomPoint centre{seg.ArcCenterX, seg.ArcCenterY};
  const float r = std::fabs(seg.ArcRadius);
  std::int32_t a = RealNode(seg.ArcRunStart), b = RealNode(seg.ArcRunEnd);
  // The run narrowed to the edge, whichever way the edge runs along it.
  if (a == startNode) b = endNode;
  // Run 5 to 9 with edge 7 to 5: a equals endNode, so b becomes 7 and the arc spans 5 to 7, still
  // in the run's order. If the edge meets neither end of the run, the whole run stays.
  if (a == endNode) b = startNode;
  if (b == startNode) a = endNode;
  if (b == endNode) a = startNode;
  const GeomPoint pa = SlabNodePos(a);
  const GeomPoint pb = SlabNodePos(b);
  // Lengthens the arc by 0.1 at each end, measured at radius r and expressed in turns; at r = 5
  // that is about 0.0032.
  const long double widen = r > 0 ? 0.1L / (2 * kPi * r) : 0.0L;
  const long double from = ArcAngleRatio(centre.x + r, centre.y, centre.x, centre.y, pa.x, pa.y, r) - widen;
  const long double to = ArcAngleRatio(centre.x + r, centre.y, centre.x, centre.y, pb.x, pb.y, r) + widen;
  // Here the forward face is the inner one, and a positive offset moves both outwards: radius 5,
  // offset 0.1 and width 0.4 give 4.9 and 5.3.
  faces.ForwardArc = FaceArc(centre, static_cast<long double>(r) + w.MemberOffset - width / 2.0L, from, to);
  faces.ReverseArc = FaceArc(centre, static_cast<long double>(r) + w.MemberOffset + width / 2.0L, from, to);
  return faces;
}

}  // namespace vorn
