/*
 * Supplies the pieces wall bar lines are built from: counts taken from list rows, anchorage and
 * lap terms evaluated from the wall specification, and the closing of a line's formula. A line
 * follows a fixed order: WallBarLine_Begin opens it and puts the size's grade in the workspace,
 * the term functions evaluate texts at that grade, and a Close function adds the joints and
 * finishes it. Much of this passes through shared state instead of arguments, such as CurShiyoRow,
 * BarEndNo and EndVarC in the workspace and OuterRowFlag in the wall work. A term requested before
 * its line has begun is read at whatever grade was set last.
 */
#include "calc/members/wall/wall_bar_rules.h"

#include <algorithm>

#include "app/pitch_count.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/core/kikaku_find.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_lookups.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

// The taper item has a field of its own. Other item numbers index Anchor directly, so TWallItem
// and that array must keep the same order.
const TShiyoText& Item(int item) {
  const TShiyoWRec& r = WallGradeSpec();
  return item == kWallTaperVert ? r.ExtraTaperVert : r.Anchor[item];
}

// Each inner item directly follows its outer one, so adding 1 selects it: 4 or 5 with a lower
// girder, 6 or 7 without.
int BottomItem(bool outer) {
  const bool girder = !WallWork().LowerGirderName.empty();
  return (girder ? kWallBottomGirderOuter : kWallBottomSlabOuter) + (outer ? 0 : 1);
}
int TopItem(bool outer) {
  const bool girder = !WallWork().LineGirderName.empty();
  return (girder ? kWallTopGirderOuter : kWallTopSlabOuter) + (outer ? 0 : 1);
}
// Each end is judged by its own node name, so one wall can take the column item at the start and
// the wall item at the far end.
int EndItem(bool farEnd, bool outer) {
  const TLineMemberWork& l = LineWork();
  const bool column = !(farEnd ? l.EdNodeName : l.StNodeName).empty();
  return (column ? kWallColumnOuter : kWallWallOuter) + (outer ? 0 : 1);
}

// True when, at the grade of some size present, the outer and inner texts of
// either item pair differ.
bool AnchorsDiffer(const TFaceBars& face, int outer1, int outer2) {
  const TSpecRecordCache& spec = SpecCacheOf(CalcWork());
  for (std::int32_t size : face.Size) {
    // Only the size is tested, so a size whose count is 0 still takes part in the comparison.
    if (size <= 0) continue;
    const TShiyoWRec& r = spec.ShiyoRow[std::clamp(Kikaku_Find(kShiyoPageW, size), 0, 9)].W;
    if (r.Anchor[outer1].view() != r.Anchor[outer1 + 1].view()) return true;
    if (r.Anchor[outer2].view() != r.Anchor[outer2 + 1].view()) return true;
  }
  return false;
}

}  // namespace

TRowBars WallRow_Split(const TLstBarRow& row, std::int32_t n, TRowSplit split) {
  TRowBars b;
  b.Size1 = row.Dia1;
  b.Size2 = row.Dia2;
  if (row.DiaCount == 1) {
    b.Count1 = n;
  } else if (row.DiaCount == 2) {
    // The half rounds down: 7 bars become 4 and 3 on an outer row but 3 and 4 on an inner one. The
    // odd bar thus goes to opposite sizes, and a face pair with the same sizes ends at 7 each.
    const std::int32_t half = n / 2;
    b.Count1 = split == TRowSplit::Outer ? n - half : half;
    b.Count2 = split == TRowSplit::Outer ? half : n - half;
  }
  return b;
}

TRowBars WallRow_Bars(const TLstBarRow& row, float length, TRowSplit split, std::int32_t less) {
  if (row.DiaCount == 0) return TRowBars{row.Dia1, 0, row.Dia2, 0};
  if (row.Mode == kRowModeCount) return TRowBars{row.Dia1, row.Value1, row.Dia2, row.Value2};
  // `less` comes off before the split and only in pitch mode. A short length can leave the result
  // negative, so callers have to clamp or skip such counts.
  if (row.Mode == kRowModePitch) return WallRow_Split(row, Honsu_ByPitch(length, row.Value1) - less, split);
  return TRowBars{row.Dia1, 0, row.Dia2, 0};
}

TFaceBars FaceBars_Of(const TRowBars& outer, const TRowBars& inner) {
  TFaceBars f;
  f.Size[0] = outer.Size1;
  f.Count[0] = outer.Count1;
  f.Size[1] = outer.Size2;
  f.Count[1] = outer.Count2;
  f.Size[2] = inner.Size1;
  f.Count[2] = inner.Count1;
  f.Size[3] = inner.Size2;
  f.Count[3] = inner.Count2;
  return f;
}

TFaceBars WallFace_Bars(int outerRow, float length, std::int32_t less) {
  const TWallWork& w = WallWork();
  return FaceBars_Of(WallRow_Bars(w.WallBarRows[outerRow], length, TRowSplit::Outer, less),
                     WallRow_Bars(w.WallBarRows[outerRow + 1], length, TRowSplit::Inner, less));
}

// The earlier position receives the bars, so merged inner bars are written with the outer tables.
// Sizes 13, 16, 13, 16 with counts 4, 3, 3, 4 end as 7 of 13 in P1 and 7 of 16 in P2, with P3 and
// P4 emptied to 0.
void FaceBars_Merge(TFaceBars& face) {
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      if (face.Size[a] != face.Size[b]) continue;
      face.Count[a] += face.Count[b];
      face.Size[b] = 0;
      face.Count[b] = 0;
    }
  }
}

void FaceBars_ClampCounts(TFaceBars& face) {
  for (std::int32_t& c : face.Count) c = std::max(c, 0);
}

void FaceBars_Lines(TFaceBars& face, bool merge, const std::function<void(std::int32_t, std::int32_t)>& line) {
  if (merge) FaceBars_Merge(face);
  FaceBars_ClampCounts(face);
  for (int p = 0; p < 4; ++p) {
    // The callback receives only size and count, so the flag has to be set before each call for it
    // to choose outer or inner items. After the loop it keeps the inner value of P4, which is why
    // single-row lines set it again themselves.
    WallWork().OuterRowFlag = TFaceBars::IsOuter(p);
    line(face.Size[p], face.Count[p]);
  }
}

bool VertAnchorsMatch(const TFaceBars& face) { return !AnchorsDiffer(face, BottomItem(true), TopItem(true)); }

bool HorzAnchorsMatch(const TFaceBars& face) {
  return !AnchorsDiffer(face, EndItem(false, true), EndItem(true, true));
}

// WallBarGrade_Set stores the found row unclamped, so the limit to 0..9 is applied on reading to
// stay within the table.
const TShiyoWRec& WallGradeSpec() {
  TCalcWorkspace& ws = CalcWork();
  return SpecCacheOf(ws).ShiyoRow[std::clamp(ws.CurShiyoRow, 0, 9)].W;
}

// BarEndNo must be set before the evaluation, because G is resolved during it. The tokens are
// copied out straight afterwards, as they belong to this evaluation only. Value keeps the
// evaluated number, while Text holds the rounded form that goes into formulas.
TWallTerm WallItem_Term(int item, std::int32_t diameter, std::int32_t side) {
  TCalcWorkspace& ws = CalcWork();
  ws.BarEndNo = side;
  TWallTerm t;
  t.Value = BarLenFormula_Eval(Item(item).view(), diameter);
  // A G of a later term must not take this girder's depth.
  ws.BarEndNo = 0;
  t.Tokens = ws.NTokenText.str();
  t.Text = N2(t.Value);
  return t;
}

TWallTerm WallBottom_Term(std::int32_t diameter, bool outer) { return WallItem_Term(BottomItem(outer), diameter, 2); }
TWallTerm WallTop_Term(std::int32_t diameter, bool outer) { return WallItem_Term(TopItem(outer), diameter, 1); }

TWallTerm WallStart_Term(std::int32_t diameter, bool outer) {
  // C stays set after the call. Each horizontal term writes the depth of its own end first, so
  // start and far terms can be asked for in either order.
  CalcWork().EndVarC = LineWork().SupportDepthSt;
  return WallItem_Term(EndItem(false, outer), diameter);
}

TWallTerm WallFar_Term(std::int32_t diameter, bool outer) {
  CalcWork().EndVarC = LineWork().SupportDepthEd;
  return WallItem_Term(EndItem(true, outer), diameter);
}

TWallTerm WallHorzEnd_Term(std::int32_t diameter, bool farEnd) {
  CalcWork().EndVarC = farEnd ? LineWork().SupportDepthEd : LineWork().SupportDepthSt;
  return WallItem_Term(kWallHorzEnd, diameter);
}

void WallTerm_Tokens(const TWallTerm& term, std::int32_t size, std::int32_t count, std::string_view lineName,
                     std::string_view member) {
  if (term.Tokens.empty()) return;
  const TCalcWorkspace& ws = CalcWork();
  Honsu_Add(member.empty() ? ws.CurMemberName.view() : member, size, count, lineName, term.Tokens);
}

bool IsPressureWallName(std::string_view name) {
  // Only the first two letters count, so EW20 passes as well as ew.
  return name.size() >= 2 && (name[0] == 'E' || name[0] == 'e') && (name[1] == 'W' || name[1] == 'w');
}

TWallJoints WallJoints_Of(std::int32_t size, float length, bool vertical, std::int32_t added) {
  const TShiyoWRec& r = WallGradeSpec();
  std::uint8_t welded = 0;
  TWallJoints j;
  // `added` goes on top of the joints the length requires, so a floor joint counts even for a bar
  // short enough to need none.
  j.Count = Joint_Count(size, r.WeldFrom, welded, length) + added;
  j.Welded = welded != 0;
  if (j.Welded) {
    j.Lap = "0.00";
  } else {
    const bool pressure = IsPressureWallName(CalcWork().CurMemberName.view());
    const TShiyoText& lap = pressure ? (vertical ? r.LapPressureVert : r.LapPressureHorz)
                                     : (vertical ? r.LapOrdinaryVert : r.LapOrdinaryHorz);
    j.Lap = N2(BarLenFormula_Eval(lap.view(), BarDia_Number(size)));
  }
  return j;
}

void WallBarGrade_Set(std::int32_t size) {
  TCalcWorkspace& ws = CalcWork();
  ws.CurShiyoPage = kShiyoPageW;
  ws.CurShiyoRow = Kikaku_Find(kShiyoPageW, size);
}

std::int32_t WallBarLine_Begin(std::string_view name, std::int32_t size) {
  const std::int32_t line = BarLine_Begin(name, size);
  WallBarGrade_Set(size);
  return line;
}

// The run keeps three terms whatever the opening type. Type 2 with a height of 3.00 and a top term
// of 0.40 gives "0.00+3.00+0.40", and only the top term's tokens are recorded.
std::string WallVertRun(std::int32_t size, std::int32_t count, bool outer, std::string_view lineName) {
  const TWallWork& w = WallWork();
  const std::int32_t d = BarDia_Number(size);
  std::string b = "0.00", t = "0.00";
  if (w.WallOpenType != 2) {
    const TWallTerm term = WallBottom_Term(d, outer);
    WallTerm_Tokens(term, size, count, lineName);
    b = term.Text;
  }
  const std::string h = N2(CalcWork().WallHeight);
  if (w.WallOpenType != 1) {
    const TWallTerm term = WallTop_Term(d, outer);
    WallTerm_Tokens(term, size, count, lineName);
    t = term.Text;
  }
  return b + "+" + h + "+" + t;
}

void WallBarLine_CloseOutside(std::int32_t line, std::int32_t size, std::int32_t count, std::string run,
                              bool vertical, std::int32_t added, TLapTerm when) {
  // The joint length is calculated from the run's text, so it rests on the same rounded terms the
  // formula shows.
  const TWallJoints j = WallJoints_Of(size, static_cast<float>(CalcFormulaValue(run)), vertical, added);
  // The weld count covers all bars in all places: 2 joints, 10 bars and 3 places give 60.
  if (j.Welded) CurCalcLine.BarJoints[line] = std::to_string(j.Count * count * CalcWork().PlaceCount);
  const bool lap = when == TLapTerm::Always || (j.Count >= 1 && (when == TLapTerm::WithJoints || j.Lap != "0.00"));
  if (lap) run += "+" + j.Lap + "*" + std::to_string(j.Count);
  BarLine_Finish(line, run, CountTimesPlace(count));
}

void WallBarLine_CloseInside(std::int32_t line, std::int32_t size, std::int32_t count, const std::string& run,
                             bool vertical, std::int32_t added) {
  const TWallJoints j = WallJoints_Of(size, static_cast<float>(CalcFormulaValue(run)), vertical, added);
  if (j.Welded) CurCalcLine.BarJoints[line] = std::to_string(j.Count * count * CalcWork().PlaceCount);
  // The lap term is written even for 0 joints. The count already multiplies inside the brackets,
  // as in "(0.50+3.00+0.40+0.60*1)*8", so the quantity carries PlaceCount alone; adding the count
  // there would apply it twice.
  BarLine_Finish(line, "(" + run + "+" + j.Lap + "*" + std::to_string(j.Count) + ")*" + std::to_string(count),
                       "*" + std::to_string(CalcWork().PlaceCount));
}

void WallBarTerms_Prepare() {
  TCalcWorkspace& ws = CalcWork();
  const TWallWork& w = WallWork();
  ws.WallEndG1 = GirderDepth_Of(w.LineGirderName.view());
  ws.WallEndG2 = GirderDepth_Of(w.LowerGirderName.view());
  ws.BarEndNo = 0;
}

}  // namespace vorn
