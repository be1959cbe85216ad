/*
 * Checks the loading of one section and floor for the memo and the text grids built from it.
 * LoadMemoLevel1 takes its choice from CalcSection and CalcFloor and fills the workspace lists and
 * project data; MemoLevel1Grid and MemoLevel2Grid take no arguments and read that state, so
 * loading has to come first. The last test covers LoadLevel2Files, which writes into the same
 * total tables as Lvl_TotalAll but in report order.
 */
#include "results/memo_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/core/section_kind.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "results/memo_grids.h"
#include "results/totals/level_total_all.h"
#include "results_test_base.h"

namespace vorn::test {
namespace {

// Starts each test with girders on floor 2. The level-1 file has a heading (0), a line with values
// (101), a line of zeros (201) and a line with only a weld (2101).
class MemoLoading : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    project->Write();
    WriteLevel1File(dir.path(), "G-Level1_", 2,
                    {Level1Line(0, "G1", "X1-X2/Y1", "", ""), Level1Line(101, "G1", "0.40*0.80*3.90", "1.25*1", "1.25"),
                     Level1Line(201, "G1", "0", "0.00", "0.00"), Level1Line(2101, "G1", "", "0.00", "0.00", "1.5")});
    ws->CalcSection = skGirder;
    ws->CalcFloor = 2;
  }
};

TEST_F(MemoLoading, GirdersOfFloorTwoIntoTheGrids) {
  // All four lines are loaded; dropping the one without values is left to the grid, which shows
  // three.
  LoadMemoLevel1();
  EXPECT_EQ(ws->Lvl1List.Count(), 4u);
  EXPECT_EQ(ws->Lvl2List1.Count(), 0u);  // FG
  EXPECT_EQ(ws->Lvl2List3.Count(), 2u);  // G: G1 and the adjustment record
  EXPECT_EQ(ws->BukkenMainBuf.ProjectName, "試験物件");

  const TGridText memo = MemoLevel1Grid();
  EXPECT_EQ(memo.Widths, (std::vector<int>{100, 100, 40, 510, 95, 65, 45}));
  ASSERT_EQ(memo.Cells.size(), 3u + 2u);  // heading, value line, weld-only line; captions and an empty row
  EXPECT_EQ(memo.Cells[0][0], "レベル１");
  EXPECT_EQ(memo.Cells[1][0], "G1");
  // The heading line fills its unused columns with asterisks, a fixed number for each column: 35,
  // 15, 36 and 30 in those checked here.
  EXPECT_EQ(memo.Cells[1][1], std::string(35, '*'));
  EXPECT_EQ(memo.Cells[1][2], std::string(15, '*'));
  EXPECT_EQ(memo.Cells[1][4], std::string(36, '*'));
  EXPECT_EQ(memo.Cells[1][6], std::string(30, '*'));
  EXPECT_EQ(memo.Cells[2][5], "1.25");
  EXPECT_EQ(memo.Cells[3][6], "1.5");

  const TGridText level2 = MemoLevel2Grid();
  EXPECT_EQ(level2.Caption, "試験物件");
  std::vector<std::string> captions = {"レベル２", "　箇所数", "Fc21", "Fc24", "打放", "捨コン", "捨ｺﾝ型枠長", "地業",
                                       "ラップル", "ラップル型枠", "根伐", "盛土", "鋤取", "埋戻", "残土", "D13", "圧D10/D13"};
  EXPECT_EQ(level2.Cells[0], captions);
  ASSERT_EQ(level2.Cells.size(), 4u);
  EXPECT_EQ(level2.Cells[1][0], "G1");
  EXPECT_EQ(level2.Cells[1][1], "2");
  EXPECT_EQ(level2.Cells[1][15], "30.00");
  // The adjustment record: its name and formwork value only.
  std::vector<std::string> adjustment(captions.size());
  adjustment[0] = "G1";
  adjustment[4] = "-1.20";
  EXPECT_EQ(level2.Cells[2], adjustment);
  EXPECT_EQ(level2.Cells[3][0], "合計");
  EXPECT_EQ(level2.Cells[3][1], "2");
  // The total counts the adjustment record: 8.80 is 10.00 less 1.20. The number of places stays at
  // 2 because that record has none.
  EXPECT_EQ(level2.Cells[3][4], "8.80");
  // The grid shows the weld with two decimals, while the total tables keep the same value as
  // "1.5".
  EXPECT_EQ(level2.Cells[3][16], "1.50");
}

TEST_F(MemoLoading, FilesAndRefusals) {
  ws->CalcSection = skStair;
  WriteLevel1File(dir.path(), "STR-Level1_", 2, {Level1Line(0, "K1", "", "", "")});
  LoadMemoLevel1();
  // Loading does not clear the level-1 list, so one line read twice gives two entries. A caller
  // that wants a fresh list must free it first, as the next step does.
  LoadMemoLevel1();  // appends again
  EXPECT_EQ(ws->Lvl1List.Count(), 2u);

  // A missing BukkenMain.vrn is named and changes nothing.
  ws->Lvl1List.Free();
  // A name the files do not contain shows whether the failed load touched the buffer. The stair
  // file is still there and would add a line, so the count of 0 shows that nothing was kept from
  // it either.
  ws->BukkenMainBuf.ProjectName = "前の物件";
  ASSERT_TRUE(platform::fs::DeleteFile(dir / "BukkenMain.vrn"));
  try {
    LoadMemoLevel1();
    FAIL() << "no error";
  } catch (const platform::fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("BukkenMain.vrn"), std::string::npos);
  }
  EXPECT_EQ(ws->Lvl1List.Count(), 0u);
  EXPECT_EQ(ws->BukkenMainBuf.ProjectName, "前の物件");
}

// LoadLevel2Files works on one kind and floor at a time and marks the tables as being in report
// order, after which readers asking for calculation order are stopped. Report index 14 is Do, 9 is
// W and 6 is G.
TEST_F(MemoLoading, Level2FilesInReportOrder) {
  EXPECT_STREQ(ReportKindStem(14), "Do-Level2_");
  EXPECT_STREQ(ReportKindStem(9), "W-Level2_");
  Lvl_TotalAll();
  LoadLevel2Files(14, 1);  // Do of floor 1
  ASSERT_EQ(ws->Lvl2List1.Count(), 1u);
  EXPECT_EQ(T().Lvl3ConTotal()[14][1][0], "2.40");
  EXPECT_EQ(T().Order, TTotalsOrder::Report);
  EXPECT_THROW(T().RequireOrder(TTotalsOrder::Calculation), std::logic_error);
  // A missing file is no error: the list is emptied and only this kind and floor is zeroed, so the
  // Do total loaded before stays at 2.40.
  LoadLevel2Files(9, 1);  // no wall file: the pair totals zero, others unchanged
  EXPECT_TRUE(ws->Lvl2List1.Empty());
  EXPECT_EQ(T().Lvl3ConTotal()[9][1][0], "0.00");
  EXPECT_EQ(T().Lvl3ConTotal()[14][1][0], "2.40");
  LoadLevel2Files(6, 2);  // G of floor 2, with its weld
  EXPECT_EQ(T().Lvl3WeldTotal()[6][2][21], "1.5");
  EXPECT_EQ(T().Lvl3KataTotal()[6][2][1], "8.80");
  // A full run rebuilds the tables and puts the calculation mark back.
  Lvl_TotalAll();
  EXPECT_EQ(T().Order, TTotalsOrder::Calculation);
}

}  // namespace
}  // namespace vorn::test
