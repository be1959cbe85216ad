// The order in which every kind of set the program saves reaches the disk:
// no file takes its name before its content was flushed, and the folder is
// flushed after the renames. A kill cannot show this (the killed process
// leaves the page cache behind); the file layer's record of its operations
// can.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/folder_transfer.h"
#include "composite/complex_lists.h"
#include "composite/composite_data.h"
#include "composite/rule_files.h"
#include "lists/member_lists.h"
#include "load_fixture.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_model.h"
#include "plan/model/print_settings_file.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_storage.h"
#include "support/save_order.h"
#include "three_floor_project.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

class SaveOrderTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    pfs::ResetFaultPoints();
    TThreeFloorSizes sizes;
    sizes.NodesPerFloor = 8;
    sizes.RowsPerFloor = 2;
    sizes.SegmentsPerRow = 2;
    sizes.SlabsPerFloor = 2;
    sizes.ListEntries = 2;
    sizes.ThickeningsPerFloor = 2;
    WriteThreeFloorProject(work.path(), sizes);
  }
  void TearDown() override {
    pfs::RecordFileOps(false);
    pfs::ResetFaultPoints();
    LoadTest::TearDown();
  }

  // Records what `save` does and checks its order in `folder`, where the
  // save puts a set of files (a fresh folder, so every file is new).
  void ExpectOrdered(const char* kind, const std::string& folder, const std::function<void()>& save) {
    const std::vector<pfs::TFileOpRecord> ops = RecordedOpsOf(save);
    const std::string os = pfs::OsPath(folder);
    // A set renames its journal and at least one file.
    EXPECT_GE(RenamesInto(ops, os), 2) << kind;
    for (const std::string& fault : SaveOrderFaults(ops, os)) ADD_FAILURE() << kind << ": " << fault;
  }

  TempFolder work;
  TempFolder prog;
};

TEST_F(SaveOrderTest, EverySetIsFlushedBeforeItsNamesAndItsFolderAfter) {
  {
    TMemberLists lists;
    lists.WorkDir = work.path();
    lists.FloorCount = FloorCount;
    lists.BasementCount = 0;
    lists.LoadMemberLists(kListColumn);
    TempFolder to;
    lists.WorkDir = to.path();
    ExpectOrdered("member lists", to.path(), [&] { lists.SaveMemberLists(kListColumn); });
  }
  {
    std::unique_ptr<TFszModel> plan = NewFszModel();
    plan->WorkDir = work.path();
    plan->ShowMessage = [](const std::string&) {};
    CurFloor = 2;
    ASSERT_TRUE(LoadFloorPlan(*plan));
    TempFolder to;
    plan->WorkDir = to.path();
    ExpectOrdered("floor plan", to.path(), [&] { SaveFloorPlan(*plan); });
  }
  {
    auto spec = std::make_unique<TShiyoData>();
    auto fgHokyo = std::make_unique<TShiyoFgHokyoSet>();
    LoadShiyoCopy(*spec, *fgHokyo, work.path());
    TempFolder to;
    ExpectOrdered("specification", to.path(), [&] { SaveShiyoCopy(*spec, *fgHokyo, to.path()); });
  }
  {
    CompositeData data;
    data.LoadCompositeData(work.path(), 1, FloorCount, 4);
    TempFolder to;
    ExpectOrdered("composite data", to.path(), [&] { data.SaveCompositeFloorData(to.path(), 1, FloorCount); });
  }
  {
    TComplexModel m;
    m.WorkDir = work.path();
    m.FloorCount = FloorCount;
    m.Resize();
    LoadComplexMembers(m);
    LoadComplexPoints(m);
    LoadComplexGX(m);
    LoadComplexBG(m);
    LoadComplexGL(m);
    TempFolder to;
    m.WorkDir = to.path();
    ExpectOrdered("composite plan files", to.path(), [&] { SaveComplexPlanFiles(m); });
  }
  {
    LoadRuleFiles(work.path(), prog.path());
    TempFolder to;
    ExpectOrdered("composite rules", to.path(), [&] { SaveRuleFiles(to.path()); });
    ExpectOrdered("shared thickening rules", prog.path(), [&] { SaveMashiRulesShared(prog.path()); });
    ExpectOrdered("shared slit rules", prog.path(), [&] { SaveSlitRulesShared(prog.path()); });
  }
  {
    TPlanPrintSettings s;
    s.CalibrationPrinter = "Office";
    s.ABLength = 3400;
    s.Measured = "14.400";
    s.ColLine = 5;
    TempFolder to;
    ExpectOrdered("print settings", to.path(), [&] { SavePlanPrintSettings(to.path(), s); });
  }
  {
    pfs::WriteFile(work / "物件名.Txt", "三階\r\n");
    TempFolder to;
    ExpectOrdered("plain save", to.path(), [&] { ASSERT_TRUE(MirrorFolder(work.path(), to.path(), kMirrorSave)); });
    TempFolder packed;
    ExpectOrdered("compressed save", packed.path(),
                  [&] { ASSERT_TRUE(ArchiveTransfer(work.path(), packed.path(), kArchiveCompress)); });
  }
}

// The check itself: a flush that comes after its rename, a rename of a file
// the save did not write, and renames without the folder's flush are found.
TEST(SaveOrderCheck, FindsAFlushAfterItsRenameAndAMissingFolderFlush) {
  using pfs::TFileOp;
  const std::string d = "/p";
  const std::vector<pfs::TFileOpRecord> good = {{TFileOp::Write, d + "/.n-A", ""},
                                                {TFileOp::FlushFile, d + "/.n-A", ""},
                                                {TFileOp::Rename, d + "/.n-A", d + "/A"},
                                                {TFileOp::FlushFolder, d, ""}};
  EXPECT_TRUE(SaveOrderFaults(good, d).empty());
  std::vector<pfs::TFileOpRecord> late = good;
  std::swap(late[1], late[2]);
  EXPECT_EQ(SaveOrderFaults(late, d), (std::vector<std::string>{"A: renamed before .n-A was flushed"}));
  std::vector<pfs::TFileOpRecord> rewritten = good;
  rewritten.insert(rewritten.begin() + 2, {TFileOp::Write, d + "/.n-A", ""});
  EXPECT_EQ(SaveOrderFaults(rewritten, d).size(), 1u);
  const std::vector<pfs::TFileOpRecord> noFolder(good.begin(), good.end() - 1);
  EXPECT_EQ(SaveOrderFaults(noFolder, d), (std::vector<std::string>{"A: renamed, and no flush of the folder followed"}));
  const std::vector<pfs::TFileOpRecord> foreign = {{TFileOp::Rename, "/q/B", d + "/A"}, {TFileOp::FlushFolder, d, ""}};
  EXPECT_EQ(SaveOrderFaults(foreign, d).size(), 1u);
}

}  // namespace
}  // namespace vorn::test
