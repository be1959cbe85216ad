// Esc in a field that a button reads as it shows: the field keeps no value
// of its own, so Esc puts back the text it held when the user came into it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// An edit, an editable box and a memo read by a button; an edit whose Esc
// has a job of the window's; another field to leave them for.
class TReadForm : public TForm {
 public:
  TReadForm() : TForm("ReadForm") {
    SetBounds(0, 0, 400, 300);
    edName.SetBounds(10, 10, 120, 22);
    cbName.SetBounds(10, 40, 120, 22);
    meNote.SetBounds(10, 70, 200, 60);
    edJob.SetBounds(10, 140, 120, 22);
    edFilled.SetBounds(150, 140, 120, 22);
    edOther.SetBounds(10, 170, 120, 22);
    btRead.SetBounds(250, 10, 80, 26);
    edName.SetText("abc");
    cbName.Items.Add("A1");
    cbName.SetText("A1");
    meNote.SetText("一行目");
    edJob.SetText("job");
    for (TWinControl* f : std::initializer_list<TWinControl*>{&edName, &cbName, &meNote, &edJob, &edFilled})
      f->SetReadAsShownBy({&btRead});
    // An empty field shows an example as the cursor comes in.
    edFilled.OnEnter = [this](TObject*) {
      if (edFilled.Text().empty()) edFilled.SetText("例");
    };
    edJob.OnKeyDown = [this](TObject*, int& key, TShiftState) {
      if (key != VK_ESCAPE) return;
      ++jobs;
      key = 0;
    };
    edOther.OnLeaveCheck = [](TObject*, bool&) {};
    edOther.OnShowStored = [](TObject*) {};
  }
  TEdit edName{this};
  TComboBox cbName{this};
  TMemo meNote{this};
  TEdit edJob{this};
  TEdit edFilled{this};
  TEdit edOther{this};
  TButton btRead{this, "読む"};
  int jobs = 0;
};

std::string TextOf(TWinControl& field) {
  if (auto* edit = dynamic_cast<TEdit*>(&field)) return edit->Text();
  if (auto* combo = dynamic_cast<TComboBox*>(&field)) return combo->Text();
  return dynamic_cast<TMemo&>(field).Lines().Text();
}

// Esc there did nothing: what was typed stayed, though Esc gives up a typed
// text in every other field. It puts back what the field held when the user
// came into it, selected, and keeps the focus: what the program showed (its
// enter handler too), or what the user left there the time before.
TEST(ReadAsShownEsc, EscPutsBackWhatTheFieldHeldWhenTheUserCameIn) {
  UiDriver driver;
  TReadForm form;
  form.Show();
  driver.ProcessEvents();
  for (TWinControl* field : std::initializer_list<TWinControl*>{&form.edName, &form.cbName, &form.meNote}) {
    SCOPED_TRACE(field->Name);
    const std::string shown = TextOf(*field);
    driver.Click(*field);
    driver.PressKey(*field, 'A', ssCtrl);
    driver.Type(*field, "xyz");
    driver.PressKey(*field, VK_ESCAPE);
    EXPECT_EQ(TextOf(*field), shown);
    EXPECT_TRUE(field->Focused());
    driver.PressKey(*field, VK_ESCAPE);  // nothing typed: nothing to put back
    EXPECT_EQ(TextOf(*field), shown);

    // Left with a text of the user's, which the next Esc there puts back.
    driver.PressKey(*field, 'A', ssCtrl);
    driver.Type(*field, "uvw");
    driver.Click(form.edOther);
    driver.Click(*field);
    driver.PressKey(*field, 'A', ssCtrl);
    driver.Type(*field, "xyz");
    driver.PressKey(*field, VK_ESCAPE);
    EXPECT_EQ(TextOf(*field), field == &form.meNote ? "uvw\r\n" : "uvw");
    if (field != &form.meNote) {
      driver.Type(*field, "q");  // the text put back is typed over
      EXPECT_EQ(TextOf(*field), "q");
    }
  }
  // What the field's enter handler shows is what it held as the user came in.
  driver.Click(form.edFilled);
  driver.PressKey(form.edFilled, 'A', ssCtrl);
  driver.Type(form.edFilled, "xyz");
  driver.PressKey(form.edFilled, VK_ESCAPE);
  EXPECT_EQ(form.edFilled.Text(), "例");
  // Where the window gives Esc a job, the job takes it and the text stays.
  driver.Click(form.edJob);
  driver.PressKey(form.edJob, 'A', ssCtrl);
  driver.Type(form.edJob, "xyz");
  driver.PressKey(form.edJob, VK_ESCAPE);
  EXPECT_EQ(form.jobs, 1);
  EXPECT_EQ(form.edJob.Text(), "xyz");
  EXPECT_TRUE(driver.Boxes().empty());
}

// A number field read by two buttons that refuse a text that is no number:
// one puts the focus back into the field, the other leaves it on itself.
class TNumberForm : public TForm {
 public:
  TNumberForm() : TForm("NumberForm") {
    SetBounds(0, 0, 400, 200);
    edNumber.SetBounds(10, 10, 120, 22);
    edOther.SetBounds(10, 40, 120, 22);
    btBack.SetBounds(250, 10, 80, 26);
    btStay.SetBounds(250, 40, 80, 26);
    edNumber.SetText("0.5");
    edNumber.SetReadAsShownBy({&btBack, &btStay}, IsNumber);
    btBack.OnClick = [this](TObject*) {
      if (!IsNumber(edNumber.Text())) {
        MessageDlg("数値ではありません。", mtError, mbOK);
        edNumber.SetFocus();
      }
    };
    btStay.OnClick = [this](TObject*) {
      if (!IsNumber(edNumber.Text())) MessageDlg("数値ではありません。", mtError, mbOK);
    };
  }
  static bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
  }
  TEdit edNumber{this};
  TEdit edOther{this};
  TButton btBack{this, "戻す"};
  TButton btStay{this, "残る"};
};

// 14.850 in a measured length, abc typed and refused by the button that
// reads it: the focus the refusal put back noted abc as what the field held
// when the user came in, and so did a click back into the field, so Esc
// left abc (and the close then kept it). A text the readers refuse is never
// what the field held; a text they take, or one the program shows, is.
TEST(ReadAsShownEsc, ATextTheReadersRefuseIsNeverWhatTheFieldHeld) {
  UiDriver driver;
  TNumberForm form;
  form.Show();
  driver.ProcessEvents();
  const struct {
    const char* name;
    TButton TNumberForm::*reader;
  } readers[] = {{"the focus put back", &TNumberForm::btBack}, {"a click back", &TNumberForm::btStay}};
  for (const auto& r : readers) {
    SCOPED_TRACE(r.name);
    driver.Click(form.edNumber);
    driver.PressKey(form.edNumber, 'A', ssCtrl);
    driver.Type(form.edNumber, "abc");
    driver.Answer(mrOk, "数値ではありません。");
    driver.Click(form.*r.reader);
    if (!form.edNumber.Focused()) driver.Click(form.edNumber);
    driver.PressKey(form.edNumber, VK_ESCAPE);
    EXPECT_EQ(form.edNumber.Text(), "0.5");
    EXPECT_EQ(form.edNumber.SelText(), "0.5");
  }
  EXPECT_EQ(driver.Boxes().size(), 2u);
  // A number typed and taken is what the field holds the next time.
  driver.PressKey(form.edNumber, 'A', ssCtrl);
  driver.Type(form.edNumber, "0.75");
  driver.Click(form.btStay);
  driver.Click(form.edNumber);
  driver.PressKey(form.edNumber, 'A', ssCtrl);
  driver.Type(form.edNumber, "abc");
  driver.PressKey(form.edNumber, VK_ESCAPE);
  EXPECT_EQ(form.edNumber.Text(), "0.75");
  // What the program shows is held, whatever the check says of it.
  driver.Click(form.edOther);
  form.edNumber.SetText("未設定");
  driver.Click(form.edNumber);
  driver.PressKey(form.edNumber, 'A', ssCtrl);
  driver.Type(form.edNumber, "abc");
  driver.PressKey(form.edNumber, VK_ESCAPE);
  EXPECT_EQ(form.edNumber.Text(), "未設定");
  EXPECT_EQ(driver.Boxes().size(), 2u);
}

}  // namespace
}  // namespace vorn::platform::ui
