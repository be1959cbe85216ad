/*
 * Keeps a fixed table of the opening shapes and paints one of them, by number, on a small canvas.
 * DrawTateguShape clears the box, looks the number up through Figure and draws the outline, then
 * the size letters, then the number itself. The table is shared by all calls and is not changed
 * once built; all other drawing state sits in the canvas passed in, so pen, brush and font
 * settings stay on it afterwards.
 */
#include "openings/window/tategu_shapes.h"

#include <string>
#include <vector>

namespace vorn {

namespace gfx = platform::gfx;

namespace {

struct Label {
  const char* Text;
  // The upper left corner of the letter: in shape 1, ａ at (26, 49) hangs just below the bottom
  // side at y = 48.
  int X, Y;
};

struct ShapeFigure {
  // The first point is not repeated at the end, because Polygon closes the figure itself.
  std::vector<gfx::TPoint> Outline;  // in the 60 x 60 box
  std::vector<Label> Labels;
};

// Outlines: rectangles, arched and stepped openings, circles (as polygons),
// corner and slanted shapes; the letters stand beside the sides they size.
const ShapeFigure& Figure(int shape) {
  // A shape's number is its place in this list, counted from 1, so an entry put in the middle
  // would renumber the later ones. The list is built on the first call and kept.
  static const std::vector<ShapeFigure> figures = {
      {{{12, 10}, {48, 10}, {48, 48}, {12, 48}}, {{"ａ", 26, 49}, {"ｂ", 49, 24}}},                              // 1
      {{{12, 20}, {48, 20}, {48, 48}, {12, 48}}, {{"ａ", 26, 49}, {"ｂ", 49, 30}, {"ｃ", 2, 30}, {"ｄ", 26, 6}}},  // 2
      {{{12, 10}, {30, 10}, {30, 24}, {48, 24}, {48, 48}, {12, 48}},
       {{"ａ", 26, 49}, {"ｂ", 49, 34}, {"ｃ", 14, 0}, {"ｄ", 2, 26}}},  // 3
      {{{12, 24}, {30, 10}, {48, 24}, {48, 48}, {12, 48}}, {{"ａ", 26, 49}, {"ｂ", 49, 34}, {"ｃ", 38, 8}, {"ｄ", 2, 34}}},  // 4
      {{{12, 10}, {48, 10}, {48, 30}, {30, 48}, {12, 48}}, {{"ａ", 22, 49}, {"ｂ", 2, 26}, {"ｃ", 26, 0}, {"ｄ", 42, 38}}},  // 5
      {{{10, 10}, {50, 10}, {50, 30}, {30, 30}, {30, 50}, {10, 50}},
       {{"ａ", 14, 50}, {"ｂ", 0, 26}, {"ｃ", 26, 0}, {"ｄ", 50, 16}, {"ｅ", 34, 36}}},  // 6
      {{{10, 20}, {30, 10}, {50, 20}, {50, 50}, {10, 50}},
       {{"ａ", 26, 50}, {"ｂ", 50, 32}, {"ｃ", 0, 32}, {"ｄ", 12, 2}, {"ｅ", 40, 2}}},  // 7
      {{{10, 10}, {50, 10}, {50, 50}, {30, 40}, {10, 50}},
       {{"ａ", 26, 0}, {"ｂ", 50, 28}, {"ｃ", 0, 28}, {"ｄ", 14, 46}, {"ｅ", 38, 46}}},  // 8
      {{{20, 10}, {40, 10}, {50, 30}, {40, 50}, {20, 50}, {10, 30}},
       {{"ａ", 26, 50}, {"ｂ", 50, 34}, {"ｃ", 50, 12}, {"ｄ", 26, 0}, {"ｅ", 0, 22}}},  // 9
      {{{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 30}, {30, 30}, {30, 20}, {10, 20}},
       {{"ａ", 26, 50}, {"ｂ", 50, 28}, {"ｃ", 26, 0}, {"ｄ", 14, 22}, {"ｅ", 32, 20}}},  // 10
      {{{10, 30}, {30, 10}, {50, 30}, {50, 50}, {10, 50}},
       {{"ａ", 26, 50}, {"ｂ", 50, 38}, {"ｃ", 40, 12}, {"ｄ", 10, 12}, {"ｅ", 0, 38}}},  // 11
      {{{10, 10}, {30, 20}, {50, 10}, {50, 50}, {10, 50}},
       {{"ａ", 26, 50}, {"ｂ", 50, 28}, {"ｃ", 0, 28}, {"ｄ", 14, 2}, {"ｅ", 38, 2}}},  // 12
      {{{10, 10}, {50, 10}, {50, 50}, {40, 50}, {40, 30}, {20, 30}, {20, 50}, {10, 50}},
       {{"ａ", 26, 0}, {"ｂ", 50, 28}, {"ｃ", 0, 28}, {"ｄ", 26, 22}, {"ｅ", 26, 40}}},  // 13
      {{{10, 50}, {50, 50}, {50, 10}}, {{"ａ", 26, 50}, {"ｂ", 50, 26}, {"ｃ", 22, 20}}},                 // 14
      {{{30, 10}, {44, 16}, {50, 30}, {44, 44}, {30, 50}, {16, 44}, {10, 30}, {16, 16}}, {{"ａ", 26, 50}}},  // 15
      {{{10, 18}, {50, 18}, {50, 42}, {10, 42}}, {{"ａ", 26, 43}, {"ｂ", 50, 24}}},                     // 16
  };
  // Relies on the caller's range check: shape 1 reads entry 0 and shape 16 entry 15.
  return figures[static_cast<std::size_t>(shape - 1)];
}

}  // namespace

void DrawTateguShape(gfx::TCanvas& c, int shape) {
  c.Brush.Style = gfx::bsSolid;
  c.Brush.Color = gfx::clWhite;
  // Cleared before the range test, so a number outside the table leaves a white box and not an
  // earlier picture.
  c.FillRect(gfx::Rect(0, 0, kTateguShapeBox, kTateguShapeBox));
  if (shape < 1 || shape > kTateguShapes) return;
  const ShapeFigure& f = Figure(shape);
  c.Pen.Color = gfx::clBlack;
  c.Pen.Width = 1;
  c.Brush.Color = 0xE0E0E0;
  // A filled figure needs three points; a shorter outline would be drawn as an open line.
  if (f.Outline.size() >= 3) {
    c.Polygon(f.Outline);
  } else if (!f.Outline.empty()) {
    c.Polyline(f.Outline);
  }
  // With the brush clear, the letters are written without a background that would cover the
  // outline.
  c.Brush.Style = gfx::bsClear;
  c.Font.SetSize(7);
  c.Font.Color = gfx::clBlue;
  for (const Label& l : f.Labels) c.TextOut(l.X, l.Y, l.Text);
  c.Font.Color = gfx::clBlack;
  // Two digits in each case: 7 is written as 07, 12 as it is.
  c.TextOut(1, 1, (shape < 10 ? "0" : "") + std::to_string(shape));
}

}  // namespace vorn
