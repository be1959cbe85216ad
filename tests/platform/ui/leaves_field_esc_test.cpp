// Esc where the window gives it a job that leaves the field (a mode's
// switch): an edit open in the field, a text typed there or a refusal no key
// has followed, is ended by Esc first, and only Esc on a field with no edit
// does the job.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// A box that stores a number as Enter or any way out takes it, refusing
// "x" aloud: by Enter it shows the number stored again in the refused
// text's place (as a cell box does), on a way out it keeps the text. Esc in
// the window switches a mode, counted.
class TModeForm : public TForm {
 public:
  TModeForm() : TForm("ModeForm") {
    SetBounds(0, 0, 300, 120);
    KeyPreview = true;
    SetEscapeJob(TEscapeJob::LeavesField);
    edBox.SetBounds(10, 10, 120, 22);
    edOther.SetBounds(10, 40, 120, 22);
    edBox.SetText(stored);
    edBox.UseShownTextAsStored();
    edBox.OnLeaveCheck = [this](TObject*, bool& accept) { accept = Store(); };
    edBox.OnKeyDown = [this](TObject*, int& key, TShiftState) {
      if (key != VK_RETURN) return;
      key = 0;
      if (Store()) {
        edBox.SetText(stored);
        return;
      }
      edBox.SetText(stored);
      edBox.MarkInputRefused();
    };
    edOther.OnLeaveCheck = [](TObject*, bool&) {};
    edOther.UseShownTextAsStored();
    OnKeyDown = [this](TObject*, int& key, TShiftState) {
      if (key != VK_ESCAPE || !CheckActiveLeave()) return;
      ++switches;
      key = 0;
    };
  }
  bool Store() {
    if (edBox.Text() == "x") {
      MessageDlg("値を再入力してください!", mtError, mbOK);
      return false;
    }
    stored = edBox.Text();
    return true;
  }
  std::string stored = "1";
  int switches = 0;
  TEdit edBox{this};
  TEdit edOther{this};
};

TEST(LeavesFieldEsc, EscEndsAnEditOpenInTheFieldBeforeItDoesTheJob) {
  UiDriver driver;
  TModeForm form;
  form.Show();
  driver.ProcessEvents();

  // A text typed: given up, not stored, no switch; the next Esc switches.
  driver.Click(form.edBox);
  form.edBox.SelectAll();
  driver.Type(form.edBox, "2");
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.edBox.Text(), "1");
  EXPECT_EQ(form.edBox.SelText(), "1");
  EXPECT_EQ(form.stored, "1");
  EXPECT_EQ(form.switches, 0);
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.switches, 1);

  // Refused by Enter, the stored number shown again: Esc ends the refused
  // edit without a switch; the next Esc switches.
  form.edBox.SelectAll();
  driver.Type(form.edBox, "x");
  driver.Answer(mrOk, "値を再入力してください!");
  driver.PressKey(form.edBox, VK_RETURN);
  ASSERT_EQ(form.edBox.Text(), "1");
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.switches, 1);
  EXPECT_TRUE(form.edBox.Focused());
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.switches, 2);

  // Refused by a way out, the text kept: Esc gives it up at once, with no
  // second message.
  form.edBox.SelectAll();
  driver.Type(form.edBox, "x");
  driver.Answer(mrOk, "値を再入力してください!");
  driver.PressKey(form.edBox, VK_TAB);
  ASSERT_EQ(form.edBox.Text(), "x");
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.edBox.Text(), "1");
  EXPECT_EQ(form.switches, 2);

  // A key after a refusal ends it: Esc then does the job.
  form.edBox.SelectAll();
  driver.Type(form.edBox, "x");
  driver.Answer(mrOk, "値を再入力してください!");
  driver.PressKey(form.edBox, VK_RETURN);
  driver.PressKey(form.edBox, VK_END);
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.switches, 3);

  // So does coming into the field anew.
  form.edBox.SelectAll();
  driver.Type(form.edBox, "x");
  driver.Answer(mrOk, "値を再入力してください!");
  driver.PressKey(form.edBox, VK_RETURN);
  driver.Click(form.edOther);
  driver.Click(form.edBox);
  driver.PressKey(form.edBox, VK_ESCAPE);
  EXPECT_EQ(form.switches, 4);
  EXPECT_EQ(form.stored, "1");
  EXPECT_EQ(driver.Boxes().size(), 4u);
}

}  // namespace
}  // namespace vorn::platform::ui
