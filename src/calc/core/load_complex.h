#pragma once
// LoadComplexData: the composite members of every floor (beam thickenings
// with their levels fixed, structural slits), the composite rules, the
// opening sizes and the placed openings, into the workspace.

#include "calc/core/load_messages.h"

namespace vorn {

inline constexpr const char kMashiIndexMessage[] = "データチェックが必要です。";
inline constexpr const char kMashiNoGirderMessage[] = "梁の増しｺﾝのデータチェックが必要です。";

// Needs the member lists (LoadLstData) and the plans (LoadFramingPlans)
// already loaded. A thickening whose run does not lie within the floor's
// member segments is reported with kMashiIndexMessage and left out; one on a
// member without girder name is reported with kMashiNoGirderMessage and the
// floor name, and kept. A damaged file throws platform::fs::RecordFileError
// naming it.
void LoadComplexData(const TCalcMessageSink& tell);

}  // namespace vorn
