// LoadFramingPlans: the plans of every floor with their companion files, a
// floor without a plan, and a damaged plan file.

#include "calc/core/load_plans.h"

#include <cstring>

#include "load_fixture.h"

namespace vorn::test {
namespace {

// Writes plan files for single floors, runs LoadFramingPlans and checks the per-floor plan arrays,
// whose index is the floor number. The loader flattens the nested member and line rows of a plan
// into one list per floor and keeps the row lengths beside it, so PlanRowSegs and PlanLineSegs are
// needed to find where a row starts. Companion files are matched to members by that flat index,
// which is why their length has to fit the plan.
class LoadPlansTest : public LoadTest {};

// The rows are uneven, two members and then one, so mixed-up row lengths show. The total of three
// members sets the length of the companion files.
TFszFile TwoRowPlan() {
  TFszFile p;
  p.Nodes = {Node("F1"), Node("C1"), Node("DummyN")};
  p.Members = {{Member("FG1", "W1", 0), Member("FG1", "", -9999)}, {Member("G1")}};
  p.RPlates = {Region("FS1")};
  p.Slabs = {Region("S1"), Region("S2")};
  p.Points.resize(3);
  p.Points[2].X = 6.0f;
  p.Lines = {{TFszLineRec{}, TFszLineRec{}}, {TFszLineRec{}}};
  p.LineNames = {ShortString<6>{}, ShortString<6>{}};
  p.LineNames[1] = "Y1";
  return p;
}

TEST_F(LoadPlansTest, PlanAndCompanionsFillTheCache) {
  const TFszFile plan = TwoRowPlan();
  WritePlan(1, plan);
  std::vector<TFszIronRec> iron(3);
  iron[1].Bar1 = 4;
  lfs::WriteBareFile(FloorFilePath(dir.path(), "FszIron", 1), iron);
  // Two parts of three records, one per member: indexes 0 to 2 are the slab part and 3 to 5 the
  // mat-slab part.
  std::vector<TFszSRDetailRec> detail(6);
  detail[0].OuterEnd = 1;  // slab part, first segment
  detail[3].OuterEnd = 2;  // mat-slab part, first segment
  lfs::WriteBareFile(FloorFilePath(dir.path(), "FszSRDetail", 1), detail);

  LoadFramingPlans();
  const TPlanRecordCache& p = *ws->PlanRecords;
  EXPECT_EQ(ws->PlanNodeCount[1], 3);
  EXPECT_EQ(p.PlanNodes[1].Count(), 3u);
  // The Cur record keeps the last node read. Floors 2 and 3 have no plan here and must not clear
  // it.
  EXPECT_EQ(p.CurPlanNode.Name.str(), "DummyN");
  EXPECT_EQ(ws->PlanRowCount[1], 2);
  EXPECT_EQ(ws->PlanRowSegs[1][0], 2);
  EXPECT_EQ(ws->PlanRowSegs[1][1], 1);
  ASSERT_EQ(ws->PlanMembers[1].Count(), 3u);
  // A member keeps the first 120 bytes of its plan record.
  EXPECT_EQ(std::memcmp(&ws->PlanMembers[1][0], &plan.Members[0][0], sizeof(TCalcMemberRec)), 0);
  // Row 1 starts after the two segments of row 0, so its first member has flat index 2.
  EXPECT_EQ(ws->PlanMembers[1][2].GirderName.str(), "G1");
  EXPECT_EQ(ws->CurPlanMember.GirderName.str(), "G1");
  EXPECT_EQ(ws->DriverWork->RPlateEdgeWork[1].Count(), 3u);
  EXPECT_EQ(ws->DriverWork->SlabEdgeWork[1].Count(), 3u);
  EXPECT_EQ(ws->PlanRPlateCount[1], 1);
  EXPECT_EQ(ws->PlanSlabCount[1], 2);
  EXPECT_EQ(p.PlanSlabs[1][1].Name.str(), "S2");
  EXPECT_EQ(ws->PlanPointCount[1], 3);
  EXPECT_EQ(p.CurPlanPoint.X, 6.0f);
  EXPECT_EQ(ws->PlanLineCount[1], 2);
  EXPECT_EQ(ws->PlanLineSegs[1][0], 2);
  EXPECT_EQ(p.PlanLines[1].Count(), 3u);
  EXPECT_EQ(ws->PlanLineNames[1][1].str(), "Y1");
  EXPECT_EQ(p.PlanIron[1][1].Bar1, 4);
  ASSERT_EQ(ws->PlanRa[1].size(), 3u);
  EXPECT_EQ(ws->PlanRa[1][0], 9999.0f);  // no rubble file
  ASSERT_EQ(p.PlanSRDetailSlab[1].Count(), 3u);
  EXPECT_EQ(p.PlanSRDetailSlab[1][0].OuterEnd, 1);
  EXPECT_EQ(p.PlanSRDetailRPlate[1][0].OuterEnd, 2);
}

TEST_F(LoadPlansTest, FloorWithoutPlanIsEmptyAndItsCompanionsAreNotRead) {
  WritePlan(1, TwoRowPlan());
  WritePlan(2, TwoRowPlan());
  WritePlan(3, TwoRowPlan());
  LoadFramingPlans();
  // Floor 3 must really be filled first, otherwise the zero counts after the second load would
  // prove nothing.
  ASSERT_EQ(ws->PlanNodeCount[3], 3);

  ASSERT_TRUE(lfs::DeleteFile(FloorFilePath(dir.path(), "Fsz", 3)));
  // Five items fit no plan of three members, so reading these leftovers would either be refused or
  // leave entries behind.
  lfs::WriteBareFile(FloorFilePath(dir.path(), "FszIron", 3), std::vector<TFszIronRec>(5));
  lfs::WriteBareFile(FloorFilePath(dir.path(), "FszRa", 3), std::vector<float>(5, 1.0f));
  LoadFramingPlans();
  const TPlanRecordCache& p = *ws->PlanRecords;
  EXPECT_EQ(p.PlanNodes[2].Count(), 3u);
  EXPECT_EQ(p.PlanNodes[3].Count(), 0u);
  EXPECT_EQ(ws->PlanMembers[3].Count(), 0u);
  EXPECT_EQ(p.PlanSlabs[3].Count(), 0u);
  EXPECT_EQ(p.PlanIron[3].Count(), 0u);
  EXPECT_TRUE(ws->PlanRa[3].empty());
  EXPECT_EQ(ws->PlanNodeCount[3], 0);
  EXPECT_EQ(ws->PlanRowSegs[3][0], 0);
}

TEST_F(LoadPlansTest, CompanionOfTheWrongLengthIsRefused) {
  WritePlan(1, TwoRowPlan());
  // Two values for three members: the loader must refuse the file rather than pair up what is
  // there.
  lfs::WriteBareFile(FloorFilePath(dir.path(), "FszRa", 1), std::vector<float>(2, 1.0f));
  try {
    LoadFramingPlans();
    FAIL() << "a short rubble file was read";
  } catch (const lfs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("FszRa1.vrn"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorn::test
