// Sub-base items and earthwork of foundation walls: the strip along the wall
// less the openings that reach its foot.

#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/current_records.h"
#include "calc/members/girder/foundation_items.h"
#include "wall_fixture.h"

namespace vorn::test {
namespace {

// A foundation wall 0.15 thick of 5.00 m clear; 捨コン 0.05 widened 0.05.
class WallFoundationItemsTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    for (const char* name : {"AD1", "AD2", "AW1"}) {
      TTategRec t{};
      t.Name = name;
      t.Shape = "01";
      t.Sizes[0] = name[1] == 'D' && name[2] == '2' ? "4.1" : "0.9";
      t.Sizes[1] = "2.0";
      project->Openings.push_back(t);
      project->OpeningGroups.emplace_back();
    }
    Load();
    ws->CalcFloor = 1;
    ws->CalcSection = 7;
    ws->PlaceCount = 1;
    TWallWork& w = WallWork();
    w.IsFoundationWall = 1;
    w.WallThick2 = 0.15f;
    w.BlindWiden[0] = 0.05f;
    w.GravelWiden[0] = 0.1f;
    TGirderWork& g = GirderWork();
    g.SubBaseRow = 2;  // 捨コン 0.05
    g.BlindThk = 0.05f;
    g.GravelThk = g.RubbleThk = 0;
    g.SubBaseThkTotal = 0.05f;
    LineWork().SlopedClearLength = 5.0f;
    CalcLine_ClearInit();
  }
  void Openings(std::initializer_list<std::pair<const char*, std::int32_t>> entries) {
    SetWallOpenings(entries, 2);
  }
};

TEST_F(WallFoundationItemsTest, OpeningsAtTheFootShortenTheStrip) {
  struct Case {
    std::initializer_list<std::pair<const char*, std::int32_t>> openings;
    const char* sute;
  } cases[] = {
      {{}, "5.00*0.25*0.050"},
      // A door at the foot counts once whatever its count; a window does not.
      {{{"AD1", 2}, {"AW1", 5}}, "4.10*0.25*0.050"},
      // Doors taking the whole clear length: no strip.
      {{{"AD1", 1}, {"AD2", 3}}, ""},
  };
  for (const Case& c : cases) {
    Openings(c.openings);
    CalcLine_ClearInit();
    WallSubBaseItems();
    const TItemBlock& s = CurCalcLine.Sute;
    EXPECT_EQ(s.Result.empty() ? "" : s.Formula.str(), c.sute);
  }
  WallWork().IsFoundationWall = 0;
  WallRubbleConc();
  EXPECT_EQ(CurCalcLine.Rapple.Result.str(), "0.00");
}

TEST_F(WallFoundationItemsTest, BlindingFormworkAndEarthwork) {
  ws->IsSuteKata = 1;
  ws->FootingEarthOn = 1;
  ws->WallHeight = 1.0f;
  YoboriPattern = 4;
  YoboriFixed = "0.5";
  TWallWork& w = WallWork();
  LineWork().WallThick1 = 0.15f;
  w.WallRefTop = 0;
  w.WallClearLenKept = 5.0f;
  LineWork().LineGirderDepth = 0;
  WallSubBaseItems();
  EXPECT_EQ(CurCalcLine.SuteKata.Formula.str(), "5.00*2");
  WallEarthwork();
  // Depth 1.05 under a ground line at the wall top.
  EXPECT_EQ(CurCalcLine.Nekiri.Formula.str(), "(0.150+0.50*2)*5.00*1.05");
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.00+0.06+0.75");
  EXPECT_EQ(CurCalcLine.Umemodoshi.Formula.str(), "6.04-0.81");
  YoboriPattern = 1;
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// A wall of the foundation floor through the wall pass: its sub-base lines,
// and the earthwork of the excavation layout as the one kept.
TEST_F(WallPassTest, FoundationWallGetsSubBaseAndEarthwork) {
  YoboriPattern = 1;
  WallOn(project->Plans[1].Members[0][0], "W1");
  WallList("W1").BelowKind = 2;  // 捨コン 0.05
  WallList("W1").CalcSoil = 1;
  LoadFloors();
  Pass(1);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& b = ws->CalcLineList[0];
  EXPECT_EQ(b.Sute.Formula.str().substr(b.Sute.Formula.str().find('*')), "*0.15*0.050");
  EXPECT_EQ(b.Sute.Formula.str(), "6.60*0.15*0.050");
  // The earthwork is the second layout's, between the footings' excavations
  // (5.34, not the 6.60 of the sub-base): a dig of the 0.05 sub-base only,
  // allowance 0.05 x 0.3 / 2 + 0.4 = 0.41 (pattern 1).
  EXPECT_EQ(b.Nekiri.Formula.str() + " " + b.Nekiri.Result.str(), "(0.150+0.41*2)*5.34*0.05 0.26");
  EXPECT_EQ(b.Zando.Formula.str() + " " + b.Zando.Result.str(), "0.00+0.05+0.00 0.05");
  EXPECT_EQ(b.Umemodoshi.Formula.str() + " " + b.Umemodoshi.Result.str(), "0.26-0.05 0.21");
}

}  // namespace
}  // namespace vorn::test
