// LoadLstData: member lists, the pedestals made from columns, strip
// footings, the opening table and refused files.

#include "calc/core/load_lists.h"

#include "load_fixture.h"

namespace vorn::test {
namespace {

// Checks how LoadLstData turns saved list files into the workspace caches. A test builds records
// with the Add helpers, which a load does not see until they are saved, then deletes or cuts files
// where the case needs it and calls LoadLstData. Results are read from ws->ListCache,
// ws->OpeningCache and the count array ws->CalcListCounts. Lists kept per floor are indexed by the
// floor number itself, and companion lists are matched to their owners by index.
class LoadListsTest : public LoadTest {};

TEST_F(LoadListsTest, ListsAndCountsLoadAsSaved) {
  AddFooting("F1");
  AddFooting("F2");
  AddColumn(2, "C1");
  AddColumn(3, "C1");
  AddColumn(3, "C2");
  AddGirder(1, "FG1", "F2");
  AddGirder(2, "G1");
  AddWall("W15");
  SaveLists();

  LoadLstData();
  const TListCache& c = *ws->ListCache;
  ASSERT_EQ(c.FootingLst.Count(), 2u);
  EXPECT_EQ(c.CurFootingLst.Name.str(), "F2");  // the last footing entry
  EXPECT_EQ(c.ColumnLst[2].Count(), 1u);
  ASSERT_EQ(c.ColumnLst[3].Count(), 2u);
  EXPECT_EQ(c.ColumnLst[3][1].Name.str(), "C2");
  // The hoop and addition lists run parallel to the column list, so the two columns of floor 3
  // must give two records in both.
  EXPECT_EQ(c.HoopLst[3].Count(), 2u);
  EXPECT_EQ(c.ColumnAddLst[3].Count(), 2u);
  // The strip footing given to AddGirder ends up in NunoLst under the girder's own floor and
  // index, not in the girder record's list.
  EXPECT_EQ(c.NunoLst[1][0].StripFootingName.str(), "F2");
  EXPECT_EQ(c.GirderLst[2][0].Name.str(), "G1");
  EXPECT_EQ(c.WallLst.Count(), 1u);
  // One array counts all the lists: entry 0 has the two footings, entry 3 the two columns of floor
  // 3 and entry 203 the single wall.
  EXPECT_EQ(ws->CalcListCounts[0], 2);
  EXPECT_EQ(ws->CalcListCounts[3], 2);
  EXPECT_EQ(ws->CalcListCounts[101], 1);
  EXPECT_EQ(ws->CalcListCounts[203], 1);

  // A second load replaces, never appends.
  LoadLstData();
  EXPECT_EQ(ws->ListCache->FootingLst.Count(), 2u);
  EXPECT_EQ(ws->ListCache->ColumnLst[3].Count(), 2u);
}

// A project without lists has no count table: nothing loads and entries 1
// and 205 keep their values. List files without their count table are no
// state a save leaves: their counts are lost, so the run stops naming the
// table instead of taking every list as empty.
TEST_F(LoadListsTest, WithoutCountTableNothingLoadsAndEntries1And205Stay) {
  // Nonzero start values tell "kept" from "reset": 7 and 8 must survive the load, while the 9 in
  // entry 3 must become 0.
  ws->CalcListCounts[1] = 7;
  ws->CalcListCounts[205] = 8;
  ws->CalcListCounts[3] = 9;
  LoadLstData();
  EXPECT_EQ(ws->ListCache->FootingLst.Count(), 0u);
  EXPECT_EQ(ws->ListCache->ColumnLst[2].Count(), 0u);
  EXPECT_EQ(ws->ListCache->WallLst.Count(), 0u);
  EXPECT_EQ(ws->CalcListCounts[1], 7);
  EXPECT_EQ(ws->CalcListCounts[205], 8);
  EXPECT_EQ(ws->CalcListCounts[3], 0);

  AddFooting("F1");
  AddColumn(2, "C1");
  AddWall("W1");
  SaveLists();
  ASSERT_TRUE(lfs::DeleteFile(Path(kSecNumLstFile)));
  try {
    LoadLstData();
    // FAIL returns from the test, so the checks after the catch run only if the load threw.
    FAIL() << "list files without their count table were read";
  } catch (const lfs::RecordFileError& e) {
    EXPECT_EQ(std::string(e.what()), "ファイル「SecNumLstNew2.vrn」がありません（壊れています）。");
  }
  EXPECT_EQ(ws->CalcListCounts[1], 7);
  EXPECT_EQ(ws->CalcListCounts[205], 8);
}

// Pedestals are derived from the columns of the same floor: name, size and main bars are copied,
// the pedestal hoop row moves to GHoopOuterBar, and several rows are left empty. The column values
// differ from row to row, so a row taken from the wrong place shows up.
TEST_F(LoadListsTest, WithoutPedestalFileEachColumnGivesAPedestal) {
  TColumnLstRec& col = AddColumn(2, "C1");
  col.SizeX = 0.6f;
  col.MainBarA = CountRow(5, 12, 0, 0);
  col.MainBarB = CountRow(4, 4, 0, 0);
  col.FootBar = CountRow(2, 4, 0, 0);
  col.HeadBar = CountRow(2, 4, 0, 0);
  // The pitches 100 and 150 are decoys: of the three hoop rows, only the 125 of PedestalHoopBar
  // may reach the pedestal.
  col.CHoopOuterBar = PitchRow(1, 100);
  col.GHoopOuterBar = PitchRow(1, 150);
  col.DiamondBar = CountRow(2, 1, 0, 0);
  col.TieBarX = CountRow(1, 2, 0, 0);
  col.TieBarY = CountRow(1, 3, 0, 0);
  col.PedestalHoopBar = PitchRow(2, 125);
  col.BCHaba = 0;
  col.FormKind = 3;
  // The additions are filled so that the empty values expected below prove they are cleared, not
  // merely never set.
  col.AddPart.ConFormula[0] = "A*B";
  col.AddPart.ConKindNo[0] = 2;
  col.AddPart.BarDia[0] = 4;
  TColumnLstRec& noTies = AddColumn(2, "C2");
  noTies.TieBarX = CountRow(1, 2, 0, 0);
  noTies.BCHaba = 1;
  AddColumn(3, "C3").PedestalHoopBar = PitchRow(2, 200);
  lists->ColumnHoopLists[2][0].Lines[4].Dia = 3;
  lists->ColumnHoopLists[2][0].Lines[5].Value = 150;
  lists->ColumnAddLists[2][0].MainBarC = CountRow(5, 2, 0, 0);
  SaveLists();
  for (const char* f : {kBColumnLstFile, kBHoopLstFile, kBColumnAddLstFile}) ASSERT_TRUE(lfs::DeleteFile(Path(f)));

  LoadLstData();
  const TListCache& c = *ws->ListCache;
  ASSERT_EQ(c.BColumnLst[2].Count(), 2u);
  const TBColumnLstRec& p = c.BColumnLst[2][0];
  EXPECT_EQ(p.Name.str(), "C1");
  EXPECT_EQ(p.SizeX, 0.6f);
  EXPECT_EQ(p.MainBarA.Value1, 12);
  EXPECT_EQ(p.MainBarB.Value1, 4);
  EXPECT_EQ(p.GHoopOuterBar.Value1, 125);  // row 6 is the column's row 10
  EXPECT_EQ(p.TieBarX.Value1, 2);          // rows 8, 9 with BCHaba 0
  EXPECT_EQ(p.TieBarY.Value1, 3);
  // The column has bars in all five of these rows, so a Dia1 of 0 shows that they were left out.
  // PedestalHoopBar is among them because its content was moved, not copied.
  for (const TLstBarRow* empty : {&p.FootBar, &p.HeadBar, &p.CHoopOuterBar, &p.DiamondBar, &p.PedestalHoopBar})
    EXPECT_EQ(empty->Dia1, 0);
  EXPECT_EQ(p.FormKind, 3);
  EXPECT_EQ(p.TopLevel, 9999.0f);
  EXPECT_EQ(p.MainBarRise, 9999.0f);
  EXPECT_TRUE(p.AddPart.ConFormula[0].empty());
  EXPECT_EQ(p.AddPart.ConKindNo[0], 0);
  EXPECT_EQ(p.AddPart.BarDia[0], 0);
  EXPECT_EQ(c.BColumnLst[2][1].TieBarX.Dia1, 0);  // BCHaba 1: no tie bars
  ASSERT_EQ(c.BColumnLst[3].Count(), 1u);          // every floor 2..FloorCount
  EXPECT_EQ(c.BColumnLst[3][0].GHoopOuterBar.Value1, 200);
  // The hoop part and additions come from the column of the same index.
  EXPECT_EQ(c.BHoopLst[2][0].Lines[0].Dia, 3);
  EXPECT_EQ(c.BHoopLst[2][0].Lines[1].Value, 150);
  EXPECT_EQ(c.BColumnAddLst[2][0].MainBarC.Value1, 2);
}

// Both girders are saved with footing F1, but that name is kept in the deleted file. NunoLst still
// needs a record for each girder, so the loader fills in the "none" text.
TEST_F(LoadListsTest, WithoutStripFootingFileEveryGirderHasNone) {
  AddGirder(1, "FG1", "F1");
  AddGirder(2, "G1", "F1");
  SaveLists();
  ASSERT_TRUE(lfs::DeleteFile(Path(kNunoLstFile)));
  LoadLstData();
  EXPECT_EQ(ws->ListCache->NunoLst[1][0].StripFootingName.str(), "なし");
  EXPECT_EQ(ws->ListCache->NunoLst[2][0].StripFootingName.str(), "なし");
}

TEST_F(LoadListsTest, ShortListFileIsRefusedNamingItAndCachesStay) {
  AddFooting("F1");
  SaveLists();
  LoadLstData();
  // F2 is saved after a good load with one footing, so the cache and the files differ. That lets
  // the last check tell an untouched cache from a replaced one.
  AddFooting("F2");
  lists->SaveMemberLists(kListFooting);
  std::string bytes = ReadBytes(Path(kFootingLstFile));
  // The file is bare records, so losing 10 bytes leaves the second footing incomplete.
  WriteBytes(Path(kFootingLstFile), bytes.substr(0, bytes.size() - 10));

  try {
    LoadLstData();
    FAIL() << "a short list file was read";
  } catch (const lfs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("FootingLstNew2.vrn"), std::string::npos);
  }
  // Neither 2 nor 0: the length has to be checked before the cached list is cleared.
  EXPECT_EQ(ws->ListCache->FootingLst.Count(), 1u);
}

TEST_F(LoadListsTest, OpeningTableWithWallGroupsAndFlags) {
  WriteOpenings({OpeningType("AW1"), OpeningType("SD2", "03")});
  WriteTategWallGFile(dir.path(), {ShortString<6>{}, ShortString<6>{}});
  {
    std::vector<ShortString<6>> groups(2);
    groups[1] = "G2";
    // This overwrites the group file written just before. Groups are matched to openings by index,
    // so G2 belongs to SD2.
    WriteTategWallGFile(dir.path(), groups);
  }
  LoadLstData();
  const auto& o = ws->OpeningCache->OpeningLst;
  ASSERT_EQ(o.Count(), 2u);
  // No member lists are saved here, so the openings and their entry 204 must load without the
  // count table.
  EXPECT_EQ(ws->CalcListCounts[204], 2);
  EXPECT_EQ(o[1].Name.str(), "SD2");
  EXPECT_EQ(o[1].Shape.str(), "03");
  EXPECT_EQ(o[1].Sizes[1].str(), "2.0");
  EXPECT_EQ(o[1].WallGroup.str(), "G2");
  EXPECT_EQ(o[0].Hokyo.str(), "0");  // no flag file
  EXPECT_EQ(ws->OpeningCache->TategLst.Count(), 2u);

  std::vector<ShortString<1>> flags(2);
  flags[0] = "1";
  WriteTategHokyoFile(dir.path(), flags);
  LoadLstData();
  EXPECT_EQ(ws->OpeningCache->OpeningLst[0].Hokyo.str(), "1");
}

// One flag for two openings leaves AW2 without a partner, and the load throws instead of giving it
// a default.
TEST_F(LoadListsTest, CompanionWithFewerItemsThanOpeningsIsRefused) {
  WriteOpenings({OpeningType("AW1"), OpeningType("AW2")});
  WriteTategHokyoFile(dir.path(), std::vector<ShortString<1>>(1));
  EXPECT_THROW(LoadLstData(), lfs::RecordFileError);
}

}  // namespace
}  // namespace vorn::test
