#pragma once
// The end of a wall member or a bulk-opening record: its line block gets its
// name and heading, its quantities are added to the totals record of the
// wall's name, and the block and its long-formula record are filed in the
// run's lists (the misc lists for a wall of a misc kind).

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// "[#row.seg]line:start～end..(case)上梁(…)/下梁(…)/start end/ far end....openings",
// headed by the wall's number on the floor and two blanks when `numbered`;
// at most 100 bytes.
std::string WallHeading_Make(bool numbered);

void WallMember_Commit();
void WallMemberZatsu_Commit();

// Bulk record `index` (from 0) with opening `openingName`, on CurMemberName.
void BulkOpening_Commit(std::int32_t index, std::string_view openingName);
void BulkOpeningZatsu_Commit(std::int32_t index, std::string_view openingName);

}  // namespace vorn
