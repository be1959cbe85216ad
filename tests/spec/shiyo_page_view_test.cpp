// What the specification pages show of the records, and the storage of the
// two copies when the window is shown.
#include "spec/shiyo_page_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "platform/fs/files.h"
#include "spec/shiyo_storage.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

// Gives each test a zeroed data set of its own and a bar table in which only size 2 has a name.
// BarNames is global, so it is cleared first and nothing set by an earlier test shows up in the
// pages.
class ShiyoPageView : public ::testing::Test {
 protected:
  std::unique_ptr<TShiyoData> data = std::make_unique<TShiyoData>();
  void SetUp() override {
    for (auto& n : BarNames) n.clear();
    BarNames[2] = "D13";
  }
};

// The grid is addressed as Cells[column][row]. Columns 0 and 1 hold headings, and grade column k
// is shown in column k + 2.
TEST_F(ShiyoPageView, ZeroedRecordShowsEmptyTextsNoBarMetresAndFlags) {
  const TShiyoPageView v = SetupShiyoPage(*data, kShiyoPageF, 0, 0, false);
  EXPECT_EQ(v.Cells[1][1], "圧接(D)以上");
  EXPECT_EQ(v.Cells[2][1], "なし");
  EXPECT_EQ(v.Cells[2][2], "");
  EXPECT_EQ(v.Cells[2][4], "0.00");
  EXPECT_EQ(v.Cells[2][14], "0");
  EXPECT_EQ(v.Cells[0][8], "余長(d,m)");
  EXPECT_EQ(v.Cells[0][15], "有=1;無=0");
  EXPECT_TRUE(v.SubPage0Note);
}

TEST_F(ShiyoPageView, GradeColumnsAndTheirSpecialRows) {
  data->Cell(0, 0, 0).F.GradeName = "SD295";
  data->Cell(3, 0, 0).F.GradeName = "SD345";
  data->Cell(3, 0, 0).F.WeldFrom = 2;
  data->Cell(1, 0, 0).F.BottomCover = 0.05f;
  // Grade column 0 shows the cover of column 1's record, so this 0.3 must not appear.
  data->Cell(0, 0, 0).F.BottomCover = 0.3f;
  const TShiyoPageView v = SetupShiyoPage(*data, kShiyoPageF, 0, 0, false);
  EXPECT_EQ(v.Cells[2][0], "規格なし");  // grade column 0, whatever it holds
  EXPECT_EQ(v.Cells[5][0], "SD345");
  EXPECT_EQ(v.Cells[5][1], "D13");
  EXPECT_EQ(v.Cells[2][7], "0.05");  // bottom cover: grade column 1's record
  // Rows 4 and 7 carry a value in the first grade column only; the other nine are masked.
  for (int k = 1; k < 10; ++k) {
    EXPECT_EQ(v.Cells[k + 2][4], "***");
    EXPECT_EQ(v.Cells[k + 2][7], "***");
  }
  data->Cell(0, 0, 0).W.UBarVertDia = "D10";
  const TShiyoPageView w = SetupShiyoPage(*data, kShiyoPageW, 0, 0, false);
  EXPECT_EQ(w.Cells[2][26], "D10");
  EXPECT_EQ(w.Cells[3][26], "***");
  EXPECT_EQ(w.OpenModes, (std::array<bool, 5>{}));
  EXPECT_TRUE(w.WallPanel);
}

// The last argument picks the view. With true the anchorage rows read TopAnchor instead of Anchor
// at the same index, and their labels get the prefix "T.".
TEST_F(ShiyoPageView, TopBarViewShowsTheTopTextsPrefixed) {
  data->Cell(0, 0, 2).FG.Anchor[kAnchorTopGInner] = "35d";
  data->Cell(0, 0, 2).FG.TopAnchor[kAnchorTopGInner] = "40d";
  data->Cell(0, 0, 2).FG.ExtraWeb = "15d";
  const TShiyoPageView main = SetupShiyoPage(*data, kShiyoPageFG, 0, 2, false);
  const TShiyoPageView top = SetupShiyoPage(*data, kShiyoPageFG, 0, 2, true);
  EXPECT_EQ(main.Cells[1][19], "上筋Ｇ梁へ/内端");
  EXPECT_EQ(main.Cells[2][19], "35d");
  EXPECT_EQ(top.Cells[0][8], "定着.トップ筋");
  EXPECT_EQ(top.Cells[1][19], "T.上筋Ｇ梁へ/内端");
  EXPECT_EQ(top.Cells[2][19], "40d");
  EXPECT_EQ(top.Cells[2][32], main.Cells[2][32]);
  EXPECT_FALSE(top.SubPage0Note);
}

TEST_F(ShiyoPageView, TopSameAsMainComparesEveryAnchorageRowOfEveryColumn) {
  EXPECT_TRUE(SetupShiyoPage(*data, kShiyoPageG, 1, 0, false).TopSameAsMain);
  // An inner-end row in the last grade column is enough to differ.
  data->Cell(9, 1, 0).G.TopAnchor[kAnchorBottomBInner] = "20d";
  // A copy of all cells, to show that the comparison leaves the records unchanged.
  const std::vector<TShiyoCell> before = data->PageTables;
  EXPECT_FALSE(SetupShiyoPage(*data, kShiyoPageG, 1, 0, false).TopSameAsMain);
  EXPECT_EQ(std::memcmp(before.data(), data->PageTables.data(), before.size() * sizeof(TShiyoCell)), 0);
}

TEST_F(ShiyoPageView, StudColumnRowsFollowTheOption) {
  EXPECT_EQ(SetupShiyoPage(*data, kShiyoPageC, 0, 0, false).Cells[0][11], "");
  // The option is set in all ten grade columns of this spec and sub-page.
  for (int k = 0; k < 10; ++k) data->Cell(k, 0, 0).C.StudColumn = 1;
  const TShiyoPageView v = SetupShiyoPage(*data, kShiyoPageC, 0, 0, false);
  EXPECT_EQ(v.Cells[0][11], "間柱定着");
  EXPECT_EQ(v.Cells[1][12], "主筋下定着");
  EXPECT_TRUE(v.Option2);
}

// Coefficients is addressed as [column][row]: grades stand in column 0, symbols 1 to 9 in the
// columns after it. A tenth symbol can be stored at index 9 but has no column.
TEST_F(ShiyoPageView, CoefficientGridHidesTheTenthSymbol) {
  data->Symbols[0][0] = "L1";
  data->Symbols[0][9] = "L10";
  data->SymbolValues[0][0][0] = "40d";
  data->SymbolGrades[0][0] = "SD295";
  const TShiyoPageView v = SetupShiyoPage(*data, kShiyoPageF, 0, 0, false);
  EXPECT_EQ(v.Coefficients[0][0], "規格↓記号→");
  EXPECT_EQ(v.Coefficients[1][0], "L1");
  EXPECT_EQ(v.Coefficients[1][1], "40d");
  EXPECT_EQ(v.Coefficients[0][1], "SD295");
  for (int c = 0; c < 10; ++c) EXPECT_NE(v.Coefficients[c][0], "L10");
}

TEST_F(ShiyoPageView, OneFloorFillsRowOneAndLeavesTheColumnColumnEmpty) {
  // Sets up the global floor names for a single floor, so row 2 of the grid stays empty.
  BuildFloorNames(0, 0, 0);
  TShiyoTypeRec types{};
  types.ConTypeNames[1] = "Fc24";
  types.ConKind[8][0] = 1;
  const TShiyoTypeGrid input = ShowConcreteTypes(types, false);
  const TShiyoTypeGrid display = ShowConcreteTypes(types, true);
  // Input shows the stored index plus one, so 1 reads "2", while display looks up the name at
  // index 1. The spec assignments count from one as well: a stored 0 reads "1".
  EXPECT_EQ(input[9][1], "2");
  EXPECT_EQ(display[9][1], "Fc24");
  EXPECT_EQ(input[5][1], "");
  EXPECT_EQ(input[1][2], "");
  EXPECT_EQ(ShowSpecAssignments(types)[1][1], "1");
}

TEST(ShiyoStorage, NewProjectGetsTheSharedTablesAndAnEmptyDataFolderEmptyOnes) {
  test::TempFolder prog, work;
  // Both folders are empty at the start. Afterwards each has the four table files with the same
  // bytes, but no type file is made in the work folder.
  PrepareShiyoCopies(prog.path(), work.path());
  for (const char* name : {kShiyoKikakuFile, kShiyoListBoxFile, kShiyoFgHokyoFile, kShiyoBigCFormulaFile}) {
    EXPECT_TRUE(platform::fs::FileExists(prog / name)) << name;
    EXPECT_EQ(test::ReadBytes(prog / name), test::ReadBytes(work / name)) << name;
  }
  EXPECT_FALSE(HasShiyoTypes(work.path()));
}

// The entry for no grade moves to the front although it was saved second. SD295 is already listed
// and is not repeated, and SD390 from the bar table is added at the end.
TEST(ShiyoStorage, GradeListStartsWithNoGradeAndAddsBarGrades) {
  test::TempFolder dir;
  auto data = std::make_unique<TShiyoData>();
  data->GradeList = {"SD345", "規格なし", "SD295"};
  TShiyoFgHokyoSet fg{};
  SaveShiyoTables(*data, fg, dir.path());
  // The bar grades are global; entries left by other tests would be added to the list.
  for (int r = 1; r <= 100; ++r) BarKikaku[r].clear();
  BarKikaku[1] = "SD295";
  BarKikaku[2] = "SD390";
  EXPECT_EQ(BuildShiyoGradeList(dir.path()), (std::vector<std::string>{"規格なし", "SD345", "SD295", "SD390"}));
}

}  // namespace
}  // namespace vorn
