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
