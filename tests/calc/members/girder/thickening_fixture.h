#pragma once
// Girder thickenings as the tests enter them: the record's face pattern,
// thicknesses, length text and range, and its registration as the girder in
// hand's thickening where a test calls the girder routines directly.

#include <cstdint>

#include "calc/core/calc_workspace.h"
#include "calc/core/composite_cache.h"
#include "calc/members/member_work.h"

namespace vorn::test {

// A thickening of face pattern `pattern`, thicknesses `a` (TB) and `b` (side),
// over `len` within range code `range`; the flags are the test's to set.
inline TMashiconRec Thickening(std::int32_t pattern, float a, float b, const char* len, float range) {
  TMashiconRec m{};
  m.Pattern = pattern;
  m.Atsu1 = a;
  m.Atsu2 = b;
  m.LengthText = len;
  m.LengthCode = range;
  return m;
}

// Adds the thickening to the floor's list and makes it the next of the girder
// in hand, as the pass's lookup would.
inline TMashiconRec& AddGirderThickening(TCalcWorkspace& ws, int floor, const TMashiconRec& m) {
  auto& list = ws.CompositeCache->MashiconLst[floor];
  GirderWork().GirderMashiIdx[list.Count()] = static_cast<std::int32_t>(list.Count());
  return list.Add(m);
}

}  // namespace vorn::test
