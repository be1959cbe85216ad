/*
 * Tests a paint box far larger than the scroll box that holds it, through a fixture whose handlers
 * paint one black line and drag a band. Scrolling moves the visible part, which the paint handler
 * records along with a count of its runs. The tests then compare shown pixels, in plan
 * coordinates, with the ground colour, and use the count to tell drawing from repainting.
 */
#include "platform/ui/paint_box.h"

#include <gtest/gtest.h>

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// A plan 30 times the view, with a rubber line drawn in XOR from the mouse.
struct PlanFixture : ::testing::Test {
  PlanFixture() {
    form.SetBounds(0, 0, 260, 200);
    box.SetBounds(0, 0, 240, 180);
    box.SetColor(gfx::RGB(184, 219, 233));
    plan.SetBounds(0, 0, 7200, 5400);
    plan.SetColor(gfx::RGB(184, 219, 233));
    plan.OnPaint = [this](TObject*) {
      ++paints;
      lastVisible = plan.VisibleRect();
      gfx::TCanvas& c = plan.Canvas();
      c.Pen = gfx::TPen();
      c.MoveTo(0, 50);
      c.LineTo(7200, 50);
    };
    plan.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      anchor = {x, y};
      end = anchor;
    };
    plan.OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      if (!(shift & ssLeft)) return;
      gfx::TCanvas& c = plan.Canvas();
      // XOR with white inverts a pixel and a second pass restores it: red 184 becomes 71, then 184
      // again. Erasing therefore needs the same pen, start and end as the drawing.
      c.Pen.Mode = gfx::pmXor;
      c.Pen.Style = gfx::psDot;
      c.Pen.Color = gfx::clWhite;
      c.MoveTo(anchor.X, anchor.Y);
      c.LineTo(end.X, end.Y);  // takes the previous line away
      // Kept for the next move, which must erase exactly this line.
      end = {x, y};
      c.MoveTo(anchor.X, anchor.Y);
      c.LineTo(end.X, end.Y);
      c.Pen = gfx::TPen();
    };
    form.Show();
    driver.ProcessEvents();
  }
  // Members are built in this order: each parent must precede the control that takes its address.
  UiDriver driver;
  TForm form{"PlanForm"};
  TScrollBox box{&form};
  TPaintBox plan{&box};
  int paints = 0;
  TRect lastVisible;
  gfx::TPoint anchor, end;
};

TEST_F(PlanFixture, OnlyTheVisiblePartIsPaintedAndKept) {
  plan.Canvas();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(lastVisible.Left, 0);
  EXPECT_EQ(lastVisible.Top, 0);
  EXPECT_LE(lastVisible.Width(), 240);
  EXPECT_GT(lastVisible.Width(), 150);
  EXPECT_EQ(plan.ShownPixel(100, 50), gfx::clBlack);
  EXPECT_EQ(plan.ShownPixel(100, 60), gfx::RGB(184, 219, 233));
  EXPECT_EQ(plan.ShownPixel(5000, 50), gfx::clNone) << "outside the view nothing is kept";

  box.SetHorzScrollPos(4000);
  box.SetVertScrollPos(20);
  driver.ProcessEvents();
  plan.Canvas();
  EXPECT_EQ(lastVisible.Left, 4000);
  EXPECT_EQ(lastVisible.Top, 20);
  // With the view at 4000, 20, this point lies 100 across and 30 down in it.
  EXPECT_EQ(plan.ShownPixel(4100, 50), gfx::clBlack);
}

TEST_F(PlanFixture, XorRubberLineFromTheMouseLeavesNoTraceWhenMovedOn) {
  box.SetHorzScrollPos(3000);
  driver.ProcessEvents();
  plan.Canvas();
  // Counted after the scroll has settled, so its own repaint is not blamed on the mouse.
  int paintsBefore = paints;
  const TColor ground = gfx::RGB(184, 219, 233);
  driver.MouseDown(plan, 3010, 100);
  EXPECT_EQ(anchor, (gfx::TPoint{3010, 100})) << "mouse positions are plan coordinates";
  driver.MouseMove(plan, 3150, 100, ssLeft);
  EXPECT_NE(plan.ShownPixel(3100, 100), ground);
  driver.MouseMove(plan, 3010, 160, ssLeft);
  EXPECT_EQ(plan.ShownPixel(3100, 100), ground) << "the first line is gone";
  EXPECT_EQ(plan.ShownPixel(3010, 50), gfx::clBlack) << "the painted line was restored under the band";
  driver.MouseUp(plan, 3010, 160);
  driver.ProcessEvents();
  EXPECT_EQ(paints, paintsBefore) << "drawing from the mouse must not repaint the plan";
  EXPECT_NE(plan.ShownPixel(3010, 130), ground) << "the band stays until it is drawn again";
  plan.Invalidate();
  driver.ProcessEvents();
  plan.Canvas();
  // The paint handler draws only the line at y 50, so a repaint drops the band.
  EXPECT_EQ(plan.ShownPixel(3010, 130), ground);
}

}  // namespace
}  // namespace vorn::platform::ui
