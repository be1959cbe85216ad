#pragma once
// The probe through a clicked point perpendicular to a chord, 10 m to either
// side: where it crosses a wall's chord (or its arc) is the point on the wall
// nearest the click. Wall openings and points off a line find their place
// with it.

#include "grid/plane_geometry.h"

namespace vorn {

// The probe segment through (px, py) perpendicular to the chord p1-p2.
SegmentRec PerpendicularProbe(GeomPoint p1, GeomPoint p2, float px, float py);

// The point where the probe through the click meets the chord p1-p2; false
// when it misses (click too far away or beyond the ends).
bool ProbeOnChord(GeomPoint p1, GeomPoint p2, float px, float py, GeomPoint& at);

// The point where the probe meets the arc (centre, radius, from p1
// counter-clockwise to p2, mid point given); of two crossings the one nearer
// the click. False when it misses.
bool ProbeOnArc(GeomPoint p1, GeomPoint p2, GeomPoint centre, float radius, GeomPoint mid, float px, float py,
                GeomPoint& at);

}  // namespace vorn
