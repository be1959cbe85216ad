#pragma once
// The working values of the slab and mat-slab calculations: the outline of the
// member being computed, the thickened-girder pieces along its edges, the
// specification column and list entry it selects, and the span modes of the
// driver. The fields that the shared routines of the run also read (edge
// members, spans, thickness, kinds, switches) stay in the workspace under
// their names there; everything else of the two calculations is here, one
// instance for the program, overwritten member by member.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/core/calc_records.h"
#include "grid/plane_geometry.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

inline constexpr int kSlabEdgeSlots = 20;    // edges and corners 0..19
inline constexpr int kThickPieceSlots = 100;  // thickened-girder pieces per slab
inline constexpr int kSlabOpenSlots = 5;      // list openings of a slab entry
inline constexpr std::int32_t kEdgeUnsupported = 5555;
inline constexpr float kSlabLevelUnset = 6666.0f;

// Part of the driver sets in the evaluations of one member.
struct TSlabSpanMode {
  std::uint8_t IsOuterSpan = 0;     // 1: spans to the outer member faces
  std::uint8_t IsNoYobori = 0;      // with IsOuterSpan: 1 without the excavation allowance
  std::uint8_t SlabEdgePrePass = 0; // 1 while the driver's pre-pass runs
  std::uint8_t SkipBeamDeduct = 0;  // 1 while a mat slab's support spans are taken
};

struct TSlabWork {
  // Outline (EdgeMember and EdgeSegment are the workspace's).
  std::uint8_t EdgeForward[kSlabEdgeSlots]{};
  std::int32_t EdgeKind[kSlabEdgeSlots]{};  // 1 face line, 2 face arc
  SegmentRec EdgeFaceLine[kSlabEdgeSlots]{};
  ArcRec EdgeFaceArc[kSlabEdgeSlots]{};
  float EdgeTopStart[kSlabEdgeSlots]{};
  float EdgeTopEnd[kSlabEdgeSlots]{};
  std::int32_t EdgeThickFirst[kSlabEdgeSlots]{};
  float CornerX[kSlabEdgeSlots]{};
  float CornerY[kSlabEdgeSlots]{};
  float SideLength[kSlabEdgeSlots]{};
  float SlabTopLevel = 0;
  float SlabSlopeMode = 0;  // 6666.0: the slab follows the member tops
  float SlabBottomLevel = 0;
  float SlabSlope = 0;

  // Member faces of the last edge built; kept from edge to edge on purpose
  // where a member gives no new value (see SlabEdgeFaces_Build).
  std::uint8_t EdgeSupported = 0;
  std::uint8_t EdgeOnFooting = 0;
  float MemberOffset = 0;
  // The strip footing of the last girder looked up.
  ShortString<6> StripFootingName{};
  float StripFootingWidth = 0;
  float StripFootingHeight = 0;
  float StripFootingHeight2 = 0;
  float StripFootingBlinding = 0;
  float StripFootingGravel = 0;
  float StripFootingRubble = 0;
  float StripFootingSubBase = 0;
  // The plan node whose rubble height a strip footing's ラップル takes: the
  // start node of the member segment being looked at (-1: the workspace's node).
  std::int32_t StripRubbleNode = -1;

  // Thickened-girder pieces along the edges.
  float ThickLength[kThickPieceSlots]{};
  float ThickTopStart[kThickPieceSlots]{};
  float ThickTopEnd[kThickPieceSlots]{};
  float ThickBottomStart[kThickPieceSlots]{};
  float ThickBottomEnd[kThickPieceSlots]{};
  float ThickSide[kThickPieceSlots]{};
  std::int32_t ThickSideCode[kThickPieceSlots]{};
  std::int32_t ThickPieceCount = 0;

  // Specification column of the member.
  std::int32_t ShiyoPage = 0;
  std::int32_t ShiyoSlot = 0;
  std::int32_t ShiyoSymbolColumn = 0;
  ShortString<10> ShiyoRowName[10]{};
  std::int32_t SpecWeldFromSize[10]{};
  ShortString<10> SpecLapText[10]{};
  ShortString<10> ShiyoTopBarExtra[10]{};
  ShortString<10> ShiyoAncTopOuter[10]{}, ShiyoAncBottomOuter[10]{};
  ShortString<10> ShiyoAncTopInner[10]{}, ShiyoAncBottomInner[10]{};
  ShortString<10> ShiyoAncTopGS[10]{}, ShiyoAncBottomGS[10]{};
  ShortString<10> ShiyoAncTopBS[10]{}, ShiyoAncBottomBS[10]{};
  ShortString<10> ShiyoAncTopCant[10]{}, ShiyoAncBottomCant[10]{};
  std::uint8_t SlabAllAnchored = 0;     // 鉄筋は全定着とする
  std::uint8_t SlabAnchorInGirder = 0;  // 必ず梁内でとる
  std::uint8_t ShiyoNoPlusOne = 0;      // ピッチ計算でプラス１しない

  // List entry of the member (thickness and kinds are the workspace's).
  TLstBarRow SlabBarRows[15]{};  // 1..14 in record order
  std::uint8_t SlabBarFlags[5]{};
  float SubBaseBlinding = 0, SubBaseGravel = 0, SubBaseRubble = 0, SubBaseTotal = 0;
  std::int32_t BelowItemRow = 0;
  std::uint8_t VoidFlag = 0;
  TLstBarRow VoidBarRows[13]{};  // 1..12
  std::int32_t VoidValues[32]{};  // the two blocks of void counts as stored
  ShortString<10> SlabEndPartText[4]{};
  ShortString<1> ListOpenPos[kSlabOpenSlots]{};
  float ListOpenX[kSlabOpenSlots]{}, ListOpenY[kSlabOpenSlots]{};
  std::uint8_t ListOpenConDeduct[kSlabOpenSlots]{};
  std::uint8_t ListOpenKataDeduct[kSlabOpenSlots]{};
  std::uint8_t ListOpenBarDeduct[kSlabOpenSlots]{};

  // Spans and sides (the spans and SlabEndSeg are the workspace's): the
  // anchored share of each side by bar direction d and side e, at (d-1)*2 + e-1.
  float SlabEndAncRatio[4]{1, 1, 1, 1};
  // The region's boundary segments (flat indexes, 9999 = none), the segments
  // of the edge being measured and its anchored and continuous lengths.
  std::int32_t SlabRegionSeg[kSlabEdgeSlots]{};
  std::int32_t EdgeSegList[kSlabEdgeSlots]{};
  float EdgeAnchoredLen = 0, EdgeContinuousLen = 0;
  // 10000 for each end segment of the measured edge: 10000 for an edge of
  // one segment, 20000 for an edge of more.
  std::int32_t EdgeEndMarks = 0;
  // A mat slab's next further concrete line (10 at its start): the thickened
  // girder sides and then its footing deductions.
  std::int32_t RPlateConLineNo = 10;

  // Opening size texts the user was told cannot be read, for the member
  // named by OpenSizeToldMember (floor and region).
  std::string OpenSizeToldMember;
  std::vector<std::string> OpenSizeTold;

  // Driver state.
  TSlabSpanMode Mode;
  std::string SlabBelowItemFlags = "0000000000";
  // The slope the formwork step measured for the top formwork rule, and the
  // three factors of the step (段差) last split.
  float SlabKataSlope = 0;
  float StepSizeA = 0, StepSizeB = 0, StepHeight = 0;
  float SlabDigSpanL = 0, SlabDigSpanS = 0;
  // A mat slab's spans to the members carrying it whatever their level (its earthwork).
  float RPlateSupSpanL = 0, RPlateSupSpanS = 0;
};

// The one set of working values of the program.
TSlabWork& SlabWork();

// Zeroes the five piece arrays and the edge's first pieces, as every outline
// walk does before it starts.
void ResetThickPieces(TSlabWork& w);

}  // namespace vorn
