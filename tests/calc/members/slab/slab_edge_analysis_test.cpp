// Spans, sides and anchored shares of a slab's outline, the continuity of
// bars into a neighbour, and the girder formwork its edges take away.

#include <cmath>

#include "calc/core/calc_dialog.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_edge_links.h"
#include "calc/members/slab/slab_files.h"
#include "calc/members/member_work.h"
#include "calc/members/slab/slab_outline.h"
#include "../recording_dialogs.h"
#include "slab_fixture.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn::test {
namespace {

class SlabSpanTest : public SlabTest {
 protected:
  // Outline and inner-span analysis of region `region` of floor 2, its slab
  // registered on its segments.
  void Analyse(int region = 0) {
    ws->CalcFloor = 2;
    SlabEdgeLinks_Build(kSlabSide);
    Current(2, region);
    SlabOutline_Build(kSlabSide);
    SlabOutline_Build(kSlabSide);
    SlabEdgeAnalysis(kSlabSide);
  }
  void Trace(std::initializer_list<int> points, std::initializer_list<int> rows) {
    TFszSlabRec& r = Plan(2).Slabs[0];
    int k = 0;
    for (int p : points) r.SPoint[k++] = p;
    k = 0;
    for (int row : rows) r.EdgeRow[k++] = row;
  }
  std::int32_t EndSeg(int d, int e) const { return ws->SlabEndSeg[(d - 1) * 2 + e - 1]; }
  float Share(int d, int e) const { return SlabWork().SlabEndAncRatio[(d - 1) * 2 + e - 1]; }
};

TEST_F(SlabSpanTest, ARectangleGivesItsSidesAsSpansWhereverItsTraceStarts) {
  Load();
  Analyse();
  EXPECT_NEAR(ws->SlabLongSide, 5.7f, 1e-5);
  EXPECT_NEAR(ws->SlabShortSide, 4.7f, 1e-5);
  EXPECT_EQ(EndSeg(1, 1), 0);  // bars along the short span end on the long sides 0 and 2
  EXPECT_EQ(EndSeg(1, 2), 2);
  EXPECT_EQ(EndSeg(2, 1), 1);
  EXPECT_EQ(EndSeg(2, 2), 3);
  for (int d = 1; d <= 2; ++d)
    for (int e = 1; e <= 2; ++e) EXPECT_EQ(Share(d, e), 1.0f);  // no neighbour: anchored

  // Starting on the short side: the long sides are 1 and 3.
  Trace({1, 2, 3, 0}, {1, 2, 3, 0});
  Load();
  Analyse();
  EXPECT_NEAR(ws->SlabLongSide, 5.7f, 1e-5);
  EXPECT_NEAR(ws->SlabShortSide, 4.7f, 1e-5);
  EXPECT_EQ(EndSeg(1, 1), 2);
  EXPECT_EQ(EndSeg(2, 1), 3);
  EXPECT_EQ(EndSeg(2, 2), 1);
}

TEST_F(SlabSpanTest, AClockwiseRectangleIsTakenAsATrapezoid) {
  // Traced clockwise the faces on the left of each edge are the girders'
  // outer faces: 6.3 x 5.3, long sides 1 and 3 of the trapezoid 0∥2.
  Trace({0, 3, 2, 1}, {3, 2, 1, 0});
  Load();
  Analyse();
  EXPECT_NEAR(ws->SlabLongSide, 6.3f, 1e-4);
  EXPECT_NEAR(ws->SlabShortSide, 5.3f, 1e-4);
  EXPECT_EQ(EndSeg(1, 1), 2);  // long sides 1 and 3
  EXPECT_EQ(EndSeg(1, 2), 0);
}

TEST_F(SlabSpanTest, FiveEdgesAreToldOfOnceAndLeaveNoSpans) {
  DecliningDialog dialog;
  SetCalcDialog(&dialog);
  TFszColumnRec& mid = project->AddNode(2, "", 3.0f, 0.0f);
  mid.BottomLevel = 9999.0f;
  Member(2, 0).EdColumn = 4;
  project->AddMember(2, 4, 1, "G1").GFaceRule = 3;
  Trace({0, 4, 1, 2, 3}, {0, 4, 1, 2, 3});
  Load();
  SlabWork().SlabEndAncRatio[0] = 0.25f;
  Analyse();
  SlabWork().Mode.IsOuterSpan = 1;
  SlabEdgeAnalysis(kSlabSide);
  SetCalcDialog(nullptr);
  EXPECT_EQ(ws->SlabLongSide, 0.0f);
  EXPECT_EQ(ws->SlabShortSide, 0.0f);
  EXPECT_EQ(Share(1, 1), 1.0f);
  ASSERT_EQ(dialog.told.size(), 1u);
  EXPECT_EQ(dialog.told[0], "計算できないスラブがあります\r\n1F       (#1)    S1");
}

// Two bays side by side on floor 2: S1 over x 0..6 and S1 over x 6..12,
// sharing the girder 1→2 (row 1).
class TwoBayTest : public SlabSpanTest {
 protected:
  void SetUp() override {
    SlabSpanTest::SetUp();
    // Rows 4: 1→4, 5: 4→5, 6: 2→5.
    const TFszSlabRec right = RightBay(2, "G1", Plan(2).Slabs[0]);
    Plan(2).Slabs.push_back(right);
  }
  // The whole driver's order: links, every slab's edge data, then slab 0's analysis.
  void PrePassThenAnalyse() {
    ws->CalcFloor = 2;
    SlabEdgeLinks_Build(kSlabSide);
    for (int i = 0; i < 2; ++i) {
      Current(2, i);
      SlabOutline_Build(kSlabSide);
      SlabOutline_Build(kSlabSide);
      SlabWork().Mode.SlabEdgePrePass = 1;
      SlabEdgeAnalysis(kSlabSide);
    }
    Current(2, 0);
    SlabOutline_Build(kSlabSide);
    SlabOutline_Build(kSlabSide);
    SlabEdgeAnalysis(kSlabSide);
  }
};

TEST_F(TwoBayTest, EqualNeighboursCarryTheBarsOnAcrossTheSharedGirder) {
  Load();
  PrePassThenAnalyse();
  const TSlabEdgeLinkRec& shared = kSlabSide.EdgeLinks(*ws, 2)[1];
  EXPECT_EQ(shared.SlabCount, 2);
  EXPECT_EQ(shared.SlabNo1, 0);
  EXPECT_EQ(shared.SlabNo2, 1);
  EXPECT_EQ(kSlabSide.EdgeLinks(*ws, 2)[0].SlabCount, 1);
  // Side 1 of the left bay (a short side) is continuous over its 5 m.
  EXPECT_EQ(Share(2, 1), 0.0f);
  EXPECT_EQ(Share(2, 2), 1.0f);
  EXPECT_EQ(Share(1, 1), 1.0f);
}

TEST_F(TwoBayTest, ANeighbourOnAnotherLevelOrWithOtherBarsAnchorsThem) {
  Plan(2).Slabs[1].Level = 0.05f;
  Load();
  PrePassThenAnalyse();
  EXPECT_EQ(Share(2, 1), 1.0f);

  Plan(2).Slabs[1].Level = 0.0f;
  Plan(2).Slabs[1].Name = "s1";
  TSlabLstRec& other = Slab("s1");
  other.LongTop1.Dia1 = 2;  // row 7 of the long direction differs
  other.LongTop1.Value1 = 200;
  Load();
  PrePassThenAnalyse();
  EXPECT_EQ(Share(2, 1), 1.0f);
}

// The right bay covers only the top 2 m of the left bay's side 1: that side
// is the girder 1→4 (3 m, row 1) and 4→2 (2 m, row 4), the right bay runs
// over nodes 4 (6, 3), 5 (12, 3), 6 (12, 5) and 2.
class PartBayTest : public TwoBayTest {
 protected:
  void SetUp() override {
    SlabSpanTest::SetUp();
    for (const auto& [x, y] : {std::pair{6.0f, 3.0f}, {12.0f, 3.0f}, {12.0f, 5.0f}})
      project->AddNode(2, "", x, y).BottomLevel = 9999.0f;
    Member(2, 1).EdColumn = 4;
    // Rows 4: 4→2, 5: 4→5, 6: 5→6, 7: 2→6.
    for (const auto& [from, to] : {std::pair{4, 2}, {4, 5}, {5, 6}, {2, 6}})
      project->AddMember(2, from, to, "G1").GFaceRule = 3;
    TFszSlabRec& left = Plan(2).Slabs[0];
    const int leftRows[] = {0, 1, 4, 2, 3};
    for (int k = 0; k < 5; ++k) {
      left.EdgeRow[k] = leftRows[k];
      left.EdgeSeg[k] = 0;
    }
    TFszSlabRec right = left;
    for (int k = 0; k < 20; ++k) right.SPoint[k] = right.EdgeRow[k] = right.EdgeSeg[k] = 9999;
    const int points[] = {4, 5, 6, 2}, rows[] = {5, 6, 7, 4};
    for (int k = 0; k < 4; ++k) {
      right.SPoint[k] = points[k];
      right.EdgeRow[k] = rows[k];
      right.EdgeSeg[k] = 0;
    }
    Plan(2).Slabs.push_back(right);
  }
};

TEST_F(PartBayTest, APartlyContinuousSideIsAnchoredOverTheRestOfItsSpan) {
  Load();
  PrePassThenAnalyse();
  // 2 m continuous of the short span 4.7.
  EXPECT_NEAR(Share(2, 1), 1.0f - 2.0f / 4.7f, 1e-6);
  EXPECT_EQ(Share(2, 2), 1.0f);

  // The shared girder marked as an outer end in the plan: anchored all along.
  Load();
  ws->PlanRecords->PlanSRDetailSlab[2][4].OuterEnd = 1;
  PrePassThenAnalyse();
  EXPECT_EQ(Share(2, 1), 1.0f);
}

TEST_F(PartBayTest, ANeighbourWhoseBarsAreAllAnchoredIsNotRegisteredSoTheSideIsAnchored) {
  project->Lists->SlabList.push_back(SlabEntry("SD1"));
  project->Lists->SlabVoidList.emplace_back();
  project->Spec->DesignatedName(kShiyoPageS, 0, 5) = " SD ";
  project->Spec->Cell(9, 0, 5).S.AllAnchored = 1;
  Plan(2).Slabs[1].Name = "SD1";
  Load();
  PrePassThenAnalyse();
  EXPECT_EQ(kSlabSide.EdgeLinks(*ws, 2)[4].SlabCount, 1);
  EXPECT_EQ(Share(2, 1), 1.0f);
}

TEST_F(SlabSpanTest, EdgesOnGirdersTakeTheirFormworkAndAreListed) {
  project->Lists->GirderLists[2][0].FormKind = 2;
  Load();
  SlabSheetLenList().clear();
  Analyse();
  const auto& deduct = ws->SlabBeamDeduct;
  EXPECT_EQ(deduct.Floor, 2);
  // 2 * 5.7 * 0.15 + 2 * 4.7 * 0.15 into 大梁, formwork kind 2.
  EXPECT_NEAR(deduct.Sums[2][2], 3.12f, 1e-5);
  const std::vector<TSlabSheetLenRec>& sheets = SlabSheetLenList();
  ASSERT_EQ(sheets.size(), 4u);
  const float lengths[] = {5.7f, 4.7f, 5.7f, 4.7f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(sheets[k].SlabNo, 1);
    EXPECT_EQ(sheets[k].SlabName, "S1");
    EXPECT_EQ(sheets[k].BeamName, "G1");
    EXPECT_NEAR(sheets[k].Length, lengths[k], 1e-5);
  }
  SlabSheetLenList().clear();

  // The outer-span runs take nothing; a girder without formwork neither.
  SlabWork().Mode.IsOuterSpan = 1;
  SlabEdgeAnalysis(kSlabSide);
  EXPECT_NEAR(ws->SlabBeamDeduct.Sums[2][2], 3.12f, 1e-5);
  EXPECT_TRUE(SlabSheetLenList().empty());
}

TEST_F(SlabSpanTest, GirderClassesAndKindsByName) {
  Load();
  const struct {
    const char* name;
    bool form;
    std::int32_t kind;
  } cases[] = {{"", true, 0}, {"G1", true, 3}, {"G1", false, 100}, {"X9", true, 0}};
  for (const auto& c : cases) {
    if (std::string(c.name) == "G1") {
      ListCacheOf(*ws).GirderLst[2][0].FormKind = 3;
      ListCacheOf(*ws).GirderLst[2][0].CalcForm = c.form;
    }
    ws->CalcFloor = 2;
    EXPECT_EQ(GirderKata_Find(c.name), c.kind) << c.name << c.form;
  }
}

TEST_F(SlabSpanTest, ATriangleTakesTheRectangleOfEqualAreaOverItsLongestSide) {
  // Triangle 0, 1, 3 of the rectangle with the diagonal girder 1→3 (row 4),
  // its corners then set to a 3-4-5 right triangle.
  project->AddMember(2, 1, 3, "G1").GFaceRule = 3;
  Trace({0, 1, 3, 9999}, {0, 4, 3, 9999});
  Plan(2).Slabs[0].EdgeSeg[3] = 9999;
  Load();
  ws->CalcFloor = 2;
  SlabEdgeLinks_Build(kSlabSide);
  Current(2);
  SlabOutline_Build(kSlabSide);
  TSlabWork& w = SlabWork();
  const float x[] = {0, 4, 0, 0}, y[] = {0, 0, 3, 0};
  for (int k = 0; k < 4; ++k) {
    w.CornerX[k] = x[k];
    w.CornerY[k] = y[k];
  }
  SlabEdgeAnalysis(kSlabSide);
  EXPECT_NEAR(ws->SlabLongSide, 2.5f, 1e-5);  // half the base 5
  EXPECT_NEAR(ws->SlabShortSide, 2.4f, 1e-5);  // the height over it
  EXPECT_EQ(EndSeg(1, 1), ws->EdgeMember[1]);
  EXPECT_EQ(EndSeg(1, 2), ws->EdgeMember[2]);
  EXPECT_EQ(EndSeg(2, 1), ws->EdgeMember[0]);
  EXPECT_EQ(EndSeg(2, 2), ws->EdgeMember[1]);
  for (int d = 1; d <= 2; ++d)
    for (int e = 1; e <= 2; ++e) EXPECT_EQ(Share(d, e), 1.0f);
}

// The analysis of the fixture's outline with its corners (and side lengths)
// moved to `corners`: the shape cases read nothing else of the outline.
class SlabShapeTest : public SlabSpanTest {
 protected:
  void Shape(std::initializer_list<std::pair<float, float>> corners) {
    TSlabWork& w = SlabWork();
    std::vector<std::pair<float, float>> c(corners);
    const std::size_t n = c.size();
    for (std::size_t k = 0; k < n; ++k) {
      w.CornerX[k] = c[k].first;
      w.CornerY[k] = c[k].second;
      const auto& next = c[(k + 1) % n];
      w.SideLength[k] = std::hypot(next.first - c[k].first, next.second - c[k].second);
    }
    w.CornerX[n] = c[0].first;
    w.CornerY[n] = c[0].second;
    SlabEdgeAnalysis(kSlabSide);
  }
  void Outline() {
    Load();
    ws->CalcFloor = 2;
    SlabEdgeLinks_Build(kSlabSide);
    Current(2);
    SlabOutline_Build(kSlabSide);
  }
};

TEST_F(SlabShapeTest, QuadrilateralsByCase) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<float, float>> corners;
    float L, S;
    std::int32_t long1, long2, short1, short2;  // edges of the sides
  } cases[] = {
      // Equal sides 0 and 1 take the first rectangle row.
      {"square", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, 5, 5, 0, 2, 1, 3},
      // Convex without parallel sides: two triangles over C0–C2, area 11.
      {"general", {{0, 0}, {4, 0}, {5, 3}, {0, 2}}, std::sqrt(11.0f), std::sqrt(11.0f), 0, 2, 1, 3},
      // A reflex corner at C1 (0.67 of a turn): over C1–C3, area 12.5; the
      // other diagonal would give 27.5.
      {"reflex C1", {{-1, -4}, {0, 0}, {4, 1}, {-2, 3}}, std::sqrt(12.5f), std::sqrt(12.5f), 1, 3, 2, 0},
  };
  for (const auto& c : cases) {
    Outline();
    Shape(c.corners);
    EXPECT_NEAR(ws->SlabLongSide, c.L, 1e-4) << c.what;
    EXPECT_NEAR(ws->SlabShortSide, c.S, 1e-4) << c.what;
    EXPECT_EQ(EndSeg(1, 1), ws->EdgeMember[c.long1]) << c.what;
    EXPECT_EQ(EndSeg(1, 2), ws->EdgeMember[c.long2]) << c.what;
    EXPECT_EQ(EndSeg(2, 1), ws->EdgeMember[c.short1]) << c.what;
    EXPECT_EQ(EndSeg(2, 2), ws->EdgeMember[c.short2]) << c.what;
    for (int d = 1; d <= 2; ++d)
      for (int e = 1; e <= 2; ++e) EXPECT_EQ(Share(d, e), 1.0f) << c.what;
  }
}

TEST_F(SlabShapeTest, ATriangleWithTwoLongestSidesTakesSideZeroAsItsBase) {
  project->AddMember(2, 1, 3, "G1").GFaceRule = 3;
  Trace({0, 1, 3, 9999}, {0, 4, 3, 9999});
  Plan(2).Slabs[0].EdgeSeg[3] = 9999;
  Outline();
  // Sides 0 and 1 are 5 m, side 2 is √10: base 5, height 3 over it.
  Shape({{0, 0}, {5, 0}, {1, 3}});
  EXPECT_NEAR(ws->SlabLongSide, 3.0f, 1e-5);
  EXPECT_NEAR(ws->SlabShortSide, 2.5f, 1e-5);
  EXPECT_EQ(EndSeg(1, 1), ws->EdgeMember[0]);
  EXPECT_EQ(EndSeg(1, 2), ws->EdgeMember[1]);
  EXPECT_EQ(EndSeg(2, 1), ws->EdgeMember[2]);
  EXPECT_EQ(EndSeg(2, 2), ws->EdgeMember[0]);
}

TEST_F(SlabShapeTest, ArcAreaAndLengthByTheSweepFromTheEdgesStart) {
  // The chord (6, 0)–(6, 5) as edge 1; a segment of 15.25 / 2 * (2α − sin 2α),
  // α = atan(2.5 / 3), when the sweep from the start corner is the short way.
  const double alpha = std::atan(2.5 / 3.0);
  const double segment = 15.25 / 2 * (2 * alpha - std::sin(2 * alpha));
  const double halfDisc = M_PI * 6.25 / 2;
  const struct {
    const char* what;
    float cx;
    std::uint8_t forward;
    double area, length;
  } cases[] = {
      {"out, with the member", 3.0f, 1, segment, std::sqrt(15.25) * 2 * alpha},
      {"in, against the member", 9.0f, 0, segment, std::sqrt(15.25) * 2 * alpha},
      {"the long way round", 3.0f, 0, M_PI * 15.25 / 2, std::sqrt(15.25) * (2 * M_PI - 2 * alpha)},
      {"half a turn", 6.0f, 1, halfDisc, 2.5 * M_PI},
  };
  Outline();
  TSlabWork& w = SlabWork();
  for (const auto& c : cases) {
    const float x[] = {0, 6, 6, 0}, y[] = {0, 0, 5, 5};
    for (int k = 0; k < 4; ++k) {
      w.CornerX[k] = x[k];
      w.CornerY[k] = y[k];
    }
    w.EdgeForward[1] = c.forward;
    w.EdgeFaceArc[1] = ArcRec{};
    w.EdgeFaceArc[1].CentreX = c.cx;
    w.EdgeFaceArc[1].CentreY = 2.5f;
    w.EdgeFaceArc[1].Radius = -std::hypot(6.0f - c.cx, 2.5f);  // the sign is not used
    EXPECT_NEAR(EdgeArcArea(1), c.area, 1e-3) << c.what;
    EXPECT_NEAR(EdgeArcLength(1), c.length, 1e-3) << c.what;
  }
}

TEST_F(SlabShapeTest, AnArcEdgeMakesBothSpansTheSideOfTheSquareOfTheCorrectedArea) {
  // Side 1 of the rectangle an arc girder of radius 10 between nodes 1 and 2:
  // started at node 1 the edge runs with it and its area is added; started
  // at node 2 it is taken away, here more than the chord outline holds, so
  // the spans come out negative.
  for (const auto& [from, to] : {std::pair{1, 2}, {2, 1}}) {
    TFszGBWRec& arc = Member(2, 1);
    arc.Kind = 2;
    arc.ArcRadius = 10.0f;
    arc.ArcStNode = from;
    arc.ArcEdNode = to;
    Outline();
    SlabEdgeAnalysis(kSlabSide);
    const TSlabWork& w = SlabWork();
    ASSERT_EQ(w.EdgeKind[1], 2);
    // The shape cases measured the convex outline of the corners (the arc by
    // its chord): its area.
    double chordArea = 0;
    for (int k = 0; k < 4; ++k)
      chordArea += (static_cast<double>(w.CornerX[k]) * w.CornerY[(k + 1) % 4] -
                    static_cast<double>(w.CornerX[(k + 1) % 4]) * w.CornerY[k]) / 2;
    const double area = chordArea + (w.EdgeForward[1] == 1 ? 1 : -1) * EdgeArcArea(1);
    EXPECT_EQ(w.EdgeForward[1], from == 1 ? 1 : 0);
    EXPECT_EQ(ws->SlabLongSide > 0, from == 1);
    EXPECT_NEAR(ws->SlabLongSide, std::copysign(std::sqrt(std::fabs(area)), area), 1e-3) << from;
    EXPECT_EQ(ws->SlabShortSide, ws->SlabLongSide) << from;
  }
}

TEST_F(SlabSpanTest, AThirdSlabOnASegmentNeitherRegistersNorOverwritesTheSecondsRows) {
  TFszSlabRec r = Plan(2).Slabs[0];
  r.Name = "S1";
  Plan(2).Slabs.push_back(r);
  r.Name = "s1";
  Plan(2).Slabs.push_back(r);
  TSlabLstRec& third = Slab("s1");
  third.ShortTop1.Dia1 = 3;
  third.ShortTop1.Value1 = 150;
  Load();
  ws->CalcFloor = 2;
  SlabEdgeLinks_Build(kSlabSide);
  for (int i = 0; i < 3; ++i) {
    Current(2, i);
    SlabOutline_Build(kSlabSide);
    SlabWork().Mode.SlabEdgePrePass = 1;
    SlabEdgeAnalysis(kSlabSide);
  }
  const TSlabEdgeLinkRec& link = kSlabSide.EdgeLinks(*ws, 2)[0];
  EXPECT_EQ(link.SlabCount, 2);
  EXPECT_EQ(link.SlabNo1, 0);
  EXPECT_EQ(link.SlabNo2, 1);
  EXPECT_EQ(link.Rows[0][1].Dia1, 0);  // still the second S1's row
}

TEST_F(SlabSpanTest, EachEdgeIsTakenFromTheGirderClassOfItsMember) {
  const char* names[] = {"fg1", "FB1", "CG1", "b1"};
  for (int row = 0; row < 4; ++row) Member(2, row).Name = names[row];
  auto add = [&](int floor, const char* name) {
    TGirderLstRec g = project->Lists->GirderLists[2][0];
    g.Name = name;
    project->Lists->GirderLists[floor].push_back(g);
    project->Lists->NunoLists[floor].emplace_back();
  };
  add(1, "fg1");
  add(1, "FB1");
  add(2, "CG1");
  add(2, "b1");
  Load();
  SlabSheetLenList().clear();
  Analyse();
  const auto& sums = ws->SlabBeamDeduct.Sums;
  EXPECT_NEAR(sums[0][0], 5.7f * 0.15f, 1e-5);  // 基礎大梁
  EXPECT_NEAR(sums[1][0], 4.7f * 0.15f, 1e-5);  // 基礎小梁
  EXPECT_NEAR(sums[2][0], 5.7f * 0.15f, 1e-5);  // 大梁
  EXPECT_NEAR(sums[3][0], 4.7f * 0.15f, 1e-5);  // 小梁
  EXPECT_EQ(SlabSheetLenList().size(), 4u);
  SlabSheetLenList().clear();
}

}  // namespace
}  // namespace vorn::test
