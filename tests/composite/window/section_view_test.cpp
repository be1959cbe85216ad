// The vertical section and wall elevation: scale and origin by mode, the
// parts in their passes, active and inactive parts, openings and slits on
// walls, and the messages of bad indexes.

#include <filesystem>

#include <gtest/gtest.h>

#include "composite/window/edit/opening_placement.h"
#include "composite/window/section_parts.h"
#include "composite/window/views/section_view.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Two floors with floor 1 current. Tests either let CrossSectionBestRatio work out scale and
// origin or set SectionPixPerMm by hand, then draw on the recording canvas and check the logged
// calls, or read back fields that drawing changed in the model and view state.
class SectionView : public ::testing::Test {
 protected:
  SectionView() {
    m.FloorCount = 2;
    m.CurFloor = 1;
    m.Resize();
    // Assigned whole after Resize, so these heights hold whatever Resize leaves in the list.
    m.StoryHeight = {0, 0, 3.5f};
  }
  std::int32_t Part(std::int32_t floor, std::int32_t kind, float x0, float y0, float x1, float y1,
                    std::int32_t colour = 0, const char* name = "P", std::int32_t code = 0) {
    return AddSectionBox(m, floor, kind, x0, y0, x1, y1, colour, name, code);
  }
  // The reference points into a vector that a later Part() on the same floor may reallocate, so
  // fetch it anew for each use instead of keeping it.
  TSectionPartRec& part(std::int32_t floor, std::int32_t i) {
    return m.SectionMembers[static_cast<std::size_t>(floor)][static_cast<std::size_t>(i)];
  }
  TComplexModel m;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
};

TEST_F(SectionView, TheScaleFitsTheFloorsPartsIntoTheBox) {
  m.EditMode = kComplexModeSlit;
  v.RadioGroup1Index = 0;
  Part(1, kSectionWall, 0, 3.0f, 8, 6.5f);
  // If it counted, the range would be 50 m each way and the scale would drop to 200 / 50000 =
  // 0.004.
  Part(1, 4, -20, -20, 30, 30);                          // a slab part never counts
  Part(1, kSectionSupport, 20, 0, 21, 9, 0, "Dummy");    // nor a node mark
  CrossSectionBestRatio(m, v, 880, 260);
  // sx = 800 / 8000 = 0.1, sy = 200 / 3500 = 0.05714: the smaller.
  EXPECT_NEAR(v.SectionPixPerMm, 200.0 / 3500.0, 1e-7);
  // 440 - Round(4 x 57.143 = 228.57) = 211; 130 + Round(4.75 x 57.143 = 271.43) = 401.
  EXPECT_EQ(v.SectionOriginX, 211);
  // Rows grow downwards, so level 0 lies below the box's middle. Check: level 6.5 falls on 401 -
  // 371 = row 30 and level 3.0 on 401 - 171 = row 230, which leaves 30 rows free above and below.
  EXPECT_EQ(v.SectionOriginY, 401);
}

TEST_F(SectionView, ModeOneTakesTheYellowPartsWidenedAndThePickedGirdersHeight) {
  m.EditMode = kComplexModeMashi;
  // Counting this part would start the width at 0, making W = 8 and the scale 0.1.
  Part(1, kSectionSupport, 0, 0, 1, 6.5f);                        // not yellow: no width
  m.CurSectionPart = Part(1, kSectionGirder, 2, 5.0f, 6, 5.6f, kMarkPicked);
  CrossSectionBestRatio(m, v, 880, 260);
  // Width 2 ... 6 widened by 1 m each side: W = 6; H = 0.6 of the girder.
  // sx = 800 / 6000 = 0.1333 < sy = 200 / 600.
  EXPECT_NEAR(v.SectionPixPerMm, 800.0 / 6000.0, 1e-7);
  // 440 - Round((3 + 1) x 133.33 = 533.3) = -93; 130 + Round((0.3 + 5) x 133.33 = 706.7) = 837.
  EXPECT_EQ(v.SectionOriginX, -93);
  // The picked girder is centred: its middle level 5.3 falls on 837 - 707 = row 130, half of the
  // 260 rows.
  EXPECT_EQ(v.SectionOriginY, 837);
}

// Nine calls each meet one bad index and add one message, so the expected list below is in call
// order. Moving or adding a call changes that list.
TEST_F(SectionView, BadIndexesNoteTheirMessageAndLeaveTheScale) {
  m.EditMode = kComplexModeMashi;
  v.SectionPixPerMm = 0.5f;
  // The part list is still empty, so index 3 is out of range before any point is read.
  m.CurSectionPart = 3;
  CrossSectionBestRatio(m, v, 880, 260);
  EXPECT_EQ(v.SectionPixPerMm, 0.5f);
  const std::int32_t p = Part(1, kSectionGirder, 0, 0, 1, 1, kMarkPicked);
  m.CurSectionPart = p;
  // The box has only points 0 ... 3, so the walk to 99 runs off the list. The girder is both
  // current and yellow, yet the old scale has to survive.
  part(1, p).EndPoint = 99;
  CrossSectionBestRatio(m, v, 880, 260);
  EXPECT_EQ(v.SectionPixPerMm, 0.5f);
  m.EditMode = kComplexModeSlit;
  CrossSectionBestRatio(m, v, 880, 260);
  DrawSectionPart(c, m, v, 1, 5);
  // EndPoint is still 99 here, so the range is not empty and it is the start itself that is
  // reported.
  part(1, p).FirstPoint = 50;
  DrawSectionPart(c, m, v, 1, p);
  // Points 2 and 3 exist and 4 does not: the walk begins well and fails on the way, unlike the bad
  // start above.
  part(1, p).FirstPoint = 2;
  part(1, p).EndPoint = 9;
  DrawSectionPart(c, m, v, 1, p);
  // The size list is still empty, so the size index fails although the part index is good.
  DrawSetFixtureV(c, m, v, 1, p, 4);
  // A width of 9999 makes the drawing read the wall part's points, which is how the bad part index
  // and then the bad point index come to light.
  m.Data.FixSizeList = {BuiltSize("SW", "1", "9999", "2.0")};  // as wide as its wall part
  DrawSetFixtureV(c, m, v, 1, 6, 0);
  DrawSetFixtureV(c, m, v, 1, p, 0);
  EXPECT_EQ(v.PaintMessages,
            (std::vector<std::string>{"CrossSectionBestRatio/vmemnum", "CrossSectionBestRatio/j",
                                      "CrossSectionBestRatio/j.stnum", "DrawUniPartV/objpt",
                                      "DrawUniPartV/vertpt/stnum", "DrawUniPartV/vertpt/j", "DrawSetFixtureV/fx",
                                      "DrawSetFixtureV/objpt", "DrawSetFixtureV/j"}));
  // The part with points 2 ... 3 gathered before the bad index still shows its outline.
  EXPECT_FALSE(c.CallsNamed("Polyline").empty());
}

// An empty range sets the scale to 0 without a message. Drawing at that scale must still work,
// with no filled part and no line other than the dotted ones.
TEST_F(SectionView, NothingInRangeLeavesScaleZeroAndOnlyTheBackgroundLines) {
  m.EditMode = kComplexModeOpening;
  v.RadioGroup1Index = 0;  // only yellow walls count, and there is none
  Part(1, kSectionWall, 0, 0, 5, 3);
  CrossSectionBestRatio(m, v, 880, 260);
  EXPECT_EQ(v.SectionPixPerMm, 0.0f);
  DrawSectionMembersV(c, m, v);
  EXPECT_TRUE(c.CallsNamed("Polygon").empty());
  for (const auto& call : c.CallsNamed("LineTo")) EXPECT_EQ(call.Pen.Style, gfx::psDot);
}

TEST_F(SectionView, AnInactivePartIsAWhiteOutlineAndAnActiveWallIsFilledAndMarked) {
  m.EditMode = kComplexModeOpening;
  v.RadioGroup1Index = 1;
  v.SectionPixPerMm = 0.05f;
  const std::int32_t wall = Part(1, kSectionWall, 0, 0, 5, 3);
  const std::int32_t column = Part(1, kSectionSupport, 5, 0, 5.5f, 3);
  DrawSectionPart(c, m, v, 1, column);
  EXPECT_TRUE(c.CallsNamed("Polygon").empty());
  ASSERT_EQ(c.CallsNamed("Polyline").size(), 1u);
  EXPECT_EQ(c.CallsNamed("Polyline")[0].Pen.Color, gfx::clWhite);
  c.Clear();
  DrawSectionPart(c, m, v, 1, wall);
  // Drawing is not read-only: it writes the active colour into the part's record, which began with
  // colour 0.
  EXPECT_EQ(part(1, wall).Colour, kMarkWorkedOn) << "kept in the record";
  ASSERT_EQ(c.CallsNamed("Polygon").size(), 2u);
  EXPECT_EQ(c.CallsNamed("Polygon")[0].Brush.Color, kMarkWorkedOn);
  EXPECT_EQ(c.CallsNamed("Polyline")[0].Pen.Color, gfx::clBlack);
  // A wall of another floor stays inactive.
  const std::int32_t upper = Part(2, kSectionWall, 0, 3.5f, 5, 6.5f);
  c.Clear();
  DrawSectionPart(c, m, v, 2, upper);
  EXPECT_TRUE(c.CallsNamed("Polygon").empty());
}

// The parts are added in the reverse of their expected drawing order, so a walk that simply
// followed the list would fail.
TEST_F(SectionView, TheWalkDrawsCrossedPartsFirstThenGirdersAndOnlyTheFloorsInView) {
  m.EditMode = kComplexModeNone;
  v.N8Checked = true;
  v.SectionPixPerMm = 0.05f;
  Part(1, kSectionSupport, 0, 0, 1, 1);                                  // drawn third
  Part(1, kSectionGirder, 1, 0, 2, 1);                                   // second
  Part(1, kSectionGirder, 2, 0, 3, 1, 0, "X", kSectionCrossGirder);      // first
  Part(2, kSectionSupport, 0, 4, 1, 5);
  m.ViewFloor = 2;
  v.SectionPartIndex = 0;
  DrawSectionMembersV(c, m, v);
  const auto lines = c.CallsNamed("Polyline");
  ASSERT_EQ(lines.size(), 4u) << "floor 1 and the floor above it";
  // AddSectionBox stores the top left corner first, so the first argument of a Polyline is the
  // part's left column. The three parts of floor 1 start at x = 0, 1 and 2, which tells them
  // apart.
  const auto left = [](const gfx::TCanvasCall& call) { return call.Args[0]; };
  const TPlanTransform t = v.Section();
  EXPECT_EQ(left(lines[0]), t.ToPixelX(2));
  EXPECT_EQ(left(lines[1]), t.ToPixelX(1));
  EXPECT_EQ(left(lines[2]), t.ToPixelX(0));
  EXPECT_EQ(m.ViewFloor, 2) << "the picked part's fields stay";
  EXPECT_EQ(v.SectionPartIndex, 0);
  // On the top floor without all floors only that floor.
  m.CurFloor = 2;
  c.Clear();
  DrawSectionMembersV(c, m, v);
  EXPECT_EQ(c.CallsNamed("Polyline").size(), 1u);
  // With the flag set, floor 1's three parts come back beside the one of floor 2, though floor 2
  // is current.
  m.SectionAllFloors = 1;
  c.Clear();
  DrawSectionMembersV(c, m, v);
  EXPECT_EQ(c.CallsNamed("Polyline").size(), 4u);
}

// `x` and `level` give the middle of the opening in the elevation. Row 7 and Seg 0 repeat the line
// and segment of AddSectionBox, which ties the opening to the test's wall.
TFixAllRec Fix(const char* name, std::int32_t code, float x, float level) {
  TFixAllRec f{};
  f.Name = name;
  f.PosCode = code;
  f.ResetValue = x;
  f.Value32 = level;
  f.Row = 7;
  f.Seg = 0;
  return f;
}

TEST_F(SectionView, OpeningsOnAWallAreLookedUpCutOutAndNamedOnTheCurrentFloorInModeTwo) {
  m.EditMode = kComplexModeOpening;
  v.RadioGroup1Index = 1;
  v.SectionPixPerMm = 0.05f;
  v.SectionBoxHeight = 260;
  m.Data.FixSizeList = {BuiltSize("AW1", "1", "0.9", "2.1"), BuiltSize("CR1", "15", "0.6", ""),
                        BuiltSize("AR1", "14", "1.2", "2.0", "0.3")};
  const std::int32_t wall = Part(1, kSectionWall, 0, 0, 8, 3);
  // "AW1xx" with code 205 is looked up as "AW1".
  m.Data.FloorFixes[1] = {Fix("AW1xx", 205, 2, 1.5f)};
  DrawSectionPart(c, m, v, 1, wall);
  EXPECT_EQ(c.CallsNamed("Polygon").size(), 4u) << "the wall's two triangles and the opening's two";
  // Polygons 0 and 1 are the wall. The opening is cut out by painting the background colour over
  // them, so it has to come after the wall.
  EXPECT_EQ(c.CallsNamed("Polygon")[2].Brush.Color, kComplexBackColour);
  ASSERT_EQ(c.CallsNamed("TextOut").size(), 1u);
  EXPECT_EQ(c.CallsNamed("TextOut")[0].Text, "AW1");
  // Row 246 is 14 rows above the bottom of the box height of 260 set above.
  EXPECT_EQ(c.CallsNamed("TextOut")[0].Args[1], 246);

  // A circle is its filled disc only; an arched head three edges and its arc.
  m.Data.FloorFixes[1] = {Fix("CR1", 5, 2, 1.5f)};
  c.Clear();
  DrawSectionPart(c, m, v, 1, wall);
  EXPECT_EQ(c.CallsNamed("Pie").size(), 1u);
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 0u);
  m.Data.FloorFixes[1] = {Fix("AR1", 5, 2, 1.5f)};
  c.Clear();
  DrawSectionPart(c, m, v, 1, wall);
  EXPECT_EQ(c.CallsNamed("Pie").size(), 1u);
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 3u);

  // On another floor no name.
  m.CurFloor = 2;
  c.Clear();
  DrawSectionPart(c, m, v, 1, wall);
  EXPECT_TRUE(c.CallsNamed("TextOut").empty());
}

// ResetValue holds the opening's elevation x and 9999 marks it as lost. The attach point kept from
// placing is enough to find it again: 3 m from node 0 on a wall part that starts at x = 0 gives
// 3.0.
TEST_F(SectionView, AnOpeningWhoseElevationXWasResetIsPutBackByItsPlanDistance) {
  m.EditMode = kComplexModeOpening;
  v.RadioGroup1Index = 1;
  v.SectionPixPerMm = 0.05f;
  m.Data.FixSizeList = {BuiltSize("AW1", "1", "0.9", "2.1")};
  const std::int32_t wall = Part(1, kSectionWall, 0, 0, 8, 3);
  // Its plan wall W1 on line 7 from node 0 (0, 0) to node 1 (8, 0), 0.2 m thick.
  TComplexGXRec n0{}, n1{};
  n1.X = 8;
  m.NodesOf(1) = {n0, n1};
  TComplexGLRec line{};
  line.Row = 7;
  line.StColumn = 0;
  line.EdColumn = 1;
  m.SegmentsOf(1) = {line};
  TComplexRec w1{};
  w1.Part = kSectionWall;
  // Name and line are those the section part carries, "P" and 7.
  w1.Name = "P";
  w1.Index = 7;
  w1.SegCount = 1;
  w1.ColourMark = kMarkPicked;
  w1.EndPoint = 4;
  m.MembersOf(1) = {w1};
  for (const auto& [x, y] : {std::pair{0.0f, -0.1f}, std::pair{8.0f, -0.1f}, std::pair{8.0f, 0.1f}, std::pair{0.0f, 0.1f}}) {
    TComplexPtRec pt{};
    pt.Corner = 1;
    pt.X = x;
    pt.Y = y;
    m.PointsOf(1).push_back(pt);
  }
  // Placed 3 m along the wall (code 5: at its plan distance), on the middle of its thickness.
  TFixAllRec work = Fix("AW1", 5, 3.0f, 1.5f);
  ASSERT_EQ(PlaceOpening(m, v, 1, work, 0.0f, nullptr), 1);
  TFixAllRec& placed = m.Data.FloorFixes[1].back();
  EXPECT_NEAR(placed.AttachX, 3.0f, 1e-5);
  EXPECT_NEAR(placed.AttachY, 0.0f, 1e-5);
  placed.ResetValue = 9999.0f;  // as a floor copy saves it
  DrawSectionPart(c, m, v, 1, wall);
  EXPECT_NEAR(m.Data.FloorFixes[1].back().ResetValue, 3.0f, 1e-5);
  // HalfWidth holds the middle x of the opening last drawn, not half a width. The size record is
  // shared by the openings that use it, so its value is good only for the current draw.
  EXPECT_NEAR(m.Data.FixSizeList[0].HalfWidth, 3.0f, 1e-5) << "drawn at its elevation X";
}

TEST_F(SectionView, AFullWidthOpeningSpansItsWallPart) {
  m.EditMode = kComplexModeOpening;
  v.SectionPixPerMm = 0.05f;
  v.SectionOriginX = 100;
  m.Data.FixSizeList = {BuiltSize("SW", "1", "9999", "2.0")};
  const std::int32_t wall = Part(1, kSectionWall, 1, 0, 7, 3);
  // DrawSetFixtureV is called directly here, so the middle that DrawSectionPart would have set
  // must be given by hand: (1 + 7) / 2 = 4 and (0 + 3) / 2 = 1.5.
  m.Data.FixSizeList[0].HalfWidth = 4;  // placed at the wall's middle
  m.Data.FixSizeList[0].HalfHeight = 1.5f;
  DrawSetFixtureV(c, m, v, 1, wall, 0);
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 4u);
  // Half the box width, 3 m, each side of x = 4: columns 100 + 50 ... 100 + 350.
  int lo = 9999, hi = -9999;
  for (const auto& l : lines) {
    lo = std::min(lo, l.Args[0]);
    hi = std::max(hi, l.Args[0]);
  }
  EXPECT_EQ(lo, 150);
  EXPECT_EQ(hi, 450);
}

TEST_F(SectionView, SlitsOfAWallAreDrawnInModeThree) {
  m.EditMode = kComplexModeSlit;
  v.RadioGroup1Index = 0;
  v.SectionPixPerMm = 0.05f;
  const std::int32_t wall = Part(1, kSectionWall, 0, 0, 8, 3);
  TRegSlitRec s{};
  s.SlitLineIndex = 7;
  s.SlitFirstSegment = 0;
  s.SlitPosition = 1;
  s.SlitStartX = 0;
  s.SlitEndX = 8;
  TRegSlitRec other = s;
  other.SlitLineIndex = 8;
  m.Data.FloorSlits[1] = {s, other};
  DrawSectionPart(c, m, v, 1, wall);
  std::size_t green = 0;
  for (const auto& l : c.CallsNamed("LineTo")) green += l.Pen.Color == gfx::clGreen;
  EXPECT_EQ(green, 3u);
  EXPECT_EQ(v.SlitPosCode, 1);
}

TEST_F(SectionView, PictureOfAWallElevationWithOpeningsAndSlits) {
  constexpr int W = 880, H = 260;
  m.EditMode = kComplexModeSlit;
  v.RadioGroup1Index = 0;
  m.Data.FixSizeList = {BuiltSize("AW1", "1", "0.9", "2.1"), BuiltSize("CR1", "15", "0.3", ""),
                        BuiltSize("AR1", "14", "1.2", "2.0", "0.3")};
  // Crossed girders are drawn in the first pass, so G1 ends up behind the wall although it is
  // added last.
  Part(1, kSectionSupport, -0.6f, 0, 0, 3.5f);
  Part(1, kSectionWall, 0, 0.3f, 8, 3.5f);
  Part(1, kSectionSupport, 8, 0, 8.6f, 3.5f);
  Part(1, kSectionGirder, -0.6f, 2.8f, 8.6f, 3.5f, 0, "G1", kSectionCrossGirder);
  m.Data.FloorFixes[1] = {Fix("AW1", 5, 1.5f, 1.4f), Fix("CR1", 5, 4, 2), Fix("AR1", 5, 6.2f, 1.4f)};
  TRegSlitRec s{};
  s.SlitLineIndex = 7;
  s.SlitPosition = 0;  // along the wall's left edge
  s.SlitStartY = 0.3f;
  s.SlitEndY = 2.8f;
  TRegSlitRec top = s;
  top.SlitPosition = 3;  // under the girder
  // Equal start and end levels make this slit horizontal, from x = 0 to 8, while the first one
  // keeps x = 0 and runs upwards from 0.3 to 2.8.
  top.SlitStartY = top.SlitEndY = 2.8f;
  top.SlitEndX = 8;
  m.Data.FloorSlits[1] = {s, top};
  // Must come before the drawing and before v.Section() below, since both use the scale and origin
  // it stores.
  CrossSectionBestRatio(m, v, W, H);
  gfx::TBitmap box(W, H);
  box.Canvas().Brush.Color = kComplexBackColour;
  box.Canvas().FillRect(gfx::Rect(0, 0, W, H));
  DrawSectionMembersV(box.Canvas(), m, v);
  EXPECT_TRUE(v.PaintMessages.empty());
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  // An unset or empty variable falls back to the current directory.
  const std::string folder = dir && *dir ? std::string(dir) : std::filesystem::current_path().string();
  ASSERT_TRUE(box.SaveToPng(folder + "/composite_wall_elevation.png"));
  // The circle's middle shows the background, cut out of the pale wall.
  const TPlanTransform t = v.Section();
  EXPECT_EQ(box.Pixel(t.ToPixelX(4), t.ToPixelY(2)), kComplexBackColour);
  // A spot of plain wall: above its bottom edge at 0.3, below the girder at 2.8, and right of AW1,
  // which ends at 1.5 + 0.45 = 1.95.
  EXPECT_EQ(box.Pixel(t.ToPixelX(3), t.ToPixelY(0.5f)), kMarkWorkedOn);
}

}  // namespace
}  // namespace vorn::test
