// Export items, their area and label point, the inside test and the outline
// points with the crossings of neighbouring members.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plan/model/export_geometry.h"
#include "plan/model/fsz_model.h"

namespace vorn {
namespace {

TPlanExportItem Drawn(std::int32_t part, const char* name, std::vector<GeomPoint> points) {
  TPlanExportItem d;
  d.Part = part;
  d.Name = name;
  d.Points = std::move(points);
  return d;
}

// A member registered the way the drawing registers a straight run:
// 8 outline points with 1 = 0, 2 = 3, 5 = 4, 6 = 7.
TPlanExportItem RunItem(std::int32_t part, float x0, float y0, float x1, float y1, float w) {
  const long double len = std::hypot(static_cast<long double>(x1) - x0, static_cast<long double>(y1) - y0);
  const float nx = static_cast<float>(-(y1 - y0) / len * w / 2), ny = static_cast<float>((x1 - x0) / len * w / 2);
  const GeomPoint r0{x0 - nx, y0 - ny}, r3{x1 - nx, y1 - ny}, l4{x1 + nx, y1 + ny}, l7{x0 + nx, y0 + ny};
  TPlanExportItem d = Drawn(part, part == kPartWalls ? "W1" : "G1", {r0, r0, r3, r3, l4, l4, l7, l7});
  d.LastSeg = 0;
  d.Level1 = 0.1f;
  d.Level2 = 0.2f;
  return d;
}

TPlanExportItem Square(std::int32_t part, const char* name, float cx, float cy, float half) {
  TPlanExportItem d = Drawn(part, name,
                            {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}});
  d.FirstSeg = d.LastSeg = 1;
  return d;
}

std::vector<GeomPoint> Corners(const TComplexExport& ex, std::size_t item, std::uint8_t corner) {
  std::vector<GeomPoint> out;
  const TComplexItemRec& it = ex.Items[item];
  for (std::int32_t p = it.FirstPoint; p < it.EndPoint; ++p) {
    if (ex.Points[p].Corner == corner) out.push_back(GeomPoint{ex.Points[p].X, ex.Points[p].Y});
  }
  return out;
}

TEST(ExportItems, OutlinesAreThinnedAndValidated) {
  TComplexExport ex;
  // A footing registers 12 points; repeated corners collapse to 4 vertices.
  TPlanExportItem footing = Drawn(kPartNodes, "F1",
                                  {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}, {0, 1},
                                   {0, 1}, {0.003f, 0.001f}});
  footing.Level1 = -1.0f;
  footing.Level2 = kPedestalOnly;
  ASSERT_TRUE(MakeComplexItem(ex, footing));
  EXPECT_EQ(ex.Items[0].Vertices.size(), 4u);
  EXPECT_EQ(ex.Items[0].Level1, 0.0f) << "a pedestal-only level is stored as 0";
  EXPECT_EQ(ex.Items[0].Level2, -1.0f);

  // A column only looks at its first four points.
  TPlanExportItem column = Drawn(kPartNodes, "C1", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {5, 5}, {6, 6}});
  ASSERT_TRUE(MakeComplexItem(ex, column));
  EXPECT_EQ(ex.Items[1].Vertices.size(), 4u);

  // The column of the floor above keeps its level as it is.
  TPlanExportItem above = column;
  above.Part = kExportPartUpperColumn;
  above.Level2 = kPedestalOnly;
  ASSERT_TRUE(MakeComplexItem(ex, above));
  EXPECT_EQ(ex.Items[2].Level1, kPedestalOnly);

  // Degenerate outlines are not exported.
  EXPECT_FALSE(MakeComplexItem(ex, Drawn(kPartNodes, "C2", {{0, 0}, {0.001f, 0}, {1, 0}, {1, 0.004f}})));
  EXPECT_FALSE(MakeComplexItem(ex, RunItem(kPartGirders, 0, 0, 0.004f, 0, 0.3f)));
  EXPECT_FALSE(MakeComplexItem(ex, Drawn(kPartSlabs, "S1", {{0, 0}, {1, 0}})));
  EXPECT_EQ(ex.Items.size(), 3u);

  // Runs keep their levels in order; a region's count is its vertex count.
  ASSERT_TRUE(MakeComplexItem(ex, RunItem(kPartGirders, 0, 0, 4, 0, 0.3f)));
  EXPECT_EQ(ex.Items[3].Vertices.size(), 4u);
  EXPECT_EQ(ex.Items[3].Level1, 0.1f);
  EXPECT_EQ(ex.Items[3].Level2, 0.2f);
  EXPECT_EQ(ex.Items[3].SegCount, 1);
  TPlanExportItem slab = Drawn(kPartSlabs, "S1", {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {-1, 1}});
  slab.FirstSeg = -1;
  slab.LastSeg = 3;
  slab.Level1 = -1.0f;
  slab.Level2 = kRegionLevelNotSet;
  ASSERT_TRUE(MakeComplexItem(ex, slab));
  EXPECT_EQ(ex.Items[4].SegCount, 5);
  EXPECT_EQ(ex.Items[4].FirstSeg, -1);
  EXPECT_EQ(ex.Items[4].Level1, kRegionLevelNotSet);
}

// The rectangle path used to leave the area field 0.
TEST(ExportItems, AreaAndLabelPointOfOutlines) {
  struct Case {
    const char* what;
    std::vector<GeomPoint> outline;
    float area, labelX, labelY;  // label < -100: only check it lies inside
  };
  const std::vector<Case> cases = {
      {"rectangle", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, 6.0f, 2.5f, 2.0f},
      {"rotated square", {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, 2.0f, -1000, -1000},
      {"L shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 6.0f, -1000, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TComplexItemRec it;
    for (const GeomPoint& p : c.outline) it.Vertices.push_back(TExportVertex{p.x, p.y, 0, 0, 0});
    EXPECT_NEAR(CalcExportItemArea(it), c.area, 1e-4);
    EXPECT_NEAR(it.Area, c.area, 1e-4);
    if (c.labelX > -100) {
      EXPECT_FLOAT_EQ(it.LabelX, c.labelX);
      EXPECT_FLOAT_EQ(it.LabelY, c.labelY);
    } else {
      EXPECT_TRUE(PointInExportItem(c.outline, 300, GeomPoint{it.LabelX, it.LabelY}));
    }
  }

  TComplexExport ex;
  TPlanExportItem round;
  round.Part = kPartNodes;
  round.Name = "C1";
  round.ShapeCode = kExportCircleItem;
  round.CircleX = 2;
  round.CircleY = 3;
  round.CircleRadius = 0.5f;
  ASSERT_TRUE(MakeComplexItem(ex, round));
  EXPECT_NEAR(ex.Items[0].Area, 0.7853982f, 1e-5);
  EXPECT_EQ(ex.Items[0].LabelX, 2.0f);
  EXPECT_EQ(ex.Items[0].LabelY, 3.0f);
}

TEST(ExportItems, TriangulationOfAConcaveOutlineCoversItOnce) {
  // A U shape: the ear at the notch must not be cut across the opening.
  const std::vector<GeomPoint> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const auto tris = TriangulateExportItem(u);
  ASSERT_EQ(tris.size(), 6u);
  long double sum = 0;
  for (const auto& t : tris) {
    const float a = ExportTriangleArea(t.P[0], t.P[1], t.P[2]);
    EXPECT_GT(a, 0.0f);
    sum += a;
  }
  EXPECT_NEAR(sum, 7.0L, 1e-4L);
}

TEST(ExportItems, InsideTest) {
  const std::vector<GeomPoint> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    GeomPoint p;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{{0.5f, 0.5f}, true},
                                         {{2.5f, 2.5f}, true},
                                         {{1.5f, 2.0f}, false},    // in the notch
                                         {{5, 5}, false},
                                         {{1.004f, 1.003f}, true},  // on a vertex
                                         {{1.5f, 0.999f}, true}}) {
    EXPECT_EQ(PointInExportItem(u, 300, c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  GeomPoint c{};
  ASSERT_TRUE(ExportTriangleCentroid({0, 0}, {3, 0}, {0, 3}, c));
  EXPECT_NEAR(c.x, 1.0f, 1e-5);
  EXPECT_NEAR(c.y, 1.0f, 1e-5);
}

TEST(ExportPoints, CrossingsAreThinnedAndKeptOffTheCorners) {
  struct Case {
    const char* what;
    std::vector<TPlanExportItem> others;
    std::vector<GeomPoint> crossings;  // on the wall, in outline order
  };
  // The wall runs along y = 0 from x = 0 to 6, 0.2 wide.
  const std::vector<Case> cases = {
      {"one girder across", {RunItem(kPartGirders, 3, -2, 3, 2, 0.3f)}, {{2.85f, -0.1f}, {3.15f, -0.1f}, {3.15f, 0.1f}, {2.85f, 0.1f}}},
      // The second girder's near side lies 0.015 from the first one's far side.
      {"crossings closer than 0.02 give one point",
       {RunItem(kPartGirders, 3, -2, 3, 2, 0.3f), RunItem(kPartGirders, 2.685f, -2, 2.685f, 2, 0.3f)},
       {{2.535f, -0.1f}, {2.85f, -0.1f}, {3.15f, -0.1f}, {3.15f, 0.1f}, {2.85f, 0.1f}, {2.535f, 0.1f}}},
      {"a girder meeting the corner adds only its far side", {RunItem(kPartGirders, 0.005f, -2, 0.005f, -0.1f, 0.3f)},
       {{0.155f, -0.1f}}},
      {"columns do not cut walls", {Square(kPartNodes, "C1", 3, 0, 0.3f)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TComplexExport ex;
    ASSERT_TRUE(MakeComplexItem(ex, RunItem(kPartWalls, 0, 0, 6, 0, 0.2f)));
    for (const auto& o : c.others) ASSERT_TRUE(MakeComplexItem(ex, o));
    BuildComplexPoints(ex);
    const std::vector<GeomPoint> got = Corners(ex, 0, 0);
    ASSERT_EQ(got.size(), c.crossings.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.crossings[i].x, 2e-3) << i;
      EXPECT_NEAR(got[i].y, c.crossings[i].y, 2e-3) << i;
    }
    EXPECT_EQ(Corners(ex, 0, 1).size(), 4u);
  }
}

TEST(ExportPoints, RoundColumnIsOneCornerAndNeverCrossed) {
  TComplexExport ex;
  TPlanExportItem round;
  round.Part = kPartNodes;
  round.Name = "C1";
  round.ShapeCode = kExportCircleItem;
  round.CircleX = 3;
  round.CircleY = 0;
  round.CircleRadius = 0.4f;
  ASSERT_TRUE(MakeComplexItem(ex, round));
  ASSERT_TRUE(MakeComplexItem(ex, RunItem(kPartGirders, 0, 0, 6, 0, 0.3f)));
  BuildComplexPoints(ex);
  const TComplexItemRec& c = ex.Items[0];
  ASSERT_EQ(c.EndPoint - c.FirstPoint, 1);
  const TComplexPtRec& p = ex.Points[c.FirstPoint];
  EXPECT_EQ(p.Kind, 2);
  EXPECT_EQ(p.Corner, 1);
  EXPECT_FLOAT_EQ(p.X, 2.6f);
  EXPECT_FLOAT_EQ(p.Y, 0.0f);
  EXPECT_EQ(p.ArcCentreX, 3.0f);
  EXPECT_EQ(p.ArcRadius, 0.4f);
  EXPECT_EQ(p.Part, kPartNodes);
  // The girder through it lists its own four corners only.
  EXPECT_EQ(ex.Items[1].EndPoint - ex.Items[1].FirstPoint, 4);
}

TEST(ExportPoints, ArcGirderIsLabelledHalfWayOnItsMiddleCircle) {
  // A quarter-circle girder around the origin between radii 4.85 and 5.15.
  const float ri = 4.85f, ro = 5.15f;
  TPlanExportItem arc = Drawn(kPartGirders, "G1",
                              {{ri, 0}, {ri, 0}, {0, ri}, {0, ri}, {0, ro}, {0, ro}, {ro, 0}, {ro, 0}});
  arc.ShapeCode = 2;
  arc.ArcData[0] = ri;
  arc.ArcData[1] = -ro;
  arc.ArcData[2] = 0;
  arc.ArcData[3] = 0;
  TComplexExport ex;
  ASSERT_TRUE(MakeComplexItem(ex, arc));
  const TComplexItemRec& it = ex.Items[0];
  EXPECT_EQ(it.Vertices[0].Radius, ri);
  EXPECT_EQ(it.Vertices[2].Radius, -ro);
  // The area takes each side arc as two chords through its mid point.
  EXPECT_NEAR(it.Area, (ro * ro - ri * ri) * std::sin(3.14159265 / 4), 0.01f);
  BuildComplexPoints(ex);
  EXPECT_NEAR(ex.Items[0].LabelX, 5 * std::cos(3.14159265 / 4), 2e-3);
  EXPECT_NEAR(ex.Items[0].LabelY, 5 * std::sin(3.14159265 / 4), 2e-3);
  const TComplexPtRec& first = ex.Points[0];
  EXPECT_EQ(first.Kind, 2);
  EXPECT_EQ(first.ArcRadius, ri);
  EXPECT_EQ(ex.Points[1].Kind, 0);
}

TEST(ExportPoints, RegionIsLabelledAtItsBoundingBoxCentre) {
  TComplexExport ex;
  TPlanExportItem tri = Drawn(kPartSlabs, "S1", {{0, 0}, {6, 0}, {0, 3}});
  tri.FirstSeg = -1;
  tri.LastSeg = 1;
  ASSERT_TRUE(MakeComplexItem(ex, tri));
  EXPECT_NEAR(ex.Items[0].Area, 9.0f, 1e-4);
  BuildComplexPoints(ex);
  EXPECT_FLOAT_EQ(ex.Items[0].LabelX, 3.0f);  // the centroid would be (2, 1)
  EXPECT_FLOAT_EQ(ex.Items[0].LabelY, 1.5f);
  ASSERT_EQ(ex.Points.size(), 3u);
  for (const TComplexPtRec& p : ex.Points) {
    EXPECT_EQ(p.Corner, 0);
    EXPECT_EQ(p.Part, 0);
    EXPECT_EQ(p.Kind, 0);
  }
}

}  // namespace
}  // namespace vorn
