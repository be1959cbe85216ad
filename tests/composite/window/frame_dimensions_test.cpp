// Dimension chains and girder labels of a new formwork frame, the
// frame-stage view, and a picture of a traced room on the plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "composite/complex_project.h"
#include "composite/window/edit/frame_dimensions.h"
#include "composite/window/edit/frame_girders.h"
#include "composite/window/edit/frame_trace.h"
#include "composite/window/views/frame_stages.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "frame_fixture.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

constexpr TEdgeKinds kWalls = {1, 0, 0, 0, 5};

struct Dim {
  std::int32_t side;
  float length;
  float p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y;
};

class FrameDimensions : public ::testing::Test {
 protected:
  FrameDimensions() : floors(m) { m.Host = &host; }

  // The pick of a room: trace, its girders and the inner trace round the
  // first free girder edge, as the frame pick runs them.
  void PickRoom(float x, float y) {
    ASSERT_EQ(TraceFrameFrom(m, v, kFrameTracePerimeter, NearestMemberEdge(m, kWalls, x, y)), TTraceResult::New);
    m.Frames.FrameList.back().Interior = IsInteriorFrame(m) ? 1 : 0;
    if (m.Frames.FrameList.back().Interior) AddInnerGirders(m);
    const TFrameRec& f = m.Frames.FrameList.back();
    for (std::int32_t i = f.FirstSeg; i < f.EndSeg; ++i) {
      const TFrameSegRec& s = m.Frames.FrameSegList[static_cast<std::size_t>(i)];
      if (s.Trace < 1 || s.State != 0) continue;
      // The girder's edge along this segment.
      const TComplexRec& g = m.MembersOf(m.CurFloor)[static_cast<std::size_t>(s.Member)];
      for (std::int32_t j = g.FirstPoint; j < g.EndPoint; ++j) {
        const TComplexPtRec& p = m.PointsOf(m.CurFloor)[static_cast<std::size_t>(j)];
        if (p.X == s.StartX && p.Y == s.StartY) {
          TraceFrameFrom(m, v, kFrameTraceInner, TMemberEdge{true, s.Member, j - g.FirstPoint});
          return;
        }
      }
    }
  }
  static void ExpectDims(const std::vector<TFrameDimRec>& got, const std::vector<Dim>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      const TFrameDimRec& d = got[i];
      const Dim& w = want[i];
      EXPECT_EQ(d.Side, w.side) << i;
      EXPECT_EQ(d.Kind, 51) << i;
      EXPECT_NEAR(d.Length, w.length, 1e-4) << i;
      const float g[8] = {d.P1X, d.P1Y, d.P2X, d.P2Y, d.P3X, d.P3Y, d.P4X, d.P4Y};
      const float e[8] = {w.p1x, w.p1y, w.p2x, w.p2y, w.p3x, w.p3y, w.p4x, w.p4y};
      for (int k = 0; k < 8; ++k) EXPECT_NEAR(g[k], e[k], 1e-4) << i << " value " << k;
    }
  }

  TComplexModel m;
  TComplexViewState v;
  ScriptedHost host;
  FrameFloors floors;
};

TEST_F(FrameDimensions, ASixByFourRoomIsDimensionedOnceOnEverySide) {
  PickRoom(3, 1);
  BuildFrameDimensions(m);
  const TFrameRec& f = m.Frames.FrameList[0];
  EXPECT_EQ(f.EndSeg, 22);  // the dimensions leave the segments as they were
  // W = 6: extension lines from W/20 = 0.3 to W/5 = 1.2 outside the room.
  // Every corner sends its lines both ways along the sides through it; the
  // inward ones end on the rectangles where the outward ones of the corner
  // opposite do, so 8 lines remain, two on each side: one overall
  // dimension per side at 1.2, counter-clockwise from the bottom.
  EXPECT_EQ(m.Frames.DimExtList.size(), 8u);
  EXPECT_EQ(f.FirstDim, 0);
  EXPECT_EQ(f.EndDim, 4);
  ExpectDims({m.Frames.FrameDimList.begin(), m.Frames.FrameDimList.end()},
             {{0, 6, 0, -0.3f, 0, -1.2f, 6, -0.3f, 6, -1.2f},
              {1, 4, 6.3f, 0, 7.2f, 0, 6.3f, 4, 7.2f, 4},
              {2, 6, 6, 4.3f, 6, 5.2f, 0, 4.3f, 0, 5.2f},
              {3, 4, -0.3f, 4, -1.2f, 4, -0.3f, 0, -1.2f, 0}});
  EXPECT_EQ(host.status, (std::vector<std::string>{"4"}));
  // The W/8 rectangle stays in FrameWorkPtsC: 0.75 outside.
  ASSERT_EQ(m.Frames.FrameWorkPtsC.size(), 4u);
  EXPECT_NEAR(m.Frames.FrameWorkPtsC[0].X, -0.75f, 1e-5);
  EXPECT_NEAR(m.Frames.FrameWorkPtsC[2].Y, 4.75f, 1e-5);
}

TEST_F(FrameDimensions, ANotchedSideGetsAnOverallAndPartialDimensionsAndSharedLinesCountOnce) {
  floors.OnFloor2();
  ASSERT_EQ(TraceFrameFrom(m, v, kFrameTracePerimeter, NearestMemberEdge(m, kWalls, 3, 3)), TTraceResult::New);
  BuildFrameDimensions(m);
  // Corners (0.5,4), (6,4), (6,0), (0,0), (0,3.5), (0.5,3.5); W = 6. The
  // lines down from (6,4) and from (6,0) coincide, as do those left from
  // (6,0) and (0,0): 10 lines. Bottom: x 0, 0.5, 6 -> overall 6, partial 0.5
  // and 5.5 at W/8 = 0.75; left: y 4, 3.5, 0 -> overall 4, partial 0.5, 3.5.
  EXPECT_EQ(m.Frames.DimExtList.size(), 10u);
  ExpectDims({m.Frames.FrameDimList.begin(), m.Frames.FrameDimList.end()},
             {{0, 6, 0, -0.3f, 0, -1.2f, 6, -0.3f, 6, -1.2f},
              {0, 0.5f, 0, -0.3f, 0, -0.75f, 0.5f, -0.3f, 0.5f, -0.75f},
              {0, 5.5f, 0.5f, -0.3f, 0.5f, -0.75f, 6, -0.3f, 6, -0.75f},
              {1, 4, 6.3f, 0, 7.2f, 0, 6.3f, 4, 7.2f, 4},
              {2, 5.5f, 6, 4.3f, 6, 5.2f, 0.5f, 4.3f, 0.5f, 5.2f},
              {3, 4, -0.3f, 4, -1.2f, 4, -0.3f, 0, -1.2f, 0},
              {3, 0.5f, -0.3f, 4, -0.75f, 4, -0.3f, 3.5f, -0.75f, 3.5f},
              {3, 3.5f, -0.3f, 3.5f, -0.75f, 3.5f, -0.3f, 0, -0.75f, 0}});
  EXPECT_EQ(host.status, (std::vector<std::string>{"8"}));
}

TEST_F(FrameDimensions, AnArcSegmentIsFlattenedToItsChordStartAndTheShiftedPoints) {
  // A half disc: the diameter (0,0)-(4,0), then the arc back round (2,0)
  // through (2,2).
  TFrameLists& f = m.Frames;
  TFrameSegRec d;
  d.StartX = 0;
  d.EndX = 4;
  TFrameSegRec a;
  a.StartX = 4;
  a.EndX = 0;
  a.CentreX = 2;
  a.Arc = 2;
  f.FrameSegList = {d, a};
  f.FrameList = {TFrameRec{}};
  f.FrameList[0].EndSeg = 2;
  f.CurFrame = 0;
  BuildFrameDimensions(m);
  // s = the arc's middle (2,2) less the chord's (2,0) = (0,2): the arc
  // becomes (4,0)-(4,2), a point at (0,2) and the chord moved to (4,2)-(0,2).
  const std::vector<TFrameSegRec>& t = f.FrameTraceList;
  ASSERT_EQ(t.size(), 4u);
  const float want[4][4] = {{0, 0, 4, 0}, {4, 0, 4, 2}, {0, 2, 0, 2}, {4, 2, 0, 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(t[i].StartX, want[i][0], 1e-3) << i;
    EXPECT_NEAR(t[i].StartY, want[i][1], 1e-3) << i;
    EXPECT_NEAR(t[i].EndX, want[i][2], 1e-3) << i;
    EXPECT_NEAR(t[i].EndY, want[i][3], 1e-3) << i;
    EXPECT_EQ(t[i].Arc, 0.0f) << i;
  }
  EXPECT_EQ(f.FrameSegList[1].Arc, 2.0f);  // the frame keeps its arc
  // The box 0 ... 4 x 0 ... 2 with W = 4: overall dimensions 4 and 2 at
  // W/5 = 0.8 outside.
  ASSERT_EQ(f.FrameDimList.size(), 4u);
  EXPECT_NEAR(f.FrameDimList[0].Length, 4, 1e-3);
  EXPECT_NEAR(f.FrameDimList[0].P2Y, -0.8f, 1e-3);
  EXPECT_NEAR(f.FrameDimList[1].Length, 2, 1e-3);
  EXPECT_NEAR(f.FrameDimList[2].P2Y, 2.8f, 1e-3);
}

TEST_F(FrameDimensions, EachGirderPolygonOffThePerimeterIsLabelledAtItsCentre) {
  PickRoom(3, 1);
  BuildFrameDimensions(m);
  BuildFrameLabels(m);
  const TFrameRec& f = m.Frames.FrameList[0];
  EXPECT_EQ(f.FirstLabel, 0);
  ASSERT_EQ(f.EndLabel, 3);
  // G1 from (0,1.85): its last corner (0,2.15) lies straight above the
  // start: vertical (1). G2 likewise from (3,1.85). G3 from (0,4): its last
  // corner (6,4) level with the start: horizontal (0).
  struct Want {
    const char* name;
    std::int32_t orientation;
    float x, y;
  };
  const Want want[] = {{"G1", 1, 1.5f, 2.0f}, {"G2", 1, 4.5f, 2.0f}, {"G3", 0, 3.0f, 3.85f}};
  for (std::size_t i = 0; i < 3; ++i) {
    const TFrameLabelRec& l = m.Frames.FrameLabelList[i];
    EXPECT_EQ(l.Kind, kFrameLabelText) << i;
    EXPECT_EQ(l.Text.str(), want[i].name) << i;
    EXPECT_EQ(l.Orientation, want[i].orientation) << i;
    EXPECT_NEAR(l.X, want[i].x, 1e-5) << i;
    EXPECT_NEAR(l.Y, want[i].y, 1e-5) << i;
  }
  for (const TFrameSegRec& s : m.Frames.FrameSegList) EXPECT_EQ(s.WorkMark, 0);
  // The W/15 rectangle round every segment: 0.4 outside the 6 x 4 box.
  EXPECT_NEAR(m.Frames.FrameWorkPtsC[0].X, -0.4f, 1e-5);
  EXPECT_NEAR(m.Frames.FrameWorkPtsC[2].Y, 4.4f, 1e-5);

  // A girder polygon whose first segment runs along the perimeter is
  // labelled from its next one: G3's turned to start with (6,4)-(0,4), that
  // segment left unshared. From (0,4)-(0,3.7) its last corner is (6,3.7):
  // neither level nor above (4); from (6,4) it would be (6,3.7), vertical.
  auto& segs = m.Frames.FrameSegList;
  std::rotate(segs.begin() + 12, segs.begin() + 15, segs.begin() + 16);
  segs[12].State = 0;
  BuildFrameLabels(m);
  ASSERT_EQ(m.Frames.FrameLabelList.size(), 6u);
  EXPECT_EQ(m.Frames.FrameLabelList[5].Text.str(), "G3");
  EXPECT_EQ(m.Frames.FrameLabelList[5].Orientation, 4);
  EXPECT_NEAR(m.Frames.FrameLabelList[5].Y, 3.85f, 1e-5);
}

TEST_F(FrameDimensions, ASlantingGirderIsLabelledNeitherWay) {
  floors.OnFloor2();
  PickRoom(3, 3);
  BuildFrameLabels(m);
  ASSERT_EQ(m.Frames.FrameLabelList.size(), 1u);
  const TFrameLabelRec& l = m.Frames.FrameLabelList[0];
  EXPECT_EQ(l.Text.str(), "G5");
  // From (2,1); last corner (1.8,1.4): 0.4 off in Y, 0.2 in X.
  EXPECT_EQ(l.Orientation, 4);
  // Centre of 1.8 ... 3 x 1 ... 1.9.
  EXPECT_NEAR(l.X, 2.4f, 1e-5);
  EXPECT_NEAR(l.Y, 1.45f, 1e-5);
}

TEST_F(FrameDimensions, StageViewDrawsEachStageAndCounts) {
  PickRoom(3, 1);
  v.PlanPixPerMm = 0.05f;
  v.PlanOriginX = 50;
  v.PlanOriginY = 300;
  gfx::TRecordingCanvas c;
  std::string counts = "unchanged";
  // Not a whole number: nothing drawn, the strip as it was.
  EXPECT_FALSE(DrawFrameStages(c, m, v, "abc", counts));
  EXPECT_TRUE(c.Calls.empty());
  EXPECT_EQ(counts, "unchanged");

  struct Case {
    const char* stage;
    const char* counts;
    std::size_t lines, dots;
  };
  // The last trace is the inner one of 6 segments; FrameWorkPtsC holds G3's
  // 4 clipped corners, FrameWorkPtsA the room (marks: inside G3 or not) and
  // FrameWorkPtsB G3's corners (two consumed).
  const Case cases[] = {
      {"0", "2   0   4", 0, 2},    // room corners (0,4) and (6,4) lie in G3
      {"1", "0   2   4", 0, 2},    // G3's (0,3.7) and (6,3.7)
      {"2", "0   0   4", 0, 4},
      {"3", "9   0   4", 9, 0},    // 12 girder segments less three shared
      {"5", "12   0   4", 6, 12},
      {"6", "4   0   4", 4, 0},
      {"7", "0   0   4", 16, 20},  // four girders of four edges, a dot at each start
      {"8", "0   0   4", 0, 0},
  };
  for (const Case& k : cases) {
    c.Clear();
    ASSERT_TRUE(DrawFrameStages(c, m, v, k.stage, counts)) << k.stage;
    EXPECT_EQ(counts, k.counts) << k.stage;
    EXPECT_EQ(c.CallsNamed("LineTo").size(), k.lines) << k.stage;
    EXPECT_EQ(c.CallsNamed("Pie").size(), k.dots) << k.stage;
  }
  // Stage 6: red at even places, yellow at odd ones.
  c.Clear();
  DrawFrameStages(c, m, v, "6", counts);
  const auto lines = c.CallsNamed("LineTo");
  EXPECT_EQ(lines[0].Pen.Color, gfx::clRed);
  EXPECT_EQ(lines[1].Pen.Color, gfx::clYellow);
  EXPECT_EQ(lines[2].Pen.Color, gfx::clRed);
  // Stage 4 fills the six corners of the inner trace: 4 yellow triangles.
  c.Clear();
  DrawFrameStages(c, m, v, "4", counts);
  EXPECT_EQ(c.CallsNamed("Polygon").size(), 4u);
  EXPECT_EQ(c.CallsNamed("Polygon")[0].Brush.Color, gfx::clYellow);
}

TEST_F(FrameDimensions, StageFiveOfAFourSegmentTraceCountsEightEnds) {
  ASSERT_EQ(TraceFrameFrom(m, v, kFrameTracePerimeter, NearestMemberEdge(m, kWalls, 3, 1)), TTraceResult::New);
  gfx::TRecordingCanvas c;
  std::string counts;
  ASSERT_TRUE(DrawFrameStages(c, m, v, "5", counts));
  EXPECT_EQ(counts, "8   0   0");
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) EXPECT_EQ(l.Pen.Color, gfx::clRed);
  const auto dots = c.CallsNamed("Pie");
  ASSERT_EQ(dots.size(), 8u);
  for (const auto& d : dots) EXPECT_EQ(d.Pen.Color, gfx::clRed);
}

TEST_F(FrameDimensions, PictureOfATracedRoomWithItsGirdersDimensionsAndLabels) {
  PickRoom(3, 1);
  BuildFrameDimensions(m);
  BuildFrameLabels(m);
  m.EditMode = kComplexModeFrame;
  v.EditStage = 10;
  v.ListBox1Index = 0;
  v.CheckBox10Checked = true;
  constexpr int W = 640, H = 480;
  CalcPlanExtent(m, v);
  CalcPlanScale(v, W, H);
  gfx::TBitmap box(W, H);
  box.Canvas().Brush.Color = kComplexBackColour;
  box.Canvas().FillRect(gfx::Rect(0, 0, W, H));
  DrawPlanView(box.Canvas(), m, v);
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  const std::string folder = dir && *dir ? std::string(dir) : std::filesystem::current_path().string();
  ASSERT_TRUE(box.SaveToPng(folder + "/composite_frame_room.png"));
  // The room is white, the inner girders light yellow.
  const TPlanTransform t = v.Plan();
  EXPECT_EQ(box.Pixel(t.ToPixelX(1.5f), t.ToPixelY(1.0f)), gfx::clWhite);
  EXPECT_EQ(box.Pixel(t.ToPixelX(0.5f), t.ToPixelY(2.0f)), kInnerGirderColour);
}

}  // namespace
}  // namespace vorn::test
