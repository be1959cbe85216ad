/*
 * Defines the estimating options and last-run conditions as program-wide variables, zero or empty
 * at program start, so a value carries over from one run to the next until something overwrites
 * it.
 */
#include "calc/core/calc_options.h"

namespace vorn {

std::uint8_t IsGBSeperate = 0;
std::uint8_t IsColumn1m = 0;
std::int32_t GasJointPtn = 0;
float StrJoint = 0;
std::int32_t GJointTanMode = 0;
ShortString<6> GJointTanTexts[15]{};
std::int32_t GJointRenFlag = 0;
ShortString<6> GJointRenTexts[7]{};
ShortString<2> ZatsuSlabName1{}, ZatsuSlabName2{}, ZatsuWallName1{}, ZatsuWallName2{};
std::int32_t ZatsuSlabKind1 = 0, ZatsuSlabKind2 = 0, ZatsuWallKind1 = 0, ZatsuWallKind2 = 0;
std::int32_t YoboriPattern = 0;
ShortString<10> YoboriFixed{};
TCalcConditionRec LastCondition{};
TCalcCondition2Rec LastCondition2{};

}  // namespace vorn
