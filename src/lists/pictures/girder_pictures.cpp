/*
 * Collects the sizes and bars of a girder's three positions, with the saved strip footing under it
 * on floor 1, and draws the section of one position at a time. GirderPic_Setup must run before
 * GirderPic_Paint, which draws nothing until Set is true. The painter fills a TSection in two
 * steps, first the scale and stirrup edges, then the bar limits inside them, and the bar helpers
 * read that frame, so they can run only after both. Pen and brush are shared state that the
 * helpers change as they go.
 */
#include "lists/pictures/girder_pictures.h"

#include <algorithm>

#include "lists/pictures/picture_drawing.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using i64 = std::int64_t;

int I(i64 v) { return PicInt(v); }

// Only zero is replaced; a negative value passes this step, which the stirrup height needs because
// its sign selects the edge it is measured from.
float OrTenth(float v) {
  v = PicSize(v);
  return v == 0 ? 0.1f : v;
}

TGirderPicPosition PositionOf(float w, float d, float sw, float sh, const TLstBarRow& top, const TLstBarRow& bottom,
                              const TLstBarRow& sub, const TLstBarRow& stp) {
  TGirderPicPosition p;
  p.Width = OrTenth(w);
  p.Depth = OrTenth(d);
  p.StpWidth = OrTenth(sw);
  p.StpHeight = OrTenth(sh);
  p.TopBar = top;
  p.BottomBar = bottom;
  p.SubStpBar = sub;
  p.StpBar = stp;
  return p;
}

// The pixel frame of one section.
struct TSection {
  gfx::TCanvas& c;
  long double s = 0;  // pixels per mm
  i64 sL = 0, sR = 0, sT = 0, sB = 0;
  // Limits for the left and top of a dot, not its centre, hence 6 pixels of inset at the left and
  // top but 10 at the right and bottom.
  i64 bx0 = 0, bx1 = 0, byT = 0, byB = 0;
  i64 Px(long double metres) const { return PicRound(s * metres * 1000); }
  // Dot spacing of a count n across the stirrup.
  i64 Spacing(i64 n) const { return PicTrunc(static_cast<long double>(sR - sL - 6) / n); }
};

void Dot(gfx::TCanvas& c, i64 left, i64 top) { PicDot(c, I(left), I(top)); }

// n main-bar dots on row y.
void DotGroup(const TSection& f, i64 n, i64 y) {
  if (n == 1) Dot(f.c, f.sL + (f.sR - f.sL) / 2, y);
  if (n < 2) return;
  Dot(f.c, f.bx0, y);
  Dot(f.c, f.bx1, y);
  // The corner dots are fixed and the other n - 2 are stepped from the left. With sL = 0, sR = 106
  // and n = 5, the corners are at 6 and 96, sp is 100 / 5 = 20 and the inner dots fall at 28, 48
  // and 68.
  const i64 sp = f.Spacing(n);
  for (i64 k = 1; k <= PicDrawLimit(n - 2, f.sR - f.sL); ++k) Dot(f.c, f.bx0 + 2 + k * sp, y);
}

void MainBars(const TSection& f, const TLstBarRow& row, i64 firstRow, i64 secondRow) {
  if (row.Dia1 > 0 && row.Value1 > 0) DotGroup(f, row.Value1, firstRow);
  if (row.Dia2 > 0 && row.Value2 > 0) DotGroup(f, row.Value2, secondRow);
}

// Web bars: pairs of open dots at both sides, tied by a dotted line.
void WebBars(const TSection& f, const TLstBarRow& web) {
  if (web.Dia1 <= 0 || web.Value1 <= 0) return;
  gfx::TCanvas& c = f.c;
  const i64 values = static_cast<i64>(web.Value1) + web.Value2;
  const i64 pairs = values / 2;
  if (pairs < 1) return;  // (a damaged negative second value would leave the step's divisor 0)
  // The divisor is one more than the number of pairs. Six bars in a stirrup from 0 to 126 make 3
  // pairs with sv = 120 / 4 = 30: the lowest at 116 - 30 = 86, the highest at 36, the middle one
  // at 64. An odd count drops its last bar.
  const i64 sv = PicTrunc(static_cast<long double>(f.sB - f.sT - 6) / ((values + 2) / 2));
  auto pair = [&](i64 y, bool lowest) {
    SetPicPen(c, kPicMaroon);
    Dot(c, f.bx0, y);
    Dot(c, f.bx1, y);
    SetPicPen(c, kPicMaroon, gfx::psDot);
    PicLine(c, I(f.bx0 + 1), I(y - 1), I(f.bx1 + (lowest ? 2 : 3)), I(y - 1));
    SetPicPen(c, kPicMaroon);
  };
  c.Brush.Color = kPicMaroon;
  c.Brush.Style = gfx::bsClear;
  if (pairs == 1) pair(f.sT + (f.sB - f.sT) / 2, true);
  if (pairs >= 2) {
    pair(f.byB - sv, true);
    pair(f.byT + sv, false);
    for (i64 k = 2; k < 2 + PicDrawLimit(pairs - 2, f.sB - f.sT); ++k) pair(f.byT + k * sv - 2, false);
  }
  c.Brush.Style = gfx::bsSolid;
}

// Auxiliary stirrup legs, as many as the row's multiplier says.
void SubStirrups(const TSection& f, const TLstBarRow& sub) {
  const i64 legs = sub.Times;
  if (sub.Dia1 <= 0 || sub.Value1 <= 0 || legs <= 0) return;
  gfx::TCanvas& c = f.c;
  SetPicPen(c, kPicTeal);
  // Four legs in a stirrup from 0 to 126 give sa = 120 / 6 = 20, so the outer legs stand at 26 and
  // 96 and the inner ones at 46 and 66.
  const i64 sa = PicTrunc(static_cast<long double>(f.sR - f.sL - 6) / (legs + 2));
  auto leg = [&](i64 x) { PicLine(c, I(x), I(f.byT), I(x), I(f.byB + 4)); };
  if (legs == 1) {
    leg(f.sL + (f.sR - f.sL) / 2);
    return;
  }
  leg(f.bx0 + sa);
  leg(f.bx1 - sa);
  for (i64 k = 2; k < 2 + PicDrawLimit(legs - 2, f.sR - f.sL); ++k) leg(f.bx0 + k * sa);
}

}  // namespace

// Reads the saved list into a TMemberLists of its own, so the caller's working records stay
// untouched. When no name matches, found keeps its previous content.
bool FindSavedStripFooting(const std::string& workDir, const std::string& name, TFootingLstRec& found) {
  TMemberLists saved;
  saved.WorkDir = workDir;
  try {
    saved.LoadMemberLists(kListFooting);
  } catch (const platform::fs::RecordFileError&) {
    return false;  // a damaged list shows no footing; the editor reports it where it reads the list
  }
  bool any = false;
  for (const TFootingLstRec& f : saved.FootingList) {
    if (f.Name.view() != name) continue;
    // The loop runs on after a match, so the last of several footings with the same name wins.
    found = f;
    any = true;
  }
  return any;
}

TGirderPic GirderPic_Setup(const TMemberLists& m) {
  TGirderPic v;
  v.Set = true;
  TFootingLstRec footing{};
  if (m.CurFloor == 1 && FindSavedStripFooting(m.WorkDir, m.NunoBuf.StripFootingName.str(), footing)) {
    v.Footing = true;
    v.FootWidth = PicSize(footing.SizeX);
    v.FootH1 = PicSize(footing.H1);
    v.FootH2 = PicSize(footing.H2);
    v.Refused = !PicSizesAccepted({footing.SizeX, footing.H1, footing.H2});
  }
  const TGirderLstRec& g = m.GirderBuf;
  v.Pos[0] = PositionOf(g.WidthA, g.DepthA, g.StpWidthA, g.StpHeightA, g.TopBarA, g.BottomBarA, g.SubStpBarA,
                        g.StpBarA);
  v.Pos[1] = PositionOf(g.WidthB, g.DepthB, g.StpWidthB, g.StpHeightB, g.TopBarB, g.BottomBarB, g.SubStpBarB,
                        g.StpBarB);
  v.Pos[2] = PositionOf(g.WidthC, g.DepthC, g.StpWidthC, g.StpHeightC, g.TopBarC, g.BottomBarC, g.SubStpBarC,
                        g.StpBarC);
  // Zero is kept here, as it means that S.L. lies on the girder top.
  v.Top = PicSize(g.TopLevel);
  v.WebBar = g.WebBar;
  // This can only raise Refused, so a refusal caused by the footing sizes survives.
  if (!PicSizesAccepted({g.WidthA, g.DepthA, g.StpWidthA, g.StpHeightA, g.WidthB, g.DepthB, g.StpWidthB,
                         g.StpHeightB, g.WidthC, g.DepthC, g.StpWidthC, g.StpHeightC, g.TopLevel}))
    v.Refused = true;
  return v;
}

void GirderPic_Paint(const TGirderPic& v, int position, gfx::TCanvas& c, int width, int height,
                     gfx::TColor background) {
  // Before any girder is set up there are no sizes to scale.
  if (!v.Set || position < 0 || position > 2) return;
  if (v.Refused) return PicRefused(c, width, height, background);
  BeginPicture(c, width, height, background);
  const TGirderPicPosition& p = v.Pos[position];
  const int W = width - 40, H = height - 40, cx = W / 2 + 20;
  // The scale comes from the largest of all three positions, so they stay comparable when the page
  // switches between them. The footing width is added to the girder width: girders up to 0.5 wide
  // on a 1.2 footing are fitted as 1.7.
  long double maxW = 0, maxD = 0;
  for (const TGirderPicPosition& q : v.Pos) {
    maxW = std::max(maxW, static_cast<long double>(q.Width) + v.FootWidth);
    maxD = std::max(maxD, static_cast<long double>(q.Depth));
  }
  TSection f{c};
  f.s = PicScale(W, maxW * 1000, H, maxD * 1000);
  const long double w = p.Width, d = p.Depth;
  const i64 halfWidth = PicRound(f.s * w * 1000 / 2);
  const i64 L = cx - halfWidth, R = halfWidth + cx;
  const i64 yT = 20, yB = f.Px(d) + 20;
  c.Rectangle(I(L), I(yT), I(R), I(yB));

  // S.L.: on the top, 5 pixels above it, at its depth, or 9 pixels below the girder.
  i64 sl = 20;
  // Only a level between the girder's top and bottom is drawn to scale; beyond them the line takes
  // a fixed place, whatever the distance.
  if (v.Top < 0)
    sl = 15;
  else if (v.Top > 0 && v.Top <= p.Depth)
    sl = f.Px(v.Top) + 20;
  else if (v.Top > p.Depth)
    sl = yB + 9;
  PicLine(c, I(R), I(sl), width - 20, I(sl));
  c.TextOut(width - 40, I(sl - 12), "S.L.");

  i64 fx0 = 0, yF1 = 0, yF2 = 0;
  if (v.Footing) {
    const i64 half = PicRound(f.s * static_cast<long double>(v.FootWidth) * 1000 / 2);
    fx0 = cx - half;
    const i64 fx1 = half + cx;
    yF1 = yB - f.Px(v.FootH1);
    yF2 = yF1 - f.Px(v.FootH2);
    c.Polyline({{I(L), I(yF2)}, {I(fx0), I(yF1)}, {I(fx0), I(yB)}, {I(L), I(yB)}});
    c.Polyline({{I(R), I(yF2)}, {I(fx1), I(yF1)}, {I(fx1), I(yB)}, {I(R), I(yB)}});
  }

  // The stirrup stands on the girder bottom, or hangs from its top.
  f.sL = L;
  f.sR = L + f.Px(p.StpWidth);
  // With a depth of 0.8, a stirrup height of 0.7 starts 0.1 m below the girder top and ends at its
  // bottom, while -0.5 starts at the top and ends 0.5 m down.
  if (p.StpHeight >= 0) {
    f.sB = yB;
    f.sT = PicRound((d - p.StpHeight) * f.s * 1000) + 20;
  } else {
    f.sT = yT;
    f.sB = f.Px(-static_cast<long double>(p.StpHeight)) + 20;
  }
  PicOutline(c, I(f.sL), I(f.sT), I(f.sR), I(f.sB));

  PicDimH(c, I(L), I(R), I(yB + 14), I(yB + 4), I(yB + 9), PicMmText(p.Width), I(L + (R - L) / 2 - 10), I(yB + 4));
  // Has to follow the horizontal dimension and precede the vertical ones; the footing texts
  // written directly below use this font too.
  UseRotatedFont(c);
  PicDimV(c, I(yB), I(yT), I(L - 14), I(L - 4), I(L - 9), PicMmText(p.Depth), I(L - 14), I((yB + yT) / 2 + 10));
  if (v.Footing) {
    for (i64 row : {yF2, yB, yF1}) PicLine(c, I(fx0 - 14), I(row), I(fx0 - 4), I(row));
    PicLine(c, I(fx0 - 9), I(yF2), I(fx0 - 9), I(yB));
    c.TextOut(I(fx0 - 24), I((yB + yF1) / 2 + 10), PicMmText(v.FootH1));
    if (v.FootH2 > 0) c.TextOut(I(fx0 - 24), I((yF1 + yF2) / 2 + 10), PicMmText(v.FootH2));
  }

  f.bx0 = f.sL + 6;
  f.bx1 = f.sR - 10;
  f.byT = f.sT + 6;
  f.byB = f.sB - 10;
  // MainBars sets no colours itself, so the filled navy dots depend on this pen and brush, and
  // WebBars has to come after it because it changes both.
  SetPicPen(c, kPicNavy);
  c.Brush.Color = kPicNavy;
  c.Brush.Style = gfx::bsSolid;
  MainBars(f, p.TopBar, f.byT, f.byT + 6);
  MainBars(f, p.BottomBar, f.byB, f.byB - 6);
  WebBars(f, v.WebBar);
  SubStirrups(f, p.SubStpBar);
  if (p.StpBar.Dia1 > 0 && p.StpBar.Value1 > 0) {
    SetPicPen(c, kPicTeal);
    c.Polyline({{I(f.bx0 - 2), I(f.byB + 5)},
                {I(f.bx1 + 5), I(f.byB + 5)},
                {I(f.bx1 + 5), I(f.byT - 2)},
                {I(f.bx0 - 2), I(f.byT - 2)},
                {I(f.bx0 - 2), I(f.byB + 5)}});
  }
  SetPicPen(c, gfx::clBlack);
  c.Brush.Color = background;
}

}  // namespace vorn
