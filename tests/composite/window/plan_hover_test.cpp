// The hover routines and the pick rectangles of the composite plan on the
// composite model's project (floor 2: column C1 #0, girders G1 #1 (along
// Y = 0 between y -0.175 and 0.175), G2 #2 (the diagonal), the arc girder G3
// #3 (round (2.5, 2.5), radii 3.386 and 3.686, from about -43 deg to 40 deg),
// walls W1 #4 (along Y = 5) and the arc wall W2 #5, slab S1 #6 (centre
// (2.55, 2.5)); nodes 0 (0,0), 1 (5,0), 2 (0,5), 3 (5.1,5)). The plan is
// drawn at 0.2 px/mm with the origin at pixel (100, 500), so a plan point
// (x, y) is the pixel (100 + 200 x, 500 - 200 y) and every millimetre of
// the cases below is a whole pixel.

#include <cmath>

#include <gtest/gtest.h>

#include "composite/complex_project.h"
#include "composite/window/edit/complex_hover.h"
#include "composite/window/edit/complex_plan_mouse.h"
#include "composite/window/edit/pick_rectangles.h"
#include "composite/window/edit/plan_group.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class PlanHover : public ::testing::Test {
 protected:
  PlanHover() : m(p.Open()) {
    m.CurFloor = 2;
    v.PlanPixPerMm = 0.2f;
    v.PlanPixPerM = 200.0f;
    v.PlanOriginX = 100;
    v.PlanOriginY = 500;
    link.Plan = &c;
    link.InfoText = [this](const std::string& t) { info = t; };
    link.InfoColour = [this](gfx::TColor k) { infoColour = k; };
  }
  static int Px(double x) { return static_cast<int>(std::lround(100 + 200 * x)); }
  static int Py(double y) { return static_cast<int>(std::lround(500 - 200 * y)); }
  TComplexRec& member(std::int32_t i) { return m.MembersOf(2)[static_cast<std::size_t>(i)]; }
  // Puts a member's vertices (the first n of its points) at the given points.
  void Reshape(std::int32_t i, std::vector<GeomPoint> at) {
    TComplexRec& r = member(i);
    auto& pts = m.PointsOf(2);
    for (std::size_t k = 0; k < at.size(); ++k) {
      TComplexPtRec& q = pts[static_cast<std::size_t>(r.FirstPoint) + k];
      q.X = at[k].x;
      q.Y = at[k].y;
      q.ArcRadius = 0;
    }
    r.EndPoint = r.FirstPoint + static_cast<std::int32_t>(at.size());
    r.ShapeCode = 0;
  }
  bool DrewWith(gfx::TColor colour) const {
    for (const auto& call : c.Calls)
      if ((call.Name == "LineTo" || call.Name == "Arc") && call.Pen.Color == colour) return true;
    return false;
  }
  ComplexProject p;
  TComplexModel& m;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
  TPlanMouseLink link;
  std::string info = "unset";
  gfx::TColor infoColour = -1;
};

TEST_F(PlanHover, PlanMemberTakesTheLaterOfTwoOverlappingAndLeavesABoundaryPointOutside) {
  // W1 (#4) stretched over the column C1 (#0): (5.0, 5.0) lies in both.
  Reshape(4, {{0, 4.91f}, {5.2f, 4.91f}, {5.2f, 5.09f}, {0, 5.09f}});
  HoverPlanMember(m, v, link, Px(5.0), Py(5.0));
  EXPECT_EQ(m.HoverIndex, 4);
  EXPECT_EQ(info, " 'No.1 0 1 W1 x 0");  // line 1, segment 0, one segment
  EXPECT_EQ(infoColour, gfx::clLime);
  EXPECT_TRUE(v.HoverShown);
  // On G1's upper edge (y = 0.175) nothing contains the cursor: the strip is emptied.
  HoverPlanMember(m, v, link, Px(2.0), Py(0.175));
  EXPECT_EQ(info, "");
  EXPECT_EQ(infoColour, gfx::clWhite);
  EXPECT_EQ(m.HoverIndex, 4);
  // Two pixels (10 mm) inside it is G1.
  HoverPlanMember(m, v, link, Px(2.0), Py(0.165));
  EXPECT_EQ(m.HoverIndex, 1);
}

TEST_F(PlanHover, NamesAreCollectedOnlyWhenTheCursorEntersAMember) {
  v.N4Checked = true;
  const int before = p.host.repaints;
  HoverPlanMember(m, v, link, Px(1.0), Py(0.0));   // into G1
  EXPECT_EQ(p.host.repaints, before + 1);
  ASSERT_FALSE(m.SimilarList.empty());
  // Every girder listed (N4: the same kind), G1 itself with code 1, from the last member.
  EXPECT_EQ(m.SimilarList.size(), 3u);
  EXPECT_EQ(m.SimilarList.front().Member, 3);
  EXPECT_EQ(m.SimilarList.back().Member, 1);
  EXPECT_EQ(m.SimilarList.back().Code, kSimilarName);
  EXPECT_EQ(m.SimilarList.front().Code, 0);
  HoverPlanMember(m, v, link, Px(2.0), Py(0.1));   // still in G1
  EXPECT_EQ(p.host.repaints, before + 1);
  HoverPlanMember(m, v, link, Px(2.0), Py(5.0));   // into W1
  EXPECT_EQ(p.host.repaints, before + 2);
  EXPECT_EQ(m.SimilarList.size(), 2u);  // W1 and W2, walls in list order
  EXPECT_EQ(m.SimilarList.front().Member, 4);
}

TEST_F(PlanHover, ArcGirderOnlyBetweenItsRadiiAndWithinItsSweep) {
  m.EditMode = kComplexModeMashi;
  struct Case {
    double x, y;
    bool inside;
  };
  // Centre (2.5, 2.5); radii 3.386 and 3.686; sweep from about -43 to 40 degrees.
  const Case cases[] = {
      {6.0, 2.5, true},     // d 3.5 at 0 degrees
      {5.8, 2.5, false},    // d 3.3, inside the inner radius
      {6.2, 2.5, false},    // d 3.7, outside the outer radius
      {4.25, 5.531, false}, // d 3.5 at 60 degrees: on the circle beyond the end point
      {4.975, 0.025, false},  // d 3.5 at -45 degrees, just before the start (-43.4): G1 takes it
      {5.974, 2.011, true},   // d 3.5 at -8 degrees
  };
  for (const Case& k : cases) {
    m.HoverIndex = kNoIndex;
    v.HoverShown = false;
    HoverPickMember(m, v, link, Px(k.x), Py(k.y));
    EXPECT_EQ(m.HoverIndex == 3, k.inside) << k.x << "," << k.y;
  }
}
TEST_F(PlanHover, PickMemberDrawsTheMemberRedAndItsLineAndWritesTheStrip) {
  m.EditMode = kComplexModeMashi;
  v.N9Checked = true;
  member(1).GroupMarker = kGroupMarker;
  HoverPickMember(m, v, link, Px(2.0), Py(0.0));
  EXPECT_EQ(m.HoverIndex, 1);
  EXPECT_EQ(m.HoverAux, 0);
  EXPECT_EQ(info, " No.10G1 x 0   9999");  // index 1, line 0, name, marker without decimals
  EXPECT_EQ(infoColour, gfx::clYellow);
  EXPECT_TRUE(DrewWith(gfx::clRed));
  EXPECT_EQ(member(1).ColourMark, 0);  // the red was for the drawing only
  // Moving to G2: G1's line goes grey and G1 is drawn again in its own colour first.
  c.Clear();
  HoverPickMember(m, v, link, Px(2.5), Py(2.5));
  EXPECT_EQ(m.HoverIndex, 2);
  EXPECT_EQ(m.HoverAux, 4);
  ASSERT_FALSE(c.CallsNamed("LineTo").empty());
  EXPECT_EQ(c.CallsNamed("LineTo").front().Pen.Color, kRefLineColour);
  // The strip counts the girders the last frame pick found inside its room.
  m.Frames.InnerGirderList = {1, 2};
  HoverPickMember(m, v, link, Px(2.0), Py(0.0));
  EXPECT_EQ(info, " No.10G1 x 2   9999");
}

TEST_F(PlanHover, EdgesAreFoundOnTheFirstDiagonalBeforeTheSecond) {
  m.EditMode = kComplexModeAttached;
  // G1 (#1) gets an edge rising at 45 degrees through (1.5, 1.5), W1 (#4)
  // one falling through the same point: G1 comes first in the list, but
  // pass 1 (the rising diagonal) crosses only the falling edge.
  Reshape(1, {{1, 1}, {2, 2}, {2.5f, 1}});
  Reshape(4, {{1, 2}, {2, 1}, {0.5f, 0.5f}});
  HoverMemberEdge(m, v, link, Px(1.5), Py(1.5));
  EXPECT_EQ(m.HoverAux, 4);
  EXPECT_EQ(m.HoverIndex, member(4).FirstPoint);
  // The rising edge alone is found in pass 2; the previous edge goes black.
  c.Clear();
  HoverMemberEdge(m, v, link, Px(1.25), Py(1.25));
  EXPECT_EQ(m.HoverAux, 1);
  EXPECT_EQ(m.HoverIndex, member(1).FirstPoint);
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Pen.Color, gfx::clBlack);
  EXPECT_EQ(lines[1].Pen.Color, gfx::clRed);
  // The closing edge (last vertex back to the first) counts like the others.
  HoverMemberEdge(m, v, link, Px(1.75), Py(1.0));
  EXPECT_EQ(m.HoverIndex, member(1).FirstPoint + 2);
}

TEST_F(PlanHover, NodesSlabLabelsAndReferenceLines) {
  // Slab S1's centre (2.55, 2.5): 0.5 m off in X is not taken, 0.49 m is.
  v.N11Checked = true;
  HoverSlabLabel(m, v, link, Px(2.05), Py(2.5));
  EXPECT_EQ(v.HoverSlabLevel, kNotSet);
  HoverSlabLabel(m, v, link, Px(2.06), Py(2.5));
  EXPECT_EQ(v.HoverSlabLevel, member(6).Level1);
  // A reference line: red; the same id again is not drawn grey first; line 4 then greys line 0.
  v.HoverShown = false;
  c.Clear();
  HoverRefLine(m, v, link, Px(2.0), Py(0.0));
  EXPECT_EQ(m.HoverAux, 0);
  EXPECT_EQ(info, "0");
  EXPECT_TRUE(DrewWith(gfx::clRed));
  c.Clear();
  HoverRefLine(m, v, link, Px(3.0), Py(0.0));
  EXPECT_FALSE(DrewWith(kRefLineColour));
  HoverRefLine(m, v, link, Px(2.55), Py(2.5));  // on line 4 from (0, 0) to (5.1, 5)
  EXPECT_EQ(m.HoverAux, 4);
  EXPECT_TRUE(DrewWith(kRefLineColour));
  // The arc line 5 at 0 degrees, radius 3.536.
  HoverRefLine(m, v, link, Px(2.5 + 3.536), Py(2.5));
  EXPECT_EQ(m.HoverAux, 5);
  // Two nodes within 0.3 m: the earlier is taken although the later is nearer.
  m.NodesOf(2)[1].X = 0.25f;
  m.NodesOf(2)[1].DX = 0;
  HoverFrameNode(m, v, link, Px(0.2), Py(0.0));
  EXPECT_EQ(m.HoverIndex, 0);
}

TEST_F(PlanHover, AtScaleZeroNothingIsFound) {
  v.PlanPixPerMm = 0;
  m.EditMode = kComplexModeMashi;
  HoverPickMember(m, v, link, Px(2.0), Py(0.0));
  HoverRefLine(m, v, link, Px(2.0), Py(0.0));
  HoverPlanMember(m, v, link, Px(2.0), Py(0.0));
  EXPECT_EQ(m.HoverIndex, kNoIndex);
  EXPECT_EQ(info, "unset");
  v.DragAnchorX = 0;
  v.DragCornerX = 1000;
  EXPECT_FALSE(RectToPickPolygon(m, v));
}

class PickRect : public PlanHover {
 protected:
  void Drag(double x1, double y1, double x2, double y2) {
    v.DragAnchorX = Px(x1);
    v.DragAnchorY = Py(y1);
    v.DragCornerX = Px(x2);
    v.DragCornerY = Py(y2);
  }
};

TEST_F(PickRect, ShiftRectangleTogglesEnclosedElseCrossedGirdersNeverTheYellow) {
  m.EditMode = kComplexModeMashi;
  // Encloses G2 (lime) and crosses G1 and G3 (plain): only G2 toggles.
  for (bool reversed : {false, true}) {
    member(1).ColourMark = member(3).ColourMark = 0;
    member(2).ColourMark = kMarkGrouped;
    member(2).GroupMarker = kGroupMarker;
    reversed ? Drag(5.1, 4.95, -0.1, 0.1) : Drag(-0.1, 0.1, 5.1, 4.95);
    v.MouseShift = kMouseShift;
    GroupPickInRect(m, v);
    EXPECT_EQ(member(2).ColourMark, 0) << reversed;
    EXPECT_EQ(member(2).GroupMarker, 0.0f);
    EXPECT_EQ(member(1).ColourMark, 0);
    EXPECT_EQ(member(3).ColourMark, 0);
    EXPECT_EQ(v.MouseShift, 0);
  }
  // Encloses none, crosses G1 and G3: both lime.
  Drag(4.5, -1, 7, 1);
  v.MouseShift = kMouseShift;
  GroupPickInRect(m, v);
  EXPECT_EQ(member(1).ColourMark, kMarkGrouped);
  EXPECT_EQ(member(1).GroupMarker, kGroupMarker);
  EXPECT_EQ(member(3).ColourMark, kMarkGrouped);
  EXPECT_EQ(member(2).ColourMark, 0);
  // The yellow one never toggles.
  member(1).ColourMark = kMarkPicked;
  Drag(4.5, -1, 7, 1);
  v.MouseShift = kMouseShift;
  GroupPickInRect(m, v);
  EXPECT_EQ(member(1).ColourMark, kMarkPicked);
  EXPECT_EQ(member(3).ColourMark, 0);
  // Without Shift (an Alt press) nothing toggles.
  v.MouseShift = kMouseAlt;
  GroupPickInRect(m, v);
  EXPECT_EQ(member(3).ColourMark, 0);
}

TEST_F(PickRect, AltRectangleSkipsTheRepresentativeWallsOpenings) {
  m.EditMode = kComplexModeOpening;
  auto& fixes = m.Data.FloorFixes[2];
  ASSERT_EQ(fixes.size(), 4u);
  for (std::size_t k = 0; k < fixes.size(); ++k) {
    fixes[k].AttachX = 1.0f + static_cast<float>(k);
    fixes[k].AttachY = 5.0f;
  }
  Drag(-1, 4, 6, 6);  // every opening of W1
  member(4).ColourMark = kMarkPicked;
  v.MouseShift = kMouseAlt;
  EXPECT_FALSE(SelectOpeningsInRect(m, v));
  for (const TFixAllRec& f : fixes) EXPECT_EQ(f.Mark, 0);
  EXPECT_EQ(v.EditStage, 0);
  member(4).ColourMark = kMarkGrouped;
  v.MouseShift = kMouseAlt;
  EXPECT_TRUE(SelectOpeningsInRect(m, v));
  for (const TFixAllRec& f : fixes) EXPECT_EQ(f.Mark, 1);
  EXPECT_EQ(v.EditStage, 1);
  // Outside the rectangle stays unpicked.
  fixes[0].Mark = 0;
  fixes[0].AttachX = 6.5f;
  v.MouseShift = kMouseAlt;
  SelectOpeningsInRect(m, v);
  EXPECT_EQ(fixes[0].Mark, 0);
}

TEST_F(PickRect, NodesToggleInsideTheRectangleInVeModeOrWithShift) {
  m.EditMode = kComplexModeVe;
  m.NodesOf(2)[2].PointState = -1;  // not selectable
  Drag(-1, -1, 1, 6);               // nodes 0 and 2
  ToggleNodesInRect(m, v, &c);
  EXPECT_EQ(m.NodesOf(2)[0].Status, 1);
  EXPECT_EQ(m.NodesOf(2)[2].Status, 0);
  EXPECT_EQ(m.NodesOf(2)[1].Status, 0);
  EXPECT_FALSE(v.HoverShown);
  EXPECT_EQ(c.CallsNamed("Pie").size(), 1u);
  EXPECT_EQ(c.CallsNamed("Pie").front().Brush.Color, gfx::clRed);
  ToggleNodesInRect(m, v, nullptr);
  EXPECT_EQ(m.NodesOf(2)[0].Status, 0);
  m.EditMode = kComplexModeMashi;  // elsewhere only with Shift
  ToggleNodesInRect(m, v, nullptr);
  EXPECT_EQ(m.NodesOf(2)[0].Status, 0);
  v.MouseShift = kMouseShift;
  ToggleNodesInRect(m, v, nullptr);
  EXPECT_EQ(m.NodesOf(2)[0].Status, 1);
}

TEST_F(PickRect, BandsAreTakenAwayByDrawingThemAgain) {
  Drag(1, 1, 0, 0);
  v.DragCornerX = v.DragCornerY = 0;
  DrawGroupRubberBand(c, v, Px(2), Py(2));
  DrawGroupRubberBand(c, v, Px(3), Py(3));
  // The second move first draws the first band again (anchor, down, across,
  // up, back), then the new one.
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[4].Args, (std::vector<int>{Px(1), Py(2)}));
  EXPECT_EQ(lines[5].Args, (std::vector<int>{Px(2), Py(2)}));
  EXPECT_EQ(lines[8].Args, (std::vector<int>{Px(1), Py(3)}));
  EXPECT_EQ(lines[0].Pen.Mode, gfx::pmNot);
  EXPECT_EQ(lines[0].Pen.Style, gfx::psDot);
  EXPECT_EQ(v.DragCornerX, Px(3));
  c.Clear();
  v.PlanBandShown = false;
  DrawPickRectangle(c, v, 10, 10);
  DrawPickRectangle(c, v, 20, 30);
  const auto rects = c.CallsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[1].Args, rects[0].Args);  // the first taken away
  EXPECT_EQ(rects[2].Pen.Mode, gfx::pmNot);
}

TEST_F(PlanHover, GroupMarksAndSimilarMembers) {
  member(1).ColourMark = kMarkPicked;
  member(1).GroupMarker = kGroupMarker;
  member(2).ColourMark = kMarkPicked;
  member(2).GroupMarker = 8999.0f;  // below 9000 is not in the group
  ResetGroupMarks(m);
  EXPECT_EQ(member(1).ColourMark, kMarkGrouped);
  EXPECT_EQ(member(2).ColourMark, 0);
  ToggleGroupMember(m, 1);
  EXPECT_EQ(member(1).ColourMark, 0);
  EXPECT_EQ(member(1).GroupMarker, 0.0f);
  ToggleGroupMember(m, 1);
  EXPECT_EQ(member(1).ColourMark, kMarkGrouped);
  EXPECT_EQ(member(1).GroupMarker, kGroupMarker);
  ToggleGroupMember(m, 99);  // outside the list: nothing
}

TEST_F(PlanHover, PasteCopiesEachOpeningOfTheCurrentWallOntoEveryGroupedWall) {
  m.EditMode = kComplexModeOpening;
  auto& fixes = m.Data.FloorFixes[2];
  fixes.resize(2);  // AW1 (code 5) and AW1-2 (code 201) on W1
  fixes[0].AttachX = 1.0f;  // 1 m from W1's start face at x = 0
  fixes[1].AttachX = 3.0f;
  fixes[0].AttachY = fixes[1].AttachY = 5.0f;
  fixes[0].Value32 = 1.05f;
  fixes[0].Multi = 2;
  fixes[0].ResetValue = 2.5f;
  member(4).ColourMark = kMarkPicked;
  m.SelectedMember = 4;
  // Three grouped walls: G1 and G2 taken as walls, and the arc wall W2.
  for (std::int32_t i : {1, 2, 5}) {
    member(i).Part = kPlanKindWall;
    member(i).ColourMark = kMarkGrouped;
  }
  m.PopupCommand = kPopupPaste;
  PlanPopupCommand(m, v, &c);
  ASSERT_EQ(fixes.size(), 8u);  // 2 + 2 x 3
  std::size_t onG2 = 0;
  for (std::size_t k = 2; k < fixes.size(); ++k) {
    const TFixAllRec& f = fixes[k];
    EXPECT_EQ(f.Mark, 0);
    EXPECT_EQ(f.ResetValue, kNotSet) << "placed by its code on the elevation";
    EXPECT_EQ(f.MarkX, f.AttachX);
    EXPECT_EQ(f.MarkY, f.AttachY);
    const TComplexRec& wall = member(f.MemberIndex);
    EXPECT_EQ(f.Row, wall.Index);
    EXPECT_EQ(f.Seg, wall.FirstSeg);
    if (f.MemberIndex == 2 && f.Name.str() == "AW1") {
      ++onG2;
      EXPECT_EQ(f.PosCode, 5);
      EXPECT_EQ(f.Value32, 1.05f);
      EXPECT_EQ(f.Multi, 2);
      // G2's axis from (0, 0) towards (5.1, 5) (length 7.14213) leaves its
      // outline at its start face Y = 0.175, at x = 0.175 x 5.1 / 5 = 0.1785;
      // 1 m on along the axis: (0.1785 + 5.1 / 7.14213, 0.175 + 5 / 7.14213),
      // the middle of its two long sides, 0.15 m on either side of the axis.
      EXPECT_NEAR(f.AttachX, 0.892574, 0.002);
      EXPECT_NEAR(f.AttachY, 0.875071, 0.002);
    }
  }
  EXPECT_EQ(onG2, 1u);
  EXPECT_EQ(c.CallsNamed("TextOut").size(), 6u);  // each new label drawn
  EXPECT_EQ(v.EditStage, 0);
  // Outside mode 2 a paste does nothing.
  m.EditMode = kComplexModeSlit;
  PlanPopupCommand(m, v, nullptr);
  EXPECT_EQ(fixes.size(), 8u);
}

TEST_F(PlanHover, SectionCheckCoversTheNeighbourFloorsOrEveryFloor) {
  m.FloorCount = 5;
  struct Case {
    std::int32_t floor;
    bool all;
    std::int32_t first, last;
  };
  const Case cases[] = {{1, false, 1, 2}, {3, false, 2, 4}, {5, false, 4, 5}, {5, true, 1, 5}, {1, true, 1, 5}};
  for (const Case& k : cases) {
    m.CurFloor = k.floor;
    v.N8Checked = k.all;
    std::int32_t first = 0, last = 0;
    SectionCheckFloors(m, v, first, last);
    EXPECT_EQ(first, k.first) << k.floor << k.all;
    EXPECT_EQ(last, k.last) << k.floor << k.all;
  }
}

TEST_F(PlanHover, CutAndUngroupWorkOnAltPicksOrOnTheGroup) {
  m.EditMode = kComplexModeSlit;
  auto& slits = m.Data.FloorSlits[2];
  ASSERT_EQ(slits.size(), 1u);
  slits[0].SlitMemberIndex = 4;
  slits.push_back(slits[0]);
  slits[1].SlitStatus = 1;  // picked with Alt
  v.EditStage = 1;
  m.PopupCommand = kPopupCut;
  PlanPopupCommand(m, v, nullptr);
  ASSERT_EQ(slits.size(), 1u);
  EXPECT_EQ(slits[0].SlitStatus, 0);
  EXPECT_EQ(v.EditStage, 0);
  // Without Alt picks: the slits of the grouped walls.
  member(4).ColourMark = kMarkGrouped;
  PlanPopupCommand(m, v, nullptr);
  EXPECT_TRUE(slits.empty());
  // Ungroup keeps the representative.
  member(1).ColourMark = kMarkPicked;
  member(2).GroupMarker = kGroupMarker;
  m.PopupCommand = kPopupUngroup;
  PlanPopupCommand(m, v, nullptr);
  EXPECT_EQ(member(1).ColourMark, kMarkPicked);
  EXPECT_EQ(member(4).ColourMark, 0);
  EXPECT_EQ(member(2).GroupMarker, 0.0f);
}

}  // namespace
}  // namespace vorn::test
