#pragma once
// Taking the estimating options from the window's controls into the
// workspace fields and the option globals, as a run does at its start; the
// member calculations read only those.

#include "calc/core/option_controls.h"

namespace vorn {

// Sets the run conditions, the options of the girder and column
// calculations, the joint rules, the misc aggregation options, YoboriPattern
// and StrJoint from the controls, and copies the run conditions into
// LastCondition and LastCondition2. IsKgOutput follows rgKgOrM (the run asks
// before it computes in metres). An empty Edit7 becomes "0.00" and an empty
// edSTRJoint shows the current StrJoint first. A number edit that holds no
// number throws TCalcError naming the field (NotANumberMessage); nothing is
// taken then.
void TakeOptionsFromControls(TCalcOptionControls& c);

}  // namespace vorn
