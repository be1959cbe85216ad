#pragma once
// Drawing of the grid-line window on any canvas: the fitted grid (dotted grid
// lines, points, straight and arc items with their marks), the two rulers,
// the rubber line of the add-line modes and the zoom rectangle. The fit
// stores every point's screen position in the model; the hit tests use them.

#include <cstdint>
#include <string>

#include "grid/grid_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Colour of the grid lines and of the ruler lines ($00E28B78).
inline constexpr platform::gfx::TColor kGridLineColor = 0x00E28B78;

// Extent, scale and origin of the last fit.
struct TGridView {
  float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  float ExtentX = 0, ExtentY = 0;  // |min| + |max|
  double Scale = 0;                // pixels per millimetre
  int OriginX = 0, OriginY = 0;    // pixels
};

// The view of the last drawing of the grid window.
extern TGridView GridView;

// Extent of every point (stored x below -5000 counts as x + 10000) and of the
// circle extremes that arcs reach; then the scale and origin that centre it
// in a box of width x height with a margin of at least 50 pixels.
TGridView FitGridView(const TGridModel& model, int width, int height);
// Screen positions of every lattice point and point, stored in the records.
void StoreScreenPositions(TGridModel& model, const TGridView& view);

// Pixel position of a point: its screen position plus its pixel offsets.
platform::gfx::TPoint PointPixel(const TGridModel& model, std::int32_t index);
// Position in metres of a pixel of the drawing.
void PixelToMetres(const TGridView& view, int x, int y, long double& mx, long double& my);

// The full redraw: fit, screen positions, grid lines, points, items.
void DrawGrid(platform::gfx::TCanvas& canvas, TGridModel& model, TGridView& view, int width, int height);
// One point with its mark (skipped when its link is negative).
void DrawGridPoint(platform::gfx::TCanvas& canvas, const TGridModel& model, std::int32_t index);
// One item drawn as if it carried `mark` (skipped when deleted).
void DrawGridItem(platform::gfx::TCanvas& canvas, const TGridModel& model, const TGridView& view,
                  const TGridLineRec& item, std::int32_t mark);
// The arc being added (item 0 of street StreetCount), yellow, exclusive-or.
void DrawArcPreview(platform::gfx::TCanvas& canvas, const TGridModel& model, const TGridView& view);

// The span text of a ruler: the shortest decimal form of the float (6000, 2500.5).
std::string SpanText(float span);
// A street runs more vertically than horizontally on the screen (named on the X ruler).
bool StreetRunsVertically(const TGridModel& model, std::int32_t street);
// The rulers, from the screen positions of the last fit. Their texts are
// written on `background` (the plan colour), so the ruler line does not run
// through them.
void DrawXRuler(platform::gfx::TCanvas& canvas, const TGridModel& model, int width, platform::gfx::TColor background);
void DrawYRuler(platform::gfx::TCanvas& canvas, const TGridModel& model, int width, int height,
                platform::gfx::TColor background);

// A white dotted exclusive-or line: drawing it twice removes it.
void DrawRubberLine(platform::gfx::TCanvas& canvas, int x0, int y0, int x1, int y1);
// The solid black line drawn when the second point is picked.
void DrawFinalLine(platform::gfx::TCanvas& canvas, int x0, int y0, int x1, int y1);
// The dotted exclusive-or outline of the zoom rectangle.
void DrawZoomRectangle(platform::gfx::TCanvas& canvas, const platform::gfx::TRect& r,
                       platform::gfx::TColor brushColor);

}  // namespace vorn
