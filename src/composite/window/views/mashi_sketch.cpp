#include "composite/window/views/mashi_sketch.h"

#include <algorithm>

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr gfx::TColor kRed = 0x000000FF;
constexpr gfx::TColor kZoneColour = 0x00C0C0C0;

struct Box {
  int Left, Top, Right, Bottom;
};

void Bar(gfx::TCanvas& c, int x, int y, int r) {
  c.Brush.Color = gfx::clBlack;
  c.Brush.Style = gfx::bsSolid;
  c.Pie(x - r, y - r, x + r, y + r, x + r, y, x + r, y);
}

// The zone dotted, its stirrup inside with a bar in each corner.
void Zone(gfx::TCanvas& c, const Box& z, int inset, int bar) {
  c.Pen.Color = gfx::clBlack;
  c.Pen.Style = gfx::psDot;
  c.Brush.Color = kZoneColour;
  c.Brush.Style = gfx::bsDiagCross;
  c.Rectangle(z.Left, z.Top, z.Right, z.Bottom);
  c.Pen.Style = gfx::psSolid;
  c.Brush.Style = gfx::bsClear;
  const Box s{z.Left + inset, z.Top + inset, z.Right - inset, z.Bottom - inset};
  if (s.Right - s.Left < 2 * bar || s.Bottom - s.Top < 2 * bar) return;
  c.Rectangle(s.Left, s.Top, s.Right, s.Bottom);
  for (int x : {s.Left + bar, s.Right - bar})
    for (int y : {s.Top + bar, s.Bottom - bar}) Bar(c, x, y, bar);
}

// A red dimension line from (x1, y1) to (x2, y2) with its letter beside it;
// the letter is kept inside the box of the given height (a line along the
// box's top edge would put it above the box, where it is cut off).
void Dimension(gfx::TCanvas& c, int x1, int y1, int x2, int y2, const char* letter, int tx, int ty, int height) {
  c.Pen.Color = kRed;
  c.Pen.Style = gfx::psSolid;
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
  c.Brush.Style = gfx::bsClear;
  c.Font.Color = kRed;
  c.TextOut(tx, std::clamp(ty, 0, std::max(0, height - c.TextHeight(letter))), letter);
}

bool HasFace(const TMashiconRec& w, std::int32_t face) {
  for (std::int32_t k = 0; k < w.FaceCount && k < 2; ++k)
    if (w.FaceCodes[k] == face) return true;
  return false;
}

}  // namespace

TMashiSketch MashiSketchOf(const TMashiconRec& w) {
  if (w.FaceCount >= 2) return HasFace(w, kFaceBottom) ? TMashiSketch::SideBottom : TMashiSketch::SideTop;
  if (w.FaceCount == 1) {
    if (w.FaceCodes[0] == kFaceBottom) return TMashiSketch::Bottom;
    if (w.FaceCodes[0] == kFaceLeft || w.FaceCodes[0] == kFaceRight) return TMashiSketch::Side;
  }
  return TMashiSketch::Top;
}

void DrawMashiSketch(gfx::TCanvas& c, int width, int height, const TMashiconRec& w) {
  c.Brush.Color = gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  c.FillRect({0, 0, width, height});
  const int cw = width / 15, rh = height / 10;
  if (cw <= 0 || rh <= 0) return;
  const int bar = std::max(1, std::min(cw, rh) / 4);
  const Box girder{6 * cw, 2 * rh, 11 * cw, 8 * rh};
  const TMashiSketch kind = MashiSketchOf(w);
  const bool top = kind == TMashiSketch::Top || kind == TMashiSketch::SideTop;
  const bool bottom = kind == TMashiSketch::Bottom || kind == TMashiSketch::SideBottom;
  const bool side = kind == TMashiSketch::Side || kind == TMashiSketch::SideTop || kind == TMashiSketch::SideBottom;
  // The girder itself.
  c.Pen.Color = gfx::clBlack;
  c.Pen.Style = gfx::psSolid;
  c.Brush.Color = gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  c.Rectangle(girder.Left, girder.Top, girder.Right, girder.Bottom);
  // The thickened zone: a level face over the girder's width (and the side
  // thickening's), a side face along its depth (and the level thickening's).
  const int left = side ? 4 * cw : girder.Left;
  Box zone = girder;
  if (top) zone = {left, rh, girder.Right, side ? girder.Bottom : girder.Top};
  if (bottom) zone = {left, side ? girder.Top : girder.Bottom, girder.Right, 9 * rh};
  if (kind == TMashiSketch::Side) zone = {4 * cw, girder.Top, girder.Left, girder.Bottom};
  Zone(c, zone, bar, bar);
  // The girder is drawn again over the zone.
  c.Pen.Style = gfx::psSolid;
  c.Brush.Color = gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  c.Rectangle(girder.Left, girder.Top, girder.Right, girder.Bottom);
  // Dimensions: W under (or over) the girder, H beside it, a and b on the zone.
  // Letters over a line at the box's top go under it.
  const int wy = bottom ? rh / 2 : 9 * rh + rh / 2;
  Dimension(c, girder.Left, wy, girder.Right, wy, "W", (girder.Left + girder.Right) / 2, bottom ? wy + 1 : wy - rh,
            height);
  Dimension(c, 12 * cw, girder.Top, 12 * cw, girder.Bottom, "H", 12 * cw + 3, (girder.Top + girder.Bottom) / 2, height);
  if (top) Dimension(c, 12 * cw, rh, 12 * cw, girder.Top, "a", 12 * cw + 3, rh, height);
  if (bottom) Dimension(c, 12 * cw, girder.Bottom, 12 * cw, 9 * rh, "a", 12 * cw + 3, girder.Bottom, height);
  if (side) {
    const int by = top ? 9 * rh : rh;
    Dimension(c, 4 * cw, by, girder.Left, by, "b", 4 * cw + 2, top ? by - rh : by + 1, height);
  }
}

}  // namespace vorn
