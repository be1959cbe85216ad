/*
 * Draws one button picture in a square: the face is wiped in the button colour, then the outline
 * goes on top in navy and white. Footing and column shapes are numbered separately, and a number
 * without a case of its own falls back to the plain square.
 */
#include "lists/window/shape_glyphs.h"

#include <vector>

namespace vorn {

namespace gfx = platform::gfx;

void DrawShapeGlyph(gfx::TCanvas& canvas, int size, bool footing, int shape) {
  canvas.Brush.Color = gfx::clBtnFace;
  canvas.Brush.Style = gfx::bsSolid;
  // The pen takes the fill colour, so the wiped square shows no border.
  canvas.Pen.Color = canvas.Brush.Color;
  canvas.Rectangle(0, 0, size, size);
  canvas.Pen.Color = gfx::clNavy;
  canvas.Pen.Width = 2;
  canvas.Brush.Color = gfx::clWhite;
  const int a = 4, b = size - 4;  // the outline's box
  // Division drops the remainder: size 24 gives a = 4, b = 20 and q = 5, leaving 6 between the two
  // corners.
  const int q = (b - a) / 3;      // a cut-away corner
  std::vector<gfx::TPoint> outline;
  if (footing) {
    switch (shape) {
      case 2: outline = {{a + q, a}, {b, a}, {b, b}, {a, b}, {a, a + q}, {a + q, a + q}}; break;
      case 3: outline = {{a + q, a}, {b - q, a}, {b - q, a + q}, {b, a + q}, {b, b}, {a, b}, {a, a + q}, {a + q, a + q}}; break;
      case 4:
        outline = {{a + q, a}, {b - q, a}, {b - q, a + q}, {b, a + q}, {b, b - q}, {b - q, b - q},
                   {b - q, b}, {a + q, b}, {a + q, b - q}, {a, b - q}, {a, a + q}, {a + q, a + q}};
        break;
      case 5: outline = {{a, a}, {a + 2 * q, a}, {a + 2 * q, a + q}, {b, a + q}, {b, b}, {a, b}}; break;
      default: outline = {{a, a}, {b, a}, {b, b}, {a, b}}; break;
    }
    canvas.Polygon(outline);
    return;
  }
  switch (shape) {
    case 2: canvas.Ellipse(a, a, b, b); break;
    case 3:
      // The ellipse must come first: the body starts at its mid-height and paints over its lower
      // half.
      canvas.Ellipse(a + q / 2, a, b - q / 2, a + 2 * q);
      canvas.Polygon({{a + q / 2, a + q}, {b - q / 2, a + q}, {b - q / 2, b}, {a + q / 2, b}});
      break;
    case 4: canvas.Polygon({{a + q, a}, {b - q, a}, {b, b}, {a, b}}); break;
    default: canvas.Polygon({{a, a}, {b, a}, {b, b}, {a, b}}); break;
  }
}

}  // namespace vorn
