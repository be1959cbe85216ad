#pragma once
// OK of the beam-thickening mode: the thickening being entered becomes one
// record per girder of the pick (the representative girder and the members
// of its group), each at the same offset from its own girder's start with
// the same length, or over its whole girder when the range spans the picked
// one. The records are appended to the floor's thickening list; a girder
// that already holds thickenings keeps them.

#include <functional>
#include <string>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/edit/mashi_panel.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

struct TMashiApplyResult {
  std::string Message;             // a panel text that is no number: nothing stored
  std::vector<std::string> Lines;  // the thickening list's new lines
  bool RangeSet = false;           // false: no range, nothing stored
};

// `buildOutline` completes WorkMashi for the girder in SelectedMember from
// the range in `v` (range fields and plan outline; a negative status skips
// the girder). The panel is read once per girder. Afterwards WorkMashi,
// SelectedMember and the girder extent are as before; the caller clears the
// input.
TMashiApplyResult ApplyMashiRecords(TComplexModel& m, TComplexViewState& v, TMashiPanel& panel,
                                    const std::function<void()>& buildOutline);

// Members of the current floor in the current group (group marker above 9000).
std::int32_t GroupedMemberCount(const TComplexModel& m, bool& representativeGrouped);

}  // namespace vorn
