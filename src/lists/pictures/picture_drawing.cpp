/*
 * Holds the shared steps of a member picture: fit the member into its box, clear the box, then
 * draw lines, dimensions and bar marks. Scaled lengths are long doubles that pass through PicRound
 * or PicTrunc to 64-bit positions and through PicInt to canvas integers, with a clamp at each
 * stage. Pen, brush and font live on the canvas and carry over from one helper to the next, so
 * BeginPicture comes first and callers set colours before drawing marks.
 */
#include "lists/pictures/picture_drawing.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "app/rounding.h"
#include "lists/list_input_limits.h"

namespace vorn {

namespace gfx = platform::gfx;

long double PicScale(long double availA, long double extentA, long double availB, long double extentB) {
  const bool a = extentA > 0;
  const bool b = extentB > 0;
  // The smaller ratio wins so that both extents fit; the tests above also keep a zero extent out
  // of the divisions.
  if (a && b) return std::min(availA / extentA, availB / extentB);
  if (a) return availA / extentA;
  if (b) return availB / extentB;
  return 0;
}

TPicFrame FitPicFrame(int boxWidth, int boxHeight, long double extentWidth, long double extentHeight,
                      long double unit) {
  TPicFrame f;
  f.W = boxWidth - 40;
  f.H = boxHeight - 40;
  f.cx = f.W / 2 + 20;
  f.cy = f.H / 2 + 20;
  f.Unit = unit;
  // For a 240 x 140 box and a member 4 m by 0.5 m at unit 100, W is 200 and H is 100; the ratios
  // are 200 / 400 = 0.5 and 100 / 50 = 2, so Scale is 0.5 and 4 m spans 200 pixels.
  f.Scale = PicScale(f.W, extentWidth * unit, f.H, extentHeight * unit);
  return f;
}

void BeginPicture(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  SetPicPen(c, gfx::clBlack);
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Width = 1;
  // The brush has to be set before FillRect, which paints with it.
  c.Brush.Color = background;
  c.Brush.Style = gfx::bsSolid;
  c.FillRect(gfx::Rect(0, 0, width, height));
  UseTextFont(c);
}

void SetPicPen(gfx::TCanvas& c, gfx::TColor color, gfx::TPenStyle style) {
  c.Pen.Color = color;
  c.Pen.Style = style;
}

void PicLine(gfx::TCanvas& c, int x0, int y0, int x1, int y1) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

void PicOutline(gfx::TCanvas& c, int l, int t, int r, int b) {
  // The first corner is repeated because a polyline does not close itself.
  c.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
}

namespace {

void UsePictureFont(gfx::TCanvas& c, int height, int escapement) {
  gfx::TLogFont lf;
  lf.lfHeight = height;
  lf.lfEscapement = escapement;
  lf.lfCharSet = 0;  // every field but height, escapement and face zero
  lf.lfFaceName = gfx::TFont().Name;  // the face of the list window's boxes
  c.Font.Assign(lf);
  c.Font.Color = gfx::clBlack;
}

}  // namespace

void UseRotatedFont(gfx::TCanvas& c) { UsePictureFont(c, 12, 900); }
void UseUprightFont(gfx::TCanvas& c) { UsePictureFont(c, 12, 0); }
// A size text of four digits ends inside the 25 pixels the pictures leave it.
void UseTextFont(gfx::TCanvas& c) { UsePictureFont(c, 11, 0); }

namespace {

// A dimension along one axis: `along` positions run the measured way,
// `across` positions square to it.
void PicDim(gfx::TCanvas& c, bool horizontal, int a0, int a1, int tickFrom, int tickTo, int line,
            const std::string& text, int textX, int textY) {
  // Swaps the coordinates for a vertical dimension, so ticks and line are written once for both
  // directions.
  auto seg = [&](int along0, int across0, int along1, int across1) {
    if (horizontal)
      PicLine(c, along0, across0, along1, across1);
    else
      PicLine(c, across0, along0, across1, along1);
  };
  // Dimensions leave the pen black and solid; a caller drawing coloured bars afterwards must set
  // its pen again.
  SetPicPen(c, gfx::clBlack);
  seg(a0, tickFrom, a0, tickTo);
  seg(a1, tickFrom, a1, tickTo);
  seg(a0, line, a1, line);
  c.TextOut(textX, textY, text);
}

}  // namespace

void PicDimH(gfx::TCanvas& c, int x0, int x1, int tickFrom, int tickTo, int lineY, const std::string& text,
             int textX, int textY) {
  PicDim(c, true, x0, x1, tickFrom, tickTo, lineY, text, textX, textY);
}

void PicDimV(gfx::TCanvas& c, int y0, int y1, int tickFrom, int tickTo, int lineX, const std::string& text,
             int textX, int textY) {
  PicDim(c, false, y0, y1, tickFrom, tickTo, lineX, text, textX, textY);
}

// The finite test also catches NaN, which becomes 0 like an infinite size.
float PicSize(float metres) { return std::isfinite(metres) && std::fabs(metres) <= 1e5f ? metres : 0.0f; }

std::string PicMmText(float metres) {
  return Num_Str0(static_cast<float>(static_cast<long double>(metres) * 1000));
}

void PicDot(gfx::TCanvas& c, int left, int top) {
  c.Pie(left, top, left + 4, top + 4, left + 4, top + 2, left + 4, top + 2);
}

// Start and end point are the same, which makes Arc draw the whole circle.
void PicCircle(gfx::TCanvas& c, int x, int y) { c.Arc(x - 3, y - 3, x + 3, y + 3, x + 3, y, x + 3, y); }

std::int64_t PicDrawLimit(std::int64_t count, std::int64_t spanPixels) {
  // The span is held to 0..4095 before 1 is added: 1000 marks over 200 pixels become 201, and a
  // negative span still allows one.
  const std::int64_t pixels = std::min(std::max<std::int64_t>(spanPixels, 0), kPicMaxMarks - 1) + 1;
  return std::min(count, pixels);
}

namespace {
long double NearBox(long double pixels) {
  // NaN needs its own test, since clamp would hand it through unchanged to the integer conversion.
  if (std::isnan(pixels)) return 0;
  return std::clamp(pixels, -static_cast<long double>(kPicFar), static_cast<long double>(kPicFar));
}
}  // namespace

std::int64_t PicRound(long double pixels) { return Round(NearBox(pixels)); }
std::int64_t PicTrunc(long double pixels) { return Trunc(NearBox(pixels)); }
int PicInt(std::int64_t pixels) { return static_cast<int>(std::clamp(pixels, -kPicFar, kPicFar)); }

bool PicSizesAccepted(std::initializer_list<float> metres) {
  // An empty list counts as accepted; a single size out of range refuses the whole picture.
  return std::all_of(metres.begin(), metres.end(),
                     [](float m) { return std::isfinite(m) && m >= kListSizeMin && m <= kListSizeMax; });
}

void PicRefused(gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  BeginPicture(c, width, height, background);
  // Drawn after BeginPicture, whose fill would otherwise wipe the frame, and inset so that all
  // four sides stay inside the box.
  PicOutline(c, 2, 2, width - 3, height - 3);
  c.TextOut(8, height / 2 - 6, "寸法が範囲外です");
}

}  // namespace vorn
