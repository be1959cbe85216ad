#pragma once
// Records of the vertical section of a picked girder or wall line: the run
// marks of each floor (where the line's nodes lie along the run), the section
// parts (a column, footing, crossing, node mark, girder or wall cut by the
// run, as a polygon in the section plane) and their points, and the two small
// working lists of the plan (members similar to the hovered one, the cursor
// dot). Section x is metres along the run, y the level above the base of
// floor 1. Nothing here is stored in a file; the part and point records keep
// the layouts of the plan member and point records all the same, as the
// views address their fields by those layouts.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

// Kind of a run mark.
inline constexpr std::int32_t kRunMarkNode = 0;     // start node of a segment of the run
inline constexpr std::int32_t kRunMarkClosing = 1;  // the run's last node

// Tag of the mark at a node's set-back position.
inline constexpr char kSetbackTag[] = "setbk";

// One mark of SectionGridMarks.
struct TGirderRunRec {
  std::int32_t Kind = kRunMarkNode;
  float Position = 0;                     // metres along the run from the common origin
  float Level = 0;                        // level of the floor's base
  float ArcCentreX = 0, ArcCentreY = 0;   // of the segment (closing mark: of the last one)
  float ArcRadius = 0;                    // signed; 0 straight
  ShortString<7> Tag;                     // "setbk", a crossing line's name, or empty
  // Start then end node of the segment; a closing mark holds end then start.
  std::int32_t Node1 = 0, Node2 = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;        // grid positions of the two nodes
  float DX1 = 0, DY1 = 0, DX2 = 0, DY2 = 0;    // their offsets
};

// Codes of a section part.
inline constexpr std::int32_t kSectionPartPlain = 0;
inline constexpr std::int32_t kSectionCrossGirder = 20;  // girder crossing the run at a node
inline constexpr std::int32_t kSectionCrossWall = 50;    // wall crossing the run at a node

// Kinds of a section part.
inline constexpr std::int32_t kSectionSupport = 1;  // column, footing, crossing or node mark
inline constexpr std::int32_t kSectionGirder = 2;
inline constexpr std::int32_t kSectionWall = 5;

// Colours of the parts ($00BBGGRR); a picked member's yellow passes to its part.
inline constexpr std::int32_t kSectionColumnColour = 0x00C0C0C0;    // column, girder
inline constexpr std::int32_t kSectionFootingColour = 0x00808080;   // footing, "F" girder
inline constexpr std::int32_t kSectionCrossingColour = 0x00DFDDD5;
inline constexpr std::int32_t kSectionNodeMarkColour = 0x00E9DBB8;  // the view's background
inline constexpr std::int32_t kSectionWallColour = 0x00FFFFFF;

// Name of a node mark: a node with nothing standing on it or crossing it.
inline constexpr char kNodeMarkName[] = "Dummy";

// The end point of a part still being built.
inline constexpr std::int32_t kPartBeingBuilt = 9999;

#pragma pack(push, 1)

// One section part (SectionMembers), 80 bytes as the plan member record.
struct TSectionPartRec {
  std::int32_t Code;          // kSectionPartPlain, kSectionCrossGirder, kSectionCrossWall
  std::int32_t Crossing;      // 1 for the two crossing codes
  std::int32_t Kind;          // kSectionSupport, kSectionGirder, kSectionWall
  ShortString<12> Name;
  std::uint8_t reserved25[3];
  std::int32_t LineId;        // the member's line; a column's or node mark's node
  std::int32_t Segment;       // first segment of the member within its line
  std::int32_t SegmentCount;
  float Level1;               // the member's two levels; a crossing their mean in both
  float Level2;
  std::int32_t Colour;
  std::int32_t FirstPoint;    // the part's points: FirstPoint ... EndPoint - 1 of the
  std::int32_t EndPoint;      // floor's SectionPoints (a wall's: SectionWallPoints until trimmed)
  std::int32_t Words[5];
};

// One section point (SectionPoints, SectionWallPoints), 40 bytes as the
// plan point record.
struct TSectionPointRec {
  std::int32_t Mark;
  // A trimmed wall point's ordinal 0 ... 3 within its part; the views keep
  // the slit position code of the edge that starts here in it.
  std::int32_t Code;
  std::uint8_t reserved8[4];
  float X;
  float Y;
  float reserved20;
  float reserved24;
  float Radius;               // the run's signed radius on the points of an arc girder
  std::int32_t reserved32;
  float reserved36;
};

#pragma pack(pop)

static_assert(sizeof(TSectionPartRec) == 80);
static_assert(offsetof(TSectionPartRec, Crossing) == 4);
static_assert(offsetof(TSectionPartRec, Kind) == 8);
static_assert(offsetof(TSectionPartRec, Name) == 12);
static_assert(offsetof(TSectionPartRec, LineId) == 28);
static_assert(offsetof(TSectionPartRec, Segment) == 32);
static_assert(offsetof(TSectionPartRec, SegmentCount) == 36);
static_assert(offsetof(TSectionPartRec, Level1) == 40);
static_assert(offsetof(TSectionPartRec, Level2) == 44);
static_assert(offsetof(TSectionPartRec, Colour) == 48);
static_assert(offsetof(TSectionPartRec, FirstPoint) == 52);
static_assert(offsetof(TSectionPartRec, EndPoint) == 56);
static_assert(offsetof(TSectionPartRec, Words) == 60);

static_assert(sizeof(TSectionPointRec) == 40);
static_assert(offsetof(TSectionPointRec, Code) == 4);
static_assert(offsetof(TSectionPointRec, X) == 12);
static_assert(offsetof(TSectionPointRec, Y) == 16);
static_assert(offsetof(TSectionPointRec, Radius) == 28);

// One entry of SimilarList: the match code (1 same name, 20 same height,
// 300 same line, added up) and the member's index on the current floor.
struct TSimilarRec {
  std::int32_t Code = 0;
  std::int32_t Member = 0;
};

// One entry of PlanCursorMarks: the plan pixel of the dot last drawn.
struct TPlanCursorMark {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace vorn
