// The import of the composite editor's point move into the grid copy and the
// plans of every floor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "composite_fixture.h"
#include "grid/grid_file.h"
#include "plan/model/composite_export.h"
#include "plan/model/composite_import.h"
#include "plan/model/composite_plan_files.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

class CompositeImport : public ::testing::Test {
 protected:
  // The flags and the floor count are globals, so they go back to 0 even when an ASSERT ends a
  // test early.
  void TearDown() override {
    FszAutoExport = FszAutoImport = 0;
    FloorCount = 0;
  }
};

TEST_F(CompositeImport, PointMoveReachesTheGridCopyAndEveryFloor) {
  // Floor 2's point 3 carries a move of its own.
  CompositeProject p([](std::int32_t floor, TFszModel& m) {
    if (floor == 2) m.Points[3].DX = 0.1f;
  });
  p.Export();
  const std::string grid = ReadBytes(p.file("Grid.vrn"));

  // The composite editor moves node 3 and the grid lines X2 and Y2, and
  // bends the girder of row 0.
  for (int k = 1; k <= 2; ++k) {
    const std::string gx = p.file("ComplexGX" + std::to_string(k) + ".vrn");
    auto nodes = ReadComplexFile<TComplexGXRec>(gx);
    nodes[3].X = 5.5f;
    nodes[3].Y = 6.0f;
    nodes[3].DX = 0.25f;
    WriteComplexFile(gx, nodes);
    const std::string gl = p.file("ComplexGL" + std::to_string(k) + ".vrn");
    auto segs = ReadComplexFile<TComplexGLRec>(gl);
    segs[0].ArcMidX = 2.5f;
    segs[0].ArcMidY = 1.0f;
    segs[0].ArcCentreX = 2.5f;
    segs[0].ArcCentreY = -3.0f;
    WriteComplexFile(gl, segs);
  }
  auto xs = ReadComplexFile<TComplexBGRec>(p.file("ComplexBGX.vrn"));
  auto ys = ReadComplexFile<TComplexBGRec>(p.file("ComplexBGY.vrn"));
  xs[1].X = 5.5f;
  ys[1].Y = 6.0f;
  WriteComplexFile(p.file("ComplexBGX.vrn"), xs);
  WriteComplexFile(p.file("ComplexBGY.vrn"), ys);

  p.Import();
  EXPECT_TRUE(p.messages.empty());
  // Checked before Load below changes CurFloor; the pass ends on the last floor.
  EXPECT_EQ(CurFloor, 2);
  EXPECT_EQ(FszExportPending, 1) << "the export is out of date after an import";
  // The import puts the moved grid into VEGrid.vrn and leaves Grid.vrn byte for byte as it was.
  EXPECT_EQ(ReadBytes(p.file("Grid.vrn")), grid);

  auto ve = std::make_unique<TGridModel>();
  ASSERT_TRUE(TGridFile::Read(p.file("VEGrid.vrn"), *ve).ok());
  EXPECT_EQ(ve->BasePoints[1].X, 5.5f);
  EXPECT_EQ(ve->BasePoints[2].Y, 6.0f);
  // A span is a thousand times the coordinate difference: 5.5 - 0 gives 5500 and 6.0 - 0 gives
  // 6000.
  EXPECT_EQ(ve->XSpans[0], 5500.0f);
  EXPECT_EQ(ve->YSpans[0], 6000.0f);
  EXPECT_EQ(ve->XSpans[1], 0.0f);  // the last span keeps its value

  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    TFszModel& m = p.Load(k);
    EXPECT_EQ(m.Column[3].X, 5.5f);
    EXPECT_EQ(m.Column[3].Y, 6.0f);
    EXPECT_EQ(m.Column[3].SetBackX, 0.25f);
    // The point's own DX is taken off the node's new X: 5.5 - 0.1 = 5.4 on floor 2, while floor 1
    // has no such move and gets 5.5.
    EXPECT_FLOAT_EQ(m.Points[3].X, k == 2 ? 5.4f : 5.5f);
    EXPECT_EQ(m.Points[3].Y, 6.0f);
    EXPECT_EQ(m.Column[1].X, 5.0f);
    EXPECT_EQ(m.GBW[0][0].ArcMidY, 1.0f);
    EXPECT_EQ(m.GBW[0][0].ArcCentreY, -3.0f);
    // The arc must reach the line segment as well as the girder on it, so both are checked.
    EXPECT_EQ(m.Line[0][0].MidX, 2.5f);
    EXPECT_EQ(m.Line[0][0].CentreY, -3.0f);
  }
}

TEST_F(CompositeImport, ShortFilesMoveOnlyWhatTheyHold) {
  CompositeProject p;
  p.Export();
  auto nodes = ReadComplexFile<TComplexGXRec>(p.file("ComplexGX2.vrn"));
  // Keeps nodes 0 and 1 only, so node 3 is absent and must stay at 5.0 while node 1 moves to 4.0.
  nodes.resize(2);
  nodes[1].X = 4.0f;
  WriteComplexFile(p.file("ComplexGX2.vrn"), nodes);
  auto segs = ReadComplexFile<TComplexGLRec>(p.file("ComplexGL2.vrn"));
  segs[0].Row = 40;  // names no segment of the floor
  segs[0].ArcMidX = 9.0f;
  WriteComplexFile(p.file("ComplexGL2.vrn"), segs);
  // One grid file has no records and the other is missing altogether; neither gives a message, and
  // the grid keeps its 5.0 and its span of 5000.
  WriteComplexFile(p.file("ComplexBGX.vrn"), std::vector<TComplexBGRec>{});
  pfs::DeleteFile(p.file("ComplexBGY.vrn"));

  p.Import();
  EXPECT_TRUE(p.messages.empty());
  TFszModel& m = p.Load(2);
  EXPECT_EQ(m.Column[1].X, 4.0f);
  EXPECT_EQ(m.Column[3].X, 5.0f);
  EXPECT_EQ(m.GBW[0][0].ArcMidX, 0.0f);
  auto ve = std::make_unique<TGridModel>();
  ASSERT_TRUE(TGridFile::Read(p.file("VEGrid.vrn"), *ve).ok());
  EXPECT_EQ(ve->BasePoints[1].X, 5.0f);
  EXPECT_EQ(ve->XSpans[0], 5000.0f);
}

TEST_F(CompositeImport, DamagedNodeFileEndsThePassWithAMessage) {
  CompositeProject p;
  p.Export();
  // The explicit length keeps the zero bytes; without it the string would end after its first
  // byte.
  WriteBytes(p.file("ComplexGX1.vrn"), std::string("\x09\0\0\0", 4));
  // Taken after the export, so the comparison at the end shows that the failed import left floor
  // 1's plan unchanged.
  const std::string plan1 = ReadBytes(p.file("Fsz1.vrn"));
  p.Import();
  // An ASSERT, because the next line would index an empty vector if no message had come.
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_NE(p.messages[0].find("ComplexGX1.vrn"), std::string::npos);
  EXPECT_EQ(ReadBytes(p.file("Fsz1.vrn")), plan1);
}

}  // namespace
}  // namespace vorn::test
