#include <gtest/gtest.h>

#include <memory>

#include "lists/list_window_fixture.h"
#include "lists/window/member_overview_opener.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_file_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

TWallLstRec Wall(const char* name, std::uint8_t layers) {
  TWallLstRec w{};
  w.Name = name;
  w.Layers = layers;
  return w;
}

// A project of five floors with three walls W0, W1, W2 (ダブル only W1).
class ListMenuFocusTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    BuildProject(1, 3);
    Bukken.Build = "試験物件";
    files.WallList = {Wall("W0", 1), Wall("W1", 2), Wall("W2", 1)};
    files.SaveMemberLists(kListWall);
  }
  void TearDown() override { MemberOverviewOpener = nullptr; }
};

TEST_F(ListMenuFocusTest, PickingANameShowsThatEntryAfterStoringTheOneShown) {
  Open(kListWall);
  driver.Click(form->bbBack);  // W2
  ASSERT_EQ(form->cbLstName.Text(), "W2");
  form->Lists.WallBuf.ThickTop = 0.2f;
  driver.ChooseItem(form->cbLstName, 1);  // the list holds the floor's names in order
  EXPECT_EQ(form->Lists.EntryIndex, 1);
  EXPECT_EQ(form->cbLstName.Text(), "W1");
  EXPECT_EQ(form->edNumber.Text(), "No2");
  EXPECT_EQ(form->rgWall.ItemIndex(), 1);
  EXPECT_FLOAT_EQ(form->Lists.WallList[2].ThickTop, 0.2f);  // W2 was stored first
  EXPECT_EQ(form->NameDropped, 0);
  // A change that follows no drop-down is no pick.
  form->cbLstName.SetText("W0");
  EXPECT_EQ(form->Lists.EntryIndex, 1);
}

TEST_F(ListMenuFocusTest, ConcreteKindsAndSpecificationSymbolsComeFromTheSpecificationFiles) {
  Open(kListWall);  // no specification files: only the specification's kind, no symbols
  ASSERT_EQ(form->cbConcrete.Items.Count(), 1);
  EXPECT_EQ(form->cbConcrete.Items[0], "0(*).仕様書");
  EXPECT_EQ(form->SpecSymbols[0][0], "");
  form->Close();

  auto types = std::make_unique<TShiyoTypeRec>();
  types->ConTypeNames[0] = "Fc21";
  types->ConTypeNames[1] = "Fc24";
  types->ConTypeNames[3] = "Fc30";  // behind an empty name: not offered
  platform::fs::WriteBlockFile(platform::fs::JoinPath(dir.path(), kShiyoTypeFile), *types);
  auto kikaku = std::make_unique<TShiyoKikakuFile>();
  kikaku->SpecBlocks[0].Symbols[0].Symbol = "SD";
  kikaku->SpecBlocks[4].Symbols[9].Symbol = "K";
  // Only the program folder has the table: its symbols are taken.
  platform::fs::WriteBlockFile(platform::fs::JoinPath(platform::fs::DataFolder(), kShiyoKikakuFile), *kikaku);
  Open(kListWall);
  ASSERT_EQ(form->cbConcrete.Items.Count(), 3);
  EXPECT_EQ(form->cbConcrete.Items[1], "1.Fc21");
  EXPECT_EQ(form->cbConcrete.Items[2], "2.Fc24");
  EXPECT_EQ(form->SpecSymbols[0][0], "SD");
  EXPECT_EQ(form->SpecSymbols[4][9], "K");
  form->Close();

  // The project's own table goes first; a damaged one gives no symbols.
  platform::fs::WriteBareFile<char>(platform::fs::JoinPath(dir.path(), kShiyoKikakuFile), {'x'});
  Open(kListWall);
  EXPECT_EQ(form->SpecSymbols[0][0], "");
}

TEST_F(ListMenuFocusTest, OverviewButtonSavesOpensTheOverviewAndShowsItsLastKind) {
  Open(kListWall);
  EXPECT_FALSE(form->btSecLst.Enabled());  // no overview installed
  form->Close();

  std::int32_t pageKindSeen = 0;
  std::size_t wallsOnDisk = 0;
  MemberOverviewOpener = [&](TListMenu& owner) {
    pageKindSeen = ListPageKind;
    TMemberLists read;
    read.WorkDir = owner.Lists.WorkDir;
    read.LoadMemberLists(kListWall);
    wallsOnDisk = read.WallList.size();
    return kListFooting;
  };
  Open(kListWall);
  ASSERT_TRUE(form->btSecLst.Enabled());
  driver.Click(form->bbBack);
  form->Lists.WallBuf.ThickTop = 0.3f;
  driver.Click(form->btSecLst);
  EXPECT_EQ(pageKindSeen, kListWall);
  EXPECT_EQ(wallsOnDisk, 3u);
  EXPECT_EQ(form->ListKind, kListFooting);
  EXPECT_EQ(form->pcListControl.ActivePage(), &form->tsFooting);
  EXPECT_EQ(form->edNumber.Text(), "No1");
  TMemberLists read;
  read.WorkDir = dir.path();
  read.LoadMemberLists(kListWall);
  EXPECT_FLOAT_EQ(read.WallList[2].ThickTop, 0.3f);  // the entry was stored and saved before
}

TEST_F(ListMenuFocusTest, FocusLeavingThePagesSavesAndComingBackStartsANewEntry) {
  Open(kListWall);
  // A control of the form outside the pages.
  ui::TEdit outside{form.get()};
  outside.SetAlign(ui::alBottom);
  outside.SetHeight(24);
  form->Realign();
  driver.ProcessEvents();
  driver.Click(form->bbBack);
  driver.Click(form->bbBack);  // W1
  form->Lists.WallList[1].ThickTop = 0.4f;
  driver.Click(outside);
  TMemberLists read;
  read.WorkDir = dir.path();
  read.LoadMemberLists(kListWall);
  EXPECT_FLOAT_EQ(read.WallList[1].ThickTop, 0.4f);
  EXPECT_EQ(form->Lists.EntryIndex, 1);  // leaving moves nothing
  driver.Click(form->cbLstName);
  EXPECT_EQ(form->Lists.EntryIndex, 3);  // the new blank entry
  EXPECT_EQ(form->edNumber.Text(), "No4");
}

TEST_F(ListMenuFocusTest, EnterNeverReachesAControlAsACharacter) {
  Open(kListWall);
  driver.Click(form->edSection);
  form->edSection.SetText("ab");
  driver.PressKey(form->edSection, ui::VK_RETURN);
  EXPECT_EQ(form->edSection.Text(), "ab");
  EXPECT_TRUE(form->edSection.Focused());
  char enter = '\r';
  form->FormKeyPress(enter);
  EXPECT_EQ(enter, 0);
}

}  // namespace
}  // namespace vorn
