#pragma once
// The member-list count table ("SecNumLstNew2.vrn"), the column/pedestal link
// flag ("CBequal.vrn"), the page kinds and the names of the list files.

#include <cstddef>
#include <cstdint>

namespace vorn {

// Page kinds (ListKind).
inline constexpr std::int32_t kListFooting = 1;
inline constexpr std::int32_t kListColumn = 2;
inline constexpr std::int32_t kListGirder = 3;
inline constexpr std::int32_t kListRPlate = 4;  // mat slab (耐圧版)
inline constexpr std::int32_t kListSlab = 5;
inline constexpr std::int32_t kListWall = 6;
inline constexpr std::int32_t kListPedestal = 7;
inline constexpr std::int32_t kListVoid = 8;  // only in the files, no page

// The kinds kept per floor.
inline constexpr bool PerFloorKind(std::int32_t kind) {
  return kind == kListColumn || kind == kListGirder || kind == kListPedestal;
}

// Floors of the per-floor lists run 1..kMaxListFloors.
inline constexpr std::int32_t kMaxListFloors = 100;

// Entries of one list (of one floor for the per-floor kinds). Every position,
// the new blank entry's included, stays below the "no such entry" mark 10000
// of the name look-up; a count table asking for more is damaged.
inline constexpr std::int32_t kMaxListEntries = 9999;

// Count table: entry 0 footings; 2..100 columns (and pedestals, hoop sheets,
// additions) of floor n; 100+n girders (and strip footings) of floor n;
// 201 mat slabs; 202 slabs; 203 walls; 204 not used here; 205 voids.
struct TSecNumLstFile {
  std::int32_t Counts[206];
};
static_assert(sizeof(TSecNumLstFile) == 824);

inline constexpr int kCountFooting = 0;
inline constexpr int kCountGirderBase = 100;  // + floor
inline constexpr int kCountRPlate = 201;
inline constexpr int kCountSlab = 202;
inline constexpr int kCountWall = 203;
inline constexpr int kCountOpenings = 204;
inline constexpr int kCountVoid = 205;

struct TCBequalFile {
  std::uint8_t PedestalLinked;  // 1: columns and pedestals linked
};
static_assert(sizeof(TCBequalFile) == 1);

// File names in the work folder.
inline constexpr const char kFootingLstFile[] = "FootingLstNew2.vrn";
inline constexpr const char kColumnLstFile[] = "ColumnLstNew2.vrn";
inline constexpr const char kHoopLstFile[] = "HoopLstNew2.vrn";
inline constexpr const char kColumnAddLstFile[] = "ColumnAddLstNew.vrn";
inline constexpr const char kGirderLstFile[] = "GirderLstNew2.vrn";
inline constexpr const char kNunoLstFile[] = "NunoLst.vrn";
inline constexpr const char kRPlateLstFile[] = "RPlateLstNew2.vrn";
inline constexpr const char kRPlateVoidLstFile[] = "RPlateVoidLstNew2.vrn";
inline constexpr const char kSlabLstFile[] = "SlabLstNew2.vrn";
inline constexpr const char kSlabVoidLstFile[] = "SlabVoidLstNew2.vrn";
inline constexpr const char kWallLstFile[] = "WallLstNew2.vrn";
inline constexpr const char kBColumnLstFile[] = "BColumnLstNew2.vrn";
inline constexpr const char kBHoopLstFile[] = "HoopLstNew2B.vrn";
inline constexpr const char kBColumnAddLstFile[] = "BColumnAddLstNew.vrn";
inline constexpr const char kVoidLstFile[] = "VoidLstNew2.vrn";
inline constexpr const char kSecNumLstFile[] = "SecNumLstNew2.vrn";
inline constexpr const char kCBequalFile[] = "CBequal.vrn";

}  // namespace vorn
