/*
 * Reads the fields of result table rows: amounts, digit flags, kind codes and the numbered slot
 * fields, whose names are built once and shared. Flag characters and kind codes out of range raise
 * an EDatabaseError that names the table file and the field.
 */
#include "results/tables/table_row_fields.h"

#include "app/program_tables.h"
#include "platform/db/db_error.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"

namespace vorn {

namespace db = platform::db;

TTblAmount TblFieldAmount(db::TTable& table, std::string_view field) {
  return TTblAmount::FromDouble(table.FieldByName(field).AsFloat());
}

// The names are built on the first call and the same object is returned from then on. Fields are
// numbered from 1 and the arrays from 0, so field number 3 is at index 2.
const TTblSlotFields& TblSlotFields() {
  static const TTblSlotFields names = [] {
    TTblSlotFields n;
    for (int k = 1; k <= kTblItems; ++k) {
      n.Concrete[k - 1] = NumberedFieldName("ｺﾝｸﾘｰﾄ", 1, k);
      n.Formwork[k - 1] = NumberedFieldName("型枠", 1, k);
      n.ConcreteNames[k - 1] = NumberedFieldName("ｺﾝｸﾘｰﾄ名称", 1, k);
      n.FormworkNames[k - 1] = NumberedFieldName("型枠名称", 1, k);
    }
    for (int nn = 1; nn <= kTblEarthItems; ++nn) n.Earth[nn - 1] = NumberedFieldName("土工事", 2, nn);
    for (int nn = 1; nn <= kTblBarRows; ++nn) {
      n.Bar[nn - 1] = NumberedFieldName("鉄筋", 2, nn);
      n.BarKg[nn - 1] = NumberedFieldName("鉄筋Kg", 2, nn);
      n.BarNames[nn - 1] = NumberedFieldName("鉄筋名称", 2, nn);
      n.UnitWeights[nn - 1] = NumberedFieldName("単位重量", 2, nn);
      n.LossRatios[nn - 1] = NumberedFieldName("ロス比率", 2, nn);
    }
    for (int nn = 1; nn <= kTblWeldsUsed; ++nn) {
      n.Weld[nn - 1] = NumberedFieldName("圧接", 2, nn);
      n.WeldNames[nn - 1] = NumberedFieldName("圧接名称", 2, nn);
    }
    return n;
  }();
  return names;
}

// Each character becomes one number: "102" with used 3 gives 1, 0, 2. A shorter text leaves the
// remaining flags untouched, so the caller has to preset them.
void ReadSlotFlags(db::TTable& name, const char* field, int used, std::int32_t* flags) {
  const std::string text = name.FieldByName(field).AsString();
  for (int k = 0; k < used && k < static_cast<int>(text.size()); ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    // Flags before the bad character are already written when this throws.
    if (c < '0' || c > '9')
      throw db::EDatabaseError("テーブル「" + name.FilePath() + "」のフィールド「" + field + "」の " +
                               std::to_string(k + 1) + " 文字目が数字ではありません。");
    flags[k] = c - '0';
  }
}

// The first call goes to the first row and clears the flag, so later calls step on. Whether a row
// is there is left to the caller to test.
void MoveOnRow(db::TTable& table, bool& first) {
  if (first) {
    table.First();
    first = false;
  } else {
    table.Next();
  }
}

// Kind 1 gives 基礎, 12 gives 階段 and 13 the first entry of ZatsuNames; a kind out of range gives an
// empty name, not an error.
std::string TblKindName(int kind) {
  static const char* const kNames[] = {"基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱",
                                        "大梁", "小梁",   "床",     "土間",     "壁",       "階段"};
  if (kind >= 1 && kind <= 12) return kNames[kind - 1];
  if (kind >= 13 && kind <= kResultKindCount) return ZatsuNames[kind - 13].str();
  return std::string();
}

// Returns the error for the caller to throw. The table must still stand on the bad row, because
// the record number is read from it here.
db::EDatabaseError RowValueError(db::TTable& table, const std::string& field, std::int64_t value,
                                 const std::string& why) {
  return db::EDatabaseError("テーブル「" + table.FilePath() + "」の行（ﾚｺｰﾄﾞ序数 " +
                            std::to_string(table.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger()) + "）の" + field + " " +
                            std::to_string(value) + " " + why);
}

// Turns a kind counted from 1 into a column counted from 0, so kind 1 is column 0; other codes
// throw before they can serve as an index.
int KindColumnOf(db::TTable& table, int kind) {
  if (kind < 1 || kind > kResultKindCount)
    throw RowValueError(table, "部材区分", kind, "は 1 から 15 のどれでもありません。");
  return kind - 1;
}

}  // namespace vorn
