#pragma once
// The rules by which the members meeting at a node cut one another: which
// member meeting the end node supports the member in hand, and which of
// several supporting girders is kept. The plan draws member ends by them and
// the girder and wall calculations cut their clear lengths by them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vorn {

// A girder's name holds the single-byte letter G or g (a trail byte is no
// letter); any other line member is a beam.
bool IsGirderName(std::string_view name);

// The offset of a member axis from its plan line by the eccentricity rule:
// 1 value - width / 2, 2 width / 2 - value, 3 the value; another rule keeps
// `previous`.
float MemberAxisOffset(std::int32_t rule, float value, float width, float previous);

// Whether the other member meeting the node supports the member in hand
// (0) or is undecided (9999: it supports neither unless only one member of
// the own line ends there). Walls: a wall running through the node supports.
// Girders and beams by name and depth: a deeper member, a girder for a beam,
// or one that runs through the node supports; a tie between two members
// ending there goes to the earlier plan line.
std::int32_t JunctionTieCode(bool walls, bool ownGirder, bool otherGirder, float ownDepth, float otherDepth,
                             bool otherEndsHere, bool otherLineEarlier);

// Of several supporting girders (depth and plan line of each, in table order)
// the one kept: the first, replaced by every later one deeper than the first
// or, failing that, on an earlier plan line than the one kept so far.
struct TJunctionCandidate {
  float Depth;
  std::int32_t Row;
};
std::size_t JunctionSupportChoice(const std::vector<TJunctionCandidate>& supports);

}  // namespace vorn
