// The layout check's text tests (buttons, check boxes, radio items, list and
// combo items, fixed grid cells) and the placement of windows on the
// screen's free area: a window larger than that area opens inside it and
// scrolls, a dialog centres on its owner, and under a window manager the
// frame and title bar lie on the screen too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QScrollBar>
#include <QTreeView>

#include "platform/fs/files.h"
#include "platform/text/cp932.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/peer.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"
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

TRect Bounds(TControl& c) { return gfx::Rect(c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()); }

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const std::string& p : problems)
    if (p.find(text::ToUtf8(part)) != std::string::npos) return true;
  return false;
}

// One control of each kind whose text fits; then each is made a little too
// narrow (or its text a little too long) in turn, and the check names it.
TEST(TextFit, LayoutCheckFindsEveryKindOfTextThatOutgrowsItsControl) {
  UiDriver driver;
  TForm form("TextFitForm");
  form.SetClientSize(700, 420);
  TButton button(&form, "初期値に戻す");
  button.Name = "btReset";
  button.SetBounds(8, 8, 84, 25);
  TCheckBox check(&form, "スターラップと同径同ピッチ");
  check.Name = "cbSame";
  check.SetBounds(8, 40, 240, 20);
  TRadioGroup radios(&form, "ﾊﾟﾀﾝ");
  radios.Name = "rgPattern";
  radios.SetBounds(8, 70, 300, 50);
  radios.SetColumns(2);
  radios.Items.Add("パタン１");
  radios.Items.Add("パタン２");
  TComboBox combo(&form);
  combo.Name = "cbGenre";
  combo.SetBounds(8, 130, 220, 21);
  combo.Items.Add("現場支援(労務)");
  TListBox list(&form);
  list.Name = "lbGenre";
  list.SetBounds(8, 160, 220, 80);
  list.Items.Add("現場支援(労務)");
  TStringGrid grid(&form);
  grid.Name = "sgData";
  grid.SetBounds(320, 140, 360, 120);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetColWidths(0, 110);
  grid.SetColWidths(1, 110);
  grid.SetColWidths(2, 110);
  grid.SetCells(1, 0, "側面厚mm");
  grid.SetCells(0, 1, "Y5[X2-X3]");
  TPanel panel(&form, "鉄筋コンクリート造集合住宅");
  panel.Name = "pnName";
  panel.SetBounds(320, 280, 300, 24);
  panel.SetAlignment(taLeftJustify);
  form.Show();
  driver.CheckLayout(form);

  struct Case {
    const char* what;
    std::function<void()> spoil, mend;
    const char* named;
  };
  const std::string longer = button.Caption() + "（全階）";
  Case cases[] = {
      {"a button's text made longer than its button", [&] { button.SetCaption(longer); },
       [&] { button.SetCaption("初期値に戻す"); }, "btReset \"初期値に戻す（全階）\" (QPushButton) is cut"},
      {"a check box too narrow", [&] { check.SetWidth(120); }, [&] { check.SetWidth(240); }, "cbSame"},
      {"radio items squashed in height under the group's caption", [&] { radios.SetHeight(30); },
       [&] { radios.SetHeight(50); }, "item \"パタン１\" is cut"},
      {"radio items squashed", [&] { radios.SetWidth(90); }, [&] { radios.SetWidth(300); },
       "item \"パタン１\" is cut"},
      {"a combo item wider than the combo", [&] { combo.SetWidth(70); }, [&] { combo.SetWidth(220); },
       "cbGenre (QComboBox) item 0 is cut"},
      {"a list item wider than the list", [&] { list.SetWidth(60); }, [&] { list.SetWidth(220); },
       "lbGenre (QListWidget) item 0 is cut"},
      {"a grid heading wider than its column", [&] { grid.SetColWidths(1, 40); }, [&] { grid.SetColWidths(1, 110); },
       "cell (1, 0) is cut"},
      {"a fixed cell wider than its column", [&] { grid.SetColWidths(0, 50); }, [&] { grid.SetColWidths(0, 110); },
       "cell (0, 1) is cut"},
      {"a panel's caption wider than its panel", [&] { panel.SetWidth(120); }, [&] { panel.SetWidth(300); },
       "pnName \"鉄筋コンクリート造集合住宅\" (QWidget) is cut"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    std::vector<std::string> problems = UiDriver::LayoutProblems(form);
    EXPECT_TRUE(Mentions(problems, c.named)) << Joined(problems);
    c.mend();
    EXPECT_EQ(Joined(UiDriver::LayoutProblems(form)), "");
  }
}

// A folder tree scrolled sideways although its chosen folder's name shows
// from its left edge is reported; the tree that the program positions on a
// folder beside a much wider one keeps its left edge in view.
TEST(TextFit, LayoutCheckFindsAFolderTreeScrolledSideways) {
  UiDriver driver;
  test::TempFolder folders;
  platform::fs::ForceDirectories(folders / "A");
  platform::fs::ForceDirectories(folders / std::string(120, 'x'));
  TForm form("TreeForm");
  form.SetClientSize(300, 300);
  TFolderTree tree(&form);
  tree.Name = "tvFolders";
  tree.SetBounds(8, 8, 280, 280);
  form.Show();
  driver.ClickFolder(tree, folders / "A");
  // The wide folder's row, once read, lets the tree scroll sideways.
  QScrollBar* bar = static_cast<QTreeView*>(detail::PeerOf(tree).widget.data())->horizontalScrollBar();
  test::WaitUntil([&] {
    driver.ProcessEvents();
    return bar->maximum() > 40;
  });
  EXPECT_EQ(Joined(UiDriver::LayoutProblems(form)), "");
  // Rows still being read in the background bring the tree back to its left
  // edge now and then, so the sideways scroll is set again until the check
  // sees it.
  EXPECT_TRUE(test::WaitUntil([&] {
    bar->setValue(40);
    return Mentions(UiDriver::LayoutProblems(form), "tvFolders (QTreeView) is scrolled sideways by 40 px");
  }));
}

// A window larger than the screen's free area opens on it, shrunk to it,
// and its content keeps the designed size: what lies beyond the window's
// edge is reached by scrolling. A window that fits keeps its size.
TEST(ScreenPlacement, AWindowLargerThanTheScreenOpensInsideItAndScrolls) {
  UiDriver driver;
  TForm owner("OwnerForm");
  owner.SetBounds(100, 100, 400, 300);
  owner.Show();
  const TRect area = ScreenWorkArea();
  TForm big("BigForm", &owner);
  big.SetBounds(-50, -80, area.Width() + 200, area.Height() + 300);
  big.Position = poScreenCenter;
  TButton corner(&big, "右下");
  corner.Name = "btCorner";
  corner.SetBounds(area.Width() + 100, area.Height() + 250, 80, 25);
  big.Show();
  driver.ProcessEvents();
  const TRect at = Bounds(big);
  EXPECT_GE(at.Left, area.Left);
  EXPECT_GE(at.Top, area.Top);
  EXPECT_LE(at.Right, area.Right);
  EXPECT_LE(at.Bottom, area.Bottom);
  EXPECT_EQ(big.ClientWidth(), area.Width() + 200);  // the content keeps its size
  EXPECT_EQ(big.ClientHeight(), area.Height() + 300);
  EXPECT_EQ(Joined(UiDriver::LayoutProblems(big)), "");
  // The button beyond the window's edge is reached by scrolling to it.
  int clicks = 0;
  corner.OnClick = [&](TObject*) { ++clicks; };
  driver.Click(corner);
  EXPECT_EQ(clicks, 1);

  // A small dialog centres on its owner.
  TForm dialog("SmallDialog", &owner);
  dialog.SetBounds(0, 0, 200, 100);
  dialog.Position = poOwnerFormCenter;
  dialog.Show();
  driver.ProcessEvents();
  const TRect o = Bounds(owner), d = Bounds(dialog);
  EXPECT_NEAR((d.Left + d.Right) / 2, (o.Left + o.Right) / 2, 2);
  EXPECT_NEAR((d.Top + d.Bottom) / 2, (o.Top + o.Bottom) / 2, 2);
  EXPECT_EQ(d.Width(), 200);
  EXPECT_EQ(d.Height(), 100);

  // A dialog of an owner at the screen's edge stays on the screen.
  owner.SetBounds(area.Right - 100, area.Bottom - 80, 300, 200);
  dialog.Hide();
  dialog.Show();
  driver.ProcessEvents();
  const TRect e = Bounds(dialog);
  EXPECT_LE(e.Right, area.Right);
  EXPECT_LE(e.Bottom, area.Bottom);
}

// Moves the window's frame to (left, top). Under a window manager the move is
// a request that it answers later, and an answer to an earlier move that
// arrived after the next check would put the window back where it was: the
// wait ends once the display server has the frame there and the toolkit has
// taken every answer sent before.
void MoveFrameTo(TForm& form, int left, int top) {
  form.SetBounds(left, top, form.Width(), form.Height());
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const unsigned long id = detail::PeerOf(form).widget->winId();
  test::WaitUntil([&] {
    const test::ServerWindow s = test::QueryServerWindow(id);
    return s.FrameTop > 0 && s.X - s.FrameLeft == left && s.Y - s.FrameTop == top;
  });
  test::WaitUntil([&] {
    QGuiApplication::sync();
    return form.Left() == left && form.Top() == top;
  });
}

// The check finds a window that stands past any edge of the screen's free
// area by no more than 20 pixels (under a window manager, its frame as the
// window manager reports it), and finds nothing once it is back.
TEST(ScreenPlacement, LayoutCheckFindsAWindowPastAnEdge) {
  UiDriver driver;
  const TRect area = ScreenWorkArea();
  TForm form("EdgeForm");
  form.SetBounds(area.Left + 100, area.Top + 100, 400, 300);
  form.Show();
  driver.ProcessEvents();
  // Where it stands once the window manager has framed it (the layout check
  // waits for that): the toolkit's idea of the frame before is a guess.
  ASSERT_EQ(Joined(UiDriver::LayoutProblems(form)), "");
  const int left = form.Left(), top = form.Top();
  struct Case {
    const char* what;
    int left, top;
  };
  const Case cases[] = {
      {"past the left edge", area.Left - 20, top},
      {"past the top edge", left, area.Top - 20},
      {"past the right edge", area.Right - form.Width() + 20, top},
      {"past the bottom edge", left, area.Bottom - form.Height() + 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveFrameTo(form, c.left, c.top);
    EXPECT_TRUE(Mentions(UiDriver::LayoutProblems(form), "does not lie on the screen's free area"));
    MoveFrameTo(form, left, top);
    EXPECT_EQ(Joined(UiDriver::LayoutProblems(form)), "");
  }
}

// Under a window manager (openbox on a laptop's 1366 x 768 screen of the
// test's own): every kind of window opens with its frame, title bar
// included, on the screen's free area as the display server has it, so that
// the user can move it by its title bar; a window larger than that area
// scrolls its content.
TEST(UnderWindowManager, EveryKindOfWindowOpensWithItsTitleBarOnTheScreen) {
  // Run as ScreenPlacement.UnderWindowManager1366x768; a run of the whole
  // program offscreen (the shuffled pass) has no frames to check.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a window manager";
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

// A window the window manager leaves without a frame (one that asks it not
// to manage it) cannot be moved by a title bar: the check reports it, and
// reports nothing of the kind for the same window framed.
TEST(UnderWindowManager, LayoutCheckFindsAWindowTheManagerLeavesUnframed) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a window manager";
  UiDriver driver;
  const TRect area = ScreenWorkArea();
  for (const bool managed : {true, false}) {
    SCOPED_TRACE(managed ? "framed" : "unframed");
    TForm form("UnframedForm");
    form.SetBounds(area.Left + 100, area.Top + 100, 400, 300);
    detail::PeerOf(form).widget->setWindowFlag(Qt::X11BypassWindowManagerHint, !managed);
    form.Show();
    EXPECT_EQ(Mentions(UiDriver::LayoutProblems(form), "no frame from the window manager"), !managed);
    form.Hide();
  }
}

}  // namespace
}  // namespace vorn::platform::ui
