// The height of a wall from the girders on its line and under it.

#include "calc/members/wall/wall_height.h"
#include "../girder/girder_fixture.h"

namespace vorn::test {
namespace {

class WallHeightTest : public GirderTest {
 protected:
  // Call it after Load() and before setting a case's own values: the wall work is replaced whole,
  // so anything entered earlier is lost. LineWork() is not reset here.
  void Wall(int floor, const char* line, const char* lower) {
    ws->CalcFloor = floor;
    TWallWork& w = WallWork();
    w = TWallWork{};
    w.LineGirderName = line;
    w.LowerGirderName = lower;
    // A level left at 9999 counts as not entered; a case overwrites just the ones it needs.
    w.WallTopSt = w.WallTopEd = w.LowerTopSt = w.LowerTopEd = 9999.0f;
    w.LineBeamTopSt = w.LineBeamTopEd = 9999.0f;
    GirderWork().EndBottomSt = GirderWork().EndBottomEd = 9999.0f;
  }
};

TEST_F(WallHeightTest, StoryLessTheGirderAbove) {
  Load();
  Bukken.KaiDaka[2] = 3.6f;
  Wall(2, "G1", "FG1");
  WallWork().TaperText = "H/2";
  GirderWork().EndBottomSt = 2.0f;
  WallHeight_Calc();
  // Story 3.6 less G1's depth 0.6; the taper text H/2 then gives 3.0 / 2 = 1.5.
  EXPECT_NEAR(ws->WallHeight, 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(LineWork().LineGirderDepth, 0.6f);
  EXPECT_EQ(WallWork().LineGirderFormKind, 1);
  EXPECT_FLOAT_EQ(WallWork().LowerGirderLevel, 0.0f);
  EXPECT_FLOAT_EQ(WallWork().EndOverSt, 2.0f);  // alongside the end member up to its bottom
  // With no bottom level at this end, the overlap runs the full wall height.
  EXPECT_NEAR(WallWork().EndOverEd, 3.0f, 1e-6);
  EXPECT_NEAR(WallWork().TaperHeight, 1.5f, 1e-6);
}

TEST_F(WallHeightTest, EnteredTopsGiveTheHeight) {
  Load();
  Wall(2, "G1", "FG1");
  WallWork().WallTopSt = 2.8f;
  WallWork().WallTopEd = 3.2f;
  WallWork().WallTopGivenSt = WallWork().WallTopGivenEd = 1;
  WallHeight_Calc();
  // The mean of the two entered tops, (2.8 + 3.2) / 2.
  EXPECT_NEAR(ws->WallHeight, 3.0f, 1e-6);
  EXPECT_NEAR(LineWork().UpperGirderLevel, 3.0f, 1e-6);
}

TEST_F(WallHeightTest, FoundationWallWithoutTopsOnFloorOneHasNoHeight) {
  Load();
  Wall(1, "FG1", "");
  WallWork().IsFoundationWall = 1;
  WallHeight_Calc();
  EXPECT_FLOAT_EQ(ws->WallHeight, 0.0f);
  // The girder's depth is still looked up although the height is zero.
  EXPECT_FLOAT_EQ(LineWork().LineGirderDepth, 1.2f);
}

TEST_F(WallHeightTest, UnlistedGirderDoesNotKeepThePreviousWallsValues) {
  Load();
  Bukken.KaiDaka[2] = 3.6f;
  Wall(2, "G1", "FG1");
  WallHeight_Calc();
  ASSERT_FLOAT_EQ(LineWork().LineGirderDepth, 0.6f);
  // The first wall's depth 0.6 is still in LineWork() here, so the calculation itself must clear
  // it when G9 is not found.
  Wall(2, "G9", "FG1");
  WallWork().LowerTopSt = WallWork().LowerTopEd = -0.5f;
  WallHeight_Calc();
  EXPECT_FLOAT_EQ(LineWork().LineGirderDepth, 0.0f);
  EXPECT_EQ(WallWork().LineGirderFormKind, 100);
  EXPECT_NEAR(ws->WallHeight, 4.1f, 1e-6);  // 3.6 less the lower girder's level -0.5
}

}  // namespace
}  // namespace vorn::test
