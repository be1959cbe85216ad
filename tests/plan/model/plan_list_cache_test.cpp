// The member-list and opening caches of the plan, and the look-ups on them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/model/floor_reset.h"
#include "plan/model/plan_list_cache.h"
#include "plan/model/plan_member_lookup.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// Each test writes list files into the fixture's temporary folder, loads one kind of list with
// LoadPlanListNames and reads the caches or look-ups. Floor 2 of three is the current one, which
// decides where the look-ups by name search.
class ListCaches : public ::testing::Test {
 protected:
  void SetUp() override { SetFloors(3, 0, 2); }
  PlanFixture f;
};

TEST_F(ListCaches, PedestalsAreMadeFromColumnsWhenThereIsNoPedestalFile) {
  auto c1 = Named<TColumnLstRec>("C1");
  c1.SizeX = 0.6f;
  c1.SizeY = 0.7f;
  auto c2 = Named<TColumnLstRec>("C2");
  auto c3 = Named<TColumnLstRec>("C3");
  // Pairs of count slot and count. Columns use the floor number as their slot, so the three
  // records that follow in one file are split in order: C1 and C2 to floor 2, C3 to floor 3.
  WriteListCounts(f.dir(), {{2, 2}, {3, 1}});
  WriteList(f.dir(), "ColumnLstNew2.vrn", std::vector<TColumnLstRec>{c1, c2, c3});
  LoadPlanListNames(f.m(), 2);
  ASSERT_EQ(f.m().ColumnCache[2].size(), 2u);
  ASSERT_EQ(f.m().ColumnCache[3].size(), 1u);
  ASSERT_EQ(f.m().PedestalCache[2].size(), 2u);
  ASSERT_EQ(f.m().PedestalCache[3].size(), 1u);
  EXPECT_EQ(f.m().PedestalCache[2][0].Name.str(), "C1");
  EXPECT_EQ(f.m().PedestalCache[2][0].SizeY, 0.7f);
  EXPECT_EQ(f.m().PedestalCache[3][0].Name.str(), "C3");
  EXPECT_EQ(f.m().PedestalCache[3][0].TopLevel, 0.0f);  // not a column field

  // With the pedestal file its records are taken as they stand.
  auto p = Named<TBColumnLstRec>("CP");
  // The pedestal records are split by the same column counts, two and one, so the file needs three
  // of them.
  WriteList(f.dir(), "BColumnLstNew2.vrn", std::vector<TBColumnLstRec>{p, p, p});
  LoadPlanListNames(f.m(), 2);
  EXPECT_EQ(f.m().PedestalCache[2][1].Name.str(), "CP");
}

TEST_F(ListCaches, GirdersWithoutStripFootingFileGetNone) {
  // Girder counts sit at 100 plus the floor number: one girder on floor 1, two on floor 2.
  WriteListCounts(f.dir(), {{101, 1}, {102, 2}});
  WriteList(f.dir(), "GirderLstNew2.vrn",
            std::vector<TGirderLstRec>{Named<TGirderLstRec>("FG1"), Named<TGirderLstRec>("G1"),
                                       Named<TGirderLstRec>("G2")});
  LoadPlanListNames(f.m(), 3);
  ASSERT_EQ(f.m().NunoCache[1].size(), 1u);
  ASSERT_EQ(f.m().NunoCache[2].size(), 2u);
  // Without the file each girder still gets an entry, so that the strip footing cache keeps the
  // same indices as the girder cache; this text marks a girder that has no strip footing.
  EXPECT_EQ(f.m().NunoCache[2][1].StripFootingName.str(), "なし");
  EXPECT_EQ(f.m().GirderCache[2][1].Name.str(), "G2");
}

TEST_F(ListCaches, SlabsAndVoidsFillTheirOwnCaches) {
  WriteListCounts(f.dir(), {{202, 2}, {205, 1}});
  WriteList(f.dir(), "SlabLstNew2.vrn", std::vector<TSlabLstRec>{Named<TSlabLstRec>("S1"), Named<TSlabLstRec>("S2")});
  WriteList(f.dir(), "VoidLstNew2.vrn", std::vector<TVoidLstRec>{Named<TVoidLstRec>("VS1")});
  // One load fills both caches, slabs from count slot 202 and voids from slot 205.
  LoadPlanListNames(f.m(), 5);
  ASSERT_EQ(f.m().SlabCache.size(), 2u);
  ASSERT_EQ(f.m().VoidCache.size(), 1u);
  EXPECT_EQ(f.m().VoidCache[0].Name.str(), "VS1");
}

TEST_F(ListCaches, ShortCountFileKeepsTheEntriesBehindItsEnd) {
  f.m().ListCounts[203] = 1;
  // Ten counts end long before slot 203, so the wall count of 1 set above must survive the load
  // for the one wall to be read.
  platform::fs::WriteBareFile(f.dir() + "/SecNumLstNew2.vrn", std::vector<std::int32_t>(10, 0));
  WriteList(f.dir(), "WallLstNew2.vrn", std::vector<TWallLstRec>{Named<TWallLstRec>("W1")});
  LoadPlanListNames(f.m(), 6);
  EXPECT_EQ(f.m().WallCache.size(), 1u);

  // A count beyond the records in the file is refused, not read past.
  f.m().ListCounts[203] = 5;
  EXPECT_THROW(LoadPlanListNames(f.m(), 6), platform::fs::RecordFileError);
}

// "ComplexFixSize.vrn": two counts, then 164-byte records.
void WriteFixSize(const std::string& dir, std::int32_t c1, const std::vector<std::array<std::string, 3>>& recs) {
  platform::fs::ByteWriter w;
  w.WriteInt32(c1);
  // The second count is the number of records; the caller chooses the first, because the loader
  // compares the two.
  w.WriteInt32(static_cast<std::int32_t>(recs.size()));
  for (const auto& r : recs) {
    unsigned char b[164] = {};
    TTategRec t{};
    ShortString<6> own{};
    own = r[0];
    t.Name = r[0];
    t.Sizes[0] = r[1];
    t.Sizes[1] = r[2];
    // The name goes in twice: at byte 8 as a length byte with up to six characters, and again
    // inside the opening record at byte 112. The rest of the 164 bytes stays zero.
    std::memcpy(b + 8, &own, 7);
    std::memcpy(b + 112, &t, 45);
    w.WriteBytes(b, sizeof b);
  }
  w.Save(dir + "/ComplexFixSize.vrn");
}

TEST_F(ListCaches, CompositeOpeningsJoinTheOpeningCache) {
  TTategRec aw{};
  aw.Name = "AW1";
  platform::fs::ByteWriter w;
  w.WriteInt32(1);
  w.Write(aw);
  w.Save(f.dir() + "/Tateg.vrn");
  // Of the three records only those whose names start with FX, in either case, are expected in the
  // cache; "AB" is passed over. They follow the one opening from the first file, which makes three
  // entries.
  WriteFixSize(f.dir(), 1, {{"fx1", "88881", "2000"}, {"AB", "1", "2"}, {"FX2", "900", "x8888"}});
  LoadPlanListNames(f.m(), 7);
  ASSERT_EQ(f.m().OpeningCache.size(), 3u);
  // The count stays that of the plain opening file, so the cache can hold more entries than its
  // count says.
  EXPECT_EQ(f.m().ListCounts[204], 1);
  EXPECT_EQ(f.m().OpeningCache[1].Name.str(), "fx1");
  // The size texts "88881" and "x8888" are replaced by the letters W and H, while an ordinary size
  // such as "2000" is kept as written.
  EXPECT_EQ(f.m().OpeningCache[1].Sizes[0].str(), "W");
  EXPECT_EQ(f.m().OpeningCache[1].Sizes[1].str(), "2000");
  EXPECT_EQ(f.m().OpeningCache[2].Sizes[1].str(), "H");

  // With 3 against 3 the composite openings are left out. The size of 1 also shows that a load
  // rebuilds the cache instead of adding to the entries of the load before.
  WriteFixSize(f.dir(), 3, {{"FX1", "1", "2"}, {"FX2", "1", "2"}, {"FX3", "1", "2"}});
  LoadPlanListNames(f.m(), 7);
  EXPECT_EQ(f.m().OpeningCache.size(), 1u) << "first count not below the second";
}

TEST_F(ListCaches, GirderLookupsTakeTheLastEntryOfTheRightFloor) {
  auto g1 = Named<TGirderLstRec>("G1");
  g1.DepthB = 0.7f;
  auto g1b = g1;
  g1b.DepthB = 0.9f;
  auto fg = Named<TGirderLstRec>("FG1");
  fg.DepthB = 1.5f;
  TNunoLstRec none{}, nf{};
  none.StripFootingName = "なし";
  nf.StripFootingName = "NF1";
  WriteListCounts(f.dir(), {{101, 1}, {102, 3}});
  WriteList(f.dir(), "GirderLstNew2.vrn", std::vector<TGirderLstRec>{fg, g1, g1b, Named<TGirderLstRec>("G2")});
  // One strip footing record for each girder, in the same order: FG1 and G2 have "NF1", both G1
  // entries have none.
  WriteList(f.dir(), "NunoLst.vrn", std::vector<TNunoLstRec>{nf, none, none, nf});
  LoadPlanListNames(f.m(), 3);

  EXPECT_EQ(GetFszGirderDepth(f.m(), "G1"), 0.9f);
  EXPECT_EQ(GetFszGirderDepth(f.m(), "FG1"), 1.5f);  // floor 1 while floor 2 is shown
  // An unknown girder has depth 0, unlike its width, which falls back to 0.3 m.
  EXPECT_EQ(GetFszGirderDepth(f.m(), "G9"), 0.0f);

  // Outside the strip footing pass the answer is no, even for a girder that has one.
  f.m().StripFootingPass = 0;
  EXPECT_FALSE(HasStripFooting(f.m(), "FG1"));
  f.m().StripFootingPass = 1;
  EXPECT_TRUE(HasStripFooting(f.m(), "FG1"));
  EXPECT_FALSE(HasStripFooting(f.m(), "G1"));  // "なし"
  EXPECT_TRUE(HasStripFooting(f.m(), "G2"));

  // The strip-footing pass gives the widths of the strip footing's footing.
  auto nf1 = Named<TFootingLstRec>("NF1");
  nf1.SizeX = 0.9f;
  nf1.H1 = 0.3f;
  nf1.H2 = 0.2f;
  WriteListCounts(f.dir(), {{0, 1}, {101, 1}, {102, 3}});
  WriteList(f.dir(), "FootingLstNew2.vrn", std::vector<TFootingLstRec>{nf1});
  LoadPlanListNames(f.m(), 1);
  // The pass is still on, so the name leads from girder FG1 to strip footing NF1 and on to the
  // footing of that name: its SizeX is the width, and H1 + H2 = 0.3 + 0.2 the height.
  TGirderSizeResult s = GetFszGirderSize(f.m(), "FG1");
  EXPECT_EQ(s.NoStripFooting, 0);
  EXPECT_EQ(s.WidthA, 0.9f);
  EXPECT_FLOAT_EQ(s.StripFootingHeight, 0.5f);
  EXPECT_EQ(GetFszGirderSize(f.m(), "G2").NoStripFooting, 0);
  EXPECT_EQ(GetFszGirderSize(f.m(), "G1").NoStripFooting, 1);
  f.m().StripFootingPass = 0;
  EXPECT_EQ(GetFszGirderSize(f.m(), "G9").WidthB, 0.3f);
}

TEST_F(ListCaches, WallThicknessStripNamesAndMemberOffsets) {
  auto w1 = Named<TWallLstRec>("W1");
  w1.ThickTop = 0.2f;
  auto fg = Named<TGirderLstRec>("FG1");
  fg.WidthB = 0.5f;
  TNunoLstRec nf{};
  nf.StripFootingName = "NF1";
  WriteListCounts(f.dir(), {{203, 1}, {101, 1}, {102, 1}});
  WriteList(f.dir(), "WallLstNew2.vrn", std::vector<TWallLstRec>{w1});
  WriteList(f.dir(), "GirderLstNew2.vrn", std::vector<TGirderLstRec>{fg, Named<TGirderLstRec>("G1")});
  WriteList(f.dir(), "NunoLst.vrn", std::vector<TNunoLstRec>{nf, nf});
  LoadPlanListNames(f.m(), 6);
  LoadPlanListNames(f.m(), 3);
  EXPECT_EQ(GetFszWallThick(f.m(), "W1"), 0.2f);
  // A wall that is not in the list counts as 0.15 m thick.
  EXPECT_EQ(GetFszWallThick(f.m(), "W2"), 0.15f);
  EXPECT_EQ(GetNunoName(f.m(), "FG1"), "NF1");
  // G1 has a strip footing record too, but it is listed on floor 2.
  EXPECT_EQ(GetNunoName(f.m(), "G1"), "") << "only girders of floor 1";

  TFszModel& m = f.m();
  m.GBW[0][0].Name = "FG1";
  m.GBW[0][0].GFaceRule = 1;
  m.GBW[0][0].GFaceOffset = 0.1f;
  m.GBW[0][0].WFaceRule = 2;
  m.GBW[0][0].WFaceOffset = 0.05f;
  // Rule 1 gives the offset less half the width passed in: 0.1 - 0.2 = -0.1 m.
  EXPECT_FLOAT_EQ(GetGBWOffset(m, 0, 0, 0.4f), 0.1f - 0.2f);
  m.StripFootingPass = 1;  // the girder's own width, 0.5
  // In this pass the 0.9 passed in is the strip footing's width and is ignored; FG1 is looked up
  // again, so the axis stays where the girder's own width puts it.
  EXPECT_FLOAT_EQ(GetGBWOffset(m, 0, 0, 0.9f), 0.1f - 0.25f);
  m.StripFootingPass = 0;
  m.CurPart = kPartWalls;
  // Rule 2 runs the other way, half the width less the offset. With walls current, the wall's rule
  // and offset are read instead of the girder's.
  EXPECT_FLOAT_EQ(GetGBWOffset(m, 0, 0, 0.2f), 0.1f - 0.05f);
  m.GBW[0][0].WFaceRule = 7;
  // A rule with no case of its own returns the last argument as the fallback.
  EXPECT_EQ(GetGBWOffset(m, 0, 0, 0.2f, 0.33f), 0.33f);
}

// Names are compared byte for byte, the last entry of a name winning: names
// that differ in their first, middle or last byte or in their length only
// are told apart, as the former comparison of the names as texts told them
// (kept here as the reference).
TEST_F(ListCaches, NamesMatchByteForByteAndTheLastEntryOfANameWins) {
  // "G1" stands at positions 0 and 3, so its expected width is 0.4 m and its thickness 0.04 m. The
  // G after \x83 is no hex digit and ends the escape, leaving a single byte above 127.
  const char* names[] = {"G1", "G12", "g1", "G1", "1G", "G", "H1", "G2", "FG1", "GA1", "GB1", "\x83G1", "G1 "};
  TFszModel& m = f.m();
  m.GirderCache[2].clear();
  m.WallCache.clear();
  for (std::size_t i = 0; i < std::size(names); ++i) {
    auto g = Named<TGirderLstRec>(names[i]);
    // A width of its own for each position shows which entry a look-up returned, not just that it
    // found one.
    g.WidthB = 0.1f * static_cast<float>(i + 1);
    m.GirderCache[2].push_back(g);
    auto w = Named<TWallLstRec>(names[i]);
    w.ThickTop = 0.01f * static_cast<float>(i + 1);
    m.WallCache.push_back(w);
  }
  // GC1, G10, the empty name, G\x83 and F1 are in neither list and must give the defaults. FG1 is
  // listed but not probed: girder look-ups find that name on floor 1, while the reference loop
  // scans floor 2.
  const char* probes[] = {"G1", "G12", "g1", "1G", "G", "H1", "G2", "GA1", "GB1", "GC1", "\x83G1", "G1 ",
                          "G10", "", "G\x83", "F1"};
  for (const char* probe : probes) {
    SCOPED_TRACE(probe);
    const std::string name = probe;
    std::int32_t last = -1;
    for (std::size_t i = 0; i < m.GirderCache[2].size(); ++i) {
      // The loop runs on after a match, so the last entry wins; both caches were filled in step,
      // so this index serves for both.
      if (m.GirderCache[2][i].Name.str() == name) last = static_cast<std::int32_t>(i);
    }
    const TGirderSizeResult s = GetFszGirderSize(m, name);
    EXPECT_EQ(s.Found, last >= 0);
    EXPECT_EQ(s.WidthB, last >= 0 ? m.GirderCache[2][last].WidthB : 0.3f);
    EXPECT_EQ(GetFszWallThick(m, name), last >= 0 ? m.WallCache[last].ThickTop : 0.15f);
  }
}

TEST_F(ListCaches, NodeOutlineSizes) {
  auto step = Named<TFootingLstRec>("F5");
  step.Shape = 5;
  step.SizeX = 2.0f;
  step.SizeY = 1.2f;
  step.SizeZ = 1.5f;
  step.H3 = -1.5f;
  auto wide = step;
  // F6 differs only in SizeZ, which is now larger than SizeX, so the cut moves to the other end.
  wide.Name = "F6";
  wide.SizeZ = 2.5f;
  auto col = Named<TColumnLstRec>("C1");
  col.Shape = 2;
  col.SizeX = 0.3f;
  WriteListCounts(f.dir(), {{0, 2}, {2, 1}});
  WriteList(f.dir(), "FootingLstNew2.vrn", std::vector<TFootingLstRec>{step, wide});
  WriteList(f.dir(), "ColumnLstNew2.vrn", std::vector<TColumnLstRec>{col});
  LoadPlanListNames(f.m(), 1);
  LoadPlanListNames(f.m(), 2);

  TColumnSizeResult s = GetFszColumnSize(f.m(), 0, "F5");
  // SizeX - SizeZ = 2.0 - 1.5.
  EXPECT_FLOAT_EQ(s.FootCuts[2], 0.5f);  // CutBX
  EXPECT_EQ(s.FootCuts[3], 1.2f);        // CutBY = SizeY
  EXPECT_EQ(s.LookupLevel, -1.5f);
  s = GetFszColumnSize(f.m(), 0, "F6");
  // SizeZ - SizeX = 2.5 - 2.0, and the overall size in X becomes the larger of the two.
  EXPECT_FLOAT_EQ(s.FootCuts[6], 0.5f);  // CutDX
  EXPECT_EQ(s.FootSizeX, 2.5f);
  s = GetFszColumnSize(f.m(), 0, "F9");
  // An unknown footing is taken as 1 m square, an unknown column below as 0.5 m.
  EXPECT_EQ(s.FootSizeX, 1.0f);
  EXPECT_EQ(s.FootSizeY, 1.0f);
  EXPECT_EQ(GetFszColumnSize(f.m(), 1, "C1").ColShape, 2);
  EXPECT_EQ(GetFszColumnSize(f.m(), 1, "C7").ColSizeX, 0.5f);
  // Only the current floor changes; the cached columns of floor 2 remain, yet C1 now gets the
  // default size.
  SetFloors(3, 0, 1);
  EXPECT_EQ(GetFszColumnSize(f.m(), 1, "C1").ColSizeY, 0.5f) << "no columns on floor 1";
}

class FootingAlignment : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 1);
    f.GridFloor(2, 2);
    auto cp = Named<TBColumnLstRec>("C1");
    cp.SizeX = 0.6f;  // size A
    cp.SizeY = 0.8f;  // size B
    WriteListCounts(f.dir(), {{2, 1}});
    WriteList(f.dir(), "ColumnLstNew2.vrn", std::vector<TColumnLstRec>{Named<TColumnLstRec>("C1")});
    WriteList(f.dir(), "BColumnLstNew2.vrn", std::vector<TBColumnLstRec>{cp});
    LoadPlanListNames(f.m(), 2);
    f.m().Column[3].Name = "F1";
    f.m().Column[3].FaceRuleX = 2;
    f.m().Column[3].FaceOffsetX = 0.4f;
    f.m().UpperColumnCount = 4;
    // The upper nodes are copies with the same indices, so node 3 above stands over node 3 here;
    // only its name and face rules are changed afterwards.
    for (int i = 0; i < 4; ++i) f.m().UpperColumn[i] = f.m().Column[i];
    TFszColumnRec& up = f.m().UpperColumn[3];
    up.Name = "C1";
    up.FaceRuleX = 1;  // left face 0.1 m left of the node
    up.FaceOffsetX = 0.1f;
    up.FaceRuleY = 2;  // bottom face 0.1 m below
    up.FaceOffsetY = 0.1f;
  }
  PlanFixture f;
};

TEST_F(FootingAlignment, CentreGoesUnderTheColumnAbove) {
  struct Case {
    float rotation;
    std::int32_t axis;
    float offset;
  };
  const Case cases[] = {
      {0.0f, 2, 0.6f / 2 - 0.1f},   // across X: size A
      {0.0f, 1, 0.8f / 2 - 0.1f},   // across Y: size B
      {0.5f, 2, 0.6f / 2 - 0.1f},   // half turn: not swapped
      {0.25f, 2, 0.8f / 2 - 0.1f},  // quarter turn: widths swapped
      {0.25f, 1, 0.6f / 2 - 0.1f},
  };
  for (const Case& c : cases) {
    f.m().UpperColumn[3].Rotation = c.rotation;
    AlignFootingToUpperColumn(f.m(), 3, c.axis);
    const TFszColumnRec& n = f.m().Column[3];
    // Axis 1 writes the Y rule and axis 2 the X rule; rule 3 places the member by its centre.
    EXPECT_EQ(c.axis == 1 ? n.FaceRuleY : n.FaceRuleX, 3);
    EXPECT_FLOAT_EQ(c.axis == 1 ? n.FaceOffsetY : n.FaceOffsetX, c.offset) << c.rotation << " axis " << c.axis;
    // The call must leave the model reading the current floor's nodes again.
    EXPECT_EQ(f.m().UpperColumnMode, 0);
  }
}

TEST_F(FootingAlignment, OnlyResetsTheAxisWithoutAColumnAbove) {
  struct Case {
    const char* what;
    int current;
    const char* above;
    const char* own;
  };
  // Each row stops the alignment for one reason: floor 3 is the last, the name above starts with F
  // or is empty, or the node's own name is a column's, where a small c counts as well.
  const Case cases[] = {{"top floor", 3, "C1", "F1"},
                        {"footing above", 1, "F2", "F1"},
                        {"nothing above", 1, "", "F1"},
                        {"node is a column", 1, "C1", "c5"}};
  for (const Case& c : cases) {
    SetFloors(3, 0, c.current);
    f.m().UpperColumn[3].Name = c.above;
    f.m().Column[3].Name = c.own;
    // Set again for each row, because the call before has already reset the X axis; the Y rule is
    // there to show that it is not touched.
    f.m().Column[3].FaceRuleX = 2;
    f.m().Column[3].FaceOffsetX = 0.4f;
    f.m().Column[3].FaceRuleY = 1;
    AlignFootingToUpperColumn(f.m(), 3, 2);
    EXPECT_EQ(f.m().Column[3].FaceRuleX, 3) << c.what;
    EXPECT_EQ(f.m().Column[3].FaceOffsetX, 0.0f) << c.what;
    EXPECT_EQ(f.m().Column[3].FaceRuleY, 1) << c.what << ": the other axis stays";
  }
}

}  // namespace
}  // namespace vorn::test
