#pragma once
// The three result tables of the table-based print, the one place their
// layout is defined: the fields in order with their types and sizes (the
// first, ﾚｺｰﾄﾞ序数, is the primary key) and the secondary indexes.
//   Name.DB    one record: names, unit weights, loss ratios, areas, floor names
//   ﾚﾍﾞﾙ1.DB   one row per printed formula line of level 1
//   ﾚﾍﾞﾙ2.DB   one row per total line of levels 2 to 4
// Numbered field families carry a zero-filled counter: one digit for 1-5,
// two for 01-10, 01-20 and 01-57, three for 001-100.

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_defs.h"

namespace vorn {

inline constexpr const char* kNameTableFile = "Name.DB";
inline constexpr const char* kLvl1TableFile = "ﾚﾍﾞﾙ1.DB";
inline constexpr const char* kLvl2TableFile = "ﾚﾍﾞﾙ2.DB";

inline constexpr const char* kIndex1 = "Index1";  // by floor
inline constexpr const char* kIndex2 = "Index2";  // by member kind
inline constexpr const char* kIndex9 = "Index9";  // total row by (level, floor, member kind)

// stem + number zero-filled to width ("鉄筋名称" 2 7 -> "鉄筋名称07").
std::string NumberedFieldName(std::string_view stem, int width, int number);

const std::vector<platform::db::TFieldDef>& NameTableFields();  // 235 fields
const std::vector<platform::db::TFieldDef>& Lvl1TableFields();  // 14 fields
const std::vector<platform::db::TFieldDef>& Lvl2TableFields();  // 127 fields

// Index1, Index2 of ﾚﾍﾞﾙ1.DB; Index1, Index2, Index9 of ﾚﾍﾞﾙ2.DB. Name.DB has none.
const std::vector<platform::db::TIndexDef>& Lvl1TableIndexes();
const std::vector<platform::db::TIndexDef>& Lvl2TableIndexes();

}  // namespace vorn
