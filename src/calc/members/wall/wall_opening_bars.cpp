/*
 * Lays the reinforcement lines at the openings of the wall in hand. For vertical, horizontal and
 * diagonal bars, one bar row of the wall is run over the opening list: each opening is looked up,
 * which puts its sizes into the shared wall work, its position gives a multiplier, and the line
 * functions read those sizes back while building the length formula. U-bars go another way: the
 * perimeter calculation fills the side lengths, and the wall specification gives size, pitch and
 * length. Both ways need the lookup of the current opening to have run just before.
 */
#include "calc/members/wall/wall_opening_bars.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/pitch_count.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/members/wall/wall_openings.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

// The opening in hand's line name: its name and the part.
std::string LineName(std::string_view suffix) { return WallWork().CurLineOpening + std::string(suffix); }

// The opening bars of list row `row`, per entry: size 1 with value 1 (and
// value 2 when the sizes are equal), size 2 with value 2, times the
// entry's count and the position's multiplier.
template <typename Line>
void EachOpening(int row, std::int32_t (*times)(std::int32_t), Line line) {
  TWallWork& w = WallWork();
  const TLstBarRow& r = w.WallBarRows[row];
  for (const TWallOpeningEntry& e : std::vector<TWallOpeningEntry>(w.WallOpeningList)) {
    // The lookup has to come before the line calls, which take the opening's width and height from
    // the wall work.
    OpeningType_Lookup(e.Name.view(), e.Position);
    w.CurLineOpening = e.Name.str();
    // The hundreds of a position are a suffix length, so the last two digits alone choose the
    // multiplier. For vertical bars, 3 openings at position 205 count as at 5: h = 2 * 3 = 6, and
    // values 2 and 1 of one size make 6 * 3 = 18 bars on one line.
    const std::int32_t h = times(e.Position % 100) * e.Count;
    const bool same = r.Dia2 == r.Dia1;
    // The whole position is passed on, because the vertical line still tests for codes of 100 and
    // more.
    line(r.Dia1, h * (r.Value1 + (same ? r.Value2 : 0)), e.Position);
    if (!same) line(r.Dia2, h * r.Value2, e.Position);
  }
}

bool OneOf(std::int32_t v, std::initializer_list<std::int32_t> set) {
  for (std::int32_t s : set)
    if (v == s) return true;
  return false;
}

// Whether the opening in hand takes U-bars by how it was given.
bool TakesUBars() {
  const TWallWork& w = WallWork();
  if (w.UBarMode == 2) return false;
  static constexpr int kModeChar[5] = {1, 0, 2, 3, 4};  // by OpeningSourceKind
  if (w.OpeningSourceKind < 0 || w.OpeningSourceKind > 4) return false;
  // The source kind picks one character of the mode text, with kinds 0 and 1 swapped: kind 0 reads
  // the second character. A text too short for the kind means no U-bars.
  const std::string_view modes = w.UBarOpenModes.view();
  const std::size_t i = static_cast<std::size_t>(kModeChar[w.OpeningSourceKind]);
  return i < modes.size() && modes[i] == '1';
}

// One pass of U-bars (vertical or horizontal sides) of opening entry `e`.
void UBarPass(const TWallOpeningEntry& e, bool vertical) {
  TWallWork& w = WallWork();
  const TShiyoWRec& spec = SpecCacheOf(CalcWork()).ShiyoRow[9].W;
  const TLstBarRow& row = w.WallBarRows[vertical ? 0 : 2];
  std::string sizeText((vertical ? spec.UBarVertDia : spec.UBarHorzDia).view());
  std::string pitchText((vertical ? spec.UBarVertPitch : spec.UBarHorzPitch).view());
  const std::string lengthText((vertical ? spec.UBarVertLength : spec.UBarHorzLength).view());
  // "*" borrows the size from the wall's own bar row; two sizes are joined by a dot and split
  // again below.
  if (sizeText == "*") {
    sizeText = BarNames[std::clamp(row.Dia1, 0, 100)].str();
    if (row.Dia2 != 0) sizeText += "." + BarNames[std::clamp(row.Dia2, 0, 100)].str();
  }
  // A row entered as a count has no pitch to lend, so it becomes 0 and lays no bars.
  if (pitchText == "*") pitchText = row.Mode == kRowModeCount ? "0" : std::to_string(row.Value1);
  if (sizeText.empty() || pitchText.empty()) return;

  const std::size_t dot = sizeText.find('.');
  std::int32_t size[2] = {BarSize_IndexOf(sizeText.substr(0, dot)),
                          dot == std::string::npos ? 0 : BarSize_IndexOf(sizeText.substr(dot + 1))};
  // A pitch that is no whole number lays no bars, as a pitch of 0 does.
  std::int64_t pitch = 0;
  if (!ParseInteger(pitchText, pitch) || pitch < INT32_MIN || pitch > INT32_MAX) pitch = 0;
  std::int32_t count[2] = {0, 0};
  if (pitch != 0) {
    std::int32_t t = 0;
    for (int k = 0; k < 4; ++k) {
      // Entries 0 to 3 are the vertical sides, 4 to 7 the horizontal ones. Each is counted by
      // itself, and a side set to 0 because it lies on the wall's edge gets no bars.
      const float side = w.UBarSideLengths[(vertical ? 0 : 4) + k];
      if (side > 0) t += Honsu_ByPitch(side, static_cast<std::int32_t>(pitch));
    }
    // Of 7 bars in two sizes the second takes 3 and the first the remaining 4, so the total is
    // kept.
    count[1] = size[1] > 0 ? t / 2 : 0;
    count[0] = t - count[1];
  } else {
    size[0] = size[1] = 0;
  }
  const std::string name = e.Name.str() + (vertical ? "/縦辺コ型補強" : "/横辺コ型補強");
  for (int k = 0; k < 2; ++k) {
    if (size[k] <= 0) continue;
    const std::int32_t line = WallBarLine_Begin(name, size[k]);
    TWallTerm term;
    term.Value = BarLenFormula_Eval(lengthText, BarDia_Number(size[k]));
    term.Tokens = CalcWork().NTokenText.str();
    WallTerm_Tokens(term, size[k], count[k], name);
    BarLine_Finish(line, N2(term.Value), "*" + std::to_string(count[k]) + "*" + std::to_string(e.Count));
  }
}

}  // namespace

std::string OpeningBarSpan(float size) {
  const TWallWork& w = WallWork();
  return N2(w.OpeningShape == 15 ? static_cast<long double>(w.OpeningA) * 2 : size);
}

// Two sides less those on the wall's edge: position 5 keeps both, 1 keeps one, and 10 to 12, which
// span the whole width, keep none. Unlisted codes give 0.
std::int32_t OpeningVert_Times(std::int32_t c) {
  if (OneOf(c, {1, 3, 4, 6, 7, 9, 13, 15})) return 1;
  if (OneOf(c, {2, 5, 8, 14})) return 2;
  return 0;
}

// The same rule for the sides below and above: 5 keeps both, 2 keeps one, and 13 to 15, which span
// the whole height, keep none.
std::int32_t OpeningHorz_Times(std::int32_t c) {
  if (OneOf(c, {1, 2, 3, 7, 8, 9, 10, 12})) return 1;
  if (OneOf(c, {4, 5, 6, 11})) return 2;
  return 0;
}

// A corner counts only where both sides meeting there are free of the wall's edge: four at 5, two
// at 2, one at 1, none from 10 on.
std::int32_t OpeningDiag_Times(std::int32_t c) {
  if (OneOf(c, {1, 3, 7, 9})) return 1;
  if (OneOf(c, {2, 4, 6, 8})) return 2;
  if (c == 5) return 4;
  return 0;
}

void OpeningVertBars() { EachOpening(7, OpeningVert_Times, OpeningVertBarLine); }
void OpeningHorzBars() { EachOpening(8, OpeningHorz_Times, OpeningHorzBarLine); }
void OpeningDiagBars() {
  EachOpening(9, OpeningDiag_Times, [](std::int32_t size, std::int32_t n, std::int32_t) { OpeningDiagBarLine(size, n); });
}

void OpeningVertBarLine(std::int32_t size, std::int32_t n, std::int32_t c) {
  if (size == 0 || n == 0) return;
  const TWallWork& w = WallWork();
  const std::string name = LineName("/縦補強");
  const std::int32_t line = WallBarLine_Begin(name, size);
  const bool fullHeight = c >= 100 || w.OpenVertFullHeight;
  std::string run;
  if (fullHeight) {
    run = WallVertRun(size, n, true, name);
  } else {
    const TWallTerm a = WallItem_Term(kWallOpenVert, BarDia_Number(size));
    WallTerm_Tokens(a, size, n, name);
    // An opening 2 m high with a term text of 0.40 gives "2.00+0.40*2", one anchorage at either
    // end.
    run = OpeningBarSpan(w.OpeningB) + "+" + a.Text + "*2";
  }
  // Positions 13 to 15 reach from the bottom to the top of the wall, so their bars count as
  // passing the floor just as full-height ones do.
  const bool floorJoint = (c % 100 > 12 || fullHeight) && w.WallOpenType != 1 && !w.WallNoFloorJoint;
  WallBarLine_CloseOutside(line, size, n, run, true, floorJoint ? 1 : 0);
}

// The position has no effect here; the parameter keeps the signature that EachOpening calls.
void OpeningHorzBarLine(std::int32_t size, std::int32_t n, std::int32_t) {
  if (size == 0 || n == 0) return;
  const TWallWork& w = WallWork();
  const std::string name = LineName("/横補強");
  const std::int32_t line = WallBarLine_Begin(name, size);
  const TWallTerm a = WallItem_Term(kWallOpenHorz, BarDia_Number(size));
  WallTerm_Tokens(a, size, n, name);
  WallBarLine_CloseOutside(line, size, n, OpeningBarSpan(w.OpeningA) + "+" + a.Text + "*2", false, 0, TLapTerm::WithJointsAndLap);
}

void OpeningDiagBarLine(std::int32_t size, std::int32_t n) {
  if (size == 0 || n == 0) return;
  const std::string name = LineName("/斜補強");
  const std::int32_t line = WallBarLine_Begin(name, size);
  const TWallTerm a = WallItem_Term(kWallOpenDiag, BarDia_Number(size));
  WallTerm_Tokens(a, size, n, name);
  // The opening's size does not enter: a diagonal bar is twice its term.
  BarLine_Finish(line, a.Text + "*2", CountTimesPlace(n));
}

void OpeningUBars() {
  TWallWork& w = WallWork();
  if (w.UBarMode == 1 && w.WallLayout == 1) return;
  for (const TWallOpeningEntry& e : std::vector<TWallOpeningEntry>(w.WallOpeningList)) {
    // Mode 1 makes the perimeter call fill UBarSideLengths; it is put back to 0 at once so that
    // later calls measure the plain perimeter again.
    w.SideLengthMode = 1;
    OpeningPerimeter_Calc(e.Name.view(), e.Position);
    w.SideLengthMode = 0;
    // Can only be asked after the perimeter call, whose lookup sets OpeningSourceKind.
    if (!TakesUBars()) continue;
    UBarPass(e, true);
    UBarPass(e, false);
  }
}

}  // namespace vorn
