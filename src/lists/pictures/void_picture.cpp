#include "lists/pictures/void_picture.h"

#include <algorithm>

#include "lists/pictures/picture_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using i64 = std::int64_t;

int I(i64 v) { return PicInt(v); }

// The pixel layout of one pitch.
struct TVoidLayout {
  i64 n = 0;
  i64 x0 = 0, x1 = 0, yt = 0, yb = 0;
  i64 hw = 0;        // half former width
  long double cell = 0;  // pixels of one cell (w + g)
  long double rib = 0;   // pixels of one rib (g)
  // Column of cell boundary k (the centre of a former).
  i64 X(i64 k) const { return x0 + PicRound(cell * k); }
  // Centre column of rib k.
  i64 RibCentre(i64 k) const { return X(k) + hw + PicRound(rib) / 2; }
  // How many cells a loop visits: no more than the pitch has pixels.
  i64 Cells() const { return PicDrawLimit(n, x1 - x0); }
};

// A layer of dots: the top row of its 4 x 4 boxes.
struct TDotLayer {
  int top;
};

void OverVoidDots(gfx::TCanvas& c, const TVoidLayout& p, TDotLayer layer, i64 total) {
  SetPicPen(c, kPicNavy);
  c.Brush.Color = kPicNavy;
  c.Brush.Style = gfx::bsSolid;
  const i64 a = total / p.n;
  const bool sides = a == 2 || a == 3;
  const bool centre = a == 1 || a == 3;
  if (!sides && !centre) return;
  for (i64 k = 0; k <= p.Cells(); ++k) {
    const i64 x = p.X(k);
    if (sides && k > 0) PicDot(c, I(x - p.hw + 6), layer.top);
    if (sides && k < p.n) PicDot(c, I(x + p.hw - 8), layer.top);
    if (centre && k < p.n) PicDot(c, I(x - 2), layer.top);
  }
}

void RibDots(gfx::TCanvas& c, const TVoidLayout& p, TDotLayer layer, i64 total, gfx::TColor background) {
  SetPicPen(c, kPicGreen);
  c.Brush.Color = kPicGreen;
  c.Brush.Style = gfx::bsSolid;
  const i64 share = total / p.n;
  const i64 extra = total % p.n;
  for (i64 k = 0; k < p.Cells(); ++k) {
    const i64 bars = share + (k < extra ? 1 : 0);
    const int ck = I(p.RibCentre(k));
    if (bars == 1 || bars == 3) PicDot(c, ck, layer.top);
    if (bars == 2 || bars == 3) {
      PicDot(c, ck - 4, layer.top);
      PicDot(c, ck + 4, layer.top);
    }
    if (bars > 3) {
      // The count written where the dots would stand, on the box's ground.
      c.Brush.Color = background;
      c.TextOut(ck, layer.top, std::to_string(bars));
      c.Brush.Color = kPicGreen;
    }
  }
}

}  // namespace

TVoidBarGroups VoidBarGroups(const TVoidBarLine& line) {
  const i64 c1 = line.Counts[0], c2 = line.Counts[1], c3 = line.Counts[2], c4 = line.Counts[3];
  TVoidBarGroups g;
  g.OverVoid = c3 != 0 ? c3 + c4 : c2 + c4;
  g.Rib = c3 != 0 ? c1 + c2 : c1;
  g.Whole = c1 + c2 + c3 + c4;
  return g;
}

void VoidPic_Paint(gfx::TCanvas& c, int frameWidth, int frameHeight, gfx::TColor background,
                   const TVoidLstRec& voids, const std::string& pitchText, std::int32_t n, std::int32_t box, float w,
                   float g) {
  if (!PicSizesAccepted({w, g, voids.VoidD}))
    return PicRefused(c, frameWidth, frameHeight, background);
  BeginPicture(c, frameWidth, frameHeight, background);
  w = PicSize(w);
  g = PicSize(g);
  const long double cellMetres = static_cast<long double>(w) + g;
  const long double pitch = cellMetres * n;
  // A former of no depth is drawn 0.1 m deep, as the pictures' other zero sizes.
  const float voidDepth = PicSize(voids.VoidD);
  const long double depth = voidDepth == 0 ? 0.1L : static_cast<long double>(voidDepth);
  const TPicFrame fr = FitPicFrame(frameWidth, frameHeight, pitch, depth, 100);
  TVoidLayout p;
  p.n = n;
  p.x0 = PicRound(fr.cx - fr.Px(pitch) / 2);
  p.x1 = PicRound(fr.cx + fr.Px(pitch) / 2);
  p.yb = PicRound(fr.cy + fr.Px(depth) / 2);
  p.yt = PicRound(fr.cy - fr.Px(depth) / 2);
  p.hw = PicRound(fr.Px(w) / 2);
  p.cell = fr.Px(cellMetres);
  p.rib = fr.Px(g);

  // Formers: the right half of the one at each cell's left boundary and
  // the left half of the one at its right boundary.
  for (i64 k = 0; k < p.Cells(); ++k) {
    const i64 a = p.X(k), b = p.X(k + 1), hw = p.hw, yt = p.yt, yb = p.yb;
    c.Polyline({{I(a), I(yb)},
                {I(a + hw - 2), I(yb)},
                {I(a + hw), I(yb - 2)},
                {I(a + hw), I(yt + 2)},
                {I(a + hw - 2), I(yt)},
                {I(a - 1), I(yt)}});
    c.Polyline({{I(b), I(yb)},
                {I(b - hw + 2), I(yb)},
                {I(b - hw), I(yb - 2)},
                {I(b - hw), I(yt + 2)},
                {I(b - hw + 2), I(yt)},
                {I(b), I(yt)}});
  }
  const int h6 = frameHeight / 6;
  c.Polyline({{I(p.x0), h6 + 3}, {I(p.x0), h6}, {I(p.x1), h6}, {I(p.x1), h6 + 3}});
  c.TextOut(fr.cx - 10, h6 - 5, "@" + pitchText);

  if (n >= 1 && box >= 1 && box <= 6) {
    const TVoidBand& band = voids.Groups[box - 1];
    const TVoidBarGroups top = VoidBarGroups(band.BarLines[0]);
    const TVoidBarGroups bottom = VoidBarGroups(band.BarLines[1]);
    const TDotLayer upper{I(p.yt - 4)};
    const TDotLayer lower{I(p.yb + 2)};
    if (box <= 3) {  // short side: the top bars over the voids and in the ribs
      OverVoidDots(c, p, upper, top.OverVoid);
      RibDots(c, p, upper, top.Rib, background);
      RibDots(c, p, lower, bottom.Whole, background);
    } else {  // long side: the bottom bars over the voids and in the ribs
      RibDots(c, p, upper, top.Whole, background);
      OverVoidDots(c, p, lower, bottom.OverVoid);
      RibDots(c, p, lower, bottom.Rib, background);
    }
  }
  SetPicPen(c, gfx::clBlack);
  c.Brush.Color = background;
}

}  // namespace vorn
