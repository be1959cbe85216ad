#pragma once
// Estimating options held outside the workspace: they live as long as the
// program runs, because the result and print windows read some of them after
// the estimating-rules window has closed.

#include <cstdint>

#include "calc/core/level_records.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

extern std::uint8_t IsGBSeperate;   // 1: girders and beams totalled apart
extern std::uint8_t IsColumn1m;     // 1: column main bars counted 1 m into the floor above
extern std::int32_t GasJointPtn;    // different-diameter weld rule 0..3
extern float StrJoint;              // beam depth (m) from which a stirrup has two joints
extern std::int32_t GJointTanMode;  // single-girder joint rule 0..2
extern ShortString<6> GJointTanTexts[15];
extern std::int32_t GJointRenFlag;  // continuous-girder joint rule 0 standard, 1 special
extern ShortString<6> GJointRenTexts[7];
// Misc aggregation options: name prefixes and misc kinds (0 none, 1..3).
extern ShortString<2> ZatsuSlabName1, ZatsuSlabName2, ZatsuWallName1, ZatsuWallName2;
extern std::int32_t ZatsuSlabKind1, ZatsuSlabKind2, ZatsuWallKind1, ZatsuWallKind2;
extern std::int32_t YoboriPattern;  // excavation-margin pattern 1..6
extern ShortString<10> YoboriFixed; // the fixed margin of pattern 4
// The conditions of the last run (CalcCondition.vrn, CalcCondition2.vrn).
extern TCalcConditionRec LastCondition;
extern TCalcCondition2Rec LastCondition2;

}  // namespace vorn
