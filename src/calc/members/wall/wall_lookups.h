#pragma once
// Look-ups of the wall calculation for the members at a wall's ends and in
// its openings, and the end reinforcement recorded on the wall's nodes.

#include <cstdint>
#include <string_view>

namespace vorn {

// The formwork kind row of the first entry of that name in the calculation
// floor's column list (pedestal list, the footing list) when its formwork is
// computed, 100 when it is not, 0 for an empty or unlisted name.
std::int32_t ColumnKataKind_Of(std::string_view name);
std::int32_t BColumnKataKind_Of(std::string_view name);
std::int32_t FootingKataKind_Of(std::string_view name);

// The depth of the girder of that name (floor 1's list for F/f names, else
// the calculation floor's); 0 for an empty or unlisted name.
float GirderDepth_Of(std::string_view name);

// WallEndIronList := the end-reinforcement records of the start node of every
// segment of the wall run and of the last segment's end node; each record is
// cleared in the floor's table once taken, so a node counts for one wall.
void WallEndIron_Collect();

}  // namespace vorn
