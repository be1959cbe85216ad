/*
 * Builds the concrete and formwork of a girder as formula texts and evaluates those texts, so the
 * quantities follow the printed figures. Both passes take the haunches out of the centre length,
 * add them as terms of their own and then add or deduct a junction at each end. EndOf collects an
 * end from the shared work areas, JunctionCase sorts it into cases 1 to 7, and the two junction
 * functions turn the case into text and value. JunctionCase rounds shared values in place, so
 * whatever runs later sees the rounded figures.
 */
#include "calc/members/girder/girder_concrete.h"

#include <cmath>
#include <string>

#include "calc/core/current_records.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/girder/girder_bottom_records.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace {

using ld = long double;

// One end of the member as the footing junction sees it.
struct TEnd {
  bool Junction;      // a listed footing with girder length over it
  float* BA;          // width at the end (rounded in place)
  float* W;           // girder length over the footing (rounded in place)
  float* S;           // the footing's sloped height (rounded in place)
  float F, T, Bot;    // footing base top, girder top and bottom
  bool WallOnSegment; // a wall stands on the end's segment
  // Index into GirderJointKata, used after a check that it lies from 0 to below kNoFormKind.
  std::int32_t FormKind;
  // Receives the case number from the concrete pass; the formwork pass leaves it alone.
  std::int32_t* Joint;
};

// End 0 is the start and any other value the far end. BA, W, S and Joint point into the shared
// work area, so writes through them outlast the TEnd.
TEnd EndOf(int end) {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  const bool st = end == 0;
  const auto& name = st ? l.StNodeName : l.EdNodeName;
  const std::int32_t kind = st ? l.StNodeKind : l.EdNodeKind;
  const std::uint8_t listed = st ? g.FootListedSt : g.FootListedEd;
  float* w = st ? &l.SupportShiftSt : &l.SupportShiftEd;
  const TCalcMemberRec* seg = PlanMemberAt(ws.CalcFloor, st ? ws.GirderRunElem : l.GirderRunEndIdx);
  // The initialisers go by position and must keep the field order of TEnd.
  TEnd e{kind == 1 && !name.empty() && name != kDummyNode && listed != 0 && *w > 0,
         st ? &g.GWidthSt : &g.GWidthEd,
         w,
         st ? &g.FootSlopeHSt : &g.FootSlopeHEd,
         st ? g.FootBaseTopSt : g.FootBaseTopEd,
         st ? g.GTopSt : g.GTopEd,
         st ? g.GBotSt : g.GBotEd,
         seg && !seg->WallName.empty(),
         st ? g.FootFormKindSt : g.FootFormKindEd,
         st ? &g.GirderStJoint : &g.GirderEdJoint};
  return e;
}

// The junction limit: the upper bound of the second gap range of the floor's
// foundation-girder junction specification.
float JunctionLimit() {
  const TCalcWorkspace& ws = CalcWork();
  // The floor is held within 1 to kShiyoFloorSlots, then made zero-based for the slot table.
  const int floor = std::min(std::max(ws.CalcFloor, 1), kShiyoFloorSlots) - 1;
  const std::int32_t slot = ws.CalcShiyoType.SpecNo[kShiyoPartFGirder - 1][floor];
  return slot >= 0 && slot < kShiyoSpecs ? ShiyoFgHokyo[static_cast<std::size_t>(slot)].Upper2 : 1.0f;
}

// The case of an end, with q rounded and BA, W, S rounded in place.
std::int32_t JunctionCase(TEnd& e, ld& q) {
  // The gap from the top of the footing's slope up to the girder bottom, negative when the girder
  // reaches below it. Bot -1.00, F -1.50 and S 0.20 give 0.30. It is taken before S is rounded.
  q = R2(static_cast<ld>(e.Bot) - (static_cast<ld>(e.F) + *e.S));
  *e.BA = R2(*e.BA);
  *e.W = R2(*e.W);
  *e.S = R2(*e.S);
  const ld s = *e.S;
  if (q > 0) {
    // A wall on the segment is tested before the limit, so such an end is case 1 however small the
    // gap.
    if (e.WallOnSegment) return 1;
    if (q + s > JunctionLimit()) return 3;
    return 2;
  }
  // A bottom less than 0.001 above the base top counts as level with it, so float noise does not
  // push the end into case 7.
  const bool botAtOrBelow = e.Bot <= e.F || std::fabs(static_cast<ld>(e.Bot) - e.F) < 0.001L;
  if (!botAtOrBelow) return 7;
  // The slope rises above the girder top: 6 when the girder top cuts the slope, 5 when there is no
  // slope or the girder top is not above the base top.
  if (static_cast<ld>(e.F) + s > e.T) return e.T > e.F && s != 0 ? 6 : 5;
  return 4;
}

struct TJunction {
  std::string Formula;  // the long text's part, with its c+ / c- markers
  std::string Value;    // the value text the line formula carries
  ld Area = 0;          // footing formwork covered (formwork only)
};

// A positive p is a deduction, so the sign is turned: 0.25 gives "-0.25" and -0.25 gives "+0.25".
std::string Signed(ld p) { return p >= 0 ? "-" + N2(p) : "+" + N2(std::fabs(p)); }

TJunction ConcreteJunction(TEnd& e) {
  TJunction j;
  *e.Joint = 1;
  // An end without a junction keeps case 1 and empty texts.
  if (!e.Junction) return j;
  ld q;
  const std::int32_t c = JunctionCase(e, q);
  *e.Joint = c;
  const ld ba = *e.BA, w = *e.W, s = *e.S, aq = std::fabs(q);
  ld p = 0;
  switch (c) {
    case 1:
    case 3: return j;
    case 2:
      // The girder is carried down to the footing: a block as high as the gap plus a wedge over
      // the slope. ba 0.40, q 0.10, s 0.20, w 0.50 give 0.02 + 0.02 = 0.04, added as "+0.04".
      p = ba * q * w + ba * s * w / 2;
      j.Formula = N2(ba) + "*" + N2(q) + "*" + N2(w) + "c+" + N2(ba) + "*" + N2(s) + "*" + N2(w) + "/2";
      j.Value = "+" + N2(p);
      return j;
    case 6: {
      const ld r = R2(static_cast<ld>(e.T) - e.F);
      // Length of the slope below the girder top, by similar triangles: r 0.10, w 0.60, s 0.20
      // give 0.30. Case 6 is chosen only with s not 0, so the division holds.
      const ld p2 = R3(r * w / s);
      p = aq * ba * w - ba * r * p2 / 2;
      j.Formula = N2(ba) + "*" + N2(aq) + "*" + N2(w) + "c-" + N2(ba) + "*" + N2(r) + "*" + N3(p2) + "/2";
      break;
    }
    case 5: {
      ld qq = aq;
      // With no slope this leaves the girder depth: F 1.00, T 0.80, Bot 0.20 give aq 0.80, less
      // 0.20, so 0.60.
      if (static_cast<ld>(e.F) - e.T >= 0) qq = aq - std::fabs(static_cast<ld>(e.F) - e.T);
      p = std::fabs(qq) * ba * w;
      j.Formula = N2(ba) + "*" + N2(std::fabs(qq)) + "*" + N2(w);
      break;
    }
    case 4:
      // The block up to the top of the slope, less the wedge above the slope that the footing does
      // not fill.
      p = aq * ba * w - ba * s * w / 2;
      j.Formula = N2(ba) + "*" + N2(aq) + "*" + N2(w) + "c-" + N2(ba) + "*" + N2(s) + "*" + N2(w) + "/2";
      break;
    default: {  // 7: the bottom lies within the sloped top, so S > 0
      // The girder bottom meets the slope partway. s 0.30, aq 0.20, w 0.60 give r 0.10, p2 0.40
      // inside the footing and p3 0.20 over the remaining gap. The gap's triangle is set against
      // the deducted one, so p can turn negative and Signed then writes a plus.
      const ld r = R2(s - aq);
      const ld p2 = s != 0 ? R3(aq * w / s) : 0;
      const ld p3 = s != 0 ? R3(w * r / s) : 0;
      p = aq * ba * p2 / 2 - ba * r * p3 / 2;
      j.Formula = N2(ba) + "*" + N2(aq) + "*" + N3(p2) + "/2" + "c-" + N2(ba) + "*" + N2(r) + "*" + N3(p3) + "/2";
      break;
    }
  }
  j.Value = Signed(p);
  j.Formula = "-(" + j.Formula + ")";
  return j;
}

// Width times slant length, counted when the slope rises more than 0.3 of its run: s 0.20 over w
// 0.50 is 0.4 and counts, s 0.10 is 0.2 and gives 0.
ld SlopedArea(ld ba, ld w, ld s) { return w > 0 && s / w > 0.3L ? ba * std::sqrt(w * w + s * s) : 0; }

TJunction FormworkJunction(TEnd& e) {
  TJunction j;
  if (!e.Junction) return j;
  ld q;
  const std::int32_t c = JunctionCase(e, q);
  const ld ba = *e.BA, w = *e.W, s = *e.S, aq = std::fabs(q);
  ld f = 0;
  switch (c) {
    case 1:
    case 3: return j;
    case 2:
      // Both side faces of the block and wedge, plus one cross face of height q + s over the
      // girder width.
      f = (q * w + s * w / 2) * 2 + (q + s) * ba;
      j.Formula = s != 0 ? "(" + N2(q) + "*" + N2(w) + "+" + N2(s) + "*" + N2(w) + "/2)*2c+(" + N2(q) + "+" + N2(s) +
                               ")*" + N2(ba)
                         : N2(q) + "*" + N2(w) + "*2+" + N2(q) + "*" + N2(ba);
      j.Value = "+" + N2(f);
      j.Area = SlopedArea(ba, w, s);
      return j;
    case 6: {
      const ld cc = R2(static_cast<ld>(e.T) - e.F);
      const ld dd = R3(cc * w / s);
      // The part inside the footing is taken off both side faces, less the triangle above the
      // slope.
      f = (aq * w - cc * dd / 2) * 2;
      j.Formula = "(" + N2(aq) + "*" + N2(w) + "-" + N2(cc) + "*" + N3(dd) + "/2)*2";
      break;
    }
    case 5: {
      ld qq = aq;
      if (static_cast<ld>(e.F) - e.T >= 0) qq = aq - std::fabs(static_cast<ld>(e.F) - e.T);
      f = std::fabs(qq) * w * 2;
      j.Formula = N2(std::fabs(qq)) + "*" + N2(w) + "*2";
      break;
    }
    case 4:
      f = (aq * w - s * w / 2) * 2;
      j.Formula = s != 0 ? "(" + N2(aq) + "*" + N2(w) + "-" + N2(s) + "*" + N2(w) + "/2)*2" : N2(aq) + "*" + N2(w) + "*2";
      break;
    default: {  // 7
      const ld cc = R2(s - aq);
      const ld dd = s != 0 ? R3(aq / s * w) : 0;
      const ld ee = s != 0 ? R3(cc / s * w) : 0;
      // Two triangles of half area make one full product each. The cross face cc by ba under the
      // girder bottom works against the deduction.
      f = aq * dd - cc * ee - cc * ba;
      j.Formula = N2(aq) + "*" + N3(dd) + "c-" + N2(cc) + "*" + N3(ee) + "-" + N2(ba) + "*" + N2(cc);
      j.Area = s > 0 ? SlopedArea(ba, w, s) : 0;
      break;
    }
  }
  // In these cases the girder also covers the footing's upright side from the girder bottom to the
  // base top.
  if (c >= 4 && c <= 6) j.Area = SlopedArea(ba, w, s) + ba * (static_cast<ld>(e.F) - e.Bot);
  j.Value = Signed(f);
  j.Formula = "-(" + j.Formula + ")";
  return j;
}

// Haunch lengths in force: none at an end whose section equals the centre.
struct THaunch {
  ld A, C;
};
THaunch Haunches() {
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  THaunch h{l.HaunchLenSt, l.HaunchLenEd};
  // Width and depth must both equal the centre's; the centre term then runs over the haunch length
  // as well.
  if (g.GWidthSt == g.GirderWidth && g.GDepth[0] == g.GDepth[1]) h.A = 0;
  if (g.GWidthEd == g.GirderWidth && g.GDepth[2] == g.GDepth[1]) h.C = 0;
  return h;
}

std::string Times() { return std::to_string(CalcWork().PlaceCount); }

}  // namespace

void GirderConcrete() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  const THaunch h = Haunches();
  const ld b = g.GirderWidth, d = g.GDepth[1];
  // The haunches come out of the centre length because hs and he count them with the mean of the
  // end and centre sections.
  const ld lc = static_cast<ld>(ws.MemberLength) - h.A - h.C;
  const std::string main = N3(b) + "*" + N3(d) + "*" + N2(lc);
  std::string hs, he;
  if (h.A > 0) hs = "+" + N2((static_cast<ld>(g.GWidthSt) + b) / 2) + "*" + N2((static_cast<ld>(g.GDepth[0]) + d) / 2) + "*" + N2(h.A);
  if (h.C > 0) he = "+" + N2((static_cast<ld>(g.GWidthEd) + b) / 2) + "*" + N2((static_cast<ld>(g.GDepth[2]) + d) / 2) + "*" + N2(h.C);
  TEnd st = EndOf(0), ed = EndOf(1);
  // The junctions are worked out before the ConcreteOn test, so the joint cases and the in-place
  // rounding are set even when no concrete is wanted.
  const TJunction js = ConcreteJunction(st);
  const TJunction je = ConcreteJunction(ed);
  if (!ws.ConcreteOn) {
    CurCalcLine.ConResult.clear();
    return;
  }
  // The detail text spells out the junctions and parts its terms with the letters A to D; the
  // formula line carries each junction as one value.
  PutReportText(CurSubRec.ConDetail, main + "A" + hs + "B" + he + "C" + js.Formula + "D" + je.Formula);
  PutReportText(CurCalcLine.ConFormula, main + hs + he + js.Value + je.Value);
  // Each part is rounded before it is added, so the total matches the sum of the rounded parts.
  std::string text = N2(EvalText(main));
  if (!hs.empty()) text += "+" + N2(EvalText(hs));
  if (!he.empty()) text += "+" + N2(EvalText(he));
  const ld v = EvalText(text + js.Value + je.Value);
  CurCalcLine.ConQty = "=" + N2(v) + "*" + Times();
  // The result counts every place, as the expression does.
  CurCalcLine.ConResult = N2(EvalText(N2(v) + "*" + Times()));
  // The volume of one place, before the place count.
  g.GirderConcreteValue = static_cast<float>(v);
}

void GirderFormwork() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  // With formwork off, the joint areas and the bottom record are skipped too.
  if (!ws.KataOn) {
    CurCalcLine.KataResult.clear();
    return;
  }
  const THaunch h = Haunches();
  const ld b = g.GirderWidth, d = g.GDepth[1];
  const ld lc = static_cast<ld>(ws.MemberLength) - h.A - h.C;
  const std::string sides = N2(d) + "*" + "2" + "*" + N2(lc);
  auto haunchSides = [&](ld ha, ld bx, ld dx) -> std::string {
    if (ha <= 0) return {};
    // Each side slants by half the width difference: ha 0.40 with widths 0.40 and 1.00 gives
    // sqrt(0.16 + 0.09) = 0.50.
    const ld s = bx != b ? std::sqrt(ha * ha + (std::fabs(bx - b) / 2) * (std::fabs(bx - b) / 2)) : ha;
    return "+" + N2((d + dx) / 2) + "*" + "2" + "*" + N2(s);
  };
  const std::string hs = haunchSides(h.A, g.GWidthSt, g.GDepth[0]);
  const std::string he = haunchSides(h.C, g.GWidthEd, g.GDepth[2]);
  std::string bottom, bs, be;
  // A footing name leaves the bottom texts empty, which also keeps the girder out of GsokoKataList
  // below.
  if (!IsFootingName(g.GirderName.view())) {
    bottom = N2(b) + "*" + N2(lc);
    if (l.TopFormLength > 0 && ws.IsUpKata)
      bottom = "+" + bottom + "+" + N2(b) + "*" + N2(l.TopFormLength);
    else
      bottom = "+" + bottom;
    auto haunchBottom = [&](ld ha, ld bx, ld dx) -> std::string {
      if (ha <= 0) return {};
      // The bottom slants by the whole depth difference, not by half as the sides do.
      const ld t = dx != d ? std::sqrt(ha * ha + (dx - d) * (dx - d)) : ha;
      return "+" + N2(EvalText(N2(t) + "*" + N2((b + bx) / 2)));
    };
    bs = haunchBottom(h.A, g.GWidthSt, g.GDepth[0]);
    be = haunchBottom(h.C, g.GWidthEd, g.GDepth[2]);
  }
  TEnd st = EndOf(0), ed = EndOf(1);
  const TJunction js = FormworkJunction(st);
  const TJunction je = FormworkJunction(ed);
  for (const auto& [j, e] : {std::pair<const TJunction&, const TEnd&>{js, st}, {je, ed}}) {
    // An area of 1.0 or less is dropped unless PanelMinusMode is 1. What passes adds to earlier
    // girders' areas of the same kind.
    if ((j.Area > 1.0L || ws.PanelMinusMode == 1) && e.FormKind >= 0 && e.FormKind < kNoFormKind)
      ws.GirderJointKata[e.FormKind] = static_cast<float>(ws.GirderJointKata[e.FormKind] + j.Area);
  }

  PutReportText(CurSubRec.KataDetail,
                sides + "A" + hs + "B" + he + "C" + bottom + "D" + bs + "E" + be + "F" + js.Formula + "G" + je.Formula);
  PutReportText(CurCalcLine.KataFormula, sides + hs + he + bottom + bs + be + js.Value + je.Value);
  std::string text = N2(EvalText(sides));
  if (!hs.empty()) text += "+" + N2(EvalText(hs));
  if (!he.empty()) text += "+" + N2(EvalText(he));
  const ld v = EvalText(text + bottom + bs + be + js.Value + je.Value);
  CurCalcLine.KataQty = "=" + N2(v) + "*" + Times();
  CurCalcLine.KataResult = N2(EvalText(N2(v) + "*" + Times()));

  if (!bottom.empty() || !bs.empty() || !be.empty()) {
    TGsokoKataRec r{};
    r.MemberNo = -ws.GirderSeq;
    r.Name = g.GirderName.view();
    r.FormKind = ws.CurKataKind;
    std::string formula = bottom + bs + be;
    // The terms start with a plus for joining to the sides; standing alone, the formula must lose
    // it.
    if (!formula.empty() && formula[0] == '+') formula.erase(0, 1);
    PutReportText(r.Formula, formula);
    // The value is for one place, without the place count.
    r.Value = static_cast<float>(EvalText(formula));
    GsokoKataList.push_back(r);
  }
}

}  // namespace vorn
