// The test driver acts as a person does (real mouse and key events, Qt's hit
// testing), the layout check finds what a person could not reach or read, and
// a handler that throws at any depth of modal windows shows one error box
// while every window goes on with its data.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// A window with an edit, a button that throws, one that opens the next
// window modally and one that closes it.
class TDepthForm : public TForm {
 public:
  explicit TDepthForm(const std::string& name, TDepthForm* next = nullptr) : TForm(name), next_(next) {
    SetClientSize(300, 120);
    edData.Name = "edData";
    edData.SetBounds(10, 10, 200, 21);
    btThrow.Name = "btThrow";
    btThrow.SetBounds(10, 40, 80, 25);
    btThrow.OnClick = [](TObject*) { throw std::runtime_error("入力が数値ではありません。"); };
    btOpen.Name = "btOpen";
    btOpen.SetBounds(100, 40, 80, 25);
    btOpen.OnClick = [this](TObject*) {
      if (next_) next_->ShowModal();
    };
    btClose.Name = "btClose";
    btClose.SetBounds(190, 40, 80, 25);
    btClose.ModalResult = mrOk;
  }
  TEdit edData{this};
  TButton btThrow{this, "誤り"};
  TButton btOpen{this, "開く"};
  TButton btClose{this, "閉じる"};

 private:
  TDepthForm* next_;
};

// A window with one grid edited in place, its editor always shown, as the
// program's input grids are; the grid tests differ in the grid's handlers.
struct EditedGridForm {
  EditedGridForm() {
    form.SetClientSize(300, 200);
    grid.SetBounds(10, 10, 250, 150);
    grid.SetOptions(kDefaultGridOptions | goEditing | goAlwaysShowEditor);
  }
  TForm form{"GridForm"};
  TStringGrid grid{&form};
};

TEST(RealInput, AClickOnACoveredControlFailsAndNamesTheControlOnTop) {
  UiDriver driver;
  TForm form("CoverForm");
  form.SetClientSize(300, 200);
  TButton button(&form, "押す");
  button.Name = "btUnder";
  button.SetBounds(10, 10, 100, 30);
  int clicks = 0;
  button.OnClick = [&](TObject*) { ++clicks; };
  TPanel cover(&form);
  cover.Name = "pnCover";
  cover.SetBounds(0, 0, 120, 50);
  form.Show();
  EXPECT_NONFATAL_FAILURE(driver.Click(button), "covered by pnCover");
  EXPECT_EQ(clicks, 0);

  // Half covered: the click goes to the centre of the part that shows.
  cover.SetBounds(0, 0, 50, 50);
  driver.Click(button);
  EXPECT_EQ(clicks, 1);

  // Typing into a covered edit fails; the keys do not go on into the field
  // that had the focus.
  TEdit first(&form), second(&form);
  first.Name = "edFirst";
  first.SetBounds(10, 100, 100, 21);
  second.Name = "edSecond";
  second.SetBounds(150, 100, 100, 21);
  TPanel over(&form);
  over.Name = "pnOver";
  over.SetBounds(140, 90, 130, 40);
  driver.Type(first, "12");
  EXPECT_NONFATAL_FAILURE(driver.Type(second, "abc"), "covered by pnOver");
  EXPECT_EQ(first.Text(), "12");
  EXPECT_EQ(second.Text(), "");
}

TEST(RealInput, ALabelNeverCoversAnInputWhateverTheOrderOfCreation) {
  UiDriver driver;
  TForm form("LabelForm");
  form.SetClientSize(300, 100);
  TEdit edit(&form);
  edit.SetBounds(60, 10, 60, 21);
  TLabel label(&form, "地上");
  label.SetBounds(20, 12, 90, 13);  // wider than its text, over the edit
  form.Show();
  driver.Type(edit, "3");
  EXPECT_EQ(edit.Text(), "3");
}

TEST(RealInput, KeysGoThroughTheFormsKeyHandling) {
  UiDriver driver;
  TForm form("KeyForm");
  form.SetClientSize(300, 100);
  form.KeyPreview = true;
  TEdit a(&form), b(&form);
  a.SetBounds(10, 10, 100, 21);
  b.SetBounds(10, 40, 100, 21);
  std::string seen;
  form.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    if (key == VK_RETURN) seen += "form-enter ";
  };
  a.OnKeyPress = [&](TObject*, char& key) {
    if (key == '\r') seen += "edit-enter ";
  };
  form.Show();
  driver.Type(a, "x");
  driver.PressKey(a, VK_RETURN);
  EXPECT_EQ(seen, "form-enter edit-enter ");
  driver.PressKey(a, VK_TAB);
  EXPECT_TRUE(b.Focused()) << "Tab moves on to the next control";
}

TEST(RealInput, AWindowBehindAModalOneTakesNoClick) {
  UiDriver driver;
  TDepthForm back("BackForm"), front("FrontForm");
  back.Show();
  driver.OnModal("FrontForm", [&](TForm&) {
    EXPECT_NONFATAL_FAILURE(driver.Click(back.btThrow), "blocked by the modal window FrontForm");
    driver.Click(front.btClose);
  });
  front.ShowModal();
}

TEST(RealInput, LayoutCheckFindsCoveredInputsCutLabelsAndControlsOutsideTheirParent) {
  UiDriver driver;
  TForm form("LayoutForm");
  form.SetClientSize(300, 200);
  TEdit edit(&form);
  edit.Name = "edCovered";
  edit.SetBounds(10, 10, 100, 21);
  TPanel cover(&form);
  cover.Name = "pnCover";
  cover.SetBounds(0, 0, 120, 40);
  TLabel label(&form);
  label.Name = "lblCut";
  label.AutoSize = false;
  label.SetCaption("ＧＬがＳＬより下の場合はマイナス");
  label.SetBounds(10, 60, 40, 13);
  TPanel box(&form);
  box.Name = "pnBox";
  box.SetBounds(10, 100, 100, 50);
  TButton outside(&box, "外");
  outside.Name = "btOutside";
  outside.SetBounds(60, 10, 75, 25);
  form.Show();
  std::vector<std::string> problems = UiDriver::LayoutProblems(form);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("edCovered (QLineEdit) is covered at its centre by pnCover"), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("lblCut"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("btOutside"), std::string::npos) << problems[2];
  EXPECT_NE(problems[2].find("lies outside its parent pnBox"), std::string::npos) << problems[2];

  cover.SetWidth(0);
  label.AutoSize = true;
  label.SetCaption(label.Caption());
  outside.SetLeft(10);
  driver.CheckLayout(form);
}

// A panel put away with no width or height hides what it holds; a scrolled
// area's content out of view can be scrolled to. A control cut by a panel
// of its own inside the scrolled content, a panel too short for its
// children, and every page of a page control are still checked.
TEST(RealInput, LayoutCheckSkipsCollapsedPanelsAndScrolledContentButNotRealClipping) {
  UiDriver driver;
  TForm form("CollapseForm");
  form.SetClientSize(400, 300);
  TPanel folded(&form);
  folded.Name = "pnFolded";
  folded.SetBounds(10, 10, 0, 60);
  TButton inFolded(&folded, "中");
  inFolded.Name = "btInFolded";
  inFolded.SetBounds(4, 4, 75, 25);
  TScrollBox scroll(&form);
  scroll.Name = "sbArea";
  scroll.SetBounds(10, 80, 200, 100);
  TEdit below(&scroll);
  below.Name = "edBelow";
  below.SetBounds(10, 400, 100, 21);
  TPanel inner(&scroll);
  inner.Name = "pnInner";
  inner.SetBounds(10, 10, 100, 30);
  TEdit cutInner(&inner);
  cutInner.Name = "edCutInner";
  cutInner.SetBounds(10, 40, 80, 21);
  scroll.UpdateRange();
  TPageControl pages(&form);
  pages.Name = "pcPages";
  pages.SetBounds(220, 10, 170, 120);
  TTabSheet first(&pages, "一");
  TTabSheet second(&pages, "二");
  TPanel shortPanel(&second);
  shortPanel.Name = "pnShort";
  shortPanel.SetBounds(0, 0, 100, 20);
  TEdit lowEdit(&shortPanel);
  lowEdit.Name = "edLow";
  lowEdit.SetBounds(4, 10, 80, 21);
  form.Show();

  std::vector<std::string> problems = UiDriver::LayoutProblems(form);
  ASSERT_EQ(problems.size(), 2u) << problems[0];
  EXPECT_NE(problems[0].find("edCutInner (QLineEdit) lies outside its parent pnInner"), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("edCutInner (QLineEdit) cannot be seen"), std::string::npos) << problems[1];

  cutInner.SetTop(4);
  EXPECT_TRUE(UiDriver::LayoutProblems(form).empty());
  EXPECT_NONFATAL_FAILURE(driver.CheckLayoutOnEveryPage(form), "page 1 of pcPages");
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  folded.SetWidth(120);  // opened again: its button shows and is checked
  shortPanel.SetHeight(40);
  driver.CheckLayoutOnEveryPage(form);
}

// One error box per throwing handler, at depth 0, 1 and 2; every form stays
// open with what was typed into it.
TEST(GuardedHandlers, AThrowingHandlerAtEveryModalDepthShowsOneBoxAndEveryFormKeepsItsData) {
  UiDriver driver;
  TDepthForm inner("InnerForm");
  TDepthForm outer("OuterForm", &inner);
  TDepthForm top("TopForm", &outer);
  top.Show();
  driver.Type(top.edData, "top");
  driver.Answer(mrOk, "入力が数値ではありません。");
  driver.Click(top.btThrow);  // depth 0
  driver.OnModal("OuterForm", [&](TForm&) {
    driver.Type(outer.edData, "outer");
    driver.Answer(mrOk, "入力が数値ではありません。");
    driver.Click(outer.btThrow);  // depth 1
    EXPECT_TRUE(outer.Visible());
    driver.OnModal("InnerForm", [&](TForm&) {
      driver.Type(inner.edData, "inner");
      driver.Answer(mrOk, "入力が数値ではありません。");
      driver.Click(inner.btThrow);  // depth 2: a modal form opened from a modal form
      EXPECT_TRUE(inner.Visible());
      EXPECT_TRUE(inner.Modal());
      EXPECT_EQ(inner.edData.Text(), "inner");
      EXPECT_TRUE(outer.Visible());
      EXPECT_EQ(outer.edData.Text(), "outer");
      driver.Click(inner.btClose);
    });
    driver.Click(outer.btOpen);
    EXPECT_TRUE(outer.Modal());
    EXPECT_EQ(outer.edData.Text(), "outer");
    driver.Click(outer.btClose);
  });
  driver.Click(top.btOpen);
  EXPECT_EQ(top.edData.Text(), "top");
  ASSERT_EQ(driver.Boxes().size(), 3u);
  for (const auto& box : driver.Boxes()) EXPECT_EQ(box.Type, mtError);
}

// An Enter handler that fails with an error has refused the key: the grid's
// cell stays open on the text typed (once closed on it, it showed a value
// nothing had stored and Esc no longer gave it up), and an edit's Enter
// does not go on to press the window's default button.
TEST(GuardedHandlers, AKeyHandlerThatFailsKeepsItsKeyFromGoingOn) {
  UiDriver driver;
  EditedGridForm window;
  TStringGrid& grid = window.grid;
  grid.OnKeyDown = [](TObject*, int& key, TShiftState) {
    if (key == VK_RETURN) throw std::runtime_error("'x' は有効な浮動小数点数ではありません。");
  };
  grid.SetCells(1, 1, "6.000");
  TEdit edit(&window.form);
  edit.SetBounds(10, 165, 100, 21);
  edit.OnKeyDown = grid.OnKeyDown;
  TButton ok(&window.form, "OK");
  ok.SetBounds(150, 165, 75, 25);
  ok.SetDefault(true);
  int clicks = 0;
  ok.OnClick = [&](TObject*) { ++clicks; };
  window.form.Show();

  driver.ClickCell(grid, 1, 1);
  driver.Type(grid, "x");
  driver.Answer(mrOk, "'x' は有効な浮動小数点数ではありません。");
  driver.PressKey(grid, VK_RETURN);
  EXPECT_EQ(driver.Boxes().size(), 1u);
  EXPECT_TRUE(grid.EditorMode());
  EXPECT_EQ(grid.Cells(1, 1), "x");
  driver.PressKey(grid, VK_ESCAPE);
  EXPECT_EQ(grid.Cells(1, 1), "6.000");

  driver.Type(edit, "x");
  driver.Answer(mrOk, "'x' は有効な浮動小数点数ではありません。");
  driver.PressKey(edit, VK_RETURN);
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(edit.Focused());
}

// The same in the real modal loop that a button's handler runs (no script
// standing in for it): the exception must not cross the loop.
TEST(GuardedHandlers, AThrowingHandlerInsideARealModalLoopIsShownAndTheLoopGoesOn) {
  UiDriver driver;
  TForm::SetModalHook(nullptr);
  TDepthForm modal("ModalForm");
  TDepthForm main("MainForm", &modal);
  main.Show();
  bool stillOpen = false;
  // Acts once the modal loop runs.
  modal.OnShow = [&](TObject*) {
    QTimer::singleShot(0, [&] {
      driver.Type(modal.edData, "typed");
      driver.Answer(mrOk, "入力が数値ではありません。");
      driver.Click(modal.btThrow);
      stillOpen = modal.Visible() && modal.Modal() && modal.edData.Text() == "typed";
      driver.Click(modal.btClose);
    });
  };
  driver.Click(main.btOpen);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(driver.Boxes().size(), 1u);
}

}  // namespace
}  // namespace vorn::platform::ui
namespace vorn::platform::ui {
namespace {

// Enter moves on to the next cell from the key handler; the editor must go
// with it, not stay over the cell it left (where it hid the value and took
// the clicks meant for that cell).
TEST(RealInput, TheGridEditorFollowsTheCellThatEnterMovesTo) {
  UiDriver driver;
  EditedGridForm window;
  TForm& form = window.form;
  TStringGrid& grid = window.grid;
  grid.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    grid.SetCol(grid.Col() + 1);
  };
  form.Show();
  driver.ClickCell(grid, 1, 2);
  driver.Type(grid, "3");
  driver.PressKey(grid, VK_RETURN);
  EXPECT_EQ(grid.Cells(1, 2), "3");
  EXPECT_EQ(grid.Col(), 2);
  driver.ClickCell(grid, 1, 2);
  EXPECT_EQ(grid.Col(), 1) << "the click on the cell reaches the grid, no editor lies over it";
}

// A key handler that moves the cursor to a row out of view and keeps the view
// where it was: the editor of that cell goes, the keys stay with the grid.
TEST(RealInput, TheGridKeepsTheFocusWhenItsEditorsCellLeavesTheView) {
  UiDriver driver;
  TForm form("GridForm");
  form.SetClientSize(300, 200);
  // First in the focus chain, where a focus lost by the editor (made last)
  // would go round to.
  TMemo first(&form);
  first.SetBounds(10, 165, 250, 30);
  TStringGrid grid(&form);
  grid.SetBounds(10, 10, 250, 150);
  grid.SetRowCount(100);
  grid.SetOptions(kDefaultGridOptions | goEditing | goAlwaysShowEditor);
  grid.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    if (key != VK_F2) return;
    key = 0;
    const int top = grid.TopRow();
    grid.SetRow(99);
    grid.SetTopRow(top);
  };
  form.Show();
  driver.ClickCell(grid, 1, 2);
  driver.PressKey(grid, VK_F2);
  EXPECT_EQ(grid.Row(), 99);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_TRUE(grid.Focused());
  EXPECT_FALSE(first.Focused());
  driver.PressKey(grid, VK_UP);  // fails the test if the grid lost the keys
  EXPECT_EQ(grid.Row(), 98);
}

// With the editor always shown, a double click on the current cell lands on
// the editor; the grid's double-click handler must hear it all the same.
TEST(RealInput, ADoubleClickOverTheGridEditorReachesTheGrid) {
  UiDriver driver;
  EditedGridForm window;
  TForm& form = window.form;
  TStringGrid& grid = window.grid;
  int doubles = 0;
  std::pair<int, int> at{0, 0};
  grid.OnDblClick = [&](TObject*) {
    ++doubles;
    at = {grid.Col(), grid.Row()};
  };
  form.Show();
  driver.ClickCell(grid, 2, 2);
  ASSERT_TRUE(grid.EditorMode());
  driver.DoubleClickCell(grid, 2, 2);  // over the editor
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(at, std::make_pair(2, 2));
  driver.DoubleClickCell(grid, 1, 3);  // another cell: the grid itself
  EXPECT_EQ(doubles, 2);
  EXPECT_EQ(at, std::make_pair(1, 3));
  driver.Type(grid, "7");  // the editor still takes what is typed
  EXPECT_EQ(grid.Cells(1, 3), "7");
}

// A grid asked for plain ASCII input keeps the input method off in its cell
// editor, also in an editor made after the ask.
TEST(RealInput, AGridWithoutInputMethodPassesItToItsEditor) {
  UiDriver driver;
  EditedGridForm window;
  TForm& form = window.form;
  TStringGrid& grid = window.grid;
  grid.SetImeMode(false);
  form.Show();
  driver.ClickCell(grid, 1, 1);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_FALSE(focused->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_FALSE(grid.ImeMode());
  grid.SetImeMode(true);
  EXPECT_TRUE(focused->testAttribute(Qt::WA_InputMethodEnabled));
}

}  // namespace
}  // namespace vorn::platform::ui
