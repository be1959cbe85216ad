// Windows under a window manager (openbox on a laptop's 1366 x 768 screen of
// the test's own): every kind of window opens with its frame, title bar
// included, on the screen's free area as the display server has it, so that
// the user can move it by its title bar; a window larger than that area
// scrolls its content.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/peer.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/wait_until.h"
#include "support/window_manager_display.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(UnderWindowManager, EveryKindOfWindowOpensWithItsTitleBarOnTheScreen) {
  UiDriver driver;
  const TRect area = ScreenWorkArea();
  // A small owner at the screen's top left: a dialog centred on it would
  // stand above the screen.
  TForm owner("OwnerForm");
  owner.SetBounds(area.Left, area.Top, 300, 100);
  owner.Show();
  struct Case {
    const char* what;
    int width, height;
    std::function<void(TForm&)> design;
  };
  const Case cases[] = {
      {"a window larger than the screen, centred on it", 1288, 1032,
       [](TForm& f) { f.Position = poScreenCenter; }},
      {"a dialog centred on its owner", 400, 300,
       [](TForm& f) {
         f.SetBorderStyle(bsDialog);
         f.Position = poOwnerFormCenter;
       }},
      {"a dialog taller than the screen", 500, 900,
       [](TForm& f) {
         f.SetBorderStyle(bsDialog);
         f.Position = poOwnerFormCenter;
       }},
      {"a window designed at the screen's corner", 500, 400, [&](TForm& f) { f.SetBounds(area.Left, area.Top, 500, 400); }},
      {"a window that its show handler moves to the corner", 500, 400,
       [&](TForm& f) { f.OnShow = [&f, &area](TObject*) { f.SetBounds(area.Left, area.Top, 500, 400); }; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm form("PlacedForm", &owner);
    form.SetBounds(200, 200, c.width, c.height);
    c.design(form);
    form.Show();
    EXPECT_EQ(Joined(UiDriver::LayoutProblems(form)), "");
    EXPECT_EQ(form.ClientWidth(), c.width);  // the content keeps its size
    EXPECT_EQ(form.ClientHeight(), c.height);
    // As the display server has it, once it has caught up with the toolkit.
    QWidget* w = detail::PeerOf(form).widget;
    test::ServerWindow s;
    test::WaitUntil([&] {
      s = test::QueryServerWindow(w->winId());
      return s.X == w->geometry().x() && s.Y == w->geometry().y() && s.Width == w->width() &&
             s.Height == w->height();
    });
    EXPECT_GT(s.FrameTop, 0) << "no title bar";
    EXPECT_GE(s.Y - s.FrameTop, area.Top);
    EXPECT_GE(s.X - s.FrameLeft, area.Left);
    EXPECT_LE(s.X + s.Width + s.FrameRight, area.Right);
    EXPECT_LE(s.Y + s.Height + s.FrameBottom, area.Bottom);
    form.Hide();
  }
}

}  // namespace
}  // namespace vorn::platform::ui
