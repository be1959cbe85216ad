#pragma once
// Joint counts of bar runs: the general rule by stock length and the special
// rules of single girders, continuous girders, pedestals and slabs.
//
// Every counter also tells whether the joints are pressure welds: `welded` is
// set to 1 when the bar's diameter is at least that of the weld-from row (the
// specification's 圧接(D)以上; a row without a name never welds), else 0. The
// caller then counts welds instead of lap lengths.
//
// Option texts that are no numbers (the joint strings, the girder joint
// texts) throw TCalcError naming the option.

#include <cstdint>
#include <string_view>

namespace vorn {

// The general joint rule of JointStrings: the largest diameter (mm) of the
// first stock length, that length (6.0 when empty) and the one for thicker
// bars (7.0 when empty). A text that is no number throws TCalcError naming
// the setting.
struct TJointStock {
  std::int32_t Threshold = 0;
  long double UpTo = 6.0L;
  long double Above = 7.0L;
};
TJointStock JointStrings_Read();
// Throws as JointStrings_Read for the text of setting 0 (the diameter), 1 or
// 2 (the stock lengths).
void JointString_Check(int index, std::string_view text);

// trunc(length / stock): the stock length is JointStrings[2] (7.0 when empty)
// for bars thicker than the integer JointStrings[0], else JointStrings[1]
// (6.0 when empty).
std::int32_t Joint_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                         float length);

// Single girders by GJointTanMode (0: as Joint_Count; 1: by the bar length;
// 2: by the girder span MemberLength) and the brackets of GJointTanTexts.
float GJointTan_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                      float length);

// Joints of one span of a continuous girder: the standard rule (0.5 under
// 5 m, 2.0 from 10 m, 1.0 between) or, with GJointRenFlag 1, the brackets of
// GJointRenTexts.
float GJointRen_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                      float spanLength);

// Pedestal main bars by the workspace's PedestalJointMode: 0 from 3.0 m the
// general count but at least 1, under 3.0 m none; 1 none; 2 exactly one.
std::int32_t BaseColumnJoint_Count(std::int32_t barRow, std::int32_t weldFromRow,
                                   std::uint8_t& welded, float length);

// Slab and mat-slab bars: trunc(length / 4.5) x 0.5 + 0.5.
float SlabJoint_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                      float length);

}  // namespace vorn
