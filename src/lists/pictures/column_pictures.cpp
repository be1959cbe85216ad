/*
 * Draws the cross-section pictures of a column or pedestal from the working records of the list
 * page. ColumnPic_Setup turns sizes into millimetres, adds up the bars and collects the hoop data
 * for foot and head into a TColumnPic. The two paint functions hand that to PaintSection, which
 * picks a drawing routine by shape. Each routine scales the section into a 100-pixel frame, draws
 * outline and dimensions, then hoops, then bars, with ShareBars spreading the bars beyond the
 * corners over the sides.
 */
#include "lists/pictures/column_pictures.h"

#include <cmath>
#include <vector>

#include "app/number_format.h"
#include "lists/list_counts.h"
#include "lists/pictures/picture_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using i64 = std::int64_t;

// Positions are worked out in 64 bits and narrowed just before they reach the canvas.
int I(i64 v) { return PicInt(v); }

// PicRound(v) div 2.
i64 Half(long double v) { return PicRound(v) / 2; }

// A size of 0.5 becomes 500. A size that comes out as 0 is replaced by whenZero, which lets the
// caller keep later divisions away from zero.
float Mm(float metres, float whenZero) {
  const float m = PicSize(metres);
  return m == 0 ? whenZero : static_cast<float>(static_cast<long double>(m) * 1000);
}

// The legs of a pair of hoop lines: those with a bar and a value count.
void AddLegs(TColumnPicHoop& hoop, const THoopLine& line) {
  if (line.Dia < 1 || line.Value < 1) return;
  hoop.LegsH += line.CountX;
  hoop.LegsV += line.CountY;
}

std::string MmText(float mm) { return Num_Str0(mm); }

// Where a section stands: the 100-pixel frame near the bottom of its box.
struct TSectionBox {
  gfx::TCanvas& c;
  // Centre of the frame in pixels. PaintSection puts it at height - 70, so the frame ends 20
  // pixels above the bottom of the picture, leaving room for the lower dimension line.
  int cx, cy;
};

void Circle(gfx::TCanvas& c, i64 x, i64 y) { PicCircle(c, I(x), I(y)); }

// n bars between two corners of a straight side, the corners left out.
void BarsAlongRow(gfx::TCanvas& c, i64 from, i64 length, i64 row, i64 n) {
  if (n <= 0) return;
  // n bars make n + 1 gaps. For a length of 86 and 2 bars the step is 29, giving bars at 29 and 58
  // and a last gap of 28. PicDrawLimit bounds the loop when a count is far larger than the side
  // has pixels.
  const i64 step = PicRound(static_cast<long double>(length) / (n + 1));
  for (i64 i = 1; i <= PicDrawLimit(n, length); ++i) Circle(c, from + i * step, row);
}

// Screen rows grow downwards, so the bars go up by subtracting from the bottom.
void BarsUpColumn(gfx::TCanvas& c, i64 bottom, i64 length, i64 column, i64 n) {
  if (n <= 0) return;
  const i64 step = PicRound(static_cast<long double>(length) / (n + 1));
  for (i64 i = 1; i <= PicDrawLimit(n, length); ++i) Circle(c, column, bottom - i * step);
}

// The corner bars, as far as the bar count reaches.
void CornerBars(gfx::TCanvas& c, const std::vector<gfx::TPoint>& corners, i64 n) {
  // The order of the corners matters when there are fewer bars than corners: with two bars, the
  // first two in the list are drawn.
  for (std::size_t k = 0; k < corners.size() && static_cast<i64>(k) < n; ++k) Circle(c, corners[k].X, corners[k].Y);
}

// The hoop legs in green inside the hoop rectangle l..r by t..b.
void HoopLegs(const TSectionBox& box, const TColumnPicHoop& hoop, i64 l, i64 t, i64 r, i64 b) {
  gfx::TCanvas& c = box.c;
  SetPicPen(c, kPicGreen);
  const i64 top = t + 3, bottom = b - 3, left = l + 3, right = r - 3;
  // h lines across rows top..bottom: one in the middle, evenly from inset to
  // inset, or strictly inside an outer hoop.
  auto rows = [&](i64 count, i64 from, i64 span, i64 middle, auto draw) {
    if (count == 1) {
      draw(middle);
    } else if (count > 1) {
      // Take 3 lines over a span of 80. With an outer hoop there are 4 gaps of 20 and the lines
      // stand at 20, 40 and 60, clear of the hoop. Without one there are 2 gaps of 40 and they
      // stand at 0, 40 and 80.
      const i64 gaps = hoop.Outer ? count + 1 : count - 1;
      const i64 step = span / gaps;
      const i64 first = hoop.Outer ? 1 : 0;
      for (i64 i = first; i < first + PicDrawLimit(count, span); ++i) draw(from + i * step);
    }
  };
  rows(hoop.LegsH, top, b - t - 6, box.cy, [&](i64 y) { PicLine(c, I(left), I(y), I(right), I(y)); });
  rows(hoop.LegsV, left, r - l - 6, box.cx, [&](i64 x) { PicLine(c, I(x), I(top), I(x), I(bottom)); });
}

void OuterHoopRect(gfx::TCanvas& c, i64 l, i64 t, i64 r, i64 b, i64 inset) {
  SetPicPen(c, kPicMaroon);
  PicOutline(c, I(l + inset), I(t + inset), I(r - inset), I(b - inset));
}

void Rectangle(const TSectionBox& box, const TColumnPic& v, const TColumnPicHoop& hoop, i64 n) {
  gfx::TCanvas& c = box.c;
  const long double s = PicScale(100, v.X, 100, v.Y);
  const i64 L = box.cx - Half(s * v.X), R = box.cx + Half(s * v.X);
  const i64 B = box.cy + Half(s * v.Y), T = box.cy - Half(s * v.Y);
  PicOutline(c, I(L), I(T), I(R), I(B));
  PicDimH(c, I(L), I(R), I(B + 5), I(B + 15), I(B + 10), MmText(v.X), box.cx - 10, I(B + 5));
  UseRotatedFont(c);
  PicDimV(c, I(B), I(T), I(L - 15), I(L - 5), I(L - 10), MmText(v.Y), I(L - 16), box.cy + 10);
  const bool sized = v.HX > 0 && v.HY > 0;
  i64 l = L, r = R, t = T, b = B;
  if (sized) {
    l = box.cx - Half(s * v.HX), r = box.cx + Half(s * v.HX);
    t = box.cy - Half(s * v.HY), b = box.cy + Half(s * v.HY);
  }
  // Without hoop sizes the hoop would fall on the outline, so it is drawn 2 pixels inside. A sized
  // hoop already has its own rectangle.
  if (hoop.Outer) OuterHoopRect(c, l, t, r, b, sized ? 0 : 2);
  HoopLegs(box, hoop, l, t, r, b);
  SetPicPen(c, gfx::clBlack);
  const i64 bl = l + 7, br = r - 7, bt = t + 7, bb = b - 7;
  CornerBars(c, {{I(bl), I(bb)}, {I(br), I(bt)}, {I(br), I(bb)}, {I(bl), I(bt)}}, n);
  // Four bars are taken by the corners. With fewer than four the rest is negative, and ShareBars
  // then gives nothing to the sides.
  const TSideShares sh = ShareBars(n - 4, PicTrunc(v.X), PicTrunc(v.X), PicTrunc(v.Y), PicTrunc(v.Y));
  BarsAlongRow(c, bl, br - bl, bb, sh.a);
  BarsAlongRow(c, bl, br - bl, bt, sh.b);
  BarsUpColumn(c, bb, bb - bt, bl, sh.c);
  BarsUpColumn(c, bb, bb - bt, br, sh.d);
}

void CircleSection(const TSectionBox& box, const TColumnPic& v, const TColumnPicHoop& hoop, i64 n) {
  gfx::TCanvas& c = box.c;
  const int cx = box.cx, cy = box.cy;
  // Start and end are the same point, so the arc runs all the way round.
  c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, cx + 50, cy);
  const int B = cy + 50;
  PicDimH(c, cx - 50, cx, B + 5, B + 15, B + 10, MmText(v.Dia), cx - 10, B + 5);
  // The bars on a circle 7 pixels inside the outline, clockwise on the screen
  // from the right (never more than the circle has pixels).
  if (n > 0) {
    const long double pi = std::acos(-1.0L);
    for (i64 k = 0; k < PicDrawLimit(n, PicRound(2 * pi * 43)); ++k) {
      // With 8 bars they stand 45 degrees apart. The sine is added to cy, and since rows grow
      // downwards this runs clockwise.
      const long double a = k * 360.0L / n * pi / 180;
      Circle(c, cx + PicRound(std::cos(a) * 43), cy + PicRound(std::sin(a) * 43));
    }
  }
  const bool sized = v.HX > 0 && v.HY > 0;
  // Half width and half height of the hoop box when no hoop size is given, 5 pixels inside the
  // outline.
  i64 u = 45, d = 45;
  if (sized) {
    u = PicRound(v.HX * (50.0L / v.X) / 2);
    d = PicRound(v.HY * (50.0L / v.X) / 2);
  }
  if (hoop.Outer) {
    if (sized) {
      OuterHoopRect(c, cx - u, cy - d, cx + u, cy + d, 5);
    } else {
      SetPicPen(c, kPicMaroon);
      c.Arc(cx - 48, cy - 48, cx + 48, cy + 48, cx + 48, cy, cx + 48, cy);
    }
  }
  HoopLegs(box, hoop, cx - u, cy - d, cx + u, cy + d);
}

// The arch over a rectangle: its radius, length and angles.
struct TArch {
  long double Rad = 0;    // mm
  i64 Cf = 0;             // mm
  long double Angle = 0;  // degrees the arch spans
  long double Right = 0;  // degrees of its right end
};

// Finds the circle through both ends of a chord X with rise Z. For X 800 and Z 200 the radius is
// (40000 + 160000) / 400 = 500, the arch spans about 106 degrees, its right end lies at about 37
// degrees and its length is 927. Z must not be 0; ColumnPic_Setup puts 1 mm in its place.
TArch ArchOf(long double X, long double Z) {
  TArch a;
  const long double pi = std::acos(-1.0L);
  a.Rad = (Z * Z + X * X / 4) / (2 * Z);
  // The rise equals the radius, so the arch is a half circle: X 800 and Z 400 give radius 400.
  if (a.Rad == Z) {
    a.Cf = PicTrunc(a.Rad * pi);
    a.Angle = 180;
    a.Right = 0;
  } else if (a.Rad > Z) {
    const long double alpha = std::atan((X / 2) / (a.Rad - Z));
    a.Angle = 2 * alpha * 180 / pi;
    a.Cf = PicTrunc(2 * alpha * a.Rad);
    a.Right = 90 - alpha * 180 / pi;
  } else {
    // The arch is more than a half circle and its ends lie below the centre, which makes Right
    // negative. X 800 and Z 800 give radius 500, a span of about 254 degrees and a right end at
    // about -37.
    const long double beta = pi - std::atan((X / 2) / (Z - a.Rad));
    a.Angle = 2 * beta * 180 / pi;
    a.Cf = PicTrunc(2 * beta * a.Rad);
    a.Right = 90 - beta * 180 / pi;
  }
  return a;
}

void ArchedSection(const TSectionBox& box, const TColumnPic& v, const TColumnPicHoop& hoop, i64 n) {
  gfx::TCanvas& c = box.c;
  const long double X = v.X, Y = v.Y, Z = v.Z;
  // The arch counts towards the height, so the scale has to fit Y + Z into the frame.
  const long double s = PicScale(100, X, 100, Y + Z);
  const i64 L = box.cx - Half(s * X), R = box.cx + Half(s * X);
  const i64 B = box.cy + Half((Y + Z) * s);
  // T is the line where the straight sides end and the arch begins; A is the top of the arch.
  const i64 T = B - PicRound(s * Y);
  const i64 A = box.cy - Half(s * (Y + Z));
  const TArch arch = ArchOf(X, Z);
  const i64 rx = PicRound(arch.Rad * s);
  const i64 archBottom = A + PicRound(2 * arch.Rad * s);
  PicLine(c, I(L), I(B), I(R), I(B));
  PicLine(c, I(R), I(B), I(R), I(T));
  PicLine(c, I(L), I(T), I(L), I(B));
  c.Arc(I(box.cx - rx), I(A), I(box.cx + rx), I(archBottom), I(R), I(T), I(L), I(T));
  PicDimH(c, I(L), I(R), I(B + 5), I(B + 15), I(B + 10), MmText(v.X), box.cx - 10, I(B + 5));
  UseRotatedFont(c);
  PicDimV(c, I(B), I(T), I(L - 15), I(L - 5), I(L - 10), MmText(v.Y), I(L - 16), I((B + T) / 2 + 10));
  UseUprightFont(c);
  PicDimV(c, I(T), I(A), I(R + 5), I(R + 15), I(R + 10), MmText(v.Z), I(R + 15), I((T + A) / 2 - 5));

  const bool sized = v.HX > 0 && v.HY > 0;
  i64 l = L, r = R, t = T, b = B;
  if (sized) {
    l = box.cx - Half(v.HX * s), r = box.cx + Half(s * v.HX);
    // A sized hoop stands on the bottom edge of the section and is not centred as in Rectangle.
    t = B - PicRound(s * v.HY), b = B;
  }
  if (hoop.Outer) {
    if (sized) {
      OuterHoopRect(c, l, t, r, b, 2);
    } else {
      // The outline again 2 pixels inside: the arch concentric, 2 pixels
      // smaller, between the same end directions.
      SetPicPen(c, kPicMaroon);
      PicLine(c, I(L + 2), I(B - 2), I(R - 2), I(B - 2));
      PicLine(c, I(R - 2), I(B - 2), I(R - 2), I(T));
      PicLine(c, I(L + 2), I(T), I(L + 2), I(B - 2));
      c.Arc(I(box.cx - rx + 2), I(A + 2), I(box.cx + rx - 2), I(archBottom - 2), I(R), I(T), I(L), I(T));
    }
  }
  HoopLegs(box, hoop, l, t, r, b);
  SetPicPen(c, gfx::clBlack);
  // The bars follow the outline of the section here, whatever the hoop size.
  const i64 bl = L + 7, br = R - 7, bb = B - 7, bt = T + 7;
  CornerBars(c, {{I(bl), I(bb)}, {I(br), I(bt)}, {I(br), I(bb)}, {I(bl), I(bt)}}, n);
  const i64 rest = n - 4;
  // With four bars or fewer the corners take them all, and the arch texts are left out as well.
  if (rest <= 0) return;
  const TSideShares sh = ShareBars(rest, PicTrunc(X), arch.Cf, PicTrunc(Y), PicTrunc(Y));
  c.TextOut(box.cx - 80, I(A - 18), "R=" + Num_Str0(static_cast<float>(arch.Rad)) + "mm");
  c.TextOut(box.cx + 30, I(A - 18), "Cf=" + std::to_string(arch.Cf) + "mm");
  BarsAlongRow(c, bl, br - bl, bb, sh.a);
  if (sh.b > 0) {
    const long double pi = std::acos(-1.0L);
    // The step is a whole number of degrees. An arch of 106 degrees with 4 bars gets steps of 21,
    // counted from its right end, on a circle 7 pixels inside the outline.
    const i64 step = PicRound(arch.Angle / (sh.b + 1));
    const i64 centre = PicRound(arch.Rad * s + A);
    const long double radius = arch.Rad * s - 7;
    for (i64 i = 1; i <= PicDrawLimit(sh.b, PicRound(arch.Angle * pi / 180 * radius)); ++i) {
      const long double a = (arch.Right + i * step) * pi / 180;
      Circle(c, box.cx + PicRound(std::cos(a) * radius), centre - PicRound(std::sin(a) * radius));
    }
  }
  BarsUpColumn(c, bb, bb - bt, bl, sh.c);
  BarsUpColumn(c, bb, bb - bt, br, sh.d);
}

void Trapezoid(const TSectionBox& box, const TColumnPic& v, const TColumnPicHoop& hoop, i64 n) {
  gfx::TCanvas& c = box.c;
  const long double X = v.X, Y = v.Y, Z = v.Z;
  const long double widest = Z > X ? Z : X;
  // Top and bottom may each be the wider one, and the larger has to fit the frame.
  const long double s = PicScale(100, widest, 100, Y);
  const i64 L = box.cx - Half(s * X), R = box.cx + Half(s * X);
  // The left side is upright, so the top is measured from L and only the right side slopes.
  const i64 TR = PicRound(s * Z) + L;
  const i64 B = box.cy + Half(s * Y), T = box.cy - Half(s * Y);
  c.Polyline({{I(L), I(B)}, {I(R), I(B)}, {I(TR), I(T)}, {I(L), I(T)}, {I(L), I(B)}});
  PicDimH(c, I(L), I(R), I(B + 5), I(B + 15), I(B + 10), MmText(v.X), box.cx - 10, I(B + 5));
  PicDimH(c, I(L), I(TR), I(T - 5), I(T - 15), I(T - 10), MmText(v.Z), I((L + TR) / 2 - 10), I(T - 15));
  UseRotatedFont(c);
  PicDimV(c, I(B), I(T), I(L - 15), I(L - 5), I(L - 10), MmText(v.Y), I(L - 16), box.cy + 10);

  const bool sized = v.HX > 0 && v.HY > 0;
  i64 l = L, r = L + PicRound(s * X), t = T, b = B;
  if (sized) {
    r = L + PicRound(s * v.HX);
    t = box.cy - Half(s * v.HY), b = box.cy + Half(s * v.HY);
  }
  if (hoop.Outer) {
    if (sized) {
      OuterHoopRect(c, l, t, r, b, 2);
    } else {
      SetPicPen(c, kPicMaroon);
      c.Polyline({{I(L + 2), I(B - 2)}, {I(R - 2), I(B - 2)}, {I(TR - 2), I(T + 2)}, {I(L + 2), I(T + 2)},
                  {I(L + 2), I(B - 2)}});
    }
  }
  HoopLegs(box, hoop, l, t, r, b);
  SetPicPen(c, gfx::clBlack);
  const i64 bl = L + 7, br = R - 7, tr = TR - 7, bb = B - 7, bt = T + 7;
  std::vector<gfx::TPoint> corners{{I(bl), I(bb)}};
  if (Z > 0) corners.push_back({I(tr), I(bt)});
  corners.push_back({I(br), I(bb)});
  corners.push_back({I(bl), I(bt)});
  CornerBars(c, corners, n);
  // A narrow top counts as one corner.
  const i64 rest = Z < 40 ? n - 3 : n - 4;
  // The fourth side is the slope, counted with its true length: bottom 600, top 300 and height 400
  // make it 500.
  const TSideShares sh =
      ShareBars(rest, PicTrunc(X), PicTrunc(Z), PicTrunc(Y), PicTrunc(std::sqrt((X - Z) * (X - Z) + Y * Y)));
  BarsAlongRow(c, bl, br - bl, bb, sh.a);
  BarsAlongRow(c, bl, tr - bl, bt, sh.b);
  BarsUpColumn(c, bb, bb - bt, bl, sh.c);
  if (sh.d > 0) {
    const i64 rise = bb - bt;
    const i64 step = PicRound(static_cast<long double>(rise) / (sh.d + 1));
    for (i64 i = 1; i <= PicDrawLimit(sh.d, rise); ++i) {
      const i64 dy = i * step;
      // A section too low to rise between its bar rows keeps them on row bb.
      const i64 dx = rise == 0 ? 0 : (br - tr) * dy / rise;
      // Each bar moves towards the top corner in proportion to its height: between br 100 and tr
      // 60 over a rise of 80, a bar 20 up stands at 90. If the top is the wider side, dx is
      // negative and the bars lean outwards.
      Circle(c, br - dx, bb - dy);
    }
  }
}

void PaintSection(const TColumnPic& v, const TColumnPicHoop& hoop, gfx::TCanvas& c, int width, int height,
                  gfx::TColor background) {
  if (v.Refused) return PicRefused(c, width, height, background);
  BeginPicture(c, width, height, background);
  const TSectionBox box{c, width / 2, height - 70};
  // Bars of both main rows plus the additional bars of the end being drawn, foot or head.
  const i64 n = v.nA + v.nB + hoop.Extra;
  switch (v.Kind) {
    case 1: Rectangle(box, v, hoop, n); break;
    case 2: CircleSection(box, v, hoop, n); break;
    case 3: ArchedSection(box, v, hoop, n); break;
    case 4: Trapezoid(box, v, hoop, n); break;
    // An unknown shape leaves just the prepared background.
    default: break;
  }
  SetPicPen(c, gfx::clBlack);
}

}  // namespace

// A value counts only where its diameter is set, so a number left beside an empty diameter adds no
// bars.
std::int64_t ColumnRowBars(const TLstBarRow& row) {
  return (row.Dia1 > 0 ? static_cast<i64>(row.Value1) : 0) + (row.Dia2 > 0 ? static_cast<i64>(row.Value2) : 0);
}

TSideShares ShareBars(std::int64_t r, std::int64_t w1, std::int64_t w2, std::int64_t w3, std::int64_t w4) {
  TSideShares s;
  const i64 total = w1 + w2 + w3 + w4;
  if (r <= 0 || total == 0) return s;
  // Each share is rounded to the nearest whole number. Ten bars over sides of 600, 600, 400 and
  // 400 give 3, 3 and 2, and the last side takes the remaining 2.
  auto share = [&](i64 w) { return PicTrunc(static_cast<long double>(r) * w / total + 0.5L); };
  s.a = share(w1);
  s.b = share(w2);
  s.c = share(w3);
  s.d = r - s.a - s.b - s.c;
  // Rounding up can hand out too many: 2 bars over four equal sides give 1, 1 and 1, leaving -1.
  // The third side is then cut to 0, so the total is 2 again.
  if (s.d < 0) {
    s.c = r - s.a - s.b;
    s.d = 0;
  }
  return s;
}

TColumnPic ColumnPic_Setup(const TMemberLists& m) {
  TColumnPic v;
  v.Pedestal = m.ListKind != kListColumn;
  // The column and pedestal records share their layout up to the outer hoops.
  const auto fill = [&v](const auto& rec, const TColumnAddLstRec& add) {
    v.Kind = rec.Shape;
    // The fallbacks keep an unfilled record drawable, as scales and the arch radius divide by
    // these sizes. Hoop sizes fall back to 0, which the drawing routines take as not given.
    v.X = Mm(rec.SizeX, 100);
    v.Y = Mm(rec.SizeY, 10);
    v.Z = Mm(rec.SizeZ, 1);
    v.HX = Mm(rec.HoopX, 0);
    v.HY = Mm(rec.HoopY, 0);
    // Same field as X but with 0 as fallback, so the label of a circle shows 0 when no size has
    // been entered.
    v.Dia = Mm(rec.SizeX, 0);
    // The additional rows C and D are counted together with row A.
    v.nA = ColumnRowBars(rec.MainBarA) + ColumnRowBars(add.MainBarC) + ColumnRowBars(add.MainBarD);
    v.nB = ColumnRowBars(rec.MainBarB);
    v.Foot.Extra = ColumnRowBars(rec.FootBar);
    v.Head.Extra = ColumnRowBars(rec.HeadBar);
    v.Refused = !PicSizesAccepted({rec.SizeX, rec.SizeY, rec.SizeZ, rec.HoopX, rec.HoopY});
  };
  if (!v.Pedestal) {
    fill(m.ColumnBuf, m.ColumnAddBuf);
    v.Foot.Outer = m.ColumnBuf.CHoopOuterBar.DiaCount > 0;
    v.Head.Outer = m.ColumnBuf.GHoopOuterBar.DiaCount > 0;
    for (int k : {0, 1}) AddLegs(v.Foot, m.ColumnHoopBuf.Lines[k]);
    for (int k : {2, 3}) AddLegs(v.Head, m.ColumnHoopBuf.Lines[k]);
  } else {
    fill(m.PedestalBuf, m.PedestalAddBuf);
    v.Foot.Outer = m.PedestalBuf.GHoopOuterBar.DiaCount > 0;  // its ﾌｰﾌﾟ(外周のみ)
    for (int k : {0, 1}) AddLegs(v.Foot, m.PedestalHoopBuf.Lines[k]);
  }
  return v;
}

void ColumnPic_Paint2(const TColumnPic& v, gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  PaintSection(v, v.Foot, c, width, height, background);
}

void ColumnPic_Paint3(const TColumnPic& v, gfx::TCanvas& c, int width, int height, gfx::TColor background) {
  // A pedestal has no head section. The canvas is left untouched, background included.
  if (v.Pedestal) return;
  PaintSection(v, v.Head, c, width, height, background);
}

}  // namespace vorn
