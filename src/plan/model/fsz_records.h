#pragma once
// The records of one floor's framing plan as the plan holds them and as the
// per-floor plan files store them, byte for byte: nodes (TFszColumnRec), line
// segments (TFszLineRec, the grid's item record), girder/wall members (TFszGBWRec), slab and mat-slab
// regions (TFszSlabRec), wall end bars (TFszIronRec) and the per-segment region
// flags (TFszSRRec, TFszSRDetailRec). Names are stored with their length byte
// and the bytes behind the text.

#include <cstddef>
#include <cstdint>

#include "grid/grid_records.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// One node (footing, pedestal, column or nothing) standing on plan point i.
struct TFszColumnRec {
  std::int32_t Status;       // editor mark; 0 normal
  std::int32_t PointState;   // -1: the point is deleted (neither drawn nor picked)
  float X;                   // m
  float Y;                   // m
  float SetBackX;            // move dX (m); the node stands at X + SetBackX
  float SetBackY;            // move dY (m)
  float SetBackH;            // third move value (rise length of a set-back column)
  std::int32_t ScreenX;
  std::int32_t ScreenY;
  std::int32_t PixelDX;
  std::int32_t PixelDY;
  ShortString<7> Name;       // F.. footing, C.. column, "DummyN" pass-through node
  std::int32_t FaceRuleY;    // eccentricity rule along Y (1, 2, 3)
  std::int32_t FaceRuleX;    // eccentricity rule along X
  float FaceOffsetY;
  float FaceOffsetX;
  float AxisAngle;           // turns
  float Rotation;            // turns, 0 / 0.25 / 0.5 / 0.75
  float BottomLevel;         // 9999.0 not set; -5555.0 pedestal only
  float GLLevel;             // 9999.0 not set
};

// One segment of a plan line: the grid file's street item, same bytes.
using TFszLineRec = TGridLineRec;

// Girder (G), beam and wall (W) data of one segment. Node references below 0
// are node - 10000: the run continues across that node.
struct TFszGBWRec {
  std::int32_t Status;
  std::int32_t Kind;         // copy of the segment's kind
  std::int32_t StColumn;
  std::int32_t EdColumn;
  float ArcRise;
  float ArcMidX;
  float ArcMidY;
  float ArcRadius;
  float ArcCentreX;
  float ArcCentreY;
  std::int32_t ArcStNode;
  std::int32_t ArcEdNode;
  ShortString<7> Name;       // girder name
  float TopLevelSt;          // beam top at the start; 9999.0 not set
  float TopLevelEd;
  ShortString<1> EndCodeSt;  // "A" outer end, "C" inner end
  ShortString<1> EndCodeEd;
  std::int32_t GFaceRule;    // 1, 2, 3 (default 3)
  float GFaceOffset;
  std::int32_t WStatus;
  std::int32_t StColumnW;
  std::int32_t EdColumnW;
  ShortString<7> WName;      // wall name
  float WallHeightSt;        // 9999.0 not set
  float WallHeightEd;
  std::int32_t WFaceRule;
  float WFaceOffset;
  std::int32_t WArcStNode;
  std::int32_t WArcEdNode;
  // Opening slots of older plan data (five openings); kept as they are.
  std::uint8_t OldOpenings[172];
};

// One slab or mat-slab region.
struct TFszSlabRec {
  std::int32_t Status;       // -2 selected, 7 highlighted, 0 normal
  std::int32_t TraceWord;    // 0 after a rebuild
  std::int32_t SPoint[20];   // outline nodes; 9999 ends the list
  std::int32_t EdgeRow[20];  // line of each boundary segment; 9999 empty
  std::int32_t EdgeSeg[20];  // segment of each boundary segment; 9999 empty
  float LabelX;
  float LabelY;
  ShortString<6> Name;       // member-list name; empty = unnamed
  std::uint8_t reserved263;
  float Level;               // SL difference; 6666.0 not set
  std::int32_t OpenCount;    // 0 ... 5
  std::int32_t OpenPos[5];
  ShortString<12> OpenName[5];
  std::uint8_t reserved357[3];
  std::int32_t OpenMulti[5];
  std::int32_t StepCount;    // 0 ... 5
  std::int32_t StepPos[5];
  ShortString<12> StepSpec[5];
  std::uint8_t reserved469[3];
  std::int32_t StepWord[5];
  std::int32_t BelowCode;    // sub-base work under the region (0 ... 17)
};

// Wall end reinforcement set on a node; all zero = none.
struct TFszIronRec {
  std::int32_t Bar1;         // bar row of the first bar (0 none)
  std::int32_t Bar2;
  std::int32_t Count1;
  std::int32_t Count2;
  std::int32_t reserved[3];
};

// Per-segment region flag, one table for slabs and one for mat slabs.
struct TFszSRRec {
  std::int32_t Value;
  std::int32_t RegionExcludeFlag;  // 1: the segment encloses no region of the kind
};

// Per-segment outer-end detail, one table for slabs and one for mat slabs.
struct TFszSRDetailRec {
  std::uint8_t OuterEnd;           // 1: outer-end line (girder anchorage taken)
  std::uint8_t reserved1[4];
  ShortString<3> BorderCount;      // named regions the segment bounds, as digits
  std::uint8_t reserved9[8];
};

#pragma pack(pop)

static_assert(sizeof(TFszColumnRec) == 84);
static_assert(offsetof(TFszColumnRec, Status) == 0);
static_assert(offsetof(TFszColumnRec, PointState) == 4);
static_assert(offsetof(TFszColumnRec, X) == 8);
static_assert(offsetof(TFszColumnRec, Y) == 12);
static_assert(offsetof(TFszColumnRec, SetBackX) == 16);
static_assert(offsetof(TFszColumnRec, SetBackY) == 20);
static_assert(offsetof(TFszColumnRec, SetBackH) == 24);
static_assert(offsetof(TFszColumnRec, ScreenX) == 28);
static_assert(offsetof(TFszColumnRec, ScreenY) == 32);
static_assert(offsetof(TFszColumnRec, PixelDX) == 36);
static_assert(offsetof(TFszColumnRec, PixelDY) == 40);
static_assert(offsetof(TFszColumnRec, Name) == 44);
static_assert(offsetof(TFszColumnRec, FaceRuleY) == 52);
static_assert(offsetof(TFszColumnRec, FaceRuleX) == 56);
static_assert(offsetof(TFszColumnRec, FaceOffsetY) == 60);
static_assert(offsetof(TFszColumnRec, FaceOffsetX) == 64);
static_assert(offsetof(TFszColumnRec, AxisAngle) == 68);
static_assert(offsetof(TFszColumnRec, Rotation) == 72);
static_assert(offsetof(TFszColumnRec, BottomLevel) == 76);
static_assert(offsetof(TFszColumnRec, GLLevel) == 80);

static_assert(sizeof(TFszGBWRec) == 292);
static_assert(offsetof(TFszGBWRec, Kind) == 4);
static_assert(offsetof(TFszGBWRec, StColumn) == 8);
static_assert(offsetof(TFszGBWRec, EdColumn) == 12);
static_assert(offsetof(TFszGBWRec, ArcRise) == 16);
static_assert(offsetof(TFszGBWRec, ArcMidX) == 20);
static_assert(offsetof(TFszGBWRec, ArcMidY) == 24);
static_assert(offsetof(TFszGBWRec, ArcRadius) == 28);
static_assert(offsetof(TFszGBWRec, ArcCentreX) == 32);
static_assert(offsetof(TFszGBWRec, ArcCentreY) == 36);
static_assert(offsetof(TFszGBWRec, ArcStNode) == 40);
static_assert(offsetof(TFszGBWRec, ArcEdNode) == 44);
static_assert(offsetof(TFszGBWRec, Name) == 48);
static_assert(offsetof(TFszGBWRec, TopLevelSt) == 56);
static_assert(offsetof(TFszGBWRec, TopLevelEd) == 60);
static_assert(offsetof(TFszGBWRec, EndCodeSt) == 64);
static_assert(offsetof(TFszGBWRec, EndCodeEd) == 66);
static_assert(offsetof(TFszGBWRec, GFaceRule) == 68);
static_assert(offsetof(TFszGBWRec, GFaceOffset) == 72);
static_assert(offsetof(TFszGBWRec, WStatus) == 76);
static_assert(offsetof(TFszGBWRec, StColumnW) == 80);
static_assert(offsetof(TFszGBWRec, EdColumnW) == 84);
static_assert(offsetof(TFszGBWRec, WName) == 88);
static_assert(offsetof(TFszGBWRec, WallHeightSt) == 96);
static_assert(offsetof(TFszGBWRec, WallHeightEd) == 100);
static_assert(offsetof(TFszGBWRec, WFaceRule) == 104);
static_assert(offsetof(TFszGBWRec, WFaceOffset) == 108);
static_assert(offsetof(TFszGBWRec, WArcStNode) == 112);
static_assert(offsetof(TFszGBWRec, WArcEdNode) == 116);
static_assert(offsetof(TFszGBWRec, OldOpenings) == 120);

static_assert(sizeof(TFszSlabRec) == 496);
static_assert(offsetof(TFszSlabRec, TraceWord) == 4);
static_assert(offsetof(TFszSlabRec, SPoint) == 8);
static_assert(offsetof(TFszSlabRec, EdgeRow) == 88);
static_assert(offsetof(TFszSlabRec, EdgeSeg) == 168);
static_assert(offsetof(TFszSlabRec, LabelX) == 248);
static_assert(offsetof(TFszSlabRec, LabelY) == 252);
static_assert(offsetof(TFszSlabRec, Name) == 256);
static_assert(offsetof(TFszSlabRec, reserved263) == 263);
static_assert(offsetof(TFszSlabRec, Level) == 264);
static_assert(offsetof(TFszSlabRec, OpenCount) == 268);
static_assert(offsetof(TFszSlabRec, OpenPos) == 272);
static_assert(offsetof(TFszSlabRec, OpenName) == 292);
static_assert(offsetof(TFszSlabRec, reserved357) == 357);
static_assert(offsetof(TFszSlabRec, OpenMulti) == 360);
static_assert(offsetof(TFszSlabRec, StepCount) == 380);
static_assert(offsetof(TFszSlabRec, StepPos) == 384);
static_assert(offsetof(TFszSlabRec, StepSpec) == 404);
static_assert(offsetof(TFszSlabRec, reserved469) == 469);
static_assert(offsetof(TFszSlabRec, StepWord) == 472);
static_assert(offsetof(TFszSlabRec, BelowCode) == 492);

static_assert(sizeof(TFszIronRec) == 28);
static_assert(offsetof(TFszIronRec, Bar2) == 4);
static_assert(offsetof(TFszIronRec, Count1) == 8);
static_assert(offsetof(TFszIronRec, Count2) == 12);
static_assert(offsetof(TFszIronRec, reserved) == 16);

static_assert(sizeof(TFszSRRec) == 8);
static_assert(offsetof(TFszSRRec, RegionExcludeFlag) == 4);

static_assert(sizeof(TFszSRDetailRec) == 17);
static_assert(offsetof(TFszSRDetailRec, BorderCount) == 5);
static_assert(offsetof(TFszSRDetailRec, reserved9) == 9);

}  // namespace vorn
