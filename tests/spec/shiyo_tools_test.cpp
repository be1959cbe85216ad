// The specification tools on the model: type names and numbers, grade
// names, the standard coefficient table and the automatic coefficients.
#include "spec/shiyo_tools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "spec/shiyo_page_rows.h"

namespace vorn {
namespace {

TEST(ShiyoTools, PackingKeepsEveryPartOnItsNamedType) {
  BuildFloorNames(0, 3, 0);  // four floors
  TShiyoTypeRec t{};
  const char* names[5] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i) t.ConTypeNames[i] = names[i];
  t.ConKind[8][1] = 2;  // wall, floor 2 on C
  t.ConKind[8][2] = 3;  // on D
  t.ConKind[8][3] = 4;  // on E
  t.ConKind[8][50] = 2; // a floor beyond the project: moved, not counted
  // With C cleared, D and E must move up one place, and each stored index has to follow its type's
  // name.
  t.ConTypeNames[2].clear();
  // Three floors of the project change index, but only the one that stood on C is counted. D goes
  // from 3 to 2 and E from 4 to 3, still on the same names, while the floor that lost its type
  // falls back to 0.
  EXPECT_EQ(PackConcreteTypeNames(t), 1);
  EXPECT_EQ(t.ConTypeNames[2].str(), "D");
  EXPECT_EQ(t.ConTypeNames[3].str(), "E");
  EXPECT_TRUE(t.ConTypeNames[4].empty());
  EXPECT_EQ(t.ConKind[8][1], 0);
  EXPECT_EQ(t.ConKind[8][2], 2);
  EXPECT_EQ(t.ConKind[8][3], 3);
  EXPECT_EQ(t.ConKind[8][50], 0);
  EXPECT_EQ(t.ConKind[0][0], 0);
}

TEST(ShiyoTools, TypeAndSpecificationNumbers) {
  TShiyoTypeRec t{};
  t.ConTypeNames[0] = "Fc21";
  t.ConTypeNames[1] = "Fc24";
  struct Case {
    const char* text;
    int value;
    bool message;
  } cases[] = {{"", 1, false}, {"0", 1, false}, {"2", 2, false}, {"3", 1, true}, {"101", 1, true}, {"-5", 1, false}};
  // Two types are named, so "2" is taken as it is, while "3" and "101" fall back to 1 with a
  // message. Empty text, "0" and "-5" also give 1, but without one. The call returns true in each
  // of these cases.
  for (const Case& c : cases) {
    int v = 0;
    // Declared inside the loop so that a message from one case can't be mistaken for the next
    // one's.
    std::string message;
    ASSERT_TRUE(ConcreteTypeValue(t, c.text, v, message)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(message.empty(), !c.message) << c.text;
  }
  int v = 0;
  std::string message;
  // Text that is no number is the case that returns false, unlike a number out of range, which is
  // replaced.
  EXPECT_FALSE(ConcreteTypeValue(t, "x", v, message));
  // A specification number too high is likewise replaced by 1, here with no message to pass on; 5
  // is still accepted.
  EXPECT_TRUE(SpecificationValue("7", v));
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(SpecificationValue("5", v));
  EXPECT_EQ(v, 5);
}

TEST(ShiyoTools, GradeNamesForOnePageOrTheWholeSpecification) {
  auto data = std::make_unique<TShiyoData>();
  const std::vector<std::string> names = {"SD295", "SD345"};
  // The list starts at grade column 1, so names[0] goes to column 1 and names[1] to column 2. With
  // false as the last argument only this page and sub-page are written.
  ApplyGradeNames(*data, kShiyoPageG, 1, 3, names, false);
  EXPECT_EQ(data->Cell(1, 1, 3).G.GradeName.str(), "SD295");
  EXPECT_EQ(data->Cell(2, 1, 3).G.GradeName.str(), "SD345");
  EXPECT_EQ(data->Cell(1, 1, 0).G.GradeName.str(), "");
  EXPECT_EQ(data->Cell(1, 1, 3).F.GradeName.str(), "");
  // Reading back gives exactly the two names, so the blank columns after them add no entries.
  EXPECT_EQ(CollectGradeNames(*data, kShiyoPageG, 1, 3), names);
  ApplyGradeNames(*data, kShiyoPageG, 1, 3, names, true);
  // Counts every page and sub-page whose column 2 took the second name: 9 pages times 11 sub-pages
  // makes 99.
  int named = 0;
  for (int p = 1; p <= 9; ++p)
    for (int t = 0; t < 11; ++t) named += PageText(data->Cell(2, 1, t), p, 0).view() == "SD345";
  EXPECT_EQ(named, 99);
  EXPECT_EQ(data->Cell(2, 0, 0).G.GradeName.str(), "");  // other specifications keep theirs
}

TEST(ShiyoTools, StandardCoefficientTable) {
  auto data = std::make_unique<TShiyoData>();
  // Leftovers placed beyond the standard entries; they must be gone afterwards, which shows that
  // the table is replaced and not merged.
  data->Symbols[2][9] = "X9";
  data->SymbolGrades[2][20] = "OLD";
  SetStandardCoefficients(*data, 2);
  EXPECT_EQ(data->SymbolGrades[2][0].str(), "規格なし");
  EXPECT_EQ(data->SymbolGrades[2][7].str(), "SD490");
  EXPECT_EQ(data->SymbolGrades[2][20].str(), "");
  EXPECT_EQ(data->Symbols[2][6].str(), "L3Hb");
  EXPECT_EQ(data->Symbols[2][9].str(), "");
  // The indices are specification, symbol and grade, so the same symbol can give 40d for one grade
  // and 45d for the next.
  EXPECT_EQ(data->SymbolValues[2][0][5].str(), "40d");
  EXPECT_EQ(data->SymbolValues[2][0][6].str(), "45d");
  EXPECT_EQ(data->SymbolValues[2][3][7].str(), "10d&0.15m");
  EXPECT_EQ(data->SymbolValues[2][6][7].str(), "15d");
  EXPECT_EQ(data->SymbolValues[2][0][8].str(), "");
}

TEST(ShiyoTools, AutomaticCoefficientsNeedL1AndL2) {
  auto data = std::make_unique<TShiyoData>();
  data->Symbols[0][0] = "L1";
  // A full copy of the cells, compared byte by byte below, so that a refused run is caught if it
  // wrote anything before giving up.
  const std::vector<TShiyoCell> before = data->PageTables;
  EXPECT_FALSE(AutoSetCoefficients(*data, 0, kShiyoPageF, 0, true));
  EXPECT_EQ(std::memcmp(before.data(), data->PageTables.data(), before.size() * sizeof(TShiyoCell)), 0);
}

TEST(ShiyoTools, AutomaticCoefficientsOnEveryPageAndGradeColumnsUpToEight) {
  auto data = std::make_unique<TShiyoData>();
  // L1 and L2 stand at 3 and 5 here, so the run has to find them by name and not by position.
  data->Symbols[0][3] = "L1";
  data->Symbols[0][5] = "L2";
  data->Cell(9, 0, 5).F.GradeName = "SD390";
  data->Cell(9, 0, 5).F.LapLength = "45d";
  // An anchor and a reserved byte set in a column that the run does fill; both must survive,
  // because only the entries with an automatic value are written.
  data->Cell(4, 0, 2).FG.Anchor[kAnchorTopColInner] = "inner";
  data->Cell(4, 0, 2).G.Reserved632[0] = 7;
  // Grade column 9 of every page and sub-page as it stands before the run.
  std::vector<TShiyoCell> column9;
  for (int t = 0; t < kShiyoSubPages; ++t) column9.push_back(data->Cell(9, 0, t));
  // The call names page F and sub-page 0, but true as the last argument widens it to all pages and
  // sub-pages, which is why the checks below look at sub-pages 5 and 2 and at other pages.
  ASSERT_TRUE(AutoSetCoefficients(*data, 0, kShiyoPageF, 0, true));
  // Columns 0 and 8 are the two ends of the range that is filled; column 9 lies just past it.
  for (int k : {0, 8}) {
    const TShiyoFRec& f = data->Cell(k, 0, 5).F;
    EXPECT_EQ(f.WeldFrom, 4);
    EXPECT_EQ(f.LapLength.str(), "L1");
    EXPECT_EQ(f.HookLength.str(), "12.3d");
    EXPECT_EQ(f.BlindingDepth, 0.1f);
    EXPECT_EQ(f.ExtraLength[5].str(), "0");
  }
  // Whole cells are compared, so a change on any page of column 9 shows, not just in the fields
  // set above.
  for (int t = 0; t < kShiyoSubPages; ++t) {
    EXPECT_EQ(std::memcmp(&column9[static_cast<std::size_t>(t)], &data->Cell(9, 0, t), sizeof(TShiyoCell)), 0)
        << "grade column 9 of sub-page " << t << " keeps its contents";
  }
  EXPECT_EQ(data->Cell(9, 0, 5).F.LapLength.str(), "45d");
  EXPECT_EQ(data->Cell(9, 0, 5).F.GradeName.str(), "SD390");
  const TShiyoFGRec& fg = data->Cell(4, 0, 2).FG;
  EXPECT_EQ(fg.Anchor[kAnchorTopTerminal].str(), "C+L1");
  EXPECT_EQ(fg.TopAnchor[kAnchorTopTerminal].str(), "C+L1");
  EXPECT_EQ(fg.Anchor[kAnchorTopWideOuter].str(), "c*2/3+0.2m");
  EXPECT_EQ(fg.Anchor[kAnchorTopCantileverWall].str(), "W+L1");
  EXPECT_EQ(fg.Anchor[kAnchorTopColInner].str(), "inner");
  EXPECT_EQ(fg.TopRangeUpper[1].str(), "*");
  EXPECT_EQ(fg.TopSameAsMain, 1);
  EXPECT_EQ(data->Cell(4, 0, 2).G.Reserved632[0], 7);
  EXPECT_EQ(data->Cell(4, 0, 2).G.Anchor[kAnchorBottomCantileverWall].str(), "L2");
  EXPECT_EQ(data->Cell(0, 0, 0).W.Anchor[0].str(), "L2");
  EXPECT_EQ(data->Cell(0, 0, 0).W.Anchor[1].str(), "");
  EXPECT_EQ(data->Cell(0, 0, 0).W.Anchor[15].str(), "L1");
  EXPECT_EQ(data->Cell(0, 1, 0).F.LapLength.str(), "");  // another specification

  auto shown = std::make_unique<TShiyoData>();
  // A fresh object for the narrow run: with false, only page C on sub-page 4 may change. Sub-page
  // 3 next to it and page F of the same cell must stay blank.
  shown->Symbols[1][0] = "L1";
  shown->Symbols[1][1] = "L2";
  ASSERT_TRUE(AutoSetCoefficients(*shown, 1, kShiyoPageC, 4, false));
  EXPECT_EQ(shown->Cell(3, 1, 4).C.FootExtension.str(), "H/2");
  EXPECT_EQ(shown->Cell(3, 1, 3).C.FootExtension.str(), "");
  EXPECT_EQ(shown->Cell(3, 1, 4).F.LapLength.str(), "");
}

}  // namespace
}  // namespace vorn
