// Line-adding checks, run-end repair, region marks, named data, open line
// ends, girder names along strip-footing runs and bar designations.
#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/model/plan_list_cache.h"
#include "plan/model/plan_shared_routines.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// Line 0: nodes 0-1-2-3 along y = 0; line 1: a bend 4 (0,5) - 5 (1,5) - 6 (1,6);
// node 7 (2,2) stands alone on the diagonal from 0 to (4,4); node 8 is (4,4).
class LineChecks : public ::testing::Test {
 protected:
  // The tests address points by node number, which is the order of the AddNode calls counted from
  // 0, and lines by row in the order of the AddLine calls. Append new points and lines at the end,
  // or the indices in the tests shift.
  void SetUp() override {
    TFszModel& m = f.m();
    for (float x : {0.f, 1.f, 2.f, 3.f}) AddNode(m, x, 0);
    AddNode(m, 0, 5);
    AddNode(m, 1, 5);
    AddNode(m, 1, 6);
    AddNode(m, 2, 2);
    AddNode(m, 4, 4);
    AddLine(m, {0, 1, 2, 3});
    AddLine(m, {4, 5, 6});
  }
  // Messages are cleared before each check, so an expectation on f.messages sees only what this
  // one call reported.
  bool Check(std::int32_t a, std::int32_t b) {
    f.m().AnchorNode = a;
    f.m().EndNode = b;
    f.messages.clear();
    return CheckPlanLineSegments(f.m());
  }
  PlanFixture f;
};

TEST_F(LineChecks, NewStraightLineAgainstExistingSegments) {
  // Counts over the whole test: the five checks below must add up to four repaints.
  int repaints = 0;
  f.m().RepaintPlan = [&] { ++repaints; };
  EXPECT_FALSE(Check(2, 2));
  EXPECT_EQ(f.messages, std::vector<std::string>{"同一交点間は線で結べません！"});

  EXPECT_FALSE(Check(0, 2));
  EXPECT_EQ(f.messages, std::vector<std::string>{"既存線上に新たな線は追加できません！"});
  EXPECT_FALSE(Check(3, 1)) << "either direction";

  EXPECT_TRUE(Check(4, 6)) << "diagonal of a bent line";
  EXPECT_TRUE(f.messages.empty());
  EXPECT_EQ(f.m().RevRow, 9999);

  // Deleted segments between the two nodes are brought back instead.
  f.m().Line[0][1].Kind = f.m().GBW[0][1].Kind = -1;
  // Deletion is marked in Line and GBW together. Segments 1 and 2 make up the whole stretch from
  // node 1 to node 3, and RevRow and RevSeg name the first one restored.
  f.m().Line[0][2].Kind = f.m().GBW[0][2].Kind = -1;
  EXPECT_TRUE(Check(1, 3));
  EXPECT_EQ(f.m().RevRow, 0);
  EXPECT_EQ(f.m().RevSeg, 1);
  EXPECT_EQ(f.m().Line[0][2].Kind, 0);
  EXPECT_EQ(f.m().GBW[0][1].Kind, 0);
  EXPECT_EQ(repaints, 4);
}

TEST_F(LineChecks, NewLineOverAnExistingPoint) {
  f.m().AnchorNode = 0;
  f.m().EndNode = 8;
  EXPECT_FALSE(CheckPlanLinePoints(f.m()));
  f.m().Points[7].Link = -1;  // a deleted point does not count
  EXPECT_TRUE(CheckPlanLinePoints(f.m()));
  // The line from (0, 0) to (1, 6) passes y = 5 at x = 0.83, so node 5 at (1, 5) is about 0.16 off
  // it and does not block.
  f.m().EndNode = 6;
  EXPECT_TRUE(CheckPlanLinePoints(f.m()));
}

TEST_F(LineChecks, OpenLineEnds) {
  AddNode(f.m(), 9, 9);
  // Nodes 1 and 2 each keep two segments only because the deleted one between them still counts;
  // otherwise both would be reported as open. Node 9 belongs to no line and is open as well.
  f.m().Line[0][1].Kind = -1;  // deleted segments count like any other
  struct Case {
    float node;
    bool open;
  };
  const Case cases[] = {{0, true}, {1, false}, {2, false}, {5, false}, {6, true}, {9, true}};
  for (const Case& c : cases) EXPECT_EQ(IsOpenLineEnd(f.m(), c.node), c.open) << c.node;
}

TEST_F(LineChecks, RunEndsStopAtDeletedNeighbours) {
  TFszModel& m = f.m();
  JoinRun(m, 0, 0, 2);
  m.GBW[0][1].Kind = -1;
  // Inside a run an end holds its node number minus 10000. Next to a deleted segment it must
  // return to the plain number, for girders and for walls (the W fields), on both sides of the
  // break.
  NormalizeRunEnds(m);
  EXPECT_EQ(m.GBW[0][0].EdColumn, 1);
  EXPECT_EQ(m.GBW[0][0].EdColumnW, 1);
  EXPECT_EQ(m.GBW[0][1].StColumn, 1) << "the deleted segment itself";
  EXPECT_EQ(m.GBW[0][1].EdColumn, 2);
  EXPECT_EQ(m.GBW[0][2].StColumn, 2);
  EXPECT_EQ(m.GBW[0][2].StColumnW, 2);
  JoinRun(m, 1, 0, 1);
  NormalizeRunEnds(m);
  EXPECT_EQ(m.GBW[1][0].EdColumn, 5 - 10000) << "a live run keeps going";
}

TEST_F(LineChecks, RegionToolMarks) {
  TFszModel& m = f.m();
  m.CurPart = kPartSlabs;
  m.SubMode = 11;  // outer ends
  // Outer ends are stored inverted: the chosen segment gets 0 and the others get 1. CurPart
  // decides whether the slab or the mat-slab records are written, and storing resets Status, which
  // loading then rebuilds from the records.
  m.GBW[0][1].Status = kSegmentChosen;
  StoreRegionLineMarks(m);
  EXPECT_EQ(m.SlabSRDetail[0][1].OuterEnd, 0);
  EXPECT_EQ(m.SlabSRDetail[0][0].OuterEnd, 1);
  EXPECT_EQ(m.SlabSRDetail[1][1].OuterEnd, 1);
  EXPECT_EQ(m.RPlateSRDetail[0][0].OuterEnd, 0) << "the other kind stays";
  EXPECT_EQ(m.GBW[0][1].Status, 0);
  LoadRegionLineMarks(m);
  EXPECT_EQ(m.GBW[0][1].Status, kSegmentChosen);
  EXPECT_EQ(m.GBW[0][0].Status, 0);

  m.CurPart = kPartMatSlabs;
  // Here the mark is stored directly, not inverted: the chosen segment gets 1. Segment 1 of row 0
  // is still chosen from the load above.
  m.SubMode = 3;  // enclosing lines
  StoreRegionLineMarks(m);
  EXPECT_EQ(m.RPlateSR[0][1].RegionExcludeFlag, 1);
  EXPECT_EQ(m.RPlateSR[0][0].RegionExcludeFlag, 0);
  EXPECT_EQ(m.SlabSR[0][1].RegionExcludeFlag, 0);
  m.GBW[1][0].Status = kSegmentChosen;
  m.SubMode = 11;
  StoreOuterEndMarks(m);
  EXPECT_EQ(m.RPlateSRDetail[1][0].OuterEnd, 0);
  EXPECT_EQ(m.RPlateSRDetail[0][0].OuterEnd, 1);
  EXPECT_EQ(m.GBW[1][0].Status, kSegmentChosen) << "marks stay";
}

TEST(PlanRegions, InvalidateOnlyKindsWithNamedRegions) {
  PlanFixture f;
  TFszModel& m = f.m();
  m.SlabCount = 2;
  m.RPlateCount = 1;
  m.RPlateRegion[0].Name = "FS1";
  // A stale count is the count minus 10000, so one mat slab becomes -9999. The unnamed slabs keep
  // their count of 2.
  InvalidateRegions(m);
  EXPECT_EQ(m.SlabCount, 2);
  EXPECT_EQ(m.RPlateCount, 1 - 10000);
  m.SlabRegion[1].Name = "S1";
  // Naming a slab now makes that count 2 - 10000 = -9998, while the mat-slab count must not be
  // reduced a second time to -19999.
  InvalidateRegions(m);
  EXPECT_EQ(m.SlabCount, 2 - 10000);
  EXPECT_EQ(m.RPlateCount, 1 - 10000) << "already stale";
}

TEST(PlanRegions, NamedData) {
  PlanFixture f;
  TFszModel& m = f.m();
  EXPECT_FALSE(FloorHasNamedData(m));
  AddNode(m, 0, 0);
  AddNode(m, 1, 0);
  AddLine(m, {0, 1});
  m.SlabCount = 1 - 10000;
  m.SlabRegion[0].Name = "S1";  // a stale count examines no region
  EXPECT_FALSE(FloorHasNamedData(m));
  m.GBW[0][0].WName = "W1";
  EXPECT_TRUE(FloorHasNamedData(m));
}

TEST(BarDesignations, TextToBarRows) {
  // BarNames is shared by the whole program, so every entry from 0 to 100 is emptied first; a
  // leftover name could otherwise match a text that should give 0.
  for (int k = 0; k <= 100; ++k) BarNames[k].clear();
  const char* names[] = {"", "D10", "D13", "D16", "D19", "S13"};
  for (int k = 1; k <= 5; ++k) BarNames[k] = names[k];
  struct Case {
    const char* text;
    const char* expected;
  };
  // Results are two table indices, 0 for a part not found. An unknown first part gives 0/0 even
  // when the second is listed. A bare second number is looked up with D, so S13.16 finds S13 at 5
  // and D16 at 3.
  const Case cases[] = {{"D10", "1/0"},    {"D13.D16", "2/3"}, {"D13.16", "2/3"}, {"D19", "4/0"},
                        {"D22", "0/0"},    {"X.D16", "0/0"},   {"D13.13", "2/2"}, {"S13.16", "5/3"},
                        {"D10.D99", "1/0"}};
  for (const Case& c : cases) EXPECT_EQ(BarNameToIndex(c.text), c.expected) << c.text;
  const std::int32_t rec[2] = {3, 0};
  EXPECT_EQ(BarIndexName(rec), "D16");
}

class StripFootingRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(2, 0, 1);
    auto fg = Named<TGirderLstRec>("FG1");
    fg.DepthA = 1.0f;
    fg.DepthB = 0.8f;
    fg.DepthC = 0.9f;
    auto g2 = Named<TGirderLstRec>("FG2");
    // These records carry no girder name; they belong to the girders by position, so FG1 stands on
    // NF1 and FG2 has no strip footing. Keep both lists in the same order.
    TNunoLstRec nf{}, none{};
    nf.StripFootingName = "NF1";
    none.StripFootingName = "なし";
    auto nf1 = Named<TFootingLstRec>("NF1");
    // The two heights add up to the 0.4 that the dummy nodes are expected to hold in AxisAngle.
    nf1.H1 = 0.3f;
    nf1.H2 = 0.1f;
    WriteListCounts(f.dir(), {{0, 1}, {101, 2}});
    WriteList(f.dir(), "FootingLstNew2.vrn", std::vector<TFootingLstRec>{nf1});
    WriteList(f.dir(), "GirderLstNew2.vrn", std::vector<TGirderLstRec>{fg, g2});
    WriteList(f.dir(), "NunoLst.vrn", std::vector<TNunoLstRec>{nf, none});
    LoadPlanListNames(f.m(), 1);
    LoadPlanListNames(f.m(), 3);
    TFszModel& m = f.m();
    for (float x : {0.f, 1.f, 2.f, 3.f}) AddNode(m, x, 0);
    AddLine(m, {0, 1, 2, 3});
    JoinRun(m, 0, 0, 2);
    for (int s = 0; s < 3; ++s) m.GBW[0][s].TopLevelSt = m.GBW[0][s].TopLevelEd = -0.2f;
  }
  PlanFixture f;
};

TEST_F(StripFootingRuns, NamesAndDummyNodesAlongARunOnAStripFooting) {
  TFszModel& m = f.m();
  // Only the first segment is named; the fill has to carry the name over the joined run.
  m.GBW[0][0].Name = "FG1";
  m.Column[2].Name = "F1";  // a footing of its own is kept
  FillGBWRunNames(m);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(m.GBW[0][s].Name.str(), "FG1") << s;
  EXPECT_EQ(m.Column[0].Name.str(), "DummyN");
  EXPECT_FLOAT_EQ(m.Column[0].AxisAngle, 0.4f);
  // The bottom level is the girder's top level minus its depth at that node: -0.2 - 1.0 = -1.2
  // with DepthA here, and -0.2 - 0.9 = -1.1 with DepthC at node 1.
  EXPECT_FLOAT_EQ(m.Column[0].BottomLevel, -0.2f - 1.0f);  // start code "A": outer-end depth
  EXPECT_FLOAT_EQ(m.Column[1].BottomLevel, -0.2f - 0.9f);  // first reached as end "C"
  EXPECT_EQ(m.Column[2].Name.str(), "F1");
  EXPECT_EQ(m.Column[3].Name.str(), "DummyN");
  EXPECT_EQ(m.StripFootingPass, 0);

  // Named again from scratch: stale dummy nodes go when the girder changes.
  for (int s = 0; s < 3; ++s) m.GBW[0][s].Name = "FG2";  // strip footing "なし"
  FillGBWRunNames(m);
  EXPECT_TRUE(m.Column[0].Name.empty());
  EXPECT_TRUE(m.Column[3].Name.empty());
  EXPECT_EQ(m.GBW[0][1].Name.str(), "FG2");
}

TEST_F(StripFootingRuns, FloorWithoutStripFootingsStaysAsItIs) {
  TFszModel& m = f.m();
  // With unlisted girders the names are not spread, although the three segments are joined: G6
  // stays beside G5 and the last segment stays unnamed.
  m.GBW[0][0].Name = "G5";  // not listed
  m.GBW[0][1].Name = "G6";
  FillGBWRunNames(m);
  EXPECT_EQ(m.GBW[0][1].Name.str(), "G6");
  EXPECT_TRUE(m.GBW[0][2].Name.empty());
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(m.Column[n].Name.empty()) << n;
}

TEST_F(StripFootingRuns, RunsAreFoundFromAnySegment) {
  TFszModel& m = f.m();
  // The result packs the run as first segment x 1000 + last segment: 2 means segments 0 to 2, 1001
  // segment 1 alone, and 1002 segments 1 to 2.
  EXPECT_EQ(FindGBWRun(m, kPartGirders, 0, 1), 2);
  m.GBW[0][1].Kind = -1;
  EXPECT_EQ(FindGBWRun(m, kPartGirders, 0, 1), 1001) << "a deleted segment is a run by itself";
  EXPECT_EQ(FindGBWRun(m, kPartGirders, 0, 2), 2002);
  m.GBW[0][1].Kind = 0;
  // Plain node numbers on both sides of node 1 end the wall run there. Only the W fields change,
  // since girders and walls keep separate run ends on the same segments.
  m.GBW[0][0].EdColumnW = 1;  // the wall run breaks at node 1
  m.GBW[0][1].StColumnW = 1;
  EXPECT_EQ(FindGBWRun(m, kPartWalls, 0, 2), 1002);
}

}  // namespace
}  // namespace vorn::test
