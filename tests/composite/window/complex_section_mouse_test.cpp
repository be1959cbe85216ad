// The mouse on the section box of the composite-member window, as the
// estimator uses it: openings placed, held at the wall's end and removed on
// W1's elevation (mode 2), a slit placed at W1's end and removed (mode 3),
// and the girder face chosen on G1's cross-section (mode 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "composite/window/complex_table_panel.h"
#include "composite/window/complex_window_fixture.h"
#include "composite/window/edit/elevation_openings.h"
#include "composite/window/edit/section_mouse.h"
#include "composite/opening_slit_texts.h"
#include "composite/placed_openings.h"
#include "openings/tategu_files.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class ComplexSectionMouse : public test::ComplexWindowFixture {
 protected:
  // Floor 2 (W1, G1), the mode's button, the member picked as the plan picks
  // it. The fixture's unknown ZZ9 was kept with the placeholder size of
  // 10000 x 10000 m, which covers the whole elevation: it is taken off W1.
  void Enter(Tcomplex& w, ui::TButton& mode, const char* member) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(mode);
    auto& fixes = w.Model.Data.FloorFixes[2];
    fixes.erase(std::remove_if(fixes.begin(), fixes.end(), [](const TFixAllRec& f) { return f.Name == "ZZ9"; }),
                fixes.end());
    PickAsThePlanDoes(w, member);
    ASSERT_GT(w.View.SectionPixPerMm, 0.0f);
  }
  // W1's part on the elevation: 4.2 m long at its foot, where it meets the
  // column of Y2:X2 drawn slanting down to the footing below, and 3.5 m
  // high. An opening is measured against W1's clear length as the plan and
  // the calculation take it: 4.8 m, from X1 (no column) to the face of C1
  // (0.6 m) on X2, whose node is set back 0.1 m: 5.0 + 0.1 - 0.3.
  static TWallBox PickedW1(const Tcomplex& w) {
    TWallBox wall;
    EXPECT_TRUE(PickedWallBox(w.Model, 2, wall));
    EXPECT_NEAR(wall.Right - wall.Left, 4.2f, 1e-4);
    EXPECT_NEAR(wall.Top - wall.Bottom, 3.5f, 1e-4);
    TWallSize size;
    EXPECT_TRUE(PickedWallSize(w.Model, 2, size));
    EXPECT_NEAR(size.Length, 4.8f, 1e-4);
    EXPECT_NEAR(size.Height, 3.5f, 1e-4);
    return wall;
  }
  ui::TPoint Pixel(const Tcomplex& w, float x, float y) const {
    const TPlanTransform t = w.View.Section();
    return {t.ToPixelX(x), t.ToPixelY(y)};
  }
  void Move(Tcomplex& w, float x, float y) {
    const ui::TPoint p = Pixel(w, x, y);
    driver.MouseMove(w.PaintBox2, p.X, p.Y);
  }
  void Click(Tcomplex& w, float x, float y) {
    const ui::TPoint p = Pixel(w, x, y);
    driver.MouseMove(w.PaintBox2, p.X, p.Y);
    driver.MouseClick(w.PaintBox2, p.X, p.Y);
  }
  // The girder's top face clicked at its middle on the cross-section, and
  // the thickness (mm above SL) typed with Enter.
  void TakeTopFace(Tcomplex& w, const char* thickness) {
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH.at(0).Points;
    const TPlanTransform t = w.View.Cross();
    const int bx = t.ToPixelX((r[0].X + r[2].X) / 2), by = t.ToPixelY(r[0].Y);
    driver.MouseMove(w.PaintBox4, bx, by);
    driver.MouseClick(w.PaintBox4, bx, by);
    EXPECT_EQ(w.View.WorkMashi.FaceCodes[0], kFaceTop);
    driver.Type(w.edAtsu1, thickness);
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
  }
};

TEST_F(ComplexSectionMouse, AnOpeningDraggedPastTheWallsEndIsHeldThereAndAClickInsideRemovesIt) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnOpening, "W1");
    // AW1 (0.9 x 2.1) chosen in the opening list.
    driver.ClickItem(w.ListBox1, 0);
    const Box wall = PickedWall(w.Model, 2);
    auto& fixes = w.Model.Data.FloorFixes[2];
    const std::size_t before = fixes.size();
    // AW1-2 stands at the bottom of the left end (code 1): AW1 goes above it.
    // 0.1 m inside the left end and 0.3 m below the top, its left edge would
    // be 0.35 m past the end and its head 0.75 m above the top: it is moved
    // onto both, centre (left + 0.45, top - 1.05), code 7.
    const float high = std::round((wall.MaxY - 0.3f) * 100) / 100;
    Click(w, wall.MinX + 0.1f, high);
    ASSERT_EQ(fixes.size(), before + 1);
    const TFixAllRec& placed = fixes.back();
    EXPECT_EQ(placed.Name.str(), "AW1");
    EXPECT_EQ(placed.PosCode, 7);
    EXPECT_NEAR(placed.ResetValue, wall.MinX + 0.45f, 1e-4);
    EXPECT_NEAR(placed.Value32, wall.MaxY - 1.05f, 1e-4);
    EXPECT_EQ(placed.MemberIndex, w.Model.SelectedMember);
    test::SaveScreenshot(driver, w.Panel4, "complex_mode2_opening_placed.png", prog.path());
    // A click inside it removes it; the next move repaints.
    Click(w, wall.MinX + 0.45f, wall.MaxY - 0.5f);
    ASSERT_EQ(fixes.size(), before);
    // The section was repainted, so the next move draws the preview afresh.
    EXPECT_EQ(w.View.ListBox1Tag, 1);
    const float mid = std::round((wall.MinY + wall.MaxY) / 2 * 100) / 100;
    Move(w, wall.MinX + 2.0f, mid);
    EXPECT_EQ(w.View.ListBox1Tag, 0);
    EXPECT_FLOAT_EQ(w.View.PreviewPosX, w.View.ViewCursorX);
    // The right button is the popup's: nothing placed.
    const ui::TPoint p = Pixel(w, wall.MinX + 3.0f, mid);
    driver.MouseClick(w.PaintBox2, p.X, p.Y, ui::mbRight);
    driver.PressKey(w, ui::VK_ESCAPE);
    EXPECT_EQ(fixes.size(), before);
  });
}

TEST_F(ComplexSectionMouse, AFreeOpeningDrawnHigherThanTheWallIsListedWithH) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnOpening, "W1");
    const Box wall = PickedWall(w.Model, 2);
    const int rows = w.ListBox1.Items.Count();
    driver.Click(w.CheckBox9);
    // From the wall's bottom-left corner, dragged up across the wall to 1.2 m
    // along and 0.5 m above its top.
    Move(w, wall.MinX + 1.2f, wall.MinY + 1.0f);
    Click(w, wall.MinX + 1.2f, wall.MaxY + 0.5f);
    ASSERT_EQ(w.ListBox1.Items.Count(), rows + 1);
    // As wide as from the wall's corner (its point 0) to the pointer.
    const float width = w.View.ViewCursorX - w.View.WallBoxX1;
    EXPECT_NEAR(width, 1.2f, 0.021f);
    const TFixSizeRec& size = w.Model.Data.FixSizeList.back();
    EXPECT_EQ(size.SizeA.str(), Num_Str3(width));
    EXPECT_EQ(size.SizeB.str(), "8888");
    EXPECT_EQ(w.ListBox1.Items[rows], " Fx" + std::to_string(rows) + " (" + Num_Str3(width) + "xH) ");
    EXPECT_EQ(w.ListBox1.ItemIndex(), rows);
    EXPECT_FALSE(w.CheckBox9.Checked());
    // Cut to the wall's height.
    EXPECT_NEAR(size.MaxY - size.MinY, wall.MaxY - wall.MinY, 1e-4);
    EXPECT_EQ(w.Model.ChosenOpening, rows);
  });
}

// Typed while the elevation shows the walls of the line (通り壁入力) and no
// wall of it is picked yet, a free opening that no wall of the elevation
// holds is refused with both sizes; one that fits is placed.
TEST_F(ComplexSectionMouse, AFreeOpeningLargerThanTheWallClickedIsNotPlacedAndTheClickSaysWhy) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnOpening);
    driver.ClickItem(w.RadioGroup1, 1);
    ClickOnPlan(w, 2.0, 5.0);  // W1 on line Y2
    ASSERT_EQ(w.SectionShown, 1);
    // W1's part on the elevation: 4.2 m long, 3.5 m high.
    TWallBox wall;
    const auto& parts = w.Model.SectionMembers[2];
    const auto w1 = std::find_if(parts.begin(), parts.end(), [](const TSectionPartRec& p) {
      return p.Kind == kSectionWall && p.Name.str() == "W1";
    });
    ASSERT_NE(w1, parts.end());
    ASSERT_TRUE(WallBoxOfPart(w.Model, 2, static_cast<std::int32_t>(w1 - parts.begin()), wall));
    ASSERT_NEAR(wall.Right - wall.Left, 4.2f, 1e-4);
    ASSERT_NEAR(wall.Top - wall.Bottom, 3.5f, 1e-4);
    const float midX = (wall.Left + wall.Right) / 2, midY = std::round((wall.Bottom + wall.Top) / 2 * 100) / 100;
    auto& fixes = w.Model.Data.FloorFixes[2];
    const std::size_t before = fixes.size();
    const int rows = w.ListBox1.Items.Count();

    // No wall of the elevation holds it: refused as it is typed, the text
    // left to be mended.
    driver.Click(w.CheckBox9);
    driver.Type(w.Edit4, "20*1");
    driver.Answer(ui::mrOk, "任意開口 20.000x1.000 が壁 4.800x3.500 からはみ出します。");
    driver.PressKey(w.Edit4, ui::VK_RETURN);
    ASSERT_EQ(w.ListBox1.Items.Count(), rows);
    EXPECT_EQ(w.Edit4.Text(), "20*1");
    EXPECT_TRUE(w.CheckBox9.Checked());
    EXPECT_EQ(fixes.size(), before);

    // A free opening that fits the wall clicked goes in.
    w.Edit4.SetText("");
    driver.Type(w.Edit4, "1*1");
    driver.PressKey(w.Edit4, ui::VK_RETURN);
    ASSERT_EQ(w.ListBox1.Items.Count(), rows + 1);
    Click(w, midX, midY);
    ASSERT_EQ(fixes.size(), before + 1);
    EXPECT_EQ(fixes.back().Name.str(), "Fx" + std::to_string(rows));
  });
}

// A catalogue type wider than its wall (SD9, 8.0 x 2.0, on W1's 4.8 x 3.5)
// was placed without a word, and the wall's concrete and formwork went
// negative: it is refused with the words a free opening gets. SD1 (1.8 x
// 2.4) fits and goes in.
TEST_F(ComplexSectionMouse, ACatalogueOpeningLargerThanTheWallIsNotPlacedAndTheClickSaysWhy) {
  std::vector<TTategRec> types = ReadTategFile(project.dir()).value();
  TTategRec sd9{};
  sd9.Name = "SD9";
  sd9.Shape = "01";
  for (auto& size : sd9.Sizes) size.clear();
  sd9.Sizes[0] = "8.0";
  sd9.Sizes[1] = "2.0";
  types.push_back(sd9);
  WriteTategFile(project.dir(), types);
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnOpening, "W1");
    const TWallBox wall = PickedW1(w);
    const float midX = (wall.Left + wall.Right) / 2, midY = std::round((wall.Bottom + wall.Top) / 2 * 100) / 100;
    auto& fixes = w.Model.Data.FloorFixes[2];
    const std::size_t before = fixes.size();
    struct Case {
      const char* type;
      const char* told;  // nullptr: placed
    };
    const Case cases[] = {
        {"SD9", "建具 SD9 8.000x2.000 が壁 4.800x3.500 からはみ出します。壁の大きさ以内の建具を選んでください。"},
        {"SD1", nullptr},
    };
    std::size_t placed = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.type);
      const std::int32_t row = FindFixSize(w.Model, c.type);
      ASSERT_NE(row, kNoFixSize);
      driver.ClickItem(w.ListBox1, row);
      if (c.told) driver.Answer(ui::mrOk, c.told);
      Click(w, midX, midY);
      if (!c.told) ++placed;
      ASSERT_EQ(fixes.size(), before + placed);
    }
    EXPECT_EQ(fixes.back().Name.str(), "SD1");
  });
  const auto told = std::count_if(driver.Boxes().begin(), driver.Boxes().end(),
                                  [](const auto& box) { return box.Text.find("からはみ出します") != std::string::npos; });
  EXPECT_EQ(told, 1);
}

// Each side of a typed free opening is measured against the same side of
// the picked wall: 4 m is wider than W1 is high (3.5 m) but not than it is
// long (4.8 m), so 4*1 goes on it; 1*4 is higher than the wall. A side
// typed as W or H is the wall's own: W*3.6 is 4.8 m wide and too high.
TEST_F(ComplexSectionMouse, AFreeOpeningIsMeasuredSideBySideAgainstTheWallItGoesOn) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnOpening, "W1");
    const TWallBox wall = PickedW1(w);
    struct Case {
      const char* typed;
      const char* told;  // nullptr: listed
    };
    const Case cases[] = {
        {"1*4", "任意開口 1.000x4.000 が壁 4.800x3.500 からはみ出します。"},
        {"4.801*1", "任意開口 4.801x1.000 が壁 4.800x3.500 からはみ出します。"},  // a millimetre too long
        {"1*3.501", "任意開口 1.000x3.501 が壁 4.800x3.500 からはみ出します。"},  // a millimetre too high
        {"W*3.6", "任意開口 4.800x3.600 が壁 4.800x3.500 からはみ出します。"},
        {"4.8*H", nullptr},
        {"4.8*3.5", nullptr},  // the wall's own size
        {"4*1", nullptr},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      const int rows = w.ListBox1.Items.Count();
      if (!w.CheckBox9.Checked()) driver.Click(w.CheckBox9);
      w.Edit4.SetText("");
      driver.Type(w.Edit4, c.typed);
      if (c.told) driver.Answer(ui::mrOk, c.told);
      driver.PressKey(w.Edit4, ui::VK_RETURN);
      EXPECT_EQ(w.ListBox1.Items.Count(), rows + (c.told ? 0 : 1));
    }
    // The last listed, 4*1, placed on the wall's middle.
    auto& fixes = w.Model.Data.FloorFixes[2];
    const std::size_t before = fixes.size();
    Click(w, (wall.Left + wall.Right) / 2, std::round((wall.Bottom + wall.Top) / 2 * 100) / 100);
    ASSERT_EQ(fixes.size(), before + 1);
    const TFixSizeRec& size = w.Model.Data.FixSizeList[static_cast<std::size_t>(FindFixSize(w.Model, PlacedSizeName(fixes.back())))];
    EXPECT_EQ(size.SizeA.str(), "4.000");
    EXPECT_EQ(size.SizeB.str(), "1.000");
  });
}

// A free opening is measured again when it is clicked onto a wall, against
// that wall: one listed earlier may not fit it. W*3.6 is listed while floor
// 2 is 3.6 m high, before any wall is picked (全階入力 shows the walls of the
// line; W1 then is 4.8 x 3.6 and holds it). The story is then lowered to
// 3.5 m: on W1, now 4.8 x 3.5, W*3.6 is W1's 4.8 m wide and 3.6 m high, 0.1 m
// higher than the wall, and it is refused with nothing placed.
TEST_F(ComplexSectionMouse, AFreeOpeningListedEarlierIsMeasuredAgainstTheWallItIsClickedOnto) {
  // The unknown ZZ9 (10000 x 10000 m, over the whole elevation) is let go.
  driver.Answer(ui::mrYes, "ZZ9");
  Bukken.KaiDaka[2] = 3.6f;
  WithWindow(
      [&](Tcomplex& w) {
        driver.ChooseItem(w.ComboBox1, FloorCount - 2);
        driver.Click(w.btnOpening);
        driver.ClickItem(w.RadioGroup1, 1);
        ClickOnPlan(w, 2.0, 5.0);  // line Y2
        ASSERT_EQ(w.SectionShown, 1);
        TWallBox none;
        ASSERT_FALSE(PickedWallBox(w.Model, 2, none));
        const int rows = w.ListBox1.Items.Count();
        driver.Click(w.CheckBox9);
        driver.Type(w.Edit4, "W*3.6");
        driver.PressKey(w.Edit4, ui::VK_RETURN);
        ASSERT_EQ(w.ListBox1.Items.Count(), rows + 1);
      },
      false);
  Bukken.KaiDaka[2] = 3.5f;
  WithWindow(
      [&](Tcomplex& w) {
        driver.ChooseItem(w.ComboBox1, FloorCount - 2);
        driver.Click(w.btnOpening);
        ClickOnPlan(w, 2.0, 5.0);  // W1 on line Y2, picked
        const TWallBox wall = PickedW1(w);
        const int row = w.ListBox1.Items.Count() - 1;
        const TFixSizeRec& listed = w.Model.Data.FixSizeList[static_cast<std::size_t>(row)];
        ASSERT_TRUE(SpansWholeWall(listed.SizeA));
        ASSERT_EQ(listed.SizeB.str(), "3.600");
        driver.ClickItem(w.ListBox1, row);
        auto& fixes = w.Model.Data.FloorFixes[2];
        const std::size_t before = fixes.size();
        driver.Answer(ui::mrOk, "任意開口 4.800x3.600 が壁 4.800x3.500 からはみ出します。");
        Click(w, (wall.Left + wall.Right) / 2, std::round((wall.Bottom + wall.Top) / 2 * 100) / 100);
        EXPECT_EQ(fixes.size(), before);
      },
      false);
}

TEST_F(ComplexSectionMouse, WithoutAChosenOpeningTheMoveSaysSo) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnOpening, "W1");
    w.ListBox1.SetItemIndex(-1);
    driver.Answer(ui::mrOk, "建具が登録されていません");
    const Box wall = PickedWall(w.Model, 2);
    Move(w, wall.MinX + 1, wall.MinY + 1);
  });
  bool told = false;
  for (const auto& box : driver.Boxes()) told = told || box.Text == kNoOpeningChosenMessage;
  EXPECT_TRUE(told);
}

TEST_F(ComplexSectionMouse, ASlitPlacedAtTheWallsEndStopsAtTheOpeningBelowAndAClickOnItRemovesIt) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnSlit, "W1");
    driver.ClickItem(w.RadioGroup1, 0);
    const Box wall = PickedWall(w.Model, 2);
    auto& slits = w.Model.Data.FloorSlits[2];
    const std::size_t before = slits.size();
    const int listed = w.ListBox3.Items.Count();
    // The wall's left edge, 0.3 m below its top (clear of any opening).
    const float y = std::round((wall.MaxY - 0.3f) * 100) / 100;
    Move(w, wall.MinX, y);
    EXPECT_EQ(w.View.SlitPosCode, 0);
    EXPECT_EQ(w.View.HoverSlit, kNoIndex);
    test::SaveScreenshot(driver, w.Panel4, "complex_mode3_hover.png", prog.path());
    Click(w, wall.MinX, y);
    ASSERT_GE(slits.size(), before + 1);
    const TRegSlitRec& s = slits[before];
    EXPECT_EQ(s.SlitPosition, 0);
    EXPECT_EQ(s.SlitFloor, 2);
    EXPECT_EQ(s.SlitMemberIndex, w.Model.SelectedMember);
    EXPECT_EQ(s.SlitTypeName.str(), w.ComboBox3.Text());
    EXPECT_EQ(s.SlitBarPattern, w.RadioGroup4.ItemIndex());
    EXPECT_FLOAT_EQ(s.SlitStartX, wall.MinX);
    // Down the left edge from the top to AW1-2 at the bottom of the end
    // (2.1 m high); the free W*1.2 below its head is covered by it too.
    ASSERT_EQ(slits.size(), before + 1);
    EXPECT_FLOAT_EQ(s.SlitStartY, wall.MaxY);
    EXPECT_NEAR(s.SlitEndY, wall.MinY + 2.1f, 1e-4);
    EXPECT_NEAR(s.SlitLength, wall.MaxY - wall.MinY - 2.1f, 1e-4);
    EXPECT_GT(w.ListBox3.Items.Count(), listed);
    test::SaveScreenshot(driver, w.Panel4, "complex_mode3_slit.png", prog.path());
    driver.CheckLayout(w);
    // On the slit now: a click removes what was placed.
    const std::size_t placed = slits.size() - before;
    Move(w, wall.MinX + 1.0f, y);
    Move(w, wall.MinX, y);
    EXPECT_EQ(w.View.HoverSlit, static_cast<std::int32_t>(before));
    Click(w, wall.MinX, y);
    EXPECT_EQ(slits.size(), before + placed - 1);
    EXPECT_EQ(w.ListBox3.Items.Count(), listed + static_cast<int>(placed) - 1);
  });
}

// Every release on the plan first forgets the wall the data table was last
// filled for, so that the next hover on the wall elevation fills the table
// afresh. A release in modes 0, 1 and 3 kept it: back on the same wall, the
// table stayed as the plan's click had left it.
TEST_F(ComplexSectionMouse, EveryReleaseOnThePlanHasTheNextElevationHoverFillTheTable) {
  WithWindow([&](Tcomplex& w) {
    const std::int32_t w1 = test::MemberNamed(w.Model, 2, "W1");
    // W1 shown on the elevation of mode 3 and hovered: the table is its.
    auto hoverW1 = [&] {
      const Box wall = PickedWall(w.Model, 2);
      Move(w, wall.MinX + 1.0f, std::round((wall.MaxY - 0.3f) * 100) / 100);
    };
    auto showW1 = [&] {
      Enter(w, w.btnSlit, "W1");
      hoverW1();
      ASSERT_EQ(w.View.GridMember, w1);
    };
    ASSERT_NO_FATAL_FAILURE(showW1());
    driver.Click(w.btnDataShow);
    driver.ClickItem(w.Table->rgScope, 0);  // the floor's slits: W1's among them
    ASSERT_EQ(w.StringGrid4.Cells(2, 1), "W1");
    for (const ui::TShiftState shift : {ui::TShiftState(0), ui::TShiftState(ui::ssShift)}) {
      SCOPED_TRACE(shift ? "mode 3, Shift" : "mode 3");
      ClickOnPlan(w, 2.0, 5.0, shift);
      EXPECT_EQ(w.View.GridMember, kNoIndex);
      // What the table shows stands for whatever the click changed.
      w.StringGrid4.SetCells(2, 1, "");
      hoverW1();
      EXPECT_EQ(w.StringGrid4.Cells(2, 1), "W1");
      EXPECT_EQ(w.View.GridMember, w1);
    }
    driver.Click(w.Button3);  // 処理終了
    // The other modes: the wall of the table is still noted as they begin.
    const struct {
      const char* name;
      ui::TButton* mode;
      double x, y;
    } others[] = {{"mode 1", &w.btnMashi, 2.0, 0.0}, {"mode 2", &w.btnOpening, 2.0, 5.0}, {"mode 0", nullptr, 2.0, 5.0}};
    for (const auto& o : others) {
      SCOPED_TRACE(o.name);
      ASSERT_NO_FATAL_FAILURE(showW1());
      driver.Click(w.Button3);
      if (o.mode) driver.Click(*o.mode);
      ASSERT_EQ(w.View.GridMember, w1);
      ClickOnPlan(w, o.x, o.y);
      EXPECT_EQ(w.View.GridMember, kNoIndex);
      if (o.mode) driver.Click(w.Button3);
    }
  });
}

TEST_F(ComplexSectionMouse, ATopFaceClickedOnTheCrossSectionAsksForTheLevelThickness) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnMashi, "G1");
    ASSERT_EQ(w.Model.SectionPartsH.size(), 1u);
    // No face chosen yet, as the girder pick starts the thickening.
    w.View.WorkMashi.FaceCount = 0;
    w.View.WorkMashi.FaceCodes[0] = w.View.WorkMashi.FaceCodes[1] = 9999;
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH[0].Points;
    const TPlanTransform t = w.View.Cross();
    // The top edge (3): from (x of the right side, top) to (x of the left side, top).
    const int topX = t.ToPixelX((r[0].X + r[2].X) / 2), topY = t.ToPixelY(r[0].Y);
    driver.MouseMove(w.PaintBox4, topX, topY);
    EXPECT_EQ(w.View.HoverFace, kFaceTop);
    driver.MouseClick(w.PaintBox4, topX, topY);
    EXPECT_EQ(w.View.WorkMashi.FaceCodes[0], kFaceTop);
    EXPECT_EQ(w.Label10.Caption(), "SL-");
    EXPECT_TRUE(w.edAtsu1.Focused());
    test::SaveScreenshot(driver, w.Panel4, "complex_mode1_face.png", prog.path());
  });
}

// What the two views below the plan draw of a thickening being entered: the
// cross-section the thickened face in the thickening's colour once its
// thickness is taken, the section the range's ticks, lines and length. The
// face was never drawn: nothing marked the faces as shown. OK stores the
// thickening and clears the input, so both views show the girder alone
// again; the plan shows what was stored.
TEST_F(ComplexSectionMouse, AThickeningBeingEnteredIsDrawnOnTheCrossSectionAndTheSection) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    const TPlanTransform plan = w.View.Plan();
    driver.MouseMove(w.PaintBox1, plan.ToPixelX(2.0f), plan.ToPixelY(0.0f));
    driver.MouseClick(w.PaintBox1, plan.ToPixelX(2.0f), plan.ToPixelY(0.0f));
    ASSERT_EQ(w.View.WorkMashi.MemberName.str(), "G1");
    const std::int32_t colour = w.View.WorkMashi.DrawColour;
    ASSERT_EQ(colour, 0x8000);
    // What each view draws now, on a recording canvas: the face's triangles,
    // and the range's marks, in the thickening's colour.
    auto faceTriangles = [&] {
      platform::gfx::TRecordingCanvas c;
      w.Input.DrawCrossSection(c);
      int n = 0;
      for (const auto& call : c.CallsNamed("Polygon")) n += call.Brush.Color == colour ? 1 : 0;
      return n;
    };
    struct Marks {
      int lines = 0;
      std::string length;
    };
    auto rangeMarks = [&] {
      platform::gfx::TRecordingCanvas c;
      w.Input.DrawSection(c);
      Marks marks;
      for (const auto& call : c.CallsNamed("LineTo")) marks.lines += call.Pen.Color == colour ? 1 : 0;
      for (const auto& call : c.CallsNamed("TextOut"))
        if (call.Text.rfind("L=", 0) == 0) marks.length = call.Text;
      return marks;
    };
    EXPECT_EQ(faceTriangles(), 0);
    EXPECT_EQ(rangeMarks().lines, 0);
    // The top face clicked on the cross-section and 100 mm above SL typed.
    TakeTopFace(w, "100");
    ASSERT_EQ(w.View.WorkMashi.FaceCount, 1);
    EXPECT_EQ(faceTriangles(), 2);  // the face's quadrilateral
    // A start without an end: its ticks, three pixels wide, alone.
    driver.Type(w.Edit2, "1000");
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    EXPECT_EQ(rangeMarks().lines, 3);
    EXPECT_EQ(rangeMarks().length, "");
    // With the end: both ticks, the two range lines, and the length.
    driver.Type(w.Edit3, "3500");
    driver.PressKey(w.Edit3, ui::VK_RETURN);
    EXPECT_EQ(rangeMarks().lines, 3 + 3 + 2 * 3);
    EXPECT_EQ(rangeMarks().length, "L=2500");
    EXPECT_EQ(faceTriangles(), 2);
    test::SaveScreenshot(driver, w.Panel4, "complex_mode1_thickening_entered.png", prog.path());
    driver.CheckLayout(w);
    driver.Click(w.Button7);  // OK
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    EXPECT_EQ(faceTriangles(), 0);
    EXPECT_EQ(rangeMarks().lines, 0);
    test::SaveScreenshot(driver, w, "complex_mode1_thickening_stored.png", prog.path());
  });
}

// A thickness typed before its face is told to click the face first; that
// click was refused with the same message, again and again, until the edit
// was emptied. The click on a face belongs to the thickness edit's entry: it
// goes through and the thickness then waits for Enter. A click on a face
// that the other edit takes still leaves the edit: its thickness is checked.
TEST_F(ComplexSectionMouse, AThicknessTypedBeforeItsFaceWaitsForTheClickTheMessageAsksFor) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnMashi, "G1");
    w.View.WorkMashi.FaceCount = 0;
    w.View.WorkMashi.FaceCodes[0] = w.View.WorkMashi.FaceCodes[1] = 9999;
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH.at(0).Points;
    const TPlanTransform t = w.View.Cross();
    float left = r[0].X, right = r[0].X, top = r[0].Y, bottom = r[0].Y;
    for (const TWorkPoint& p : r) {
      left = std::min(left, p.X);
      right = std::max(right, p.X);
      top = std::max(top, p.Y);
      bottom = std::min(bottom, p.Y);
    }
    auto clickFace = [&](int x, int y, std::int32_t face) {
      driver.MouseMove(w.PaintBox4, x, y);
      ASSERT_EQ(w.View.HoverFace, face);
      driver.MouseClick(w.PaintBox4, x, y);
    };
    const int midX = t.ToPixelX((left + right) / 2), midY = t.ToPixelY((top + bottom) / 2);

    const std::size_t boxes = driver.Boxes().size();
    driver.Type(w.edAtsu1, "100");
    driver.Answer(ui::mrOk, "打増しする面（上端または下端）を断面図でクリックしてから");
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    clickFace(midX, t.ToPixelY(top), kFaceTop);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1) << "the click asked for is no way out of the edit";
    EXPECT_EQ(w.View.WorkMashi.FaceCodes[0], kFaceTop);
    EXPECT_TRUE(w.edAtsu1.Focused());
    EXPECT_EQ(w.edAtsu1.Text(), "100");
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 1);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);

    // A level typed for the second slot, then a side face clicked: the click
    // leads to 幅's edit, so the level is checked, refused, and no face taken.
    driver.Click(w.edAtsu1);
    w.edAtsu1.SelectAll();
    driver.Type(w.edAtsu1, "-900");
    driver.Answer(ui::mrOk, "打増しする面（上端または下端）を断面図でクリックしてから");
    clickFace(t.ToPixelX(left), midY, kFaceLeft);
    EXPECT_EQ(driver.Boxes().size(), boxes + 2);
    EXPECT_EQ(w.View.WorkMashi.FaceCodes[1], 9999);
    EXPECT_TRUE(w.edAtsu1.Focused());
    driver.PressKey(w.edAtsu1, 'A', ui::ssCtrl);  // given up: an emptied edit holds no face
    driver.PressKey(w.edAtsu1, ui::VK_DELETE);
  });
}

TEST_F(ComplexSectionMouse, TheLengthOriginIsTakenFromTheLineHighlightedAtTheGirdersStart) {
  WithWindow([&](Tcomplex& w) {
    Enter(w, w.btnMashi, "G1");
    w.View.WorkMashi.FaceCount = 0;
    w.View.WorkMashi.FaceCodes[0] = w.View.WorkMashi.FaceCodes[1] = 9999;
    // The top face (the bottom is under the thickness strip), then its
    // thickness: the range pick is armed.
    TakeTopFace(w, "100");
    ASSERT_TRUE(w.View.RangePickArmed);
    // A grid mark of floor 2 away from the columns: X1 at the girder's start.
    const auto& marks = w.Model.SectionGridMarks[2];
    ASSERT_FALSE(marks.empty());
    const float gx = marks.front().Position;
    // A row near the top of the box, where the grid mark's line runs.
    const int row = 40;
    const int gxPixel = w.View.Section().ToPixelX(gx);
    driver.MouseMove(w.PaintBox2, gxPixel + 100, row);
    driver.MouseMove(w.PaintBox2, gxPixel, row);
    driver.MouseClick(w.PaintBox2, gxPixel, row);
    // At X1 the section also has the node's mark, a support part whose side
    // is found before the grid marks: the origin is on X1 either way, and the
    // panel lit tells which line gave it.
    EXPECT_TRUE(w.View.MashiOriginSet);
    EXPECT_FLOAT_EQ(w.View.MashiOrigin, gx);
    ui::TPanel& lit = w.View.EdgeIsGridMark ? w.Panel37 : w.Panel38;
    ui::TPanel& plain = w.View.EdgeIsGridMark ? w.Panel38 : w.Panel37;
    EXPECT_EQ(lit.Color(), platform::gfx::clRed);
    // (The length ruler, repainted after the click, shows the other one green.)
    EXPECT_NE(plain.Color(), platform::gfx::clRed);
    test::SaveScreenshot(driver, w.Panel4, "complex_mode1_origin.png", prog.path());
  });
}

TEST_F(ComplexSectionMouse, TheGirdersStartMarkStandsAsTheHighlightTheFirstMoveTakesBack) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    // A highlight an earlier hover left: picking a girder on the plan starts
    // the detail views afresh and forgets it.
    w.View.SectionHoverShown = w.View.SlitPreviewShown = true;
    const TPlanTransform plan = w.View.Plan();
    driver.MouseMove(w.PaintBox1, plan.ToPixelX(2.0f), plan.ToPixelY(0.0f));
    driver.MouseClick(w.PaintBox1, plan.ToPixelX(2.0f), plan.ToPixelY(0.0f));
    ASSERT_EQ(w.View.WorkMashi.MemberName.str(), "G1");
    EXPECT_FALSE(w.View.SectionHoverShown);
    EXPECT_FALSE(w.View.SlitPreviewShown);
    // The top face and its thickness: the range pick is armed, and G1's
    // start mark (node 0, where line Y1 starts: 0 along the section) is the
    // highlight, as a grid mark's line.
    TakeTopFace(w, "100");
    ASSERT_TRUE(w.View.RangePickArmed);
    EXPECT_TRUE(w.View.SectionHoverShown);
    EXPECT_EQ(w.View.SectionHoverPart, kNoIndex);
    EXPECT_EQ(w.View.ShownGuideX1, 0.0f);
    EXPECT_EQ(w.View.ShownGuideX2, 0.0f);
    EXPECT_EQ(w.View.ShownGuideY1, -100.0f);
    EXPECT_EQ(w.View.ShownGuideY2, 100.0f);
    // The first move onto another line (at X2, 5 m on) draws the start
    // mark's line back in black.
    driver.ProcessEvents();
    platform::gfx::TCanvas& c = w.PaintBox2.Canvas();
    const int x0 = w.View.Section().ToPixelX(0.0f), rows = w.PaintBox2.Height();
    auto blackRows = [&] {
      int n = 0;
      for (int y = 0; y < rows; ++y) n += c.GetPixel(x0, y) == platform::gfx::clBlack ? 1 : 0;
      return n;
    };
    const int before = blackRows();
    const int x2 = w.View.Section().ToPixelX(5.0f);
    driver.MouseMove(w.PaintBox2, x2, 40);
    ASSERT_NE(w.View.ShownGuideX1, 0.0f) << "a line at X2 is highlighted";
    EXPECT_GT(blackRows(), before);
  });
}

}  // namespace
}  // namespace vorn
