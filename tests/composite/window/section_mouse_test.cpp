// The mouse on the wall elevation: the slit hover (slits, opening sides and
// wall edges with their codes), the slit click, and the opening click
// (held inside the wall and coded, removed when clicked in, a free opening
// made a size).

#include <gtest/gtest.h>

#include <cmath>

#include "composite/opening_slit_texts.h"
#include "composite/window/edit/section_hover.h"
#include "composite/window/edit/section_mouse.h"
#include "composite/window/wall_mouse_fixture.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class SlitHover : public WallMouse {
 protected:
  SlitHover() { m.EditMode = kComplexModeSlit; }
  void Hover(float x, float y) { HoverSlitPosition(section, &plan, m, v, Px(x), Py(y)); }
};

TEST_F(SlitHover, AnOpeningSideGivesItsCodeAndTheEdgeCodeWhereItMeetsTheWall) {
  // A 1 x 1 opening at the wall's left end (code 4): 1 ... 2 by 1 ... 2.
  m.Data.FixSizeList = {BuiltSize("SQ", "1", "1", "1")};
  AddOpening("SQ", 4, 1.5f, 1.5f);
  struct Case {
    float x, y;
    std::int32_t code;
  };
  // Left side on the wall's end: 4 -> 8; right side 6; top 7; bottom 5.
  const Case cases[] = {{1.0f, 1.5f, 8}, {2.0f, 1.5f, 6}, {1.5f, 2.0f, 7}, {1.5f, 1.0f, 5}};
  for (const Case& c : cases) {
    Hover(c.x, c.y);
    EXPECT_EQ(v.SlitPosCode, c.code) << c.x << "," << c.y;
    EXPECT_EQ(v.HoverSlit, kNoIndex);
    EXPECT_TRUE(v.SectionHoverShown);
  }
  // The same opening held against the bottom too (code 1): its bottom is 9.
  m.Data.FloorFixes[1][0].PosCode = 1;
  Hover(1.5f, 1.0f);
  EXPECT_EQ(v.SlitPosCode, 9);
}

TEST_F(SlitHover, WallEdgesGiveTheCodeTheirFirstPointHolds) {
  const struct {
    float x, y;
    std::int32_t code;
  } cases[] = {{1.0f, 1.5f, 0}, {5.0f, 0.0f, 1}, {9.0f, 1.5f, 2}, {5.0f, 3.0f, 3}};
  for (const auto& c : cases) {
    Hover(c.x, c.y);
    EXPECT_EQ(v.SlitPosCode, c.code);
  }
  // The top edge runs from point 3 (9, 3) to point 0 (1, 3).
  EXPECT_EQ(v.RefEdgeX1, 9.0f);
  EXPECT_EQ(v.RefEdgeX2, 1.0f);
  // Inside the wall, away from every edge: nothing, the red line taken back.
  section.Clear();
  Hover(5.0f, 1.5f);
  EXPECT_EQ(v.SlitPosCode, kNoIndex);
  EXPECT_FALSE(v.SectionHoverShown);
  ASSERT_EQ(section.CallsNamed("LineTo").size(), 1u);
  EXPECT_EQ(section.CallsNamed("LineTo")[0].Pen.Color, gfx::clBlack);
}

TEST_F(SlitHover, MovingFromASlitOntoAWallEdgeDrawsTheSlitPlainAgain) {
  slits().push_back(Slit(6, 5, 3, 5, 0, "3.000"));
  Hover(5.0f, 1.5f);
  EXPECT_EQ(v.HoverSlit, 0);
  EXPECT_EQ(v.SlitPosCode, 6);
  EXPECT_TRUE(v.SlitPreviewShown);
  // Drawn red, three lines.
  auto lines = section.CallsNamed("LineTo");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back().Pen.Color, gfx::clRed);
  section.Clear();
  Hover(3.0f, 3.0f);
  EXPECT_EQ(v.HoverSlit, kNoIndex);
  EXPECT_EQ(v.SlitPosCode, 3) << "the wall edge's code";
  EXPECT_FALSE(v.SlitPreviewShown);
  lines = section.CallsNamed("LineTo");
  // The slit again green in its own code's shift (6: to the left), then the edge red.
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)].Pen.Color, 0x00008000u);
  EXPECT_EQ(lines[0].Args[0], Px(5.0f));
  EXPECT_EQ(lines[1].Args[0], Px(5.0f) - 1);
  EXPECT_EQ(lines[3].Pen.Color, gfx::clRed);
}

TEST_F(SlitHover, PositionsAreSnappedToTheStepBeforeTheTest) {
  // Steps of 100 mm, cursor box 3 pixels (0.03 m). A slit at 5.02 is hit from
  // 5.04 (snapped to 5.0), not from 5.06 (5.1); one at 5.07 not from 5.04
  // although the unsnapped box would reach it, but from 5.08.
  struct Case {
    float slitX, pointerX;
    bool hit;
  };
  const Case cases[] = {{5.02f, 5.04f, true}, {5.02f, 5.06f, false}, {5.07f, 5.04f, false}, {5.07f, 5.08f, true}};
  for (const Case& c : cases) {
    slits().clear();
    slits().push_back(Slit(6, c.slitX, 2.5f, c.slitX, 0.5f, "2.000"));
    v.SectionHoverShown = false;
    Hover(c.pointerX, 1.5f);
    EXPECT_EQ(v.HoverSlit == 0, c.hit) << c.slitX << " from " << c.pointerX;
  }
}

TEST_F(SlitHover, AClickPlacesASlitOnTheEdgeAndAClickOnASlitRemovesIt) {
  const TSlitSpec spec{0, "完全スリット"};
  const TSectionCanvases c{&section, &plan};
  // Nothing highlighted: the click does nothing.
  EXPECT_FALSE(SectionMouseUpOnWall(c, m, v, Px(1), Py(1.5f), spec).SlitListChanged);
  Hover(1.0f, 1.5f);
  EXPECT_TRUE(SectionMouseUpOnWall(c, m, v, Px(1), Py(1.5f), spec).SlitListChanged);
  ASSERT_EQ(slits().size(), 1u);
  EXPECT_EQ(slits()[0].SlitLengthText, "H");
  Hover(1.0f, 1.5f);
  EXPECT_EQ(v.HoverSlit, 0);
  EXPECT_TRUE(SectionMouseUpOnWall(c, m, v, Px(1), Py(1.5f), spec).SlitListChanged);
  EXPECT_TRUE(slits().empty());
  EXPECT_FALSE(v.SectionHoverShown);
}

class OpeningClick : public WallMouse {
 protected:
  OpeningClick() { m.EditMode = kComplexModeOpening; }
};

TEST_F(OpeningClick, AnOpeningIsHeldInsideTheWallAndCodedByTheEdgesItMeets) {
  // Wall 1 ... 9 by 0 ... 3. AW 0.9 x 2.1: half 0.45 x 1.05.
  const TFixSizeRec aw = BuiltSize("AW", "1", "0.9", "2.1");
  // Higher than the wall: 0.9 x 3.5.
  const TFixSizeRec tall = BuiltSize("TL", "1", "0.9", "3.5");
  // Wider than the wall: 9999 x 0.6.
  const TFixSizeRec wide = BuiltSize("FW", "1", "9999", "0.6");
  struct Case {
    const TFixSizeRec* size;
    float x, y;
    float heldX, heldY;
    std::int32_t code;
  };
  const Case cases[] = {
      // Past the left end: left edge on 1, centre 1.45.
      {&aw, 1.2f, 1.5f, 1.45f, 1.5f, 4},
      {&aw, 1.2f, 0.8f, 1.45f, 1.05f, 1},   // bottom held: 0 + 1.05
      {&aw, 1.2f, 2.5f, 1.45f, 1.95f, 7},   // top held: 3 - 1.05
      {&aw, 0.0f, 0.0f, 1.45f, 1.05f, 1},
      {&aw, 5.0f, 1.5f, 5.0f, 1.5f, 5},
      {&aw, 5.0f, 0.5f, 5.0f, 1.05f, 2},
      {&aw, 5.0f, 2.0f, 5.0f, 1.95f, 8},
      {&aw, 8.8f, 1.5f, 8.55f, 1.5f, 6},    // right edge on 9
      {&aw, 8.8f, 0.5f, 8.55f, 1.05f, 3},
      {&aw, 8.8f, 2.9f, 8.55f, 1.95f, 9},
      // Just inside each end: no hold (left edge 1.45 - 0.45 = 1.0 is on the end).
      {&aw, 1.45f, 1.5f, 1.45f, 1.5f, 5},
      // Higher than the wall: held at top and bottom, bottom last (1.75).
      {&tall, 5.0f, 1.5f, 5.0f, 1.75f, 14},
      {&tall, 8.8f, 1.5f, 8.55f, 1.75f, 15},
      {&tall, 1.0f, 1.5f, 1.45f, 1.75f, 13},
      // A catalogue size as wide as the wall (9999), taken from this wall:
      // moved right onto the left end, its right edge then exactly on the
      // right end, which is not past it: held left only.
      {&wide, 3.0f, 1.5f, 5.0f, 1.5f, 4},
      {&wide, 3.0f, 0.1f, 5.0f, 0.3f, 1},
      {&wide, 3.0f, 2.9f, 5.0f, 2.7f, 7},
      {&wide, 7.0f, 1.5f, 5.0f, 1.5f, 6},
  };
  for (const Case& c : cases) {
    const THeldOpening h = HoldOpeningInWall(v, *c.size, c.x, c.y);
    EXPECT_NEAR(h.X, c.heldX, 1e-5) << c.size->SizeName.str() << " " << c.x << "," << c.y;
    EXPECT_NEAR(h.Y, c.heldY, 1e-5) << c.size->SizeName.str() << " " << c.x << "," << c.y;
    EXPECT_EQ(h.Code, c.code) << c.size->SizeName.str() << " " << c.x << "," << c.y;
  }
  // A free size of "8888" width is coded as full width whatever held it.
  TFixSizeRec free = aw;
  free.SizeA = "8888";
  EXPECT_EQ(HoldOpeningInWall(v, free, 5.0f, 1.5f).Code, 11);
  EXPECT_EQ(HoldOpeningInWall(v, free, 5.0f, 2.5f).Code, 12);
  free = aw;
  free.SizeB = "8888";
  EXPECT_EQ(HoldOpeningInWall(v, free, 1.2f, 1.5f).Code, 13);
  EXPECT_EQ(HoldOpeningInWall(v, free, 8.8f, 1.5f).Code, 15);
  EXPECT_EQ(HoldOpeningInWall(v, free, 5.0f, 1.5f).Code, 14);
}

TEST_F(OpeningClick, AClickInsideAnOpeningOfTheWallRemovesItAndTheNextMoveRepaints) {
  m.Data.FixSizeList = {BuiltSize("SQ", "1", "1", "1")};
  AddOpening("SQ", 5, 5.0f, 1.5f);
  AddOpening("SQ", 5, 7.0f, 1.5f);
  m.ChosenOpening = 0;
  v.ListBox1Index = 0;
  const TSectionCanvases c{&section, &plan};
  // Outside both: no hit (the wall edge 4.49 misses 4.5 ... 5.5).
  v.ViewCursorX = 4.4f;
  v.ViewCursorY = 1.5f;
  EXPECT_EQ(OpeningUnderCursor(m, v), -1);
  const TSectionMouseResult r = SectionMouseUpOnWall(c, m, v, Px(7.2f), Py(1.4f), {});
  EXPECT_TRUE(r.SectionChanged);
  ASSERT_EQ(m.Data.FloorFixes[1].size(), 1u);
  EXPECT_EQ(m.Data.FloorFixes[1][0].ResetValue, 5.0f) << "the one at 7 m went";
  EXPECT_EQ(v.ListBox1Tag, 3);
  const TSectionMouseResult next = SectionMouseMoveOnWall(c, m, v, Px(3), Py(1));
  EXPECT_TRUE(next.SectionChanged);
  EXPECT_EQ(v.ListBox1Tag, 1);
  EXPECT_EQ(m.ChosenOpening, 0);
  // An opening of another wall is not hit.
  m.Data.FloorFixes[1][0].MemberIndex = 0;
  v.ViewCursorX = 5.0f;
  EXPECT_EQ(OpeningUnderCursor(m, v), -1);
}

TEST_F(OpeningClick, WithoutAChosenSizeTheMoveTellsTheUser) {
  v.ListBox1Index = -1;
  SectionMouseMoveOnWall({&section, &plan}, m, v, Px(3), Py(1));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], kNoOpeningChosenMessage);
  EXPECT_TRUE(section.Calls.empty());
}

TEST_F(OpeningClick, AFreeOpeningWiderThanTheWallIsListedWithW) {
  // Drawn from the wall's corner (1, 0) to (10.4, 1.2): 9.4 x 1.2, wider
  // than the wall's 8 m.
  v.CheckBox9Checked = true;
  const TSectionCanvases c{&section, &plan};
  const TSectionMouseResult moved = SectionMouseMoveOnWall(c, m, v, Px(10.4f), Py(1.2f));
  EXPECT_TRUE(moved.Edit4Changed);
  EXPECT_EQ(v.Edit4Text, "9.40*1.20");
  EXPECT_EQ(m.ChosenOpening, -1);
  const TSectionMouseResult r = SectionMouseUpOnWall(c, m, v, Px(10.4f), Py(1.2f), {});
  ASSERT_EQ(m.Data.FixSizeList.size(), 1u);
  const TFixSizeRec& f = m.Data.FixSizeList[0];
  EXPECT_EQ(f.SizeA, "8888");
  EXPECT_EQ(f.SizeB, "1.200");
  EXPECT_EQ(f.ShapeText, "1");
  EXPECT_EQ(f.ListName, "Fx0");
  // Cut to the wall's width: half 4 round its own centre.
  EXPECT_FLOAT_EQ(f.MaxX, 4.0f);
  EXPECT_FLOAT_EQ(f.MinX, -4.0f);
  EXPECT_FLOAT_EQ(f.HalfWidth, 4.0f);
  EXPECT_NEAR(f.HalfHeight, 0.6f, 1e-6);
  EXPECT_EQ(r.NewOpeningLine, " Fx0 (Wx1.200) ");
  EXPECT_EQ(r.NewOpeningRow, 0);
  EXPECT_EQ(m.ChosenOpening, 0);
  EXPECT_EQ(v.ListBox1Tag, 1);
  // A smaller one keeps both its sizes.
  m.Data.FixSizeList.clear();
  SectionMouseMoveOnWall(c, m, v, Px(2.8f), Py(2.1f));
  SectionMouseUpOnWall(c, m, v, Px(2.8f), Py(2.1f), {});
  ASSERT_EQ(m.Data.FixSizeList.size(), 1u);
  EXPECT_EQ(m.Data.FixSizeList[0].SizeA, "1.800");
  EXPECT_EQ(m.Data.FixSizeList[0].SizeB, "2.100");
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// The girder cross-section: 0.4 m wide round its line, 2.2 ... 3.0 high;
// edges 0 left, 1 bottom, 2 right, 3 top. 100 pixels a metre, the line at
// column 150, level 0 at row 700.
class CrossFace : public ::testing::Test {
 protected:
  CrossFace() {
    m.EditMode = kComplexModeMashi;
    TWorkMember girder;
    for (const auto& [x, y] : {std::pair{-0.2f, 3.0f}, std::pair{-0.2f, 2.2f}, std::pair{0.2f, 2.2f},
                               std::pair{0.2f, 3.0f}}) {
      girder.Points.push_back(TWorkPoint{x, y});
    }
    m.SectionPartsH = {girder};
    v.SectionPixPerMm = 0.1f;
    v.CrossOriginX = 150;
    v.CrossOriginY = 700;
    v.WorkMashi.FaceCount = 0;
    v.WorkMashi.FaceCodes[0] = v.WorkMashi.FaceCodes[1] = 9999;
    v.HoverFace = -1;
  }
  // The pixel of (x, level).
  void Move(float x, float y) {
    FaceMouseMove(cross, m, v, 150 + static_cast<int>(std::lround(x * 100)), 700 - static_cast<int>(std::lround(y * 100)));
  }
  TComplexModel m;
  TComplexViewState v;
  platform::gfx::TRecordingCanvas cross;
};

TEST_F(CrossFace, TheFaceUnderThePointerIsHighlightedAndAClickChoosesIt) {
  const struct {
    float x, y;
    std::int32_t face;
  } cases[] = {{-0.2f, 2.6f, 0}, {0.0f, 2.2f, 1}, {0.2f, 2.6f, 2}, {0.0f, 3.0f, 3}};
  for (const auto& c : cases) {
    Move(c.x, c.y);
    EXPECT_EQ(v.HoverFace, c.face) << c.x << "," << c.y;
  }
  // The last highlight drawn red, the one before taken back in black.
  const auto lines = cross.CallsNamed("LineTo");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back().Pen.Color, platform::gfx::clRed);
  EXPECT_EQ(lines[lines.size() - 2].Pen.Color, platform::gfx::clBlack);
  // A click on the top face: slot 0, edAtsu1 with "SL-".
  EXPECT_EQ(FaceMouseUp(m, v), 1);
  EXPECT_EQ(v.WorkMashi.FaceCodes[0], kFaceTop);
  // A side face would go to edAtsu2.
  v.HoverFace = kFaceLeft;
  EXPECT_EQ(FaceMouseUp(m, v), 2);
  // Outside mode 1 nothing is chosen.
  m.EditMode = kComplexModeOpening;
  EXPECT_EQ(FaceMouseUp(m, v), 0);
}

TEST_F(CrossFace, AfterTheLeftFaceOnlyTheBottomAndTopEdgesHighlight) {
  v.WorkMashi.FaceCount = 1;
  v.WorkMashi.FaceCodes[0] = kFaceLeft;
  v.HoverFace = kFaceBottom;
  Move(-0.2f, 2.6f);
  Move(0.2f, 2.6f);
  EXPECT_TRUE(cross.Calls.empty()) << "the sides are not highlighted";
  EXPECT_EQ(v.HoverFace, kFaceBottom);
  Move(0.0f, 3.0f);
  EXPECT_EQ(v.HoverFace, kFaceTop);
  // After a bottom face, only the sides.
  v.WorkMashi.FaceCodes[0] = kFaceBottom;
  Move(0.0f, 2.2f);
  EXPECT_EQ(v.HoverFace, kFaceTop);
  Move(0.2f, 2.6f);
  EXPECT_EQ(v.HoverFace, kFaceRight);
  // Both slots taken: nothing highlights, a click chooses nothing.
  v.WorkMashi.FaceCount = 2;
  v.WorkMashi.FaceCodes[1] = kFaceRight;
  cross.Clear();
  Move(-0.2f, 2.6f);
  EXPECT_TRUE(cross.Calls.empty());
  EXPECT_EQ(FreeFaceSlot(v), -1);
  EXPECT_EQ(FaceMouseUp(m, v), 0);
  // One face chosen, the second slot free.
  v.WorkMashi.FaceCount = 1;
  v.WorkMashi.FaceCodes[1] = 9999;
  EXPECT_EQ(FreeFaceSlot(v), 1);
  v.WorkMashi.FaceCodes[1] = 9000;
  EXPECT_EQ(FreeFaceSlot(v), -1) << "9000 is a chosen face's slot";
  v.WorkMashi.FaceCodes[1] = 9001;
  EXPECT_EQ(FreeFaceSlot(v), 1);
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// Columns and grid marks on the section of mode 1: 100 pixels a metre,
// X 0 at column 100, level 0 at row 700.
class SectionEdge : public ::testing::Test {
 protected:
  SectionEdge() {
    m.FloorCount = 2;
    m.CurFloor = 2;
    m.Resize();
    // C1 on floor 1 (2 ... 2.6 by 0 ... 3.2) and on floor 2 (2 ... 2.6 by
    // 2.8 ... 6): their left sides overlap from 2.8 to 3.2. Footing F1 on
    // floor 1 at 6 ... 8 by 0 ... 1.
    AddSectionBox(m, 1, kSectionSupport, 2, 0, 2.6f, 3.2f, 0, "C1");
    AddSectionBox(m, 1, kSectionSupport, 6, 0, 8, 1, 0, "F1");
    AddSectionBox(m, 2, kSectionSupport, 2, 2.8f, 2.6f, 6, 0, "C1");
    TGirderRunRec mark;
    mark.Position = 5.0f;
    m.SectionGridMarks[2].push_back(mark);
    v.SectionPixPerMm = 0.1f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 700;
  }
  bool Move(float x, float y) {
    bool grid = true;
    HoverSectionEdge(section, m, v, 100 + static_cast<int>(std::lround(x * 100)),
                     700 - static_cast<int>(std::lround(y * 100)), grid);
    return grid;
  }
  TComplexModel m;
  TComplexViewState v;
  platform::gfx::TRecordingCanvas section;
};

TEST_F(SectionEdge, ColumnSidesOfTheLowerFloorWinAndFootingsAreNeverHighlighted) {
  EXPECT_FALSE(Move(2.0f, 3.0f));
  ASSERT_TRUE(v.SectionHoverShown);
  EXPECT_EQ(v.SectionHoverPart, 0) << "C1 of floor 1";
  EXPECT_EQ(v.ShownGuideY1, 3.2f) << "floor 1's left side, from its top";
  // The right side: the last edge walked back from the last point.
  Move(2.6f, 1.0f);
  EXPECT_EQ(v.ShownGuideX1, 2.6f);
  EXPECT_EQ(v.ShownGuideY1, 3.2f);
  EXPECT_EQ(v.ShownGuideY2, 0.0f);
  // Floor 2's column above the overlap.
  Move(2.0f, 5.0f);
  EXPECT_EQ(v.ShownGuideY1, 6.0f);
  // F1's side: nothing, the highlight stays where it was.
  section.Clear();
  EXPECT_FALSE(Move(6.0f, 0.5f));
  EXPECT_EQ(v.ShownGuideY1, 6.0f);
  EXPECT_TRUE(section.Calls.empty());
}

TEST_F(SectionEdge, AGridMarkIsHighlightedAndStaysLitUntilAnotherLineIsFound) {
  EXPECT_TRUE(Move(5.0f, 1.0f));
  EXPECT_EQ(v.SectionHoverPart, kNoIndex);
  EXPECT_EQ(v.ShownGuideX1, 5.0f);
  EXPECT_EQ(v.ShownGuideY1, -100.0f);
  // Away from every line: the flag clears, the mark stays lit.
  EXPECT_FALSE(Move(7.0f, 1.0f));
  EXPECT_TRUE(v.SectionHoverShown);
  EXPECT_EQ(v.ShownGuideX1, 5.0f);
  // A column side: the grid mark drawn back dotted, the side red.
  section.Clear();
  Move(2.0f, 1.0f);
  const auto lines = section.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Pen.Style, platform::gfx::psDot);
  EXPECT_EQ(lines[0].Pen.Color, platform::gfx::clBlack);
  EXPECT_EQ(lines[1].Pen.Color, platform::gfx::clRed);
}

}  // namespace
}  // namespace vorn::test
