#include "composite/window/views/frame_elevation_view.h"

#include <vector>

#include "app/input_checks.h"
#include "app/rounding.h"
#include "composite/composite_section_model.h"
#include "composite/opening_slit_texts.h"
#include "composite/outline_geometry.h"
#include "composite/placed_openings.h"
#include "composite/window/edit/frame_elevation.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr int kFontSize = 8;
constexpr std::int32_t kWallPanel = 5;
constexpr float kUnplaced = 9000.0f;  // an elevation X above it: not placed
constexpr char kSlabText[] = " S.L. ";
constexpr char kStartMark[] = "▼";

void SetFont(gfx::TCanvas& c, gfx::TColor colour) {
  c.Font.SetSize(kFontSize);
  c.Font.Color = colour;
}

void HorizontalLine(gfx::TCanvas& c, int width, int y) {
  c.MoveTo(0, y);
  c.LineTo(width, y);
}

// A room line at `level` above the storey's bottom slab, labelled; a text
// that is no number notes the message and draws nothing.
void RoomLine(gfx::TCanvas& c, TComplexViewState& v, const TFrameElevationBox& box, const std::string& text,
              float height, const char* label) {
  long double level = 0;
  if (!TryTextToFloat(text, level)) {
    v.NotePaintMessage(FloatConversionMessage(text));
    return;
  }
  const int y = v.Section().ToPixelY(static_cast<float>(level - height));
  HorizontalLine(c, box.Width, y);
  c.TextOut(box.LabelColumn - 20, y - static_cast<int>(Round(kFontSize / 2.0L)), label);
}

// The openings of the panel's wall on the current floor, each at its place
// along the wall and its level below the storey's top.
void DrawPanelOpenings(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, const TWorkMember& panel) {
  const std::size_t floor = static_cast<std::size_t>(m.CurFloor);
  if (floor >= m.Data.FloorFixes.size() || panel.Points.empty()) return;
  TWallStretch stretch;
  const bool placed = WallStretchOnRun(m, PanelMember(panel), stretch);
  // A straight wall crossed more often is measured from its outermost
  // crossings; an arc wall's openings are left off the strip, and a run that
  // cuts its outline more than twice is told.
  if (stretch.Arc && stretch.Crossings > 2) {
    v.NotePaintMessage("Warning! " + std::to_string(stretch.Crossings) + " Xing Points are found!");
  }
  if (!placed) return;
  const float top = FloorTopLevel(m, m.CurFloor);
  for (const TFixAllRec& fix : m.Data.FloorFixes[floor]) {
    if (fix.MemberIndex != PanelMember(panel) || fix.ResetValue > kUnplaced) continue;
    const std::int32_t row = FindFixSize(m, PlacedSizeName(fix));
    if (row == kNoFixSize) continue;
    TFixSizeRec& size = m.Data.FixSizeList[static_cast<std::size_t>(row)];
    size.HalfWidth = static_cast<float>(static_cast<ld>(panel.Points[0].X) + PanelOpeningOffset(panel, stretch, fix.ResetValue));
    size.HalfHeight = static_cast<float>(static_cast<ld>(fix.Value32) - top);
    DrawElevationOpening(c, m, v, row);
  }
}

}  // namespace

void DrawSectionLevelsV(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, const TFrameElevationBox& box) {
  const TPlanTransform t = v.Section();
  const float h = m.Frames.FrameElevHeight;
  c.Pen.Color = gfx::clBlue;
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmCopy;
  c.Brush.Color = kComplexBackColour;
  c.Brush.Style = gfx::bsSolid;
  SetFont(c, gfx::clBlue);
  const int half = static_cast<int>(Round(kFontSize / 2.0L));
  HorizontalLine(c, box.Width, v.SectionOriginY);
  c.TextOut(0, v.SectionOriginY - half, kSlabText);
  const int bottom = t.ToPixelY(-h);
  HorizontalLine(c, box.Width, bottom);
  SetFont(c, gfx::clBlue);
  c.TextOut(0, bottom - half, kSlabText);

  // Column and wall panels: a line at their left end (and at the right end
  // of the last panel), dimensioned on the row above the ruler's bottom.
  const auto& parts = m.SectionPartsV;
  const int row = box.RulerHeight - 10;
  int previous = 9999;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const TWorkMember& p = parts[i];
    if (p.Header.Part != 1 && p.Header.Part != 5) continue;
    if (p.Points.size() < 4) continue;
    int x = t.ToPixelX(p.Points[0].X);
    c.MoveTo(x, 0);
    c.LineTo(x, box.Height - 10);
    if (i + 1 == parts.size()) {
      x = t.ToPixelX(p.Points[3].X);
      c.MoveTo(x, 0);
      c.LineTo(x, box.Height - 10);
    }
    if (previous < 9000) {
      c.MoveTo(previous, row);
      c.LineTo(x, row);
    }
    previous = x;
  }

  SetFont(c, gfx::clRed);
  c.TextOut(v.SectionOriginX - 4, v.SectionOriginY - 8, kStartMark);
  SetFont(c, gfx::clBlue);
  c.Pen.Style = gfx::psSolid;

  for (std::size_t i = 0; i < parts.size(); ++i) {
    const TWorkMember& p = parts[i];
    TriangulateOutline(m, static_cast<std::int32_t>(i), kOutlineFromSectionV);
    FillTriangles(c, m, t, static_cast<gfx::TColor>(p.FillColour));
    c.Pen.Color = gfx::clBlack;
    c.Pen.Style = gfx::psSolid;
    std::vector<gfx::TPoint> outline;
    for (const TWorkPoint& q : p.Points) outline.push_back({t.ToPixelX(q.X), t.ToPixelY(q.Y)});
    if (!outline.empty()) outline.push_back(outline.front());
    c.Polyline(outline);
    if (PanelKind(p) == kWallPanel) DrawPanelOpenings(c, m, v, p);
    c.Pen.Color = gfx::clBlue;
    c.Brush.Color = kComplexBackColour;
    SetFont(c, gfx::clBlue);
    RoomLine(c, v, box, box.CeilingText, h, "C.H.");
    RoomLine(c, v, box, box.FloorText, h, "F.L.");
  }
}

void DrawFrameStartMark(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, bool shown) {
  if (!shown || v.ListBox1Index < 0) return;
  const TFrameLists& f = m.Frames;
  if (static_cast<std::size_t>(v.ListBox1Index) >= f.FrameList.size()) return;
  const TFrameRec& frame = f.FrameList[static_cast<std::size_t>(v.ListBox1Index)];
  if (frame.FirstSeg < 0 || static_cast<std::size_t>(frame.FirstSeg) >= f.FrameSegList.size()) return;
  const TFrameSegRec& s = f.FrameSegList[static_cast<std::size_t>(frame.FirstSeg)];
  const TPlanTransform t = v.Plan();
  c.Font.Color = gfx::clRed;
  c.Brush.Style = gfx::bsClear;
  c.TextOut(t.ToPixelX(s.StartX) - 5, t.ToPixelY(s.StartY) - 10, kStartMark);
}

}  // namespace vorn
