#pragma once
// The small rows that every member-list record is built from: a bar row
// (a bar designation with its count or pitch), a hoop line of the column hoop
// sheets, and the bar block of the void records.

#include <cstddef>
#include <cstdint>

namespace vorn {

// One row of reinforcement: up to two bar sizes and their count, or a pitch.
struct TLstBarRow {
  std::int32_t Dia1;      // BarNames index 1..100, 0 none
  std::int32_t Dia2;      // second bar size of the same row, 0 none
  std::int32_t Value1;    // bar count, or pitch in mm when Mode is 1
  std::int32_t Value2;    // count that belongs to Dia2
  std::uint8_t Mode;      // 0 count ("本"), 1 pitch ("@")
  std::uint8_t Pad17[3];
  std::int32_t DiaCount;  // 0 both sizes 0, 2 both set, else 1
  std::int32_t Times;     // multiplier (0..30000), or the tie-bar range code in a column's Cﾌｰﾌﾟ row
};
static_assert(sizeof(TLstBarRow) == 28);
static_assert(offsetof(TLstBarRow, Dia1) == 0);
static_assert(offsetof(TLstBarRow, Dia2) == 4);
static_assert(offsetof(TLstBarRow, Value1) == 8);
static_assert(offsetof(TLstBarRow, Value2) == 12);
static_assert(offsetof(TLstBarRow, Mode) == 16);
static_assert(offsetof(TLstBarRow, DiaCount) == 20);
static_assert(offsetof(TLstBarRow, Times) == 24);

// A value without its bar size means nothing: drop it before the row is stored.
inline void NormBarRow(TLstBarRow& row) {
  if (row.Dia1 == 0) row.Value1 = 0;
  if (row.Dia2 == 0) row.Value2 = 0;
}

// One line of a hoop sheet.
struct THoopLine {
  std::int32_t Dia;           // BarNames index, 0 none
  std::int32_t Value;         // count or pitch
  std::uint8_t Mode;          // 0 count (本), 1 pitch (@)
  std::uint8_t Pad9[3];
  std::int32_t DiaCount;      // 1 when a diameter is set
  std::int32_t CountX;        // 横本数
  std::int32_t CountY;        // 縦本数
  float AdjustX;              // 横補正 length, m
  std::int32_t AdjustXTimes;  // 横補正 places (ｶｼｮ)
  float AdjustY;              // 縦補正 length, m
  std::int32_t AdjustYTimes;  // 縦補正 places
};
static_assert(sizeof(THoopLine) == 40);
static_assert(offsetof(THoopLine, Dia) == 0);
static_assert(offsetof(THoopLine, Value) == 4);
static_assert(offsetof(THoopLine, Mode) == 8);
static_assert(offsetof(THoopLine, DiaCount) == 12);
static_assert(offsetof(THoopLine, CountX) == 16);
static_assert(offsetof(THoopLine, CountY) == 20);
static_assert(offsetof(THoopLine, AdjustX) == 24);
static_assert(offsetof(THoopLine, AdjustXTimes) == 28);
static_assert(offsetof(THoopLine, AdjustY) == 32);
static_assert(offsetof(THoopLine, AdjustYTimes) == 36);

// Bar block of a void band: up to four bar sizes with their counts.
struct TVoidBarLine {
  std::int32_t Unused0[6];
  std::int32_t Dias[4];    // BarNames indexes
  std::int32_t Counts[4];
  std::int32_t Pitch;
  std::int32_t DiaCount;   // number of diameters entered, 0..4
  std::int32_t Unused64;
};
static_assert(sizeof(TVoidBarLine) == 68);
static_assert(offsetof(TVoidBarLine, Dias) == 24);
static_assert(offsetof(TVoidBarLine, Counts) == 40);
static_assert(offsetof(TVoidBarLine, Pitch) == 56);
static_assert(offsetof(TVoidBarLine, DiaCount) == 60);
static_assert(offsetof(TVoidBarLine, Unused64) == 64);

inline void NormVoidBarBlock(TVoidBarLine& block) {
  for (int k = 0; k < 4; ++k) {
    if (block.Dias[k] == 0) block.Counts[k] = 0;
  }
}

}  // namespace vorn
