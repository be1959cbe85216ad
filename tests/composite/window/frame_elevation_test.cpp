// The unrolled formwork frame: its panels and bands, the scale of the
// section box, its drawing, and the start mark on the plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "composite/complex_project.h"
#include "composite/window/edit/frame_elevation.h"
#include "composite/window/edit/frame_girders.h"
#include "composite/window/edit/frame_trace.h"
#include "composite/window/views/frame_elevation_view.h"
#include "composite/window/edit/frame_pick.h"
#include "frame_fixture.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

constexpr TEdgeKinds kWalls = {1, 0, 0, 0, 5};

struct Part {
  std::int32_t kind;
  float x0, x1, bottom;
  std::int32_t colour;
};

class FrameElevation : public ::testing::Test {
 protected:
  FrameElevation() : floors(m) {
    m.StoryHeight = {0, 3.5f, 3.0f};
  }
  void Trace(float x, float y) {
    ASSERT_EQ(TraceFrameFrom(m, v, kFrameTracePerimeter, NearestMemberEdge(m, kWalls, x, y)), TTraceResult::New);
  }
  void ExpectParts(const std::vector<Part>& want) const {
    ASSERT_EQ(m.SectionPartsV.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      const TWorkMember& p = m.SectionPartsV[i];
      EXPECT_EQ(PanelKind(p), want[i].kind) << i;
      EXPECT_EQ(p.FillColour, want[i].colour) << i;
      ASSERT_EQ(p.Points.size(), 4u) << i;
      EXPECT_NEAR(p.Points[0].X, want[i].x0, 1e-4) << i;
      EXPECT_EQ(p.Points[0].Y, 0.0f) << i;
      EXPECT_NEAR(p.Points[1].Y, want[i].bottom, 1e-5) << i;
      EXPECT_NEAR(p.Points[2].X, want[i].x1, 1e-4) << i;
      EXPECT_NEAR(p.Points[3].X, want[i].x1, 1e-4) << i;
    }
  }
  TComplexModel m;
  TComplexViewState v;
  FrameFloors floors;
};

TEST_F(FrameElevation, FourRunsOfARoomLieSideBySideWithTheGirderAlongTheTopAsABand) {
  Trace(3, 1);
  AddInnerGirders(m);
  BuildFrameElevation(m, v, 620, 300);
  // Runs 6, 4, 6, 4 m from the frame's start (0,4); G3 lies along the first
  // (reversed): a band 0.6 deep over 0 ... 6.
  ExpectParts({{5, 0, 6, -3.5f, kElevWallColour},
               {5, 6, 10, -3.5f, kElevWallColour},
               {5, 10, 16, -3.5f, kElevWallColour},
               {5, 16, 20, -3.5f, kElevWallColour},
               {2, 0, 6, -0.6f, kElevColumnColour}});
  EXPECT_EQ(m.Frames.FrameElevLength, 20.0f);
  EXPECT_EQ(m.Frames.FrameElevHeight, 3.5f);
  const std::int32_t directions[] = {0, 1, 1, 0, 0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(PanelDirection(m.SectionPartsV[i]), directions[i]) << i;
  EXPECT_EQ(PanelMember(m.SectionPartsV[0]), floors.Index(1, "W3"));
  // 620 x 300: (620 - 60) / 20000 = 0.028 beats (300 - 60) / 3500; origin
  // 310 - 280 and 150 - Round(1.75 * 28).
  EXPECT_FLOAT_EQ(v.SectionPixPerMm, 0.028f);
  EXPECT_EQ(v.SectionOriginX, 30);
  EXPECT_EQ(v.SectionOriginY, 101);
  // A wide low box takes the height limit and centres the strip: 140 / 3500
  // = 0.04; 500 - Round(10 * 40), 100 - Round(1.75 * 40).
  BuildFrameElevation(m, v, 1000, 200);
  EXPECT_FLOAT_EQ(v.SectionPixPerMm, 0.04f);
  EXPECT_EQ(v.SectionOriginX, 100);
  EXPECT_EQ(v.SectionOriginY, 30);
}

TEST_F(FrameElevation, ColumnsAndFreeOpeningsAreTheirOwnPanels) {
  floors.OnFloor2();
  Trace(3, 3);
  m.Frames.FrameList[0].FormworkKind = "1.普通";
  BuildFrameElevation(m, v, 620, 300);
  // sw2 5.5, SW1 4, the opening 6, W5 3.5, the column's two faces 0.5 each.
  ExpectParts({{5, 0, 5.5f, -3.0f, kElevWallColour},
               {55, 5.5f, 9.5f, -3.0f, kElevSwColour},
               {20, 9.5f, 15.5f, -3.0f, kElevOpeningColour},
               {5, 15.5f, 19, -3.0f, kElevWallColour},
               {1, 19, 19.5f, -3.0f, kElevColumnColour},
               {1, 19.5f, 20, -3.0f, kElevColumnColour}});
  EXPECT_EQ(PanelMember(m.SectionPartsV[2]), 9999);
  EXPECT_EQ(m.SectionPartsV[0].Header.Name.str(), "1.普通");
}

TEST_F(FrameElevation, CollinearSegmentsOfOneKindMerge) {
  TFrameLists& f = m.Frames;
  const auto seg = [](float x1, float y1, float x2, float y2, std::int32_t kind) {
    TFrameSegRec s;
    s.StartX = x1;
    s.StartY = y1;
    s.EndX = x2;
    s.EndY = y2;
    s.Kind = kind;
    return s;
  };
  f.FrameSegList = {seg(0, 0, 3, 0, 5), seg(3, 0, 6, 0, 5), seg(6, 0, 6, 2, 1),
                    seg(6, 2, 6, 4, 5), seg(6, 4, 0, 4, 5), seg(0, 4, 0, 0, 5)};
  f.FrameList = {TFrameRec{}};
  f.FrameList[0].EndSeg = 6;
  f.CurFrame = 0;
  BuildFrameElevation(m, v, 620, 300);
  ExpectParts({{5, 0, 6, -3.5f, kElevWallColour},
               {1, 6, 8, -3.5f, kElevColumnColour},
               {5, 8, 10, -3.5f, kElevWallColour},
               {5, 10, 16, -3.5f, kElevWallColour},
               {5, 16, 20, -3.5f, kElevWallColour}});
}

class FrameElevationDrawing : public FrameElevation {
 protected:
  FrameElevationDrawing() {
    box.Width = 620;
    box.Height = 300;
    box.RulerHeight = 30;
    box.LabelColumn = 120;
    box.CeilingText = "2.75";
    box.FloorText = "0";
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& call : c.CallsNamed("TextOut")) out.push_back(call.Text);
    return out;
  }
  TFrameElevationBox box;
  gfx::TRecordingCanvas c;
};

TEST_F(FrameElevationDrawing, WithoutPanelsOnlyTheSlabLinesAndTheStartMark) {
  m.Frames.FrameElevHeight = 3.5f;
  v.SectionPixPerMm = 0.028f;
  v.SectionOriginX = 30;
  v.SectionOriginY = 101;
  DrawSectionLevelsV(c, m, v, box);
  EXPECT_EQ(Texts(), (std::vector<std::string>{" S.L. ", " S.L. ", "▼"}));
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 2u);
  // Level 0 at the origin row, -3.5 at 101 + Round(3.5 * 28).
  EXPECT_EQ(lines[0].Args[1], 101);
  EXPECT_EQ(lines[1].Args[1], 199);
}

TEST_F(FrameElevationDrawing, PanelLinesRoomLinesAndABadLevel) {
  floors.OnFloor2();
  Trace(3, 3);
  m.StoryHeight[2] = 3.5f;
  BuildFrameElevation(m, v, 620, 300);
  DrawSectionLevelsV(c, m, v, box);
  // Vertical panel lines only at kinds 1 and 5: sw2 (0), W5 (15.5) and the
  // column faces (19, 19.5) and, the last panel, its right end (20).
  std::vector<int> verticals;
  for (const auto& l : c.CallsNamed("LineTo")) {
    if (l.Args[1] == box.Height - 10) verticals.push_back(l.Args[0]);
  }
  const TPlanTransform t = v.Section();
  EXPECT_EQ(verticals, (std::vector<int>{t.ToPixelX(0), t.ToPixelX(15.5f), t.ToPixelX(19), t.ToPixelX(19.5f),
                                         t.ToPixelX(20)}));
  // C.H. 2.75 above the bottom: 0.75 below the upper slab line, once per
  // panel at the same place.
  const int ch = v.SectionOriginY + static_cast<int>(0.75f * v.SectionPixPerMm * 1000 + 0.5f);
  int chTexts = 0;
  for (const auto& call : c.CallsNamed("TextOut")) {
    if (call.Text != "C.H.") continue;
    ++chTexts;
    EXPECT_EQ(call.Args[0], 100);
    EXPECT_EQ(call.Args[1], ch - 4);
  }
  EXPECT_EQ(chTexts, 6);
  EXPECT_TRUE(v.PaintMessages.empty());
  // A ceiling that is no number: one message, no C.H. line, the rest drawn.
  c.Clear();
  box.CeilingText = "abc";
  DrawSectionLevelsV(c, m, v, box);
  EXPECT_EQ(v.PaintMessages.size(), 1u);
  const auto texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "C.H."), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "F.L."), 6);
}

// Openings of the walls on their panels: a 1 x 2 m size per wall.
class FrameElevationOpenings : public FrameElevationDrawing {
 protected:
  FrameElevationOpenings() {
    for (const char* name : {"D1", "D2"}) {
      TFixSizeRec size{};
      size.SizeName = name;
      size.OutlinePointCount = 4;
      const float xs[] = {-0.5f, 0.5f, 0.5f, -0.5f}, ys[] = {-1, -1, 1, 1};
      std::copy(std::begin(xs), std::end(xs), size.OutlineX);
      std::copy(std::begin(ys), std::end(ys), size.OutlineY);
      m.Data.FixSizeList.push_back(size);
    }
    m.Data.FloorFixes.resize(3);
  }
  void Place(const std::string& name, const std::string& wall, float elevX, float level, std::int32_t code = 2) {
    TFixAllRec fix{};
    fix.Name = name;
    fix.PosCode = code;
    fix.ResetValue = elevX;
    fix.Value32 = level;
    fix.MemberIndex = floors.Index(m.CurFloor, wall);
    m.Data.FloorFixes[static_cast<std::size_t>(m.CurFloor)].push_back(fix);
  }
  // The centre each size was last drawn at, and its name's column.
  GeomPoint Drawn(std::size_t row) const {
    const TFixSizeRec& s = m.Data.FixSizeList[row];
    return {s.HalfWidth, s.HalfHeight};
  }
};

TEST_F(FrameElevationOpenings, EachWallsOpeningsStandOnItsPanelAtTheirPlaceAlongTheRun) {
  // Storeys 3.5 and 3.0: the top of floor 1 (its girders) at 3.5.
  Trace(3, 1);
  BuildFrameElevation(m, v, 620, 300);
  // W3 (panel 0 from x 0, with its run from node 3 at x -0.1): the run
  // crosses W3's ends at x 0 and 6, 0.1 and 6.1 along it. An opening 2.1
  // along the run stands 2.1 - 0.1 = 2.0 from the panel's left end.
  Place("D1", "W3", 2.1f, 2.0f);
  // W1 (panel 2 from x 10, against its run): 6.1 - 1.1 = 5.0 from the
  // panel's left end (the wall's far end, plan x 6): 15.0. Its name carries
  // one character of a girder name behind the size's (code 102).
  Place("D2G", "W1", 1.1f, 1.5f, 102);
  Place("D9", "W1", 1.1f, 4.5f);        // no such size: left out
  Place("D1", "W4", 9999.0f, 4.5f);     // not placed: left out
  DrawSectionLevelsV(c, m, v, box);
  EXPECT_NEAR(Drawn(0).x, 2.0f, 1e-5);
  EXPECT_NEAR(Drawn(0).y, 2.0f - 3.5f, 1e-5);
  EXPECT_NEAR(Drawn(1).x, 15.0f, 1e-5);
  EXPECT_NEAR(Drawn(1).y, 1.5f - 3.5f, 1e-5);
  // Each name once along the bottom, centred on its opening.
  const TPlanTransform t = v.Section();
  std::vector<std::vector<int>> names;
  for (const auto& call : c.CallsNamed("TextOut")) {
    if (call.Text == "D1" || call.Text == "D2") names.push_back(call.Args);
  }
  EXPECT_EQ(names, (std::vector<std::vector<int>>{{t.ToPixelX(2.0f) - 8, box.Height - 14},
                                                  {t.ToPixelX(15.0f) - 8, box.Height - 14}}));
  EXPECT_TRUE(v.PaintMessages.empty());
}

TEST_F(FrameElevationOpenings, ArcWallsGetNoneAndAnArcWallCrossedMoreThanTwiceIsReported) {
  Trace(3, 1);
  BuildFrameElevation(m, v, 620, 300);
  Place("D1", "W3", 2.1f, 2.0f);
  Place("D2", "W1", 1.1f, 4.5f);
  // W3 on an arc: nothing placed on it.
  auto& members = m.MembersOf(1);
  members[static_cast<std::size_t>(floors.Index(1, "W3"))].ShapeCode = 2;
  // W1 notched from below up past its run (y -0.075): crossed at x 0, 2, 3
  // and 6; the notch leaves the stretch 0.1 ... 6.1 along the run.
  TComplexRec& w1 = members[static_cast<std::size_t>(floors.Index(1, "W1"))];
  auto& points = m.PointsOf(1);
  w1.FirstPoint = static_cast<std::int32_t>(points.size());
  for (const GeomPoint p : {GeomPoint{0, -0.15f}, GeomPoint{2, -0.15f}, GeomPoint{2, -0.05f}, GeomPoint{3, -0.05f},
                            GeomPoint{3, -0.15f}, GeomPoint{6, -0.15f}, GeomPoint{6, 0}, GeomPoint{0, 0}}) {
    TComplexPtRec pt{};
    pt.X = p.x;
    pt.Y = p.y;
    points.push_back(pt);
  }
  w1.EndPoint = static_cast<std::int32_t>(points.size());
  m.Data.FixSizeList[0].HalfWidth = 9999.0f;
  DrawSectionLevelsV(c, m, v, box);
  EXPECT_EQ(Drawn(0).x, 9999.0f);  // D1 not drawn
  // The straight W1 is measured from its outermost crossings, untold.
  EXPECT_NEAR(Drawn(1).x, 15.0f, 1e-5);
  EXPECT_TRUE(v.PaintMessages.empty());
  // The same notched wall on an arc: left off the strip, its four crossings told.
  w1.ShapeCode = 2;
  m.Data.FixSizeList[1].HalfWidth = 9999.0f;
  DrawSectionLevelsV(c, m, v, box);
  EXPECT_EQ(Drawn(1).x, 9999.0f);
  EXPECT_EQ(v.PaintMessages, (std::vector<std::string>{"Warning! 4 Xing Points are found!"}));
}

TEST_F(FrameElevationDrawing, TheStartMarkOnThePlanStandsAtTheFramesFirstSegment) {
  Trace(3, 1);
  v.PlanPixPerMm = 0.05f;
  v.PlanOriginX = 50;
  v.PlanOriginY = 300;
  DrawFrameStartMark(c, m, v, true);  // no row selected
  v.ListBox1Index = 0;
  DrawFrameStartMark(c, m, v, false);  // elevation not shown
  EXPECT_TRUE(c.Calls.empty());
  DrawFrameStartMark(c, m, v, true);
  const auto texts = c.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  // The start (0,4): column 50 - 5, row 300 - 200 - 10.
  EXPECT_EQ(texts[0].Args, (std::vector<int>{45, 90}));
  EXPECT_EQ(texts[0].Font.Color, gfx::clRed);
}

TEST_F(FrameElevationDrawing, PictureOfARoomUnrolled) {
  ASSERT_EQ(PickFormworkFrame(m, v, 3, 1, "0(*).リストと同じ"), TTraceResult::New);
  BuildFrameElevation(m, v, box.Width, box.Height);
  gfx::TBitmap bmp(box.Width, box.Height);
  bmp.Canvas().Brush.Color = kComplexBackColour;
  bmp.Canvas().FillRect(gfx::Rect(0, 0, box.Width, box.Height));
  DrawSectionLevelsV(bmp.Canvas(), m, v, box);
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  const std::string folder = dir && *dir ? std::string(dir) : std::filesystem::current_path().string();
  ASSERT_TRUE(bmp.SaveToPng(folder + "/composite_frame_elevation.png"));
  // The wall panel below the band is filled (250, 250, 250).
  const TPlanTransform t = v.Section();
  EXPECT_EQ(bmp.Pixel(t.ToPixelX(3), t.ToPixelY(-2)), static_cast<gfx::TColor>(kElevWallColour));
  EXPECT_EQ(bmp.Pixel(t.ToPixelX(3), t.ToPixelY(-0.3f)), static_cast<gfx::TColor>(kElevColumnColour));
}

class FramePick : public FrameElevation {};

TEST_F(FramePick, TwoNodesMakeAFreeOpeningAndOneNodeTwiceNothing) {
  auto& nodes = m.NodesOf(1);
  // Node 0 (-0.1, -0.075), node 1 (6.075, -0.075).
  ClickFreeOpeningNode(m, 0);
  EXPECT_EQ(nodes[0].Status, 1);
  EXPECT_EQ(m.RefEdgeX1, -0.1f);
  EXPECT_EQ(m.FreeOpeningNode, 0);
  ClickFreeOpeningNode(m, 1);
  ASSERT_EQ(m.Frames.FreeOpeningList.size(), 1u);
  const TFreeOpeningRec& o = m.Frames.FreeOpeningList[0];
  EXPECT_EQ(o.Used, 0);
  EXPECT_EQ(o.Shape, 0);
  EXPECT_EQ(o.X1, -0.1f);
  EXPECT_EQ(o.Y1, -0.075f);
  EXPECT_EQ(o.X2, 6.075f);
  EXPECT_EQ(o.Y2, -0.075f);
  EXPECT_EQ(nodes[0].Status, 0);
  EXPECT_EQ(nodes[1].Status, 0);
  EXPECT_GE(m.RefEdgeX1, 9000.0f);
  // A twice: marked, then unmarked with nothing pending.
  ClickFreeOpeningNode(m, 2);
  ClickFreeOpeningNode(m, 2);
  EXPECT_EQ(nodes[2].Status, 0);
  EXPECT_GE(m.RefEdgeX1, 9000.0f);
  ClickFreeOpeningNode(m, 3);
  EXPECT_EQ(m.FreeOpeningNode, 3);  // a new first end, no opening from 2
  EXPECT_EQ(m.Frames.FreeOpeningList.size(), 1u);
  ClickFreeOpeningNode(m, 99);  // no such node: nothing
  EXPECT_EQ(m.FreeOpeningNode, 3);
}

TEST_F(FramePick, APickBuildsANamedFrameAndAPickInItChoosesIt) {
  ASSERT_EQ(PickFormworkFrame(m, v, 3, 1, "1.普通"), TTraceResult::New);
  const TFrameRec& f = m.Frames.FrameList[0];
  EXPECT_EQ(f.Interior, 1);
  EXPECT_EQ(f.RoomName.str(), "No.0 内部");
  EXPECT_EQ(v.Edit21Text, "No.0 内部");
  EXPECT_EQ(f.FormworkKind.str(), "1.普通");
  // Perimeter 4, girders 12, the inner trace round G1 and G2 6; later inner
  // traces (round G3's free sides) add nothing.
  EXPECT_EQ(f.EndSeg, 22);
  EXPECT_EQ(f.EndDim, 4);
  EXPECT_EQ(f.EndLabel, 3);
  // A pick in it from elsewhere chooses it.
  ASSERT_EQ(PickFormworkFrame(m, v, 5, 3, "2.打放"), TTraceResult::Existing);
  EXPECT_EQ(m.Frames.FrameList.size(), 1u);
  EXPECT_EQ(v.ListBox1Tag, 2);
  EXPECT_EQ(v.ComboBox4Index, 1);
  // Outside the building with row 0 chosen: "No.1 外部", started nearest
  // (-200, -200), no girders.
  v.ListBox1Index = 0;
  ASSERT_EQ(PickFormworkFrame(m, v, 3, -5, "1.普通"), TTraceResult::New);
  const TFrameRec& e = m.Frames.FrameList[1];
  EXPECT_EQ(e.Interior, 0);
  EXPECT_EQ(e.RoomName.str(), "No.1 外部");
  EXPECT_EQ(e.EndSeg - e.FirstSeg, 12);
  EXPECT_EQ(m.Frames.FrameSegList[static_cast<std::size_t>(e.FirstSeg)].StartX, -0.2f);
  EXPECT_EQ(m.Frames.FrameSegList[static_cast<std::size_t>(e.FirstSeg)].StartY, 0.0f);
  // Nothing within 50 m: no trace, nothing changed.
  EXPECT_EQ(PickFormworkFrame(m, v, 3, 60, "1.普通"), TTraceResult::None);
  EXPECT_EQ(m.Frames.FrameList.size(), 2u);
}

}  // namespace
}  // namespace vorn::test
