// Sub-base items and earthwork of foundation girders and foundation walls,
// and the strip-footing bases the girder pass leaves for the footing pass.

#include <memory>
#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/composite_cache.h"
#include "calc/core/current_records.h"
#include "app/program_tables.h"
#include "calc/members/footing/footing_main.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/girder/strip_base_file.h"
#include "girder_fixture.h"
#include "thickening_fixture.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

// FG1 of 6.00 m clear, 0.40 wide and 1.20 deep without haunches, 捨コン 0.05
// widened 0.05 and 地業 0.10 widened 0.10 per side, one place.
class FoundationItemsTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    Load();
    Run(1, 0);
    TGirderWork& g = GirderWork();
    TLineMemberWork& l = LineWork();
    g.GirderName = "FG1";
    g.GirderSpecPage = 1;
    g.NunoName.clear();
    g.GirderWidth = g.GWidthSt = g.GWidthEd = 0.4f;
    g.GDepth[0] = g.GDepth[1] = g.GDepth[2] = 1.2f;
    g.SubBaseRow = 4;
    g.BlindThk = 0.05f;
    g.GravelThk = 0.1f;
    g.RubbleThk = 0;
    g.SubBaseThkTotal = 0.15f;
    g.BlindWiden = 0.05f;
    g.GravelWiden = 0.1f;
    g.MemberLengthF = 6.0f;
    g.GirderStJoint = g.GirderEdJoint = 1;
    std::fill(std::begin(g.GirderMashiIdx), std::end(g.GirderMashiIdx), 9999);
    l.SlopedClearLength = 6.0f;
    l.SlopeFactor = 1.0f;
    l.SupportShiftSt = l.SupportShiftEd = 0;
    l.HaunchLenSt = l.HaunchLenEd = 0;
    l.StNodeKind = l.EdNodeKind = 2;
    ws->PlaceCount = 1;
    ws->IsSuteKata = 0;
    ws->FootingEarthOn = 1;
    ws->CompositeCache = std::make_shared<TCompositeCache>();
    YoboriPattern = 4;
    YoboriFixed = "0.5";
    CalcLine_ClearInit();
  }
  void TearDown() override {
    YoboriPattern = 1;
    GirderTest::TearDown();
  }

  // A thickening of the girder: pattern, TB and side thickness, length text, range.
  void Thicken(std::int32_t pattern, float tb, float side, const char* len, float range, bool con = true) {
    TMashiconRec m = Thickening(pattern, tb, side, len, range);
    m.IsCon = con;
    AddGirderThickening(*ws, 1, m);
  }
  static std::string Line(const TItemBlock& b) { return b.Formula.str() + " " + b.Qty.str() + " " + b.Result.str(); }
};

TEST_F(FoundationItemsTest, BlindingGravelAndBlindingFormwork) {
  GirderBlindConc();
  GirderGravel();
  GirderBlindForm();
  EXPECT_EQ(Line(CurCalcLine.Sute), "6.00*0.50*0.050 =0.15*1 0.15");
  EXPECT_EQ(Line(CurCalcLine.Jigyo), "6.00*0.60*0.100 =0.36*1 0.36");
  EXPECT_TRUE(CurCalcLine.SuteKata.Result.empty());  // 捨コンの型枠 not counted
  ws->IsSuteKata = 1;
  GirderBlindForm();
  EXPECT_EQ(Line(CurCalcLine.SuteKata), "6.00*2 =12.00*1 12.00");
}

TEST_F(FoundationItemsTest, GirderOrStripFootingHasNoItems) {
  GirderWork().GirderSpecPage = 2;  // G1
  GirderBlindConc();
  GirderGravel();
  EXPECT_TRUE(CurCalcLine.Sute.Result.empty());
  EXPECT_TRUE(CurCalcLine.Jigyo.Result.empty());
  EXPECT_EQ(GirderSubBaseVolume(), 0.0f);
  GirderWork().GirderSpecPage = 1;
  GirderWork().NunoName = "N1";
  CalcLine_ClearInit();
  GirderBlindConc();
  GirderRubbleForm();
  EXPECT_TRUE(CurCalcLine.Sute.Result.empty());
  EXPECT_TRUE(CurCalcLine.RappleKata.Result.empty());
}

TEST_F(FoundationItemsTest, HaunchShortensTheStripAndAddsItsWidenedPart) {
  TGirderWork& g = GirderWork();
  LineWork().HaunchLenSt = 1.0f;
  LineWork().SupportShiftSt = 0.25f;
  // The start section equals the centre: no haunch whatever its length.
  GirderBlindConc();
  EXPECT_EQ(CurCalcLine.Sute.Formula.str(), "6.00*0.50*0.050");
  // 0.4 wider at the start: widened by 0.4 x 0.25 / 1.0 at the support.
  g.GWidthSt = 0.8f;
  GirderBlindConc();
  GirderRubbleForm();
  EXPECT_EQ(CurCalcLine.Sute.Formula.str(), "5.25*0.50*0.050+0.75*0.55*0.050");
  g.RubbleThk = 0.1f;
  GirderRubbleForm();
  EXPECT_EQ(CurCalcLine.RappleKata.Formula.str(), "5.25*0.100*2+0.75*0.100*2");
  ws->IsSuteKata = 1;
  GirderBlindForm();
  // The widened side: sqrt(0.05^2 + 0.75^2).
  EXPECT_EQ(CurCalcLine.SuteKata.Formula.str(), "5.25*2+0.75*2");
}

TEST_F(FoundationItemsTest, SideThickeningsWidenOrAddTerms) {
  Thicken(3, 0, 0.1f, "L", 0);
  LineWork().SupportShiftSt = 0.3f;
  Thicken(3, 0, 0.1f, "2.0", 11111);
  Thicken(2, 0.1f, 0, "3.0", 11111);  // a bottom thickening widens nothing
  GirderBlindConc();
  EXPECT_EQ(CurCalcLine.Sute.Formula.str(), "6.00*0.60*0.050+1.70*0.100*0.050");
}

TEST_F(FoundationItemsTest, FurtherItemsByUnitAndTheirVolume) {
  RangeBelow.Names[3] = "断熱材";
  RangeBelow.Units[3] = 2;
  RangeBelow.Names[4] = "砂利";
  RangeBelow.Units[4] = 3;
  TRangeBelowPart& row = RangeBelow.Parts[3];
  row = TRangeBelowPart{};
  row.Items[0] = 4;
  row.Thickness[0] = 0;
  row.Items[1] = 5;
  row.Thickness[1] = 0.05f;
  GirderSubBaseItems();
  EXPECT_EQ(CurCalcLine.SubBaseFormula[0].str() + " " + CurCalcLine.SubBaseQty[0].str(), "6.00*0.60 =3.60*1");
  EXPECT_EQ(CurCalcLine.SubBaseFormula[1].str(), "6.00*0.60*0.050");
  EXPECT_EQ(CurCalcLine.SubBaseResult[1].str(), "0.18");
  // Each further item counts as a volume by its slot's thickness.
  EXPECT_FLOAT_EQ(GirderSubBaseVolume(), 0.18f);
}

// The girder's bottom at `bottom` under a ground line at 0: the five depth
// cases of the surplus soil, with a fixed excavation margin of 0.5.
TEST_F(FoundationItemsTest, SurplusSoilByWhereTheGroundLies) {
  struct Case {
    float bottom;
    const char* nekiri;  // 根伐
    const char* zando;   // 残土 formula
    const char* umemodoshi;
    const char* morido;  // 盛土
  } cases[] = {
      // The whole girder below ground: depth 1.65.
      {-1.5f, "(0.40+0.50*2)*6.00*1.65", "0.36+0.15+2.88", "13.86-3.39", ""},
      // Ground within the girder: 2.88 x (0.65 - 0.15) / 1.20.
      {-0.5f, "(0.40+0.50*2)*6.00*0.65", "0.36+0.15+1.20", "5.46-1.71", ""},
      // Ground within the blinding: 0.15 x (0.12 - 0.10) / 0.05.
      {0.03f, "(0.40+0.50*2)*6.00*0.12", "0.36+0.06", "1.01-0.42", ""},
      // Ground within the gravel: 0.36 x 0.05 / 0.10.
      {0.1f, "(0.40+0.50*2)*6.00*0.05", "0.18", "0.42-0.18", ""},
      // The sub-base bottom above ground: fill widened by the gravel's 0.1.
      {0.2f, "", "", "", "(0.40+0.10*2)*6.00*0.05"},
  };
  for (const Case& c : cases) {
    CalcLine_ClearInit();
    GirderWork().GBotSt = GirderWork().GBotEd = c.bottom;
    CurCalcLine.ConResult = "2.88";
    GirderBlindConc();
    GirderGravel();
    GirderEarthwork();
    const TCalcLineRec& l = CurCalcLine;
    EXPECT_EQ(l.Nekiri.Result.empty() ? "" : l.Nekiri.Formula.str(), c.nekiri) << c.bottom;
    EXPECT_EQ(l.Zando.Result.empty() ? "" : l.Zando.Formula.str(), c.zando) << c.bottom;
    EXPECT_EQ(l.Umemodoshi.Result.empty() ? "" : l.Umemodoshi.Formula.str(), c.umemodoshi) << c.bottom;
    EXPECT_EQ(l.Morido.Result.empty() ? "" : l.Morido.Formula.str(), c.morido) << c.bottom;
  }
  EXPECT_EQ(CurCalcLine.Morido.Result.str(), "0.18");
}

TEST_F(FoundationItemsTest, EarthworkSkippedOrCarriedByTheStripFooting) {
  ws->FootingEarthOn = 0;
  GirderWork().GBotSt = GirderWork().GBotEd = -1.5f;
  CurCalcLine.Nekiri.Result = "1.00";
  GirderEarthwork();
  EXPECT_TRUE(CurCalcLine.Nekiri.Result.empty());
  // On a strip footing only the base length between the end footings'
  // margins is kept: footings at both ends, 1.0 below their ground line.
  ws->FootingEarthOn = 1;
  TLineMemberWork& l = LineWork();
  l.StNodeKind = l.EdNodeKind = 1;
  l.StNodeName = l.EdNodeName = "F1";
  GirderWork().StFootSubBottom = GirderWork().EdFootSubBottom = -1.0f;
  GirderWork().NunoName = "N1";
  GirderEarthwork();
  EXPECT_FLOAT_EQ(GirderWork().NunoEarthLength, 5.0f);
  for (const TItemBlock* b : {&CurCalcLine.Nekiri, &CurCalcLine.Zando, &CurCalcLine.Umemodoshi})
    EXPECT_TRUE(b->Result.empty());
  // End footings whose margins take the whole length leave 0.
  l.SlopedClearLength = 0.8f;
  GirderEarthwork();
  EXPECT_FLOAT_EQ(GirderWork().NunoEarthLength, 0.0f);
}

TEST_F(FoundationItemsTest, BottomThickeningsDeepenAndAddToTheExcavation) {
  GirderWork().GBotSt = GirderWork().GBotEd = -1.5f;
  LineWork().SupportShiftEd = 0.2f;
  Thicken(2, 0.1f, 0, "L", 55555);     // deepens: 1.75
  Thicken(5, 0.2f, 0, "2.0", 22222);  // a term less the shift at the end
  CurCalcLine.ConResult = "2.88";
  GirderEarthwork();
  EXPECT_EQ(CurCalcLine.Nekiri.Formula.str(), "(0.40+0.50*2)*6.00*1.75+(0.40+0.50*2)*1.80*0.200");
}

// The thickened parts below the ground add to the surplus soil; their
// length stops at a footing by the junction case at each end.
TEST_F(FoundationItemsTest, ThickenedPartsBelowGroundByJunctionCase) {
  TGirderWork& g = GirderWork();
  g.GBotSt = g.GBotEd = -1.5f;
  g.GTopSt = g.GTopEd = -0.3f;
  g.FootBaseTopSt = g.FootBaseTopEd = -1.0f;
  LineWork().SupportShiftSt = 0.5f;
  Thicken(2, 0.1f, 0, "L", 55555);
  struct Case {
    std::int32_t joint;
    const char* zando;
  } cases[] = {
      {1, "0.00+0.00+0.00+0.24"},  // 0.4 x 0.1 x 6.0
      {2, "0.00+0.00+0.00+0.22"},  // the bottom layer stops at the footing: 5.5
      {5, "0.00+0.00+0.00+0.22"},
  };
  for (const Case& c : cases) {
    CalcLine_ClearInit();
    CurCalcLine.Sute.Result.clear();
    CurCalcLine.Jigyo.Result.clear();
    g.GirderStJoint = c.joint;
    GirderEarthwork();
    EXPECT_EQ(CurCalcLine.Zando.Formula.str(), c.zando) << c.joint;
  }
  // A top-and-side part: the top layer stops at the footing only in case 5
  // when the girder top is not the footing's base top.
  ws->CompositeCache->MashiconLst[1].Free();
  std::fill(std::begin(g.GirderMashiIdx), std::end(g.GirderMashiIdx), 9999);
  Thicken(4, 0.1f, 0.06f, "L", 55555);
  g.GirderStJoint = 5;
  CalcLine_ClearInit();
  GirderEarthwork();
  // (0.46 x 0.1 + 1.2 x 0.06) x 5.5
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.00+0.00+0.00+0.65");
}

}  // namespace
}  // namespace vorn::test
