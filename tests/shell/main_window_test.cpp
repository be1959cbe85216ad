// The main window driven as a user does: start-up, New, Open, the recent
// projects, Save as, Exit, the checks before the editors and the passes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/path_routines.h"
#include "app/program_tables.h"
#include "lists/pictures/member_pictures.h"
#include "shell/editor_windows.h"
#include "shell/file_form.h"
#include "shell/second_menu.h"
#include "fixtures/result_tables_project.h"
#include "plan/model/print_settings_file.h"
#include "project/head_data.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/registry/registry.h"
#include "platform/ui/testing/ui_driver.h"
#include "main_window_fixture.h"
#include "shell_fixture.h"
#include "support/fault_child.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;
using test::Exists;

const char* const kCaption = "躯体積算（ＶＯＲＮ）・メインメニュー";
const char* const kSaveQuestion = "現在のデータを保存しますか。\r\r";
const char* const kDiscardQuestion = "データを保存せずに他の物件を読み込みます。";

class MainWindowTest : public test::MainWindowFixture {
 protected:
  std::string P(const std::string& name) const { return parent / name; }

  // Open through the dialog; `script` runs on the open page after the folder was chosen.
  void OpenViaDialog(const std::string& folder) {
    driver.OnModal("FileForm", [this, folder](ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      EXPECT_EQ(f.Caption(), "物件を開く");
      driver.ClickFolder(f.ftvp_file11, folder);
      driver.Click(f.bt_File11);
      if (f.ModalResult() == ui::mrNone) f.Close();
    });
    driver.ClickMenu(menu->mn_Smn_102);
  }
  // The captions of the boxes shown so far, from `from` on.
  std::vector<std::string> Texts(std::size_t from = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < driver.Boxes().size(); ++i) out.push_back(driver.Boxes()[i].Text);
    return out;
  }
  std::vector<std::string> RecentEntries() const {
    std::vector<std::string> out;
    ui::TMenuItem& file = menu->mn_Smn_100;
    for (int i = file.IndexOf(&menu->mn_Smn_L10) + 1; i < file.Count(); ++i) {
      const std::string c = file.Items(i)->Caption();
      if (c.find('&') == std::string::npos) break;
      out.push_back(c);
    }
    return out;
  }

  test::TempFolder parent;
};

TEST_F(MainWindowTest, StartUpTakesOverWhatAnEarlierRunLeftInTmp) {
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("前回の物件", 1, 3, 0));
  test::WriteBytes(Tmp() + "/Grid.vrn", "grid");
  TSecondMenu& m = Start();
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ 前回の物件 ）");
  EXPECT_TRUE(Exists(Tmp() + "/Grid.vrn"));
  EXPECT_EQ(m.WorkFolder, Tmp());
  EXPECT_EQ(m.WorkDir, Tmp() + "/");
  EXPECT_EQ(m.ProjectFolder, prog.path());
  EXPECT_TRUE(m.pn_MainPanel.Visible());
  EXPECT_FALSE(m.mn_Smn_121.Enabled());
  EXPECT_TRUE(m.mn_Smn_122.Enabled());
  EXPECT_EQ(FloorCount, 5);
  // No "Color.Vrn": the standard colours.
  EXPECT_EQ(m.PlanColor, 0x00E9DBB8);
  EXPECT_EQ(m.MsgColor, 0x00E2FBFE);
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(MainWindowTest, ScreenshotShowsThePanelsAndCaptions) {
  TSecondMenu& m = Start();
  m.Show();
  EXPECT_EQ(m.Button1.Caption(), "物件概要");
  EXPECT_EQ(m.Label2.Caption(), "ＫＱ７ZD");
  EXPECT_EQ(m.pnlFirst.Height(), 170);
  EXPECT_EQ(m.pnlThird.Height(), 171);
  test::TempFolder shots;
  std::string png = shots / "second_menu.png";
  if (const char* keep = std::getenv("VORN_SCREENSHOT")) png = keep;
  ASSERT_TRUE(driver.SavePng(m, png));
  EXPECT_GT(pfs::FileSize(png), 2000);
}

TEST_F(MainWindowTest, OpenCopiesTheProjectAndAddsItToTheRecentProjects) {
  test::MakeProject(P("Alpha"), "アルファ");
  test::WriteBytes(P("Alpha") + "/ZatsuName.vrn", std::string(33, '\0'));
  TSecondMenu& m = Start();
  OpenViaDialog(P("Alpha"));
  EXPECT_EQ(m.DialogResult, kDialogDone);
  EXPECT_EQ(m.WorkFolder, P("Alpha") + "/Tmp");
  EXPECT_EQ(test::ReadBytes(P("Alpha") + "/Tmp/Grid.vrn"), "grid of アルファ");
  EXPECT_FALSE(pfs::DirectoryExists(Tmp()));  // the new project's work copy is gone
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ アルファ ）");
  EXPECT_TRUE(m.mn_Smn_121.Enabled());
  EXPECT_EQ(m.LastFolder, P("Alpha"));
  EXPECT_EQ(RecentEntries(), (std::vector<std::string>{"&0 " + P("Alpha")}));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(MainWindowTest, CancelledOpenKeepsTheOpenProjectAndItsWorkCopy) {
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("未保存"));
  TSecondMenu& m = Start();
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "unsaved plan");
  driver.Answer(ui::mrNo, kSaveQuestion);
  driver.Answer(ui::mrYes, kDiscardQuestion);
  driver.OnModal("FileForm", [](ui::TForm& f) { f.Close(); });
  driver.ClickMenu(m.mn_Smn_102);
  EXPECT_EQ(m.DialogResult, kDialogCancelled);
  EXPECT_EQ(test::ReadBytes(Tmp() + "/Fsz1.vrn"), "unsaved plan");
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ 未保存 ）");
}

TEST_F(MainWindowTest, UnfinishedWorkCopyIsTakenOverOrReplaced) {
  test::MakeProject(P("Beta"), "ベータ");
  auto leaveUnfinished = [&] {
    test::WriteBytes(P("Beta") + "/Tmp/物件名.Txt", "ベータ\r\n");
    test::WriteBytes(P("Beta") + "/Tmp/Bukken.vrn", test::HeaderBytes("ベータ作業中"));
    test::WriteBytes(P("Beta") + "/Tmp/Work.vrn", "unsaved");
    // The unfinished copy was edited later than the project was saved; the
    // transfer tells files apart by their times, so keep them apart here too.
    for (const char* name : {"物件名.Txt", "Bukken.vrn", "Work.vrn"}) {
      platform::fs::SetFileModifiedTime(P("Beta") + "/Tmp/" + name, std::time(nullptr) + 3600);
    }
  };
  TSecondMenu& m = Start();

  // From the recent list, No deletes the unfinished copy and copies the project afresh.
  m.HistoryMenu1.AddEntry(P("Beta"));
  leaveUnfinished();
  driver.Answer(ui::mrNo, "この物件は前回の作業が、正常終了していません。\r\r前回、作業中の物件を読込みますか。");
  driver.ClickMenu(*m.mn_Smn_100.Items(m.mn_Smn_100.IndexOf(&m.mn_Smn_L10) + 1));
  EXPECT_FALSE(Exists(P("Beta") + "/Tmp/Work.vrn"));
  EXPECT_TRUE(Exists(P("Beta") + "/Tmp/Grid.vrn"));
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ ベータ ）");
  EXPECT_EQ(m.LastFolder, P("Beta"));

  // Through the dialog, Yes takes the unfinished copy over without copying anything.
  driver.ClickMenu(m.mn_Smn_101);
  leaveUnfinished();
  driver.Answer(ui::mrYes, "前回、作業中の物件を読込みますか。");
  OpenViaDialog(P("Beta"));
  EXPECT_EQ(test::ReadBytes(P("Beta") + "/Tmp/Work.vrn"), "unsaved");
  EXPECT_FALSE(Exists(P("Beta") + "/Tmp/Grid.vrn"));
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ ベータ作業中 ）");
  EXPECT_EQ(RecentEntries().size(), 1u);

  // Through the dialog, No copies the project over the unfinished copy.
  driver.Answer(ui::mrNo, kSaveQuestion);
  driver.Answer(ui::mrYes, kDiscardQuestion);
  driver.ClickMenu(m.mn_Smn_101);
  leaveUnfinished();
  driver.Answer(ui::mrNo, "前回、作業中の物件を読込みますか。");
  OpenViaDialog(P("Beta"));
  EXPECT_FALSE(Exists(P("Beta") + "/Tmp/Work.vrn"));
  EXPECT_TRUE(Exists(P("Beta") + "/Tmp/Grid.vrn"));
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ ベータ ）");
}

TEST_F(MainWindowTest, RecentProjectThatIsGoneIsReportedAndANewProjectFollows) {
  test::MakeProject(P("Gone"), "消える");
  TSecondMenu& m = Start();
  m.HistoryMenu1.AddEntry(P("Gone"));
  pfs::RemoveTree(P("Gone"));
  driver.Answer(ui::mrOk, "物件が、見つかりません。\r\r");
  driver.ClickMenu(*m.mn_Smn_100.Items(m.mn_Smn_100.IndexOf(&m.mn_Smn_L10) + 1));
  EXPECT_EQ(m.WorkFolder, Tmp());
  EXPECT_TRUE(pfs::DirectoryExists(Tmp()));
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （  ）");
}

TEST_F(MainWindowTest, SaveAsThenOpenCompressedFromTheRecentList) {
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("ABC"));
  TSecondMenu& m = Start();
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "plan");
  driver.OnModal("FileForm", [&](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    EXPECT_EQ(f.Caption(), "物件に名前を付けて保存");
    driver.ClickFolder(f.ftvp_file31, parent.path());
    driver.Click(f.bt_File33);
  });
  driver.ClickMenu(m.mn_Smn_122);
  EXPECT_EQ(pfs::ListFiles(P("ABC"), "*"), (std::vector<std::string>{"VornData.Lzh", "物件名.Txt"}));
  EXPECT_FALSE(m.mn_Smn_121.Enabled());  // Save as leaves the menu states

  // Nothing changed since: New asks nothing and the recent list opens it.
  driver.ClickMenu(m.mn_Smn_101);
  EXPECT_TRUE(Texts().empty());
  driver.ClickMenu(*m.mn_Smn_100.Items(m.mn_Smn_100.IndexOf(&m.mn_Smn_L10) + 1));
  EXPECT_EQ(test::ReadBytes(P("ABC") + "/Tmp/Fsz1.vrn"), "plan");
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （ ABC ）");
  EXPECT_TRUE(m.mn_Smn_121.Enabled());
}

TEST_F(MainWindowTest, SaveOfferOpensTheRightPageAndItsSecondQuestionLoops) {
  test::MakeProject(P("Own"), "自分");
  TSecondMenu& m = Start();
  // A changed new project: Yes offers Save as.
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "x");
  driver.Answer(ui::mrYes, kSaveQuestion);
  driver.OnModal("FileForm", [](ui::TForm& f) {
    EXPECT_EQ(f.Caption(), "物件に名前を付けて保存");
    EXPECT_EQ(static_cast<TFileForm&>(f).pc_FileForm.ActivePage(), &static_cast<TFileForm&>(f).tbs_Page30);
    f.Close();
  });
  driver.ClickMenu(m.mn_Smn_101);
  EXPECT_TRUE(Exists(Tmp() + "/Fsz1.vrn"));  // cancelled save: the command ended

  // No, then No again returns to the first question; Cancel keeps everything.
  driver.Answer(ui::mrNo, kSaveQuestion);
  driver.Answer(ui::mrNo, kDiscardQuestion);
  driver.Answer(ui::mrNo, kSaveQuestion);
  driver.Answer(ui::mrCancel, kDiscardQuestion);
  driver.ClickMenu(m.mn_Smn_101);
  EXPECT_TRUE(Exists(Tmp() + "/Fsz1.vrn"));

  // A changed project with its own folder: Yes offers the save page.
  driver.Answer(ui::mrNo, kSaveQuestion);
  driver.Answer(ui::mrYes, kDiscardQuestion);
  OpenViaDialog(P("Own"));
  test::WriteBytes(P("Own") + "/Tmp/Fsz1.vrn", "y");
  driver.Answer(ui::mrYes, kSaveQuestion);
  driver.OnModal("FileForm", [this](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    EXPECT_EQ(f.Caption(), "上書き保存");
    driver.Click(f.bt_File21);
  });
  driver.ClickMenu(m.mn_Smn_101);
  EXPECT_EQ(test::ReadBytes(P("Own") + "/Fsz1.vrn"), "y");
  EXPECT_EQ(m.WorkFolder, Tmp());
}

TEST_F(MainWindowTest, ProjectWithoutHeaderShowsNoNameAfterAnother) {
  test::MakeProject(P("Named"), "名前あり");
  test::WriteBytes(P("Bare") + "/物件名.Txt", "裸\r\n");
  TSecondMenu& m = Start();
  OpenViaDialog(P("Named"));
  OpenViaDialog(P("Bare"));
  EXPECT_EQ(m.Caption(), std::string(kCaption) + "  （  ）");
  driver.Answer(ui::mrOk, "物件概要から入力してください");
  Editors().GridLine = [](ui::TForm*, const std::string&) { ADD_FAILURE() << "grid window opened"; };
  m.Button13.SetEnabled(true);
  driver.Click(m.Button13);
}

TEST_F(MainWindowTest, DamagedHeaderRefusesTheProjectAndKeepsItsFiles) {
  test::MakeProject(P("Bad"), "壊れ");
  test::WriteBytes(P("Bad") + "/Bukken.vrn", test::HeaderBytes("壊れ", 0, 2, 10000));
  TSecondMenu& m = Start();
  driver.Answer(ui::mrOk, "物件概要データに異常があります");
  OpenViaDialog(P("Bad"));
  driver.ProcessEvents();
  EXPECT_TRUE(Exists(P("Bad") + "/Bukken.vrn"));
  EXPECT_FALSE(pfs::DirectoryExists(P("Bad") + "/Tmp"));
  EXPECT_EQ(m.WorkFolder, Tmp());  // a new project followed
  EXPECT_FALSE(m.mn_Smn_121.Enabled());
}

TEST_F(MainWindowTest, ClearingTheHistoryEmptiesTheMenuAndTheRegistry) {
  test::MakeProject(P("A"), "A");
  {
    TSecondMenu& m = Start();
    OpenViaDialog(P("A"));
    ASSERT_EQ(RecentEntries().size(), 1u);
    driver.Answer(ui::mrYes, "\r履歴をクリアしてもよろしいですか。\r");
    driver.ClickMenu(m.mn_Smn_111);
    EXPECT_TRUE(RecentEntries().empty());
    menu.reset();
  }
  EXPECT_EQ(platform::registry::ReadString("\\VornMenu\\HistoryFile", "Count", ""), "0");
  Start();
  EXPECT_TRUE(RecentEntries().empty());
}

TEST_F(MainWindowTest, ExitAsksAndDeletesTheWorkCopyOnlyWhenAccepted) {
  TSecondMenu& m = Start();
  driver.Answer(ui::mrNo, "ＶＯＲＮを終了してよろしいですか。\r\r");
  driver.ClickMenu(m.mn_Smn_191);
  EXPECT_EQ(m.CloseAccepted, 0);

  // Changed new project: the exit texts, then Save as; a cancelled dialog keeps the program.
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "x");
  driver.Answer(ui::mrYes, "ＶＯＲＮを終了してよろしいですか。");
  driver.Answer(ui::mrNo, kSaveQuestion);
  driver.Answer(ui::mrNo, "データを保存せずにプログラムを終了します。");
  driver.Answer(ui::mrYes, kSaveQuestion);
  driver.OnModal("FileForm", [](ui::TForm& f) {
    EXPECT_EQ(f.Caption(), "物件に名前を付けて保存");
    f.Close();
  });
  driver.ClickMenu(m.mn_Smn_191);
  EXPECT_EQ(m.CloseAccepted, 0);
  EXPECT_TRUE(Exists(Tmp() + "/Fsz1.vrn"));

  pfs::DeleteFile(Tmp() + "/Fsz1.vrn");
  std::size_t before = driver.Boxes().size();
  driver.Answer(ui::mrYes, "ＶＯＲＮを終了してよろしいですか。");
  driver.ClickMenu(m.mn_Smn_191);
  EXPECT_EQ(Texts(before).size(), 1u);  // unchanged: only the first question
  EXPECT_EQ(m.CloseAccepted, 1);
  EXPECT_FALSE(pfs::DirectoryExists(Tmp()));
}

// A project just saved, plainly or compressed, is unchanged: quitting asks
// only whether to quit, also when the work folder holds the archive copy of
// an earlier compressed save. File times count in two seconds: between the
// steps every file grows older by four, as if the user took that long.
TEST_F(MainWindowTest, ExitRightAfterASaveAsksOnlyWhetherToQuit) {
  struct Case {
    std::vector<bool> compressed;  // the saves as, one after the other, each into a new folder
  };
  const Case cases[] = {{{false}}, {{true}}, {{true, false}}, {{false, true}}, {{true, true}}};
  for (const Case& c : cases) {
    const std::string what = ::testing::PrintToString(c.compressed);
    test::TempFolder where;
    test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("保存"));
    TSecondMenu& m = Start();
    test::WriteBytes(Tmp() + "/Fsz1.vrn", "plan");
    auto age = [&] {
      for (const std::string& folder : {Tmp(), where / "保存0", where / "保存1"}) {
        for (const std::string& name : pfs::ListFiles(folder, "*")) {
          const std::string path = folder + "/" + name;
          pfs::SetFileModifiedTime(path, *pfs::FileModifiedTime(path) - 4);
        }
      }
    };
    for (std::size_t i = 0; i < c.compressed.size(); ++i) {
      age();
      driver.OnModal("FileForm", [&, i](ui::TForm& form) {
        auto& f = static_cast<TFileForm&>(form);
        driver.ClickFolder(f.ftvp_file31, where.path());
        f.ed_File31.SetText("保存" + std::to_string(i));
        driver.Click(c.compressed[i] ? f.bt_File33 : f.bt_File31);
      });
      driver.ClickMenu(m.mn_Smn_122);
      ASSERT_EQ(m.DialogResult, kDialogDone) << what;
    }
    age();
    const std::size_t before = driver.Boxes().size();
    driver.Answer(ui::mrYes, "ＶＯＲＮを終了してよろしいですか。");
    driver.ClickMenu(m.mn_Smn_191);
    EXPECT_EQ(Texts(before), (std::vector<std::string>{"ＶＯＲＮを終了してよろしいですか。\r\r"})) << what;
    EXPECT_EQ(m.CloseAccepted, 1) << what;
    menu.reset();
  }
}

// A save killed half-way is finished or undone when its folder is opened
// next, and one message tells the user which state the project is in now
// and which files the save concerned.
TEST_F(MainWindowTest, OpeningAfterAKilledSaveTellsWhatTheRecoveryDid) {
  struct Case {
    std::int64_t killAt;  // of the save below: 2 writes, 2 flushes, the journal's 4 points, 2 renames ...
    const char* grid;     // Grid.vrn afterwards
    const char* state;
  };
  const Case cases[] = {{3, "grid of 旧", "物件フォルダーは、保存する前の状態に戻っています。"},
                        {10, "new grid", "物件フォルダーは、保存した状態になっています。"}};
  for (const Case& c : cases) {
    const std::string folder = P(std::to_string(c.killAt));
    test::MakeProject(folder, "旧");
    ASSERT_TRUE(test::RunKilledAt(c.killAt, [&] {
      pfs::FileSet set;
      set.Write(folder + "/Grid.vrn", "new grid");
      set.Write(folder + "/Fsz1.vrn", "new plan");
      set.Commit();
    }));
    TSecondMenu& m = Start();
    const std::size_t before = driver.Boxes().size();
    driver.Answer(ui::mrOk, std::string("前回の保存は途中で中断されていました。\r\r") + c.state +
                                "\r対象ファイル：\r　Fsz1.vrn\r　Grid.vrn\r\r内容を確認してください。");
    OpenViaDialog(folder);
    EXPECT_EQ(Texts(before).size(), 1u) << c.killAt;
    EXPECT_EQ(test::ReadBytes(m.WorkDir + "Grid.vrn"), c.grid) << c.killAt;
    EXPECT_TRUE(pfs::ListFiles(folder, ".*").empty()) << c.killAt;
    // Told once: the next open of the project says nothing.
    OpenViaDialog(folder);
    EXPECT_EQ(Texts(before).size(), 1u) << c.killAt;
    menu.reset();
  }
}

// The program folder's own saves (the plan print settings) are recovered at
// start-up as well, with the same message.
TEST_F(MainWindowTest, StartUpRecoversAKilledSaveOfTheProgramFolder) {
  TPlanPrintSettings s;
  s.CalibrationPrinter = "Office";
  s.ABLength = 3400;
  s.Measured = "14.400";
  ASSERT_TRUE(test::RunKilledAt(3, [&] { SavePlanPrintSettings(prog.path(), s); }));
  ASSERT_FALSE(pfs::ListFiles(prog.path(), ".vorn-*").empty());
  driver.Answer(ui::mrOk, "前回の保存は途中で中断されていました。\r\rプログラムの設定は、保存する前の状態に戻っています。"
                          "\r対象ファイル：\r　FszMesuring.vrn\r　FszMesuringPrinter.vrn\r\r内容を確認してください。");
  Start();
  EXPECT_TRUE(pfs::ListFiles(prog.path(), ".vorn-*").empty());
  EXPECT_FALSE(Exists(prog / "FszMesuring.vrn"));
  EXPECT_EQ(driver.Boxes().size(), 1u);
}

// A table merge of an earlier version, killed half-way, left its temporary
// folder, second names of the tables, in the project folder or in the work
// copy it merged. Opening the project removes it, by the dialog and from the
// recent projects with the unfinished work copy taken over; the project's
// own files stay as they were.
TEST_F(MainWindowTest, OpeningRemovesWhatACutShortTableMergeLeft) {
  for (const bool workCopy : {false, true}) {
    const std::string folder = P(workCopy ? "Recent" : "Dialog");
    const std::string merged = workCopy ? folder + "/Tmp" : folder;
    test::MakeProject(folder, "アルファ");
    if (workCopy) test::MakeProject(merged, "アルファ作業中");
    test::WriteResultTablesProject(merged, "0");
    const test::FolderFiles before = test::SnapshotFolder(merged);
    ASSERT_TRUE(pfs::ForceDirectories(merged + "/PrnTmp"));
    for (const char* table : {"Name.DB", "ﾚﾍﾞﾙ2.DB"})
      ASSERT_TRUE(pfs::LinkFile(merged + "/" + table, merged + "/PrnTmp/" + table)) << table;
    TSecondMenu& m = Start();
    const std::size_t boxes = driver.Boxes().size();
    if (workCopy) {
      m.HistoryMenu1.AddEntry(folder);
      driver.Answer(ui::mrYes, "前回、作業中の物件を読込みますか。");
      driver.ClickMenu(*m.mn_Smn_100.Items(m.mn_Smn_100.IndexOf(&m.mn_Smn_L10) + 1));
    } else {
      OpenViaDialog(folder);
    }
    EXPECT_EQ(m.WorkFolder, folder + "/Tmp") << workCopy;
    EXPECT_FALSE(pfs::DirectoryExists(merged + "/PrnTmp")) << workCopy;
    EXPECT_EQ(test::SnapshotFolder(merged), before) << workCopy;
    struct stat table;
    ASSERT_EQ(stat(pfs::OsPath(merged + "/Name.DB").c_str(), &table), 0);
    EXPECT_EQ(table.st_nlink, 1u) << workCopy;
    EXPECT_EQ(driver.Boxes().size(), boxes + (workCopy ? 1 : 0)) << "only the question of the work copy";
    menu.reset();
  }
}

TEST_F(MainWindowTest, OlderPlansAndMissingHeaderStopTheEditors) {
  std::vector<std::string> opened;
  auto record = [&](const char* name) {
    return [&opened, name](ui::TForm*, const std::string&) { opened.push_back(name); };
  };
  Editors().GridLine = record("grid");
  Editors().ListMenu = record("list");
  Editors().HeadData = record("head");
  Editors().Fsz = [&](ui::TForm*, const std::string&) {
    opened.push_back("plan");
    test::WriteBytes(Tmp() + "/FszVer.vrn", std::string(4, '\0'));
  };
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "old plan");
  test::WriteBytes(Tmp() + "/Grid.vrn", "grid");
  TSecondMenu& m = Start();
  Editors().SetB = [&](const std::string&) { opened.push_back("set B"); };
  Editors().SetC = [&](const std::string&) { opened.push_back("set C"); };
  const std::string older = "この物件データは　VornKQ7　で入力されています。";

  driver.Answer(ui::mrOk, older);
  driver.Click(m.Button13);
  driver.Answer(ui::mrOk, older);
  driver.Click(m.Button3);
  EXPECT_TRUE(opened.empty());

  // Without a header the plan editor stops after the older-edition note; the header window opens.
  driver.Answer(ui::mrOk, older);
  driver.Answer(ui::mrOk, "物件概要から入力してください");
  driver.Click(m.Button2);
  driver.Click(m.Button1);
  EXPECT_EQ(opened, (std::vector<std::string>{"head"}));

  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("旧"));
  driver.Answer(ui::mrOk, older);
  driver.Click(m.Button2);
  driver.Click(m.Button13);  // FszVer.vrn now exists: no message
  EXPECT_EQ(opened, (std::vector<std::string>{"head", "set C", "plan", "grid"}));

  // The input settings window opens with or without a project header.
  driver.OnModal("InputCondition", [](ui::TForm& f) { f.Close(); });
  driver.Click(m.Button8);
}

TEST_F(MainWindowTest, EstimatingRulesRunTheExportPassOnlyAfterEdits) {
  std::vector<std::string> seen;
  Editors().CalcMenu = [&](ui::TForm*, const std::string&) { seen.push_back("calc " + std::to_string(DataCheckMode)); };
  Editors().FszPass = [&](ui::TForm*, const std::string&) {
    seen.push_back("pass " + menu->Button6.Caption() + " " + std::to_string(FszAutoExport));
    FszExportPending = 0;
  };
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("計算"));
  test::WriteBytes(Tmp() + "/ShiyoKikaku3XX.vrn", "spec");
  TSecondMenu& m = Start();
  Editors().SetC = [&](const std::string&) { seen.push_back("set C"); };
  Editors().SetD = [&](const std::string&) { seen.push_back("set D"); };
  driver.Click(m.Button6);
  driver.Click(m.Button6);
  driver.Click(m.Button5);
  EXPECT_EQ(seen, (std::vector<std::string>{"set D", "pass データ作成中 1", "calc 0", "set D", "calc 0", "set C",
                                             "calc 1"}));
  EXPECT_EQ(m.Button6.Caption(), "積算基準");
}

TEST_F(MainWindowTest, CompositeEditorStopsOnUnknownOpeningNames) {
  std::vector<std::string> seen;
  Editors().Complex = [&](ui::TForm*, const std::string&) { seen.push_back("complex"); };
  Editors().FszPass = [&](ui::TForm*, const std::string&) {
    seen.push_back("pass " + std::to_string(FszAutoExport) + std::to_string(FszAutoImport));
  };
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("複合"));
  test::WriteBytes(Tmp() + "/Grid.vrn", "grid");
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "plan");
  test::WriteBytes(Tmp() + "/FszVer.vrn", std::string(4, '\0'));
  TSecondMenu& m = Start();
  Editors().SetC = [&](const std::string&) { seen.push_back("set C"); };
  Editors().CheckOpeningNames = [&](const std::string&) { return false; };
  driver.Click(m.Button11);
  EXPECT_EQ(seen, (std::vector<std::string>{"set C", "pass 10"}));
  EXPECT_EQ(m.OpeningsValid, 0);

  Editors().CheckOpeningNames = [](const std::string&) { return true; };
  seen.clear();
  FszExportPending = 0;
  driver.Click(m.Button11);
  EXPECT_EQ(seen, (std::vector<std::string>{"set C", "complex", "pass 01"}));
}

TEST_F(MainWindowTest, CompositeButtonOpensTheCompositeWindowMaximisedOnTheFoundation) {
  std::vector<std::string> seen;
  Editors().FszPass = [&](ui::TForm*, const std::string&) {
    seen.push_back("pass " + std::to_string(FszAutoExport) + std::to_string(FszAutoImport));
  };
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("複合", 1, 3, 0));
  test::WriteBytes(Tmp() + "/Grid.vrn", "grid");
  test::WriteBytes(Tmp() + "/Fsz1.vrn", "plan");
  test::WriteBytes(Tmp() + "/FszVer.vrn", std::string(4, '\0'));
  TSecondMenu& m = Start();
  Editors().SetC = [](const std::string&) {};
  Editors().CheckOpeningNames = [](const std::string&) { return true; };
  FszExportPending = 0;
  EXPECT_TRUE(m.Button11.Enabled());
  driver.OnModal("complex", [&](ui::TForm& f) {
    seen.push_back("complex");
    EXPECT_EQ(f.Caption(), "複合部材");
    EXPECT_EQ(f.WindowState(), ui::wsMaximized);
    f.Close();
  });
  driver.Click(m.Button11);
  EXPECT_EQ(seen, (std::vector<std::string>{"complex", "pass 01"}));
  // The window wrote the slit types of the project.
  EXPECT_TRUE(Exists(Tmp() + "/ComplexSlitTypeV1.vrn"));
}

TEST_F(MainWindowTest, MemberListsOpenFromTheirButton) {
  TSecondMenu& m = Start();
  test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("試験"));
  Bukken.Build = "試験";
  ListPageKind = 0;
  std::string caption;
  driver.OnModal("ListMenu", [&](ui::TForm& f) {
    caption = f.Caption();
    f.Close();
  });
  driver.Click(m.Button3);
  EXPECT_EQ(caption, "リスト部  (試験)");
}

TEST_F(MainWindowTest, BuiltEditorsEnableTheirButtons) {
  TSecondMenu& m = Start();
  // The header, grid, plan, composite, initial-value, input-setting, specification,
  // opening-table, member-list, bulk-opening, formula and estimating-rules
  // windows exist (the last behind データ照合 and 積算基準).
  for (ui::TButton* b : {&m.Button1, &m.Button13, &m.Button2, &m.Button10, &m.Button8, &m.Button9, &m.Button7,
                         &m.Button3, &m.btEasyTategu, &m.Button4, &m.Button5, &m.Button6, &m.Button11})
    EXPECT_TRUE(b->Enabled()) << b->Name;
  EXPECT_TRUE(m.mn_Smn_211.Enabled());
}

// The list pages draw their section pictures from the start; pictures a
// test installed first stay in place.
TEST(EditorWindowsTest, TheListPagesGetTheMemberPictures) {
  InstallListPictures(nullptr);
  InstallEditorWindows();
  EXPECT_EQ(ListPictures(), &MemberPictures());
  TMemberPictures own;
  InstallListPictures(&own);
  InstallEditorWindows();
  EXPECT_EQ(ListPictures(), &own);
  InstallListPictures(nullptr);
}

TEST_F(MainWindowTest, TheExchangeSiteMenuShowsTheOneWindowMadeAtStart) {
  Start();
  ASSERT_NE(menu->ExchangeWindow, nullptr);
  exchange::TOV* made = menu->ExchangeWindow.get();
  EXPECT_EQ(exchange::OV, made);
  EXPECT_FALSE(made->Visible());
  // before ヘルプ on the menu bar
  EXPECT_EQ(menu->MainMenu1.Items.IndexOf(&menu->mn_Smn_700) + 1, menu->MainMenu1.Items.IndexOf(&menu->mn_Smn_600));
  EXPECT_EQ(menu->mn_Smn_700.Caption(), "MorOnNet");
  driver.ClickMenu(menu->mn_Smn_711);
  EXPECT_TRUE(made->Visible());
  EXPECT_EQ(made->Caption(), "MorOnNet");
  EXPECT_EQ(made->Width(), 310);
  driver.ClickMenu(menu->mn_Smn_711);
  EXPECT_EQ(exchange::OV, made);
  EXPECT_TRUE(made->Visible());
}

// A work folder gone from under a running copy: 物件概要 and the save say
// the folder no longer exists, not that the drive may be full, and the save
// makes no empty project folder.
TEST_F(MainWindowTest, AVanishedWorkFolderIsNamedAsTheCause) {
  InstallEditorWindows();
  Start();
  driver.Answer(ui::mrOk, "ファイル「Bukken.vrn」を書き込めません。\r\r原因：フォルダー「" + Tmp() + "」が存在しません");
  driver.OnModal("HeadData", [this](ui::TForm& form) {
    auto& f = static_cast<THeadData&>(form);
    driver.Type(f.edKaisu2, "2");
    driver.PressKey(f.edKaisu2, ui::VK_RETURN);
    pfs::RemoveTree(Tmp());
    driver.Click(f.btClose);
    if (f.Visible()) f.Close();
  });
  driver.Click(menu->Button1);

  driver.Answer(ui::mrOk, "データの保存に失敗しました。\r\r作業フォルダー「" + Tmp() + "」が存在しません。\r\r");
  driver.OnModal("FileForm", [this](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    driver.ClickFolder(f.ftvp_file31, parent.path());
    f.ed_File31.SetText("");
    driver.Type(f.ed_File31, "Saved");
    driver.Click(f.bt_File31);
  });
  driver.ClickMenu(menu->mn_Smn_122);
  EXPECT_EQ(menu->DialogResult, kDialogFailed);
  EXPECT_FALSE(pfs::DirectoryExists(P("Saved")));
  EXPECT_EQ(menu->ProjectFolder, prog.path()) << "the project stays unsaved";
}

}  // namespace
}  // namespace vorn
