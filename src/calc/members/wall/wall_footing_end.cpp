/*
 * Compares the wall's bottom level with the sloped top of the footing at one end and turns the
 * overlap into a signed formula term plus its detail text. A rectangle less half of a slope
 * triangle gives either two faces of formwork or a volume. Both strings come from the same rounded
 * shift and slope.
 */
#include "calc/members/wall/wall_footing_end.h"

#include <cmath>

#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"

namespace vorn {

TWallEndAdjust WallFootingEnd_Adjust(bool start, bool formwork) {
  using ld = long double;
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TLineMemberWork& l = LineWork();
  TGirderWork& g = GirderWork();
  float& shift = start ? l.SupportShiftSt : l.SupportShiftEd;
  float& slope = start ? g.FootSlopeHSt : g.FootSlopeHEd;
  const ld h = ws.WallHeight;
  const ld t2 = w.WallThick2;
  const ld wb = static_cast<ld>(w.WallRefTop) - l.LineGirderDepth - h;
  const ld fa = start ? g.FootBaseTopSt : g.FootBaseTopEd;
  const ld fc = start ? g.EndBottomSt : g.EndBottomEd;
  // Zero or less means the wall's bottom is at or below the top of the slope. With wb -1.00, fa
  // -0.80 and slope 0.30, d is -0.50; a shift of 0.40 then gives (0.20 - 0.12/2)*2 = 0.28 of
  // formwork, written "-0.28".
  const ld d = R2(wb - (fa + slope));
  shift = R2(shift);
  slope = R2(slope);
  const ld ls = shift, h2 = slope;

  ld amount = 0;
  std::string detail;
  if (d <= 0) {
    ld q = 0;
    if (wb < fc) q += std::fabs(wb - fc);
    if (wb + h < fa) q += std::fabs(wb + h - fa);
    if (wb <= fa) {
      const ld depth = std::fabs(d) - q;
      const bool flush = std::fabs(wb + h - (fa + h2)) < 0.001L;
      if (formwork) {
        const ld face = depth * ls;
        const ld tri = flush ? 0 : h2 * ls;
        if (face != 0) detail += N2(depth) + "*" + N2(ls) + "*2";
        if (tri != 0) detail += "c-" + N2(h2) + "*" + N2(ls) + "/2*2";
        amount = (face - tri / 2) * 2;
      } else {
        const ld vol = depth * t2 * ls;
        const ld tri = flush ? 0 : t2 * h2 * ls / 2;
        if (vol != 0) detail += N3(t2) + "*" + N2(depth) + "*" + N2(ls);
        if (tri != 0) detail += "c-" + N3(t2) + "*" + N2(h2) + "*" + N2(ls) + "/2";
        amount = vol - tri;
      }
    } else {
      amount = q;
    }
  }
  // A wall whose top does not rise above the end's bottom level gets no adjustment.
  if (wb + h <= fc || amount == 0) return {};
  return {(amount >= 0 ? "-" : "+") + N2(std::fabs(amount)), "-(" + detail + ")"};
}

}  // namespace vorn
