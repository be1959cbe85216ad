/*
 * Finds the wall part under a point of the elevation, keeps its highlight in step with the plan,
 * and previews an opening on it. Both previews run the same way: SnapElevationPos sets ViewCursorX
 * and ViewCursorY, PickElevationWall sets the current part and its box, and the outline is drawn
 * in inverting mode from these. PreviewPosX and PreviewPosY remember where the last outline went,
 * so that drawing it there again removes it. ListBox1Tag selects whether the old outline, the new
 * one or both are drawn, and falls back to 0 after each preview.
 */
#include "composite/window/edit/wall_pick.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "composite/opening_slit_texts.h"
#include "composite/outline_geometry.h"
#include "composite/window/edit/elevation_openings.h"
#include "composite/window/views/elevation_fixtures.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "composite/window/views/section_view.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kRayLength = 300.0f;
// PrevSectionFloor and the free opening sizes count as not set from this value up. GroupMarker is
// compared with the same limit.
constexpr float kUnsetFrom = 9000.0f;
// A catalogue size above this limit is fitted to the picked wall's box instead of being used as a
// size.
constexpr ld kWholeWall = 4000.0L;
constexpr ld kTwoPi = 6.28318530717958647692L;

bool InRange(std::int32_t i, std::size_t size) { return i >= 0 && static_cast<std::size_t>(i) < size; }

// Floors count from 1, so entry 0 is not handed out. Callers must expect null for a floor without
// a list.
std::vector<TSectionPartRec>* PartsOf(TComplexModel& m, std::int32_t floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return nullptr;
  return &m.SectionMembers[static_cast<std::size_t>(floor)];
}

// The plan member loses its highlight: plain ones are drawn once in the
// background colour over their yellow, with their line grey again.
void Unhighlight(gfx::TCanvas* plan, TComplexModel& m, TComplexViewState& v, std::int32_t index) {
  // The index must be valid on CurFloor, as it is not checked here. The drawing goes by
  // ColourMark, so the mark is set before each call: first the background colour, then 0 for the
  // final drawing. Members with a GroupMarker of 9000 or more skip the background pass and get
  // kMarkGrouped.
  TComplexRec& r = m.MembersOf(m.CurFloor)[static_cast<std::size_t>(index)];
  if (r.GroupMarker < kUnsetFrom) {
    r.ColourMark = kComplexBackColour;
    if (plan) {
      DrawPlanMember(*plan, m, v, m.CurFloor, index);
      DrawSameLine(*plan, m, v, kRefLineColour);
    }
    r.ColourMark = 0;
  } else {
    r.ColourMark = kMarkGrouped;
  }
  if (plan) DrawPlanMember(*plan, m, v, m.CurFloor, index);
}

// Reads the leading number and drops its sign: "-600" gives 600, and text that does not begin with
// a number gives 0.
ld SizeOf(const ShortString<6>& text) { return std::fabs(std::strtold(text.str().c_str(), nullptr)); }

}  // namespace

void PickElevationWall(gfx::TCanvas* section, gfx::TCanvas* plan, TComplexModel& m, TComplexViewState& v, float x,
                       float y) {
  // These defaults serve the modes not named below: floor 1 alone is searched, and a hit sets the
  // part and its box without any highlighting.
  std::int32_t first = 1, last = 1;
  bool highlight = false;
  if (m.EditMode == kComplexModeOpening) {
    first = last = m.ViewFloor = m.CurFloor;
    highlight = v.RadioGroup1Index == 1;
  } else if (m.EditMode == kComplexModeSlit && v.RadioGroup1Index == 0) {
    first = last = m.ViewFloor = m.CurFloor;
    highlight = true;
  } else if (m.EditMode == kComplexModeSlit && v.RadioGroup1Index == 1) {
    // Here the search covers all floors, and ViewFloor changes on a hit alone. The single-floor
    // cases set it to CurFloor beforehand.
    last = m.FloorCount;
    highlight = true;
  }
  bool hit = false;
  // The first hit ends both loops, so the lowest floor and the earliest part win. Without a hit,
  // the part and box of the previous pick stay in place.
  for (std::int32_t f = first; f <= last && !hit; ++f) {
    std::vector<TSectionPartRec>* parts = PartsOf(m, f);
    if (!parts) continue;
    const auto& points = m.SectionPoints[static_cast<std::size_t>(f)];
    for (std::size_t i = 0; i < parts->size() && !hit; ++i) {
      const TSectionPartRec& p = (*parts)[i];
      if (p.Colour != kMarkWorkedOn && p.Colour != kMarkPicked) continue;
      // EndPoint is one past the last point: 8 and 12 stand for points 8 to 11. At least three are
      // needed because the box is taken from the first and third.
      if (!InRange(p.FirstPoint, points.size()) || !InRange(p.EndPoint - 1, points.size()) || p.EndPoint - p.FirstPoint < 3) {
        continue;
      }
      // TestOutline is shared model state: the VE point move reads its rectangle from the same
      // field, so a pick replaces whatever was there.
      m.TestOutline.clear();
      for (std::int32_t k = p.FirstPoint; k < p.EndPoint; ++k) {
        m.TestOutline.push_back(GeomPoint{points[static_cast<std::size_t>(k)].X, points[static_cast<std::size_t>(k)].Y});
      }
      m.OutlineTestMode = 0;
      if (!PointInOutline(m, kRayLength, y, x)) continue;
      hit = true;
      const TSectionPointRec& p0 = points[static_cast<std::size_t>(p.FirstPoint)];
      const TSectionPointRec& p2 = points[static_cast<std::size_t>(p.FirstPoint + 2)];
      // The first and third points are opposite corners, and the Y values are crossed over: points
      // (1, 3) and (5, 0) give X1 = 1, Y1 = 0, X2 = 5, Y2 = 3.
      v.WallBoxX1 = p0.X;
      v.WallBoxY1 = p2.Y;
      v.WallBoxX2 = p2.X;
      v.WallBoxY2 = p0.Y;
      m.ViewFloor = f;
      v.SectionPartIndex = static_cast<std::int32_t>(i);
    }
  }
  if (!highlight) return;
  // Part indexes restart on each floor, so the floor has to match as well.
  const bool samePart = v.PrevSectionFloor == m.ViewFloor && v.PrevSectionPart == v.SectionPartIndex;
  // The old part goes back to kMarkWorkedOn, which keeps it pickable in the search above.
  // PrevSectionFloor and PrevSectionPart still name it here and are overwritten at the very end.
  if (v.PrevSectionFloor < kUnsetFrom && !samePart) {
    std::vector<TSectionPartRec>* prev = PartsOf(m, v.PrevSectionFloor);
    if (prev && InRange(v.PrevSectionPart, prev->size())) {
      (*prev)[static_cast<std::size_t>(v.PrevSectionPart)].Colour = kMarkWorkedOn;
      if (m.EditMode != kComplexModeOpening && section) DrawUniPartV(*section, m, v, 0);
    }
  }
  if (!samePart) {
    std::vector<TSectionPartRec>* parts = PartsOf(m, m.ViewFloor);
    if (!parts || !InRange(v.SectionPartIndex, parts->size())) return;
    (*parts)[static_cast<std::size_t>(v.SectionPartIndex)].Colour = kMarkPicked;
    if (m.EditMode == kComplexModeOpening) {
      // Tag 1 makes the next preview draw just the new outline. After a full repaint the old one
      // is gone, and inverting it again would bring it back.
      v.ListBox1Tag = 1;
      if (m.Host) m.Host->Repaint(TComplexView::Section);
    } else if (section) {
      DrawUniPartV(*section, m, v, 1);
    }
    if (v.ShowComplexDataGrid) v.ShowComplexDataGrid();
    // The floor, the part list and the index are checked afresh after the callback, so nothing
    // below relies on it having left them alone.
    if (m.ViewFloor < 1 || m.ViewFloor > m.FloorCount) m.ViewFloor = m.CurFloor;
    parts = PartsOf(m, m.ViewFloor);
    if (!parts) return;
    // Index 0 is merely a fallback. The check for an empty list must still come before it is used.
    if (!InRange(v.SectionPartIndex, parts->size())) v.SectionPartIndex = 0;
    if (parts->empty()) return;
    const std::int32_t found = PlanMemberOfPart(m, m.ViewFloor, (*parts)[static_cast<std::size_t>(v.SectionPartIndex)]);
    if (found >= 0) {
      if (InRange(m.SelectedMember, m.MembersOf(m.CurFloor).size())) Unhighlight(plan, m, v, m.SelectedMember);
      m.SelectedMember = found;
      // The mark goes on the plan of CurFloor, so a part found on another floor is selected
      // without being coloured there.
      if (m.ViewFloor == m.CurFloor) {
        m.MembersOf(m.CurFloor)[static_cast<std::size_t>(found)].ColourMark = kMarkPicked;
        if (plan) DrawPlanMember(*plan, m, v, m.CurFloor, found);
      }
    }
  }
  v.PrevSectionFloor = m.ViewFloor;
  v.PrevSectionPart = v.SectionPartIndex;
}

// Two member shapes are handled: a straight one is followed along its first edge, an arc by the
// angle the distance covers. The distance is not limited to the member's length, so a point beyond
// the end is possible.
bool WallPosToPlan(const TComplexModel& m, const TComplexViewState& v, float along, GeomPoint& plan) {
  const std::int32_t floor = m.ViewFloor;
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return false;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  if (!InRange(v.SectionPartIndex, parts.size())) return false;
  const auto& members = m.MembersOf(floor);
  if (members.empty()) return false;
  std::int32_t index = PlanMemberOfPart(m, floor, parts[static_cast<std::size_t>(v.SectionPartIndex)]);
  if (index < 0) index = 0;  // as the first member
  const TComplexRec& r = members[static_cast<std::size_t>(index)];
  const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, floor, r);
  const std::vector<const TComplexPtRec*> corners = MemberCorners(vertices);
  if (r.ShapeCode == 0 && corners.size() >= 2) {
    const ld dx = static_cast<ld>(corners[1]->X) - corners[0]->X, dy = static_cast<ld>(corners[1]->Y) - corners[0]->Y;
    // Corners (0, 0) and (6, 8) give a length of 10, so 5 m along is the point (3, 4). Two equal
    // corners would divide by zero and are refused.
    const ld len = std::hypot(dx, dy);
    if (len == 0) return false;
    plan = GeomPoint{static_cast<float>(corners[0]->X + dx * along / len),
                     static_cast<float>(corners[0]->Y + dy * along / len)};
    return true;
  }
  if (r.ShapeCode == 2 && corners.size() >= 3) {
    GeomPoint s{}, e{};
    if (!WallLineEnds(m, floor, r.Index, r.FirstSeg, r.SegCount, s, e)) return false;
    const auto& segs = m.SegmentsOf(floor);
    std::size_t entry = 0;
    while (entry < segs.size() && segs[entry].Row != r.Index) ++entry;
    const TComplexGLRec& line = segs[entry];
    const ld radius = std::fabs(static_cast<ld>(line.ArcRadius));
    if (radius == 0) return false;
    // The reference point lies on the +X side of the centre, so the start angle is measured from
    // that axis, as a fraction of a full turn.
    const ld a0 = ArcAngleRatio(static_cast<float>(line.ArcCentreX + radius), line.ArcCentreY, line.ArcCentreX,
                                line.ArcCentreY, s.x, s.y, static_cast<float>(radius));
    // Distance becomes turns through the circumference: at radius 5, 7.854 m adds about 0.25, a
    // quarter turn.
    const ld q = a0 + along / (radius * kTwoPi);
    // The angle is measured on the line's radius, but the point is placed on the larger corner
    // radius: with a line at 5 and corners at 5.1 and 4.9, it lies 5.1 from the centre.
    const ld outer = std::max(std::fabs(static_cast<ld>(corners[0]->ArcRadius)), std::fabs(static_cast<ld>(corners[2]->ArcRadius)));
    plan = GeomPoint{static_cast<float>(line.ArcCentreX + outer * std::cos(kTwoPi * q)),
                     static_cast<float>(line.ArcCentreY + outer * std::sin(kTwoPi * q))};
    return true;
  }
  return false;
}

// The snap must come first, because the pick uses the cursor position it leaves, and the box is
// copied after the pick so that it belongs to the wall now under the cursor.
void DrawFixtureV(gfx::TCanvas& section, gfx::TCanvas* plan, TComplexModel& m, TComplexViewState& v, int x, int y) {
  if (!SnapElevationPos(m, v, x, y)) {
    m.Tell(kElevationScaleMessage);
    return;
  }
  PickElevationWall(&section, plan, m, v, v.ViewCursorX, v.ViewCursorY);
  const float x0 = v.WallBoxX1, y0 = v.WallBoxY1, x1 = v.WallBoxX2, y1 = v.WallBoxY2;
  if (!InRange(m.ChosenOpening, m.Data.FixSizeList.size())) {
    m.Tell("DrawFixtureV/fxobj");
    return;
  }
  // A reference into the catalogue list: an outline fitted to the wall below stays in that row.
  TFixSizeRec& row = m.Data.FixSizeList[static_cast<std::size_t>(m.ChosenOpening)];
  const ld w = SizeOf(row.SizeA);
  // For ShapeCode 15, SizeA serves for both directions and SizeB is not read.
  const ld h = row.ShapeCode == 15 ? w : SizeOf(row.SizeB);
  if (w > kWholeWall) {
    // The outline is relative to the drawing position: a box from x = 2 to 8 gives -3 to 3.
    const float half = static_cast<float>((static_cast<ld>(x1) - x0) / 2);
    const float xs[4] = {-half, -half, half, half};
    std::copy(xs, xs + 4, row.OutlineX);
    row.MinX = -half;
    row.MaxX = half;
    row.MinY = static_cast<float>(-h / 2);
    row.MaxY = static_cast<float>(h / 2);
  }
  if (h > kWholeWall) {
    const float half = static_cast<float>((static_cast<ld>(y1) - y0) / 2);
    const float ys[4] = {-half, half, half, -half};
    std::copy(ys, ys + 4, row.OutlineY);
    row.MinX = static_cast<float>(-w / 2);
    row.MaxX = static_cast<float>(w / 2);
    row.MinY = -half;
    row.MaxY = half;
  }
  // Inverting a second time restores the pixels, so an outline is removed by drawing the same
  // shape at the same place.
  section.Pen.Mode = gfx::pmNot;
  section.Pen.Style = gfx::psSolid;
  section.Pen.Color = gfx::clBlack;
  section.Brush.Style = gfx::bsClear;
  const std::int32_t tag = v.ListBox1Tag;
  // Tag 0 removes the old outline and draws the new one, 2 and 3 just remove, and 1 just draws.
  if (tag == 0 || tag == 2 || tag == 3) DrawFixSizeOutline(section, v, row, v.PreviewPosX, v.PreviewPosY);
  if (tag == 0 || tag == 1) DrawFixSizeOutline(section, v, row, v.ViewCursorX, v.ViewCursorY);
  v.PreviewPosX = v.ViewCursorX;
  v.PreviewPosY = v.ViewCursorY;
  // The canvas is the caller's, and whatever is drawn next would be inverted if the mode stayed at
  // pmNot.
  section.Pen.Mode = gfx::pmCopy;
  v.ListBox1Tag = 0;
  if (plan) ShowElevationPosOnPlan(*plan, m, v, v.ViewCursorX);
}

// Call this just once while an outline is showing: the preview state is not changed, so a second
// call would draw the outline again.
void EraseFixtureV(gfx::TCanvas& section, const TComplexModel& m, TComplexViewState& v) {
  const TFixSizeRec& shown = InRange(m.ChosenOpening, m.Data.FixSizeList.size())
                                 ? m.Data.FixSizeList[static_cast<std::size_t>(m.ChosenOpening)]
                                 : v.ShownFixSize;
  section.Pen.Mode = gfx::pmNot;
  section.Pen.Style = gfx::psSolid;
  section.Pen.Color = gfx::clBlack;
  section.Brush.Style = gfx::bsClear;
  DrawFixSizeOutline(section, v, shown, v.PreviewPosX, v.PreviewPosY);
  section.Pen.Mode = gfx::pmCopy;
}

bool ElevationPixelToPos(gfx::TCanvas& section, TComplexModel& m, TComplexViewState& v, int x, int y) {
  if (!SnapElevationPos(m, v, x, y)) {
    m.Tell(kElevationScaleMessage);
    return false;
  }
  // No plan canvas is passed, so nothing is drawn on the plan, though the pick can still change
  // the selected member.
  PickElevationWall(&section, nullptr, m, v, v.ViewCursorX, v.ViewCursorY);
  const ld x0 = v.WallBoxX1, y0 = v.WallBoxY1, cx0 = v.ViewCursorX, cy0 = v.ViewCursorY;
  // The centre lies midway between the wall's corner and the cursor: corner (2, 0) and cursor (5,
  // 2) give (3.5, 1), with half sizes 1.5 and 1.
  const float cx = static_cast<float>(x0 + (cx0 - x0) / 2);
  const float cy = static_cast<float>(cy0 + (y0 - cy0) / 2);
  // A typed size replaces the spanned one in its own direction alone. The centre still follows the
  // cursor.
  const float hw = static_cast<float>(m.FreeOpeningW < kUnsetFrom ? m.FreeOpeningW / 2.0L : (cx0 - x0) / 2);
  const float hh = static_cast<float>(m.FreeOpeningH < kUnsetFrom ? m.FreeOpeningH / 2.0L : (cy0 - y0) / 2);
  TFixSizeRec& f = m.OpeningTemplate;
  // Clears what the previous free opening left in the template before the fields are filled.
  f = TFixSizeRec{};
  f.ShapeCode = 1;
  // A name the program makes for a free size; it fits for a list of fewer
  // than 10 000 sizes (a floor keeps at most 10 001 openings).
  f.SizeName.AssignCut(kFreeOpeningNamePrefix + std::to_string(m.Data.FixSizeList.size()));
  f.OutlinePointCount = 4;
  const float xs[4] = {-hw, -hw, hw, hw}, ys[4] = {-hh, hh, hh, -hh};
  std::copy(xs, xs + 4, f.OutlineX);
  std::copy(ys, ys + 4, f.OutlineY);
  // Despite their names, these two fields receive the centre of the opening, not half of its size.
  f.HalfWidth = cx;
  f.HalfHeight = cy;
  f.MinX = -hw;
  f.MaxX = hw;
  f.MinY = -hh;
  f.MaxY = hh;
  v.Edit4Text = Num_Str2(2 * hw) + "*" + Num_Str2(2 * hh);
  section.Pen.Style = gfx::psSolid;
  section.Pen.Mode = gfx::pmNot;
  section.Brush.Style = gfx::bsClear;
  const std::int32_t tag = v.ListBox1Tag;
  // A free opening changes size with the cursor, so the old outline is removed with the shape kept
  // in ShownFixSize. That copy must not be replaced until this is done.
  if (tag == 0 || tag == 2) DrawFixSizeOutline(section, v, v.ShownFixSize, v.PreviewPosX, v.PreviewPosY);
  if (tag == 0 || tag == 1) DrawFixSizeOutline(section, v, f, cx, cy);
  v.PreviewPosX = cx;
  v.PreviewPosY = cy;
  v.ShownFixSize = f;
  section.Pen.Mode = gfx::pmCopy;
  // The tag holds for one preview. The next call then removes the outline drawn here and draws its
  // own.
  v.ListBox1Tag = 0;
  return true;
}

}  // namespace vorn
