/*
 * Finds the edge under the pointer in the elevation, section or cross-section view, and moves a
 * highlight to it. Each hover turns the pixel into metres, puts a small cursor box round it and
 * takes an edge that meets a diagonal of that box. The previous highlight is then redrawn in its
 * normal look before the new one is drawn, so the view has to remember what was last shown. The
 * three hovers share ViewCursorX/Y and SectionHoverShown, while each keeps its own record of the
 * edge or face on the screen.
 */
#include "composite/window/edit/section_hover.h"

#include <cmath>
#include <optional>
#include <vector>

#include "composite/composite_section_geometry.h"
#include "composite/opening_position_codes.h"
#include "composite/window/edit/elevation_openings.h"
#include "composite/window/edit/wall_pick.h"
#include "composite/outline_geometry.h"
#include "composite/window/views/elevation_fixtures.h"
#include "composite/window/views/plan_frame.h"
#include "plan/model/cursor_box.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using ld = long double;

// Ends whose X differs by less than this make an edge vertical, which allows for rounding in the
// corner positions.
constexpr float kVerticalEdge = 0.001f;

// The pointer at the pixel (x, y) of a box drawn by `t`, in metres, with the
// cursor box round it; false while the box has no scale.
bool PointerAt(const TPlanTransform& t, int x, int y, float& mx, float& my, TCursorBox& box) {
  if (t.Scale == 0 || !t.PixelToMetres(x, y, mx, my)) return false;
  box = CursorBoxAround(t, mx, my, kSectionCursorPixels);
  return true;
}

// Pen mode, style and colour are the caller's; only the scaling to pixels is done here.
void DrawLine(gfx::TCanvas& c, const TComplexViewState& v, const SegmentRec& s) {
  const TPlanTransform t = v.Section();
  c.MoveTo(t.ToPixelX(s.x1), t.ToPixelY(s.y1));
  c.LineTo(t.ToPixelX(s.x2), t.ToPixelY(s.y2));
}

// The highlight on the screen taken back: the slit in its placed look, or
// the line in black.
void TakeBackHighlight(gfx::TCanvas& c, TComplexViewState& v) {
  if (!v.SectionHoverShown) return;
  const SegmentRec shown{v.RefEdgeX1, v.RefEdgeY1, v.RefEdgeX2, v.RefEdgeY2};
  if (v.SlitPreviewShown) {
    // DrawSlitV is given the view and no code, and SlitPosCode already holds the newly found one.
    // The code of the slit on the screen is swapped in for the drawing and the new one put back
    // afterwards.
    const std::int32_t found = v.SlitPosCode;
    v.SlitPosCode = v.ShownSlitPosCode;
    DrawSlitV(c, v, 0, shown.x1, shown.y1, shown.x2, shown.y2);
    v.SlitPosCode = found;
    v.SlitPreviewShown = false;
  } else {
    c.Pen.Mode = gfx::pmCopy;
    c.Pen.Style = gfx::psSolid;
    c.Pen.Color = gfx::clBlack;
    DrawLine(c, v, shown);
  }
}

// The slit code of an opening's edge from (x1, y1) to (x2, y2): a vertical
// edge 4 on the left of the opening, 6 on its right; another 7 at its top,
// 5 at its bottom; 8 ... 11 where the opening meets that wall edge.
std::int32_t OpeningSideCode(const std::vector<GeomPoint>& corners, GeomPoint a, GeomPoint b, std::int32_t code) {
  // The corners must not be empty, as the first one starts the bounds. The caller calls this only
  // from inside its loop over them.
  ld minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const GeomPoint& c : corners) {
    minX = std::min<ld>(minX, c.x);
    maxX = std::max<ld>(maxX, c.x);
    minY = std::min<ld>(minY, c.y);
    maxY = std::max<ld>(maxY, c.y);
  }
  std::int32_t side;
  if (std::fabs(static_cast<ld>(a.x) - b.x) < kVerticalEdge) {
    // The farther bound tells the side. For an opening from X 2.0 to 3.0, an edge at 3.0 is 1.0
    // from the left bound and 0 from the right, giving 6; an edge at 2.0 gives 4.
    side = std::fabs(minX - a.x) >= std::fabs(maxX - a.x) ? 6 : 4;
  } else {
    // The same for height: between Y 0.5 and 2.0, an edge at 0.5 is 1.5 from the top and 0 from
    // the bottom, giving 5, and an edge at 2.0 gives 7.
    side = std::fabs(maxY - a.y) >= std::fabs(minY - a.y) ? 5 : 7;
  }
  // Only the last two digits of the position code are passed on, so 312 would go in as 12.
  return SlitCodeAtOpening(side, code % 100);
}

}  // namespace

// Searches in a fixed order: placed slits of the selected wall, then edges of its openings, then
// the wall's own outline. The first hit ends the search, so a slit lying on a wall edge wins over
// that edge.
void HoverSlitPosition(gfx::TCanvas& section, gfx::TCanvas* plan, TComplexModel& m, TComplexViewState& v, int x,
                       int y) {
  if (!SnapElevationPos(m, v, x, y)) return;
  // The wall pick comes before the searches, which read SelectedMember and SectionPartIndex.
  PickElevationWall(&section, plan, m, v, v.ViewCursorX, v.ViewCursorY);
  v.SlitPosCode = kNoIndex;
  v.HoverSlit = kNoIndex;
  // One diagonal is enough for horizontal and vertical edges, since it spans the cursor box in
  // both directions.
  const SegmentRec diagonal = CursorBoxAround(v.Section(), v.ViewCursorX, v.ViewCursorY, kSectionCursorPixels).Diagonal[0];
  const std::int32_t floor = m.ViewFloor;
  std::optional<SegmentRec> found;

  if (static_cast<std::size_t>(floor) < m.Data.FloorSlits.size()) {
    const auto& slits = m.Data.FloorSlits[static_cast<std::size_t>(floor)];
    for (std::size_t i = 0; i < slits.size() && !found; ++i) {
      const TRegSlitRec& s = slits[i];
      if (s.SlitMemberIndex != m.SelectedMember) continue;
      if (!EdgeMeetsDiagonal({s.SlitStartX, s.SlitStartY}, {s.SlitEndX, s.SlitEndY}, diagonal)) continue;
      v.HoverSlit = static_cast<std::int32_t>(i);
      v.SlitPosCode = s.SlitPosition;
      found = SegmentRec{s.SlitStartX, s.SlitStartY, s.SlitEndX, s.SlitEndY};
    }
  }
  const std::vector<GeomPoint> wallOutline = SectionPartOutline(m, floor, v.SectionPartIndex);
  TWallBox wall{};
  if (!found && WallBoxOfPart(m, floor, v.SectionPartIndex, wall) &&
      static_cast<std::size_t>(floor) < m.Data.FloorFixes.size()) {
    // Indexed without a bounds check, so this relies on WallBoxOfPart having accepted the same
    // floor and part.
    const TSectionPartRec& part = m.SectionMembers[static_cast<std::size_t>(floor)][static_cast<std::size_t>(v.SectionPartIndex)];
    auto& fixes = m.Data.FloorFixes[static_cast<std::size_t>(floor)];
    for (TFixAllRec& fix : fixes) {
      if (found) break;
      if (fix.Row != part.LineId || fix.Seg != part.Segment) continue;
      // An opening with a ResetValue above 9000 has its position worked out before its corners are
      // asked for. When no plan member belongs to the part, wallStart stays at (0, 0).
      if (fix.ResetValue > 9000.0f) {
        GeomPoint wallStart{}, wallEnd{};
        const std::int32_t member = PlanMemberOfPart(m, floor, part);
        if (member >= 0) {
          const TComplexRec& r = m.MembersOf(floor)[static_cast<std::size_t>(member)];
          WallLineEnds(m, floor, r.Index, r.FirstSeg, r.SegCount, wallStart, wallEnd);
        }
        CalcFixturePlanPos(m, wallOutline, wallStart, fix);
      }
      const std::vector<GeomPoint> corners = PlacedOpeningCorners(m, fix, wall);
      for (std::size_t k = 0; k < corners.size(); ++k) {
        const GeomPoint a = corners[k], b = corners[(k + 1) % corners.size()];
        if (!EdgeMeetsDiagonal(a, b, diagonal)) continue;
        v.SlitPosCode = OpeningSideCode(corners, a, b, fix.PosCode);
        found = SegmentRec{a.x, a.y, b.x, b.y};
        break;
      }
    }
  }
  if (!found && !wallOutline.empty()) {
    const auto& points = m.SectionPoints[static_cast<std::size_t>(floor)];
    const TSectionPartRec& part = m.SectionMembers[static_cast<std::size_t>(floor)][static_cast<std::size_t>(v.SectionPartIndex)];
    for (std::size_t k = 0; k < wallOutline.size(); ++k) {
      const GeomPoint a = wallOutline[k], b = wallOutline[(k + 1) % wallOutline.size()];
      if (!EdgeMeetsDiagonal(a, b, diagonal)) continue;
      // Edge k takes the code of the section point it starts from: with FirstPoint 8 and k = 2
      // that is point 10. This needs the outline to keep the order of the part's points.
      v.SlitPosCode = points[static_cast<std::size_t>(part.FirstPoint) + k].Code;
      found = SegmentRec{a.x, a.y, b.x, b.y};
      break;
    }
  }

  // With the pointer over nothing, the highlight is removed and both flags cleared, so the next
  // call does not take it back twice.
  if (!found) {
    TakeBackHighlight(section, v);
    v.SectionHoverShown = false;
    v.SlitPreviewShown = false;
    return;
  }
  // Has to run before the new edge is drawn and before RefEdge is overwritten below, as it reads
  // the old ends from there.
  TakeBackHighlight(section, v);
  // A HoverSlit above 8999 means no placed slit was hit, so the opening or wall edge gets a plain
  // red line. A hit slit is drawn as a slit, and its code is kept for taking it back later.
  if (v.HoverSlit > 8999) {
    section.Pen.Mode = gfx::pmCopy;
    section.Pen.Style = gfx::psSolid;
    section.Pen.Color = gfx::clRed;
    DrawLine(section, v, *found);
    v.SlitPreviewShown = false;
  } else {
    DrawSlitV(section, v, 1, found->x1, found->y1, found->x2, found->y2);
    v.SlitPreviewShown = true;
    v.ShownSlitPosCode = v.SlitPosCode;
  }
  v.SectionHoverShown = true;
  v.RefEdgeX1 = found->x1;
  v.RefEdgeY1 = found->y1;
  v.RefEdgeX2 = found->x2;
  v.RefEdgeY2 = found->y2;
}

void HoverSectionEdge(gfx::TCanvas& section, TComplexModel& m, TComplexViewState& v, int x, int y, bool& gridMark) {
  // Cleared before the first return, so the caller gets false whenever this call finds no grid
  // mark.
  gridMark = false;
  TCursorBox box;
  if (!PointerAt(v.Section(), x, y, v.ViewCursorX, v.ViewCursorY, box)) return;
  const SegmentRec& diagonal = box.Diagonal[0];
  std::optional<SegmentRec> found;
  std::int32_t part = kNoIndex;
  // Floors count from 1, and the search stops at the first floor lacking a part list or a point
  // list.
  for (std::int32_t f = 1; f <= m.FloorCount && !found; ++f) {
    if (static_cast<std::size_t>(f) >= m.SectionMembers.size() || static_cast<std::size_t>(f) >= m.SectionPoints.size()) {
      break;
    }
    const auto& parts = m.SectionMembers[static_cast<std::size_t>(f)];
    const auto& points = m.SectionPoints[static_cast<std::size_t>(f)];
    for (std::size_t i = 0; i < parts.size() && !found; ++i) {
      const TSectionPartRec& p = parts[i];
      if (p.Kind != kSectionSupport || StartsWithF(p.Name.view())) continue;
      // EndPoint is one past the last point, so it may equal the list's size. Fewer than two
      // points make no edge.
      if (p.FirstPoint < 0 || p.EndPoint - p.FirstPoint < 2 || static_cast<std::size_t>(p.EndPoint) > points.size()) {
        continue;
      }
      const auto at = [&](std::int32_t k) {
        const TSectionPointRec& q = points[static_cast<std::size_t>(k)];
        return GeomPoint{q.X, q.Y};
      };
      // Only the column's two sides: its first edge and its last one walked back.
      const std::pair<GeomPoint, GeomPoint> sides[2] = {{at(p.FirstPoint), at(p.FirstPoint + 1)},
                                                        {at(p.EndPoint - 1), at(p.EndPoint - 2)}};
      for (const auto& [a, b] : sides) {
        if (!EdgeMeetsDiagonal(a, b, diagonal)) continue;
        found = SegmentRec{a.x, a.y, b.x, b.y};
        part = static_cast<std::int32_t>(i);
        break;
      }
    }
  }
  // Grid marks are tried only when no column side was hit, so a column standing on a grid line
  // takes precedence. Only the current floor's marks are searched.
  if (!found && m.CurFloor >= 1 && static_cast<std::size_t>(m.CurFloor) < m.SectionGridMarks.size()) {
    for (const TGirderRunRec& g : m.SectionGridMarks[static_cast<std::size_t>(m.CurFloor)]) {
      if (!EdgeMeetsDiagonal({g.Position, -kGridMarkReach}, {g.Position, kGridMarkReach}, diagonal)) continue;
      found = SegmentRec{g.Position, -kGridMarkReach, g.Position, kGridMarkReach};
      gridMark = true;
      break;
    }
  }
  // Unlike the slit hover, a miss leaves the last red line and its stored ends in place.
  if (!found) return;
  const TPlanTransform t = v.Section();
  auto draw = [&](const SegmentRec& s) {
    section.MoveTo(t.ToPixelX(s.x1), t.ToPixelY(s.y1));
    section.LineTo(t.ToPixelX(s.x2), t.ToPixelY(s.y2));
  };
  section.Pen.Mode = gfx::pmCopy;
  if (v.SectionHoverShown) {
    section.Pen.Color = gfx::clBlack;
    // SectionHoverPart still describes the old highlight here, and a value above 8999 stands for a
    // grid mark, which goes back to a dotted line. Setting the new part first would give the wrong
    // style.
    section.Pen.Style = v.SectionHoverPart > 8999 ? gfx::psDot : gfx::psSolid;
    draw(SegmentRec{v.ShownGuideX1, v.ShownGuideY1, v.ShownGuideX2, v.ShownGuideY2});
  }
  section.Pen.Style = gfx::psSolid;
  section.Pen.Color = gfx::clRed;
  draw(*found);
  v.SectionHoverPart = gridMark ? kNoIndex : part;
  v.SectionHoverShown = true;
  v.ShownGuideX1 = found->x1;
  v.ShownGuideY1 = found->y1;
  v.ShownGuideX2 = found->x2;
  v.ShownGuideY2 = found->y2;
}

// Gives the index of the next face code to fill, or -1. There are two slots: a count of 0 or 1
// names the slot, which is free only while its code is above 9000, and a count of 2 gives -1.
std::int32_t FreeFaceSlot(const TComplexViewState& v) {
  const std::int32_t n = v.WorkMashi.FaceCount;
  if (n < 0 || n > 1) return -1;
  return v.WorkMashi.FaceCodes[n] > 9000 ? n : -1;
}

// Works on the first part of SectionPartsH only and stores the hit edge's index in HoverFace. A
// miss returns before any drawing, so the earlier face stays highlighted.
void HoverCrossFace(gfx::TCanvas& cross, TComplexModel& m, TComplexViewState& v, int x, int y) {
  if (m.SectionPartsH.empty()) return;
  const std::vector<TWorkPoint>& outline = m.SectionPartsH.front().Points;
  if (outline.size() < 2) return;
  TCursorBox box;
  if (!PointerAt(v.Cross(), x, y, v.ViewCursorX, v.ViewCursorY, box)) return;
  v.FaceCursorX = v.ViewCursorX;
  v.FaceCursorY = v.ViewCursorY;
  const SegmentRec (&diagonals)[2] = box.Diagonal;
  // Once a face is chosen only the two edges square to it: a side face
  // (0 or 2) leaves edges 1 and 3, a bottom or top (1 or 3) edges 0 and 2.
  const std::int32_t count = v.WorkMashi.FaceCount;
  const std::int32_t last = count >= 1 && count <= 2 ? v.WorkMashi.FaceCodes[count - 1] : kNoIndex;
  // True means that edge i may be picked. Before a face is chosen every edge may; with a count
  // above 2, or a last code that is none of the four faces, no edge may.
  auto taken = [&](std::size_t i) {
    if (count < 1) return true;
    if (last == kFaceLeft || last == kFaceRight) return i == 1 || i == 3;
    if (last == kFaceBottom || last == kFaceTop) return i == 0 || i == 2;
    return false;
  };
  auto edge = [&](std::size_t i) {
    const TWorkPoint& a = outline[i];
    const TWorkPoint& b = outline[(i + 1) % outline.size()];
    return SegmentRec{a.X, a.Y, b.X, b.Y};
  };
  std::int32_t found = -1;
  // All edges are tried against the first diagonal before the second is used. Near a corner the
  // first diagonal's hit therefore wins, and within one diagonal the lowest edge index.
  for (const SegmentRec& diagonal : diagonals) {
    for (std::size_t i = 0; i < outline.size() && found < 0; ++i) {
      const SegmentRec e = edge(i);
      if (EdgeMeetsDiagonal({e.x1, e.y1}, {e.x2, e.y2}, diagonal) && taken(i)) found = static_cast<std::int32_t>(i);
    }
    if (found >= 0) break;
  }
  if (found < 0) return;
  const TPlanTransform t = v.Cross();
  auto draw = [&](const SegmentRec& s) {
    cross.MoveTo(t.ToPixelX(s.x1), t.ToPixelY(s.y1));
    cross.LineTo(t.ToPixelX(s.x2), t.ToPixelY(s.y2));
  };
  cross.Pen.Mode = gfx::pmCopy;
  cross.Pen.Style = gfx::psSolid;
  // HoverFace is kept between calls while the outline is read afresh, so the index is checked
  // against the present outline before it is used.
  if (v.SectionHoverShown && v.HoverFace >= 0 && static_cast<std::size_t>(v.HoverFace) < outline.size()) {
    cross.Pen.Color = gfx::clBlack;
    draw(edge(static_cast<std::size_t>(v.HoverFace)));
  }
  // The old edge has been drawn black by now; if the same edge was found again, the red line
  // simply goes over it.
  v.HoverFace = found;
  cross.Pen.Color = gfx::clRed;
  draw(edge(static_cast<std::size_t>(found)));
  v.SectionHoverShown = true;
}

}  // namespace vorn
