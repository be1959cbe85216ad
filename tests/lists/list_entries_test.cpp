/*
 * Checks the entry operations of TMemberLists in memory: choosing a floor, checking names,
 * clearing, storing and copying entries, and deriving pedestals from columns. A test sets the page
 * state by hand (such as ListKind, CurFloor and EntryIndex), fills the working record of that
 * kind, such as WallBuf, and calls the operation, which moves data between that record and the
 * lists. Companion lists, such as the hoops beside the columns, run parallel to their main list by
 * position. Messages and questions go to a ScriptedDialog, whose answers must be queued before the
 * call because an empty queue answers No.
 */
#include <gtest/gtest.h>

#include "lists/list_test_support.h"
#include "lists/member_lists.h"

using namespace vorn;
using vorn::test::Named;
using vorn::test::Nuno;
using vorn::test::ScriptedDialog;

namespace {

// An invalid floor falls back to the lowest floor of the kind, not to the nearest valid one. With
// one basement a pedestal page accepts floor 3 but sends floor 4 back to 2. Footings end on floor
// 1 whatever was set, girders may stay on 1, and columns and voids start at 2.
TEST(FixListFloor, MakesTheFloorValidForThePageKind) {
  struct Case {
    std::int32_t kind, curFloor, basement, expected;
  } cases[] = {
      {kListFooting, 0, 1, 1},  {kListFooting, 9, 1, 1},  {kListGirder, 1, 1, 1},   {kListColumn, 1, 1, 2},
      {kListVoid, 1, 1, 2},     {kListPedestal, 4, 1, 2}, {kListPedestal, 3, 1, 3}, {kListPedestal, 1, 0, 2},
      {kListColumn, 4, 1, 4},
  };
  for (const Case& c : cases) {
    TMemberLists m;
    m.FloorCount = 6;
    m.BasementCount = c.basement;
    m.ListKind = c.kind;
    m.CurFloor = c.curFloor;
    const std::int32_t item = m.FixListFloor();
    EXPECT_EQ(m.CurFloor, c.expected) << c.kind << "/" << c.curFloor;
    EXPECT_EQ(m.CopyFloor, c.expected);
    // The returned item counts down from the top floor: with six floors, floor 2 gives item 4 and
    // floor 1 gives item 5.
    EXPECT_EQ(item, 6 - c.expected);
  }
}

// Girders and columns are kept per floor, so only the lists at index CurFloor count, while walls
// have one list for the whole project. Floor 3 has no columns here, hence 0.
TEST(CountListEntries, CountsTheListOfTheCurrentFloor) {
  TMemberLists m;
  m.CurFloor = 3;
  m.GirderLists[3] = {Named<TGirderLstRec>("G1"), Named<TGirderLstRec>("G2")};
  m.WallList = {Named<TWallLstRec>("W1")};
  EXPECT_EQ(m.CountListEntries(kListGirder), 2);
  EXPECT_EQ(m.CountListEntries(kListWall), 1);
  EXPECT_EQ(m.CountListEntries(kListColumn), 0);
  // The kinds 0 and 9 give 1 here, not 0, so a count above zero does not prove that the kind has a
  // list.
  EXPECT_EQ(m.CountListEntries(0), 1);
  EXPECT_EQ(m.CountListEntries(9), 1);
}

// Floor 2 holds C1 twice, at 0 and 2, plus a lower-case c1 at 3, to show which match is returned.
// Floor 3 has its C1 at position 2 as well, so the same index can be tried on both floors. Floor 4
// stays empty.
class CheckListNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.FloorCount = 4;
    m.CurFloor = 2;
    m.ListKind = kListColumn;
    m.ColumnLists[2] = {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2"), Named<TColumnLstRec>("C1"),
                        Named<TColumnLstRec>("c1")};
    m.ColumnLists[3] = {Named<TColumnLstRec>("C5"), Named<TColumnLstRec>("C6"), Named<TColumnLstRec>("C1")};
  }
  TMemberLists m;
  ScriptedDialog dialog;
};

// The names "=" and "-" stand for the entry before the edited one, so the result is EntryIndex - 1
// and the first entry has none. They are resolved ahead of the prefix rule: this is a column page,
// yet neither is rejected for lacking a leading c.
TEST_F(CheckListNameTest, PreviousEntryNames) {
  m.EntryIndex = 0;
  EXPECT_EQ(m.CheckListName("=", 2, dialog), kNoListEntry);
  EXPECT_EQ(m.CheckListName("-", 2, dialog), kNoListEntry);
  m.EntryIndex = 2;
  EXPECT_EQ(m.CheckListName("=", 2, dialog), 1);
  // Passing floor 3 instead of 2 does not change the result, which comes from EntryIndex.
  EXPECT_EQ(m.CheckListName("-", 3, dialog), 1);
  EXPECT_TRUE(dialog.messages.empty());
}

TEST_F(CheckListNameTest, TheLaterMatchWinsAndTheEditedEntryOnlyCountsOnAnotherFloor) {
  m.EntryIndex = 1;
  // C1 stands at 0 and 2 and the edited entry is 1, so both count and the higher index is
  // returned.
  EXPECT_EQ(m.CheckListName("C1", 2, dialog), 2);
  m.EntryIndex = 2;
  EXPECT_EQ(m.CheckListName("C1", 2, dialog), 0);  // itself skipped on its own floor
  EXPECT_EQ(m.CheckListName("C1", 3, dialog), 2);  // the same position on another floor counts
  EXPECT_EQ(m.CheckListName("c1", 2, dialog), 3);  // names are case-sensitive
  EXPECT_EQ(m.CheckListName("C7", 2, dialog), kNoListEntry);
  EXPECT_EQ(m.CheckListName("C1", 4, dialog), kNoListEntry);
  EXPECT_TRUE(dialog.messages.empty());
}

// Footing names must start with f or F, column and pedestal names with c or C; girder and wall
// names are free. The empty name fails the footing rule too, since it has no first letter.
TEST_F(CheckListNameTest, PrefixRulesOfFootingsColumnsAndPedestals) {
  struct Case {
    std::int32_t kind;
    const char* name;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {kListFooting, "G1", "基礎名は f か F を先頭につけてください"},
      {kListFooting, "", "基礎名は f か F を先頭につけてください"},
      {kListFooting, "f1", nullptr},
      {kListColumn, "G1", "柱名は c か C を先頭につけてください"},
      {kListColumn, "c9", nullptr},
      {kListPedestal, "F1", "基礎柱名は c か C を先頭につけてください"},
      {kListGirder, "X1", nullptr},
      {kListWall, "1", nullptr},
  };
  for (const Case& c : cases) {
    // A dialog for each case keeps the message count at exactly one for a rejected name.
    ScriptedDialog d;
    m.ListKind = c.kind;
    const std::int32_t result = m.CheckListName(c.name, 2, d);
    if (c.message) {
      EXPECT_EQ(result, kListNameRejected) << c.name;
      ASSERT_EQ(d.messages.size(), 1u) << c.name;
      EXPECT_EQ(d.messages[0], c.message);
    } else {
      // An accepted name may return an entry index or kNoListEntry, so only the rejection value is
      // excluded.
      EXPECT_NE(result, kListNameRejected) << c.name;
      EXPECT_TRUE(d.messages.empty()) << c.name;
    }
  }
}

// Clearing works on the records of the current ListKind, including its companions, and puts
// defaults back where an empty text would not do.
TEST(ClearListEntry, ClearsTheWorkingRecordsOfTheKindWithTheirDefaults) {
  TMemberLists m;
  m.GirderBuf = Named<TGirderLstRec>("G1");
  m.NunoBuf = Nuno("F1");
  m.ListKind = kListGirder;
  m.ClearListEntry();
  EXPECT_TRUE(m.GirderBuf.Name.empty());
  // A girder without a strip footing carries this word, not an empty name.
  EXPECT_EQ(m.NunoBuf.StripFootingName, "なし");

  m.SlabVoidBuf.OpenX[0] = 1.0f;
  m.ListKind = kListSlab;
  m.ClearListEntry();
  // The opening set above is wiped while the four bar ends return to their default text, so the
  // companion is reset to defaults and not simply zeroed.
  EXPECT_EQ(m.SlabVoidBuf.OpenX[0], 0.0f);
  for (const auto* end : {&m.SlabVoidBuf.EndTopA, &m.SlabVoidBuf.EndTopB, &m.SlabVoidBuf.EndBottomA,
                          &m.SlabVoidBuf.EndBottomB})
    EXPECT_EQ(*end, "S/4");

  m.ListKind = kListVoid;
  m.ClearListEntry();
  for (const auto* end : {&m.VoidBuf.EndTopA, &m.VoidBuf.EndTopD, &m.VoidBuf.EndBottomA, &m.VoidBuf.EndBottomD})
    EXPECT_EQ(*end, "S/4");

  // The hoops live in a record beside the column's own, so this shows that the clear reaches the
  // companion.
  m.ColumnHoopBuf.Lines[3].Dia = 5;
  m.ListKind = kListColumn;
  m.ClearListEntry();
  EXPECT_EQ(m.ColumnHoopBuf.Lines[3].Dia, 0);
}

// Covers the three outcomes of a store: refused with a message, appended, or written over the
// entry at its position.
TEST(StoreListEntry, NamesAppendsAndReplaces) {
  TMemberLists m;
  ScriptedDialog dialog;
  m.ListKind = kListWall;
  m.WallList = {Named<TWallLstRec>("W1")};
  m.EntryIndex = 1;

  // An empty name and a name already in the list are both refused, each with its own message, and
  // the list keeps its single entry.
  EXPECT_FALSE(m.StoreListEntry(1, 1, "", dialog));
  EXPECT_FALSE(m.StoreListEntry(1, 1, "W1", dialog));
  ASSERT_EQ(dialog.messages.size(), 2u);
  EXPECT_EQ(dialog.messages[0], "名称を登録してください");
  EXPECT_EQ(dialog.messages[1], "名称を再入力してください（重複）");
  EXPECT_EQ(m.WallList.size(), 1u);

  m.WallBuf.ThickTop = 0.2f;
  // Position 1 equals the list size, so the record goes on the end, takes the typed name and
  // raises EntryAppended.
  EXPECT_TRUE(m.StoreListEntry(1, 1, "W2", dialog));
  EXPECT_EQ(m.EntryAppended, 1);
  ASSERT_EQ(m.WallList.size(), 2u);
  EXPECT_EQ(m.WallList[1].Name, "W2");

  // The flag is reset by hand so that the 0 checked below proves the second store replaced the
  // entry and did not append.
  m.EntryAppended = 0;
  m.WallBuf.ThickTop = 0.3f;
  EXPECT_TRUE(m.StoreListEntry(1, 1, "ignored", dialog));  // it has its name already
  EXPECT_EQ(m.EntryAppended, 0);
  EXPECT_EQ(m.WallList.size(), 2u);
  EXPECT_FLOAT_EQ(m.WallList[1].ThickTop, 0.3f);
  EXPECT_EQ(m.WallList[1].Name, "W2");
}

// The copy calls below pass the target position, the source position and the source floor, in that
// order. The target floor is m.CurFloor, and the record being filled must already have its name in
// the working buffer.
class CopyListEntryTest : public ::testing::Test {
 protected:
  TMemberLists m;
  ScriptedDialog dialog;
};

// WallBuf has no name, so both kinds of copy stop with the same message, leaving the list and
// EntryCopied unchanged.
TEST_F(CopyListEntryTest, WithoutANameNothingIsCopied) {
  m.ListKind = kListWall;
  m.WallList = {Named<TWallLstRec>("W1")};
  EXPECT_EQ(m.CopyListEntry(1, 0, 1, false, dialog), TListCopyResult::NoName);
  EXPECT_EQ(m.CopyAddPartOnly(1, 0, 1, dialog), TListCopyResult::NoName);
  EXPECT_EQ(dialog.messages,
            std::vector<std::string>(2, "名称が確定していません。正しく名称を入力して[ENTER]を押してください。"));
  EXPECT_EQ(m.EntryCopied, 0);
  EXPECT_EQ(m.WallList.size(), 1u);
}

TEST_F(CopyListEntryTest, CopiesTheSourceFloorsEntryWithCompanionsUnderTheOwnName) {
  m.ListKind = kListColumn;
  m.CurFloor = 3;
  TColumnLstRec source = Named<TColumnLstRec>("C1");
  source.SizeX = 0.8f;
  m.ColumnLists[2] = {source};
  // Companions are looked up by the column's position, so each list gets one record for the one
  // source column.
  m.ColumnHoopLists[2].resize(1);
  m.ColumnHoopLists[2][0].Lines[5].CountX = 4;
  m.ColumnAddLists[2].resize(1);
  m.ColumnAddLists[2][0].MainBarD.Dia1 = 3;
  m.ColumnBuf = Named<TColumnLstRec>("C9");
  m.EntryIndex = 0;

  // The copy goes from floor 2 to floor 3 and is stored at once. Size, hoops and additional bars
  // come from C1, but the name C9 from the buffer stays.
  EXPECT_EQ(m.CopyListEntry(0, 0, 2, false, dialog), TListCopyResult::Stored);
  EXPECT_EQ(m.EntryCopied, 1);
  ASSERT_EQ(m.ColumnLists[3].size(), 1u);
  EXPECT_EQ(m.ColumnLists[3][0].Name, "C9");
  EXPECT_FLOAT_EQ(m.ColumnLists[3][0].SizeX, 0.8f);
  EXPECT_EQ(m.ColumnHoopLists[3][0].Lines[5].CountX, 4);
  EXPECT_EQ(m.ColumnAddLists[3][0].MainBarD.Dia1, 3);

  m.ColumnBuf = Named<TColumnLstRec>("C8");
  // With the fourth argument true the entry takes the source's name, so C8 becomes C1.
  m.CopyListEntry(1, 0, 2, true, dialog);
  EXPECT_EQ(m.ColumnLists[3][1].Name, "C1");
}

// CalcSoil becomes 1 only when the source is not a foundation girder and the target name starts
// with FG in either case. G1 into FG1 or fg5 sets it; FG2 into G3 or FG4 leaves 0. The strip
// footing name follows the source in all four cases.
TEST_F(CopyListEntryTest, CopyingAnUpperGirderIntoAFoundationGirderSetsItsEarthwork) {
  m.ListKind = kListGirder;
  m.CurFloor = 1;
  m.GirderLists[1] = {Named<TGirderLstRec>("G1"), Named<TGirderLstRec>("FG2")};
  m.NunoLists[1] = {Nuno("F1"), Nuno("なし")};
  struct Case {
    const char* target;
    std::int32_t source;
    std::uint8_t calcSoil;
  } cases[] = {{"FG1", 0, 1}, {"fg5", 0, 1}, {"G3", 1, 0}, {"FG4", 1, 0}};
  for (const Case& c : cases) {
    m.GirderBuf = Named<TGirderLstRec>(c.target);
    m.CopyListEntry(2, c.source, 1, false, dialog);
    EXPECT_EQ(m.GirderLists[1][2].CalcSoil, c.calcSoil) << c.target;
    EXPECT_EQ(m.NunoLists[1][2].StripFootingName, c.source == 0 ? "F1" : "なし");
    // Removing the new entry from both lists keeps them in step and leaves position 2 free for the
    // next case.
    m.GirderLists[1].pop_back();
    m.NunoLists[1].pop_back();
  }
}

TEST_F(CopyListEntryTest, SlabCopyAsksForTheOpeningsAndRefusesBetweenNormalAndVoidSlabs) {
  m.ListKind = kListSlab;
  TSlabLstRec slab = Named<TSlabLstRec>("S1");
  slab.ShortTop1.Dia1 = 2;
  TVoidSlabLstRec comp{};
  comp.EndTopA = "L/3";
  comp.OpenPos[0] = "B";
  comp.OpenX[0] = 1.2f;
  comp.OpenY[0] = 0.8f;
  comp.OpenDeductRebar[0] = 1;
  m.SlabList = {slab};
  m.SlabVoidList = {comp};

  m.SlabBuf = Named<TSlabLstRec>("S2");
  m.SlabVoidBuf = TVoidSlabLstRec{};
  // Answering No drops the position, sizes and deduction of the openings, while the rest of the
  // companion, such as EndTopA, is still copied.
  dialog.answers = {false};
  EXPECT_EQ(m.CopyListEntry(1, 0, 1, false, dialog), TListCopyResult::Stored);
  EXPECT_EQ(dialog.questions, std::vector<std::string>{"開口部もコピーしますか？"});
  // This reference points into the vector, and the next copy grows it, so it must not be used
  // after that.
  const TVoidSlabLstRec& noOpenings = m.SlabVoidList[1];
  EXPECT_EQ(m.SlabList[1].ShortTop1.Dia1, 2);
  EXPECT_EQ(noOpenings.EndTopA, "L/3");
  EXPECT_TRUE(noOpenings.OpenPos[0].empty());
  EXPECT_EQ(noOpenings.OpenX[0], 0.0f);
  EXPECT_EQ(noOpenings.OpenY[0], 0.0f);
  EXPECT_EQ(noOpenings.OpenDeductRebar[0], 0);

  m.SlabBuf = Named<TSlabLstRec>("S3");
  m.SlabVoidBuf = TVoidSlabLstRec{};
  dialog.answers = {true};
  m.CopyListEntry(2, 0, 1, false, dialog);
  EXPECT_EQ(m.SlabVoidList[2].OpenPos[0], "B");
  EXPECT_FLOAT_EQ(m.SlabVoidList[2].OpenX[0], 1.2f);

  // A void slab (flag in byte 0 of a slab companion) cannot take a normal slab.
  m.SlabBuf = Named<TSlabLstRec>("VS1");
  m.SlabVoidBuf = TVoidSlabLstRec{};
  // The source companion has flag 0 and the target 1, so the kinds differ. The copy is refused
  // with the list still at three entries and the buffer's name intact.
  m.SlabVoidBuf.Flag0 = 1;
  dialog.messages.clear();
  EXPECT_EQ(m.CopyListEntry(3, 0, 1, false, dialog), TListCopyResult::Refused);
  EXPECT_EQ(dialog.messages, std::vector<std::string>{"通常のスラブとボイドスラブ間でコピーはできません。"});
  EXPECT_EQ(m.SlabList.size(), 3u);
  EXPECT_EQ(m.SlabBuf.Name, "VS1");

  // Mat slabs keep their void flag in byte 1.
  m.ListKind = kListRPlate;
  m.RPlateList = {Named<TSlabLstRec>("FS1")};
  m.RPlateVoidList = {TVoidSlabLstRec{}};
  m.RPlateVoidList[0].Flag0 = 1;  // a calculation switch, not the void flag
  m.RPlateBuf = Named<TSlabLstRec>("FS2");
  m.RPlateVoidBuf = TVoidSlabLstRec{};
  m.RPlateVoidBuf.Flag1 = 1;
  dialog.messages.clear();
  EXPECT_EQ(m.CopyListEntry(1, 0, 1, false, dialog), TListCopyResult::Refused);
  EXPECT_EQ(dialog.messages, std::vector<std::string>{"通常の耐圧版とボイド耐圧版間でコピーはできません。"});
}

// Fills the first rows of the three grids with values that tell their row: with prefix "s", row 2
// holds "s2", kind number 3 and result 2. The count must not exceed 10, which fills a grid.
TLstAddPart AddPartWithRows(const char* prefix, int rows) {
  TLstAddPart a{};
  for (int k = 0; k < rows; ++k) {
    const std::string n = std::string(prefix) + std::to_string(k);
    a.ConFormula[k] = n;
    a.ConTimes[k] = "2";
    a.ConKindNo[k] = k + 1;
    a.ConMemo[k] = n;
    a.ConResult[k] = static_cast<float>(k);
    a.FormFormula[k] = n;
    a.FormKindNo[k] = k + 1;
    a.BarFormula[k] = n;
    a.BarCount[k] = "4";
    a.BarDia[k] = k + 1;
  }
  return a;
}

TEST_F(CopyListEntryTest, AdditionalPartAppendsBehindTheFilledRowsOrOverwrites) {
  m.ListKind = kListWall;
  TWallLstRec source = Named<TWallLstRec>("W1");
  source.AddPart = AddPartWithRows("s", 10);
  source.ThickTop = 0.5f;
  m.WallList = {source};

  // Appending: concrete rows 0..2 filled, formwork 0..8 filled, rebar all ten.
  m.WallBuf = Named<TWallLstRec>("W2");
  m.WallBuf.AddPart = AddPartWithRows("t", 3);
  // Formwork rows 3 to 8 are filled as well, so its first empty row is 9 while that of the
  // concrete grid is 3. Each grid finds its own starting row.
  for (int k = 3; k < 9; ++k) m.WallBuf.AddPart.FormFormula[k] = "x";
  dialog.answers = {true};
  EXPECT_EQ(m.CopyAddPartOnly(1, 0, 1, dialog), TListCopyResult::Stored);
  EXPECT_EQ(dialog.questions,
            std::vector<std::string>{"追加部のみのコピー\r\n現在のデータに追加しますか？\r\n上書きの場合は「いいえ」"});
  const TLstAddPart& appended = m.WallList[1].AddPart;
  EXPECT_EQ(appended.ConFormula[2], "t2");
  // Source row k - 3 lands in row k: row 3 gets "s0" with kind number 1 and row 9 gets "s6".
  // Source rows 7 to 9 no longer fit and are dropped.
  for (int k = 3; k < 10; ++k) {
    EXPECT_EQ(appended.ConFormula[k], "s" + std::to_string(k - 3));
    EXPECT_EQ(appended.ConKindNo[k], k - 2);
    EXPECT_EQ(appended.ConMemo[k], "s" + std::to_string(k - 3));
    EXPECT_FLOAT_EQ(appended.ConResult[k], static_cast<float>(k - 3));
  }
  EXPECT_EQ(appended.FormFormula[8], "x");  // first empty row 9: grid unchanged
  EXPECT_TRUE(appended.FormFormula[9].empty());
  EXPECT_EQ(m.WallList[1].ThickTop, 0.0f);  // only the additional part is copied

  // Overwriting starts at row 0 in every grid.
  m.WallBuf = Named<TWallLstRec>("W3");
  m.WallBuf.AddPart = AddPartWithRows("t", 5);
  // No means overwrite, so the ten source rows replace the five rows already there.
  dialog.answers = {false};
  m.CopyAddPartOnly(2, 0, 1, dialog);
  const TLstAddPart& over = m.WallList[2].AddPart;
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(over.BarFormula[k], "s" + std::to_string(k));
    EXPECT_EQ(over.BarDia[k], k + 1);
    EXPECT_EQ(over.BarCount[k], "4");
  }
}

TEST_F(CopyListEntryTest, FootingAdditionalPartUsesItsOwnLayout) {
  m.ListKind = kListFooting;
  TFootingLstRec source = Named<TFootingLstRec>("F1");
  source.AddPart.ConFormula[0] = "A*B";
  source.AddPart.ConTimes[0] = "3";
  m.FootingList = {source};
  m.FootingBuf = Named<TFootingLstRec>("F2");
  dialog.answers = {false};
  m.CopyAddPartOnly(1, 0, 1, dialog);
  EXPECT_EQ(m.FootingList[1].AddPart.ConFormula[0], "A*B");
  EXPECT_EQ(m.FootingList[1].AddPart.ConTimes[0], "3");
}

// Pedestals are matched to the columns of their floor by name and end up in column order. C9 has
// no column and disappears, C1 gets a new pedestal, and C2 keeps its own until PedestalLinked is
// set.
TEST(SyncBColumnLists, NewPedestalsComeFromTheirColumnsAndLinkedOnesAreRefreshed) {
  TMemberLists m;
  m.FloorCount = 5;
  m.BasementCount = 1;
  m.ListsCurrent = 1;
  TColumnLstRec c1 = Named<TColumnLstRec>("C1");
  c1.SizeX = 0.6f;
  c1.MainBarA.Dia1 = 4;
  c1.PedestalHoopBar.Dia1 = 2;
  c1.TieBarX.Dia1 = 1;
  c1.BCHaba = 1;  // no tie bars in the pedestal part
  c1.FootBar.Dia1 = 7;
  TColumnLstRec c2 = Named<TColumnLstRec>("C2");
  c2.SizeX = 0.9f;
  c2.TieBarX.Dia1 = 1;
  m.ColumnLists[2] = {c1, c2};
  m.ColumnHoopLists[2].resize(2);
  m.ColumnHoopLists[2][0].Lines[4].Dia = 3;
  m.ColumnHoopLists[2][0].Lines[5].Dia = 5;
  m.ColumnAddLists[2].resize(2);
  m.ColumnAddLists[2][0].MainBarC.Dia1 = 6;
  TBColumnLstRec p2 = Named<TBColumnLstRec>("C2");
  p2.SizeX = 1.5f;
  p2.TopLevel = 0.7f;
  p2.AddPart.ConFormula[0] = "A";
  m.PedestalLists[2] = {Named<TBColumnLstRec>("C9"), p2};
  m.PedestalHoopLists[2].resize(2);
  m.PedestalAddLists[2].resize(2);
  m.ColumnLists[4] = {Named<TColumnLstRec>("C4")};  // floor 4 has no pedestals

  m.SyncBColumnLists();
  ASSERT_EQ(m.PedestalLists[2].size(), 2u);
  const TBColumnLstRec& made = m.PedestalLists[2][0];
  EXPECT_EQ(made.Name, "C1");
  EXPECT_FLOAT_EQ(made.SizeX, 0.6f);
  EXPECT_EQ(made.MainBarA.Dia1, 4);
  EXPECT_EQ(made.GHoopOuterBar.Dia1, 2);
  EXPECT_EQ(made.TieBarX.Dia1, 0);
  // The column's foot bar, 7 here, is not carried over.
  EXPECT_EQ(made.FootBar.Dia1, 0);
  // A new pedestal gets 9999 in both of these fields, not 0.
  EXPECT_EQ(made.TopLevel, 9999.0f);
  EXPECT_EQ(made.MainBarRise, 9999.0f);
  EXPECT_EQ(m.PedestalHoopLists[2][0].Lines[0].Dia, 3);
  EXPECT_EQ(m.PedestalHoopLists[2][0].Lines[1].Dia, 5);
  EXPECT_EQ(m.PedestalAddLists[2][0].MainBarC.Dia1, 6);
  EXPECT_FLOAT_EQ(m.PedestalLists[2][1].SizeX, 1.5f);  // not linked: kept as it was
  EXPECT_TRUE(m.PedestalLists[4].empty());

  // Linking refreshes what the column also has: the size goes from 1.5 to 0.9 and the tie bar is
  // taken over, as C2 leaves BCHaba at 0. The pedestal's own TopLevel and additional part survive.
  m.PedestalLinked = 1;
  m.SyncBColumnLists();
  const TBColumnLstRec& linked = m.PedestalLists[2][1];
  EXPECT_FLOAT_EQ(linked.SizeX, 0.9f);
  EXPECT_EQ(linked.TieBarX.Dia1, 1);
  EXPECT_FLOAT_EQ(linked.TopLevel, 0.7f);
  EXPECT_EQ(linked.AddPart.ConFormula[0], "A");
}

}  // namespace
