/*
 * Holds the grid window's program-wide edit state and steps the add-on-line choice; the reset
 * drops a half-done operation but leaves the mode and toggle choices alone.
 */
#include "grid/window/grid_edit_state.h"

#include "grid/grid_point_ops.h"

namespace vorn {

std::int32_t GridMode = kGridModeNone;
std::int32_t AddOnLineMode = kAddOnLineLength;
std::int32_t AngleRefToggle = 0;
TGridEditState GridEdit;

std::string AddOnLineCaption(std::int32_t mode) {
  switch (mode) {
    case kAddOnLineLength: return "実長±";
    case kAddOnLineCount: return "個  数";
    case kAddOnLineXDistance: return "X直±";
    default: return "Y直±";
  }
}

std::int32_t NextAddOnLineMode(std::int32_t mode) {
  switch (mode) {
    case kAddOnLineLength: return kAddOnLineCount;
    case kAddOnLineCount: return kAddOnLineXDistance;
    case kAddOnLineXDistance: return kAddOnLineYDistance;
    default: return kAddOnLineLength;
  }
}

// The picked end points, RadiusEntered, ArcFirstPickStage and ArcSide are left alone too, so their
// values carry over into the next operation unless other code sets them.
void TGridEditState::ResetOperation() {
  RubberActive = false;
  RubberDrawn = false;
  ArcWaitsForRadius = false;
  HoverFound = false;
  Highlighted = false;
  HoverLineShown = false;
  HighlightedPoint = kNoIndex;
  HighlightedStreet = kNoIndex;
  LastShownStreet = kNoIndex;
  HintPanelOpen = false;
  NamingFlag1 = false;
  NamingFlag2 = false;
  HintText.clear();
  ZoomEnabled = false;
  NamingCounter = 0;
  Merge.clear();
}

}  // namespace vorn
