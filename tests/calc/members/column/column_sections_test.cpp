// Column and pedestal section quantities: the concrete and formwork texts by
// shape, the girder-joint deduction and its option, the pedestal's widened
// section and its soil lines, and the curved side of a 角＋円柱.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/members/column/column_geometry.h"
#include "calc/members/column/column_sections.h"
#include "calc/members/column/column_work.h"
#include "fixtures/calc_project.h"

namespace vorn::test {
namespace {

// Checks the formula and result texts that the column and pedestal routines leave in the global
// CurCalcLine. A case puts its section into the workspace and ColumnWork, runs the routines and
// compares strings, so term order and rounding count as much as the values. SetUp renews the
// workspace and both globals, and a test with several cases clears the line between them. The
// geometry functions at the end take plain numbers and need none of this state.
class ColumnSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    ws = std::make_unique<TCalcWorkspace>();
    ws->PlaceCount = 1;
    ws->ConcreteOn = ws->KataOn = ws->FootingEarthOn = 1;
    ColumnWork() = TColumnWork{};
    CalcLine_ClearInit();
  }
  // For shape 2, b is the radius: 3.14 * 0.40 * 0.40 gives the 0.50 in the text. For shape 4, c is
  // the second parallel side, so the mean width is (0.80 + 0.40) / 2 = 0.600. Leaving out deduct
  // writes 0, which keeps an earlier case's deduction from carrying over.
  void Section(std::int32_t shape, float b, float d, float c, float h, float deduct = 0) {
    ColumnWork().SectionShape = shape;
    ws->SectionB = b;
    ws->SectionD = d;
    ws->SectionC = c;
    ws->ColumnHeight = h;
    ws->KataDeduct = deduct;
  }
  std::unique_ptr<TCalcWorkspace> ws;
};

// The trapezoid has one upright side: 0.80 + 0.40 + 0.50 + sqrt(0.50^2 + 0.40^2) = 2.34.
TEST_F(ColumnSectionsTest, ConcreteAndFormworkByShape) {
  struct Case {
    std::int32_t shape;
    float b, d, c, h, deduct;
    const char* concrete;
    const char* formwork;
  } cases[] = {
      {1, 0.6f, 0.6f, 0, 3.2f, 0, "0.600*0.600*3.20", "(0.60*2+0.60*2)*3.20-0.00"},
      {2, 0.4f, 0, 0, 3.0f, 0, "0.50*3.00", "2*3.14*0.40*3.00-0.00"},
      {3, 0.6f, 0.5f, 0, 3.0f, 0.2f, "(0.300+0.000)*3.00", "(0.60+0.50*2+0.60)*3.00-0.20"},  // flat side: arc = b
      {4, 0.8f, 0.5f, 0.4f, 3.0f, 0, "0.600*0.500*3.00", "2.34*3.00"},  // no deduction term
      {4, 0.8f, 0.5f, 0.4f, 3.0f, 0.3f, "0.600*0.500*3.00", "2.34*3.00-0.30"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.formwork);
    CalcLine_ClearInit();
    Section(k.shape, k.b, k.d, k.c, k.h, k.deduct);
    ColumnConcrete_Calc();
    ColumnKata_Calc();
    EXPECT_EQ(CurCalcLine.ConFormula.str(), k.concrete);
    EXPECT_EQ(CurCalcLine.KataFormula.str(), k.formwork);
  }
  CalcLine_ClearInit();
  Section(1, 0.6f, 0.6f, 0, 3.2f);
  ColumnConcrete_Calc();
  // 0.6 * 0.6 * 3.2 = 1.152 is rounded to 1.15 before it is multiplied by PlaceCount.
  EXPECT_EQ(CurCalcLine.ConQty.str(), "=1.15*1");
  EXPECT_EQ(CurCalcLine.ConResult.str(), "1.15");
}

TEST_F(ColumnSectionsTest, DeductionLeftOutByTheOption) {
  Section(1, 0.6f, 0.6f, 0, 3.0f, 0.45f);
  ws->IsNotMinusC = 1;
  ColumnKata_Calc();
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(0.60*2+0.60*2)*3.00-0.00");
  // The option clears the stored deduction as well as the term, so code reading KataDeduct
  // afterwards also gets 0.
  EXPECT_EQ(ws->KataDeduct, 0.0f);
}

TEST_F(ColumnSectionsTest, PedestalWidenedSectionAndSoil) {
  Section(1, 0.6f, 0.5f, 0, 1.0f);
  // The widening applies to both sides: 0.60 + 2 * 0.05 = 0.70. The soil lines take the 0.80 below
  // ground instead of the full height of 1.00, and backfill is the same volume with a minus sign.
  ColumnWork().PedestalWiden = 0.05f;
  ws->PedestalBelowGL = 0.8f;
  BaseColumnConcrete_Calc();
  BaseColumnKata_Calc();
  BaseColumnEarth_Calc();
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "0.700*0.600*1.00");
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(0.70*2+0.60*2)*1.00-0.00");
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.700*0.600*0.80");
  EXPECT_EQ(CurCalcLine.Zando.Qty.str(), "=0.34*1");
  EXPECT_EQ(CurCalcLine.Zando.Result.str(), "0.34");
  EXPECT_EQ(CurCalcLine.Umemodoshi.Formula.str(), "-0.700*0.600*0.80");
  EXPECT_EQ(CurCalcLine.Umemodoshi.Result.str(), "-0.34");

  // The pedestal's trapezoid always carries its deduction term.
  CalcLine_ClearInit();
  // PedestalWiden is still 0.05 here, so only the last five characters are compared.
  Section(4, 0.8f, 0.5f, 0.4f, 1.0f);
  BaseColumnKata_Calc();
  EXPECT_EQ(CurCalcLine.KataFormula.str().substr(CurCalcLine.KataFormula.str().size() - 5), "-0.00");
}

TEST_F(ColumnSectionsTest, SwitchedOffLinesKeepOnlyEmptyResults) {
  Section(1, 0.6f, 0.6f, 0, 3.0f);
  ws->ConcreteOn = 0;
  ws->KataOn = 0;
  BaseColumnConcrete_Calc();
  BaseColumnKata_Calc();
  EXPECT_TRUE(CurCalcLine.ConResult.empty());
  EXPECT_TRUE(CurCalcLine.KataResult.empty());
  // The soil formula already reads "0*" before BaseColumnEarth_Calc is called.
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0*");
  ws->FootingEarthOn = 0;
  BaseColumnEarth_Calc();
  EXPECT_TRUE(CurCalcLine.Zando.Result.empty());
}

TEST(ColumnGeometryTest, SegmentsAndArcs) {
  // A half circle of radius 0.3 over the chord 0.6.
  EXPECT_NEAR(static_cast<double>(CircularSegment(0.6L, 0.3L)), 0.09 * M_PI / 2, 1e-9);
  EXPECT_NEAR(static_cast<double>(ArcLength(0.6L, 0.3L)), 0.3 * M_PI, 1e-9);
  // A rise of 0 would divide by zero in R = (0.09 + h^2) / (2h), so it needs its own result.
  EXPECT_EQ(CircularSegment(0.6L, 0), 0);
  // Exact equality shows that so flat an arc is taken as its chord.
  EXPECT_EQ(ArcLength(0.6L, 0.0005L), 0.6L);
  // A shallow arc: R = (0.09 + 0.01) / 0.2 = 0.5.
  EXPECT_NEAR(static_cast<double>(CircularSegment(0.6L, 0.1L)), 0.25 * std::atan(0.75) - 0.3 * 0.4, 1e-9);
  // Half the angle is atan(0.3 / 0.4), where 0.4 = R - 0.1 is the distance from centre to chord.
  EXPECT_NEAR(static_cast<double>(ArcLength(0.6L, 0.1L)), 2 * 0.5 * std::atan(0.75), 1e-9);
  // Beyond the half circle: the larger part, R = (0.09 + 0.25) / 1.0 = 0.34.
  EXPECT_NEAR(static_cast<double>(CircularSegment(0.6L, 0.5L)),
              M_PI * 0.34 * 0.34 - (std::atan(0.3 / 0.16) * 0.34 * 0.34 - 0.3 * 0.16), 1e-9);
}

}  // namespace
}  // namespace vorn::test
