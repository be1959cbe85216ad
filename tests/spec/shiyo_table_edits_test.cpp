// The quick fills of the specification tables on the model.
#include "spec/shiyo_table_edits.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/program_tables.h"

namespace vorn {
namespace {

TEST(ShiyoTableEdits, TypeCopiesRightAndDown) {
  BuildFloorNames(0, 4, 0);  // five floors
  TShiyoTypeRec t{};
  // Numbers are typed from 1 and stored from 0, so "3" is kept as 2. The copy starting at part 1
  // fills the parts to its right on floor 2 and leaves part 1 itself at 0.
  ASSERT_TRUE(CopyTypeRight(t, kFocusShiyoType, 1, 2, "3"));
  for (int part = 0; part < 9; ++part) EXPECT_EQ(t.SpecNo[part][1], part == 0 ? 0 : 2) << part;
  ASSERT_TRUE(CopyTypeDown(t, kFocusShiyoType, 9, 2, "4"));  // 壁 from floor 2
  for (int floor = 3; floor <= 5; ++floor) EXPECT_EQ(t.SpecNo[8][floor - 1], 3);
  // Index 5 is floor 6, beyond the five floors built above, so the downward copy must stop before
  // it.
  EXPECT_EQ(t.SpecNo[8][5], 0);
  EXPECT_FALSE(CopyTypeRight(t, kFocusShiyoType, 1, 2, "6"));
  EXPECT_FALSE(CopyTypeRight(t, kFocusConType, 1, 2, "2"));  // type 2 has no name
  // Naming type 2 is all that changes between the refused call and this accepted one, which stores
  // 1.
  t.ConTypeNames[1] = "Fc24";
  EXPECT_TRUE(CopyTypeRight(t, kFocusConType, 1, 2, "2"));
  EXPECT_EQ(t.ConKind[8][1], 1);
}

TEST(ShiyoTableEdits, GradeColumnsPasteAndDelete) {
  auto data = std::make_unique<TShiyoData>();
  // Every column gets its own name and anchor, so a later check can tell which column a value came
  // from.
  for (int k = 0; k < 10; ++k) {
    data->Cell(k, 0, 0).W.GradeName = "G" + std::to_string(k);
    data->Cell(k, 0, 0).W.Anchor[0] = "A" + std::to_string(k);
  }
  data->Cell(5, 1, 0).W.Anchor[0] = "other";
  // Pasting column 0 over column 3 brings the anchor A0 but leaves the grade name G3 in place.
  PasteGradeColumn(*data, kShiyoPageW, 0, 0, 0, 3);
  EXPECT_EQ(data->Cell(3, 0, 0).W.GradeName.str(), "G3");
  EXPECT_EQ(data->Cell(3, 0, 0).W.Anchor[0].str(), "A0");
  // Columns 5 to 9 each move down by one, so G5 lands in 4 and G9 in 8, and column 9 is left
  // blank. Column 3, below the deleted one, stays as pasted.
  DeleteGradeColumn(*data, kShiyoPageW, 0, 0, 4);
  EXPECT_EQ(data->Cell(3, 0, 0).W.Anchor[0].str(), "A0");
  EXPECT_EQ(data->Cell(4, 0, 0).W.GradeName.str(), "G5");
  EXPECT_EQ(data->Cell(8, 0, 0).W.GradeName.str(), "G9");
  EXPECT_EQ(data->Cell(9, 0, 0).W.GradeName.str(), "");
  EXPECT_EQ(data->Cell(5, 1, 0).W.Anchor[0].str(), "other");  // another specification
  EXPECT_EQ(data->Cell(9, 0, 0).F.GradeName.str(), "");
}

TEST(ShiyoTableEdits, SubPageAndSpecificationCopies) {
  auto data = std::make_unique<TShiyoData>();
  data->Cell(2, 0, 4).C.ExtraMain = "15d";
  data->DesignatedName(kShiyoPageC, 0, 4) = "P";
  // Sub-page 4 is copied onto sub-page 0 with its cell values but without its designated name.
  CopySubPage(*data, kShiyoPageC, 0, 4, 0);
  EXPECT_EQ(data->Cell(2, 0, 0).C.ExtraMain.str(), "15d");
  EXPECT_EQ(data->DesignatedName(kShiyoPageC, 0, 0).str(), "");
  data->Symbols[0][0] = "L1";
  // The last argument decides whether the symbols go along; cells and designated names are copied
  // even when it is false.
  CopySpecification(*data, 0, 3, false);
  EXPECT_EQ(data->Cell(2, 3, 4).C.ExtraMain.str(), "15d");
  EXPECT_EQ(data->DesignatedName(kShiyoPageC, 3, 4).str(), "P");
  EXPECT_EQ(data->Symbols[3][0].str(), "");
  CopySpecification(*data, 0, 3, true);
  EXPECT_EQ(data->Symbols[3][0].str(), "L1");
}

TEST(ShiyoTableEdits, DeletingACoefficientRowMovesTheValuesWithTheirGrades) {
  auto data = std::make_unique<TShiyoData>();
  for (int g = 0; g < 8; ++g) {
    data->SymbolGrades[0][g] = "G" + std::to_string(g);
    data->SymbolValues[0][2][g] = std::to_string(g) + "d";
  }
  // Row 2 goes and the later rows close up: G3 and its 3d arrive together at 2, G7 at 6, and row 7
  // is blank. A grade that moved without its value would end up paired with another grade's
  // length.
  DeleteCoefficientRow(*data, 0, 2);
  EXPECT_EQ(data->SymbolGrades[0][2].str(), "G3");
  EXPECT_EQ(data->SymbolValues[0][2][2].str(), "3d");
  EXPECT_EQ(data->SymbolGrades[0][6].str(), "G7");
  EXPECT_EQ(data->SymbolGrades[0][7].str(), "");
}

}  // namespace
}  // namespace vorn
