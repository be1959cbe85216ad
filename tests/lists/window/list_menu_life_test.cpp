/*
 * Drives the list window the way a user does: write list files, open the window on a kind, step
 * through entries, floors and pages, then compare the window's controls, its entry buffer and the
 * files on disk. Test data goes into `files` and must be saved before `Open`, because the window
 * works on its own `Lists`. A test that changes `Lists` directly calls `ShowEntry` to bring the
 * buffer and controls up to date. An expected message box is answered before the action that
 * raises it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lists/list_test_support.h"
#include "lists/list_window_fixture.h"
#include "platform/fs/files.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::Named;

// A project of five floors (one basement) whose list files the test writes.
class ListMenuLifeTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    // The building name set below is what the first test finds in the window's caption.
    BuildProject(1, 3);  // FloorCount 5
    Bukken.Build = "試験物件";
  }
  std::string Cell(ui::TStringGrid& g, int col, int row) { return g.Cells(col, row); }
  // Turns to the page of a kind. The test driver has no tab click yet: the
  // page is chosen and its change handler run, as a tab click would.
  void ClickTab(std::int32_t kind) {
    // Kinds count from 1 and page indexes from 0, so kind 1 selects page 0.
    form->pcListControl.SetActivePageIndex(kind - 1);
    form->pcListControl.OnChange(&form->pcListControl);
    driver.ProcessEvents();
  }
};

TEST_F(ListMenuLifeTest, OpensOnTheRememberedPage) {
  // Neither value opens a page of its own: both fall back to the footing page, and ListKind must
  // be changed to match it.
  for (std::int32_t kind : {0, 8}) {
    Open(kind);
    EXPECT_EQ(form->pcListControl.ActivePage(), &form->tsFooting) << kind;
    EXPECT_EQ(form->ListKind, kListFooting);
    EXPECT_EQ(form->Caption(), "リスト部  (試験物件)");
  }
  // A new footing: zero sizes, 基礎下, shape 1 pressed, and the repairs held.
  EXPECT_EQ(Cell(form->sgrSize, 1, 1), "     0.000");
  EXPECT_EQ(Cell(form->sgrSize, 1, 6), "     0.000");
  EXPECT_EQ(form->cbBelow.ItemIndex(), 0);
  EXPECT_TRUE(dynamic_cast<ui::TSpeedButton*>(form->ControlNamed("BitBtn5"))->Down());
  EXPECT_FALSE(dynamic_cast<ui::TSpeedButton*>(form->ControlNamed("BitBtn6"))->Down());
  // The stored kind counts from 1 and the combo from 0, so item 0 above pairs with 1.0 here.
  EXPECT_EQ(form->Lists.FootingBuf.BelowKind, 1.0f);
  EXPECT_EQ(form->Lists.FootingBuf.Shape, 1);
  EXPECT_EQ(form->edNumber.Text(), "No1");
  // The corner cuts written past the size grid's rows do no harm.
  EXPECT_EQ(form->sgrSize.RowCount(), 7);
}

TEST_F(ListMenuLifeTest, PedestalPageWithoutColumnsSaysSo) {
  // The message comes up while the window opens, so its answer has to be waiting. The page still
  // opens afterwards, on floor 2 with a first entry.
  driver.Answer(ui::mrOk, "柱の入力がありません。柱の入力が終了後、基礎柱入力ができます。");
  Open(kListPedestal);
  EXPECT_EQ(form->pcListControl.ActivePage(), &form->tsBColumn);
  EXPECT_EQ(form->Lists.CurFloor, 2);
  EXPECT_EQ(form->edNumber.Text(), "No1");
}

TEST_F(ListMenuLifeTest, PedestalPageShowsItsLastEntryAndClampsThePosition) {
  // Only columns are saved, yet the page shows No5: the pedestal entries follow the five columns
  // of the floor.
  SaveColumns(2, {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2"), Named<TColumnLstRec>("C3"),
                  Named<TColumnLstRec>("C4"), Named<TColumnLstRec>("C5")});
  Open(kListPedestal);
  EXPECT_EQ(form->Lists.CurFloor, 2);
  EXPECT_EQ(form->edNumber.Text(), "No5");
  // Index 7 lies past the five entries. ShowEntry pulls it back to the last one, index 4, which is
  // why the number reads No5 and the forward button then refuses to move.
  form->Lists.EntryIndex = 7;
  form->ShowEntry(true);
  EXPECT_EQ(form->edNumber.Text(), "No5");
  driver.Answer(ui::mrOk, "基礎柱の入力はこれ以上先に進めません");
  driver.Click(form->bbFore);
  EXPECT_EQ(form->Lists.EntryIndex, 4);
}

TEST_F(ListMenuLifeTest, LeavingAPageWritesItsRegisteredEntryOnly) {
  TWallLstRec w1 = Named<TWallLstRec>("W1");
  w1.Layers = 2;
  files.WallList = {w1};
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  EXPECT_EQ(form->Lists.EntryIndex, 1);  // the new blank entry
  // Steps from the blank entry at index 1 back to W1 at index 0; its two layers select the second
  // radio item.
  driver.Click(form->bbBack);
  EXPECT_EQ(form->cbLstName.Text(), "W1");
  EXPECT_EQ(form->rgWall.ItemIndex(), 1);
  // The edit goes straight into the buffer, so the file can only receive it through the store made
  // when the page is left.
  form->Lists.WallBuf.ThickTop = 0.25f;  // an edit of the registered entry
  ClickTab(kListFooting);
  EXPECT_EQ(form->ListKind, kListFooting);

  // The expected bytes come from a second set of lists saved by the same code into its own folder.
  // It holds one wall, so a saved blank entry would show up as a difference.
  TMemberLists expected;
  expected.WorkDir = dir.path() + "/expected";
  platform::fs::CreateFolder(expected.WorkDir);
  TWallLstRec edited = w1;
  edited.ThickTop = 0.25f;
  // Showing the entry put its empty pitch rows (slots 1..7) in pitch mode.
  for (TLstBarRow* r : {&edited.VertOuter, &edited.VertInner, &edited.HorzOuter, &edited.HorzInner, &edited.TieBar,
                        &edited.VertTaper, &edited.HorzTaper})
    r->Mode = 1;
  edited.BelowKind = 5.0f;  // its sub-base item, out of range, became the wall's
  expected.WallList = {edited};
  expected.SaveMemberLists(kListWall);
  const std::string written = test::ReadBytes(dir / kWallLstFile);
  const std::string wanted = test::ReadBytes(expected.WorkDir + "/" + kWallLstFile);
  // The sizes must match first, or the byte loop could index past the end of the wanted file.
  ASSERT_EQ(written.size(), wanted.size());
  for (std::size_t i = 0; i < written.size(); ++i)
    ASSERT_EQ(written[i], wanted[i]) << "byte " << i;
}

TEST_F(ListMenuLifeTest, WallLayersAndGirderDisplay) {
  TWallLstRec w2 = Named<TWallLstRec>("W2");  // Layers 0
  TWallLstRec w1 = Named<TWallLstRec>("W1");
  w1.Layers = 2;
  // W0 has no wall before it and falls back to one layer. W2 has no layer count either, but
  // follows W1 and takes its two.
  files.WallList = {Named<TWallLstRec>("W0"), w1, w2};
  files.SaveMemberLists(kListWall);
  TGirderLstRec g = Named<TGirderLstRec>("FG1");
  g.BelowKind = 16.0f;
  // The two rows differ in their third and fifth values. With 0 in the fifth, 4 is shown as a
  // count, "本4"; with 1, 200 is shown as a pitch, "@200".
  g.BottomBarA = {2, 0, 4, 0, 0, {}, 1, 0};
  g.BottomBarB = {2, 0, 200, 0, 1, {}, 1, 0};
  files.GirderLists[1] = {g};
  // The entry with the same floor and index as the girder carries that girder's strip footing
  // name.
  files.NunoLists[1].resize(1);
  files.NunoLists[1][0].StripFootingName = "なし";
  files.SaveMemberLists(kListGirder);

  Open(kListWall);
  form->Lists.EntryIndex = 0;
  form->ShowEntry(true);
  EXPECT_EQ(form->rgWall.ItemIndex(), 0);  // the first wall: シングル
  EXPECT_EQ(form->Lists.WallBuf.Layers, 1);
  form->Lists.EntryIndex = 2;
  form->ShowEntry(true);
  EXPECT_EQ(form->Lists.WallBuf.Layers, 2);  // the previous wall's
  EXPECT_EQ(form->ControlNamed("Label39")->Caption(), "A=厚さ");

  ClickTab(kListGirder);
  EXPECT_EQ(form->Lists.CurFloor, 1);
  form->Lists.EntryIndex = 0;
  form->ShowEntry(true);
  // The saved 16 is outside the girder's range and is replaced by 2, which is combo item 1.
  EXPECT_EQ(form->Lists.GirderBuf.BelowKind, 2.0f);
  EXPECT_EQ(form->cbBelow.ItemIndex(), 1);
  EXPECT_EQ(Cell(form->sgrIron, 1, 4), "本4");
  EXPECT_EQ(Cell(form->sgrIron, 2, 4), "@200");
  EXPECT_EQ(Cell(form->sgrSize, 2, 3), "       ***");
  // 14.6 rounds to 15, which is combo item 14; the buffer keeps the unrounded value. Further down,
  // 0.4 rounds to 0, is out of range and becomes 2 again.
  form->Lists.GirderLists[1][0].BelowKind = 14.6f;
  form->ShowEntry(true);
  EXPECT_EQ(form->cbBelow.ItemIndex(), 14);
  EXPECT_EQ(form->Lists.GirderBuf.BelowKind, 14.6f);
  form->Lists.GirderLists[1][0].BelowKind = 0.4f;
  form->Lists.NunoLists[1][0].StripFootingName = "F9";  // no such footing
  form->cbNbase.SetItemIndex(0);
  form->ShowEntry(true);
  EXPECT_EQ(form->Lists.GirderBuf.BelowKind, 2.0f);
  EXPECT_EQ(form->cbNbase.ItemIndex(), 0);  // the choice stays
  const char* dirEnv = std::getenv("VORN_SCREENSHOT_DIR");
  EXPECT_TRUE(driver.SavePng(*form, std::string(dirEnv ? dirEnv : ".") + "/list_menu_girder_entry.png"));
}

TEST_F(ListMenuLifeTest, GirderFloorsWrapAndTheStripFootingFollowsFloorOne) {
  files.FootingList = {Named<TFootingLstRec>("F1"), Named<TFootingLstRec>("F2")};
  files.SaveMemberLists(kListFooting);
  Open(kListGirder);
  // The "none" item comes first, followed by the two saved footings.
  ASSERT_EQ(form->cbNbase.Items.Count(), 3);
  EXPECT_EQ(form->cbNbase.Items[0], "なし");
  EXPECT_EQ(form->cbNbase.Items[2], "F2");
  EXPECT_EQ(form->Lists.CurFloor, 1);
  driver.Click(form->bbDown);  // from floor 1: the top floor
  EXPECT_EQ(form->Lists.CurFloor, 5);
  EXPECT_FALSE(form->cbNbase.Enabled());
  // The floor combo runs from the top down: with five floors the item is 5 minus the floor, so
  // floor 5 is item 0 and floor 1 is item 4.
  EXPECT_EQ(form->cbLstFloor.ItemIndex(), 0);
  driver.Click(form->btUp);  // from the top floor: floor 1
  EXPECT_EQ(form->Lists.CurFloor, 1);
  EXPECT_TRUE(form->cbNbase.Enabled());
  EXPECT_EQ(form->cbLstFloor.ItemIndex(), 4);
}

TEST_F(ListMenuLifeTest, FloorChoiceAndFunctionKeys) {
  SaveColumns(2, {Named<TColumnLstRec>("C1")});
  Open(kListColumn);
  EXPECT_EQ(form->Lists.CurFloor, 2);
  // The column page refuses floor 1, and the combo must return to item 3, which is floor 2.
  driver.Answer(ui::mrOk, "柱では基礎階は設定できません");
  driver.ChooseItem(form->cbLstFloor, 4);  // floor 1
  EXPECT_EQ(form->Lists.CurFloor, 2);
  EXPECT_EQ(form->cbLstFloor.ItemIndex(), 3);
  driver.PressKey(form->cbLstName, ui::VK_F6);
  EXPECT_EQ(form->Lists.CurFloor, 3);
  driver.PressKey(form->cbLstName, ui::VK_F5);
  EXPECT_EQ(form->Lists.CurFloor, 2);
  driver.PressKey(form->cbLstName, ui::VK_F5);  // from floor 2 the column page goes to the top
  EXPECT_EQ(form->Lists.CurFloor, 5);
  driver.PressKey(form->cbLstName, ui::VK_F3);
  EXPECT_TRUE(dynamic_cast<ui::TWinControl*>(form->ControlNamed("edHoopKei1"))->Focused());
}

TEST_F(ListMenuLifeTest, ClosingSavesAndBringsThePedestalsInStep) {
  SaveColumns(2, {Named<TColumnLstRec>("C1")});
  files.SaveMemberLists(kListPedestal);  // an empty pedestal file exists
  Open(kListColumn);
  form->Lists.EntryIndex = 0;
  form->ShowEntry(true);
  form->Lists.ColumnBuf.SizeX = 0.6f;
  driver.Click(form->bbFore);  // stores C1, on to the new entry
  // Stores a second column without going through the controls: the buffer is emptied, then written
  // to index 1 of floor 2 as C2.
  form->Lists.ClearListEntry();
  ASSERT_TRUE(form->Lists.StoreListEntry(1, 2, "C2", *form));
  form->Close();
  driver.ProcessEvents();
  EXPECT_EQ(ListPageKind, kListColumn);
  // Reads the files back into fresh lists, so the checks see what closing wrote and not what the
  // window still holds in memory.
  TMemberLists read;
  read.WorkDir = dir.path();
  read.FloorCount = 5;
  read.BasementCount = 1;
  read.LoadMemberLists(kListColumn);
  read.LoadMemberLists(kListPedestal);
  ASSERT_EQ(read.ColumnLists[2].size(), 2u);
  EXPECT_FLOAT_EQ(read.ColumnLists[2][0].SizeX, 0.6f);
  ASSERT_EQ(read.PedestalLists[2].size(), 2u);  // one pedestal per column
  EXPECT_EQ(read.PedestalLists[2][0].Name, "C1");
  EXPECT_EQ(read.PedestalLists[2][1].Name, "C2");
  EXPECT_EQ(read.PedestalLists[2][1].TopLevel, 9999.0f);
}

}  // namespace
}  // namespace vorn
