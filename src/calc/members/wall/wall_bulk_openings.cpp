/*
 * Turns a floor's bulk opening records into member lines of negative concrete and formwork plus
 * their bar lines. BulkOpenings_Pass puts one record at a time into the shared workspaces, and the
 * calculators read its opening back as the one entry of WallOpeningList. They fill CurCalcLine and
 * CurSubRec, which a commit function of wall_commit.cpp then names, totals and files. Loading the
 * wall, clearing the line, calculating and committing have to keep that order, because each step
 * works on globals the earlier ones have set.
 */
#include "calc/members/wall/wall_bulk_openings.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/zatsu_code.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bars.h"
#include "calc/members/wall/wall_bulk_bars.h"
#include "calc/members/wall/wall_commit.h"
#include "calc/members/wall/wall_concrete.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/members/wall/wall_opening_terms.h"
#include "calc/members/wall/wall_openings.h"
#include "calc/members/wall/wall_setup.h"
#include "openings/easy_tategu.h"

namespace vorn {

namespace {

using ld = long double;

// Nothing of the previous wall's ends stays with a bulk record.
void ClearEnds() {
  TLineMemberWork& l = LineWork();
  TGirderWork& g = GirderWork();
  l.StNodeName.clear();
  l.EdNodeName.clear();
  l.StNodeNameUp.clear();
  l.EdNodeNameUp.clear();
  g.EndBottomSt = g.EndBottomEd = g.UpBottomSt = g.UpBottomEd = 0;
}

}  // namespace

// 'B' and 'b' both give 11, while an empty text or a two-character one such as "10" gives -1
// because the length is tested first.
int BulkPosition_Of(std::string_view text) {
  if (text.size() != 1) return -1;
  const char c = text[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void BulkOpenings_Pass(std::vector<std::string>& unlisted) {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  const std::vector<TEasyTateguRec> records = ReadEasyTateguFile(ws.WorkDir, f);
  // A row the window would have refused (a file edited by hand) is left out:
  // a negative count of places or bars would add to the wall instead of
  // taking from it. The rows left out are told together, once.
  std::string refused;
  // Row numbers come from i, so a refused row leaves a gap: with row 2 refused, the next line is
  // still headed No3 and matches the row in the file.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TEasyTateguRec& rec = records[i];
    const std::vector<std::string> problems = EasyRecordProblems(rec, static_cast<int>(i + 1));
    if (!problems.empty()) {
      for (const std::string& problem : problems) refused += "\r\n" + problem;
      continue;
    }
    ws.WallRunElem = static_cast<std::int32_t>(i);
    w.BelowSLDepth = 0;
    w.BelowSLVolume = 0;
    l.EarthworkMode = 0;
    ws.PlaceCount = rec.Places;
    ws.CurMemberName = rec.Wall.view();

    // assign replaces the whole list, which the calculators rely on: BulkOpeningBars_Calc takes
    // front() as the record's opening.
    TWallOpeningEntry entry;
    entry.Name = rec.Name.view();
    entry.Position = BulkPosition_Of(rec.Position.view());
    w.WallOpeningList.assign(1, entry);

    // The wall is loaded by CurMemberName, set above. A failed load ends the record before
    // anything is calculated or filed, and the search keeps a name from being listed twice even if
    // the caller's vector already holds it.
    if (!WallLst_Load()) {
      if (std::find(unlisted.begin(), unlisted.end(), rec.Wall.str()) == unlisted.end())
        unlisted.push_back(rec.Wall.str());
      continue;
    }
    ClearEnds();
    // With length and height at 0 the wall's own size adds nothing to the line: the taper term in
    // BulkOpeningFormwork_Calc is multiplied by MemberLength and comes to 0.
    ws.WallHeight = 0;
    ws.MemberLength = 0;
    ws.Formula1.SetVariable("H", 0.0);
    ws.Formula1.SetVariable("h", 0.0);
    // The wall's own taper decides whether its (zero) taper term stands.
    w.TaperHeight = static_cast<float>(CalcFormulaValue(w.TaperText.view()));
    WallOpenType_Set();
    CalcLine_ClearInit();
    SubRec_Clear();
    // A quantity the record does not deduct is not calculated, but the line is filed all the same;
    // CommitBulk turns an empty result into "0.00".
    if (rec.DeductConcrete) BulkOpeningConcrete_Calc();
    if (rec.DeductFormwork) BulkOpeningFormwork_Calc();
    ws.CalcLineNo = 0;
    BulkOpeningBars_Calc(rec);
    if (ZatsuCode_Of(ws.CurMemberName.view()) > 0) BulkOpeningZatsu_Commit(static_cast<std::int32_t>(i), rec.Name.view());
    else BulkOpening_Commit(static_cast<std::int32_t>(i), rec.Name.view());
  }
  if (!refused.empty()) CalcInform(FloorNames[f].str() + "：建具一括入力の次の行は計算しません。" + refused);
}

void BulkOpeningBars_Calc(const TEasyTateguRec& rec) {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TWallOpeningEntry& e = w.WallOpeningList.front();
  OpeningType_Lookup(e.Name.view(), e.Position);
  // The cuts count bars over the opening: its width and height, or for any
  // other shape the side of a square of its area.
  ws.MemberLength = ws.WallHeight = 0;
  // Shape 1 gives OpeningA by OpeningB, while an area of 4 in any other shape gives 2 by 2.
  // Without an area both measures stay 0 and the cuts below are skipped.
  if (w.OpeningShape == 1) {
    WallOpeningArea_Sum();
    if (w.OpeningAreaTotal > 0) {
      ws.MemberLength = w.OpeningA;
      ws.WallHeight = w.OpeningB;
    }
  } else {
    WallOpeningArea_Sum();
    ws.MemberLength = ws.WallHeight = std::sqrt(w.OpeningAreaTotal);
  }
  if (rec.DeductRebar && w.OpeningAreaTotal > 0) {
    BulkVertBarCuts();
    BulkHorzBarCuts();
    BulkTieCuts();
  }
  // The two measures served the cuts; at 0 again, they do not carry the opening's size into the
  // record's own reinforcement.
  ws.MemberLength = ws.WallHeight = 0;
  BulkOpeningVertBars(rec);
  BulkOpeningHorzBars(rec);
  BulkOpeningDiagBars(rec);
}

// The opening volume is taken as negative, times the places: two openings of area 1.5 in a wall
// 0.2 thick give -0.6 for one place and -1.8 for three. ConResult already includes PlaceCount,
// because CommitBulk adds it to the total as it stands.
void BulkOpeningConcrete_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TCalcLineRec& line = CurCalcLine;
  if (!ws.ConcreteOn) {
    line.ConResult.clear();
    return;
  }
  const ld t1 = LineWork().WallThick1;
  ld total = 0;
  std::vector<std::string> texts;
  for (const TWallOpeningTerm& o : WallOpeningTerms()) {
    total += R2(o.Entry->Count * static_cast<ld>(o.Area) * t1);
    texts.push_back(o.Formula + "*" + N3(t1) + "*" + std::to_string(o.Entry->Count));
  }
  const std::string formula = "0.00" + (total != 0 ? "-" + N2(total) : std::string());
  const ld v = EvalText(formula);
  line.ConFormula = formula;
  line.ConQty = "=" + N2(v) + "*" + std::to_string(ws.PlaceCount);
  line.ConResult = N2(EvalText(N2(v) + "*" + std::to_string(ws.PlaceCount)));
  PutReportText(CurSubRec.ConDetail, "0.00A#B" + JoinPercent(texts) + "#C#D");
}

// Both faces of the opening come off and, with IsOpenInside, the reveal is added back: area 2 and
// perimeter 6 in a wall 0.2 thick give -4 + 1.2 = -2.8 for one place.
void BulkOpeningFormwork_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TCalcLineRec& line = CurCalcLine;
  if (!ws.KataOn) {
    line.KataResult.clear();
    return;
  }
  const ld t1 = LineWork().WallThick1, t2 = w.WallThick2, taperH = w.TaperHeight;
  ld total = 0, reveal = 0;
  std::vector<std::string> texts;
  const std::vector<TWallOpeningTerm> openings = WallOpeningTerms();
  for (const TWallOpeningTerm& o : openings) {
    const TWallOpeningEntry& e = *o.Entry;
    // A running total over the records, saved by WallFloorFiles_Write. It grows here, past the
    // KataOn test, so a run without formwork adds nothing to it.
    w.DeductedOpeningArea = static_cast<float>(w.DeductedOpeningArea + e.Count * static_cast<ld>(o.Area));
    total += R2(static_cast<ld>(o.Area) * e.Count * 2);
    texts.push_back(o.Formula + "*2*" + std::to_string(e.Count));
    if (ws.IsOpenInside && o.Deducted) reveal += OpeningPerimeter_Calc(e.Name.view(), e.Position) * t1 * e.Count;
  }
  std::string revealText = "0.00";
  if (ws.IsOpenInside) revealText = N2(reveal);
  // An empty text drops the reveal term from the formula. With openings but no IsOpenInside the
  // formula keeps "+0.00", while the detail text leaves that place blank.
  if (openings.empty()) revealText.clear();

  std::string taper, longTaper;
  if (WallIsTapered()) {
    // The slanted face and the straight face of the tapered part, side by side over the length.
    const ld v = (std::sqrt((t1 - t2) * (t1 - t2) + taperH * taperH) + taperH) * ws.MemberLength;
    taper = "+" + N2(v);
    longTaper = N2(v);
  }
  std::string formula = "0.00-" + N2(total) + taper;
  if (!revealText.empty()) formula += "+" + revealText;
  const ld v = EvalText(formula);
  PutReportText(line.KataFormula, formula);
  line.KataQty = "=" + N2(v) + "*" + std::to_string(ws.PlaceCount);
  line.KataResult = N2(EvalText(N2(v) + "*" + std::to_string(ws.PlaceCount)));
  PutReportText(CurSubRec.KataDetail, "0.00A" + longTaper + "#B" + JoinPercent(texts) + "#C#D#E" +
                                          (ws.IsOpenInside ? revealText : std::string()));
}

}  // namespace vorn
