#pragma once
// TWallWork: the working values of the wall member in hand and of the
// opening in hand, kept in the workspace's DriverWork for the wall pass and
// the option items.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/core/wall_slit_records.h"
#include "lists/list_bar_row.h"
#include "plan/model/fsz_records.h"
#include "platform/text/short_string.h"

namespace vorn {

#pragma pack(push, 1)
// One record of WallTateguLength<floor>.vrn: an opening entry of a wall whose
// opening is larger than the perimeter-list limit.
struct TWallTateguLengthRec {
  platform::text::ShortString<20> Name;  // without a wall-girder suffix
  platform::text::ShortString<6> Wall;
  float Length;            // perimeter of one opening x the entry's count, m
  std::int32_t Position;   // as stored in the entry
};
#pragma pack(pop)
static_assert(sizeof(TWallTateguLengthRec) == 36);
static_assert(offsetof(TWallTateguLengthRec, Wall) == 21);
static_assert(offsetof(TWallTateguLengthRec, Length) == 28);
static_assert(offsetof(TWallTateguLengthRec, Position) == 32);

// One opening entry of the wall in hand: a type name or a size text "W*H",
// its position code (plus 100 x the length of a wall-girder suffix) and the
// number of equal openings.
struct TWallOpeningEntry {
  platform::text::ShortString<12> Name{};
  std::int32_t Position = 0;
  std::int32_t Count = 1;
};

struct TWallWork {
  // The wall's girders and levels (height step).
  std::uint8_t IsFoundationWall = 0;
  std::uint8_t WallTopGivenSt = 0, WallTopGivenEd = 0;  // a height entered on the plan
  platform::text::ShortString<6> LineGirderName{}, LowerGirderName{};
  float LineBeamTopSt = 0, LineBeamTopEd = 0;
  float WallTopSt = 0, WallTopEd = 0;
  float LowerTopSt = 0, LowerTopEd = 0;
  float LowerGirderDepth = 0, LowerGirderLevel = 0;
  float WallRefTop = 0;
  std::int32_t LineGirderFormKind = 100;
  float EndOverSt = 0, EndOverEd = 0;
  float BelowSLDepth = 0;
  float WallThick2 = 0, TaperHeight = 0;
  platform::text::ShortString<10> TaperText{};  // the list record's height formula
  float BelowSLVolume = 0;  // concrete below the first-floor slab level
  // Girder-thickening pieces along the wall: the first LowerThickCount belong
  // to the girder under it, the rest to the girders on it.
  std::int32_t ThickPieceCount = 0, LowerThickCount = 0;
  float ThickLength[100]{}, WallThickHeight[100]{};
  float WallBottomLength = 0;  // clear length of a setback wall's bottom line
  // The clear length of the wall's own layout, kept before the excavation
  // layout replaces it (the wall volume of the surplus soil).
  float WallClearLenKept = 0;

  // List entry and specification of the wall in hand (the switches, kinds and
  // additional formulas use the workspace's ConcreteOn, KataOn,
  // FootingEarthOn, CurConcKind, CurKataKind and CurAddPart).
  TLstBarRow WallBarRows[10]{};
  std::int32_t WallLayout = 0;  // 1 single, 2 double
  std::int32_t SpecColumnIdx = 0;
  float BlindWiden[10]{}, GravelWiden[10]{};
  std::int32_t UBarMode = 0;
  platform::text::ShortString<10> UBarOpenModes{};
  std::uint8_t WallNoFloorJoint = 0, WallPitchNoPlusOne = 0, OpenVertFullHeight = 0;
  // Formwork kind of the pedestal above each end node (100 none).
  std::int32_t UpPedFormKindSt = 100, UpPedFormKindEd = 100;
  // The opening case of the wall: 0 ordinary, 1 no top anchorage, 2 no
  // bottom anchorage, 10 a full-width opening in the middle, 4 / 3 / 11 a
  // full-height opening at the start end / far end / in the middle.
  std::int32_t WallOpenType = 0;
  std::int32_t EndOpeningsBoth = 0;  // 99: full-height openings at both ends
  // Bar lines of the wall in hand: the outer row is in hand, the openings'
  // area and the tie length of the tie line in hand.
  std::uint8_t OuterRowFlag = 0;
  float OpeningAreaTotal = 0, TieLengthTotal = 0;
  std::string CurLineOpening;  // the opening name its bar lines are named by
  // Indexes in the floor's slit list of the slits on the wall in hand;
  // kNoSlit ends the list.
  static constexpr std::int32_t kSlitSlots = 100, kNoSlit = 9999;
  std::int32_t WallSlitIdx[kSlitSlots]{};

  // Floor totals and lists of the wall pass.
  float FloorWallArea = 0, DeductedOpeningArea = 0, FloorPlanLength = 0, FloorWallLength = 0;
  std::vector<TWallTateguLengthRec> TateguLengthList;
  TWallSlitLengthTmpRec SlitDetailBuf{};

  std::vector<TWallOpeningEntry> WallOpeningList;
  // Perimeter modes: the perimeter records take the edge sides off only with
  // the adjacent-sides option; side mode fills the U-bar side lengths.
  std::int32_t PerimeterListMode = 0;
  std::uint8_t OpeningAdjSides = 0;
  std::int32_t SideLengthMode = 0;
  float UBarSideLengths[8]{};  // V0..V3, H0..H3

  // The opening in hand.
  platform::text::ShortString<12> CurOpeningName{};
  std::int32_t OpeningShape = 1;  // 1..16
  float OpeningA = 0, OpeningB = 0, OpeningC = 0, OpeningD = 0, OpeningE = 0;
  float OpeningExtraH = 0;              // the wall-girder depth added to b
  std::int32_t OpeningSourceKind = 0;   // how the sizes were given
  std::string OpeningFormulaText;       // the area formula of the opening in hand

  // End reinforcement recorded on the wall's nodes.
  std::vector<TFszIronRec> WallEndIronList;
};

}  // namespace vorn
