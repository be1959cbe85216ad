// Wall girders over openings: every opening entered with a wall girder is a
// girder member of its own in the girder pass.

#include <cstring>
#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/load_complex.h"
#include "calc/core/opening_cache.h"
#include "calc/members/girder/girder_bottom_records.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/members/wall/wall_openings.h"
#include "platform/fs/record_stream.h"
#include "../wall/wall_fixture.h"

namespace vorn::test {
namespace {

inline constexpr std::int32_t kD10 = 1, kD19 = 4;

// W1 under G1 on line Y1 of floor 2 (8.6 m between the columns); the
// opening type AW1 joined with the wall girder WG1 (1.8 wide), WG1 listed
// 0.30 x 0.60 with 2-D19 top and bottom and D10 @200 stirrups.
class WallGirdersTest : public WallPassTest {
 protected:
  void SetUp() override {
    WallPassTest::SetUp();
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    // Stirrups joined from 1.5 m up: the 0.50 high ones here are not.
    savedStrJoint = StrJoint;
    StrJoint = 1.5f;
    AddOpeningType("AW1", 1.8f, 2.0f);
    AddOpeningType(*project, "AR1", 0.6f, 0.0f, "15");
    project->OpeningGroups.assign(4, ShortString<6>{});
    project->OpeningGroups[2] = "WG1";
    project->OpeningGroups[3] = "WG1";
    TGirderLstRec wg = *GirderEntry(*project, 2, "G1");
    wg.Name = "WG1";
    wg.FormKind = 2;
    auto bars = [](std::int32_t d, std::int32_t n, std::uint8_t mode) {
      TLstBarRow r{};
      r.Dia1 = d;
      r.Value1 = n;
      r.Mode = mode;
      r.DiaCount = 1;
      return r;
    };
    wg.TopBarA = wg.TopBarB = wg.TopBarC = bars(kD19, 2, 0);
    wg.BottomBarA = wg.BottomBarB = wg.BottomBarC = bars(kD19, 2, 0);
    wg.StpBarA = wg.StpBarB = wg.StpBarC = bars(kD10, 200, 1);
    project->Lists->GirderLists[2].push_back(wg);
    project->Lists->NunoLists[2].emplace_back();
    project->Lists->NunoLists[2].back().StripFootingName = kNoStripFooting;
    for (int j = 0; j < 10; ++j) {
      TShiyoGRec& s = project->Spec->Cell(j, 0, 0).G;
      s.Anchor[kAnchorTopColOuter] = "30d";
      s.Anchor[kAnchorTopColInner] = "40d";
      s.Anchor[kAnchorBottomColOuter] = "20d";
      s.Anchor[kAnchorBottomColInner] = "10d";
    }
  }
  void TearDown() override {
    StrJoint = savedStrJoint;
    WallPassTest::TearDown();
  }
  float savedStrJoint = 0;
  void GirderPass() {
    ws->CalcSection = 4;
    ws->CalcFloor = 2;
    GirderCalcMain();
  }
  std::vector<const TCalcLineRec*> Blocks(const std::string& name) {
    std::vector<const TCalcLineRec*> r;
    for (const TCalcLineRec& b : ws->CalcLineList)
      if (b.Name.str() == name) r.push_back(&b);
    return r;
  }
};

TEST_F(WallGirdersTest, OneMemberForEqualOpeningsOnAWall) {
  Place(2, "AW1WG1", 302);
  Place(2, "AW1WG1", 302);
  LoadFloors();
  GirderPass();
  const auto wg = Blocks("WG1");
  ASSERT_EQ(wg.size(), 1u);
  const TCalcLineRec& b = *wg[0];
  EXPECT_EQ(b.Heading.str(), "(壁梁) AW1");
  EXPECT_EQ(b.ConFormula.str(), "0.300*0.600*1.80");
  EXPECT_EQ(b.ConQty.str(), "=0.32*2");
  EXPECT_EQ(b.ConResult.str(), "0.64");  // the expression's value: both places
  EXPECT_EQ(b.KataFormula.str(), "0.60*2*1.80+0.30*1.80");
  EXPECT_EQ(b.KataQty.str(), "=2.70*2");
  EXPECT_EQ(b.KataResult.str(), "5.40");

  // Bar lines: both main-bar layers and the stirrups over 1.80.
  int stirrups = 0;
  for (int i = 0; i < kBarLineCount; ++i) {
    const std::string name = b.BarName[i].str();
    if (name.empty()) continue;
    if (b.BarSize[i].str() == "D10") {
      ++stirrups;
      // 1.80 at @200: 9 pitches and one more, at both places.
      EXPECT_NE(b.BarQty[i].str().find("*10*2"), std::string::npos) << b.BarQty[i].str();
    }
  }
  std::string all;
  for (int i = 0; i < kBarLineCount; ++i)
    if (!b.BarName[i].empty())
      all += b.BarName[i].str() + "|" + b.BarSize[i].str() + "|" +
             b.BarFormula[i].str() + "|" + b.BarQty[i].str() + "|" +
             b.BarResult[i].str() + "\n";
  // Both ends stand in walls: the column anchorages, the outer one (A) at
  // the start and the inner one (C) at the end, D19: 30d 0.57, 40d 0.76,
  // 20d 0.38, 10d 0.19. Stirrups 0.20 x 0.50 at @200 over 1.80: 10 each.
  EXPECT_EQ(all,
            "上主筋/両アンカ筋|D19|0.57+1.80+0.76|=3.13*2*2|12.52\n"
            "下主筋/両アンカ筋|D19|0.38+1.80+0.19|=2.37*2*2|9.48\n"
            "STP/(標準)|D10|1.40|=1.40*10*2|28.00\n");
  EXPECT_EQ(stirrups, 1);

  // Totals: two members of WG1, and its bottom formwork record.
  bool found = false;
  for (const TBuzaiRec& t : ws->BuzaiList) {
    if (t.Name.str() != "WG1") continue;
    found = true;
    EXPECT_EQ(t.MemberCount, 2);
    EXPECT_EQ(t.KataTotal[2].str(), "5.40");
  }
  EXPECT_TRUE(found);
  const std::string file = File("GsokoKata2.vrn");
  bool record = false;
  for (std::size_t at = 4; at + sizeof(TGsokoKataRec) <= file.size(); at += sizeof(TGsokoKataRec)) {
    TGsokoKataRec r;
    std::memcpy(&r, file.data() + at, sizeof r);
    if (r.Name.str() == "WG1") record = r.Formula.str() == "0.30*1.80" && r.FormKind == 2;
  }
  EXPECT_TRUE(record);
  const TLevel2Rec* l2 = nullptr;
  for (auto* list : {&ws->Lvl2List1, &ws->Lvl2List2, &ws->Lvl2List3, &ws->Lvl2List4})
    for (std::size_t i = 0; i < list->Count(); ++i)
      if ((*list)[i].Name.str() == "WG1") l2 = &(*list)[i];
  ASSERT_NE(l2, nullptr);
  EXPECT_EQ(l2->MemberCount, 2);

  // The floor's files: WG1's totals (bars in m) and its printed lines after
  // the plan girders', under its heading.
  bool filed = false;
  for (const TLevel2Rec& r : platform::fs::ReadCountedFile<TLevel2Rec>(dir / "G-Level2_2.vrn", 100)) {
    if (r.Name.str() != "WG1") continue;
    filed = true;
    EXPECT_EQ(r.MemberCount, 2);
    EXPECT_EQ(r.ConTotal[0].str(), "0.64");
    EXPECT_EQ(r.KataTotal[2].str(), "5.40");
    EXPECT_EQ(r.BarTotal[kD19 - 1].str(), "22.00");  // 12.52 + 9.48
    EXPECT_EQ(r.BarTotal[kD10 - 1].str(), "28.00");
  }
  EXPECT_TRUE(filed);
  std::string printed;
  bool own = false;
  for (const TLevel1Rec& r : platform::fs::ReadCountedFile<TLevel1Rec>(dir / "G-Level1_2.vrn", 1000)) {
    if (r.ItemCode == 0) own = r.Name1.str() == "WG1";
    if (own)
      printed += std::to_string(r.ItemCode) + "|" + r.Name3.str() + "|" + r.FormulaText.str() + "|" +
                 r.Quantity.str() + "|" + r.Result.str() + "\n";
  }
  EXPECT_EQ(printed,
            "0||(壁梁) AW1||\n"
            "101||0.300*0.600*1.80|=0.32*2|0.64\n"
            "201||0.60*2*1.80+0.30*1.80|=2.70*2|5.40\n"
            "2101|D19|0.57+1.80+0.76|=3.13*2*2|12.52\n"
            "2101|D19|0.38+1.80+0.19|=2.37*2*2|9.48\n"
            "2101|D10|1.40|=1.40*10*2|28.00\n");
}

// The wall under the wall girder loses the girder's depth with the opening:
// AW1 1.8 x 2.0 under WG1 0.60 deep.
TEST_F(WallGirdersTest, WallOpeningTakesTheWallGirdersDepth) {
  Place(2, "AW1WG1", 302);
  LoadFloors();
  Pass(2);
  ASSERT_GE(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& w1 = Block(0);
  EXPECT_EQ(w1.Name.str(), "W1");
  // 1.80 x (2.00 + 0.60) x 0.150 = 0.70 (without the girder 0.54).
  EXPECT_EQ(w1.ConFormula.str(), "8.00*3.00*0.150-0.70");
}

TEST_F(WallGirdersTest, MembersPerWallShapeAndPositionCode) {
  WallOn(project->Plans[2].Members[1][0], "W1");  // W1 also on X1
  Place(2, "AW1WG1", 302);
  Place(2, "AW1WG1", 302, 1, 0);
  Place(2, "AR1WG1", 305);  // round: radius 0.6
  Place(2, "AW1WG1", 2);    // no wall girder below code 100
  LoadFloors();
  GirderPass();
  const auto wg = Blocks("WG1");
  ASSERT_EQ(wg.size(), 3u);
  EXPECT_EQ(wg[0]->ConQty.str(), "=0.32*1");
  EXPECT_EQ(wg[1]->ConFormula.str(), "0.300*0.600*1.20");
  EXPECT_EQ(wg[1]->Heading.str(), "(壁梁) AR1");
  EXPECT_EQ(wg[2]->ConQty.str(), "=0.32*1");
}

TEST_F(WallGirdersTest, UnlistedWallGirderIsNamedNotComputed) {
  Place(2, "AW1WX1", 302);
  LoadFloors();
  GirderPass();
  EXPECT_TRUE(Blocks("WX1").empty());
  EXPECT_NE(std::find(UnlistedGirders().begin(), UnlistedGirders().end(), "WX1"), UnlistedGirders().end());
}

// The plan girder before it is sloped enough for top formwork: none of it
// reaches the wall girder.
TEST_F(WallGirdersTest, NothingOfTheLastPlanGirderReachesIt) {
  Segment(2, 0).TopLevelSt = 0.0f;
  Segment(2, 0).TopLevelEd = 4.0f;
  Place(2, "AW1WG1", 302);
  LoadFloors();
  ws->IsUpKata = 1;
  GirderPass();
  const auto g1 = Blocks("G1");
  ASSERT_FALSE(g1.empty());
  EXPECT_EQ(std::count(g1[0]->KataFormula.view().begin(), g1[0]->KataFormula.view().end(), '+'), 2);
  const auto wg = Blocks("WG1");
  ASSERT_EQ(wg.size(), 1u);
  EXPECT_EQ(wg[0]->KataFormula.str(), "0.60*2*1.80+0.30*1.80");
}

// The girder's name is the last characters of the opening's, whole
// double-byte characters counted as one.
TEST(WallGirderName, SuffixOfWholeCharacters) {
  const struct {
    const char* name;
    std::int32_t count;
    const char* suffix;
  } cases[] = {{"AW1WG1", 3, "WG1"}, {"AW1梁ス", 2, "梁ス"}, {"AW1梁ス", 1, "ス"}, {"梁ス", 3, "梁ス"}, {"AW1", 0, ""}};
  for (const auto& c : cases) EXPECT_EQ(OpeningSuffix(c.name, c.count), c.suffix) << c.count;
}

TEST_F(WallGirdersTest, FreeSizesNamedByTheirSizeTextsAsTheyStand) {
  Place(2, "FX1", 5);
  Place(2, "FX2", 5);
  // "F" and "X" only as the second byte of a double-byte character (ェ is
  // 0x83 0x46, デ 0x83 0x66): no free size.
  Place(2, "ェX1", 5);
  Place(2, "デx1", 5);
  LoadFloors();
  ws->CalcFloor = 2;
  TCalcFixSizeRec size{};
  size.Size.SizeName = "FX1";
  size.Size.SizeA = "1.800";
  size.Size.SizeB = "2.000";
  ws->OpeningCache->FixSizeLst.Add(size);
  WallOpenings_CollectOn(0, 0, false);
  const auto& list = WallWork().WallOpeningList;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Name.str(), "1.800*2.000");
  EXPECT_EQ(list[1].Name.str(), "FX2");  // kept
  EXPECT_EQ(list[2].Name.str(), "ェX1");
  EXPECT_EQ(list[3].Name.str(), "デx1");
  ASSERT_EQ(dialog.told.size(), 1u);
  EXPECT_EQ(dialog.told[0], "FX異常");
  WallOpenings_CollectOn(0, 0, true);
  EXPECT_EQ(WallWork().WallOpeningList[0].Name.str(), "1.8*2");
}

}  // namespace
}  // namespace vorn::test
