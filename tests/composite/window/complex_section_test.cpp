// The section box of the composite-member window: the wall elevation of the
// wall picked on the plan, and the free opening typed as "W*H" built on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/number_format.h"
#include "composite/window/complex_window_fixture.h"
#include "composite/window/edit/elevation_openings.h"
#include "openings/bar_table_fixture.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class ComplexSection : public test::ComplexWindowFixture {
 protected:
  // Enters mode 2 on floor 2, where wall W1 carries the openings.
  void OpeningModeOnFloorTwo(Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnOpening);
    ASSERT_EQ(w.Model.EditMode, kComplexModeOpening);
  }
  void TypeFreeOpening(Tcomplex& w, const std::string& text) {
    driver.Click(w.CheckBox9);
    driver.Type(w.Edit4, text);
    driver.PressKey(w.Edit4, ui::VK_RETURN);
  }
};

TEST_F(ComplexSection, TheSectionBoxShowsTheElevationOfThePickedWallWithItsOpenings) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    EXPECT_EQ(w.Panel4.Height(), 0);  // nothing picked yet: no section
    PickAsThePlanDoes(w, "W1");
    EXPECT_EQ(w.SectionShown, 1);
    ASSERT_GT(w.View.SectionPixPerMm, 0.0f);
    const Box wall = PickedWall(w.Model, 2);
    ASSERT_LT(wall.MinX, wall.MaxX);
    const TPlanTransform t = w.View.Section();
    // Row 0 (個別壁入力) takes the width from the picked wall alone: its middle
    // falls on the middle of the box.
    EXPECT_NEAR(t.ToPixelX((wall.MinX + wall.MaxX) / 2), w.PaintBox2.Width() / 2, 1);
    // The wall is filled yellow, with a black outline: its left edge is
    // black, a few pixels in from its top-left corner is the fill.
    const int left = t.ToPixelX(wall.MinX), top = t.ToPixelY(wall.MaxY);
    EXPECT_EQ(w.PaintBox2.ShownPixel(left, top + 5), gfx::clBlack);
    EXPECT_EQ(w.PaintBox2.ShownPixel(left + 3, top + 3), gfx::clYellow);
    // The openings are cut out of the fill: the centre of AW1 as last placed
    // shows the background.
    const TFixSizeRec& aw1 = w.Model.Data.FixSizeList[0];
    ASSERT_EQ(aw1.SizeName.str(), "AW1");
    EXPECT_GT(aw1.HalfWidth, wall.MinX);
    EXPECT_LT(aw1.HalfWidth, wall.MaxX);
    EXPECT_EQ(w.PaintBox2.ShownPixel(t.ToPixelX(aw1.HalfWidth), t.ToPixelY(aw1.HalfHeight)), kComplexBackColour);
    // The repaint took any preview away: the next one is drawn afresh.
    EXPECT_EQ(w.View.ListBox1Tag, 1);
    test::SaveScreenshot(driver, w, "complex_mode2_elevation.png", prog.path());
    test::SaveScreenshot(driver, w.Panel4, "complex_mode2_detail.png", prog.path());
  });
}

TEST_F(ComplexSection, ChoosingAnotherOpeningTakesTheOutlineBeingPlacedOffTheElevation) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    PickAsThePlanDoes(w, "W1");
    const Box wall = PickedWall(w.Model, 2);
    const TPlanTransform t = w.View.Section();
    // AW1 follows the cursor over the right half of the wall.
    driver.ClickItem(w.ListBox1, 0);
    driver.MouseMove(w.PaintBox2, t.ToPixelX(wall.MinX + 0.75f * (wall.MaxX - wall.MinX)),
                     t.ToPixelY((wall.MinY + wall.MaxY) / 2));
    driver.ProcessEvents();
    ASSERT_EQ(w.View.ListBox1Tag, 0) << "an outline is shown";
    const TFixSizeRec& aw1 = w.Model.Data.FixSizeList[0];
    // Its left edge, half way up: drawn inverted over what the elevation shows.
    const int x = t.ToPixelX(w.View.PreviewPosX + aw1.OutlineX[0]);
    const int y = t.ToPixelY(w.View.PreviewPosY);
    const gfx::TColor drawn = w.PaintBox2.ShownPixel(x, y);
    driver.ClickItem(w.ListBox1, 1);
    EXPECT_EQ(w.View.ListBox1Tag, 1) << "no outline shown";
    EXPECT_EQ(w.Model.ChosenOpening, 1);
    const gfx::TColor after = w.PaintBox2.ShownPixel(x, y);
    w.PaintBox2.Invalidate();
    driver.ProcessEvents();
    const gfx::TColor elevation = w.PaintBox2.ShownPixel(x, y);
    EXPECT_NE(drawn, elevation);
    EXPECT_EQ(after, elevation) << "the old outline stays on the elevation";
  });
}

TEST_F(ComplexSection, APlanClickOnTheWallLeavesNoCursorDotBehindOnThePlan) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    ClickOnPlan(w, 2.0, 5.0);  // W1 on line Y2
    ASSERT_EQ(w.Model.MembersOf(2)[static_cast<std::size_t>(w.Model.SelectedMember)].Name.str(), "W1");
    const Box wall = PickedWall(w.Model, 2);
    const TPlanTransform t = w.View.Section();
    const int y = t.ToPixelY((wall.MinY + wall.MaxY) / 2);
    // The cursor over the elevation puts its dot on the plan.
    driver.MouseMove(w.PaintBox2, t.ToPixelX(wall.MinX + 0.3f * (wall.MaxX - wall.MinX)), y);
    driver.ProcessEvents();
    ASSERT_EQ(w.Model.PlanCursorMarks.size(), 1u);
    const TPlanCursorMark old = w.Model.PlanCursorMarks[0];
    // The wall clicked again: the plan is painted afresh, without the dot.
    ClickOnPlan(w, 2.0, 5.0);
    EXPECT_TRUE(w.Model.PlanCursorMarks.empty());
    const gfx::TColor plain = w.PaintBox1.ShownPixel(old.X, old.Y);
    // The cursor over another place of the elevation: one dot there, none
    // drawn back at the old place.
    driver.MouseMove(w.PaintBox2, t.ToPixelX(wall.MinX + 0.7f * (wall.MaxX - wall.MinX)), y);
    driver.ProcessEvents();
    ASSERT_EQ(w.Model.PlanCursorMarks.size(), 1u);
    EXPECT_NE(w.Model.PlanCursorMarks[0].X, old.X);
    EXPECT_EQ(w.PaintBox1.ShownPixel(old.X, old.Y), plain) << "a stray dot on the plan";
  });
}

TEST_F(ComplexSection, EnterOnAFreeOpeningAppendsTheSizeBuiltAtTheBoxCorner) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    PickAsThePlanDoes(w, "W1");
    const std::size_t sizes = w.Model.Data.FixSizeList.size();
    // The four types, the placed "W*1.2" and the kept ZZ9.
    ASSERT_EQ(sizes, 6u);
    TypeFreeOpening(w, "1.8*2.1");
    ASSERT_EQ(w.Model.Data.FixSizeList.size(), sizes + 1);
    const TFixSizeRec& r = w.Model.Data.FixSizeList.back();
    // Named "Fx" + the number of sizes before it; half sizes 0.9 and 1.05.
    EXPECT_EQ(r.SizeName.str(), "Fx6");
    EXPECT_EQ(r.ShapeCode, 1);
    EXPECT_EQ(r.OutlinePointCount, 4);
    EXPECT_FLOAT_EQ(r.OutlineX[0], -0.9f);
    EXPECT_FLOAT_EQ(r.OutlineX[2], 0.9f);
    EXPECT_FLOAT_EQ(r.OutlineY[1], 1.05f);
    EXPECT_FLOAT_EQ(r.OutlineY[3], -1.05f);
    // Sizes from the outline with three decimals.
    EXPECT_EQ(r.SizeA.str(), "1.800");
    EXPECT_EQ(r.SizeB.str(), "2.100");
    ASSERT_EQ(w.ListBox1.Items.Count(), static_cast<int>(sizes) + 1);
    EXPECT_EQ(w.ListBox1.Items[static_cast<int>(sizes)], " Fx6 (1.800x2.100) ");
    EXPECT_EQ(w.ListBox1.ItemIndex(), static_cast<int>(sizes));
    EXPECT_EQ(w.Model.PlacingOpening, static_cast<std::int32_t>(sizes));
    EXPECT_FALSE(w.CheckBox9.Checked());
    EXPECT_EQ(w.Edit4.Text(), "1.80*2.10");
    // Built at the pixel (0, 0): the cursor is that pixel's point snapped to
    // the step (10mm: 100 a metre).
    const double perM = static_cast<double>(w.View.SectionPixPerMm) * 1000.0;
    EXPECT_FLOAT_EQ(w.View.ViewCursorX, std::nearbyint((0 - w.View.SectionOriginX) / perM * 100) / 100);
    EXPECT_FLOAT_EQ(w.View.ViewCursorY, std::nearbyint((w.View.SectionOriginY - 0) / perM * 100) / 100);
    EXPECT_EQ(w.View.ShownFixSize.SizeName.str(), "Fx6");
  });
}

TEST_F(ComplexSection, EnterWithoutAWallElevationKeepsTheTypedSizeAndAddsNothing) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    const int rows = w.ListBox1.Items.Count();
    driver.Answer(ui::mrOk, "pixpermmv異常");
    TypeFreeOpening(w, "1.8*2.1");
    EXPECT_EQ(w.ListBox1.Items.Count(), rows);
    EXPECT_EQ(w.Model.Data.FixSizeList.size(), static_cast<std::size_t>(rows));
    EXPECT_TRUE(w.CheckBox9.Checked());
    EXPECT_TRUE(w.Edit4.Visible());
    EXPECT_EQ(w.Edit4.Text(), "1.8*2.1");
    EXPECT_FLOAT_EQ(w.Model.FreeOpeningW, 1.8f);
    EXPECT_FLOAT_EQ(w.Model.FreeOpeningH, 2.1f);
  });
  ASSERT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(driver.Boxes()[1].Text, "pixpermmv異常");
}

// With the detail area closed after an elevation had been shown once
// (処理終了, then 壁開口 again), the free opening's size drew the section box
// unseen, which marked the section as shown: every later click on a wall
// picked it and never opened its elevation again, until 処理終了. The click
// shows the elevation.
TEST_F(ComplexSection, AFreeOpeningTypedWithTheDetailAreaClosedLeavesTheWallClickItsElevation) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    ClickOnPlan(w, 2.0, 5.0);  // W1 on line Y2
    ASSERT_GT(w.Panel4.Height(), 0);
    driver.Click(w.Button3);  // 処理終了
    driver.Click(w.btnOpening);
    ASSERT_EQ(w.Panel4.Height(), 0);
    driver.Click(w.CheckBox9);
    driver.Type(w.Edit4, "1.2*1.0");
    driver.PressKey(w.Edit4, ui::VK_TAB);
    EXPECT_EQ(w.SectionShown, 0);
    ClickOnPlan(w, 2.0, 5.0);
    EXPECT_GT(w.Panel4.Height(), 0);
    EXPECT_EQ(w.SectionShown, 1);
  });
}

// A size typed into the free opening's box and left without Enter made
// nothing and said nothing, whatever it held. Every way out (Tab, Shift+Tab,
// a click, the close) now takes it as Enter does: a whole size becomes the
// opening to place; a size that is no opening, or a text that is no size,
// is told and keeps the cursor in the box.
TEST_F(ComplexSection, AFreeOpeningSizeLeftWithoutEnterIsTakenOrRefusedAloud) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::Click, Way::Close}, [&](Way way, bool first) {
    WithWindow(
        [&](Tcomplex& w) {
          OpeningModeOnFloorTwo(w);
          PickAsThePlanDoes(w, "W1");
          const std::size_t sizes = w.Model.Data.FixSizeList.size();
          driver.Click(w.CheckBox9);
          const std::size_t boxes = driver.Boxes().size();
          for (const char* refused : {"1.2", "0*1.0"}) {
            SCOPED_TRACE(refused);
            w.Edit4.SelectAll();
            driver.Type(w.Edit4, refused);
            driver.Answer(ui::mrOk, "任意開口");
            Leave(w, w.Edit4, way);
            EXPECT_TRUE(w.Edit4.Focused());
            EXPECT_EQ(w.Edit4.Text(), refused);
            EXPECT_EQ(w.ModalResult(), ui::mrNone);
            EXPECT_EQ(w.Model.Data.FixSizeList.size(), sizes);
          }
          ASSERT_EQ(driver.Boxes().size(), boxes + 2);
          w.Edit4.SelectAll();
          driver.Type(w.Edit4, "1.0*1.0");
          Leave(w, w.Edit4, way);
          EXPECT_EQ(driver.Boxes().size(), boxes + 2);
          EXPECT_EQ(w.Model.Data.FixSizeList.size(), sizes + 1);
          EXPECT_FALSE(w.CheckBox9.Checked());
        },
        first);
  });
}

// A size refused stays in the box to be mended, and every way out told it
// again, the close too. Esc gives it up, without a word: the box shows what
// it held before, and leaving it adds nothing and tells nothing.
TEST_F(ComplexSection, EscGivesUpARefusedFreeOpeningSize) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    PickAsThePlanDoes(w, "W1");
    const std::size_t sizes = w.Model.Data.FixSizeList.size();
    driver.Click(w.CheckBox9);
    const std::size_t boxes = driver.Boxes().size();
    driver.Type(w.Edit4, "0*1.0");
    driver.Answer(ui::mrOk, "任意開口");
    driver.PressKey(w.Edit4, ui::VK_TAB);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    ASSERT_EQ(w.Edit4.Text(), "0*1.0");
    driver.PressKey(w.Edit4, ui::VK_ESCAPE);
    EXPECT_EQ(w.Edit4.Text(), "");
    EXPECT_TRUE(w.Edit4.Focused());
    driver.PressKey(w.Edit4, ui::VK_TAB);
    EXPECT_FALSE(w.Edit4.Focused());
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(w.Model.Data.FixSizeList.size(), sizes);
  });
}

TEST_F(ComplexSection, AFreeOpeningOfNoSizeOrLargerThanItsWallIsRefusedWithAMessage) {
  WithWindow([&](Tcomplex& w) {
    OpeningModeOnFloorTwo(w);
    PickAsThePlanDoes(w, "W1");
    const Box wall = PickedWall(w.Model, 2);
    const float wallW = wall.MaxX - wall.MinX, wallH = wall.MaxY - wall.MinY;
    ASSERT_GT(wallH, 1.0f);
    std::size_t sizes = w.Model.Data.FixSizeList.size();
    struct Case {
      std::string typed;
      bool refused;
    };
    const Case cases[] = {
        {"0*1.0", true},    {"1.0*-0.5", true}, {"-1*1", true}, {"0.0004*1", true},
        // Higher or wider than the wall it is made on.
        {"1.0*" + Num_Str2(wallH + 0.5f), true}, {Num_Str2(wallW + 1.0f) + "*1", true},
        // Inside the wall, and as wide and as high as it.
        {"1.0*1.0", false}, {"W*H", false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      if (!w.CheckBox9.Checked()) driver.Click(w.CheckBox9);
      w.Edit4.SetText("");
      driver.Type(w.Edit4, c.typed);
      if (c.refused) driver.Answer(ui::mrOk, "任意開口");
      driver.PressKey(w.Edit4, ui::VK_RETURN);
      if (c.refused) {
        EXPECT_EQ(w.Model.Data.FixSizeList.size(), sizes);
        EXPECT_EQ(w.Edit4.Text(), c.typed);  // left to be mended
        EXPECT_TRUE(w.CheckBox9.Checked());
      } else {
        EXPECT_EQ(w.Model.Data.FixSizeList.size(), ++sizes);
      }
    }
    // Spanned with the mouse from the wall's lower-left corner: a click left
    // of the corner gives a negative width and no opening.
    if (!w.CheckBox9.Checked()) driver.Click(w.CheckBox9);
    const TPlanTransform t = w.View.Section();
    const int x = t.ToPixelX(wall.MinX - 0.05f), y = t.ToPixelY(wall.MinY + 1.0f);
    driver.MouseMove(w.PaintBox2, x, y);
    driver.Answer(ui::mrOk, kFreeOpeningNotPositive);
    driver.MouseClick(w.PaintBox2, x, y);
    driver.ProcessEvents();
    EXPECT_EQ(w.Model.Data.FixSizeList.size(), sizes);
    EXPECT_EQ(w.ListBox1.Items.Count(), static_cast<int>(sizes));
  });
}

TEST_F(ComplexSection, ModeOneShowsTheGirdersCrossSectionBesideTheSectionWithRulersAndLabels) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    ASSERT_EQ(w.Model.EditMode, kComplexModeMashi);
    PickAsThePlanDoes(w, "G1");
    ASSERT_EQ(w.Panel14.Width(), 180);
    // G1 on line Y1: its rectangle in the cross-section, filled yellow.
    ASSERT_EQ(w.Model.SectionPartsH.size(), 1u);
    EXPECT_EQ(w.View.CrossAxisName, "Y1");
    EXPECT_EQ(w.View.GirderLabelName, "G1");
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH[0].Points;
    const TPlanTransform t = w.View.Cross();
    EXPECT_EQ(t.OriginX, w.PaintBox4.Width() / 2);
    EXPECT_EQ(t.OriginY, w.View.SectionOriginY);  // levels line up with the section
    const int middleY = t.ToPixelY((r[0].Y + r[1].Y) / 2);
    EXPECT_EQ(w.PaintBox4.ShownPixel(t.ToPixelX(r[0].X) + 2, middleY), gfx::clYellow);
    EXPECT_EQ(w.PaintBox4.ShownPixel(t.ToPixelX(r[0].X) - 2, middleY), kComplexBackColour);
    // The rulers stand over and beside the section: a point of the section
    // is on the screen where the same column of the length ruler and the same
    // row of the level ruler are.
    const ui::TPoint section = w.PaintBox2.ScreenToClient({0, 0});
    const ui::TPoint length = w.PaintBox5.ScreenToClient({0, 0});
    const ui::TPoint level = w.PaintBox6.ScreenToClient({0, 0});
    EXPECT_EQ(length.X, section.X);
    EXPECT_EQ(level.Y, section.Y);
    EXPECT_EQ(w.PaintBox5.Width(), w.PaintBox2.Width());
    EXPECT_EQ(w.PaintBox6.Height(), w.PaintBox2.Height());
    test::SaveScreenshot(driver, w.Panel4, "complex_mode1_detail.png", prog.path());
  });
}

// The distance of a point from the line through a and b.
double FromLine(GeomPoint p, GeomPoint a, GeomPoint b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  return std::fabs(dx * (static_cast<double>(p.y) - a.y) - dy * (static_cast<double>(p.x) - a.x)) /
         std::hypot(dx, dy);
}

TEST_F(ComplexSection, TheRangeStaysOnTheSectionAndOkStoresTheThickeningWithItsPlanOutline) {
  test::SetDefaultBarNames();
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    PickAsThePlanDoes(w, "G1");
    const TComplexRec member = w.Model.MembersOf(2)[static_cast<std::size_t>(w.Model.SelectedMember)];
    TMashiconRec& work = w.View.WorkMashi;
    work = TMashiconRec{};
    work.MemberName = member.Name;
    work.LineIndex = member.Index;
    work.DrawColour = 0x8000;
    work.FaceCodes[0] = work.FaceCodes[1] = kNoIndex;
    w.CalcMashiGirderExtent();
    w.ShowMashiBar();
    driver.ProcessEvents();
    // The left face, 100 mm, then 1000 ... 3000 mm from the origin.
    work.FaceCodes[0] = kFaceLeft;
    w.edAtsu2.SetText("100");
    driver.PressKey(w.edAtsu2, ui::VK_RETURN);
    ASSERT_EQ(work.FaceCount, 1);
    w.Edit2.SetText("1000");
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    w.Edit3.SetText("3000");
    driver.PressKey(w.Edit3, ui::VK_RETURN);
    ASSERT_LT(w.View.MashiEnd, 9000.0f);
    driver.ProcessEvents();
    // The section repainted with the range: a green tick at the start,
    // half way up the face.
    const TPlanTransform t = w.View.Section();
    const int midFace = t.ToPixelY((work.FaceZ[0][0] + work.FaceZ[0][1]) / 2);
    EXPECT_EQ(w.PaintBox2.ShownPixel(t.ToPixelX(w.View.MashiStart), midFace), 0x008000);
    // The origin taken from a column edge: 躯体線 red, グリッド green.
    w.View.MashiOriginSet = true;
    w.View.EdgeIsGridMark = false;
    w.PaintBox5.Invalidate();
    driver.ProcessEvents();
    EXPECT_EQ(w.Panel38.Color(), gfx::clRed);
    EXPECT_EQ(w.Panel37.Color(), gfx::clGreen);
    test::SaveScreenshot(driver, w.Panel4, "complex_mode1_range.png", prog.path());
    driver.Click(w.Button7);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    // The range as the girder's own line measures it (the OK step moves it
    // there), 2 m long.
    const TMashiconRec& r = w.Model.Data.MashiList[0];
    EXPECT_NEAR(r.RangeEndPos - r.RangeStartPos, 2.0f, 1e-5);
    EXPECT_NEAR(r.RangeLength, 2.0f, 1e-5);
    EXPECT_EQ(r.LengthText.str(), "2.000");
    ASSERT_EQ(r.PlanPointCount[0], 4);
    // Only the strip outside G1's edge A (its first two corners): corners 2
    // and 3 on the edge, 0 and 1 100 mm out, 2 m apart along it.
    std::vector<GeomPoint> corners;
    for (std::int32_t i = member.FirstPoint; i < member.EndPoint; ++i) {
      const TComplexPtRec& p = w.Model.PointsOf(2)[static_cast<std::size_t>(i)];
      if (p.Corner) corners.push_back({p.X, p.Y});
    }
    ASSERT_GE(corners.size(), 2u);
    const GeomPoint a = corners[0], b = corners[1];
    EXPECT_NEAR(FromLine({r.PlanX[0][2], r.PlanY[0][2]}, a, b), 0.0, 1e-4);
    EXPECT_NEAR(FromLine({r.PlanX[0][3], r.PlanY[0][3]}, a, b), 0.0, 1e-4);
    EXPECT_NEAR(FromLine({r.PlanX[0][0], r.PlanY[0][0]}, a, b), 0.1, 1e-4);
    EXPECT_NEAR(FromLine({r.PlanX[0][1], r.PlanY[0][1]}, a, b), 0.1, 1e-4);
    EXPECT_NEAR(std::hypot(r.PlanX[0][1] - r.PlanX[0][0], r.PlanY[0][1] - r.PlanY[0][0]), 2.0, 1e-4);
  });
}

}  // namespace
}  // namespace vorn
