#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_file.h"
#include "grid/grid_fixtures.h"
#include "grid/grid_point_ops.h"

namespace vorn {
namespace {

TEST(RebuildLatticeTest, FiveYSpansAndThreeXSpans) {
  auto m = test::EmptyGrid();
  ASSERT_TRUE(RebuildLattice(*m, 4, 6, {6, 4.5L, 3}, {5, 5, 5, 5, 7}).ok());
  EXPECT_EQ(m->XLineCount, 4);
  EXPECT_EQ(m->YLineCount, 6);
  EXPECT_EQ(m->PointCount, 24);
  ASSERT_EQ(m->StreetCount, 10);
  const std::vector<std::string> names = {"Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "X1", "X2", "X3", "X4"};
  for (std::int32_t s = 0; s < 10; ++s) {
    EXPECT_EQ(m->StreetNames[s].str(), names[s]);
    EXPECT_EQ(m->StreetItemCounts[s], s < 6 ? 3 : 5);
  }
  // Row-major by Y line: point 5 is on X line 1 and Y line 1.
  EXPECT_FLOAT_EQ(m->BasePoints[5].X, 6.0f);
  EXPECT_FLOAT_EQ(m->BasePoints[5].Y, 5.0f);
  EXPECT_FLOAT_EQ(m->Points[23].X, 13.5f);
  EXPECT_FLOAT_EQ(m->Points[23].Y, 27.0f);
  // Y street 1 joins 4-5-6-7; X street 2 (X line 1) joins 1, 5, 9, ...
  EXPECT_EQ(test::ItemEnds(*m, 1), (std::vector<std::pair<int, int>>{{4, 5}, {5, 6}, {6, 7}}));
  EXPECT_EQ(test::ItemEnds(*m, 7), (std::vector<std::pair<int, int>>{{1, 5}, {5, 9}, {9, 13}, {13, 17}, {17, 21}}));
  // Spans in millimetres; the last entry of each table is 0.
  EXPECT_FLOAT_EQ(m->XSpans[1], 4500.0f);
  EXPECT_FLOAT_EQ(m->XSpans[3], 0.0f);
  EXPECT_FLOAT_EQ(m->YSpans[4], 7000.0f);
  EXPECT_FLOAT_EQ(m->YSpans[5], 0.0f);
}

TEST(RebuildLatticeTest, EstablishedGridKeepsItsItems) {
  auto m = test::LatticeGrid({6}, {5});
  m->StreetItems[0][0].EdColumn = 3;  // an edit that a rebuild of fixed lines keeps
  m->GridEstablished = true;
  ASSERT_TRUE(RebuildLattice(*m, 2, 2, {8}, {5}).ok());
  EXPECT_FLOAT_EQ(m->Points[1].X, 8.0f);
  EXPECT_EQ(m->StreetItems[0][0].EdColumn, 3);
}

TEST(RebuildLatticeTest, RowWithoutCrossLinesHasNoItems) {
  // Only Y spans typed, no X line yet: the Y streets have no items (never -1).
  auto m = test::EmptyGrid();
  ASSERT_TRUE(RebuildLattice(*m, 0, 2, {}, {5}).ok());
  EXPECT_EQ(m->StreetCount, 2);
  EXPECT_EQ(m->StreetItemCounts[0], 0);
  EXPECT_EQ(m->StreetItemCounts[1], 0);
}

TEST(RebuildLatticeTest, LatticeBeyondCapacityIsRefused) {
  auto m = test::LatticeGrid({6}, {5});
  const std::string before = TGridFile::Bytes(*m);
  const std::vector<long double> spans(79, 1.0L);
  const GridResult r = RebuildLattice(*m, 80, 63, spans, spans);  // 5040 points
  EXPECT_TRUE(r.refused);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(TGridFile::Bytes(*m), before);
  EXPECT_TRUE(RebuildLattice(*m, 79, 63, spans, spans).ok());  // 4977 points fit
  EXPECT_EQ(m->PointCount, 4977);
}

}  // namespace
}  // namespace vorn
