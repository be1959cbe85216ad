// Export items, their area and label point, the inside test and the outline
// points with the crossings of neighbouring members.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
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

// Random floors of items crossing one another (straight and arc edges, round
// members, regions, items without outline, huge and not-a-number
// coordinates): the points found through the neighbour grid are those of the
// scan over every item, byte for byte.
TEST(ExportPoints, NeighbourGridGivesThePointsOfTheFullScan) {
  std::mt19937 rng(102);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const std::int32_t parts[] = {kPartNodes, kExportPartUpperColumn, kPartGirders, kPartWalls, kPartSlabs, kPartMatSlabs};
  for (int floor = 0; floor < 40; ++floor) {
    SCOPED_TRACE(floor);
    TComplexExport ex;
    // Spans of 0.5 to 12 m keep members on a lattice at times and far apart at others.
    const float span = uniform(0.5f, 12.0f);
    const int count = 20 + pick(130);
    for (int k = 0; k < count; ++k) {
      TComplexItemRec it;
      it.Part = parts[pick(6)];
      const int shape = pick(10);
      it.ShapeCode = shape == 0 ? kExportCircleItem : shape == 1 ? 2 : shape == 2 ? -1 : 0;
      // On a lattice point, or snapped so that outlines share edges and corners.
      const float cx = pick(8) * span + (pick(3) == 0 ? 0.0f : uniform(-0.5f, 0.5f));
      const float cy = pick(8) * span + (pick(3) == 0 ? 0.0f : uniform(-0.5f, 0.5f));
      const int n = pick(12) == 0 ? pick(3) : 3 + pick(6);
      const bool run = pick(2) == 0;
      const float len = run ? span * (1 + pick(3)) : uniform(0.1f, 1.0f), half = uniform(0.05f, 0.6f);
      for (int v = 0; v < n; ++v) {
        const double a = 2 * 3.14159265358979 * v / n + (pick(2) ? 0.0 : uniform(0.0f, 0.3f));
        TExportVertex vx;
        vx.X = cx + static_cast<float>((run ? len : half) * std::cos(a));
        vx.Y = cy + static_cast<float>(half * std::sin(a));
        if (pick(4) == 0) {
          vx.CentreX = cx + uniform(-3, 3);
          vx.CentreY = cy + uniform(-3, 3);
          vx.Radius = (pick(2) ? 1 : -1) * uniform(0.5f, 6.0f);
        }
        it.Vertices.push_back(vx);
      }
      if (it.ShapeCode == kExportCircleItem) {
        it.Vertices.resize(1);
        it.Vertices[0].CentreX = cx;
        it.Vertices[0].CentreY = cy;
        it.Vertices[0].Radius = half;
      }
      // A member ending just short of or just past an edge of one before it,
      // met there only through the lengthening of edges and the snapping.
      if (pick(3) == 0 && !ex.Items.empty()) {
        const TComplexItemRec& o = ex.Items[pick(static_cast<int>(ex.Items.size()))];
        if (o.Vertices.size() >= 3 && o.ShapeCode != kExportCircleItem) {
          const std::size_t e = static_cast<std::size_t>(pick(static_cast<int>(o.Vertices.size())));
          const TExportVertex& p0 = o.Vertices[e];
          const TExportVertex& p1 = o.Vertices[(e + 1) % o.Vertices.size()];
          const double ex0 = p1.X - p0.X, ey0 = p1.Y - p0.Y, el = std::hypot(ex0, ey0);
          if (el > 0.05 && std::isfinite(el) && el < 100) {
            const double t = uniform(0.2f, 0.8f), gap = uniform(-0.008f, 0.008f);
            const double nx = ey0 / el, ny = -ex0 / el, ux = ex0 / el, uy = ey0 / el;
            const double bx = p0.X + t * ex0 + nx * gap, by = p0.Y + t * ey0 + ny * gap;
            const double w = uniform(0.05f, 0.3f), l = uniform(0.5f, 3.0f);
            it.Vertices.clear();
            for (const auto& c : {std::pair<double, double>{-w, 0}, {w, 0}, {w, l}, {-w, l}}) {
              TExportVertex vx;
              vx.X = static_cast<float>(bx + ux * c.first + nx * c.second);
              vx.Y = static_cast<float>(by + uy * c.first + ny * c.second);
              it.Vertices.push_back(vx);
            }
            it.ShapeCode = 0;
          }
        }
      }
      // A copy of an item before it moved off in x or y by about the
      // lengthening of edges or the margin of edges held apart, so that whole
      // items lie just within and just beyond that margin of one another.
      if (pick(5) == 0 && !ex.Items.empty()) {
        it = ex.Items[pick(static_cast<int>(ex.Items.size()))];
        const float shifts[] = {0.003f, 0.0049f, 0.0051f, 0.0199f, 0.02f, 0.0201f, 0.03f};
        const float d = (pick(2) ? 1.0f : -1.0f) * shifts[pick(7)];
        const bool inX = pick(2) == 0;
        float lo = 1e30f, hi = -1e30f;
        for (const TExportVertex& v : it.Vertices) {
          lo = std::min(lo, inX ? v.X : v.Y);
          hi = std::max(hi, inX ? v.X : v.Y);
        }
        // Beside the original: past its far side by d.
        const float by = d > 0 ? hi - lo + d : d - (hi - lo);
        for (TExportVertex& v : it.Vertices) (inX ? v.X : v.Y) += by;
      }
      const int odd = pick(60);
      if (odd == 0 && !it.Vertices.empty()) it.Vertices[0].X = std::nanf("");
      if (odd == 1 && !it.Vertices.empty()) it.Vertices[0].Y = 5.0e7f;
      if (odd == 2 && !it.Vertices.empty()) it.Vertices[0].Radius = 4.0e6f;  // a box over the whole floor
      ex.Items.push_back(it);
    }
    TComplexExport full = ex;
    ExportNeighbourSearch::Enabled = false;
    BuildComplexPoints(full);
    ExportNeighbourSearch::Enabled = true;
    BuildComplexPoints(ex);
    ASSERT_EQ(ex.Points.size(), full.Points.size());
    EXPECT_EQ(std::memcmp(ex.Points.data(), full.Points.data(), ex.Points.size() * sizeof(TComplexPtRec)), 0);
    for (std::size_t i = 0; i < ex.Items.size(); ++i) {
      EXPECT_EQ(ex.Items[i].FirstPoint, full.Items[i].FirstPoint) << i;
      EXPECT_EQ(ex.Items[i].EndPoint, full.Items[i].EndPoint) << i;
      EXPECT_EQ(std::memcmp(&ex.Items[i].LabelX, &full.Items[i].LabelX, sizeof(float)), 0) << i;
      EXPECT_EQ(std::memcmp(&ex.Items[i].LabelY, &full.Items[i].LabelY, sizeof(float)), 0) << i;
    }
  }
}

}  // namespace
}  // namespace vorn
