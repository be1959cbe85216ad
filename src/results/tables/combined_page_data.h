#pragma once
// The page data of the combined table print: the list of the chosen projects
// (Print_NameMove, from the combined print dialog's grid) and the combined
// level-4 totals by member kind (Print_DataMove, from the combined tables
// that the merge filled). Texts are CP932 and cut to the capacity each field
// names; amounts are fixed-point (value x 10,000).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/combined/combined_projects.h"
#include "results/tables/level_page_data.h"
#include "results/tables/merge_tables.h"

namespace vorn {

inline constexpr int kAllListEntries = 20;
inline constexpr int kAllKindColumns = 15;  // 部材区分 1 to 15 at columns 0 to 14

struct TPrtBukkenListRec {
  std::string Title;                               // "選択物件一覧表"; 255
  std::array<std::string, kAllListEntries> No;      // "01", "02", …; 3
  std::array<std::string, kAllListEntries> Name;    // the project name; 80
  std::array<std::string, kAllListEntries> Folder;  // the folder text; 80
};

using TAllKindAmounts = std::array<TTblAmount, kAllKindColumns>;

struct TAllLvl4PageData {
  std::uint8_t EmptyFlag = 1;  // 0 once a combined level row was read
  std::string Unit;            // first character of 単位区分
  std::string Title;           // "総集計表"; 255
  TTblAmount BuildingArea, FloorArea, WorkArea;  // 建築面積, 延床面積, 施工面積
  std::array<std::string, kAllKindColumns> KindNames;  // left empty: the pages print their own labels
  std::array<std::string, kTblItems> ConcreteNames;     // 20 each
  std::array<TAllKindAmounts, kTblItems> Concrete{};
  std::array<std::string, kTblItems> FormworkNames;
  std::array<TAllKindAmounts, kTblItems> Formwork{};
  std::array<TAllKindAmounts, kTblEarthItems> Earth{};
  std::array<std::string, kTblBarRows> BarNames;
  std::array<TAllKindAmounts, kTblBarRows> Bar{};
  std::array<std::int32_t, kTblBarRows> BarFlags{};
  std::array<TTblAmount, kTblBarRows> BarWeight{};    // per kind column (0 to 14 used): Σ 鉄筋Kg01-20
  std::array<TTblAmount, kTblBarRows> UnitWeights{};  // combined: the net weight of each slot in kg
  std::array<TTblAmount, kTblBarRows> LossRates{};    // combined: the weight with losses in kg
  std::array<std::string, kTblWelds> WeldNames;       // 57 used
  std::array<TAllKindAmounts, kTblWelds> Weld{};
  std::array<std::int32_t, kTblWelds> WeldFlags{};
};

// The title of a combined page: the record's title and "（Ｋｇ計）" for the
// unit "1", "（ｍ計）" for any other.
std::string AllPageTitle(const TAllLvl4PageData& data);

// The grid rows 1 to 20 in order; a row with a project name is taken, the
// k-th taken row numbered Str_ZeroFill(2, k). `first` is not used.
void Print_NameMove(bool first, const std::vector<TAllPrintRow>& gridRows, TPrtBukkenListRec& list);

// Reads the combined name record and up to 15 rows of the combined level
// table (open, with its index and range set by the caller): from the range's
// first row when `first` is set (which clears it), else from the next row.
// The reading stops at the end, at a row that is not of level 4, and at the
// grand total (部材区分 99999 under Index1, 階区分 99999 under any other
// index). Under Index1 a row goes to column 部材区分 - 1 (a kind outside 1 to
// 15 throws platform::db::EDatabaseError), otherwise to the next column.
// A flag character that is no digit throws as well.
void Print_DataMove(TMergeTables& m, bool& first, TAllLvl4PageData& data);

}  // namespace vorn
