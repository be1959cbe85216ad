#pragma once
// TWallWork: the working values of the wall member in hand and of the
// opening in hand, kept in the workspace's DriverWork for the wall pass and
// the option items.

#include <cstdint>
#include <string>
#include <vector>

#include "plan/model/fsz_records.h"
#include "platform/text/short_string.h"

namespace vorn {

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
