#pragma once
// Reading the rows of the result tables the way every reader of them does:
// a Numeric field as a fixed-point amount, the field names of the numbered
// slots (built once), the flag digits of Name.DB, the move to the next row of
// a page, the member-kind column of a level-4 row and the error of a row's
// value that cannot be taken.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "results/tables/level_page_data.h"

namespace vorn {

// The field's value rounded to a ten-thousandth.
TTblAmount TblFieldAmount(platform::db::TTable& table, std::string_view field);

// The numbered fields of ﾚﾍﾞﾙ2.DB and Name.DB, index 0 for number 1.
struct TTblSlotFields {
  std::array<std::string, kTblItems> Concrete, Formwork;            // ｺﾝｸﾘｰﾄ1-5, 型枠1-5
  std::array<std::string, kTblEarthItems> Earth;                    // 土工事01-10
  std::array<std::string, kTblBarRows> Bar, BarKg;                  // 鉄筋nn, 鉄筋Kgnn
  std::array<std::string, kTblWeldsUsed> Weld;                      // 圧接01-57
  std::array<std::string, kTblItems> ConcreteNames, FormworkNames;  // ｺﾝｸﾘｰﾄ名称1-5, 型枠名称1-5
  std::array<std::string, kTblBarRows> BarNames, UnitWeights, LossRatios;  // 鉄筋名称nn, 単位重量nn, ロス比率nn
  std::array<std::string, kTblWeldsUsed> WeldNames;                 // 圧接名称01-57
};
const TTblSlotFields& TblSlotFields();

// The digits of a flag field of Name.DB into flags[0 .. used-1], one per
// slot; a text shorter than the slots leaves the rest as they are. A
// character that is no digit throws platform::db::EDatabaseError.
void ReadSlotFlags(platform::db::TTable& name, const char* field, int used, std::int32_t* flags);

// To the first row of the range on the first move of a job (which clears
// `first`), else to the next row.
void MoveOnRow(platform::db::TTable& table, bool& first);

// The name of member kind 1 to 15 (部材区分): "基礎" … "階段", then the
// names of the miscellaneous parts 1 to 3 (ZatsuNames).
std::string TblKindName(int kind);

// The error of a value of the current row that a reader cannot take:
// "テーブル「(file)」の行（ﾚｺｰﾄﾞ序数 n）の(field) (value) (why)".
platform::db::EDatabaseError RowValueError(platform::db::TTable& table, const std::string& field,
                                           std::int64_t value, const std::string& why);

// The column of a level-4 row of member kind `kind` in the member-kind order:
// kind - 1. A kind outside 1 to 15 throws platform::db::EDatabaseError
// naming the table and the row.
int KindColumnOf(platform::db::TTable& table, int kind);

}  // namespace vorn
