// Two copies of the program that save, copy, merge and write their settings
// at the same time, as two estimators on one data folder do. The first copy
// is this test program started again and run through a list of steps, held
// inside a save at its first step into the folder it writes until the test
// lets it go on; the second copy, the test's main window, meanwhile works in
// the same folder as a user does. One copy wins whole, the other is told why
// it cannot, and what each saved is the project it had, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/display_colours.h"
#include "app/zatsu_name_file.h"
#include "fixtures/merge_projects.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/combined/all_print_form.h"
#include "second_copy_fixture.h"
#include "shell/editor_windows.h"
#include "shell/file_form.h"
#include "shell/project_copy_form.h"
#include "shell/second_menu.h"
#include "support/child_main.h"
#include "support/child_process.h"
#include "support/wait_until.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace pfs = platform::fs;
using test::Tree;
using test::TreeOf;

const char* const kFirstName = "第一の作業";
const DisplayColours kFirstColours{0x123456, 0x654321};

// The argument of a step "what=argument", cut at "@" into its parts.
std::vector<std::string> Parts(const std::string& argument) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = argument.find('@', from)) != std::string::npos; from = at + 1)
    parts.push_back(argument.substr(from, at - from));
  parts.push_back(argument.substr(from));
  return parts;
}

// The first copy. Starts on the data folder ($VORN_HOME) and runs its steps
// in order; each "wait" and each hold also ends when the file "end" lies
// beside the file it waits for:
//   open=<project>            opens the project from the recent projects
//   open-unfinished=<project> the same, taking its unfinished work copy (はい)
//   edit=<text>               the header "第一の作業" and Edit.vrn := text in the work folder
//   saveas=<folder>[@<go>]    名前を付けて保存 (保存) as <folder>; with <go> held at
//                             the first step of the save inside <folder> until <go> is there
//   saveas-compressed=...     the same by 圧縮保存
//   save                      上書保存 (保存)
//   copy=<source>@<folder>@<go>  物件複写 of <source> as <folder>, held inside <folder>
//   colours=<go>              表示色変更's file written into the data folder, held there
//   merge=<project>@<go>      異物件統合印刷 → 集計表印刷 of the project to a PDF file, held
//                             once its temporary copy is made; says "printed <file>"
//   say=<text>, wait=<file>
// A hold says "held". A message box, or a step that did not end as asked,
// says "failed <step>" and ends the copy with 4.
int RunFirstCopy(const std::vector<std::string>& steps) {
  ui::testing::UiDriver driver;
  InstallEditorWindows();
  TSecondMenu menu(pfs::DataFolder());
  menu.Show();
  driver.ProcessEvents();
  const auto say = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  const auto wait = [](const std::string& file) {
    const std::string end = pfs::JoinPath(pfs::ExtractFileDir(file), "end");
    while (!test::WaitUntil([&] { return pfs::FileExists(file) || pfs::FileExists(end); })) {
    }
  };
  // Held at the first step of the file layer at which `there` says yes.
  bool held = false;
  const auto holdWhen = [&](std::function<bool()> there, const std::string& go) {
    held = false;
    pfs::ResetFaultPoints();
    pfs::ArmFaultPause(1, [&held, there, go, say, wait] {
      if (held || !there()) return;
      held = true;
      say("held");
      wait(go);
    });
  };
  // The boxes the steps asked for (each answered as scripted).
  std::size_t asked = 0;
  // A save's helpers (".vorn-…") in the folder.
  const auto saving = [](const std::string& folder) {
    return [folder] { return !pfs::ListFiles(folder, ".vorn-*").empty(); };
  };
  for (const std::string& step : steps) {
    const std::size_t eq = step.find('=');
    const std::string what = step.substr(0, eq);
    const std::string argument = eq == std::string::npos ? std::string() : step.substr(eq + 1);
    const std::vector<std::string> parts = Parts(argument);
    bool done = true;
    if (what == "open" || what == "open-unfinished") {
      if (what == "open-unfinished") {
        driver.Answer(ui::mrYes, "前回、作業中の物件を読込みますか。");
        ++asked;
      }
      menu.HistoryMenu1HistorySelected(nullptr, argument);
      done = menu.ProjectFolder == argument;
    } else if (what == "edit") {
      test::WriteBytes(menu.WorkDir + "Bukken.vrn", test::HeaderBytes(kFirstName));
      test::WriteBytes(menu.WorkDir + "Edit.vrn", argument);
    } else if (what == "saveas" || what == "saveas-compressed") {
      const std::string& target = parts[0];
      if (parts.size() > 1) holdWhen(saving(target), parts[1]);
      driver.OnModal("FileForm", [&](ui::TForm& form) {
        auto& f = static_cast<TFileForm&>(form);
        driver.ClickFolder(f.ftvp_file31, pfs::ExtractFileDir(target));
        f.ed_File31.SetText(pfs::ExtractFileName(target));
        driver.Click(what == "saveas" ? f.bt_File31 : f.bt_File33);
      });
      driver.ClickMenu(menu.mn_Smn_122);
      done = menu.ProjectFolder == target;
    } else if (what == "save") {
      driver.OnModal("FileForm", [&](ui::TForm& form) { driver.Click(static_cast<TFileForm&>(form).bt_File21); });
      driver.ClickMenu(menu.mn_Smn_121);
      done = menu.DialogResult == kDialogDone;
    } else if (what == "copy") {
      const std::string &source = parts[0], &target = parts[1];
      holdWhen(saving(target), parts[2]);
      driver.OnModal("DataCopy_Form", [&](ui::TForm& form) {
        auto& f = static_cast<TDataCopy_Form&>(form);
        driver.ClickFolder(f.ftvp_file11, source);
        driver.ClickFolder(f.ftvp_file21, pfs::ExtractFileDir(target));
        f.ed_File22.SetText(pfs::ExtractFileName(target));
        driver.Answer(ui::mrYes, "物件複写を実行してよろしいですか。");
        ++asked;
        driver.Click(f.bt_File11);
        driver.Click(f.bt_File12);
      });
      menu.mn_Smn_181Click(nullptr);
      done = IsProjectFolder(target);
    } else if (what == "colours") {
      holdWhen(saving(pfs::DataFolder()), argument);
      WriteColorFile(menu.ProgDir, kFirstColours);
    } else if (what == "merge") {
      const std::string &project = parts[0], table = menu.WorkFolder + "/PrnAll";
      // The temporary copy is made: in the copy's own table folder (or, as
      // an earlier version made it, in the project folder).
      holdWhen([project, table] {
        return !pfs::ListFolders(table, "PrnTmp*").empty() || pfs::DirectoryExists(project + "/PrnTmp");
      }, parts[1]);
      std::string pdf;
      gfx::SetPdfWrittenHandler([&pdf](const std::string& path) { pdf = path; });
      driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
        auto& f = static_cast<Tfm_All_Print_Form&>(form);
        driver.ClickFolder(f.ftvp_file11, project);
        driver.Click(f.bt_File31);
        driver.AnswerPrintDialog(true, gfx::kPdfPrinterName);
        driver.Click(f.bt_File36);
        driver.Click(f.bt_File33);
      });
      driver.ClickMenu(menu.mn_Smn_311);
      gfx::SetPdfWrittenHandler({});
      done = !pdf.empty();
      if (done) say("printed " + pdf);
    } else if (what == "say") {
      say(argument);
    } else if (what == "wait") {
      wait(argument);
    }
    pfs::ResetFaultPoints();
    if (!done || driver.Boxes().size() != asked) {
      say("failed " + step + (driver.Boxes().size() > asked ? ": " + driver.Boxes().back().Text : ""));
      return 4;
    }
  }
  return 0;
}
VORN_CHILD_MAIN("first-copy-steps", RunFirstCopy);

class TwoCopiesSave : public test::SecondCopyFixture {
 protected:
  void SetUp() override {
    SecondCopyFixture::SetUp();
    test::MakeProject(P(), "ピー");
  }
  void TearDown() override {
    if (first_ > 0) {
      test::WriteBytes(go / "end", "");
      test::ReadAll(out_);
      int status = 0;
      ::waitpid(first_, &status, 0);
    }
    if (out_ >= 0) ::close(out_);
    SecondCopyFixture::TearDown();
  }

  // Starts the first copy with its steps.
  void StartFirstCopy(const std::vector<std::string>& steps) {
    first_ = test::Spawn(test::ChildCommand("first-copy-steps", steps), {"VORN_HOME=" + prog.path()}, "", out_, true);
  }
  // The next line the first copy says.
  std::string Said() { return test::ReadLine(out_); }
  // Lets the first copy go on past "wait=<go>/<name>" or a hold on it.
  void Go(const std::string& name) { test::WriteBytes(go / name, ""); }
  // The normal files of a work folder, as a plain save leaves them in the project folder.
  static Tree SavedFiles(const std::string& work) {
    Tree tree;
    for (const auto& [path, bytes] : TreeOf(work))
      if (path.find('/') == std::string::npos && path[0] != '.') tree[path] = bytes;
    return tree;
  }

  pid_t first_ = 0;
  int out_ = -1;
};

// Two copies save their projects under one new name at once (名前を付けて保存,
// both 保存 or both 圧縮保存): the first copy has made the folder and is
// inside its save when the second copy saves. Before, a folder that did not
// exist was held by neither, and each save's commit removed the other's new
// files: the folder ended empty or a mix of both projects, and the copies
// were told "…ドライブの領域が足りない…システムエラー 2" or nothing.
class SaveAsToOneNewName : public TwoCopiesSave, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveAsToOneNewName, OneCopySavesWholeAndTheOtherIsToldItsProjectStays) {
  const bool compressed = GetParam();
  StartFirstCopy({"open=" + P(), "edit=the first copy's edit", "say=ready", "wait=" + go / "1",
                  std::string(compressed ? "saveas-compressed=" : "saveas=") + X() + "@" + go / "2", "say=saved",
                  "wait=" + go / "end"});
  ASSERT_EQ(Said(), "ready");
  Start();
  test::WriteBytes(menu->WorkDir + "Edit.vrn", "the second copy's edit");
  const Tree secondWork = TreeOf(Tmp());
  Go("1");
  ASSERT_EQ(Said(), "held");

  ui::TButton TFileForm::*button = compressed ? &TFileForm::bt_File33 : &TFileForm::bt_File31;
  driver.Answer(ui::mrOk, FolderInUse("", X(), test::kSaveAsInUseEnd));
  EXPECT_TRUE(SaveAs("X", button)) << "the dialog stays for another name";
  Go("2");
  EXPECT_EQ(Said(), "saved");

  // The first copy's project, whole; the second copy's where it was.
  const Tree work = SavedFiles(P() + "/Tmp");
  ASSERT_EQ(work.count("Edit.vrn"), 1u);
  if (compressed) {
    EXPECT_EQ(pfs::ListFiles(X(), "*"), (std::vector<std::string>{"VornData.Lzh", "物件名.Txt"}));
    EXPECT_EQ(test::ReadBytes(X() + "/物件名.Txt"), test::ReadBytes(P() + "/Tmp/物件名.Txt"));
    EXPECT_EQ(test::ReadBytes(X() + "/物件名.Txt"), std::string(kFirstName) + "\r\n");
  } else {
    EXPECT_EQ(TreeOf(X()), work);
  }
  EXPECT_EQ(menu->ProjectFolder, prog.path());
  EXPECT_EQ(menu->StoreFolder, prog.path());
  EXPECT_EQ(TreeOf(Tmp()), secondWork);
  // The first copy works on X now: the second is still kept out.
  driver.Answer(ui::mrOk, FolderInUse(kFirstName, X(), test::kSaveAsInUseEnd));
  EXPECT_TRUE(SaveAs("X", button));
  Quit();
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveAsToOneNewName, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Compressed" : "Plain");
                         });

// After 名前を付けて保存 the first copy holds the folder it now works on
// through every later 上書保存, and lets it go the moment it saves as another
// folder. Before, it held nothing of X: the second copy opened X and saved
// over it, and the two copies' saves replaced each other's project.
TEST_F(TwoCopiesSave, TheFolderSavedAsIsHeldThroughEverySaveAndGoesWhenLeft) {
  const std::string y = projects / "Y";
  StartFirstCopy({"open=" + P(), "edit=one", "saveas=" + X(), "say=ready", "wait=" + go / "1", "edit=two", "save",
                  "say=saved", "wait=" + go / "2", "saveas=" + y, "say=moved", "wait=" + go / "end"});
  ASSERT_EQ(Said(), "ready");
  Start();
  driver.Answer(ui::mrOk, FolderInUse(kFirstName, X(), test::kOpenInUseEnd));
  EXPECT_TRUE(OpenViaDialog(X()));
  Go("1");
  ASSERT_EQ(Said(), "saved");
  EXPECT_EQ(test::ReadBytes(X() + "/Edit.vrn"), "two") << "the first copy's 上書保存 went to X";
  driver.Answer(ui::mrOk, FolderInUse(kFirstName, X(), test::kSaveAsInUseEnd));
  EXPECT_TRUE(SaveAs("X", &TFileForm::bt_File31));
  EXPECT_EQ(test::ReadBytes(X() + "/Edit.vrn"), "two");

  Go("2");
  ASSERT_EQ(Said(), "moved");
  // X is free at once; Y is the first copy's now.
  OpenFromRecentList(X());
  EXPECT_EQ(menu->WorkFolder, X() + "/Tmp");
  EXPECT_EQ(test::ReadBytes(menu->WorkDir + "Edit.vrn"), "two");
  driver.Answer(ui::mrOk, FolderInUse(kFirstName, y, test::kOpenInUseEnd));
  OpenFromRecentList(y);
  EXPECT_EQ(menu->WorkFolder, X() + "/Tmp");
  Quit();
}

// 物件複写 into a new folder holds it while it copies: the second copy's save
// under that name is refused, not written into the copy. Before, the save
// removed the copy's new files and wrote its own project there.
TEST_F(TwoCopiesSave, AProjectCopyHoldsItsNewFolderWhileItCopies) {
  test::MakeProject(Q(), "キュー");
  StartFirstCopy({"open=" + P(), "copy=" + Q() + "@" + X() + "@" + go / "1", "say=copied", "wait=" + go / "end"});
  ASSERT_EQ(Said(), "held");
  Start();
  driver.Answer(ui::mrOk, FolderInUse("", X(), test::kSaveAsInUseEnd));
  EXPECT_TRUE(SaveAs("X", &TFileForm::bt_File31));
  EXPECT_EQ(menu->ProjectFolder, prog.path());
  Go("1");
  EXPECT_EQ(Said(), "copied");
  EXPECT_EQ(TreeOf(X()), TreeOf(Q()));
  Quit();
}

// Every copy writes its settings into the data folder and cleans it up when
// it starts or opens a project. The second copy starts (and recovers the
// data folder) and saves its own settings while the first copy is inside
// its write of the display colours: both files end whole. Before, the
// start removed the first copy's temporary file, and its write failed.
TEST_F(TwoCopiesSave, SettingsOfBothCopiesInTheDataFolderEndWhole) {
  StartFirstCopy({"open=" + P(), "colours=" + go / "1", "say=written", "wait=" + go / "end"});
  ASSERT_EQ(Said(), "held");
  Start();
  ZatsuNames[0] = "第二の雑";
  WriteZatsuNameFile(menu->ProgDir + "ZatsuName.vrn");
  Go("1");
  EXPECT_EQ(Said(), "written");
  const DisplayColours colours = ReadColorFile(menu->ProgDir);
  EXPECT_EQ(colours.PlanColor, kFirstColours.PlanColor);
  EXPECT_EQ(colours.MsgColor, kFirstColours.MsgColor);
  EXPECT_TRUE(test::Exists(menu->ProgDir + "ZatsuName.vrn"));
  EXPECT_TRUE(pfs::ListFiles(prog.path(), ".vorn-*").empty()) << "no helper of either copy is left";
  Quit();
}

// Two copies print combined tables of one project at once (集計表印刷): the
// first copy is inside its merge, its temporary copy made, while the second
// merges and prints the same project. Each prints; the project folder is
// only read. Before, the temporary copy lay in the project folder, and the
// second copy's merge removed the first one's.
TEST_F(TwoCopiesSave, TwoCopiesMergeOneProjectAtOnce) {
  const std::string a = projects / "A";
  test::WriteMergeProjectA(a);
  const Tree project = TreeOf(a);
  StartFirstCopy({"open=" + P(), "merge=" + a + "@" + go / "1", "wait=" + go / "end"});
  ASSERT_EQ(Said(), "held");
  InstallEditorWindows();
  Start();
  std::string ours;
  gfx::SetPdfWrittenHandler([&ours](const std::string& path) { ours = path; });
  driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_All_Print_Form&>(form);
    driver.ClickFolder(f.ftvp_file11, a);
    driver.Click(f.bt_File31);
    driver.AnswerPrintDialog(true, gfx::kPdfPrinterName);
    driver.Click(f.bt_File36);
    driver.Click(f.bt_File33);
  });
  driver.ClickMenu(menu->mn_Smn_311);
  gfx::SetPdfWrittenHandler({});
  EXPECT_FALSE(ours.empty()) << "the second copy printed";
  Go("1");
  EXPECT_EQ(Said().rfind("printed ", 0), 0u) << "the first copy printed";
  EXPECT_EQ(TreeOf(a), project);
  Quit();
}

// A row of 異物件統合印刷 chose P's unfinished work copy; the first copy then
// opened P and took that copy as its work. 集計表印刷 and 印刷実行 refuse the
// row, naming the other copy, and make nothing inside its work folder.
// Before, 集計表印刷 made its temporary folder inside the other copy's "Tmp"
// and printed the other copy's live work.
TEST_F(TwoCopiesSave, APrintRefusesARowThatIsNowAnotherCopysWork) {
  const std::string work = P() + "/Tmp";
  test::WriteMergeProjectA(work);
  const std::string name = ReadFirstLine(work + "/物件名.Txt");
  test::MakeProject(Q(), "キュー");
  InstallEditorWindows();
  Start();
  OpenFromRecentList(Q());  // the data folder's "Tmp" is free for the first copy
  const std::size_t printed = PdfReports();
  driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_All_Print_Form&>(form);
    driver.ClickFolder(f.ftvp_file11, P());
    driver.Answer(ui::mrYes, "作業中の物件を読込みますか。");
    driver.Click(f.bt_File31);
    ASSERT_EQ(f.sgr_Prt_21.Cells(2, 1), work + "/");
    StartFirstCopy({"open-unfinished=" + P(), "say=ready", "wait=" + go / "end"});
    ASSERT_EQ(Said(), "ready");
    const Tree live = TreeOf(work);
    for (ui::TButton* print : {&f.bt_File36, &f.bt_File35}) {
      driver.Answer(ui::mrOk, InUse(name, work, "作業中のデータは統合できません。\r\r物件フォルダーを選択し直して下さい。"));
      driver.Click(*print);
    }
    EXPECT_EQ(TreeOf(work), live) << "nothing made in the other copy's work folder";
    driver.Click(f.bt_File33);
  });
  driver.ClickMenu(menu->mn_Smn_311);
  EXPECT_EQ(PdfReports(), printed);
  Quit();
}

}  // namespace
}  // namespace vorn
