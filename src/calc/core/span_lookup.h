#pragma once
// Look-ups of a member segment in the plan lines of a floor: the segments of
// all lines are numbered consecutively in line order (line 0's first), and a
// segment's number is its index in the floor's PlanMembers.

#include <cstdint>
#include <vector>

namespace vorn {

// The plan line that holds segment s; 0 when s lies past the last line or the
// floor has no line.
std::int32_t Span_IndexAt(std::int32_t s, std::int32_t floor);

// The position of segment s within its line; stores the line in CurRunIndex.
std::int32_t Span_OffsetAt(std::int32_t s, std::int32_t floor);

// The number of segments of lines 0 .. n - 1; 0 for n <= 0.
std::int32_t Span_SumTo(std::int32_t n, std::int32_t floor);

// Span_IndexAt for segments visited in ascending order (every segment of a
// floor in a loop): the same line for every s, without walking the lines
// again from the first for each segment.
class TSpanWalk {
 public:
  explicit TSpanWalk(std::int32_t floor);
  // Span_IndexAt(s, floor); s must not be less than at the call before.
  std::int32_t IndexAt(std::int32_t s);

 private:
  // Per line, the largest segment count of lines 0..i summed: the first line
  // whose sum lies above s holds s, and these only grow along the lines.
  std::vector<std::int64_t> reach_;
  std::size_t line_ = 0;
};

}  // namespace vorn
