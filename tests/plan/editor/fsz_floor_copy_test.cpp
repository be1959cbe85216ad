// The floor copy, the bulk rename of wall openings and the automatic outer
// ends, driven through the plan window on a project of four floors with one
// basement (floor 1 the foundation, floor 2 the basement).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "fsz_window_fixture.h"
#include "openings/tategu_files.h"
#include "plan/editor/auto_outer_ends.h"
#include "plan/editor/opening_rename.h"
#include "plan/model/region_tracing.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

class FszFloorCopyTest : public FszWindowTest {
 protected:
  void SetUp() override {
    FszWindowTest::SetUp();
    SetFloors(4, 1, 1);
    for (int floor = 1; floor <= 4; ++floor) Bukken.KaiDaka[floor] = 3.0f;
  }
  // Every floor planned; floor 1 with footing F1 (levels set), girders FG1,
  // a mat slab FS1 and an opening whose reset value is 1.5.
  void Project() {
    Floors();
    TFszModel& m = f.m();
    CurFloor = 1;
    ClearPlanData(m);
    ASSERT_TRUE(LoadFloorPlan(m));
    m.Column[0].BottomLevel = -1.5f;
    m.Column[0].GLLevel = -0.2f;
    m.RubbleHeight[0] = 0.1f;
    for (std::int32_t s = 0; s < m.GBWMemberNum[0]; ++s) m.GBW[0][s].Name = "FG1";
    MakeRPlateRegions(m);
    ASSERT_GT(LiveRegionCount(m.RPlateCount), 0);
    m.RPlateRegion[0].Name = "FS1";
    TFixAllRec a{};
    a.Name = "AW1";
    a.PosCode = 5;
    a.Row = 3;
    a.Seg = 0;
    a.Multi = 1;
    a.ResetValue = 1.5f;
    m.FixAllList = {a};
    SaveFloorPlan(m);
    CurFloor = 1;
  }
  // The plan window showing `floor`, the copy panel open.
  void ShowFloor(TFsz& w, int floor) {
    driver.ChooseItem(w.cbFloor, FloorCount - floor);
    driver.Click(w.bbFzDataCopy);
    ASSERT_TRUE(w.pnFzDataCopy.Visible());
  }
  // The floor's plan as its files hold it.
  std::unique_ptr<PlanFixture> Saved(int floor) {
    auto probe = std::make_unique<PlanFixture>();
    probe->m().WorkDir = f.dir();
    CurFloor = floor;
    EXPECT_TRUE(LoadFloorPlan(probe->m()));
    return probe;
  }
  void Screenshot(TFsz& w, const std::string& name) {
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    EXPECT_TRUE(driver.SavePng(w, (dir && *dir ? std::string(dir) : f.dir()) + "/" + name));
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(f.file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every plan file of the floor with its bytes.
  std::map<std::string, std::string> FloorFiles(int floor) {
    std::map<std::string, std::string> files;
    for (const char* stem : {"Fsz", "FszIron", "FszRa", "FszSR", "FszSRDetail", "FixAll", "FszSlabLoc", "FszRPlateLoc"}) {
      const std::string name = stem + std::to_string(floor) + ".vrn";
      files[name] = platform::fs::FileExists(f.file(name)) ? Bytes(name) : std::string("(none)");
    }
    return files;
  }
  static float ResetValueOfFirstOpening(const std::string& fixAll) {
    float v = 0;
    if (fixAll.size() >= 4 + 32) std::memcpy(&v, fixAll.data() + 4 + 28, 4);
    return v;
  }
};

TEST_F(FszFloorCopyTest, TheListMarksFloorsWithNamedDataAndWarnsOnAPick) {
  Project();
  platform::fs::DeleteFile(f.file("Fsz2.vrn"));  // the basement has no plan, the floor above it has
  Show([&](TFsz& w) {
    ShowFloor(w, 3);
    ASSERT_EQ(w.lbxFzDataCopy.Items.Count(), 4);
    EXPECT_EQ(w.lbxFzDataCopy.Items[0], "  ○  F4");
    EXPECT_EQ(w.lbxFzDataCopy.Items[1], "  ○  F3");
    EXPECT_EQ(w.lbxFzDataCopy.Items[2], "  ×  F2");
    EXPECT_EQ(w.lbxFzDataCopy.Items[3], "  ○  F1");
    EXPECT_EQ(w.lbCurrentFLinCopy.Caption(), "F3");
    EXPECT_EQ(w.pnFzDataCopy.Width(), 202);
    EXPECT_EQ(w.rgCopyCondition.ItemIndex(), 0);
    EXPECT_EQ(w.Model().Column[0].Name.str(), "C3") << "the floor shown is loaded again";
    driver.CheckLayout(w);
    Screenshot(w, "plan_window_floor_copy.png");
    // Picks of the floor shown and of a floor without data are warned about.
    driver.Answer(ui::mrOk, kCopySameFloor);
    driver.ClickItem(w.lbxFzDataCopy, 1);
    driver.Answer(ui::mrOk, kCopyNoSource);
    driver.ClickItem(w.lbxFzDataCopy, 2);
    EXPECT_EQ(driver.Boxes().size(), 2u);
    driver.Click(w.bbFzCopyCancel);
    EXPECT_FALSE(w.pnFzDataCopy.Visible());
  });
}

TEST_F(FszFloorCopyTest, TheFoundationCopiedUpwardsBecomesColumnsAndGirdersWithoutLevels) {
  Project();
  Show([&](TFsz& w) {
    ShowFloor(w, 3);
    driver.ClickItem(w.lbxFzDataCopy, 3);  // F1
    driver.Click(w.bbFzCopyExec);
    EXPECT_FALSE(w.pnFzDataCopy.Visible());
    EXPECT_EQ(w.Model().Column[0].Name.str(), "C1") << "the floor shown holds the copy";
    EXPECT_EQ(w.Model().FloorCopied, 0);
  });
  auto three = Saved(3);
  TFszModel& m = three->m();
  EXPECT_EQ(m.Column[0].Name.str(), "C1");
  EXPECT_EQ(m.GBW[0][0].Name.str(), "G1");
  EXPECT_EQ(m.Column[0].BottomLevel, 9999.0f);
  EXPECT_EQ(m.Column[0].GLLevel, 9999.0f);
  EXPECT_EQ(m.RubbleHeight[0], 9999.0f);
  for (int i = 0; i < LiveRegionCount(m.RPlateCount); ++i) EXPECT_TRUE(m.RPlateRegion[i].Name.empty());
  EXPECT_EQ(ResetValueOfFirstOpening(Bytes("FixAll3.vrn")), 9999.0f);
  EXPECT_EQ(ResetValueOfFirstOpening(Bytes("FixAll1.vrn")), 1.5f) << "the source keeps its opening";
  EXPECT_EQ(Saved(1)->m().Column[0].Name.str(), "F1");
}

TEST_F(FszFloorCopyTest, TheBasementCopiedOntoTheFoundationEndsWithFootingNames) {
  Project();
  Show([&](TFsz& w) {
    ShowFloor(w, 1);
    driver.ClickItem(w.lbxFzDataCopy, 2);  // F2, the basement: C2, G1
    driver.Click(w.bbFzCopyExec);
  });
  auto one = Saved(1);
  EXPECT_EQ(one->m().Column[0].Name.str(), "F2");
  EXPECT_EQ(one->m().GBW[0][0].Name.str(), "FG1");
}

TEST_F(FszFloorCopyTest, ACopyOntoSeveralFloorsAsksOnceAndNoCopiesNothing) {
  Project();
  std::map<std::string, std::string> two, three;
  Show([&](TFsz& w) {
    ShowFloor(w, 4);
    two = FloorFiles(2);
    three = FloorFiles(3);
    driver.ClickItem(w.rgCopyCondition, 1);
    driver.ClickItem(w.lbxFzDataCopy, 1);
    driver.ClickItem(w.lbxFzDataCopy, 2);
    ASSERT_EQ(w.lbxFzDataCopy.SelCount(), 2);
    driver.Answer(ui::mrNo, kCopyOverwrite);
    driver.Click(w.bbFzCopyExec);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_FALSE(w.pnFzDataCopy.Visible());
  });
  EXPECT_TRUE(FloorFiles(2) == two) << "nothing copied onto floor 2";
  EXPECT_TRUE(FloorFiles(3) == three);
  Show([&](TFsz& w) {
    ShowFloor(w, 4);
    driver.ClickItem(w.rgCopyCondition, 1);
    driver.ClickItem(w.lbxFzDataCopy, 1);
    driver.ClickItem(w.lbxFzDataCopy, 2);
    driver.Answer(ui::mrYes, kCopyOverwrite);
    driver.Click(w.bbFzCopyExec);
    EXPECT_EQ(driver.Boxes().size(), 2u) << "asked once for both floors";
    // Without region outlines until each floor is next loaded.
    for (const char* name : {"FszSlabLoc2.vrn", "FszRPlateLoc2.vrn", "FszSlabLoc3.vrn", "FszRPlateLoc3.vrn"})
      EXPECT_FALSE(platform::fs::FileExists(f.file(name))) << name;
  });
  EXPECT_EQ(Saved(3)->m().Column[0].Name.str(), "C4");
  EXPECT_EQ(Saved(2)->m().Column[0].Name.str(), "C4");
}

TEST_F(FszFloorCopyTest, RefusedCopiesLeaveEveryFileOfTheTargetAsItWas) {
  Project();
  platform::fs::DeleteFile(f.file("Fsz2.vrn"));
  {
    // What a load of a missing plan would drop: an opening and a rubble height.
    TFszModel& m = f.m();
    CurFloor = 3;
    ClearPlanData(m);
    ASSERT_TRUE(LoadFloorPlan(m));
    TFixAllRec a{};
    a.Name = "AW1";
    a.PosCode = 5;
    a.Row = 3;
    a.Multi = 1;
    a.ResetValue = 1.5f;
    m.FixAllList = {a};
    m.RubbleHeight[1] = 0.2f;
    SaveFloorPlan(m);
  }
  Show([&](TFsz& w) {
    ShowFloor(w, 3);
    const auto before = FloorFiles(3), above = FloorFiles(4);
    // From a floor without a plan file.
    driver.Answer(ui::mrOk, kCopyNoSource);  // the pick's warning
    driver.ClickItem(w.lbxFzDataCopy, 2);
    driver.Answer(ui::mrOk, kCopyNoSource);
    driver.Click(w.bbFzCopyExec);
    EXPECT_TRUE(w.pnFzDataCopy.Visible()) << "left open for another choice";
    EXPECT_TRUE(FloorFiles(3) == before) << "the target's files as they were";
    // Onto the floor shown, from it and towards it.
    driver.Answer(ui::mrOk, kCopySameFloor);
    driver.ClickItem(w.lbxFzDataCopy, 1);
    driver.Answer(ui::mrOk, kCopySameFloor);
    driver.Click(w.bbFzCopyExec);
    driver.ClickItem(w.rgCopyCondition, 1);
    ASSERT_TRUE(w.lbxFzDataCopy.Selected(1));
    ASSERT_EQ(w.lbxFzDataCopy.SelCount(), 1);
    driver.Answer(ui::mrOk, kCopySameFloor);
    driver.Click(w.bbFzCopyExec);
    EXPECT_EQ(driver.Boxes().size(), 5u);
    EXPECT_TRUE(w.pnFzDataCopy.Visible()) << "the floor shown alone: refused as a whole";
    EXPECT_TRUE(FloorFiles(3) == before) << "the target's files as they were";
    EXPECT_TRUE(FloorFiles(4) == above);
    EXPECT_EQ(w.Model().Column[0].Name.str(), "C3");
  });
  EXPECT_EQ(Saved(4)->m().Column[0].Name.str(), "C4");
}

TEST_F(FszFloorCopyTest, ACopyOntoOtherFloorsSkipsOnlyTheFloorShownAndSaysSo) {
  Project();
  std::map<std::string, std::string> three;
  Show([&](TFsz& w) {
    ShowFloor(w, 3);
    three = FloorFiles(3);
    driver.ClickItem(w.rgCopyCondition, 1);
    for (int line : {0, 1, 2}) driver.ClickItem(w.lbxFzDataCopy, line);  // F4, F3 (shown), F2
    ASSERT_EQ(w.lbxFzDataCopy.SelCount(), 3);
    driver.Answer(ui::mrOk, std::string(kCopySameFloor) + "\r\nF3を除いてコピーします。");
    driver.Answer(ui::mrYes, kCopyOverwrite);  // F4 and F2 hold named data
    driver.Click(w.bbFzCopyExec);
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_FALSE(w.pnFzDataCopy.Visible());
    EXPECT_EQ(w.Model().Column[0].Name.str(), "C3") << "the floor shown keeps its own plan";
  });
  EXPECT_TRUE(FloorFiles(3) == three) << "the floor shown is not written";
  EXPECT_EQ(Saved(4)->m().Column[0].Name.str(), "C3");
  EXPECT_EQ(Saved(2)->m().Column[0].Name.str(), "C3");
  // The question is about the floors that are written: with only the floor
  // shown holding data among the chosen, it is not asked.
  platform::fs::DeleteFile(f.file("Fsz4.vrn"));
  Show([&](TFsz& w) {
    ShowFloor(w, 3);
    driver.ClickItem(w.rgCopyCondition, 1);
    for (int line : {0, 1}) driver.ClickItem(w.lbxFzDataCopy, line);  // F4 (no plan), F3
    driver.Answer(ui::mrOk, std::string(kCopySameFloor) + "\r\nF3を除いてコピーします。");
    driver.Click(w.bbFzCopyExec);
    EXPECT_EQ(driver.Boxes().size(), 3u) << "the skip alone, no question";
  });
  EXPECT_EQ(Saved(4)->m().Column[0].Name.str(), "C3");
}

TEST_F(FszFloorCopyTest, TheBulkRenameChangesExactNamesOnly) {
  Project();
  std::vector<TTategRec> types(2);
  types[0].Name = "AW1";
  types[1].Name = "SD1";
  WriteTategFile(f.dir(), types);
  std::vector<ShortString<6>> girders(2);
  girders[1] = "G7";
  WriteTategWallGFile(f.dir(), girders);
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    TFixAllRec a = m.FixAllList.at(0);
    a.Name = "AW10";
    m.FixAllList.push_back(a);
    a.Name = "SD1G7";
    m.FixAllList.push_back(a);
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem4);
    ASSERT_TRUE(w.Panel30.Visible());
    EXPECT_EQ(w.Panel30.Height(), 49);
    driver.CheckLayout(w);
    // An empty edit: told, nothing renamed, the rename ended.
    driver.Click(w.Panel31);
    EXPECT_EQ(FixRenameMode, 100);
    EXPECT_EQ(w.Panel31.Caption(), "終了");
    EXPECT_TRUE(w.edNameBefore.Focused());
    driver.Answer(ui::mrOk, kRenameNoName);
    driver.Click(w.Panel32);
    EXPECT_EQ(w.Panel31.Caption(), "建具名称一括変更開始");
    EXPECT_EQ(FixRenameMode, 0);
    // Picks in the opening list fill the two edits while the rename is on.
    driver.Click(w.Panel31);
    driver.ClickItem(w.lbxFixList, 0);
    EXPECT_EQ(w.edNameBefore.Text(), "AW1");
    EXPECT_TRUE(w.edNameAfter.Focused());
    driver.Type(w.edNameAfter, "AW2");
    Screenshot(w, "plan_window_opening_rename.png");
    driver.Answer(ui::mrYes, "AW1⇒AW2\r\n上記変換をこの階のすべての建具に実行してもいいですか？");
    driver.Click(w.Panel32);
    EXPECT_EQ(m.FixAllList[0].Name.str(), "AW2");
    EXPECT_EQ(m.FixAllList[1].Name.str(), "AW10");
    EXPECT_TRUE(w.edNameBefore.Text().empty());
    // A line with its wall girder after "..." names no opening.
    driver.Click(w.Panel31);
    driver.ClickItem(w.lbxFixList, 1);
    EXPECT_EQ(w.edNameBefore.Text(), "SD1...G7");
    driver.Type(w.edNameAfter, "SD2");
    driver.Answer(ui::mrYes);
    driver.Click(w.Panel32);
    EXPECT_EQ(m.FixAllList[2].Name.str(), "SD1G7");
    // Outside the rename a pick fills the opening entry again.
    driver.ClickItem(w.lbxFixList, 0);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "AW1");
    EXPECT_TRUE(w.edNameBefore.Text().empty());
    // Another tool hides the strip.
    driver.Click(w.bbItem1);
    EXPECT_FALSE(w.Panel30.Visible());
    EXPECT_EQ(driver.Boxes().size(), 3u);
  });
}

// A new name longer than the 12 bytes an opening keeps was stored cut, a
// name nobody typed, on every opening of the old name. It is refused aloud;
// the rename stays on with both names, the new one kept and selected to be
// shortened (it was left with the caret behind it), and one of 12 bytes is
// taken whole.
TEST_F(FszFloorCopyTest, ABulkRenameToANameLongerThanTheRecordIsRefused) {
  Project();
  std::vector<TTategRec> types(1);
  types[0].Name = "AW1";
  WriteTategFile(f.dir(), types);
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    TFixAllRec a = m.FixAllList.at(0);
    a.Name = "AW1 ";
    m.FixAllList.push_back(a);
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem4);
    driver.Click(w.Panel31);
    driver.ClickItem(w.lbxFixList, 0);
    ASSERT_EQ(w.edNameBefore.Text(), "AW1");
    driver.Type(w.edNameAfter, "1ＡＢＣＤＥＦ");  // 13 bytes
    driver.Answer(ui::mrOk, "名称は半角１２文字（全角６文字）以内で入力して下さい");
    driver.Click(w.Panel32);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(m.FixAllList[0].Name.str(), "AW1");
    EXPECT_EQ(FixRenameMode, 100);
    EXPECT_EQ(w.edNameBefore.Text(), "AW1");
    EXPECT_EQ(w.edNameAfter.Text(), "1ＡＢＣＤＥＦ");
    EXPECT_EQ(w.edNameAfter.SelText(), "1ＡＢＣＤＥＦ");
    EXPECT_TRUE(w.edNameAfter.Focused());
    driver.PressKey(w.edNameAfter, ui::VK_END);
    driver.PressKey(w.edNameAfter, ui::VK_BACK);
    driver.Type(w.edNameAfter, "1");  // 12 bytes
    driver.Answer(ui::mrYes, "AW1⇒1ＡＢＣＤＥ1\r\n");
    driver.Click(w.Panel32);
    EXPECT_EQ(m.FixAllList[0].Name.str(), "1ＡＢＣＤＥ1");
    EXPECT_EQ(m.FixAllList[1].Name.str(), "AW1 ");
    EXPECT_EQ(FixRenameMode, 0);
    EXPECT_EQ(driver.Boxes().size(), 2u);
  });
}

// Regions of a 4 x 3 grid of slabs; the test names some and looks at the
// segment flags.
class OuterEnds : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 1, 3);
    f.GridFloor(4, 3, 3.0f);
    MakeSlabRegions(f.m());
    ASSERT_GE(LiveRegionCount(f.m().SlabCount), 3);
  }
  std::vector<std::pair<int, int>> Outline(int region) {
    std::vector<std::pair<int, int>> e;
    const TFszSlabRec& r = f.m().SlabRegion[region];
    for (int k = 0; k < 20 && r.EdgeRow[k] < 9000 && r.EdgeSeg[k] < 9000; ++k) e.push_back({r.EdgeRow[k], r.EdgeSeg[k]});
    return e;
  }
  // A segment of region a's outline that region b shares; (-1, -1) if none.
  std::pair<int, int> Shared(int a, int b) {
    for (auto e : Outline(a))
      for (auto g : Outline(b))
        if (e == g) return e;
    return {-1, -1};
  }
  PlanFixture f;
};

TEST_F(OuterEnds, OneNamedRegionOnASegmentMakesItAnOuterEnd) {
  TFszModel& m = f.m();
  // Two named regions side by side and an unnamed neighbour of the first.
  int a = 0, b = -1, c = -1;
  for (int i = 1; i < LiveRegionCount(m.SlabCount); ++i) {
    if (Shared(a, i).first < 0) continue;
    if (b < 0) b = i;
    else if (c < 0) c = i;
  }
  ASSERT_GE(c, 0);
  m.SlabRegion[a].Name = "S1";
  m.SlabRegion[b].Name = "S2";
  m.SlabSRDetail[0][0].OuterEnd = 1;  // stale flags go
  SetOuterEndsAutomatically(m, kPartSlabs);
  const auto ab = Shared(a, b), ac = Shared(a, c);
  EXPECT_EQ(m.SlabSRDetail[ab.first][ab.second].BorderCount.str(), "2");
  EXPECT_EQ(m.SlabSRDetail[ab.first][ab.second].OuterEnd, 0);
  EXPECT_EQ(m.SlabSRDetail[ac.first][ac.second].BorderCount.str(), "1");
  EXPECT_EQ(m.SlabSRDetail[ac.first][ac.second].OuterEnd, 1);
  int outer = 0, zero = 0;
  for (int r = 0; r < m.GBWGroupnumber; ++r)
    for (int s = 0; s < m.GBWMemberNum[r]; ++s) {
      outer += m.SlabSRDetail[r][s].OuterEnd;
      zero += m.SlabSRDetail[r][s].BorderCount.str() == "0";
    }
  // The two squares' outlines: 8 segments, one of them shared.
  EXPECT_EQ(outer, 6);
  EXPECT_GT(zero, 0) << "segments of no named region";
  EXPECT_EQ(m.RPlateSRDetail[ab.first][ab.second].BorderCount.str(), "") << "the other part is left alone";
}

TEST_F(FszFloorCopyTest, TheOuterEndButtonSetsTheFlagsAndShowsThem) {
  Floors(4, 3);
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 4);
    EXPECT_FALSE(w.Button2.Visible());
    driver.Click(w.bbItem7);
    ASSERT_TRUE(w.Button2.Visible());
    EXPECT_EQ(w.Button2.Width(), 80);
    driver.CheckLayout(w);
    Screenshot(w, "plan_window_outer_ends.png");
    m.SlabRegion[0].Name = "S1";
    driver.Click(w.Button2);
    EXPECT_EQ(m.SubMode, 11);
    EXPECT_TRUE(w.Button2.Visible());
    const TFszSlabRec& r = m.SlabRegion[0];
    for (int k = 0; k < 20 && r.EdgeRow[k] < 9000; ++k) {
      EXPECT_EQ(m.SlabSRDetail[r.EdgeRow[k]][r.EdgeSeg[k]].OuterEnd, 1);
    }
    // The marks follow the flags.
    for (int row = 0; row < m.GBWGroupnumber; ++row)
      for (int s = 0; s < m.GBWMemberNum[row]; ++s)
        EXPECT_EQ(m.GBW[row][s].Status == -100, m.SlabSRDetail[row][s].OuterEnd == 0) << row << "," << s;
    Screenshot(w, "plan_window_outer_ends_set.png");
    driver.Click(w.bbZoom);
    EXPECT_FALSE(w.Button2.Visible()) << "other tools hide it";
  });
}

}  // namespace
}  // namespace vorn::test
