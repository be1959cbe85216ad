/*
 * Exercises the commands that act on a whole entry: naming, copying, registering, erasing and
 * re-initialising, along with the option controls and picture repaints. Lists are saved to the
 * project, then Open loads them into the window. ShowEntry brings an entry into the edit buffers,
 * controls change those buffers, and a name typed with Enter or the next button stores them in the
 * list. Except on the pedestal page, the window opens on the blank entry whose index equals the
 * count. Answers to message boxes are set before the action that raises them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "lists/list_test_support.h"
#include "lists/list_window_fixture.h"
#include "lists/window/list_pictures.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
using test::Named;

// Five floors, one basement (pedestals on floors 2 and 3).
class EntryCommandsTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    BuildProject(1, 3);
    BarNames[1] = "D10";
  }
  // WallTypeMode is shared by the whole program and one test turns it on, so it is put back for
  // the tests that follow.
  void TearDown() override { WallTypeMode = 0; }
  // Types a name into the combo over what it shows and presses Enter.
  void EnterName(const std::string& text) {
    // The click has to come before the clearing, because entering the combo puts the name prefix
    // back. With an empty text nothing is typed, and Enter then acts on an empty box.
    driver.Click(form->cbLstName);
    form->cbLstName.SetText("");
    if (!text.empty()) driver.Type(form->cbLstName, text);
    driver.PressKey(form->cbLstName, ui::VK_RETURN);
  }
  // Besides a name, the text can be "=", which copies the entry just before the current one.
  void EnterCopy(const std::string& text) {
    driver.Click(form->cbCopy);
    form->cbCopy.SetText("");
    driver.Type(form->cbCopy, text);
    driver.PressKey(form->cbCopy, ui::VK_RETURN);
  }
};

TEST_F(EntryCommandsTest, GirderNamesByFloor) {
  TGirderLstRec g2 = Named<TGirderLstRec>("FG2");
  g2.StrShape = 3;
  files.GirderLists[1] = {Named<TGirderLstRec>("FG1"), g2};
  // The strip-footing records run parallel to the girders by floor and index, so they are sized to
  // match before saving.
  files.NunoLists[1].resize(2);
  files.GirderLists[2] = {Named<TGirderLstRec>("G5")};
  files.NunoLists[2].resize(1);
  files.SaveMemberLists(kListGirder);
  files.FootingList = {Named<TFootingLstRec>("F1")};
  files.SaveMemberLists(kListFooting);
  // Set before Open, so the window comes up with the strip-footing choice.
  WallTypeMode = 1;  // the strip-footing choice is offered
  Open(kListGirder);
  ASSERT_EQ(form->Lists.EntryIndex, 2);

  // A name of blanks only is emptied and registers nothing.
  EnterName("   ");
  EXPECT_EQ(form->cbLstName.Text(), "");
  EXPECT_EQ(Count(), 2);
  // Names must be unique within a floor. A duplicate falls back to the floor's prefix, while G5 is
  // accepted below because it exists on another floor only.
  EnterName("FG1");  // another entry's name on this floor
  EXPECT_EQ(form->cbLstName.Text(), "FG");
  EXPECT_EQ(Count(), 2);
  EnterName("G5");  // used on floor 2 only
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(form->Lists.GirderLists[1][2].StrShape, 3);  // the new entry takes the STR shape before it
  EXPECT_EQ(form->Lists.NunoLists[1][2].StripFootingName, "なし");
  EXPECT_TRUE(form->cbCopy.Focused());

  // The own name of a registered entry re-stores it and keeps its choices.
  ShowEntry(0);
  // Both values are set only in the buffers, so finding them in the lists proves that Enter stored
  // them rather than resetting them as for a new entry.
  form->Lists.GirderBuf.StrShape = 1;
  form->Lists.NunoBuf.StripFootingName = "F1";
  EnterName("FG1");
  EXPECT_EQ(form->Lists.GirderLists[1][0].StrShape, 1);
  EXPECT_EQ(form->Lists.NunoLists[1][0].StripFootingName, "F1");
  // F9 is not a registered footing. Picking item 1 of the combo replaces it with F1.
  form->Lists.NunoBuf.StripFootingName = "F9";
  driver.ChooseItem(form->cbNbase, 1);
  EXPECT_EQ(form->Lists.NunoBuf.StripFootingName, "F1");
}

TEST_F(EntryCommandsTest, ColumnNameEntryKeepsARegisteredEntrysShapes) {
  TColumnLstRec c1 = Named<TColumnLstRec>("C1");
  // The two columns get different shapes and ranges, so a value wrongly taken over from the entry
  // before would show: C2 must stay 202 and 100, not turn into 305 and 102.
  c1.HoopShape = 305;
  c1.CHoopOuterBar.Times = 102;
  TColumnLstRec c2 = Named<TColumnLstRec>("C2");
  c2.HoopShape = 202;
  c2.CHoopOuterBar.Times = 100;
  SaveColumns(2, {c1, c2});
  TColumnLstRec old = Named<TColumnLstRec>("C7");
  old.HoopShape = 1;
  SaveColumns(3, {old});
  Open(kListColumn);
  ASSERT_FALSE(form->cbCBEqual.Checked());
  driver.Click(form->cbCBEqual);
  EXPECT_EQ(form->Lists.PedestalLinked, 1);
  ShowEntry(1);
  EnterName("C2");
  EXPECT_EQ(form->Lists.ColumnLists[2][1].HoopShape, 202);  // not C1's 305
  EXPECT_EQ(form->Lists.ColumnLists[2][1].CHoopOuterBar.Times, 100);
  ShowEntry(2);  // the new blank entry follows the one before it
  EnterName("C3");
  ASSERT_EQ(Count(), 3);
  // C3 is new, so it takes the shape of C2, the entry just before it, not of the floor's first
  // column.
  EXPECT_EQ(form->Lists.ColumnLists[2][2].HoopShape, 202);

  driver.Click(form->btUp);  // floor 3: its first column holds the older code 1
  ShowEntry(0);
  // C7 is first on its floor, so no earlier entry can supply a shape. Its old code 1 is converted
  // and stored as 201, in step with what the two groups show.
  EnterName("C7");
  EXPECT_EQ(form->rgCHoop.Items[form->rgCHoop.ItemIndex()], "ｽﾊﾟｲﾗﾙ");
  EXPECT_EQ(form->rgGHoop.Items[form->rgGHoop.ItemIndex()], "標準");
  EXPECT_EQ(form->Lists.ColumnLists[3][0].HoopShape, 201);
}

TEST_F(EntryCommandsTest, VoidSlabNameAndCopies) {
  TSlabLstRec s1 = Named<TSlabLstRec>("S1");
  s1.Thickness = 0.18f;
  s1.AddPart.ConFormula[0] = "A*2";
  files.SlabList = {s1};
  // The void records parallel the slabs by index; one slab needs one record, even a blank one.
  files.SlabVoidList.resize(1);
  files.SaveMemberLists(kListSlab);
  Open(kListSlab);
  EnterName("S2");
  ASSERT_EQ(form->Lists.EntryIndex, 1);
  // In the edit mode only the additional part comes over.
  form->AddEditMode = 1;
  driver.Answer(ui::mrNo, "追加部のみのコピー");
  EnterCopy("=");
  // The thickness tells the two kinds of copy apart: it is still 0 here, and 0.18 after the full
  // copy below.
  EXPECT_EQ(form->Lists.SlabList[1].AddPart.ConFormula[0], "A*2");
  EXPECT_FLOAT_EQ(form->Lists.SlabList[1].Thickness, 0.0f);
  form->AddEditMode = 0;
  // Answering No leaves out only the openings. The thickness is copied all the same, and the entry
  // keeps its own name S2.
  driver.Answer(ui::mrNo, "開口部もコピーしますか？");
  EnterCopy("S1");
  EXPECT_FLOAT_EQ(form->Lists.SlabList[1].Thickness, 0.18f);
  EXPECT_EQ(form->Lists.SlabList[1].Name, "S2");
  EXPECT_TRUE(form->btNext.Focused());

  ShowEntry(0);
  // For the first entry "=" finds no source, so the box says that the name is not registered and
  // the copy field is emptied.
  driver.Answer(ui::mrOk, "該当する名称が登録されていません");
  EnterCopy("=");  // nothing before the first entry
  EXPECT_EQ(form->cbCopy.Text(), "");

  ShowEntry(2);
  // Case does not matter: a lower-case vs still makes the entry a void slab, with both the caption
  // and the flag set.
  EnterName("vs1");
  EXPECT_EQ(form->edSection.Text(), "ﾎﾞｲﾄﾞスラブ");
  EXPECT_EQ(form->Lists.SlabVoidList[2].Flag0, 1);
}

TEST_F(EntryCommandsTest, NextEraseAndReInput) {
  files.WallList = {Named<TWallLstRec>("W1"), Named<TWallLstRec>("W2"), Named<TWallLstRec>("W3")};
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  driver.PressKey(form->cbLstName, ui::VK_F2);  // the blank entry: only the prefix
  EXPECT_EQ(form->Lists.EntryIndex, 3);
  EXPECT_EQ(form->cbLstName.Text(), "W");
  EXPECT_EQ(Count(), 3);

  ShowEntry(1);
  // The button needs the focus, and the pending events handled, before the key is sent to it.
  // Enter then registers W2 and moves on to W3.
  form->btNext.SetFocus();
  driver.ProcessEvents();
  driver.PressKey(form->btNext, ui::VK_RETURN);
  EXPECT_EQ(form->Lists.EntryIndex, 2);
  EXPECT_EQ(form->cbLstName.Text(), "W3");

  driver.Answer(ui::mrOk, "壁      ( W3 ) を抹消します");  // the tab caption, blanks and all
  driver.Click(form->bnErase);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(form->Lists.EntryIndex, 1);  // the new last entry
  EXPECT_EQ(form->cbLstName.Text(), "W2");
  // Cancelling leaves the list as it is, still two entries.
  driver.Answer(ui::mrCancel);
  driver.Click(form->bnErase);
  EXPECT_EQ(Count(), 2);

  // The thickness is changed in the buffer only. Cancel must keep this unsaved 0.3; OK must clear
  // the values and store the entry at once under its old name.
  form->Lists.WallBuf.ThickTop = 0.3f;
  driver.Answer(ui::mrCancel, "の値を初期化します");
  driver.Click(form->bnReInput);
  EXPECT_FLOAT_EQ(form->Lists.WallBuf.ThickTop, 0.3f);
  driver.Answer(ui::mrOk, "( W2 ) の値を初期化します");
  driver.Click(form->bnReInput);
  EXPECT_FLOAT_EQ(form->Lists.WallList[1].ThickTop, 0.0f);
  EXPECT_EQ(form->Lists.WallList[1].Name, "W2");
  // A re-initialised wall has one layer, not zero.
  EXPECT_EQ(form->Lists.WallBuf.Layers, 1);

  // The window's own list is cut to one wall, so the next erase removes the last entry. The index
  // then goes to 0, the blank entry, and a further erase only reports that there is no data.
  form->Lists.WallList = {Named<TWallLstRec>("W1")};
  ShowEntry(0);
  driver.Answer(ui::mrOk, "を抹消します");
  driver.Click(form->bnErase);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(form->Lists.EntryIndex, 0);
  driver.Answer(ui::mrOk, "登録データがありません");
  driver.Click(form->bnErase);
}

TEST_F(EntryCommandsTest, RegisteringTheBlankEntryWithoutANameSaysSo) {
  files.WallList = {Named<TWallLstRec>("W1")};
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  ASSERT_EQ(form->Lists.EntryIndex, 1);
  // An emptied name, then 登録/次へ by click and by F2.
  form->cbLstName.SetText("");
  driver.Answer(ui::mrOk, "名称を登録してください");
  driver.Click(form->btNext);
  // The driver's list of boxes grows over the whole test, so the counts that follow are running
  // totals: one here, two after F2, and still two at the end.
  EXPECT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(form->Lists.EntryIndex, 1);
  driver.Click(form->cbLstName);  // entering it puts the prefix back: the user deletes it
  form->cbLstName.SetText("");
  driver.Answer(ui::mrOk, "名称を登録してください");
  driver.PressKey(form->cbLstName, ui::VK_F2);
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(form->cbLstName.Text(), "W") << "then the prefix, as after any F2";
  // A name the box shows, neither typed nor entered, registers nothing.
  form->cbLstName.SetText("W9");
  driver.Click(form->btNext);
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(form->Lists.EntryIndex, 1);
}

TEST_F(EntryCommandsTest, PedestalPageCommands) {
  TColumnLstRec c1 = Named<TColumnLstRec>("C1");
  c1.SizeX = 0.8f;
  SaveColumns(2, {c1, Named<TColumnLstRec>("C2")});
  TBColumnLstRec p1 = Named<TBColumnLstRec>("C1");
  p1.TopLevel = 9999.0f;
  p1.MainBarRise = 9999.0f;
  TBColumnLstRec p2 = p1;
  p2.Name = "C2";
  SavePedestals(2, {p1, p2});
  Open(kListPedestal);
  // The page opens on the last pedestal, index 1 of two, because it has no blank entry after it.
  // Pedestals belong to columns, so they cannot be erased, renamed or added here.
  ASSERT_EQ(form->Lists.EntryIndex, 1);
  EXPECT_FALSE(form->bnErase.Enabled());
  EnterName("C9");  // no renaming
  EXPECT_EQ(form->cbLstName.Text(), "C2");
  EXPECT_EQ(form->Lists.PedestalLists[2][1].Name, "C2");
  // On the last pedestal the next button still registers, then says that it can go no further and
  // stays on index 1.
  driver.Answer(ui::mrOk, "登録しました。基礎柱の入力はこれ以上先に進めません");
  driver.Click(form->btNext);
  EXPECT_EQ(form->Lists.EntryIndex, 1);

  // The main-bar rise: up to the top, then refused when negative.
  driver.ClickItem(Group("rgMainBarH"), 0);
  EXPECT_EQ(form->Lists.PedestalBuf.MainBarRise, 9999.0f);
  driver.Click(Edit("edMainBarH"));
  Edit("edMainBarH").SelectAll();
  driver.Type(Edit("edMainBarH"), "0.4");
  driver.Click(form->cbCopy);  // leaving takes what was typed as Enter does, whatever the group shows
  EXPECT_FLOAT_EQ(form->Lists.PedestalBuf.MainBarRise, 0.4f);
  // Going through item 1 first makes picking item 0 a real change, whichever item the group shows
  // after the typed value.
  driver.ClickItem(Group("rgMainBarH"), 1);
  driver.ClickItem(Group("rgMainBarH"), 0);
  EXPECT_EQ(form->Lists.PedestalBuf.MainBarRise, 9999.0f);
  driver.Click(Edit("edMainBarH"));
  Edit("edMainBarH").SelectAll();
  driver.Type(Edit("edMainBarH"), "-1");
  // A negative value is refused: the box goes to 0 and the record keeps 9999.
  driver.Answer(ui::mrOk, "マイナス値は入力できません！");
  driver.PressKey(Edit("edMainBarH"), ui::VK_RETURN);
  EXPECT_EQ(Edit("edMainBarH").Text(), "0");
  EXPECT_EQ(form->Lists.PedestalBuf.MainBarRise, 9999.0f);
  Edit("edMainBarH").SetText("0.25");
  driver.PressKey(Edit("edMainBarH"), ui::VK_RETURN);
  EXPECT_FLOAT_EQ(form->Lists.PedestalBuf.MainBarRise, 0.25f);
  // Enter rewrites an accepted number with three decimals and moves the focus on to the next
  // button.
  EXPECT_EQ(Edit("edMainBarH").Text(), "0.250");
  EXPECT_TRUE(form->btNext.Focused());

  // The top for every pedestal of the floor.
  driver.ClickItem(Group("RadioGroup1"), 1);
  Edit("Edit2").SetText("0.6");
  driver.Answer(ui::mrCancel, "この階のすべての基礎柱の天端は、ＳＬから0.6mの位置としてよろしいですか？");
  // The click takes Edit2 into the current buffer even when the question is cancelled. Only the
  // spread to the floor's other pedestals waits for OK: entry 0 stays at 9999 now and becomes 0.6
  // after the second click.
  driver.Click(Control("Panel49"));
  EXPECT_FLOAT_EQ(form->Lists.PedestalBuf.TopLevel, 0.6f);
  EXPECT_EQ(form->Lists.PedestalLists[2][0].TopLevel, 9999.0f);
  driver.Answer(ui::mrOk, "ＳＬから0.6m");
  driver.Click(Control("Panel49"));
  EXPECT_FLOAT_EQ(form->Lists.PedestalLists[2][0].TopLevel, 0.6f);
  EXPECT_FLOAT_EQ(form->Lists.PedestalLists[2][1].TopLevel, 0.6f);

  // 柱と同じ: the column's values, the top back to not set.
  driver.Answer(ui::mrOk, "基礎柱C2に柱と同じデータを設定してよろしいですか？");
  // The top is the pedestal's own value, so taking over the column's data resets the 0.6 to 9999.
  driver.Click(form->btnBColumn);
  EXPECT_EQ(form->Lists.PedestalLists[2][1].TopLevel, 9999.0f);

  // The F5 and F6 marks of the name bar are the page set-up's (13 pixels wide).
  for (const std::string& problem : ui::testing::UiDriver::LayoutProblems(*form))
    if (problem.find("Label36") == std::string::npos && problem.find("Label37") == std::string::npos)
      ADD_FAILURE() << problem;
  Screenshot("list_menu_pedestal_page.png");
}

TEST_F(EntryCommandsTest, AnEmptyCopyFloorSaysSo) {
  SaveColumns(2, {Named<TColumnLstRec>("C1")});
  Open(kListColumn);
  driver.Click(form->cbCopy);
  driver.Answer(ui::mrOk, "この階には登録データがありません");
  // The chosen floor 5 is kept although it has no entries, and the focus still goes on to the copy
  // name.
  driver.ChooseItem(form->cbCopyFl, 0);  // the top floor
  EXPECT_EQ(form->Lists.CopyFloor, 5);
  EXPECT_TRUE(form->cbCopy.Focused());
}

// The pictures' calls, in order.
class RecordingPictures : public TListPictures {
 public:
  void FootingPic_Setup(const TMemberLists&) override { calls.push_back("FootingSetup"); }
  void ColumnPic_Setup(const TMemberLists&) override { calls.push_back("ColumnSetup"); }
  void GirderPic_Setup(const TMemberLists&) override { calls.push_back("GirderSetup"); }
  void FootingPic_Paint2(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("Footing2"); }
  void FootingPic_Paint3(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("Footing3"); }
  void ColumnPic_Paint2(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("Column2"); }
  void ColumnPic_Paint3(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("Column3"); }
  void GirderPic_PaintA(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("GirderA"); }
  void GirderPic_PaintB(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("GirderB"); }
  void GirderPic_PaintC(gfx::TCanvas&, int, int, gfx::TColor) override { calls.push_back("GirderC"); }
  std::vector<std::string> calls;
};

TEST_F(EntryCommandsTest, OptionsStoreTheirFieldsAndPicturesRedrawWhenStale) {
  RecordingPictures pictures;
  InstallListPictures(&pictures);
  files.GirderLists[1] = {Named<TGirderLstRec>("FG1")};
  files.NunoLists[1].resize(1);
  files.SaveMemberLists(kListGirder);
  Open(kListGirder);
  ShowEntry(0);
  // The pictures in view (below the fold of a laptop's screen).
  driver.MouseMove(form->pbPic3, 2, form->pbPic3.Height() - 2);
  // Pending: the first paint of each box sets the pictures up; paints after
  // that (the boxes a repaint brings along) only draw.
  pictures.calls.clear();
  form->RedrawPictures(true);
  for (ui::TPaintBox* box : {&form->pbPic1, &form->pbPic2, &form->pbPic3}) box->Repaint();
  // Three set-ups, one for each box, with picture A drawn once before the first set-up and once
  // after it.
  const std::vector<std::string> first = {"GirderA", "GirderSetup", "GirderA", "GirderSetup",
                                          "GirderB", "GirderSetup", "GirderC"};
  // Guards the next line, which takes the first seven calls and would run past the end of a
  // shorter list.
  ASSERT_GE(pictures.calls.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(pictures.calls.begin(), pictures.calls.begin() + static_cast<std::ptrdiff_t>(first.size())), first);
  // Counted over the whole log, so paints after the first seven calls cannot have set anything up
  // again.
  EXPECT_EQ(std::count(pictures.calls.begin(), pictures.calls.end(), "GirderSetup"), 3);
  EXPECT_EQ(form->PictureStale, 0);
  // Nothing pending: each box draws its picture again from the last set-up.
  pictures.calls.clear();
  for (ui::TPaintBox* box : {&form->pbPic1, &form->pbPic2, &form->pbPic3}) box->Repaint();
  EXPECT_EQ(pictures.calls, std::vector<std::string>({"GirderA", "GirderB", "GirderC"}));
  EXPECT_EQ(form->PictureStale, 0);
  // The recorder is a local of this test while the window lives on in the fixture, so the pointer
  // is withdrawn before further repaints can use it.
  InstallListPictures(nullptr);

  driver.ClickItem(form->rgStr, 2);
  EXPECT_EQ(form->Lists.GirderBuf.StrShape, 2);
  // The stored kind is the item index plus one: item 6 gives 7.
  driver.ChooseItem(form->cbBelow, 6);
  EXPECT_EQ(form->Lists.GirderBuf.BelowKind, 7.0f);

  // The table is shared, so it is emptied first. Items count from 1 into Names: 1 is 砕石 and 2 is
  // 捨コン. The 11 has no name and is skipped without ending the list, so the line reads
  // 砕石0.060m;捨コン0.050m;.
  RangeBelow = {};
  RangeBelow.Names[0] = "砕石";
  RangeBelow.Names[1] = "捨コン";
  RangeBelow.Parts[0].Items[0] = 1;
  RangeBelow.Parts[0].Thickness[0] = 0.06f;
  RangeBelow.Parts[0].Items[1] = 11;  // no such item
  RangeBelow.Parts[0].Items[2] = 2;
  RangeBelow.Parts[0].Thickness[2] = 0.05f;
  std::string expected = "「入力初期値設定」で作成されたものから選びます\r\n\r\n基礎下・・・・砕石0.060m;捨コン0.050m;\r\n";
  for (const char* label : {"梁下・・・・・", "耐圧版下・・・", "スラブ下・・・", "壁下・・・・・", "他１・・・・",
                            "他２・・・・", "他３・・・・", "他４・・・・", "他５・・・・", "他６・・・・",
                            "他７・・・・", "他８・・・・", "他９・・・・", "他10・・・・"})
    expected += std::string(label) + "\r\n";
  expected += "\r\n\r\n名称に関係なく他の部位のものも選択できます。";
  driver.Answer(ui::mrOk);
  driver.Click(Control("Button23"));
  // Stops the test here if no box came up, since back() on an empty list is undefined.
  ASSERT_FALSE(driver.Boxes().empty());
  EXPECT_EQ(driver.Boxes().back().Text, expected);
}

TEST_F(EntryCommandsTest, ShapeButtonsLayersBendsAndMesh) {
  files.FootingList = {Named<TFootingLstRec>("F1")};
  files.SaveMemberLists(kListFooting);
  files.WallList = {Named<TWallLstRec>("W1")};
  files.SaveMemberLists(kListWall);
  files.RPlateList = {Named<TSlabLstRec>("FS1")};
  files.RPlateVoidList.resize(1);
  files.SaveMemberLists(kListRPlate);
  Open(kListFooting);
  ShowEntry(0);
  // The shape buttons act as one group: pressing this one stores 4 and shows it down, with BitBtn5
  // up.
  driver.Click(Control("BitBtn8"));
  EXPECT_EQ(form->Lists.FootingBuf.Shape, 4);
  EXPECT_TRUE(dynamic_cast<ui::TSpeedButton&>(Control("BitBtn8")).Down());
  EXPECT_FALSE(dynamic_cast<ui::TSpeedButton&>(Control("BitBtn5")).Down());

  // Page indexes start at 0 and list kinds at 1, hence the minus one. OnChange is called by hand,
  // so that the window switches to the page's list before ShowEntry.
  form->pcListControl.SetActivePageIndex(kListWall - 1);
  form->pcListControl.OnChange(&form->pcListControl);
  ShowEntry(0);
  // The layers are the item index plus one, so item 1 means two.
  driver.ClickItem(form->rgWall, 1);
  EXPECT_EQ(form->Lists.WallBuf.Layers, 2);

  form->pcListControl.SetActivePageIndex(kListRPlate - 1);
  form->pcListControl.OnChange(&form->pcListControl);
  ShowEntry(0);
  // Each check box must write its own field only; BendShort, which was not clicked, has to stay 0.
  driver.Click(Control("chkBendL2R"));
  driver.Click(Control("chkMochiR"));
  EXPECT_EQ(form->Lists.RPlateBuf.BendLongRev, 1);
  EXPECT_EQ(form->Lists.RPlateBuf.Mochi, 1);
  EXPECT_EQ(form->Lists.RPlateBuf.BendShort, 0);
}

}  // namespace
}  // namespace vorn
