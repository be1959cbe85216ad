#pragma once
// One page of rows read from the result tables by the level loaders
// (level_loaders.h): one member block of formula lines for level 1, one group
// of member rows for level 2, one floor or one member kind for levels 3 and
// 4, with the names, flags, unit weights and the total row their pages need.
// A record starts empty: slots no row fills hold zeros and empty texts.
// Texts are CP932 and never longer than the capacity each field names.

#include <array>
#include <cstdint>
#include <string>

#include "results/tables/table_amount.h"

namespace vorn {

inline constexpr int kLvl1Lines = 60;
inline constexpr int kLvl2Rows = 18;
inline constexpr int kLvl34Rows = 15;
inline constexpr int kTblItems = 5;       // concrete and formwork items
inline constexpr int kTblEarthItems = 10;
inline constexpr int kTblBarRows = 20;
inline constexpr int kTblWelds = 60;      // 57 used
inline constexpr int kTblWeldsUsed = 57;
inline constexpr int kTblTotals = 120;

// Slots of the totals of a record.
inline constexpr int kTotalConcrete = 0;   // 0-4  ｺﾝｸﾘｰﾄ1-5
inline constexpr int kTotalFormwork = 5;   // 5-9  型枠1-5
inline constexpr int kTotalEarth = 10;     // 10-19 土工事01-10
inline constexpr int kTotalBar = 20;       // 20-39 鉄筋01-20
inline constexpr int kTotalBarKg = 40;     // 40-59 鉄筋Kg01-20
inline constexpr int kTotalWeld = 60;      // 60-116 圧接01-57

// Capacities of the texts.
inline constexpr std::size_t kCapTitle = 255;
inline constexpr std::size_t kCapName = 20;
inline constexpr std::size_t kCapShort = 40;

// Line kinds of level 1: 0 no line, 1 a heading (group 0), 2 groups 1 to 19, 3 groups 20 and up.
// Rule kinds: 0 no line taken, 1 above a heading, 2 first line of a group, 3 a further line.
struct TLvl1PageData {
  std::uint8_t EndFlag = 0;  // 1: no row taken (printed record: 1 = do not print)
  std::string Title;         // capacity 255
  std::array<std::int32_t, kLvl1Lines> LineKind{};
  std::array<std::int32_t, kLvl1Lines> RuleKind{};
  std::array<std::string, kLvl1Lines> Name1, Name2;  // 名称1, 名称2: 255
  std::array<std::string, kLvl1Lines> Name3;         // 名称3: 40
  std::array<std::string, kLvl1Lines> Formula1;      // 計算式1: 255
  std::array<std::string, kLvl1Lines> Formula2;      // 計算式2: 40
  std::array<std::string, kLvl1Lines> Result;        // 結果: 40
  std::array<std::string, kLvl1Lines> Remark;        // 備考: 40
};

template <int R>
using TTblRowAmounts = std::array<TTblAmount, R>;

// What the pages of levels 2 to 4 share: names and quantities by item, row
// by row (item-major), the flags and unit weights of Name.DB and the totals.
template <int R>
struct TLvlQuantities {
  static constexpr int kRows = R;
  std::uint8_t EndFlag = 0;
  std::string UnitClass;  // 単位区分, 1 character
  std::string Title;      // 255
  std::array<std::string, kTblItems> ConcreteNames;  // 20
  std::array<TTblRowAmounts<R>, kTblItems> Concrete{};
  std::array<std::string, kTblItems> FormworkNames;
  std::array<TTblRowAmounts<R>, kTblItems> Formwork{};
  std::array<TTblRowAmounts<R>, kTblEarthItems> Earth{};
  std::array<std::string, kTblBarRows> BarNames;
  std::array<TTblRowAmounts<R>, kTblBarRows> Bar{};  // 鉄筋nn of the row (no weight per row)
  std::array<std::int32_t, kTblBarRows> BarFlags{};
  std::array<TTblAmount, kTblBarRows> UnitWeights{};
  std::array<std::string, kTblWelds> WeldNames;
  std::array<TTblRowAmounts<R>, kTblWelds> Weld{};
  std::array<std::int32_t, kTblWelds> WeldFlags{};
  std::array<TTblAmount, kTblTotals> Totals{};
};

struct TLvl2PageData : TLvlQuantities<kLvl2Rows> {
  std::string Subtitle;
  std::array<TTblAmount, kLvl2Rows> No{};
  std::array<std::string, kLvl2Rows> Names;  // 名称: 20
  std::array<TTblAmount, kLvl2Rows> Count{};  // ヵ所数
  TTblAmount TotalCount;
};

struct TLvl3PageData : TLvlQuantities<kLvl34Rows> {
  std::string Subtitle;
  std::array<std::string, kLvl34Rows> RowLabels;  // 20
  TTblAmount TotalCount;
};

struct TLvl4PageData : TLvlQuantities<kLvl34Rows> {
  std::int32_t OrderFlag = 0;  // 1: rows are floors (not Index1), 0: rows are member kinds
  TTblAmount BuildingArea, FloorArea, WorkArea;  // 建築面積, 延床面積, 施工面積
  std::array<std::string, kLvl34Rows> RowLabels;
  std::array<TTblAmount, kTblBarRows> LossRatios{};  // ロス比率nn
};

}  // namespace vorn
