#pragma once
// The bar counts of a slab for one bar direction: the list entry's bar rows
// counted over their strips (a uniform mesh over the whole spacing length),
// then combined per strip into through bars, bars of the end parts only,
// bars of the middle part only and bent bars, with the shoulder bars in
// place of as many centre-strip top bars. The bar lines read the result.
//
// Direction 1 is the short direction: its bars run along the short span S
// and are spaced along L; direction 2 the long one.

#include <cstdint>
#include <string_view>

namespace vorn {

struct TSlabSide;

inline constexpr int kSlabBarSlots = 20;
inline constexpr int kSlabSpacerSlots = 16;
inline constexpr int kPlanOpenCutSlots = 30;  // plan opening k, size j, group i at 6k + 3j + i
inline constexpr int kListOpenCutSlots = 10;  // list opening k, size j at 2k + j

// The bars one opening cuts out of one row: their size, number and length.
struct TSlabOpenCut {
  std::int32_t Size = 0;
  std::int32_t Count = 0;
  float Length = 0;
};

// The counts of the last call for the member kind. Slot 2k holds the first
// bar size of kind k, slot 2k + 1 the second:
//  0, 1  uniform mesh            10, 11 centre bent (top) / reverse-bent (bottom)
//  2, 3  end-strip through       12, 13 shoulder bars (top only)
//  4, 5  centre through          14, 15 end-strip end parts only
//  6, 7  centre end parts only   16, 17 end-strip middle part only
//  8, 9  centre middle part only 18, 19 end-strip bent / reverse-bent
// End-strip counts are those of one end strip.
struct TSlabBarTables {
  std::int32_t TopBarSize[kSlabBarSlots]{};
  std::int32_t TopBarCount[kSlabBarSlots]{};
  std::int32_t BotBarSize[kSlabBarSlots]{};
  std::int32_t BotBarCount[kSlabBarSlots]{};
  // Spacer ties (direction 1 only): entry e at 2e and 2e + 1.
  std::int32_t SpacerBarSize[kSlabSpacerSlots]{};
  std::int32_t SpacerBarCount[kSlabSpacerSlots]{};
  TSlabOpenCut PlanOpenCutTop[kPlanOpenCutSlots]{};
  TSlabOpenCut PlanOpenCutBot[kPlanOpenCutSlots]{};
  TSlabOpenCut ListOpenCutTop[kListOpenCutSlots]{};
  TSlabOpenCut ListOpenCutBot[kListOpenCutSlots]{};
};

// Slabs and mat slabs each keep their own tables.
TSlabBarTables& SlabBarTables(const TSlabSide& side);

// One bar row as the counting works on it: two sizes with their values and
// multipliers, the mode (0 count, 1 pitch) and the number of values entered.
struct TSlabBarRowWork {
  std::int32_t Size[2]{};
  std::int32_t Value[2]{};
  std::int32_t Mult[2]{};
  std::int32_t Mode = 0;
  std::int32_t ValueCount = 0;
};

// The two counts of a row over a width (m). In pitch mode the bar number by
// pitch is changed by `adjust` first, and raised to 0 when `floorAtZero`.
void SlabRowCount(const TSlabBarRowWork& row, float width, std::int32_t adjust, bool floorAtZero,
                  std::int32_t& count1, std::int32_t& count2);

// The one-value or two-value split of a bar number by pitch: with one value
// U (times the first multiplier), with two the second size U div 2 (or U
// times its multiplier) and the first the rest (or U times its multiplier).
void SlabSplitCount(const TSlabBarRowWork& row, std::int32_t u, std::int32_t& count1, std::int32_t& count2);

// The value of an end-part formula in S and L ("S/4"): the letters take the
// two spans as 2-decimal texts.
float SlabEndPartLength(std::string_view text);

// A (size, count) pair of a row or a slot.
struct TSlabBars {
  std::int32_t Size = 0;
  std::int32_t Count = 0;
};

// The bars of the end parts E and of the middle part M of one strip, layer
// and size position combined: of equal sizes the common count runs through
// and the rest stays with its part (a rest below 2 counts 0, its size kept);
// of different sizes each part keeps its own bars.
void SlabBarCombine(TSlabBars e, TSlabBars m, TSlabBars& through, TSlabBars& endOnly, TSlabBars& middleOnly);

// Bent bars from the end-part bars of slot a in one layer and the middle-part
// bars of slot b in the other: as many as both have go into slot x of the
// first layer's table and are taken off both. Bent bars are top end parts
// with bottom middle parts, reverse-bent bars the other way round; the centre
// strip uses slots 6/7, 8/9, 10/11, the end strips 14/15, 16/17, 18/19.
void SlabBend_Centre(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x);
void SlabBend_End(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x);
void SlabRevBend_Centre(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x);
void SlabRevBend_End(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x);

// Counts the bars of direction 1 or 2 of the member being computed into the
// kind's tables and sets SlabBarFlags[0] (uniform mesh).
void SlabBarCounts(const TSlabSide& side, std::int32_t direction);

}  // namespace vorn
