/*
 * Holds the program's grid and the basic steps that the line operations build on: resolving point
 * indices to positions, turning items into segments or arcs, appending points and closing gaps in
 * the street tables. Items refer to points by index, so moving a point moves the items that use
 * it.
 */
#include "grid/grid_model.h"

#include <cmath>
#include <cstring>

namespace vorn {

TGridModel GridModel;

void ClearGrid(TGridModel& model) {
  std::memset(model.BasePoints, 0, sizeof(model.BasePoints));
  std::memset(model.Points, 0, sizeof(model.Points));
  std::memset(model.StreetItemCounts, 0, sizeof(model.StreetItemCounts));
  std::memset(model.StreetItems, 0, sizeof(model.StreetItems));
  for (int i = 0; i < kGridMaxNames - 1; ++i) {
    model.StreetNames[i].clear();
    model.XNames[i].clear();
    model.YNames[i].clear();
    model.XSpans[i] = 0.0f;
    model.YSpans[i] = 0.0f;
  }
  model.XLineCount = 0;
  model.YLineCount = 0;
  model.PointCount = 0;
  model.StreetCount = 0;
}

GeomPoint PointPosition(const TGridModel& model, std::int32_t index) {
  // The test is against the table size, not PointCount, so a slot beyond the points in use still
  // yields its stored values.
  if (!IsPointSlot(index)) return {0.0f, 0.0f};
  const TGridPointRec& p = model.Points[index];
  return {p.X + p.DX, p.Y + p.DY};
}

GeomPoint StoredPosition(const TGridModel& model, std::int32_t index) {
  if (!IsPointSlot(index)) return {0.0f, 0.0f};
  return {model.Points[index].X, model.Points[index].Y};
}

// The moves DX and DY play no part. X values 2.0 and 2.0005 match if Y does too; 2.0 and 2.002 do
// not.
bool PointsCoincide(const TGridPointRec& a, const TGridPointRec& b) {
  return std::fabs(static_cast<long double>(a.X) - b.X) < 0.001L &&
         std::fabs(static_cast<long double>(a.Y) - b.Y) < 0.001L;
}

SegmentRec ItemSegment(const TGridModel& model, const TGridLineRec& item) {
  const GeomPoint s = PointPosition(model, item.StColumn);
  const GeomPoint e = PointPosition(model, item.EdColumn);
  return {s.x, s.y, e.x, e.y};
}

ArcRec ItemArc(const TGridModel& model, const TGridLineRec& item) {
  const GeomPoint s = PointPosition(model, item.ArcSt);
  const GeomPoint e = PointPosition(model, item.ArcEd);
  return {item.CentreX, item.CentreY, item.Rise, item.MidX, item.MidY, item.Radius, s.x, s.y, e.x, e.y};
}

// ScreenX and ScreenY keep what the slot held before; AddLineOrArc sets them after this call.
std::int32_t AppendPoint(TGridModel& model, GeomPoint stored) {
  const std::int32_t index = model.PointCount;
  TGridPointRec& p = model.Points[index];
  p.Mark = kPointMarkPlain;
  p.Link = 0;
  p.X = stored.x;
  p.Y = stored.y;
  p.DX = 0.0f;
  p.DY = 0.0f;
  p.PixelDX = 0;
  p.PixelDY = 0;
  ++model.PointCount;
  return index;
}

// Requires s below StreetCount. Removing street 1 of 4 moves 2 to 1 and 3 to 2, then clears slot
// 3. The next street now sits at s, so a scanning caller must test s again before advancing.
void RemoveStreet(TGridModel& model, std::int32_t s) {
  const std::int32_t last = model.StreetCount - 1;
  for (std::int32_t t = s; t < last; ++t) {
    std::memcpy(model.StreetItems[t], model.StreetItems[t + 1], sizeof(model.StreetItems[t]));
    model.StreetItemCounts[t] = model.StreetItemCounts[t + 1];
    model.StreetNames[t] = model.StreetNames[t + 1];
  }
  std::memset(model.StreetItems[last], 0, sizeof(model.StreetItems[last]));
  model.StreetItemCounts[last] = 0;
  model.StreetNames[last].clear();
  model.StreetCount = last;
}

}  // namespace vorn
