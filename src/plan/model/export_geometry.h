#pragma once
// The geometry of the composite-member export: the export items built from
// the outlines the member drawing registers, their area and label point
// (a rectangle test, else an ear-clipping triangulation with a 360-ray inside
// test), and the outline points of every item, where each corner of a column,
// footing, girder or wall is followed by the points where the outlines of
// neighbouring members cross the edge that starts there.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/model/composite_plan_files.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

// Vertices one export item can hold.
inline constexpr int kExportMaxVertices = 99;

// One vertex of an export item and the edge that starts there: arc centre
// and signed radius (0 = straight; negative = the arc runs from the edge's
// end back to its start).
struct TExportVertex {
  float X = 0, Y = 0;
  float CentreX = 0, CentreY = 0;
  float Radius = 0;
};

// One exported member (memory only).
struct TComplexItemRec {
  std::int32_t ShapeCode = 0;   // 0; 2 arc run; 12 round column or footing
  std::int32_t Part = 0;        // 1, 1991, 2, 3, 4, 5
  ShortString<12> Name{};
  std::int32_t Index = 0;
  std::int32_t FirstSeg = 0;
  std::int32_t SegCount = 0;
  float Level1 = 0;             // first level
  float Level2 = 0;             // second level
  std::int32_t FirstPoint = 0;  // range in the point list
  std::int32_t EndPoint = 0;
  std::vector<TExportVertex> Vertices;
  float Area = 0;
  float LabelX = 0, LabelY = 0;
};

// The lists of one floor's export.
struct TComplexExport {
  std::vector<TComplexItemRec> Items;     // ComplexItemList, registration order
  std::vector<TComplexPtRec> Points;      // ComplexPointList
};

// Builds the item from what the drawing registered and appends it when it is
// valid (nodes at least 3 vertices, runs 4, regions 3; a round member always);
// the area and label point are computed on the way. True when appended.
bool MakeComplexItem(TComplexExport& ex, const TPlanExportItem& drawn);

// Area (m2) of the item's outline; stores it and the label point in the item.
float CalcExportItemArea(TComplexItemRec& item);

// Ear clipping of a closed outline of straight edges: the triangles as
// vertex triples of the outline.
struct TExportTriangle {
  GeomPoint P[3];
};
std::vector<TExportTriangle> TriangulateExportItem(const std::vector<GeomPoint>& outline);
// Half the product of |P1P2|, |P1P3| and the sine of the angle between them.
float ExportTriangleArea(GeomPoint p1, GeomPoint p2, GeomPoint p3);
// Crossing of P0 -> mid(P1P2) with P1 -> mid(P2P0); false when they do not cross.
bool ExportTriangleCentroid(GeomPoint p0, GeomPoint p1, GeomPoint p2, GeomPoint& centroid);
// Inside test: inside when each of 360 rays of the given length (1 degree
// steps) crosses an edge of the outline. With `mode` below 9000 a point
// within 0.005 m of a vertex is inside at once; above 9000 it is not, and a
// ray whose first crossing lies within 0.005 m of the point counts as
// crossing nothing, so a point on the outline is outside.
inline constexpr std::int32_t kOutlineTestPlain = 0;
inline constexpr std::int32_t kOutlineTestStrict = 9999;
bool PointInExportItem(const std::vector<GeomPoint>& outline, float rayLength, GeomPoint p,
                       std::int32_t mode = kOutlineTestPlain);

// Whether the outline points find a member's neighbours through a grid of
// cells and pass over edges that lie apart (on), or test every edge of every
// item of the floor (off, for comparisons); both give the same points.
struct ExportNeighbourSearch {
  static bool Enabled;
};

// Rebuilds ex.Points for all items; progress(item, count) once per item.
void BuildComplexPoints(TComplexExport& ex, const std::function<void(int, int)>& progress = nullptr);
// Corner and crossing points of one column, footing, girder or wall item;
// `wanted` are the parts whose outlines may cross it.
void AddMemberOutlinePoints(TComplexExport& ex, std::size_t item, const std::vector<std::int32_t>& wanted);
// Corner points of one slab or mat-slab item; label at its bounding box centre.
void AddRegionOutlinePoints(TComplexExport& ex, std::size_t item);

}  // namespace vorn
