/*
 * Closes a member once its quantities stand in the current line record. It builds the heading and
 * place text from the grid lines that meet the run's end nodes, adds the line to the totals record
 * of the girder's name, and then stores the line and the long-formula record. Texts and totals
 * must be finished before the line is stored in the floor's list.
 */
#include "calc/members/girder/girder_member_texts.h"

#include <string>

#include "app/number_format.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/span_lookup.h"
#include "calc/core/weld_names.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/line_totals.h"
#include "calc/members/member_work.h"
#include "calc/core/calc_records.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The grid names of the lines crossing the run's end nodes, and of its own line.
struct TGrids {
  std::string Own, Start, End;
};

// Searches the segments of all other lines on the floor for one that shares an end node with the
// run. The first line with a name wins for each end; a match on an unnamed line leaves the search
// open.
TGrids Grids() {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  TGrids g;
  const std::int32_t l0 = Span_IndexAt(ws.GirderRunElem, f);
  g.Own = ws.PlanLineNames[f][l0].str();
  const std::int32_t rows = std::min(ws.PlanRowCount[f], kPlanRowSlots);
  std::int32_t s = 0;
  bool startSet = false, endSet = false;
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t k = 0; k < ws.PlanRowSegs[f][r]; ++k, ++s) {
      // Skipped inside the inner loop, not before it, because s counts through the segments of
      // every row and must also pass those of the run's own line.
      if (r == l0) continue;
      const TCalcMemberRec* m = PlanMemberAt(f, s);
      if (!m || (m->Kind != 0 && m->Kind != 2)) continue;
      const std::int32_t p = RealNode(m->Kind == 2 ? m->ArcRunStart : m->StColumn);
      const std::int32_t q = RealNode(m->Kind == 2 ? m->ArcRunEnd : m->EdColumn);
      if ((ws.GirderNode1 == p || ws.GirderNode1 == q) && !startSet) {
        g.Start = ws.PlanLineNames[f][r].str();
        startSet = !g.Start.empty();
      }
      if ((ws.GirderNode2 == p || ws.GirderNode2 == q) && !endSet) {
        g.End = ws.PlanLineNames[f][r].str();
        endSet = !g.End.empty();
      }
    }
  }
  return g;
}

// With name F1 and C1 above, kind 1 gives "F1(C1)" and a dummy node gives "(C1)"; other kinds give
// the plain name. An end with neither a real name nor one above shows the girder that supports it.
std::string SupportText(const platform::text::ShortString<6>& name, const platform::text::ShortString<6>& up,
                        std::int32_t kind, const platform::text::ShortString<6>& girder) {
  if ((name.empty() || name == kDummyNode) && up.empty()) return girder.str();
  if (kind == 1) {
    std::string t = name == kDummyNode ? std::string() : name.str();
    if (!up.empty()) t += "(" + up.str() + ")";
    return t;
  }
  return name.str();
}

// A kind outside the totals names the member.
void BadGirderKind(const TCalcLineRec& line, TBuzaiRec&, TKindQuantity, std::int32_t) {
  ThrowMemberCapacity(line.Name.view(), "種類", "100");
}

}  // namespace

void GirderMemberTexts() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  TCalcLineRec& c = CurCalcLine;
  ClearUncountedEarth(c, ws.EarthMode);
  c.Name = g.GirderName.view();

  if (g.WallGirderPass) {
    // A wall girder has no plan run, so it shows its opening name, cut to 19 bytes, and leaves the
    // place text alone.
    c.Heading = "(壁梁) " + platform::text::CutBytes(g.CurOpeningName.view(), 19);
  } else {
    const TGrids grids = Grids();
    const std::string range = grids.Start + "～" + grids.End + "..";
    const std::string st = SupportText(l.StNodeName, l.StNodeNameUp, l.StNodeKind, l.SupportGirderSt);
    const std::string ed = SupportText(l.EdNodeName, l.EdNodeNameUp, l.EdNodeKind, l.SupportGirderEd);
    PutReportText(c.Heading, std::to_string(-ws.GirderSeq) + "  " + grids.Own + ":" + range + "   " + st + "--" +
                                 ed + "左梁天" + Num_Str3(g.GTopSt) + "m  右梁天" + Num_Str3(g.GTopEd) + "m");
    PutReportText(g.GirderPlaceText, grids.Own + ":" + range);
    const std::int32_t line = Span_IndexAt(ws.GirderRunElem, ws.CalcFloor);
    const std::int32_t pos = Span_OffsetAt(ws.GirderRunElem, ws.CalcFloor);
    PutReportText(g.GirderPlaceText,
                  g.GirderPlaceText.str() + "[#" + std::to_string(line + 1) + "." + std::to_string(pos + 1) + "]");
  }

  // The totals record of the name.
  TBuzaiRec& rec = BuzaiRec_Of(ws.BuzaiList, c.Name.view());
  // Members of one name share a record, so the count grows by the number of places, not by one.
  rec.MemberCount += ws.PlaceCount;

  TLineTotalsRules rules;
  rules.StoredKindCodes = true;
  rules.BadKind = BadGirderKind;
  AddLineToTotals(c, rec, ListCacheOf(ws).CurAddPart, ws.CurConcKind, ws.CurKataKind, rules);

  ws.CalcLineList.Add(c);
  ws.SubList.Add(CurSubRec);
  // Copied last, so that the current record holds the name's totals with this member included.
  CurBuzaiRec = rec;
}

}  // namespace vorn
