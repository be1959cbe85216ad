#pragma once
// The plan window's own state that the floor model does not hold: the range
// and fit of the last repaint, the line being added with the mouse, the arc
// preview and the vertical section. Plain values; the window owns one and
// hands it to the painting and editing routines.

#include <cstdint>
#include <vector>

#include "app/display_colours.h"
#include "grid/street_merge.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/editor/plan_run_index.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/color.h"

namespace vorn {

struct TPlanEditorState {
  // Range of the plan in metres at the last repaint; it always holds the origin.
  float PlanMinX = 0, PlanMaxX = 0;
  float PlanMinY = 0, PlanMaxY = 0;
  float PlanExtentX = 0;  // |PlanMinX| + |PlanMaxX|
  float PlanExtentY = 0;

  // A line being added: its anchor pixel and the rubber line from it.
  std::int32_t LineAnchorX = 0, LineAnchorY = 0;
  std::int32_t RubberEndX = 0, RubberEndY = 0;
  std::uint8_t RubberLineOn = 0;     // a line is drawn from the anchor
  std::uint8_t RubberLineDrawn = 0;  // the rubber line is on the screen
  std::uint8_t ArcPreviewDrawn = 0;  // the arc is shown as an exclusive-or preview

  // Vertical section of one plan line.
  std::int32_t SectionRow = 0;
  float SectionSpans[kFszSegmentCapacity] = {};  // metres per segment
  float SectionScale = 0;                        // pixels per metre
  std::int32_t SectionOriginX = 0, SectionOriginY = 0;

  // Entry: the reference-face rules chosen in the panel (1..3), whether the
  // selection reset after a commit repaints the box (1) or the node-name
  // commit redraws its nodes itself (0), hover frozen while a value is
  // awaited, an arc being added, and the pointer pixel of the last hover
  // over a member run (where a wall opening goes).
  std::int32_t FaceChoice1 = 3;
  std::int32_t FaceChoice2 = 3;
  std::int32_t ResetRepaint = 1;
  std::uint8_t InputPending = 0;
  std::uint8_t ArcInProgress = 0;
  std::int32_t RunHitX = 0, RunHitY = 0;

  // Arc entry: the side of the chord the arc bulges to (1 or -1), and an arc
  // computed and waiting to be added.
  std::int32_t ArcSide = 1;
  std::uint8_t ArcPending = 0;
  // 1 while the next press on the plan starts an arc's chord (the rise
  // entry sets 0 until the arc is added).
  std::uint8_t ArcStartReady = 1;
  // Scroll positions of the plan box last applied to the two rulers.
  std::int32_t LastScrollX = 0, LastScrollY = 0;
  // Hover: an element found by the last test, an element highlighted, the
  // node and line last highlighted, the highlighted member run (segments
  // and end nodes of row SelRow) and whether a run is highlighted.
  std::uint8_t HoverFound = 0;
  std::uint8_t HoverDrawn = 0;
  std::int32_t LastHoverNode = 9999;
  std::int32_t LastHoverRow = 9999;
  std::int32_t HoverRunStSeg = 0, HoverRunEdSeg = 0;
  std::int32_t HoverRunStNode = 9999, HoverRunEdNode = 9999;
  std::uint8_t RunHighlighted = 0;
  // The press: 1 for the right button; the click point (the press, then the
  // band's second corner); the ends of an arc being added; the selected
  // footing and column names of a release.
  std::int32_t RightButton = 0;
  std::int32_t ClickX = 0, ClickY = 0;
  std::int32_t ArcStartNode = 9999, ArcEndNode = 9999;
  std::int32_t SelFootingCount = 0, SelColumnCount = 0;
  // The last pointer position seen by a move, press or release.
  std::int32_t MouseX = 0, MouseY = 0;
  // The pixel of the pick that opened the opening or step entry; the panel
  // is placed there again after each entry.
  std::int32_t FixClickX = 0, FixClickY = 0;

  // Node rotation: the node picked (9999: several marked), the candidate
  // axes at it (9999.0 horizontal, else k * 1000000 + line * 1000 + segment)
  // and the current one (while several nodes turn: the line they lie on).
  std::int32_t RotNode = 9999;
  std::vector<float> RotRefList;
  std::int32_t RotRefIdx = 0;
  // The member segment whose reference face is being set (9999 none).
  std::int32_t FaceRow = 9999, FaceSeg = 9999;

  // Street merge: the picked lines with their direction and place in the
  // chain (MergeRow, MergeDir, MergePlace; MergeCount = their number), the
  // free chain ends (MergeEndA, MergeEndB), the next places (MergeLow,
  // MergeHigh), MergeKind and MergeArcEnd. The grid's chain, shared.
  TStreetMergeSelection StreetMerge;

  // Background of the plan drawings (the installation's plan colour).
  platform::gfx::TColor PlanColor = kStandardPlanColor;

  // The member runs by place for the hover; dropped by every repaint.
  TPlanRunIndex RunIndex;
  // The last repaint, put back by a repaint with the same inputs.
  TPlanPaintMemo PaintMemo;
};

}  // namespace vorn
