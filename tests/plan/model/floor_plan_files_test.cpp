// Save and load of a floor through its eight per-floor files, the version
// file, damaged files and the floor above.
#include <gtest/gtest.h>

#include <cstring>

#include "app/program_tables.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "plan_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// Saves a small floor and loads it again, then checks the bytes on disk, the values in the model
// and the messages the fixture collected. Each test starts from the 3 x 3 grid floor made in
// SetUp, with 9 nodes on 6 lines of 2 segments. FillFloor, with its helpers Region and Opening,
// puts content into the model; SaveFloorPlan writes it out, and some tests change or delete files
// before LoadFloorPlan reads them. The model stays alive between these calls, so leftovers in it
// show whether a load really replaced them.
const char* const kFloorFiles[] = {"Fsz1.vrn",         "FszIron1.vrn", "FszRa1.vrn",       "FszSR1.vrn",
                                   "FszSRDetail1.vrn", "FixAll1.vrn",  "FszSlabLoc1.vrn", "FszRPlateLoc1.vrn"};

// Builds a region from its corner nodes in order. Slots behind the last node keep 9999, the mark
// for unused, and a level of 6666 is the value a cleared region has too. The list may hold at most
// 20 nodes, the number of slots filled here.
TFszSlabRec Region(const char* name, std::initializer_list<std::int32_t> nodes, std::int32_t below) {
  TFszSlabRec r{};
  r.Name = name;
  for (int k = 0; k < 20; ++k) r.SPoint[k] = r.EdgeRow[k] = r.EdgeSeg[k] = 9999;
  int k = 0;
  for (std::int32_t n : nodes) r.SPoint[k++] = n;
  r.Level = 6666.0f;
  r.BelowCode = below;
  return r;
}

// Makes an opening on one segment of one line. The reset value of 1.5 differs from the 9999 that a
// floor copy writes, so the copy test can tell the two apart.
TFixAllRec Opening(const char* name, std::int32_t row, std::int32_t seg) {
  TFixAllRec f{};
  f.Name = name;
  f.Row = row;
  f.Seg = seg;
  f.ResetValue = 1.5f;
  f.MemberIndex = 9999;
  f.Multi = 1;
  return f;
}

// A 3 x 3 floor with every kind of content.
void FillFloor(TFszModel& m) {
  m.Column[0].Name = "F1";
  m.Column[4].Name = "C1";
  m.Column[4].Name.data[5] = 'z';  // a byte behind the text
  m.Column[4].BottomLevel = -5555.0f;
  m.Column[1].SetBackH = 0.25f;
  m.RubbleHeight[1] = 1.2f;
  m.NodeIron[2] = TFszIronRec{1, 2, 3, 4, {0, 0, 7}};
  m.GBW[0][0].Name = "G1";
  m.GBW[0][1].Name = "G1";
  m.GBW[0][1].TopLevelSt = -0.1f;
  m.GBW[3][0].WName = "W1";
  m.GBW[3][1].WName = "W2";
  m.GBW[3][1].OldOpenings[152] = 9;
  m.SlabSR[1][1].RegionExcludeFlag = 1;
  m.RPlateSR[2][0].Value = 5;
  m.SlabSRDetail[0][1].OuterEnd = 1;
  m.SlabSRDetail[0][1].BorderCount = "1";
  m.RPlateSRDetail[4][1].reserved9[3] = 0x42;
  m.SlabRegion[0] = Region("S1", {0, 1, 4, 3}, 0);
  m.SlabRegion[1] = Region("", {1, 2, 5, 4}, 0);
  m.SlabCount = 2;
  // The code 17 counts as earthwork: the earthwork test expects a warning for this mat region and
  // sets only the slab codes itself.
  m.RPlateRegion[0] = Region("FS1", {3, 4, 7, 6}, 17);
  m.RPlateCount = 1;
  // Both openings lie on row 3, segments 0 and 1, where the walls W1 and W2 were named above.
  // Saving drops openings without a wall, so these two must stay in step with the wall names.
  m.FixAllList = {Opening("AW1", 3, 0), Opening("900*2000", 3, 1)};
}

// Returns the contents in the order of kFloorFiles; the size checks below pick files by that
// index, so a new name belongs at the end of the list.
std::vector<std::string> FloorBytes(const PlanFixture& f) {
  std::vector<std::string> out;
  for (const char* name : kFloorFiles) out.push_back(ReadBytes(f.file(name)));
  return out;
}

class FloorFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The arguments are the number of floors, the number of basements and the current floor. The
    // current floor gives the digit in the file names, here 1.
    SetFloors(3, 0, 1);
    f.GridFloor(3, 3);
  }
  PlanFixture f;
};

TEST_F(FloorFiles, FullFloorSurvivesSaveAndLoadByteForByte) {
  FillFloor(f.m());
  SaveFloorPlan(f.m());
  ASSERT_TRUE(LoadFloorPlan(f.m()));  // writes the two location files
  const std::vector<std::string> first = FloorBytes(f);

  // Layout: counts and records as documented.
  const std::string& fsz = first[0];
  const std::size_t segs = 12;  // 6 lines of 2 segments
  // The sum is 6798 bytes. Nodes and member table take 4 + 756 + 4 + 24 + 3504 = 4292, the three
  // regions with their two counts 1496, the points 364, the line table 604 and the six names 42.
  // Both tables hold a row count, one length per row and then the segments.
  EXPECT_EQ(fsz.size(), 4 + 9 * 84 + 4 + 6 * 4 + segs * 292 + 4 + 496 + 4 + 2 * 496 + 4 + 9 * 40 + 4 + 6 * 4 +
                            segs * 48 + 6 * 7);
  // Record 4 starts at 4 + 4 * 84 = 340 and its name at 384, with a length byte of 2 before the
  // text. The last three expected bytes come from the file itself, so only length and text are
  // pinned here; the z of data[5] follows at 384 + 1 + 5 = 390.
  EXPECT_EQ(fsz.substr(4 + 4 * 84 + 44, 6), std::string("\x02" "C1", 3) + fsz.substr(4 + 4 * 84 + 47, 3));
  EXPECT_EQ(fsz[4 + 4 * 84 + 44 + 6], 'z');
  EXPECT_EQ(first[1].size(), 9u * 28);
  // Slab and mat-slab settings share one file, one record per segment for each, hence the factor 2
  // here and in the next line.
  EXPECT_EQ(first[3].size(), 2 * segs * 8);
  EXPECT_EQ(first[4].size(), 2 * segs * 17);
  EXPECT_EQ(first[5].size(), 4u + 2 * 72);
  // Two regions with 20 X and 20 Y values of 4 bytes each, behind a count.
  EXPECT_EQ(first[6].size(), 4u + 2 * 2 * 20 * 4);
  EXPECT_EQ(ReadBytes(f.file("FszVer.vrn")), std::string("\x23\0\0\0", 4));

  f.Reopen();
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().ColumnCount, 9);
  EXPECT_EQ(f.m().Column[4].Name.str(), "C1");
  EXPECT_EQ(f.m().RubbleHeight[1], 1.2f);
  EXPECT_EQ(f.m().NodeIron[2].reserved[2], 7);
  EXPECT_EQ(f.m().SlabSRDetail[0][1].BorderCount.str(), "1");
  EXPECT_EQ(f.m().RPlateSRDetail[4][1].reserved9[3], 0x42);
  EXPECT_EQ(f.m().SlabLocX[0][2], 1.0f);  // node 4 at (1, 1)
  ASSERT_EQ(f.m().FixAllList.size(), 2u);
  // Saving what was just loaded must give the same bytes again, which also shows that bytes behind
  // a name's text are carried through the load.
  SaveFloorPlan(f.m());
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  const std::vector<std::string> second = FloorBytes(f);
  for (std::size_t i = 0; i < second.size(); ++i) EXPECT_EQ(first[i], second[i]) << kFloorFiles[i];
  EXPECT_TRUE(f.messages.empty());
}

TEST_F(FloorFiles, EmptyFloorWritesZeroRowsAndRegions) {
  ClearPlanData(f.m());
  SaveFloorPlan(f.m());
  // An empty plan is six counts of 4 bytes, all zero: nodes, member rows, the two kinds of region,
  // points and line rows.
  EXPECT_EQ(ReadBytes(f.file("Fsz1.vrn")), std::string(24, '\0'));
  EXPECT_EQ(ReadBytes(f.file("FixAll1.vrn")), std::string(4, '\0'));
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().GBWGroupnumber, 0);
  EXPECT_EQ(f.m().SlabCount, 0);
}

TEST_F(FloorFiles, StaleRegionsAreTracedBeforeTheyAreWritten) {
  FillFloor(f.m());
  // A count lowered by 10000 marks the regions as stale while keeping the number: 2 becomes -9998.
  // Saving sees the negative count and calls TraceRegions, with CurPart set to the part to trace.
  f.m().SlabCount -= 10000;
  std::vector<std::int32_t> traced;
  f.m().TraceRegions = [&](std::int32_t part) {
    traced.push_back(part);
    EXPECT_EQ(f.m().CurPart, part);
    f.m().SlabCount = 1;
  };
  SaveFloorPlan(f.m());
  EXPECT_EQ(traced, std::vector<std::int32_t>{4});
  EXPECT_EQ(ReadFszFile(f.file("Fsz1.vrn")).Slabs.size(), 1u);

  // Without a tracer the regions stay as they are, with their real count.
  f.m().TraceRegions = nullptr;
  // One stale region is stored as -9999; saving adds the 10000 back and leaves 1.
  f.m().RPlateCount = 1 - 10000;
  SaveFloorPlan(f.m());
  EXPECT_EQ(f.m().RPlateCount, 1);
}

TEST_F(FloorFiles, OpeningsOfSegmentsWithoutWallAreDroppedWithANote) {
  FillFloor(f.m());
  f.m().GBW[3][1].WName.len = 0;  // wall of the second opening removed
  // Row 450 does not exist on a floor of 6 lines. It is dropped like the opening whose wall has
  // gone, and the single note counts both.
  f.m().FixAllList.push_back(Opening("BAD", 450, 0));
  SaveFloorPlan(f.m());
  ASSERT_EQ(f.m().FixAllList.size(), 1u);
  EXPECT_EQ(f.m().FixAllList[0].Name.str(), "AW1");
  ASSERT_EQ(f.messages.size(), 1u);
  EXPECT_EQ(f.messages[0], "F1：壁の無い位置の開口 2 箇所を削除しました。");
}

TEST_F(FloorFiles, FloorCopyResetsTheOpeningValue) {
  FillFloor(f.m());
  f.m().FloorCopied = 1;
  SaveFloorPlan(f.m());
  auto saved = platform::fs::ReadCountedFile<TFixAllRec>(f.file("FixAll1.vrn"), 100);
  // Both openings were made with 1.5; the file must hold 9999 for each after the save.
  ASSERT_EQ(saved.size(), 2u);
  for (const TFixAllRec& r : saved) EXPECT_EQ(r.ResetValue, 9999.0f);
}

TEST_F(FloorFiles, EarthworkWarningOnlyAboveGround) {
  struct Case {
    int current, basements;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, 0, {}},  // foundation level
      {2, 1, {}},  // basement floor
      {3, 1,
       {"F3スラブに土工事の設定がされているところがあります。 #2",
        "F3耐圧版に土工事の設定がされているところがあります。 #1"}},
  };
  for (const Case& c : cases) {
    SetFloors(3, c.basements, c.current);
    f.messages.clear();
    FillFloor(f.m());
    // Region 0 has a code that gives no warning and region 1 has code 4, so the slab message names
    // #2. The numbers in the messages count from 1, and the mat region from FillFloor is #1.
    f.m().SlabRegion[0].BelowCode = 16;  // converted old code: no earthwork
    f.m().SlabRegion[1] = Region("S2", {1, 2, 5, 4}, 4);
    SaveFloorPlan(f.m());
    EXPECT_EQ(f.messages, c.expected) << "floor " << c.current;
  }
}

TEST_F(FloorFiles, DamagedFileRefusesTheFloorAndKeepsTheModel) {
  SaveFloorPlan(f.m());
  const std::string good = ReadBytes(f.file("Fsz1.vrn"));
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string overCount = good;
  // One more than the 10001 nodes that still load, as the capacity test shows.
  const std::int32_t tooMany = 10002;
  std::memcpy(overCount.data(), &tooMany, 4);
  std::string rowOver = good;
  const std::int32_t segs = 152;
  // Offset 764 is the length of the first member row: the node count, 9 records of 84 bytes and
  // the row count come before it. The limit there is 151 segments.
  std::memcpy(rowOver.data() + 4 + 9 * 84 + 4, &segs, 4);
  const Case cases[] = {{"node count", overCount}, {"segment count", rowOver}, {"short", good.substr(0, 100)},
                        {"trailing bytes", good + "x"}};
  for (const Case& c : cases) {
    WriteBytes(f.file("Fsz1.vrn"), c.bytes);
    f.messages.clear();
    // The name is set anew for each case, so a load that overwrites nodes before it has checked
    // the whole file would be noticed.
    f.m().ColumnCount = 9;
    f.m().Column[0].Name = "KEEP";
    EXPECT_FALSE(LoadFloorPlan(f.m())) << c.what;
    EXPECT_EQ(f.m().Column[0].Name.str(), "KEEP") << c.what;
    ASSERT_EQ(f.messages.size(), 1u) << c.what;
    EXPECT_EQ(f.messages[0].rfind("F1の伏図データを読み込めません。\r", 0), 0u) << c.what;
  }
  // A companion whose length does not fit the node count is refused too.
  WriteBytes(f.file("Fsz1.vrn"), good);
  // Eight records of 28 bytes for nine nodes. The plan file is put back first, so the short
  // companion is the sole reason for the refusal.
  WriteBytes(f.file("FszIron1.vrn"), std::string(28 * 8, '\0'));
  EXPECT_FALSE(LoadFloorPlan(f.m()));
}

TEST_F(FloorFiles, CapacitiesAreInclusive) {
  TFszFile d;
  // These are the largest counts a load accepts; the last node has index 10000.
  d.Nodes.resize(10001);
  d.Points.resize(10001);
  d.Slabs.resize(1501);
  d.Members.assign(2, std::vector<TFszGBWRec>(151));
  d.Lines.assign(2, std::vector<TFszLineRec>(151));
  d.LineNames.resize(2);
  d.Nodes[10000].Name = "C9";
  WriteFszFile(f.file("Fsz1.vrn"), d);
  // A companion sized for 9 nodes would not fit 10001 and the load would be refused. Without the
  // files the load falls back on defaults.
  for (const char* name : {"FszIron1.vrn", "FszRa1.vrn", "FszSR1.vrn", "FszSRDetail1.vrn", "FixAll1.vrn"}) {
    platform::fs::DeleteFile(f.file(name));
  }
  ASSERT_TRUE(LoadFloorPlan(f.m())) << (f.messages.empty() ? "" : f.messages[0]);
  EXPECT_EQ(f.m().ColumnCount, 10001);
  EXPECT_EQ(f.m().Column[10000].Name.str(), "C9");
  EXPECT_EQ(f.m().SlabCount, 1501);
  EXPECT_EQ(f.m().GBWMemberNum[1], 151);
}

TEST_F(FloorFiles, SnapshotHoldsNodesAndMembersOnly) {
  WriteFszSnapshot(f.m());
  // The snapshot has no floor number in its name and ends after the member table: 4292 bytes, the
  // first part of the full plan file.
  EXPECT_EQ(ReadBytes(f.file("Fsz.vrn")).size(), 4 + 9 * 84 + 4 + 6 * 4 + 12 * 292u);
}

TEST_F(FloorFiles, MissingCompanionsGiveDefaults) {
  FillFloor(f.m());
  SaveFloorPlan(f.m());
  for (const char* name : {"FszIron1.vrn", "FszRa1.vrn", "FszSR1.vrn", "FszSRDetail1.vrn", "FixAll1.vrn"}) {
    platform::fs::DeleteFile(f.file(name));
  }
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  // FillFloor left 1.2 here, so 9999 shows that the default is written over the model and not just
  // left alone.
  EXPECT_EQ(f.m().RubbleHeight[1], 9999.0f);
  EXPECT_EQ(f.m().NodeIron[2].Bar1, 0);
  EXPECT_EQ(f.m().SlabSR[1][1].RegionExcludeFlag, 0);
  EXPECT_EQ(f.m().SlabSRDetail[0][1].OuterEnd, 0);
  EXPECT_TRUE(f.m().FixAllList.empty());
}

TEST_F(FloorFiles, FloorAboveIsReadOnlyBelowTheTopAndClearedWithoutAPlan) {
  SetFloors(3, 0, 2);
  f.m().Column[4].Name = "C9";
  // Floor 2 needs a plan on disk before floor 1 is loaded, because the load of floor 1 takes its
  // upper nodes from that file.
  SaveFloorPlan(f.m());  // floor 2
  SetFloors(3, 0, 1);
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().UpperColumnCount, 9);
  EXPECT_EQ(f.m().UpperColumn[4].Name.str(), "C9");

  // Floor 2 has no plan above it: the table of floor 2 does not linger.
  SetFloors(3, 0, 2);
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().UpperColumnCount, 0);

  // The top floor reads no floor above even when a file of that number exists.
  platform::fs::CopyFile(f.file("Fsz2.vrn"), f.file("Fsz4.vrn"));
  SetFloors(3, 0, 3);
  // Leftovers that the load has to clear, though it finds nothing to read for them.
  f.m().UpperColumnCount = 5;
  f.m().UpperColumnMode = 1;
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().UpperColumnCount, 0);
  EXPECT_EQ(f.m().UpperColumnMode, 0);
}

TEST_F(FloorFiles, LocationFileOfAnotherCountIsRebuiltFromTheNodes) {
  FillFloor(f.m());
  f.m().Column[4].SetBackX = 0.5f;  // slab outlines use the moved X, as slab tracing does
  SaveFloorPlan(f.m());
  platform::fs::ByteWriter w;
  // The file claims 5 slabs where the plan has 2, so it does not belong to this plan and is
  // written anew by the load.
  w.WriteInt32(5);
  w.Save(f.file("FszSlabLoc1.vrn"));
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  // Corner 2 of the first slab is node 4: its X of 1.0 plus the set-back of 0.5.
  EXPECT_EQ(f.m().SlabLocX[0][2], 1.5f);
  EXPECT_EQ(f.m().SlabLocY[1][1], 0.0f);
  const std::string loc = ReadBytes(f.file("FszSlabLoc1.vrn"));
  ASSERT_EQ(loc.size(), 4u + 2 * 2 * 20 * 4);
  std::int32_t n;
  std::memcpy(&n, loc.data(), 4);
  EXPECT_EQ(n, 2);

  // A current file is taken as it stands.
  platform::fs::ByteWriter w2;
  w2.WriteInt32(2);
  // X values come first for both slabs, then the Y values. X of slab 1, corner 3 is value 20 + 3 =
  // 23, and Y of slab 0 starts at value 40.
  for (int i = 0; i < 80; ++i) w2.Write(static_cast<float>(i));
  w2.Save(f.file("FszSlabLoc1.vrn"));
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().SlabLocX[1][3], 23.0f);
  EXPECT_EQ(f.m().SlabLocY[0][0], 40.0f);
}

TEST_F(FloorFiles, CompositeOpeningNamesBecomeSizeTexts) {
  FillFloor(f.m());
  // One name with an entry in the cache, one with the prefix in small letters and no entry, and
  // one that has FX only in its middle.
  f.m().FixAllList = {Opening("FX1", 3, 0), Opening("fx2", 3, 0), Opening("AFX9", 3, 0)};
  SaveFloorPlan(f.m());
  TTategRec t{};
  t.Name = "FX1";
  t.Sizes[0] = "1800";
  t.Sizes[1] = "2000";
  f.m().OpeningCache = {t};
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  ASSERT_EQ(f.m().FixAllList.size(), 3u);
  EXPECT_EQ(f.m().FixAllList[0].Name.str(), "1800*2000");
  EXPECT_EQ(f.m().FixAllList[1].Name.str(), "fx2");  // no entry of that exact name
  EXPECT_EQ(f.m().FixAllList[2].Name.str(), "AFX9");
}

// Two sizes of 6 bytes make a size text of 13, a byte more than an opening's
// name keeps: it was kept cut ("12.345*12.34", another height) without a
// word. The opening keeps its type's name, which names the same sizes.
TEST_F(FloorFiles, ACompositeOpeningWhoseSizeTextIsTooLongKeepsItsName) {
  FillFloor(f.m());
  f.m().FixAllList = {Opening("FX1", 3, 0), Opening("FX2", 3, 0)};
  SaveFloorPlan(f.m());
  TTategRec wide{}, fits{};
  wide.Name = "FX1";
  wide.Sizes[0] = "12.345";
  wide.Sizes[1] = "12.345";
  fits.Name = "FX2";
  fits.Sizes[0] = "12.345";
  fits.Sizes[1] = "2.345";  // 12 bytes: taken
  f.m().OpeningCache = {wide, fits};
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  ASSERT_EQ(f.m().FixAllList.size(), 2u);
  EXPECT_EQ(f.m().FixAllList[0].Name.str(), "FX1");
  EXPECT_EQ(f.m().FixAllList[1].Name.str(), "12.345*2.345");
}

}  // namespace
}  // namespace vorn::test
