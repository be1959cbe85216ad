// The project dialog driven as a user does: the save, save-as, delete and
// open pages on real folders, their refusals, questions and results.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <functional>
#include <string>

#include "app/normal_files.h"
#include "app/path_routines.h"
#include "shell/file_form.h"
#include "shell/history_menu.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell_fixture.h"
#include "support/fault_child.h"
#include "support/wait_until.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;
using test::Exists;

class FileFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reg_DeleteKey("VornMenu\\");
    InitFolderFields(fields, prog.path());
    SetFolderFieldsFor(fields, prog.path());
    test::WriteBytes(fields.WorkDir + "Bukken.vrn", test::HeaderBytes("ABC"));
    test::WriteBytes(fields.WorkDir + "Grid.vrn", "grid");
    fields.ProjectName = "ABC";
  }
  void TearDown() override { Reg_DeleteKey("VornMenu\\"); }

  // Shows the dialog on a page; the script runs while it is open and the
  // dialog is closed as by its title bar when the script left it open.
  std::int32_t Show(ui::TTabSheet TFileForm::*page, const std::function<void(TFileForm&)>& script) {
    TFileForm form(fields, &history);
    form.ShowPage(form.*page);
    driver.OnModal("FileForm", [&](ui::TForm&) {
      script(form);
      if (form.ModalResult() == ui::mrNone) form.Close();
    });
    form.ShowModal();
    return fields.DialogResult;
  }
  // A project of its own for the fields: P/<name> with its work copy.
  void OwnProject(const std::string& folder) {
    test::MakeProject(folder, "ABC");
    SetFolderFieldsFor(fields, folder);
    pfs::ForceDirectories(fields.WorkFolder);
    MirrorFolder(fields.ProjectFolder, fields.WorkFolder, kMirrorRead);
  }
  std::string P(const std::string& name = "") const { return name.empty() ? parent.path() : parent / name; }
  std::string LastBox() const { return driver.Boxes().empty() ? "" : driver.Boxes().back().Text; }

  test::TempFolder prog, parent;
  ProjectFolderFields fields;
  THistoryMenu history;
  ui::testing::UiDriver driver;
};

TEST_F(FileFormTest, SaveAsMakesTheNamedFolderUnderTheChosenParent) {
  std::int32_t result = Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    EXPECT_EQ(f.ed_File31.Text(), "ABC");
    driver.ClickFolder(f.ftvp_file31, P());
    driver.Click(f.bt_File31);
  });
  EXPECT_EQ(result, kDialogDone);
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/物件名.Txt"), "ABC\r\n");
  EXPECT_TRUE(Exists(P("ABC") + "/Grid.vrn"));
  EXPECT_EQ(fields.ProjectFolder, P("ABC"));
  EXPECT_EQ(fields.StoreFolder, P("ABC"));
  EXPECT_EQ(fields.WorkFolder, prog.path() + "/Tmp");  // the work copy stays where it is
  EXPECT_EQ(fields.LastFolder, P("ABC"));
  ASSERT_EQ(history.List().Count(), 1);
  EXPECT_EQ(history.List()[0], P("ABC"));
}

// Esc cancels the dialog as its ｷｬﾝｾﾙ does; Enter in the name saves as 保存 does.
TEST_F(FileFormTest, SaveAsCancelsOnEscAndSavesOnEnter) {
  bool cancelled = false;
  std::int32_t result = Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file31, P());
    driver.Click(f.ed_File31);
    driver.PressKey(f.ed_File31, ui::VK_ESCAPE);
    cancelled = f.ModalResult() != ui::mrNone;
  });
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(result, kDialogCancelled);
  EXPECT_FALSE(Exists(P("ABC")));

  result = Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file31, P());
    driver.Click(f.ed_File31);
    driver.PressKey(f.ed_File31, ui::VK_RETURN);
  });
  EXPECT_EQ(result, kDialogDone);
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/物件名.Txt"), "ABC\r\n");
}

TEST_F(FileFormTest, SaveAsRefusesBadNamesAndProjectParents) {
  test::MakeProject(P("Proj"), "既存");
  struct Case {
    std::string name;
    std::string parent;
    std::string message;
  };
  const Case cases[] = {
      {"tMp", P(), "このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。"},
      {"../escape", P(), "このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。"},
      {"a/b", P(), "このフォルダーは使用できません。\r\r他のフォルダー名に変更して下さい。"},
      {"New", P("Proj"), "このフォルダーは物件フォルダーです。\r\r物件フォルダーには保存できません。\r\r他のフォルダーを指定して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.Answer(ui::mrOk);
    std::int32_t result = Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
      driver.ClickFolder(f.ftvp_file31, c.parent);
      f.ed_File31.SetText(c.name);
      driver.Click(f.bt_File33);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);  // the dialog stays
    });
    EXPECT_EQ(result, kDialogCancelled);
    EXPECT_EQ(LastBox(), c.message);
  }
  EXPECT_FALSE(pfs::DirectoryExists(P("tMp")));
  EXPECT_FALSE(pfs::DirectoryExists(prog.path() + "/escape"));
  EXPECT_FALSE(pfs::DirectoryExists(P("Proj") + "/New"));

  std::size_t boxes = driver.Boxes().size();
  Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    f.ed_File31.SetText("");
    driver.Click(f.bt_File31);
    EXPECT_EQ(f.lbl_File31.Caption(), "フォルダー名称を入力して下さい");
  });
  EXPECT_EQ(driver.Boxes().size(), boxes);
}

// A name longer than the file system keeps (255 bytes as UTF-8: a kana is
// three) is refused before anything is written, naming the limit; the
// project's folders stay as they were. The longest name that fits saves.
TEST_F(FileFormTest, SaveAsRefusesANameTheFileSystemCannotHold) {
  const std::string kana = "あ";  // two bytes here, three on disk
  std::string eightySixKana;
  for (int i = 0; i < 86; ++i) eightySixKana += kana;
  const std::string tooLong[] = {std::string(256, 'a'), eightySixKana};
  const std::string before = fields.ProjectFolder, store = fields.StoreFolder;
  for (const std::string& name : tooLong) {
    for (ui::TButton TFileForm::*button : {&TFileForm::bt_File31, &TFileForm::bt_File33}) {
      SCOPED_TRACE(std::to_string(name.size()));
      driver.Answer(ui::mrOk);
      std::int32_t result = Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
        driver.ClickFolder(f.ftvp_file31, P());
        driver.Click(f.ed_File31);
        f.ed_File31.SelectAll();
        driver.Type(f.ed_File31, name);
        driver.Click(f.*button);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);  // the dialog stays
        EXPECT_EQ(f.ed_File31.Text(), name);     // to be mended
      });
      EXPECT_EQ(result, kDialogCancelled);
      EXPECT_EQ(LastBox(), "フォルダー名称が長すぎます。\r\r半角英数字で255文字、かなや漢字で85文字までにして下さい。");
      EXPECT_EQ(fields.ProjectFolder, before);
      EXPECT_EQ(fields.StoreFolder, store);
    }
  }
  const std::string longest = eightySixKana.substr(kana.size());
  std::int32_t result = Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file31, P());
    driver.Click(f.ed_File31);
    f.ed_File31.SelectAll();
    driver.Type(f.ed_File31, longest);
    driver.Click(f.bt_File31);
  });
  EXPECT_EQ(result, kDialogDone);
  EXPECT_EQ(fields.ProjectFolder, P(longest));
  EXPECT_TRUE(Exists(P(longest) + "/Grid.vrn"));
}

TEST_F(FileFormTest, SaveAsOverAnExistingProjectAsksFirst) {
  test::MakeProject(P("ABC"), "ＡＢＣＤＥＦＧＨＩＪ");
  driver.Answer(ui::mrNo, "この物件はすでに存在しています。\r\r上書きしますか。\r\r上書きすると");
  Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file31, P());
    // Only the first 16 bytes of the existing project's name are shown.
    EXPECT_EQ(f.lbl_File31.Caption(), "すでに物件が存在しています。（ ＡＢＣＤＥＦＧＨ ）");
    driver.Click(f.bt_File31);
    EXPECT_EQ(f.ModalResult(), ui::mrNone);
  });
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/Grid.vrn"), "grid of ＡＢＣＤＥＦＧＨＩＪ");

  driver.Answer(ui::mrYes, "上書きしますか。上書きすると以前のデータは削除されます。");
  EXPECT_EQ(Show(&TFileForm::tbs_Page30,
                 [&](TFileForm& f) {
                   driver.ClickFolder(f.ftvp_file31, P());
                   driver.Click(f.bt_File33);
                 }),
            kDialogDone);
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/物件名.Txt"), "ABC\r\n");
  EXPECT_TRUE(Exists(P("ABC") + "/VornData.Lzh"));
}

// 名前を付けて保存 over a project leaves it exactly the work copy: a file of
// the old project with the size and time of the work copy's holds other
// bytes (B's project saved over A's member lists), and a file the work copy
// lacks goes. Before, a file was copied only when its two-second DOS time
// differed, and A's lists stayed under B's name.
TEST_F(FileFormTest, SaveAsOverAProjectLeavesItExactlyTheWorkCopy) {
  constexpr std::time_t kWhen = 1700000000;
  test::MakeProject(P("ABC"), "Ａの物件");
  test::WriteBytes(P("ABC") + "/GirderLst.vrn", "A's girders");
  test::WriteBytes(P("ABC") + "/OnlyA.vrn", "A's own file");
  test::WriteBytes(fields.WorkDir + "GirderLst.vrn", "B's girders");
  for (const std::string& path : {P("ABC") + "/GirderLst.vrn", fields.WorkDir + "GirderLst.vrn"})
    ASSERT_TRUE(pfs::SetFileModifiedTime(path, kWhen)) << path;
  driver.Answer(ui::mrYes, "上書きしますか。\r\r上書きすると以前のデータは削除されます。");
  EXPECT_EQ(Show(&TFileForm::tbs_Page30,
                 [&](TFileForm& f) {
                   driver.ClickFolder(f.ftvp_file31, P());
                   driver.Click(f.bt_File31);
                 }),
            kDialogDone);
  EXPECT_EQ(test::SnapshotFolder(P("ABC")), test::SnapshotFolder(fields.WorkFolder));
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/GirderLst.vrn"), "B's girders");
}

// A save-as that fails leaves the project where it was: the next 上書保存
// goes to the project the copy had, never into the failed target, and a
// folder the save-as made for it goes again. Before, the fields kept the new
// folder, and 上書保存 wrote the project there.
TEST_F(FileFormTest, AFailedSaveAsLeavesTheProjectWhereItWas) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "over an existing project" : "into a new folder");
    test::TempFolder place;
    OwnProject(place / "Own");
    const std::string target = place / "New";
    if (existing) test::MakeProject(target, "既存");
    const test::FolderFiles before = existing ? test::SnapshotFolder(target) : test::FolderFiles();
    test::WriteBytes(fields.WorkDir + "Edit.vrn", "an edit");
    // The save's first write (the first new file into the target) finds the drive full.
    pfs::ResetFaultPoints();
    pfs::ArmFaultError(1, ENOSPC);
    if (existing) driver.Answer(ui::mrYes, "上書きしますか。");
    driver.Answer(ui::mrOk, "データの保存に失敗しました。\r\r物件の存在するドライブの領域が\r\r足りない可能性があります。"
                            "\r\r原因：容量不足");
    EXPECT_EQ(Show(&TFileForm::tbs_Page30,
                   [&](TFileForm& f) {
                     driver.ClickFolder(f.ftvp_file31, place.path());
                     f.ed_File31.SetText("New");
                     driver.Click(f.bt_File31);
                   }),
              kDialogFailed);
    pfs::ResetFaultPoints();
    EXPECT_EQ(fields.ProjectFolder, place / "Own");
    EXPECT_EQ(fields.StoreFolder, place / "Own");
    EXPECT_NE(fields.LastFolder, target);
    if (existing) {
      EXPECT_EQ(test::SnapshotFolder(target), before);
    } else {
      EXPECT_FALSE(pfs::DirectoryExists(target));
    }
    EXPECT_EQ(Show(&TFileForm::tbs_Page20, [&](TFileForm& f) { driver.Click(f.bt_File21); }), kDialogDone);
    EXPECT_EQ(test::ReadBytes(place / "Own/Edit.vrn"), "an edit");
    EXPECT_FALSE(Exists(target + "/Edit.vrn"));
  }
}

// Text that comes without a key release of its own (pasted, or committed by
// the input method) renews the status line as typing does.
TEST_F(FileFormTest, SaveAsStatusFollowsEveryChangeOfTheName) {
  test::MakeProject(P("ABC"), "既存");
  test::MakeProject(P("XYZ"), "別物件");
  Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file31, P());
    EXPECT_EQ(f.lbl_File31.Caption(), "すでに物件が存在しています。（ 既存 ）");
    f.ed_File31.SetText("新しい物件");  // as a paste does
    EXPECT_EQ(f.lbl_File31.Caption(), "");
    f.ed_File31.SetText("XYZ");
    EXPECT_EQ(f.lbl_File31.Caption(), "すでに物件が存在しています。（ 別物件 ）");
    const int beeps = driver.Beeps();
    f.ed_File31.SetText("");
    EXPECT_EQ(f.lbl_File31.Caption(), "フォルダー名称を入力して下さい");
    EXPECT_EQ(driver.Beeps(), beeps + 1);
    driver.Type(f.ed_File31, "AB");
    EXPECT_EQ(f.lbl_File31.Caption(), "");
    driver.Type(f.ed_File31, "C");
    EXPECT_EQ(f.lbl_File31.Caption(), "すでに物件が存在しています。（ 既存 ）");
  });
}

TEST_F(FileFormTest, SaveAsIntoAFolderHoldingOtherFilesAsksBeforeTheyGo) {
  test::WriteBytes(P("ABC") + "/letter.txt", "not a project file");
  driver.Answer(ui::mrNo, "このフォルダーにはすでにファイルが存在しています。");
  Show(&TFileForm::tbs_Page30, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file31, P());
    driver.Click(f.bt_File31);
  });
  EXPECT_TRUE(Exists(P("ABC") + "/letter.txt"));
  EXPECT_FALSE(Exists(P("ABC") + "/物件名.Txt"));
}

TEST_F(FileFormTest, CompressedSaveLeavesTwoFilesAndPlainSaveRemovesTheArchive) {
  OwnProject(P("ABC"));
  test::WriteBytes(fields.WorkDir + "Fsz1.vrn", "plan");
  EXPECT_EQ(Show(&TFileForm::tbs_Page20, [&](TFileForm& f) { driver.Click(f.bt_File23); }), kDialogDone);
  std::vector<std::string> files = pfs::ListFiles(P("ABC"), "*");
  EXPECT_EQ(files, (std::vector<std::string>{"VornData.Lzh", "物件名.Txt"}));

  EXPECT_EQ(Show(&TFileForm::tbs_Page20, [&](TFileForm& f) { driver.Click(f.bt_File21); }), kDialogDone);
  EXPECT_FALSE(Exists(P("ABC") + "/VornData.Lzh"));
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/Fsz1.vrn"), "plan");

  // Closed by its title bar after the earlier success: cancelled.
  EXPECT_EQ(Show(&TFileForm::tbs_Page20, [](TFileForm&) {}), kDialogCancelled);
}

TEST_F(FileFormTest, SaveThatCannotWriteReportsFailure) {
  OwnProject(P("ABC"));
  pfs::RemoveTree(fields.WorkFolder);
  driver.Answer(ui::mrOk, "データの保存に失敗しました。");
  EXPECT_EQ(Show(&TFileForm::tbs_Page20, [&](TFileForm& f) { driver.Click(f.bt_File21); }), kDialogFailed);
}

TEST_F(FileFormTest, DeleteRefusesTheOpenProjectAndRemovesAnother) {
  OwnProject(P("Open"));
  test::MakeProject(P("Other"), "他物件");
  driver.Answer(ui::mrOk, "この物件は、現在編集中です。\r\rこの物件は、削除できません。");
  Show(&TFileForm::tbs_Page40, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file41, P("Open"));
    driver.Click(f.bt_File41);
  });
  EXPECT_TRUE(Exists(P("Open") + "/物件名.Txt"));

  driver.Answer(ui::mrNo, "[ 他物件 ]\r\r上記の、物件を削除します。");
  driver.Answer(ui::mrYes, "[ 他物件 ]");
  Show(&TFileForm::tbs_Page40, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file41, P("Other"));
    EXPECT_EQ(f.pn_File41.Caption(), "他物件");
    driver.Click(f.bt_File41);
    EXPECT_TRUE(Exists(P("Other") + "/物件名.Txt"));
    driver.Click(f.bt_File41);
    EXPECT_FALSE(pfs::DirectoryExists(P("Other")));
    EXPECT_EQ(f.ftvp_file41.SelectedFolder(), P());
    EXPECT_EQ(DeleteSelFolder, P());
    EXPECT_EQ(f.pn_File41.Caption(), "物件データが存在しません。");
    EXPECT_EQ(f.pn_File42.Caption(), "Other");
    EXPECT_EQ(f.ModalResult(), ui::mrNone);  // stays open after a deletion
  });
}

TEST_F(FileFormTest, DeleteTakesOnlyTheProjectAndRefusesOtherFolders) {
  test::MakeProject(P("Mixed"), "混在");
  test::WriteBytes(P("Mixed") + "/Tmp/Bukken.vrn", "stale work file");
  test::MakeProject(P("Mixed") + "/Inner", "中の物件");
  test::WriteBytes(P("Plain") + "/keep.txt", "x");
  test::MakeProject(P("Broken"), "前回");
  test::WriteBytes(P("Broken") + "/Tmp/物件名.Txt", "前回\r\n");
  driver.Answer(ui::mrYes, "[ 混在 ]");
  driver.Answer(ui::mrOk, "この場所には物件が存在しません。");
  driver.Answer(ui::mrOk, "この物件は前回の作業が、\r\r正常終了していません\r\rこの物件は、削除できません。");
  Show(&TFileForm::tbs_Page40, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file41, P("Mixed"));
    driver.Click(f.bt_File41);
    driver.ClickFolder(f.ftvp_file41, P("Plain"));
    driver.Click(f.bt_File41);
    driver.ClickFolder(f.ftvp_file41, P("Broken"));
    driver.Click(f.bt_File41);
  });
  EXPECT_FALSE(Exists(P("Mixed") + "/物件名.Txt"));
  EXPECT_FALSE(Exists(P("Mixed") + "/Grid.vrn"));
  EXPECT_FALSE(pfs::DirectoryExists(P("Mixed") + "/Tmp"));
  EXPECT_TRUE(Exists(P("Mixed") + "/Inner/物件名.Txt"));  // another project inside survives
  EXPECT_TRUE(Exists(P("Plain") + "/keep.txt"));
  EXPECT_TRUE(Exists(P("Broken") + "/物件名.Txt"));
}

TEST_F(FileFormTest, OpenRefusesWorkFoldersAndFoldersWithoutAProject) {
  test::MakeProject(P("ABC"), "ABC");
  pfs::ForceDirectories(P("tmp"));
  driver.Answer(ui::mrOk, "このフォルダーは使用できません。\r\r");
  driver.Answer(ui::mrOk, "この場所には物件が存在しません。\r\r");
  Show(&TFileForm::tbs_Page10, [&](TFileForm& f) {
    driver.ClickFolder(f.ftvp_file11, P("tmp"));
    driver.Click(f.bt_File11);
    driver.ClickFolder(f.ftvp_file11, P());
    EXPECT_EQ(f.pn_File11.Caption(), "物件データが存在しません。");
    driver.Click(f.bt_File11);
    EXPECT_EQ(f.ModalResult(), ui::mrNone);
  });
  EXPECT_EQ(fields.ProjectFolder, prog.path());
}

// Each page's tree is taller than its view; a click on a row away from its
// middle leaves the rows where they are: the row that turns blue is the
// folder the page takes (the rows once moved under the pointer during the
// press and another row lit).
TEST_F(FileFormTest, EachPageHighlightsTheFolderItTakesNotTheOneThatMovedUnderThePointer) {
  for (int i = 10; i < 40; ++i) test::MakeProject(P("K" + std::to_string(i)), "物件K" + std::to_string(i));
  // Every page starts on K20: the open page on the last project, the save
  // page on the store folder, the others on the parent of a project in it.
  fields.StoreFolder = P("K20");
  fields.ProjectFolder = P("K20") + "/ABC";
  struct Case {
    ui::TTabSheet TFileForm::*page;
    ui::TFolderTree TFileForm::*tree;
    std::string* taken;
    ui::TPanel TFileForm::*name;  // the panel that names the taken project, if the page has one
    std::string lastFolder;
  };
  const Case cases[] = {
      {&TFileForm::tbs_Page10, &TFileForm::ftvp_file11, &OpenSelFolder, &TFileForm::pn_File11, P("K20")},
      {&TFileForm::tbs_Page20, &TFileForm::ftvp_file21, &SaveSelFolder, nullptr, P("K20")},
      {&TFileForm::tbs_Page30, &TFileForm::ftvp_file31, &SaveAsSelFolder, nullptr, P("K20")},
      {&TFileForm::tbs_Page40, &TFileForm::ftvp_file41, &DeleteSelFolder, &TFileForm::pn_File41, P("K20") + "/ABC"},
  };
  for (const Case& c : cases) {
    fields.LastFolder = c.lastFolder;
    Show(c.page, [&](TFileForm& f) {
      for (const char* k : {"K23", "K17"}) {  // below the middle, above it
        SCOPED_TRACE(k);
        driver.ClickFolder(f.*c.tree, P(k));
        EXPECT_EQ(driver.HighlightedFolder(f.*c.tree), P(k));
        EXPECT_EQ(*c.taken, P(k));
        if (c.name) {
          EXPECT_EQ((f.*c.name).Caption(), std::string("物件") + k);
        }
      }
    });
  }
}

// Each page opens on its folder in view, where the folders above it are
// read only as the dialog opens: the tree opens them as their rows come in.
// (The view's own scroll to its new row opened the first of them, which the
// tree took for the user's: the pages showed "/" at the top and the folder
// nowhere, and a save went into a folder the user could not see.)
TEST_F(FileFormTest, EachPageOpensWithItsFolderInView) {
  std::string deep = P();
  for (const char* level : {"A", "B", "C"}) {
    for (int i = 10; i < 40; ++i) pfs::ForceDirectories(deep + "/" + level + std::to_string(i));
    deep += std::string("/") + level + "33";
  }
  test::MakeProject(deep + "/ABC", "ABC");
  fields.StoreFolder = deep;
  fields.LastFolder = deep;
  fields.ProjectFolder = deep + "/ABC";
  struct Case {
    ui::TTabSheet TFileForm::*page;
    ui::TFolderTree TFileForm::*tree;
    std::string folder;
  };
  const Case cases[] = {
      {&TFileForm::tbs_Page10, &TFileForm::ftvp_file11, deep},
      {&TFileForm::tbs_Page20, &TFileForm::ftvp_file21, deep},
      {&TFileForm::tbs_Page30, &TFileForm::ftvp_file31, deep},
      {&TFileForm::tbs_Page40, &TFileForm::ftvp_file41, deep.substr(0, deep.rfind('/'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Show(c.page, [&](TFileForm& f) {
      EXPECT_TRUE(test::WaitUntil([&] { return driver.FolderInView(f.*c.tree, c.folder); }));
      EXPECT_EQ(driver.HighlightedFolder(f.*c.tree), c.folder);
    });
  }
}

// On a laptop's screen the open, save, save-as and delete pages show the longest
// project name whole (twenty full-width characters, the most a header
// takes), and each tree shows the chosen folder from its left edge although
// a folder beside it has a name wider than the tree.
TEST_F(FileFormTest, PagesShowTheLongestNameAndTheirTreesFromTheLeft) {
  const std::string longest = "鉄筋コンクリート造集合住宅新築工事第二期";
  test::MakeProject(P("A"), longest);
  pfs::ForceDirectories(P(std::string(80, 'x')));
  SetFolderFieldsFor(fields, P("A"));
  fields.ProjectName = longest;
  struct Case {
    ui::TTabSheet TFileForm::*page;
    ui::TFolderTree TFileForm::*tree;
    ui::TPanel TFileForm::*name;
  };
  const Case cases[] = {
      {&TFileForm::tbs_Page10, &TFileForm::ftvp_file11, &TFileForm::pn_File11},
      {&TFileForm::tbs_Page20, &TFileForm::ftvp_file21, &TFileForm::pn_File21},
      {&TFileForm::tbs_Page30, &TFileForm::ftvp_file31, &TFileForm::pn_File31},
      {&TFileForm::tbs_Page40, &TFileForm::ftvp_file41, &TFileForm::pn_File41},
  };
  for (const Case& c : cases) {
    Show(c.page, [&](TFileForm& f) {
      driver.ClickFolder(f.*c.tree, P("A"));
      EXPECT_EQ((f.*c.name).Caption(), longest);
      driver.CheckLayout(f);
    });
  }
}

}  // namespace
}  // namespace vorn
