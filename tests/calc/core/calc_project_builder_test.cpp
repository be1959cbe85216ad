// The calculation-project builder writes a project the run's loaders and the
// formula window read back; the driver table keeps what is installed.

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_errors.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/plan_cache.h"
#include "calc_fixture.h"
#include "fixtures/calc_project.h"
#include "openings/opt_entry_store.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// The base SetUp goes first because it opens the workspace and fills its own small tables; the
// table call after it then has the last word on the values it sets.
class CalcProjectBuilderTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    SetCalcProjectTables(3);
  }
};

TEST_F(CalcProjectBuilderTest, SmallProjectLoadsBack) {
  // The builder writes into the folder that is also the workspace's WorkDir, so the loaders below
  // find its files without being given a path.
  TCalcProject p(dir.path());
  p.Lists->FootingList.emplace_back();
  p.Lists->FootingList.back().Name = "F1";
  p.AddNode(1, "F1", 0, 0);
  p.AddNode(1, "F1", 6, 0);
  p.AddNode(2, "C1", 0, 0);
  p.AddMember(2, 0, 0, "G1", "W1");
  // One rubble value for a floor with two nodes: the load gives 0.2 for the first node and 9999
  // for the second, which was left unset.
  p.Rubble[1] = {0.2f};
  TOptRec& stair = p.AddOptEntry(skStair, "K1", 2, 3, 2);
  stair.ConcreteRows[0].Kind = 0;
  stair.ConcreteRows[0].Formula = "1.5";
  p.AddOptEntry(skZatsu1, "Z1", 1, 0);
  TCalcLineRec block{};
  block.Name = "S9";
  p.Misc('S', 1, 2).Lines.push_back(block);
  p.Misc('S', 1, 2).Totals.push_back(TBuzaiRec{});
  p.Write();

  ws->ShiyoSource = 2;
  ASSERT_TRUE(LoadShiyo({}));
  LoadLstData();
  LoadFramingPlans();
  EXPECT_EQ(ws->ListCache->FootingLst.Count(), 1u);
  EXPECT_EQ(ws->PlanNodeCount[1], 2);
  EXPECT_EQ(ws->PlanNodeCount[2], 1);
  EXPECT_EQ(ws->PlanRowCount[2], 1);
  EXPECT_EQ(ws->PlanMembers[2].Count(), 1u);
  ASSERT_EQ(ws->PlanRa[1].size(), 2u);
  EXPECT_FLOAT_EQ(ws->PlanRa[1][0], 0.2f);
  EXPECT_FLOAT_EQ(ws->PlanRa[1][1], 9999.0f);

  // Both entries are counted by part, but OptList receives just those of CurPart, so the part has
  // to be chosen before loading. Row 1 of the stair was never filled and reads back as kind -1,
  // since 0 is a kind in use.
  TOptEntryStore store;
  store.CurPart = skStair;
  store.LoadOptionData(dir.path());
  EXPECT_EQ(store.PartCounts[skStair - 1], 1);
  EXPECT_EQ(store.PartCounts[skZatsu1 - 1], 1);
  ASSERT_EQ(store.OptList.size(), 1u);
  EXPECT_EQ(store.OptList[0]->ConcreteRows[0].Formula.str(), "1.5");
  EXPECT_EQ(store.OptList[0]->ConcreteRows[1].Kind, -1);

  auto lines = platform::fs::ReadCountedFile<TCalcLineRec>(dir / "S-Level1Z1_2.vrn", 10);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Name.str(), "S9");
  // No sub records were added, so the file is a bare four-byte count of zero. FloorName.vrn
  // likewise starts with its count, 3, low byte first.
  EXPECT_EQ(File("S-Sub_Z1_2.vrn"), std::string(4, '\0'));
  EXPECT_EQ(File("FloorName.vrn").substr(0, 4), std::string("\3\0\0\0", 4));
}

// A reset does not empty the table: the stair and misc drivers stay installed while the footing
// driver and the totals routine go. Indexing outside kinds 1 to 11 throws, whereas Installed just
// answers false.
TEST(CalcDriverTableTest, InstalledDriversRunAndResetClearsThem) {
  ResetCalcDrivers();
  EXPECT_FALSE(CalcDrivers().Installed(skFooting));
  EXPECT_TRUE(CalcDrivers().Installed(skStair));
  EXPECT_TRUE(CalcDrivers().Installed(skZatsu3));
  EXPECT_FALSE(static_cast<bool>(CalcDrivers().TotalAll));
  int runs = 0;
  InstallCalcDriver(skFooting, [&runs] { ++runs; });
  InstallCalcTotals([](TResultOut4Rec&) {});
  ASSERT_TRUE(CalcDrivers().Installed(skFooting));
  CalcDrivers()[skFooting].Run();
  EXPECT_EQ(runs, 1);
  EXPECT_THROW(CalcDrivers()[0], TCalcError);
  EXPECT_THROW(CalcDrivers()[12], TCalcError);
  EXPECT_FALSE(CalcDrivers().Installed(12));
  // The table outlives the test, so this also drops the lambda that holds a reference to the local
  // counter.
  ResetCalcDrivers();
  EXPECT_FALSE(CalcDrivers().Installed(skFooting));
  EXPECT_FALSE(static_cast<bool>(CalcDrivers().TotalAll));
}

}  // namespace
}  // namespace vorn::test
