#include "platform/ui/splitter.h"

#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// A drag of the bar resizes the control beside it, on every side, kept
// between MinSize and what leaves the client area MinSize.
TEST(Splitter, DragResizesTheNeighbourOnEachSide) {
  struct Case {
    TAlign align;
    int dx, dy;
    int expected;
  };
  const Case cases[] = {
      {alLeft, 40, 0, 140},  {alLeft, -90, 0, 30},   {alLeft, 290, 0, 367},
      {alRight, -40, 0, 140}, {alTop, 0, 25, 125},    {alBottom, 0, -25, 125},
      {alBottom, 0, 90, 30},
  };
  UiDriver driver;
  for (const Case& c : cases) {
    TForm form("SplitForm");
    form.SetClientSize(400, 300);
    TPanel side(&form);
    side.Name = "pnSide";
    side.SetAlign(c.align);
    side.SetWidth(100);
    side.SetHeight(100);
    TSplitter bar(&form);
    bar.Name = "Splitter1";
    bar.SetAlign(c.align);
    TPanel rest(&form);
    rest.SetAlign(alClient);
    form.Show();
    driver.ProcessEvents();
    ASSERT_EQ(bar.Neighbour(), &side);
    int moved = 0;
    bar.OnMoved = [&](TObject*) { ++moved; };
    driver.MouseDown(bar, 1, 1);
    driver.MouseUp(bar, 1 + c.dx, 1 + c.dy);
    const bool vertical = c.align == alTop || c.align == alBottom;
    EXPECT_EQ(vertical ? side.Height() : side.Width(), c.expected) << c.align << " " << c.dx << " " << c.dy;
    EXPECT_EQ(moved, 1);
    driver.CheckLayout(form);
  }
}

TEST(GroupBox, CaptionAndChildrenBelowIt) {
  UiDriver driver;
  TForm form("GroupForm");
  form.SetClientSize(300, 200);
  TGroupBox box(&form, "印刷範囲");
  box.Name = "GroupBox1";
  box.SetBounds(10, 10, 200, 100);
  TCheckBox check(&box, "全部");
  check.Name = "rgAll";
  check.SetBounds(8, 24, 80, 22);
  form.Show();
  EXPECT_EQ(box.Caption(), "印刷範囲");
  driver.Click(check);
  EXPECT_TRUE(check.Checked());
  driver.CheckLayout(form);
}

// A panel collapsed to no width is out of sight with what it holds; the
// layout check does not report its children.
TEST(LayoutCheck, ACollapsedPanelHidesItsChildren) {
  TForm form("CollapseForm");
  form.SetClientSize(300, 200);
  TPanel panel(&form);
  panel.Name = "Panel4";
  panel.SetBounds(0, 0, 0, 150);
  TButton inside(&panel, "全部");
  inside.Name = "Button2";
  inside.SetBounds(10, 10, 60, 24);
  form.Show();
  EXPECT_TRUE(UiDriver::LayoutProblems(form).empty());
  panel.SetWidth(100);
  EXPECT_TRUE(UiDriver::LayoutProblems(form).empty());
  panel.SetWidth(40);
  EXPECT_EQ(UiDriver::LayoutProblems(form).size(), 1u);
}

}  // namespace
}  // namespace vorn::platform::ui
