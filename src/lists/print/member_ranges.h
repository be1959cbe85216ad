#pragma once
// What the member overview does to the lists: entries laid out twenty to a
// grid column, rectangular ranges of them copied (with their companion
// records) to another floor or appended to the same list, erased, the
// duplicate-name test, and the floor steps of the overview's buttons.

#include <cstdint>

#include "lists/member_lists.h"

namespace vorn {

// A rectangle of grid cells, bounds inclusive (all 0: nothing).
struct TEntryRange {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Entries per grid column, and the cells the grid has for entries.
inline constexpr std::int32_t kOverviewRows = 20;
inline constexpr std::int32_t kOverviewCols = 30;

// Grid cell of entry i: column i div 20 + 1, row i mod 20 + 1.
std::int32_t OverviewCol(std::int32_t i);
std::int32_t OverviewRow(std::int32_t i);
bool InRange(const TEntryRange& r, std::int32_t i);

// Appends copies of the entries of `kind` on `fromFloor` whose cells lie in
// the range, in index order, with their companion records, to the list of
// `toFloor` (the same project-wide list for the kinds without floors).
// Names are copied as they are. Returns the number copied.
std::int32_t CopyEntryRange(TMemberLists& m, std::int32_t kind, std::int32_t fromFloor, std::int32_t toFloor,
                            const TEntryRange& range);

// Removes the entries of `kind` on `floor` whose cells lie in the range,
// with their companion records. Returns the number removed.
std::int32_t EraseEntryRange(TMemberLists& m, std::int32_t kind, std::int32_t floor, const TEntryRange& range);

// True when two entries of the list of `kind` (on `floor` for the per-floor
// kinds) have byte-equal names (two empty names included).
bool HasDuplicateNames(const TMemberLists& m, std::int32_t kind, std::int32_t floor);

// The overview's floor for a kind: columns and pedestals never on floor 1,
// pedestals at most on basement count + 2.
std::int32_t OverviewFloor(std::int32_t kind, std::int32_t floor, std::int32_t basementCount);
// One floor up (after the top floor: floor 1) and one down (below floor 1,
// or floor 2 for columns and pedestals: the top floor), then OverviewFloor.
std::int32_t OverviewFloorUp(std::int32_t kind, std::int32_t floor, std::int32_t floorCount,
                             std::int32_t basementCount);
std::int32_t OverviewFloorDown(std::int32_t kind, std::int32_t floor, std::int32_t floorCount,
                               std::int32_t basementCount);

}  // namespace vorn
