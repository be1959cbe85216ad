#pragma once
// The grid model: the lattice of X and Y lines fixed by their spans, the points
// and the streets (ordered chains of items) that the grid editor builds. One
// program-wide instance, GridModel; the operations take the model they work on
// so that they can be run on any instance.

#include <cstdint>
#include <string>

#include "grid/grid_records.h"
#include "grid/plane_geometry.h"

namespace vorn {

struct TGridModel {
  std::int32_t XLineCount;   // lines of constant x
  std::int32_t YLineCount;   // lines of constant y
  std::int32_t PointCount;
  std::int32_t StreetCount;
  // Lattice point i lies on X line i mod XLineCount and Y line i div XLineCount.
  TGridBaseRec BasePoints[kGridMaxPoints];
  TGridPointRec Points[kGridMaxPoints];
  std::int32_t StreetItemCounts[kGridMaxStreets];
  TGridLineRec StreetItems[kGridMaxStreets][kGridMaxItems];
  GridName StreetNames[kGridMaxStreets];
  float XSpans[kGridMaxNames];  // mm; XLineCount entries, the last 0
  float YSpans[kGridMaxNames];
  // Carried through the file unchanged; the editor never fills them.
  GridName XNames[kGridMaxNames];
  GridName YNames[kGridMaxNames];
  // The base lines are fixed: read from a file or confirmed after span input.
  bool GridEstablished;
};

// The project's grid. The grid editor is modal and there is one grid per project.
extern TGridModel GridModel;

// Outcome of a grid operation: refused operations leave the model as it was
// and carry the message the window shows.
struct GridResult {
  bool refused = false;
  std::string message;  // CP932

  static GridResult Ok() { return {}; }
  static GridResult Refuse(std::string text) { return {true, std::move(text)}; }
  bool ok() const { return !refused; }
};

// Empties the model: points, lattice, all items and counts zeroed, the first
// 500 entries of the name and span tables cleared. GridEstablished is kept.
void ClearGrid(TGridModel& model);

// A point index that addresses the point table. Indices held by items are
// checked with this before use; any other index reads as a point at the origin.
inline bool IsPointSlot(std::int32_t index) { return index >= 0 && index < kGridMaxPoints; }

// (X + DX, Y + DY) of a point.
GeomPoint PointPosition(const TGridModel& model, std::int32_t index);
// (X, Y) of a point.
GeomPoint StoredPosition(const TGridModel& model, std::int32_t index);

// Two stored positions that count as one (within 0.001 on both axes).
bool PointsCoincide(const TGridPointRec& a, const TGridPointRec& b);

// The item as a segment between the positions of its start and end points.
SegmentRec ItemSegment(const TGridModel& model, const TGridLineRec& item);
// The item's arc fields as an arc from the position of ArcSt to that of ArcEd.
ArcRec ItemArc(const TGridModel& model, const TGridLineRec& item);

// Adds a point at a stored position (move 0, marks and offsets 0); the caller
// has checked the capacity. Returns its index.
std::int32_t AppendPoint(TGridModel& model, GeomPoint stored);

// Removes street s; the later streets move down with their items, counts and
// names, and the freed last slot is cleared.
void RemoveStreet(TGridModel& model, std::int32_t s);

}  // namespace vorn
