// What a slab's name selects: the specification column of its page and its
// list entry with the companion.

#include "calc/core/added_formulas.h"
#include "slab_fixture.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn::test {
namespace {

// The name is compared with each column's symbol from its first character, and the longest match
// wins; a name that no symbol begins falls back to column 0.
TEST_F(SlabTest, TheLongestSymbolThatBeginsTheNameChoosesTheColumn) {
  // Each list entry is pushed together with an entry of the void list, because the companion of a
  // slab stands at the same index there.
  project->Lists->SlabList.push_back(SlabEntry("SD3"));
  project->Lists->SlabVoidList.emplace_back();
  project->Lists->SlabList.push_back(SlabEntry("X1"));
  project->Lists->SlabVoidList.emplace_back();
  project->Spec->DesignatedName(kShiyoPageS, 0, 2) = "S";
  // The blanks around SD must not spoil the match: SD3 is still expected in column 5.
  project->Spec->DesignatedName(kShiyoPageS, 0, 5) = " SD ";
  project->Spec->Cell(0, 0, 5).S.LapLength = "45d";
  // The settings sit in different rows of column 5 on purpose: row 0 feeds the first lap text, row
  // 3 the fourth weld size, row 9 the options.
  project->Spec->Cell(9, 0, 5).S.AllAnchored = 1;
  project->Spec->Cell(3, 0, 5).S.WeldFrom = 4;
  Load();
  const TSlabWork& w = SlabWork();

  // SD3 begins with both S and SD, so a search that stopped at the first hit would give 2 instead
  // of 5.
  const struct {
    const char* name;
    std::int32_t column;
  } cases[] = {{"SD3", 5}, {"S1", 2}, {"X1", 0}};
  for (const auto& c : cases) {
    ws->CalcFloor = 2;
    ws->CurMemberName = c.name;
    SlabShiyo_Select(kSlabSide);
    EXPECT_EQ(w.ShiyoSymbolColumn, c.column) << c.name;
  }
  // The loop ends on X1 with column 0, so SD3 has to be selected again before the values of column
  // 5 can be read.
  ws->CurMemberName = "SD3";
  SlabShiyo_Select(kSlabSide);
  EXPECT_EQ(w.ShiyoPage, kShiyoPageS);
  EXPECT_EQ(w.SpecLapText[0], "45d");
  EXPECT_EQ(w.SpecWeldFromSize[3], 4);
  EXPECT_EQ(w.SlabAllAnchored, 1);  // the options are those of row 9
}

TEST_F(SlabTest, SlabsOnGradeUseTheirOwnPageAndPartWhateverTheCase) {
  // Part constants count from 1, hence the minus 1. The two parts get different slots, 3 and 1, so
  // that reading the wrong part shows up.
  project->Spec->ShiyoTypes.SpecNo[kShiyoPartSlabOnGrade - 1][1] = 3;
  project->Spec->ShiyoTypes.SpecNo[kShiyoPartSlab - 1][1] = 1;
  Load();
  for (const char* name : {"d12", "D12"}) {
    ws->CalcFloor = 2;
    ws->CurMemberName = name;
    SlabShiyo_Select(kSlabSide);
    EXPECT_EQ(SlabWork().ShiyoPage, kShiyoPageD) << name;
    EXPECT_EQ(SlabWork().ShiyoSlot, 3) << name;
    EXPECT_EQ(ws->CurShiyoPage, kShiyoPageD);
  }
  // Selecting an S name after the D names shows that page and slot are set anew and do not stay on
  // the slab-on-grade values.
  ws->CurMemberName = "S12";
  SlabShiyo_Select(kSlabSide);
  EXPECT_EQ(SlabWork().ShiyoPage, kShiyoPageS);
  EXPECT_EQ(SlabWork().ShiyoSlot, 1);
}

TEST_F(SlabTest, TheListEntryGivesKindsAndTheSubBaseRowByTheRegionsBelowCode) {
  // Row 5: 捨コン 0.05, 地業 0.10, item 4 (砕石) 0.07, and item 6 whose name is empty.
  TRangeBelowPart& row5 = RangeBelow.Parts[4];
  row5 = TRangeBelowPart{};
  // Each pair is item number and thickness. Item 1 is the blinding and item 2 the gravel; item 4
  // counts only in the total, and the nameless item 6 not at all: 0.05 + 0.10 + 0.07 = 0.22.
  const std::pair<int, float> items[] = {{1, 0.05f}, {2, 0.10f}, {4, 0.07f}, {6, 0.5f}};
  for (int k = 0; k < 4; ++k) {
    row5.Items[k] = items[k].first;
    row5.Thickness[k] = items[k].second;
  }
  project->Spec->ShiyoTypes.ConKind[kShiyoPartSlab - 1][1] = 4;
  TSlabLstRec& s1 = Slab("S1");
  s1.BelowKind = 2.5f;  // halves go to the even row: 2
  s1.FormKind = 1;
  TVoidSlabLstRec& companion = project->Lists->SlabVoidList[0];
  companion.OpenX[0] = 1.2f;
  companion.OpenY[0] = 0.8f;
  companion.OpenPos[0] = "B";
  companion.OpenDeductForm[0] = 1;
  companion.OpenY[1] = 0.9f;  // no X size: stays cleared
  companion.EndTopA = "L/4";
  Load();
  TSlabWork& w = SlabWork();

  // Code 17 defers to the list entry, whose 2.5 becomes row 2; code 5 names its row directly;
  // codes 0 and 16 give no thickness.
  const struct {
    std::int32_t code;
    std::int32_t row;
    float blinding, gravel, total;
  } cases[] = {{17, 2, 0.05f, 0, 0.05f}, {0, 0, 0, 0, 0}, {16, 16, 0, 0, 0}, {5, 5, 0.05f, 0.10f, 0.22f}};
  for (const auto& c : cases) {
    TFszSlabRec region = kSlabSide.Regions(*ws, 2)[0];
    region.BelowCode = c.code;
    ws->CalcFloor = 2;
    ws->CurMemberName = "S1";
    ASSERT_TRUE(SlabList_Load(kSlabSide, region));
    EXPECT_EQ(w.BelowItemRow, c.row) << c.code;
    EXPECT_NEAR(w.SubBaseBlinding, c.blinding, 1e-6) << c.code;
    EXPECT_NEAR(w.SubBaseGravel, c.gravel, 1e-6) << c.code;
    EXPECT_NEAR(w.SubBaseTotal, c.total, 1e-6) << c.code;
  }
  EXPECT_EQ(ws->CurConcKind, 4);  // list kind 0: the specification's kind of the part and floor
  EXPECT_EQ(ws->CurKataKind, 1);
  EXPECT_NEAR(ws->MemberThickness, 0.15f, 1e-6);
  EXPECT_EQ(w.SlabEndPartText[0], "L/4");
  EXPECT_EQ(w.ListOpenPos[0], "B");
  EXPECT_NEAR(w.ListOpenX[0], 1.2f, 1e-6);
  EXPECT_EQ(w.ListOpenKataDeduct[0], 1);
  EXPECT_EQ(w.ListOpenY[1], 0.0f);

  // A list kind other than 0 takes precedence over the specification's 4 and is stored one lower.
  Slab("S1").ConcreteKind = 3;
  Load();
  ws->CalcFloor = 2;
  ws->CurMemberName = "S1";
  ASSERT_TRUE(SlabList_Load(kSlabSide, kSlabSide.Regions(*ws, 2)[0]));
  EXPECT_EQ(ws->CurConcKind, 2);  // list kind 3 is kind index 2

  ws->CurMemberName = "S9";
  EXPECT_FALSE(SlabList_Load(kSlabSide, kSlabSide.Regions(*ws, 2)[0]));
  EXPECT_EQ(ws->CurConcKind, 2);  // nothing copied
}

}  // namespace
}  // namespace vorn::test
