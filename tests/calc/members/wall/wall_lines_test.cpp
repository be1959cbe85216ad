// The concrete and formwork lines of one wall and the connection areas it
// leaves, on walls set up in the workspace by hand; and what the wall pass
// tells the user about walls it cannot compute as drawn.

#include <string>

#include "calc/core/current_records.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_concrete.h"
#include "calc/members/wall/wall_formwork.h"
#include "calc/members/wall/wall_bulk_openings.h"
#include "openings/easy_tategu.h"
#include "wall_fixture.h"

namespace vorn::test {
namespace {

class WallLinesTest : public WallPassTest {
 protected:
  // A wall of length `len`, height `h` and thicknesses t1/t2 with taper T on
  // floor 2, without end members, under the girder `girder` (formwork kind 1).
  void Wall(float len, float h, float t1, float t2 = 0, float taper = 0, const char* girder = "") {
    ws->CalcFloor = 2;
    ws->PlaceCount = 1;
    ws->ConcreteOn = ws->KataOn = 1;
    ws->MemberLength = len;
    ws->WallHeight = h;
    ws->CurMemberName = "W1";
    LineWork() = TLineMemberWork{};
    GirderWork() = TGirderWork{};
    TWallWork& w = WallWork();
    w = TWallWork{};
    LineWork().WallThick1 = t1;
    w.WallThick2 = t2 == 0 ? t1 : t2;
    w.TaperHeight = taper;
    w.LineGirderName = girder;
    w.LineGirderFormKind = 1;
    ws->WallGirderMinus = TCalcWorkspace::TBeamDeductTable{};
    CalcLine_ClearInit();
    SubRec_Clear();
  }
  void Opening(const char* name, std::int32_t pos, std::int32_t count = 1) {
    AddWallOpening(name, pos, count);
  }
};

TEST_F(WallLinesTest, SmallOpeningsAreKeptUnlessTheOptionDeductsThem) {
  AddOpeningType("AH", 0.5f, 1.0f);
  AddOpeningType("AK", 0.51f, 1.0f);
  LoadFloors();
  struct Case {
    const char* name;
    std::uint8_t option;
    const char* concrete;
  } cases[] = {{"AH", 0, "4.00*3.00*0.150"},
               {"AH", 1, "4.00*3.00*0.150-0.08"},
               {"AK", 0, "4.00*3.00*0.150-0.08"}};
  for (const Case& c : cases) {
    Wall(4.0f, 3.0f, 0.15f);
    ws->IsOpenLackMinus = c.option;
    Opening(c.name, 5);
    WallConcrete_Calc();
    EXPECT_EQ(CurCalcLine.ConFormula.str(), c.concrete) << c.name << int(c.option);
  }
}

TEST_F(WallLinesTest, TaperedWallTakesItsTaperApart) {
  LoadFloors();
  Wall(4.0f, 3.0f, 0.15f, 0.25f, 0.5f);
  WallConcrete_Calc();
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "4.00*2.50*0.150+4.00*0.50*0.200");
  EXPECT_EQ(CurCalcLine.ConResult.str(), "1.90");
  WallFormwork_Calc();
  // Both faces below the taper and its two sloped and upright faces.
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "4.00*2.50*2-0.00+4.04");
}

TEST_F(WallLinesTest, SwitchedOffLinesAreEmpty) {
  LoadFloors();
  Wall(4.0f, 3.0f, 0.15f);
  ws->ConcreteOn = ws->KataOn = 0;
  WallConcrete_Calc();
  WallFormwork_Calc();
  EXPECT_TRUE(CurCalcLine.ConResult.empty());
  EXPECT_TRUE(CurCalcLine.ConFormula.empty());
  EXPECT_TRUE(CurCalcLine.KataResult.empty());
}

TEST_F(WallLinesTest, GirderConnectionAreaByClassAndSetting) {
  LoadFloors();
  struct Case {
    const char* girder;
    int cls;
    std::int32_t panel;
    float expected;
  } cases[] = {{"FG1", 0, 2, 1.2f}, {"FB1", 1, 2, 1.2f}, {"G1", 2, 2, 1.2f}, {"B2", 3, 2, 1.2f},
               // Exactly 1.0 m² counts only under 全控除.
               {"G1", 2, 2, 0.0f},  {"G1", 2, 1, 1.0f}};
  int k = 0;
  for (const Case& c : cases) {
    ws->PanelMinusMode = c.panel;
    const bool exact = k++ >= 4;
    Wall(exact ? 5.0f : 8.0f, 3.0f, exact ? 0.2f : 0.15f, 0, 0, c.girder);
    WallFormwork_Calc();
    EXPECT_NEAR(ws->WallGirderMinus.Sums[c.cls][1], c.expected, 1e-6) << c.girder << " " << c.panel;
  }
}

TEST_F(WallLinesTest, PositionOfABulkRecordIsOneHexadecimalDigit) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"2", 2}, {"A", 10}, {"f", 15}, {"", -1}, {"G", -1}, {"12", -1}};
  for (const Case& c : cases) EXPECT_EQ(BulkPosition_Of(c.text), c.value) << c.text;
}

TEST_F(WallLinesTest, WallsThatCannotBeComputedAsDrawnAreNamed) {
  // W1 given a height of 0 at both ends; W9 on X1 is in no list, nor is the
  // bulk record's W8.
  Segment(2, 0).WallHeightSt = Segment(2, 0).WallHeightEd = 0;
  WallOn(Segment(2, 1), "W9");
  LoadFloors();
  TEasyTateguRec rec{};
  rec.Name = "AW1";
  rec.Wall = "W8";
  rec.Position = "2";
  rec.Places = 1;
  WriteEasyTateguFile(dir.path(), 2, {rec});
  Pass(2);
  ASSERT_EQ(dialog.told.size(), 2u);
  EXPECT_EQ(dialog.told[0],
            "高さがゼロか、マイナス値になっている壁があります\r\n1F   W1     壁長8.00m\r\n"
            "[#1.1]Y1:X1～..上梁()/下梁(FG1)/C1/ C1....");
  EXPECT_EQ(dialog.told[1], "1F: 壁リストにない壁は計算しません: W9, W8");
  // The wall of zero height is still computed.
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  EXPECT_EQ(ws->CalcLineList[0].ConFormula.str(), "8.00*0.00*0.150");
}

TEST_F(WallLinesTest, MiscWallGoesToItsListsAndAddsOnlyItsOpeningArea) {
  ZatsuWallName1 = "Z";
  ZatsuWallKind1 = 1;
  Segment(2, 0).WName = "ZW1";
  project->Lists->WallList.push_back(WallEntry("ZW1"));
  Place(2, "AD1", 2);
  LoadFloors();
  Pass(2);
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
  EXPECT_EQ(ws->BuzaiList.Count(), 0u);
  ASSERT_EQ(ws->CalcLineListZ1.Count(), 1u);
  EXPECT_EQ(ws->BuzaiListZ1[0].Name.str(), "ZW1");
  EXPECT_EQ(ws->BuzaiListZ1[0].ConTotal[0].str(), "3.33");
  EXPECT_EQ(File("WAreaLen_2.vrn"), Floats({0.0f, 1.8f, 0.0f, 0.0f}));
  EXPECT_TRUE(platform::fs::FileExists(dir / "W-Level2Z1_2.vrn"));
}

TEST_F(WallLinesTest, PressureWallsTakeTheThirdLapTable) {
  for (int g = 0; g < 10; ++g) {
    TShiyoWRec& w = project->Spec->Cell(g, 0, 0).W;
    w.LapOrdinaryVert = "40d";
    w.LapPressureVert = "45d";
  }
  LoadFloors();
  for (const char* name : {"EW1", "ew1", "Ew1", "eW1", "WE1", "E1"}) {
    ws->CalcFloor = 2;
    ws->CalcSection = 7;
    ws->PlanMembers[2][0].WallName = name;
    project->Lists->WallList[0].Name = name;
    ListCacheOf(*ws).WallLst[0].Name = name;
    WallCalcMain();
    const bool pressure = name[1] == 'W' || name[1] == 'w';
    EXPECT_EQ(ws->AddLapTerm[0].str(), pressure ? "45d" : "40d") << name;
  }
}

// The lap term the added rebar formulas use was cut to 5 bytes: a lap of
// "40d+0.1500" in the specification lapped them by 40d+0 (0.15 m short, no
// word). The term is taken whole, as the specification keeps it.
TEST_F(WallLinesTest, AddedRebarLapsTakeTheWholeLapTermOfTheSpecification) {
  for (int g = 0; g < 10; ++g) project->Spec->Cell(g, 0, 0).W.LapOrdinaryVert = "40d+0.1500";  // 10 bytes
  LoadFloors();
  ws->CalcFloor = 2;
  ws->CalcSection = 7;
  WallCalcMain();
  EXPECT_EQ(ws->AddLapTerm[0].str(), "40d+0.1500");
}

}  // namespace
}  // namespace vorn::test
