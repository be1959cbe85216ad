// Structural slits placed on the wall elevation: the line stretched across
// the wall, cut at openings and at slits already there, one record a piece.

#include <gtest/gtest.h>

#include "composite/window/edit/slit_placement.h"
#include "composite/window/wall_mouse_fixture.h"

namespace vorn::test {
namespace {

const TSlitSpec kSpec{1, "完全スリット"};

TEST_F(WallMouse, AnUncutSlitAlongAWallEdgeIsOneRecordOfTheWallsHeightOrWidth) {
  // Vertical at the left end (code 0): the wall's height, "H".
  Line(0, 1, 3, 1, 0);
  PlaceSlit(m, v, kSpec, &section);
  ASSERT_EQ(slits().size(), 1u);
  const TRegSlitRec& s = slits()[0];
  EXPECT_EQ(s.SlitStatus, 0);
  EXPECT_EQ(s.SlitBarPattern, 1);
  EXPECT_EQ(s.SlitTypeName, "完全スリット");
  EXPECT_EQ(s.SlitWallName, "W1");
  EXPECT_EQ(s.SlitMemberIndex, 1);
  EXPECT_EQ(s.SlitLineIndex, 7);
  EXPECT_EQ(s.SlitFirstSegment, 0);
  EXPECT_EQ(s.SlitFloor, 1);
  EXPECT_EQ(s.SlitPickIndex, 1);
  EXPECT_EQ(s.SlitPosition, 0);
  EXPECT_FLOAT_EQ(s.SlitLength, 3.0f);
  EXPECT_EQ(s.SlitLengthText, "H");
  EXPECT_EQ(s.SlitStartY, 3.0f);
  EXPECT_EQ(s.SlitEndY, 0.0f);
  // Label: the piece's middle X less the wall's first X, 1 - 1 = 0 m along
  // the wall: (10 + 0, 19.9).
  EXPECT_FLOAT_EQ(s.SlitPlanX, 10.0f);
  EXPECT_FLOAT_EQ(s.SlitPlanY, 19.9f);
  // Drawn green, three lines.
  EXPECT_EQ(section.CallsNamed("LineTo").size(), 3u);
  EXPECT_EQ(section.CallsNamed("LineTo")[0].Pen.Color, 0x00008000u);
  // Along the top (code 3): "W"; label half its extent along, 8 / 2 = 4.
  Line(3, 9, 3, 1, 3);
  PlaceSlit(m, v, kSpec, nullptr);
  ASSERT_EQ(slits().size(), 2u);
  EXPECT_EQ(slits()[1].SlitLengthText, "W");
  EXPECT_FLOAT_EQ(slits()[1].SlitLength, 8.0f);
  EXPECT_FLOAT_EQ(slits()[1].SlitPlanX, 14.0f);
  EXPECT_EQ(host.repaints, 2) << "the plan is repainted on the current floor";
}

TEST_F(WallMouse, ATopSlitThroughAWindowLeavesTheWindowsWidthOut) {
  // AW 0.9 x 0.6 against the top (code 8), centre X 4, level 3 - 0.3 = 2.7:
  // its top corners (3.55, 3) and (4.45, 3) lie on the slit.
  m.Data.FixSizeList = {BuiltSize("AW", "1", "0.9", "0.6")};
  AddOpening("AW", 8, 4.0f, 2.7f);
  Line(3, 1, 3, 9, 3);
  const TSlitSplit split = SplitSlitLine(m, v);
  EXPECT_EQ(split.Cuts, 1);
  PlaceSlit(m, v, kSpec, nullptr);
  ASSERT_EQ(slits().size(), 2u);
  // 3.55 - 1 = 2.55 and 9 - 4.45 = 4.55.
  EXPECT_NEAR(slits()[0].SlitLength, 2.55f, 1e-5);
  EXPECT_EQ(slits()[0].SlitLengthText, "2.550");
  EXPECT_NEAR(slits()[0].SlitEndX, 3.55f, 1e-5);
  EXPECT_NEAR(slits()[1].SlitStartX, 4.45f, 1e-5);
  EXPECT_EQ(slits()[1].SlitLengthText, "4.550");
  EXPECT_EQ(slits()[1].SlitEndX, 9.0f);
  // Labels: half of each piece's extent along the wall: 1.275 and 2.275.
  EXPECT_NEAR(slits()[0].SlitPlanX, 11.275f, 1e-4);
  EXPECT_NEAR(slits()[1].SlitPlanX, 12.275f, 1e-4);
}

TEST_F(WallMouse, AnOpeningWhoseNameCarriesATrailingGirderNameStillCuts) {
  // "AW-G1" with code 308: three trailing characters, position 8.
  m.Data.FixSizeList = {BuiltSize("AW", "1", "0.9", "0.6")};
  AddOpening("AW-G1", 308, 4.0f, 2.7f);
  Line(3, 1, 3, 9, 3);
  EXPECT_EQ(SplitSlitLine(m, v).Cuts, 1);
  // An opening of another wall does not cut.
  m.Data.FloorFixes[1][0].MemberIndex = 0;
  EXPECT_EQ(SplitSlitLine(m, v).Cuts, 0);
}

TEST_F(WallMouse, ASlitAtAnOpeningsSideRunsFromOutlineToOutlineLessTheOpening) {
  // A 1 x 1 opening in the middle (code 5) at (5, 1.5): its left side x = 4.5
  // from level 1 to 2. Stretched, the slit runs from the bottom (4.5, 0) to
  // the top (4.5, 3), less 1 ... 2.
  m.Data.FixSizeList = {BuiltSize("SQ", "1", "1", "1")};
  AddOpening("SQ", 5, 5.0f, 1.5f);
  Line(4, 4.5f, 2, 4.5f, 1);
  const TSlitSplit split = SplitSlitLine(m, v);
  EXPECT_EQ(split.Line.y1, 0.0f);
  EXPECT_EQ(split.Line.y2, 3.0f);
  ASSERT_EQ(split.Pieces.size(), 2u);
  EXPECT_EQ(split.Pieces[0].y1, 0.0f);
  EXPECT_EQ(split.Pieces[0].y2, 1.0f);
  EXPECT_EQ(split.Pieces[1].y1, 2.0f);
  EXPECT_EQ(split.Pieces[1].y2, 3.0f);
  PlaceSlit(m, v, kSpec, nullptr);
  ASSERT_EQ(slits().size(), 2u);
  EXPECT_EQ(slits()[0].SlitLengthText, "1.000");
  EXPECT_EQ(slits()[1].SlitLengthText, "1.000");
  // Label of a vertical piece: its middle X less the wall's start, 3.5 m.
  EXPECT_FLOAT_EQ(slits()[0].SlitPlanX, 13.5f);
}

TEST_F(WallMouse, ASlitCrossingOneAlreadyOnTheWallIsSplitThere) {
  slits().push_back(Slit(6, 5, 3, 5, 0, "3.000"));
  Line(3, 1, 3, 9, 3);
  PlaceSlit(m, v, kSpec, nullptr);
  ASSERT_EQ(slits().size(), 3u);
  // 1 ... 5 and 5 ... 9, each 4 m.
  EXPECT_EQ(slits()[1].SlitEndX, 5.0f);
  EXPECT_EQ(slits()[2].SlitStartX, 5.0f);
  EXPECT_EQ(slits()[1].SlitLengthText, "4.000");
  EXPECT_EQ(slits()[2].SlitLengthText, "4.000");
  // A slit of another wall does not split it.
  slits().clear();
  slits().push_back(Slit(6, 5, 3, 5, 0, "3.000"));
  slits()[0].SlitMemberIndex = 0;
  EXPECT_EQ(SplitSlitLine(m, v).Cuts, 0);
}

TEST_F(WallMouse, TheSameSlitPlacedTwiceLeavesOneSet) {
  m.Data.FixSizeList = {BuiltSize("AW", "1", "0.9", "0.6")};
  AddOpening("AW", 8, 4.0f, 2.7f);
  Line(3, 1, 3, 9, 3);
  PlaceSlit(m, v, kSpec, nullptr);
  PlaceSlit(m, v, kSpec, nullptr);
  EXPECT_EQ(slits().size(), 2u);
}

TEST_F(WallMouse, PiecesShorterThanAMillimetreAreRemovedWithEveryZeroRecordOfTheFloor) {
  // Two windows side by side against the top: 2.5 ... 3.5 and 3.5 ... 4.5.
  // The piece between them runs from 3.5 to 3.5.
  m.Data.FixSizeList = {BuiltSize("A1", "1", "1", "0.6")};
  AddOpening("A1", 8, 3.0f, 2.7f);
  AddOpening("A1", 8, 4.0f, 2.7f);
  // Records already on the floor: one of 0.000 on another wall (removed too),
  // one of 0.0004 (removed), one of 0.001 (kept), one "w" (a width, kept).
  slits().push_back(Slit(1, 0, 0, 0, 0, "0.000"));
  slits().back().SlitMemberIndex = 0;
  slits().push_back(Slit(1, 0, 0, 0, 0, "0.0004"));
  slits().back().SlitMemberIndex = 0;
  slits().push_back(Slit(1, 0, 0, 0, 0, "0.001"));
  slits().back().SlitMemberIndex = 0;
  slits().push_back(Slit(1, 0, 0, 0, 0, "w"));
  slits().back().SlitMemberIndex = 0;
  Line(3, 1, 3, 9, 3);
  EXPECT_EQ(SplitSlitLine(m, v).Pieces.size(), 3u);
  PlaceSlit(m, v, kSpec, nullptr);
  ASSERT_EQ(slits().size(), 4u);
  EXPECT_EQ(slits()[0].SlitLengthText, "0.001");
  EXPECT_EQ(slits()[1].SlitLengthText, "w");
  EXPECT_EQ(slits()[2].SlitLengthText, "1.500");  // 1 ... 2.5
  EXPECT_EQ(slits()[3].SlitLengthText, "4.500");  // 4.5 ... 9
}

TEST_F(WallMouse, AFullWidthOpeningCutsByItsOwnWallNotByTheWidthAnotherWallLeftInItsSize) {
  // A full-width size (9999) whose outline the last preview sized for a
  // 2 m wall (-1 ... 1). Placed against the top of W1 (code 12, centre 5):
  // on W1 it spans 1 ... 9, so its left corners (1, 3) and (1, 2.4) lie on
  // the slit at the wall's left end.
  TFixSizeRec wide = BuiltSize("FW", "1", "9999", "0.6");
  const float stale[4] = {-1, -1, 1, 1};
  std::copy(stale, stale + 4, wide.OutlineX);
  m.Data.FixSizeList = {wide};
  AddOpening("FW", 12, 5.0f, 2.7f);
  Line(0, 1, 3, 1, 0);
  const TSlitSplit split = SplitSlitLine(m, v);
  EXPECT_EQ(split.Cuts, 1);
  PlaceSlit(m, v, kSpec, nullptr);
  // 3 ... 3 (zero, removed) and 2.4 ... 0.
  ASSERT_EQ(slits().size(), 1u);
  EXPECT_NEAR(slits()[0].SlitStartY, 2.4f, 1e-5);
  EXPECT_EQ(slits()[0].SlitLengthText, "2.400");
}

TEST_F(WallMouse, OverlappingOpeningsLeaveNoPieceRunningBackOverThem) {
  // Two windows at the wall's left end overlapping along its edge: 0 ... 2.1
  // and 0 ... 1.2 high (codes 1), placed in either order. The left edge from
  // the top (1, 3) down: 3 ... 2.1 is the one piece; below 2.1 both openings
  // cover the edge, whichever of them the list holds first.
  for (const bool tallFirst : {true, false}) {
    SCOPED_TRACE(tallFirst ? "tall first" : "low first");
    m.Data.FixSizeList = {BuiltSize("TALL", "1", "0.9", "2.1"), BuiltSize("LOW", "1", "2", "1.2")};
    m.Data.FloorFixes[1].clear();
    slits().clear();
    if (tallFirst) AddOpening("TALL", 1, 1.45f, 1.05f);
    AddOpening("LOW", 1, 2.0f, 0.6f);
    if (!tallFirst) AddOpening("TALL", 1, 1.45f, 1.05f);
    Line(0, 1, 3, 1, 0);
    const TSlitSplit split = SplitSlitLine(m, v);
    EXPECT_EQ(split.Cuts, 2);
    for (const SegmentRec& p : split.Pieces) EXPECT_GE(p.y1, p.y2) << "each piece runs down the edge";
    PlaceSlit(m, v, kSpec, nullptr);
    ASSERT_EQ(slits().size(), 1u);
    EXPECT_EQ(slits()[0].SlitStartY, 3.0f);
    EXPECT_NEAR(slits()[0].SlitEndY, 2.1f, 1e-5);
    EXPECT_EQ(slits()[0].SlitLengthText, "0.900");
  }
}

TEST_F(WallMouse, ManyOpeningsCutOneSlitWithoutALimit) {
  // 120 windows of 0.05 m against the top, every 0.06 m from 1.03: 121 pieces.
  m.Data.FixSizeList = {BuiltSize("N", "1", "0.05", "0.6")};
  for (int i = 0; i < 120; ++i) AddOpening("N", 8, 1.05f + 0.06f * static_cast<float>(i), 2.7f);
  Line(3, 1, 3, 9, 3);
  const TSlitSplit split = SplitSlitLine(m, v);
  EXPECT_EQ(split.Cuts, 120);
  EXPECT_EQ(split.Pieces.size(), 121u);
}

}  // namespace
}  // namespace vorn::test
