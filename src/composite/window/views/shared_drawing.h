#pragma once
// Small drawing routines that several composite views share: the arc of the
// plan (PaintBox1) and of the section and elevation view (PaintBox2), the
// chosen formwork frame with its inner girders, its free opening lines, its
// dimension chains and labels, the zoom box that fits it, and one opening
// shape on a wall elevation. They draw on the canvas they are given and
// never ask for a repaint.

#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The arc parameters from a stored arc: a positive radius runs from the
// first point to the second, any other from the second to the first with the
// radius negated.
void SetArcParams(TComplexViewState& v, float x1, float y1, float x2, float y2, float centreX, float centreY,
                  float signedRadius);

// The arc of the arc parameters on the plan, counter-clockwise from the
// radial through the start to the radial through the end, in the current pen.
void DrawPlanArc(platform::gfx::TCanvas& c, const TComplexViewState& v);
// The same on the section view; a filled sector (pie) when the canvas's brush
// is solid.
void DrawElevationArc(platform::gfx::TCanvas& c, const TComplexViewState& v);

// The current frame on the plan: filled white with its inner girders light
// yellow when it is an interior frame and `row` is the selected row of the
// frame list, then its outline in black (the inner trace is not drawn). The
// work marks of its segments return to 0.
void DrawFormworkFrame(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t row);

// The zoom box (DragAnchor, DragCorner) round the current frame's perimeter,
// with its dimension lines when they are shown, and a margin of a seventh of
// the box's larger side.
void CalcFrameExtent(const TComplexModel& m, TComplexViewState& v);

// The free opening lines of mode 20 in green.
void DrawFrameAuxLines(platform::gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v);

// Dimension chains and labels of the current frame, when CheckBox10 is ticked.
void DrawFrameDimensions(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v);

// A ringed label's text split in two: before the first "-" and after it;
// without "-", before the first of the digits 0 ... 9 (tried in that order)
// that occurs; without either, the whole text and a blank.
struct TRingedLabel {
  std::string Lower, Upper;
};
TRingedLabel SplitRingedLabel(const std::string& text);

// The opening size FixSizeList[index] on the elevation at its placement
// offsets (HalfWidth, HalfHeight while drawn): its shape filled with the
// background, outlined in black, its name in fuchsia along the bottom of the
// view. Nothing for an index outside the list.
void DrawElevationOpening(platform::gfx::TCanvas& c, TComplexModel& m, const TComplexViewState& v,
                          std::int32_t index);

// The face of the views' labels, upright, at `size` points in `colour`.
void SetLabelFont(platform::gfx::TCanvas& c, int size, platform::gfx::TColor colour);

// An opening's name along the bottom of the elevation, centred on the
// column of `px` (metres), size 8 on the background colour.
void WriteElevationName(platform::gfx::TCanvas& c, const TComplexViewState& v, const std::string& name, float px,
                        platform::gfx::TColor colour);

// Makes the points (at most 100) the working member's outline, splits it
// into triangles and fills them in one colour, drawn in the pen mode.
void FillWorkOutline(platform::gfx::TCanvas& c, TComplexModel& m, const TPlanTransform& t,
                     std::vector<TWorkPoint> points, platform::gfx::TColor colour,
                     platform::gfx::TPenMode mode = platform::gfx::pmCopy);

// Fills every triangle of m.Triangles in one colour (pen and brush), drawn
// in the pen mode.
void FillTriangles(platform::gfx::TCanvas& c, const TComplexModel& m, const TPlanTransform& t,
                   platform::gfx::TColor colour, platform::gfx::TPenMode mode = platform::gfx::pmCopy);

}  // namespace vorn
