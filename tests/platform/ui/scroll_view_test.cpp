// A paint box in a scroll box as drawing areas use it: hover moves without a
// button, a client-aligned box filling the visible area, rulers without bars.
#include <gtest/gtest.h>

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

struct ScrollViewFixture : ::testing::Test {
  ScrollViewFixture() {
    form.SetBounds(0, 0, 300, 200);
    box.SetAlign(alClient);
    plan.SetAlign(alClient);
    form.Show();
    driver.ProcessEvents();
  }
  UiDriver driver;
  TForm form{"ViewForm"};
  TScrollBox box{&form};
  TPaintBox plan{&box};
};

TEST_F(ScrollViewFixture, APaintBoxSeesTheMouseMoveWithoutAButton) {
  int moves = 0;
  plan.OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
    ++moves;
    EXPECT_EQ(shift & ssLeft, 0u);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
  };
  driver.MouseMove(plan, 40, 30);
  EXPECT_EQ(moves, 1);
}

TEST_F(ScrollViewFixture, AClientAlignedBoxFillsTheVisibleAreaAndFollowsIt) {
  EXPECT_GT(box.ViewWidth(), 200);
  EXPECT_EQ(plan.Width(), box.ViewWidth());
  EXPECT_EQ(plan.Height(), box.ViewHeight());
  form.SetBounds(0, 0, 400, 260);
  driver.ProcessEvents();
  EXPECT_EQ(plan.Width(), box.ViewWidth());
  EXPECT_GT(plan.Width(), 300);
  // Taken out of the alignment and made larger, it scrolls.
  plan.SetAlign(alNone);
  plan.SetBounds(0, 0, 3000, 2000);
  box.UpdateRange();
  box.SetHorzScrollPos(500);
  EXPECT_EQ(box.HorzScrollPos(), 500);
}

TEST_F(ScrollViewFixture, WithoutScrollBarsTheWholeBoxIsViewAndStillScrolls) {
  plan.SetAlign(alNone);
  plan.SetBounds(0, 0, 3000, 40);
  box.UpdateRange();
  driver.ProcessEvents();
  const int withBar = box.ViewHeight();
  box.SetScrollBarsVisible(false);
  driver.ProcessEvents();
  EXPECT_GT(box.ViewHeight(), withBar) << "no bar takes room";
  box.SetHorzScrollPos(700);
  EXPECT_EQ(box.HorzScrollPos(), 700);
}

}  // namespace
}  // namespace vorn::platform::ui
