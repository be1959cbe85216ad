// The clear outline of a slab over the faces of its members: corners, side
// lengths, support of each edge, faces by eccentricity, width, strip footing
// and excavation allowance, levels and slope.

#include <cmath>

#include "calc/members/slab/slab_edge_faces.h"
#include "calc/members/slab/slab_outline.h"
#include "slab_fixture.h"

namespace vorn::test {
namespace {

void ExpectCorners(const std::vector<std::pair<float, float>>& corners) {
  const TSlabWork& w = SlabWork();
  for (std::size_t k = 0; k < corners.size(); ++k) {
    EXPECT_NEAR(w.CornerX[k], corners[k].first, 1e-4) << "corner " << k;
    EXPECT_NEAR(w.CornerY[k], corners[k].second, 1e-4) << "corner " << k;
  }
}

TEST_F(SlabTest, FourGirdersGiveCornersHalfAGirderInsideAndClearSpans) {
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  ExpectCorners({{0.15f, 0.15f}, {5.85f, 0.15f}, {5.85f, 4.85f}, {0.15f, 4.85f}, {0.15f, 0.15f}});
  const TSlabWork& w = SlabWork();
  const float sides[] = {5.7f, 4.7f, 5.7f, 4.7f};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(w.SideLength[k], sides[k], 1e-4) << k;
  EXPECT_EQ(ws->EdgeMember[0], 0);
  EXPECT_EQ(ws->EdgeMember[2], 2);
  EXPECT_EQ(ws->EdgeMember[4], 9999);
  // Edge 2 runs 2→3 against its girder 3→2.
  EXPECT_EQ(w.EdgeForward[1], 1);
  EXPECT_EQ(w.EdgeForward[2], 0);
  EXPECT_EQ(w.SlabTopLevel, 0.0f);
  EXPECT_NEAR(w.SlabBottomLevel, -0.15f, 1e-6);
  EXPECT_EQ(w.SlabSlope, 0.0f);
}

TEST_F(SlabTest, ALowGirderDoesNotCarryTheSlabUnlessTheSpecificationSaysAlwaysInTheGirder) {
  Member(2, 1).TopLevelSt = Member(2, 1).TopLevelEd = -1.0f;
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  EXPECT_EQ(ws->EdgeMember[1], 5555);
  EXPECT_EQ(ws->EdgeSegment[1], 1);
  // Its face collapses onto the member line.
  ExpectCorners({{0.15f, 0.15f}, {6.0f, 0.15f}, {6.0f, 4.85f}});

  for (int j = 0; j < 10; ++j) project->Spec->Cell(j, 0, 0).S.AnchorInGirder = 1;
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  EXPECT_EQ(ws->EdgeMember[1], 1);
  ExpectCorners({{0.15f, 0.15f}, {5.85f, 0.15f}, {5.85f, 4.85f}});
}

TEST_F(SlabTest, FacesFollowTheEccentricityRuleAndTheStripFootingUnderAFoundationGirder) {
  project->Lists->GirderLists[2][0].WidthB = 0.4f;
  Member(2, 0).GFaceRule = 1;
  Member(2, 0).GFaceOffset = 0.1f;
  TFootingLstRec strip{};
  strip.Name = "FB1";
  strip.SizeX = 0.6f;
  strip.H1 = 1.0f;
  strip.H2 = 0.2f;
  project->Lists->FootingList.push_back(strip);
  project->Lists->NunoLists[1][0].StripFootingName = "FB1";
  Load();

  Current(2);
  const TMemberFaces rule1 = SlabEdgeFaces_Build(0, 0, 0, 1);
  EXPECT_NEAR(SlabWork().MemberOffset, -0.1f, 1e-6);
  EXPECT_NEAR(rule1.ForwardLine.y1, 0.1f, 1e-6);
  EXPECT_NEAR(rule1.ForwardLine.y2, 0.1f, 1e-6);
  EXPECT_NEAR(rule1.ReverseLine.y1, -0.3f, 1e-6);

  // FG1 0.4 wide on the 0.6 m strip footing FB1 whose top (1.2 m above the
  // girder bottom) reaches the slab: the faces are the footing's.
  Current(1);
  const TMemberFaces onFooting = SlabEdgeFaces_Build(0, 0, 0, 1);
  EXPECT_EQ(SlabWork().EdgeOnFooting, 1);
  EXPECT_NEAR(onFooting.ForwardLine.y1, 0.3f, 1e-6);
  EXPECT_NEAR(onFooting.ReverseLine.y1, -0.3f, 1e-6);
}

TEST_F(SlabTest, TheOuterEvaluationWithAllowanceWidensFoundationGirdersOnly) {
  Load();
  // FG1: bottom 0 - (1.2 + 0.11 sub-base) = -1.31 below GL 0; pattern 1 gives
  // 1.31 * 0.3 / 2 + 0.4 = 0.5965, 0.60 on each side.
  Current(1);
  SlabWork().Mode.IsOuterSpan = 1;
  const TMemberFaces fg = SlabEdgeFaces_Build(0, 0, 0, 1);
  EXPECT_NEAR(fg.ForwardLine.y1, 0.2f + 0.6f, 1e-5);
  SlabWork().Mode.IsNoYobori = 1;
  EXPECT_NEAR(SlabEdgeFaces_Build(0, 0, 0, 1).ForwardLine.y1, 0.2f, 1e-6);

  Current(2);
  SlabWork().Mode.IsOuterSpan = 1;
  EXPECT_NEAR(SlabEdgeFaces_Build(0, 0, 0, 1).ForwardLine.y1, 0.15f, 1e-6);
}

TEST_F(SlabTest, AnArcGirderGivesConcentricFaceArcsOverTheEdgeWidenedByTenCentimetres) {
  // A quarter arc of radius 5 about (0, 0) from node 4 (5, 0) to node 6 (0, 5);
  // the edge runs from node 4 to node 5 halfway along it.
  for (const auto& [x, y] : {std::pair{5.0f, 0.0f}, {3.5355339f, 3.5355339f}, {0.0f, 5.0f}})
    project->AddNode(3, "", x, y).BottomLevel = 9999.0f;
  TFszGBWRec& arc = project->AddMember(3, 4, 6, "G1");
  arc.Kind = 2;
  arc.ArcRadius = 5.0f;
  arc.ArcStNode = 4;
  arc.ArcEdNode = 6;
  arc.GFaceRule = 3;
  Load();
  Current(3);
  const TMemberFaces faces = SlabEdgeFaces_Build(0, 4, 4, 5);
  const double widen = 0.1 / 5.0;  // radians of 0.1 m of arc
  const double from = -widen, to = M_PI / 4 + widen;
  EXPECT_NEAR(faces.ForwardArc.Radius, 4.85, 1e-5);
  EXPECT_NEAR(faces.ReverseArc.Radius, 5.15, 1e-5);
  EXPECT_NEAR(faces.ForwardArc.StartX, 4.85 * std::cos(from), 1e-3);
  EXPECT_NEAR(faces.ForwardArc.StartY, 4.85 * std::sin(from), 1e-3);
  EXPECT_NEAR(faces.ReverseArc.EndX, 5.15 * std::cos(to), 1e-3);
  EXPECT_NEAR(faces.ReverseArc.EndY, 5.15 * std::sin(to), 1e-3);
  EXPECT_EQ(faces.ForwardArc.CentreX, 0.0f);
  EXPECT_GT(faces.ForwardArc.Rise, 0.0f);
}

TEST_F(SlabTest, ASlabWithoutLevelFollowsTheGirderTopsAndMeasuresItsSlope) {
  Plan(2).Slabs[0].Level = 6666.0f;
  // The girder 1→2 rises from 0 to 0.5 over 5 m.
  Member(2, 1).TopLevelSt = 0.0f;
  Member(2, 1).TopLevelEd = 0.5f;
  Member(2, 2).TopLevelSt = Member(2, 2).TopLevelEd = 0.5f;
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  const TSlabWork& w = SlabWork();
  EXPECT_EQ(w.SlabSlopeMode, 6666.0f);
  EXPECT_EQ(w.SlabTopLevel, 0.0f);
  EXPECT_NEAR(w.EdgeTopStart[1], 0.0f, 1e-6);
  EXPECT_NEAR(w.EdgeTopEnd[1], 0.5f, 1e-6);
  EXPECT_NEAR(w.SideLength[1], std::sqrt(4.7f * 4.7f + 0.25f), 1e-4);
  EXPECT_NEAR(w.SlabSlope, 0.5f / 4.7f, 1e-5);
}

TEST_F(SlabTest, AnEdgeOfTwoCollinearSegmentsTakesItsFaceFromTheFirstAndItsEndLevelFromTheSecond) {
  // Node 4 halfway along the bottom; the bottom girder split in two rows.
  TFszColumnRec& mid = project->AddNode(2, "", 3.0f, 0.0f);
  mid.BottomLevel = mid.GLLevel = 9999.0f;
  Member(2, 0).EdColumn = 4;
  TFszGBWRec& second = project->AddMember(2, 4, 1, "G1");
  second.GFaceRule = 3;
  second.TopLevelSt = 0.0f;
  second.TopLevelEd = 0.2f;
  TFszSlabRec& r = Plan(2).Slabs[0];
  // Pieces: row 0, row 4 (the second half), then rows 1, 2, 3.
  const int rows[] = {0, 4, 1, 2, 3};
  for (int k = 0; k < 5; ++k) {
    r.EdgeRow[k] = rows[k];
    r.EdgeSeg[k] = 0;
  }
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  EXPECT_EQ(ws->EdgeMember[0], 0);
  EXPECT_EQ(ws->EdgeMember[1], 1);
  EXPECT_NEAR(SlabWork().EdgeTopEnd[0], 0.2f, 1e-6);
  ExpectCorners({{0.15f, 0.15f}, {5.85f, 0.15f}, {5.85f, 4.85f}});
}

TEST_F(SlabTest, TwoParallelFacesMeetNowhereSoTheCornerIsThePlanNode) {
  // A corner node 4 on the bottom line: edges 0→4 and 4→1 lie on one line.
  TFszColumnRec& mid = project->AddNode(2, "", 3.0f, 0.0f);
  mid.BottomLevel = mid.GLLevel = 9999.0f;
  Member(2, 0).EdColumn = 4;
  project->AddMember(2, 4, 1, "G1").GFaceRule = 3;
  TFszSlabRec& r = Plan(2).Slabs[0];
  const int points[] = {0, 4, 1, 2, 3};
  const int rows[] = {0, 4, 1, 2, 3};
  for (int k = 0; k < 5; ++k) {
    r.SPoint[k] = points[k];
    r.EdgeRow[k] = rows[k];
    r.EdgeSeg[k] = 0;
  }
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  ExpectCorners({{0.15f, 0.15f}, {3.0f, 0.0f}, {5.85f, 0.15f}});
}

TEST_F(SlabTest, ABoundaryPieceOutsideThePlanStopsWithTheMessage) {
  Plan(2).Slabs[0].EdgeRow[2] = 40;
  Load();
  Current(2);
  try {
    SlabOutline_Build(kSlabSide);
    FAIL() << "no error";
  } catch (const TSlabOutlineError& e) {
    const std::string expected = std::string("計算できないスラブがあります\r\n") + "1F" + "       (#1)    S1\r\n" +
                                 "\r\nスラブ伏図を見直してください。確認するだけで" +
                                 "\r\n計算できるようになる場合もあります。または、" +
                                 "\r\n上記スラブの名称を確認する際など、黄色の線で" +
                                 "\r\n囲まれますが、完全に囲みきれていない場合、ス" +
                                 "\r\nラブを構成する点や線が設定より多くなっていま" +
                                 "\r\nすのでスラブを小分けにして下さい。";
    EXPECT_EQ(e.what(), expected);
  }
}

}  // namespace
}  // namespace vorn::test
