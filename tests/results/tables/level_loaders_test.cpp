// The level loaders on the tables of the small run (result_tables_project.h):
// titles, rows and slots, the total rows, names, flags and unit weights, the
// grid marks, the end of a level, and the refusals.

#include "results/tables/level_loaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/result_tables_project.h"
#include "platform/db/db_error.h"
#include "platform/db/db_error_text.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace db = platform::db;


using test::DbErrorOf;

class LevelLoaders : public ::testing::Test {
 protected:
  test::TempFolder home;
  TPrtTables tables;
  TPrtSelectionGrid grid;
  TLevelSource source{tables, grid, "試験物件"};

  void Build(const char* unitClass = "0") {
    test::WriteResultTablesProject(home.path(), unitClass);
    Prt_OpenTables(tables, home.path());
    grid.SetRowCount(3);
    grid.SetCell(0, 1, "1F");
    grid.SetCell(0, 2, "2F");
  }
  void MarkAll() {
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 15; ++c) grid.SetCell(c, r, kMarkPrint);
  }
  // The level's table open on the index with the print run's range of the level.
  void OpenLevel(int level, const char* index) {
    tables.tbl_Name.Open();
    db::TTable& t = level == 1 ? tables.tbl_Lvl1 : tables.tbl_Lvl2;
    t.Open();
    t.SetIndexName(index);
    if (level == 1) t.SetRange({0, 0, 0, 0, 0}, {9999, 9999, 9999, 9999, 9999});
    else if (level == 4) t.SetRange({4, 99999, 0, 0, 0}, {4, 99999, 9999, 9999, 9999});
    else t.SetRange({level, 0, 0, 0, 0}, {level, 9999, 9999, 9999, 9999});
  }
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < 16; ++c) cells.push_back(grid.Cell(c, r));
    return cells;
  }
};

TEST_F(LevelLoaders, LevelTwoGroupWithItsTotalNamesAndFlags) {
  Build();
  grid.SetCell(7, 2, kMarkPrint);  // only 大梁 of 2F
  OpenLevel(2, kIndex1);
  auto data = std::make_unique<TLvl2PageData>();
  Lvl2_PageData(source, true, *data);
  EXPECT_EQ(data->EndFlag, 0);
  EXPECT_EQ(data->UnitClass, "0");
  EXPECT_EQ(data->Title, "試験物件・部位別階別集計表［大梁・2F］");
  EXPECT_EQ(data->Subtitle, "［大梁・2F］");
  // G1, then the adjustment row of count 99992; nothing else on the page.
  EXPECT_EQ(data->Names[0], "G1");
  EXPECT_EQ(data->No[0].Raw, 10000);
  EXPECT_EQ(data->Count[0].Raw, 20000);
  EXPECT_EQ(data->No[1].Raw, 20000);
  EXPECT_EQ(data->Count[1].Raw, 999920000);
  EXPECT_EQ(data->Formwork[1][0].Raw, 100000);
  EXPECT_EQ(data->Formwork[1][1].Raw, -12000);
  EXPECT_EQ(data->Concrete[0][0].Raw, 12500);
  EXPECT_EQ(data->Bar[1][0].Raw, 300000);
  EXPECT_EQ(data->Weld[20][0].Raw, 15000);
  EXPECT_EQ(data->Count[2].Raw, 0);
  EXPECT_EQ(data->Names[2], "");
  // The total is the level-3 row (3, 2, 7): 型枠2 10.00 - 1.20 = 8.80.
  EXPECT_EQ(data->Totals[kTotalFormwork + 1].Raw, 88000);
  EXPECT_EQ(data->Totals[kTotalConcrete + 0].Raw, 12500);
  EXPECT_EQ(data->Totals[kTotalBar + 1].Raw, 300000);
  EXPECT_EQ(data->Totals[kTotalBarKg + 1].Raw, 298500);
  EXPECT_EQ(data->Totals[kTotalWeld + 20].Raw, 15000);
  EXPECT_EQ(data->TotalCount.Raw, 20000);
  // Names, unit weights (unit class 0: 単位重量), flags of Name.DB.
  EXPECT_EQ(data->ConcreteNames[1], "Fc24");
  EXPECT_EQ(data->FormworkNames[1], "打放");
  EXPECT_EQ(data->BarNames[1], "D13");
  EXPECT_EQ(data->WeldNames[20], "D10/D13");
  EXPECT_EQ(data->UnitWeights[0].Raw, 5600);
  EXPECT_EQ(data->UnitWeights[1].Raw, 9950);
  EXPECT_EQ(data->UnitWeights[2].Raw, 0);
  EXPECT_EQ(data->BarFlags[0] + data->BarFlags[1], 2);
  EXPECT_EQ(data->BarFlags[2], 0);
  EXPECT_EQ(data->WeldFlags[0], 1);
  EXPECT_EQ(data->WeldFlags[20], 1);
  EXPECT_EQ(data->WeldFlags[1], 0);
  // The row taken is marked; the unmarked 1F rows were skipped, not marked.
  EXPECT_EQ(grid.Cell(7, 2), "レベル２\r印刷中");
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(10, 1), "");

  // A call after the last row: end flag 1, no mark changed.
  const auto before = Cells();
  Lvl2_PageData(source, false, *data);
  EXPECT_EQ(data->EndFlag, 1);
  EXPECT_EQ(Cells(), before);
  Lvl2_PageData(source, false, *data);
  EXPECT_EQ(data->EndFlag, 1);
}

TEST_F(LevelLoaders, LevelTwoPagesFollowTheGroupsInBothOrdersAndUnitClassOne) {
  Build("1");
  MarkAll();
  struct Order {
    const char* index;
    std::vector<std::string> titles;
  } orders[] = {
      {kIndex1, {"［基礎・1F］", "［土間・1F］", "［大梁・2F］", "［雑３・2F］"}},
      {kIndex2, {"［基礎・1F］", "［大梁・2F］", "［土間・1F］", "［雑３・2F］"}},
  };
  auto data = std::make_unique<TLvl2PageData>();
  for (const Order& o : orders) {
    OpenLevel(2, o.index);
    std::vector<std::string> titles;
    for (bool first = true;; first = false) {
      Lvl2_PageData(source, first, *data);
      if (data->EndFlag == 1) break;
      titles.push_back(data->Subtitle);
      // unit class "1": every unit weight 1.0000
      EXPECT_EQ(data->UnitWeights[0].Raw, 10000);
      EXPECT_EQ(data->UnitWeights[19].Raw, 10000);
      ASSERT_LT(titles.size(), 10u);
    }
    EXPECT_EQ(titles, o.titles) << o.index;
    tables.tbl_Lvl2.Close();
    tables.tbl_Name.Close();
  }
}

TEST_F(LevelLoaders, LevelThreeSlotsByOrderWithPresetLabels) {
  Build();
  MarkAll();
  OpenLevel(3, kIndex1);  // by floor: rows are member kinds
  auto data = std::make_unique<TLvl3PageData>();
  Lvl3_PageData(source, true, *data);
  EXPECT_EQ(data->Title, "試験物件・階別集計表［1F］");
  EXPECT_EQ(data->Subtitle, "［1F］");
  EXPECT_EQ(data->RowLabels[0], "基礎");
  EXPECT_EQ(data->RowLabels[9], "土間");
  EXPECT_EQ(data->RowLabels[1], "基礎柱");  // preset, no row
  EXPECT_EQ(data->RowLabels[12], "");       // ZatsuNames[0] is empty
  EXPECT_EQ(data->RowLabels[14], "雑３");
  EXPECT_EQ(data->Concrete[0][0].Raw, 36000);
  EXPECT_EQ(data->Concrete[0][9].Raw, 24000);
  EXPECT_EQ(data->Concrete[0][1].Raw, 0);
  EXPECT_EQ(data->Earth[5][0].Raw, 125000);
  // Total: the floor over all kinds, (4, 1, 99999): 3.60 + 2.40 = 6.00, count 5.
  EXPECT_EQ(data->Totals[kTotalConcrete].Raw, 60000);
  EXPECT_EQ(data->TotalCount.Raw, 50000);
  EXPECT_EQ(grid.Cell(1, 1), "レベル３\r印刷中");
  Lvl3_PageData(source, false, *data);
  EXPECT_EQ(data->Title, "試験物件・階別集計表［2F］");
  EXPECT_EQ(data->Concrete[1][6].Raw, 7500);   // 大梁 in slot 6
  EXPECT_EQ(data->Concrete[0][14].Raw, 5000);  // 雑３ in slot 14
  EXPECT_EQ(data->Concrete[0][0].Raw, 0);
  Lvl3_PageData(source, false, *data);
  EXPECT_EQ(data->EndFlag, 1);
  tables.tbl_Lvl2.Close();

  OpenLevel(3, kIndex2);  // by member kind: rows are floors, in order
  Lvl3_PageData(source, true, *data);
  EXPECT_EQ(data->Title, "試験物件・部位別集計表［基礎］");
  EXPECT_EQ(data->RowLabels[0], "1F");
  EXPECT_EQ(data->RowLabels[1], "");
  EXPECT_EQ(data->Concrete[0][0].Raw, 36000);
  EXPECT_EQ(data->Totals[kTotalConcrete].Raw, 36000);  // (4, 99999, 1)
}

TEST_F(LevelLoaders, LevelFourNeverTakesTheGrandTotalAsARow) {
  Build("1");
  OpenLevel(4, kIndex1);  // rows are member kinds (階区分 99999)
  auto data = std::make_unique<TLvl4PageData>();
  Lvl4_PageData(source, true, *data);
  EXPECT_EQ(data->EndFlag, 0);
  EXPECT_EQ(data->OrderFlag, 0);
  EXPECT_EQ(data->Title, "試験物件・部位別総集計表");
  EXPECT_EQ(data->Concrete[0][0].Raw, 36000);
  EXPECT_EQ(data->Formwork[1][6].Raw, 88000);
  EXPECT_EQ(data->Concrete[0][9].Raw, 24000);
  EXPECT_EQ(data->Concrete[0][14].Raw, 5000);
  EXPECT_EQ(data->Totals[kTotalConcrete].Raw, 77500);  // the grand total row, by look-up
  EXPECT_EQ(data->Totals[kTotalBarKg + 1].Raw, 796000);
  EXPECT_EQ(data->BuildingArea.Raw, 500000);
  EXPECT_EQ(data->FloorArea.Raw, 2000000);
  EXPECT_EQ(data->WorkArea.Raw, 2500000);
  EXPECT_EQ(data->UnitWeights[0].Raw, 5600);  // level 4 takes 単位重量 whatever the unit class
  EXPECT_EQ(data->LossRatios[0].Raw, 40000);
  EXPECT_EQ(data->LossRatios[1].Raw, 30000);
  // Every grid cell counts as marked for a total row; the mark goes to the header of its kind.
  EXPECT_EQ(grid.Cell(7, 0), "レベル４\r印刷中");
  Lvl4_PageData(source, false, *data);
  EXPECT_EQ(data->EndFlag, 1);
  tables.tbl_Lvl2.Close();

  OpenLevel(4, kIndex2);  // rows are floors
  Lvl4_PageData(source, true, *data);
  EXPECT_EQ(data->OrderFlag, 1);
  EXPECT_EQ(data->Title, "試験物件・階別総集計表");
  EXPECT_EQ(data->RowLabels[0], "1F");
  EXPECT_EQ(data->RowLabels[1], "2F");
  EXPECT_EQ(data->Concrete[0][0].Raw, 60000);
  EXPECT_EQ(data->Concrete[0][1].Raw, 17500);
  EXPECT_EQ(data->Totals[kTotalConcrete].Raw, 77500);
  Lvl4_PageData(source, false, *data);
  EXPECT_EQ(data->EndFlag, 1);
}

TEST_F(LevelLoaders, AKindOutsideTheGridOrAFlagThatIsNoDigitIsRefused) {
  Build();
  MarkAll();
  // A kind outside the grid is never marked, so it is skipped, except where
  // the grid cannot say no: kind 0 reads the floor-name column, and a level-4
  // row stands for all floors.
  test::AddRows(tables.tbl_Lvl2, {test::Lvl2Row(17, 3, 0, "謎", 2, "2F", 0, "", 1, {{"ｺﾝｸﾘｰﾄ1", 1.0}}),
                                  test::Lvl2Row(18, 4, 16, "謎", 99999, "", 99999, "", 1, {{"ｺﾝｸﾘｰﾄ1", 1.0}})});
  struct Case {
    int level, ordinal, kind;
    int goodPages;  // pages before the refused row
  } cases[] = {{3, 17, 0, 1}, {4, 18, 16, 0}};
  for (const Case& c : cases) {
    OpenLevel(c.level, kIndex1);
    auto data = std::make_unique<TLvl4PageData>();
    auto l3 = std::make_unique<TLvl3PageData>();
    auto load = [&](bool first) {
      if (c.level == 3) Lvl3_PageData(source, first, *l3);
      else Lvl4_PageData(source, first, *data);
    };
    for (int p = 0; p < c.goodPages; ++p) load(p == 0);
    const std::string message = DbErrorOf([&] { load(c.goodPages == 0); });
    EXPECT_NE(message.find("ﾚﾍﾞﾙ2.DB"), std::string::npos) << message;
    EXPECT_NE(message.find("ﾚｺｰﾄﾞ序数 " + std::to_string(c.ordinal)), std::string::npos) << message;
    EXPECT_NE(message.find("部材区分 " + std::to_string(c.kind)), std::string::npos) << message;
    tables.tbl_Lvl2.Close();
    tables.tbl_Name.Close();
  }

  for (const char* field : {"鉄筋FLG", "圧接FLG"}) {
    tables.tbl_Name.Open();
    tables.tbl_Name.Edit();
    tables.tbl_Name.FieldByName(field).SetAsString("1x");
    tables.tbl_Name.Post();
    tables.tbl_Name.Close();
    OpenLevel(2, kIndex1);
    auto l2 = std::make_unique<TLvl2PageData>();
    const std::string flagMessage = DbErrorOf([&] { Lvl2_PageData(source, true, *l2); });
    EXPECT_NE(flagMessage.find(std::string("「") + field + "」"), std::string::npos) << flagMessage;
    EXPECT_NE(flagMessage.find("Name.DB"), std::string::npos) << flagMessage;
    tables.tbl_Lvl2.Close();
    tables.tbl_Name.Open();
    tables.tbl_Name.Edit();
    tables.tbl_Name.FieldByName(field).SetAsString("11");  // shorter than the slots: the rest stay 0
    tables.tbl_Name.Post();
    tables.tbl_Name.Close();
  }
}

TEST(Level1Lines, GroupNumbersAndLineKinds) {
  struct Case {
    int detail2, group, kind;
  } cases[] = {
      {0, 0, 1},     {99, 0, 1},     {100, 1, 2},   {150, 1, 2},   {1999, 19, 2},
      {2000, 20, 3}, {9999, 99, 3},  {12345, 23, 3},  // "000012345" -> "2345"
      {-5, 0, 1},                                     // "0000-5" -> "00-5": group 0
      {-150, -1, 0},                                  // "-150" -> "-1"
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Lvl1GroupNumber(c.detail2).has_value()) << c.detail2;
    EXPECT_EQ(*Lvl1GroupNumber(c.detail2), c.group) << c.detail2;
    EXPECT_EQ(Lvl1LineKind(*Lvl1GroupNumber(c.detail2)), c.kind) << c.detail2;
  }
  // "0-10" to "0-99": the first two characters are no number, so no group.
  for (int detail2 : {-10, -50, -99}) EXPECT_FALSE(Lvl1GroupNumber(detail2).has_value()) << detail2;
}

// A 明細区分2 that gives no group (a damaged or foreign table) stops the
// print with the table, the field and the record named; no line is left out
// unseen.
TEST_F(LevelLoaders, LevelOneRowWithoutAGroupIsRefusedByName) {
  Build();
  test::AddRows(tables.tbl_Lvl1, {test::Lvl1Row(77, kLvl1Wall, "壁", 2, "2F", -50, "W1", "", "", "1.0", "", "1.00", "")});
  MarkAll();
  OpenLevel(1, kIndex1);
  auto data = std::make_unique<TLvl1PageData>();
  Lvl1_PageData(source, true, *data);  // the 基礎 1F block reads as before
  EXPECT_EQ(data->EndFlag, 0);
  const std::string message = DbErrorOf([&] { Lvl1_PageData(source, false, *data); });
  EXPECT_NE(message.find("ﾚﾍﾞﾙ1.DB"), std::string::npos) << message;
  EXPECT_NE(message.find("明細区分2"), std::string::npos) << message;
  EXPECT_NE(message.find("ﾚｺｰﾄﾞ序数 77"), std::string::npos) << message;
  EXPECT_NE(message.find("-50"), std::string::npos) << message;
}

TEST_F(LevelLoaders, LevelOneBlocksRulesAndPages) {
  Build();
  // A wall block of 61 lines on 2F, all of group 1; and a stair block on 1F left unmarked.
  std::vector<test::TTableRow> rows;
  for (int i = 0; i < 61; ++i)
    rows.push_back(test::Lvl1Row(10 + i, kLvl1Wall, "壁", 2, "2F", 100, "W1", "", "", "1.0", "", "1.00", ""));
  rows.push_back(test::Lvl1Row(100, kLvl1Stair, "階段", 1, "1F", 0, "K1", "", "", "", "", "1.00", ""));
  test::AddRows(tables.tbl_Lvl1, rows);
  grid.SetCell(1, 1, kMarkPrint);   // 基礎 1F
  grid.SetCell(11, 2, kMarkPrint);  // 壁 2F
  OpenLevel(1, kIndex1);
  auto data = std::make_unique<TLvl1PageData>();

  Lvl1_PageData(source, true, *data);
  EXPECT_EQ(data->EndFlag, 0);
  EXPECT_EQ(data->Title, "試験物件・各部材計算式詳細［基礎・1F］");
  EXPECT_EQ((std::vector<int>(data->LineKind.begin(), data->LineKind.begin() + 5)),
            (std::vector<int>{1, 2, 2, 3, 0}));  // 明細区分2 0, 150, 150, 2000
  EXPECT_EQ((std::vector<int>(data->RuleKind.begin(), data->RuleKind.begin() + 5)),
            (std::vector<int>{1, 2, 3, 2, 0}));  // G 0, 1 (new), 1 (same), 20 (new)
  EXPECT_EQ(data->Name3[3], "主");
  EXPECT_EQ(data->Result[3], "56.00");
  EXPECT_EQ(data->Remark[3], "圧接 2");
  EXPECT_EQ(grid.Cell(1, 1), "レベル１\r印刷中");
  EXPECT_EQ(grid.Cell(12, 1), "");  // the stair block was skipped

  Lvl1_PageData(source, false, *data);
  EXPECT_EQ(data->Title, "試験物件・各部材計算式詳細［壁・2F］");
  EXPECT_EQ(data->LineKind[59], 2);
  EXPECT_EQ(data->RuleKind[0], 2);
  EXPECT_EQ(data->RuleKind[59], 3);
  EXPECT_EQ(grid.Cell(11, 2), "レベル１\r印刷中");
  Lvl1_PageData(source, false, *data);  // the 61st line: same title, the first rule from a previous G of 0
  EXPECT_EQ(data->EndFlag, 0);
  EXPECT_EQ(data->Title, "試験物件・各部材計算式詳細［壁・2F］");
  EXPECT_EQ(data->RuleKind[0], 2);
  EXPECT_EQ(data->LineKind[1], 0);
  Lvl1_PageData(source, false, *data);
  EXPECT_EQ(data->EndFlag, 1);
}

}  // namespace
}  // namespace vorn
