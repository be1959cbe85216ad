#pragma once
// Name and code of a member kind in the head of every level record.

#include <cstdint>
#include <string>

namespace vorn {

// By the running CalcSection of the open workspace.
std::string MemberKindName();
std::int32_t LevelKindCode();

// The same for a given TSectionKind; a kind outside 1..11 gives "" and 0.
// Pedestals (kind 2) take the column code 2: the pedestal calculation is the
// column calculation's twin and its records are read as column records.
std::string MemberKindNameOf(std::int32_t kind);
std::int32_t LevelKindCodeOf(std::int32_t kind);

}  // namespace vorn
