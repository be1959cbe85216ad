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

// An area of the content is shown by the least scroll that holds it whole:
// none while it fits with the start, its far edge at the view's edge when
// it lies beyond, its near edge at the start when it is larger than the view.
TEST_F(ScrollViewFixture, AnAreaIsShownWithAsMuchOfTheStartAsItLeavesRoomFor) {
  plan.SetAlign(alNone);
  plan.SetBounds(0, 0, 3000, 2000);
  box.UpdateRange();
  driver.ProcessEvents();
  const int w = box.ViewWidth(), h = box.ViewHeight();
  struct Case {
    const char* name;
    TRect area;
    int x, y;  // the scroll positions then
  };
  const Case cases[] = {
      {"fits with the start", TRect{w - 20, h - 20, w, h}, 0, 0},
      {"a pixel beyond", TRect{w - 20, h - 19, w + 1, h + 1}, 1, 1},
      {"far down and right", TRect{1000, 1500, 1040, 1520}, 1040 - w, 1520 - h},
      {"larger than the view", TRect{100, 200, 100 + w + 50, 200 + h + 50}, 100, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.SetHorzScrollPos(1500);  // scrolled elsewhere first
    box.SetVertScrollPos(1200);
    box.ShowFromStart(c.area);
    EXPECT_EQ(box.HorzScrollPos(), c.x);
    EXPECT_EQ(box.VertScrollPos(), c.y);
  }
}

TEST_F(ScrollViewFixture, TheArrowsAndTheBarBesideTheThumbScrollByTheStepsOfTheVisibleLength) {
  plan.SetAlign(alNone);
  plan.SetBounds(0, 0, 3000, 2000);
  box.UpdateRange();
  driver.ProcessEvents();
  // A tenth and a half of what is visible along the bar.
  box.ScrollSteps = [](int view, int& small, int& large) {
    small = view / 10;
    large = view / 2;
  };
  const int w = box.ViewWidth(), h = box.ViewHeight();
  ASSERT_NE(w, h);
  struct Case {
    bool vertical, page, forward;
    int position;
  };
  for (const Case c : {Case{false, false, true, w / 10}, Case{false, true, true, w / 10 + w / 2},
                       Case{false, false, false, w / 2}, Case{true, false, true, h / 10},
                       Case{true, true, true, h / 10 + h / 2}, Case{true, true, false, h / 10}}) {
    driver.ClickScrollBar(box, c.vertical, c.page, c.forward);
    EXPECT_EQ(c.vertical ? box.VertScrollPos() : box.HorzScrollPos(), c.position)
        << c.vertical << c.page << c.forward;
  }
  // The start holds a step back; without steps of its own the bar takes its own.
  driver.ClickScrollBar(box, true, true, false);
  EXPECT_EQ(box.VertScrollPos(), 0);
  box.ScrollSteps = nullptr;
  driver.ClickScrollBar(box, true, false, true);
  EXPECT_GT(box.VertScrollPos(), 0);
  EXPECT_NE(box.VertScrollPos(), h / 10);
}

TEST_F(ScrollViewFixture, APaintBoxShowsTheHandUntilItIsGivenTheDefaultAgain) {
  EXPECT_EQ(plan.Cursor(), crDefault);
  plan.SetCursor(crHandPoint);
  EXPECT_EQ(plan.Cursor(), crHandPoint);
  plan.SetCursor(crDefault);
  EXPECT_EQ(plan.Cursor(), crDefault);
}

}  // namespace
}  // namespace vorn::platform::ui
