/*
 * Turns mouse moves and clicks on the section and cross-section into previews, highlights and
 * edits of openings, slits and face codes. Moves leave their findings in TComplexViewState
 * (snapped position, hovered slit or face, highlighted line), and the slit and face clicks act on
 * those fields, so a move has to come first; an opening click snaps its own pixel again.
 * ListBox1Tag passes word between click and move: it selects erasing or drawing a preview, or
 * reports a removal. The two wall handlers change the model themselves and return in
 * TSectionMouseResult what the window still has to refresh.
 */
#include "composite/window/edit/section_mouse.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "composite/opening_position_codes.h"
#include "composite/opening_slit_texts.h"
#include "composite/outline_geometry.h"
#include "composite/window/edit/elevation_openings.h"
#include "composite/window/edit/opening_placement.h"
#include "composite/window/edit/section_hover.h"
#include "composite/window/edit/wall_pick.h"
#include "composite/window/views/elevation_fixtures.h"
#include "composite/window/views/section_view.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

using ld = long double;

constexpr float kRayLength = 300.0f;
constexpr std::int32_t kFreeOpening = -1;
// ListBox1's tag: erase the preview only; draw only; an opening was removed.
constexpr std::int32_t kTagErase = 2;
constexpr std::int32_t kTagDraw = 1;
constexpr std::int32_t kTagRemoved = 3;

bool Holds8888(const ShortString<6>& text) { return text.view().find("8888") != std::string_view::npos; }

// Sorts only the X ends, since WallBoxX1 may lie right of WallBoxX2; the Y ends go through in
// their stored order.
TWallBox WallOfView(const TComplexViewState& v) {
  return TWallBox{std::min(v.WallBoxX1, v.WallBoxX2), v.WallBoxY1, std::max(v.WallBoxX1, v.WallBoxX2), v.WallBoxY2};
}

bool InRange(std::int32_t i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

// Lists are indexed by the floor number itself, counted from 1. Null for floor 0, a negative floor
// or one past the end, so test the result before use.
std::vector<TFixAllRec>* FixesOf(TComplexModel& m, std::int32_t floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.Data.FloorFixes.size()) return nullptr;
  return &m.Data.FloorFixes[static_cast<std::size_t>(floor)];
}

void RepaintAfterRemoval(TComplexModel& m, TComplexViewState& v) {
  if (v.ShowComplexDataGrid) v.ShowComplexDataGrid();
  if (m.Host) m.Host->Repaint(TComplexView::Plan);
}

// The tests run in a fixed order: free opening, then removal, then placing. Removal comes before
// the check of the chosen row, so an opening can be clicked away even when no valid row is chosen.
TSectionMouseResult OpeningClick(const TSectionCanvases& c, TComplexModel& m, TComplexViewState& v, int x, int y) {
  TSectionMouseResult r;
  if (!SnapElevationPos(m, v, x, y)) {
    m.Tell(kElevationScaleMessage);
    return r;
  }
  PickElevationWall(c.Section, c.Plan, m, v, v.ViewCursorX, v.ViewCursorY);
  if (m.ChosenOpening == kFreeOpening) {
    // Spanned from the wall's lower-left corner: a click left of it or below
    // it gives no opening.
    const TFixSizeRec drawn = FreeOpeningFromTemplate(v, m.OpeningTemplate);
    // The size tested is the one already cut to the wall. OpeningTemplate is replaced only after
    // the test passes, so a refused drawing leaves it as it was.
    const std::string problem = FreeOpeningSizeProblem(drawn.MaxX - drawn.MinX, drawn.MaxY - drawn.MinY, nullptr);
    if (!problem.empty()) {
      m.Tell(problem);
      return r;
    }
    m.OpeningTemplate = drawn;
    r.NewOpeningLine = AppendFreeOpeningSize(m);
    // The preview is erased while ChosenOpening is still -1, the free opening; only afterwards
    // does the new row become the chosen one.
    v.ListBox1Tag = kTagErase;
    if (c.Section) ElevationPixelToPos(*c.Section, m, v, x, y);
    v.ListBox1Tag = kTagDraw;
    m.ChosenOpening = m.PlacingOpening;
    r.NewOpeningRow = m.PlacingOpening;
    return r;
  }
  const std::int32_t hit = OpeningUnderCursor(m, v);
  if (hit >= 0) {
    v.ListBox1Tag = kTagRemoved;
    // The pointer cannot be null here: a hit means OpeningUnderCursor found the list of this same
    // floor.
    auto& fixes = *FixesOf(m, m.CurFloor);
    fixes.erase(fixes.begin() + hit);
    RepaintAfterRemoval(m, v);
    r.SectionChanged = true;
    return r;
  }
  if (!InRange(m.ChosenOpening, m.Data.FixSizeList.size())) {
    m.Tell("DrawFixtureV/fxobj");
    return r;
  }
  const std::int32_t row = m.ChosenOpening;
  // An opening the wall clicked cannot hold would take more than the wall
  // from its quantities: a catalogue type as much as a free opening listed
  // for another wall (or before a wall was picked).
  const std::string problem = ListedOpeningSizeProblem(m.Data.FixSizeList[static_cast<std::size_t>(row)],
                                                       WallSizeOf(m, m.ViewFloor, v.SectionPartIndex, WallOfView(v)));
  if (!problem.empty()) {
    m.Tell(problem);
    return r;
  }
  // Held from the snapped cursor, not the raw pixel, so the stored centre keeps to the step unless
  // a wall edge pushes it away.
  const THeldOpening held = HoldOpeningInWall(v, m.Data.FixSizeList[static_cast<std::size_t>(row)], v.ViewCursorX,
                                              v.ViewCursorY);
  const float wallLeft = std::min(v.WallBoxX1, v.WallBoxX2);
  if (c.Section) {
    v.ListBox1Tag = kTagErase;
    DrawFixtureV(*c.Section, c.Plan, m, v, x, y);
    v.ListBox1Tag = kTagDraw;
    DrawFixtureV(*c.Section, c.Plan, m, v, x, y);
  }
  TFixSizeRec& size = m.Data.FixSizeList[static_cast<std::size_t>(row)];
  // From here HalfWidth and HalfHeight of the listed size carry the held centre, not half the size
  // as FreeOpeningFromTemplate fills them. The extents remain in MinX ... MaxY.
  size.HalfWidth = held.X;
  size.HalfHeight = held.Y;
  if (c.Section) DrawSetFixtureV(*c.Section, m, v, m.ViewFloor, v.SectionPartIndex, row);
  TFixAllRec fix{};
  fix.Name = size.SizeName.view();
  fix.PosCode = held.Code;
  fix.ResetValue = held.X;
  fix.Value32 = held.Y;
  PlaceOpening(m, v, m.ViewFloor, fix, wallLeft, c.Plan);
  return r;
}

// A HoverSlit above 8999 means no slit is under the pointer, so one is placed; otherwise it is an
// index into the slits of ViewFloor. Removal clears the hover fields, because the index no longer
// names the same slit; a second click without a move then does nothing.
TSectionMouseResult SlitClick(const TSectionCanvases& c, TComplexModel& m, TComplexViewState& v,
                              const TSlitSpec& spec) {
  TSectionMouseResult r;
  if (!v.SectionHoverShown) return r;
  if (v.HoverSlit > 8999) {
    PlaceSlit(m, v, spec, c.Section);
  } else {
    const std::int32_t floor = m.ViewFloor;
    if (floor >= 1 && static_cast<std::size_t>(floor) < m.Data.FloorSlits.size()) {
      auto& slits = m.Data.FloorSlits[static_cast<std::size_t>(floor)];
      if (InRange(v.HoverSlit, slits.size())) slits.erase(slits.begin() + v.HoverSlit);
    }
    if (c.Section) DrawUniPartV(*c.Section, m, v, 1);
    v.SectionHoverShown = false;
    v.SlitPreviewShown = false;
    v.HoverSlit = kNoIndex;
    RepaintAfterRemoval(m, v);
  }
  r.SlitListChanged = true;
  return r;
}

}  // namespace

// Pixels count downwards and metres upwards, hence the reversed subtraction for Y. With origin
// (100, 400) and 0.75 pixels per mm, pixel (350, 250) gives 333.3 mm, rounded to 0.333 m, and 200
// mm, 0.2 m.
void SetSectionCursor(TComplexViewState& v, int x, int y) {
  if (v.SectionPixPerMm == 0) return;
  v.SectionX = static_cast<float>(std::nearbyint((static_cast<ld>(x) - v.SectionOriginX) / v.SectionPixPerMm) / 1000.0L);
  v.SectionY = static_cast<float>(std::nearbyint((static_cast<ld>(v.SectionOriginY) - y) / v.SectionPixPerMm) / 1000.0L);
}

TSectionMouseResult SectionMouseMoveOnWall(const TSectionCanvases& c, TComplexModel& m, TComplexViewState& v, int x,
                                           int y) {
  TSectionMouseResult r;
  SetSectionCursor(v, x, y);
  if (!c.Section) return r;
  if (m.EditMode == kComplexModeOpening) {
    if (v.CheckBox9Checked) {
      m.ChosenOpening = kFreeOpening;
      r.Edit4Changed = ElevationPixelToPos(*c.Section, m, v, x, y);
    } else if (v.ListBox1Tag == kTagRemoved) {
      r.SectionChanged = true;
      m.ChosenOpening = v.ListBox1Index;
      v.ListBox1Tag = kTagDraw;
    } else {
      m.ChosenOpening = v.ListBox1Index;
      if (m.ChosenOpening < 0) {
        m.Tell(kNoOpeningChosenMessage);
        return r;
      }
      DrawFixtureV(*c.Section, c.Plan, m, v, x, y);
    }
    r.RulersChanged = true;
  } else if (m.EditMode == kComplexModeSlit) {
    HoverSlitPosition(*c.Section, c.Plan, m, v, x, y);
    // Refills the table only when the wall or floor differs from the remembered one, not on every
    // move; GridMember must therefore be updated after this test.
    if (m.SelectedMember != v.GridMember || v.PrevSectionFloor != m.ViewFloor) {
      if (v.ShowComplexDataGrid) v.ShowComplexDataGrid();
    }
    v.GridMember = m.SelectedMember;
  }
  return r;
}

TSectionMouseResult SectionMouseUpOnWall(const TSectionCanvases& c, TComplexModel& m, TComplexViewState& v, int x,
                                         int y, const TSlitSpec& slitSpec) {
  if (m.EditMode == kComplexModeOpening) return OpeningClick(c, m, v, x, y);
  if (m.EditMode == kComplexModeSlit) return SlitClick(c, m, v, slitSpec);
  return {};
}

void MashiSectionMove(gfx::TCanvas& section, TComplexModel& m, TComplexViewState& v, int x, int y) {
  SetSectionCursor(v, x, y);
  if (v.RangePickArmed) HoverSectionEdge(section, m, v, x, y, v.EdgeIsGridMark);
}

void SetMashiOriginFromHighlight(TComplexViewState& v) {
  v.MashiOriginSet = true;
  v.MashiOrigin = static_cast<float>((static_cast<ld>(v.ShownGuideX1) + v.ShownGuideX2) / 2);
}

void FaceMouseMove(gfx::TCanvas& cross, TComplexModel& m, TComplexViewState& v, int x, int y) {
  if (m.EditMode != kComplexModeMashi || v.SectionPixPerMm == 0) return;
  if (FreeFaceSlot(v) < 0) return;
  HoverCrossFace(cross, m, v, x, y);
}

// Any hovered face other than bottom or top counts as a side face.
int FaceClickTarget(const TComplexModel& m, const TComplexViewState& v) {
  if (m.EditMode != kComplexModeMashi) return 0;
  const std::int32_t n = v.WorkMashi.FaceCount;
  if (n < 0 || n > 1) return 0;
  return v.HoverFace == kFaceBottom || v.HoverFace == kFaceTop ? 1 : 2;
}

// Writes at index FaceCount, 0 or 1, and leaves the count alone, so another click before the count
// moves on replaces the face just chosen.
int FaceMouseUp(TComplexModel& m, TComplexViewState& v) {
  const int target = FaceClickTarget(m, v);
  if (target != 0) v.WorkMashi.FaceCodes[v.WorkMashi.FaceCount] = v.HoverFace;
  return target;
}

// Where openings overlap, the first in list order wins. TestOutline and OutlineTestMode are
// overwritten as input for PointInOutline, which is why the model is not const.
std::int32_t OpeningUnderCursor(TComplexModel& m, const TComplexViewState& v) {
  std::vector<TFixAllRec>* fixes = FixesOf(m, m.CurFloor);
  if (!fixes) return -1;
  const TWallBox wall = WallOfView(v);
  for (std::size_t i = 0; i < fixes->size(); ++i) {
    const TFixAllRec& fix = (*fixes)[i];
    if (fix.MemberIndex != m.SelectedMember) continue;
    m.TestOutline = PlacedOpeningCorners(m, fix, wall);
    if (m.TestOutline.size() < 3) continue;
    m.OutlineTestMode = 0;
    if (PointInOutline(m, kRayLength, v.ViewCursorY, v.ViewCursorX)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// The extents are relative to the centre, and a size spanning the whole wall takes half the wall
// each way instead. Comparisons are strict, so an opening exactly touching an edge is not flagged
// as held there.
THeldOpening HoldOpeningInWall(const TComplexViewState& v, const TFixSizeRec& size, float x, float y) {
  const TWallBox wall = WallOfView(v);
  ld minX = size.MinX, maxX = size.MaxX, minY = size.MinY, maxY = size.MaxY;
  if (SpansWholeWall(size.SizeA)) {
    maxX = (static_cast<ld>(wall.Right) - wall.Left) / 2;
    minX = -maxX;
  }
  if (size.ShapeCode != 15 && SpansWholeWall(size.SizeB)) {
    maxY = (static_cast<ld>(wall.Top) - wall.Bottom) / 2;
    minY = -maxY;
  }
  ld cx = x, cy = y;
  TOpeningHolds holds;
  // For a wall from 0 to 6 and extents -1 to 1, x = 0.4 puts the left side at -0.6, so the centre
  // moves to 1; x = 5.5 moves back to 5.
  if (cx + minX < wall.Left) {
    cx += wall.Left - (cx + minX);
    holds.Left = true;
  }
  if (cx + maxX > wall.Right) {
    cx -= cx + maxX - wall.Right;
    holds.Right = true;
  }
  // The outline's Y runs against the wall's, so MinY gives the upper edge: with Top 3 and minY -1,
  // a centre at 2.5 reaches 3.5 and is lowered to 2.
  if (cy - minY > wall.Top) {
    cy = wall.Top + minY;
    holds.Top = true;
  }
  if (cy - maxY < wall.Bottom) {
    cy = wall.Bottom + maxY;
    holds.Bottom = true;
  }
  THeldOpening held;
  held.X = static_cast<float>(cx);
  held.Y = static_cast<float>(cy);
  held.Code = OpeningPositionCode(holds);
  // A full-width or full-height opening sitting exactly in place trips no hold, so its opposite
  // sides are set here outright. The SizeB line runs last and replaces the SizeA code when both
  // are marked; in it Left takes precedence over Right.
  if (Holds8888(size.SizeA)) held.Code = OpeningPositionCode({true, true, holds.Bottom, holds.Top});
  if (Holds8888(size.SizeB)) held.Code = OpeningPositionCode({holds.Left, holds.Right && !holds.Left, true, true});
  return held;
}

// A drawing 7 wide on a wall 6 wide becomes 6 wide, X from -3 to 3, with SizeA "8888". One exactly
// as wide as the wall stays unmarked, with SizeA empty. Where it was drawn is dropped; only the
// size survives.
TFixSizeRec FreeOpeningFromTemplate(const TComplexViewState& v, const TFixSizeRec& drawn) {
  TFixSizeRec f = drawn;
  ld w = static_cast<ld>(drawn.MaxX) - drawn.MinX;
  ld h = static_cast<ld>(drawn.MaxY) - drawn.MinY;
  const ld wallW = std::fabs(static_cast<ld>(v.WallBoxX2) - v.WallBoxX1);
  const ld wallH = std::fabs(static_cast<ld>(v.WallBoxY2) - v.WallBoxY1);
  f.SizeA.clear();
  f.SizeB.clear();
  if (w > wallW) {
    w = wallW;
    f.SizeA = "8888";
  }
  if (h > wallH) {
    h = wallH;
    f.SizeB = "8888";
  }
  const float hw = static_cast<float>(w / 2), hh = static_cast<float>(h / 2);
  f.HalfWidth = hw;
  f.HalfHeight = hh;
  f.OutlinePointCount = 4;
  // Corners follow one another round the rectangle, so joining neighbours gives its sides and not
  // its diagonals.
  const float xs[4] = {-hw, -hw, hw, hw}, ys[4] = {-hh, hh, hh, -hh};
  std::copy(xs, xs + 4, f.OutlineX);
  std::copy(ys, ys + 4, f.OutlineY);
  f.MinX = -hw;
  f.MaxX = hw;
  f.MinY = -hh;
  f.MaxY = hh;
  return f;
}

}  // namespace vorn
