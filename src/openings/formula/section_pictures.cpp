#include "openings/formula/section_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/rounding.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using gfx::TCanvas;
using gfx::TColor;
using gfx::TPoint;

// A picture's grid: (x, y) in units from the base point, x to the left and
// y upwards, each product rounded; plus a pixel offset.
struct TFrame {
  int unit, baseX, baseY;
  TPoint At(long double x, long double y, int dx = 0, int dy = 0) const {
    return TPoint{baseX - static_cast<int>(Round(x * unit)) + dx, baseY - static_cast<int>(Round(y * unit)) + dy};
  }
};

TFrame MainFrame(const TSectionPictureState& s) { return TFrame{s.PicUnit, s.PicBaseX, s.PicBaseY}; }
TFrame RailFrame(const TSectionPictureState& s) { return TFrame{s.RailUnit, s.RailBaseX, s.RailBaseY}; }

void UsePen(TCanvas& c, TColor colour, gfx::TPenStyle style = gfx::psSolid) {
  c.Pen.Color = colour;
  c.Pen.Style = style;
  c.Pen.Width = 1;
  c.Pen.Mode = gfx::pmCopy;
}

void Line(TCanvas& c, TPoint a, TPoint b, TColor colour) {
  UsePen(c, colour);
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

void Path(TCanvas& c, const std::vector<TPoint>& points, TColor colour) {
  UsePen(c, colour);
  c.Polyline(points);
}

// A bar seen end on: a dot 4 pixels across.
void Dot(TCanvas& c, TPoint p, TColor colour) {
  UsePen(c, colour);
  c.Brush.Style = gfx::bsSolid;
  c.Brush.Color = colour;
  c.Ellipse(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
}

// Label anchors: picture point plus a pixel offset.
struct TLabel {
  const char* text;
  long double x, y;
  int dx, dy;
};

const TLabel kStairLabels[13] = {
    {"①", 3.5L, 0.5L, 7, 7}, {"②", 3, 2.8L, 7, 7},  {"③", 1.8L, 2, 7, 7},   {"④", 1.8L, 0.7L, 7, 7},
    {"⑤", 3.8L, 2.8L, 7, 7}, {"⑦", 11, 2.8L, 7, 7}, {"⑨", 9, 2.8L, 7, 7},    {"⑥", 11, 4.5L, 7, 7},
    {"⑧", 9, 4.5L, 7, 7},    {"A", 6, 2.7L, 7, 7},   {"B", 4.8L, 3.8L, 7, 7}, {"C", 5.5L, 3.8L, 7, 7},
    {"D", 9, 3.7L, 7, 7}};
const TLabel kHandrailLabels[7] = {{"①", 2.5L, 2, 7, 7},   {"③", 2.5L, 4, 7, 7}, {"②", -0.8L, 2, 7, 7},
                                   {"④", -0.8L, 4, 7, 7},  {"⑤", -0.8L, 6, 7, 7}, {"A", 1.5L, 0, 7, 7},
                                   {"B", -1, 0.3L, 7, 7}};
const TLabel kParapetLabels[11] = {{"①", 3.5L, 2, 0, 7},  {"②", 1.5L, 2, 14, 7},   {"③", 1, 2, 14, 7},
                                   {"④", 3.5L, 3, 0, 0},  {"⑤", 1.5L, 3, 14, 0},   {"⑥", 3.5L, 5, 0, 0},
                                   {"A", 2.15L, -0.3L, 0, 0}, {"B", 4.5L, 3, 0, 0}, {"C", 0.75L, 6, 0, -20},
                                   {"D", -1, 5.8L, 0, 0}, {"E", -1, 4.5L, 0, 0}};

void SetAnchor(TSectionPictureState& s, int slot, TPoint p) {
  s.LabelAnchors[static_cast<std::size_t>(slot)] = p.X;
  s.LabelAnchors[static_cast<std::size_t>(kSectionLabelSlots + slot)] = p.Y;
}

// Writes the label of a slot 7 pixels up and left of its anchor. Its cell is
// filled with the picture's white: a label written again in another colour
// over the old one (the hover redraws without erasing) would otherwise keep
// the old colour's smoothed edges.
void WriteLabel(TSectionPictureState& s, TCanvas& c, const TFrame& f, int slot, const TLabel& l, TColor colour) {
  const TPoint anchor = f.At(l.x, l.y, l.dx, l.dy);
  SetAnchor(s, slot, anchor);
  c.Brush.Style = gfx::bsSolid;
  c.Brush.Color = gfx::clWhite;
  c.Font.Name = "ＭＳ Ｐゴシック";
  c.Font.Height = -12;
  c.Font.Style = 0;
  c.Font.Color = colour;
  c.TextOut(anchor.X - 7, anchor.Y - 7, l.text);
}

TColor ColourOf(const TSectionPictureState& s, int slot) {
  return s.HotLabel == slot + 1 ? gfx::clRed : gfx::clBlack;
}

// ---- Stair, main picture. Marks sit a few pixels inside the concrete: above
// the soffit, under the treads, inside the landing.

void StairMark(TCanvas& c, const TFrame& f, int slot, TColor k) {
  constexpr TColor blue = gfx::clBlue;
  switch (slot) {
    case 0:  // top and bottom main bars along the soffit, anchored into the floor
      Line(c, f.At(4, 1, 0, -4), f.At(2, 0, 0, -4), k);
      Line(c, f.At(2, 0, 0, -4), f.At(0, 0, 0, -4), blue);
      break;
    case 1:  // the zigzag bar along the step profile
      Path(c, {f.At(4, 3, -4, 4), f.At(4, 2, -4, 4), f.At(2, 2, -4, 4), f.At(2, 1, -4, 4)}, k);
      Line(c, f.At(2, 1, -4, 4), f.At(0, 1, 0, 4), blue);
      break;
    case 2:  // nosing bars
      Dot(c, f.At(4, 3, -5, 5), k);
      Dot(c, f.At(2, 2, -5, 5), k);
      break;
    case 3:  // step reinforcement at the inner corners
      Dot(c, f.At(4, 2, -5, 5), k);
      Dot(c, f.At(2, 1, -5, 5), k);
      break;
    case 4:  // bars under the steps, parallel to the soffit
      Line(c, f.At(4, 3, 0, 10), f.At(2, 2, 0, 10), k);
      Line(c, f.At(2, 2, 0, 10), f.At(1, 1.5L, 0, 10), blue);
      // the landing's bottom bars hooked into the wall
      Path(c, {f.At(11.5L, 3, 0, -4), f.At(12, 3, 4, -4), f.At(12, 3.5L, 4, 0)}, blue);
      break;
    case 5:  // landing, lower main bars
      Line(c, f.At(12, 3, 0, -4), f.At(8, 3, 0, -4), k);
      Line(c, f.At(8, 3, 0, -4), f.At(7, 3, 0, -4), blue);
      break;
    case 6:  // landing, lower distribution bars
      for (int x : {12, 10, 8}) Dot(c, f.At(x, 3, x == 12 ? -5 : 0, -8), k);
      // the landing's top bars hooked into the wall
      Path(c, {f.At(11.5L, 4, 0, 4), f.At(12, 4, 4, 4), f.At(12, 3.5L, 4, 0)}, blue);
      break;
    case 7:  // landing, upper main bars
      Line(c, f.At(12, 4, 0, 4), f.At(8, 4, 0, 4), k);
      Line(c, f.At(8, 4, 0, 4), f.At(7, 4, 0, 4), blue);
      break;
    case 8:  // landing, upper distribution bars
      for (int x : {12, 10, 8}) Dot(c, f.At(x, 4, x == 12 ? -5 : 0, 8), k);
      break;
    case 9: Line(c, f.At(6, 3), f.At(6.5L, 2.25L), k); break;
    case 10: Line(c, f.At(6, 3), f.At(4, 3), k); break;
    case 11: Line(c, f.At(6, 3), f.At(6, 4), k); break;
    case 12: Line(c, f.At(9.5L, 3), f.At(9.5L, 4), k); break;
    default: break;
  }
}

// ---- Stair, handrail picture: the upstand is 1 unit thick (x 0 ... 1) and 6 high.

void HandrailMark(TCanvas& c, const TFrame& f, int slot, TColor k) {
  constexpr TColor blue = gfx::clBlue;
  auto vertical = [&](long double x, int dx) {
    Line(c, f.At(x, 0, dx), f.At(x, 6, dx), k);
    Line(c, f.At(x, 6, dx), f.At(x, 7, dx), blue);
    Line(c, f.At(x, 0, dx), f.At(x, -1, dx), blue);
  };
  switch (slot) {
    case 13: vertical(1, 3); break;
    case 14:
      for (int y = 0; y <= 5; ++y) Dot(c, f.At(1, y + 0.5L, 6), k);
      break;
    case 15: vertical(0, -3); break;
    case 16:
      for (int y = 0; y <= 5; ++y) Dot(c, f.At(0, y + 0.5L, -6), k);
      break;
    case 17:
      Dot(c, f.At(1, 6, 5, 5), k);
      Dot(c, f.At(0, 6, -5, 5), k);
      break;
    case 18: Line(c, f.At(1, -0.5L), f.At(0, -0.5L), k); break;
    case 19: Line(c, f.At(-0.3L, 0), f.At(-0.3L, 6), k); break;
    default: break;
  }
}

// ---- Parapet: the wall x 1.5 ... 3, y 0 ... 6; the ledge x 0 ... 1.5, its
// top falling from 6 to 5.5 at the tip, its underside at 4.5.

void ParapetMark(TCanvas& c, const TFrame& f, int slot, TColor k) {
  constexpr TColor blue = gfx::clBlue;
  switch (slot) {
    case 0:  // outer vertical: down the ledge top, over the wall top, down the outer face
      Path(c, {f.At(0, 5.5L, -4, 4), f.At(1.5L, 6, 0, 4), f.At(3, 6, 4, 4), f.At(3, 0, 4)}, k);
      Line(c, f.At(3, 0, 4), f.At(3, -1, 4), blue);
      break;
    case 1:  // inner vertical and the vertical reinforcement share one mark
    case 2:
      Line(c, f.At(1.5L, 5.5L, -4), f.At(1.5L, 0, -4), k);
      Line(c, f.At(1.5L, 0, -4), f.At(1.5L, -1, -4), blue);
      break;
    case 3:
      for (int y = 0; y <= 4; ++y) Dot(c, f.At(3, y + 0.5L, 8), k);
      Dot(c, f.At(1, 5, 0, 0), k);
      Dot(c, f.At(0.4L, 5, 0, 0), k);
      break;
    case 4:
      for (int y = 0; y <= 4; ++y) Dot(c, f.At(1.5L, y + 0.5L, -8), k);
      break;
    case 5:
      Dot(c, f.At(2.6L, 6, 0, 8), k);
      Dot(c, f.At(1.9L, 6, 0, 8), k);
      break;
    case 6: Line(c, f.At(3, -0.4L), f.At(1.5L, -0.4L), k); break;
    case 7: Line(c, f.At(3.3L, 0), f.At(3.3L, 6), k); break;
    case 8: Line(c, f.At(1.5L, 6.3L), f.At(0, 6.3L), k); break;
    case 9: Line(c, f.At(-0.2L, 5.5L), f.At(-0.2L, 6), k); break;
    case 10: Line(c, f.At(-0.2L, 5.5L), f.At(-0.2L, 4.5L), k); break;
    default: break;
  }
}

void ClearBox(TCanvas& c, int w, int h) {
  c.Brush.Style = gfx::bsSolid;
  c.Brush.Color = gfx::clWhite;
  c.FillRect(gfx::Rect(0, 0, w, h));
}

}  // namespace

void DrawMainOutline(TSectionPictureState& s, TCanvas& c, int w, int h, bool stair) {
  ClearBox(c, w, h);
  if (stair) {
    s.PicUnit = static_cast<std::int32_t>(Round((w - 20) / 13.0L));
    s.PicBaseY = h / 2 + 3 * s.PicUnit;
    s.PicBaseX = w - 10;
    const TFrame f = MainFrame(s);
    UsePen(c, gfx::clBlue, gfx::psDot);
    for (int x : {2, 8}) {
      c.MoveTo(f.At(x, 0).X, 10);
      c.LineTo(f.At(x, 0).X, h - 10);
    }
    Line(c, f.At(0, 0), f.At(2, 0), gfx::clSilver);
    Path(c,
         {f.At(2, 0), f.At(8, 3), f.At(12, 3), f.At(12, 4), f.At(8, 4), f.At(6, 4), f.At(6, 3), f.At(4, 3), f.At(4, 2),
          f.At(2, 2), f.At(2, 1), f.At(2, 0)},
         gfx::clGreen);
    Line(c, f.At(2, 1), f.At(0, 1), gfx::clGreen);
    Path(c, {f.At(12, 3), f.At(13, 3), TPoint{f.At(13, 3).X, 10}}, gfx::clGreen);
    Line(c, f.At(12, 4), TPoint{f.At(12, 4).X, 10}, gfx::clGreen);
    s.LabelAnchors[2 * kSectionLabelSlots] = kSectionLabelSlots;
  } else {
    s.PicUnit = static_cast<std::int32_t>(Round((h - 80) / 6.0L));
    s.PicBaseY = static_cast<std::int32_t>(Round(3.0L * s.PicUnit)) + h / 2;
    s.PicBaseX = static_cast<std::int32_t>(Round(2.0L * s.PicUnit)) + w / 2;
    const TFrame f = MainFrame(s);
    UsePen(c, gfx::clBlue, gfx::psDot);
    c.MoveTo(w / 2 - 4 * s.PicUnit, s.PicBaseY);
    c.LineTo(w / 2 + 4 * s.PicUnit, s.PicBaseY);
    Path(c,
         {f.At(1.5L, 0), f.At(3, 0), f.At(3, 6), f.At(1.5L, 6), f.At(0, 5.5L), f.At(0, 4.5L), f.At(1.5L, 4.5L),
          f.At(1.5L, 0)},
         gfx::clGreen);
    s.LabelAnchors[2 * kSectionLabelSlots] = 1;
  }
}

void DrawHandrailOutline(TSectionPictureState& s, TCanvas& c, int w, int h) {
  ClearBox(c, w, h);
  s.RailUnit = static_cast<std::int32_t>(Round(w / 7.0L));
  s.RailBaseY = static_cast<std::int32_t>(Round(3.0L * s.RailUnit)) + h / 2;
  s.RailBaseX = w - 3 * s.RailUnit;
  UsePen(c, gfx::clGreen);
  c.Brush.Style = gfx::bsClear;
  c.Rectangle(s.RailBaseX - s.RailUnit, s.RailBaseY - 6 * s.RailUnit, s.RailBaseX, s.RailBaseY);
}

void DrawMainLabels(TSectionPictureState& s, TCanvas& c, bool stair) {
  const TFrame f = MainFrame(s);
  if (stair) {
    for (int slot = 0; slot < 13; ++slot) {
      StairMark(c, f, slot, ColourOf(s, slot));
      WriteLabel(s, c, f, slot, kStairLabels[slot], ColourOf(s, slot));
    }
    return;
  }
  // ② and ③ share one mark, red when either label is.
  const bool sharedHot = s.HotLabel == 2 || s.HotLabel == 3;
  for (int slot = 0; slot < 11; ++slot) {
    const TColor mark = (slot == 1 || slot == 2) ? (sharedHot ? gfx::clRed : gfx::clBlack) : ColourOf(s, slot);
    ParapetMark(c, f, slot, mark);
    WriteLabel(s, c, f, slot, kParapetLabels[slot], ColourOf(s, slot));
  }
  c.Brush.Style = gfx::bsClear;
  c.Font.Color = gfx::clBlack;
  c.TextOut(s.PicBaseX, s.PicBaseY - static_cast<int>(Round(0.3L * s.PicUnit)), "アゴなしの場合、AとBのみ入力");
  c.TextOut(s.PicBaseX, s.PicBaseY + static_cast<int>(Round(0.15L * s.PicUnit)), "アゴのみの場合、C,D,Eを入力");
}

void DrawHandrailLabels(TSectionPictureState& s, TCanvas& c) {
  const TFrame f = RailFrame(s);
  for (int i = 0; i < 7; ++i) {
    const int slot = kFirstHandrailSlot + i;
    HandrailMark(c, f, slot, ColourOf(s, slot));
    WriteLabel(s, c, f, slot, kHandrailLabels[i], ColourOf(s, slot));
  }
}

void DrawSectionOutlines(TSectionPictureState& s, TCanvas& main, int w, int h, TCanvas* rail, int railW, int railH,
                         bool stair) {
  DrawMainOutline(s, main, w, h, stair);
  if (stair && rail != nullptr) DrawHandrailOutline(s, *rail, railW, railH);
  DrawSectionLabels(s, main, rail, stair);
}

void DrawSectionLabels(TSectionPictureState& s, TCanvas& main, TCanvas* rail, bool stair) {
  DrawMainLabels(s, main, stair);
  if (stair && rail != nullptr) DrawHandrailLabels(s, *rail);
}

namespace {

bool HoverTest(TSectionPictureState& s, int x, int y, int first, int last) {
  bool hit = false;
  for (int slot = first; slot <= last; ++slot) {
    const long double dx = x - s.AnchorX(slot), dy = y - s.AnchorY(slot);
    if (Round(std::sqrt(dx * dx + dy * dy)) < 10) {
      s.HitLabel = slot;
      hit = true;
      break;
    }
  }
  const bool changed = hit && s.HitLabel != s.LastHitLabel;
  if (changed) s.HotLabel = s.HitLabel + 1;
  s.LastHitLabel = s.HitLabel;
  return changed;
}

}  // namespace

bool MainPictureMouseMove(TSectionPictureState& s, int x, int y) { return HoverTest(s, x, y, 0, 12); }

bool HandrailPictureMouseMove(TSectionPictureState& s, int x, int y) {
  return HoverTest(s, x, y, kFirstHandrailSlot, std::min<int>(s.SlotCount(), kSectionLabelSlots) - 1);
}

}  // namespace vorn
