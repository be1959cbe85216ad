/*
 * Fits the building's vertical section into a paint box and paints it. CrossSectionBestRatio has
 * to run first: it stores the box size, scale and origin in the view state, and the drawing
 * functions read them back through v.Section(). DrawSectionMembersV then walks the floors and
 * hands their parts to DrawSectionPart, which fills and outlines a part and, for a wall, goes on
 * to its openings and slits. An opening's place travels to DrawSetFixtureV inside its row of
 * FixSizeList. The fills share one scratch outline, m.WorkMember, and its triangles, m.Triangles,
 * so a new fill replaces the one before.
 */
#include "composite/window/views/section_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/rounding.h"
#include "composite/composite_section_model.h"
#include "composite/opening_slit_texts.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/elevation_fixtures.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr std::int32_t kSlabKind = 4;
constexpr float kUnsetSpan = 1000.0f;     // an extent larger than this was never set
constexpr float kWholeWall = 4000.0f;     // a size text above this spans the wall
constexpr std::int32_t kShapeArchedHead = 14;
constexpr std::int32_t kShapeCircle = 15;

// Floors count from 1, so index 0 is refused like one past the end; the height is then 0.
ld StoryHeightAt(const TComplexModel& m, std::int32_t floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.StoryHeight.size()) return 0;
  return m.StoryHeight[static_cast<std::size_t>(floor)];
}

// Parts that are neither measured by the floor walks of CrossSectionBestRatio nor drawn by
// DrawSectionPart; both have to use the same test, or the scale would allow for parts that are not
// seen.
bool Skipped(const TSectionPartRec& p) { return p.Kind == kSlabKind || p.Name == kNodeMarkName; }

// An unknown floor gives a shared empty list, so loops over the result simply do not run and the
// returned reference stays valid.
const std::vector<TSectionPartRec>& PartsOf(const TComplexModel& m, std::int32_t floor) {
  static const std::vector<TSectionPartRec> kNone;
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return kNone;
  return m.SectionMembers[static_cast<std::size_t>(floor)];
}

const std::vector<TSectionPointRec>& SectionPointsOf(const TComplexModel& m, std::int32_t floor) {
  static const std::vector<TSectionPointRec> kNone;
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionPoints.size()) return kNone;
  return m.SectionPoints[static_cast<std::size_t>(floor)];
}

bool InRange(std::int32_t i, std::size_t size) { return i >= 0 && static_cast<std::size_t>(i) < size; }

gfx::TPoint Pixel(const TPlanTransform& t, float x, float y) { return {t.ToPixelX(x), t.ToPixelY(y)}; }

// The admission of a part to the horizontal extent by mode.
bool AdmittedToWidth(const TComplexModel& m, const TComplexViewState& v, const TSectionPartRec& p) {
  // This filter holds for the width alone. In the opening mode with RadioGroup1Index 0 the picked
  // wall sets the width, while the height still comes from the floor's other parts too.
  switch (m.EditMode) {
    case kComplexModeNone:
    case kComplexModeSlit: return true;
    case kComplexModeMashi: return p.Colour == kMarkPicked;
    case kComplexModeOpening:
      return p.Kind == kSectionWall && (v.RadioGroup1Index != 0 || p.Colour == kMarkPicked);
    default: return false;
  }
}

// An active part is filled and outlined in black, the others get a white outline without fill. The
// thickening mode also takes the supports of the floor above, which DrawSectionMembersV draws
// together with the current floor.
bool PartActive(const TComplexModel& m, const TComplexViewState& v, std::int32_t floor, const TSectionPartRec& p) {
  switch (m.EditMode) {
    case kComplexModeNone: return (v.N7Checked && floor == m.CurFloor) || v.N8Checked;
    case kComplexModeMashi:
      return p.Kind != kSectionWall &&
             (floor == m.CurFloor || (floor == m.CurFloor + 1 && p.Kind == kSectionSupport));
    case kComplexModeOpening:
      if (v.RadioGroup1Index == 0) return p.Colour == kMarkPicked;
      return v.RadioGroup1Index == 1 && floor == m.CurFloor && p.Kind == kSectionWall;
    case kComplexModeSlit:
      return p.Kind == kSectionWall &&
             ((v.RadioGroup1Index == 0 && floor == m.CurFloor) || v.RadioGroup1Index == 1);
    default: return false;
  }
}

// The size of an opening text in metres; 0 for a text that is no number.
ld SizeOf(const ShortString<6>& text) { return std::fabs(std::strtold(text.str().c_str(), nullptr)); }

}  // namespace

TFloorRange SectionFloorRange(const TComplexModel& m, TComplexViewState& v) {
  switch (m.EditMode) {
    case kComplexModeNone:
      if (v.N8Checked) return {1, m.FloorCount};
      // PartActive reads this flag: with neither N7 nor N8 set, mode 0 would have no active part
      // and show white outlines alone. This write is why the view state is not const here.
      v.N7Checked = true;
      return {m.CurFloor, m.CurFloor};
    case kComplexModeMashi:
    case kComplexModeOpening: return {m.CurFloor, m.CurFloor};
    case kComplexModeSlit:
      if (v.RadioGroup1Index == 0) return {m.CurFloor, m.CurFloor};
      if (v.RadioGroup1Index == 1) return {1, m.FloorCount};
      return {1, 1};
    default: return {1, 1};
  }
}

void CrossSectionBestRatio(const TComplexModel& m, TComplexViewState& v, int width, int height) {
  // The box size is kept before any early return, so the grid lines and opening names follow the
  // new box even when a bad index leaves the old scale standing.
  v.SectionBoxWidth = width;
  v.SectionBoxHeight = height;
  const TFloorRange range = SectionFloorRange(m, v);
  // The seeds lie beyond real coordinates. If no point is met, maxX - minX is -9999 - 9999 =
  // -19998, and the tests for a positive extent further down turn that into scale 0.
  ld minX = 9999, maxX = -9999, bottom = 9999, top = -9999;
  for (std::int32_t f = range.First; f <= range.Last; ++f) {
    const auto& points = SectionPointsOf(m, f);
    for (const TSectionPartRec& p : PartsOf(m, f)) {
      if (Skipped(p) || !AdmittedToWidth(m, v, p)) continue;
      for (std::int32_t i = p.FirstPoint; i < p.EndPoint; ++i) {
        if (!InRange(i, points.size())) {
          v.NotePaintMessage(m.EditMode == kComplexModeMashi ? "CrossSectionBestRatio/j" : "CrossSectionBestRatio/j.stnum");
          return;
        }
        minX = std::min<ld>(minX, points[static_cast<std::size_t>(i)].X);
        maxX = std::max<ld>(maxX, points[static_cast<std::size_t>(i)].X);
      }
    }
  }
  // Leaves a quarter of the width free on both sides: parts from 2 m to 6 m are shown as 1 m to 7
  // m. With nothing picked the width is negative and stays so.
  if (m.EditMode == kComplexModeMashi) {
    const ld quarter = (maxX - minX) / 4;
    minX -= quarter;
    maxX += quarter;
  }
  ld w = maxX - minX, h = 0;
  if (m.EditMode == kComplexModeMashi) {
    // The thickening mode takes its height from the current part alone, not from the picked parts
    // that set the width. An index outside the list returns before scale and origin are touched.
    const auto& parts = PartsOf(m, m.CurFloor);
    if (!InRange(m.CurSectionPart, parts.size())) {
      v.NotePaintMessage("CrossSectionBestRatio/vmemnum");
      return;
    }
    const TSectionPartRec& p = parts[static_cast<std::size_t>(m.CurSectionPart)];
    if (p.Name != kNodeMarkName) {
      const auto& points = SectionPointsOf(m, m.CurFloor);
      for (std::int32_t i = p.FirstPoint; i < p.EndPoint; ++i) {
        if (!InRange(i, points.size())) {
          v.NotePaintMessage("CrossSectionBestRatio/j");
          return;
        }
        bottom = std::min<ld>(bottom, points[static_cast<std::size_t>(i)].Y);
        top = std::max<ld>(top, points[static_cast<std::size_t>(i)].Y);
      }
      h = top - bottom;
      // A part without points leaves both seeds, so h is -19998 and its size gives it away; the
      // storey height measured up from the floor's base level is used instead.
      if (std::fabs(h) > kUnsetSpan) {
        // No point: the storey of the current floor.
        bottom = FloorBaseLevel(m, m.CurFloor);
        h = StoryHeightAt(m, m.CurFloor);
      }
    }
  } else {
    // A second walk over the same floors, because the height counts parts that AdmittedToWidth
    // kept out of the width.
    for (std::int32_t f = range.First; f <= range.Last; ++f) {
      const auto& points = SectionPointsOf(m, f);
      for (const TSectionPartRec& p : PartsOf(m, f)) {
        if (Skipped(p)) continue;
        for (std::int32_t i = p.FirstPoint; i < p.EndPoint; ++i) {
          if (!InRange(i, points.size())) {
            v.NotePaintMessage("CrossSectionBestRatio/j.stnum");
            return;
          }
          bottom = std::min<ld>(bottom, points[static_cast<std::size_t>(i)].Y);
          top = std::max<ld>(top, points[static_cast<std::size_t>(i)].Y);
        }
      }
      if (std::fabs(top) > kUnsetSpan) top = StoryHeightAt(m, f);
    }
    // Nothing in range: no extent, scale 0 (the view shows its lines only).
    h = std::fabs(bottom) > kUnsetSpan ? 0 : top - bottom;
  }
  // Coordinates are in metres and the scale in pixels per millimetre, hence the 1000. The 80 and
  // 60 pixels taken off leave 40 at either side and 30 above and below. An extent of zero or less
  // gives 0 rather than a division by it.
  const float sx = w > 0 ? static_cast<float>((width - 80) / (w * 1000.0L)) : 0.0f;
  const float sy = h > 0 ? static_cast<float>((height - 60) / (h * 1000.0L)) : 0.0f;
  // One scale serves both directions so that shapes keep their proportions; the smaller one fits
  // both. A box of 880 x 660 with 10 m x 4 m gives 800 / 10000 = 0.08 and 600 / 4000 = 0.15, so
  // 0.08 is taken.
  v.SectionPixPerMm = std::min(sx, sy);
  const ld s = static_cast<ld>(v.SectionPixPerMm) * 1000.0L;
  // Puts the middle of the extent on the middle of the box. With the scale 0.08, s is 80 pixels
  // per metre; for minX 2 m and w 10 m the origin is 440 - (5 + 2) * 80 = -120. Y has the opposite
  // sign because pixels count downwards while levels count upwards. At scale 0 the origin is the
  // box centre.
  v.SectionOriginX = width / 2 - PlanRnd((w / 2 + (w > 0 ? minX : 0)) * s);
  v.SectionOriginY = height / 2 + PlanRnd((h / 2 + (h > 0 ? bottom : 0)) * s);
}

void DrawSectionGridV(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  const TPlanTransform t = v.Section();
  c.Pen.Color = gfx::clBlue;
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmCopy;
  c.Brush.Color = kComplexBackColour;
  c.Brush.Style = gfx::bsSolid;
  // The levels of all floors are drawn, whatever floors the scale was fitted to; the upright lines
  // below belong to the current floor alone.
  for (std::int32_t k = 1; k <= m.FloorCount; ++k) {
    const int y = t.ToPixelY(FloorTopLevel(m, k));  // each SL, as the level ruler
    c.MoveTo(0, y);
    c.LineTo(v.SectionBoxWidth, y);
  }
  if (m.CurFloor >= 1 && static_cast<std::size_t>(m.CurFloor) < m.SectionGridMarks.size()) {
    for (const TGirderRunRec& g : m.SectionGridMarks[static_cast<std::size_t>(m.CurFloor)]) {
      // A mark without a tag gets no line.
      if (g.Tag.str().empty()) continue;
      const int x = t.ToPixelX(g.Position);
      c.MoveTo(x, 0);
      c.LineTo(x, v.SectionBoxHeight);
    }
  }
}

void DrawSectionMembersV(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v) {
  // Lines drawn first are covered by the fills that follow. In the thickening mode they are drawn
  // after the parts instead, so that they stay visible across them.
  if (m.EditMode != kComplexModeMashi) DrawSectionGridV(c, m, v);
  std::vector<std::int32_t> floors;
  if (m.SectionAllFloors) {
    for (std::int32_t f = 1; f <= m.FloorCount; ++f) floors.push_back(f);
  } else {
    floors.push_back(m.CurFloor);
    // The floor above comes along so that the supports standing on the current floor's girders can
    // be seen; the top floor has none above it.
    if (m.CurFloor < m.FloorCount) floors.push_back(m.CurFloor + 1);
  }
  // Later parts paint over earlier ones, so the three passes below set what lies in front. The
  // crossed test is made first in each pass, so a crossed girder is not drawn again in the girder
  // pass.
  const auto crossed = [](const TSectionPartRec& p) {
    return p.Code == kSectionCrossGirder || p.Code == kSectionCrossWall;
  };
  for (const std::int32_t f : floors) {
    const std::int32_t n = static_cast<std::int32_t>(PartsOf(m, f).size());
    for (std::int32_t i = 0; i < n; ++i) {
      if (crossed(PartsOf(m, f)[static_cast<std::size_t>(i)])) DrawSectionPart(c, m, v, f, i);
    }
    for (std::int32_t i = 0; i < n; ++i) {
      const TSectionPartRec& p = PartsOf(m, f)[static_cast<std::size_t>(i)];
      if (!crossed(p) && p.Kind == kSectionGirder) DrawSectionPart(c, m, v, f, i);
    }
    for (std::int32_t i = 0; i < n; ++i) {
      const TSectionPartRec& p = PartsOf(m, f)[static_cast<std::size_t>(i)];
      if (!crossed(p) && p.Kind != kSectionGirder) DrawSectionPart(c, m, v, f, i);
    }
    // The floor above is inactive here and has white outlines, which would cover the current
    // floor's black ones along a shared edge. With floors 3 and 4 the order is 3, 3 again, 4, 3
    // again, so the current floor ends on top.
    if (m.EditMode == kComplexModeSlit && v.RadioGroup1Index == 0) {
      const std::int32_t cur = static_cast<std::int32_t>(PartsOf(m, m.CurFloor).size());
      for (std::int32_t i = 0; i < cur; ++i) DrawSectionPart(c, m, v, m.CurFloor, i);
    }
  }
  if (m.EditMode == kComplexModeMashi) DrawSectionGridV(c, m, v);
}

// The fill comes from the part's own Colour, so a change of highlight has to be written there
// before this is called.
void DrawUniPartV(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t which) {
  if (which == 1) DrawSectionPart(c, m, v, m.ViewFloor, v.SectionPartIndex);
  if (which == 0) DrawSectionPart(c, m, v, v.PrevSectionFloor, v.PrevSectionPart);
}

void DrawSectionPart(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t floor, std::int32_t index) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size() ||
      !InRange(index, m.SectionMembers[static_cast<std::size_t>(floor)].size())) {
    v.NotePaintMessage("DrawUniPartV/objpt");
    return;
  }
  // Held by reference because the colour set further down is meant to stay in the model.
  TSectionPartRec& part = m.SectionMembers[static_cast<std::size_t>(floor)][static_cast<std::size_t>(index)];
  if (Skipped(part)) return;
  const TPlanTransform t = v.Section();
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Style = gfx::psSolid;
  const bool active = PartActive(m, v, floor, part);
  const auto& points = SectionPointsOf(m, floor);
  if (!InRange(part.FirstPoint, points.size())) {
    v.NotePaintMessage("DrawUniPartV/vertpt/stnum");
    return;
  }
  std::vector<TWorkPoint> outline;
  std::vector<GeomPoint> wallPart;
  // Here a bad index ends the gathering and the part is drawn from the points found so far, while
  // a bad first point above gives up the part.
  for (std::int32_t i = part.FirstPoint; i < part.EndPoint; ++i) {
    if (!InRange(i, points.size())) {
      v.NotePaintMessage("DrawUniPartV/vertpt/j");
      break;
    }
    const TSectionPointRec& p = points[static_cast<std::size_t>(i)];
    outline.push_back(TWorkPoint{p.X, p.Y});
    wallPart.push_back(GeomPoint{p.X, p.Y});
  }
  if (active) {
    const bool worked = (m.EditMode == kComplexModeMashi && part.Kind == kSectionGirder) ||
                        ((m.EditMode == kComplexModeOpening || m.EditMode == kComplexModeSlit) &&
                         part.Kind == kSectionWall);
    // A picked part keeps its colour; the other parts that can be edited in this mode take the
    // working colour, which stays in the part after drawing.
    if (worked && part.Colour != kMarkPicked) part.Colour = kMarkWorkedOn;
    m.WorkMember = TWorkMember{};
    m.WorkMember.Points = outline;
    // The limit cuts the fill only; the outline below still runs through all the points gathered.
    if (m.WorkMember.Points.size() > static_cast<std::size_t>(kWorkMemberPoints)) {
      m.WorkMember.Points.resize(kWorkMemberPoints);
    }
    TriangulateOutline(m, 0, kOutlineFromWorkMember);
    FillTriangles(c, m, t, part.Colour);
  }
  // Has to follow the fill, because FillTriangles leaves the pen in the part's fill colour.
  c.Pen.Color = active ? gfx::clBlack : gfx::clWhite;
  c.Pen.Style = gfx::psSolid;
  if (!outline.empty()) {
    std::vector<gfx::TPoint> line;
    for (const TWorkPoint& p : outline) line.push_back(Pixel(t, p.X, p.Y));
    // The first point is repeated to close the line. The test for an empty outline comes before
    // it, since front() on an empty vector is undefined.
    line.push_back(line.front());
    c.Polyline(line);
  }
  if (part.Kind != kSectionWall) return;
  if (static_cast<std::size_t>(floor) < m.Data.FloorFixes.size()) {
    GeomPoint wallStart{}, wallEnd{};
    WallLineEnds(m, floor, part.LineId, part.Segment, part.SegmentCount, wallStart, wallEnd);
    auto& fixes = m.Data.FloorFixes[static_cast<std::size_t>(floor)];
    for (TFixAllRec& fix : fixes) {
      if (fix.Row != part.LineId || fix.Seg != part.Segment) continue;
      std::string name = fix.Name.str();
      // From 100 up, the hundreds of PosCode tell how many characters to cut from the end of the
      // name before the size is looked up: 203 cuts two, so "AW1xy" is sought as "AW1". The
      // minimum keeps a short name from being cut below empty.
      if (fix.PosCode >= 100) name = name.substr(0, name.size() - std::min<std::size_t>(name.size(), fix.PosCode / 100));
      const std::int32_t row = FindFixSize(m, name);
      if (row == kNoFixSize) continue;
      // A ResetValue above 9000 sends the fixture through CalcFixturePlanPos before its pair is
      // read below; a smaller one is used as it stands.
      if (fix.ResetValue > 9000.0f) CalcFixturePlanPos(m, wallPart, wallStart, fix);
      TFixSizeRec& size = m.Data.FixSizeList[static_cast<std::size_t>(row)];
      // HalfWidth and HalfHeight carry the place of this fixture here, not half its size. Fixtures
      // of the same size share the row, so the drawing has to follow at once, before the next one
      // overwrites the pair.
      size.HalfWidth = fix.ResetValue;
      size.HalfHeight = fix.Value32;
      DrawSetFixtureV(c, m, v, floor, index, row);
    }
  }
  if (m.EditMode == kComplexModeSlit && static_cast<std::size_t>(floor) < m.Data.FloorSlits.size()) {
    for (const TRegSlitRec& s : m.Data.FloorSlits[static_cast<std::size_t>(floor)]) {
      if (s.SlitLineIndex != part.LineId || s.SlitFirstSegment != part.Segment) continue;
      v.SlitPosCode = s.SlitPosition;
      DrawSlitV(c, v, 0, s.SlitStartX, s.SlitStartY, s.SlitEndX, s.SlitEndY);
    }
  }
}

void DrawSetFixtureV(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t floor, std::int32_t part,
                     std::int32_t row) {
  // In the thickening mode this stays false, so openings there are outlined in white and not cut
  // out.
  bool active = false;
  switch (m.EditMode) {
    case kComplexModeNone: active = (v.N7Checked && floor == m.CurFloor) || v.N8Checked; break;
    case kComplexModeOpening: active = floor == m.CurFloor; break;
    case kComplexModeSlit: active = (v.RadioGroup1Index == 0 && floor == m.CurFloor) || v.RadioGroup1Index == 1; break;
    default: break;
  }
  if (!InRange(row, m.Data.FixSizeList.size())) {
    v.NotePaintMessage("DrawSetFixtureV/fx");
    return;
  }
  // Works on a copy: the outline fitted to the wall below must not get into the shared size list,
  // where it would change the same opening in other walls.
  TFixSizeRec size = m.Data.FixSizeList[static_cast<std::size_t>(row)];
  const float px = size.HalfWidth, py = size.HalfHeight;
  const ld w = SizeOf(size.SizeA);
  // A circle has one size, so SizeB is not read for it.
  const ld h = size.ShapeCode == kShapeCircle ? w : SizeOf(size.SizeB);
  if (w > kWholeWall || h > kWholeWall) {
    const auto& parts = PartsOf(m, floor);
    if (!InRange(part, parts.size())) {
      v.NotePaintMessage("DrawSetFixtureV/objpt");
      return;
    }
    const TSectionPartRec& p = parts[static_cast<std::size_t>(part)];
    const auto& points = SectionPointsOf(m, floor);
    ld minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
    for (std::int32_t i = p.FirstPoint; i < p.EndPoint; ++i) {
      if (!InRange(i, points.size())) {
        v.NotePaintMessage("DrawSetFixtureV/j");
        break;
      }
      minX = std::min<ld>(minX, points[static_cast<std::size_t>(i)].X);
      maxX = std::max<ld>(maxX, points[static_cast<std::size_t>(i)].X);
      minY = std::min<ld>(minY, points[static_cast<std::size_t>(i)].Y);
      maxY = std::max<ld>(maxY, points[static_cast<std::size_t>(i)].Y);
    }
    if (w > kWholeWall) {
      const float half = static_cast<float>((maxX - minX) / 2);
      // Both arrays go round the corners in the same order, so they must be changed together. For
      // a wall from 2 m to 8 m half is 3, and with px at 5 the corners fall on 2, 2, 8, 8.
      const float xs[4] = {-half, -half, half, half};
      std::copy(xs, xs + 4, size.OutlineX);
    }
    if (h > kWholeWall) {
      const float half = static_cast<float>((maxY - minY) / 2);
      const float ys[4] = {-half, half, half, -half};
      std::copy(ys, ys + 4, size.OutlineY);
    }
  }
  const gfx::TColor edge = active ? gfx::clBlack : gfx::clWhite;
  if (size.ShapeCode == kShapeArchedHead || size.ShapeCode == kShapeCircle) {
    c.Pen.Color = kComplexBackColour;
    c.Brush.Color = kComplexBackColour;
    c.Brush.Style = gfx::bsSolid;
    DrawFixSizeArc(c, v, size, px, py);
  }
  if (size.ShapeCode != kShapeCircle) {
    // The count comes from the model and is held to 0 to 8 before it indexes the outline arrays.
    const std::int32_t n = std::clamp<std::int32_t>(size.OutlinePointCount, 0, 8);
    std::vector<TWorkPoint> placed;
    for (std::int32_t k = 0; k < n; ++k) {
      // The outline's Y counts downwards from the placement point: with py 2 and an OutlineY of -1
      // the point lies at level 3.
      placed.push_back(TWorkPoint{static_cast<float>(static_cast<ld>(px) + size.OutlineX[k]),
                                  static_cast<float>(static_cast<ld>(py) - size.OutlineY[k])});
    }
    // Painting the background colour over the wall's fill is what makes the hole, so the wall has
    // to be drawn before its openings.
    if (active) {
      m.WorkMember = TWorkMember{};
      m.WorkMember.Points = placed;
      TriangulateOutline(m, 0, kOutlineFromWorkMember);
      FillTriangles(c, m, v.Section(), kComplexBackColour);
    }
    c.Pen.Color = edge;
    c.Pen.Style = gfx::psSolid;
    c.Pen.Mode = gfx::pmCopy;
    // An arched head with four points gets the edges 0-1, 1-2 and 2-3; the closing edge 3-0 is
    // left out, as the arc takes its place.
    const std::size_t edges = size.ShapeCode == kShapeArchedHead ? std::min<std::size_t>(3, placed.size()) : placed.size();
    const TPlanTransform t = v.Section();
    for (std::size_t k = 0; k < edges && placed.size() > 1; ++k) {
      const gfx::TPoint a = Pixel(t, placed[k].X, placed[k].Y);
      const gfx::TPoint b = Pixel(t, placed[(k + 1) % placed.size()].X, placed[(k + 1) % placed.size()].Y);
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  }
  if (m.EditMode == kComplexModeOpening && floor == m.CurFloor) {
    WriteElevationName(c, v, size.SizeName.str(), px, gfx::clBlack);
  }
}

}  // namespace vorn
