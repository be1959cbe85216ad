#pragma once
// What the entry commit reads of the plan window: the texts of the panel's
// entry boxes by their control names, the line picked in the member-name
// list with its tag, and the few things it asks of the window.

#include <cstdint>
#include <functional>
#include <string>

#include "plan/model/plan_drawing.h"

namespace vorn {

struct TPlanEntryTexts {
  // Part 1: footings and columns.
  std::string cbxFCName, cbxFCRefFace1, cbxFCRefFace2, cbxFCHeight;
  std::string cbxSetBackX, cbxSetBackY, cbxSetBackH, cbxGL;
  // Part 2: girders.
  std::string cbxGName, cbxGRefFace, cbxSLSt, cbxSLEd;
  // Parts 3, 4: mat slabs and slabs; openings and steps of every part.
  std::string cbxSName, cbxSLevel, edSPWFormulaEntry;
  // Part 5: walls.
  std::string cbxWName, cbxWRefFace, cbxWallHeightSt, cbxWallHeightEd, cbxWCBD, cbxWCBN;
  // Part 6: points and lines.
  std::string cbxXingAddOnLine, cbxAddXingX, cbxAddXingY, cbxSlantHigh, cbxAngle, cbxAngleLen;
  // The member-name list: the picked line, and Tag 1 when the value came from it.
  std::string lbxListNamePick;
  std::int32_t lbxListNameTag = 0;
};

// The window as the commit sees it.
struct TPlanEntryLink {
  // Where single nodes and runs are redrawn; nothing is drawn without a canvas.
  TPlanDrawTarget* Target = nullptr;
  // The hidden edit takes the keyboard focus, so that no entry box keeps it.
  std::function<void()> FocusHidden;
  // An entry box takes the focus (by control name), after a refusal.
  std::function<void(const std::string&)> FocusBox;
};

}  // namespace vorn
