// The grid-line window driven by mouse and keyboard, mode by mode, on a
// lattice of X spans 6, 6, 6 and Y spans 4, 4 (points r * 4 + c at (6c, 4r);
// streets Y1..Y3 = 0..2, X1..X4 = 3..6).
#include <cmath>
#include <string>
#include <vector>

#include "grid/grid_line_ops.h"
#include "grid/grid_point_ops.h"
#include "grid/window/grid_hit_tests.h"
#include "grid_window_fixture.h"

namespace vorn::test {
namespace {

// Drives the grid-line window through a test driver, one editing mode after another, and reads the
// outcome from the grid model, the edit state, the mode and the controls. A test opens the window
// with a script that presses a mode button, picks points or line items on the drawing, fills the
// boxes of the hint panel and applies the operation with Enter or the right button. SetUp writes a
// plain lattice first, and a test that needs arcs, extra points or altered links writes its own
// grid over it before opening the window. The answer to a message box has to be queued before the
// action that raises it. Point and street numbers follow from the lattice, so the first point
// added is 12 and the first street added is 7.
class GridMouseTest : public GridWindowTest {
 protected:
  void SetUp() override { WriteGrid({6, 6, 6}, {4, 4}); }
  // Shows the window on the lattice (no plans exist, so the close asks nothing).
  void ShowLattice(const std::function<void(TGridLine&)>& script) { Show(script); }
  GeomPoint At(std::int32_t p) const { return PointPosition(GridModel, p); }
};

// ---- hover ----------------------------------------------------------------------------

TEST_F(GridMouseTest, APointIsFoundWithinNinePixelsButNotTen) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn2);
    // Ten pixels off along one axis is already too far, even with the other axis exact.
    driver.MouseMove(f.pbGrid, PX(5) + 10, PY(5));
    EXPECT_EQ(GridEdit.HoverPoint, kNoIndex);
    // Nine pixels off on both axes still hits, though the straight distance is about 12.7, so the
    // reach is a square around the point and not a circle.
    driver.MouseMove(f.pbGrid, PX(5) - 9, PY(5) + 9);
    EXPECT_EQ(GridEdit.HoverPoint, 5);
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkHover);
    EXPECT_EQ(f.lbInfo.Caption(), "#5(X2:Y2)");
    EXPECT_EQ(f.pnInfo.Width(), 108);
    EXPECT_EQ(f.pnInfo.Height(), 35 + 16);
    EXPECT_EQ(f.edXingMoveX.Text(), "0.000");
    // Moving on to another point gives the first one back its plain mark.
    driver.MouseMove(f.pbGrid, PX(6), PY(6));
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkPlain);
    EXPECT_EQ(GridModel.Points[6].Mark, kPointMarkHover);
  });
}

TEST_F(GridMouseTest, APointWithLinkMinusOneIsNeverFound) {
  // The pointer is put exactly on point 5 below, so only the link can be the reason it is not
  // found.
  WriteGrid({6, 6, 6}, {4, 4}, [](TGridModel& m) { m.Points[5].Link = -1; });
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn2);
    driver.MouseMove(f.pbGrid, PX(5), PY(5));
    EXPECT_EQ(GridEdit.HoverPoint, kNoIndex);
  });
}

TEST_F(GridMouseTest, HoveringAnItemMarksItAndItsEndsAndDescribesIt) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn3);  // point on a line
    // Halfway between points 5 and 6 lies item 1 of street 1 (Y2), whose items run 4-5, 5-6 and
    // 6-7.
    driver.MouseMove(f.pbGrid, (PX(5) + PX(6)) / 2, PY(5));
    EXPECT_EQ(GridEdit.HoverStreet, 1);
    EXPECT_EQ(GridEdit.HoverItem, 1);
    EXPECT_EQ(GridModel.StreetItems[1][1].Mark, kItemMarkHover);
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkLineStart);
    EXPECT_EQ(GridModel.Points[6].Mark, kPointMarkLineEnd);
    EXPECT_EQ(f.lbInfo.Caption(), "(Y2:X2-X3)*6.000m");
    // The next item takes the marks over.
    driver.MouseMove(f.pbGrid, (PX(6) + PX(7)) / 2, PY(6));
    // Point 6 belongs to both items, so of the old item's ends only point 5 has to fall back to
    // the plain mark.
    EXPECT_EQ(GridModel.StreetItems[1][1].Mark, kItemMarkPlain);
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkPlain);
    EXPECT_EQ(GridModel.StreetItems[1][2].Mark, kItemMarkHover);
  });
}

TEST_F(GridMouseTest, HoveringAnArcRunLeavesItsLastItemHovered) {
  // An arc street of two pieces from (12, 0) over (15, -1) to (18, 0) below
  // Y1, both drawn as the run from point 2 to point 3.
  WriteGrid({6, 6, 6}, {4, 4}, [](TGridModel& m) {
    // The new point is number 12. With the centre (15, 4) and radius 5, all three points lie on
    // the circle: (12, 0) and (18, 0) are 3 across and 4 up from the centre, (15, -1) is 5
    // straight up.
    const std::int32_t mid = AddPointAt(m, 15, -1);
    const std::int32_t s = AddArcStreet(m, {2, mid, 3}, 15, 4, 5);
    for (int k = 0; k < 2; ++k) {
      // Both pieces name the ends of the whole run rather than their own, which is what makes them
      // hit as one.
      m.StreetItems[s][k].ArcSt = 2;
      m.StreetItems[s][k].ArcEd = 3;
    }
  });
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn9);  // delete line: hovers items
    // Over the first piece the whole run is hit; the scan keeps the last item.
    driver.MouseMove(f.pbGrid, PX(12) - 8, PY(12) - 1);
    EXPECT_EQ(GridEdit.HoverStreet, 7);
    EXPECT_EQ(GridEdit.HoverItem, 1);
  });
}

// ---- move point (2) ------------------------------------------------------------------

TEST_F(GridMouseTest, MovePointByKeysAndByRightClick) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn2);
    EXPECT_EQ(f.BitBtn2.Font().Color, platform::gfx::clRed);
    ClickPoint(f, 5);
    // The picked point carries the delete mark in this mode too; the mark shows the pick and
    // deletes nothing.
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkDelete);
    EXPECT_TRUE(f.edXingMoveX.Focused());
    EXPECT_TRUE(GridEdit.HintPanelOpen);
    f.edXingMoveX.SetText("0.5");
    // Down and Up only move between the two boxes. Enter in the X box also just moves on to Y, and
    // Enter in the Y box applies the pair.
    driver.PressKey(f.edXingMoveX, ui::VK_DOWN);
    EXPECT_TRUE(f.edXingMoveY.Focused());
    driver.PressKey(f.edXingMoveY, ui::VK_UP);
    EXPECT_TRUE(f.edXingMoveX.Focused());
    driver.PressKey(f.edXingMoveX, ui::VK_RETURN);
    f.edXingMoveY.SetText("-0.25");
    driver.PressKey(f.edXingMoveY, ui::VK_RETURN);
    // The move is kept as an offset in DX and DY.
    EXPECT_FLOAT_EQ(GridModel.Points[5].DX, 0.5f);
    EXPECT_FLOAT_EQ(GridModel.Points[5].DY, -0.25f);
    EXPECT_EQ(f.pnInfo.Width(), 0) << "the operation ends";
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkPlain);

    ClickPoint(f, 6);
    // X is left empty on purpose: the right button reads both boxes at once, and the empty one
    // must not stop the move in Y.
    f.edXingMoveX.SetText("");
    f.edXingMoveY.SetText("1");
    driver.MouseClick(f.pbGrid, PX(6), PY(6), ui::mbRight);
    EXPECT_FLOAT_EQ(GridModel.Points[6].DY, 1.0f);
    EXPECT_EQ(f.edXingMoveX.Text(), "0") << "an empty box reads 0";
  });
}

TEST_F(GridMouseTest, MovingAnArcPointOrAnAddedPointIsRefused) {
  // The arc about (3, 12) with radius 5 passes through points 8 and 9, at (0, 8) and (6, 8). The
  // added point becomes number 12 and lies on no street.
  WriteGrid({6, 6, 6}, {4, 4}, [](TGridModel& m) {
    AddArcStreet(m, {8, 9}, 3, 12, 5);
    AddPointAt(m, 3, 2);
  });
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn2);
    driver.Answer(ui::mrOk, "円に関係する交点は移動できません");
    ClickPoint(f, 9);
    driver.Answer(ui::mrOk, "追加された交点（基準グリッド外）は移動できません");
    ClickPoint(f, 12);
    // Neither refused pick may leave an operation open.
    EXPECT_FALSE(GridEdit.HintPanelOpen);
  });
}

TEST_F(GridMouseTest, EscapeEndsTheOperationWithoutApplyingIt) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn2);
    ClickPoint(f, 5);
    f.edXingMoveX.SetText("3");
    // The 3 typed above must be dropped: the offset stays 0 and the point gets its plain mark
    // back.
    driver.PressKey(f.edXingMoveX, ui::VK_ESCAPE);
    EXPECT_FLOAT_EQ(GridModel.Points[5].DX, 0.0f);
    EXPECT_EQ(f.pnInfo.Width(), 0);
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkPlain);
  });
}

// ---- point off a line (3), by angle (100) --------------------------------------------

TEST_F(GridMouseTest, PointOffALineFromThePickedPoint) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn4);
    ClickPoint(f, 5);
    EXPECT_TRUE(f.edLocalX.Focused());
    // An offset of (0.5, 0) from point 5 gives (6.5, 4), which lies on Y2 between points 5 and 6,
    // so no point may be made there.
    f.edLocalX.SetText("0.5");
    f.edLocalY.SetText("0");
    driver.Answer(ui::mrOk, "ここに交点は作成できません！");
    driver.PressKey(f.edLocalX, ui::VK_RETURN);
    driver.PressKey(f.edLocalY, ui::VK_RETURN);
    EXPECT_EQ(GridModel.PointCount, 12);

    // The point is picked afresh after the refusal; (0.5, 0.5) then leads to (6.5, 4.5), clear of
    // both Y2 and X2.
    ClickPoint(f, 5);
    f.edLocalX.SetText("0.5");
    f.edLocalY.SetText("0.5");
    driver.MouseClick(f.pbGrid, PX(5), PY(5), ui::mbRight);
    ASSERT_EQ(GridModel.PointCount, 13);
    EXPECT_FLOAT_EQ(At(12).x, 6.5f);
    EXPECT_FLOAT_EQ(At(12).y, 4.5f);
  });
}

TEST_F(GridMouseTest, PointByAngleFromEitherEndOfThePickedLine) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.bbAngleLn);
    EXPECT_EQ(f.bbAngleLn.Font().Color, platform::gfx::clRed);
    ClickBetween(f, 4, 5);  // Y2 item 0, (0, 4) -> (6, 4)
    EXPECT_EQ(GridModel.StreetItems[1][0].Mark, kItemMarkSelected);
    EXPECT_TRUE(f.cbxAngleLen.Focused());
    // Length 2 at 45 degrees from (0, 4), measured from the direction towards (6, 4), adds the
    // square root of 2 to both coordinates.
    f.cbxAngleLen.SetText("2");
    f.cbxAngle.SetText("45");
    driver.PressKey(f.cbxAngleLen, ui::VK_RETURN);
    EXPECT_TRUE(f.cbxAngle.Focused());
    driver.PressKey(f.cbxAngle, ui::VK_RETURN);
    ASSERT_EQ(GridModel.PointCount, 13);
    EXPECT_NEAR(At(12).x, std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(At(12).y, 4 + std::sqrt(2.0), 1e-5);

    // From the green end (6, 4): 45 degrees from the direction towards (0, 4).
    ClickBetween(f, 4, 5);
    // The button moves the origin to the other end. The line now points towards (0, 4), so the
    // turn of 45 degrees takes the square root of 2 off both coordinates of (6, 4).
    driver.Click(f.bbAngleLen);
    EXPECT_EQ(f.bbAngleLen.Caption(), "緑→ｍ");
    f.cbxAngleLen.SetText("2");
    f.cbxAngle.SetText("45");
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    ASSERT_EQ(GridModel.PointCount, 14);
    EXPECT_NEAR(At(13).x, 6 - std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(At(13).y, 4 - std::sqrt(2.0), 1e-5);
  });
}

// ---- point on a line (4) and point deletion (10) ------------------------------------------

TEST_F(GridMouseTest, PointsOnALineByCountThenOneDeletedAgain) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn3);
    ClickBetween(f, 5, 6);
    EXPECT_TRUE(f.edLocalXY.Focused());
    EXPECT_EQ(f.bbAddOnLine.Caption(), "実長±");
    // Switching the choice must hand the focus back to the box, so that the value can be typed
    // straight away.
    driver.Click(f.bbAddOnLine);
    EXPECT_EQ(f.bbAddOnLine.Caption(), "個  数");
    EXPECT_TRUE(f.edLocalXY.Focused());
    // Two points divide the 6 m from x = 6 to x = 12 into three parts of 2 m, which puts them at 8
    // and 10.
    f.edLocalXY.SetText("2");
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    ASSERT_EQ(GridModel.PointCount, 14);
    // Y2 had three items, and the two new points split one of them into three.
    EXPECT_EQ(GridModel.StreetItemCounts[1], 5);
    EXPECT_FLOAT_EQ(At(12).x, 8);
    EXPECT_FLOAT_EQ(At(13).x, 10);

    // The two added points lie on one straight street: the first can go.
    driver.Click(f.BitBtn8);
    EXPECT_EQ(f.BitBtn8.Font().Color, platform::gfx::clRed);
    driver.Answer(ui::mrOk, "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など");
    // Point 5 is a base point where X2 and Y2 cross, so it is refused and must not keep a mark.
    ClickPoint(f, 5);
    EXPECT_EQ(GridModel.Points[5].Mark, kPointMarkPlain);
    ClickPoint(f, 12);
    EXPECT_EQ(GridModel.Points[12].Mark, kPointMarkDelete);
    driver.MouseClick(f.pbGrid, PX(12), PY(12), ui::mbRight);
    EXPECT_EQ(GridModel.PointCount, 13);
    EXPECT_EQ(GridModel.StreetItemCounts[1], 4);
    // Deleting closes the gap in the numbering, so an index held from before the deletion may name
    // another point: old 13 is now 12.
    EXPECT_FLOAT_EQ(At(12).x, 10) << "the later point moved down";
  });
}

TEST_F(GridMouseTest, AddOnLineButtonCyclesItsChoices) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn3);
    ClickBetween(f, 5, 6);
    // The first click leads to the count and the third to the Y distance; the fourth, below,
    // returns to the real length, so the cycle has four choices.
    for (int i = 0; i < 3; ++i) driver.Click(f.bbAddOnLine);
    EXPECT_EQ(f.bbAddOnLine.Caption(), "Y直±");
    EXPECT_EQ(AddOnLineMode, kAddOnLineYDistance);
    driver.Click(f.bbAddOnLine);
    EXPECT_EQ(f.bbAddOnLine.Caption(), "実長±");
  });
}

// ---- add line (5) ---------------------------------------------------------------------------

TEST_F(GridMouseTest, AddLineSplitsTheCrossedStreetAndMakesANewStreet) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn5);
    DragPoints(f, 0, 6);  // (0, 0) -> (12, 4), across X2 at (6, 2)
    ASSERT_EQ(GridModel.StreetCount, 8);
    ASSERT_EQ(GridModel.PointCount, 13);
    EXPECT_FLOAT_EQ(At(12).x, 6);
    EXPECT_FLOAT_EQ(At(12).y, 2);
    // The items of the new street run in the direction of the drag and share the crossing point
    // 12. At x = 6 the line has climbed 4 * 6 / 12 = 2.
    EXPECT_EQ(ItemEnds(GridModel, 7), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 12}, {12, 6}}));
    EXPECT_EQ(GridModel.StreetItemCounts[4], 3) << "X2 is split at the crossing";
  });
}

TEST_F(GridMouseTest, AddLineRefusals) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn5);
    driver.Answer(ui::mrOk, "既存線上に新たな線は追加できません！");
    // Points 0 and 1 are already joined by the first item of Y1.
    DragPoints(f, 0, 1);
    driver.Answer(ui::mrOk, "追加しようとする線分上に交点があります！");
    // Point 10 is at (12, 8), so the line from (0, 0) meets point 5 at (6, 4) exactly halfway.
    DragPoints(f, 0, 10);  // through point 5
    driver.Answer(ui::mrOk, "同一交点間は線で結べません！");
    DragPoints(f, 0, 0);
    EXPECT_EQ(GridModel.StreetCount, 7);
  });
}

TEST_F(GridMouseTest, ReleasingAwayFromPointsUsesThePointLastFound) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn5);
    driver.MouseMove(f.pbGrid, PX(0), PY(0));
    driver.MouseDown(f.pbGrid, PX(0), PY(0));
    driver.MouseMove(f.pbGrid, PX(9), PY(9), ui::ssLeft);
    // Forty pixels across is well outside the nine-pixel reach of point 9.
    const int awayX = PX(9) + 40, awayY = PY(9) + 15;
    driver.MouseMove(f.pbGrid, awayX, awayY, ui::ssLeft);
    driver.MouseUp(f.pbGrid, awayX, awayY);
    ASSERT_EQ(GridModel.StreetCount, 8);
    // The line from (0, 0) to (6, 8) crosses Y2 at (3, 4) and may be split, so its far end is read
    // from the last item and not from a fixed one.
    const std::int32_t n = GridModel.StreetItemCounts[7];
    EXPECT_EQ(GridModel.StreetItems[7][0].StColumn, 0);
    EXPECT_EQ(GridModel.StreetItems[7][n - 1].EdColumn, 9);
  });
}

TEST_F(GridMouseTest, DeletedItemsComeBackWhenTheirPointsAreJoinedAgain) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn9);
    EXPECT_EQ(f.BitBtn9.Font().Color, platform::gfx::clRed);
    ClickBetween(f, 0, 1);
    EXPECT_EQ(GridModel.StreetItems[0][0].Mark, kItemMarkSelected);
    ClickBetween(f, 0, 1);
    EXPECT_EQ(GridModel.StreetItems[0][0].Mark, kItemMarkPlain) << "a second click unselects";
    ClickBetween(f, 0, 1);
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    // A deleted item keeps its slot and only changes its kind, so the item count stays 3 and the
    // numbers of the other items hold.
    EXPECT_EQ(GridModel.StreetItems[0][0].Kind, kItemDeleted);
    EXPECT_EQ(GridModel.StreetItemCounts[0], 3);

    driver.Click(f.BitBtn5);
    // The same drag is refused while the line stands; here the item is deleted, and joining its
    // ends revives it in place.
    DragPoints(f, 0, 1);
    EXPECT_EQ(GridModel.StreetItems[0][0].Kind, kItemStraight);
    EXPECT_EQ(GridModel.StreetCount, 7) << "no new street";
  });
}

// ---- add arc (6) ------------------------------------------------------------------------------

TEST_F(GridMouseTest, ArcThroughTwoPointsWithRiseFlippedAndCommitted) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn6);
    driver.Answer(ui::mrOk, "R出面長の数値を入力して下さい");
    // Applying before a chord and a value exist only raises the request for the number.
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    DragPoints(f, 0, 2);  // chord (0, 0) - (12, 0)
    EXPECT_TRUE(f.edLocalR.Focused());
    EXPECT_EQ(f.pnInfo.Height(), 16 + 16);
    f.edLocalR.SetText("0.05");
    driver.Answer(ui::mrOk, "円を作成できません");
    driver.PressKey(f.edLocalR, ui::VK_RETURN);
    // With a chord of 12 and a rise of 2 the radius is (6 * 6 + 2 * 2) / (2 * 2) = 10, and the
    // centre lies 10 - 2 = 8 from the chord.
    f.edLocalR.SetText("2");
    driver.PressKey(f.edLocalR, ui::VK_RETURN);
    // The preview sits in the slot just past the last street and is not counted until the arc is
    // applied, so a loop up to StreetCount does not meet it.
    const TGridLineRec& preview = GridModel.StreetItems[GridModel.StreetCount][0];
    EXPECT_EQ(preview.Kind, kItemArc);
    EXPECT_FLOAT_EQ(preview.Radius, 10);
    EXPECT_FLOAT_EQ(preview.CentreY, -8);
    // A left click mirrors the centre across the chord. Two clicks bring it back to -8, so the arc
    // applied below peaks at (6, 2), inside the lattice.
    driver.MouseClick(f.pbGrid, 1, 1);  // the other side
    EXPECT_FLOAT_EQ(GridModel.StreetItems[GridModel.StreetCount][0].CentreY, 8);
    driver.MouseClick(f.pbGrid, 1, 1);  // and back
    EXPECT_FLOAT_EQ(GridModel.StreetItems[GridModel.StreetCount][0].CentreY, -8);
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    ASSERT_EQ(GridModel.StreetCount, 8);
    EXPECT_EQ(GridModel.StreetItemCounts[7], 2) << "split where it crosses X2";
    EXPECT_EQ(GridModel.StreetItems[7][0].Kind, kItemArc);
    EXPECT_FLOAT_EQ(At(12).x, 6);
    EXPECT_FLOAT_EQ(At(12).y, 2);
    EXPECT_EQ(f.pnInfo.Width(), 0);
  });
}

TEST_F(GridMouseTest, AnArcFromAPointToItselfIsRefused) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn6);
    driver.Answer(ui::mrOk, "完全円の指定は別方法で行います");
    DragPoints(f, 5, 5);
    // The refusal drops the drag but not the mode, so another arc can be drawn at once.
    EXPECT_EQ(GridMode, kGridModeAddArc);
    EXPECT_FALSE(GridEdit.HintPanelOpen);
  });
}

// ---- delete point and lines (7) -------------------------------------------------------------

TEST_F(GridMouseTest, DeletePointAndItsLines) {
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn7);
    driver.Answer(ui::mrOk, "指定不可！基準点は削除できません");
    ClickPoint(f, 0);
    EXPECT_EQ(GridModel.Points[0].Mark, kPointMarkPlain);
    ClickPoint(f, 3);  // the corner (18, 0): ends one item of Y1 and one of X4
    EXPECT_EQ(GridModel.Points[3].Mark, kPointMarkDelete);
    // Picking the point selects what will go with it: item 2 of Y1 runs from point 2 to 3, and
    // item 0 of X4 from point 3 to 7.
    EXPECT_EQ(GridModel.StreetItems[0][2].Mark, kItemMarkSelected);
    EXPECT_EQ(GridModel.StreetItems[6][0].Mark, kItemMarkSelected);
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    EXPECT_EQ(GridModel.PointCount, 11);
    // Here the items really leave their streets and the counts drop, unlike the delete-line mode,
    // which keeps the slot.
    EXPECT_EQ(GridModel.StreetItemCounts[0], 2);
    EXPECT_EQ(GridModel.StreetItemCounts[6], 1);
  });
}

// ---- street names (9, 19) ----------------------------------------------------------------------

TEST_F(GridMouseTest, StreetsContinuingOneAnotherAreJoinedUnderTheTypedName) {
  // Point 12 at (0, 12) extends X1 beyond its end at point 8, as a separate street 7.
  WriteGrid({6, 6, 6}, {4, 4}, [](TGridModel& m) {
    const std::int32_t p = AddPointAt(m, 0, 12);
    AddStraightStreet(m, {8, p});
  });
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn10);
    driver.Answer(ui::mrOk, "通りが未指定です、マウスの左ボタンで指定します");
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    ClickBetween(f, 0, 4);  // X1
    EXPECT_EQ(f.lbInfo.Caption(), "(X1)  [#4,1]");
    EXPECT_EQ(f.pnInfoMsg1.Caption(), "統 合  ［左ﾏｳｽ］");
    driver.Answer(ui::mrOk, "指定された通りは統合できません！");
    // Y2 does meet X1 at (0, 4), but that is the middle of X1; streets join only where one
    // continues the other from an end.
    ClickBetween(f, 5, 6);  // Y2 touches neither end
    ClickBetween(f, 8, 12);
    EXPECT_EQ(GridModel.StreetItems[7][0].Mark, kItemMarkSelected);
    // The right button works in two steps: the first press closes the selection and opens the name
    // box, the second applies the name and joins the streets.
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    EXPECT_EQ(GridMode, kGridModeNaming);
    // The street picked first is the base: its name is offered and its number 3 survives the join.
    EXPECT_EQ(f.edStreetName.Text(), "X1");
    EXPECT_EQ(f.lbInfo.Caption(), "Base St. = [ X1 ]");
    EXPECT_EQ(GridModel.StreetItems[3][0].Mark, kItemMarkHover);
    f.edStreetName.SetText("XA");
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    EXPECT_EQ(GridMode, kGridModeStreetName);
    ASSERT_EQ(GridModel.StreetCount, 7);
    EXPECT_EQ(GridModel.StreetNames[3].str(), "XA");
    // The joined items run on without a gap, from point 0 to the added point 12.
    EXPECT_EQ(ItemEnds(GridModel, 3), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 4}, {4, 8}, {8, 12}}));
  });
}

// XLONGNAME9 typed into the name box named the street XLONGN, cut to the 6
// bytes a name keeps without a word. A name too long is refused now, by
// Enter and by the right button that joins the streets, saying how long a
// name may be; it stays in the box to be shortened, the naming open, and a
// name that fits is taken.
TEST_F(GridMouseTest, ANameTooLongForTheStreetIsToldAndKeptInTheBox) {
  // Counted before the window opens and compared after it has closed, so an extra box raised at
  // the close would show up too.
  const std::size_t boxes = driver.Boxes().size();
  ShowLattice([&](TGridLine& f) {
    driver.Click(f.BitBtn10);
    // X2 (street 4) named by Enter, X3 (street 5) by the right button.
    for (const bool enter : {true, false}) {
      SCOPED_TRACE(enter ? "Enter" : "the right button");
      const std::int32_t street = enter ? 4 : 5;
      // Points 1 and 5 bound the first item of X2, points 2 and 6 that of X3.
      ClickBetween(f, enter ? 1 : 2, enter ? 5 : 6);
      driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
      ASSERT_EQ(GridMode, kGridModeNaming);
      const std::string name = GridModel.StreetNames[street].str();
      auto apply = [&] {
        if (enter) driver.PressKey(f.edStreetName, ui::VK_RETURN);
        else driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
      };
      // The first name takes 10 bytes. The second has only four characters, but each is full width
      // and counts double, so it takes 8 against the limit of 6.
      for (const char* typed : {"XLONGNAME9", "通り芯Ａ"}) {
        SCOPED_TRACE(typed);
        // The box still holds the name refused in the round before, and typing would add to it.
        f.edStreetName.SetText("");
        driver.Type(f.edStreetName, typed);
        driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
        apply();
        EXPECT_EQ(GridModel.StreetNames[street].str(), name);
        EXPECT_EQ(GridMode, kGridModeNaming);
        EXPECT_TRUE(f.edStreetName.Focused());
        EXPECT_EQ(f.edStreetName.Text(), typed);
      }
      // Backspace takes off one whole full-width character and leaves three, exactly 6 bytes, so
      // the limit itself is still allowed.
      driver.PressKey(f.edStreetName, ui::VK_BACK);
      apply();
      // X2 and X3 both end up with this name, so a name already in use is not refused.
      EXPECT_EQ(GridModel.StreetNames[street].str(), "通り芯");
      EXPECT_EQ(GridMode, kGridModeStreetName);
      EXPECT_EQ(f.pnInfo.Width(), 0);
    }
  });
  // Two ways of applying times two refused names makes four boxes; the names that fit raise none.
  EXPECT_EQ(driver.Boxes().size(), boxes + 4);
}

// ---- zoom and whole view ---------------------------------------------------------------------

TEST_F(GridMouseTest, ZoomByClicksAndByARectangle) {
  ShowLattice([&](TGridLine& f) {
    const int w = f.pbGrid.Width(), h = f.pbGrid.Height();
    ASSERT_EQ(w, f.sbxPBbase.ViewWidth());
    driver.Click(f.BitBtn12);
    EXPECT_EQ(GridMode, kGridModeZoom);
    // A drag of 20 pixels or less is a click: 1.2 about the mouse.
    driver.MouseDown(f.pbGrid, 100, 100);
    // This moves 20 pixels across but 30 down and still counts as a click, so one side within the
    // limit is enough.
    driver.MouseMove(f.pbGrid, 120, 130, ui::ssLeft);
    driver.MouseUp(f.pbGrid, 120, 130);
    EXPECT_TRUE(f.Zoomed());
    EXPECT_EQ(f.pbGrid.Width(), static_cast<int>(std::lround(1.2 * w)));
    // The rulers must grow with the drawing, or their street marks would no longer line up with
    // it.
    EXPECT_EQ(f.pbStreetX.Width(), f.pbGrid.Width());
    EXPECT_EQ(f.pbStreetY.Height(), f.pbGrid.Height());
    // The right button zooms out by 0.8: below the view, the whole view again.
    driver.MouseClick(f.pbGrid, 50, 50, ui::mbRight);
    EXPECT_FALSE(f.Zoomed());
    EXPECT_EQ(f.pbGrid.Width(), w);
    // A rectangle: the view's share of it.
    driver.MouseDown(f.pbGrid, 100, 100);
    driver.MouseMove(f.pbGrid, 100 + w / 4, 100 + h / 4, ui::ssLeft);
    driver.MouseUp(f.pbGrid, 100 + w / 4, 100 + h / 4);
    // The smaller of the two ratios is used so that the rectangle fits both ways. The integer
    // division matches the pixels really dragged, so the factor is about 4 and not always exactly
    // 4.
    const double g = std::min(static_cast<double>(w) / (w / 4), static_cast<double>(h) / (h / 4));
    EXPECT_EQ(f.pbGrid.Width(), static_cast<int>(std::lround(g * w)));
    EXPECT_GT(f.sbxPBbase.HorzScrollPos(), 0);
    EXPECT_EQ(f.sbxStreetX.HorzScrollPos(), f.sbxPBbase.HorzScrollPos()) << "the ruler follows";
    driver.Click(f.BitBtn13);
    EXPECT_FALSE(f.Zoomed());
    EXPECT_EQ(f.pbGrid.Width(), w);
    EXPECT_EQ(GridMode, kGridModeZoom) << "the whole view keeps the mode";
  });
}

}  // namespace
}  // namespace vorn::test
