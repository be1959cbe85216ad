// The project copy dialog and the delete command of the main window, driven
// as a user does on real folders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/path_routines.h"
#include "shell/file_form.h"
#include "shell/project_copy_form.h"
#include "shell/second_menu.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;
using test::Exists;

class ProjectCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reg_DeleteKey("VornMenu\\");
    InitFolderFields(fields, prog.path());
    test::MakeProject(P("Src"), "元物件");
    test::WriteBytes(P("Src") + "/Tmp/Stale.vrn", "work copy of an earlier run");
    pfs::ForceDirectories(Q());
  }
  void TearDown() override { Reg_DeleteKey("VornMenu\\"); }

  void Show(const std::function<void(TDataCopy_Form&)>& script) {
    TDataCopy_Form form(fields);
    form.SetCaption("物件複写");
    driver.OnModal("DataCopy_Form", [&](ui::TForm&) {
      script(form);
      EXPECT_EQ(form.ModalResult(), ui::mrNone);  // nothing closes the dialog but its buttons
      driver.Click(form.bt_File12);
    });
    form.ShowModal();
  }
  // Chooses the project, the place and types the new folder name.
  void Choose(TDataCopy_Form& f, const std::string& source, const std::string& place, const std::string& name) {
    driver.ClickFolder(f.ftvp_file11, source);
    driver.ClickFolder(f.ftvp_file21, place);
    f.ed_File22.SetText("");
    if (!name.empty()) driver.Type(f.ed_File22, name);
  }
  std::string P(const std::string& name) const { return parent / name; }
  std::string Q() const { return parent / "Place"; }

  test::TempFolder prog, parent;
  ProjectFolderFields fields;
  ui::testing::UiDriver driver;
};

TEST_F(ProjectCopyTest, CopiesEveryProjectFileIntoTheNewFolder) {
  driver.Answer(ui::mrYes, "元物件\r\r上記の物件を指定したフォルダーへ複写します。\r\r物件複写を実行してよろしいですか。\r\r");
  Show([&](TDataCopy_Form& f) {
    driver.ClickFolder(f.ftvp_file11, P("Src"));
    EXPECT_EQ(f.pn_File11.Caption(), "元物件");
    EXPECT_EQ(f.pn_File12.Caption(), "Src");
    EXPECT_EQ(f.ed_File22.Text(), "Src");
    driver.ClickFolder(f.ftvp_file21, Q());
    EXPECT_EQ(f.pn_File21.Caption(), "元物件");
    f.ed_File22.SetText("");
    driver.Type(f.ed_File22, "Copy");
    driver.Click(f.bt_File11);
  });
  EXPECT_EQ(test::ReadBytes(Q() + "/Copy/物件名.Txt"), "元物件\r\n");
  EXPECT_EQ(test::ReadBytes(Q() + "/Copy/Grid.vrn"), "grid of 元物件");
  EXPECT_FALSE(pfs::DirectoryExists(Q() + "/Copy/Tmp"));
  EXPECT_TRUE(Exists(P("Src") + "/Grid.vrn"));
}

TEST_F(ProjectCopyTest, RefusesWithTheMessageOfTheFirstFailedCheck) {
  test::MakeProject(Q() + "/Taken", "既存");
  struct Case {
    std::string source, place, name, message;
  };
  const Case cases[] = {
      {P("Place"), Q(), "New", "複写する物件が選択されていません。\r\r複写する物件を選択して下さい。"},
      {P("Src"), Q(), "", "複写先のフォルダー名が入力されていません。\r\r複写先のフォルダー名を入力して下さい。"},
      {P("Src"), Q(), "Taken",
       "入力されたフォルダー名はすでに存在しています。\r\r複写先のフォルダー名を変更するか、他の場所へ複写して下さい。"},
      {P("Src"), Q() + "/Taken", "New",
       "複写先のフォルダーは物件フォルダーです。\r\r複写先のフォルダーには複写できません。\r\r複写先のフォルダーを変更して下さい。"},
      {P("Src"), Q(), "../Outside", "入力されたフォルダー名は使用できません。\r\r複写先のフォルダー名を変更して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.Answer(ui::mrOk, c.message);
    Show([&](TDataCopy_Form& f) {
      Choose(f, c.source, c.place, c.name);
      driver.Click(f.bt_File11);
    });
  }
  EXPECT_FALSE(pfs::DirectoryExists(Q() + "/New"));
  EXPECT_FALSE(pfs::DirectoryExists(P("Outside")));
  EXPECT_EQ(test::ReadBytes(Q() + "/Taken/Grid.vrn"), "grid of 既存");
}

// A folder name the copy refused (a separator in it, or none at all): a
// click back into the name noted it as what the field held, so Esc kept it.
// Esc now puts back the name the field held before; the copy takes that.
TEST_F(ProjectCopyTest, EscGivesUpAFolderNameTheCopyRefused) {
  Show([&](TDataCopy_Form& f) {
    driver.ClickFolder(f.ftvp_file11, P("Src"));
    driver.ClickFolder(f.ftvp_file21, Q());
    ASSERT_EQ(f.ed_File22.Text(), "Src");
    const struct {
      const char* typed;
      const char* message;
    } cases[] = {{"a/b", "入力されたフォルダー名は使用できません。"},
                 {"", "複写先のフォルダー名が入力されていません。"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      driver.Click(f.ed_File22);
      f.ed_File22.SelectAll();
      if (*c.typed) driver.Type(f.ed_File22, c.typed);
      else driver.PressKey(f.ed_File22, ui::VK_DELETE);
      driver.Answer(ui::mrOk, c.message);
      driver.Click(f.bt_File11);
      driver.Click(f.ed_File22);
      driver.PressKey(f.ed_File22, ui::VK_ESCAPE);
      EXPECT_EQ(f.ed_File22.Text(), "Src");
      EXPECT_EQ(f.ed_File22.SelText(), "Src");
    }
    driver.Answer(ui::mrYes, "物件複写を実行してよろしいですか。");
    driver.Click(f.bt_File11);
  });
  EXPECT_EQ(test::ReadBytes(Q() + "/Src/物件名.Txt"), "元物件\r\n");
  EXPECT_EQ(driver.Boxes().size(), 3u);
}

TEST_F(ProjectCopyTest, StatusWarnsWhileTypingAndNoCopiesNothing) {
  test::MakeProject(Q() + "/Taken", "既存");
  driver.Answer(ui::mrNo, "物件複写を実行してよろしいですか。");
  Show([&](TDataCopy_Form& f) {
    Choose(f, P("Src"), Q(), "Taken");
    EXPECT_EQ(f.pn_File21.Caption(), "すでに、同じ名称の物件が存在しています。");
    f.ed_File22.SetText("");
    driver.PressKey(f.ed_File22, ui::VK_BACK);
    EXPECT_EQ(f.pn_File21.Caption(), "フォルダー名を入力して下さい。");
    driver.ClickFolder(f.ftvp_file21, Q() + "/Taken");
    EXPECT_EQ(f.pn_File21.Caption(), "このフォルダーには複写できません。");
    Choose(f, P("Src"), Q(), "Fresh");
    EXPECT_EQ(f.pn_File21.Caption(), "元物件");
    driver.Click(f.bt_File11);
  });
  EXPECT_FALSE(pfs::DirectoryExists(Q() + "/Fresh"));
}

TEST_F(ProjectCopyTest, WithoutHistoryBothTreesStartBesideTheProgramFolder) {
  Show([&](TDataCopy_Form& f) {
    EXPECT_EQ(CopySrcFolder, ExpandPathNames(pfs::ExtractFileDir(prog.path())));
    EXPECT_EQ(CopyDstFolder, CopySrcFolder);
    EXPECT_EQ(f.ftvp_file21.SelectedFolder(), CopySrcFolder);
  });
}

// Both trees are taller than their view; a click on a row away from the
// middle leaves the rows where they are: the row that turns blue is the
// folder the dialog takes (the rows once moved under the pointer during the
// press and another row lit).
TEST_F(ProjectCopyTest, BothTreesHighlightTheFolderTakenNotTheOneThatMovedUnderThePointer) {
  for (int i = 10; i < 40; ++i) test::MakeProject(P("K" + std::to_string(i)), "物件K" + std::to_string(i));
  test::MakeProject(P("K20") + "/ABC", "ABC");  // the last project: both trees start on K20
  RegWriteString("\\VornMenu\\HistoryFile\\Count", "1");
  RegWriteString("\\VornMenu\\HistoryFile\\H0", P("K20") + "/ABC");
  Show([&](TDataCopy_Form& f) {
    for (const char* k : {"K23", "K17"}) {  // below the middle, above it
      SCOPED_TRACE(k);
      driver.ClickFolder(f.ftvp_file11, P(k));
      EXPECT_EQ(driver.HighlightedFolder(f.ftvp_file11), P(k));
      EXPECT_EQ(CopySrcFolder, P(k));
      EXPECT_EQ(f.pn_File11.Caption(), std::string("物件") + k);
      driver.ClickFolder(f.ftvp_file21, P(k));
      EXPECT_EQ(driver.HighlightedFolder(f.ftvp_file21), P(k));
      EXPECT_EQ(CopyDstFolder, P(k));
    }
  });
}

TEST_F(ProjectCopyTest, MainWindowDeleteCommandOpensTheDeletePage) {
  Editors() = EditorWindows{};
  auto menu = std::make_unique<TSecondMenu>(prog.path());
  driver.ProcessEvents();
  driver.Answer(ui::mrYes, "[ 元物件 ]");
  driver.OnModal("FileForm", [&](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    EXPECT_EQ(f.Caption(), "物件削除");
    EXPECT_EQ(f.pc_FileForm.ActivePage(), &f.tbs_Page40);
    driver.ClickFolder(f.ftvp_file41, P("Src"));
    driver.Click(f.bt_File41);
    driver.Click(f.bt_File42);
  });
  menu->mn_Smn_182Click(menu.get());
  EXPECT_FALSE(pfs::DirectoryExists(P("Src")));
  EXPECT_EQ(menu->DialogResult, kDialogCancelled);
  menu.reset();
  Editors() = EditorWindows{};
}

}  // namespace
}  // namespace vorn
