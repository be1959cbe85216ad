#pragma once
// The plan clicks of mode 20 (formwork frames): with "任意開口の作成と設定"
// two nodes clicked one after the other make a free opening line; otherwise
// a click picks the frame round it: traced, its girders, inner trace,
// dimensions and labels built, and named.

#include <cstdint>
#include <string>

#include "composite/complex_model.h"
#include "composite/window/edit/frame_trace.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// The node clicked (HoverIndex as the node hover left it): marks it as the
// first end of a free opening, or with a first end pending appends the
// opening from there and unmarks both; a marked node is unmarked and drops
// what is pending.
void ClickFreeOpeningNode(TComplexModel& m, std::int32_t node);

// The frame round (x, y) metres: None when no column or wall edge lies
// within 50 m along the axes, Existing when the outline is a frame already
// traced (it is chosen), New for a new frame (named "No." + the selected row
// + 1, or 0 without one, and " 内部" or " 外部", of formwork kind
// `kindText`; its name also in Edit21Text).
TTraceResult PickFormworkFrame(TComplexModel& m, TComplexViewState& v, float x, float y, const std::string& kindText);

}  // namespace vorn
