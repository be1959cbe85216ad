#pragma once
// rg_btn_Check: before the results of the last run are printed, the twelve
// run conditions on screen are taken into the workspace and the globals and
// compared with those the last run used (LastCondition, LastCondition2).

#include <functional>
#include <string>

#include "calc/core/option_controls.h"

namespace vorn {

// The stirrup joint depth of edSTRJoint (an empty edit first shows the
// current StrJoint). A text that is no number throws TCalcError naming the
// setting.
float StirrupJointDepth(TCalcOptionControls& c);

// Takes the twelve run conditions from the controls (an empty edSTRJoint
// first shows the current StrJoint) and returns the warning text naming
// each that differs from the last run, or "" when none does. A stirrup
// depth that is no number throws TCalcError and takes nothing.
std::string TakeRunConditionsAndCompare(TCalcOptionControls& c);

// The comparison; with a difference `askYesNo` shows the warning with Yes
// and No. True: go on (no difference, or Yes).
bool rg_btn_Check(TCalcOptionControls& c, const std::function<bool(const std::string& text)>& askYesNo);

}  // namespace vorn
