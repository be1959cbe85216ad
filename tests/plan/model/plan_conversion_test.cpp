// Conversion of plan data written before the version file: below-region codes
// and rubble heights of every floor.
#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "list_files.h"
#include "plan_fixture.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

void SetBelowRow(int row, std::vector<std::pair<int, float>> slots) {
  TRangeBelowPart& p = RangeBelow.Parts[row - 1];
  p = TRangeBelowPart{};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    p.Items[k] = slots[k].first;
    p.Thickness[k] = slots[k].second;
  }
}

// Rows: 2 地業 only, 3 捨コン only, 4 捨コン + 地業, 5 three items; 他 rows empty.
void StandardBelowTable() {
  RangeBelow = TRangeBelowRec{};
  SetBelowRow(2, {{2, 0.1f}});
  SetBelowRow(3, {{1, 0.05f}});
  SetBelowRow(4, {{1, 0.05f}, {2, 0.1f}});
  SetBelowRow(5, {{1, 0.06f}, {2, 0.2f}, {3, 0.5f}});
  ConvBelowItemCount = 0;
}

TEST(BelowCodeConversion, FollowsTheRowShapesAndAppendsOtherRows) {
  PlanFixture f;
  StandardBelowTable();
  struct Case {
    std::int32_t oldCode, row, expected;
  };
  // In order: later cases see the rows appended by earlier ones.
  const Case cases[] = {
      {0, 4, 0},    // none stays none
      {2, 4, 16},   // old code 2
      {4, 4, 17},   // the row is exactly 捨コン + 地業: as the list says
      {3, 2, 17},   // only 地業 in the row (a = 0 -> state 1)
      {4, 5, 6},    // no row of that shape: 他１ appended
      {4, 5, 6},    // ... and found the next time
      {1, 5, 7},    // state 1 with 地業 0.2: 他２ appended
      {5, 4, 5},    // another state keeps its code
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertBelowCode(f.m(), c.oldCode, c.row), c.expected) << c.oldCode << " row " << c.row;
  }
  EXPECT_EQ(ConvBelowItemCount, 2);
  EXPECT_EQ(RangeBelow.Parts[5].Items[0], 1);
  EXPECT_EQ(RangeBelow.Parts[5].Thickness[1], 0.2f);
  EXPECT_EQ(RangeBelow.Parts[6].Items[0], 2);
  EXPECT_EQ(RangeBelow.Parts[6].Items[1], 0);
  EXPECT_TRUE(f.messages.empty());

  ConvBelowItemCount = 10;
  EXPECT_EQ(ConvertBelowCode(f.m(), 1, 3), 17);  // row 3 is exactly 捨コン: no row needed
  EXPECT_EQ(ConvertBelowCode(f.m(), 3, 5), 3) << "no free 他 row for 捨コン 0.06 alone";
  EXPECT_EQ(f.messages, std::vector<std::string>{"地業、捨てコンの変換がうまくいきませんでした"});
}

class OlderPlans : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(2, 0, 1);
    StandardBelowTable();
    f.GridFloor(3, 3);
    // Member lists: footing F1 with rubble, slabs S1 (row 4) and S5 (row 5), mat slab FS1 (row 4).
    auto foot = Named<TFootingLstRec>("F1");
    foot.Rubble = 0.8f;
    auto s1 = Named<TSlabLstRec>("S1");
    s1.BelowKind = 4;
    auto s5 = Named<TSlabLstRec>("S5");
    s5.BelowKind = 5;
    auto fs1 = Named<TSlabLstRec>("FS1");
    fs1.BelowKind = 4;
    WriteListCounts(f.dir(), {{0, 1}, {201, 1}, {202, 2}});
    WriteList(f.dir(), "FootingLstNew2.vrn", std::vector<TFootingLstRec>{foot});
    WriteList(f.dir(), "SlabLstNew2.vrn", std::vector<TSlabLstRec>{s1, s5});
    WriteList(f.dir(), "RPlateLstNew2.vrn", std::vector<TSlabLstRec>{fs1});

    TFszFile d = FszDataFromModel(f.m());
    d.Nodes[0].Name = "F1";
    d.Nodes[1].Name = "F7";  // not listed
    d.Slabs = {Region("S5", 4), Region("XX", 4), Region("", 4), Region("S1", 2)};
    d.RPlates = {Region("FS1", 4), Region("FS9", 1)};
    WriteFszFile(f.file("Fsz1.vrn"), d);
    d.Slabs = {Region("XX", 4)};  // a new pass: nothing carried from floor 1
    d.RPlates.clear();
    WriteFszFile(f.file("Fsz2.vrn"), d);
  }
  static TFszSlabRec Region(const char* name, std::int32_t code) {
    TFszSlabRec r{};
    r.Name = name;
    r.BelowCode = code;
    return r;
  }
  PlanFixture f;
};

TEST_F(OlderPlans, EveryFloorIsConvertedOnTheFirstLoadOnly) {
  ClearPlanData(f.m());
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  // Floor 1 in the model.
  ASSERT_EQ(f.m().SlabCount, 4);
  EXPECT_EQ(f.m().SlabRegion[0].BelowCode, 6);   // S5: row 5 shape appended as 他１
  EXPECT_EQ(f.m().SlabRegion[1].BelowCode, 6);   // XX: unlisted, carries row 5 of S5
  EXPECT_EQ(f.m().SlabRegion[2].BelowCode, 17);  // unnamed
  EXPECT_EQ(f.m().SlabRegion[3].BelowCode, 16);  // old code 2
  EXPECT_EQ(f.m().RPlateRegion[0].BelowCode, 17);
  EXPECT_EQ(f.m().RPlateRegion[1].BelowCode, 2);  // FS9 carries row 4 of FS1; old 1 = 地業 0.1 = row 2
  EXPECT_EQ(f.m().RubbleHeight[0], 0.8f);
  EXPECT_EQ(f.m().RubbleHeight[1], 9999.0f);
  // Floor 2 on disk: the unlisted name of a new pass has no row to carry.
  TFszFile two = ReadFszFile(f.file("Fsz2.vrn"));
  EXPECT_NE(two.Slabs[0].BelowCode, 6);
  EXPECT_FALSE(platform::fs::FileExists(f.file("FszVer.vrn")));

  SaveFloorPlan(f.m());
  EXPECT_TRUE(platform::fs::FileExists(f.file("FszVer.vrn")));
  // With the version file nothing is converted any more.
  two.Slabs[0].BelowCode = 4;
  WriteFszFile(f.file("Fsz2.vrn"), two);
  SetFloors(2, 0, 2);
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().SlabRegion[0].BelowCode, 4);
}

}  // namespace
}  // namespace vorn::test
