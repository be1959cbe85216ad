/*
 * Builds the formwork formula of one wall as text, evaluates that text and stores formula,
 * quantity, result and detail in the current line and sub record. Thickening pieces go to
 * added-formula slots of their own, while openings, reveals, taper and footing ends are joined
 * into the main formula. It relies on the thickness, height, placement and thickening table
 * already being set for this wall.
 */
#include "calc/members/wall/wall_formwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/core/current_records.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_concrete.h"
#include "calc/members/wall/wall_connection_areas.h"
#include "calc/members/wall/wall_footing_end.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/members/wall/wall_opening_terms.h"
#include "calc/members/wall/wall_openings.h"

namespace vorn {

namespace {

using ld = long double;

// One record per opening entry larger than the perimeter-list limit.
void PerimeterRecords() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  w.PerimeterListMode = 1;
  for (const TWallOpeningEntry& e : w.WallOpeningList) {
    const float area = OpeningArea_Calc(e.Name.view(), e.Position);
    if (!(area > ws.OpeningAreaLimit)) continue;
    const float perimeter = OpeningPerimeter_Calc(e.Name.view(), e.Position);
    TWallTateguLengthRec r{};
    r.Name = w.CurOpeningName.view();
    r.Wall = ws.CurMemberName.view();
    r.Length = static_cast<float>(static_cast<ld>(e.Count) * perimeter);
    r.Position = e.Position;
    w.TateguLengthList.push_back(r);
  }
  w.PerimeterListMode = 0;
}

}  // namespace

void WallFormwork_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  TCalcLineRec& line = CurCalcLine;
  // Runs ahead of the formwork switch, so the perimeter list is filled even when no formwork is
  // computed. The connection areas further down are skipped in that case.
  PerimeterRecords();
  if (!ws.KataOn) {
    line.KataResult.clear();
    return;
  }
  const std::int32_t n = ws.PlaceCount;
  const ld len = ws.MemberLength, t1 = l.WallThick1, t2 = w.WallThick2, taperH = w.TaperHeight;
  const std::string head = N2(len) + "*" + N2(WallPlainHeight()) + "*2";

  for (std::int32_t i = 0; i < w.ThickPieceCount && i < 100; ++i) {
    if (!(w.ThickLength[i] > 0 && w.WallThickHeight[i] > 0)) continue;
    // A piece counts for no more than the wall's own length: 6.20 on a 5.00 wall with height 0.150
    // gives "-(5.00*0.150*2)", that is 1.50.
    const ld pl = std::min<ld>(w.ThickLength[i], len);
    const int k = 10 + i;
    line.AddKataKind[k] = ws.CurKataKind;
    line.AddKataFormula[k] = "-(" + N2(pl) + "*" + N3(w.WallThickHeight[i]) + "*2)";
    const ld v = EvalText(line.AddKataFormula[k].view());
    line.AddKataQty[k] = "=" + N2(v) + "*" + std::to_string(n);
    line.AddKataResult[k] = N2(v);
    line.AddKataName[k] = i < w.LowerThickCount ? "下梁打増控除" : "上梁打増控除";
  }

  const std::vector<TWallOpeningTerm> openings = WallOpeningTerms();
  ld total = 0, reveal = 0;
  std::vector<std::string> texts;
  for (const TWallOpeningTerm& o : openings) {
    const TWallOpeningEntry& e = *o.Entry;
    if (o.Deducted) {
      // The formula total is rounded entry by entry, but the floor's opening area takes one face
      // unrounded: two openings of 1.234 add 4.94 here and 2.468 there.
      total += R2(e.Count * static_cast<ld>(o.Area) * 2);
      w.DeductedOpeningArea = static_cast<float>(w.DeductedOpeningArea + e.Count * static_cast<ld>(o.Area));
      texts.push_back(o.Formula + "*2*" + std::to_string(e.Count));
    }
    // Reveals do not depend on the deduction, so an opening too small to be deducted can still add
    // its perimeter times thickness.
    if (ws.IsOpenInside || e.Position > 9)
      reveal += OpeningPerimeter_Calc(e.Name.view(), e.Position) * t1 * e.Count;
  }
  const std::string revealText = openings.empty() ? std::string() : N2(reveal);

  std::string taper, longTaper;
  if (WallIsTapered()) {
    // Sloping face plus upright face over the taper height: a thickness difference of 0.30 and a
    // height of 0.40 give (0.50 + 0.40) * length.
    const ld v = (std::sqrt((t1 - t2) * (t1 - t2) + taperH * taperH) + taperH) * len;
    taper = "+" + N2(v);
    longTaper = N2(v);
  }

  TWallEndAdjust st, ed;
  if (l.StNodeKind == 1 && !l.StNodeName.empty()) {
    // The end adjustment needs a positive support shift, but the connection is recorded for a
    // named node of this kind either way.
    if (l.SupportShiftSt > 0) st = WallFootingEnd_Adjust(true, true);
    WallFootingConnection(true);
  }
  if (l.EdNodeKind == 1 && !l.EdNodeName.empty()) {
    if (l.SupportShiftEd > 0) ed = WallFootingEnd_Adjust(false, true);
    WallFootingConnection(false);
  }
  WallColumnAndGirderConnection();

  std::string formula = head + "-" + N2(total) + taper;
  if (!revealText.empty()) formula += "+" + revealText;
  formula += st.Term + ed.Term;
  const std::string detail = head + "A" + longTaper + "#B" + JoinPercent(texts) + "#C" + st.Detail + "#D" + ed.Detail + "#E" + revealText;

  const ld v = EvalText(formula);
  PutReportText(line.KataFormula, formula);
  line.KataQty = "=" + N2(v) + "*" + std::to_string(n);
  // The rounded value is multiplied, not the raw one, so the result agrees with the quantity text.
  line.KataResult = N2(EvalText(N2(v) + "*" + std::to_string(n)));
  PutReportText(CurSubRec.KataDetail, detail);
}

}  // namespace vorn
