/*
 * Builds the field lists and secondary indexes of the result tables as shared constant data. Each
 * Build function lists one table's fields in order, using small helpers for the types and
 * NumberedFieldName for the numbered families. The public accessors build their list at the first
 * call and return the same object from then on. Index definitions refer to fields by name, so a
 * renamed field must be changed in both places.
 */
#include "results/tables/result_table_layouts.h"

#include "app/text_routines.h"

namespace vorn {

namespace db = platform::db;

namespace {

// Only string fields carry a size; integer and float fields pass 0.
db::TFieldDef Integer(std::string name) { return {std::move(name), db::TFieldType::ftInteger, 0}; }
db::TFieldDef Char(std::string name, int size) { return {std::move(name), db::TFieldType::ftString, size}; }
db::TFieldDef Numeric(std::string name) { return {std::move(name), db::TFieldType::ftFloat, 0}; }

std::vector<db::TFieldDef> BuildNameFields() {
  std::vector<db::TFieldDef> f{Integer("ﾚｺｰﾄﾞ序数"), Char("単位区分", 1)};
  for (int i = 1; i <= 5; ++i) f.push_back(Char(NumberedFieldName("ｺﾝｸﾘｰﾄ名称", 1, i), 6));
  for (int i = 1; i <= 5; ++i) f.push_back(Char(NumberedFieldName("型枠名称", 1, i), 8));
  f.push_back(Numeric("建築面積"));
  f.push_back(Numeric("延床面積"));
  f.push_back(Numeric("施工面積"));
  // Name, unit weight and loss ratio of one bar slot stand side by side, so the order is 鉄筋名称01,
  // 単位重量01, ロス比率01, 鉄筋名称02 and so on.
  for (int nn = 1; nn <= 20; ++nn) {
    f.push_back(Char(NumberedFieldName("鉄筋名称", 2, nn), 10));
    f.push_back(Numeric(NumberedFieldName("単位重量", 2, nn)));
    f.push_back(Numeric(NumberedFieldName("ロス比率", 2, nn)));
  }
  for (int nn = 1; nn <= 57; ++nn) f.push_back(Char(NumberedFieldName("圧接名称", 2, nn), 10));
  // The two flag texts are as wide as their slot families, 20 bars and 57 welds, and must grow
  // with them.
  f.push_back(Char("鉄筋FLG", 20));
  f.push_back(Char("圧接FLG", 57));
  for (int n = 1; n <= 100; ++n) f.push_back(Char(NumberedFieldName("階名称", 3, n), 10));
  f.push_back(Integer("階数"));
  return f;
}

std::vector<db::TFieldDef> BuildLvl1Fields() {
  return {Integer("ﾚｺｰﾄﾞ序数"), Integer("部材区分"), Char("部材名称", 10), Integer("階区分"),
          Char("階名称", 10),     Integer("明細区分1"), Integer("明細区分2"), Char("名称1", 20),
          Char("名称2", 20),      Char("名称3", 4),     Char("計算式1", 100), Char("計算式2", 30),
          Char("結果", 30),       Char("備考", 30)};
}

std::vector<db::TFieldDef> BuildLvl2Fields() {
  std::vector<db::TFieldDef> f{Integer("ﾚｺｰﾄﾞ序数"), Integer("集計ﾚﾍﾞﾙ"), Integer("部材区分"),
                               Char("部材名称", 40),  Integer("階区分"),    Char("階名称", 40),
                               Integer("Ｎｏ"),       Char("名称", 40),     Integer("ヵ所数")};
  for (int i = 1; i <= 5; ++i) f.push_back(Numeric(NumberedFieldName("ｺﾝｸﾘｰﾄ", 1, i)));
  for (int i = 1; i <= 5; ++i) f.push_back(Numeric(NumberedFieldName("型枠", 1, i)));
  for (int nn = 1; nn <= 10; ++nn) f.push_back(Numeric(NumberedFieldName("土工事", 2, nn)));
  // Each bar slot gives two neighbouring fields, 鉄筋01 then 鉄筋Kg01; the single 鉄筋Kg計 follows after
  // the twentieth pair.
  for (int nn = 1; nn <= 20; ++nn) {
    f.push_back(Numeric(NumberedFieldName("鉄筋", 2, nn)));
    f.push_back(Numeric(NumberedFieldName("鉄筋Kg", 2, nn)));
  }
  f.push_back(Numeric("鉄筋Kg計"));
  for (int nn = 1; nn <= 57; ++nn) f.push_back(Numeric(NumberedFieldName("圧接", 2, nn)));
  return f;
}

}  // namespace

std::string NumberedFieldName(std::string_view stem, int width, int number) {
  // The width must match the one used when the table was defined, or the lookup by name misses:
  // floor 7 is 階名称007, while bar 7 is 鉄筋名称07.
  return std::string(stem) + Str_ZeroFill(width, number);
}

const std::vector<db::TFieldDef>& NameTableFields() {
  static const std::vector<db::TFieldDef> fields = BuildNameFields();
  return fields;
}

const std::vector<db::TFieldDef>& Lvl1TableFields() {
  static const std::vector<db::TFieldDef> fields = BuildLvl1Fields();
  return fields;
}

const std::vector<db::TFieldDef>& Lvl2TableFields() {
  // A function-local static is initialised once, even with several threads calling, and lives
  // until the program ends, so callers may keep the reference.
  static const std::vector<db::TFieldDef> fields = BuildLvl2Fields();
  return fields;
}

// Composite, non-unique, case-insensitive, no descending fields.
const std::vector<db::TIndexDef>& Lvl1TableIndexes() {
  // The two indexes differ only in which of floor and member kind leads. The record number comes
  // last, so rows equal in the other keys keep a fixed order.
  static const std::vector<db::TIndexDef> indexes{
      {kIndex1, {"階区分", "部材区分", "明細区分1", "明細区分2", "ﾚｺｰﾄﾞ序数"}, true},
      {kIndex2, {"部材区分", "階区分", "明細区分1", "明細区分2", "ﾚｺｰﾄﾞ序数"}, true},
  };
  return indexes;
}

const std::vector<db::TIndexDef>& Lvl2TableIndexes() {
  // The level leads every index, so the rows of one level lie together. Index9 is Index1 cut after
  // its third field, which lets a total row be found without its Ｎｏ. CheckTables stores the
  // address of this list, so it must stay a lasting object.
  static const std::vector<db::TIndexDef> indexes{
      {kIndex1, {"集計ﾚﾍﾞﾙ", "階区分", "部材区分", "Ｎｏ", "ﾚｺｰﾄﾞ序数"}, true},
      {kIndex2, {"集計ﾚﾍﾞﾙ", "部材区分", "階区分", "Ｎｏ", "ﾚｺｰﾄﾞ序数"}, true},
      {kIndex9, {"集計ﾚﾍﾞﾙ", "階区分", "部材区分"}, true},
  };
  return indexes;
}

}  // namespace vorn
