/*
 * Drives real forms through a UiDriver and checks how showing, closing, messages, keys and
 * alignment behave. A modal test registers its script with OnModal before calling ShowModal, since
 * that call returns only when the form has a result. Posted messages and releases stay pending
 * until the test calls ProcessEvents, so those tests check the state on both sides of that call.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

class TAskForm : public TForm {
 public:
  TAskForm() : TForm("AskForm") {
    SetCaption("確認");
    btOK.ModalResult = mrOk;
    btOK.SetBounds(10, 10, 75, 25);
    btCancel.ModalResult = mrCancel;
    btCancel.SetBounds(100, 10, 75, 25);
    // Reads allowClose at each query, so a test can flip it between two Close calls on the same
    // form.
    OnCloseQuery = [this](TObject*, bool& canClose) { canClose = allowClose; };
    OnShow = [this](TObject*) { ++shown; };
  }
  // Members are built before the constructor body runs, so the body can already set up these
  // buttons.
  TButton btOK{this, "OK"};
  TButton btCancel{this, "キャンセル"};
  bool allowClose = true;
  int shown = 0;
};

TEST(Form, ModalFormEndsWithTheResultOfTheButtonItsScriptClicks) {
  UiDriver driver;
  TAskForm form;
  driver.OnModal("AskForm", [&](TForm&) { driver.Click(form.btOK); });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.shown, 1);
  EXPECT_FALSE(form.Visible());
  // No button is clicked here: a plain Close that passes the query gives mrCancel.
  driver.OnModal("AskForm", [&](TForm& f) { f.Close(); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

// A test meets a window as a person does: on the screen and painted. A
// window manager maps a new window a moment after it is shown, and the
// window paints nothing before; a view that lays itself out as it paints
// (the framing plan) still holds its former layout then. A modal form's
// script and an activation start once the window is exposed.
TEST(Form, AModalScriptAndAnActivationMeetTheWindowPainted) {
  UiDriver driver;
  struct TPaintedForm : TForm {
    TPaintedForm() : TForm("PaintedForm") {
      SetBounds(100, 100, 300, 200);
      box.SetAlign(alClient);
      box.OnPaint = [this](TObject*) { ++paints; };
    }
    TPaintBox box{this};
    int paints = 0;
  };
  TPaintedForm modal;
  driver.OnModal("PaintedForm", [&](TForm& f) {
    // Checked inside the script, because a count read after ShowModal could not tell whether the
    // painting came first.
    EXPECT_GT(modal.paints, 0) << "the script starts on a painted window";
    f.Close();
  });
  modal.ShowModal();
  TPaintedForm shown;
  shown.Show();
  driver.Activate(shown);
  EXPECT_GT(shown.paints, 0) << "activated on the screen";
}

TEST(Form, CloseQueryThatRefusesKeepsTheFormOpen) {
  UiDriver driver;
  TAskForm form;
  int closed = 0;
  form.OnClose = [&](TObject*, TCloseAction&) { ++closed; };
  form.Show();
  form.allowClose = false;
  form.Close();
  EXPECT_TRUE(form.Visible());
  // A refused query stops the close before OnClose, so the count stays 0 until the second Close
  // makes it 1.
  EXPECT_EQ(closed, 0);
  form.allowClose = true;
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closed, 1);
  // caNone from OnClose also keeps it.
  form.Show();
  // allowClose is still true, so the query passes and the action alone keeps the form open.
  form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  form.Close();
  EXPECT_TRUE(form.Visible());
}

TEST(Form, UnexpectedModalFormFailsTheTestAndIsCancelled) {
  // Declared outside the captured statement so that it outlives the driver and form and can be
  // checked afterwards.
  TModalResult result = mrNone;
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        TAskForm form;
        result = form.ShowModal();
      },
      "unexpected modal form: AskForm");
  EXPECT_EQ(result, mrCancel);
}

TEST(Form, MessagePostedToItselfIsHandledOnceTheLoopRuns) {
  UiDriver driver;
  TAskForm form;
  std::vector<int> got;
  form.OnMessage = [&](int msg, int w, int l) { got = {msg, w, l}; };
  form.PostMessage(WM_USER + 1, 2, 3);
  EXPECT_TRUE(got.empty());
  driver.ProcessEvents();
  // WM_USER is 1024, so the message arrives as 1025 with both parameters unchanged.
  EXPECT_EQ(got, (std::vector<int>{1025, 2, 3}));
}

TEST(Form, ReleaseFreesTheFormOnceBackInTheLoop) {
  UiDriver driver;
  bool destroyed = false;
  struct TTempForm : TForm {
    explicit TTempForm(bool* flag) : TForm("TempForm"), flag_(flag) {}
    ~TTempForm() override { *flag_ = true; }
    bool* flag_;
  };
  // Release takes over the deletion, so the test neither deletes the form nor touches it after
  // ProcessEvents.
  auto* form = new TTempForm(&destroyed);
  // Freeing the form at once would destroy it, and this running handler, while Show is still using
  // them.
  form->OnShow = [form](TObject*) { form->Release(); };  // a form whose show handler does all its work
  form->Show();
  EXPECT_FALSE(destroyed);
  driver.ProcessEvents();
  EXPECT_TRUE(destroyed);
}

TEST(Form, KeyPreviewLetsTheFormSeeAndSwallowKeysFirst) {
  UiDriver driver;
  TAskForm form;
  TEdit edit(&form);
  std::vector<std::string> seen;
  form.KeyPreview = true;
  form.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    seen.push_back("form " + std::to_string(key));
    // The key is passed by reference, and zeroing it keeps it from the edit: 13 is seen twice, 116
    // once.
    if (key == VK_F5) key = 0;
  };
  edit.OnKeyDown = [&](TObject*, int& key, TShiftState) { seen.push_back("edit " + std::to_string(key)); };
  form.Show();
  driver.PressKey(edit, VK_RETURN);
  driver.PressKey(edit, VK_F5);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 13", "edit 13", "form 116"}));
}

TEST(Form, AlignedChildrenShareTheClientArea) {
  TForm form("AlignForm");
  form.SetBounds(0, 0, 300, 200);
  TPanel top(&form), bottom(&form), client(&form);
  top.SetHeight(30);
  top.SetAlign(alTop);
  bottom.SetHeight(24);
  bottom.SetAlign(alBottom);
  client.SetAlign(alClient);
  form.Show();
  EXPECT_EQ(top.Top(), 0);
  EXPECT_EQ(top.Width(), form.ClientWidth());
  EXPECT_EQ(bottom.Top() + bottom.Height(), form.ClientHeight());
  EXPECT_EQ(client.Top(), 30);
  // The bars take 30 + 24 = 54 from the client height.
  EXPECT_EQ(client.Height(), form.ClientHeight() - 54);
  // A hidden bottom bar gives its room to the client.
  bottom.Hide();
  // No events are processed after Hide, so the new layout must be in place when it returns.
  EXPECT_EQ(client.Height(), form.ClientHeight() - 30);
}

}  // namespace
}  // namespace vorn::platform::ui
