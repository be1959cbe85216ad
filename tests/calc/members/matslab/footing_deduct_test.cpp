// The footings taken out of a mat slab: which footings count, the overlap
// height, the margins by the slab bottom, the outline (sizes, eccentricity,
// rotations, shapes), partial overlaps at edges and corners, the failure
// message and the capacity of the line block.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/current_records.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/matslab/footing_deduct.h"
#include "calc/members/matslab/footing_outline.h"
#include "calc/members/matslab/footing_overlap.h"
#include "calc/members/matslab/outline_inside.h"
#include "calc/members/matslab/rplate_outline_edges.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_outline.h"
#include "matslab_fixture.h"
#include "spec/shiyo_page_records.h"

namespace vorn::test {
namespace {

class FootingDeductTest : public MatSlabFootingTest {
 protected:
  // The "F控除" lines of the concrete mode as "label formula qty result".
  std::vector<std::string> ConcreteLines() {
    FootingDeductWork().FootingDeductMode = kDeductConcrete;
    DeductFootingsFromRPlate();
    std::vector<std::string> out;
    const TCalcLineRec& l = CurCalcLine;
    for (int s = 10; s < SlabWork().RPlateConLineNo; ++s)
      out.push_back(l.AddConName[s].str() + " " + l.AddConFormula[s].str() + " " + l.AddConQty[s].str() + " " +
                    l.AddConResult[s].str());
    return out;
  }
  // Centre of the footing's outline (the mean of its 12 vertices).
  static GeomPoint OutlineCentre() {
    const TFootingDeductWork& d = FootingDeductWork();
    float x = 0, y = 0;
    for (int k = 0; k < 12; ++k) {
      x += d.OutlineX[k];
      y += d.OutlineY[k];
    }
    return {x / 12, y / 12};
  }
  static std::vector<std::string> Points(const std::vector<GeomPoint>& points) {
    std::vector<std::string> out;
    for (const GeomPoint p : points) out.push_back(Num_Str2(p.x) + "," + Num_Str2(p.y));
    return out;
  }
};

TEST_F(FootingDeductTest, AFootingWhollyInsideOnTheSlabBottomGivesItsConcreteLine) {
  Entry("F1");
  Node("F1", 3.0f, 2.5f);
  InHand();
  EXPECT_EQ(ConcreteLines(), std::vector<std::string>{"F控除F1 -(4.00*0.400) =-1.60*1 -1.60"});
  EXPECT_EQ(CurCalcLine.AddConKind[10], ws->CurConcKind);
  EXPECT_EQ(SlabWork().RPlateConLineNo, 11);
}

TEST_F(FootingDeductTest, WhichFootingsCountAndWhere) {
  const struct {
    const char* what;
    std::function<void(FootingDeductTest&)> setUp;
    bool option;
    std::vector<std::string> lines;
    float area;  // gravel mode
  } cases[] = {
      {"inside", [](FootingDeductTest& t) { t.Node("F1", 3.0f, 2.5f); }, true,
       {"F控除F1 -(4.00*0.400) =-1.60*1 -1.60"}, 4.0f},
      {"option off", [](FootingDeductTest& t) { t.Node("F1", 3.0f, 2.5f); }, false, {}, 0},
      {"outside", [](FootingDeductTest& t) { t.Node("F1", 9.0f, 2.5f); }, true, {}, 0},
      {"lower-case f", [](FootingDeductTest& t) { t.Node("f1", 3.0f, 2.5f); }, true,
       {"F控除f1 -(4.00*0.400) =-1.60*1 -1.60"}, 4.0f},
      {"a column", [](FootingDeductTest& t) { t.Node("C1", 3.0f, 2.5f); }, true, {}, 0},
      {"not in the list", [](FootingDeductTest& t) { t.Node("F9", 3.0f, 2.5f); }, true, {}, 0},
      // Higher than its bottom by 0.2 and 0.5 m base: 0.4 - 0.2 high in the slab.
      {"standing higher", [](FootingDeductTest& t) { t.Node("F1", 3.0f, 2.5f, -0.2f); }, true,
       {"F控除F1 -(4.00*0.200) =-0.80*1 -0.80"}, 4.0f},
  };
  Entry("F1");
  Entry("f1");
  Entry("C1");
  for (const auto& c : cases) {
    NoFootings();
    c.setUp(*this);
    InHand(c.option);
    EXPECT_EQ(ConcreteLines(), c.lines) << c.what;
    EXPECT_NEAR(FootingDeductArea_Of(kDeductGravel), c.area, 1e-5) << c.what;
  }
}

TEST_F(FootingDeductTest, AFootingBelowTheSlabCountsOnlyWhereTheSubBasesMeet) {
  Entry("F1");
  Node("F1", 3.0f, 2.5f, -1.5f);  // top -1.0, 0.6 below the slab bottom
  InHand();
  // No height in the slab, but every sub-base mode counts the footing once
  // the slab's sub-base reaches its top.
  for (const auto mode : {kDeductBlinding, kDeductGravel, kDeductExcavation}) {
    SlabWork().SubBaseTotal = 0.5f;
    EXPECT_EQ(FootingDeductArea_Of(mode), 0.0f) << mode;
    SlabWork().SubBaseTotal = 0.7f;
    EXPECT_NEAR(FootingDeductArea_Of(mode), 4.0f, 1e-5) << mode;
  }
  EXPECT_TRUE(ConcreteLines().empty());
}

TEST_F(FootingDeductTest, MarginsWidenOnlyAFootingOnTheSlabBottomByItsLongestPage) {
  // Page 0 margins 0.05 / 0.08, page 1 "F" 0.1 / 0.2, page 2 "F1" 0.15 / 0.25.
  const struct {
    int page;
    const char* name;
    float blinding, gravel;
  } pages[] = {{0, "", 0.05f, 0.08f}, {1, "F", 0.1f, 0.2f}, {2, "F1", 0.15f, 0.25f}};
  for (const auto& p : pages) {
    project->Spec->DesignatedName(kShiyoPageF, 0, p.page) = p.name;
    project->Spec->Cell(0, 0, p.page).F.BlindingDepth = p.blinding;
    project->Spec->Cell(0, 0, p.page).F.SubBaseDepth = p.gravel;
  }
  Entry("F1");
  Entry("F2");
  Entry("G3");
  const struct {
    const char* name;
    float bottom;
    float blinding, gravel, concrete;
  } cases[] = {
      {"F1", -0.4f, 2.3f * 2.3f, 2.5f * 2.5f, 4.0f},   // on the bottom, page "F1"
      {"F2", -0.4f, 2.2f * 2.2f, 2.4f * 2.4f, 4.0f},   // page "F"
      {"F1", -0.6f, 4.0f, 4.0f, 4.0f},                 // 0.2 lower: none
      {"F1", -0.3f, 4.0f, 4.0f, 4.0f},                 // higher: none
  };
  for (const auto& c : cases) {
    NoFootings();
    Node(c.name, 3.0f, 2.5f, c.bottom);
    InHand();
    EXPECT_NEAR(FootingDeductArea_Of(kDeductBlinding), c.blinding, 1e-4) << c.name << c.bottom;
    EXPECT_NEAR(FootingDeductArea_Of(kDeductGravel), c.gravel, 1e-4) << c.name << c.bottom;
    EXPECT_NEAR(FootingDeductArea_Of(kDeductExcavation), c.concrete, 1e-4) << c.name << c.bottom;
  }
}

TEST_F(FootingDeductTest, TheExcavationWidensByTheAllowanceOfTheFootingsDepth) {
  // GL 0: depth 0.4 + 0.11 of sub-base row 1, allowance 0.3 (fixed) on each side.
  YoboriFixed = "0.3";
  Entry("F1").BelowKind = 1;
  Node("F1", 3.0f, 2.5f, -0.6f);
  InHand();
  Bukken.GLine[1] = 0;
  EXPECT_NEAR(FootingDeductArea_Of(kDeductExcavation), 2.6f * 2.6f, 1e-4);
  EXPECT_EQ(FootingDeductWork().ExcavationPass, 0);
  EXPECT_NEAR(FootingDeductArea_Of(kDeductGravel), 4.0f, 1e-4);  // without the pass: the footing itself
}

TEST_F(FootingDeductTest, EccentricityAndRotationsPlaceTheOutline) {
  Entry("F1", 2.0f, 1.0f);
  const struct {
    const char* what;
    float axis, rotation;
    std::int32_t ruleX, ruleY;
    float offsetX, offsetY;
    GeomPoint centre;
  } cases[] = {
      // Second rule along X: face 0.2 from the node; first along Y the other way.
      {"unturned", 0, 0, 1, 2, 0.2f, 0.1f, {3.0f + 0.8f, 2.5f + 0.4f}},
      {"a half turn", 0, 0.5f, 1, 2, 0.2f, 0.1f, {3.8f, 2.9f}},
      // A quarter turn: the sizes swap for the rules.
      {"a quarter turn", 0, 0.25f, 1, 2, 0.2f, 0.1f, {3.0f + 0.3f, 2.5f + 0.9f}},
      {"rule 2 and rule 1", 0, 0, 2, 1, 0.2f, 0.1f, {3.0f - 0.8f, 2.5f - 0.4f}},
      // The node axis turns the offset with it.
      {"axis a quarter turn", 0.25f, 0, 3, 0, 1.0f, 0, {3.0f, 3.5f}},
  };
  for (const auto& c : cases) {
    NoFootings();
    TFszColumnRec& n = Node("F1", 3.0f, 2.5f);
    n.AxisAngle = c.axis;
    n.Rotation = c.rotation;
    n.FaceRuleX = c.ruleX;
    n.FaceRuleY = c.ruleY;
    n.FaceOffsetX = c.offsetX;
    n.FaceOffsetY = c.offsetY;
    InHand();
    ASSERT_TRUE(FootingOutline_Make("F1", 1, 4)) << c.what;
    const GeomPoint centre = OutlineCentre();
    EXPECT_NEAR(centre.x, c.centre.x, 1e-4) << c.what;
    EXPECT_NEAR(centre.y, c.centre.y, 1e-4) << c.what;
  }
  // Turned a quarter, the 2.0 x 1.0 outline stands 1.0 wide along X.
  NoFootings();
  Node("F1", 3.0f, 2.5f).Rotation = 0.25f;
  InHand();
  FootingOutline_Make("F1", 1, 4);
  const std::vector<GeomPoint> outline = FootingOutline_Clean();
  float minX = 99, maxX = -99;
  for (const GeomPoint p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  EXPECT_NEAR(maxX - minX, 1.0f, 1e-4);
}

TEST_F(FootingDeductTest, ShapesGiveTheirOutlinesAndPlanAreas) {
  // At node (3, 2.5): 2.0 x 1.0, Z as the case says.
  const struct {
    const char* what;
    std::int32_t shape;
    float z;
    float cuts[4][2];
    float area;
    std::vector<std::string> outline;
  } cases[] = {
      {"trapezoid, upper side shorter", 5, 1.0f, {}, 1.5f, {"2.00,2.00", "4.00,2.00", "3.00,3.00", "2.00,3.00"}},
      {"trapezoid, upper side longer", 5, 3.0f, {}, 2.5f, {"1.50,2.00", "3.50,2.00", "4.50,3.00", "1.50,3.00"}},
      {"triangular cuts", 2, 0, {{0.2f, 0.2f}, {}, {0.4f, 0.2f}, {}}, 2.0f - 0.06f,
       {"2.00,2.20", "2.40,2.00", "4.00,2.00", "4.00,3.00", "2.20,3.00", "2.00,2.80"}},
      {"notched", 3, 0, {{}, {}, {}, {0.5f, 0.4f}}, 2.0f - 0.2f,
       {"2.00,2.00", "3.50,2.00", "3.50,2.40", "4.00,2.40", "4.00,3.00", "2.00,3.00"}},
  };
  for (const auto& c : cases) {
    project->Lists->FootingList.clear();
    TFootingLstRec& e = Entry("F1", 2.0f, 1.0f);
    e.Shape = c.shape;
    e.SizeZ = c.z;
    e.CutAX = c.cuts[0][0], e.CutAY = c.cuts[0][1], e.CutBX = c.cuts[1][0], e.CutBY = c.cuts[1][1];
    e.CutCX = c.cuts[2][0], e.CutCY = c.cuts[2][1], e.CutDX = c.cuts[3][0], e.CutDY = c.cuts[3][1];
    NoFootings();
    Node("F1", 3.0f, 2.5f);
    InHand();
    ASSERT_TRUE(FootingOutline_Make("F1", 1, 4)) << c.what;
    EXPECT_NEAR(FootingDeductWork().FootingPlanArea, c.area, 1e-5) << c.what;
    EXPECT_EQ(Points(FootingOutline_Clean()), c.outline) << c.what;
    EXPECT_NEAR(FootingDeductArea_Of(kDeductGravel), c.area, 1e-4) << c.what;  // wholly inside
  }
}

TEST_F(FootingDeductTest, PartialOverlapsAtAnEdgeAndAtACorner) {
  const struct {
    const char* what;
    float x, y, sizeX, sizeY;
    std::vector<std::string> lines;
  } cases[] = {
      // Across the bottom edge y 0.2: 2.0 x 1.0 inside; E the first two
      // points of the polygon.
      {"across an edge", 3.0f, 0.2f, 2.0f, 2.0f, {"F控除F1 -(1.00*2.00*0.400) =-0.80*1 -0.80"}},
      // Over the corner (0.2, 0.2): E from the corner to the nearest
      // crossing of the edge after it.
      {"over a corner", 0.2f, 0.2f, 1.0f, 0.6f, {"F控除F1 -(0.50*0.30*0.400) =-0.06*1 -0.06"}},
      // Inside with its face on the slab's edge: the whole footing.
      {"flush with an edge", 1.2f, 2.5f, 2.0f, 2.0f, {"F控除F1 -(2.00*2.00*0.400) =-1.60*1 -1.60"}},
      {"flush in a corner", 1.2f, 1.2f, 2.0f, 2.0f, {"F控除F1 -(2.00*2.00*0.400) =-1.60*1 -1.60"}},
  };
  for (const float turn : {0.0f, 0.25f}) {
    for (const auto& c : cases) {
      project->Lists->FootingList.clear();
      Entry("F1", c.sizeX, c.sizeY);
      NoFootings();
      Node("F1", c.x, c.y).Rotation = c.sizeX == c.sizeY ? turn : 0.0f;
      InHand();
      EXPECT_EQ(ConcreteLines(), c.lines) << c.what << " " << turn;
    }
  }
  EXPECT_TRUE(told.texts.empty());
}

TEST_F(FootingDeductTest, AMeasuredOverlapLargerThanTheSlabIsToldOfNamingTheMatSlabOnEveryCall) {
  Entry("F1");
  Node("F1", 3.0f, 0.2f);
  InHand();
  ws->CurListIndex = 2;
  ws->SlabLongSide = ws->SlabShortSide = 1.0f;  // 2.00 m2 of overlap over 1.00 of slab
  EXPECT_TRUE(ConcreteLines().empty());
  EXPECT_EQ(FootingDeductArea_Of(kDeductBlinding), 0.0f);
  EXPECT_EQ(told.texts, (std::vector<std::string>{"(#3)..R1で基礎控除に失敗しました", "(#3)..R1で基礎控除に失敗しました"}));
}

TEST_F(FootingDeductTest, ASlabCornerInAFootingNotchStaysOutOfTheOverlap) {
  // 2.0 x 2.0 about (0.7, 0.7) with its lower-left notch 0.8 x 0.8: the slab
  // corner (0.2, 0.2) lies in the notch. Overlap 1.5² - 0.3² = 2.16.
  TFootingLstRec& e = Entry("F1");
  e.Shape = 3;
  e.CutCX = e.CutCY = 0.8f;
  Node("F1", 0.7f, 0.7f);
  InHand();
  EXPECT_EQ(ConcreteLines(), std::vector<std::string>{"F控除F1 -(0.30*7.20*0.400) =-0.86*1 -0.86"});
  EXPECT_NEAR(FootingDeductArea_Of(kDeductGravel), 2.16f, 1e-4);
}

TEST_F(FootingDeductTest, MoreLinesThanTheBlockHoldsStopTheRunNamingTheMatSlab) {
  Entry("F1", 0.1f, 0.1f);
  for (int k = 0; k < 101; ++k) Node("F1", 0.5f + 0.4f * static_cast<float>(k % 13), 0.5f + 0.4f * static_cast<float>(k / 13));
  InHand();
  try {
    ConcreteLines();
    FAIL() << "no capacity error";
  } catch (const TCalcCapacityError& err) {
    EXPECT_NE(std::string(err.what()).find("R1"), std::string::npos) << err.what();
  }
  EXPECT_EQ(SlabWork().RPlateConLineNo, 110);  // slots 10..109 filled
}

TEST_F(FootingDeductTest, AnOutlineOfTwentyTracedEdgesIsClippedWithNineteenVertices) {
  InHand();
  for (int k = 0; k < 20; ++k) {
    ws->EdgeMember[k] = 0;
    SlabWork().EdgeKind[k] = 1;
    SlabWork().CornerX[k] = static_cast<float>(k);
    SlabWork().CornerY[k] = static_cast<float>(k % 2);
  }
  const std::vector<TOutlineEdge> edges = RPlateOutline_Edges();
  ASSERT_EQ(edges.size(), 19u);
  EXPECT_EQ(edges.back().A.x, 18.0f);
  EXPECT_EQ(edges.back().B.x, 0.0f);
}

TEST(FootingOverlap, APolygonOfMoreThanAHundredPointsFails) {
  // A zig-zag footing of 12 vertices between y 0 and 10, and a serpentine
  // slab outline whose nine rows cross all its edges: over 100 crossings.
  std::vector<GeomPoint> footing;
  for (int k = 0; k < 6; ++k) {
    footing.push_back({static_cast<float>(k), 0});
    footing.push_back({static_cast<float>(k) + 0.5f, 10});
  }
  std::vector<GeomPoint> slab;
  for (int row = 1; row <= 9; ++row) {
    const float y = static_cast<float>(row);
    const bool right = row % 2 == 1;
    slab.push_back({right ? -1.0f : 7.0f, y});
    slab.push_back({right ? 7.0f : -1.0f, y});
  }
  const TFootingOverlap o = FootingOverlap_Measure(PolygonOutline(slab), footing, 1e9f, 1e9f);
  EXPECT_EQ(o.Kind, TFootingOverlap::kFailed);
}

// The inside test by crossings: points within 0.001 of the outline are
// inside; a cavity reached through a narrow neck is outside although every
// axis ray from it meets the outline; arc edges count by their pieces.
TEST(OutlineInside, EvenOddCrossingsWithArcsAndTheOutlineItself) {
  // A bottle: the square 0..10 with a cavity 3..7 x 3..7 open through a neck
  // 4..6 x 7..10 at the top, whose opening lies above the cavity's centre
  // only.
  const std::vector<GeomPoint> bottle = {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 7},  {7, 7},
                                         {7, 3}, {3, 3},  {3, 7},   {4, 7},  {4, 10}, {0, 10}};
  const std::vector<TOutlineEdge> b = PolygonOutline(bottle);
  const struct {
    GeomPoint p;
    bool inside;
  } points[] = {{{1, 1}, true}, {{3.5f, 5}, false}, {{6.5f, 4}, false}, {{5, 8.5f}, false}, {{8, 8}, true},
                {{3, 5}, true}, {{3.0005f, 5}, true}, {{11, 5}, false}, {{10.0008f, 10}, true}};
  for (const auto& c : points) EXPECT_EQ(PointInOutline(b, c.p), c.inside) << c.p.x << "," << c.p.y;

  // A half disc of radius 3 about (3, 0): the straight edge and the arc back.
  std::vector<TOutlineEdge> disc(2);
  disc[0].A = {0, 0};
  disc[0].B = {6, 0};
  disc[1].A = {6, 0};
  disc[1].B = {0, 0};
  disc[1].IsArc = true;
  disc[1].Arc = ArcRec{3, 0, 0, 0, 0, 3, 6, 0, 0, 0};
  const struct {
    GeomPoint p;
    bool inside;
  } discPoints[] = {{{3, 1}, true}, {{3, 2.9f}, true}, {{3, 3.0005f}, true}, {{5.5f, 2.5f}, false},
                    {{0.5f, 0.5f}, true}, {{3, -0.5f}, false}, {{-1, 1}, false}};
  for (const auto& c : discPoints) EXPECT_EQ(PointInOutline(disc, c.p), c.inside) << c.p.x << "," << c.p.y;
}

}  // namespace
}  // namespace vorn::test
