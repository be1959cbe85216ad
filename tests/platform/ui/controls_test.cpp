/*
 * Builds forms from the toolkit's control classes, drives them through UiDriver as a user would,
 * and compares the controls' state, what their handlers recorded, or saved pictures with what is
 * expected. TSampleForm carries the controls for the first test, and TallFolderTree a long folder
 * list for the two tests about scrolling; the other tests build what they need on the spot.
 * Handlers append to a log or raise a counter, so a test sees the order and number of events as
 * well as the result. Where a test has both a driver and a form, the driver is made first and so
 * outlives the form. A few tests reach through to the Qt object beneath a control for what its own
 * interface does not tell.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/peer.h"
#include "platform/ui/progress.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/timer.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

// One control of every kind, as a window of the program builds them.
class TSampleForm : public TForm {
 public:
  // The members already exist with their parents when this body runs; it only places and fills
  // them. Items are assigned before the handlers are set, so filling a list cannot put an entry in
  // the log.
  TSampleForm() : TForm("SampleForm") {
    SetCaption("躯体積算（ＶＯＲＮ）");
    SetBounds(0, 0, 820, 560);
    pnTop.SetAlign(alTop);
    pnTop.SetHeight(28);
    pnTop.SetColor(gfx::RGB(184, 219, 233));
    pnButton.SetBounds(4, 2, 90, 24);
    pnButton.OnClick = [this](TObject*) { log += "panel;"; };
    btStart.SetBounds(100, 2, 80, 24);
    btStart.SetFontColor(gfx::clRed);
    btStart.OnClick = [this](TObject*) { log += "start;"; };
    lblTitle.SetBounds(190, 6, 200, 16);
    edName.SetBounds(10, 40, 120, 22);
    edName.SetMaxLength(6);
    cbKind.SetBounds(140, 40, 120, 22);
    cbKind.Items.Assign({"基礎", "柱", "梁"});
    cbKind.OnChange = [this](TObject*) { log += "kind=" + cbKind.Text() + ";"; };
    chkCalc.SetBounds(270, 40, 120, 22);
    chkCalc.OnClick = [this](TObject*) { log += chkCalc.Checked() ? "on;" : "off;"; };
    rgRange.SetBounds(10, 70, 160, 90);
    rgRange.Items.Assign({"全体", "部位別", "場所別"});
    rgRange.OnClick = [this](TObject*) { log += "range=" + std::to_string(rgRange.ItemIndex()) + ";"; };
    clFloors.SetBounds(180, 70, 100, 90);
    clFloors.Items.Assign({"1F", "2F", "RF"});
    lbNames.SetBounds(290, 70, 100, 90);
    lbNames.Items.Assign({"G1", "G2"});
    mmNote.SetBounds(400, 40, 180, 60);
    reMsg.SetBounds(400, 110, 180, 80);
    reMsg.SetAlignment(taCenter);
    reMsg.Lines().Assign({"", "計 算 中 で す", "", "し ば ら く お 待 ち 下 さ い"});
    pcPages.SetBounds(590, 40, 200, 150);
    tsOne.SetTabVisible(false);
    tsTwo.SetTabVisible(false);
    seCount.SetBounds(10, 170, 80, 22);
    seCount.SetMinValue(1);
    seCount.SetMaxValue(20);
    pbBar.SetBounds(100, 170, 150, 16);
    ggMeter.SetBounds(260, 170, 150, 16);
    ggMeter.SetForeColor(gfx::clRed);
    sgList.SetBounds(10, 200, 380, 150);
    sgList.SetColCount(5);
    sgList.SetRowCount(8);
    sgList.SetCells(0, 0, "名称");
    sgList.SetCells(1, 1, "Ｇ１");
    sbPlan.SetBounds(400, 200, 200, 150);
    // Far larger than the 200 by 150 scroll box that holds it, so only a part can be in view at a
    // time. The handler draws over the whole extent regardless.
    pbPlan.SetBounds(0, 0, 6000, 4500);
    pbPlan.OnPaint = [this](TObject*) {
      pbPlan.Canvas().Pen.Color = gfx::clBlue;
      pbPlan.Canvas().MoveTo(0, 0);
      pbPlan.Canvas().LineTo(6000, 4500);
      pbPlan.Canvas().TextOut(20, 20, "通り芯");
    };
    ftFolders.SetBounds(610, 200, 190, 150);
    mnFile.Add("開く")->SetShortCut(ShortCut('O', ssCtrl));
    pmView.Items.Add("グリッド")->AutoCheck = true;
    pbPlan.PopupMenu = &pmView;
  }

  // Declared before the controls and therefore destroyed after them: a handler that ran while they
  // are torn down would still find the string alive.
  std::string log;
  // Members are built in the order of declaration, and each takes its parent's address. Keep a
  // parent above its children: pnTop before btStart, pcPages before its sheets, sbPlan before
  // pbPlan, mmMain before mnFile.
  TPanel pnTop{this};
  TPanel pnButton{&pnTop, "パネル"};
  TButton btStart{&pnTop, "計算開始"};
  TLabel lblTitle{&pnTop, "積算基準メニュー"};
  TEdit edName{this};
  TComboBox cbKind{this};
  TCheckBox chkCalc{this, "計算する"};
  TRadioGroup rgRange{this, "計算範囲"};
  TCheckListBox clFloors{this};
  TListBox lbNames{this};
  TMemo mmNote{this};
  TRichEdit reMsg{this};
  TPageControl pcPages{this};
  TTabSheet tsOne{&pcPages, "一"};
  TTabSheet tsTwo{&pcPages, "二"};
  TSpinEdit seCount{this};
  TProgressBar pbBar{this};
  TGauge ggMeter{this};
  TStringGrid sgList{this};
  TScrollBox sbPlan{this};
  TPaintBox pbPlan{&sbPlan};
  TFolderTree ftFolders{this};
  TMainMenu mmMain{this};
  TMenuItem mnFile{&mmMain.Items, "ファイル(&F)"};
  TPopupMenu pmView;
  TTimer tmTick;
};

TEST(Controls, EveryControlKindShowsOffscreenAndIsDriven) {
  vorn::test::TempFolder dir;
  UiDriver driver;
  TSampleForm form;
  form.Show();
  driver.ProcessEvents();

  driver.Click(form.pnButton);
  driver.Click(form.btStart);
  // Four bytes in CP932, two for the kanji and one each for C and 1, so the text stays within the
  // edit's limit of 6.
  driver.Type(form.edName, "柱C1");
  EXPECT_EQ(form.edName.Text(), "柱C1");
  driver.ChooseItem(form.cbKind, 2);
  EXPECT_EQ(form.cbKind.ItemIndex(), 2);
  driver.Click(form.chkCalc);
  EXPECT_TRUE(form.chkCalc.Checked());
  // No button of the group is chosen at first, so the index 1 in the log can only come from the
  // click that follows.
  EXPECT_EQ(form.rgRange.ItemIndex(), -1);
  driver.ClickItem(form.rgRange, 1);
  driver.ToggleItem(form.clFloors, 2);
  EXPECT_TRUE(form.clFloors.Checked(2));
  EXPECT_FALSE(form.clFloors.Checked(0));
  driver.ClickItem(form.lbNames, 1);
  EXPECT_EQ(form.lbNames.ItemIndex(), 1);
  driver.Type(form.mmNote, "一行目");
  EXPECT_EQ(form.mmNote.Lines().Count(), 1);
  EXPECT_EQ(form.mmNote.Lines()[0], "一行目");
  // Both sheets have their tabs hidden, so a user has no tab to click; the program can still
  // switch to such a page by its index.
  form.pcPages.SetActivePageIndex(1);
  EXPECT_EQ(form.pcPages.ActivePage(), &form.tsTwo);
  // Above the maximum of 20 set in the form: the value is held at the limit, not refused.
  form.seCount.SetValue(50);
  EXPECT_EQ(form.seCount.Value(), 20);
  form.pbBar.SetMax(200);
  form.pbBar.SetPosition(50);
  form.ggMeter.SetMaxValue(200);
  form.ggMeter.SetProgress(50);
  // 50 of a maximum of 200 is 25 percent; the position itself is not the percentage.
  EXPECT_EQ(form.ggMeter.PercentDone(), 25);
  driver.ClickCell(form.sgList, 2, 3);
  EXPECT_EQ(form.sgList.Col(), 2);
  EXPECT_EQ(form.sgList.Row(), 3);
  EXPECT_TRUE(form.ftFolders.SetSelectedFolder(dir.path()));
  EXPECT_EQ(form.ftFolders.SelectedFolder(), dir.path());

  // One entry for each driven control that has a handler, in the order driven. Index 2 of the box
  // is 梁. The check list and the name list have no handler and add nothing; an event raised twice
  // would show here as an extra entry.
  EXPECT_EQ(form.log, "panel;start;kind=梁;on;range=1;");
  ASSERT_TRUE(driver.SavePng(form, dir / "form.png"));
  // A lower bound only, not a comparison of pictures. PNG packs flat areas very small, so a form
  // of this size with hardly anything drawn on it would stay well below the bound.
  EXPECT_GT(platform::fs::FileSize(dir / "form.png"), 10000);
}

TEST(Controls, JapaneseTextIsDrawnWithRealGlyphs) {
  // Missing glyphs are drawn as identical boxes; real glyphs differ from each other.
  vorn::test::TempFolder dir;
  UiDriver driver;
  TForm form("GlyphForm");
  TLabel a(&form, "通"), b(&form, "芯"), blank(&form, "");
  for (TLabel* l : {&a, &b, &blank}) {
    l->SetFontSize(28);
    // All three labels keep the same fixed size. If each fitted itself to its text, the pictures
    // could differ by their dimensions alone, and the comparison would pass even with boxes in
    // place of glyphs.
    l->AutoSize = false;
    l->SetBounds(0, 0, 48, 48);
  }
  form.Show();
  ASSERT_TRUE(driver.SavePng(a, dir / "a.png"));
  ASSERT_TRUE(driver.SavePng(b, dir / "b.png"));
  ASSERT_TRUE(driver.SavePng(blank, dir / "blank.png"));
  std::string pa = vorn::test::ReadBytes(dir / "a.png");
  std::string pb = vorn::test::ReadBytes(dir / "b.png");
  std::string pblank = vorn::test::ReadBytes(dir / "blank.png");
  // The first check catches two identical boxes, the second a character that left no mark at all.
  EXPECT_NE(pa, pb);
  EXPECT_NE(pa, pblank);
}

TEST(Controls, EditLimitsItsTextInBytesWithoutSplittingACharacter) {
  UiDriver driver;
  TForm form("EditForm");
  TEdit edit(&form);
  edit.SetMaxLength(6);
  form.Show();
  // Kana take two bytes each. Of あいうえ (8 bytes) three characters fill the 6 exactly. Of aあいう (7
  // bytes) the last would need bytes 6 and 7, so it is dropped whole and 5 bytes stay.
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {{"abcdefgh", "abcdef"}, {"あいうえ", "あいう"}, {"aあいう", "aあい"}, {"ab", "ab"}};
  for (const Case& k : cases) {
    edit.Clear();
    driver.Type(edit, k.typed);
    EXPECT_EQ(edit.Text(), k.kept) << k.typed;
  }
  // Selection positions count bytes, too.
  edit.SetMaxLength(0);
  edit.SetText("通り芯ABC");
  // 通り芯 takes 6 bytes, so position 6 is just before the A. Counted in characters the same place
  // would be 3, and 6 would be the end of the text.
  edit.SetSelStart(6);
  edit.SetSelLength(2);
  EXPECT_EQ(edit.SelStart(), 6);
  EXPECT_EQ(edit.SelLength(), 2);
  EXPECT_EQ(edit.SelText(), "AB");
}

// The scroll bar of a memo counts rows, a line that wraps taking several:
// brought to the line after one wrapped over three rows, it shows row 3.
TEST(Controls, AMemoScrollsToALineByTheRowsTheLinesAboveWrapOver) {
  UiDriver driver;
  TForm form("MemoForm");
  form.SetBounds(0, 0, 300, 200);
  TMemo memo(&form);
  memo.SetBounds(10, 10, 180, 60);
  std::vector<std::string> lines = {"サイトと通信できませんでした。プロキシのアドレスを確かめてから送り直してください。"};
  // These short lines make the text taller than the 60 pixel memo. Without enough rows below, the
  // scroll bar could not go as far as row 3.
  for (int i = 1; i <= 8; ++i) lines.push_back("行" + std::to_string(i));
  memo.Lines().Assign(lines);
  form.Show();
  driver.ProcessEvents();
  // The wrapping depends on the font and the width of the memo. It is asserted first, so that a
  // different font fails here and not as a puzzling scroll position below.
  ASSERT_EQ(UiDriver::LineRows(memo, 0), 3);
  memo.ScrollToShow(1);
  EXPECT_EQ(static_cast<QPlainTextEdit*>(detail::PeerOf(memo).widget.data())->verticalScrollBar()->value(), 3);
  EXPECT_TRUE(UiDriver::LineInView(memo, 1));
}

// A list-only box with a hint paints it while no item is chosen: the same
// box without it looks otherwise. The hint is no item, and an item chosen
// covers it.
TEST(Controls, AListOnlyBoxShowsItsHintUntilAnItemIsChosen) {
  vorn::test::TempFolder dir;
  UiDriver driver;
  TForm form("HintForm");
  TComboBox box(&form, csDropDownList);
  box.Items.Assign({"九州", "中国"});
  box.SetBounds(0, 0, 200, 24);
  const std::string hint = "地域を選んでください";
  box.SetTextHint(hint);
  form.Show();
  int saved = 0;
  // Each call saves to a new file, 1.png, 2.png and so on, and returns its bytes. Two pictures
  // count as equal only when the files match byte for byte.
  const auto picture = [&] {
    const std::string file = dir / (std::to_string(++saved) + ".png");
    EXPECT_TRUE(driver.SavePng(box, file));
    return vorn::test::ReadBytes(file);
  };
  const std::string hinted = picture();
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(box.TextHint(), hint);
  box.SetTextHint("");
  EXPECT_NE(picture(), hinted);
  EXPECT_EQ(box.ItemIndex(), -1);  // no item comes in its place
  box.SetTextHint(hint);
  // With the hint back, the picture is the first one again. This shows that the difference just
  // seen came from the hint and not from painting that varies between calls.
  EXPECT_EQ(picture(), hinted);
  box.SetItemIndex(1);
  EXPECT_EQ(box.Text(), "中国");
  const std::string chosen = picture();
  box.SetTextHint("");
  // Taking the hint away changes nothing once an item is chosen, so no trace of it was painted
  // behind the item's text.
  EXPECT_EQ(picture(), chosen);
}

TEST(Controls, ChangesByTheProgramRaiseTheClickHandlers) {
  TForm form("ClickForm");
  TCheckBox check(&form, "分離");
  TRadioGroup group(&form);
  group.Items.Assign({"a", "b"});
  int checkClicks = 0, groupClicks = 0;
  check.OnClick = [&](TObject*) { ++checkClicks; };
  group.OnClick = [&](TObject*) { ++groupClicks; };
  check.SetChecked(true);
  check.SetChecked(true);
  check.SetChecked(false);
  // Three calls but two changes: off to on, on to on, on to off. Setting the state a box already
  // has is no click.
  EXPECT_EQ(checkClicks, 2);
  group.SetItemIndex(1);
  group.SetItemIndex(1);
  group.SetItemIndex(-1);
  // Again two changes in three calls: none to 1, 1 to 1, 1 to none. Clearing the choice counts as
  // a change like any other.
  EXPECT_EQ(groupClicks, 2);
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(5);  // out of range: none
  EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(Controls, ChildrenFollowTheParentFontUntilGivenTheirOwn) {
  TForm form("FontForm");
  TPanel panel(&form);
  TLabel plain(&panel, "a"), red(&panel, "b");
  red.SetFontColor(gfx::clRed);
  TFont big = form.Font();
  big.SetSize(12);
  form.SetFont(big);
  // The label sits two levels below the form: the new size passes through the panel, which has no
  // font of its own either.
  EXPECT_EQ(plain.Font().Size(), 12);
  EXPECT_EQ(panel.Font().Size(), 12);
  // Setting only the colour gave this label a font of its own as a whole, so it keeps its former
  // size 9 as well and no longer follows the form.
  EXPECT_EQ(red.Font().Size(), 9);
  EXPECT_EQ(red.Font().Color, gfx::clRed);
}

TEST(Controls, EnterAndExitFollowTheFocus) {
  UiDriver driver;
  TForm form("FocusForm");
  TEdit first(&form), second(&form);
  second.SetTop(30);
  std::string log;
  first.OnEnter = [&](TObject*) { log += "enter1;"; };
  first.OnExit = [&](TObject*) { log += "exit1;"; };
  second.OnEnter = [&](TObject*) { log += "enter2;"; };
  form.Show();
  // Qt gives the keyboard focus only to a control in the active window, so without this the focus
  // calls would raise no enter or exit.
  driver.Activate(form);
  first.SetFocus();
  second.SetFocus();
  driver.ProcessEvents();
  // The control that loses the focus is told before the one that gains it. enter1 must appear
  // once, even if activating the window had already given the first edit the focus.
  EXPECT_EQ(log, "enter1;exit1;enter2;");
}

TEST(Controls, DisabledOrHiddenControlsCannotBeClicked) {
  int clicks = 0;
  // The driver itself must fail a test that clicks what a user could not see. The macro expects
  // that one failure, with "hidden" in its text, and fails if none comes. The button was not
  // hidden itself, only the panel around it, so the driver has to take the parents into account.
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        TForm form("HiddenForm");
        TPanel panel(&form);
        TButton button(&panel, "x");
        button.OnClick = [&](TObject*) { ++clicks; };
        form.Show();
        panel.Hide();
        driver.Click(button);
      },
      "hidden");
  EXPECT_EQ(clicks, 0);
}

TEST(Controls, MenusTakeItemsAtRunTimeAndPopupItemsCheck) {
  UiDriver driver;
  TForm form("MenuForm");
  TMainMenu menu(&form);
  TMenuItem file(&menu.Items, "ファイル");
  TMenuItem open(&file, "開く");
  TMenuItem sep(&file, "-");
  TMenuItem quit(&file, "終了");
  // A separator is a bare line: no "-" drawn beside it.
  auto* line = static_cast<QAction*>(sep.NativeAction());
  EXPECT_TRUE(line->isSeparator());
  EXPECT_TRUE(line->text().isEmpty());
  EXPECT_EQ(sep.Caption(), "-");
  std::vector<std::string> clicked;
  auto history = [&](TObject* sender) { clicked.push_back(static_cast<TMenuItem*>(sender)->Caption()); };
  // Places 2 and 3 lie between the separator and the last item, giving 開く, -, A, B, 終了. The
  // program's own items keep their order around those added later.
  file.Insert(2, "C:/物件/A")->OnClick = history;
  file.Insert(3, "C:/物件/B")->OnClick = history;
  ASSERT_EQ(file.Count(), 5);
  EXPECT_EQ(file.Items(2)->Caption(), "C:/物件/A");
  EXPECT_EQ(file.Items(4), &quit);
  driver.ClickMenu(*file.Items(3));
  EXPECT_EQ(clicked, (std::vector<std::string>{"C:/物件/B"}));
  // The items behind the deleted one move up: B goes from place 3 to 2.
  file.Delete(2);
  EXPECT_EQ(file.Count(), 4);
  EXPECT_EQ(file.Items(2)->Caption(), "C:/物件/B");

  // A shortcut reaches the menu before the focused control sees the key.
  TMenuItem* save = file.Insert(1, "上書き保存");
  save->SetShortCut(ShortCut('S', ssCtrl));
  int saves = 0, keys = 0;
  save->OnClick = [&](TObject*) { ++saves; };
  TEdit edit(&form);
  // The Ctrl key itself reaches the edit, as on Windows; the S does not.
  edit.OnKeyDown = [&](TObject*, int& key, TShiftState) { keys += key == 'S'; };
  form.Show();
  driver.PressKey(edit, 'S', ssCtrl);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(keys, 0);
  // A disabled item gives up its shortcut. The same key press now goes to the edit, so keys rises
  // to 1 while saves stays at 1.
  save->SetEnabled(false);
  driver.PressKey(edit, 'S', ssCtrl);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(keys, 1);

  TPopupMenu popup;
  TMenuItem* a = popup.Items.Add("表示A");
  TMenuItem* b = popup.Items.Add("表示B");
  // Radio items of one menu exclude each other: checking B takes the mark off A without a call for
  // A.
  a->RadioItem = b->RadioItem = true;
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  TMenuItem* grid = popup.Items.Add("グリッド");
  grid->AutoCheck = true;
  driver.ClickMenu(*grid);
  EXPECT_TRUE(grid->Checked());
  grid->SetEnabled(false);
  // As with a hidden control, the driver reports a click on a disabled item as a test failure
  // instead of silently doing nothing.
  EXPECT_NONFATAL_FAILURE(driver.ClickMenu(*grid), "not available");
}

TEST(Controls, TimerTicksWhileEnabled) {
  UiDriver driver;
  TTimer timer;
  int ticks = 0;
  timer.SetInterval(5);
  timer.OnTimer = [&](TObject*) { ++ticks; };
  // Ticks arrive through the event loop, so the condition has to process events itself; merely
  // waiting would never see one.
  EXPECT_TRUE(vorn::test::WaitUntil([&] {
    driver.ProcessEvents();
    return ticks >= 2;
  }));
  timer.SetEnabled(false);
  int stopped = ticks;
  // Ten rounds with a pause of 2 ms each leave at least 20 ms for a tick that should no longer
  // come, with events processed in every round so that it would be counted.
  for (int i = 0; i < 10; ++i) {
    driver.ProcessEvents();
    usleep(2000);
  }
  EXPECT_EQ(ticks, stopped);
}

TEST(Controls, FolderTreeReportsThePathOnChangeClickAndDoubleClick) {
  vorn::test::TempFolder dir;
  platform::fs::ForceDirectories(dir / "物件A");
  UiDriver driver;
  TForm form("TreeForm");
  TFolderTree tree(&form);
  std::vector<std::string> log;
  tree.OnFolderChange = [&](TObject*, const std::string& p) { log.push_back("change " + p); };
  tree.OnFolderClick = [&](TObject*, const std::string& p) { log.push_back("click " + p); };
  tree.OnFolderDblClick = [&](TObject*, const std::string& p) { log.push_back("double " + p); };
  form.Show();
  // The tree that gets the focus with its window, no folder chosen, takes its first row.
  driver.Activate(form);
  // Drops what the activation logged when the tree took its first row, so only the events of the
  // click below are compared.
  log.clear();
  std::string target = dir / "物件A";
  driver.ClickFolder(tree, target, true);
  // A double click reports the change and the first click before the double click itself, and the
  // change only once.
  EXPECT_EQ(log, (std::vector<std::string>{"change " + target, "click " + target, "double " + target}));
  EXPECT_FALSE(tree.SetSelectedFolder(dir / "ない"));
}

// A folder of thirty folders F10 ... F39 (and what `more` adds there before
// the tree reads it) under the folder tree of a small form, which shows a
// few of them at a time.
struct TallFolderTree {
  explicit TallFolderTree(const std::function<void(const vorn::test::TempFolder&)>& more = nullptr) {
    // Two-digit numbers throughout, so that sorting by name gives the same order as sorting by
    // number.
    for (int i = 10; i < 40; ++i) platform::fs::ForceDirectories(dir / ("F" + std::to_string(i)));
    if (more) more(dir);
    form.SetClientSize(300, 200);
    tree.SetBounds(8, 8, 280, 180);
    tree.SetRoot(dir.path());
  }
  // Declared before the form and the tree, so that the folder on disk is removed only after both
  // have gone.
  vorn::test::TempFolder dir;
  TForm form{"TreeForm"};
  TFolderTree tree{&form};
};

// The windows choose the folder the tree reports again from their change
// handlers, in the middle of the press. A click on a row away from the middle
// of a tree taller than its view leaves the rows where they are: the row that
// turns blue is the folder reported, and a double click's second press lands
// on the same row.
TEST(Controls, FolderTreeHighlightsTheClickedRowNotTheOneThatMovedUnderThePointer) {
  UiDriver driver;
  TallFolderTree tall;
  const vorn::test::TempFolder& dir = tall.dir;
  TForm& form = tall.form;
  TFolderTree& tree = tall.tree;
  std::vector<std::string> log;
  auto choose = [&](const char* what) {
    // The text is captured by value because it is a parameter of the outer lambda, which has
    // returned long before a handler runs. The log and the tree are captured by reference and
    // outlive the calls made here.
    return [&, what](TObject*, const std::string& p) {
      log.push_back(what + p);
      tree.SetSelectedFolder(p);
    };
  };
  tree.OnFolderChange = choose("change ");
  tree.OnFolderClick = choose("click ");
  tree.OnFolderDblClick = choose("double ");
  form.Show();
  ASSERT_TRUE(tree.SetSelectedFolder(dir / "F20"));
  struct Case {
    const char* folder;
    bool doubleClick;
  };
  // Below the middle, above it, and a double click below it.
  for (const Case& c : {Case{"F23", false}, Case{"F17", false}, Case{"F22", true}}) {
    SCOPED_TRACE(c.folder);
    const std::string target = dir / c.folder;
    log.clear();
    driver.ClickFolder(tree, target, c.doubleClick);
    // The highlighted row and the folder the tree reports are compared separately, since a view
    // that scrolled in mid-press could leave the two apart.
    EXPECT_EQ(driver.HighlightedFolder(tree), target);
    EXPECT_EQ(tree.SelectedFolder(), target);
    std::vector<std::string> expected{"change " + target, "click " + target};
    if (c.doubleClick) expected.push_back("double " + target);
    // The handlers choose the reported folder again, yet one change is expected: choosing the
    // folder already chosen must not raise another, or the handler would call itself.
    EXPECT_EQ(log, expected);
  }
}

// The tree brings the chosen folder into view again as the folders above it
// are read; once the user has moved the view (turned the wheel, opened a
// folder by its arrow), folders listed later leave the rows where the user
// put them: the next click lands on the folder the pointer was over. (The
// view went back to the chosen folder whenever any folder was listed.)
TEST(Controls, FolderTreeStaysWhereTheUserMovedItWhenFoldersAreListed) {
  for (const bool byWheel : {true, false}) {
    SCOPED_TRACE(byWheel ? "the wheel, then another program makes a folder" : "a folder opened by its arrow");
    UiDriver driver;
    // Ten folders inside F17 for the round that opens it; in the wheel round F17 stays closed. The
    // / binds before the +, so the number is added to the finished path, as in F17/S0.
    TallFolderTree tall([](const vorn::test::TempFolder& dir) {
      for (int i = 0; i < 10; ++i) platform::fs::ForceDirectories(dir / "F17/S" + std::to_string(i));
    });
    const vorn::test::TempFolder& dir = tall.dir;
    TForm& form = tall.form;
    TFolderTree& tree = tall.tree;
    form.Show();
    ASSERT_TRUE(tree.SetSelectedFolder(dir / "F20"));
    driver.ProcessEvents();
    QTreeView* view = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == "TreeForm") view = w->findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    auto* model = static_cast<QFileSystemModel*>(view->model());
    // Looked up anew from the path at each use. A QModelIndex is valid only until the model
    // changes, and here folders are still being read and sorted between the uses.
    auto index = [&](const std::string& path) {
      return model->index(QString::fromStdString(platform::fs::OsPath(path)));
    };
    // Waits, as the tree reads and sorts in the background, until the
    // folder lists all its rows in order.
    auto listed = [&](const std::string& folder, int rows) {
      return vorn::test::WaitUntil([&] {
        driver.ProcessEvents();
        const QModelIndex parent = index(folder);
        if (model->rowCount(parent) != rows) return false;
        for (int r = 1; r < rows; ++r)
          if (model->index(r - 1, 0, parent).data().toString() > model->index(r, 0, parent).data().toString())
            return false;
        return true;
      });
    };
    ASSERT_TRUE(listed(dir.path(), 30));
    std::string pointed;
    QPoint at;
    if (byWheel) {
      for (int notch = 0; notch < 12; ++notch) driver.Wheel(tree, 100, 100, -1);  // down to the last folders
      pointed = dir / "F39";
      const QRect row = view->visualRect(index(pointed));
      ASSERT_TRUE(view->viewport()->rect().contains(row));
      // The point is kept from before the new folder appears. F40 sorts behind F39, so the row
      // stays under this point unless the view itself moves, for instance back to F20.
      at = row.center();
      platform::fs::ForceDirectories(dir / "F40");
      // The thirty folders and F40, which the model learns of from the file system and not from
      // the tree.
      ASSERT_TRUE(listed(dir.path(), 31));
    } else {
      const QRect row = view->visualRect(index(dir / "F17"));
      ASSERT_TRUE(view->viewport()->rect().contains(row));
      // The rectangle of a row begins after its indentation, and the arrow is drawn in the space
      // to its left; half an indentation back hits the arrow and not the name.
      driver.MouseClick(tree, row.left() - view->indentation() / 2, row.center().y());
      ASSERT_TRUE(view->isExpanded(index(dir / "F17")));
      ASSERT_TRUE(listed(dir / "F17", 10));
      // Reckoned from where F17 stood before it was opened: one row down and one indentation
      // further right is S0, the first child by name. Had the view jumped while the children were
      // listed, another row would be at this point.
      at = QPoint(row.left() + view->indentation() + 4, row.center().y() + row.height());
      pointed = dir / "F17/S0";
    }
    driver.ProcessEvents();
    // Neither moving the view, opening a folder by its arrow nor listing new folders may change
    // the choice. Only the click that follows does.
    EXPECT_EQ(tree.SelectedFolder(), dir / "F20");
    driver.MouseClick(tree, at.x(), at.y());
    EXPECT_EQ(tree.SelectedFolder(), pointed);
  }
}

TEST(Controls, ColourAndPrintDialogsAreAnsweredByTheScript) {
  UiDriver driver;
  TColorDialog colour;
  colour.Color = gfx::clWhite;
  // The answer is handed over before the Execute it is meant for, since the call returns only once
  // the dialog has been answered.
  driver.AnswerColorDialog(true, gfx::RGB(1, 2, 3));
  EXPECT_TRUE(colour.Execute());
  EXPECT_EQ(colour.Color, gfx::RGB(1, 2, 3));
  // A cancelled dialog returns false and leaves Color at the value accepted before, not at the
  // white it began with.
  driver.AnswerColorDialog(false);
  EXPECT_FALSE(colour.Execute());
  EXPECT_EQ(colour.Color, gfx::RGB(1, 2, 3));
  TPrintDialog print;
  driver.AnswerPrintDialog(true, gfx::kPdfPrinterName, gfx::poLandscape);
  EXPECT_TRUE(print.Execute());
  // The choice is read from the shared gfx::Printer(), not from the dialog object: accepting the
  // dialog sets both the printer and the paper's orientation there.
  EXPECT_TRUE(gfx::Printer().IsPdf());
  EXPECT_EQ(gfx::Printer().Orientation(), gfx::poLandscape);
}

}  // namespace
}  // namespace vorn::platform::ui
