#pragma once
// The rules every bar line of a wall follows: the bar counts of a list row
// split over its two sizes, the four positions of a face pair and their
// merging, the anchorage terms of the wall specification, joints and laps,
// and the start of a line with its size and grade.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "lists/list_bar_row.h"
#include "spec/shiyo_page_records.h"

namespace vorn {

// The wall specification's length items, in the order of its page.
enum TWallItem : int {
  kWallTopGirderOuter = 0,
  kWallTopGirderInner = 1,
  kWallTopSlabOuter = 2,
  kWallTopSlabInner = 3,
  kWallBottomGirderOuter = 4,
  kWallBottomGirderInner = 5,
  kWallBottomSlabOuter = 6,
  kWallBottomSlabInner = 7,
  kWallColumnOuter = 8,
  kWallColumnInner = 9,
  kWallWallOuter = 10,
  kWallWallInner = 11,
  kWallHorzEnd = 12,  // 横筋端部
  kWallOpenVert = 13,
  kWallOpenHorz = 14,
  kWallOpenDiag = 15,
  kWallTaperVert = 16,  // テーパー部縦筋
};

// The modes of a list row.
inline constexpr std::uint8_t kRowModeCount = 0, kRowModePitch = 1;

// The bars of one list row: size 1 and size 2 with their counts.
struct TRowBars {
  std::int32_t Size1 = 0, Count1 = 0, Size2 = 0, Count2 = 0;
};

// How a pitch count splits over the row's two sizes: an outer-face row (and
// every single row) gives size 2 the smaller half, an inner-face row size 1.
enum class TRowSplit { Outer, Inner };

// The bars of `row` over `length` m: count mode the entered values, pitch
// mode Honsu_ByPitch(length, pitch) - `less` split over the sizes; no bars
// for a row without values or of another mode.
TRowBars WallRow_Bars(const TLstBarRow& row, float length, TRowSplit split, std::int32_t less = 0);

// `n` bars split over the row's sizes as a pitch count is: all to size 1 for
// one value entered, else the smaller half to size 2 (outer) or size 1
// (inner); nothing for a row without values.
TRowBars WallRow_Split(const TLstBarRow& row, std::int32_t n, TRowSplit split);

// A face pair: P1, P2 the outer row's sizes, P3, P4 the inner row's.
struct TFaceBars {
  std::int32_t Size[4]{};
  std::int32_t Count[4]{};
  // The positions made with the outer tables.
  static bool IsOuter(int p) { return p < 2; }
};
TFaceBars FaceBars_Of(const TRowBars& outer, const TRowBars& inner);
// The face pair of the wall's list rows `outerRow` (outer) and the row after
// it (inner) over `length` m, `less` as for WallRow_Bars.
TFaceBars WallFace_Bars(int outerRow, float length, std::int32_t less = 0);

// Equal sizes taken over in the order P1<-P2, P1<-P3, P1<-P4, P2<-P3,
// P2<-P4, P3<-P4, each on the sizes as the earlier steps left them.
void FaceBars_Merge(TFaceBars& face);
// Counts below 0 become 0.
void FaceBars_ClampCounts(TFaceBars& face);
// The lines of a face pair: merged first when `merge` (its anchorages
// match), counts clamped, then `line(size, count)` for P1..P4 with the wall
// work's OuterRowFlag set to the position's tables.
void FaceBars_Lines(TFaceBars& face, bool merge, const std::function<void(std::int32_t, std::int32_t)>& line);

// Whether outer and inner bars may share the outer tables: the outer and the
// inner anchorage texts at the grade of every size present are equal, at top
// and bottom (vertical) or at both ends (horizontal), compared as stored.
bool VertAnchorsMatch(const TFaceBars& face);
bool HorzAnchorsMatch(const TFaceBars& face);

// One evaluated length term: its text (two decimals), value and the bar-count
// tokens its evaluation collected.
struct TWallTerm {
  std::string Text = "0.00";
  float Value = 0;
  std::string Tokens;
};

// The term of item `item` at the grade of the line in hand, for a bar of
// `diameter` mm; `side` is the girder (1 over, 2 under the wall) the letter G
// stands for, reset afterwards.
TWallTerm WallItem_Term(int item, std::int32_t diameter, std::int32_t side = 0);

// Anchorage terms: the bottom and top items by the girders under and over
// the wall (else the slab items), the start and far items by the members at
// the ends (else the wall items), outer or inner. The horizontal ones set C
// to the support depth at their end.
TWallTerm WallBottom_Term(std::int32_t diameter, bool outer);
TWallTerm WallTop_Term(std::int32_t diameter, bool outer);
TWallTerm WallStart_Term(std::int32_t diameter, bool outer);
TWallTerm WallFar_Term(std::int32_t diameter, bool outer);
// 横筋端部 at the start (or far) end, with C of that end.
TWallTerm WallHorzEnd_Term(std::int32_t diameter, bool farEnd);

// The term's tokens into the bar-count table under `member` (the wall name
// when empty) for `count` bars of `size` on line `lineName`.
void WallTerm_Tokens(const TWallTerm& term, std::int32_t size, std::int32_t count, std::string_view lineName,
                     std::string_view member = {});

// Joints of a bar of `length` m plus `added`, with the lap text: "0.00" for
// pressure welds, else the lap item (vertical or horizontal, the pressure-
// wall tables for a wall named EW in any case) at the line's grade.
struct TWallJoints {
  std::int32_t Count = 0;
  bool Welded = false;
  std::string Lap;
};
TWallJoints WallJoints_Of(std::int32_t size, float length, bool vertical, std::int32_t added);

// True for a wall named "EW" in any case.
bool IsPressureWallName(std::string_view name);

// The size's grade on the wall page becomes the grade in hand.
void WallBarGrade_Set(std::int32_t size);
// The next bar line with its name and size, its grade set. Returns the line
// index.
std::int32_t WallBarLine_Begin(std::string_view name, std::int32_t size);
// The bottom term + "+" + H + "+" + the top term of a vertical bar (outer or
// inner items), their tokens recorded for `count` bars; "0.00" in place of
// the top (bottom) term for a wall without top (bottom) anchorage.
std::string WallVertRun(std::int32_t size, std::int32_t count, bool outer, std::string_view lineName);

// When a line's lap term is appended: for one joint or more, for one joint
// or more with a lap other than "0.00", or always (also for no joint).
enum class TLapTerm { WithJoints, WithJointsAndLap, Always };

// Closes a line whose bar count stands outside its formula: joints of the
// run plus `added`, the lap term "+" + lap + "*" + joints as `when` says,
// the weld count when welded, and the quantity value * count * PlaceCount.
void WallBarLine_CloseOutside(std::int32_t line, std::int32_t size, std::int32_t count, std::string run,
                              bool vertical, std::int32_t added, TLapTerm when = TLapTerm::WithJoints);
// Closes a line whose count stands inside its formula:
// "(" + run + "+" + lap + "*" + joints + ")*" + count, quantity value * PlaceCount.
void WallBarLine_CloseInside(std::int32_t line, std::int32_t size, std::int32_t count, const std::string& run,
                             bool vertical, std::int32_t added);

// The grade row of the wall specification for the grade in hand.
const TShiyoWRec& WallGradeSpec();

// Sets the wall's girder depths for the letter G (over and under the wall)
// and clears the anchor side; before the bar lines of a wall.
void WallBarTerms_Prepare();

}  // namespace vorn
