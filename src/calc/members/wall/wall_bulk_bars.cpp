/*
 * Writes two groups of lines for a bulk opening: negative lines that take wall bars and ties out
 * again, and reinforcement lines from an opening record. The cuts count from the same list rows as
 * the wall's own bars, less a margin, and put a minus before the length. The reinforcement
 * functions go through RecordBars, which looks up the first entry of WallOpeningList and sets the
 * name the lines carry, so that list must not be empty.
 */
#include "calc/members/wall/wall_bulk_bars.h"

#include <algorithm>
#include <string>

#include "app/pitch_count.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "calc/members/wall/wall_bulk_openings.h"
#include "calc/members/wall/wall_opening_bars.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

std::string TimesPlace() { return "*" + std::to_string(CalcWork().PlaceCount); }

// A cut line: "-" + length + "*" + count, the count inside the formula.
void CutLine(const char* name, std::int32_t size, std::int32_t count, const std::string& length) {
  // Negative counts reach this point from FaceCuts, which does not clamp them, and are dropped
  // with the zeros.
  if (size == 0 || count <= 0) return;
  const std::int32_t line = WallBarLine_Begin(name, size);
  BarLine_Finish(line, "-" + length + "*" + std::to_string(count), TimesPlace());
}

void FaceCuts(int outerRow, float across, void (*line)(std::int32_t, std::int32_t)) {
  // In pitch mode each row cuts 2 bars fewer than it counts: 21 bars leave 19, split 10 and 9 on
  // an outer row with two sizes. Rows with entered counts are cut in full.
  TFaceBars f = WallFace_Bars(outerRow, across, 2);
  // Equal sizes can be merged without comparing anchorages, because a cut line has no anchorage
  // term and its length is the same on both faces.
  FaceBars_Merge(f);
  for (int p = 0; p < 4; ++p) line(f.Size[p], f.Count[p]);
}

// The record's bars of one direction, equal sizes carrying both counts, at
// the record's opening.
template <typename Line>
void RecordBars(const TEasyTateguRec& rec, const TEasyBarSet& set, Line line) {
  TWallWork& w = WallWork();
  const TWallOpeningEntry& e = w.WallOpeningList.front();
  // The lookup and the name must come before the line calls, which receive only size and count.
  // The name is taken from the record, not from the opening entry.
  OpeningType_Lookup(e.Name.view(), e.Position);
  w.CurLineOpening = rec.Name.str();
  if (set.Bar1 == set.Bar2) {
    line(set.Bar1, set.Count1 + set.Count2);
    return;
  }
  line(set.Bar1, set.Count1);
  line(set.Bar2, set.Count2);
}

}  // namespace

// Vertical bars are counted along the length and cut by the height; the horizontal cuts swap the
// two.
void BulkVertBarCuts() { FaceCuts(0, CalcWork().MemberLength, BulkVertBarCutLine); }

void BulkVertBarCutLine(std::int32_t size, std::int32_t count) {
  CutLine("縦筋", size, count, N2(CalcWork().WallHeight));
}

void BulkHorzBarCuts() { FaceCuts(2, CalcWork().WallHeight, BulkHorzBarCutLine); }

void BulkHorzBarCutLine(std::int32_t size, std::int32_t count) {
  CutLine("横筋", size, count, N2(CalcWork().MemberLength));
}

void BulkTieCuts() {
  const TCalcWorkspace& ws = CalcWork();
  const TLstBarRow& row = WallWork().WallBarRows[4];
  if (row.DiaCount == 0) return;
  TRowBars b{row.Dia1, 0, row.Dia2, 0};
  if (row.Mode == kRowModeCount) {
    b.Count1 = row.Value1 - 1;
    b.Count2 = row.Value2 - 1;
  } else if (row.Mode == kRowModePitch) {
    // Four rows and columns of ties stand round the opening; an opening
    // narrower than that cuts none in its direction.
    const std::int32_t down = std::max(Honsu_ByPitch(ws.WallHeight, row.Value1) - 4, 0);
    // Each direction is held at 0 before multiplying, since two negative numbers would give a
    // positive count: -1 * -2 would cut 2 ties. With 16 and 21 counted, 12 * 17 = 204 ties are
    // cut.
    const std::int32_t across = std::max(Honsu_ByPitch(ws.MemberLength, row.Value1) - 4, 0);
    b = WallRow_Split(row, down * across, TRowSplit::Outer);
  }
  if (b.Size2 == b.Size1) {
    b.Count1 += b.Count2;
    b.Count2 = 0;
  }
  BulkTieCutLine(b.Size1, std::max(b.Count1, 0));
  BulkTieCutLine(b.Size2, std::max(b.Count2, 0));
}

void BulkTieCutLine(std::int32_t size, std::int32_t count) {
  CutLine("巾止筋", size, count, N3(LineWork().WallThick1));
}

void BulkOpeningVertBars(const TEasyTateguRec& rec) {
  const std::int32_t c = WallWork().WallOpeningList.front().Position;
  RecordBars(rec, rec.Vertical, [&](std::int32_t size, std::int32_t n) {
    BulkOpeningVertBarLine(size, n, c, rec.LengthType.view());
  });
}

void BulkOpeningVertBarLine(std::int32_t size, std::int32_t n, std::int32_t c, std::string_view lengthType) {
  if (size == 0 || n == 0) return;
  const TCalcWorkspace& ws = CalcWork();
  const TWallWork& w = WallWork();
  const std::string name = w.CurLineOpening + "/縦補強";
  const std::int32_t line = WallBarLine_Begin(name, size);
  std::string run;
  // Type "1" spans the opening with an anchorage at both ends. Other types run the floor's whole
  // KaiDaka value, with no anchorage and so no tokens to record.
  if (lengthType == "1") {
    const TWallTerm a = WallItem_Term(kWallOpenVert, BarDia_Number(size));
    WallTerm_Tokens(a, size, n, name);
    run = OpeningBarSpan(w.OpeningB) + "+" + a.Text + "*2";
  } else {
    // A floor index outside 0..299 gives a length of 0 instead of a read beyond the range.
    run = N2(ws.CalcFloor >= 0 && ws.CalcFloor < 300 ? Bukken.KaiDaka[ws.CalcFloor] : 0.0f);
  }
  // A full-height opening always gets the joint of the floor; "2" asks for it.
  const std::int32_t added = c > 12 || lengthType == "2" ? 1 : 0;
  // The lap term is written even when there is no joint, then multiplied by 0.
  WallBarLine_CloseOutside(line, size, n, run, true, added, TLapTerm::Always);
}

void BulkOpeningHorzBars(const TEasyTateguRec& rec) { RecordBars(rec, rec.Horizontal, BulkOpeningHorzBarLine); }

void BulkOpeningHorzBarLine(std::int32_t size, std::int32_t n) {
  if (size == 0 || n == 0) return;
  const TWallWork& w = WallWork();
  const std::string name = w.CurLineOpening + "/横補強";
  const std::int32_t line = WallBarLine_Begin(name, size);
  const TWallTerm a = WallItem_Term(kWallOpenHorz, BarDia_Number(size));
  WallTerm_Tokens(a, size, n, name);
  WallBarLine_CloseOutside(line, size, n, OpeningBarSpan(w.OpeningA) + "+" + a.Text + "*2", false, 0,
                           TLapTerm::Always);
}

void BulkOpeningDiagBars(const TEasyTateguRec& rec) { RecordBars(rec, rec.Diagonal, BulkOpeningDiagBarLine); }

void BulkOpeningDiagBarLine(std::int32_t size, std::int32_t n) {
  if (size == 0 || n == 0) return;
  const std::string name = WallWork().CurLineOpening + "/斜補強";
  const std::int32_t line = WallBarLine_Begin(name, size);
  const TWallTerm a = WallItem_Term(kWallOpenDiag, BarDia_Number(size));
  WallTerm_Tokens(a, size, n, name);
  // A diagonal bar consists of its two anchorage terms alone, so it has no span and no joints and
  // is finished directly instead of through a Close function.
  BarLine_Finish(line, a.Text + "*2", CountTimesPlace(n));
}

}  // namespace vorn
