/*
 * Checks how pedestal lists are derived from column lists, in two ways. Syncing the in-memory
 * lists leaves one pedestal per column, while the single copy fills the pedestal edit buffers from
 * column data saved to disk. The main, hoop and additional records are parallel lists per floor,
 * tied together by index, so the tests set up and check all three. Source values differ from field
 * to field, which lets an expected number show where a pedestal value came from.
 */
#include "lists/pedestal_lists.h"

#include <gtest/gtest.h>

#include "list_test_support.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using test::Named;
using test::TempFolder;

// Foot bar 7 here and 9 in the pedestal helper are distinct, so an expected 0 proves that neither
// source was carried over.
TColumnLstRec Column(const char* name, float sizeX, std::int32_t bcHaba = 0) {
  TColumnLstRec c = Named<TColumnLstRec>(name);
  c.SizeX = sizeX;
  c.MainBarA.Dia1 = 4;
  c.PedestalHoopBar.Dia1 = 2;
  c.TieBarX.Dia1 = 1;
  c.FootBar.Dia1 = 7;
  c.BCHaba = bcHaba;
  return c;
}

TBColumnLstRec Pedestal(const char* name) {
  TBColumnLstRec p = Named<TBColumnLstRec>(name);
  p.SizeX = 1.5f;
  p.TopLevel = 0.7f;
  p.MainBarRise = 0.3f;
  p.BCHaba = 1;
  p.AddPart.ConFormula[0] = "A";
  p.FootBar.Dia1 = 9;
  return p;
}

class PedestalListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.FloorCount = 5;
    m.BasementCount = 0;
    m.ListsCurrent = 1;
    m.ColumnLists[2] = {Column("C1", 0.6f, 1), Column("C2", 0.9f)};
    // Hoop and additional records must match the column count; index 1 in each belongs to C2.
    m.ColumnHoopLists[2].resize(2);
    m.ColumnHoopLists[2][1].Lines[4].Dia = 3;
    m.ColumnAddLists[2].resize(2);
    m.ColumnAddLists[2][1].MainBarC.Dia1 = 6;
    // Covers three cases at once: C1 has no pedestal yet, C9 has no column, and C2 appears twice.
    // Three entries therefore shrink to two after the sync.
    m.PedestalLists[2] = {Pedestal("C2"), Pedestal("C9"), Pedestal("C2")};
    m.PedestalHoopLists[2].resize(3);
    m.PedestalAddLists[2].resize(3);
    m.ColumnLists[3] = {Column("C3", 0.5f)};  // above the pedestal floors
  }
  TMemberLists m;
};

TEST_F(PedestalListsTest, OnePedestalPerColumnInColumnOrder) {
  m.SyncBColumnLists();
  ASSERT_EQ(m.PedestalLists[2].size(), 2u);
  EXPECT_EQ(m.PedestalHoopLists[2].size(), 2u);
  EXPECT_EQ(m.PedestalAddLists[2].size(), 2u);
  const TBColumnLstRec& c1 = m.PedestalLists[2][0];
  EXPECT_EQ(c1.Name, "C1");
  EXPECT_EQ(c1.TopLevel, 9999.0f);
  EXPECT_EQ(c1.MainBarRise, 9999.0f);
  EXPECT_TRUE(c1.AddPart.ConFormula[0].empty());
  EXPECT_EQ(c1.TieBarX.Dia1, 0);  // its column has no tie bars in the pedestal part
  EXPECT_EQ(c1.FootBar.Dia1, 0);
  // Comes from the column's PedestalHoopBar, which the helper sets to 2.
  EXPECT_EQ(c1.GHoopOuterBar.Dia1, 2);
  EXPECT_FLOAT_EQ(m.PedestalLists[2][1].SizeX, 1.5f);  // C2 kept as entered (not linked)
  EXPECT_EQ(m.PedestalLists[2][1].FootBar.Dia1, 9);
  EXPECT_TRUE(m.PedestalLists[3].empty());  // basement count 0: floor 2 only
}

TEST_F(PedestalListsTest, LinkedRebuildKeepsWhatOnlyThePedestalHas) {
  m.PedestalLinked = 1;
  m.SyncBColumnLists();
  const TBColumnLstRec& c2 = m.PedestalLists[2][1];
  EXPECT_FLOAT_EQ(c2.SizeX, 0.9f);
  // Column C2 has BCHaba 0 and passes on its tie bar, whereas C1 with BCHaba 1 gives 0 in the test
  // above.
  EXPECT_EQ(c2.TieBarX.Dia1, 1);
  EXPECT_EQ(c2.FootBar.Dia1, 0);
  EXPECT_FLOAT_EQ(c2.TopLevel, 0.7f);
  EXPECT_FLOAT_EQ(c2.MainBarRise, 0.3f);
  EXPECT_EQ(c2.AddPart.ConFormula[0], "A");
  EXPECT_EQ(c2.BCHaba, 1);  // was lost when each pedestal started from zero
  EXPECT_EQ(m.PedestalHoopLists[2][1].Lines[0].Dia, 3);
  EXPECT_EQ(m.PedestalAddLists[2][1].MainBarC.Dia1, 6);
}

TEST_F(PedestalListsTest, NamesMatchExactly) {
  m.ColumnLists[2][1].Name = "c2";
  m.SyncBColumnLists();
  EXPECT_EQ(m.PedestalLists[2][1].Name, "c2");
  EXPECT_EQ(m.PedestalLists[2][1].TopLevel, 9999.0f);  // new: C2 is not c2
}

TEST(CopyColumnToPedestal, FillsThePedestalBeingEditedFromTheSavedColumn) {
  TempFolder dir;
  TMemberLists m;
  m.WorkDir = dir.path();
  m.FloorCount = 4;
  m.ListKind = kListColumn;
  m.ColumnLists[2] = {Column("C1", 0.6f), Column("C2", 0.8f)};
  m.ColumnHoopLists[2].resize(2);
  m.ColumnHoopLists[2][1].Lines[5].Dia = 5;
  m.ColumnAddLists[2].resize(2);
  m.ColumnAddLists[2][1].MainBarD.Dia1 = 8;
  // Must come before the size change below, so that 0.8 is on disk and 5.0 exists only in memory.
  m.SaveMemberLists(kListColumn);
  m.ColumnLists[2][1].SizeX = 5.0f;  // not saved: the copy reads the files

  m.ListKind = kListPedestal;
  m.CurFloor = 2;
  m.PedestalBuf = Pedestal("C2");
  CopyColumnToPedestal(m, "C2");
  EXPECT_EQ(m.ListKind, kListPedestal);
  EXPECT_FLOAT_EQ(m.PedestalBuf.SizeX, 0.8f);
  // Unlike the linked sync, which keeps 0.7 and 0.3, the copy resets both levels to 9999.
  EXPECT_EQ(m.PedestalBuf.TopLevel, 9999.0f);
  EXPECT_EQ(m.PedestalBuf.MainBarRise, 9999.0f);
  EXPECT_TRUE(m.PedestalBuf.AddPart.ConFormula[0].empty());
  EXPECT_EQ(m.PedestalBuf.BCHaba, 1);  // its own
  EXPECT_EQ(m.PedestalBuf.FootBar.Dia1, 0);
  EXPECT_EQ(m.PedestalHoopBuf.Lines[1].Dia, 5);
  EXPECT_EQ(m.PedestalAddBuf.MainBarD.Dia1, 8);

  m.PedestalBuf = Pedestal("C7");
  CopyColumnToPedestal(m, "C7");  // no such column: unchanged
  EXPECT_FLOAT_EQ(m.PedestalBuf.TopLevel, 0.7f);
  EXPECT_FLOAT_EQ(m.PedestalBuf.SizeX, 1.5f);
}

}  // namespace
}  // namespace vorn
