/*
 * Moves an edit, a button and an aligned panel from one panel to another while their form is
 * shown, then checks that focus, font, layout and handlers hold. Events are pumped after the moves
 * and before the checks. Both handlers append to one string, so its final text shows which fired
 * and in what order.
 */
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

class TMoveForm : public TForm {
 public:
  TMoveForm() : TForm("MoveForm") {
    SetBounds(0, 0, 400, 300);
    pnLeft.SetBounds(0, 0, 200, 300);
    pnRight.SetBounds(200, 0, 200, 300);
    // Set apart from the left panel's font, so the height checks can tell which parent the edit
    // takes its font from.
    pnRight.SetFontSize(14);
    btGo.SetBounds(10, 10, 80, 24);
    btGo.OnClick = [this](TObject*) { log += "click;"; };
    edText.SetBounds(10, 40, 120, 22);
    edText.OnKeyDown = [this](TObject*, int& key, TShiftState) {
      if (key == VK_RETURN) log += "enter;";
    };
    pnFill.SetAlign(alClient);
  }
  // The panels are declared before their children, so they are constructed first and destroyed
  // last.
  TPanel pnLeft{this};
  TPanel pnRight{this};
  TButton btGo{&pnLeft, "Go"};
  TEdit edText{&pnLeft};
  TPanel pnFill{&pnLeft};
  std::string log;
};

TEST(SetParent, MovedControlsKeepTheirEventsFocusAndAlignment) {
  testing::UiDriver driver;
  TMoveForm form;
  form.Show();
  form.pnFill.SetAlign(alNone);
  form.pnFill.SetBounds(0, 100, 10, 10);
  form.edText.SetFocus();
  driver.ProcessEvents();
  ASSERT_TRUE(form.edText.Focused());

  form.edText.SetParent(&form.pnRight);
  form.btGo.SetParent(&form.pnRight);
  form.pnFill.SetAlign(alBottom);
  form.pnFill.SetHeight(50);
  form.pnFill.SetParent(&form.pnRight);
  driver.ProcessEvents();

  EXPECT_EQ(form.edText.Parent(), &form.pnRight);
  EXPECT_TRUE(form.edText.Focused());
  EXPECT_EQ(form.edText.Font().Height, form.pnRight.Font().Height);  // the new parent's font
  EXPECT_NE(form.edText.Font().Height, form.pnLeft.Font().Height);
  EXPECT_EQ(form.pnLeft.Controls().size(), 0u);
  ASSERT_EQ(form.pnRight.Controls().size(), 3u);
  // The new parent is 300 high, so the top is 300 - 50 = 250.
  EXPECT_EQ(form.pnFill.Top(), 250);  // laid out in the new parent
  EXPECT_EQ(form.pnFill.Width(), 200);
  EXPECT_TRUE(form.btGo.Visible());

  driver.Click(form.btGo);
  driver.PressKey(form.edText, VK_RETURN);
  EXPECT_EQ(form.log, "click;enter;");
}

}  // namespace
}  // namespace vorn::platform::ui
