// LoadComplexData: the thickening level fix, thickenings outside the plan,
// opening sizes, slits and placed openings.

#include "calc/core/load_complex.h"

#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "load_fixture.h"

namespace vorn::test {
namespace {

// Tests write their input files first and then call LoadAll, since the loaders take their data
// from disk; a change to the lists after saving has no effect on them.
class LoadComplexTest : public LoadTest {
 protected:
  // Floor 2 with one row of three segments of girder G1 and a second row
  // whose segment has no girder name.
  void SetUpGirders(float topLevel, float depthB, float planStart = 9999.0f, float planEnd = 9999.0f) {
    // The reference is into a vector, so it is good until the next girder is added to the floor.
    // Level and depth must be set before SaveLists.
    TGirderLstRec& g = AddGirder(2, "G1");
    g.TopLevel = topLevel;
    g.DepthB = depthB;
    SaveLists();
    TFszFile plan = Plan({Node("C1"), Node("C2")}, {Member("G1"), Member("G1"), Member("G1")});
    // The run's start level sits on the first segment and its end level on the last, so a
    // thickening over all three segments sees both. The default 9999 stands for a level that is
    // not set.
    plan.Members[0][0].TopLevelSt = planStart;
    plan.Members[0][2].TopLevelEd = planEnd;
    // Row 1 begins at member index 3 when members are counted across rows, which the test for
    // thickenings outside the plan relies on.
    plan.Members.push_back({Member("")});
    WritePlan(2, plan);
  }

  static TMashiconRec Thickening(std::int32_t row, std::int32_t seg, std::int32_t count, float sl, std::int32_t pattern) {
    TMashiconRec m{};
    m.LineIndex = row;
    m.FirstSegment = seg;
    m.SegmentCount = count;
    // Sizes go into the file in millimetres and are expected back in metres: the 200 here loads as
    // 0.2.
    m.Atsu1 = sl;
    m.Atsu2 = 200.0f;
    m.Pattern = pattern;
    return m;
  }

  void WriteThickenings(std::int32_t floor, const std::vector<TMashiconRec>& recs) {
    lfs::WriteCountedFile(Path(MashiconFileName(floor)), recs);
  }

  void LoadAll() {
    // The order counts: the level fix looks up the girder's level and depth in the lists and the
    // segment in the plans, so both must be loaded before the complex data.
    LoadLstData();
    LoadFramingPlans();
    LoadComplexData(Sink());
  }
};

TEST_F(LoadComplexTest, ThickeningLevelFollowsGirderTopAndPattern) {
  struct Case {
    float sl;
    std::int32_t pattern;
    float planStart, planEnd;
    float expected;
  } cases[] = {
      {150.0f, 1, 9999.0f, 9999.0f, 0.05f},  // unset plan levels take 梁天 0.1: |0.1 - 0.15|
      {150.0f, 4, 0.3f, 0.1f, 0.05f},        // mean of the run's ends 0.2: |0.2 - 0.15|
      {150.0f, 2, 9999.0f, 9999.0f, 0.65f},  // |0.15 - (0.1 - 0.6)|
      {150.0f, 3, 9999.0f, 9999.0f, 0.15f},  // side only: metres, no level
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pattern);
    // Starts each case with empty lists; otherwise G1 would be added to floor 2 once more with
    // every pass.
    lists = std::make_unique<TMemberLists>();
    lists->WorkDir = dir.path();
    lists->FloorCount = FloorCount;
    SetUpGirders(0.1f, 0.6f, k.planStart, k.planEnd);
    WriteThickenings(2, {Thickening(0, 0, 3, k.sl, k.pattern)});
    LoadAll();
    ASSERT_EQ(ws->CompositeCache->MashiconLst[2].Count(), 1u);
    const TMashiconRec& m = ws->CompositeCache->MashiconLst[2][0];
    EXPECT_NEAR(m.Atsu1, k.expected, 1e-6);
    EXPECT_FLOAT_EQ(m.Atsu2, 0.2f);
    // The lookup leaves the girder it found, and its class, in the workspace.
    EXPECT_EQ(ws->CurGirderName.str(), "G1");
    EXPECT_EQ(ws->CurGirderClass, 2);
  }
  EXPECT_TRUE(messages.empty());
}

// The first segment is counted from the start of its row, and the run may cross into the next row.
// The plan has four members, 0 to 3: row 1 with segment 1 gives 3 + 1 = 4, and a run of three from
// segment 2 reaches 4, so both are dropped.
TEST_F(LoadComplexTest, ThickeningOutsideThePlanIsReportedAndLeftOut) {
  SetUpGirders(0.1f, 0.6f);
  WriteThickenings(2, {Thickening(0, 3, 1, 150.0f, 1),    // row 0 has three segments: index 3 is row 1
                       Thickening(1, 1, 1, 150.0f, 1),    // past the last member
                       Thickening(0, 2, 3, 150.0f, 1),    // its run ends past the last member
                       Thickening(-1, 0, 1, 150.0f, 1),   // no such row
                       Thickening(0, 1, 1, 150.0f, 1)});  // fine
  LoadAll();
  // Index 3 is the unnamed member of row 1: reported, kept unchanged.
  ASSERT_EQ(ws->CompositeCache->MashiconLst[2].Count(), 2u);
  // Still 150, in millimetres: the record stays in the list but is neither converted nor levelled.
  // The good record follows it directly, as dropped ones leave no gap.
  EXPECT_EQ(ws->CompositeCache->MashiconLst[2][0].Atsu1, 150.0f);
  EXPECT_NEAR(ws->CompositeCache->MashiconLst[2][1].Atsu1, 0.05f, 1e-6);
  // One message for each of the first four records, in file order. The unnamed member gets a text
  // with the floor name, the other three the index message.
  const std::vector<std::string> expected = {"梁の増しｺﾝのデータチェックが必要です。1F", kMashiIndexMessage,
                                             kMashiIndexMessage, kMashiIndexMessage};
  EXPECT_EQ(messages, expected);
}

TEST_F(LoadComplexTest, OpeningSizesFollowTheOpeningTable) {
  WriteOpenings({OpeningType("AW1"), OpeningType("AW2")});
  std::vector<ShortString<6>> groups(2);
  // Groups match openings by position, so "G2" belongs to AW1 and AW2 has none.
  groups[0] = "G2";
  WriteTategWallGFile(dir.path(), groups);
  const auto writeFixSize = [&](std::int32_t base, std::int32_t n) {
    lfs::ByteWriter w;
    // The header is two numbers: how many leading records came from the opening table, then the
    // total. Records are named X0, X1 and so on to show which survive.
    w.WriteInt32(base);
    w.WriteInt32(n);
    for (std::int32_t i = 0; i < n; ++i) {
      TFixSizeRec r{};
      r.SizeName = "X" + std::to_string(i);
      w.Write(r);
    }
    w.Save(Path(kFixSizeFile));
  };

  // The first five of seven records are replaced by the current table: two openings plus X5 and X6
  // give the four sizes checked below.
  writeFixSize(5, 7);
  LoadAll();
  const auto& sizes = ws->OpeningCache->FixSizeLst;
  ASSERT_EQ(sizes.Count(), 4u);
  EXPECT_EQ(ws->FixSizeBase, 5);
  EXPECT_EQ(sizes[0].Size.SizeName.str(), "AW1");
  EXPECT_EQ(sizes[0].Size.ListName.str(), "AW1");
  EXPECT_EQ(sizes[0].Size.ShapeText.str(), "01");
  EXPECT_EQ(sizes[0].Size.SizeB.str(), "2.0");
  EXPECT_EQ(sizes[0].Size.SizeWallGirder.str(), "G2");
  EXPECT_EQ(sizes[0].Hokyo.str(), "0");
  EXPECT_EQ(sizes[2].Size.SizeName.str(), "X5");
  EXPECT_EQ(sizes[3].Size.SizeName.str(), "X6");
  EXPECT_EQ(sizes[3].Hokyo.str(), "0");

  // With nothing beyond the first five, just the two openings remain. The count of 2 also shows
  // that loading again replaces the list instead of adding to it.
  writeFixSize(5, 5);
  LoadAll();
  EXPECT_EQ(ws->OpeningCache->FixSizeLst.Count(), 2u);

  // N records promised but not there.
  lfs::ByteWriter w;
  w.WriteInt32(0);
  w.WriteInt32(3);
  w.Save(Path(kFixSizeFile));
  EXPECT_THROW(LoadAll(), lfs::RecordFileError);
}

// Each file kind is written for one floor. Floor 2 has no slit file, and its list comes out empty
// without an error.
TEST_F(LoadComplexTest, SlitsAndPlacedOpeningsPerFloor) {
  std::vector<TRegSlitRec> slits(2);
  slits[1].SlitLength = 2.5f;
  lfs::WriteCountedFile(Path(RegSlitFileName(3)), slits);
  std::vector<TFixAllRec> fixes(1);
  fixes[0].Name = "AW1";
  lfs::WriteCountedFile(Path(FixAllFileName(2)), fixes);
  LoadAll();
  EXPECT_EQ(ws->CompositeCache->RegSlitLst[3].Count(), 2u);
  EXPECT_EQ(ws->CompositeCache->RegSlitLst[3][1].SlitLength, 2.5f);
  EXPECT_EQ(ws->CompositeCache->RegSlitLst[2].Count(), 0u);
  ASSERT_EQ(ws->PlanRecords->FixAllLst[2].Count(), 1u);
  EXPECT_EQ(ws->PlanRecords->FixAllLst[2][0].Name.str(), "AW1");
}

}  // namespace
}  // namespace vorn::test
