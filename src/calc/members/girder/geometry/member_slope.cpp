#include "calc/members/girder/geometry/member_slope.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "calc/core/formula_text.h"
#include "calc/members/girder/geometry/plan_points.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/member_work.h"
#include "plan/model/junction_rules.h"
#include "plan/model/member_clear_length.h"

namespace vorn {

namespace {

using ld = long double;
float F(ld v) { return static_cast<float>(v); }

// Slopes above 3/10 need top formwork. The limit is the float32 value, as the
// levels are: a rise of 1.8 over 6.0 clear (both float32, the clear length a
// few units in the last place short from the plan geometry) is 3/10, not more.
constexpr ld kSteep = 0.3f;

GeomPoint Corner(const float* c, int face) { return GeomPoint{c[2 * face], c[2 * face + 1]}; }

// Clear length between start corners st and end corners ed (face 0 X, Y,
// face 1 X, Y), as every window measures a member.
ld ClearLength(const float* st, const float* ed) {
  const TLineMemberWork& l = LineWork();
  const TClearFaces faces{{Corner(st, 0), Corner(st, 1)}, {Corner(ed, 0), Corner(ed, 1)}};
  if (l.RunGBWRec.Kind == 0) return MemberClearLength(faces);
  if (l.RunGBWRec.Kind != 2) return 0;
  return MemberClearLength(
      faces, TFaceArcs{{l.RunGBWRec.ArcCenterX, l.RunGBWRec.ArcCenterY}, {l.FaceRadius0, l.FaceRadius1}});
}

// The girder list record of the member in hand, null when its index lies
// outside the list.
const TGirderLstRec* OwnListRecord() {
  const TGirderWork& g = GirderWork();
  return GirderLst_At(g.GirderSpecPage == 1 ? 1 : CalcWork().CalcFloor, g.GirderLstIdx);
}

float Level(float v, const TGirderLstRec* rec) { return v > 9000.0f && rec ? rec->TopLevel : v; }

bool UsesUpperCorners(const platform::text::ShortString<6>& name, std::int32_t kind) {
  return !name.empty() && kind != 2;
}

}  // namespace

void SlopeRun_Reset() {
  TLineMemberWork& l = LineWork();
  l.MidColumnLen = 0;
  l.MidColumnLen2 = 0;
}

float SlopedLength_Broken() {
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  const TGirderWork& g = GirderWork();
  const TGirderLstRec* rec = OwnListRecord();
  const bool walls = l.LineMemberMode == kLineWall;
  const std::int32_t first = walls ? l.RunStartIdx : ws.GirderRunElem;
  const std::int32_t last = walls ? l.RunEndIdx : l.GirderRunEndIdx;
  const float width = walls ? l.WallThick1 : g.GirderWidth;
  ld total[2] = {0, 0}, steep[2] = {0, 0};
  for (int face = 0; face < 2; ++face) {
    GeomPoint p = Corner(l.ClearStCorners, face);
    ld h = g.GTopSt;
    const GeomPoint lo = Corner(l.ClearStCorners, face), hi = Corner(l.ClearEdCorners, face);
    const ld minX = std::min(lo.x, hi.x) - 0.01L, maxX = std::max(lo.x, hi.x) + 0.01L;
    const ld minY = std::min(lo.y, hi.y) - 0.01L, maxY = std::max(lo.y, hi.y) + 0.01L;
    auto piece = [&](GeomPoint q, ld level) {
      const ld d = Distance(p, q);
      const ld len = std::sqrt(d * d + (h - level) * (h - level));
      if (len != 0 && std::fabs(h - level) / len > kSteep) steep[face] += len;
      total[face] += len;
    };
    for (std::int32_t s = first; s <= last; ++s) {
      const TCalcMemberRec* m = PlanMemberAt(ws.CalcFloor, s);
      if (!m) break;
      const float a = Level(m->TopLevelStart, rec);
      const std::int32_t st = m->Kind == 2 ? m->ArcRunStart : m->StColumn;
      const std::int32_t ed = m->Kind == 2 ? m->ArcRunEnd : m->EdColumn;
      const TLocalFrame frame(NodePosition(ws.CalcFloor, RealNode(st)), NodePosition(ws.CalcFloor, RealNode(ed)));
      const std::int32_t rule = walls ? l.RunGBWRec.WallEccRule : l.RunGBWRec.GirderEccRule;
      const float value = walls ? l.RunGBWRec.WallEcc : l.RunGBWRec.GirderEcc;
      l.PlaceOffset = MemberAxisOffset(rule, value, width, l.PlaceOffset);
      const ld y = face == 0 ? static_cast<ld>(l.PlaceOffset) - width / 2.0L : static_cast<ld>(l.PlaceOffset) + width / 2.0L;
      GeomPoint q = frame.ToPlan(-frame.Length / 2, y);
      if (s == first) q = Corner(l.ClearStCorners, face);
      const bool moved = std::fabs(static_cast<ld>(q.x) - p.x) > 0.001L || std::fabs(static_cast<ld>(q.y) - p.y) > 0.001L;
      const bool inside = q.x >= minX && q.x <= maxX && q.y >= minY && q.y <= maxY;
      if (moved && inside) {
        piece(q, a);
        p = q;
        h = a;
      }
    }
    piece(Corner(l.ClearEdCorners, face), g.GTopEd);
  }
  l.TopFormLength = F((steep[0] + steep[1]) / 2);
  return F((total[0] + total[1]) / 2);
}

void MemberSlopeGeometry() {
  TCalcWorkspace& ws = CalcWork();
  TLineMemberWork& l = LineWork();
  TGirderWork& g = GirderWork();
  const bool girder = l.LineMemberMode == kLineGirder;

  // 1. Corners and clear length.
  const float* st = UsesUpperCorners(l.StNodeName, l.StNodeKind) ? l.ClearCornersUp : l.ClearCorners;
  const float* ed = UsesUpperCorners(l.EdNodeName, l.EdNodeKind) ? l.ClearCornersUp + 4 : l.ClearCorners + 4;
  std::copy(st, st + 4, l.ClearStCorners);
  std::copy(ed, ed + 4, l.ClearEdCorners);
  const ld c = ClearLength(l.ClearStCorners, l.ClearEdCorners);
  SlopeRun_Reset();

  // 2. Slope and member length. A wall has no rise of its own: the levels
  // of the girder computed last do not reach it.
  const ld rise = girder ? static_cast<ld>(g.GTopEd) - g.GTopSt : 0.0L;
  l.SlopeFactor = c != 0 ? F(std::sqrt((rise / c) * (rise / c) + 1)) : 0.0f;
  ld f = 0;
  const GeomPoint ps{l.PlaceStX, l.PlaceStY}, pe{l.PlaceEdX, l.PlaceEdY};
  if (l.LineShape == 0.0f)
    f = Distance(ps, pe);
  else if (l.LineShape == 2.0f)
    f = ArcLength_Calc(ps.x, ps.y, l.PlaceArcCX, l.PlaceArcCY, pe.x, pe.y, l.PlaceArcR);
  // Coinciding end nodes give no member: its length is 0, not the last one's.
  ws.MemberLength = 0;
  if (f != 0) {
    const ld sf = std::sqrt((rise / f) * (rise / f) + 1);
    ws.MemberLength = F(sf * f - (f - c));
  }
  l.TopFormLength = c > 0 && std::fabs(rise) / c > kSteep ? ws.MemberLength : 0.0f;

  const std::int32_t first = girder ? ws.GirderRunElem : l.RunStartIdx;
  const std::int32_t last = girder ? l.GirderRunEndIdx : l.RunEndIdx;
  if (girder && last > first) {
    const TGirderLstRec* rec = OwnListRecord();
    bool broken = false;
    for (std::int32_t s = first; s <= last && !broken; ++s) {
      const TCalcMemberRec* m = PlanMemberAt(ws.CalcFloor, s);
      if (!m) break;
      const ld a = Level(m->TopLevelStart, rec), b = Level(m->TopLevelEnd, rec);
      broken = rise * (b - a) < 0 || (rise == 0 && b != a) || (b == a && rise != 0);
    }
    if (broken) ws.MemberLength = SlopedLength_Broken();
  }

  // 4. Clear length on the member's floor and the support shifts.
  const ld cOwn = ClearLength(l.ClearCorners, l.ClearCorners + 4);
  l.SlopedClearLength = F(l.SlopeFactor * cOwn);
  auto shift = [&](int base) {
    const ld d0 = Distance(GeomPoint{l.ClearCorners[base], l.ClearCorners[base + 1]},
                           GeomPoint{l.ClearCornersUp[base], l.ClearCornersUp[base + 1]});
    const ld d1 = Distance(GeomPoint{l.ClearCorners[base + 2], l.ClearCorners[base + 3]},
                           GeomPoint{l.ClearCornersUp[base + 2], l.ClearCornersUp[base + 3]});
    return std::min(F((d0 + d1) / 2), ws.MemberLength);
  };
  l.SupportShiftSt = shift(0);
  l.SupportShiftEd = shift(4);

  // 5. Girders: L and l, haunch lengths.
  if (!girder) return;
  ws.Formula1.SetVariable("L", ws.MemberLength);
  ws.Formula1.SetVariable("l", ws.MemberLength);
  l.HaunchLenSt = l.HaunchLenEd = 0;
  if (OwnListRecord()) {
    l.HaunchLenSt = static_cast<float>(CalcFormulaValue(g.HaunchTextSt.view()));
    l.HaunchLenEd = static_cast<float>(CalcFormulaValue(g.HaunchTextEd.view()));
  }
}

}  // namespace vorn
