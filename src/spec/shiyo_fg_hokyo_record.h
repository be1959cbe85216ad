#pragma once
// Footing-girder joint reinforcement (地中梁の基礎接合部の補強), one record per
// specification ("ShiyoFgHokyo3X.vrn": five records back to back).

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

struct TShiyoJointBarRow {
  std::int32_t Dia1;      // BarNames slot, 0 none
  std::int32_t Dia2;      // second size, 0 none
  std::int32_t Value1;    // count (count mode) or pitch in mm (pitch mode)
  std::int32_t Value2;    // count of the second size (count mode), else 0
  std::int32_t DiaCount;  // 0, 1 or 2 sizes given
  std::uint8_t Mode;      // 0 count (本), 1 pitch (@)
  platform::text::ShortString<30> LengthFormula;
};
static_assert(sizeof(TShiyoJointBarRow) == 52);
static_assert(offsetof(TShiyoJointBarRow, Dia1) == 0);
static_assert(offsetof(TShiyoJointBarRow, Dia2) == 4);
static_assert(offsetof(TShiyoJointBarRow, Value1) == 8);
static_assert(offsetof(TShiyoJointBarRow, Value2) == 12);
static_assert(offsetof(TShiyoJointBarRow, DiaCount) == 16);
static_assert(offsetof(TShiyoJointBarRow, Mode) == 20);
static_assert(offsetof(TShiyoJointBarRow, LengthFormula) == 21);

struct TShiyoFgHokyoRec {
  float Lower1;  // first range, lower bound of D, m
  float Upper1;  // first range upper bound = second range lower bound, m
  float Upper2;  // second range upper bound, m
  TShiyoJointBarRow VertA1;  // first range, 縦Ａ
  TShiyoJointBarRow VertA2;  // second range, 縦Ａ
  TShiyoJointBarRow VertB2;  // second range, 縦Ｂ
  TShiyoJointBarRow HorzC2;  // second range, 横Ｃ
};
static_assert(sizeof(TShiyoFgHokyoRec) == 220);
static_assert(offsetof(TShiyoFgHokyoRec, Lower1) == 0);
static_assert(offsetof(TShiyoFgHokyoRec, Upper1) == 4);
static_assert(offsetof(TShiyoFgHokyoRec, Upper2) == 8);
static_assert(offsetof(TShiyoFgHokyoRec, VertA1) == 12);
static_assert(offsetof(TShiyoFgHokyoRec, VertA2) == 64);
static_assert(offsetof(TShiyoFgHokyoRec, VertB2) == 116);
static_assert(offsetof(TShiyoFgHokyoRec, HorzC2) == 168);

}  // namespace vorn
