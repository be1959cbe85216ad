// The mouse on the composite plan as the estimator uses it, on the model's
// four-floor project (floor 2: column C1 #0, girders G1 #1 along Y = 0, G2
// #2 the diagonal, the arc girder G3 #3, walls W1 #4 along Y = 5 with four
// placed openings and the arc wall W2 #5): hovers and their strip, picks and
// groups by mode, rectangles, popup commands and the zoom of plan and
// section. Pixels come from the plan's own frame (View.Plan()).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/program_tables.h"
#include "app/initial_values_files.h"
#include "composite/complex_project.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "composite/window/complex_window_fixture.h"
#include "composite/window/edit/plan_group.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
using ui::testing::UiDriver;

class ComplexMouseTest : public test::ComplexWindowFixture {
 protected:
  // Runs `script` on floor 2 while the window is up (the fixture's unknown
  // opening ZZ9 is kept at the opening).
  void WithWindow(const std::function<void(Tcomplex&)>& script, const test::ComplexProject* on = nullptr) {
    ComplexWindowFixture::WithWindow(
        [&](Tcomplex& w) {
          driver.ChooseItem(w.ComboBox1, FloorCount - 2);
          driver.ProcessEvents();
          script(w);
        },
        true, on);
  }
  static int X(Tcomplex& w, double x) { return PlanX(w, x); }
  static int Y(Tcomplex& w, double y) { return PlanY(w, y); }
  void Move(Tcomplex& w, double x, double y, ui::TShiftState s = 0) { driver.MouseMove(w.PaintBox1, X(w, x), Y(w, y), s); }
  void Click(Tcomplex& w, double x, double y, ui::TShiftState s = 0, ui::TMouseButton b = ui::mbLeft) {
    ClickOnPlan(w, x, y, s, b);
  }
  void Drag(Tcomplex& w, double x1, double y1, double x2, double y2, ui::TShiftState s) {
    DragOnPlan(w, x1, y1, x2, y2, s);
  }
  static TComplexRec& Member(Tcomplex& w, int i) { return w.Model.MembersOf(2)[static_cast<std::size_t>(i)]; }
};

TEST_F(ComplexMouseTest, HoverInModeZeroWritesTheStripAndCollectsNamesOnEntering) {
  WithWindow([&](Tcomplex& w) {
    Move(w, 2.0, 5.0);  // W1: line 1, segment 0, one segment
    EXPECT_EQ(w.Edit1.Text(), " 'No.1 0 1 W1 x 0");
    EXPECT_EQ(w.Edit1.Color(), gfx::clLime);
    Move(w, 2.0, 2.6);  // between the members
    EXPECT_EQ(w.Edit1.Text(), "");
    EXPECT_EQ(w.Edit1.Color(), gfx::clWhite);
    driver.ClickMenu(*w.N4);
    ASSERT_TRUE(w.N4->Checked());
    Move(w, 2.0, 0.0);  // into G1
    ASSERT_EQ(w.Model.SimilarList.size(), 3u);  // the three girders
    w.Model.SimilarList.clear();
    Move(w, 2.5, 0.05);  // still G1: nothing collected
    EXPECT_TRUE(w.Model.SimilarList.empty());
    // With the levels only, the walls list no girder.
    driver.ClickMenu(*w.N4);
    driver.ClickMenu(*w.N5);
    Move(w, 2.0, 5.0);
    ASSERT_EQ(w.Model.SimilarList.size(), 2u);
    EXPECT_EQ(w.Model.SimilarList[0].Member, 4);
    EXPECT_EQ(w.Model.SimilarList[1].Member, 5);
    EXPECT_EQ(w.Model.SimilarList[1].Code, kSimilarLevel);
  });
}

TEST_F(ComplexMouseTest, ModeOnePicksGroupsAndRefusesToDropTheRepresentative) {
  WithWindow([&](Tcomplex& w) {
    driver.Click(w.btnMashi);
    ASSERT_EQ(w.Model.EditMode, kComplexModeMashi);
    Move(w, 2.0, 0.0);
    EXPECT_EQ(w.Edit1.Text(), " No.10G1 x 0   0");  // index 1, line 0, marker 0
    EXPECT_EQ(w.Edit1.Color(), gfx::clYellow);
    Click(w, 2.0, 0.0);
    EXPECT_EQ(w.Model.SelectedMember, 1);
    EXPECT_EQ(Member(w, 1).ColourMark, kMarkPicked);
    EXPECT_EQ(w.View.WorkMashi.MemberName.str(), "G1");
    EXPECT_EQ(w.View.WorkMashi.DrawColour, 32768);
    EXPECT_EQ(w.View.WorkMashi.FaceCodes[1], kNoIndex);
    EXPECT_GT(w.Panel4.Height(), 0);  // the detail panel is open
    EXPECT_FALSE(w.Model.SectionGridMarks[2].empty());
    // Shift-click on G2: lime with the marker, again: plain with 0.
    Click(w, 2.5, 2.5, ui::ssShift);
    EXPECT_EQ(Member(w, 2).ColourMark, kMarkGrouped);
    EXPECT_EQ(Member(w, 2).GroupMarker, kGroupMarker);
    Click(w, 2.5, 2.5, ui::ssShift);
    EXPECT_EQ(Member(w, 2).ColourMark, 0);
    EXPECT_EQ(Member(w, 2).GroupMarker, 0.0f);
    // The representative cannot leave.
    driver.Answer(ui::mrOk, "指定梁は断面表示中の代表梁です。グループから排除できません。");
    Click(w, 2.0, 0.0, ui::ssShift);
    EXPECT_EQ(Member(w, 1).ColourMark, kMarkPicked);
    // A second girder: the first in the group turns lime, out of it plain.
    ASSERT_EQ(w.SectionShown, 1);
    Member(w, 1).GroupMarker = kGroupMarker;
    Click(w, 2.5, 2.5);
    EXPECT_EQ(Member(w, 1).ColourMark, kMarkGrouped);
    EXPECT_EQ(Member(w, 2).ColourMark, kMarkPicked);
    Member(w, 2).GroupMarker = 0;
    Click(w, 6.0, 2.5);  // G3
    EXPECT_EQ(Member(w, 2).ColourMark, 0);
    EXPECT_EQ(Member(w, 3).ColourMark, kMarkPicked);
    // A right click changes nothing (the popup opens).
    Click(w, 2.5, 2.5, 0, ui::mbRight);
    EXPECT_EQ(Member(w, 2).ColourMark, 0);
    EXPECT_EQ(w.Model.SelectedMember, 3);
    test::SaveScreenshot(driver, w, "complex_mouse_mode1.png", prog.path());
    driver.CheckLayoutOnEveryPage(w);
  });
  EXPECT_EQ(driver.Boxes().back().Text, "指定梁は断面表示中の代表梁です。グループから排除できません。");
}

TEST_F(ComplexMouseTest, ModeZeroShiftClickMakesTheRepresentativeAndOpensTheDetailPanel) {
  WithWindow([&](Tcomplex& w) {
    ASSERT_EQ(w.Panel4.Height(), 0);
    Click(w, 2.0, 0.0, ui::ssShift);
    EXPECT_EQ(Member(w, 1).ColourMark, kMarkPicked);
    EXPECT_EQ(w.Model.SelectedMember, 1);
    EXPECT_GT(w.Panel4.Height(), 0);
    EXPECT_EQ(w.Model.CurWallName, "G1");
    // A plain click without the section check does nothing.
    Click(w, 2.5, 2.5);
    EXPECT_EQ(w.Model.SelectedMember, 1);
  });
}

TEST_F(ComplexMouseTest, SectionCheckOfTheCurrentFloorTakesItsNeighboursWithinTheBuilding) {
  test::ComplexProject five(5);
  Bukken.KaiDaka[5] = 3.5f;
  WithWindow(
      [&](Tcomplex& w) {
        ASSERT_EQ(w.Model.FloorCount, 5);
        struct Case {
          std::int32_t floor, first, last;
        };
        // The floor below and above, clamped to 1 ... 5.
        for (const Case c : {Case{1, 1, 2}, Case{3, 2, 4}, Case{5, 4, 5}}) {
          driver.ChooseItem(w.ComboBox1, FloorCount - c.floor);
          driver.ProcessEvents();
          ASSERT_EQ(w.Model.CurFloor, c.floor);
          if (!w.N7->Checked()) driver.ClickMenu(*w.N7);
          ASSERT_EQ(w.Model.PopupCommand, 99);
          Click(w, 2.5, 0.0);  // on line Y1
          for (std::int32_t f = 1; f <= 5; ++f) {
            const bool shown = f >= c.first && f <= c.last;
            EXPECT_EQ(!w.Model.SectionMembers[static_cast<std::size_t>(f)].empty(), shown)
                << "floor " << c.floor << ", section floor " << f;
          }
        }
      },
      &five);
}

TEST_F(ComplexMouseTest, ModeTwoRectanglesPickOpeningsToCutButNotOnTheRepresentative) {
  WithWindow([&](Tcomplex& w) {
    auto& fixes = w.Model.Data.FloorFixes[2];
    ASSERT_EQ(fixes.size(), 4u);
    for (std::size_t k = 0; k < fixes.size(); ++k) {
      fixes[k].AttachX = 0.5f + static_cast<float>(k);
      fixes[k].AttachY = 5.0f;
    }
    driver.Click(w.btnOpening);
    ASSERT_EQ(w.Model.EditMode, kComplexModeOpening);
    driver.ClickMenu(*w.N1);  // a cut with nothing grouped or picked: nothing goes, the item is disabled
    ASSERT_EQ(fixes.size(), 4u);
    ASSERT_FALSE(w.N1->Enabled());
    Click(w, 2.0, 5.0);  // W1 becomes the representative
    ASSERT_EQ(Member(w, 4).ColourMark, kMarkPicked);
    driver.Answer(ui::mrOk, "指定壁は断面表示中の代表壁です。グループから排除できません。");
    Click(w, 2.0, 5.0, ui::ssShift);
    EXPECT_EQ(Member(w, 4).ColourMark, kMarkPicked);
    Drag(w, 0.2, 4.5, 2.0, 5.5, ui::ssAlt);
    for (const TFixAllRec& f : fixes) EXPECT_EQ(f.Mark, 0);
    EXPECT_FALSE(w.N1->Enabled());
    // W1 only grouped: the two openings inside are picked, 切り取り cuts exactly them.
    Member(w, 4).ColourMark = kMarkGrouped;
    Drag(w, 2.0, 5.5, 0.2, 4.5, ui::ssAlt);  // dragged the other way round
    EXPECT_EQ(fixes[0].Mark, 1);
    EXPECT_EQ(fixes[1].Mark, 1);
    EXPECT_EQ(fixes[2].Mark, 0);
    EXPECT_TRUE(w.N1->Enabled());
    const std::string kept2 = fixes[2].Name.str(), kept3 = fixes[3].Name.str();
    driver.ClickMenu(*w.N1);
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_EQ(fixes[0].Name.str(), kept2);
    EXPECT_EQ(fixes[1].Name.str(), kept3);
    EXPECT_FALSE(w.N1->Enabled());
  });
  EXPECT_EQ(driver.Boxes().back().Text, "指定壁は断面表示中の代表壁です。グループから排除できません。");
}

TEST_F(ComplexMouseTest, ShiftRectanglesToggleGirdersAndTheGroupCommandTakesSameNamesOnTheLine) {
  WithWindow([&](Tcomplex& w) {
    driver.Click(w.btnMashi);
    Member(w, 2).ColourMark = kMarkGrouped;
    Member(w, 2).GroupMarker = kGroupMarker;
    // Encloses G2, crosses G1 and G3.
    Drag(w, -0.1, 0.1, 5.1, 4.95, ui::ssShift);
    EXPECT_EQ(Member(w, 2).ColourMark, 0);
    EXPECT_EQ(Member(w, 1).ColourMark, 0);
    EXPECT_EQ(Member(w, 3).ColourMark, 0);
    // Encloses none, crosses G1 and G3.
    Drag(w, 4.5, -0.25, 6.2, 1.0, ui::ssShift);
    EXPECT_EQ(Member(w, 1).ColourMark, kMarkGrouped);
    EXPECT_EQ(Member(w, 3).ColourMark, kMarkGrouped);
    driver.ClickMenu(*w.N12);  // グループ解除
    EXPECT_EQ(Member(w, 1).ColourMark, 0);
    EXPECT_EQ(Member(w, 1).GroupMarker, 0.0f);
    // Names and the same line: G3 renamed G1 on line 0, G2 renamed G1 on line 4.
    Member(w, 3).Name = "G1";
    Member(w, 3).Index = 0;
    Member(w, 2).Name = "G1";
    driver.ClickMenu(*w.N4);
    ASSERT_TRUE(w.N9->Enabled());
    driver.ClickMenu(*w.N9);
    Move(w, 2.0, 0.0);  // G1
    driver.ClickMenu(*w.N10);  // グループ化
    EXPECT_EQ(Member(w, 3).ColourMark, kMarkGrouped);
    EXPECT_EQ(Member(w, 3).GroupMarker, kGroupMarker);
    EXPECT_EQ(Member(w, 1).ColourMark, kMarkGrouped);
    EXPECT_EQ(Member(w, 2).ColourMark, 0);
  });
}

TEST_F(ComplexMouseTest, CtrlZoomsThePlanAndTheWheelOnlyTheSection) {
  WithWindow([&](Tcomplex& w) {
    const int width = w.PaintBox1.Width(), height = w.PaintBox1.Height();
    // A Ctrl drag of 20 pixels is a click: one step in (1.2 x the box).
    driver.MouseDown(w.PaintBox1, 100, 100, ui::mbLeft, ui::ssCtrl);
    driver.MouseMove(w.PaintBox1, 120, 120, ui::ssCtrl);
    driver.MouseUp(w.PaintBox1, 120, 120, ui::mbLeft, ui::ssCtrl);
    driver.ProcessEvents();
    EXPECT_FLOAT_EQ(w.Model.PlanZoom, 1.2f);
    EXPECT_NEAR(w.PaintBox1.Width(), width * 1.2, 1);
    EXPECT_NEAR(w.PaintBox1.Height(), height * 1.2, 1);
    // In again, then out by a step at 1.4 (to 1.2), then out below 1.3: fitted.
    driver.MouseClick(w.PaintBox1, 100, 100, ui::mbLeft, ui::ssCtrl);
    EXPECT_FLOAT_EQ(w.Model.PlanZoom, 1.4f);
    driver.MouseClick(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl);
    EXPECT_FLOAT_EQ(w.Model.PlanZoom, 1.2f);
    driver.MouseClick(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl);
    EXPECT_EQ(w.Model.PlanZoom, 1.0f);
    EXPECT_EQ(w.PaintBox1.Width(), width);
    // Both buttons reset.
    driver.MouseClick(w.PaintBox1, 100, 100, ui::mbLeft, ui::ssCtrl);
    driver.MouseDown(w.PaintBox1, 100, 100, ui::mbLeft, ui::ssCtrl);
    driver.MouseDown(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl | ui::ssLeft);
    driver.MouseUp(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl | ui::ssLeft);
    driver.MouseUp(w.PaintBox1, 100, 100, ui::mbLeft, ui::ssCtrl);
    driver.ProcessEvents();
    EXPECT_EQ(w.Model.PlanZoom, 1.0f);
    // A band of a third of the box in both directions: zoom 3.0
    // (code Round(10 x min(3, 3)) = 30).
    driver.MouseDown(w.PaintBox1, 30, 30, ui::mbLeft, ui::ssCtrl);
    driver.MouseMove(w.PaintBox1, 30 + width / 3, 30 + height / 3, ui::ssCtrl);
    driver.MouseUp(w.PaintBox1, 30 + width / 3, 30 + height / 3, ui::mbLeft, ui::ssCtrl);
    driver.ProcessEvents();
    EXPECT_NEAR(w.Model.PlanZoom, 3.0f, 0.11f);
    EXPECT_GT(w.PaintBox1.Width(), 2 * width);
    // The bars' arrows scroll a tenth of the visible plan, a click beside the
    // thumb 0.7 of it (Round(0.7 x the visible width or height)).
    for (const bool vertical : {false, true}) {
      const auto position = [&] { return vertical ? w.ScrollBox1.VertScrollPos() : w.ScrollBox1.HorzScrollPos(); };
      const int view = vertical ? w.ScrollBox1.ViewHeight() : w.ScrollBox1.ViewWidth();
      const int start = position();
      driver.ClickScrollBar(w.ScrollBox1, vertical, false, true);
      EXPECT_EQ(position(), start + view / 10) << vertical;
      driver.ClickScrollBar(w.ScrollBox1, vertical, true, true);
      EXPECT_EQ(position(), start + view / 10 + static_cast<int>(std::lround(0.7 * view))) << vertical;
      driver.ClickScrollBar(w.ScrollBox1, vertical, true, false);
      driver.ClickScrollBar(w.ScrollBox1, vertical, false, false);
      EXPECT_EQ(position(), start) << vertical;
    }
    // The wheel over the plan does nothing; over the section it zooms, never below 1.0.
    const float plan = w.Model.PlanZoom;
    driver.Wheel(w.PaintBox1, w.ScrollBox1.HorzScrollPos() + 50, w.ScrollBox1.VertScrollPos() + 50, -1);
    EXPECT_EQ(w.Model.PlanZoom, plan);
    EXPECT_EQ(w.Model.SectionZoom, 1.0f);
    driver.Click(w.btnOpening);
    Click(w, 2.0, 5.0);
    ASSERT_GT(w.Panel4.Height(), 0);
    const int sectionWidth = w.SectionAreaWidth;
    driver.Wheel(w.PaintBox2, 300, 100, -1);
    driver.ProcessEvents();  // the repaint keeps the zoomed size
    EXPECT_FLOAT_EQ(w.Model.SectionZoom, 1.1f);
    EXPECT_NEAR(w.PaintBox2.Width(), sectionWidth * 1.1, 1);
    driver.Wheel(w.PaintBox2, w.ScrollBox3.HorzScrollPos() + 300, w.ScrollBox3.VertScrollPos() + 100, 1);
    driver.Wheel(w.PaintBox2, w.ScrollBox3.HorzScrollPos() + 300, w.ScrollBox3.VertScrollPos() + 100, 1);
    EXPECT_EQ(w.Model.SectionZoom, 1.0f);
    EXPECT_EQ(w.PaintBox2.Width(), sectionWidth);
  });
}

TEST_F(ComplexMouseTest, TheFramePickShowsTheHandOverThePlanUntilTheModeOrTheTableEnds) {
  WithWindow([&](Tcomplex& w) {
    // The data table's 閉じる gives the plan the default pointer.
    w.PaintBox1.SetCursor(ui::crHandPoint);
    driver.Click(w.btnMashi);
    driver.Click(w.btnDataShow);
    driver.Click(w.btnTableClose);
    EXPECT_EQ(w.Panel56.Width(), 0);
    EXPECT_EQ(w.PaintBox1.Cursor(), ui::crDefault);
    driver.Click(w.Button3);  // 処理終了
    // The frame mode before a frame is picked, no free opening being made.
    w.Model.EditMode = kComplexModeFrame;
    w.View.EditStage = 0;
    ASSERT_FALSE(w.CheckBox9.Checked());
    Move(w, 2.0, 2.0);
    EXPECT_EQ(w.PaintBox1.Cursor(), ui::crHandPoint);
    driver.Click(w.Button3);
    EXPECT_EQ(w.PaintBox1.Cursor(), ui::crDefault);
    Move(w, 2.5, 2.0);
    EXPECT_EQ(w.PaintBox1.Cursor(), ui::crDefault);
  });
}

TEST_F(ComplexMouseTest, PointMoveSelectsTheNodesOfTheFirstDragOnly) {
  WithWindow([&](Tcomplex& w) {
    driver.Click(w.btnVe);
    ASSERT_EQ(w.Model.EditMode, kComplexModeVe);
    auto& nodes = w.Model.NodesOf(2);
    // A plain drag round nodes 0 (0, 0) and 1 (5, 0).
    Drag(w, -0.1, -0.1, 5.05, 0.1, 0);
    EXPECT_EQ(nodes[0].Status, 1);
    EXPECT_EQ(nodes[1].Status, 1);
    EXPECT_EQ(nodes[2].Status, 0);
    EXPECT_EQ(w.View.BitBtn5msTag, 1);
    EXPECT_TRUE(w.Edit23ms.Focused());
    // Until 再指定 a second drag selects nothing more.
    Drag(w, -0.1, 4.9, 0.1, 5.1, 0);
    EXPECT_EQ(nodes[2].Status, 0);
    EXPECT_EQ(nodes[0].Status, 1);
    // 再指定 drops the selection; the next drag selects node 2 (0, 5) alone.
    driver.Click(w.BitBtn5ms);
    EXPECT_EQ(w.View.BitBtn5msTag, 0);
    EXPECT_EQ(nodes[0].Status, 0);
    EXPECT_EQ(nodes[1].Status, 0);
    Drag(w, -0.1, 4.9, 0.1, 5.1, 0);
    EXPECT_EQ(nodes[2].Status, 1);
    EXPECT_EQ(nodes[0].Status, 0);
    EXPECT_EQ(w.View.BitBtn5msTag, 1);
  });
}

}  // namespace
}  // namespace vorn
