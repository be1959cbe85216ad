// Two copies of the program on one data folder, as a user who starts it
// twice, or who wants a second project open beside the first, has them. The
// first copy is this test program started again (the work-folder holder):
// it keeps a new project or project P open with an edit in its work folder,
// or has saved P as X, until the test lets it go. The second copy is the
// main window of the test, driven as a user does. Whatever the second copy
// does and however it ends, the first copy's files stay byte for byte as
// they were; the second copy tells why it leaves them. A first copy that was
// killed holds nothing: the next start takes its work back as unfinished
// work. Two copies that print combined tables at once each print the tables
// they merged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "convert/tougou_form.h"
#include "fixtures/merge_projects.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "platform/ui/print_dialog_form.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/combined/all_print_form.h"
#include "results/page_probe.h"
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

const char* const kUnfinished = "この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。";
const char* const kEditName = "Edit.vrn";
const char* const kEdit = "the first copy's edit";

// The first copy: starts on the data folder ($VORN_HOME), opens the project
// folder when one is given ("-" for none: it keeps its new project), makes
// its edit in the work folder, saves its project as the folder `saveAs`
// when one is given (名前を付けて保存, 保存), says "ready" and works on until
// the file `go` is there. Arguments: project folder, go file[, save-as folder].
int HoldWorkFolder(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2 && arguments.size() != 3) return 2;
  ui::testing::UiDriver driver;
  TSecondMenu menu(pfs::DataFolder());
  menu.Show();
  driver.ProcessEvents();
  if (arguments[0] != "-") menu.HistoryMenu1HistorySelected(nullptr, arguments[0]);
  if (!menu.pn_MainPanel.Visible() || !driver.Boxes().empty()) return 3;
  test::WriteBytes(menu.WorkDir + "Bukken.vrn", test::HeaderBytes("第一の作業"));
  test::WriteBytes(menu.WorkDir + kEditName, kEdit);
  if (arguments.size() == 3) {
    const std::string& target = arguments[2];
    driver.OnModal("FileForm", [&](ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      driver.ClickFolder(f.ftvp_file31, pfs::ExtractFileDir(target));
      f.ed_File31.SetText(pfs::ExtractFileName(target));
      driver.Click(f.bt_File31);
    });
    driver.ClickMenu(menu.mn_Smn_122);
    if (menu.ProjectFolder != target || !driver.Boxes().empty()) return 4;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  // It works on for as long as the test needs it; it ends with the test at the latest.
  while (!test::WaitUntil([&] { return pfs::FileExists(arguments[1]); })) {
  }
  return 0;
}
VORN_CHILD_MAIN("work-folder-holder", HoldWorkFolder);

// A second copy that prints combined tables: starts on the data folder (its
// new project there), chooses the project folders given in 異物件統合印刷,
// prints them with 集計表印刷 to a PDF file and says "printed <file>".
int PrintCombinedTables(const std::vector<std::string>& arguments) {
  ui::testing::UiDriver driver;
  InstallEditorWindows();
  TSecondMenu menu(pfs::DataFolder());
  menu.Show();
  driver.ProcessEvents();
  if (!menu.pn_MainPanel.Visible() || !driver.Boxes().empty()) return 3;
  std::string pdf;
  gfx::SetPdfWrittenHandler([&pdf](const std::string& path) { pdf = path; });
  driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_All_Print_Form&>(form);
    for (const std::string& folder : arguments) {
      driver.ClickFolder(f.ftvp_file11, folder);
      driver.Click(f.bt_File31);
    }
    driver.AnswerPrintDialog(true, gfx::kPdfPrinterName);
    driver.Click(f.bt_File36);
    driver.Click(f.bt_File33);
  });
  driver.ClickMenu(menu.mn_Smn_311);
  if (pdf.empty() || !driver.Boxes().empty()) return 4;
  std::printf("printed %s\n", pdf.c_str());
  std::fflush(stdout);
  return 0;
}
VORN_CHILD_MAIN("combined-table-printer", PrintCombinedTables);

using test::Tree;
using test::TreeOf;
using test::WithoutWorkFolder;

class SecondCopyTest : public test::SecondCopyFixture {
 protected:
  void TearDown() override {
    if (holder_ > 0) {
      test::WriteBytes(go / "go", "");
      test::ReadAll(holderOut_);
      int status = 0;
      ::waitpid(holder_, &status, 0);
    }
    if (holderOut_ >= 0) ::close(holderOut_);
    SecondCopyFixture::TearDown();
  }

 public:
  // Starts the first copy on project `folder` ("" for its new project),
  // saved as `saveAs` when one is given, and waits until it holds its work
  // folder with its edit made.
  void StartFirstCopy(const std::string& folder, const std::string& saveAs = "") {
    firstWork_ = folder.empty() ? Tmp() : folder + "/Tmp";
    std::vector<std::string> arguments = {folder.empty() ? "-" : folder, go / "go"};
    if (!saveAs.empty()) arguments.push_back(saveAs);
    holder_ = test::Spawn(test::ChildCommand("work-folder-holder", arguments), {"VORN_HOME=" + prog.path()}, "",
                          holderOut_, true);
    ASSERT_EQ(test::ReadLine(holderOut_), "ready");
    firstFiles_ = FirstCopyFiles();
    ASSERT_EQ(firstFiles_.count(kEditName), 1u);
  }
  Tree FirstCopyFiles() const { return TreeOf(firstWork_); }
  // Kills the first copy as a crash does.
  void KillFirstCopy() {
    ::kill(holder_, SIGKILL);
    int status = 0;
    ::waitpid(holder_, &status, 0);
    holder_ = 0;
  }

  std::string firstWork_;
  Tree firstFiles_;
  pid_t holder_ = 0;
  int holderOut_ = -1;
};

// One way the second copy meets the first copy's work folder.
struct Way {
  const char* name;
  // The project folder the first copy holds ("P", "R"); none: it keeps its
  // new project in the data folder's "Tmp".
  const char* first;
  // The folder the first copy saved that project as ("X"); none: it did not.
  const char* savedAs;
  // The second copy's steps before the first copy starts (none: it starts after).
  std::function<void(SecondCopyTest&)> before;
  // What the second copy does, expecting what it is told.
  std::function<void(SecondCopyTest&)> act;
};

void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

class SecondCopyWay : public SecondCopyTest, public ::testing::WithParamInterface<Way> {};

using test::kDeleteInUseEnd;
using test::kOpenInUseEnd;
using test::kSaveAsInUseEnd;
using test::kSaveInUseEnd;

const Way kWays[] = {
    // Before, the second copy took the first one's new project as its own
    // (the first New deletes nothing), and its 終了 deleted it.
    {"Start", nullptr, nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.driver.Answer(ui::mrOk, t.InUse("", t.Tmp(), "このＶＯＲＮは終了します。\r\r作業は、起動しているＶＯＲＮで続けて下さい。"));
       t.Start();
       EXPECT_FALSE(t.menu->Visible()) << "the second copy ends";
       EXPECT_EQ(t.menu->CloseAccepted, 1);
     }},
    // Before, 新規作成 took the first copy's new project over.
    {"New", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.OpenFromRecentList(t.Q());
     },
     [](SecondCopyTest& t) {
       t.driver.Answer(ui::mrOk, t.InUse("", t.Tmp(),
                                         "新規作成はできません。\r\r新規作成は、そのＶＯＲＮで行うか、"
                                         "そのＶＯＲＮを終了してから行って下さい。"));
       t.driver.ClickMenu(t.menu->mn_Smn_101);
       EXPECT_EQ(t.menu->WorkFolder, t.Q() + "/Tmp") << "the second copy keeps its project";
       EXPECT_EQ(test::ReadBytes(t.Q() + "/Tmp/Grid.vrn"), "grid of キュー");
     }},
    // Before, Open asked the unfinished-work question; No copied P over the
    // first copy's work, Yes took it over and 終了 deleted it.
    {"Open", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp", kOpenInUseEnd));
       t.driver.OnModal("FileForm", [&t](ui::TForm& form) {
         auto& f = static_cast<TFileForm&>(form);
         t.driver.ClickFolder(f.ftvp_file11, t.P());
         t.driver.Click(f.bt_File11);
         EXPECT_EQ(f.ModalResult(), ui::mrNone) << "the dialog stays for another choice";
         t.driver.Click(f.bt_File12);
       });
       t.driver.ClickMenu(t.menu->mn_Smn_102);
       EXPECT_EQ(t.menu->WorkFolder, t.Tmp()) << "the second copy keeps its new project";
     }},
    {"RecentList", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp", kOpenInUseEnd));
       t.OpenFromRecentList(t.P());
       EXPECT_EQ(t.menu->WorkFolder, t.Tmp());
     }},
    // Before, the first copy's work copy was copied as a project.
    {"ProjectCopyFrom", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp",
                                         "作業中のデータは複写できません。\r\r"
                                         "そのＶＯＲＮで物件を保存してから、物件フォルダーを複写して下さい。"));
       t.driver.OnModal("DataCopy_Form", [&t](ui::TForm& form) {
         auto& f = static_cast<TDataCopy_Form&>(form);
         t.driver.ClickFolder(f.ftvp_file11, t.P() + "/Tmp");
         t.driver.ClickFolder(f.ftvp_file21, t.projects.path());
         f.ed_File22.SetText("");
         t.driver.Type(f.ed_File22, "Copy");
         t.driver.Click(f.bt_File11);
         t.driver.Click(f.bt_File12);
       });
       t.menu->mn_Smn_181Click(nullptr);
       EXPECT_FALSE(pfs::DirectoryExists(t.projects / "Copy"));
     }},
    // Before, a project was copied into the first copy's work folder.
    {"ProjectCopyInto", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.OpenFromRecentList(t.Q());
     },
     [](SecondCopyTest& t) {
       t.driver.Answer(ui::mrOk, t.InUse("", t.Tmp(), "この作業フォルダーの中へは複写できません。\r\r他の場所を選択して下さい。"));
       t.driver.OnModal("DataCopy_Form", [&t](ui::TForm& form) {
         auto& f = static_cast<TDataCopy_Form&>(form);
         t.driver.ClickFolder(f.ftvp_file11, t.Q());
         t.driver.ClickFolder(f.ftvp_file21, t.Tmp());
         f.ed_File22.SetText("");
         t.driver.Type(f.ed_File22, "Copy");
         t.driver.Click(f.bt_File11);
         t.driver.Click(f.bt_File12);
       });
       t.menu->mn_Smn_181Click(nullptr);
     }},
    // Before, the first copy's half-done work was merged as a source.
    {"DataIntegration", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       InstallEditorWindows();
       test::WriteBytes(t.Tmp() + "/Bukken.vrn", test::HeaderBytes("第二の作業"));
       t.Start();
       t.driver.OnModal("Tougouform", [&t](ui::TForm& form) {
         auto& f = static_cast<TTougouform&>(form);
         t.driver.ClickFolder(f.DirectoryListBox1, t.P() + "/Tmp");
         t.driver.ToggleItem(f.clbExtra, 2);  // 仕様書
         t.driver.Answer(ui::mrYes, kTougouConfirm);
         t.driver.Answer(ui::mrOk, t.InUse("", t.P() + "/Tmp",
                                           "作業中のデータはコピー元にできません。\r\rそのＶＯＲＮで物件を保存してから、"
                                           "物件フォルダーをコピー元に選択して下さい。"));
         t.driver.Click(f.Button1);
         f.Close();
       });
       t.driver.ClickMenu(t.menu->mn_Smn_211);
       EXPECT_FALSE(test::Exists(t.Tmp() + "/ShiyoTypeNew.vrn"));
     }},
    // Before, the project was refused as an earlier run's unfinished work.
    {"Delete", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp", "この物件は、削除できません。"));
       t.driver.OnModal("FileForm", [&t](ui::TForm& form) {
         auto& f = static_cast<TFileForm&>(form);
         t.driver.ClickFolder(f.ftvp_file41, t.P());
         t.driver.Click(f.bt_File41);
         t.driver.Click(f.bt_File42);
       });
       t.menu->mn_Smn_182Click(nullptr);
       EXPECT_TRUE(test::Exists(t.P() + "/Grid.vrn"));
     }},
    // The second copy had project P open; P was moved away in the file
    // manager and the first copy opened another project P in its place.
    // Before, the second copy's 終了 deleted that project's work folder.
    {"Quit", "P", nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.OpenFromRecentList(t.P());
       ASSERT_TRUE(pfs::RenameFile(t.P(), t.projects / "P-moved"));
       test::MakeProject(t.P(), "ピー");
     },
     [](SecondCopyTest& t) {
       t.driver.Answer(ui::mrYes, "ＶＯＲＮを終了してよろしいですか。");
       t.driver.Answer(ui::mrNo, "現在のデータを保存しますか。");
       t.driver.Answer(ui::mrYes, "データを保存せずに､ プログラムを終了しますか。");
       t.driver.Answer(ui::mrOk, t.InUse("", t.P() + "/Tmp", "この作業フォルダーは削除しません。"));
       t.driver.ClickMenu(t.menu->mn_Smn_191);
       EXPECT_FALSE(t.menu->Visible());
     }},
    // Before, 名前を付けて保存 asked only whether to write over P, and yes
    // wrote the second copy's project into the first copy's project folder.
    {"SaveAs", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp", kSaveAsInUseEnd));
       EXPECT_TRUE(t.SaveAs("P", &TFileForm::bt_File31)) << "the dialog stays for another name";
       EXPECT_EQ(t.menu->ProjectFolder, t.prog.path()) << "the second copy keeps its new project";
     }},
    {"SaveAsCompressed", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp", kSaveAsInUseEnd));
       EXPECT_TRUE(t.SaveAs("P", &TFileForm::bt_File33));
       EXPECT_EQ(t.menu->ProjectFolder, t.prog.path());
     }},
    // The second copy saved its project Q as R (it holds R since); R was
    // moved away in the file manager and the first copy opened another
    // project R in its place. Before, the second copy's 上書保存 wrote its
    // changed project over that R.
    {"Save", "R", nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.OpenFromRecentList(t.Q());
       ASSERT_FALSE(t.SaveAs("R", &TFileForm::bt_File31));
       ASSERT_TRUE(pfs::RenameFile(t.R(), t.projects / "R-moved"));
       test::MakeProject(t.R(), "アール");
     },
     [](SecondCopyTest& t) {
       // A file R lacks: a save copies it whatever the clock says.
       test::WriteBytes(t.menu->WorkDir + "Second.vrn", "the second copy's edit");
       t.driver.Answer(ui::mrOk, t.InUse("アール", t.R() + "/Tmp", kSaveInUseEnd));
       t.driver.OnModal("FileForm", [&t](ui::TForm& form) {
         auto& f = static_cast<TFileForm&>(form);
         t.driver.Click(f.bt_File21);
         EXPECT_EQ(f.ModalResult(), ui::mrNone) << "the dialog stays";
         t.driver.Click(f.bt_File22);
       });
       t.driver.ClickMenu(t.menu->mn_Smn_121);
     }},
    // The first copy opened P and saved it as X: it works on X now, its work
    // copy still in P's "Tmp". Before, X was held by nothing: the second
    // copy opened it without a word, wrote over it after only the question,
    // or deleted it.
    {"OpenSavedAs", "P", "X", nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.FolderInUse("第一の作業", t.X(), kOpenInUseEnd));
       EXPECT_TRUE(t.OpenViaDialog(t.X())) << "the dialog stays for another choice";
       EXPECT_EQ(t.menu->WorkFolder, t.Tmp()) << "the second copy keeps its new project";
     }},
    {"RecentListSavedAs", "P", "X", nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.FolderInUse("第一の作業", t.X(), kOpenInUseEnd));
       t.OpenFromRecentList(t.X());
       EXPECT_EQ(t.menu->WorkFolder, t.Tmp());
     }},
    {"SaveAsOverSavedAs", "P", "X", nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.FolderInUse("第一の作業", t.X(), kSaveAsInUseEnd));
       EXPECT_TRUE(t.SaveAs("X", &TFileForm::bt_File31)) << "the dialog stays for another name";
       EXPECT_EQ(t.menu->ProjectFolder, t.prog.path());
     }},
    {"DeleteSavedAs", "P", "X", nullptr,
     [](SecondCopyTest& t) {
       t.Start();
       t.driver.Answer(ui::mrOk, t.FolderInUse("第一の作業", t.X(), kDeleteInUseEnd));
       t.Delete(t.X());
     }},
    // Before, 異物件統合印刷 offered the first copy's live work copy of P as
    // an earlier run's unfinished work ("この物件は作業のデータが、存在します。"),
    // and 集計表印刷 then made its temporary folder inside it. The saved
    // project is taken, and the user told why.
    {"AllPrintWorkCopy", "P", nullptr, nullptr,
     [](SecondCopyTest& t) {
       InstallEditorWindows();
       t.Start();
       t.driver.OnModal("fm_All_Print_Form", [&t](ui::TForm& form) {
         auto& f = static_cast<Tfm_All_Print_Form&>(form);
         t.driver.ClickFolder(f.ftvp_file11, t.P());
         t.driver.Answer(ui::mrOk, t.InUse("ピー", t.P() + "/Tmp",
                                           "作業中のデータは統合できません。\r\r保存されている物件を選択します。"));
         t.driver.Click(f.bt_File31);
         EXPECT_EQ(f.sgr_Prt_21.Cells(2, 1), t.P() + "/");
         EXPECT_EQ(f.sgr_Prt_21.Cells(1, 1), "ピー");
         t.driver.Click(f.bt_File33);
       });
       t.driver.ClickMenu(t.menu->mn_Smn_311);
     }},
};

TEST_P(SecondCopyWay, LeavesTheFirstCopysWorkFolderAsItWasAndTellsWhy) {
  const Way& way = GetParam();
  test::MakeProject(P(), "ピー");
  test::MakeProject(Q(), "キュー");
  if (way.before) way.before(*this);
  ASSERT_FALSE(HasFatalFailure());
  const std::string held = way.first ? projects / way.first : "";
  const std::string savedAs = way.savedAs ? projects / way.savedAs : "";
  StartFirstCopy(held, savedAs);
  ASSERT_FALSE(HasFatalFailure());
  const Tree project = held.empty() ? Tree() : TreeOf(held);
  const Tree saved = savedAs.empty() ? Tree() : TreeOf(savedAs);
  if (!savedAs.empty()) {
    ASSERT_EQ(saved.count(kEditName), 1u) << "the first copy saved its project there";
  }
  way.act(*this);
  Quit();
  EXPECT_EQ(FirstCopyFiles(), firstFiles_) << "the first copy's work folder";
  if (!held.empty()) {
    EXPECT_EQ(TreeOf(held), project) << "the first copy's project folder";
  }
  if (!savedAs.empty()) {
    EXPECT_EQ(TreeOf(savedAs), saved) << "the folder the first copy saves into";
  }
  EXPECT_EQ(test::ReadBytes(P() + "/Grid.vrn"), "grid of ピー");
}

INSTANTIATE_TEST_SUITE_P(Ways, SecondCopyWay, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

// A first copy killed as a crash kills it holds nothing: the next start takes
// its new project back, and Open offers its work on P back as unfinished
// work; neither folder holds anything of the lock.
class KilledFirstCopy : public SecondCopyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledFirstCopy, LeavesItsWorkToTheNextStartAsUnfinishedWork) {
  const bool heldP = GetParam();
  test::MakeProject(P(), "ピー");
  const Tree project = TreeOf(P()), data = TreeOf(prog.path());
  StartFirstCopy(heldP ? P() : "");
  ASSERT_FALSE(HasFatalFailure());
  KillFirstCopy();
  EXPECT_EQ(WithoutWorkFolder(TreeOf(prog.path())), data) << "the data folder holds nothing of the lock";
  Start();
  if (heldP) {
    driver.Answer(ui::mrYes, kUnfinished);
    driver.OnModal("FileForm", [this](ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      driver.ClickFolder(f.ftvp_file11, P());
      driver.Click(f.bt_File11);
    });
    driver.ClickMenu(menu->mn_Smn_102);
    EXPECT_EQ(menu->WorkFolder, P() + "/Tmp");
    EXPECT_EQ(WithoutWorkFolder(TreeOf(P())), project) << "the project folder holds nothing of the lock";
  } else {
    EXPECT_EQ(menu->WorkFolder, Tmp());
  }
  EXPECT_EQ(test::ReadBytes(menu->WorkDir + kEditName), kEdit);
  EXPECT_EQ(menu->ProjectName, "第一の作業");
}

INSTANTIATE_TEST_SUITE_P(FirstCopyHeld, KilledFirstCopy, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ProjectP" : "NewProject");
                         });

// Two copies print combined tables (集計表印刷) at once: the second merges
// and prints its project C while the first one's print dialog is open after
// its merge of A and B. Each prints the tables it merged: the first A and B
// in m with the concrete 10.30, the second C in kg with 1.80. Before, both
// merged into the data folder's tables, and the first printed C's totals.
TEST_F(SecondCopyTest, EachCopyPrintsTheCombinedTablesItMerged) {
  test::WriteMergeProjectA(projects / "A");
  test::WriteMergeProjectB(projects / "B");
  test::WriteMergeProjectC(projects / "C");
  test::MakeProject(Q(), "キュー");
  InstallEditorWindows();
  Start();
  OpenFromRecentList(Q());  // the data folder's "Tmp" is free for the second copy
  std::string ours, theirs;
  int status = -1;
  gfx::SetPdfWrittenHandler([&ours](const std::string& path) { ours = path; });
  driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_All_Print_Form&>(form);
    for (const char* project : {"A", "B"}) {
      driver.ClickFolder(f.ftvp_file11, projects / project);
      driver.Click(f.bt_File31);
    }
    driver.OnModal("PrintDialog", [&](ui::TForm& dialog) {
      int out = -1;
      const pid_t second = test::Spawn(test::ChildCommand("combined-table-printer", {projects / "C"}),
                                       {"VORN_HOME=" + prog.path()}, "", out, true);
      theirs = test::ReadLine(out);
      test::ReadAll(out);
      ::close(out);
      ::waitpid(second, &status, 0);
      auto& d = static_cast<ui::TPrintDialogForm&>(dialog);
      driver.ClickItem(d.rgTarget, 1);  // the PDF file
      driver.Click(d.btOK);
    });
    driver.Answer(ui::mrOk, "プリンタの一覧を取得できませんでした。");  // no print server here
    driver.Click(f.bt_File36);
    driver.Click(f.bt_File33);
  });
  driver.ClickMenu(menu->mn_Smn_311);
  gfx::SetPdfWrittenHandler({});
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_EQ(theirs.rfind("printed ", 0), 0u) << theirs;
  ASSERT_FALSE(ours.empty());
  const std::string ourTotals = test::PdfPageText(ours, 2), theirTotals = test::PdfPageText(theirs.substr(8), 2);
  EXPECT_NE(ourTotals.find(platform::text::ToUtf8("総集計表（ｍ計）")), std::string::npos) << ourTotals;
  EXPECT_NE(ourTotals.find("10.30"), std::string::npos) << ourTotals;
  EXPECT_NE(theirTotals.find(platform::text::ToUtf8("総集計表（Ｋｇ計）")), std::string::npos) << theirTotals;
  EXPECT_NE(theirTotals.find("1.80"), std::string::npos) << theirTotals;
  EXPECT_EQ(theirTotals.find("10.30"), std::string::npos) << theirTotals;
}

}  // namespace
}  // namespace vorn
