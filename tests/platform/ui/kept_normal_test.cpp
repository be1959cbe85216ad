// A form kept normal, the box that stands for a wait: under a window manager
// (openbox, which offers to minimise every framed window whatever the window
// asks) a minimise or maximise that reaches it is undone at once, and it
// shows normal though hidden minimised. A form not kept normal stays as the
// window manager leaves it.
#include <gtest/gtest.h>

#include <functional>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "platform/ui/form.h"
#include "platform/ui/peer.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/wait_until.h"
#include "support/window_manager_display.h"

namespace vorn::platform::ui {
namespace {

using test::ManagedWindow;
using testing::UiDriver;

// The window as the window manager has it once `done` says so; the program
// answers what the window manager does as the events come.
ManagedWindow Settled(UiDriver& driver, unsigned long id, const std::function<bool(const ManagedWindow&)>& done) {
  return test::AwaitManagedWindow(id, done, [&driver] { driver.ProcessEvents(); });
}

TEST(UnderWindowManager, AFormKeptNormalIsNeverLeftMinimisedOrMaximised) {
  // Run as ScreenPlacement.UnderWindowManager1366x768.
  UiDriver driver;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a window manager";
  for (const bool kept : {true, false}) {
    for (const bool minimise : {true, false}) {
      SCOPED_TRACE(std::string(kept ? "kept normal, " : "not kept normal, ") + (minimise ? "minimised" : "maximised"));
      // Sizeable, with every icon: the window manager would offer maximise too.
      TForm box("WaitForm");
      box.SetClientSize(300, 100);
      box.SetKeptNormal(kept);
      QWidget* w = detail::PeerOf(box).widget;
      EXPECT_EQ(static_cast<bool>(w->windowFlags() & Qt::WindowMinimizeButtonHint), !kept);
      EXPECT_EQ(static_cast<bool>(w->windowFlags() & Qt::WindowMaximizeButtonHint), !kept);
      const unsigned long id = UiDriver::WindowId(box);
      box.Show();
      // Shown and active: the toolkit asks for the activation once the
      // window is mapped, and the window manager would give it back.
      Settled(driver, id, [&](const ManagedWindow& now) { return now.state == ManagedWindow::Normal && box.Active(); });
      ASSERT_TRUE(box.Active());
      // As a task bar asks it, or the title bar's buttons do: the program
      // learns of it from the window manager. Until the window manager has
      // done it, no event of the program's is taken: the program cannot
      // answer before it is seen.
      if (minimise) {
        w->windowHandle()->showMinimized();
        ASSERT_TRUE(test::WaitUntil([id] { return test::QueryManagedWindow(id).state == ManagedWindow::Iconic; }));
        const ManagedWindow m = Settled(driver, id, [&](const ManagedWindow& now) {
          return now.state == (kept ? ManagedWindow::Normal : ManagedWindow::Iconic);
        });
        EXPECT_EQ(m.state, kept ? ManagedWindow::Normal : ManagedWindow::Iconic);
        if (kept) {
          EXPECT_TRUE(box.Active());
        }
      } else {
        w->windowHandle()->showMaximized();
        ASSERT_TRUE(test::WaitUntil([id] { return test::QueryManagedWindow(id).maximised; }));
        const ManagedWindow m = Settled(driver, id, [&](const ManagedWindow& now) { return now.maximised == !kept; });
        EXPECT_EQ(m.maximised, !kept);
        EXPECT_EQ(m.state, ManagedWindow::Normal);
      }
      box.Hide();
    }
  }
}

// Hidden while the window system had it minimised (before the program
// could answer), a form kept normal shows normal: the toolkit would map it
// minimised again.
TEST(KeptNormal, AFormHiddenMinimisedShowsNormal) {
  UiDriver driver;
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept normal" : "not kept normal");
    TForm box("WaitForm");
    box.SetKeptNormal(kept);
    box.Show();
    box.Hide();
    QWidget* w = detail::PeerOf(box).widget;
    w->setWindowState(Qt::WindowMinimized);
    box.Show();
    driver.ProcessEvents();
    EXPECT_EQ(static_cast<bool>(w->windowState() & Qt::WindowMinimized), !kept);
    EXPECT_TRUE(box.Visible());
    box.Hide();
  }
}

}  // namespace
}  // namespace vorn::platform::ui
