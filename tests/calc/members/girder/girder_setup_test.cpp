// Set-up of a girder member from its plan run, list entry, specification and
// ends, on the three-floor girder project as the run loads it.

#include <string>

#include "calc/core/spec_cache.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/girder/strip_base.h"
#include "girder_fixture.h"

namespace vorn::test {
namespace {

// Runs the set-up of the run set by Run() as the driver does.
bool SetUpMember() {
  // The order matters: the context step takes the girder's name from the plan run, the list lookup
  // needs that name, and the later steps build on the entry found. When this returns false the
  // specification and end steps have not run, so a caller must not read the member's values from
  // GirderWork().
  GirderRunContext();
  const bool listed = GirderListLookup();
  if (listed) {
    GirderSpecLookup();
    GirderEndNodes();
    GirderEndFootings();
  }
  return listed;
}

using GirderSetupTest = GirderTest;

// Floor 3 carries both kinds of girder. FG1 on segment 1 must come out 0.40 wide with page 1,
// while G1 on segment 0 keeps its own 0.30 and page 2.
TEST_F(GirderSetupTest, FoundationGirderAboveGroundUsesFloorOneListAndItsPage) {
  Segment(3, 1).Name = "FG1";
  // These tables count parts and floors from zero, so [2] is floor 3. The two parts get different
  // slots, 1 and 3, so reading the wrong part shows up in CurShiyoNo.
  project->Spec->ShiyoTypes.SpecNo[kShiyoPartFGirder - 1][2] = 1;
  project->Spec->ShiyoTypes.SpecNo[kShiyoPartGirder - 1][2] = 3;
  project->Spec->ShiyoTypes.ConKind[kShiyoPartGirder - 1][2] = 1;
  Load();
  struct Case {
    int segment;
    std::int32_t page, slot;
    float width;
    std::int32_t concrete;
  } cases[] = {{1, 1, 1, 0.4f, 0}, {0, 2, 3, 0.3f, 1}};
  for (const Case& c : cases) {
    Run(3, c.segment);
    ASSERT_TRUE(SetUpMember());
    const TGirderWork& g = GirderWork();
    EXPECT_EQ(g.GirderSpecPage, c.page) << c.segment;
    EXPECT_EQ(ws->CurShiyoNo, c.slot) << c.segment;
    EXPECT_EQ(ws->CurShiyoPage, 6);
    EXPECT_FLOAT_EQ(g.GirderWidth, c.width) << c.segment;
    EXPECT_EQ(ws->CurConcKind, c.concrete) << c.segment;
    EXPECT_EQ(ws->PlaceCount, 1);
  }
}

// Code A in either letter case picks section A, 0.50 wide with top bar 4. Code C and an empty code
// both fall back to the centre section, 0.30 wide with bar 2, and then no haunch text is set.
TEST_F(GirderSetupTest, EndCodeChoosesTheSectionAndTheHaunchText) {
  TGirderLstRec& g1 = *GirderEntry(*project, 2, "G1");
  g1.WidthA = 0.5f;
  g1.TopBarA.Dia1 = 4;
  g1.TopBarC.Dia1 = 2;
  Load();
  struct Case {
    const char* code;
    float width;
    std::int32_t topBar;
    const char* haunch;
  } cases[] = {{"a", 0.5f, 4, "L/4"}, {"A", 0.5f, 4, "L/4"}, {"C", 0.3f, 2, ""}, {"", 0.3f, 2, ""}};
  for (const Case& c : cases) {
    // The mark is changed in the loaded plan, not in the project, so one Load() serves the four
    // cases. Run() must follow it for the set-up to see the new code.
    ws->PlanMembers[2][0].EndMarkStart = c.code;
    Run(2, 0);
    ASSERT_TRUE(SetUpMember());
    const TGirderWork& g = GirderWork();
    EXPECT_FLOAT_EQ(g.GWidthSt, c.width) << c.code;
    EXPECT_EQ(g.GBarRows[kGBarTop][0].Dia1, c.topBar) << c.code;
    EXPECT_EQ(g.HaunchTextSt.str(), c.haunch) << c.code;
    EXPECT_EQ(g.HaunchTextEd.str(), "") << c.code;
  }
}

TEST_F(GirderSetupTest, EnteredHaunchTextAndLevelsStay) {
  TGirderLstRec& g1 = *GirderEntry(*project, 2, "G1");
  // Section A is 0.80 deep against the centre's 0.60, so the two ends get different bottoms.
  // Start: the list's top -0.05 less 0.80 is -0.85. End: the level 0.20 entered on the segment
  // replaces the list's, and less 0.60 gives -0.40.
  g1.DepthA = 0.8f;
  g1.HaunchA = "0.5";
  g1.TopLevel = -0.05f;
  Segment(2, 0).EndCodeSt = "A";
  Segment(2, 0).TopLevelEd = 0.2f;
  Load();
  Run(2, 0);
  ASSERT_TRUE(SetUpMember());
  const TGirderWork& g = GirderWork();
  EXPECT_EQ(g.HaunchTextSt.str(), "0.5");
  EXPECT_FLOAT_EQ(g.GTopSt, -0.05f);
  EXPECT_FLOAT_EQ(g.GBotSt, -0.85f);
  EXPECT_FLOAT_EQ(g.GTopEd, 0.2f);
  EXPECT_NEAR(g.GBotEd, -0.4f, 1e-6);
}

TEST_F(GirderSetupTest, SymbolColumnIsTheLongestBeginningOfTheName) {
  project->Spec->DesignatedName(kShiyoPageG, 0, 0) = "G";
  // The blanks around this symbol must not count. GA12 begins with both G and GA, and the longer
  // one wins, giving column 1; B12 begins with neither and falls back to column 0.
  project->Spec->DesignatedName(kShiyoPageG, 0, 1) = " GA ";
  // A lead byte alone: it must not match the first half of a double-byte name.
  project->Spec->DesignatedName(kShiyoPageG, 0, 2) = std::string("\x83");
  // The grade stands in column 1, so reading it back for GA1 below proves that the column found is
  // also the one the records are taken from.
  project->Spec->Cell(3, 0, 1).G.GradeName = "SD345";
  project->Spec->BigCFormulaG[0] = "D>0.9";
  Load();
  // The last name's literal is split in two because a hex escape swallows any hex digits that
  // follow it; unsplit, the 1 would become part of the escape.
  struct Case {
    std::string name;
    std::int32_t column;
  } cases[] = {{"GA12", 1}, {"G12", 0}, {"B12", 0}, {"\x83\x41" "1", 0}};
  // The lookup is called here without the run context, so floor, name and page have to be set by
  // hand.
  ws->CalcFloor = 2;
  for (const Case& c : cases) {
    GirderWork().GirderName = c.name;
    GirderWork().GirderSpecPage = 2;
    GirderSpecLookup();
    EXPECT_EQ(GirderWork().SpecColumnIdx, c.column) << c.name;
  }
  GirderWork().GirderName = "GA1";
  GirderSpecLookup();
  EXPECT_EQ(ws->GradeNames[3].str(), "SD345");
  EXPECT_EQ(ws->SpecRecords->ShiyoRow[3].G.GradeName.str(), "SD345");
  EXPECT_EQ(GirderWork().WideColumnFormula.str(), "D>0.9");
}

TEST_F(GirderSetupTest, SubBaseItemsAreTakenAfreshForEveryMember) {
  GirderEntry(*project, 2, "G1")->BelowKind = 1;
  project->Lists->GirderLists[2].push_back(*GirderEntry(*project, 2, "G1"));
  project->Lists->GirderLists[2].back().Name = "G2";
  project->Lists->GirderLists[2].back().BelowKind = 2;
  // Strip-footing entries go by the girder's position in its list, so the added girder needs an
  // entry of its own.
  project->Lists->NunoLists[2].emplace_back();
  Segment(2, 1).Name = "G2";
  Load();
  struct Case {
    int segment;
    float blind, gravel, rubble, total;
  } cases[] = {{0, 0.05f, 0.06f, 0, 0.11f}, {1, 0.05f, 0, 0, 0.05f}};
  // G1 has to run first: it leaves gravel 0.06 in the work record, which G2, with blinding alone,
  // must bring back to 0.
  for (const Case& c : cases) {
    Run(2, c.segment);
    ASSERT_TRUE(SetUpMember());
    const TGirderWork& g = GirderWork();
    EXPECT_FLOAT_EQ(g.BlindThk, c.blind) << c.segment;
    EXPECT_FLOAT_EQ(g.GravelThk, c.gravel) << c.segment;
    EXPECT_FLOAT_EQ(g.RubbleThk, c.rubble) << c.segment;
    EXPECT_NEAR(g.SubBaseThkTotal, c.total, 1e-6) << c.segment;
  }
}

TEST_F(GirderSetupTest, FootingEndTakesBaseLevelsSubBaseWithNodeRubbleAndFormworkKind) {
  TFootingLstRec& f1 = *FootingEntry(*project, "F1");
  f1.BelowKind = 3;  // ラップル 0.10, 捨コン 0.05
  f1.H2 = 0.2f;
  f1.CalcForm = 0;
  // Floor 1 gets a single rubble value, which belongs to its first node. The end node has none and
  // keeps the item's own 0.10, so the sub-base is 0.30 + 0.05 = 0.35 at the start and 0.10 + 0.05
  // = 0.15 at the end.
  project->Rubble[1] = {0.30f};
  Load();
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  EXPECT_EQ(l.StNodeName.str(), "F1");
  EXPECT_EQ(l.StNodeKind, 1);
  EXPECT_FLOAT_EQ(g.EndBottomSt, -1.5f);
  EXPECT_FLOAT_EQ(g.FootBaseTopSt, -1.0f);
  EXPECT_FLOAT_EQ(g.FootSlopeHSt, 0.2f);
  EXPECT_FLOAT_EQ(g.FootHeightSt, 0.5f);
  EXPECT_NEAR(g.StFootSubBottom, -1.5f - 0.35f, 1e-6);  // rubble 0.30 from the node + 0.05
  EXPECT_NEAR(g.EdFootSubBottom, -1.5f - 0.15f, 1e-6);  // no rubble entered at the end node
  EXPECT_EQ(g.FootFormKindSt, kNoFormKind);
  EXPECT_EQ(g.FootListedSt, 1);
  // The column standing above on floor 2.
  EXPECT_EQ(l.StNodeNameUp.str(), "C1");
  EXPECT_EQ(l.UpKindSt, 2);
}

// Rubble entered at the node counts even if the footing's sub-base kind has no such item: 0.05 +
// 0.30 = 0.35 below the base at -1.50.
TEST_F(GirderSetupTest, RubbleEnteredWithoutRubbleItemIsAdded) {
  FootingEntry(*project, "F1")->BelowKind = 2;  // 捨コン 0.05 only
  FootingEntry(*project, "F1")->FormKind = 1;
  project->Rubble[1] = {0.30f};
  Load();
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_NEAR(GirderWork().StFootSubBottom, -1.5f - 0.35f, 1e-6);
  EXPECT_EQ(GirderWork().FootFormKindSt, 1);
}

TEST_F(GirderSetupTest, GroundLevelOnFoundationFloorOnly) {
  Plan(1).Nodes[0].GLLevel = -0.3f;
  // 9999 stands for "not entered", so this node falls back to the floor's ground line, -0.20, set
  // below.
  Plan(1).Nodes[1].GLLevel = 9999.0f;
  Load();
  Bukken.GLine[1] = -0.2f;
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_FLOAT_EQ(GirderWork().StNodeGL, -0.3f);
  EXPECT_FLOAT_EQ(GirderWork().EdNodeGL, -0.2f);
  // The floor 1 run has just left -0.30 at the start, so the 0 expected here also shows that the
  // value is reset.
  Run(2, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_FLOAT_EQ(GirderWork().StNodeGL, 0.0f);
}

TEST_F(GirderSetupTest, ColumnEndAndTopFloor) {
  // With no bottom level entered, a column end takes floor 2's story height, 3.50, for both its
  // bottom and its base top.
  Plan(2).Nodes[0].BottomLevel = 9999.0f;
  Bukken.KaiDaka[2] = 3.5f;
  Load();
  Bukken.KaiDaka[2] = 3.5f;
  Run(2, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_EQ(LineWork().StNodeKind, 2);
  EXPECT_FLOAT_EQ(GirderWork().EndBottomSt, 3.5f);
  EXPECT_FLOAT_EQ(GirderWork().FootBaseTopSt, 3.5f);
  EXPECT_EQ(LineWork().StNodeNameUp.str(), "C1");

  // Floor 3 is the topmost, so nothing stands above its nodes. The C1 left by the floor 2 run must
  // be cleared.
  Run(3, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_EQ(LineWork().StNodeNameUp.str(), "");
  EXPECT_EQ(LineWork().EdNodeNameUp.str(), "");
}

TEST_F(GirderSetupTest, UnlistedGirderIsNotSetUpWithThePreviousMembersValues) {
  Segment(2, 1).Name = "G9";
  Load();
  Run(2, 0);
  ASSERT_TRUE(SetUpMember());
  Run(2, 1);
  EXPECT_FALSE(SetUpMember());
  // The name is set before the lookup fails, so the caller can still tell which girder is
  // unlisted.
  EXPECT_EQ(GirderWork().GirderName.str(), "G9");
}

// The first run ends at a listed footing and fills the end's values; the second must clear them
// for F7, while its start, F1, stays listed. Each end is judged separately.
TEST_F(GirderSetupTest, UnlistedEndFootingGetsNoJunctionAfterAListedOne) {
  Plan(1).Nodes[2].Name = "F7";
  Load();
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  ASSERT_EQ(GirderWork().FootListedEd, 1);
  Run(1, 1);  // F1 -> F7
  ASSERT_TRUE(SetUpMember());
  const TGirderWork& g = GirderWork();
  EXPECT_EQ(g.FootListedEd, 0);
  EXPECT_EQ(g.FootFormKindEd, kNoFormKind);
  EXPECT_FLOAT_EQ(g.FootBaseTopEd, 0.0f);
  EXPECT_EQ(g.FootListedSt, 1);
}

// Strip-footing base values.

class StripBaseTest : public GirderTest {
 protected:
  // F6 is 0.30 + 0.10 = 0.40 high in total, the depth taken off the girder above it. It is tied to
  // FG1 through the first strip-footing entry of the floor 1 list.
  void SetUp() override {
    GirderTest::SetUp();
    TFootingLstRec f6{};
    f6.Name = "F6";
    f6.SizeX = 0.6f;
    f6.H1 = 0.3f;
    f6.H2 = 0.1f;
    f6.BelowKind = 1;
    project->Lists->FootingList.push_back(f6);
    project->Lists->NunoLists[1][0].StripFootingName = "F6";
  }
};

TEST_F(StripBaseTest, GirderOnStripFootingTakesItsBaseValues) {
  Load();
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  const TGirderWork& g = GirderWork();
  EXPECT_EQ(g.NunoName.str(), "F6");
  EXPECT_FLOAT_EQ(g.NunoWidth, 0.6f);
  EXPECT_FLOAT_EQ(g.GDepthCut, 0.4f);
  EXPECT_FLOAT_EQ(g.NunoHeight2, 0.1f);
  EXPECT_FLOAT_EQ(g.NunoBlindThk, 0.05f);
  EXPECT_FLOAT_EQ(g.NunoGravelThk, 0.06f);
  EXPECT_FLOAT_EQ(g.NunoRubbleThk, 0.0f);
  EXPECT_NEAR(g.GDepth[1], 0.8f, 1e-6);  // 1.2 less the base
}

// The node's 0.25 replaces the item's own rubble thickness and is not added to it; the blinding
// stays 0.05.
TEST_F(StripBaseTest, RubbleItemTakesTheStartNodesRubble) {
  FootingEntry(*project, "F6")->BelowKind = 3;
  project->Rubble[1] = {0.25f};
  Load();
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_FLOAT_EQ(GirderWork().NunoRubbleThk, 0.25f);
  EXPECT_FLOAT_EQ(GirderWork().NunoBlindThk, 0.05f);
}

// A strip footing named but not listed counts as none: the name is emptied too, so later steps
// cannot take the girder for one with a base.
TEST_F(StripBaseTest, MissingFootingEmptiesTheNameAndZeroesTheValues) {
  project->Lists->NunoLists[1][0].StripFootingName = "F8";
  Load();
  Run(1, 0);
  ASSERT_TRUE(SetUpMember());
  EXPECT_EQ(GirderWork().NunoName.str(), "");
  EXPECT_FLOAT_EQ(GirderWork().NunoWidth, 0.0f);
  EXPECT_FLOAT_EQ(GirderWork().GDepthCut, 0.0f);
}

TEST_F(StripBaseTest, BaseWidthByNameKeepsTheMembersValues) {
  Load();
  Run(2, 0);
  ASSERT_TRUE(SetUpMember());
  // These values differ from F6's 0.60 and 0.40, so a width query that overwrote the member in
  // hand would show. The query also finds FG1 while a floor 2 girder is set up.
  GirderWork().NunoWidth = 0.9f;
  GirderWork().GDepthCut = 0.2f;
  EXPECT_FLOAT_EQ(GirderBase_Width("FG1"), 0.6f);
  EXPECT_FLOAT_EQ(GirderBase_Width("G7"), 0.0f);
  EXPECT_FLOAT_EQ(GirderWork().NunoWidth, 0.9f);
  EXPECT_FLOAT_EQ(GirderWork().GDepthCut, 0.2f);
}

}  // namespace
}  // namespace vorn::test
