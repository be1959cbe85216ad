#pragma once
// TGirderWork: the working values of the girder member in hand, filled by the
// member set-up from its plan run, its member-list entry, the specification
// and what stands at its ends, and read by every quantity of the member. It
// lives in the workspace's DriverWork. The switches, kinds, specification
// page and slot, additional formulas and place count use the workspace's own
// fields (ConcreteOn, KataOn, FootingEarthOn, CurConcKind, CurKataKind,
// CurShiyoPage, CurShiyoNo, ListCache->CurAddPart, PlaceCount).

#include <cstdint>

#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

// Groups of GBarRows.
inline constexpr int kGBarTop = 0;
inline constexpr int kGBarBottom = 1;
inline constexpr int kGBarStirrup = 2;
inline constexpr int kGBarSubStirrup = 3;
inline constexpr int kGBarTie = 4;

// Formwork kind of a footing whose formwork is not computed.
inline constexpr std::int32_t kNoFormKind = 100;

struct TGirderWork {
  platform::text::ShortString<6> GirderName{};
  std::int32_t GirderRunLinePos = 0, GirderRunLineFirst = 0, GirderRunLineLast = 0;
  platform::text::ShortString<1> GirderStCode{}, GirderEdCode{};
  float GirderStTop = 0, GirderEdTop = 0;
  std::int32_t GirderSpecPage = 2;  // 1 foundation-girder page, 2 girder page
  std::int32_t GirderLstIdx = 0;
  std::int32_t GirderStirrupShape = 0;
  TLstBarRow GWebBarRow{};
  std::int32_t SubBaseRow = 0;
  float BlindThk = 0, GravelThk = 0, RubbleThk = 0, SubBaseThkTotal = 0;
  platform::text::ShortString<6> NunoName{};

  // Sections: [0] start, [1] centre, [2] end.
  float GirderWidth = 0, GWidthSt = 0, GWidthEd = 0;
  float GDepth[3]{};
  platform::text::ShortString<10> HaunchTextSt{}, HaunchTextEd{};
  float GStpWidth[3]{}, GStpHeight[3]{};
  TLstBarRow GBarRows[5][3]{};
  float GTopSt = 0, GTopEd = 0, GBotSt = 0, GBotEd = 0;

  // Specification.
  std::int32_t SpecColumnIdx = 0;
  platform::text::ShortString<12> WideColumnFormula{};  // 柱巾大
  float BlindWiden = 0, GravelWiden = 0;

  // The ends.
  float StNodeGL = 0, EdNodeGL = 0;
  float EndBottomSt = 0, EndBottomEd = 0;
  float UpBottomSt = 0, UpBottomEd = 0;
  float FootBaseTopSt = 0, FootBaseTopEd = 0;
  float FootSlopeHSt = 0, FootSlopeHEd = 0;
  float FootHeightSt = 0, FootHeightEd = 0;
  float StFootSubBottom = 0, EdFootSubBottom = 0;
  std::int32_t FootFormKindSt = kNoFormKind, FootFormKindEd = kNoFormKind;
  // 1 when the footing or column named at the end is listed: only a listed
  // footing makes a junction with the girder.
  std::uint8_t FootListedSt = 0, FootListedEd = 0;

  // The strip footing under the girder.
  float GDepthCut = 0, NunoHeight2 = 0, NunoWidth = 0;
  float NunoRubbleThk = 0, NunoBlindThk = 0, NunoGravelThk = 0;
  // The base length left between the footings' excavation at the ends,
  // set by the earthwork of the girder in the strip-footing layout.
  float NunoEarthLength = 0;

  // The girder pass.
  std::int32_t GirderWalkIdx = 0;
  std::int32_t GirderMashiIdx[100]{};  // thickenings of the run; 9999 after the last
  float MemberLengthF = 0;
  float GirderConcreteValue = 0;
  std::int32_t GirderStJoint = 1, GirderEdJoint = 1;  // footing junction case 1..7 at each end
  platform::text::ShortString<30> GirderPlaceText{};
  platform::text::ShortString<20> CurOpeningName{};
  std::uint8_t WallGirderPass = 0;
};

}  // namespace vorn
