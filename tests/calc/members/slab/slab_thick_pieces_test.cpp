// The thickened stretches of the girder under a slab edge, as pieces with
// their lengths and levels.

#include "calc/members/slab/slab_thick_pieces.h"
#include "slab_fixture.h"

namespace vorn::test {
namespace {

TMashiconRec Thickening(float x1, float x2, float length, std::int32_t pattern = 3) {
  TMashiconRec t{};
  t.LineIndex = 0;  // the bottom girder 0→1, from (0, 0) to (6, 0)
  t.FirstSegment = 0;
  t.SegmentCount = 1;
  t.AxisStartX = x1;
  t.AxisEndX = x2;
  t.RangeLength = length;
  t.Pattern = pattern;
  t.SideCode = 2;
  t.Atsu1 = 100;  // mm in the file
  t.Atsu2 = 150;
  t.IsCon = 1;
  return t;
}

TEST_F(SlabTest, EachThickeningOfTheEdgesGirderGivesOnePieceOfItsCoveredLength) {
  const struct {
    float x1, x2, length;
    float piece;
  } cases[] = {
      {-1.0f, 7.0f, 8.0f, 6.0f},  // over the whole segment: the segment
      {2.0f, 8.0f, 6.0f, 4.0f},   // from mid-segment on: to the segment's end node
      {1.0f, 3.0f, 2.0f, 2.0f},   // inside it: its own length
  };
  for (const auto& c : cases) {
    project->Thickenings[2] = {Thickening(c.x1, c.x2, c.length)};
    Load();
    Current(2);
    TSlabWork& w = SlabWork();
    ResetThickPieces(w);
    SlabThickPieces_Collect(Plan(2).Slabs[0], 0, 0, 1, 0);
    ASSERT_EQ(w.ThickPieceCount, 1) << c.x1;
    EXPECT_EQ(w.EdgeThickFirst[0], 0);
    EXPECT_NEAR(w.ThickLength[0], c.piece, 1e-5) << c.x1;
    EXPECT_EQ(w.ThickSideCode[0], 2);
    EXPECT_NEAR(w.ThickSide[0], 0.15f, 1e-6);
  }
}

TEST_F(SlabTest, AThickeningOnTopRaisesThePieceAndOneThatDoesNotApplyIsLeftOut) {
  TMashiconRec onTop = Thickening(1.0f, 3.0f, 2.0f, 1);
  TMashiconRec off = Thickening(4.0f, 5.0f, 1.0f);
  off.IsCon = 0;
  project->Thickenings[2] = {onTop, off};
  Load();
  Current(2);
  TSlabWork& w = SlabWork();
  ResetThickPieces(w);
  SlabThickPieces_Collect(Plan(2).Slabs[0], 0, 0, 1, 0);
  ASSERT_EQ(w.ThickPieceCount, 1);
  // G1 0.6 deep with its top at 0, thickened 0.1 on top.
  EXPECT_NEAR(w.ThickTopStart[0], 0.1f, 1e-6);
  EXPECT_NEAR(w.ThickTopEnd[0], 0.1f, 1e-6);
  EXPECT_NEAR(w.ThickBottomStart[0], -0.6f, 1e-6);
  EXPECT_NEAR(w.ThickBottomEnd[0], -0.6f, 1e-6);
  EXPECT_EQ(w.ThickSideCode[0], 9999);
  EXPECT_EQ(w.ThickSide[0], 0.0f);
}

TEST_F(SlabTest, AThickeningCarriesAnEdgeWhoseGirderIsTooLow) {
  // The bottom girder 1.0 m below the slab, thickened on top by 1.0 m.
  Member(2, 0).TopLevelSt = Member(2, 0).TopLevelEd = -1.0f;
  TMashiconRec t = Thickening(-1.0f, 7.0f, 8.0f, 1);
  t.RunLevelStart = t.RunLevelEnd = -1.0f;
  t.Atsu1 = 0;  // the loader measures it from the girder top: |G - 0| = 1.0
  project->Thickenings[2] = {t};
  Load();
  Current(2);
  SlabOutline_Build(kSlabSide);
  EXPECT_EQ(ws->EdgeMember[0], 0);
  EXPECT_NEAR(SlabWork().CornerY[1], 0.15f, 1e-5);
}

}  // namespace
}  // namespace vorn::test
