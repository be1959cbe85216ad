#pragma once
// The pedestal's working set (the column's, read for a pedestal): its
// specification entry, the footing below, its list record and no member
// above; and the two look-ups it adds.

#include <cstdint>
#include <string_view>

namespace vorn {

// Specification page 2 of the floor's pedestal specification by the
// longest designated name: grade rows, widenings, joint mode and 主筋を基礎天端で止める.
void BaseColumnShiyo_Load();
// The footing below (LowerName); over "DummyN" its level only, and neither
// the footing's earthwork switch nor its specification value (both 0).
void BaseColumnLower_Load();
// The pedestal record of file floor CalcFloor + 1 at CurListIndex, with the
// column record of the same index for the reinforcement rows.
void BaseColumnList_Load();
// No member above a pedestal.
void BaseColumnUpper_Clear();

// As GirderSection_Find, and JointGirderNote := the strip-footing name of
// the girder found.
void GirderSectionNuno_Find(std::string_view name, std::string_view mark, int floor);
// The bottom cover (grade row 1) of the footing specification entry of the
// footing's name on floor CalcFloor, or on the footing's floor given.
float FootingShiyo_Value(std::string_view footingName);
float FootingShiyo_Value(std::string_view footingName, std::int32_t floor);

}  // namespace vorn
