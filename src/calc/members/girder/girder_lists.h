#pragma once
// Look-ups by exact name (same bytes, same length; the first record wins) in
// the member lists loaded for the run, as the girder and wall routines use
// them.

#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_records.h"

namespace vorn {

// The floor whose girder list holds a girder: 1 for names beginning "F" or
// "f", else the calculation floor.
std::int32_t GirderListFloor(std::string_view name);
// Index of the girder in its list, -1 when not listed.
std::int32_t GirderLst_IndexOf(std::string_view name);
// Record i of the floor's girder list, null when none.
const TGirderLstRec* GirderLst_At(std::int32_t floor, std::int32_t i);
// Strip-footing name of girder i of the floor (empty when none).
std::string NunoLst_Name(std::int32_t floor, std::int32_t i);

const TFootingLstRec* FootingLst_Find(std::string_view name);
const TColumnLstRec* ColumnLst_Find(std::int32_t floor, std::string_view name);
const TBColumnLstRec* BColumnLst_Find(std::int32_t floor, std::string_view name);
const TWallLstRec* WallLst_Find(std::string_view name);

// Depth (centre) and width (centre) of the girder, 0 when not listed.
float GirderLst_Depth(std::string_view name);
float GirderLst_Width(std::string_view name);
// Top thickness of the wall, 0 when not listed.
float WallLst_Thickness(std::string_view name);
// In the strip-footing layout: the girder is listed and has a strip footing
// (its strip-footing name neither empty nor "なし"); false otherwise.
bool GirderLst_HasBase(std::string_view name);

}  // namespace vorn
