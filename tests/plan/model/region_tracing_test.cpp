// Slab and mat-slab regions traced from the plan's lines: faces, simplified
// corners, arcs, exclusions, limits, the location file and the carry-over of
// names and attributes through a rebuild.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/program_tables.h"
#include "plan/model/region_tracing.h"
#include "plan_fixture.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// An outline has 20 slots and 9999 ends a shorter one. A full outline has no end mark, so the
// index is tested before the slot is read.
std::vector<std::int32_t> Corners(const TFszSlabRec& r) {
  std::vector<std::int32_t> v;
  for (int k = 0; k < 20 && r.SPoint[k] != 9999; ++k) v.push_back(r.SPoint[k]);
  return v;
}

// Splits segment `seg` of a line at `node` (the segments after it move up).
void SplitSegment(TFszModel& m, std::int32_t line, std::int32_t seg, std::int32_t node) {
  // The line needs one free segment slot. Moving starts at the top, so no segment is overwritten
  // before it has been copied: with two segments and seg 0, slot 1 goes to slot 2 first, then slot
  // 0 to slot 1.
  const std::int32_t n = m.LineSegCount[line];
  for (std::int32_t s = n; s > seg + 1; --s) m.Line[line][s] = m.Line[line][s - 1];
  // The copy keeps the old end node and everything else the segment holds; only the joint is then
  // rewritten. A segment from 0 to 1 split at node 6 becomes 0 to 6 and 6 to 1.
  m.Line[line][seg + 1] = m.Line[line][seg];
  m.Line[line][seg].EdColumn = node;
  m.Line[line][seg + 1].StColumn = node;
  m.LineSegCount[line] = n + 1;
}

class RegionTracing : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    // The tests count messages, so whatever the set-up reported must not be among them.
    f.messages.clear();
  }
  TFszModel& m() { return f.m(); }
  // Closed rectangle of four one-segment lines; returns its corner nodes.
  std::vector<std::int32_t> Rectangle(float x0, float y0, float x1, float y1) {
    const std::int32_t a = AddNode(m(), x0, y0), b = AddNode(m(), x1, y0), c = AddNode(m(), x1, y1),
                       d = AddNode(m(), x0, y1);
    AddLine(m(), {a, b});
    AddLine(m(), {b, c});
    AddLine(m(), {c, d});
    AddLine(m(), {d, a});
    return {a, b, c, d};
  }
  // Index of the slab region whose corner cycle is `nodes`; -1 when none.
  std::int32_t SlabWith(const std::vector<std::int32_t>& nodes) {
    // Regions are looked up by their corners because a rebuild may renumber them. A count made
    // negative by a stale mark gives no pass of the loop and the answer -1, so look up only after
    // a rebuild.
    for (std::int32_t i = 0; i < m().SlabCount; ++i) {
      if (SameRegionCycle(nodes, m().SlabRegion[i].SPoint, 20)) return i;
    }
    return -1;
  }
  PlanFixture f;
};

TEST_F(RegionTracing, FloorWithoutLinesWritesAnEmptyLocationFile) {
  MakeSlabRegions(m());
  MakeRPlateRegions(m());
  EXPECT_EQ(m().SlabCount, 0);
  EXPECT_EQ(m().RPlateCount, 0);
  // Only the four-byte head is written, with no coordinate tables after it.
  EXPECT_EQ(ReadBytes(f.file("FszSlabLoc2.vrn")), std::string(4, '\0'));
  EXPECT_EQ(ReadBytes(f.file("FszRPlateLoc2.vrn")), std::string(4, '\0'));
}

TEST_F(RegionTracing, RectangleGivesOneCounterClockwiseRegionAndItsOutlineFile) {
  const auto n = Rectangle(0, 0, 4, 3);
  m().Column[n[2]].SetBackX = 0.5f;  // slabs trace moved positions, mat slabs plan positions
  MakeSlabRegions(m());
  MakeRPlateRegions(m());
  ASSERT_EQ(m().SlabCount, 1);
  ASSERT_EQ(m().RPlateCount, 1);
  const TFszSlabRec& r = m().SlabRegion[0];
  EXPECT_EQ(Corners(r), n) << "found from the first segment, A B C D counter-clockwise";
  // The boundary is listed as pairs of line (EdgeRow) and segment within it (EdgeSeg), ended by
  // 9999 like the corners.
  EXPECT_EQ(std::vector<std::int32_t>(r.EdgeRow, r.EdgeRow + 5), (std::vector<std::int32_t>{0, 1, 2, 3, 9999}));
  EXPECT_EQ(r.EdgeSeg[3], 0);
  EXPECT_EQ(r.Level, 6666.0f);
  EXPECT_EQ(r.BelowCode, 0);
  // Label: n = 4, i = 2: half-way between corner 0 and corner 2 (moved).
  EXPECT_FLOAT_EQ(r.LabelX, 2.25f);
  // Corner 2 is set back in X only: X is (0 + 4.5) / 2 = 2.25, while Y stays (0 + 3) / 2 = 1.5.
  EXPECT_FLOAT_EQ(r.LabelY, 1.5f);

  // Slot 0 starts after the four-byte head, so slot 2 is at byte 12 and slot 22 at byte 92. The
  // bytes are copied out because a float inside a string's buffer need not be aligned.
  auto x = [](const std::string& bytes, int slot) {
    float v;
    std::memcpy(&v, bytes.data() + 4 + slot * 4, 4);
    return v;
  };
  const std::string slab = ReadBytes(f.file("FszSlabLoc2.vrn"));
  const std::string mat = ReadBytes(f.file("FszRPlateLoc2.vrn"));
  // One region takes 20 X and 20 Y slots however few corners it has: 4 + 160 = 164 bytes. This
  // must hold before the slots are read below, so it is an ASSERT.
  ASSERT_EQ(slab.size(), 4u + 2 * 20 * 4);
  EXPECT_EQ(x(slab, 2), 4.5f);
  EXPECT_EQ(x(mat, 2), 4.0f);
  EXPECT_EQ(x(slab, 20 + 2), 3.0f) << "Y table follows the X table";
  EXPECT_EQ(m().RPlateRegion[0].BelowCode, 17);
}

// Each case builds its own plan from nothing, which is why the node and line numbers in the
// builders start at 0. Corners are compared as a cycle, and boundary segments are counted apart
// from them since a straight side may consist of several.
TEST_F(RegionTracing, FacesOfTheLineGraph) {
  struct Case {
    const char* what;
    void (*build)(TFszModel&);
    std::int32_t slabs;
    std::int32_t mats;
    std::vector<std::int32_t> firstCorners;
    std::int32_t firstBoundary;  // boundary segments of the first region
  };
  const Case cases[] = {
      {"two rectangles sharing a side",
       [](TFszModel& m) {
         for (float x : {0.f, 4.f, 8.f}) AddNode(m, x, 0);
         for (float x : {0.f, 4.f, 8.f}) AddNode(m, x, 3);
         AddLine(m, {0, 1, 2});
         AddLine(m, {3, 4, 5});
         AddLine(m, {0, 3});
         AddLine(m, {1, 4});
         AddLine(m, {2, 5});
       },
       2, 2, {0, 1, 4, 3}, 4},
      {"a corner in the middle of a straight side is dropped, its segments stay",
       [](TFszModel& m) {
         AddNode(m, 0, 0);
         AddNode(m, 2, 0);
         AddNode(m, 4, 0);
         AddNode(m, 4, 3);
         AddNode(m, 0, 3);
         AddLine(m, {0, 1, 2, 3, 4, 0});
       },
       1, 1, {0, 2, 3, 4}, 5},
      {"an arc and its chord",
       [](TFszModel& m) {
         AddNode(m, 0, 0);
         AddNode(m, 2, 0);
         AddLine(m, {0, 1});
         AddLine(m, {0, 1}, 2, 1.0f, 1.0f, 0.0f);
         // The arc's middle (1, -1) lies one unit below the chord. The two segments share both end
         // nodes and still enclose a half disc, unlike the two straight ones of the next case,
         // which enclose no area.
         m.Line[1][0].MidX = 1.0f;
         m.Line[1][0].MidY = -1.0f;
       },
       1, 1, {0, 1}, 2},
      {"two straight segments between the same nodes",
       [](TFszModel& m) {
         AddNode(m, 0, 0);
         AddNode(m, 2, 0);
         AddLine(m, {0, 1});
         AddLine(m, {0, 1});
       },
       0, 0, {}, 0},
      {"a dangling segment inside a face",
       [](TFszModel& m) {
         AddNode(m, 0, 0);
         AddNode(m, 4, 0);
         AddNode(m, 4, 3);
         AddNode(m, 0, 3);
         // Node 4 lies inside the rectangle and only one segment reaches it, so neither the node
         // nor the segment may show up in the corners or in the four boundary segments.
         AddNode(m, 2, 1.5f);
         AddLine(m, {0, 1, 2, 3, 0});
         AddLine(m, {2, 4});
       },
       1, 1, {0, 1, 2, 3}, 4},
      {"an excluded shared segment merges the faces on both sides",
       [](TFszModel& m) {
         for (float x : {0.f, 4.f, 8.f}) AddNode(m, x, 0);
         for (float x : {0.f, 4.f, 8.f}) AddNode(m, x, 3);
         AddLine(m, {0, 1, 2});
         AddLine(m, {3, 4, 5});
         AddLine(m, {0, 3});
         AddLine(m, {1, 4});
         AddLine(m, {2, 5});
         m.SlabSR[3][0].RegionExcludeFlag = 1;
         m.RPlateSR[3][0].RegionExcludeFlag = 1;
       },
       1, 1, {0, 2, 5, 3}, 6},
  };
  for (const Case& c : cases) {
    PlanFixture g;
    c.build(g.m());
    MakeSlabRegions(g.m());
    MakeRPlateRegions(g.m());
    EXPECT_EQ(g.m().SlabCount, c.slabs) << c.what;
    EXPECT_EQ(g.m().RPlateCount, c.mats) << c.what;
    if (c.slabs == 0) continue;
    const TFszSlabRec& r = g.m().SlabRegion[0];
    EXPECT_TRUE(SameRegionCycle(c.firstCorners, r.SPoint, 20)) << c.what;
    int boundary = 0;
    while (boundary < 20 && r.EdgeRow[boundary] != 9999) ++boundary;
    EXPECT_EQ(boundary, c.firstBoundary) << c.what;
    EXPECT_TRUE(g.messages.empty()) << c.what;
  }
}

// A closed polygon of `corners` corners on one line.
void Polygon(TFszModel& m, int corners) {
  std::vector<std::int32_t> nodes;
  for (int k = 0; k < corners; ++k) {
    const double a = 2 * M_PI * k / corners;
    nodes.push_back(AddNode(m, static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a))));
  }
  // Repeating the first node closes the line, giving as many segments as corners.
  nodes.push_back(nodes.front());
  AddLine(m, nodes);
}

TEST_F(RegionTracing, FaceWithTwentyCornersIsStoredAndALargerOneIsReportedNotDropped) {
  Polygon(m(), 20);
  MakeSlabRegions(m());
  ASSERT_EQ(m().SlabCount, 1) << "twenty corners fill the outline slots";
  EXPECT_EQ(Corners(m().SlabRegion[0]).size(), 20u);
  EXPECT_TRUE(f.messages.empty());

  PlanFixture g;
  Polygon(g.m(), 24);
  MakeSlabRegions(g.m());
  EXPECT_EQ(g.m().SlabCount, 0);
  ASSERT_EQ(g.messages.size(), 1u) << "the user learns which slab is missing";
  EXPECT_NE(g.messages[0].find("スラブ"), std::string::npos);
  // The message gives a place on the missing face: corner 0 of the polygon, at angle 0 on the
  // radius of 10.
  EXPECT_NE(g.messages[0].find("X=10.000 Y=0.000"), std::string::npos) << g.messages[0];
}

TEST_F(RegionTracing, RegionsBeyondTheTableAreReported) {
  constexpr int kSide = 41;  // 40 x 40 = 1600 faces
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) AddNode(m(), static_cast<float>(x), static_cast<float>(y));
  }
  for (int y = 0; y < kSide; ++y) {
    std::vector<std::int32_t> row;
    // Rows and columns use the same node numbers, y * 41 + x, so they meet in shared nodes; row 1
    // starts at node 41.
    for (int x = 0; x < kSide; ++x) row.push_back(y * kSide + x);
    AddLine(m(), row);
  }
  for (int x = 0; x < kSide; ++x) {
    std::vector<std::int32_t> column;
    for (int y = 0; y < kSide; ++y) column.push_back(y * kSide + x);
    AddLine(m(), column);
  }
  MakeRPlateRegions(m());
  EXPECT_EQ(m().RPlateCount, 1500);
  ASSERT_EQ(f.messages.size(), 1u);
  EXPECT_NE(f.messages[0].find("1500"), std::string::npos);
  EXPECT_NE(f.messages[0].find("他 95 領域"), std::string::npos) << "100 faces left out, 5 of them named";
}

TEST_F(RegionTracing, LongWalkAroundAFaceStillCloses) {
  // 150 nodes along one side: far more steps than corners.
  std::vector<std::int32_t> nodes;
  for (int k = 0; k <= 150; ++k) nodes.push_back(AddNode(m(), k * 0.1f, 0));
  nodes.push_back(AddNode(m(), 15.0f, 5.0f));
  nodes.push_back(AddNode(m(), 0.0f, 5.0f));
  nodes.push_back(nodes.front());
  // Both lines contain node 150, the corner at (15, 0), and the second returns to node 0. The walk
  // takes 150 + 3 = 153 segments, but all nodes inside the long side are dropped, leaving four
  // corners.
  AddLine(m(), std::vector<std::int32_t>(nodes.begin(), nodes.begin() + 151));
  AddLine(m(), std::vector<std::int32_t>(nodes.begin() + 150, nodes.end()));
  MakeRPlateRegions(m());
  ASSERT_EQ(m().RPlateCount, 1);
  EXPECT_EQ(Corners(m().RPlateRegion[0]).size(), 4u);
}

TEST_F(RegionTracing, LabelPointsOfOddCorners) {
  AddNode(m(), 0, 0);
  AddNode(m(), 4, 0);
  AddNode(m(), 0, 4);
  AddLine(m(), {0, 1, 2, 0});  // triangle: i = 2, midpoint of corners 1 and 2
  MakeSlabRegions(m());
  ASSERT_EQ(m().SlabCount, 1);
  // The midpoint of corners 1 and 2 is (2, 2); the label lies half-way from corner 0 to it, at (1,
  // 1).
  EXPECT_FLOAT_EQ(m().SlabRegion[0].LabelX, 1.0f);
  EXPECT_FLOAT_EQ(m().SlabRegion[0].LabelY, 1.0f);

  PlanFixture g;
  // Only the first element names its type; the other braces are converted to it.
  for (auto [x, y] : {std::pair{0.f, 0.f}, {4.f, 0.f}, {6.f, 3.f}, {2.f, 6.f}, {-2.f, 3.f}}) AddNode(g.m(), x, y);
  AddLine(g.m(), {0, 1, 2, 3, 4, 0});  // pentagon: i = 2, the side from corner 1 to corner 2
  MakeSlabRegions(g.m());
  ASSERT_EQ(g.m().SlabCount, 1);
  // Corners 1 and 2, (4, 0) and (6, 3), have their midpoint at (5, 1.5); half-way to it from
  // corner 0 is (2.5, 0.75).
  EXPECT_FLOAT_EQ(g.m().SlabRegion[0].LabelX, 2.5f);
  EXPECT_FLOAT_EQ(g.m().SlabRegion[0].LabelY, 0.75f);
}

TEST_F(RegionTracing, BelowCodesOfUnnamedRegions) {
  Rectangle(0, 0, 4, 3);
  MakeSlabRegions(m());
  MakeRPlateRegions(m());
  EXPECT_EQ(m().SlabRegion[0].BelowCode, 0);
  EXPECT_EQ(m().RPlateRegion[0].BelowCode, 17);
  // The same rectangle is traced again on another floor. Its region has no name, so the earlier
  // code 0 is not carried over as a named region's code would be, but set anew for the floor.
  CurFloor = 1;
  MakeSlabRegions(m());
  EXPECT_EQ(m().SlabRegion[0].BelowCode, 17);
}

TEST_F(RegionTracing, NamedRegionKeepsEverythingWhenItsIndexChanges) {
  for (float x : {0.f, 4.f, 8.f}) AddNode(m(), x, 0);
  for (float x : {0.f, 4.f, 8.f}) AddNode(m(), x, 3);
  AddLine(m(), {0, 1, 2});
  AddLine(m(), {3, 4, 5});
  AddLine(m(), {0, 3});
  AddLine(m(), {1, 4});
  AddLine(m(), {2, 5});
  MakeSlabRegions(m());
  const std::int32_t right = SlabWith({1, 2, 5, 4});
  ASSERT_GE(right, 0);
  TFszSlabRec& r = m().SlabRegion[right];
  r.Name = "S1";
  r.Level = -0.05f;
  r.OpenCount = 1;
  r.OpenName[0] = "600*600";
  r.StepCount = 1;
  r.StepSpec[0] = "D10";
  r.BelowCode = 5;
  // Two regions become -9998: negative means stale, yet adding 10000 still gives the old count,
  // and the rebuild must still carry S1 over.
  m().SlabCount -= 10000;  // marked stale by an edit

  // The left face is split by a new line, which renumbers the faces.
  const std::int32_t a = AddNode(m(), 2, 0), b = AddNode(m(), 2, 3);
  SplitSegment(m(), 0, 0, a);
  SplitSegment(m(), 1, 0, b);
  AddLine(m(), {a, b});
  MakeSlabRegions(m());
  EXPECT_EQ(m().SlabCount, 3);
  // The region is looked up again, since the rebuild rewrites the table and the index found before
  // may now belong to another face.
  const std::int32_t now = SlabWith({1, 2, 5, 4});
  ASSERT_GE(now, 0);
  const TFszSlabRec& k = m().SlabRegion[now];
  EXPECT_EQ(k.Name.str(), "S1");
  EXPECT_EQ(k.Level, -0.05f);
  EXPECT_EQ(k.OpenCount, 1);
  EXPECT_EQ(k.OpenName[0].str(), "600*600");
  EXPECT_EQ(k.StepSpec[0].str(), "D10");
  EXPECT_EQ(k.BelowCode, 5);
}

TEST_F(RegionTracing, SplitRegionKeepsItsNameOnBothHalvesAndItsOpeningsOnce) {
  const auto n = Rectangle(0, 0, 6, 3);
  MakeSlabRegions(m());
  ASSERT_EQ(m().SlabCount, 1);
  TFszSlabRec& r = m().SlabRegion[0];
  r.Name = "S2";
  r.Level = 0.1f;
  r.OpenCount = 2;
  // Only the second opening is named, so a carry-over that took just the first entry would fail
  // below.
  r.OpenName[1] = "900*900";
  r.BelowCode = 3;

  // A line from the bottom to the top side splits the slab 2 m : 4 m.
  const std::int32_t a = AddNode(m(), 2, 0), b = AddNode(m(), 2, 3);
  SplitSegment(m(), 0, 0, a);
  SplitSegment(m(), 2, 0, b);
  AddLine(m(), {a, b});
  MakeSlabRegions(m());
  ASSERT_EQ(m().SlabCount, 2);
  // The halves may come in either order, so the one with the openings is found by its count. It
  // must be the larger, 4 x 3 = 12 against 2 x 3 = 6.
  int withOpenings = 0;
  for (int i = 0; i < 2; ++i) {
    const TFszSlabRec& h = m().SlabRegion[i];
    EXPECT_EQ(h.Name.str(), "S2");
    EXPECT_EQ(h.Level, 0.1f);
    EXPECT_EQ(h.BelowCode, 3);
    if (h.OpenCount == 2) {
      ++withOpenings;
      EXPECT_EQ(h.OpenName[1].str(), "900*900");
      EXPECT_TRUE(SameRegionCycle({a, n[1], n[2], b}, h.SPoint, 20)) << "the larger half";
    }
  }
  EXPECT_EQ(withOpenings, 1) << "openings are never counted twice";
}

TEST_F(RegionTracing, UnrelatedNewRegionStartsUnnamed) {
  Rectangle(0, 0, 4, 3);
  MakeSlabRegions(m());
  m().SlabRegion[0].Name = "S1";
  // The second rectangle has its own nodes and lies 6 units away from the first, so its region
  // overlaps no earlier one and has nothing to inherit.
  Rectangle(10, 0, 14, 3);
  MakeSlabRegions(m());
  ASSERT_EQ(m().SlabCount, 2);
  EXPECT_EQ(m().SlabRegion[0].Name.str(), "S1");
  EXPECT_TRUE(m().SlabRegion[1].Name.empty());
  EXPECT_EQ(m().SlabRegion[1].Level, 6666.0f);
}

TEST_F(RegionTracing, DamagedLocationFileIsRefused) {
  Rectangle(0, 0, 4, 3);
  // The length is passed because the text contains zero bytes and would otherwise end after the
  // first byte. Two bytes follow the head, where one region needs 160. Tracing must throw on the
  // file it finds, not silently replace it.
  WriteBytes(f.file("FszSlabLoc2.vrn"), std::string("\x01\0\0\0\0\0", 6));
  EXPECT_THROW(MakeSlabRegions(m()), platform::fs::RecordFileError);
}

TEST_F(RegionTracing, SavingRebuildsStaleRegionsThroughTheInstalledHook) {
  Rectangle(0, 0, 4, 3);
  InstallRegionTracing(m());
  // This is the stale mark on a count of zero: no earlier regions, but a trace is due. The hook
  // has to be installed before TraceRegions is called.
  m().SlabCount = -10000;
  m().TraceRegions(kPartSlabs);
  EXPECT_EQ(m().SlabCount, 1);
  m().TraceRegions(kPartMatSlabs);
  EXPECT_EQ(m().RPlateCount, 1);
}

}  // namespace
}  // namespace vorn::test
