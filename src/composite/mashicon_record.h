#pragma once
// One thickened girder run (梁増打, TMashiconRec, 2004 bytes), the record of
// the per-floor file "ComplexMashiconGNew" + floor + ".vrn".

#include <cstddef>
#include <cstdint>

#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TMashiconRec {
  std::int32_t MashiStatus;     // 0 for every stored record
  std::int32_t MemberCode;      // item code of the girder member
  std::int32_t MemberIndex;     // index of the girder in the floor's member list
  std::int32_t MemberKind;      // 2 = girder
  ShortString<12> MemberName;
  std::uint8_t Pad29[3];
  std::int32_t LineIndex;       // plan line (GBW row) of the run
  std::int32_t FirstSegment;
  std::int32_t SegmentCount;
  float RunLevelStart;          // m
  float RunLevelEnd;
  std::int32_t DrawColour;      // 0x8000 while edited, 0xFF0000 stored
  float RangeOffset;            // m from the origin of the length view
  float RangeLength;            // m
  ShortString<20> LengthText;   // "L" for the whole girder, else metres with 3 decimals
  std::uint8_t Pad85[3];
  float AxisStartX;
  float AxisStartY;
  float AxisEndX;
  float AxisEndY;
  std::int32_t PlanPointCount[2];
  float PlanX[2][23];
  float PlanY[2][23];
  std::int32_t Reserved480[2];
  float ArcCentreX;
  float ArcCentreY;
  float EdgeOffset[2][22];      // signed radius of outline edge k (corner k to k + 1); 0 straight
  float RangeStartPos;          // m along the girder line, as entered
  float RangeEndPos;
  std::uint8_t Reserved680[4];
  float Reserved684[23];
  float Reserved776[23];
  std::uint8_t Reserved868[4];
  std::int32_t FaceCount;       // 0 ... 2
  std::int32_t FaceCodes[2];    // 0 left, 1 bottom, 2 right, 3 top; 9999 empty
  float FaceThick[2];           // m
  std::int32_t FacePointCount[2];
  float FaceX[2][23];
  float FaceZ[2][23];
  std::uint8_t Reserved1268[12];
  float Atsu1;                  // "SL -" entry, mm
  float Atsu2;                  // "W =" entry, mm
  std::int32_t Pattern;         // 0 none, 1 top, 2 bottom, 3 side, 4 side and top, 5 side and bottom
  std::int32_t SideCode;        // -1 none, 0 left, 2 right
  float LengthCode;             // 55555 whole, 11111 from the start, 22222 to the end, else RangeOffset
  std::int32_t ConKind;
  std::int32_t KataKind;
  std::uint8_t IsCon;
  std::uint8_t IsKata;
  std::uint8_t IsIron;
  std::uint8_t Pad1311;
  TLstBarRow KataBars;          // 肩筋, always a count
  TLstBarRow HoopBars;          // 副帯; Dia1 -1 = as the girder's stirrups
  TLstBarRow HaraBars;          // 副腹, always a count
  TLstBarRow Add1Bars;          // Times is Add1Multi
  TLstBarRow Add2Bars;          // Times is Add2Multi
  ShortString<100> KataFormula;
  ShortString<100> HoopFormula;
  ShortString<100> HaraFormula;
  ShortString<100> Add1Formula;
  ShortString<100> Add2Formula;
  ShortString<20> Add1Name;
  ShortString<20> Add2Name;
  std::uint8_t IsKataOriginal;  // follow the general rules
  std::uint8_t IsHoopOriginal;
  std::uint8_t IsHaraOriginal;
  std::uint8_t IsAdd1Original;  // 追加鉄筋１をとる
  std::uint8_t IsAdd2Original;
};

#pragma pack(pop)

static_assert(sizeof(TMashiconRec) == 2004);
static_assert(offsetof(TMashiconRec, MemberCode) == 4);
static_assert(offsetof(TMashiconRec, MemberIndex) == 8);
static_assert(offsetof(TMashiconRec, MemberKind) == 12);
static_assert(offsetof(TMashiconRec, MemberName) == 16);
static_assert(offsetof(TMashiconRec, LineIndex) == 32);
static_assert(offsetof(TMashiconRec, FirstSegment) == 36);
static_assert(offsetof(TMashiconRec, SegmentCount) == 40);
static_assert(offsetof(TMashiconRec, RunLevelStart) == 44);
static_assert(offsetof(TMashiconRec, RunLevelEnd) == 48);
static_assert(offsetof(TMashiconRec, DrawColour) == 52);
static_assert(offsetof(TMashiconRec, RangeOffset) == 56);
static_assert(offsetof(TMashiconRec, RangeLength) == 60);
static_assert(offsetof(TMashiconRec, LengthText) == 64);
static_assert(offsetof(TMashiconRec, AxisStartX) == 88);
static_assert(offsetof(TMashiconRec, AxisEndY) == 100);
static_assert(offsetof(TMashiconRec, PlanPointCount) == 104);
static_assert(offsetof(TMashiconRec, PlanX) == 112);
static_assert(offsetof(TMashiconRec, PlanY) == 296);
static_assert(offsetof(TMashiconRec, Reserved480) == 480);
static_assert(offsetof(TMashiconRec, ArcCentreX) == 488);
static_assert(offsetof(TMashiconRec, ArcCentreY) == 492);
static_assert(offsetof(TMashiconRec, EdgeOffset) == 496);
static_assert(offsetof(TMashiconRec, RangeStartPos) == 672);
static_assert(offsetof(TMashiconRec, RangeEndPos) == 676);
static_assert(offsetof(TMashiconRec, Reserved684) == 684);
static_assert(offsetof(TMashiconRec, Reserved776) == 776);
static_assert(offsetof(TMashiconRec, FaceCount) == 872);
static_assert(offsetof(TMashiconRec, FaceCodes) == 876);
static_assert(offsetof(TMashiconRec, FaceThick) == 884);
static_assert(offsetof(TMashiconRec, FacePointCount) == 892);
static_assert(offsetof(TMashiconRec, FaceX) == 900);
static_assert(offsetof(TMashiconRec, FaceZ) == 1084);
static_assert(offsetof(TMashiconRec, Atsu1) == 1280);
static_assert(offsetof(TMashiconRec, Atsu2) == 1284);
static_assert(offsetof(TMashiconRec, Pattern) == 1288);
static_assert(offsetof(TMashiconRec, SideCode) == 1292);
static_assert(offsetof(TMashiconRec, LengthCode) == 1296);
static_assert(offsetof(TMashiconRec, ConKind) == 1300);
static_assert(offsetof(TMashiconRec, KataKind) == 1304);
static_assert(offsetof(TMashiconRec, IsCon) == 1308);
static_assert(offsetof(TMashiconRec, IsKata) == 1309);
static_assert(offsetof(TMashiconRec, IsIron) == 1310);
static_assert(offsetof(TMashiconRec, KataBars) == 1312);
static_assert(offsetof(TMashiconRec, HoopBars) == 1340);
static_assert(offsetof(TMashiconRec, HaraBars) == 1368);
static_assert(offsetof(TMashiconRec, Add1Bars) == 1396);
static_assert(offsetof(TMashiconRec, Add1Bars) + offsetof(TLstBarRow, Times) == 1420);
static_assert(offsetof(TMashiconRec, Add2Bars) == 1424);
static_assert(offsetof(TMashiconRec, Add2Bars) + offsetof(TLstBarRow, Times) == 1448);
static_assert(offsetof(TMashiconRec, KataFormula) == 1452);
static_assert(offsetof(TMashiconRec, HoopFormula) == 1553);
static_assert(offsetof(TMashiconRec, HaraFormula) == 1654);
static_assert(offsetof(TMashiconRec, Add1Formula) == 1755);
static_assert(offsetof(TMashiconRec, Add2Formula) == 1856);
static_assert(offsetof(TMashiconRec, Add1Name) == 1957);
static_assert(offsetof(TMashiconRec, Add2Name) == 1978);
static_assert(offsetof(TMashiconRec, IsKataOriginal) == 1999);
static_assert(offsetof(TMashiconRec, IsHoopOriginal) == 2000);
static_assert(offsetof(TMashiconRec, IsHaraOriginal) == 2001);
static_assert(offsetof(TMashiconRec, IsAdd1Original) == 2002);
static_assert(offsetof(TMashiconRec, IsAdd2Original) == 2003);

// Face codes of a thickening.
inline constexpr std::int32_t kFaceLeft = 0;
inline constexpr std::int32_t kFaceBottom = 1;
inline constexpr std::int32_t kFaceRight = 2;
inline constexpr std::int32_t kFaceTop = 3;

struct MashiPattern {
  std::int32_t Pattern = 0;
  std::int32_t SideCode = -1;
};

// Pattern and SideCode of the faces in slot order: one face top 1, bottom 2,
// left or right 3 (side 0 or 2); a side with the top 4, a side with the
// bottom 5, in either order; anything else 0 and -1.
MashiPattern MashiPatternOf(std::int32_t faceCount, const std::int32_t faceCodes[2]);

}  // namespace vorn
