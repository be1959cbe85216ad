#pragma once
// TLineMemberWork: the working values of one line member (a girder run or a
// wall run) that its placement in plan, its slope geometry and the supports
// at its ends leave for the quantities of the member. The girder and the wall
// drivers share it; it lives in the workspace's DriverWork.

#include <cstdint>
#include <vector>

#include "calc/core/calc_member_record.h"
#include "platform/text/short_string.h"

namespace vorn {

// LineMemberMode.
inline constexpr std::int32_t kLineGirder = 1;
inline constexpr std::int32_t kLineWall = 2;
// CentreLineMode: a wall laid out on its plan line, without width or offset.
inline constexpr std::int32_t kCentreLineOn = 1234;

// Relations of a member meeting the end node of the member laid out.
inline constexpr std::int32_t kAdjSupport = 1;      // it stops at the near face
inline constexpr std::int32_t kAdjNone = 2;         // not a support
inline constexpr std::int32_t kAdjThrough = 3;      // it runs on to the far face
inline constexpr std::int32_t kAdjDropped = 33333;  // one of several supports, not chosen
inline constexpr std::int32_t kAdjSetAside = 99999;
inline constexpr std::int32_t kAdjChosen = 55555;   // AdjFlag of the support chosen among several
inline constexpr std::int32_t kAdjThroughFlag = 10000;

struct TAdjacentEntry {
  std::int32_t AdjCode = 0;
  std::int32_t AdjRow = 0;
  std::int32_t AdjFirstIdx = 0;
  std::int32_t AdjStartIdx = 0;
  std::int32_t AdjLastIdx = 0;
  std::int32_t AdjFlag = 0;
  std::int32_t AdjKind = 0;
  std::int32_t AdjRowMark = 0;
  platform::text::ShortString<6> AdjName{};
};

struct TLineMemberWork {
  // Modes.
  std::int32_t LineMemberMode = kLineGirder;
  std::int32_t CentreLineMode = 0;
  std::uint8_t EarthworkMode = 0;

  // The run: girder runs use GirderRunElem, GirderNode1/2 of the workspace and
  // GirderRunEndIdx; wall runs these.
  std::int32_t GirderRunEndIdx = 0;
  std::int32_t RunStartIdx = 0, RunEndIdx = 0, RunStartNode = 0, RunEndNode = 0;
  float WallThick1 = 0;
  TCalcMemberRec RunGBWRec{};

  // What stands on the end nodes, on the member's floor and on the next.
  platform::text::ShortString<6> StNodeName{}, EdNodeName{}, StNodeNameUp{}, EdNodeNameUp{};
  std::int32_t StNodeKind = 0, EdNodeKind = 0, UpKindSt = 0, UpKindEd = 0;

  // Wall inputs of the earthwork widening.
  float LineGirderDepth = 0, UpperGirderLevel = 0;

  // Placement.
  float PlaceStX = 0, PlaceStY = 0, PlaceEdX = 0, PlaceEdY = 0;
  float PlaceArcCX = 0, PlaceArcCY = 0, PlaceArcR = 0;
  float LineShape = 0;  // 0.0 straight, 2.0 arc
  float PlaceOffset = 0;
  float MemberOutlineX[8]{}, MemberOutlineY[8]{};
  float ProbeOutlineX[8]{}, ProbeOutlineY[8]{};
  float ClearOutlineX[8]{}, ClearOutlineY[8]{};
  // Start face 0 X, Y, start face 1 X, Y, end face 0 X, Y, end face 1 X, Y.
  float ClearCorners[8]{}, ClearCornersUp[8]{};
  float SupportDepthSt = 0, SupportDepthEd = 0;
  float FaceRadius0 = 0, FaceRadius1 = 0;
  platform::text::ShortString<6> SupportGirderSt{}, SupportGirderEd{};
  std::int32_t SupportGirderIdxSt = 0, SupportGirderIdxEd = 0;
  platform::text::ShortString<6> ContGirderSt{}, ContGirderEd{};

  // The support search.
  std::uint8_t SingleEndMode = 0;
  std::uint8_t ColumnHit[2]{};
  std::int32_t SingleEnd = 0, SingleEdge = 0;
  std::int32_t HitEdge[2][2]{};  // [face][end]
  std::int32_t CurFace = 0;

  // The support outline on a node.
  float SectionX = 0, SectionY = 0, SectionZ = 0;
  std::int32_t FootingShape = 1, ColumnShape = 1;
  float FootCutLower[4]{};  // lower-left X, Y, lower-right X, Y
  float FootCutUpper[4]{};  // upper-left X, Y, upper-right X, Y
  float NodeOffsetX = 0, NodeOffsetY = 0;
  float SupportOutlineX[12]{}, SupportOutlineY[12]{};

  // Members meeting an end node; every one is kept.
  std::vector<TAdjacentEntry> Adjacent;
  float AdjArcRise = 0, AdjArcMidX = 0, AdjArcMidY = 0;
  float GirderSubBaseTotal = 0, GirderListTop = 0, ExcavRef = 0;

  // Slope geometry.
  float ClearStCorners[4]{}, ClearEdCorners[4]{};  // face 0 X, Y, face 1 X, Y
  float SlopeFactor = 0, TopFormLength = 0, SlopedClearLength = 0;
  float SupportShiftSt = 0, SupportShiftEd = 0;
  float MidColumnLen = 0, MidColumnLen2 = 0;
  float HaunchLenSt = 0, HaunchLenEd = 0;
};

}  // namespace vorn
