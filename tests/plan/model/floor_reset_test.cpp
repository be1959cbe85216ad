// Rebuilding a floor from the grid, the default plan files written for the
// grid window, and emptying the floor.
#include <gtest/gtest.h>

#include <cstring>

#include "app/program_tables.h"
#include "plan/model/default_plan_files.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/floor_reset.h"
#include "plan/model/fsz_file.h"
#include "plan_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// Rebuilds a floor from a grid file, writes the default plan files and clears a plan, and checks
// what each of these resets and what it leaves alone. The tests patch grid bytes at computed
// offsets, or put leftovers into the model, before they call the routine. In the expected values
// 9999 stands for a level that is not set, and a region count lowered by 10000 for stale regions.
// IntAt reads an integer at a byte offset of a record and copies it, so the address need not be
// aligned.
std::int32_t IntAt(const void* record, std::size_t offset) {
  std::int32_t v;
  std::memcpy(&v, static_cast<const char*>(record) + offset, 4);
  return v;
}

TEST(FloorReset, RebuildsNodesAndMembersFromTheGrid) {
  PlanFixture f;
  SetFloors(2, 0, 1);
  WriteGridFile(f.dir(), 4, 2, 2.0f);
  // Street 0 (Y1): segment 1 deleted; street 1 (Y2) an arc line.
  std::string grid = ReadBytes(f.file("Grid.vrn"));
  // The street items start at 12 + 128 + 320 + 4 + 24 = 488. Each item takes 48 bytes with its
  // kind at offset 4, radius at 28 and centre X at 32. A street along X has 3 items, so items 3 to
  // 5 are the second one.
  const std::size_t items = 12 + 8 * 16 + 8 * 40 + 4 + 6 * 4;
  const std::int32_t deleted = -1, arc = 2;
  std::memcpy(&grid[items + 1 * 48 + 4], &deleted, 4);
  for (int k = 3; k < 6; ++k) {
    std::memcpy(&grid[items + k * 48 + 4], &arc, 4);
    const float radius = 5.0f, cx = 3.0f;
    std::memcpy(&grid[items + k * 48 + 28], &radius, 4);
    std::memcpy(&grid[items + k * 48 + 32], &cx, 4);
  }
  WriteBytes(f.file("Grid.vrn"), grid);
  // Leftovers of the previous plan.
  TFszModel& m = f.m();
  m.Column[5].Name = "F1";
  m.Column[5].SetBackH = 0.3f;
  m.Column[5].BottomLevel = -1.0f;
  m.GBW[0][0].WStatus = 4;
  m.FixAllList.resize(2);
  m.SlabCount = 3;

  ASSERT_TRUE(ResetFloorToGrid(m));
  EXPECT_EQ(m.ColumnCount, 8);
  EXPECT_EQ(m.GBWGroupnumber, 6);
  EXPECT_EQ(m.GBWMemberNum[0], 3);
  EXPECT_EQ(m.GBWMemberNum[5], 1);
  EXPECT_EQ(m.GridXCount, 4);
  // The spacing of 2.0 appears here in thousandths, while node positions keep the grid's own unit.
  EXPECT_EQ(m.GridXSpans[0], 2000.0f);
  EXPECT_EQ(m.LineNames[2].str(), "X1");
  // Rows hold 4 nodes, so node 5 is the second node of the second row, at (2, 2).
  EXPECT_EQ(m.Column[5].X, 2.0f);
  EXPECT_EQ(m.Column[5].Y, 2.0f);
  EXPECT_TRUE(m.Column[5].Name.empty());
  EXPECT_EQ(m.Column[5].BottomLevel, 9999.0f);
  EXPECT_EQ(m.Column[5].SetBackH, 0.3f) << "not a grid value";
  EXPECT_EQ(m.RubbleHeight[5], 9999.0f);
  EXPECT_TRUE(m.FixAllList.empty());
  EXPECT_EQ(m.SlabCount, 0);
  EXPECT_EQ(m.GBW[0][0].WStatus, 4) << "kept";
  // End codes: "A" at a line's ends and beside a deleted segment.
  const char* expected[3][2] = {{"A", "A"}, {"C", "C"}, {"A", "A"}};
  // Segment 1 is the deleted one. Its neighbours get A on the side facing it, while it has live
  // segments on both sides itself and gets C twice.
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(m.GBW[0][j].EndCodeSt.str(), expected[j][0]) << j;
    EXPECT_EQ(m.GBW[0][j].EndCodeEd.str(), expected[j][1]) << j;
  }
  EXPECT_EQ(m.GBW[0][1].Kind, -1);
  // The arc line: arc data in every member, inner ends between its segments.
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(m.GBW[1][j].Kind, 2);
    EXPECT_EQ(m.GBW[1][j].ArcRadius, 5.0f);
    EXPECT_EQ(m.GBW[1][j].ArcCentreX, 3.0f);
    EXPECT_EQ(m.GBW[1][j].StColumnW, m.Line[1][j].StColumn);
  }
  EXPECT_EQ(m.GBW[1][0].EndCodeSt.str(), "A");
  EXPECT_EQ(m.GBW[1][0].EndCodeEd.str(), "C");
  EXPECT_EQ(m.GBW[1][2].EndCodeEd.str(), "A");
  EXPECT_EQ(m.GBW[1][1].TopLevelSt, 9999.0f);
  EXPECT_EQ(m.GBW[1][1].WFaceRule, 3);
}

TEST(FloorReset, WithoutGridNothingChangesAndADamagedGridIsRefused) {
  PlanFixture f;
  f.m().ColumnCount = 3;
  EXPECT_TRUE(ResetFloorToGrid(f.m()));
  EXPECT_EQ(f.m().ColumnCount, 3);

  WriteGridFile(f.dir(), 2, 2, 1.0f);
  std::string grid = ReadBytes(f.file("Grid.vrn"));
  const std::int32_t huge = 20000;
  // The header's last count is set above what a plan can hold. The refusal gives one message and
  // must leave the 3 nodes alone; the call without a grid gave none.
  std::memcpy(&grid[8], &huge, 4);
  WriteBytes(f.file("Grid.vrn"), grid);
  EXPECT_FALSE(ResetFloorToGrid(f.m()));
  EXPECT_EQ(f.m().ColumnCount, 3);
  EXPECT_EQ(f.messages.size(), 1u);
}

TEST(DefaultPlan, WritesTheFloorFilesTheGridWindowPromises) {
  PlanFixture f;
  SetFloors(2, 0, 2);
  TGridPointRec p{};
  p.Link = -1;
  p.X = 1.0f;
  p.DX = 0.5f;
  const std::vector<TGridPointRec> points = {TGridPointRec{}, p, TGridPointRec{}};
  std::vector<TGridLineRec> street(3);
  // Three items joining nodes 0-1, 1-2 and 2-3; the last is then marked deleted to give the middle
  // one a dead neighbour.
  for (int k = 0; k < 3; ++k) street[k] = TGridLineRec{0, 0, k, k + 1, 0.1f, 0, 0, 2.0f, 0, 0, k, k + 1};
  street[2].Kind = -1;
  ShortString<6> name{};
  name = "Y1";
  WriteDefaultFloorPlan(f.dir(), 2, points, {street}, {name});

  const TFszColumnRec n = DefaultPlanNode(p);
  EXPECT_EQ(n.PointState, -1);
  // The grid's shift is folded into the position: 1.0 + 0.5.
  EXPECT_EQ(n.X, 1.5f);
  EXPECT_EQ(n.FaceRuleX, 3);
  EXPECT_EQ(n.GLLevel, 9999.0f);
  const TFszGBWRec g = DefaultPlanMember(street, 1);
  EXPECT_EQ(g.StColumnW, 1);
  EXPECT_EQ(g.WArcEdNode, 2);
  EXPECT_EQ(g.ArcRise, 0.1f);
  EXPECT_EQ(g.EndCodeSt.str(), "C");
  EXPECT_EQ(g.EndCodeEd.str(), "A");  // next item deleted
  // These fields are checked by offset. The second group of five integers, from 272 to 291, ends
  // the 292-byte record.
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(IntAt(&g, 272 + 4 * j), 1);
    EXPECT_EQ(IntAt(&g, 184 + 4 * j), 0);
  }

  // Three nodes give 3 * 4 bytes here, 3 * 28 for the iron and one 8-byte record per segment in
  // two sets.
  EXPECT_EQ(ReadBytes(f.file("FszRa2.vrn")).size(), 12u);
  EXPECT_EQ(ReadBytes(f.file("FszIron2.vrn")), std::string(3 * 28, '\0'));
  EXPECT_EQ(ReadBytes(f.file("FszSR2.vrn")), std::string(2 * 3 * 8, '\0'));
  WriteFszVersion(f.dir());
  // The files were written for floor 2, which SetFloors made the current floor, so this load reads
  // them.
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(f.m().ColumnCount, 3);
  EXPECT_EQ(f.m().GBWMemberNum[0], 3);
  EXPECT_EQ(f.m().LineNames[0].str(), "Y1");
  EXPECT_EQ(f.m().RubbleHeight[2], 9999.0f);
}

TEST(ClearPlan, ResetsTheSlotsInUseOnly) {
  PlanFixture f;
  SetFloors(2, 0, 1);
  f.GridFloor(3, 3);
  TFszModel& m = f.m();
  m.Column[2].Name = "C1";
  m.Column[2].Name.data[4] = 'q';
  m.Column[2].FaceRuleX = 1;
  m.Column[2].GLLevel = 0.5f;
  m.Column[12].FaceRuleX = 2;  // beyond the count: unreachable, untouched
  m.NodeIron[2].Bar1 = 3;
  m.GBW[1][0].Name = "G1";
  m.GBW[1][0].EndCodeSt = "C";
  m.SlabSR[1][0].RegionExcludeFlag = 1;
  m.SlabSRDetail[1][0].OuterEnd = 1;
  m.FixAllList.resize(1);
  m.SlabCount = 1;
  m.SlabRegion[0].BelowCode = 4;
  m.SlabRegion[0].Name = "S1";
  m.RPlateCount = 2;
  m.RPlateRegion[1].Level = 0.2f;

  // Slots are reset up to the counts, so the counts may only become 0 after that. Slot 12 lies
  // beyond the 9 nodes and keeps its value.
  ClearPlanData(m);
  EXPECT_EQ(m.ColumnCount, 0);
  EXPECT_EQ(m.PointCount, 0);
  EXPECT_EQ(m.LineCount, 0);
  EXPECT_EQ(m.GBWGroupnumber, 0);
  EXPECT_EQ(m.GBWMemberNum[1], 0);
  EXPECT_TRUE(m.Column[2].Name.empty());
  EXPECT_EQ(m.Column[2].Name.data[4], 'q') << "only the length byte";
  EXPECT_EQ(m.Column[2].FaceRuleX, 3);
  EXPECT_EQ(m.Column[2].BottomLevel, 9999.0f);
  EXPECT_EQ(m.Column[2].GLLevel, 9999.0f);
  EXPECT_EQ(m.Column[12].FaceRuleX, 2);
  EXPECT_EQ(m.NodeIron[2].Bar1, 0);
  EXPECT_TRUE(m.GBW[1][0].Name.empty());
  EXPECT_EQ(m.GBW[1][0].TopLevelSt, 9999.0f);
  EXPECT_EQ(m.GBW[1][0].GFaceRule, 3);
  EXPECT_EQ(m.GBW[1][0].EndCodeSt.str(), "C") << "end codes are not reset";
  EXPECT_EQ(m.SlabSR[1][0].RegionExcludeFlag, 0);
  EXPECT_EQ(m.SlabSRDetail[1][0].OuterEnd, 1) << "outer-end details are not reset";
  EXPECT_TRUE(m.FixAllList.empty());
  EXPECT_EQ(m.SlabRegion[0].BelowCode, 0);
  EXPECT_TRUE(m.SlabRegion[0].Name.empty());
  // The default code of a mat region is 10, that of a slab region is 0.
  EXPECT_EQ(m.RPlateRegion[1].BelowCode, 10);
  EXPECT_EQ(m.RPlateRegion[1].Level, 6666.0f);
  EXPECT_EQ(m.SlabCount, 0);
  EXPECT_EQ(m.RPlateCount, 0);

  // A stale mat-slab count clears no region; an empty floor only keeps its counts 0.
  m.RPlateCount = 2 - 10000;
  // The count is now -9998, so a loop up to it does not run and this code stays.
  m.RPlateRegion[0].BelowCode = 4;
  ClearPlanData(m);
  EXPECT_EQ(m.RPlateRegion[0].BelowCode, 4);
  EXPECT_EQ(m.RPlateCount, 0);
  ClearPlanData(m);
  EXPECT_EQ(m.ColumnCount + m.LineCount + m.SlabCount, 0);
}

}  // namespace
}  // namespace vorn::test
