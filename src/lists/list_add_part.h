#pragma once
// The additional part (追加部) at the end of every member-list record: ten
// concrete, ten formwork and ten rebar lines, each a formula with a multiplier
// (rebar: a bar count), a kind, a memo and the last computed result.
// The footing record keeps the six text arrays in another order (multipliers
// first); both layouts have the same fields and the same size.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

inline constexpr int kAddPartRows = 10;

// Every record but the footing.
struct TLstAddPart {
  platform::text::ShortString<25> ConFormula[kAddPartRows];
  platform::text::ShortString<25> FormFormula[kAddPartRows];
  platform::text::ShortString<25> BarFormula[kAddPartRows];
  platform::text::ShortString<15> ConTimes[kAddPartRows];
  platform::text::ShortString<15> FormTimes[kAddPartRows];
  platform::text::ShortString<15> BarCount[kAddPartRows];
  std::int32_t ConKindNo[kAddPartRows];
  std::int32_t FormKindNo[kAddPartRows];
  platform::text::ShortString<12> ConMemo[kAddPartRows];
  platform::text::ShortString<12> FormMemo[kAddPartRows];
  platform::text::ShortString<12> BarMemo[kAddPartRows];
  std::uint8_t Pad1730[2];
  float ConResult[kAddPartRows];
  float FormResult[kAddPartRows];
  float BarResult[kAddPartRows];
  std::int32_t BarDia[kAddPartRows];
};
static_assert(sizeof(TLstAddPart) == 1892);
static_assert(offsetof(TLstAddPart, ConFormula) == 0);
static_assert(offsetof(TLstAddPart, FormFormula) == 260);
static_assert(offsetof(TLstAddPart, BarFormula) == 520);
static_assert(offsetof(TLstAddPart, ConTimes) == 780);
static_assert(offsetof(TLstAddPart, FormTimes) == 940);
static_assert(offsetof(TLstAddPart, BarCount) == 1100);
static_assert(offsetof(TLstAddPart, ConKindNo) == 1260);
static_assert(offsetof(TLstAddPart, FormKindNo) == 1300);
static_assert(offsetof(TLstAddPart, ConMemo) == 1340);
static_assert(offsetof(TLstAddPart, FormMemo) == 1470);
static_assert(offsetof(TLstAddPart, BarMemo) == 1600);
static_assert(offsetof(TLstAddPart, ConResult) == 1732);
static_assert(offsetof(TLstAddPart, FormResult) == 1772);
static_assert(offsetof(TLstAddPart, BarResult) == 1812);
static_assert(offsetof(TLstAddPart, BarDia) == 1852);

// The footing record's additional part: multipliers first, then formulas.
struct TFootingAddPart {
  platform::text::ShortString<15> ConTimes[kAddPartRows];
  platform::text::ShortString<15> FormTimes[kAddPartRows];
  platform::text::ShortString<15> BarCount[kAddPartRows];
  platform::text::ShortString<25> ConFormula[kAddPartRows];
  platform::text::ShortString<25> FormFormula[kAddPartRows];
  platform::text::ShortString<25> BarFormula[kAddPartRows];
  std::int32_t ConKindNo[kAddPartRows];
  std::int32_t FormKindNo[kAddPartRows];
  platform::text::ShortString<12> ConMemo[kAddPartRows];
  platform::text::ShortString<12> FormMemo[kAddPartRows];
  platform::text::ShortString<12> BarMemo[kAddPartRows];
  std::uint8_t Pad1730[2];
  float ConResult[kAddPartRows];
  float FormResult[kAddPartRows];
  float BarResult[kAddPartRows];
  std::int32_t BarDia[kAddPartRows];
};
static_assert(sizeof(TFootingAddPart) == 1892);
static_assert(offsetof(TFootingAddPart, ConTimes) == 0);
static_assert(offsetof(TFootingAddPart, FormTimes) == 160);
static_assert(offsetof(TFootingAddPart, BarCount) == 320);
static_assert(offsetof(TFootingAddPart, ConFormula) == 480);
static_assert(offsetof(TFootingAddPart, FormFormula) == 740);
static_assert(offsetof(TFootingAddPart, BarFormula) == 1000);
static_assert(offsetof(TFootingAddPart, ConKindNo) == 1260);
static_assert(offsetof(TFootingAddPart, FormKindNo) == 1300);
static_assert(offsetof(TFootingAddPart, ConMemo) == 1340);
static_assert(offsetof(TFootingAddPart, FormMemo) == 1470);
static_assert(offsetof(TFootingAddPart, BarMemo) == 1600);
static_assert(offsetof(TFootingAddPart, ConResult) == 1732);
static_assert(offsetof(TFootingAddPart, FormResult) == 1772);
static_assert(offsetof(TFootingAddPart, BarResult) == 1812);
static_assert(offsetof(TFootingAddPart, BarDia) == 1852);

}  // namespace vorn
