/*
 * Closes a wall or bulk-opening line: names it, adds its quantities to the totals record of the
 * wall's name and files it. The public functions differ in the set of lists they hand to
 * CommitWall or CommitBulk, plain or chosen by the wall's misc code. Both work on the global
 * CurCalcLine and CurSubRec, which must be fully calculated beforehand. Filing comes after
 * totalling, because the totalling step still writes kinds and zero results into the line.
 */
#include "calc/members/wall/wall_commit.h"

#include "calc/core/added_formulas.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "calc/core/span_lookup.h"
#include "calc/core/weld_names.h"
#include "calc/core/zatsu_code.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/line_totals.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_setup.h"
#include "platform/text/short_string.h"

namespace vorn {

namespace {

using platform::text::ShortString;

// The members are references, so a TCommitLists passed around by value still writes to the
// workspace's own lists.
struct TCommitLists {
  TPackedRecordList<TCalcLineRec>& Lines;
  TRecordList<TSubRec>& Subs;
  TRecordList<TBuzaiRec>& Totals;
  TBuzaiRec& Rec;
};

// Receives File's copy of the totals record for misc walls, so that CurBuzaiRec is left to the
// plain ones.
TBuzaiRec CurZatsuBuzaiRec;

TCommitLists PlainLists() {
  TCalcWorkspace& ws = CalcWork();
  return {ws.CalcLineList, ws.SubList, ws.BuzaiList, CurBuzaiRec};
}

// Codes 1 to 3 each have their own three lists. Any other code throws, so callers must have found
// a misc code first, as BulkOpenings_Pass does for its records.
TCommitLists MiscLists() {
  TCalcWorkspace& ws = CalcWork();
  switch (ZatsuCode_Of(ws.CurMemberName.view())) {
    case 1: return {ws.CalcLineListZ1, ws.SubListZ1, ws.BuzaiListZ1, CurZatsuBuzaiRec};
    case 2: return {ws.CalcLineListZ2, ws.SubListZ2, ws.BuzaiListZ2, CurZatsuBuzaiRec};
    case 3: return {ws.CalcLineListZ3, ws.SubListZ3, ws.BuzaiListZ3, CurZatsuBuzaiRec};
    default: throw TCalcError("壁 " + ws.CurMemberName.str() + " は雑部に集計されません。");
  }
}

template <std::size_t N>
void ZeroIfEmpty(ShortString<N>& s) {
  if (s.empty()) s = "0.00";
}

// The row name of the first segment of another plan line that has a wall
// ending at `node`; empty when none has.
std::string CrossingLine(std::int32_t node, std::int32_t ownRow) {
  // PlanMembers is one flat list holding the rows' segments one after another, and s runs through
  // it beside r and k. If row 0 has 3 segments, the first segment of row 1 is member 3. The tests
  // against count stop the walk should the row counts promise more members than there are.
  const TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  std::size_t s = 0;
  const std::size_t count = ws.PlanMembers[f].Count();
  for (std::int32_t r = 0; r < kPlanRowSlots && s < count; ++r) {
    const std::int32_t segs = ws.PlanRowSegs[f][r];
    for (std::int32_t k = 0; k < segs && s < count; ++k, ++s) {
      // The own row is skipped segment by segment rather than as a whole, so that s still advances
      // past its members.
      if (r == ownRow) continue;
      const TCalcMemberRec& m = ws.PlanMembers[f][s];
      const bool arc = m.Kind == 2;
      if (RealNode(arc ? m.WallArcRunStart : m.WallStart) == node || RealNode(arc ? m.WallArcRunEnd : m.WallEnd) == node)
        return ws.PlanLineNames[f][r].str();
    }
  }
  return {};
}

// Kind 1, the footing end in wall_concrete.cpp, shows the side and the name above, as in
// "左端:F1(C1)"; for other kinds both are dropped and the bare name remains.
std::string EndText(const char* side, const ShortString<6>& name, std::int32_t kind, const ShortString<6>& above) {
  if (kind == 1) return side + name.str() + "(" + above.str() + ")";
  return name.str();
}

// Codes without a text give an empty string, and the heading then simply has no case part.
std::string OpeningCaseText(std::int32_t c) {
  switch (c) {
    case 1: return "(腰壁)";
    case 2: return "(垂壁)";
    case 3:
    case 4: return "(袖壁)";
    case 10: return "(腰壁＆垂壁)";
    case 11: return "(両袖壁)";
    default: return {};
  }
}

// Kinds count from 0 in the code and from 1 in the message, so kind 2 is reported as 3. The throw
// keeps the line from being filed.
void BadWallKind(const TCalcLineRec&, TBuzaiRec&, TKindQuantity, std::int32_t kind) {
  throw TCalcError("壁 " + CalcWork().CurMemberName.str() + " の種別 " + std::to_string(kind + 1) +
                   " が正しくありません。");
}

TLineTotalsRules WallRules() {
  TLineTotalsRules rules;
  rules.ZeroFill = true;
  rules.BadKind = BadWallKind;
  return rules;
}

// The totals record is copied last, when it already contains this line's quantities.
void File(const TCommitLists& t, const TBuzaiRec& kept) {
  t.Lines.Add(CurCalcLine);
  t.Subs.Add(CurSubRec);
  t.Rec = kept;
}

void CommitWall(const TCommitLists& t, bool misc) {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TCalcLineRec& line = CurCalcLine;
  ClearUncountedEarth(line, ws.EarthMode);
  line.Name = ws.CurMemberName;
  const std::string heading = WallHeading_Make(true);
  line.Heading = heading;
  TBuzaiRec& kept = BuzaiRec_Of(t.Totals, line.Name.view());
  // kept is a reference into the totals, so this changes the stored record. The count rises by the
  // places, not by one; CommitBulk leaves it alone, since an opening is not another wall.
  kept.MemberCount += ws.PlaceCount;

  const TLstAddPart& add = CurAddPartOf(ws);
  // The concrete below the first-floor slab level goes to the floor's wall
  // kind when it is set apart and the wall's own kind differs.
  const std::int32_t specKind = WallSpecConKind(ws.CalcFloor);
  float below = w.BelowSLVolume;
  if (!(below > 0 && ws.IsKisoConApart && specKind != ws.CurConcKind)) below = 0;
  AddLineToTotals(line, kept, add, ws.CurConcKind, ws.CurKataKind, WallRules(), TSetApart{below, specKind});
  File(t, kept);

  // Misc walls and walls without a slit name add no slit detail. The rest work on a copy, so
  // SlitDetailBuf keeps its memo.
  if (misc || w.SlitDetailBuf.Name.empty()) return;
  TWallSlitLengthTmpRec detail = w.SlitDetailBuf;
  // For wall 7 a memo of exactly "7..." stands for the heading and is replaced by it; any other
  // memo is kept.
  if (detail.Memo.view() == std::to_string(ws.WallSeq) + "...") detail.Memo = heading;
  ws.WallSlitDetails.Add(detail);
}

void CommitBulk(const TCommitLists& t, std::int32_t index, std::string_view openingName) {
  TCalcWorkspace& ws = CalcWork();
  TCalcLineRec& line = CurCalcLine;
  line.Name = ws.CurMemberName;
  line.Heading = "建具一括入力　　No" + std::to_string(index + 1) + "   " + std::string(openingName);
  TBuzaiRec& kept = BuzaiRec_Of(t.Totals, line.Name.view());
  // Concrete and formwork take the same steps: record the kind on the line, turn an empty result
  // into "0.00", then add it to the total. The zero fill has to precede the addition, which reads
  // the result as text.
  auto main = [](ShortString<20>& total, std::int32_t& kind, std::int32_t own, ShortString<10>& result) {
    kind = own;
    ZeroIfEmpty(result);
    AddToTotal(total, result.view());
  };
  main(ConTotalOf(kept, ws.CurConcKind), line.ConKind, ws.CurConcKind, line.ConResult);
  main(KataTotalOf(kept, ws.CurKataKind), line.KataKind, ws.CurKataKind, line.KataResult);
  AddBarLines(line, kept, WallRules(), false);
  File(t, kept);
}

}  // namespace

// RunStartIdx is split into a row and a segment, both from 0 and printed from 1: wall 5 at row 1,
// segment 2 starts "5  [#2.3]". An opening W1 with a count of 3 is appended as "...W1(3)", and a
// count of 1 is not shown.
std::string WallHeading_Make(bool numbered) {
  const TCalcWorkspace& ws = CalcWork();
  const TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  const std::int32_t row = Span_IndexAt(l.RunStartIdx, f);
  const std::int32_t seg = Span_OffsetAt(l.RunStartIdx, f);
  std::string t = numbered ? std::to_string(ws.WallSeq) + "  " : std::string();
  t += "[#" + std::to_string(row + 1) + "." + std::to_string(seg + 1) + "]";
  // A row outside the slots would index past PlanLineNames, so it gets no line name.
  if (row >= 0 && row < kPlanRowSlots) t += ws.PlanLineNames[f][row].str();
  t += ":" + CrossingLine(l.RunStartNode, row) + "～" + CrossingLine(l.RunEndNode, row) + "..";
  t += OpeningCaseText(w.WallOpenType);
  t += "上梁(" + w.LineGirderName.str() + ")/下梁(" + w.LowerGirderName.str() + ")/";
  t += EndText("左端:", l.StNodeName, l.StNodeKind, l.StNodeNameUp) + "/ " +
       EndText("右端:", l.EdNodeName, l.EdNodeKind, l.EdNodeNameUp) + "....";
  for (const TWallOpeningEntry& e : w.WallOpeningList) {
    t += "..." + e.Name.str();
    if (e.Count > 1) t += "(" + std::to_string(e.Count) + ")";
  }
  return platform::text::CutBytes(t, 100);
}

void WallMember_Commit() { CommitWall(PlainLists(), false); }
void WallMemberZatsu_Commit() { CommitWall(MiscLists(), true); }

void BulkOpening_Commit(std::int32_t index, std::string_view openingName) {
  CommitBulk(PlainLists(), index, openingName);
}
void BulkOpeningZatsu_Commit(std::int32_t index, std::string_view openingName) {
  CommitBulk(MiscLists(), index, openingName);
}

}  // namespace vorn
