// The earthwork of a foundation wall: the excavation along the wall down to
// its sub-base, the surplus soil of the wall and its sub-base below the
// ground, the backfill as what is left; or the fill under a wall without
// height.
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/excavation.h"
#include "calc/members/girder/foundation_item_lines.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

using ld = long double;

// Only a named end of kind 1 shortens the excavation, by the allowance for the depth from its
// ground level to its footing's sub-base bottom.
ld EndAllowance(std::int32_t kind, const ShortString<6>& name, float gl, float subBottom) {
  if (kind != 1 || name.empty()) return 0;
  return ExcavationAllowance(static_cast<float>(static_cast<ld>(gl) - subBottom));
}

}  // namespace

// The signed depth d picks the branch: zero or more writes excavation, surplus soil and backfill,
// below zero writes fill. The wall's gravel, blinding and rubble lines must already be written,
// since the surplus formula quotes their results.
void WallEarthwork() {
  const TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  const TWallWork& w = WallWork();
  TCalcLineRec& c = CurCalcLine;
  if (!ws.FootingEarthOn || !w.IsFoundationWall) return EarthLines_Empty();

  const ld gl = (static_cast<ld>(g.StNodeGL) + g.EdNodeGL) / 2;
  const ld top = static_cast<ld>(w.WallRefTop) - l.LineGirderDepth;
  const ld sub = g.SubBaseThkTotal;
  ld d = static_cast<ld>(ws.WallHeight) + sub;
  // With the ground below the wall's top, only the part under ground is dug: height 1.50, sub-base
  // 0.15 and ground 0.50 lower give 1.15. Stopping at 0 keeps a wall standing clear of the ground
  // out of the fill branch.
  if (gl < top) {
    d -= top - gl;
    if (!(d > 0)) d = 0;
  }
  l.ExcavRef = static_cast<float>(d);

  if (d >= 0) {
    const ld a = ExcavationAllowance(static_cast<float>(d));
    const ld aS = EndAllowance(l.StNodeKind, l.StNodeName, g.StNodeGL, g.StFootSubBottom);
    const ld aE = EndAllowance(l.EdNodeKind, l.EdNodeName, g.EdNodeGL, g.EdFootSubBottom);
    ItemLine_Write(c.Nekiri, "(" + N3(w.WallThick2) + "+" + N2(a) + "*2)*" +
                                 N2(static_cast<ld>(l.SlopedClearLength) - aS - aE) + "*" + N2(d));
    const ld vo = WallSubBaseVolume();
    // An empty result would leave a gap between plus signs in the formula below.
    if (c.Jigyo.Result.empty()) c.Jigyo.Result = "0.00";
    if (c.Sute.Result.empty()) c.Sute.Result = "0.00";
    std::string s;
    if (d >= sub) {
      // Wall volume below ground uses the mean of the two thicknesses: depth 1.00, 0.20 and 0.30
      // thick, 4.00 long gives 1.00.
      const ld vw = (d - sub) * (static_cast<ld>(l.WallThick1) + w.WallThick2) / 2 * w.WallClearLenKept;
      if (vo > 0) s += N2(vo) + "+";
      if (g.RubbleThk > 0) s += ResultTerm(c.Rapple.Result) + "+";
      s += c.Jigyo.Result.str() + "+" + c.Sute.Result.str() + "+" + N2(vw);
    } else if (sub > 0) {
      // The dig ends within the sub-base, so only that share is surplus: d 0.05 of sub 0.20 takes
      // a quarter.
      s = N2((TextValue(c.Sute.Result.view()) + TextValue(c.Jigyo.Result.view()) + vo) * d / sub);
    }
    ItemLine_Write(c.Zando, s);
    // Reads both results just written, so it has to come last.
    ItemLine_Write(c.Umemodoshi, ResultTerm(c.Nekiri.Result) + "-" + ResultTerm(c.Zando.Result));
  } else {
    // Gravel's widening takes precedence over blinding's; with neither layer the fill is as wide
    // as the wall.
    const ld a = g.GravelThk > 0 ? w.GravelWiden[0] : g.BlindThk > 0 ? w.BlindWiden[0] : 0.0f;
    const std::string f =
        "(" + N3(w.WallThick2) + "+" + N2(a) + "*2)*" + N2(l.SlopedClearLength) + "*" + N2(std::fabs(d));
    ItemLine_Write(c.Morido, f);
    c.Morido.Qty.clear();
  }
}

}  // namespace vorn
