#include "app/msg_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/form.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/wait_until.h"
#include "support/window_manager_display.h"

namespace vorn {
namespace {

using platform::ui::testing::UiDriver;
namespace ui = platform::ui;
namespace gfx = platform::gfx;

const std::vector<std::string> Lines(const std::string& text) {
  return {"", text, "", "し ば ら く お 待 ち 下 さ い"};
}

TEST(MsgWindow, ShowsFourCentredLinesAndMovesItsGauge) {
  UiDriver driver;
  OpenMsgWindow("デ ー タ を 保 存 中 で す", true, 400);
  ASSERT_NE(MsgWindow, nullptr);
  TMsgWindow& w = *MsgWindow;
  EXPECT_EQ(w.Name, "MsgWindow");
  EXPECT_EQ(w.Caption(), "躯体積算（ＶＯＲＮ）");
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Width(), 300);
  EXPECT_EQ(w.Height(), 105);
  EXPECT_TRUE(w.Mater.Visible());
  EXPECT_EQ(w.Mater.Height(), 15);
  EXPECT_EQ(w.Mater.MaxValue(), 400);
  EXPECT_EQ(w.Mater.ForeColor(), gfx::clRed);
  EXPECT_EQ(w.MsgBox.Lines().Items(), Lines("デ ー タ を 保 存 中 で す"));
  EXPECT_EQ(w.MsgBox.Alignment(), ui::taCenter);
  EXPECT_FALSE(w.MsgBox.Enabled());
  ShowMsgWindowProgress(100);
  EXPECT_EQ(w.Mater.Progress(), 100);
  EXPECT_EQ(w.Mater.PercentDone(), 25);
  // The calculation rewrites the lines in red.
  SetMsgWindowText("計 算 中 で す", gfx::clRed);
  EXPECT_EQ(w.MsgBox.Lines().Items(), Lines("計 算 中 で す"));
  EXPECT_EQ(w.MsgBox.Font().Color, gfx::clRed);
  CloseMsgWindow();
  EXPECT_EQ(MsgWindow, nullptr);
  CloseMsgWindow();  // a second close finds nothing to do
}

TEST(MsgWindow, WithoutGaugeItIsLowerAndTheGaugeHidden) {
  UiDriver driver;
  OpenMsgWindow("計 算 中 で す", false);
  ASSERT_NE(MsgWindow, nullptr);
  EXPECT_EQ(MsgWindow->Height(), 90);
  EXPECT_EQ(MsgWindow->Width(), 300);
  EXPECT_FALSE(MsgWindow->Mater.Visible());
  EXPECT_EQ(MsgWindow->Mater.Height(), 0);
  CloseMsgWindow();
}

TEST(MsgWindow, NothingToDoLeavesTheGaugeEmpty) {
  UiDriver driver;
  OpenMsgWindow("デ ー タ を チ ェ ッ ク 中 で す", true, 0);
  ASSERT_NE(MsgWindow, nullptr);
  EXPECT_EQ(MsgWindow->Mater.MaxValue(), 0);
  ShowMsgWindowProgress(0);
  EXPECT_EQ(MsgWindow->Mater.PercentDone(), 0);
  CloseMsgWindow();
  EXPECT_EQ(MsgWindow, nullptr);
}

TEST(MsgWindow, LosingActivationDisposesOfItAndTheOperationStillFinishes) {
  UiDriver driver;
  ui::TForm other("OtherForm");
  other.Show();
  OpenMsgWindow("デ ー タ を 複 写 中 で す", true, 10);
  driver.Activate(*MsgWindow);
  ASSERT_NE(MsgWindow, nullptr);
  driver.Activate(other);  // the user clicks another window
  EXPECT_EQ(MsgWindow, nullptr);
  // The operation goes on and closes as usual.
  ShowMsgWindowProgress(5);
  SetMsgWindowText("デ ー タ を 複 写 中 で す");
  CloseMsgWindow();
  driver.ProcessEvents();
  EXPECT_EQ(MsgWindow, nullptr);
  // A new window can open afterwards.
  OpenMsgWindow("計 算 中 で す", false);
  EXPECT_NE(MsgWindow, nullptr);
  CloseMsgWindow();
}

// Under a window manager (openbox), which offers to minimise every framed
// window. Pins: the progress window was sizeable, so the window manager also
// offered to maximise it, over the whole screen for the rest of the
// operation.
TEST(UnderWindowManagerProgress, TheProgressWindowOffersNoMaximiseAndIsNeverLeftMinimised) {
  // Run as ProgressWindow.UnderWindowManager1366x768.
  UiDriver driver;
  if (!std::getenv("VORN_TEST_WINDOW_MANAGER")) GTEST_SKIP() << "needs a window manager";
  using test::ManagedWindow;
  OpenMsgWindow("計 算 中 で す", true, 10);
  ASSERT_NE(MsgWindow, nullptr);
  const unsigned long id = UiDriver::WindowId(*MsgWindow);
  auto process = [&driver] { driver.ProcessEvents(); };
  ManagedWindow m = test::AwaitManagedWindow(
      id, [](const ManagedWindow& now) { return now.state == ManagedWindow::Normal && MsgWindow && MsgWindow->Active(); },
      process);
  ASSERT_NE(MsgWindow, nullptr);
  ASSERT_EQ(m.state, ManagedWindow::Normal);
  EXPECT_FALSE(m.offersMaximise);
  EXPECT_EQ(MsgWindow->Width(), 300);
  EXPECT_EQ(MsgWindow->Height(), 105);
  // Minimised as by the button on its title bar: it loses the activation and
  // goes, or it comes back; it never stays minimised.
  MsgWindow->SetWindowState(ui::wsMinimized);
  // Until the window manager has done it, no event of the program's is
  // taken: the program cannot answer before it is seen.
  ASSERT_TRUE(test::WaitUntil([id] { return test::QueryManagedWindow(id).state == ManagedWindow::Iconic; }));
  m = test::AwaitManagedWindow(
      id,
      [&](const ManagedWindow& now) {
        return !MsgWindow || (now.state == ManagedWindow::Normal && MsgWindow->Active());
      },
      process);
  if (MsgWindow) {
    EXPECT_EQ(m.state, ManagedWindow::Normal);
  }
  // The operation closes it as usual.
  CloseMsgWindow();
  driver.ProcessEvents();
  EXPECT_EQ(MsgWindow, nullptr);
}

}  // namespace
}  // namespace vorn
