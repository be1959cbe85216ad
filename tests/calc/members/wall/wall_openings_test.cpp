// The wall calculation's look-ups and the shapes and areas of wall openings,
// on the three-floor girder project as the run loads it.

#include <cmath>
#include <string>

#include "calc/core/calc_dialog.h"
#include "calc/core/load_complex.h"
#include "calc/core/opening_cache.h"
#include "calc/members/wall/wall_lookups.h"
#include "calc/members/wall/wall_openings.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "../girder/girder_fixture.h"

namespace vorn::test {
namespace {

class WallOpeningTest : public GirderTest {
 protected:
  void AddOpening(const std::string& name, const std::string& shape, std::initializer_list<const char*> sizes,
                  const std::string& group = "") {
    TTategRec t{};
    t.Name = name;
    t.Shape = shape;
    int k = 0;
    for (const char* s : sizes) t.Sizes[k++] = s;
    project->Openings.push_back(t);
    project->OpeningGroups.emplace_back();
    project->OpeningGroups.back() = group;
  }
};

TEST_F(WallOpeningTest, NamedOpeningTakesItsTypeAndAreaText) {
  AddOpening("AD1", "01", {"0.9", "2.0"});
  AddOpening("AW1", "01", {"1.8", "1.2"}, "WG1");
  AddOpening("AR1", "15", {"0.6"});
  AddOpening("AT1", "16", {"1.2", "0.9"});
  AddOpening("AC1", "05", {"1.8", "1.2", "0.3", "0.4"});
  TGirderLstRec wg = *GirderEntry(*project, 2, "G1");
  wg.Name = "WG1";
  project->Lists->GirderLists[2].push_back(wg);
  project->Lists->NunoLists[2].emplace_back();
  Load();
  ws->CalcFloor = 2;
  struct Case {
    const char* name;
    std::int32_t position;
    float area;
    const char* text;
  } cases[] = {
      {"AD1", 2, 1.8f, "AD1?(0.900*2.000)"},
      // With its wall girder WG1 (depth 0.6) as a three-character suffix.
      {"AW1WG1", 302, 1.8f * 1.8f, "AW1?(1.800*1.800)"},
      {"AR1", 5, static_cast<float>(3.14159265358979L * 0.36L), "AR1?(1.131)"},
      {"AT1", 5, 0.54f, "AT1?(1.200*0.900/2)"},
      {"AC1", 5, 1.8f * 1.2f - 0.12f, "AC1?(1.800*1.200-0.120)"},
  };
  for (const Case& c : cases) {
    const float area = OpeningArea_Calc(c.name, c.position);
    EXPECT_NEAR(area, c.area, 1e-5) << c.name;
    EXPECT_EQ(WallWork().OpeningFormulaText, c.text) << c.name;
  }
  EXPECT_EQ(WallWork().CurOpeningName.str(), "AC1");
}

TEST_F(WallOpeningTest, SizeTextsTakeTheWallsLengthAndHeight) {
  Load();
  ws->CalcFloor = 2;
  ws->MemberLength = 8.0f;
  ws->WallHeight = 3.0f;
  struct Case {
    const char* name;
    float a, b;
    std::int32_t source;
  } cases[] = {{"1.5*2", 1.5f, 2.0f, 2}, {"W*2", 8.0f, 2.0f, 4}, {"8888*1", 8.0f, 1.0f, 4},
               {"H*1", 1.0f, 3.0f, 3},   {"1*W", 8.0f, 1.0f, 4}, {"2*", 2.0f, 0.0f, 2}};
  for (const Case& c : cases) {
    OpeningType_Lookup(c.name, 5);
    EXPECT_FLOAT_EQ(WallWork().OpeningA, c.a) << c.name;
    EXPECT_FLOAT_EQ(WallWork().OpeningB, c.b) << c.name;
    EXPECT_EQ(WallWork().OpeningSourceKind, c.source) << c.name;
  }
  EXPECT_NEAR(OpeningArea_Calc("1.5*2", 5), 3.0f, 1e-6);
  EXPECT_EQ(WallWork().OpeningFormulaText, "?(1.500*2.000)");
}

TEST_F(WallOpeningTest, FormworkKindsOfTheMembersAtWallEnds) {
  FootingEntry(*project, "F1")->FormKind = 3;
  project->Lists->ColumnLists[2][0].CalcForm = 0;
  Load();
  ws->CalcFloor = 2;
  EXPECT_EQ(ColumnKataKind_Of("C1"), 100);
  EXPECT_EQ(ColumnKataKind_Of("C9"), 0);
  EXPECT_EQ(ColumnKataKind_Of(""), 0);
  EXPECT_EQ(FootingKataKind_Of("F1"), 3);
  EXPECT_FLOAT_EQ(GirderDepth_Of("FG1"), 1.2f);  // floor 1's list whatever the floor
  EXPECT_FLOAT_EQ(GirderDepth_Of("G1"), 0.6f);
  EXPECT_FLOAT_EQ(GirderDepth_Of("G7"), 0.0f);
}

TEST_F(WallOpeningTest, EndReinforcementIsTakenByTheFirstWall) {
  Load();
  ws->CalcFloor = 2;
  ws->PlanRecords->PlanIron[2][0].Bar1 = 2;
  ws->PlanRecords->PlanIron[2][1].Bar1 = 3;
  TLineMemberWork& l = LineWork();
  ws->PlanMembers[2][0].WallStart = 0;
  ws->PlanMembers[2][0].WallEnd = 1;
  ws->PlanMembers[2][1].WallStart = 0;
  ws->PlanMembers[2][1].WallEnd = 2;
  l.RunStartIdx = l.RunEndIdx = 0;
  WallEndIron_Collect();
  ASSERT_EQ(WallWork().WallEndIronList.size(), 2u);
  EXPECT_EQ(WallWork().WallEndIronList[0].Bar1, 2);
  EXPECT_EQ(WallWork().WallEndIronList[1].Bar1, 3);
  l.RunStartIdx = l.RunEndIdx = 1;
  WallEndIron_Collect();
  ASSERT_EQ(WallWork().WallEndIronList.size(), 2u);
  EXPECT_EQ(WallWork().WallEndIronList[0].Bar1, 0);  // node 0 went to the first wall
}

TEST_F(WallOpeningTest, PerimeterWithoutTheSidesOnTheWallEdges) {
  AddOpening("AD1", "01", {"0.9", "2.0"});
  AddOpening("AC1", "05", {"1.8", "1.2", "0.3", "0.4"});
  Load();
  ws->CalcFloor = 2;
  TWallWork& w = WallWork();
  w.PerimeterListMode = 0;
  EXPECT_NEAR(OpeningPerimeter_Calc("AD1", 2), 4.9f, 1e-5);  // the bottom side lies on the floor
  w.PerimeterListMode = 1;
  w.OpeningAdjSides = 0;
  EXPECT_NEAR(OpeningPerimeter_Calc("AD1", 2), 5.8f, 1e-5);  // the perimeter records keep it
  EXPECT_NEAR(OpeningPerimeter_Calc("AC1", 5), 6.0f, 1e-5);  // shape 5 whole
  w.PerimeterListMode = 0;
  w.SideLengthMode = 1;
  EXPECT_NEAR(OpeningPerimeter_Calc("AD1", 5), 5.8f, 1e-5);
  EXPECT_FLOAT_EQ(w.UBarSideLengths[0], 2.0f);
  EXPECT_FLOAT_EQ(w.UBarSideLengths[5], 0.9f);
  EXPECT_NEAR(OpeningPerimeter_Calc("AD1", 2), 4.9f, 1e-5);
  EXPECT_FLOAT_EQ(w.UBarSideLengths[4], 0.0f);
  w.SideLengthMode = 0;
  EXPECT_FLOAT_EQ(OpeningLeftSide("AD1", 4), 2.0f);
  EXPECT_FLOAT_EQ(OpeningLeftSide("AD1", 5), 0.0f);
  EXPECT_FLOAT_EQ(OpeningRightSide("AD1", 15), 2.0f);
  EXPECT_FLOAT_EQ(OpeningTopSide("AC1", 8), 1.5f);
}

TEST_F(WallOpeningTest, PlacedOpeningsOfTheRunMergedAndFreeSizesNamed) {
  // A wall run over two segments of line Y1 on floor 2.
  TFszFile& plan = Plan(2);
  TFszGBWRec second = plan.Members[0][0];
  plan.Members[0][0].EdColumn = plan.Members[0][0].EdColumn - 10000;
  second.StColumn = second.StColumn - 10000;
  plan.Members[0].push_back(second);
  plan.Lines[0].resize(2);
  auto place = [&](const char* name, std::int32_t pos, std::int32_t seg, std::int32_t row = 0) {
    TFixAllRec o{};
    o.Name = name;
    o.PosCode = pos;
    o.Row = row;
    o.Seg = seg;
    project->PlacedOpenings[2].push_back(o);
  };
  place("AD1", 2, 0);
  place("AD1", 2, 1);   // the same opening on the run's second segment
  place("AD1", 5, 0);
  place("fx1", 5, 0);   // a free size in lower case
  place("FX2", 5, 0);   // a free size without its size record
  place("FX3", 5, 0);   // a free size too large for the name (see below)
  place("AW1", 2, 0, 1);  // another wall's opening
  Load();
  LoadComplexData({});
  ws->CalcFloor = 2;
  ASSERT_TRUE(ws->OpeningCache);
  TCalcFixSizeRec size{};
  size.Size.SizeName = "fx1";
  size.Size.SizeA = "1.500";
  size.Size.SizeB = "8888";
  ws->OpeningCache->FixSizeLst.Add(size);
  // 12.345 m by 12.345 m: "12.345*12.345" is a byte more than the name
  // keeps. It was kept cut, an opening 12.34 m high, without a word; it
  // keeps its FX name and is told, as an FX without its size is.
  size.Size.SizeName = "FX3";
  size.Size.SizeA = "12.345";
  size.Size.SizeB = "12.345";
  ws->OpeningCache->FixSizeLst.Add(size);
  struct Sink : TCalcDialog {
    bool ConfirmYesCancel(const std::string&) override { return true; }
    void ShowInformation(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
  } sink;
  SetCalcDialog(&sink);
  TLineMemberWork& l = LineWork();
  l.RunStartIdx = 0;
  l.RunEndIdx = 1;
  WallOpenings_Collect();
  SetCalcDialog(nullptr);
  const auto& list = WallWork().WallOpeningList;
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].Name.str(), "AD1");
  EXPECT_EQ(list[0].Count, 2);
  EXPECT_EQ(list[1].Position, 5);
  EXPECT_EQ(list[2].Name.str(), "1.5*H");
  EXPECT_EQ(list[3].Name.str(), "FX2");
  EXPECT_EQ(list[4].Name.str(), "FX3");
  EXPECT_EQ(sink.shown, (std::vector<std::string>{"FX異常", "FX異常"}));
}

}  // namespace
}  // namespace vorn::test
