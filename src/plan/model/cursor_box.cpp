/*
 * Turns a pointer position into two diagonals and tests plan edges against them through the shared
 * GeomMode, which each test sets before its intersection call.
 */
#include "plan/model/cursor_box.h"

namespace vorn {

bool CursorBoxAt(const TPlanTransform& t, int px, int py, int halfPixels, TCursorBox& box) {
  float x = 0, y = 0;
  // The scale is tested first because CursorBoxAround divides by it.
  if (t.Scale == 0 || !t.PixelToMetres(px, py, x, y)) return false;
  box = CursorBoxAround(t, x, y, halfPixels);
  return true;
}

TCursorBox CursorBoxAround(const TPlanTransform& t, float x, float y, int halfPixels) {
  // Three pixels at scale 0.01 give 0.003 / 0.01 = 0.3 m.
  const float h = 0.001f * static_cast<float>(halfPixels) / t.Scale;
  TCursorBox box;
  box.Diagonal[0] = {x - h, y - h, x + h, y + h};
  box.Diagonal[1] = {x + h, y - h, x - h, y + h};
  return box;
}

bool EdgeMeetsDiagonal(GeomPoint a, GeomPoint b, const SegmentRec& diagonal) {
  GeomMode = kGeomModeNormal;
  GeomPoint p{};
  return SegmentIntersect(SegmentRec{a.x, a.y, b.x, b.y}, diagonal, p);
}

bool ArcMeetsDiagonal(const ArcRec& arc, const SegmentRec& diagonal, std::int32_t geomMode) {
  GeomMode = geomMode;
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  SegmentArcIntersect(arc, diagonal, f1, f2, p1, p2);
  // Put back so that later intersections do not inherit the caller's mode.
  GeomMode = kGeomModeNormal;
  return f1 || f2;
}

}  // namespace vorn
