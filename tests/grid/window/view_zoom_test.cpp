// The zoom step both the grid window and the plan window apply.

#include "grid/window/view_zoom.h"

#include <gtest/gtest.h>

namespace vorn::test {
namespace {

TZoomRequest View(int boxW, int boxH) {
  TZoomRequest rq;
  rq.ViewWidth = 400, rq.ViewHeight = 300;
  rq.BoxWidth = boxW, rq.BoxHeight = boxH;
  return rq;
}

TEST(ViewZoomTest, AClickZoomsAroundThePointerAndARectangleFillsTheView) {
  TZoomRequest rq = View(400, 300);
  rq.Left = 100, rq.Top = 100, rq.Right = 120, rq.Bottom = 200;  // 20 wide: a click
  rq.MouseX = 100, rq.MouseY = 50;
  TZoomStep s = ComputeZoomStep(rq, TZoomLimits{});
  EXPECT_EQ(s.Factor, 1.2L);
  EXPECT_TRUE(s.Grow);
  EXPECT_EQ(s.NewWidth, 480);
  EXPECT_FALSE(s.Fit);
  // The pointer keeps its place in the view: 1.2 * 100 - 100.
  EXPECT_EQ(s.ScrollX, 20);
  EXPECT_EQ(s.ScrollY, 10);

  rq.RightButton = true;
  s = ComputeZoomStep(rq, TZoomLimits{});
  EXPECT_EQ(s.Factor, 0.8L);
  EXPECT_TRUE(s.Fit) << "smaller than the view: fit again";
  EXPECT_FALSE(s.Scroll);

  rq = View(400, 300);
  rq.Left = 100, rq.Top = 100, rq.Right = 200, rq.Bottom = 150;  // 100 x 50
  s = ComputeZoomStep(rq, TZoomLimits{});
  EXPECT_EQ(s.Factor, 4.0L) << "the smaller of 400/100 and 300/50";
  EXPECT_EQ(s.NewWidth, 1600);
  // Centre 150 at 4 times less its view place, plus its distance from the view's middle.
  EXPECT_EQ(s.ScrollX, 4 * 150 - 150 + (150 - 200));
}

TEST(ViewZoomTest, TheLimitStopsGrowthAndOnlyTheGridWindowScrollsThere) {
  TZoomRequest rq = View(400 * 9, 300 * 9);
  rq.MouseX = 1000, rq.MouseY = 1000;
  TZoomLimits grid;  // 10 times, scrolls at the limit
  grid.ScrollAtLimit = true;
  TZoomStep s = ComputeZoomStep(rq, grid);
  EXPECT_FALSE(s.Grow) << "9 x 1.2 is beyond 10";
  EXPECT_TRUE(s.Scroll);
  TZoomLimits plan;
  plan.MaxTimes = 30;
  plan.RoundCentre = true;
  s = ComputeZoomStep(rq, plan);
  EXPECT_TRUE(s.Grow) << "within 30 times";
  rq = View(400 * 29, 300 * 29);
  s = ComputeZoomStep(rq, plan);
  EXPECT_FALSE(s.Grow);
  EXPECT_FALSE(s.Fit);
  EXPECT_FALSE(s.Scroll) << "beyond the limit the plan view stays";
}

TEST(ViewZoomTest, TheRoundedCentreMovesTheScrollOfAnOddRectangle) {
  TZoomRequest rq = View(400, 300);
  rq.Left = 101, rq.Top = 100, rq.Right = 200, rq.Bottom = 199;  // centre 150.5, 149.5
  TZoomLimits exact, rounded;
  rounded.RoundCentre = true;
  const TZoomStep a = ComputeZoomStep(rq, exact), b = ComputeZoomStep(rq, rounded);
  EXPECT_EQ(a.Factor, b.Factor);
  // Halves go to the even pixel: 150.5 -> 150, 149.5 -> 150.
  EXPECT_NE(a.ScrollX, b.ScrollX);
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// The composite plan's zoom levels: steps of 0.2, a band's code / 10 for
// codes 12 ... 98, a step out below 1.3 fits the plan again.
TZoomLimits Levels() {
  TZoomLimits l;
  l.Levels = true;
  l.ResetBelow = 1.3L;
  l.RectCodeMin = 12;
  l.RectCodeMax = 98;
  l.MaxTimes = 1e9L;
  return l;
}

TEST(ViewZoomTest, LevelsOfABandTakeItsCodeWithinTheLimitsOnly) {
  TZoomRequest rq;
  rq.ViewWidth = 900, rq.ViewHeight = 600;
  rq.BoxWidth = 900, rq.BoxHeight = 600;
  // 30 x 25: code Round(10 x min(900/30, 600/25)) = Round(10 x min(30, 24)) = 240, beyond 98.
  rq.Left = 100, rq.Top = 100, rq.Right = 130, rq.Bottom = 125;
  EXPECT_TRUE(ComputeZoomStep(rq, Levels()).None);
  // 300 x 250: Round(10 x min(3, 2.4)) = 24, level 2.4.
  rq.Right = 400, rq.Bottom = 350;
  TZoomStep s = ComputeZoomStep(rq, Levels());
  EXPECT_FALSE(s.None);
  EXPECT_EQ(s.Factor, 2.4L);
  EXPECT_EQ(s.NewWidth, 2160);   // 900 x 2.4
  EXPECT_EQ(s.NewHeight, 1440);  // 600 x 2.4
  // Centre (250, 225) at level 1: 250 x 2.4 - 250 = 350, less the shift
  // 450 - 250 = 200 that brings the centre to the view's middle: 150.
  EXPECT_EQ(s.ScrollX, 150);
  EXPECT_EQ(s.ScrollY, 540 - 225 - (300 - 225));  // 225 x 2.4 = 540
  // Codes at both limits, just inside and just outside.
  rq.Left = 0, rq.Top = 0, rq.Right = 750, rq.Bottom = 500;  // min(1.2, 1.2) -> 12
  EXPECT_EQ(ComputeZoomStep(rq, Levels()).Factor, 1.2L);
  rq.Right = 760, rq.Bottom = 507;  // min(1.184, 1.183) -> Round(11.83) = 12
  EXPECT_FALSE(ComputeZoomStep(rq, Levels()).None);
  rq.Right = 800, rq.Bottom = 540;  // min(1.125, 1.111) -> 11
  EXPECT_TRUE(ComputeZoomStep(rq, Levels()).None);
  rq.Right = 92, rq.Bottom = 62;  // min(9.78, 9.68) -> Round(96.8) = 97
  EXPECT_EQ(ComputeZoomStep(rq, Levels()).Factor, 9.7L);
  rq.Right = 91, rq.Bottom = 61;  // min(9.89, 9.84) -> 98
  EXPECT_EQ(ComputeZoomStep(rq, Levels()).Factor, 9.8L);
  rq.Right = 90, rq.Bottom = 60;  // 10 x min(10, 10) = 100
  EXPECT_TRUE(ComputeZoomStep(rq, Levels()).None);
  // A band without width or height is nothing.
  TZoomLimits anyBand = Levels();
  anyBand.ClickPixels = 0;
  rq.Right = 0;
  EXPECT_TRUE(ComputeZoomStep(rq, anyBand).None);
}

TEST(ViewZoomTest, LevelClicksStepByTwoTenthsAndFitBelowTheResetLevel) {
  TZoomRequest rq;
  rq.ViewWidth = 900, rq.ViewHeight = 600;
  rq.Zoom = 2.0L;
  rq.BoxWidth = 1800, rq.BoxHeight = 1200;
  rq.ScrollX = 300, rq.ScrollY = 100;
  rq.Left = rq.Right = rq.MouseX = 700;
  rq.Top = rq.Bottom = rq.MouseY = 400;
  TZoomStep s = ComputeZoomStep(rq, Levels());
  EXPECT_DOUBLE_EQ(static_cast<double>(s.Factor), 2.2);
  EXPECT_EQ(s.NewWidth, 1980);  // 900 x 2.2
  // The point 700 / 2 = 350 unzoomed at 2.2 is 770; it stays at 700 - 300 = 400 in the view.
  EXPECT_EQ(s.ScrollX, 370);
  EXPECT_EQ(s.ScrollY, 440 - 300);  // 400 / 2 x 2.2 = 440, view place 300
  rq.RightButton = true;
  EXPECT_DOUBLE_EQ(static_cast<double>(ComputeZoomStep(rq, Levels()).Factor), 1.8);
  rq.Zoom = 1.3L;  // at 1.3 still a step
  EXPECT_FALSE(ComputeZoomStep(rq, Levels()).Fit);
  rq.Zoom = 1.29L;
  EXPECT_TRUE(ComputeZoomStep(rq, Levels()).Fit);
}

}  // namespace
}  // namespace vorn::test
