#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace vorn::platform::gfx {
namespace {

// One random drawing step on a canvas; the same generator state gives the same
// step on every canvas.
using TStep = std::function<void(TBitmap&)>;

class RandomSteps {
 public:
  explicit RandomSteps(unsigned seed) : rng_(seed) {}

  TStep Next() {
    const int kind = Int(0, 26);
    const int a = Coord(), b = Coord(), c = Coord(), d = Coord(), e = Coord(), f = Coord(), g = Coord(),
              h = Coord();
    switch (kind) {
      case 0:
      case 1: {
        const TPen pen{Colour(), Int(0, 3), static_cast<TPenStyle>(Int(0, psInsideFrame)),
                       static_cast<TPenMode>(Int(0, 2) == 0 ? Int(0, pmNop) : pmCopy)};
        return [pen](TBitmap& bm) { bm.Canvas().Pen = pen; };
      }
      case 2: {
        const TBrush brush{Colour(), static_cast<TBrushStyle>(Int(0, 2) == 0 ? Int(0, bsDiagCross) : Int(0, 1))};
        return [brush](TBitmap& bm) { bm.Canvas().Brush = brush; };
      }
      case 3: {
        const int height = Int(0, 1) ? -Int(6, 20) : Int(6, 20);
        const int escapement = Int(0, 3) == 0 ? Int(0, 3600) : 0;
        const unsigned style = static_cast<unsigned>(Int(0, 15));
        const TColor colour = Colour();
        return [=](TBitmap& bm) {
          TFont& font = bm.Canvas().Font;
          font.Height = height;
          font.Escapement = escapement;
          font.Style = style;
          font.Color = colour;
        };
      }
      case 4:
        return [=](TBitmap& bm) {
          bm.Canvas().MoveTo(a, b);
          bm.Canvas().LineTo(c, d);
        };
      case 5:
      case 6: {
        const std::vector<TPoint> points = Points();
        const bool closed = kind == 6;
        return [=](TBitmap& bm) {
          if (closed) bm.Canvas().Polygon(points);
          else bm.Canvas().Polyline(points);
        };
      }
      case 7: return [=](TBitmap& bm) { bm.Canvas().Rectangle(a, b, c, d); };
      case 8: return [=](TBitmap& bm) { bm.Canvas().FillRect(Rect(a, b, c, d)); };
      case 9: return [=](TBitmap& bm) { bm.Canvas().FrameRect(Rect(a, b, c, d)); };
      case 10: return [=](TBitmap& bm) { bm.Canvas().Ellipse(a, b, c, d); };
      case 11:
      case 12:
      case 13: {
        // Half of the arcs with coinciding radials (a whole ellipse, or the plan's dots).
        const bool whole = Int(0, 1) == 1;
        const int x4 = whole ? e : g, y4 = whole ? f : h;
        if (kind == 11) return [=](TBitmap& bm) { bm.Canvas().Arc(a, b, c, d, e, f, x4, y4); };
        if (kind == 12) return [=](TBitmap& bm) { bm.Canvas().Pie(a, b, c, d, e, f, x4, y4); };
        return [=](TBitmap& bm) { bm.Canvas().Chord(a, b, c, d, e, f, x4, y4); };
      }
      case 14: {
        // A plan dot: a 5 x 5 pie with both radials on the right.
        return [=](TBitmap& bm) { bm.Canvas().Pie(a - 2, b - 2, a + 3, b + 3, a + 3, b, a + 3, b); };
      }
      case 15: {
        const std::string text = Text();
        return [=](TBitmap& bm) { bm.Canvas().TextOut(a, b, text); };
      }
      case 16: {
        const std::string text = Text();
        return [=](TBitmap& bm) { bm.Canvas().TextRect(Rect(a, b, c, d), e, f, text); };
      }
      case 17: {
        const std::string text = Text() + (Int(0, 1) ? "\r\n" + Text() : "");
        const unsigned none = 0;
        const unsigned format = (Int(0, 1) ? +DT_SINGLELINE : none) | static_cast<unsigned>(Int(0, 2)) |
                                (Int(0, 1) ? +DT_VCENTER : +DT_BOTTOM) | (Int(0, 1) ? +DT_NOCLIP : none);
        return [=](TBitmap& bm) { bm.Canvas().DrawText(text, Rect(a, b, c, d), format); };
      }
      case 18: {
        const TColor colour = Colour();
        return [=](TBitmap& bm) { bm.Canvas().SetPixel(a, b, colour); };
      }
      case 19: {
        const TColor colour = Colour();
        const TFillStyle style = Int(0, 1) ? fsBorder : fsSurface;
        return [=](TBitmap& bm) { bm.Canvas().FloodFill(a, b, colour, style); };
      }
      case 20:
        // Reading between drawings sees every drawing made before.
        return [=](TBitmap& bm) {
          const TColor seen = bm.Canvas().GetPixel(a, b);
          bm.Canvas().SetPixel(c, d, seen);
        };
      case 21: {
        const bool anisotropic = Int(0, 2) == 0;
        const int wx = Int(50, 200), wy = Int(50, 200), vx = Int(50, 200), vy = Int(50, 200), ox = Int(-20, 20),
                  oy = Int(-20, 20);
        return [=](TBitmap& bm) {
          TCanvas& cv = bm.Canvas();
          cv.SetMapMode(anisotropic ? MM_ANISOTROPIC : MM_TEXT);
          cv.SetWindowExt(wx, wy);
          cv.SetViewportExt(vx, vy);
          cv.SetWindowOrg(ox, oy);
          cv.SetViewportOrg(oy, ox);
        };
      }
      case 22: {
        const std::string text = Text();
        // What the drawing measures is measured the same way.
        return [=](TBitmap& bm) {
          const TSize s = bm.Canvas().TextExtent(text);
          bm.Canvas().Rectangle(a, b, a + s.cx, b + s.cy);
        };
      }
      case 23:
        // A bitmap given a new size keeps its drawing and draws on.
        return [](TBitmap& bm) { bm.SetSize(bm.Width() == 200 ? 190 : 200, 150); };
      default: {
        // A run of dots in one pen and brush, as the plan draws its nodes.
        const TColor colour = Colour();
        return [=](TBitmap& bm) {
          TCanvas& cv = bm.Canvas();
          cv.Pen.Color = colour;
          cv.Brush.Color = colour;
          cv.Brush.Style = bsSolid;
          for (int i = 0; i < 6; ++i) cv.Pie(a + 7 * i - 2, b - 2, a + 7 * i + 3, b + 3, a + 7 * i + 3, b, a + 7 * i + 3, b);
        };
      }
    }
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  int Coord() { return Int(-30, 230); }
  TColor Colour() {
    static const TColor kColours[] = {clBlack, clWhite, clRed, clNavy, clMaroon, clYellow, clGreen, RGB(192, 192, 192)};
    return Int(0, 3) == 0 ? RGB(Int(0, 255), Int(0, 255), Int(0, 255)) : kColours[Int(0, 7)];
  }
  std::vector<TPoint> Points() {
    std::vector<TPoint> p(static_cast<std::size_t>(Int(0, 7)));
    for (TPoint& q : p) q = TPoint{Coord(), Coord()};
    return p;
  }
  std::string Text() {
    static const char* kTexts[] = {"G1", "C12", "FG3", "通り芯", "Ｙ１", "", "W15a"};
    return kTexts[Int(0, 6)];
  }
  std::mt19937 rng_;
};

// Runs of random drawing steps, nested batches opened and closed at random
// points, give the image that the same steps give one call at a time, each
// on a canvas that keeps nothing from the call before.
TEST(CanvasBatch, DrawsEveryStepAsTheCallsOneAtATimeDo) {
  for (unsigned seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
    RandomSteps steps(seed);
    std::mt19937 batches(seed * 7 + 1);
    TBitmap alone(200, 150), batched(200, 150);
    int depth = 0;
    for (int i = 0; i < 500; ++i) {
      const int roll = std::uniform_int_distribution<int>(0, 39)(batches);
      if (roll == 0 || (roll < 5 && depth == 0)) {
        batched.Canvas().BeginBatch();
        ++depth;
      } else if (roll == 5 && depth > 0) {
        batched.Canvas().EndBatch();
        --depth;
      }
      const TStep step = steps.Next();
      // Given its image again, a canvas keeps nothing of the calls before
      // (no painter, no font made): each call draws as on its own.
      alone.SetSize(alone.Width(), alone.Height());
      step(alone);
      step(batched);
      if (i % 50 == 49) {
        ASSERT_EQ(alone.PixelBytes(), batched.PixelBytes()) << "seed " << seed << " step " << i;
      }
    }
    while (depth-- > 0) batched.Canvas().EndBatch();
    EXPECT_EQ(alone.PixelBytes(), batched.PixelBytes()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace vorn::platform::gfx
