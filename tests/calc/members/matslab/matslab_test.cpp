// Mat slabs (耐圧版) go through the slab steps; these tests hold what differs:
// the faces under a strip footing, the specification page and switches, the
// triangle's base, the continuity over outer-end lines, the formwork gate,
// the line slots, and a whole run of a floor of mat slabs.

#include <cmath>
#include <cstring>
#include <optional>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/current_records.h"
#include "calc/core/honsu_records.h"
#include "calc/core/level_records.h"
#include "calc/core/option_controls.h"
#include "calc/core/plan_cache.h"
#include "calc/members/matslab/matslab_driver.h"
#include "calc/members/slab/slab_driver.h"
#include "calc/members/wall/wall_main.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_edge_continuity.h"
#include "calc/members/slab/slab_edge_faces.h"
#include "calc/members/slab/slab_girder_lookup.h"
#include "calc/members/slab/slab_edge_links.h"
#include "fixtures/bar_rows.h"
#include "calc/members/slab/slab_files.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_passes.h"
#include "calc/members/slab/slab_spec.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_thick_pieces.h"
#include "calc/core/calc_errors.h"
#include "../recording_dialogs.h"
#include "matslab_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn::test {
namespace {

TEST_F(MatSlabTest, OnTheSameLinesAMatSlabAndASlabHaveTheSameCorners) {
  Plan(1).Slabs = Plan(1).RPlates;
  Plan(1).Slabs[0].Name = "D1";
  Load();
  Current(1);
  SlabOutline_Build(kSlabSide);
  SlabOutline_Build(kSlabSide);
  float slab[8];
  for (int k = 0; k < 4; ++k) {
    slab[2 * k] = SlabWork().CornerX[k];
    slab[2 * k + 1] = SlabWork().CornerY[k];
  }
  CurrentMat();
  SlabOutline_Build(kRPlateSide);
  SlabOutline_Build(kRPlateSide);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(SlabWork().CornerX[k], slab[2 * k]) << k;
    EXPECT_EQ(SlabWork().CornerY[k], slab[2 * k + 1]) << k;
  }
  EXPECT_NEAR(SlabWork().CornerX[1] - SlabWork().CornerX[0], 5.6f, 1e-5);  // between FG1 0.4
}

TEST_F(MatSlabTest, DugOutAMatSlabWidensTheGirderBeforeTheStripFootingAndASlabAfter) {
  // FG1 0.4 on the 0.9 m strip footing FB1 reaching the slabs; allowance 0.3.
  TFootingLstRec strip{};
  strip.Name = "FB1";
  strip.SizeX = 0.9f;
  strip.H1 = 1.0f;
  strip.H2 = 0.2f;
  project->Lists->FootingList.push_back(strip);
  project->Lists->NunoLists[1][0].StripFootingName = "FB1";
  Plan(1).Slabs = Plan(1).RPlates;
  Plan(1).Slabs[0].Name = "D1";
  YoboriPattern = 4;
  YoboriFixed = "0.3";
  Load();
  Current(1);
  SlabWork().Mode.IsOuterSpan = 1;
  const TMemberFaces slab = SlabEdgeFaces_Build(0, 0, 0, 1);
  EXPECT_NEAR(slab.ForwardLine.y1 - slab.ReverseLine.y1, 1.5f, 1e-5);  // 0.9 + 2 * 0.3
  CurrentMat();
  SlabWork().Mode.IsOuterSpan = 1;
  const TMemberFaces mat = SlabEdgeFaces_Build(0, 0, 0, 1);
  EXPECT_NEAR(mat.ForwardLine.y1 - mat.ReverseLine.y1, 1.0f, 1e-5);  // 0.4 + 2 * 0.3 over 0.9
  YoboriFixed.clear();
  YoboriPattern = 1;
}

TEST_F(MatSlabTest, EveryNameUsesTheMatSlabPageAndItsOwnSwitchBytes) {
  EXPECT_EQ(kRPlateSide.ShiyoPage("D1"), kShiyoPageR);
  EXPECT_EQ(kRPlateSide.ShiyoPage("R1"), kShiyoPageR);
  EXPECT_EQ(kRPlateSide.ShiyoPart("D1"), kShiyoPartMatSlab);
  // 型 (list +421) on, the companion's first byte off: formwork, no earthwork.
  TSlabLstRec& r1 = MatSlab("R1");
  r1.CalcForm = 1;
  r1.CalcSoil = 1;
  project->Lists->RPlateVoidList[0].Flag0 = 0;
  project->Lists->RPlateVoidList[0].Flag1 = 1;
  Load();
  CurrentMat();
  EXPECT_EQ(ws->KataOn, 1);
  EXPECT_EQ(ws->FootingEarthOn, 0);
  EXPECT_EQ(SlabWork().VoidFlag, 1);
}

TEST_F(MatSlabTest, ATriangleStandsOnSideZeroAndLeavesItsEndSidesUnset) {
  // Half of a 4 x 6 rectangle: legs 4 (side 0) and 6 (side 2), hypotenuse side 1.
  for (int f = 1; f <= 2; ++f) project->AddMember(f, 1, 3, f == 1 ? "FG1" : "G1").GFaceRule = 3;
  for (TFszSlabRec* r : {&Plan(1).RPlates[0], &Plan(2).Slabs[0]}) {
    const int points[] = {0, 1, 3}, rows[] = {0, 4, 3};
    for (int k = 0; k < 20; ++k) r->SPoint[k] = r->EdgeRow[k] = r->EdgeSeg[k] = 9999;
    for (int k = 0; k < 3; ++k) {
      r->SPoint[k] = points[k];
      r->EdgeRow[k] = rows[k];
      r->EdgeSeg[k] = 0;
    }
  }
  Load();
  auto corners = [] {
    TSlabWork& w = SlabWork();
    const float x[] = {0, 4, 0, 0}, y[] = {0, 0, 6, 0};
    for (int k = 0; k < 4; ++k) {
      w.CornerX[k] = x[k];
      w.CornerY[k] = y[k];
    }
  };
  CurrentMat();
  SlabOutline_Build(kRPlateSide);
  corners();
  SlabEdgeAnalysis(kRPlateSide);
  EXPECT_NEAR(ws->SlabLongSide, 6.0f, 1e-5);
  EXPECT_NEAR(ws->SlabShortSide, 2.0f, 1e-5);
  for (int d = 1; d <= 2; ++d)
    for (int e = 1; e <= 2; ++e) EXPECT_EQ(EndSeg(d, e), 5555);

  // A slab of that shape stands on its hypotenuse √52: half of it 3.61 over
  // a height of 24 / √52 = 3.33.
  Current(2);
  SlabOutline_Build(kSlabSide);
  corners();
  SlabEdgeAnalysis(kSlabSide);
  EXPECT_NEAR(ws->SlabLongSide, std::sqrt(52.0f) / 2, 1e-4);
  EXPECT_NEAR(ws->SlabShortSide, 24.0f / std::sqrt(52.0f), 1e-4);
  EXPECT_EQ(EndSeg(1, 1), ws->EdgeMember[1]);
}

TEST_F(MatSlabTest, EdgeGirdersAreLookedUpOnTheFloorTheirNameBelongsTo) {
  // Floor 3 has G1 0.3 x 0.6 (formwork off), floor 1 FG1 0.4 x 1.2 whose
  // strip footing FB9 is not in the footing list; the sub-base row 1 of
  // FG1 (捨コン 0.05 + 地業 0.06) then counts.
  project->Lists->GirderLists[3][0].CalcForm = 0;
  project->Lists->GirderLists[1][0].BelowKind = 1;
  project->Lists->NunoLists[1][0].StripFootingName = "FB9";
  Load();
  ws->CalcFloor = 3;
  const struct {
    const char* name;
    float width, depthBelow;
    std::int32_t kata;
  } cases[] = {{"FG1", 0.4f, 1.2f + 0.11f, 0}, {"G1", 0.3f, 0.6f, 100}, {"G9", 0, 0, 0}, {"", 0, 0, 0}};
  for (const auto& c : cases) {
    SlabWork().StripFootingName = "X";
    EXPECT_NEAR(GirderListWidth(c.name), c.width, 1e-6) << c.name;
    EXPECT_NEAR(GirderDepthBelow(c.name), c.depthBelow, 1e-6) << c.name;
    EXPECT_EQ(GirderKata_Find(c.name), c.kata) << c.name;
  }
  GirderListWidth("FG1");
  EXPECT_TRUE(SlabWork().StripFootingName.empty());  // the missing footing clears the name
}

// Two mat slabs on floor 1 side by side, sharing FG1 1→2 (row 1).
class TwoMatSlabTest : public MatSlabTest {
 protected:
  void SetUp() override {
    MatSlabTest::SetUp();
    TFszSlabRec right = RightBay(1, "FG1", Plan(1).RPlates[0]);
    // Floor 1's nodes carry no GL level of their own, as the rectangle's.
    for (std::size_t n : {4u, 5u}) Plan(1).Nodes[n].GLLevel = 9999.0f;
    right.Name = "R2";
    Plan(1).RPlates.push_back(right);
  }
  void PrePassThenAnalyse() {
    ws->CalcFloor = 1;
    ws->CalcSection = skRPlate;
    SlabEdgeLinks_Build(kRPlateSide);
    SlabPrePass(kRPlateSide);
    CurrentMat(0);
    SlabOutline_Build(kRPlateSide);
    SlabOutline_Build(kRPlateSide);
    SlabEdgeAnalysis(kRPlateSide);
  }
  float Share(int d, int e) const { return SlabWork().SlabEndAncRatio[(d - 1) * 2 + e - 1]; }
};

TEST_F(TwoMatSlabTest, AnOuterEndLineDoesNotStopTheBarsOfEqualMatSlabs) {
  Load();
  ws->PlanRecords->PlanSRDetailRPlate[1][1].OuterEnd = 1;
  ws->PlanRecords->PlanSRDetailSlab[1][1].OuterEnd = 1;
  PrePassThenAnalyse();
  EXPECT_EQ(kRPlateSide.EdgeLinks(*ws, 1)[1].SlabCount, 2);
  EXPECT_EQ(Share(2, 1), 0.0f);  // the shared short side, continuous
  EXPECT_EQ(Share(2, 2), 1.0f);
  EXPECT_EQ(SlabWork().EdgeEndMarks, 10000);  // the last measured edge is one segment
}

TEST_F(TwoMatSlabTest, ANeighbourOnAnotherLevelOrWithOtherBarsAnchorsThem) {
  const struct {
    const char* what;
    float level;
    std::int32_t longTopSize;
    float share;
  } cases[] = {
      {"equal", 0.0f, 0, 0.0f},
      {"another level", 0.05f, 0, 1.0f},
      {"another diameter along", 0.0f, 2, 1.0f},  // D13 at 200
  };
  for (const auto& c : cases) {
    Plan(1).RPlates[1].Level = c.level;
    TSlabLstRec& r2 = MatSlab("R2");
    r2.LongTop1 = c.longTopSize ? PitchRow(c.longTopSize, 200) : TLstBarRow{};
    Load();
    PrePassThenAnalyse();
    EXPECT_EQ(Share(2, 1), c.share) << c.what;
    EXPECT_EQ(Share(2, 2), 1.0f) << c.what;
  }
}

TEST_F(TwoMatSlabTest, ANeighbourWhoseBarsAreAllAnchoredIsNotRegisteredSoTheSideIsAnchored) {
  TSlabLstRec rd = SlabEntry("RD1", 0.4f);
  project->Lists->RPlateList.push_back(rd);
  project->Lists->RPlateVoidList.emplace_back();
  project->Spec->DesignatedName(kShiyoPageR, 0, 5) = " RD ";
  project->Spec->Cell(9, 0, 5).R.AllAnchored = 1;
  Plan(1).RPlates[1].Name = "RD1";
  Load();
  PrePassThenAnalyse();
  EXPECT_EQ(kRPlateSide.EdgeLinks(*ws, 1)[1].SlabCount, 1);
  EXPECT_EQ(Share(2, 1), 1.0f);
}

TEST_F(TwoMatSlabTest, AnEdgeOfTwoSegmentsCarriesTwoEndMarks) {
  // Node 6 halfway along the bottom of R1: its edge 0 of rows 0 and 7.
  TFszColumnRec& mid = project->AddNode(1, "", 3.0f, 0.0f);
  mid.BottomLevel = mid.GLLevel = 9999.0f;
  Member(1, 0).EdColumn = 6;
  project->AddMember(1, 6, 1, "FG1").GFaceRule = 3;
  TFszSlabRec& r = Plan(1).RPlates[0];
  const int rows[] = {0, 7, 1, 2, 3};
  for (int k = 0; k < 5; ++k) {
    r.EdgeRow[k] = rows[k];
    r.EdgeSeg[k] = 0;
  }
  Load();
  PrePassThenAnalyse();
  EdgeContinuity_Measure(kRPlateSide, 0);
  EXPECT_EQ(SlabWork().EdgeEndMarks, 20000);
  EXPECT_NEAR(SlabWork().EdgeAnchoredLen, 6.0f, 1e-5);  // alone on the outer line
  EdgeContinuity_Measure(kRPlateSide, 1);
  EXPECT_EQ(SlabWork().EdgeEndMarks, 10000);
  EXPECT_NEAR(SlabWork().EdgeContinuousLen, 5.0f, 1e-5);
}

TEST_F(MatSlabTest, FormworkOnlyOverTheFormworkCodeAndThickenedSidesFromSlotTen) {
  MatSlab("R1").CalcForm = 1;
  Load();
  CurrentMat();
  SlabOutline_Build(kRPlateSide);
  SlabOutline_Build(kRPlateSide);
  SlabEdgeAnalysis(kRPlateSide);
  CalcLine_ClearInit();
  CalcLine_Clear();
  ws->PlaceCount = 1;
  TFszSlabRec region = kRPlateSide.Regions(*ws, 1)[0];
  region.BelowCode = 4;
  SlabFormwork_Calc(region);
  EXPECT_EQ(CurCalcLine.KataResult, "");
  region.BelowCode = 0;
  SlabFormwork_Calc(region);
  EXPECT_EQ(CurCalcLine.KataFormula, "5.60*4.60");

  // A thickened piece on the mat slab's side: its concrete line in slot 10,
  // and the mat slab's count moves on for the footing deductions.
  TSlabWork& w = SlabWork();
  w.EdgeThickFirst[0] = 0;
  w.ThickPieceCount = 1;
  w.ThickLength[0] = 2.0f;
  w.ThickSide[0] = 0.1f;
  w.ThickSideCode[0] = w.EdgeForward[0] == 1 ? 2 : 0;
  w.ThickTopStart[0] = 0.5f;
  w.ThickBottomStart[0] = -1.0f;
  w.RPlateConLineNo = 10;
  SlabConcrete_Calc(region);
  EXPECT_EQ(CurCalcLine.AddConFormula[10], "-(2.00*0.100*0.400)");
  EXPECT_EQ(CurCalcLine.AddConName[10], "梁側面打増分");
  EXPECT_EQ(w.RPlateConLineNo, 11);
}

TEST_F(MatSlabTest, AMatSlabOfTwoEdgesLeavesItsEndSidesUnset) {
  // A half disc: the girder 0 → 1 and an arc of radius 3 about (3, 0) back
  // from node 1 to node 0, a mat slab on floor 1 and a slab on floor 2.
  for (int f = 1; f <= 2; ++f) {
    TFszGBWRec& arc = project->AddMember(f, 1, 0, f == 1 ? "FG1" : "G1");
    arc.GFaceRule = 3;
    arc.Kind = 2;
    arc.ArcRadius = 3.0f;
    arc.ArcCentreX = 3.0f;
    arc.ArcCentreY = 0.0f;
    arc.ArcStNode = 1;
    arc.ArcEdNode = 0;
  }
  for (TFszSlabRec* r : {&Plan(1).RPlates[0], &Plan(2).Slabs[0]}) {
    for (int k = 0; k < 20; ++k) r->SPoint[k] = r->EdgeRow[k] = r->EdgeSeg[k] = 9999;
    const int points[] = {0, 1}, rows[] = {0, 4};
    for (int k = 0; k < 2; ++k) {
      r->SPoint[k] = points[k];
      r->EdgeRow[k] = rows[k];
      r->EdgeSeg[k] = 0;
    }
  }
  Load();
  CurrentMat();
  SlabOutline_Build(kRPlateSide);
  SlabEdgeAnalysis(kRPlateSide);
  ASSERT_EQ(ws->EdgeMember[1] < 9000 && ws->EdgeMember[2] > 9000, true);
  for (int d = 1; d <= 2; ++d)
    for (int e = 1; e <= 2; ++e) EXPECT_EQ(EndSeg(d, e), 5555) << d << e;

  // The slab of that shape takes its two edges as the ends in both
  // directions.
  Current(2);
  SlabOutline_Build(kSlabSide);
  SlabEdgeAnalysis(kSlabSide);
  for (int d = 1; d <= 2; ++d) {
    EXPECT_EQ(EndSeg(d, 1), ws->EdgeMember[0]);
    EXPECT_EQ(EndSeg(d, 2), ws->EdgeMember[1]);
  }
}

// R1's bottom edge (line 0) split into three segments by nodes 4 (2, 0) and
// 5 (4, 0); FG1 0.8 deep. Each case puts its thickenings on floor 1 and
// collects the bottom edge.
class MatSlabThickeningTest : public MatSlabTest {
 protected:
  void SetUp() override {
    MatSlabTest::SetUp();
    for (const float x : {2.0f, 4.0f}) project->AddNode(1, "", x, 0.0f).BottomLevel = 9999.0f;
    std::vector<TFszGBWRec>& row = Plan(1).Members[0];
    row.push_back(row[0]);
    row.push_back(row[0]);
    row[0].EdColumn = 4;
    row[1].StColumn = 4;
    row[1].EdColumn = 5;
    row[2].StColumn = 5;
    TFszSlabRec& r = Plan(1).RPlates[0];
    const int points[] = {0, 4, 5, 1, 2, 3}, rows[] = {0, 0, 0, 1, 2, 3}, segs[] = {0, 1, 2, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
      r.SPoint[k] = points[k];
      r.EdgeRow[k] = rows[k];
      r.EdgeSeg[k] = segs[k];
    }
    TGirderLstRec& fg = project->Lists->GirderLists[1][0];
    fg.DepthA = fg.DepthB = fg.DepthC = 0.8f;
  }
  static TMashiconRec Thickening(std::int32_t line, std::int32_t first, std::int32_t count, GeomPoint a,
                                 GeomPoint b, float length, std::int32_t pattern = 3) {
    TMashiconRec t{};
    t.LineIndex = line;
    t.FirstSegment = first;
    t.SegmentCount = count;
    t.AxisStartX = a.x;
    t.AxisStartY = a.y;
    t.AxisEndX = b.x;
    t.AxisEndY = b.y;
    t.RangeLength = length;
    t.Pattern = pattern;
    t.SideCode = 2;
    t.Atsu2 = 150;  // mm in the file
    t.IsCon = 1;
    return t;
  }
  // Loads the project and collects the edge of R1 from node `from` to node
  // `to` starting at boundary piece `cursor`.
  TSlabWork& Collect(std::int32_t cursor = 0, std::int32_t from = 0, std::int32_t to = 1) {
    Load();
    CurrentMat();
    TSlabWork& w = SlabWork();
    ResetThickPieces(w);
    SlabThickPieces_Collect(kRPlateSide.Regions(*ws, 1)[0], cursor, from, to, 0);
    return w;
  }
};

TEST_F(MatSlabThickeningTest, EachThickenedSegmentOfAnEdgeGivesOneEntry) {
  TMashiconRec inactive = Thickening(0, 0, 3, {-1, 0}, {7, 0}, 8.0f);
  inactive.IsCon = 0;
  const struct {
    const char* what;
    std::vector<TMashiconRec> thickenings;
    std::vector<float> lengths;
  } cases[] = {
      {"none", {}, {}},
      {"inside the middle segment", {Thickening(0, 1, 1, {2.5f, 0}, {3.5f, 0}, 1.0f)}, {1.0f}},
      {"over three whole segments", {Thickening(0, 0, 3, {-1, 0}, {7, 0}, 8.0f)}, {2.0f, 2.0f, 2.0f}},
      {"from the middle of segment 0 on", {Thickening(0, 0, 3, {1.5f, 0}, {7, 0}, 5.5f)}, {0.5f, 2.0f, 2.0f}},
      {"inactive", {inactive}, {}},
      {"on another line", {Thickening(1, 0, 1, {6, -1}, {6, 6}, 7.0f)}, {}},
  };
  for (const auto& c : cases) {
    project->Thickenings[1] = c.thickenings;
    const TSlabWork& w = Collect();
    ASSERT_EQ(w.ThickPieceCount, static_cast<std::int32_t>(c.lengths.size())) << c.what;
    EXPECT_EQ(w.EdgeThickFirst[0], c.lengths.empty() ? 9999 : 0) << c.what;
    for (std::size_t k = 0; k < c.lengths.size(); ++k) {
      EXPECT_NEAR(w.ThickLength[k], c.lengths[k], 1e-5) << c.what << " " << k;
      EXPECT_EQ(w.ThickSideCode[k], 2) << c.what;
      EXPECT_NEAR(w.ThickSide[k], 0.15f, 1e-6) << c.what;
    }
  }
}

TEST_F(MatSlabThickeningTest, ABottomThickeningLowersTheBottomLevelsByItsDifference) {
  // Pattern 2 with its bottom entered at -1.0: 0.2 below the 0.8 deep FG1.
  TMashiconRec t = Thickening(0, 1, 1, {2.5f, 0}, {3.5f, 0}, 1.0f, 2);
  t.Atsu1 = -1000;
  project->Thickenings[1] = {t};
  const TSlabWork& w = Collect();
  ASSERT_EQ(w.ThickPieceCount, 1);
  EXPECT_NEAR(w.ThickBottomStart[0], -1.0f, 1e-5);
  EXPECT_NEAR(w.ThickBottomEnd[0], -1.0f, 1e-5);
  EXPECT_NEAR(w.ThickTopStart[0], 0.0f, 1e-6);
  EXPECT_EQ(w.ThickSideCode[0], 9999);
  EXPECT_EQ(w.ThickSide[0], 0.0f);
}

TEST_F(MatSlabThickeningTest, AnArcSegmentGivesItsChordWhenWholeAndItsArcLengthFromTheNode) {
  // The right side (line 1, node 1 → node 2) an arc of radius 5 about
  // (6 - 5 cos 30°, 2.5): node 1 at -30°, node 2 at +30°.
  TFszGBWRec& arc = Member(1, 1);
  arc.Kind = 2;
  arc.ArcRadius = 5.0f;
  arc.ArcStNode = 1;
  arc.ArcEdNode = 2;
  const float cx = 6.0f - 5.0f * std::cos(static_cast<float>(M_PI) / 6), cy = 2.5f;
  arc.ArcCentreX = cx;
  arc.ArcCentreY = cy;
  auto onArc = [&](float degrees) {
    const float a = degrees * static_cast<float>(M_PI) / 180;
    return GeomPoint{cx + 5.0f * std::cos(a), cy + 5.0f * std::sin(a)};
  };
  const struct {
    const char* what;
    GeomPoint from, to;
    float length, piece;
  } cases[] = {
      // Both ends off the arc: the whole segment, by its chord.
      {"whole", {6, -1}, {6, 6}, 7.0f, 5.0f},
      // Entered from the other end: the nodes lie on the arc's circle, though
      // not on the turn from the thickening's start to its end.
      {"whole, reversed", {6, 6}, {6, -1}, 7.0f, 5.0f},
      // From node 1 to 10° past it: 5 * 10° of arc, within the thickening's length.
      {"ends on it", {6, -1}, onArc(-20), 3.0f, 5.0f * static_cast<float>(M_PI) / 18},
      // ... limited to the thickening's own length.
      {"ends on it, short", {6, -1}, onArc(-20), 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    project->Thickenings[1] = {Thickening(1, 0, 1, c.from, c.to, c.length)};
    const TSlabWork& w = Collect(3, 1, 2);
    ASSERT_EQ(w.ThickPieceCount, 1) << c.what;
    EXPECT_NEAR(w.ThickLength[0], c.piece, 2e-3) << c.what;
  }
}

TEST_F(MatSlabThickeningTest, MoreEntriesThanTheTablesHoldStopTheRunNamingTheMatSlab) {
  // 34 thickenings of the whole line: three entries each, 102 in all.
  project->Thickenings[1].assign(34, Thickening(0, 0, 3, {-1, 0}, {7, 0}, 8.0f));
  try {
    Collect();
    FAIL() << "no capacity error";
  } catch (const TCalcCapacityError& e) {
    EXPECT_NE(std::string(e.what()).find("R1"), std::string::npos) << e.what();
  }
}

// R1 (0.4) and R2 (0.3, with the same rows) over the fixture's two bays on
// floor 1, sharing FG1 (formwork kind 1); R1 over the formwork code, R2 over
// sub-base row 4; a misc-part prefix "R" for slabs changes nothing.
class MatSlabRunTest : public TwoMatSlabTest {
 protected:
  void SetUp() override {
    TwoMatSlabTest::SetUp();
    MatSlab("R1").CalcForm = 1;
    MatSlab("R2").Thickness = 0.3f;
    Plan(1).RPlates[1].BelowCode = 4;
    project->Lists->GirderLists[1][0].FormKind = 1;
    SetCalcDialog(&dialog);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    MatSlabTest::TearDown();
  }
  TCalcRunEnd Run() {
    TCalcOptionControls controls = RunControls();
    controls.edSlabName1 = "R";
    controls.cbSlabName1 = 1;
    return RunWith(InstallRPlateDriver, controls);
  }
  void RunFloor() {
    ws->CalcFloor = 1;
    ws->CalcSection = skRPlate;
    RPlateCalcMain();
  }
  DecliningDialog dialog;
};

TEST_F(MatSlabRunTest, AFloorOfMatSlabsThroughARun) {
  ASSERT_EQ(Run(), TCalcRunEnd::Completed);
  for (const std::string& text : dialog.told) EXPECT_EQ(text.find("面積がゼロ"), std::string::npos) << text;

  // Both bays 5.60 x 4.60 between the FG1 faces.
  std::vector<std::string> lines, headings;
  for (const TLevel1Rec& r : platform::fs::ReadCountedFile<TLevel1Rec>(File("R-Level1_1.vrn"), 1000))
    if (r.ItemCode != 0) lines.push_back(std::to_string(r.ItemCode) + ": " + r.FormulaText.str() + " = " + r.Result.str());
    else headings.push_back(r.KindName.str() + " " + r.FloorText.str() + " " + r.Name1.str() + " " + r.FormulaText.str());
  EXPECT_EQ(lines, (std::vector<std::string>{"101: 5.60*4.60*0.400 = 10.30", "201: 5.60*4.60 = 25.76",
                                             "101: 5.60*4.60*0.300 = 7.73"}));
  // Each heading names the four FG1 edges and the level.
  EXPECT_EQ(headings, (std::vector<std::string>{
                          "耐圧版 基礎 R1 (#1)..   FG1...FG1...FG1...FG1.....SL天 0.000m",
                          "耐圧版 基礎 R2 (#2)..   FG1...FG1...FG1...FG1.....SL天 0.000m"}));
  const auto members = platform::fs::ReadCountedFile<TLevel2Rec>(File("RBuzai_1.vrn"), 100);
  ASSERT_EQ(members.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(members[k].Name, k == 0 ? "R1" : "R2");
    EXPECT_EQ(members[k].MemberCount, 1);
    EXPECT_EQ(members[k].ConTotal[0], k == 0 ? "10.30" : "7.73");
    EXPECT_EQ(members[k].KataTotal[0], k == 0 ? "25.76" : "0.00");
  }
  const auto totals = platform::fs::ReadCountedFile<TLevel2Rec>(File("R-Level2_1.vrn"), 100);
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0].Name, "R1");
  EXPECT_EQ(totals[0].ConTotal[0], "10.30");
  EXPECT_EQ(totals[0].KataTotal[0], "25.76");
  EXPECT_EQ(totals[1].Name, "R2");
  EXPECT_EQ(totals[1].ConTotal[0], "7.73");
  EXPECT_TRUE(platform::fs::FileExists(File("R-HonsuNumberData1.vrn")));
  EXPECT_NEAR(platform::fs::ReadBlockFile<float>(File("RAreaLen_1.vrn")), 2 * 5.6f * 4.6f, 1e-4);
  EXPECT_FALSE(platform::fs::FileExists(File("S-Level2Z1_1.vrn")));
  for (const char* slabOnly : {"SlabSheetLen1.vrn", "DoAreaLen_1.vrn"})
    EXPECT_FALSE(platform::fs::FileExists(File(slabOnly))) << slabOnly;

  // The girder deductions of the floor once, though the outline is taken
  // again for the support spans: R1 2 * (5.6 + 4.6) * 0.4, R2 with 0.3; no
  // sheet lengths.
  SlabSheetLenList().clear();
  RunFloor();
  const float expected = 2 * (5.6f + 4.6f) * 0.4f + 2 * (5.6f + 4.6f) * 0.3f;
  EXPECT_NEAR(ws->RPlateBeamDeduct.Sums[0][1], expected, 1e-4);
  EXPECT_EQ(ws->SlabBeamDeduct.Sums[0][1], 0.0f);
  EXPECT_TRUE(SlabSheetLenList().empty());
  EXPECT_EQ(SlabWork().SlabAnchorInGirder, 0);  // its own value again after the support spans
}

TEST_F(MatSlabRunTest, AloneOrBetweenTheWallsAndTheSlabsTheMatSlabsComeOutAlike) {
  // Only the mat slabs, over every floor.
  TCalcOptionControls controls = RunControls();
  controls.rgCalcType = 2;
  controls.cbSection = 4;
  ASSERT_EQ(RunWith(InstallRPlateDriver, controls), TCalcRunEnd::Completed);
  std::vector<std::string> alone;
  for (const char* name : {"R-Level1_1.vrn", "R-Level2_1.vrn", "RBuzai_1.vrn", "RAreaLen_1.vrn"})
    alone.push_back(platform::fs::ReadFile(File(name)).value_or("missing"));
  EXPECT_FALSE(platform::fs::FileExists(File("S-Level2_2.vrn")));

  // Every kind: walls, then mat slabs, then slabs on each floor.
  for (const char* name : {"R-Level1_1.vrn", "R-Level2_1.vrn", "RBuzai_1.vrn", "RAreaLen_1.vrn"})
    platform::fs::DeleteFile(File(name));
  ASSERT_EQ(RunWith(+[] {
              InstallWallDriver();
              InstallRPlateDriver();
              InstallSlabDriver();
            }, RunControls()),
            TCalcRunEnd::Completed);
  std::vector<std::string> all;
  for (const char* name : {"R-Level1_1.vrn", "R-Level2_1.vrn", "RBuzai_1.vrn", "RAreaLen_1.vrn"})
    all.push_back(platform::fs::ReadFile(File(name)).value_or("missing"));
  EXPECT_EQ(all, alone);
  EXPECT_TRUE(platform::fs::FileExists(File("S-Level2_2.vrn")));
}

}  // namespace
}  // namespace vorn::test
