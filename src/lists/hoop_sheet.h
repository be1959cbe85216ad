#pragma once
// The hoop sheet of the column and pedestal pages: 48 edits, eight fields
// (径, 本 or @, 横本数, 縦本数, 横補正 m and its places, 縦補正 m and its
// places) on six lines (1-2 C hoop, 3-4 G hoop, 5-6 pedestal hoop). Storing a
// typed field, moving between the edits, the texts they show, and the hoop
// shape and tie-bar codes that the radio groups beside the sheet set.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// Moves of MoveHoopCursor.
inline constexpr std::int32_t kHoopStay = 0;
inline constexpr std::int32_t kHoopNext = 1;
inline constexpr std::int32_t kHoopUp = 2;
inline constexpr std::int32_t kHoopDown = 3;
inline constexpr std::int32_t kHoopLeft = 4;
inline constexpr std::int32_t kHoopRight = 5;

// "edHoopKei3", "edHoopTMul6": the edit of field 1..8 on line 1..6.
std::string HoopEditName(std::int32_t field, std::int32_t line);
// Field and line of a hoop edit's name; false for any other name.
bool HoopEditPlace(std::string_view name, std::int32_t& field, std::int32_t& line);

// "@" (mode 1) or "本", followed by the value unless it is 0.
std::string HoopValueText(std::int32_t value, std::uint8_t mode);
// 0-based position of the first digit or "."; the length + 1 when none.
std::int32_t NumberStart(std::string_view text);
// Num_Str3 of the value, empty for 0.
std::string NumText3OrBlank(float value);

// An older single hoop shape code v (10 or less) as C * 100 + G: C = v + 1,
// G = C, but G = 1 for v = 1. Two-part codes are returned unchanged.
std::int32_t HoopShapeFromOldCode(std::int32_t code);

// The hoop line that edit line 1..6 shows on the current page: the column's
// six lines, the pedestal's two as lines 5 and 6; nullptr elsewhere.
THoopLine* HoopLineOfEdit(TMemberLists& m, std::int32_t line);

// Stores the typed text of field `field` on line `line` and returns the text
// the edit then shows. A count, number of places or correction that is no
// number shows the conversion error and gives nullopt: the line keeps its
// values. Lines the page keeps no record of store nothing.
std::optional<std::string> StoreHoopField(TMemberLists& m, TListDialog& dialog, std::int32_t field,
                                          std::int32_t line, const std::string& text);

// Focuses the edit `direction` leads to from (field, line) and selects its
// text from its number on, so that a mark ("D", "本", "@") stays.
void MoveHoopCursor(const TMemberLists& m, TListView& view, std::int32_t field, std::int32_t line,
                    std::int32_t direction);

// The shape and range choices of the column or pedestal working record
// (other pages: nothing). Items are 0-based.
void StoreHoopShapeC(TMemberLists& m, std::int32_t item);
void StoreHoopShapeG(TMemberLists& m, std::int32_t item);
void StoreHabaRange(TMemberLists& m, std::int32_t item);
void StoreBCHaba(TMemberLists& m, std::int32_t item);

}  // namespace vorn
