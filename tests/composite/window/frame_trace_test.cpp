// Formwork frames: the nearest member edge, the perimeter and inner traces,
// existing frames, rooms and outer perimeters, and the girders inside a
// room, on the floors of frame_fixture.h.

#include <gtest/gtest.h>

#include "composite/window/edit/frame_girders.h"
#include "composite/window/edit/frame_trace.h"
#include "frame_fixture.h"

namespace vorn::test {
namespace {

constexpr TEdgeKinds kWalls = {1, 0, 0, 0, 5};
constexpr TEdgeKinds kAll = {1, 2, 3, 4, 5};

struct Seg {
  float x1, y1, x2, y2;
};

class FrameTrace : public ::testing::Test {
 protected:
  FrameTrace() : floors(m) {}

  // Traces the perimeter round the click with walls and columns.
  TTraceResult Click(float x, float y) {
    return TraceFrameFrom(m, v, kFrameTracePerimeter, NearestMemberEdge(m, kWalls, x, y));
  }
  std::int32_t Index(const char* name) const { return floors.Index(m.CurFloor, name); }
  // The segments [first, end) of FrameSegList.
  std::vector<TFrameSegRec> Segs(std::int32_t first, std::int32_t end) const {
    return {m.Frames.FrameSegList.begin() + first, m.Frames.FrameSegList.begin() + end};
  }
  static void ExpectRun(const std::vector<TFrameSegRec>& got, const std::vector<Seg>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].StartX, want[i].x1, 1e-5) << i;
      EXPECT_NEAR(got[i].StartY, want[i].y1, 1e-5) << i;
      EXPECT_NEAR(got[i].EndX, want[i].x2, 1e-5) << i;
      EXPECT_NEAR(got[i].EndY, want[i].y2, 1e-5) << i;
    }
  }
  void ExpectMarksBack(std::int32_t floor) const {
    for (const TComplexPtRec& p : m.PointsOf(floor)) EXPECT_EQ(p.WorkMark, 0);
  }

  TComplexModel m;
  TComplexViewState v;
  FrameFloors floors;
};

TEST_F(FrameTrace, NearestEdgeAlongTheFourRaysByKind) {
  struct Case {
    std::int32_t floor;
    TEdgeKinds enable;
    float x, y;
    const char* member;  // nullptr: none found
    std::int32_t edge;
  };
  const Case cases[] = {
      {1, kAll, 2, 1, "G1", 0},      // up 0.85 to G1 beats down 1.0 to W1
      {1, kWalls, 2, 1, "W1", 2},    // girders left out: down to W1's top edge
      {1, kWalls, 2, 3, "W3", 0},    // up 1.0 beats left 2.0 and down 3.0
      {1, kWalls, 1, 1, "W1", 2},    // down 1.0 ties left 1.0: the earlier ray keeps it
      {1, kWalls, 5, 3, "W2", 3},    // right 1.0 ties up 1.0: right comes first
      {1, kWalls, 3, 60, nullptr, 0},  // nothing within 50 m
      {2, kWalls, 0.25f, 3.3f, "C1", 0},  // up 0.2 to a column of the floor above beats left 0.25
      {2, {0, 0, 0, 0, 5}, 0.25f, 3.3f, "W5", 1},  // walls only: the left wall 0.25 m away
  };
  for (const Case& k : cases) {
    m.CurFloor = k.floor;
    const TMemberEdge e = NearestMemberEdge(m, k.enable, k.x, k.y);
    EXPECT_EQ(e.Found, k.member != nullptr) << k.x << "," << k.y;
    if (!k.member) continue;
    EXPECT_EQ(e.Member, floors.Index(k.floor, k.member)) << k.x << "," << k.y;
    EXPECT_EQ(e.Edge, k.edge) << k.x << "," << k.y;
  }
  // Curved and deleted members never take part.
  m.CurFloor = 1;
  for (std::int32_t code : {2, -1}) {
    m.MembersOf(1)[static_cast<std::size_t>(Index("G1"))].ShapeCode = code;
    const TMemberEdge e = NearestMemberEdge(m, kAll, 2, 1);
    EXPECT_EQ(e.Member, Index("W1")) << code;
  }
}

TEST_F(FrameTrace, TheHoverStateCarriesTheEdgeFromTheSearchToTheTrace) {
  // Found: the member and its edge in HoverAux and HoverIndex, traced from.
  ASSERT_TRUE(FindNearestEdge(m, 1, 0, 0, 0, 5, 3, 1));
  EXPECT_EQ(m.HoverAux, Index("W1"));
  EXPECT_EQ(m.HoverIndex, 2);
  ASSERT_EQ(TraceFrame(m, v, kFrameTracePerimeter), TTraceResult::New);
  EXPECT_EQ(m.Frames.FrameTraceList[0].Member, Index("W1"));
  // Nothing within 50 m: false, the last edge kept.
  EXPECT_FALSE(FindNearestEdge(m, 1, 0, 0, 0, 5, 3, 60));
  EXPECT_EQ(m.HoverAux, Index("W1"));
  EXPECT_EQ(m.HoverIndex, 2);
  // A hover edge outside the member traces nothing.
  m.HoverIndex = 4;
  EXPECT_EQ(TraceFrame(m, v, kFrameTracePerimeter), TTraceResult::None);
  EXPECT_TRUE(m.Frames.FrameTraceList.empty());
  EXPECT_EQ(m.Frames.FrameList.size(), 1u);
}

TEST_F(FrameTrace, AClickInARoomMakesOneFrameFromItsWallNearestTheUpperLeftAndASecondClickChoosesIt) {
  ASSERT_EQ(Click(3, 1), TTraceResult::New);
  ASSERT_EQ(m.Frames.FrameList.size(), 1u);
  const TFrameRec& f = m.Frames.FrameList[0];
  EXPECT_EQ(m.Frames.CurFrame, 0);
  EXPECT_EQ(f.FirstSeg, 0);
  EXPECT_EQ(f.EndSeg, 4);
  // Traced from W1's top edge (6,0)->(0,0), turning right at every corner;
  // the frame starts at the wall segment whose start is nearest (-200, 200):
  // (0,4) at 200.0^2 + 196^2 beats (0,0) at 200^2 + 200^2.
  const auto segs = Segs(0, 4);
  ExpectRun(segs, {{0, 4, 6, 4}, {6, 4, 6, 0}, {6, 0, 0, 0}, {0, 0, 0, 4}});
  const char* members[] = {"W3", "W2", "W1", "W4"};
  // Against the run: W3 and W4 run from their start node near the segment's
  // start; W2 runs north and W1 east, the segments south and west.
  const std::uint8_t against[] = {0, 1, 1, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(segs[i].Member, Index(members[i])) << i;
    EXPECT_EQ(segs[i].Kind, 5) << i;
    EXPECT_EQ(segs[i].Trace, 0) << i;
    EXPECT_EQ(segs[i].State, 0) << i;
    EXPECT_EQ(segs[i].AgainstRun, against[i]) << i;
  }
  ExpectMarksBack(1);
  EXPECT_EQ(v.ListBox1Tag, 0);

  // Named as the pick names it; a second click in the room from another wall
  // finds it: no new frame, its row, name and kind row chosen.
  m.Frames.FrameList[0].RoomName = "No.0 内部";
  m.Frames.FrameList[0].FormworkKind = "2.打放";
  ASSERT_EQ(Click(5, 3), TTraceResult::Existing);
  EXPECT_EQ(m.Frames.FrameList.size(), 1u);
  EXPECT_EQ(m.Frames.FrameSegList.size(), 4u);
  EXPECT_EQ(v.ListBox1Tag, 2);
  EXPECT_EQ(v.ListBox1Index, 0);
  EXPECT_EQ(v.Edit21Text, "No.0 内部");
  EXPECT_EQ(v.ComboBox4Index, 2);
  EXPECT_EQ(FindFrameBySegment(m), 0);
  ExpectMarksBack(1);
}

TEST_F(FrameTrace, AFrameWithoutWallsStartsWithItsFirstSegment) {
  // The four walls as columns: traced from the bottom one's top edge, the
  // frame keeps the trace's order.
  for (const char* name : {"W1", "W2", "W3", "W4"}) m.MembersOf(1)[static_cast<std::size_t>(Index(name))].Part = 1;
  ASSERT_EQ(Click(3, 1), TTraceResult::New);
  ExpectRun(Segs(0, 4), {{6, 0, 0, 0}, {0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}});
  for (const TFrameSegRec& s : m.Frames.FrameSegList) {
    EXPECT_EQ(s.Kind, 1);
    EXPECT_EQ(s.AgainstRun, 0);
  }
}

TEST_F(FrameTrace, ACharacterWhoseSecondByteIsAnSBeforeWMakesNoSwName) {
  // "ゴ" is 0x83 0x53 in CP932: its second byte reads as "S".
  m.MembersOf(1)[static_cast<std::size_t>(Index("W2"))].Name = "ゴW";
  ASSERT_EQ(Click(3, 1), TTraceResult::New);
  for (const TFrameSegRec& s : m.Frames.FrameSegList) EXPECT_EQ(s.Kind, 5);
}

TEST_F(FrameTrace, OutsideTheBuildingTheOuterPerimeterIsNoRoomAndStartsNearestTheLowerLeft) {
  ASSERT_EQ(Click(3, 1), TTraceResult::New);
  EXPECT_TRUE(IsInteriorFrame(m));  // G4 lies in the wall, outside the room
  ASSERT_EQ(Click(3, -5), TTraceResult::New);
  ASSERT_EQ(m.Frames.CurFrame, 1);
  EXPECT_FALSE(IsInteriorFrame(m));
  // Starts (before the reordering) at the wall segment nearest (-200, 200):
  // (-0.2, 4) at 199.8^2 + 196^2.
  EXPECT_EQ(m.Frames.FrameSegList[4].StartX, -0.2f);
  EXPECT_EQ(m.Frames.FrameSegList[4].StartY, 4.0f);
  RotateExteriorFrame(m);
  // Nearest (-200, -200): (-0.2, 0) at 199.8^2 + 200^2 beats (0, -0.15) at
  // 200^2 + 199.85^2.
  ExpectRun(Segs(4, 16), {{-0.2f, 0, 0, 0},
                          {0, 0, 0, -0.15f},
                          {0, -0.15f, 6, -0.15f},
                          {6, -0.15f, 6, 0},
                          {6, 0, 6.15f, 0},
                          {6.15f, 0, 6.15f, 4},
                          {6.15f, 4, 6, 4},
                          {6, 4, 6, 4.15f},
                          {6, 4.15f, 0, 4.15f},
                          {0, 4.15f, 0, 4},
                          {0, 4, -0.2f, 4},
                          {-0.2f, 4, -0.2f, 0}});
  ExpectMarksBack(1);
}

TEST_F(FrameTrace, AFreeOpeningClosesARoomAndTheUpperColumnSwWallsAndZeroLengthsAreTraced) {
  floors.OnFloor2();
  ASSERT_EQ(Click(3, 3), TTraceResult::New);
  const TFrameRec& f = m.Frames.FrameList[0];
  // Start along "sw2"; SW1 down to the opening, along the opening to the
  // left wall, up to the column and round it; the column's doubled corner
  // gives a step of no length, which is dropped.
  const auto segs = Segs(f.FirstSeg, f.EndSeg);
  ExpectRun(segs, {{0.5f, 4, 6, 4}, {6, 4, 6, 0}, {6, 0, 0, 0}, {0, 0, 0, 3.5f}, {0, 3.5f, 0.5f, 3.5f},
                   {0.5f, 3.5f, 0.5f, 4}});
  const std::int32_t kinds[] = {5, 55, 20, 5, 1, 1};
  const std::int32_t members[] = {Index("sw2"), Index("SW1"), 9999, Index("W5"), Index("C1"), Index("C1")};
  for (std::size_t i = 0; i < segs.size(); ++i) {
    EXPECT_EQ(segs[i].Kind, kinds[i]) << i;
    EXPECT_EQ(segs[i].Member, members[i]) << i;
  }
  EXPECT_EQ(m.Frames.FreeOpeningList[0].Used, 0);
  EXPECT_EQ(m.MembersOf(2)[static_cast<std::size_t>(Index("C1"))].Part, 1991);
  ExpectMarksBack(2);
}

TEST_F(FrameTrace, GirdersInARoomAreClippedAndSharedEdgesMarked) {
  ASSERT_EQ(Click(3, 1), TTraceResult::New);
  AddInnerGirders(m);
  EXPECT_EQ(m.Frames.InnerGirderList, (std::vector<std::int32_t>{Index("G1"), Index("G2"), Index("G3")}));
  const TFrameRec& f = m.Frames.FrameList[0];
  ASSERT_EQ(f.EndSeg, 16);  // 4 perimeter + 3 girders of 4 corners
  // G1 and G2 lie wholly inside (corners on the walls count): their own
  // outlines. G3 shares the room's corners (0,4) and (6,4): those two, with
  // its corners (0,3.7) after (0,4) and (6,3.7) after (0,3.7).
  ExpectRun(Segs(4, 16), {{0, 1.85f, 3, 1.85f}, {3, 1.85f, 3, 2.15f}, {3, 2.15f, 0, 2.15f}, {0, 2.15f, 0, 1.85f},
                          {3, 1.85f, 6, 1.85f}, {6, 1.85f, 6, 2.15f}, {6, 2.15f, 3, 2.15f}, {3, 2.15f, 3, 1.85f},
                          {0, 4, 0, 3.7f}, {0, 3.7f, 6, 3.7f}, {6, 3.7f, 6, 4}, {6, 4, 0, 4}});
  // End to end: -1 on G1's edge, -2 on G2's; G3 along the perimeter -2, the
  // perimeter keeps 0.
  const std::int32_t states[] = {0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, -2, 0, 0, 0, -2};
  for (std::int32_t i = 0; i < 16; ++i) {
    const TFrameSegRec& s = m.Frames.FrameSegList[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.State, states[i]) << i;
    if (i < 4) continue;
    EXPECT_EQ(s.Trace, 1 + (i - 4) / 4) << i;
    EXPECT_EQ(s.Kind, 2) << i;
    EXPECT_EQ(s.Member, Index(i < 8 ? "G1" : i < 12 ? "G2" : "G3")) << i;
  }

  // The inner trace round G1's free bottom edge follows G1 and G2 (girders
  // bound it, walls do not).
  ASSERT_EQ(TraceFrameFrom(m, v, kFrameTraceInner, TMemberEdge{true, Index("G1"), 0}), TTraceResult::Inner);
  ASSERT_EQ(m.Frames.FrameList[0].EndSeg, 22);
  const auto inner = Segs(16, 22);
  ExpectRun(inner, {{0, 1.85f, 3, 1.85f}, {3, 1.85f, 6, 1.85f}, {6, 1.85f, 6, 2.15f}, {6, 2.15f, 3, 2.15f},
                    {3, 2.15f, 0, 2.15f}, {0, 2.15f, 0, 1.85f}});
  for (const TFrameSegRec& s : inner) {
    EXPECT_EQ(s.Trace, kFrameTraceInner);
    EXPECT_EQ(s.State, -3);
  }
  // Later inner traces leave nothing behind.
  EXPECT_EQ(TraceFrameFrom(m, v, kFrameTraceInner + 1, TMemberEdge{true, Index("G3"), 1}), TTraceResult::Inner);
  EXPECT_EQ(m.Frames.FrameList[0].EndSeg, 22);
  EXPECT_EQ(m.Frames.FrameSegList.size(), 22u);
  ExpectMarksBack(1);
}

TEST_F(FrameTrace, AGirderAcrossTheRoomCornerKeepsTheCornersInsideEachOther) {
  TFrameLists& f = m.Frames;
  const std::int32_t girder = 7;
  f.FrameWorkPtsA = {{0, kNoIndex, 0, 0}, {0, kNoIndex, 4, 0}, {0, kNoIndex, 4, 4}, {0, kNoIndex, 0, 4}};
  // A girder over the room's right side, x 3 ... 5, y -1 ... 4, with a corner
  // at the room's corner (4,4).
  f.FrameWorkPtsB = {{0, girder, 4, 4}, {0, girder, 3, 4}, {0, girder, 3, -1}, {0, girder, 5, -1}, {0, girder, 5, 4}};
  f.FrameWorkPtsC = {{0, 0, 9, 9}};
  ClipGirderToFrame(m, 1);
  // Marks only: room corners (4,0) and (4,4) lie in the girder; girder
  // corners (4,4) (matched, so consumed) and (3,4) in the room.
  EXPECT_EQ(f.FrameWorkPtsC.size(), 1u);
  const std::int32_t roomMarks[] = {1, 0, 0, 1};
  const std::int32_t girderMarks[] = {1, 0, 1, 1, 1};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.FrameWorkPtsA[i].Mark, roomMarks[i]) << i;
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.FrameWorkPtsB[i].Mark, girderMarks[i]) << i;
  EXPECT_EQ(f.FrameWorkPtsA[2].Reference, girder);
  EXPECT_EQ(f.FrameWorkPtsA[1].Reference, kNoIndex);

  for (TFramePtRec& b : f.FrameWorkPtsB) b.Mark = 0;
  ClipGirderToFrame(m, 0);
  // The room corners in the girder, (3,4) placed after (4,4), the corner
  // before it in the girder.
  ASSERT_EQ(f.FrameWorkPtsC.size(), 3u);
  const float want[3][2] = {{4, 0}, {4, 4}, {3, 4}};
  const std::int32_t refs[] = {kNoIndex, girder, girder};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(f.FrameWorkPtsC[i].X, want[i][0]) << i;
    EXPECT_EQ(f.FrameWorkPtsC[i].Y, want[i][1]) << i;
    EXPECT_EQ(f.FrameWorkPtsC[i].Reference, refs[i]) << i;
  }
  // Appended as a closed polygon of trace 2.
  AddClippedGirderSegs(m, 2);
  ASSERT_EQ(f.FrameSegList.size(), 3u);
  EXPECT_EQ(f.FrameSegList[2].StartX, 3.0f);
  EXPECT_EQ(f.FrameSegList[2].EndX, 4.0f);
  EXPECT_EQ(f.FrameSegList[2].EndY, 0.0f);
  EXPECT_EQ(f.FrameSegList[0].Member, kNoIndex);
  EXPECT_EQ(f.FrameSegList[1].Trace, 2);
}

TEST_F(FrameTrace, ARoomWithoutGirdersGetsNone) {
  floors.OnFloor2();
  m.MembersOf(2)[static_cast<std::size_t>(Index("G5"))].ShapeCode = -1;  // deleted
  ASSERT_EQ(Click(3, 3), TTraceResult::New);
  EXPECT_TRUE(IsInteriorFrame(m));  // G6 lies outside
  AddInnerGirders(m);
  EXPECT_TRUE(m.Frames.InnerGirderList.empty());
  EXPECT_EQ(m.Frames.FrameList[0].EndSeg, 6);
  EXPECT_EQ(m.Frames.FrameSegList.size(), 6u);
}

}  // namespace
}  // namespace vorn::test
