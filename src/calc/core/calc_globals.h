#pragma once
// Program-wide state of the calculation unit outside the workspace: the flags
// of the data check and the strip-footing values of the footing pass. (The
// run flags CalcAbortFlag and KikakuNashiFlag are program tables.)

#include <cstdint>
#include <string>

#include "calc/core/record_list.h"
#include "composite/rule_files.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

// Result of the plan-name check.
extern std::uint8_t NamesMatchedFlag;
// Data-check item 0..3.
extern std::int32_t CheckItemIndex;
// Findings of the value checks for one list entry.
extern std::string AbnormalText;
// The slit type names (ComplexSlitTypeV1.vrn) are the composite rules'
// SlitTypeList (composite/rule_files.h): one program-wide list.

// 1 while strip-footing bases are computed.
extern std::uint8_t StripFootingMode;

// The strip-footing base being computed (copied from a TNBaseDataRec).
struct TStripBaseValues {
  float NBLength = 0;
  float NBBarLength = 0;
  float NBGirderWidth = 0;
  float NBGirderDepth = 0;
  float NBGirderBottom = 0;
  float NBGirderVolume = 0;
  float NBExcavLength = 0;
  float NBGLLevel = 0;
  ShortString<30> NBPlace{};
};
extern TStripBaseValues StripBase;

}  // namespace vorn
