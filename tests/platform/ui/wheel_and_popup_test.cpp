// The mouse wheel as a form hears it, once a turn, and what it turns while
// a field is typed into; the popup menu a press keeps away, and a press with
// both buttons held.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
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
  // turn on its way up: the form hears it once, and the box, left the turn,
  // scrolls down.
  driver.Wheel(form.pbView, 40, 50, -1);
  EXPECT_EQ(deltas, (std::vector<int>{-120}));
  EXPECT_EQ(seen.X, 40);
  EXPECT_EQ(seen.Y, 50);
  const int scrolled = form.box.VertScrollPos();
  EXPECT_GT(scrolled, 0);
  // A turn the form handles goes no further.
  handle = true;
  driver.Wheel(form.pbView, 10, scrolled + 20, 2);
  EXPECT_EQ(deltas, (std::vector<int>{-120, 240}));
  EXPECT_EQ(seen.X, 10);
  EXPECT_EQ(seen.Y, scrolled + 20);
  EXPECT_EQ(form.box.VertScrollPos(), scrolled);
}

// A leave-checked edit beside every kind of control the wheel turns: a list
// box, an editable box, a spin edit and a page control's tabs; a list box
// in a scroll box that can scroll.
class TTurnedForm : public TForm {
 public:
  TTurnedForm() : TForm("TurnedForm") {
    SetClientSize(420, 300);
    edSize.SetBounds(10, 10, 80, 22);
    cbFloor.SetBounds(100, 10, 80, 22);
    cbName.SetBounds(190, 10, 80, 22);
    seCount.SetBounds(280, 10, 80, 22);
    pages.SetBounds(10, 40, 200, 100);
    box.SetBounds(220, 40, 180, 100);
    cbInBox.SetBounds(10, 10, 80, 22);
    pnTall.SetBounds(0, 40, 100, 400);  // the box scrolls
    for (TComboBox* c : {&cbFloor, &cbName, &cbInBox}) {
      for (const char* item : {"1F", "2F", "3F"}) c->Items.Add(item);
      c->SetItemIndex(1);
    }
    seCount.SetMinValue(0);
    seCount.SetMaxValue(9);
    seCount.SetValue(5);
    edSize.OnLeaveCheck = [this](TObject*, bool&) { ++checks; };
    edSize.OnShowStored = [](TObject*) {};
    OnMouseWheel = [this](TObject*, TShiftState, int, int, int, bool&) { ++heard; };
  }
  TEdit edSize{this};
  TComboBox cbFloor{this, csDropDownList};
  TComboBox cbName{this};
  TSpinEdit seCount{this};
  TPageControl pages{this};
  TTabSheet first{&pages, "一"};
  TTabSheet second{&pages, "二"};
  TScrollBox box{this};
  TComboBox cbInBox{&box, csDropDownList};
  TPanel pnTall{&box};
  int checks = 0;
  int heard = 0;
};

// A floor box or a page tab turned by the wheel while a size was typed into
// another field changed the floor or the page past the size's check (the box
// took the focus from the field as well). Only the control that holds the
// focus turns by the wheel; over another one the wheel goes on to its
// parents, as over a label: the form hears it, a scroll box scrolls.
TEST(WheelAndPopup, TheWheelTurnsOnlyTheControlThatHoldsTheFocus) {
  UiDriver driver;
  TTurnedForm form;
  form.Show();
  driver.ProcessEvents();
  driver.Type(form.edSize, "12");
  driver.Wheel(form.cbFloor, -1);
  driver.Wheel(form.cbName, 1);
  driver.Wheel(form.seCount, 1);
  driver.Wheel(form.pages, -1);
  EXPECT_EQ(form.cbFloor.ItemIndex(), 1);
  EXPECT_EQ(form.cbName.ItemIndex(), 1);
  EXPECT_EQ(form.seCount.Value(), 5);
  EXPECT_EQ(form.pages.ActivePageIndex(), 0);
  EXPECT_TRUE(form.edSize.Focused());
  EXPECT_EQ(form.edSize.Text(), "12");
  EXPECT_EQ(form.checks, 0);
  EXPECT_EQ(form.heard, 4);
  driver.Wheel(form.cbInBox, -1);
  EXPECT_EQ(form.cbInBox.ItemIndex(), 1);
  EXPECT_GT(form.box.VertScrollPos(), 0);
  EXPECT_TRUE(form.edSize.Focused());

  // Clicked, a box holds the focus (the size is checked as it leaves) and
  // turns by the wheel.
  driver.Click(form.cbName);
  EXPECT_EQ(form.checks, 1);
  driver.Wheel(form.cbName, -1);
  EXPECT_EQ(form.cbName.ItemIndex(), 2);
  driver.Click(form.seCount);
  driver.Wheel(form.seCount, 1);
  EXPECT_EQ(form.seCount.Value(), 6);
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
