#include "lists/list_entry_access.h"

#include <gtest/gtest.h>

#include "recording_list_view.h"

namespace vorn {
namespace {

using test::Named;
using test::RecordingListView;

TEST(FillListNameCombo, PresetsThePrefixOfTheLastNameOrThePageDefault) {
  struct Case {
    std::int32_t kind;
    std::int32_t floor;
    const char* lastName;  // nullptr: the page is empty
    const char* prefix;
  };
  const Case cases[] = {
      {kListFooting, 1, nullptr, "F"},   {kListColumn, 2, nullptr, "C"}, {kListGirder, 1, nullptr, "FG"},
      {kListGirder, 2, nullptr, "G"},    {kListRPlate, 1, nullptr, "FS"}, {kListSlab, 1, nullptr, "S"},
      {kListWall, 1, nullptr, "W"},      {kListPedestal, 2, nullptr, "C"}, {kListVoid, 2, nullptr, ""},
      {kListGirder, 2, "G12", "G"},      {kListGirder, 2, "FG1A", "FG"},   {kListWall, 1, "WA", "WA"},
      {kListGirder, 2, "3G", "G"},       // a digit first leaves nothing: the default
      {kListSlab, 1, "S.5", "S"},        // a point ends the prefix too
  };
  for (const Case& c : cases) {
    TMemberLists m;
    m.FloorCount = 5;
    m.ListKind = c.kind;
    m.CurFloor = c.floor;
    if (c.lastName != nullptr) {
      m.WallList = {Named<TWallLstRec>("W1"), Named<TWallLstRec>(c.lastName)};
      m.GirderLists[2] = {Named<TGirderLstRec>(c.lastName)};
      m.SlabList = {Named<TSlabLstRec>(c.lastName)};
    }
    m.EntryIndex = m.CountListEntries(c.kind);
    RecordingListView view;
    FillListNameCombo(m, view);
    EXPECT_EQ(view.texts["cbLstName"], c.prefix) << c.kind << " " << (c.lastName ? c.lastName : "-");
    EXPECT_EQ(view.focus, "cbLstName");
    EXPECT_EQ(view.selection["cbLstName"], std::make_pair(static_cast<std::int32_t>(std::strlen(c.prefix)), 0));
  }
}

TEST(FillListNameCombo, ListsTheNamesAndKeepsTheTextOfARegisteredEntry) {
  TMemberLists m;
  m.ListKind = kListWall;
  m.WallList = {Named<TWallLstRec>("W1"), Named<TWallLstRec>("W2")};
  m.EntryIndex = 0;
  RecordingListView view;
  FillListNameCombo(m, view);
  EXPECT_EQ(view.items["cbLstName"], (std::vector<std::string>{"W1", "W2"}));
  EXPECT_EQ(view.texts.count("cbLstName"), 0u);
  EXPECT_TRUE(view.focus.empty());
}

TEST(ListEntryAccess, StoreLoadAndDeleteKeepTheCompanionsAligned) {
  TMemberLists m;
  test::ScriptedDialog dialog;
  m.FloorCount = 3;
  m.CurFloor = 2;
  m.ListKind = kListColumn;
  for (const char* name : {"C1", "C2", "C3"}) {
    m.EntryIndex = m.CountListEntries(kListColumn);
    m.ClearListEntry();
    m.ColumnHoopBuf.Lines[0].Dia = name[1] - '0';
    m.ColumnAddBuf.MainBarD.Dia1 = name[1] - '0';
    ASSERT_TRUE(m.StoreListEntry(m.EntryIndex, 2, name, dialog));
  }
  ASSERT_EQ(m.ColumnLists[2].size(), 3u);
  ASSERT_EQ(m.ColumnHoopLists[2].size(), 3u);
  ASSERT_EQ(m.ColumnAddLists[2].size(), 3u);

  m.EntryIndex = 1;
  DeleteListEntry(m);
  EXPECT_EQ(m.ColumnBuf.Name, "");  // the working records are cleared
  ASSERT_EQ(m.ColumnLists[2].size(), 2u);
  EXPECT_EQ(m.ColumnHoopLists[2].size(), 2u);
  EXPECT_EQ(m.ColumnAddLists[2].size(), 2u);
  LoadListEntry(m);
  EXPECT_EQ(m.ColumnBuf.Name, "C3");
  EXPECT_EQ(m.ColumnHoopBuf.Lines[0].Dia, 3);
  EXPECT_EQ(m.ColumnAddBuf.MainBarD.Dia1, 3);

  m.EntryIndex = 2;  // the new-entry position: nothing to delete, load clears
  DeleteListEntry(m);
  EXPECT_EQ(m.ColumnLists[2].size(), 2u);
  m.ColumnBuf.SizeX = 1.0f;
  LoadListEntry(m);
  EXPECT_EQ(m.ColumnBuf.SizeX, 0.0f);
}

// A name longer than the 6 bytes an entry keeps was stored cut to a name
// nobody typed ("W123456" as W12345, "W12壁壁" as W12壁), without a word; it
// could even name another entry. It is told and nothing is stored; a name of
// exactly 6 bytes is stored whole.
TEST(StoreListEntry, StoresTheTypedNameWholeAndRefusesALongerOneAloud) {
  struct Case {
    const char* typed;
    const char* stored;  // empty: refused
  };
  const Case cases[] = {
      {"W12345", "W12345"},
      {"W1壁壁", "W1壁壁"},  // exactly 6 bytes
      {"W123456", ""},
      {"W12壁壁", ""},  // 7 bytes
  };
  for (const Case& c : cases) {
    TMemberLists m;
    test::ScriptedDialog dialog;
    m.ListKind = kListWall;
    EXPECT_EQ(m.StoreListEntry(0, 1, c.typed, dialog), *c.stored != '\0') << c.typed;
    if (*c.stored) {
      ASSERT_EQ(m.WallList.size(), 1u) << c.typed;
      EXPECT_EQ(m.WallList[0].Name, c.stored);
      EXPECT_TRUE(dialog.messages.empty()) << c.typed;
    } else {
      EXPECT_TRUE(m.WallList.empty()) << c.typed;
      EXPECT_TRUE(m.WallBuf.Name.empty()) << c.typed;
      EXPECT_EQ(dialog.messages, std::vector<std::string>{"名称は半角６文字（全角３文字）以内で入力して下さい"});
    }
  }
}

TEST(StoreListEntry, RefusedDuplicateStaysRefusedAtTheNextStore) {
  // The name enters the working record only once accepted: a refused name
  // would otherwise let the next store skip the check.
  TMemberLists m;
  test::ScriptedDialog dialog;
  m.ListKind = kListWall;
  m.WallList = {Named<TWallLstRec>("W12345")};
  m.EntryIndex = 1;
  struct Case {
    const char* typed;
    const char* message;
  };
  // The second once named W12345 by its first 6 bytes: it is too long now.
  for (const Case c : {Case{"W12345", "名称を再入力してください（重複）"},
                       Case{"W123456", "名称は半角６文字（全角３文字）以内で入力して下さい"}}) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      dialog.messages.clear();
      EXPECT_FALSE(m.StoreListEntry(1, 1, c.typed, dialog)) << c.typed;
      EXPECT_EQ(dialog.messages, std::vector<std::string>{c.message});
      EXPECT_TRUE(m.WallBuf.Name.empty());
      EXPECT_EQ(m.WallList.size(), 1u);
    }
  }
}

TEST(StoreListEntry, PrefixRefusalIsFollowedByTheRetypeMessage) {
  TMemberLists m;
  test::ScriptedDialog dialog;
  m.ListKind = kListFooting;
  EXPECT_FALSE(m.StoreListEntry(0, 1, "G1", dialog));
  EXPECT_EQ(dialog.messages,
            (std::vector<std::string>{"基礎名は f か F を先頭につけてください", "名称を再入力してください（重複）"}));
  EXPECT_TRUE(m.FootingList.empty());
}

}  // namespace
}  // namespace vorn
