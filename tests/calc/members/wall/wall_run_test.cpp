// Walls through the calculation run: the wall pass installed with the girder
// pass, its level and wall files and the girder deductions it leaves; and a
// wall drawn over two segments computed as the same wall drawn as one.

#include <cstring>
#include <string>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/option_controls.h"
#include "calc/members/girder/girder_driver_install.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"
#include "../added_letters.h"
#include "wall_fixture.h"

namespace vorn::test {
namespace {

class WallRunTest : public WallPassTest {
 protected:
  void SetUp() override {
    WallPassTest::SetUp();
    ResetCalcDrivers();
    InstallWallDriver();
    InstallGirderDriver();
  }
  void TearDown() override {
    ResetCalcDrivers();
    WallPassTest::TearDown();
  }

  // Line Y1 of floor 2 split at an unnamed node in the middle of W1.
  static void SplitWall(TCalcProject& p) {
    TFszFile& plan = p.Plans[2];
    const std::int32_t mid = static_cast<std::int32_t>(plan.Nodes.size());
    p.AddNode(2, "", 4.3f, 0.0f).BottomLevel = 9999.0f;
    TFszGBWRec second = plan.Members[0][0];
    TFszGBWRec& first = plan.Members[0][0];
    first.EdColumn = first.EdColumnW = mid - 10000;
    second.StColumn = second.StColumnW = mid - 10000;
    plan.Members[0].push_back(second);
    plan.Lines[0].resize(2);
  }

  static std::vector<std::string> FloorFiles() {
    return {"W-Level1_2.vrn", "W-Level2_2.vrn", "W-Sub_2.vrn", "WallTateguLength2.vrn", "WAreaLen_2.vrn",
            "WBuzai_2.vrn"};
  }
};

TEST_F(WallRunTest, WallAndItsGirderThroughTheRun) {
  Place(2, "AD1", 2);
  RunOver(*project, 3);  // 部位別 梁: the walls of every floor first
  const auto walls = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "W-Level2_2.vrn", 100);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].Name.str(), "W1");
  EXPECT_EQ(walls[0].MemberCount, 1);
  EXPECT_EQ(walls[0].ConTotal[0].str(), "3.33");
  EXPECT_EQ(walls[0].KataTotal[0].str(), "44.40");
  EXPECT_EQ(File("WAreaLen_2.vrn"), Floats({24.0f, 1.8f, 8.6f, 8.0f}));
  TWallTateguLengthRec door{};
  door.Name = "AD1";
  door.Wall = "W1";
  door.Length = 5.8f;
  door.Position = 2;
  EXPECT_EQ(File("WallTateguLength2.vrn"), Int(1) + std::string(reinterpret_cast<const char*>(&door), sizeof door));
  std::string minus(1600, '\0');
  const float area = 1.2f;
  std::memcpy(&minus[(1 * 4 + 2) * 4], &area, 4);  // G1's formwork kind 1, class G
  EXPECT_EQ(File("GsokoKataMinus2.vrn"), minus);
  const auto girders = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "G-Level2_2.vrn", 100);
  bool deducted = false;
  for (const TLevel2Rec& g : girders) deducted = deducted || (g.Name.view() == "壁接続" && g.KataTotal[1].view() == "-1.20");
  EXPECT_TRUE(deducted);
  ASSERT_FALSE(dialog.told.empty());
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
}

TEST_F(WallRunTest, OpeningOnTheSecondSegmentCountsAsOnTheWholeWall) {
  // W1 of 6.00 m between columns 6.6 m apart, a window 1.80 x 1.20 in its
  // middle: once drawn as one segment, once over two 3.00 m segments with the
  // window placed on the second.
  auto build = [](TCalcProject& p, bool split) {
    AddGirderThreeFloorData(p);
    AddWallData(p);
    for (int f = 1; f <= 3; ++f) p.Plans[static_cast<std::size_t>(f)].Nodes[1].X = 6.6f;
    AddOpeningType(p, "AW2", 1.8f, 1.2f);
    if (split) SplitWall(p);
    Place(p, 2, "AW2", 5, 0, split ? 1 : 0);
  };
  TempFolder oneDir;
  TCalcProject one(oneDir.path());
  build(one, false);
  RunOver(one, 6);  // 部位別 壁
  project = std::make_unique<TCalcProject>(dir.path());
  build(*project, true);
  RunOver(*project, 6);
  for (const std::string& name : FloorFiles())
    EXPECT_EQ(ReadBytes(dir / name), ReadBytes(oneDir / name)) << name;
  const auto lines = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "W-Level2_2.vrn", 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].ConTotal[0].str(), "2.38");  // 6.00*3.00*0.150-AW2 1.8*1.2*0.150
}

TEST_F(WallRunTest, OpeningsOfOneLineCountOnceOnTheirOwnWall) {
  // W1 over two segments of Y1, then W2 on a third segment of the same line.
  SplitWall(*project);
  TFszFile& plan = Plan(2);
  const std::int32_t far = static_cast<std::int32_t>(plan.Nodes.size());
  project->AddNode(2, "C1", 17.2f, 0.0f).BottomLevel = 9999.0f;
  TFszGBWRec third = plan.Members[0][1];
  third.StColumn = third.StColumnW = 1;
  third.EdColumn = third.EdColumnW = far;
  third.WName = "W2";
  plan.Members[0].push_back(third);
  plan.Lines[0].resize(3);
  project->Lists->WallList.push_back(WallEntry("W2"));
  Place(2, "AD1", 2, 0, 0);
  Place(2, "AW1", 5, 0, 1);
  Place(2, "AD1", 2, 0, 2);
  LoadFloors();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  const std::string w1 = Block(0).Heading.str(), w2 = Block(1).Heading.str();
  EXPECT_EQ(w1.substr(w1.size() - 12), "...AD1...AW1");
  EXPECT_EQ(w2.substr(w2.size() - 12), "C1.......AD1");
  EXPECT_EQ(Block(0).ConFormula.str(), "8.00*3.00*0.150-0.54");  // two 0.27
  EXPECT_EQ(Block(1).ConFormula.str(), "8.00*3.00*0.150-0.27");
  const auto records = platform::fs::ReadCountedFile<TWallTateguLengthRec>(dir / "WallTateguLength2.vrn", 10);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Wall.str(), "W1");
  EXPECT_EQ(records[1].Name.str(), "AW1");
  EXPECT_EQ(records[2].Wall.str(), "W2");
}

// The letters of a wall's additional formulas are the wall in hand's: A its
// thickness 0.15, W its length 8.60 - 0.30 - 0.30 = 8.00 between the 0.60
// columns, H its height 3.60 - 0.60 = 3.00 under G1; through a run of 全部,
// where the girders, footings and columns of every floor are computed too.
TEST_F(WallRunTest, AdditionalFormulaLettersAreTheWallsOwn) {
  PutLetterRows(WallList("W1").AddPart, "AWH");
  RunOver(*project, 6, 0, 0, 0);
  using V = std::map<char, std::string>;
  EXPECT_EQ(LetterValues(ListFormworkLines(dir / "W-Level1_2.vrn"), "AWH"),
            (V{{'A', "0.15"}, {'W', "8.00"}, {'H', "3.00"}}));
}

}  // namespace
}  // namespace vorn::test
