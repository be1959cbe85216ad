#pragma once
// Restoring the estimating options when the window opens as 積算基準: from
// the option files of the last completed run, the conditions of the last
// run, Print.ini and the program folder's defaults, into the workspace, the
// option globals and the controls.

#include "calc/core/load_messages.h"
#include "calc/core/option_controls.h"

namespace vorn {

inline constexpr const char kShiyoNotInProjectMessage[] =
    "計算をかける前に仕様を確認して,この物件に仕様を保存してください。";

// Without ShiyoKikaku3XX.vrn in the work folder: shows
// kShiyoNotInProjectMessage, changes nothing (the controls keep their design
// state, LossRateNew.vrn is not created) and returns false. Otherwise runs
// the restore in its order, also filling cbCalcFl with the floor names (top
// floor first; CurFloor := 1) and the misc combos and the last three items
// of cbSection with the misc-part names, and returns true. A missing option
// file leaves the default set before it; a file shorter than its layout
// gives the values of the bytes it holds.
bool RestoreCalcOptions(TCalcOptionControls& c, const TCalcMessageSink& tell);

}  // namespace vorn
