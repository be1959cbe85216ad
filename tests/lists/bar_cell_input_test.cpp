/*
 * Checks how text typed into a bar list cell becomes stored numbers and the text shown back. The
 * parsers write into the buffer record of the kind set in ListKind, so a test sets the kind first
 * and then reads the field that the slot, or the row and column, should have reached. A number out
 * of range opens a message box, whose answer is queued on the driver before the call.
 */
#include "lists/bar_cell_input.h"

#include <gtest/gtest.h>

#include "app/initial_values_files.h"
#include "app/program_tables.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// Default bar rows: 1 D10, 2 D13, 3 D16, 4 D19 …
class BarCellInputTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRangeMaxDefaults(true); }
  TMemberLists m;
  ui::testing::UiDriver driver;
};

TEST_F(BarCellInputTest, DiameterTextsNameOneOrTwoBars) {
  struct Case {
    const char* typed;
    std::int32_t d1, d2;
    const char* cell;
  };
  // A missing D is supplied on either side of the ".", so "13.10" finds rows 2 and 1 and is shown
  // as "D13.D10".
  const Case cases[] = {
      {"D13", 2, 0, "D13"},       {"D13.10", 2, 1, "D13.D10"}, {"D13.D10", 2, 1, "D13.D10"},
      {"D13D10", 2, 1, "D13.D10"}, {"D10D13", 1, 2, "D10.D13"}, {"x13", 0, 0, "D"},
      {"x13.D10", 0, 0, "D"},      // the part before "." names no bar
      {"", 0, 0, "D"},             {"d13", 0, 0, "D"},  // names compare exactly
      // Typed after the cell's "D" or over it.
      {"13", 2, 0, "D13"},         {"DD13", 2, 0, "D13"},       {"13.D10", 2, 1, "D13.D10"},
      {"13.10", 2, 1, "D13.D10"},  {"DD13.D10", 2, 1, "D13.D10"}, {"0", 0, 0, "D"},
  };
  // Slot 1 of a footing is BaseBarX. The record is shared by all cases, so a text that names no
  // bar has to clear what the case before it stored.
  m.ListKind = kListFooting;
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDiameterCell(m, c.typed, 1), c.cell) << c.typed;
    EXPECT_EQ(m.FootingBuf.BaseBarX.Dia1, c.d1) << c.typed;
    EXPECT_EQ(m.FootingBuf.BaseBarX.Dia2, c.d2) << c.typed;
    EXPECT_EQ(m.FootingBuf.BaseBarX.DiaCount, c.d1 == 0 ? 0 : c.d2 == 0 ? 1 : 2) << c.typed;
  }
}

TEST_F(BarCellInputTest, TextsThatKeepTheCellEmptyOnPurpose) {
  // At most one D, then nothing but zeros. ParseDiameterCell shows "D" for "" and "x13" alike;
  // this check tells the two apart.
  for (const char* text : {"", "D", "0", "D0", "00"}) EXPECT_TRUE(KeepsBarCellEmpty(text)) << text;
  for (const char* text : {"DD", "x", "D10", "10", "0x", "D 0"}) EXPECT_FALSE(KeepsBarCellEmpty(text)) << text;
}

TEST_F(BarCellInputTest, AWholeNameTakesItsHighestRow) {
  // Row 9 now repeats the name of row 2, so the highest and the lowest match differ.
  BarNames[9] = "D13";
  EXPECT_EQ(ReadDiameterText("D13"), std::make_pair(9, 0));
  // Around ".", the lowest row of each name.
  EXPECT_EQ(ReadDiameterText("D13.D10"), std::make_pair(2, 1));
}

TEST_F(BarCellInputTest, MultiplierBlanksLettersAndChecksItsRange) {
  m.ListKind = kListColumn;
  EXPECT_EQ(ParseTimesCell(m, "×3", 10), "×3");
  EXPECT_EQ(m.ColumnBuf.TieBarX.Times, 3);
  EXPECT_EQ(ParseTimesCell(m, "", 10), "×");
  // Empty text stores 0 and leaves the mark alone in the cell.
  EXPECT_EQ(m.ColumnBuf.TieBarX.Times, 0);
  driver.Answer(ui::mrOk);
  EXPECT_EQ(ParseTimesCell(m, "30001", 11), "×");
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, "値が入力範囲外です。入力範囲は\r\n0 から 30000 までです。");
}

TEST_F(BarCellInputTest, SizeValuesGoToTheirFieldsWithinRange) {
  m.ListKind = kListGirder;
  // The row comes before the column here, the reverse of BarCellOf: row 1, column 2 is WidthB.
  EXPECT_TRUE(StoreSizeValue(m, 0.35f, 1, 2));
  EXPECT_EQ(m.GirderBuf.WidthB, 0.35f);
  EXPECT_TRUE(StoreSizeValue(m, 1.2f, 4, 3));  // 梁天: one field whatever the column
  EXPECT_EQ(m.GirderBuf.TopLevel, 1.2f);
  EXPECT_TRUE(StoreSizeValue(m, 0.6f, 6, 3));
  EXPECT_EQ(m.GirderBuf.StpHeightC, 0.6f);
  driver.Answer(ui::mrOk);
  // Just past 99.99, so the value is refused and WidthA keeps its initial 0.
  EXPECT_FALSE(StoreSizeValue(m, 100.0f, 1, 1));
  EXPECT_EQ(m.GirderBuf.WidthA, 0.0f);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, "値が入力範囲外です。入力範囲は\r\n-99.99 から 99.99 までです。");

  m.ListKind = kListPedestal;
  EXPECT_TRUE(StoreSizeValue(m, 0.5f, 5, 1));
  EXPECT_EQ(m.PedestalBuf.HoopY, 0.5f);
  m.ListKind = kListSlab;
  // Row 1, column 1 was WidthA for a girder; the kind alone sends it to Thickness.
  EXPECT_TRUE(StoreSizeValue(m, 0.15f, 1, 1));
  EXPECT_EQ(m.SlabBuf.Thickness, 0.15f);
}

TEST(BarCellOf, SlotAndRoleOfEachBarGridCell) {
  using R = TBarCellRole;
  struct Case {
    std::int32_t kind, col, row, slot;
    R role;
  };
  // Slot 0 goes with the role None. Columns of one row can differ: girder row 10 has slot 13 in
  // column 1 but no bar cell in column 3.
  const Case cases[] = {
      {kListFooting, 1, 6, 6, R::Diameter}, {kListWall, 2, 10, 10, R::Values},
      {kListColumn, 3, 10, 10, R::Times},   {kListColumn, 3, 9, 0, R::None},
      {kListGirder, 3, 2, 3, R::Values},    {kListGirder, 2, 9, 11, R::Times},
      {kListGirder, 1, 10, 13, R::Diameter}, {kListGirder, 3, 10, 0, R::None},
      {kListGirder, 3, 13, 16, R::Times},   {kListSlab, 7, 1, 15, R::Diameter},
      {kListSlab, 4, 3, 5, R::Values},      {kListSlab, 3, 2, 20, R::Values},
      {kListSlab, 4, 2, 0, R::None},        {kListSlab, 7, 9, 34, R::Values},
      {kListRPlate, 8, 10, 42, R::Values},  {kListRPlate, 2, 12, 14, R::Values},
      {kListRPlate, 3, 11, 0, R::None},
  };
  for (const Case& c : cases) {
    const TBarCell cell = BarCellOf(c.kind, c.col, c.row);
    EXPECT_EQ(cell.slot, c.slot) << c.kind << " (" << c.col << ", " << c.row << ")";
    EXPECT_EQ(cell.role, c.role) << c.kind << " (" << c.col << ", " << c.row << ")";
  }
}

}  // namespace
}  // namespace vorn
