/*
 * Writes the bar lines of one wall, kind by kind: one function works out the counts per size, and
 * a line function turns each size and count into a formula. The counts come from WallBarRows,
 * where rows 0 and 1 are the vertical face pair, 2 and 3 the horizontal pair, 4 the ties, and 5
 * and 6 the vertical and horizontal taper bars. End bars come from the node records instead and
 * are deducted from the vertical bars. The line functions read WallOpenType and EndOpeningsBoth,
 * which WallOpenType_Set writes; WallBars_Calc does not call it, so it has to run beforehand.
 */
#include "calc/members/wall/wall_bars.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/pitch_count.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "calc/members/wall/wall_opening_bars.h"
#include "calc/members/wall/wall_opening_cuts.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

constexpr char kVertName[] = "縦筋";
constexpr char kHorzName[] = "横筋";
constexpr char kVertTaperName[] = "テーパー部縦筋";
constexpr char kHorzTaperName[] = "テーパー部横筋";
constexpr char kEndName[] = "端部補強筋";
constexpr char kTieName[] = "巾止筋";

std::string Int(std::int32_t n) { return std::to_string(n); }
std::string TimesPlace() { return "*" + Int(CalcWork().PlaceCount); }

// The end bars come off the positions that have bars.
void TakeEndBars(TFaceBars& f, std::int32_t e) {
  std::int32_t* c = f.Count;
  const bool p1 = c[0] > 0, p2 = c[1] > 0, p3 = c[2] > 0, p4 = c[3] > 0;
  if (p1 && p2 && p3 && p4) {
    const std::int32_t q = e / 4;
    c[0] -= q, c[1] -= q, c[2] -= q, c[3] -= e - 3 * q;
  } else if (p1 && p2 && !p3 && !p4) {
    const std::int32_t q = e / 2;
    c[0] -= q, c[1] -= e - q;
  } else if (p1 && !p2 && p3 && !p4) {
    const std::int32_t q = e / 2;
    c[0] -= q, c[2] -= e - q;
  } else if (p1 && p2 && p3 && !p4) {
    const std::int32_t q = e / 3;
    c[0] -= q, c[1] -= q, c[2] -= e - 2 * q;
  } else if (p1 && !p2 && p3 && p4) {
    const std::int32_t q = e / 3;
    c[0] -= q, c[2] -= q, c[3] -= e - 2 * q;
  } else {
    c[0] -= e;
  }
  FaceBars_ClampCounts(f);
}

// Joints of a vertical bar over the floor: the one joint per floor, unless
// the specification leaves it out or the wall has no top or bottom anchorage
// (or, for wall bars, a full-width opening in the middle).
std::int32_t FloorJoint(bool endBars) {
  const TWallWork& w = WallWork();
  if (w.WallNoFloorJoint) return 0;
  if (w.WallOpenType == 1 || w.WallOpenType == 2) return 0;
  if (!endBars && w.WallOpenType == 10) return 0;
  return 1;
}

// One line per size of a single row, equal sizes carrying both counts.
template <typename Line>
void PairLines(TRowBars b, Line line) {
  if (b.Size2 == b.Size1) {
    b.Count1 += b.Count2;
    b.Count2 = 0;
    line(b.Size1, b.Count1);
    return;
  }
  line(b.Size1, b.Count1);
  line(b.Size2, b.Count2);
}

void LessOne(std::int32_t& c) { c = std::max(c - 1, 0); }

}  // namespace

void WallBars_Calc() {
  // Anchorage texts may contain G, so the girder depths must be in place before the first line is
  // evaluated.
  WallBarTerms_Prepare();
  WallVertBars();
  WallHorzBars();
  WallVertTaperBars();
  WallHorzTaperBars();
  WallEndBars();
  WallTieBars();
  OpeningVertBars();
  OpeningHorzBars();
  OpeningDiagBars();
  OpeningUBars();
}

void WallVertBars() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const float l = ws.MemberLength;
  TFaceBars f = WallFace_Bars(0, l);
  const std::int32_t e = WallEndBars_Count();
  // End bars come off before the single bar that WallPitchNoPlusOne removes. With 20 bars in P1,
  // 20 in P3 and 8 end bars, each position drops to 16 and then to 15.
  if (e > 0) TakeEndBars(f, e);
  if (w.WallPitchNoPlusOne)
    for (std::int32_t& c : f.Count) LessOne(c);
  // The anchorage match is decided on the sizes as listed, before FaceBars_Lines merges them.
  FaceBars_Lines(f, VertAnchorsMatch(f), WallVertBarLine);
  WallVertOpeningCuts();
}

void WallVertBarLine(std::int32_t size, std::int32_t count) {
  if (size == 0 || count == 0) return;
  const std::int32_t line = WallBarLine_Begin(kVertName, size);
  const std::string run = WallVertRun(size, count, WallWork().OuterRowFlag != 0, kVertName);
  WallBarLine_CloseOutside(line, size, count, run, true, FloorJoint(false));
}

void WallHorzBars() {
  // Horizontal bars are counted over the wall's height, while each one's length runs along
  // MemberLength.
  TFaceBars f = WallFace_Bars(2, CalcWork().WallHeight);
  FaceBars_Lines(f, HorzAnchorsMatch(f), WallHorzBarLine);
  WallHorzOpeningCuts();
}

void WallHorzBarLine(std::int32_t size, std::int32_t count) {
  if (size == 0 || count == 0) return;
  const TWallWork& w = WallWork();
  const std::int32_t line = WallBarLine_Begin(kHorzName, size);
  const std::int32_t d = BarDia_Number(size);
  const bool outer = w.OuterRowFlag != 0;
  const bool both = w.EndOpeningsBoth == 99;
  // An end with an opening takes the 横筋端部 item instead of a column or wall anchorage: type 4 at
  // the start, type 3 at the far end. WallOpenType can hold only one of these, so 99 in
  // EndOpeningsBoth stands for openings at both ends.
  const TWallTerm s = w.WallOpenType == 4 || both ? WallHorzEnd_Term(d, false) : WallStart_Term(d, outer);
  WallTerm_Tokens(s, size, count, kHorzName);
  const TWallTerm e = w.WallOpenType == 3 || both ? WallHorzEnd_Term(d, true) : WallFar_Term(d, outer);
  WallTerm_Tokens(e, size, count, kHorzName);
  WallBarLine_CloseOutside(line, size, count, s.Text + "+" + N2(CalcWork().MemberLength) + "+" + e.Text, false, 0);
}

void WallVertTaperBars() {
  TWallWork& w = WallWork();
  TRowBars b = WallRow_Bars(w.WallBarRows[5], CalcWork().MemberLength, TRowSplit::Outer);
  if (w.WallPitchNoPlusOne) {
    LessOne(b.Count1);
    LessOne(b.Count2);
  }
  w.OuterRowFlag = 1;
  PairLines(b, WallVertTaperBarLine);
}

void WallVertTaperBarLine(std::int32_t size, std::int32_t count) {
  if (size == 0 || count == 0) return;
  const TWallWork& w = WallWork();
  const std::int32_t line = WallBarLine_Begin(kVertTaperName, size);
  const std::int32_t d = BarDia_Number(size);
  const TWallTerm b = WallBottom_Term(d, true);
  WallTerm_Tokens(b, size, count, kVertTaperName);
  // The bar follows the sloping face, so its length is the hypotenuse of taper height and
  // thickness difference: 0.50 high and 0.10 thicker gives 0.51. The difference is squared, so its
  // sign does not matter.
  const long double dt = static_cast<long double>(w.WallThick2) - LineWork().WallThick1;
  const long double th = w.TaperHeight;
  const float slope = static_cast<float>(std::sqrt(th * th + dt * dt));
  // The taper's own item is read at the bottom, where the taper starts.
  const TWallTerm t = WallItem_Term(kWallTaperVert, d, 2);
  WallTerm_Tokens(t, size, count, kVertTaperName);
  WallBarLine_CloseInside(line, size, count, b.Text + "+" + N2(slope) + "+" + t.Text, true, 0);
}

void WallHorzTaperBars() {
  TWallWork& w = WallWork();
  w.OuterRowFlag = 1;
  PairLines(WallRow_Bars(w.WallBarRows[6], w.TaperHeight, TRowSplit::Outer), WallHorzTaperBarLine);
}

void WallHorzTaperBarLine(std::int32_t size, std::int32_t count) {
  if (size == 0 || count == 0) return;
  const std::int32_t line = WallBarLine_Begin(kHorzTaperName, size);
  const std::int32_t d = BarDia_Number(size);
  const TWallTerm s = WallStart_Term(d, true);
  WallTerm_Tokens(s, size, count, kHorzTaperName);
  const TWallTerm e = WallFar_Term(d, true);
  WallTerm_Tokens(e, size, count, kHorzTaperName);
  // Both ends keep their normal outer anchorage whatever the opening type, unlike the bars of
  // WallHorzBarLine.
  WallBarLine_CloseInside(line, size, count, s.Text + "+" + N2(CalcWork().MemberLength) + "+" + e.Text, false, 0);
}

void WallEndBars() {
  TWallWork& w = WallWork();
  // Summing by size across all records gives one line per size, in ascending order. Two records
  // with 4 bars of size 13 each become one line of 8.
  std::map<std::int32_t, std::int32_t> sums;
  for (const TFszIronRec& r : w.WallEndIronList) {
    if (r.Bar1 >= 1 && r.Bar1 <= 100) sums[r.Bar1] += r.Count1;
    if (r.Bar2 >= 1 && r.Bar2 <= 100) sums[r.Bar2] += r.Count2;
  }
  w.OuterRowFlag = 1;
  for (const auto& [size, count] : sums) WallEndBarLine(size, count);
}

void WallEndBarLine(std::int32_t size, std::int32_t count) {
  if (size == 0 || count == 0) return;
  const std::int32_t line = WallBarLine_Begin(kEndName, size);
  const std::string run = WallVertRun(size, count, true, kEndName);
  // End bars keep the floor joint under open type 10, where wall bars lose it.
  WallBarLine_CloseInside(line, size, count, run, true, FloorJoint(true));
}

std::int32_t WallEndBars_Count() {
  std::int32_t e = 0;
  for (const TFszIronRec& r : WallWork().WallEndIronList) e += r.Count1 + r.Count2;
  return e;
}

void WallTieBars() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLstBarRow& row = w.WallBarRows[4];
  if (row.DiaCount == 0) return;
  TRowBars b{row.Dia1, 0, row.Dia2, 0};
  if (row.Mode == kRowModeCount) {
    b.Count1 = row.Value1;
    b.Count2 = row.Value2;
  } else if (row.Mode == kRowModePitch) {
    // One row and one column fewer than the pitch counts carry ties: 16 over the height and 21
    // along the length give 15 * 20 = 300. Value1 is the pitch in both directions.
    const std::int32_t n =
        (Honsu_ByPitch(ws.WallHeight, row.Value1) - 1) * (Honsu_ByPitch(ws.MemberLength, row.Value1) - 1);
    b = WallRow_Split(row, n, TRowSplit::Outer);
  }
  PairLines(b, [&](std::int32_t size, std::int32_t count) {
    // The tie length has to be stored before the line is written, because both the opening share
    // and the deduction text read it.
    w.TieLengthTotal = static_cast<float>(static_cast<long double>(count) * LineWork().WallThick1);
    WallTieBarLine(size, count);
  });
}

void WallTieBarLine(std::int32_t size, std::int32_t count) {
  if (size == 0 || count == 0) return;
  const TCalcWorkspace& ws = CalcWork();
  const TWallWork& w = WallWork();
  const std::int32_t line = WallBarLine_Begin(kTieName, size);
  // This call also fills OpeningAreaTotal, which the deduction needs; its result only decides
  // whether a deduction is written. With 300 ties in a 0.2 wall the tie length is 60, and a 2.00
  // opening in a 15.00 face takes off 60 * 2 / 15 = 8, leaving 52.
  const float r = WallOpeningArea_Sum();
  std::string formula = N3(LineWork().WallThick1) + "*" + Int(count);
  if (r > 0)
    formula += "-" + N2(w.TieLengthTotal) + "*" + N2(w.OpeningAreaTotal) + "/" +
               N2(static_cast<long double>(ws.MemberLength) * ws.WallHeight);
  BarLine_Finish(line, formula, TimesPlace());
}

float WallOpeningArea_Sum() {
  const TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const bool small = ws.IsOpenLackMinus != 0;
  const long double face = static_cast<long double>(ws.MemberLength) * ws.WallHeight;
  long double total = 0, r = 0;
  for (const TWallOpeningEntry& e : w.WallOpeningList) {
    float a = OpeningArea_Calc(e.Name.view(), e.Position);
    // The limit applies to a single opening, not to its total: two openings of 0.4 m² are both
    // left out, although together they make 0.8.
    if (a < 0.5f && !small) a = 0;
    total += static_cast<long double>(a) * e.Count;
    // A wall without length or height has no face to divide by; its openings still add to the
    // total area but give no share.
    if (face != 0) r += a / face * w.TieLengthTotal * e.Count;
  }
  w.OpeningAreaTotal = static_cast<float>(total);
  return static_cast<float>(r);
}

void WallOpenType_Set() {
  TWallWork& w = WallWork();
  w.WallOpenType = 0;
  bool start = false, far = false;
  // The last opening with a listed position decides WallOpenType, whereas the start and far flags
  // are collected over the whole list, so their order does not matter. Only the last two digits of
  // the position count, so 113 is treated as 13.
  for (const TWallOpeningEntry& e : w.WallOpeningList) {
    switch (e.Position % 100) {
      case 10: w.WallOpenType = 2; break;
      case 11: w.WallOpenType = 10; break;
      case 12: w.WallOpenType = 1; break;
      case 13: w.WallOpenType = 4, start = true; break;
      case 14: w.WallOpenType = 11; break;
      case 15: w.WallOpenType = 3, far = true; break;
      default: break;
    }
  }
  w.EndOpeningsBoth = start && far ? 99 : 0;
  // The name is checked last so that a PW wall gets type 1 whatever its openings say, and with it
  // neither a top anchorage term nor a floor joint.
  const std::string_view name = CalcWork().CurMemberName.view();
  if (name.size() >= 2 && (name[0] == 'P' || name[0] == 'p') && (name[1] == 'W' || name[1] == 'w'))
    w.WallOpenType = 1;
}

}  // namespace vorn
