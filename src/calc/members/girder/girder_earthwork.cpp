// The earthwork of a foundation girder: the excavation around it and its
// bottom thickenings, the surplus soil by where the ground cuts the girder
// and its sub-base, the backfill as what is left; or the fill under a girder
// whose sub-base lies above the ground.
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/excavation.h"
#include "calc/core/formula_text.h"
#include "calc/members/girder/foundation_item_lines.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_formula.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/girder/girder_thickenings.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

using ld = long double;

// As ThickenedBelowGround treats them, patterns 2 and 5 thicken the bottom, 1 and 4 the top, and 3
// to 5 widen the side.
bool IsBottomPattern(std::int32_t p) { return p == 2 || p == 5; }

// The extra width at an end whose footing the excavation of the footing takes.
ld EndAllowance(std::int32_t kind, const ShortString<6>& name, float gl, float subBottom) {
  if (kind != 1 || name.empty() || name.view() == kDummyNode) return 0;
  return ExcavationAllowance(static_cast<float>(static_cast<ld>(gl) - subBottom));
}

// Reads back a result already written to the line, so the item concerned has to be written first.
ld Result(const ShortString<10>& r) { return TextValue(ResultTerm(r)); }

// 残土 by how deep the ground lies above the sub-base bottom (e1) against
// the sub-base with the girder (e2).
std::string SurplusSoil(ld e1, ld e2, ld vo) {
  const TGirderWork& g = GirderWork();
  const TCalcLineRec& c = CurCalcLine;
  const ld sub = g.SubBaseThkTotal, blind = g.BlindThk, depth = g.GDepth[1];
  std::string p;
  if (vo > 0) p += N2(vo) + "+";
  if (g.RubbleThk > 0) p += ResultTerm(c.Rapple.Result) + "+";
  p += ResultTerm(c.Jigyo.Result) + "+";
  // From here the tests go from high ground to low, each relying on the earlier ones having
  // failed. Ground at or above the girder top counts the whole concrete.
  if (e1 >= e2) return p + ResultTerm(c.Sute.Result) + "+" + ResultTerm(c.ConResult);
  if (R2(sub) <= e1) {
    const ld con = Result(c.ConResult);
    // The share of the concrete below ground: sub 0.15, depth 0.60 and e1 0.45 give (0.45 - 0.15)
    // / 0.60, half of it.
    const ld part = depth <= 0 ? con : con * (e1 - sub) / depth;
    return p + ResultTerm(c.Sute.Result) + "+" + N2(part);
  }
  if (R2(sub - blind) <= e1) {
    // The ground cuts the blinding, so the concrete drops out: sub 0.15, blind 0.05 and e1 0.12
    // count 0.02 / 0.05 = 0.4 of it.
    const ld part = blind == 0 ? 0 : Result(c.Sute.Result) * (e1 - (sub - blind)) / blind;
    return p + N2(part);
  }
  if (0 <= e1) {
    const ld below = sub - blind;
    // The ground lies below the blinding, so one scaled number replaces the terms gathered in p.
    return N2(below == 0 ? 0 : (Result(c.Jigyo.Result) + vo) * e1 / below);
  }
  return {};
}

// The thickened parts' concrete below the ground line gl.
bool ThickenedBelowGround(ld gl, ld& vt) {
  const TGirderWork& g = GirderWork();
  // Sloping girders are judged by the mean top and bottom of their two ends.
  const ld tm = (static_cast<ld>(g.GTopSt) + g.GTopEd) / 2, bm = (static_cast<ld>(g.GBotSt) + g.GBotEd) / 2;
  bool any = false;
  vt = 0;
  for (const TMashiconRec* mp : GirderThickenings()) {
    const TMashiconRec& m = *mp;
    if ((m.Atsu1 == 0 && m.Atsu2 == 0) || !m.IsCon) continue;
    // Set even when the volume comes to 0, so the caller still adds the term.
    any = true;
    const ld a = m.Atsu1, b = m.Atsu2;
    ld j = 0;
    if (m.Pattern == 1 || m.Pattern == 4) {
      // The part of a top thickening below ground: tm 1.00, a 0.20 and gl 1.10 give 0.10.
      if (tm < gl) j = tm + a <= gl ? a : gl - tm;
    } else if (IsBottomPattern(m.Pattern)) {
      if (bm <= gl) j = a;
      else if (bm - a < gl) j = gl - (bm - a);
    }
    const ld len = ThickeningLength(m);
    // The width includes b, so the corner between a side and a bottom or top thickening is counted
    // here.
    ld v = (static_cast<ld>(g.GirderWidth) + b) * j * len;
    if (m.Pattern >= 3 && m.Pattern <= 5) {
      if (tm <= gl) v += static_cast<ld>(g.GDepth[1]) * b * len;
      else if (bm < gl) v += std::fabs(gl - bm) * b * len;
    }
    vt += v;
  }
  return any;
}

}  // namespace

void GirderEarthwork() {
  const TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  TCalcLineRec& c = CurCalcLine;
  if (g.GirderSpecPage == 2 || !ws.FootingEarthOn) return EarthLines_Empty();

  const ld gl = (static_cast<ld>(g.StNodeGL) + g.EdNodeGL) / 2;
  // The mean girder bottom, lowered by the depth cut and the rubble; it is also left in ExcavRef.
  const ld ref = (static_cast<ld>(g.GBotSt) + g.GBotEd) / 2 - (static_cast<ld>(g.GDepthCut) + g.NunoRubbleThk);
  l.ExcavRef = static_cast<float>(ref);
  ld d = gl - ref + g.SubBaseThkTotal;
  if (StripFootingMode) d = gl - ref + g.NunoGravelThk + g.NunoBlindThk + g.NunoRubbleThk;
  const auto thickenings = GirderThickenings();
  for (const TMashiconRec* m : thickenings) {
    if (m->Atsu1 != 0 && IsBottomPattern(m->Pattern) && IsWholeGirderThickening(*m)) {
      d += m->Atsu1;
      // The first whole-length bottom thickening deepens the pit and later ones do not, while side
      // thickenings below add up.
      break;
    }
  }
  ld f = 0;
  for (const TMashiconRec* m : thickenings)
    if (m->Atsu2 != 0 && IsWholeGirderThickening(*m)) f += m->Atsu2;

  // A depth of 0 or more means digging; a negative one means the ground lies under the sub-base
  // and fill is needed.
  if (d >= 0) {
    const ld a = ExcavationAllowance(static_cast<float>(d));
    const ld aS = EndAllowance(l.StNodeKind, l.StNodeName, g.StNodeGL, g.StFootSubBottom);
    const ld aE = EndAllowance(l.EdNodeKind, l.EdNodeName, g.EdNodeGL, g.EdFootSubBottom);
    // The footings' own excavation reaches aS and aE into the clear length, so that soil is not
    // dug twice.
    ld lx = static_cast<ld>(l.SlopedClearLength) - aS - aE;
    if (lx < 0) lx = 0;
    g.NunoEarthLength = static_cast<float>(lx);
    const ld width = g.NunoWidth > 0 ? static_cast<ld>(g.NunoWidth) : static_cast<ld>(g.GirderWidth) + f;
    const std::string text = "(" + N2(width) + "+" + N2(a) + "*2)*" + N2(lx) + "*" + N2(d);
    std::string t2;
    for (const TMashiconRec* mp : thickenings) {
      const TMashiconRec& m = *mp;
      // Whole-length thickenings are dealt with through d, so partial ones get a term of their own
      // here.
      if (m.Atsu1 == 0 || !IsBottomPattern(m.Pattern) || m.LengthCode == kMashiWhole) continue;
      ld len = GirderFormula_Value(m.LengthText.view());
      // A stretch that starts or ends at a support loses the support shift and the footing's
      // allowance on that side.
      if (m.LengthCode == kMashiFromStart) len -= static_cast<ld>(l.SupportShiftSt) + aS;
      if (m.LengthCode == kMashiToEnd) len -= static_cast<ld>(l.SupportShiftEd) + aE;
      t2 += "+(" + N2(g.GirderWidth) + "+" + N2(a) + "*2)*" + N2(len) + "*" + N3(m.Atsu1);
    }
    // Past 100 characters the thickening terms shrink to one number; substr(1) drops their leading
    // plus.
    if (text.size() + t2.size() > 100) t2 = "+" + N2(CalcFormulaValue(t2.substr(1)));
    ItemLine_Write(c.Nekiri, text + t2);

    const ld e1 = R2(gl - ref + g.SubBaseThkTotal);
    const ld e2 = R2(static_cast<ld>(g.SubBaseThkTotal) + g.GDepth[1]);
    const ld vo = GirderSubBaseVolume();
    ItemLine_Write(c.Zando, SurplusSoil(e1, e2, vo));
    // The backfill reads the two results just written, so it has to come after both.
    ItemLine_Write(c.Umemodoshi, ResultTerm(c.Nekiri.Result) + "-" + ResultTerm(c.Zando.Result));
  } else {
    // The gravel's widening goes before the blinding's; with neither layer it is 0.
    const ld a = g.GravelThk > 0 ? g.GravelWiden : g.BlindThk > 0 ? g.BlindWiden : 0.0f;
    ItemLine_Write(c.Morido, "(" + N2(g.GirderWidth) + "+" + N2(a) + "*2)*" + N2(l.SlopedClearLength) + "*" +
                                 N2(std::fabs(d)));
  }

  ld vt = 0;
  if (ThickenedBelowGround(gl, vt)) {
    // The surplus is written again with the added volume, so the backfill must be worked out again
    // from it.
    ItemLine_Write(c.Zando, c.Zando.Formula.str() + "+" + N2(vt));
    ItemLine_Write(c.Umemodoshi, ResultTerm(c.Nekiri.Result) + "-" + ResultTerm(c.Zando.Result));
  }

  // A strip-footing base carries the earthwork of its girder.
  if (!g.NunoName.empty()) {
    // The formulas stay and just the results are cleared, last of all because the backfill lines
    // read them.
    for (TItemBlock* b : {&c.Nekiri, &c.Morido, &c.Umemodoshi, &c.Zando}) b->Result.clear();
  }
}

}  // namespace vorn
