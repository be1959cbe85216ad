#include "lists/pictures/footing_pictures.h"

#include <cmath>

#include "lists/pictures/pic_bar_count.h"
#include "lists/pictures/picture_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using i64 = std::int64_t;

float OrTenth(float v) { return v == 0 ? 0.1f : v; }

// n bars centred across a span of S pixels: spacing and offset, the bars at
// off + 2, off + 2 + sp, ... from the start of the span.
struct TBarSpread {
  i64 sp = 0;
  i64 off = 2;  // a direction without bars: 4 pixels inside the outline
};

// Dividing by n rather than n - 1 leaves a margin, which the offset splits between both ends. Four
// bars over 100 pixels get sp = 96 / 4 = 24 and off = (100 - 72 - 4) / 2 = 12, so they stand at
// 14, 38, 62 and 86; a single bar gets off = 48 and stands at 50.
TBarSpread Spread(i64 n, i64 span) {
  TBarSpread s;
  if (n <= 0) return s;
  s.sp = PicTrunc(static_cast<long double>(span - 4) / n);
  s.off = PicTrunc(static_cast<long double>(span - (n - 1) * s.sp - 4) / 2);
  return s;
}

int I(i64 v) { return PicInt(v); }

}  // namespace

TFootingPic FootingPic_Setup(const TFootingLstRec& f) {
  TFootingPic v;
  v.PicX = OrTenth(PicSize(f.SizeX));
  v.PicY = OrTenth(PicSize(f.SizeY));
  v.H1 = OrTenth(PicSize(f.H1));
  v.H2 = PicSize(f.H2);
  // The sign flips so that D is positive with the base bottom below S.L.; the section's case split
  // relies on it.
  v.D = PicSize(f.H3) * -1.0f;
  // Base bars are counted over the sizes before the 0.1 substitution, haunch bars and hoops over
  // the substituted ones, so a zero size reaches the two groups as different lengths.
  v.nHB = PicBarCount(f.BaseBarX, PicSize(f.SizeY));
  v.nVB = PicBarCount(f.BaseBarY, PicSize(f.SizeX));
  v.nHH = PicBarCount(f.SkirtBarX, v.PicY);
  v.nVH = PicBarCount(f.SkirtBarY, v.PicX);
  v.nHoop = PicBarCount(f.HoopBar, v.PicX);
  v.Refused = !PicSizesAccepted({f.SizeX, f.SizeY, f.H1, f.H2, f.H3});
  return v;
}

void FootingPic_Paint2(const TFootingPic& v, gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  if (v.Refused) return PicRefused(c, width, height, background);
  BeginPicture(c, width, height, background);
  const TPicFrame fr = FitPicFrame(width, height, v.PicX, v.PicY, 100);
  const i64 L = PicRound(fr.cx - fr.Px(v.PicX) / 2);
  const i64 R = PicRound(fr.cx + fr.Px(v.PicX) / 2);
  const i64 B = PicRound(fr.cy + fr.Px(v.PicY) / 2);
  const i64 T = PicRound(fr.cy - fr.Px(v.PicY) / 2);
  c.Rectangle(I(L), I(T), I(R), I(B));
  PicDimH(c, I(L), I(R), I(B + 5), I(B + 15), I(B + 10), PicMmText(v.PicX), fr.cx - 10, I(B + 5));
  UseRotatedFont(c);
  PicDimV(c, I(B), I(T), I(L - 15), I(L - 5), I(L - 10), PicMmText(v.PicY), I(L - 16), fr.cy + 10);

  const bool hasHaunch = v.nHH > 0 || v.nVH > 0;
  const bool hasBase = v.nHB > 0 || v.nVB > 0;
  const i64 halfWidth = (R - L) / 2;

  // Base bars: the whole plan, or its left half beside haunch bars.
  SetPicPen(c, kPicNavy);
  {
    const TBarSpread ys = Spread(v.nHB, B - T);
    const TBarSpread xs = Spread(v.nVB, R - L);
    const i64 end = hasHaunch ? R - halfWidth : R - xs.off - 2;
    for (i64 i = 0; i < PicDrawLimit(v.nHB, B - T); ++i) {
      const i64 row = B - ys.off - i * ys.sp - 2;
      PicLine(c, I(L + xs.off + 2), I(row), I(end), I(row));
    }
    // Half the columns are drawn, but xs still spaces the full count, so they stand where they
    // would in the whole plan. Five base bars give columns 0 and 1 here; five haunch bars start at
    // index 2 below and give three.
    const i64 columns = hasHaunch ? v.nVB / 2 : v.nVB;
    for (i64 j = 0; j < PicDrawLimit(columns, R - L); ++j) {
      const i64 col = L + xs.off + j * xs.sp + 2;
      PicLine(c, I(col), I(B - ys.off - 2), I(col), I(T + ys.off + 2));
    }
  }
  // Haunch bars: the right half beside base bars.
  SetPicPen(c, kPicMaroon);
  {
    const TBarSpread ys = Spread(v.nHH, B - T);
    const TBarSpread xs = Spread(v.nVH, R - L);
    const i64 start = hasBase ? L + halfWidth : L + xs.off + 2;
    for (i64 i = 0; i < PicDrawLimit(v.nHH, B - T); ++i) {
      const i64 row = B - ys.off - i * ys.sp - 2;
      PicLine(c, I(start), I(row), I(R - xs.off - 2), I(row));
    }
    const i64 first = v.nVH / 2;
    for (i64 j = first; j < first + PicDrawLimit(v.nVH - first, R - L); ++j) {
      const i64 col = L + xs.off + j * xs.sp + 2;
      PicLine(c, I(col), I(B - ys.off - 2), I(col), I(T + ys.off + 2));
    }
  }
  SetPicPen(c, gfx::clBlack);
}

void FootingPic_Paint3(const TFootingPic& v, gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  if (v.Refused) return PicRefused(c, width, height, background);
  BeginPicture(c, width, height, background);
  const long double h1 = v.H1, h2 = v.H2, d = v.D;
  // Bottom-anchored unless the base bottom lies more than 0.2 m above S.L.
  // The limits compare in the sizes' own precision, so a typed 0.2 is 0.2.
  bool bottomAnchored = true;
  // The height to fit depends on where S.L. falls. With H1 + H2 = 0.6, D = 1.5 puts the base
  // wholly below S.L. and gives 1.7, the 0.2 being the two bed layers; D = 0.3 has S.L. crossing
  // the base and gives 0.8; D = -0.5 lifts the base and gives 1.1, the beds fitting inside the
  // 0.5.
  long double totalHeight;
  if (v.H1 + v.H2 <= v.D) {
    totalHeight = d + 0.2L;
  } else if (v.D >= 0 || std::fabs(v.D) <= 0.2f) {
    totalHeight = h1 + h2 + 0.2L;
  } else {
    bottomAnchored = false;
    totalHeight = h1 + h2 + std::fabs(d);
  }
  const long double extentX = static_cast<long double>(v.PicX) + 0.2L;
  const TPicFrame fr = FitPicFrame(width, height, extentX, totalHeight, 100);
  const long double s = fr.Scale;
  const i64 x0 = PicRound(fr.cx - fr.Px(extentX) / 2);
  const i64 x1 = PicRound(fr.cx + fr.Px(extentX) / 2);
  // When lifted, S.L. takes the place at height - 20 and d is negative: D = -0.5 puts the bed
  // bottom 0.3 m above that line.
  const i64 yb = bottomAnchored ? height - 20 : PicRound(fr.Px(d + 0.2L)) + height - 20;
  const i64 layer = PicRound(fr.Px(0.1L));
  const i64 y1 = yb - layer;
  const i64 y2 = y1 - layer;
  const i64 y3 = y2 - PicRound(fr.Px(h1));
  const i64 y4 = y3 - PicRound(fr.Px(h2));
  // The scale is in pixels per centimetre, so this is 0.1 m, the projection of the beds on each
  // side.
  const i64 e = PicRound(10 * s);
  const i64 xb0 = x0 + e;
  const i64 xb1 = x1 - e;
  // Half of what exceeds 0.5 m, which leaves the slope top 0.5 m wide: a PicX of 1.5 moves each
  // side in by 0.5 m.
  const i64 J = PicRound(s * (static_cast<long double>(v.PicX) - 0.5L) * 100 / 2);

  c.Rectangle(I(x0), I(y1), I(x1), I(yb));
  c.Rectangle(I(x0), I(y2), I(x1), I(y1));
  c.Rectangle(I(xb0), I(y3), I(xb1), I(y2));
  PicLine(c, I(xb0), I(y3), I(xb0 + J), I(y4));
  PicLine(c, I(xb1 - J), I(y4), I(xb1), I(y3));
  PicLine(c, I(xb0 + J), I(y4), I(xb1 - J), I(y4));
  // The column stub above the sloped part.
  SetPicPen(c, gfx::clBlack, gfx::psDot);
  PicLine(c, I(xb0 + J), I(y4), I(xb0 + J), 15);
  PicLine(c, I(xb1 - J), I(y4), I(xb1 - J), 15);
  SetPicPen(c, gfx::clBlack);

  const i64 ySL = bottomAnchored ? y2 - PicRound(fr.Px(d)) : height - 20;
  PicLine(c, 5, I(ySL), width - 5, I(ySL));
  if (v.PicX > 0.01L)
    PicDimH(c, I(xb0), I(xb1), height - 5, height - 15, height - 10, PicMmText(v.PicX),
            I(xb0 + (xb1 - xb0) / 2 - 10), height - 15);
  if (v.H1 > 0.01L) PicDimV(c, I(y2), I(y3), 5, 15, 10, PicMmText(v.H1), 2, I(y3 + (y2 - y3) / 2 - 5));
  if (v.H2 > 0.01L) PicDimV(c, I(y3), I(y4), 5, 15, 10, PicMmText(v.H2), 2, I(y4 + (y3 - y4) / 2 - 5));
  c.TextOut(width - 25, I(ySL - 12), "S.L.");
  if (bottomAnchored)
    PicDimV(c, I(y2), I(ySL), width - 15, width - 5, width - 10, PicMmText(std::fabs(v.D)), width - 25,
            I((y2 + ySL) / 2 - 5));

  // 縦ベース: dots on the base bottom.
  SetPicPen(c, kPicNavy);
  c.Brush.Color = background;
  c.Brush.Style = gfx::bsSolid;
  const TBarSpread dots = Spread(v.nVB, xb1 - xb0);
  for (i64 j = 0; j < PicDrawLimit(v.nVB, xb1 - xb0); ++j) PicDot(c, I(xb0 + dots.off + j * dots.sp + 1), I(y2 - 4));
  // The inset of the haunch bar and the hoops.
  const i64 k = v.nVB > 0 ? dots.off : 4;
  // 横ハカマ: one line hugging the concrete.
  if (v.nHH > 0) {
    SetPicPen(c, kPicMaroon);
    if (v.H2 > 0)
      c.Polyline({{I(xb0 + k), I(y2)},
                  {I(xb0 + k), I(y3)},
                  {I(xb0 + J + k), I(y4 + 3)},
                  {I(xb1 - J - k), I(y4 + 3)},
                  {I(xb1 - k), I(y3)},
                  {I(xb1 - k), I(y2)}});
    else
      c.Polyline({{I(xb0 + k), I(y2)}, {I(xb0 + k), I(y3 + 3)}, {I(xb1 - k), I(y3 + 3)}, {I(xb1 - k), I(y2)}});
  }
  // フープ: lines across the base.
  if (v.nHoop > 0) {
    SetPicPen(c, kPicGreen);
    // Dividing by nHoop + 2 keeps space free at the top: 3 hoops over 100 pixels with k = 4 stand
    // 26, 46 and 66 above the base bottom. The cast keeps the addition from overflowing 32 bits.
    const i64 sp = PicTrunc(static_cast<long double>(y2 - y3) / (static_cast<i64>(v.nHoop) + 2));
    for (i64 i = 1; i <= PicDrawLimit(v.nHoop, y2 - y3); ++i) {
      const i64 row = y2 - k - i * sp - 2;
      PicLine(c, I(xb0 + k), I(row), I(xb1 - k), I(row));
    }
  }
  SetPicPen(c, gfx::clBlack);
}

}  // namespace vorn
