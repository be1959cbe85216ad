#include "calc/core/span_lookup.h"

#include "calc/core/calc_workspace.h"

namespace vorn {

std::int32_t Span_IndexAt(std::int32_t s, std::int32_t floor) {
  TCalcWorkspace::CheckFloor(floor);
  const TCalcWorkspace& ws = CalcWork();
  const std::int32_t lines = ws.PlanLineCount[floor] < kPlanRowSlots ? ws.PlanLineCount[floor] : kPlanRowSlots;
  for (std::int32_t i = 0; i < lines; ++i) {
    s -= ws.PlanLineSegs[floor][i];
    if (s < 0) return i;
  }
  return 0;
}

std::int32_t Span_OffsetAt(std::int32_t s, std::int32_t floor) {
  const std::int32_t line = Span_IndexAt(s, floor);
  CalcWork().CurRunIndex = line;
  return s - Span_SumTo(line, floor);
}

std::int32_t Span_SumTo(std::int32_t n, std::int32_t floor) {
  TCalcWorkspace::CheckFloor(floor);
  const TCalcWorkspace& ws = CalcWork();
  if (n > kPlanRowSlots) n = kPlanRowSlots;
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < n; ++i) sum += ws.PlanLineSegs[floor][i];
  return sum;
}

TSpanWalk::TSpanWalk(std::int32_t floor) {
  TCalcWorkspace::CheckFloor(floor);
  const TCalcWorkspace& ws = CalcWork();
  const std::int32_t lines = ws.PlanLineCount[floor] < kPlanRowSlots ? ws.PlanLineCount[floor] : kPlanRowSlots;
  reach_.reserve(lines > 0 ? static_cast<std::size_t>(lines) : 0);
  std::int64_t sum = 0, reach = 0;
  for (std::int32_t i = 0; i < lines; ++i) {
    sum += ws.PlanLineSegs[floor][i];
    // Keeping the running maximum makes reach_ never fall, even if a count were negative, so
    // IndexAt stops at the same line as Span_IndexAt.
    if (i == 0 || sum > reach) reach = sum;
    reach_.push_back(reach);
  }
}

std::int32_t TSpanWalk::IndexAt(std::int32_t s) {
  while (line_ < reach_.size() && reach_[line_] <= s) ++line_;
  return line_ < reach_.size() ? static_cast<std::int32_t>(line_) : 0;
}

}  // namespace vorn
