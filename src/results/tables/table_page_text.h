#pragma once
// What every table page of levels 2 to 4 does to its numbers before it draws
// them: shares of a total, the report-cell texts (a zero prints as nothing),
// pressure-weld counts with or without their decimal, member numbers, the
// pens of a pen mode and the note under a table.

#include <string>

#include "results/tables/table_amount.h"

namespace vorn {

// Widths and decimals of the cells, as Str_Money takes them.
inline constexpr double kTblSpecQuantity = 8.2;    // quantities, sums, weights, ratios
inline constexpr double kTblSpecShare = 4.1;       // percentages
inline constexpr double kTblSpecCount = 5;         // ヵ所数
inline constexpr double kTblSpecUnitWeight = 7.3;  // kg per metre
inline constexpr double kTblSpecLossRate = 5;      // percent, no decimals
inline constexpr int kTblWeldWidth = 5;            // one weld count
inline constexpr int kTblWeldSumWidth = 10;        // a sum of weld counts

// value x 100 / total, rounded once to a ten-thousandth (ties to even); 0
// when the total is 0, so a share of an empty total prints as nothing.
TTblAmount TblShare(TTblAmount value, TTblAmount total);

// Str_Money mode 1 of the amount: "" for exactly 0.
std::string TblMoney(double spec, TTblAmount value);

// A weld count in `width` characters: no decimals when it is whole, else one.
std::string TblWeldText(int width, TTblAmount value);

// A member number of a level-2 row: its last three digits zero-filled, "" for 0.
std::string TblMemberNo(TTblAmount no);

// A row of ヵ所数 90000 or more is the program's adjustment row: no number,
// name or count of its own.
bool TblIsAdjustmentRow(TTblAmount count);

// "（注）上記の計は" + label + "の総合計です。"
std::string TblNoteText(const std::string& groupLabel);

// Pen widths in logical units: mode 0 thin 1 and thick 50, any other mode
// thin 10 and the page's thick width (30 on levels 1 to 3, 25 on level 4).
struct TTblPens {
  int Thin, Thick;
};
TTblPens TblPens(int penMode, int thick);

}  // namespace vorn
