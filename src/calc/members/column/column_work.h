#pragma once
// The column and pedestal work values of the member being computed that the
// workspace does not hold itself (sizes, height and deduction are workspace
// fields: SectionB, SectionD, SectionC, ColumnHeight, KataDeduct,
// PedestalBelowGL).

#include <cstdint>

namespace vorn {

// Section shapes of column and pedestal entries.
enum TColumnShape : std::int32_t { kSquareColumn = 1, kRoundColumn = 2, kArcColumn = 3, kTrapezoidColumn = 4 };

struct TColumnWork {
  std::int32_t SectionShape = 0;  // 1 角柱, 2 円柱, 3 角＋円柱, 4 台形柱
  // The pedestal's widening per side: ﾌｶｼ of grade row 0 of its specification entry.
  float PedestalWiden = 0;
};

TColumnWork& ColumnWork();

}  // namespace vorn
