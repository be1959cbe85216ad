#pragma once
// Plane geometry the girder run and the section passes share: node look-ups,
// the arcs of segments and run marks, lengths along them, the cut of a node
// (a line or an arc) and the crossings of a member outline with it. Every
// intersection sets GeomMode just before its call.

#include <cstdint>
#include <vector>

#include "composite/complex_model.h"

namespace vorn {

// Tolerances of the section.
inline constexpr float kSectionZero = 0.001f;      // a radius or offset counting as zero
inline constexpr float kSameNode = 0.01f;          // two plan points are the same node
// A level of 9000 or more: a wall up to the floor top, or nothing found.
inline constexpr float kLevelFullStory = 9000.0f;

// A node index as stored (a negative one stands for index + 10000).
std::int32_t NormalNode(std::int32_t stored);
// The node of the floor, or nullptr when the index is none of its nodes.
const TComplexGXRec* SectionNode(TComplexModel& m, std::int32_t floor, std::int32_t stored);
// Its grid position; (9999, 9999) for no node.
GeomPoint NodePosition(TComplexModel& m, std::int32_t floor, std::int32_t stored);
// Its offset; (0, 0) for no node.
GeomPoint NodeOffset(TComplexModel& m, std::int32_t floor, std::int32_t stored);

// Both coordinates within the tolerance (equal counts).
bool WithinBoth(GeomPoint a, GeomPoint b, float tolerance);
bool IsStraightRadius(float radius);
bool StartsWithF(std::string_view name);
float SectionDistance(GeomPoint a, GeomPoint b);
GeomPoint Offset(GeomPoint p, GeomPoint d);

// The segment lengthened by `dist` at both ends (SegmentExtend).
SegmentRec Lengthened(GeomPoint a, GeomPoint b, float dist);

// The arc of a segment or run mark from a to b: counter-clockwise from a to
// b for a positive radius, from b to a for a negative one; the record keeps
// the signed radius.
ArcRec ArcBetween(GeomPoint centre, float radius, GeomPoint a, GeomPoint b);
GeomPoint ArcFirst(const ArcRec& arc);
GeomPoint ArcSecond(const ArcRec& arc);
// The length along the circle from `from` to `to` in the arc's stored
// direction (counter-clockwise for a positive radius, clockwise for a
// negative one), always 0 or more.
float StoredArcLength(GeomPoint centre, float radius, GeomPoint from, GeomPoint to);
// The arc with both ends pushed outward by a third of the turn it leaves
// free, at most 10 m of arc at each end.
ArcRec PushedArc(const ArcRec& arc);

// Where a node is cut: along a straight line or an arc.
struct TSectionCut {
  bool IsArc = false;
  SegmentRec Line{};
  ArcRec Arc{};
};

// Crossing points of an outline with a cut: the first, then one more that
// differs from it by more than 0.01 m in X or in Y.
struct TCutCrossings {
  std::int32_t Count = 0;
  GeomPoint Point[2]{};
  float ArcLength[2]{};   // on an arc cut: the length from the cut arc's first point
};

// Adds a crossing point; false once two are kept.
bool KeepCrossing(TCutCrossings& c, GeomPoint p);
// The crossings of the closed outline (edges in order, the last back to the
// first) with the cut, at most two.
TCutCrossings CrossOutline(const std::vector<GeomPoint>& outline, const TSectionCut& cut);

// On an arc cut: each crossing's length from the cut arc's first point.
void MeasureOnCut(TCutCrossings& c, const TSectionCut& cut);

// The outline of a plan member of the floor (its points that exist).
std::vector<GeomPoint> MemberOutline(TComplexModel& m, std::int32_t floor, const TComplexRec& member);

// The point lies on the segment from a to b within 0.001 (SegmentIntersect
// with the point as a segment of no length, in mode 5555); a point equal to
// an end does not count.
bool PointOnSegment(GeomPoint p, GeomPoint a, GeomPoint b);

// Single intersections with GeomMode set for the call.
bool CrossSegments(SegmentRec a, SegmentRec b, GeomPoint& p, std::int32_t mode = kGeomModeNormal);
bool CrossSegmentArc(const ArcRec& arc, SegmentRec s, bool& found1, bool& found2, GeomPoint& p1, GeomPoint& p2,
                     std::int32_t mode = kGeomModeNormal);
bool CrossArcs(const ArcRec& a, const ArcRec& b, bool& found1, bool& found2, GeomPoint& p1, GeomPoint& p2,
               std::int32_t mode = kGeomModeNormal);

}  // namespace vorn
