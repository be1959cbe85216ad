#pragma once
// The drawing of one element of the plan box's repaint, inline for the loop
// of a kept paint, which draws every element of the floor (some 10^5): the
// elements of the steps a paint has by the ten thousand are handed on from
// here, the others out of line (RunPaintItem draws any element).

#include <functional>

#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_paint_items.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"

namespace vorn {

// Draws an element of the steps drawn seldom: the grid, the pens, the walks'
// part and pass, the rulers, the region labels.
void RunSeldomPaintItem(TFszModel& m, TPlanDrawTarget& t, const TPaintItem& item,
                        const std::function<void()>& invalidateRulers);

// As RunPaintItem.
inline void DrawPaintItem(TFszModel& m, TPlanDrawTarget& t, const TPaintItem& item,
                          const std::function<void()>& invalidateRulers) {
  switch (item.Step) {
    case TPaintStep::LineSegment: DrawFszLineSegment(*t.Canvas, m, item.A, item.B); break;
    case TPaintStep::Point: DrawFszPoint(*t.Canvas, m, item.A); break;
    case TPaintStep::Segment: DrawFszGBWSegment(*t.Canvas, m, item.A, item.B); break;
    case TPaintStep::Node: DrawFszNode(*t.Canvas, m, item.A); break;
    case TPaintStep::Run:
      // Of the three walks, most runs are drawn in one: the others are told cheaply.
      if (!RunDrawsNothing(m, item.A, item.B)) FindDrawGBWRun(m, t, item.A, item.B);
      break;
    case TPaintStep::Column: DrawFszColumn(m, t, item.A); break;
    default: RunSeldomPaintItem(m, t, item, invalidateRulers);
  }
}

}  // namespace vorn
