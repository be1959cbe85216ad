/*
 * Holds the device-independent part of a canvas: font size arithmetic, the logical-to-device
 * mapping and defaults for optional abilities. The mapping setters return the previous value, so a
 * caller can put it back after drawing. Derived canvases do the drawing and override the defaults
 * where their device can do more.
 */
#include "platform/gfx/canvas.h"

#include <cmath>

namespace vorn::platform::gfx {

namespace {

// Windows MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long p = static_cast<long long>(a) * b;
  long long q = p / c;
  long long r = p % c;
  // The remainder has the sign of p, so sizes are compared and the sign of the quotient decides
  // the direction: 11 points at 96 per inch is 1056 / 72 = 14 remainder 48, which rounds to 15.
  if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int>(q);
}

}  // namespace

// The minus turns a negative character height into positive points: -12 at 96 per inch gives 9. A
// positive cell height gives a negative size, which SetSize turns back into a positive height.
int TFont::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }

// Color and PixelsPerInch keep their values, as the description has neither.
void TFont::Assign(const TLogFont& lf) {
  Height = lf.lfHeight;
  Escapement = lf.lfEscapement;
  Weight = lf.lfWeight;
  Style = 0;
  if (lf.lfWeight >= 600) Style |= fsBold;
  if (lf.lfItalic) Style |= fsItalic;
  if (lf.lfUnderline) Style |= fsUnderline;
  if (lf.lfStrikeOut) Style |= fsStrikeOut;
  Name = lf.lfFaceName;
  // FIXED_PITCH 1, VARIABLE_PITCH 2 in the low bits.
  const int pitch = lf.lfPitchAndFamily & 3;
  Pitch = pitch == 1 ? fpFixed : pitch == 2 ? fpVariable : fpDefault;
}

int TFont::EffectiveWeight() const {
  // An explicit weight outranks the style bit: with Weight 400, setting fsBold still yields 400.
  if (Weight > 0) return Weight;
  return (Style & fsBold) ? 700 : 400;
}

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }

// The box is only a hint, so the default draws every point without it.
void TCanvas::PolylineInBox(const std::vector<TPoint>& points, const TRect&) { Polyline(points); }

bool TCanvas::ReadPixels(TCanvasPixels&) const { return false; }

bool TCanvas::HoldsPixels(const TCanvasPixels&) const { return false; }

bool TCanvas::WritePixels(const TCanvasPixels&) { return false; }

void TCanvas::BeginBatch() {}

void TCanvas::EndBatch() {}

int TCanvas::SetMapMode(int mode) {
  int old = mapMode_;
  // Any mode other than MM_ANISOTROPIC falls back to MM_TEXT.
  mapMode_ = mode == MM_ANISOTROPIC ? MM_ANISOTROPIC : MM_TEXT;
  return old;
}

TSize TCanvas::SetWindowExt(int cx, int cy) {
  TSize old = windowExt_;
  // A zero extent is ignored because both extents end up as divisors, in ScaleX and ScaleY or in
  // DPtoLP. Negative ones are accepted and flip the axis.
  if (cx != 0 && cy != 0) windowExt_ = TSize{cx, cy};
  return old;
}

TSize TCanvas::SetViewportExt(int cx, int cy) {
  TSize old = viewportExt_;
  if (cx != 0 && cy != 0) viewportExt_ = TSize{cx, cy};
  return old;
}

TPoint TCanvas::SetWindowOrg(int x, int y) {
  TPoint old = windowOrg_;
  windowOrg_ = TPoint{x, y};
  return old;
}

TPoint TCanvas::SetViewportOrg(int x, int y) {
  TPoint old = viewportOrg_;
  viewportOrg_ = TPoint{x, y};
  return old;
}

double TCanvas::ScaleX() const {
  return mapMode_ == MM_TEXT ? 1.0 : static_cast<double>(viewportExt_.cx) / windowExt_.cx;
}

double TCanvas::ScaleY() const {
  return mapMode_ == MM_TEXT ? 1.0 : static_cast<double>(viewportExt_.cy) / windowExt_.cy;
}

TPoint TCanvas::LPtoDP(TPoint p) const {
  if (mapMode_ == MM_TEXT) {
    // A whole number plus one: the rounding below gives it unchanged.
    const long long x = static_cast<long long>(p.X - windowOrg_.X) + viewportOrg_.X;
    const long long y = static_cast<long long>(p.Y - windowOrg_.Y) + viewportOrg_.Y;
    return TPoint{static_cast<int>(x), static_cast<int>(y)};
  }
  // With window extent 100, viewport extent 50, window origin 10 and viewport origin 5, x = 31
  // gives 21 * 0.5 + 5 = 15.5, rounded to 16. DPtoLP turns 16 into 32, so a round trip can be off
  // by a unit.
  double x = (p.X - windowOrg_.X) * ScaleX() + viewportOrg_.X;
  double y = (p.Y - windowOrg_.Y) * ScaleY() + viewportOrg_.Y;
  return TPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

TPoint TCanvas::DPtoLP(TPoint p) const {
  double x = (p.X - viewportOrg_.X) / ScaleX() + windowOrg_.X;
  double y = (p.Y - viewportOrg_.Y) / ScaleY() + windowOrg_.Y;
  return TPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

void TCanvas::SyncFontResolution() {
  if (Font.PixelsPerInch == pixelsPerInch_ || Font.PixelsPerInch <= 0) return;
  // The point size must be read before PixelsPerInch changes, as it depends on it: height -12 at
  // 96 is 9 points, which becomes -75 at 600.
  int size = Font.Size();
  Font.PixelsPerInch = pixelsPerInch_;
  Font.SetSize(size);
}

void TCanvas::SetPixelsPerInch(int ppi) {
  int size = Font.Size();
  pixelsPerInch_ = ppi;
  Font.PixelsPerInch = ppi;
  Font.SetSize(size);
}

}  // namespace vorn::platform::gfx
