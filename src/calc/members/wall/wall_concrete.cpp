/*
 * Builds the wall's concrete quantity together with the texts that explain it. WallConcrete_Calc
 * joins the plain wall, the taper part, the deducted openings and the footing-end terms into one
 * formula, and puts girder-thickening deductions in rows of their own. BelowSlabPart works out the
 * share under the slab level and leaves it in BelowSLVolume, where CommitWall later reads it to
 * split the totals. Length, height, thicknesses and TaperHeight must be set in the workspaces
 * before.
 */
#include "calc/members/wall/wall_concrete.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/current_records.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_footing_end.h"
#include "calc/members/wall/wall_opening_terms.h"
#include "calc/members/wall/wall_setup.h"

namespace vorn {

namespace {

using ld = long double;

// The wall part below the first-floor slab level: its volume into
// BelowSLVolume, its formula as the return value (empty when there is none).
std::string BelowSlabPart(const std::vector<TWallOpeningTerm>& openings) {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  w.BelowSLVolume = 0;
  const ld s = w.BelowSLDepth;
  // Written as !(s > 0) so that a NaN depth also ends here, with the volume already at 0.
  if (!(s > 0)) return {};
  const ld t1 = l.WallThick1, t2 = w.WallThick2, taper = w.TaperHeight;
  ld section = s * t1;
  std::string text = N2(s) + "*" + N3(t1);
  if (WallIsTapered()) {
    const ld dt = std::fabs(t2 - t1);
    // The whole taper lies within the part, so its full triangle is added: s 1, taper 0.6, t1 0.2
    // and t2 0.4 give 0.2 + 0.6 * 0.1 = 0.26.
    if (taper < s) {
      section = dt / 2 * taper + s * t1;
      text = "(" + N2(s) + "*" + N3(t1) + "+" + N2(taper) + "*" + N3(dt / 2) + ")";
    } else {
      // The part ends inside the taper, so the extra thickness is averaged between its bottom and
      // the height s: s 0.5, taper 1, t1 0.2 and dt 0.2 give (0.2 + 0.1) / 2 = 0.15, hence 0.5 *
      // 0.15 + 0.5 * 0.2 = 0.175. At taper = s both branches agree.
      const ld half = (dt + (taper - s) * dt / taper) / 2;
      section = half * s + s * t1;
      text = "(" + N2(s) + "*" + N3(t1) + "+" + N2(s) + "*" + N3(half) + ")";
    }
  }
  ld sum = 0;
  for (const TWallOpeningTerm& o : openings) {
    if (!o.Deducted) continue;
    const std::int32_t p = o.Entry->Position;
    if (p >= 13 && p <= 15) {
      sum += section * o.A;
    } else if (p >= 1 && p <= 3) {
      // Just the share of B within the part counts: with B 1.2 and s 0.5, 0.5 is deducted.
      sum += o.Entry->Count * static_cast<ld>(o.A) * std::min<ld>(o.B, s) * t1;
    } else if (p == 10) {
      // A band over the whole length at the bottom: the part is taken whole.
      sum = 0;
      break;
    }
  }
  text = N2(ws.MemberLength) + "*" + text;
  if (sum != 0) text += "-" + N2(sum);
  // Taken from the text itself, so the volume and the printed formula cannot disagree.
  w.BelowSLVolume = static_cast<float>(EvalText(text));
  return text;
}

}  // namespace

bool WallIsTapered() {
  const TWallWork& w = WallWork();
  return w.TaperHeight > 0 && LineWork().WallThick1 != w.WallThick2;
}

// The taper part is left out because WallConcrete_Calc adds it at the mean thickness: length 4,
// height 3, taper 1, t1 0.2 and t2 0.3 give 4 * 2 * 0.2 + 4 * 1 * 0.25 = 2.6.
float WallPlainHeight() {
  const float h = CalcWork().WallHeight;
  return WallIsTapered() ? static_cast<float>(static_cast<ld>(h) - WallWork().TaperHeight) : h;
}

void WallConcrete_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  TCalcLineRec& line = CurCalcLine;
  if (!ws.ConcreteOn) {
    line.ConResult.clear();
    return;
  }
  const std::int32_t n = ws.PlaceCount;
  const ld len = ws.MemberLength, t1 = l.WallThick1, t2 = w.WallThick2;
  const std::vector<TWallOpeningTerm> openings = WallOpeningTerms();

  const std::string below = BelowSlabPart(openings);
  const std::string main = N2(len) + "*" + N2(WallPlainHeight()) + "*" + N3(t1);

  for (std::int32_t i = 0; i < w.ThickPieceCount && i < 100; ++i) {
    if (!(w.ThickLength[i] > 0 && w.WallThickHeight[i] > 0)) continue;
    // A piece longer than the wall is cut to the wall's length. Pieces use the Add slots from 10
    // on, the lower girder's first, and their amounts are not part of ConResult.
    const ld pl = std::min<ld>(w.ThickLength[i], len);
    const int k = 10 + i;
    line.AddConKind[k] = ws.CurConcKind;
    line.AddConFormula[k] = "-(" + N2(pl) + "*" + N3(w.WallThickHeight[i]) + "*" + N3(t2) + ")";
    const ld v = EvalText(line.AddConFormula[k].view());
    line.AddConQty[k] = "=" + N2(v) + "*" + std::to_string(n);
    line.AddConResult[k] = N2(v);
    line.AddConName[k] = i < w.LowerThickCount ? "下梁打増控除" : "上梁打増控除";
  }

  std::string taper;
  if (WallIsTapered()) taper = "+" + N2(len) + "*" + N2(w.TaperHeight) + "*" + N3((t1 + t2) / 2);

  ld total = 0;
  std::vector<std::string> texts;
  for (const TWallOpeningTerm& o : openings) {
    if (!o.Deducted) continue;
    total += R2(o.Entry->Count * static_cast<ld>(o.Area) * t1);
    texts.push_back(o.Formula + "*" + N3(t1) + "*" + std::to_string(o.Entry->Count));
  }
  const std::string openingTotal = total != 0 ? "-" + N2(total) : "";

  TWallEndAdjust st, ed;
  if (l.StNodeKind == 1 && !l.StNodeName.empty() && l.SupportShiftSt > 0) st = WallFootingEnd_Adjust(true, false);
  if (l.EdNodeKind == 1 && !l.EdNodeName.empty() && l.SupportShiftEd > 0) ed = WallFootingEnd_Adjust(false, false);

  std::string formula = main + taper + openingTotal + st.Term + ed.Term;
  std::string detail = main + "A" + taper + "#B" + JoinPercent(texts) + "#C" + st.Detail + "#D" + ed.Detail;
  // This decides the remark in the texts; which kind the volume is totalled under is settled in
  // CommitWall.
  const bool apart = w.BelowSLVolume > 0 && ws.IsKisoConApart &&
                     WallSpecConKind(ws.CalcFloor) != WallSpecConKind(ws.CalcFloor - 1);
  if (apart) detail += "<基礎壁分>" + below;

  // The wall and the taper are evaluated one by one before being added, and substr(1) drops the
  // "+" that leads the taper term.
  std::string valued = N2(EvalText(main));
  if (!taper.empty()) valued += "+" + N2(EvalText(taper.substr(1)));
  const ld v = EvalText(valued + openingTotal + st.Term + ed.Term);
  if (apart) formula += "   <" + N2(w.BelowSLVolume) + "...基礎壁分>";
  PutReportText(line.ConFormula, formula);
  line.ConQty = "=" + N2(v) + "*" + std::to_string(n);
  // The amount for one place, unlike the bulk records' ConResult; the count n appears in ConQty
  // alone.
  line.ConResult = N2(v);
  PutReportText(CurSubRec.ConDetail, detail);
}

}  // namespace vorn
