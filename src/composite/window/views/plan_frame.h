#pragma once
// The frame every routine of the composite-member plan shares: the extent of
// the current floor in metres, the scale and origin that fit it into the
// plan box, the conversions between plan metres and pixels, and the two
// rulers beside the plan (PaintBox8 above it, PaintBox9 at its left).

#include <cstdint>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "grid/plane_geometry.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// A node's plan position (X + dX, Y + dY); a node whose X is below -5000
// carries a -10000 offset, which is taken off.
GeomPoint NodePosition(const TComplexGXRec& node);
// The node of a reference-line record: a negative index stands for index +
// 10000. Null when the index is outside the floor's nodes.
const TComplexGXRec* NodeAt(const std::vector<TComplexGXRec>& nodes, std::int32_t index);

// The vertices of a member of the floor (first point to the one before the
// end point, within the floor's points), and the first four of them that
// carry the corner flag.
std::vector<const TComplexPtRec*> MemberVertices(const TComplexModel& m, std::int32_t floor, const TComplexRec& r);
std::vector<const TComplexPtRec*> MemberCorners(const std::vector<const TComplexPtRec*>& vertices);

// The start and end node of a member's run on its line: the first record of
// the floor's reference lines with the line id, plus the first segment, its
// start node; plus the segment count - 1, its end node. False when the line
// or a node is not there.
bool WallLineEnds(const TComplexModel& m, std::int32_t floor, std::int32_t lineId, std::int32_t firstSeg,
                  std::int32_t segCount, GeomPoint& start, GeomPoint& end);

// The start node of the floor's reference-line record `first` and the end
// node of record `last` (indices in the floor's lines). False when a record
// or a node is not there.
bool LineRecordEnds(const TComplexModel& m, std::int32_t floor, std::int32_t first, std::int32_t last, GeomPoint& start,
                    GeomPoint& end);

// The extent of the current floor: the origin, every node, every vertex of
// every member (deleted ones too) and, while a formwork frame is chosen with
// its dimensions shown, the ends of its dimension lines.
void CalcPlanExtent(const TComplexModel& m, TComplexViewState& v);

// Scale and origin that centre the extent in a plan box of width x height.
// A floor without extent gets scale 0: everything draws on the origin pixel
// and no pixel stands for a position.
void CalcPlanScale(TComplexViewState& v, int width, int height);

// The plan position of a pixel snapped to whole millimetres, as the pickers
// take it. False at scale 0.
bool PlanPixelToPos(const TComplexViewState& v, int px, int py, float& x, float& y);
// Unrounded, as the formwork-frame pick takes it. False at scale 0.
bool PlanPixelToPosExact(const TComplexViewState& v, int px, int py, float& x, float& y);

// Both rulers: the X spans and the names of lines running up the page on
// xRuler, the Y spans and the other names on yRuler.
void DrawPlanRulers(platform::gfx::TCanvas& xRuler, platform::gfx::TCanvas& yRuler, const TComplexModel& m,
                    const TComplexViewState& v);

}  // namespace vorn
