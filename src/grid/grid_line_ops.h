#pragma once
// Grid operations on lines and arcs: the arc through two points with a given
// rise, adding a straight line or an arc as a new street (every crossing with
// the existing items becomes a point and splits the item crossed), deleting
// selected items, the rise and midpoint of arc pieces, and removing empty
// streets. Positions are moved positions (X + DX, Y + DY).

#include <cstdint>
#include <functional>

#include "app/sentinels.h"
#include "grid/grid_model.h"
#include "grid/plane_geometry.h"

namespace vorn {

// Computes the arc through the two picked points with the given rise and
// writes it as the preview record, item 0 of street StreetCount. With side -1
// the two picked points are exchanged first and stay exchanged.
// Refuses with "中心点を求められません" or "同心円です" when no centre exists.
GridResult ArcThroughPoints(TGridModel& model, std::int32_t& firstPoint, std::int32_t& secondPoint,
                            std::int32_t side, long double rise);

// What AddLineOrArc adds.
struct AddLineRequest {
  // false: the straight line from FirstPoint to SecondPoint; true: the arc of
  // the preview record (item 0 of street StreetCount).
  bool Arc = false;
  std::int32_t FirstPoint = kNoIndex;
  std::int32_t SecondPoint = kNoIndex;
  // The street and item that the line check revived (kNoIndex when none).
  std::int32_t RevivedStreet = kNoIndex;
  std::int32_t RevivedItem = kNoIndex;
  // Drawing scale in pixels per millimetre, for the screen positions of new points.
  double Scale = 0.0;
};

// Adds the line or arc: crossings with live items become points (or reuse the
// item's end point within 0.001), the crossed items are split, and the line is
// added as a new street (or fills the revived item). Refuses, changing
// nothing, when a table would overflow.
GridResult AddLineOrArc(TGridModel& model, const AddLineRequest& request);

// The points where a new straight line (newSeg) or arc (newArc) meets an
// existing straight piece (oldSeg) or arc (oldArc): at most two, a second one
// within 0.001 of the first on both axes counting once. The plan's line
// adding follows the same rule.
int LineMeetings(bool newIsArc, const SegmentRec& newSeg, const ArcRec& newArc, bool oldIsArc,
                 const SegmentRec& oldSeg, const ArcRec& oldArc, GeomPoint out[2]);

// The piece (0 .. count-1) of a line that holds a new point x: the one before
// the first piece from 1 on that starts beyond x (straight: farther from the
// line's start point; arc: later around centre / radius, measured from the
// line's start point), else the last one. pieceStart(u) is the start of piece u.
std::int32_t PieceHoldingPoint(std::int32_t count, bool arc, GeomPoint lineStart, GeomPoint x, float centreX,
                               float centreY, float radius, const std::function<GeomPoint(std::int32_t)>& pieceStart);

// Rise and midpoint of the arc items first..last of street s.
void ArcPieceMidpoints(TGridModel& model, std::int32_t street, std::int32_t first, std::int32_t last);

// Items marked selected (99) become deleted; every mark is cleared; streets
// without a live item are removed.
void DeleteSelectedItems(TGridModel& model);

// Removes the streets whose item count is 0 or less.
void RemoveEmptyStreets(TGridModel& model);

// Street s and item k address an item in use.
inline bool IsItemInUse(const TGridModel& model, std::int32_t s, std::int32_t k) {
  return s >= 0 && s < model.StreetCount && k >= 0 && k < model.StreetItemCounts[s];
}

// Makes room after item `after` of the street: the later items move up by
// `places`, the freed slots hold copies of item `after` and the item count
// grows by `places` (the caller has checked the capacity).
void ShiftItemsUp(TGridModel& model, std::int32_t street, std::int32_t after, std::int32_t places);

}  // namespace vorn
