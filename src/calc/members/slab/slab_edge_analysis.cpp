/*
 * Turns the outline of a slab into a long and a short span, and finds the member at each end of
 * both bar directions and the share of that end where bars are anchored. Rectangles keep their
 * sides; other shapes become a rectangle of equal area, and arcs are added or subtracted before a
 * last change to a square. A pre-pass only records the edge data and stops there. The normal
 * evaluation also sums the slab area over each girder for deduction, which the outer evaluations
 * leave out.
 */
#include "calc/members/slab/slab_edge_analysis.h"

#include <cmath>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/slab/slab_edge_continuity.h"
#include "calc/members/slab/slab_edge_links.h"
#include "calc/members/slab/slab_files.h"
#include "calc/members/slab/slab_girder_lookup.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_work.h"
#include "lists/girder_list_records.h"

namespace vorn {

namespace {

using ld = long double;
inline constexpr ld kPi = 3.14159265358979323846264338327950288L;
// Held by an end of a bar direction for which no side is known.
inline constexpr std::int32_t kUnset = 5555;

struct TCorner {
  float x, y;
};

float Dist(TCorner p, TCorner q) {
  return static_cast<float>(std::sqrt((static_cast<ld>(p.x) - q.x) * (static_cast<ld>(p.x) - q.x) +
                                      (static_cast<ld>(p.y) - q.y) * (static_cast<ld>(p.y) - q.y)));
}

// Direction of q seen from p, as a share of a full turn.
float Dir(TCorner p, TCorner q) {
  // The reference point lies r to the right of p, on the circle round p through q, so the arc
  // share from it to q is the direction. Equal points have no direction and give 0, which avoids a
  // circle of radius 0.
  const float r = Dist(p, q);
  if (r == 0) return 0;
  return ArcAngleRatio(p.x + r, p.y, p.x, p.y, q.x, q.y, r);
}

// The absolute value makes the turning sense and a full turn more or less irrelevant: 0.25 and
// -0.75 both give 1.
float SinTurn(ld turns) { return static_cast<float>(std::fabs(std::sin(2 * kPi * turns))); }

// The shape of a four-sided outline and what it gives.
struct TShape {
  bool rectangle = false;
  bool longFirst = false;      // rectangle: side 0 is a long side
  std::int32_t firstFlag = 1;  // direction flag of edge 0
  float L = 0, S = 0;
  // Edge indices; the first and second entry become end 1 and end 2 of the bar direction.
  int longSides[2] = {0, 2};
  int shortSides[2] = {1, 3};
  // When false, the spans L and S serve as denominators instead.
  bool byOwnLength = true;     // share denominators: the sides' own lengths
};

void Sides(TShape& s, bool zeroTwoLong) {
  if (zeroTwoLong) {
    s.longSides[0] = 0, s.longSides[1] = 2, s.shortSides[0] = 1, s.shortSides[1] = 3;
  } else {
    // The order walks on round the outline from side 1: long 1, short 2, long 3, short 0.
    s.longSides[0] = 1, s.longSides[1] = 3, s.shortSides[0] = 2, s.shortSides[1] = 0;
  }
}

TShape FourSides(const TCorner* c, const TSlabWork& w) {
  TShape s;
  const float* side = w.SideLength;
  // The angle at corner k between its two sides, as a share of a turn. It is not brought into the
  // range 0 to 1, so a right angle can show as -0.75 where the directions pass zero.
  auto a = [&](int k) { return Dir(c[k], c[(k + 3) % 4]) - Dir(c[k], c[(k + 1) % 4]); };
  bool right = false;
  // One matching corner is enough, because equal opposite sides carry the right angle to the
  // others. Testing all four keeps a corner showing -0.75 from spoiling the result.
  for (int k = 0; k < 4; ++k) right = right || std::fabs(a(k) - 0.25f) < 0.001f;
  if (std::fabs(side[0] - side[2]) < 0.001f && std::fabs(side[1] - side[3]) < 0.001f && right) {
    s.rectangle = true;
    s.byOwnLength = false;
    // A square counts as having side 0 long. With sides of 3 and 5 the test fails, so L is side 1
    // with 5 and S is side 2 with 3.
    s.longFirst = side[0] >= side[1];
    s.firstFlag = s.longFirst ? 1 : 0;
    s.L = s.longFirst ? side[0] : side[1];
    s.S = s.longFirst ? side[1] : side[2];
    Sides(s, s.longFirst);
    return s;
  }
  const bool slope = std::fabs(w.SlabSlope) >= 0.001f;
  auto midTop = [&](int k) { return (static_cast<ld>(w.EdgeTopStart[k]) + w.EdgeTopEnd[k]) / 2; };
  // A parallelogram without right angles meets both tests; the first one wins, so sides 0 and 2
  // become its base.
  const bool trap02 = std::fabs(Dir(c[0], c[1]) - Dir(c[3], c[2])) < 0.001f;
  const bool trap13 = !trap02 && std::fabs(Dir(c[1], c[2]) - Dir(c[0], c[3])) < 0.001f;
  if (trap02 || trap13) {
    const int p = trap02 ? 0 : 1;
    // The mean of the parallel sides times the height is the trapezium's area: sides 6 and 4 with
    // a height of 3 give spans of 5 and 3, area 15.
    const float base = static_cast<float>((static_cast<ld>(side[p]) + side[p + 2]) / 2);
    float height = trap02 ? SinTurn(a(0)) * Dist(c[0], c[3]) : SinTurn(a(1)) * Dist(c[1], c[0]);
    const ld d = std::fabs(midTop(p) - midTop(p + 2));
    // The height is measured in plan and lengthened to the slope between the middles of the
    // parallel sides. A height of 4 with a level difference of 3 becomes 5.
    if (slope) height = static_cast<float>(std::sqrt(static_cast<ld>(height) * height + d * d));
    const bool wide = base >= height;
    s.L = wide ? base : height;
    s.S = wide ? height : base;
    // Sides 0 and 2 are long for 0∥2 when the base is the long span, and
    // for 1∥3 when it is not.
    const bool zeroTwoLong = trap02 == wide;
    Sides(s, zeroTwoLong);
    s.firstFlag = zeroTwoLong ? 1 : 0;
    return s;
  }
  // General: two triangles over a diagonal, C1–C3 at a reflex corner C1 or C3.
  ld area = 0;
  // The diagonal must pass through the reflex corner to stay inside the outline; otherwise the two
  // triangles would not add up to the area.
  const bool reflex = a(1) > 0.5f || a(3) > 0.5f;
  if (reflex) {
    const float d13 = Dist(c[1], c[3]);
    area = static_cast<ld>(side[1]) / 2 * SinTurn(static_cast<ld>(Dir(c[1], c[3])) - Dir(c[1], c[2])) * d13 +
           static_cast<ld>(side[3]) / 2 * SinTurn(static_cast<ld>(Dir(c[3], c[1])) - Dir(c[3], c[0])) * d13;
  } else {
    const float d02 = Dist(c[0], c[2]);
    area = static_cast<ld>(side[0]) / 2 * SinTurn(static_cast<ld>(Dir(c[0], c[2])) - Dir(c[0], c[1])) * d02 +
           static_cast<ld>(side[2]) / 2 * SinTurn(static_cast<ld>(Dir(c[2], c[0])) - Dir(c[2], c[3])) * d02;
  }
  // An irregular outline has no spans of its own, so it becomes a square of equal area: 12.25
  // gives 3.5 both ways.
  s.L = s.S = static_cast<float>(std::sqrt(area));
  Sides(s, !reflex);
  s.firstFlag = 1;
  return s;
}

// The anchored share of edge k with denominator d; a side of no length
// keeps the share it had.
float AnchoredShare(const TSlabSide& side, std::int32_t k, float d, float kept) {
  const TSlabWork& w = SlabWork();
  // Leaves its two lengths in the slab work, where they are read straight after, so no other edge
  // may be measured in between.
  EdgeContinuity_Measure(side, k);
  const float a = w.EdgeAnchoredLen, c = w.EdgeContinuousLen;
  // A mixed side is rated by its continuous part: 1.5 continuous out of 6 gives 1 - 0.25 = 0.75. A
  // side with no anchored length gives 0.
  if (a > 0 && c > 0) return d != 0 ? static_cast<float>(1 - static_cast<ld>(c) / d) : kept;
  return a > 0 ? 1.0f : 0.0f;
}

void SetAllShares(float value) {
  for (float& r : SlabWork().SlabEndAncRatio) r = value;
}

// The girder class of a member name: 0 基礎大梁, 1 基礎小梁, 2 大梁, 3 小梁.
int GirderClassOf(std::string_view name) {
  // The letter test accepts a G anywhere in the name; the class returned is the first index of the
  // deduction sums.
  const bool g = ContainsText(name, "G") || ContainsText(name, "g");
  if (IsFootingName(name)) return g ? 0 : 1;
  return g ? 2 : 3;
}

void BeamDeductions(const TSlabSide& side, std::int32_t n, const TCorner* c) {
  TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  TCalcWorkspace::TBeamDeductTable& table = side.Section == skRPlate ? ws.RPlateBeamDeduct : ws.SlabBeamDeduct;
  table.Floor = ws.CalcFloor;
  float len = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    // Values from 5000 on stand for an edge without a plan member.
    if (ws.EdgeMember[k] >= 5000) continue;
    const TCalcMemberRec* m = SlabMemberAt(ws.EdgeMember[k]);
    if (!m) continue;
    const std::string_view name = m->GirderName.view();
    // 0 comes back both for form 0 and for a name the list does not have, so the test below looks
    // the entry up once more.
    const std::int32_t kind = GirderKata_Find(name);
    if (w.EdgeKind[k] == 1) len = Dist(c[k], c[k + 1]);
    else if (w.EdgeKind[k] == 2) len = EdgeArcLength(k);
    // A girder the list does not have is not computed by the girder pass
    // either, so nothing is taken from it.
    if (name.empty() || kind >= 100 || !SlabGirderEntry(name)) continue;
    // Adds up over the floor's slabs: an edge of 6 with a thickness of 0.15 adds 0.9 to its girder
    // class and form.
    table.Sums[GirderClassOf(name)][kind] += len * ws.MemberThickness;
    // The sheet lengths are kept for slabs only; a mat slab ends here with its deduction.
    if (side.Section != skSlab) continue;
    TSlabSheetLenRec rec{};
    rec.SlabNo = ws.CurListIndex + 1;
    rec.SlabName = ws.CurMemberName;
    TakePlanMemberName(rec.BeamName, name);
    rec.BelowFlags = w.SlabBelowItemFlags;
    rec.Length = len;
    SlabSheetLenList().push_back(rec);
  }
}

}  // namespace

// Gives the form kind that indexes the deduction sums. 100 marks an entry without a calculation
// form, which BeamDeductions passes over.
std::int32_t GirderKata_Find(std::string_view name) {
  if (name.empty()) return 0;
  const TGirderLstRec* e = SlabGirderEntry(name);
  if (!e) return 0;
  return e->CalcForm ? e->FormKind : 100;
}

float EdgeArcLength(std::int32_t k) {
  const TSlabWork& w = SlabWork();
  const ArcRec& arc = w.EdgeFaceArc[k];
  const float r = std::fabs(arc.Radius);
  const int j = k + 1;
  // The arc share is measured one way round, from start to end. An edge that runs against its arc
  // swaps the corners, as otherwise the rest of the circle would be measured.
  const bool forward = w.EdgeForward[k] == 1;
  const float sx = forward ? w.CornerX[k] : w.CornerX[j], sy = forward ? w.CornerY[k] : w.CornerY[j];
  const float ex = forward ? w.CornerX[j] : w.CornerX[k], ey = forward ? w.CornerY[j] : w.CornerY[k];
  const float theta = ArcAngleRatio(sx, sy, arc.CentreX, arc.CentreY, ex, ey, r);
  // A radius of 2 and a share of 0.25 give a length of about 3.14.
  return static_cast<float>(static_cast<ld>(r) * 2 * kPi * theta);
}

float EdgeArcArea(std::int32_t k) {
  const TSlabWork& w = SlabWork();
  const ArcRec& arc = w.EdgeFaceArc[k];
  const ld r = std::fabs(arc.Radius);
  const int j = k + 1;
  const bool forward = w.EdgeForward[k] == 1;
  const float sx = forward ? w.CornerX[k] : w.CornerX[j], sy = forward ? w.CornerY[k] : w.CornerY[j];
  const float ex = forward ? w.CornerX[j] : w.CornerX[k], ey = forward ? w.CornerY[j] : w.CornerY[k];
  const float theta = ArcAngleRatio(sx, sy, arc.CentreX, arc.CentreY, ex, ey, static_cast<float>(r));
  // From half a turn on the area stays at that of the half disc.
  if (theta >= 0.5f) return static_cast<float>(kPi * r * r / 2);
  const ld chord = Dist({w.CornerX[k], w.CornerY[k]}, {w.CornerX[j], w.CornerY[j]});
  const ld h = r - r * std::cos(kPi * theta);
  // Sector less the triangle between centre and chord, where r - h is the distance from the centre
  // to the chord. A radius of 2 and a share of 0.25 give 3.14 - 1.41 * 2.83 / 2, about 1.14.
  return static_cast<float>(kPi * r * r * theta - (r - h) * chord / 2);
}

void SlabEdgeAnalysis(const TSlabSide& side) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  SlabRegionSeg_Build(side);
  const std::int32_t n = SlabEdgeCount();
  for (std::int32_t& seg : ws.SlabEndSeg) seg = kUnset;
  // Outlines of fewer than three or more than four edges get no straight spans below, so they stay
  // 0 unless arcs add an area.
  ws.SlabLongSide = ws.SlabShortSide = 0;
  TCorner c[kSlabEdgeSlots + 1];
  for (int k = 0; k < kSlabEdgeSlots; ++k) c[k] = {w.CornerX[k], w.CornerY[k]};
  // Closes the ring for an outline that uses every slot, so that c[k + 1] also exists for its last
  // edge.
  c[kSlabEdgeSlots] = c[0];
  // Direction and end both count from 1: direction 2, end 1 is index 2.
  auto endSeg = [&](int d, int e) -> std::int32_t& { return ws.SlabEndSeg[(d - 1) * 2 + e - 1]; };
  auto share = [&](int d, int e) -> float& { return w.SlabEndAncRatio[(d - 1) * 2 + e - 1]; };

  TShape shape;
  if (n == 4) shape = FourSides(c, w);
  // Leaves before the anchored shares, the message and the deductions; only the shape's flags are
  // recorded for each edge.
  if (w.Mode.SlabEdgePrePass) {
    SlabEdgeData_Record(side, n, shape.firstFlag, shape.rectangle, shape.longFirst);
    return;
  }

  if (n >= 1 && n <= 3) SetAllShares(1.0f);
  // Without a shape no side is known: the bars count as anchored everywhere.
  if (n == 0 || n >= 5) SetAllShares(1.0f);
  const bool mat = side.Section == skRPlate;
  // A mat slab of two or three edges leaves its end sides unset.
  if (n == 2 && !mat) {
    for (int d = 1; d <= 2; ++d) {
      endSeg(d, 1) = ws.EdgeMember[0];
      endSeg(d, 2) = ws.EdgeMember[1];
    }
  } else if (n == 3) {
    const float s0 = Dist(c[0], c[1]), s1 = Dist(c[1], c[2]), s2 = Dist(c[2], c[0]);
    // A slab stands on its longest side, a mat slab always on side 0.
    const int b = mat ? 0 : (s0 >= s1 && s0 >= s2) ? 0 : (s1 >= s2 ? 1 : 2);
    const TCorner A = c[b], B = c[(b + 1) % 3], C = c[(b + 2) % 3];
    ld base = Dist(A, B);
    ld height = static_cast<ld>(SinTurn(static_cast<ld>(Dir(A, C)) - Dir(A, B))) * Dist(A, C);
    const ld rise0 = static_cast<ld>(w.EdgeTopStart[0]) - w.EdgeTopEnd[0];
    const ld rise1 = (static_cast<ld>(w.EdgeTopStart[0]) + w.EdgeTopEnd[0]) / 2 - w.EdgeTopEnd[1];
    base = std::sqrt(base * base + rise0 * rise0);
    height = std::sqrt(height * height + rise1 * rise1);
    const float fb = static_cast<float>(base), fh = static_cast<float>(height);
    // Half the base times the height is the triangle's area. A base of 6 and a height of 4 give 3
    // and 4, so the height becomes the long span.
    if (fb / 2 >= fh) {
      ws.SlabLongSide = fb / 2;
      ws.SlabShortSide = fh;
    } else {
      ws.SlabLongSide = fh;
      ws.SlabShortSide = fb / 2;
    }
    if (!mat) {
      // Three sides have to fill four ends, so the base side also serves as the second end of
      // direction 2.
      endSeg(1, 1) = ws.EdgeMember[b];
      endSeg(1, 2) = ws.EdgeMember[(b + 1) % 3];
      endSeg(2, 1) = ws.EdgeMember[(b + 2) % 3];
      endSeg(2, 2) = ws.EdgeMember[b];
    }
  } else if (n == 4) {
    ws.SlabLongSide = shape.L;
    ws.SlabShortSide = shape.S;
    for (int e = 1; e <= 2; ++e) {
      const int lk = shape.longSides[e - 1], sk = shape.shortSides[e - 1];
      endSeg(1, e) = ws.EdgeMember[lk];
      endSeg(2, e) = ws.EdgeMember[sk];
      // The share already stored goes in as the fallback for a side whose denominator is 0.
      share(1, e) = AnchoredShare(side, lk, shape.byOwnLength ? w.SideLength[lk] : shape.L, share(1, e));
      share(2, e) = AnchoredShare(side, sk, shape.byOwnLength ? w.SideLength[sk] : shape.S, share(2, e));
    }
  }
  // Told in the normal evaluation only, as the two outer ones would repeat the message for the
  // same slab.
  if (n >= 5 && !w.Mode.IsOuterSpan)
    CalcInform("計算できないスラブがあります\r\n" + FloorNames[ws.CalcFloor].str() + "       (#" +
               std::to_string(ws.CurListIndex + 1) + ")    " + ws.CurMemberName.str());

  bool arcs = false;
  for (std::int32_t k = 0; k < n; ++k) arcs = arcs || w.EdgeKind[k] == 2;
  if (arcs) {
    ld area = static_cast<ld>(ws.SlabLongSide) * ws.SlabShortSide;
    // An arc along the edge's direction adds its segment, one against it takes it away. Two half
    // circles of radius 2 add 6.28 each, and the square root of 12.57 gives spans of about 3.54.
    for (std::int32_t k = 0; k < n; ++k)
      if (w.EdgeKind[k] == 2) area += (w.EdgeForward[k] == 1 ? 1 : -1) * static_cast<ld>(EdgeArcArea(k));
    const float l = static_cast<float>(std::sqrt(std::fabs(area)));
    ws.SlabLongSide = ws.SlabShortSide = area < 0 ? -l : l;
  }

  // The deductions add to running sums, so they may be taken only once per slab.
  if (!w.Mode.IsOuterSpan && !w.Mode.SkipBeamDeduct) BeamDeductions(side, n, c);
}

}  // namespace vorn
