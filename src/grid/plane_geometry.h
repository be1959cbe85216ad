#pragma once
// Plane geometry on float32 plan coordinates (metres, x right, y up), shared by
// the grid editor, the framing plan, the composite-member views and the member
// calculations. Which plan lines meet, where members are cut and how arc
// lengths come out all depend on the tolerances and tie-breaks kept here, so
// intermediate values are long double and "stored" values are float, exactly
// as the calculations were designed.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// GeomMode (the per-call mode of the intersection routines) and ExtSegPoints
// (x1, y1, x2, y2 of the last SegmentExtend) are program-wide variables.
#include "app/program_tables.h"

namespace vorn {

// A plan point.
struct GeomPoint {
  float x;
  float y;
};
static_assert(sizeof(GeomPoint) == 8);

// A segment from (x1, y1) to (x2, y2).
struct SegmentRec {
  float x1;
  float y1;
  float x2;
  float y2;
};
static_assert(sizeof(SegmentRec) == 16);
static_assert(offsetof(SegmentRec, x1) == 0 && offsetof(SegmentRec, y1) == 4);
static_assert(offsetof(SegmentRec, x2) == 8 && offsetof(SegmentRec, y2) == 12);

// A circular arc running counter-clockwise from the start to the end point; a
// start exactly equal to the end is the full circle. Rise and midpoint ride
// along for the callers and are not read by the routines here.
struct ArcRec {
  float CentreX;
  float CentreY;
  float Rise;
  float MidX;
  float MidY;
  float Radius;
  float StartX;
  float StartY;
  float EndX;
  float EndY;
};
static_assert(sizeof(ArcRec) == 40);
static_assert(offsetof(ArcRec, CentreX) == 0 && offsetof(ArcRec, CentreY) == 4);
static_assert(offsetof(ArcRec, Rise) == 8 && offsetof(ArcRec, MidX) == 12 && offsetof(ArcRec, MidY) == 16);
static_assert(offsetof(ArcRec, Radius) == 20);
static_assert(offsetof(ArcRec, StartX) == 24 && offsetof(ArcRec, StartY) == 28);
static_assert(offsetof(ArcRec, EndX) == 32 && offsetof(ArcRec, EndY) == 36);

// GeomMode: a caller sets it just before one intersection call; every
// intersection routine puts it back to 0 before it returns. The routines
// compare it with 7000.
// Segments sharing an end point do not meet (the default).
inline constexpr std::int32_t kGeomModeNormal = 0;
// As normal, and two vertical segments answer with the second one's first point.
inline constexpr std::int32_t kGeomModeVertical = 5555;
// Shared end points count; arcs accept points exactly at their ends.
inline constexpr std::int32_t kGeomModeWithEnds = 7777;
// SegmentIntersect only tests the second segment's first point.
inline constexpr std::int32_t kGeomModeFirstPoint = 8888;

// x rounded to 3 decimals (halves to even on x * 1000); 0 when x * 1000 does
// not fit a 64-bit integer.
float Round3(float x);

// Here in the header: the intersection routines bound every candidate point
// by them, a million times in a plan paint.
inline float Min2(float a, float b) { return a < b ? a : b; }
inline float Max2(float a, float b) { return a > b ? a : b; }

// Both coordinates exactly equal.
bool SamePoint(GeomPoint a, GeomPoint b);

// Meeting point of y = s1*x + i1 and y = s2*x + i2; false (p untouched) when
// the slopes are exactly equal.
bool LineLineIntersect(GeomPoint& p, float s1, float s2, float i1, float i2);

// True when segments a and b meet; p is the meeting point, snapped to 0 and to
// the segments' end coordinates within 0.001. p keeps the snapped candidate
// even when a bounds test fails. Reads and resets GeomMode.
bool SegmentIntersect(SegmentRec a, SegmentRec b, GeomPoint& p);
// Its arithmetic in double, for the given mode and after its shared-end test:
// true with the same meets and p where every step is provably decided as the
// long double decides it; false (p untouched) where the long double must.
bool SegmentIntersectByDouble(SegmentRec a, SegmentRec b, std::int32_t mode, GeomPoint& p, bool& meets);

// SegmentsApart(a, b) (below) is true when all of one segment lies beyond
// the other in x or in y by more than kSegmentsApartMargin: SegmentIntersect
// then reports no meeting in any mode (its snapping moves a meeting point by
// less than 0.002), so a caller may spare the call. False for coordinates
// that are not finite or lie beyond 1e5, where float rounding would eat the
// margin. These few lines are here in the header because a full plan paint
// asks them about a million times.
inline constexpr float kSegmentsApartMargin = 0.02f;
// Coordinates it judges lie strictly within +-this; others are never apart.
inline constexpr float kSegmentsApartLimit = 1.0e5f;
// SegmentsApart in two steps, for a caller that tests one segment against
// many whose boxes it keeps: the box of a segment (usable when all four
// coordinates lie within the limit) and the reach of the other one, its box
// widened by the margin. BoxesApart(ApartReach(ApartBox(a)), ApartBox(b)) is
// SegmentsApart(a, b).
struct TApartBox {
  bool usable = false;
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
inline TApartBox ApartBox(float xa, float ya, float xb, float yb) {
  TApartBox box;
  for (float v : {xa, ya, xb, yb}) {
    if (!(v > -kSegmentsApartLimit && v < kSegmentsApartLimit)) return box;
  }
  box.usable = true;
  box.x0 = std::min(xa, xb);
  box.x1 = std::max(xa, xb);
  box.y0 = std::min(ya, yb);
  box.y1 = std::max(ya, yb);
  return box;
}
inline TApartBox ApartReach(TApartBox box) {
  const float m = kSegmentsApartMargin;
  box.x0 -= m;
  box.x1 += m;
  box.y0 -= m;
  box.y1 += m;
  return box;
}
inline bool BoxesApart(const TApartBox& reach, const TApartBox& box) {
  return reach.usable && box.usable &&
         (box.x0 > reach.x1 || box.x1 < reach.x0 || box.y0 > reach.y1 || box.y1 < reach.y0);
}
inline bool SegmentsApart(const SegmentRec& a, const SegmentRec& b) {
  return BoxesApart(ApartReach(ApartBox(a.x1, a.y1, a.x2, a.y2)), ApartBox(b.x1, b.y1, b.x2, b.y2));
}

// Whether std::sqrt(a) < std::sqrt(b) in long double, for squares of
// distances, mostly without taking the roots. The root is monotone: a square
// not smaller has a root not smaller. A square smaller by more than 2^-50 of
// the other has a root smaller by more than 2^-51 of the other's, which the
// roots' roundings (2^-64 of each) cannot close. Only squares closer than
// that (ties, mostly) have their roots taken. Also for values not finite.
inline bool RootBefore(long double a, long double b) {
  if (a >= b) return false;
  if (a < b * (1.0L - 0x1p-50L)) return true;
  return std::sqrt(a) < std::sqrt(b);
}

// The up to two points where the segment meets the arc (coordinates rounded to
// 3 decimals). found1/found2 are always written, p1/p2 only when found.
// Reads and resets GeomMode.
bool SegmentArcIntersect(ArcRec arc, SegmentRec seg, bool& found1, bool& found2, GeomPoint& p1,
                         GeomPoint& p2);

// The up to two points where arc a meets arc b. Concentric arcs never meet.
// Reads and resets GeomMode.
bool ArcArcIntersect(ArcRec a, ArcRec b, bool& found1, bool& found2, GeomPoint& p1, GeomPoint& p2);

// The counter-clockwise angle swept around the centre from the start point to
// the point, as a fraction of a full turn in [0, 1), taken from the chord and
// the given radius (not from the real distances).
float ArcAngleRatio(float startX, float startY, float centreX, float centreY, float pointX, float pointY,
                    float radius);

// The type ArcAngleRatio gives ChordAngleRatio for the start and the point
// around the centre: 1 less than a half turn, 2 a half turn, 3 more.
int ArcAngleType(float startX, float startY, float centreX, float centreY, float pointX, float pointY);

// Central angle of chord AB on a circle of the radius, as a fraction of a turn:
// type 1 less than a half turn, 2 a half turn, 3 more than a half turn.
float ChordAngleRatio(float ax, float ay, float bx, float by, float radius, int type);
// Its arithmetic in double: true with the same float where every step is
// provably decided as the long double decides it; false (f untouched)
// where the long double must.
bool ChordAngleRatioByDouble(float ax, float ay, float bx, float by, float radius, int type, float& f);
// Its steps before the arc tangent: kShare, the share decided (share);
// kArcTangent, the share is the arc tangent's of q = h / d as a share of a
// half turn (1 less it for `rest`), q within qError of itself of the long
// double's quotient, h the half chord, hh its square and diff = |r * r - hh|,
// each as rounded in double (d the root of diff, rounded); kUnsure where the
// long double must decide.
struct TChordSteps {
  enum Kind { kUnsure, kShare, kArcTangent } kind = kUnsure;
  float share = 0;
  bool rest = false;
  double h = 0, hh = 0, diff = 0, d = 0, qError = 0;
};
TChordSteps ChordAngleSteps(float ax, float ay, float bx, float by, float radius, int type);

// Pushes both ends of the segment outward along it by dist; the result is in
// ExtSegPoints (X1, Y1, X2, Y2).
void SegmentExtend(float x1, float y1, float x2, float y2, float dist);

// Direction of the line from (x1, y1) to (x2, y2) as a fraction of a turn in
// (-0.25, 0.25]: a line and its reverse give the same value; 0.25 vertical,
// 0 horizontal.
float LineAngleTurns(float x1, float y1, float x2, float y2);

// Length of the arc running counter-clockwise around the centre from the first
// point to the second; 0 when the swept share is 0. A negative radius gives a
// negative length.
float ArcLength_Calc(float x1, float y1, float centreX, float centreY, float x2, float y2, float radius);

// Centre of the arc through p1 and p2 with the given rise (from the chord's
// middle to the arc), bulging to the left of p1 -> p2 for side 1 and to the
// right for side -1: chords within 0.001 of vertical or horizontal directly,
// others where the perpendicular bisector meets the circle of the radius
// around p1 (the larger X for side 1). U is the bisector's unit direction.
struct TArcCentre {
  float X = 0, Y = 0, Radius = 0;
  long double R = 0;   // the radius before it is stored
  long double UX = 0, UY = 0;
};
// nullptr, or the refusal "中心点を求められません" / "同心円です".
const char* ArcCentreFromRise(GeomPoint p1, GeomPoint p2, std::int32_t side, long double rise, TArcCentre& out);

}  // namespace vorn
