// A project save killed at every write, flush and rename of the file layer:
// the column and girder lists, a floor's plan and the specification are each
// saved as one set. After the kill and the recovery that opening a project
// runs, the work folder holds exactly what it held before the save or after
// one of its steps, and the lists load with every entry.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/program_tables.h"
#include "lists/member_lists.h"
#include "load_fixture.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_model.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/file_set.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_storage.h"
#include "support/fault_child.h"
#include "three_floor_project.h"

namespace vorn::test {
namespace {

std::unique_ptr<TMemberLists> ListsOf(const std::string& work) {
  auto lists = std::make_unique<TMemberLists>();
  lists->WorkDir = work;
  lists->FloorCount = FloorCount;
  lists->BasementCount = 0;
  return lists;
}

// Loads floor 2's plan into a fresh model.
std::unique_ptr<TFszModel> PlanOf(const std::string& work) {
  auto m = std::make_unique<TFszModel>();
  m->WorkDir = work;
  m->ShowMessage = [](const std::string&) {};
  CurFloor = 2;
  if (!LoadFloorPlan(*m)) throw std::runtime_error("plan not loaded");
  return m;
}

// What the user changed, loaded from the project before the save: one more
// column on floor 2, one girder less on floor 2, a node and a rubble height
// of floor 2's plan, a specification name and number.
struct TEdits {
  std::unique_ptr<TMemberLists> Lists;
  std::unique_ptr<TFszModel> Plan;
  std::unique_ptr<TShiyoData> Spec = std::make_unique<TShiyoData>();
  std::unique_ptr<TShiyoFgHokyoSet> FgHokyo = std::make_unique<TShiyoFgHokyoSet>();
};

TEdits EditsOf(const std::string& work) {
  TEdits e;
  e.Lists = ListsOf(work);
  e.Lists->LoadMemberLists(kListColumn);
  e.Lists->LoadMemberLists(kListGirder);
  e.Lists->ColumnLists[2].emplace_back();
  e.Lists->ColumnLists[2].back().Name = "C99";
  e.Lists->ColumnHoopLists[2].emplace_back();
  e.Lists->ColumnAddLists[2].emplace_back();
  e.Lists->GirderLists[2].pop_back();
  e.Lists->NunoLists[2].pop_back();
  e.Plan = PlanOf(work);
  e.Plan->Column[0].Name = "X1";
  e.Plan->RubbleHeight[1] = 2.5f;
  LoadShiyoCopy(*e.Spec, *e.FgHokyo, work);
  e.Spec->ShiyoNames[0] = "新仕様";
  e.Spec->ShiyoTypes.SpecNo[0][1] = 2;
  return e;
}

// The save, step by step as the program saves these parts.
void SaveEdits(TEdits& e, const std::string& work, const std::function<void()>& stepDone) {
  e.Lists->SaveMemberLists(kListColumn);
  stepDone();
  e.Lists->SaveMemberLists(kListGirder);
  stepDone();
  CurFloor = 2;
  SaveFloorPlan(*e.Plan);
  stepDone();
  SaveShiyoCopy(*e.Spec, *e.FgHokyo, work);
  stepDone();
}

class ProjectSaveKillTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    platform::fs::ResetFaultPoints();
    // Small enough to run a child per point quickly; every list kind, plan
    // part and specification file is there.
    TThreeFloorSizes sizes;
    sizes.NodesPerFloor = 24;
    sizes.RowsPerFloor = 6;
    sizes.SegmentsPerRow = 3;
    sizes.SlabsPerFloor = 4;
    sizes.ListEntries = 4;
    sizes.ThickeningsPerFloor = 2;
    WriteThreeFloorProject(work(), sizes);
    // Opening the plan once writes its location files and version, as the
    // plan window does; the save starts from there.
    auto plan = PlanOf(work());
    SaveFloorPlan(*plan);
    LoadShiyoCopy(*std::make_unique<TShiyoData>(), *std::make_unique<TShiyoFgHokyoSet>(), work());
    old_ = SnapshotFolder(work());
    auto lists = ListsOf(work());
    lists->LoadMemberLists(kListColumn);
    lists->LoadMemberLists(kListGirder);
    columnsBefore_ = lists->ColumnLists[2].size();
    girdersBefore_ = lists->GirderLists[2].size();
    ASSERT_GT(columnsBefore_, 0u);
    ASSERT_GT(girdersBefore_, 0u);
  }
  void TearDown() override {
    platform::fs::ResetFaultPoints();
    LoadTest::TearDown();
  }

  const std::string& work() const { return workFolder_.path(); }

  FolderFiles old_;
  std::size_t columnsBefore_ = 0;
  std::size_t girdersBefore_ = 0;
  TempFolder workFolder_;
  // On a tmpfs the flushes cost nothing; elsewhere the test is slower, not different.
  ScratchMount fast_{workFolder_.path(), 65536, false};
};

TEST_F(ProjectSaveKillTest, EveryKillLeavesTheStateBeforeOrAfterAWholeStep) {
  // The states a reader may find: before the save and after each step.
  std::vector<FolderFiles> states = {old_};
  {
    TEdits reference = EditsOf(work());
    platform::fs::ResetFaultPoints();
    SaveEdits(reference, work(), [&] { states.push_back(SnapshotFolder(work())); });
  }
  const std::int64_t points = platform::fs::FaultPointsPassed();
  ASSERT_EQ(states.size(), 5u);
  for (std::size_t i = 1; i < states.size(); ++i) ASSERT_NE(states[i], states[i - 1]) << "step " << i;
  // Every set writes and flushes each file whose content changes, puts its
  // journal in place and renames each such file: at least 4 points per
  // changed file (a file that keeps its content is left alone).
  std::size_t changed = 0;
  for (std::size_t i = 1; i < states.size(); ++i) {
    for (const auto& [name, bytes] : states[i]) {
      auto before = states[i - 1].find(name);
      if (before == states[i - 1].end() || before->second != bytes) ++changed;
    }
  }
  ASSERT_GE(changed, 4u);  // at least one file in each step
  ASSERT_GE(points, static_cast<std::int64_t>(4 * changed));

  // Loaded once from the old project; each child saves its own copy of it
  // (the copy a fork gives), so the parent's stays as loaded.
  RestoreFolder(work(), old_);
  TEdits edits = EditsOf(work());
  std::size_t lastState = 0;
  for (std::int64_t k = 1; k <= points; ++k) {
    RestoreFolder(work(), old_);
    ASSERT_TRUE(RunKilledAt(k, [&] { SaveEdits(edits, work(), [] {}); })) << k;
    ASSERT_TRUE(platform::fs::RecoverFileSets(work()));
    const FolderFiles after = SnapshotFolder(work());
    std::size_t found = states.size();
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (after == states[i]) found = i;
    }
    ASSERT_LT(found, states.size()) << "killed at point " << k << " of " << points
                                    << ": the folder is no state before or after a step";
    // A later kill never finds an earlier state.
    EXPECT_GE(found, lastState) << k;
    lastState = found;
  }
  // The last point is the folder flush after the last journal went.
  EXPECT_EQ(lastState, states.size() - 1);

  // Each of those states opens with every list entry: the first step adds
  // one column to floor 2, the second takes one girder from it.
  for (std::size_t i = 0; i < states.size(); ++i) {
    RestoreFolder(work(), states[i]);
    auto lists = ListsOf(work());
    for (std::int32_t kind = kListFooting; kind <= kListVoid; ++kind) lists->LoadMemberLists(kind);
    EXPECT_EQ(lists->ColumnLists[2].size(), columnsBefore_ + (i >= 1 ? 1 : 0)) << i;
    EXPECT_EQ(lists->GirderLists[2].size() + (i >= 2 ? 1 : 0), girdersBefore_) << i;
  }
}

}  // namespace
}  // namespace vorn::test
