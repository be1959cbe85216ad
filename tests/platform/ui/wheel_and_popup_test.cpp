// The mouse wheel as a form hears it, once a turn, the popup menu a
// press keeps away, and a press with both buttons held.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

class TWheelForm : public TForm {
 public:
  TWheelForm() : TForm("WheelForm") {
    SetClientSize(300, 200);
    box.SetBounds(0, 0, 300, 200);
    pbView.SetBounds(0, 0, 400, 400);  // larger than its scroll box: the box could scroll
    menu.Items.Add("項目");
    menu.OnPopup = [this](TObject*) { ++popups; };
    pbView.PopupMenu = &menu;
    pbView.OnMouseDown = [this](TObject*, TMouseButton, TShiftState shift, int, int) {
      shifts.push_back(shift);
      menu.AutoPopup = (shift & ssCtrl) == 0;
    };
  }
  TScrollBox box{this};
  TPaintBox pbView{&box};
  TPopupMenu menu;
  int popups = 0;
  std::vector<TShiftState> shifts;
};

void CloseMenus() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) m->close();
}

TEST(WheelAndPopup, TheFormHearsEachTurnOnceWithThePointerPosition) {
  UiDriver driver;
  TWheelForm form;
  form.Show();
  form.box.UpdateRange();
  driver.ProcessEvents();
  std::vector<int> deltas;
  TPoint seen{};
  bool handle = false;
  form.OnMouseWheel = [&](TObject*, TShiftState, int delta, int x, int y, bool& handled) {
    deltas.push_back(delta);
    seen = form.pbView.ScreenToClient({x, y});
    handled = handle;
  };
  // The paint box, its scroll box's client and its viewport all see the
  // turn on its way up: the form hears it once.
  driver.Wheel(form.pbView, 40, 50, -1);
  EXPECT_EQ(deltas, (std::vector<int>{-120}));
  EXPECT_EQ(seen.X, 40);
  EXPECT_EQ(seen.Y, 50);
  handle = true;
  driver.Wheel(form.pbView, 10, 20, 2);
  EXPECT_EQ(deltas, (std::vector<int>{-120, 240}));
  EXPECT_EQ(seen.X, 10);
}

TEST(WheelAndPopup, APressCanKeepThePopupAwayAndBothButtonsShowInTheShiftState) {
  UiDriver driver;
  TWheelForm form;
  form.Show();
  driver.ProcessEvents();
  driver.MouseClick(form.pbView, 30, 30, mbRight);
  EXPECT_EQ(form.popups, 1);
  CloseMenus();
  driver.MouseClick(form.pbView, 30, 30, mbRight, ssCtrl);
  EXPECT_EQ(form.popups, 1);
  // The right button pressed while the left is held: both in the second press.
  driver.MouseDown(form.pbView, 30, 30, mbLeft, ssCtrl);
  driver.MouseDown(form.pbView, 30, 30, mbRight, ssCtrl);
  ASSERT_EQ(form.shifts.size(), 4u);
  EXPECT_EQ(form.shifts[3] & (ssLeft | ssRight), ssLeft | ssRight);
  driver.MouseUp(form.pbView, 30, 30, mbRight, ssCtrl);
  driver.MouseUp(form.pbView, 30, 30, mbLeft, ssCtrl);
  EXPECT_EQ(form.popups, 1);
  CloseMenus();
}

}  // namespace
}  // namespace vorn::platform::ui
