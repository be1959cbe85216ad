#pragma once
// The records of the grid ("Grid.vrn", "VEGrid.vrn"): lattice points, points
// and street items, byte for byte as stored. The framing plan keeps identical
// point and item records in its own files.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

// Fixed capacities of the grid tables.
inline constexpr std::int32_t kGridMaxPoints = 5001;        // points 0..5000, also lattice entries
inline constexpr std::int32_t kGridMaxStreets = 501;        // streets 0..500
inline constexpr std::int32_t kGridMaxItems = 101;          // items per street 0..100
inline constexpr std::int32_t kGridMaxNames = 501;          // entries of each name and span table
inline constexpr std::int32_t kGridMaxSpansPerAxis = 79;    // span cells per axis in the span grid

// A string[6] of the grid: one length byte and 6 bytes of CP932 text.
using GridName = platform::text::ShortString<6>;
static_assert(sizeof(GridName) == 7);

// Display marks of points.
inline constexpr std::int32_t kPointMarkPlain = 0;
inline constexpr std::int32_t kPointMarkHover = -2;
inline constexpr std::int32_t kPointMarkDelete = -90;
inline constexpr std::int32_t kPointMarkLineStart = -100;
inline constexpr std::int32_t kPointMarkLineEnd = -101;

// Selection marks of items.
inline constexpr std::int32_t kItemMarkPlain = 0;
inline constexpr std::int32_t kItemMarkSelected = 99;
inline constexpr std::int32_t kItemMarkSelectedHover = 98;
inline constexpr std::int32_t kItemMarkHover = -99;

// Item kinds.
inline constexpr std::int32_t kItemDeleted = -1;
inline constexpr std::int32_t kItemStraight = 0;
inline constexpr std::int32_t kItemArc = 2;

// One lattice point (crossing of an X line and a Y line).
struct TGridBaseRec {
  float X;              // m
  float Y;              // m
  std::int32_t ScreenX; // px, last drawing
  std::int32_t ScreenY;
};
static_assert(sizeof(TGridBaseRec) == 16);
static_assert(offsetof(TGridBaseRec, X) == 0 && offsetof(TGridBaseRec, Y) == 4);
static_assert(offsetof(TGridBaseRec, ScreenX) == 8 && offsetof(TGridBaseRec, ScreenY) == 12);

// One point. Its position is (X + DX, Y + DY).
struct TGridPointRec {
  std::int32_t Mark;     // display mark (kPointMark...)
  std::int32_t Link;     // -1: neither drawn nor picked
  float X;               // m, stored position
  float Y;
  float DX;              // m, offset of the move-point mode
  float DY;
  std::int32_t ScreenX;  // px, last drawing
  std::int32_t ScreenY;
  std::int32_t PixelDX;  // px added when drawing and picking
  std::int32_t PixelDY;
};
static_assert(sizeof(TGridPointRec) == 40);
static_assert(offsetof(TGridPointRec, Mark) == 0 && offsetof(TGridPointRec, Link) == 4);
static_assert(offsetof(TGridPointRec, X) == 8 && offsetof(TGridPointRec, Y) == 12);
static_assert(offsetof(TGridPointRec, DX) == 16 && offsetof(TGridPointRec, DY) == 20);
static_assert(offsetof(TGridPointRec, ScreenX) == 24 && offsetof(TGridPointRec, ScreenY) == 28);
static_assert(offsetof(TGridPointRec, PixelDX) == 32 && offsetof(TGridPointRec, PixelDY) == 36);

// One street item: a straight or arc segment between two points. An arc runs
// counter-clockwise around its centre from ArcSt to ArcEd.
struct TGridLineRec {
  std::int32_t Mark;      // selection mark (kItemMark...)
  std::int32_t Kind;      // kItemDeleted, kItemStraight, kItemArc
  std::int32_t StColumn;  // start point
  std::int32_t EdColumn;  // end point
  float Rise;             // arc: chord midpoint to arc midpoint (m)
  float MidX;             // arc: midpoint
  float MidY;
  float Radius;           // arc
  float CentreX;          // arc
  float CentreY;
  std::int32_t ArcSt;     // arc: point where the drawn arc starts
  std::int32_t ArcEd;     // arc: point where it ends
};
static_assert(sizeof(TGridLineRec) == 48);
static_assert(offsetof(TGridLineRec, Mark) == 0 && offsetof(TGridLineRec, Kind) == 4);
static_assert(offsetof(TGridLineRec, StColumn) == 8 && offsetof(TGridLineRec, EdColumn) == 12);
static_assert(offsetof(TGridLineRec, Rise) == 16 && offsetof(TGridLineRec, MidX) == 20);
static_assert(offsetof(TGridLineRec, MidY) == 24 && offsetof(TGridLineRec, Radius) == 28);
static_assert(offsetof(TGridLineRec, CentreX) == 32 && offsetof(TGridLineRec, CentreY) == 36);
static_assert(offsetof(TGridLineRec, ArcSt) == 40 && offsetof(TGridLineRec, ArcEd) == 44);

}  // namespace vorn
