#pragma once
// Member look-ups of the plan in its list caches: the outline sizes of a
// footing, column or pedestal, a node's outline offsets from its eccentricity
// rules, and a girder's widths, depths and strip footing. Each returns its
// values in a result record. Names compare byte for byte; in every list the
// last entry with the name wins unless said otherwise.

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/model/fsz_model.h"

namespace vorn {

struct TColumnSizeResult {
  float FootSizeX = 0, FootSizeY = 0, FootSizeZ = 0;
  std::int32_t FootShape = 1;
  float FootCuts[8] = {};
  float ColSizeX = 0, ColSizeY = 0, ColSizeZ = 0;
  std::int32_t ColShape = 1;
  bool Found = false;
  bool HasLevel = false;       // a footing entry's H3 is in LookupLevel
  float LookupLevel = 0;
};

// kind 0 footing, 1 column; while m.UpperColumnMode is 1 a column is looked
// up in the pedestal list of the floor above.
TColumnSizeResult GetFszColumnSize(const TFszModel& m, std::int32_t kind, std::string_view name);

struct TOffsetResult {
  float OffsetX = 0;
  float OffsetY = 0;
};

// Offsets of a node's outline from the node; sizeX / sizeY are the outline's
// sizes across X and Y. While m.UpperColumnMode is 1 the rules and values of
// UpperColumn[UpperNodeIndex] apply. A rule outside 1..3 leaves 0.
TOffsetResult GetFszColumnOffset(const TFszModel& m, std::int32_t node, float sizeX, float sizeY);

struct TGirderSizeResult {
  float WidthA = 0.3f, WidthB = 0.3f, WidthC = 0.3f;
  float DepthA = 0.6f, DepthB = 0.6f, DepthC = 0.6f;
  std::uint8_t NoStripFooting = 1;
  float StripFootingHeight = 0;
  bool Found = false;
  float LookupLevel = 0;       // the entry's beam-top level when found
};

// Girder of the floor (floor 1 for names beginning F or f). With
// m.StripFootingPass set, the widths are those of the girder's strip footing.
TGirderSizeResult GetFszGirderSize(const TFszModel& m, std::string_view name);

// The footing a girder's strip footing names (the first listed of that name):
// null when the girder is not listed on its floor, has no strip footing or
// names one not listed. It is the footing whose widths GetFszGirderSize gives
// in the strip-footing pass, which finds NoStripFooting just where it is null.
const TFootingLstRec* GirderStripFooting(const TFszModel& m, std::string_view name);

// Thickness of the wall entry of that name; 0.15 when it is not listed.
float GetFszWallThick(const TFszModel& m, std::string_view name);

// Strip-footing name of a foundation girder (a girder of floor 1); empty when
// it has none, it is "なし", or the girder is of another floor.
std::string GetNunoName(const TFszModel& m, std::string_view name);

// Offset of a member's centre line from its segment (left of start -> end,
// radially outward for arcs) by the girder's rule and value, or the wall's
// while CurPart is 5. In the strip-footing pass `width` is replaced by the
// girder's own width. A rule outside 1..3 gives `previous`.
float GetGBWOffset(const TFszModel& m, std::int32_t row, std::int32_t seg, float width, float previous = 0);

// Centre depth of the girder of that name; 0 when it is not listed.
float GetFszGirderDepth(const TFszModel& m, std::string_view name);

// True when the strip-footing view flag is on and the girder's strip footing
// is neither empty nor "なし".
bool HasStripFooting(const TFszModel& m, std::string_view name);

// Floor whose girder list serves a name: 1 for F... / f..., else CurFloor.
std::int32_t GirderFloorOf(std::string_view name);

}  // namespace vorn
