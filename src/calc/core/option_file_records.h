#pragma once
// Layouts of the option files of the estimating rules that hold more than
// one value. Every file is headerless and little-endian; a short string is a
// length byte and its capacity.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// IsSuteKataFS.vrn: the two checks of the blinding-formwork popup.
struct TSuteKataFSFile {
  std::uint8_t NoRPlate;  // "耐圧版は計上しない"
  std::uint8_t NoSlab;    // "スラブは計上しない"
};

// JointString.vrn (work and program folder): diameter limit, joint length up
// to it, joint length above it.
struct TJointStringFile {
  ShortString<5> Texts[3];
};

// GJointNewTan.vrn: L1, L2, L3, S, C1, C2, C3 of the first row, Dt, then L1,
// L2, L3, S, C1, C2, C3 of the second row.
struct TGJointTanFile {
  std::int32_t Mode;
  ShortString<6> Texts[15];
};

// GJointNewRen.vrn: L1, L2, L3, S, C1, C2, C3.
struct TGJointRenFile {
  std::int32_t Flag;
  ShortString<6> Texts[7];
};

// TateguLenPtnMode.vrn.
struct TTateguLenPtnFile {
  float OpeningAreaLimit;  // m2, 0 = all openings
  std::uint8_t IsOpeningSideJoin;
};

// GAncCon2.vrn: rule and the values of rules 0, 1, 2, upper then lower bars.
struct TGAncCon2File {
  std::int32_t UpperRule;
  float UpperValues[3];
  std::int32_t LowerRule;
  float LowerValues[3];
};

// GAncCon.vrn, the older form without the values of rule 2.
struct TGAncConFile {
  std::int32_t UpperRule;
  float UpperValues[2];
  std::int32_t LowerRule;
  float LowerValues[2];
};

// GasString.vrn: the pressure-weld size names 1..57 at 0..56.
struct TGasStringFile {
  ShortString<10> Names[57];
};

// ZatsuOption.vrn: the misc aggregation options.
struct TZatsuOptionFile {
  ShortString<2> SlabName1;
  ShortString<2> WallName1;
  std::int32_t SlabKind1;
  std::int32_t WallKind1;
  ShortString<2> SlabName2;
  ShortString<2> WallName2;
  std::int32_t SlabKind2;
  std::int32_t WallKind2;
};

// JointStringG.vrn, the older single-girder rule: flag (nonzero = by bar
// length), length limit (m), count below it, count from it on.
struct TJointStringGFile {
  std::uint8_t ByLength;
  ShortString<5> LengthLimit;
  ShortString<5> CountBelow;
  ShortString<5> CountFrom;
};

// LossRateNew.vrn: loss rate in percent of bar rows 1..100 at 0..99.
struct TLossRateNewFile {
  float Rates[100];
};

#pragma pack(pop)

static_assert(sizeof(TSuteKataFSFile) == 2);
static_assert(sizeof(TJointStringFile) == 18);
static_assert(offsetof(TJointStringFile, Texts) == 0);
static_assert(sizeof(TGJointTanFile) == 109);
static_assert(offsetof(TGJointTanFile, Texts) == 4);
static_assert(sizeof(TGJointRenFile) == 53);
static_assert(offsetof(TGJointRenFile, Texts) == 4);
static_assert(sizeof(TTateguLenPtnFile) == 5);
static_assert(offsetof(TTateguLenPtnFile, IsOpeningSideJoin) == 4);
static_assert(sizeof(TGAncCon2File) == 32);
static_assert(offsetof(TGAncCon2File, UpperValues) == 4);
static_assert(offsetof(TGAncCon2File, LowerRule) == 16);
static_assert(offsetof(TGAncCon2File, LowerValues) == 20);
static_assert(sizeof(TGAncConFile) == 24);
static_assert(offsetof(TGAncConFile, LowerRule) == 12);
static_assert(offsetof(TGAncConFile, LowerValues) == 16);
static_assert(sizeof(TGasStringFile) == 627);
static_assert(sizeof(TZatsuOptionFile) == 28);
static_assert(offsetof(TZatsuOptionFile, WallName1) == 3);
static_assert(offsetof(TZatsuOptionFile, SlabKind1) == 6);
static_assert(offsetof(TZatsuOptionFile, WallKind1) == 10);
static_assert(offsetof(TZatsuOptionFile, SlabName2) == 14);
static_assert(offsetof(TZatsuOptionFile, WallName2) == 17);
static_assert(offsetof(TZatsuOptionFile, SlabKind2) == 20);
static_assert(offsetof(TZatsuOptionFile, WallKind2) == 24);
static_assert(sizeof(TJointStringGFile) == 19);
static_assert(offsetof(TJointStringGFile, LengthLimit) == 1);
static_assert(offsetof(TJointStringGFile, CountBelow) == 7);
static_assert(offsetof(TJointStringGFile, CountFrom) == 13);
static_assert(sizeof(TLossRateNewFile) == 400);

// File names.
inline constexpr const char kIsGBSeperateFile[] = "IsGBSeperate.vrn";
inline constexpr const char kIsSuteKataFSFile[] = "IsSuteKataFS.vrn";
inline constexpr const char kGrangeModeFile[] = "GrangeMode.vrn";
inline constexpr const char kColumnHookModeFile[] = "ColumnHookMode.vrn";
inline constexpr const char kJointStringFile[] = "JointString.vrn";
inline constexpr const char kGJointNewTanFile[] = "GJointNewTan.vrn";
inline constexpr const char kGJointNewRenFile[] = "GJointNewRen.vrn";
inline constexpr const char kTateguLenPtnModeFile[] = "TateguLenPtnMode.vrn";
inline constexpr const char kGAncCon2File[] = "GAncCon2.vrn";
inline constexpr const char kIsHunchToTopFile[] = "IsHunchToTop.vrn";
inline constexpr const char kIsRminusFFile[] = "IsRminusF.vrn";
inline constexpr const char kIsNotMinusCFile[] = "IsNotMinusC.vrn";
inline constexpr const char kIsColumn1mFile[] = "IsColumn1m.vrn";
inline constexpr const char kGasStringFile[] = "GasString.vrn";
inline constexpr const char kGasJointPtnFile[] = "GasJointPtn.vrn";
inline constexpr const char kZatsuOptionFile[] = "ZatsuOption.vrn";
inline constexpr const char kIsHunchToTopUpFile[] = "IsHunchToTopUp.vrn";
inline constexpr const char kCalcCustomizeFile[] = "CalcCustomize.vrn";
inline constexpr const char kStrJointFile[] = "StrJoint.vrn";
inline constexpr const char kLossRateNewFile[] = "LossRateNew.vrn";
inline constexpr const char kCalcConditionFile[] = "CalcCondition.vrn";
inline constexpr const char kCalcCondition2File[] = "CalcCondition2.vrn";
inline constexpr const char kYoboriDataFile[] = "YoboriData.vrn";
inline constexpr const char kPrintIniFile[] = "Print.ini";
inline constexpr const char kIsGJointSpecialFile[] = "IsGJointSpecial.vrn";
inline constexpr const char kJointStringGFile[] = "JointStringG.vrn";
inline constexpr const char kGAncConFile[] = "GAncCon.vrn";

}  // namespace vorn
