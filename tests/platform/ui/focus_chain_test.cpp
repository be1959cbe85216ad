#include <gtest/gtest.h>

#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

// Two panels, one nested in the other, and an edit outside both.
class TChainForm : public TForm {
 public:
  TChainForm() : TForm("ChainForm") {
    SetBounds(0, 0, 400, 300);
    pnOuter.SetBounds(0, 0, 300, 200);
    pnInner.SetBounds(10, 10, 280, 100);
    edInner.SetBounds(10, 10, 100, 22);
    edOuter.SetBounds(10, 150, 100, 22);
    edOutside.SetBounds(10, 250, 100, 22);
    cbNames.SetBounds(150, 250, 120, 22);
    cbNames.Items.Assign({"C1", "C2"});
    for (auto [c, n] : {std::pair<TWinControl*, const char*>{&pnOuter, "outer"}, {&pnInner, "inner"}}) {
      c->OnEnter = [this, n = n](TObject*) { log += std::string("enter ") + n + ";"; };
      c->OnExit = [this, n = n](TObject*) { log += std::string("exit ") + n + ";"; };
    }
    cbNames.OnDropDown = [this](TObject*) { log += "drop;"; };
  }
  TPanel pnOuter{this};
  TPanel pnInner{&pnOuter};
  TEdit edInner{&pnInner};
  TEdit edOuter{&pnOuter};
  TEdit edOutside{this};
  TComboBox cbNames{this};
  std::string log;
};

TEST(FocusChain, ContainersHearTheFocusComeAndGo) {
  testing::UiDriver driver;
  TChainForm form;
  form.Show();
  driver.Click(form.edOutside);
  form.log.clear();
  driver.Click(form.edInner);
  EXPECT_EQ(form.log, "enter outer;enter inner;");
  form.log.clear();
  driver.Click(form.edOuter);  // still inside the outer panel
  EXPECT_EQ(form.log, "exit inner;");
  form.log.clear();
  driver.Click(form.edOutside);
  EXPECT_EQ(form.log, "exit outer;");
}

TEST(FocusChain, ComboTellsItsDropDownAndPlacesTheCaret) {
  testing::UiDriver driver;
  TChainForm form;
  form.Show();
  driver.Click(form.edOutside);
  form.log.clear();
  driver.ChooseItem(form.cbNames, 1);
  EXPECT_EQ(form.log, "drop;");
  EXPECT_FALSE(form.cbNames.DroppedDown());
  form.cbNames.SetText("梁G1");
  form.cbNames.SetSelStart(1);  // inside the double-byte 梁: before it
  EXPECT_EQ(form.cbNames.SelStart(), 0);
  form.cbNames.SetSelStart(3);
  EXPECT_EQ(form.cbNames.SelStart(), 3);
  form.cbNames.SetSelStart(100);
  EXPECT_EQ(form.cbNames.SelStart(), 4);
}

// Enter in one edit moves the focus to the next as the program's forms do
// (SetFocus from the key handler): the next edit's text is selected, so that
// typing replaces it; Tab the same. A click puts the caret where it falls,
// and a handler that places the caret after moving the focus keeps its place.
TEST(FocusChain, FocusByKeyOrProgramSelectsTheTextAClickDoesNot) {
  testing::UiDriver driver;
  TChainForm form;
  form.edInner.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    form.edOuter.SetFocus();
  };
  form.edOuter.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    form.edOutside.SetFocus();
    form.edOutside.SetSelStart(1);  // a caret the program places itself
  };
  form.Show();
  form.edOuter.SetText("12");
  form.edOutside.SetText("ab");
  driver.Click(form.edInner);
  driver.PressKey(form.edInner, VK_RETURN);
  ASSERT_TRUE(form.edOuter.Focused());
  EXPECT_EQ(form.edOuter.SelText(), "12");
  driver.Type(form.edOuter, "3");
  EXPECT_EQ(form.edOuter.Text(), "3");  // not "123"

  driver.PressKey(form.edOuter, VK_RETURN);
  ASSERT_TRUE(form.edOutside.Focused());
  EXPECT_EQ(form.edOutside.SelStart(), 1);
  EXPECT_EQ(form.edOutside.SelLength(), 0);

  driver.Click(form.edInner);
  driver.PressKey(form.edInner, VK_TAB);
  ASSERT_TRUE(form.edOuter.Focused());
  EXPECT_EQ(form.edOuter.SelText(), "3");

  driver.Click(form.edOutside);
  EXPECT_EQ(form.edOutside.SelLength(), 0);
}

// The focus that comes back with its window finds the edit as it was left:
// a part of its text selected stays selected, so that what is typed next
// replaces only that part. The part is chosen while the window is in the
// background (a handler placing the caret as a window behind a message box
// does), so the edit first hears of the focus when its window comes back.
TEST(FocusChain, APartialSelectionSurvivesLeavingTheWindowAndComingBack) {
  testing::UiDriver driver;
  TChainForm form;
  TChainForm other;
  form.Show();
  form.edOuter.SetText("D1316");
  driver.Click(form.edInner);
  other.Show();
  driver.Activate(other);
  driver.Click(other.edInner);
  form.edOuter.SetFocus();
  form.edOuter.SetSelStart(3);
  form.edOuter.SetSelLength(2);
  driver.Activate(form);
  ASSERT_TRUE(form.edOuter.Focused());
  EXPECT_EQ(form.edOuter.SelStart(), 3);
  EXPECT_EQ(form.edOuter.SelText(), "16");
  driver.Type(form.edOuter, "9");
  EXPECT_EQ(form.edOuter.Text(), "D139");
}

}  // namespace
}  // namespace vorn::platform::ui
