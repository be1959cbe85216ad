// The data-integration window, driven as a user does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/tougou_form.h"
#include "app/program_tables.h"
#include "platform/ui/testing/ui_driver.h"
#include "project_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// The integration fixture comes first among the bases, so both project folders have their headers
// before SetUp runs. The driver belongs to the fixture and collects the boxes of every window a
// test opens.
class TougouFormTest : public test::IntegrationFixture, public ::testing::Test {
 protected:
  void SetUp() override { BuildFloorNames(0, 2, 0); }  // floors 1 ... 3
  // Shows the window modally; `script` runs while it is open.
  void ShowWindow(const std::function<void(TTougouform&)>& script) {
    // The form lives only for this call, so a script must not keep references to its controls. The
    // handler has to be registered before ShowModal, which returns only after the handler closes
    // the form.
    TTougouform form(work.path() + "/", prog.path() + "/");
    driver.OnModal("Tougouform", [&](ui::TForm&) {
      script(form);
      form.Close();
    });
    form.ShowModal();
  }
  static std::vector<bool> Ticks(const ui::TCheckListBox& list) {
    std::vector<bool> out;
    for (int i = 0; i < list.Items.Count(); ++i) out.push_back(list.Checked(i));
    return out;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const auto& box : driver.Boxes()) out.push_back(box.Text);
    return out;
  }
  test::TempFolder prog;
  ui::testing::UiDriver driver;
};

TEST_F(TougouFormTest, ShowsTheFloorsOfTheOpenProjectAndTheProgramFolderAsSource) {
  ShowWindow([&](TTougouform& f) {
    EXPECT_EQ(f.Caption(), "データ統合");
    // The floor-plan list has an item for all floors at index 0, so here the index equals the
    // floor number.
    EXPECT_EQ(f.clbFsz.Items.Items(), (std::vector<std::string>{"全階", FloorNames[1].str(), FloorNames[2].str(),
                                                                 FloorNames[3].str()}));
    // The column list has no such item and begins with floor 2, so index 0 is floor 2 and index 1
    // is floor 3.
    EXPECT_EQ(f.clbCList.Items.Items(), (std::vector<std::string>{FloorNames[2].str(), FloorNames[3].str()}));
    EXPECT_EQ(f.clbGList.Items.Count(), 3);
    EXPECT_EQ(f.clbList.Items.Count(), 7);
    EXPECT_EQ(f.clbOpt.Items.Count(), 12);
    EXPECT_EQ(f.clbExtra.Items[3], "梁打増補強要綱");
    EXPECT_EQ(f.Edit1.Text(), prog.path());
    // SourceDir ends with a slash while the edit box shows the folder without one.
    EXPECT_EQ(f.SourceDir, prog.path() + "/");
    EXPECT_EQ(f.Label8.Caption(), "（注）伏図の統合では両者の通り芯が同じである必要があります。");
  });
}

TEST_F(TougouFormTest, TheAllItemsAndTheFloorListsFollowEachOther) {
  ShowWindow([&](TTougouform& f) {
    driver.ToggleItem(f.clbList, 2);  // 柱全階
    EXPECT_EQ(Ticks(f.clbCList), (std::vector<bool>{true, true}));
    // Unticking one floor clears the item for all columns but must leave the other floor ticked;
    // clearing that item may not pass back down to the floor list.
    driver.ToggleItem(f.clbCList, 1);
    EXPECT_FALSE(f.clbList.Checked(2));
    EXPECT_EQ(Ticks(f.clbCList), (std::vector<bool>{true, false}));

    driver.ToggleItem(f.clbList, 0);  // 全リスト部
    EXPECT_EQ(Ticks(f.clbList), std::vector<bool>(7, true));
    EXPECT_EQ(Ticks(f.clbGList), std::vector<bool>(3, true));
    // Unticking a single floor in the second floor list clears item 3 of the main list, the
    // counterpart of item 2 for the columns.
    driver.ToggleItem(f.clbGList, 0);
    EXPECT_FALSE(f.clbList.Checked(3));
    driver.ToggleItem(f.clbList, 5);
    EXPECT_FALSE(f.clbList.Checked(0));

    driver.ToggleItem(f.clbFsz, 0);  // 全階
    EXPECT_EQ(Ticks(f.clbFsz), std::vector<bool>(4, true));
    // The item for all floors is in the same list, so unticking floor 2 clears index 0 too, while
    // floors 1 and 3 stay ticked.
    driver.ToggleItem(f.clbFsz, 2);
    EXPECT_EQ(Ticks(f.clbFsz), (std::vector<bool>{false, true, false, true}));
    driver.ToggleItem(f.clbOpt, 0);
    EXPECT_EQ(Ticks(f.clbOpt), std::vector<bool>(12, true));

    driver.Click(f.Button2);  // 設定初期化
    for (const ui::TCheckListBox* l : {&f.clbFsz, &f.clbList, &f.clbCList, &f.clbGList, &f.clbOpt, &f.clbExtra})
      EXPECT_EQ(Ticks(*l), std::vector<bool>(static_cast<std::size_t>(l->Items.Count()), false));
  });
}

TEST_F(TougouFormTest, TheChosenDataIsCopiedAndReported) {
  // A table of 206 counts with 1 at index 3, which goes with the single column record CS3 for
  // floor 3.
  test::WriteBytes(source / "SecNumLstNew2.vrn", test::CountsTable(206, {{3, 1}}));
  test::WriteBytes(source / "ColumnLstNew2.vrn", test::Bytes(test::Named<TColumnLstRec>("CS3")));
  test::WriteBytes(source / "ShiyoTypeNew.vrn", "spec");
  test::WriteBytes(source / "ShiyoListBox.vrn", "list");
  // Present in the source but its item is never ticked, so it must not reach the work folder.
  test::WriteBytes(source / "ComplexSlitTypeV1.vrn", "not chosen");
  ShowWindow([&](TTougouform& f) {
    driver.ClickFolder(f.DirectoryListBox1, source.path());
    EXPECT_EQ(f.Edit1.Text(), source.path());
    driver.ToggleItem(f.clbCList, 1);  // column floor 3
    driver.ToggleItem(f.clbExtra, 2);  // 仕様書
    // The answers are prepared before the click because both boxes open while the click is being
    // handled: first the question, then the closing message.
    driver.Answer(ui::mrYes, kTougouConfirm);
    driver.Answer(ui::mrOk, kTougouFinished);
    driver.Click(f.Button1);
    // Six list files, then the counts file, then the two specification files make the nine that
    // the closing message reports. Only one of the six exists in the source, so the others are
    // written even without a source file.
    EXPECT_EQ(f.LastReport.Written, (std::vector<std::string>{"ColumnLstNew2.vrn", "HoopLstNew2.vrn",
                                                              "ColumnAddLstNew.vrn", "BColumnLstNew2.vrn",
                                                              "HoopLstNew2B.vrn", "BColumnAddLstNew.vrn",
                                                              "SecNumLstNew2.vrn", "ShiyoTypeNew.vrn",
                                                              "ShiyoListBox.vrn"}));
  });
  EXPECT_EQ(test::NamesIn<TColumnLstRec>(work / "ColumnLstNew2.vrn"), std::vector<std::string>{"CS3"});
  EXPECT_EQ(test::ReadInt32s(work / "SecNumLstNew2.vrn")[3], 1);
  EXPECT_EQ(test::ReadBytes(work / "ShiyoListBox.vrn"), "list");
  EXPECT_FALSE(test::Exists(work / "ComplexSlitTypeV1.vrn"));
  ASSERT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(driver.Boxes()[1].Text, std::string(kTougouFinished) + "\r\r書き込んだファイル：9 件");
  EXPECT_EQ(driver.Boxes()[1].Type, ui::mtInformation);
}

TEST_F(TougouFormTest, CancellingOrTheProgramFolderAsSourceWritesNothing) {
  test::WriteBytes(source / "ShiyoTypeNew.vrn", "spec");
  // Taken before any window opens, so the comparison at the end covers both the cancelled run and
  // the one without a project.
  const auto before = test::Snapshot(work.path());
  ShowWindow([&](TTougouform& f) {
    driver.ClickFolder(f.DirectoryListBox1, source.path());
    driver.ToggleItem(f.clbExtra, 2);
    driver.Answer(ui::mrCancel, kTougouConfirm);
    driver.Answer(ui::mrOk, kTougouCancelled);
    driver.Click(f.Button1);
  });
  // The program folder is empty, so this run gets past the confirmation and stops at the missing
  // project.
  ShowWindow([&](TTougouform& f) {
    // Without choosing a folder the program folder is the source; it holds no project.
    driver.ToggleItem(f.clbExtra, 2);
    driver.Answer(ui::mrYes, kTougouConfirm);
    driver.Answer(ui::mrOk, kTougouNoProject);
    driver.Click(f.Button1);
  });
  // The boxes of both windows come in one sequence, which also proves that each run stopped after
  // its second box.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kTougouConfirm, kTougouCancelled, kTougouConfirm, kTougouNoProject}));
  EXPECT_EQ(test::Snapshot(work.path()), before);
}

}  // namespace
}  // namespace vorn
