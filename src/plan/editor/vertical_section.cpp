/*
 * Draws one plan line as a vertical section: walls with their openings, then girders, then
 * columns, with later elements painted over earlier ones. SetupSectionView has to run first,
 * because it stores the spans, scale and origin in the editor state, and the rectangle and pixel
 * calculations read them from there. WalkRuns groups neighbouring segments into runs and hands the
 * first and last segment of each to a drawing step. A shape is outlined in one colour and then
 * flood-filled up to that colour, so the outline must be closed on the canvas before its fill.
 */
#include "plan/editor/vertical_section.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "grid/plane_geometry.h"
#include "openings/cell_numbers.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kNotSetAbove = 9000.0f;
constexpr std::int32_t kMaxSectionRuns = 100000;

bool RowSlot(std::int32_t row) { return row >= 0 && row < kFszLineCapacity; }
bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }

gfx::TColor ButtonFace() { return gfx::ColorToRGB(gfx::clBtnFace); }

// The point's place includes its shift DX, DY. An index out of range gives a default point rather
// than a read outside the table.
GeomPoint PointPlace(const TFszModel& m, std::int32_t i) {
  if (!NodeSlot(i)) return {};
  const TGridPointRec& p = m.Points[i];
  return {static_cast<float>(static_cast<ld>(p.X) + p.DX), static_cast<float>(static_cast<ld>(p.Y) + p.DY)};
}

// Both radial ends are the same point, which makes Pie draw the full ellipse: a disc about five
// pixels wide around x, y.
void Dot(gfx::TCanvas& c, int x, int y) { c.Pie(x - 2, y - 2, x + 3, y + 3, x + 3, y, x + 3, y); }

// Counts bytes, not characters. Label positions multiply it by a fixed number of pixels to centre
// the text roughly without measuring it.
int Len(const std::string& s) { return static_cast<int>(s.size()); }

// Whole millimetres as text: 3.5 gives "3500".
std::string Millimetres(ld metres) { return std::to_string(PlanRnd(metres * 1000.0L)); }

}  // namespace

TSectionView::TSectionView(gfx::TCanvas& c, TFszModel& m, TPlanEditorState& st, int width, int height)
    : c_(c), m_(m), st_(st), width_(width), height_(height) {}

// Heights grow upwards in metres but downwards in pixels, hence the subtraction: at scale 100 with
// the origin at y = 400, a height of 2.5 lands on 150.
gfx::TPoint TSectionView::Pixel(float x, float y) const {
  return {PlanRnd(static_cast<ld>(x) * st_.SectionScale + st_.SectionOriginX),
          st_.SectionOriginY - PlanRnd(static_cast<ld>(y) * st_.SectionScale)};
}

// The escapement is in tenths of a degree, so 900 makes the text read upwards. It stays set in the
// model's LabelFont, and the brush stays clear, after the call.
void TSectionView::AxisText(const std::string& text, int x, int y, std::int32_t escapement) {
  m_.LabelFont.Escapement = escapement;
  c_.Font.Assign(LabelLogFont(m_.LabelFont));
  c_.Font.Color = gfx::clBlue;
  c_.Brush.Style = gfx::bsClear;
  c_.TextOut(x, y, text);
}

void TSectionView::Label(const std::string& text, int x, int y) {
  // An earlier AxisText may have left the font turned, so it is set level for each label.
  m_.LabelFont.Escapement = 0;
  c_.Font.Assign(LabelLogFont(m_.LabelFont));
  c_.Font.Color = gfx::clBlack;
  c_.Brush.Style = gfx::bsClear;
  c_.TextOut(x, y, text);
}

// Measures the line, chooses a scale at which the whole section fits, and draws the axes,
// dimensions and crossing line names. The font set up here is the one AxisText and Label use
// afterwards, changing only its escapement.
void TSectionView::SetupSectionView() {
  const std::int32_t row = st_.SectionRow;
  const std::int32_t segs = RowSlot(row) ? std::clamp<std::int32_t>(m_.LineSegCount[row], 0, kFszSegmentCapacity) : 0;
  ld length = 0;
  // All slots are cleared, not just those in use, so that sums running past the line's last
  // segment add nothing from a line shown earlier.
  for (std::int32_t k = 0; k < kFszSegmentCapacity; ++k) st_.SectionSpans[k] = 0;
  for (std::int32_t k = 0; k < segs; ++k) {
    const TFszLineRec& l = m_.Line[row][k];
    float span = 0;
    if (l.Kind == kItemStraight) {
      const GeomPoint a = PointPlace(m_, l.StColumn), b = PointPlace(m_, l.EdColumn);
      span = static_cast<float>(std::hypot(static_cast<ld>(b.x) - a.x, static_cast<ld>(b.y) - a.y));
    } else {
      // Segments that are not straight enter the section with the length from ArcLength_Calc
      // rather than the straight distance between their ends.
      const GeomPoint a = PointPlace(m_, l.ArcSt), b = PointPlace(m_, l.ArcEd);
      span = ArcLength_Calc(a.x, a.y, l.CentreX, l.CentreY, b.x, b.y, l.Radius);
    }
    st_.SectionSpans[k] = span;
    length += span;
  }

  // Height range: the story, raised by set levels and heights along the row.
  const float h = StoryHeight();
  ld top = h;
  // Raises the top of the range to base + v and passes over unset values. A column level counts
  // from the floor, base 0, while a girder level counts from the story height: story 3.5 and level
  // 0.2 need 3.7.
  auto raise = [&](float v, ld base) {
    if (v < kNotSetAbove) top = std::max<ld>(top, base + v);
  };
  const std::int32_t members = RowSlot(row) ? std::clamp<std::int32_t>(m_.GBWMemberNum[row], 0, kFszSegmentCapacity) : 0;
  for (std::int32_t i = 0; i < members; ++i) {
    const TFszGBWRec& g = m_.GBW[row][i];
    // A segment's end is normally the next one's start, so only the last segment adds its end
    // node. The -1 used for the others is dropped by NodeSlot.
    std::int32_t nodes[2] = {DecodeNode(g.StColumn), i == members - 1 ? DecodeNode(g.EdColumn) : -1};
    for (std::int32_t n : nodes) {
      if (NodeSlot(n)) raise(m_.Column[n].BottomLevel, 0);
    }
    raise(g.TopLevelSt, h);
    raise(g.TopLevelEd, h);
    raise(g.WallHeightSt, h);
    raise(g.WallHeightEd, h);
  }

  // A line without length or a story without height would divide by zero below, so a millimetre
  // stands in.
  const ld l = length == 0 ? 0.001L : length;
  const ld mh = top == 0 ? 0.001L : top;
  // The smaller scale wins so that both directions fit with 40 pixels to spare. A section 10 by 4
  // in a box 800 by 600 gives 76 and 140, so 76 is used. The origin then centres it: x = 400 - 380
  // = 20, y = 300 + 152 = 452, the floor line.
  const ld sx = (width_ - 40) / l, sy = (height_ - 40) / mh;
  st_.SectionScale = static_cast<float>(std::min(sx, sy));
  st_.SectionOriginX = width_ / 2 - PlanRnd(l / 2 * st_.SectionScale);
  st_.SectionOriginY = PlanRnd(mh / 2 * st_.SectionScale) + height_ / 2;

  TLabelFont& f = m_.LabelFont;
  f.Height = 11;
  f.Width = 0;
  f.Escapement = 0;
  f.Orientation = 0;
  f.Weight = 0;
  f.Italic = f.Underline = f.StrikeOut = 0;
  f.CharSet = gfx::DEFAULT_CHARSET;
  f.OutPrecision = f.ClipPrecision = f.Quality = f.PitchAndFamily = 0;
  f.FaceName = "ＭＳゴシック";

  c_.Pen = gfx::TPen();
  c_.Pen.Color = kSectionAxisColour;
  c_.Brush.Color = kSectionAxisColour;
  c_.Brush.Style = gfx::bsSolid;
  const int floorY = st_.SectionOriginY;
  const int storyY = st_.SectionOriginY - PlanRnd(static_cast<ld>(h) * st_.SectionScale);
  c_.MoveTo(0, floorY);
  c_.LineTo(width_, floorY);
  c_.MoveTo(0, storyY);
  c_.LineTo(width_, storyY);
  c_.MoveTo(10, floorY);
  c_.LineTo(10, storyY);
  Dot(c_, 10, floorY);
  Dot(c_, 10, storyY);
  const std::string story = Millimetres(h);
  // Text turned by 900 runs upwards from its starting point, so it begins below the middle of the
  // story by 4 pixels a byte: 16 for "3500".
  AxisText(story, 5, st_.SectionOriginY - PlanRnd(static_cast<ld>(h) / 2 * st_.SectionScale) + 4 * Len(story), 900);

  auto nodeX = [&](std::int32_t k) { return PlanRnd(StartOf(k) * static_cast<ld>(st_.SectionScale)) + st_.SectionOriginX; };
  // There is one more node than there are segments, hence <=. The test of segs keeps an empty line
  // from reading segment -1 for the last node.
  for (std::int32_t k = 0; k <= segs && segs > 0; ++k) {
    const int x = nodeX(k);
    c_.Brush.Style = gfx::bsSolid;
    c_.MoveTo(x, 0);
    c_.LineTo(x, height_);
    const std::int32_t point = k < segs ? m_.Line[row][k].StColumn : m_.Line[row][segs - 1].EdColumn;
    std::string name = " ";
    bool found = false;
    // The node is labelled with the first other line, in row order, that has a segment starting or
    // ending at the same point. If there is none, the label stays a blank.
    for (std::int32_t r = 0; r < m_.LineCount && r < kFszLineCapacity && !found; ++r) {
      if (r == row) continue;
      for (std::int32_t s = 0; s < m_.LineSegCount[r] && s < kFszSegmentCapacity; ++s) {
        if (m_.Line[r][s].StColumn == point || m_.Line[r][s].EdColumn == point) {
          name = TrimBlanks(m_.LineNames[r].str());
          found = true;
          break;
        }
      }
    }
    AxisText(name, x - (4 * Len(name)) / 2, 2, 0);
    if (k < segs) {
      const int x1 = nodeX(k + 1), y = height_ - 5;
      // AxisText left the brush clear; the dots at the ends of the dimension line need it solid
      // again.
      c_.Brush.Color = kSectionAxisColour;
      c_.Brush.Style = gfx::bsSolid;
      c_.MoveTo(x, y);
      c_.LineTo(x1, y);
      Dot(c_, x, y);
      Dot(c_, x1, y);
      const std::string span = Millimetres(st_.SectionSpans[k]);
      AxisText(span, x + (x1 - x) / 2 - 3 * Len(span), height_ - 10, 0);
    }
  }
}

// With first = 0 this draws the closed rectangle 0-1-2-3-0. With first = 1 it draws 3-4-5-2, the
// sides and top of the strip above an opening, whose lower edge is already there from the first
// outline. That path has four points, so the fifth entry of its row is not read.
void TSectionView::Outline(const TSectionRect& r, int first, gfx::TColor colour) {
  c_.Pen = gfx::TPen();
  c_.Pen.Color = colour;
  std::vector<gfx::TPoint> points;
  const int order[2][5] = {{0, 1, 2, 3, 0}, {3, 4, 5, 2, 2}};
  const int n = first == 0 ? 5 : 4;
  for (int i = 0; i < n; ++i) points.push_back(Pixel(r.X[order[first][i]], r.Y[order[first][i]]));
  c_.Polyline(points);
}

// Floods the rectangle from a point two pixels inside its lower left corner. The border colour
// must be the one the outline was just drawn in, or the fill runs on past it.
void TSectionView::Fill(const TSectionRect& r, gfx::TColor brush, gfx::TColor border) {
  const ld s = st_.SectionScale;
  // In a rectangle two pixels wide or high, or less, the starting point would fall on or beyond
  // the far edge and the colour would flood the surroundings.
  if (PlanRnd((static_cast<ld>(r.X[1]) - r.X[0]) * s) <= 2 || PlanRnd((static_cast<ld>(r.Y[3]) - r.Y[0]) * s) <= 2) {
    return;
  }
  const gfx::TPoint p = Pixel(r.X[0], r.Y[0]);
  c_.Brush.Color = brush;
  c_.Brush.Style = gfx::bsSolid;
  c_.FloodFill(p.X + 2, p.Y - 2, border, gfx::fsBorder);
}

void TSectionView::DrawSectionColumn(const std::string& name, std::int32_t node, std::int32_t k) {
  if (name.empty()) return;
  const TSectionRect r = SectionColumnRect(node, k);
  // Blue separates this outline from black lines already on the canvas, at which a fill bordered
  // by black would stop. The black outline at the end covers the blue.
  Outline(r, 0, gfx::clBlue);
  // The sign of the node word still matters here, although the rectangle uses only the decoded
  // node: negative words are filled silver.
  Fill(r, node < 0 ? gfx::clSilver : ButtonFace(), gfx::clBlue);
  const ld s = st_.SectionScale;
  const ld mx = (static_cast<ld>(r.X[0]) + r.X[1]) / 2, my = (static_cast<ld>(r.Y[0]) + r.Y[3]) / 2;
  Label(name, PlanRnd(mx * s + st_.SectionOriginX) - 3 * Len(name), PlanRnd(st_.SectionOriginY - my * s) - 4);
  Outline(r, 0, gfx::clBlack);
}

// Label mode writes only the name, centred on the run near the top of the canvas; otherwise the
// girder is outlined and filled. Separate modes let the caller draw segment by segment but name
// the run once.
void TSectionView::DrawSectionGirder(const std::string& name, std::int32_t a, std::int32_t b, TSectionMode mode) {
  if (name.empty() || !RowSlot(st_.SectionRow) || a < 0 || a >= kFszSegmentCapacity) return;
  const TSectionRect r = SectionGirderRect(name, a, b);
  if (mode == TSectionMode::Label) {
    const ld mx = (static_cast<ld>(r.X[0]) + r.X[1]) / 2;
    Label(name, PlanRnd(mx * st_.SectionScale + st_.SectionOriginX) - 3 * Len(name), 2);
    return;
  }
  Outline(r, 0, gfx::clBlack);
  Fill(r, ButtonFace(), gfx::clBlack);
  if (m_.GBW[st_.SectionRow][a].StColumn < 0) {
    // The girder goes on from the previous segment: no edge between them.
    c_.Pen.Color = ButtonFace();
    const gfx::TPoint p0 = Pixel(r.X[0], r.Y[0]), p3 = Pixel(r.X[3], r.Y[3]);
    c_.MoveTo(p0.X, p0.Y);
    c_.LineTo(p3.X, p3.Y);
  }
}

void TSectionView::DrawSectionWall(const std::string& name, std::int32_t a, std::int32_t b, TSectionMode mode) {
  if (name.empty() || !RowSlot(st_.SectionRow) || a < 0 || a >= kFszSegmentCapacity) return;
  const TSectionRect r = SectionWallRect(a, b);
  const ld s = st_.SectionScale;
  if (mode == TSectionMode::Label) {
    const ld mx = (static_cast<ld>(r.X[0]) + r.X[1]) / 2;
    // The name goes two pixels below the wall's lower edge, outside the filled area.
    Label(name, PlanRnd(mx * s + st_.SectionOriginX) - 3 * Len(name), PlanRnd(st_.SectionOriginY - r.Y[0] * s) + 2);
    return;
  }
  Outline(r, 0, gfx::clBlack);
  Fill(r, kSectionWallFill, gfx::clBlack);
  // A negative start word means the wall continues from the previous segment, so its left edge is
  // painted over in the wall's own fill colour.
  if (m_.GBW[st_.SectionRow][a].StColumnW < 0) {
    c_.Pen.Color = kSectionWallFill;
    const gfx::TPoint p0 = Pixel(r.X[0], r.Y[0]), p3 = Pixel(r.X[3], r.Y[3]);
    c_.MoveTo(p0.X, p0.Y);
    c_.LineTo(p3.X, p3.Y);
  }
}

void TSectionView::DrawSectionOpenings(const std::string& name, std::int32_t a, std::int32_t b) {
  if (name.empty()) return;
  const ld s = st_.SectionScale;
  for (const TFixAllRec& f : m_.FixAllList) {
    if (f.Row != st_.SectionRow || f.Seg != a) continue;
    std::string label, girder;
    const TSectionRect r = SectionOpeningRect(a, b, f, &label, &girder);
    // Both outlines come before either fill, so that the line between opening and strip keeps the
    // two colours apart. They are blue for the fills and are drawn over in black once the labels
    // are written.
    Outline(r, 0, gfx::clBlue);
    Outline(r, 1, gfx::clBlue);
    Fill(r, st_.PlanColor, gfx::clBlue);
    // The strip above the opening (the girder's depth) is filled when it is
    // more than two pixels wide and high.
    if (PlanRnd((static_cast<ld>(r.X[5]) - r.X[4]) * s) > 2 && PlanRnd((static_cast<ld>(r.Y[5]) - r.Y[3]) * s) > 2) {
      const gfx::TPoint p = Pixel(r.X[3], r.Y[3]);
      c_.Brush.Color = ButtonFace();
      c_.Brush.Style = gfx::bsSolid;
      c_.FloodFill(p.X + 2, p.Y - 2, gfx::clBlue, gfx::fsBorder);
    }
    const ld mx = (static_cast<ld>(r.X[0]) + r.X[1]) / 2, my = (static_cast<ld>(r.Y[0]) + r.Y[2]) / 2;
    const int cx = PlanRnd(mx * s + st_.SectionOriginX);
    Label(label, cx - 3 * Len(label), PlanRnd(st_.SectionOriginY - my * s) - 4);
    // The girder's name hangs two pixels below the top of the strip, while the opening's own name
    // sits at the middle of the lower rectangle.
    if (!girder.empty()) Label(girder, cx - 3 * Len(girder), PlanRnd(st_.SectionOriginY - r.Y[4] * s) + 2);
    Outline(r, 0, gfx::clBlack);
    Outline(r, 1, gfx::clBlack);
  }
}

// Calls step with the first and last segment of each run along the row. FindSectionRun packs the
// two into one number, so 2005 becomes 2 and 5.
template <typename Step>
void TSectionView::WalkRuns(std::int32_t kind, Step step) {
  const std::int32_t row = st_.SectionRow;
  if (!RowSlot(row)) return;
  const std::int32_t count = std::clamp<std::int32_t>(m_.GBWMemberNum[row], 0, kFszSegmentCapacity);
  std::int32_t i = 0;
  for (std::int32_t runs = 0; i < count && runs < kMaxSectionRuns; ++runs) {
    const std::int32_t run = FindSectionRun(m_, kind, row, i);
    const std::int32_t first = run / 1000, last = run % 1000;
    step(first, last);
    // Goes on after the run's last segment, but by at least one segment, so the walk moves forward
    // even if a run ends before the segment it was asked for.
    i = std::max(i + 1, last + 1);
  }
}

// Wall names wait until all walls are drawn, so the fill of a neighbouring wall cannot cover them,
// and openings follow because they lie on the filled walls.
void TSectionView::DrawVerticalSection() {
  SetupSectionView();
  const std::int32_t row = st_.SectionRow;
  if (!RowSlot(row)) return;
  auto wallName = [&](std::int32_t s) { return TrimBlanks(m_.GBW[row][s].WName.str()); };
  auto girderName = [&](std::int32_t s) { return TrimBlanks(m_.GBW[row][s].Name.str()); };
  WalkRuns(kSectionWalls, [&](std::int32_t s, std::int32_t e) { DrawSectionWall(wallName(s), s, e, TSectionMode::Outline); });
  WalkRuns(kSectionWalls, [&](std::int32_t s, std::int32_t e) { DrawSectionWall(wallName(s), s, e, TSectionMode::Label); });
  WalkRuns(kSectionWalls, [&](std::int32_t s, std::int32_t e) { DrawSectionOpenings(wallName(s), s, e); });
  const std::int32_t count = std::clamp<std::int32_t>(m_.GBWMemberNum[row], 0, kFszSegmentCapacity);
  // Girders are drawn one segment at a time, so each follows its own end levels, but are named
  // once per run by the walk below.
  for (std::int32_t i = 0; i < count; ++i) DrawSectionGirder(girderName(i), i, i, TSectionMode::Outline);
  WalkRuns(kSectionGirderNames,
           [&](std::int32_t s, std::int32_t e) { DrawSectionGirder(girderName(s), s, e, TSectionMode::Label); });

  // Columns at the nodes along the line; none at the start of an arc.
  auto column = [&](std::int32_t node, std::int32_t k) {
    const std::int32_t i = DecodeNode(node);
    if (NodeSlot(i)) DrawSectionColumn(TrimBlanks(m_.Column[i].Name.str()), node, k);
  };
  for (std::int32_t i = 0; i < count; ++i) {
    const TFszGBWRec& g = m_.GBW[row][i];
    if (g.Kind == kItemStraight) {
      column(g.StColumn, i);
    } else if (g.Kind == kItemDeleted && i > 0) {
      column(m_.GBW[row][i - 1].EdColumn, i);
    }
  }
  // The loop covers only segment starts, so the line's last node is added here. Position count is
  // the sum of the spans before it, the line's far end.
  if (count > 0) {
    const TFszGBWRec& last = m_.GBW[row][count - 1];
    if (last.Kind == kItemDeleted || last.Kind == kItemStraight) column(last.EdColumn, count);
  }
}

}  // namespace vorn
