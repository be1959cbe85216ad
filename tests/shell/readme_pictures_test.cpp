// The pictures of the README's first building: each window of the walk from
// the project header to the compressed save, opened from the main window as a
// user opens it, on a small building of three floors. The pictures go into
// $VORN_README_PICTURES when it is set (the README's docs/ folder:
//   VORN_README_PICTURES=$PWD/docs build/tests/shell/test_shell --gtest_filter='ReadmePictures.*'
// run from the checkout), otherwise into the test's own folder, so that the
// suite checks on every run that each window still opens and is pictured.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "composite/window/complex_window.h"
#include "exchange/window/ov_window.h"
#include "fixtures/bay_grid_project.h"
#include "fixtures/combined_projects.h"
#include "fixtures/result_tables_project.h"
#include "lists/window/list_menu.h"
#include "main_window_fixture.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/floor_plan_files.h"
#include "plan_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "results/combined/all_print_form.h"
#include "results/window/calc_memo_window.h"
#include "shell/file_form.h"
#include "spec/window/shiyo_window.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;

class ReadmePictures : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    const char* dir = std::getenv("VORN_README_PICTURES");
    folder = dir && *dir ? std::string(dir) : prog.path();
  }

  // A building of 3 x 2 bays of 6 m on the floors 基礎, 1F and 2F, with its
  // grid, written into the work folder of the main window.
  void StartOnBuilding() {
    InstallEditorWindows();
    Start();
    TBayGrid g;
    g.Floors = 3;
    g.BaysX = 3;
    g.BaysY = 2;
    SetBayGridTables(g);
    Bukken.Build = "二階建ての例";
    Bukken.Code = "東京都";
    Bukken.Kaisu2 = 2;
    Bukken.Year = 2026;
    Bukken.Month = 4;
    Bukken.Day = 1;
    TCalcProject project(menu->WorkDir, g.Floors);
    AddBayGridProject(project, g);
    WriteBayGridProject(project, g);
  }

  // Saves the picture of the window as `name` and remembers it.
  void Picture(ui::TControl& window, const std::string& name) {
    const std::string path = folder + "/" + name;
    EXPECT_TRUE(driver.SaveSmallPng(window, path)) << path;
    pictures.push_back(path);
  }

  // Every picture taken is a PNG file.
  void ExpectPicturesArePngs() {
    for (const std::string& path : pictures) {
      const std::optional<std::string> bytes = pfs::ReadFile(path);
      ASSERT_TRUE(bytes.has_value()) << path;
      EXPECT_EQ(bytes->substr(0, 4), "\x89PNG") << path;
    }
  }

  // Opens the modal window `formName` by `open`, runs `inside` while it is
  // open (which pictures it), then closes it.
  void InWindow(const std::string& formName, const std::function<void()>& open,
                const std::function<void(ui::TForm&)>& inside) {
    bool shown = false;
    driver.OnModal(formName, [&](ui::TForm& form) {
      shown = true;
      inside(form);
      form.Close();
    });
    open();
    EXPECT_TRUE(shown) << formName;
  }

  std::string folder;
  std::vector<std::string> pictures;
};

TEST_F(ReadmePictures, AFirstBuildingFromTheHeaderToTheCompressedSave) {
  StartOnBuilding();
  TSecondMenu& m = *menu;

  Picture(m, "first-building-00-main.png");
  InWindow("HeadData", [&] { driver.Click(m.Button1); },
           [&](ui::TForm& f) { Picture(f, "first-building-01-header.png"); });
  InWindow("GridLine", [&] { driver.Click(m.Button13); }, [&](ui::TForm& f) {
    Picture(f, "first-building-02-grid.png");
    driver.Answer(ui::mrNo, "入力済みの伏図データを初期化しますか？");  // keep the plans
  });
  InWindow("ListMenu", [&] { driver.Click(m.Button3); }, [&](ui::TForm& f) {
    auto& lists = static_cast<TListMenu&>(f);
    driver.ClickTab(lists.pcListControl, 1);  // the columns
    driver.Click(lists.bbBack);               // the last one entered
    Picture(f, "first-building-03-lists.png");
  });
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか");  // the project's own specification
  // The page 床 after 全部位: its outer-end anchorages filled, the inner-end,
  // GS and BS rows left empty. The project keeps its own specification.
  InWindow("Shiyo", [&] { driver.Click(m.Button9); }, [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.BitBtn7);  // 係数登録
    driver.Click(f.Button4);  // 標準設定
    driver.Click(f.BitBtn7);  // 係数閉じる
    driver.PressKey(f, ui::VK_TAB);
    driver.Answer(ui::mrYes, "の仕様データの全部位に対し係数を自動設定します。");
    driver.PressKey(f, ui::VK_SPACE);
    driver.Click(f.btS);
    Picture(f, "first-building-04-specification.png");
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか");
    driver.Answer(ui::mrNo, "共有データとして保存しますか");
  });
  // The foundation floor, then its mat slabs in the tool 外端 after
  // 外端自動設定: the outside lines outer ends, the inner ones not.
  InWindow("Fsz", [&] { driver.Click(m.Button2); }, [&](ui::TForm& form) {
    auto& f = static_cast<TFsz&>(form);
    Picture(f, "first-building-05-plan.png");
    driver.ChooseItem(f.cbPart, 3);
    driver.Click(f.bbItem7);
    driver.Click(f.Button2);
    Picture(f, "first-building-05-outer-ends.png");
  });
  InWindow("OptCal", [&] { driver.Click(m.Button4); },
           [&](ui::TForm& f) { Picture(f, "first-building-06-formulas.png"); });

  const std::size_t pdfsBefore = PdfReports();
  InWindow("CalcMenu", [&] { driver.Click(m.Button6); }, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();  // the window restores its options once it shows
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    Picture(f, "first-building-07-rules-and-run.png");
    InWindow("CalcMemo", [&] { driver.Click(f.Button1); },
             [&](ui::TForm& w) { Picture(w, "first-building-08-results.png"); });
    InWindow("CalcMemo", [&] { driver.Click(f.Button6); }, [&](ui::TForm& w) {
      auto& memo = static_cast<TCalcMemo&>(w);
      driver.Answer(ui::mrOk, "部位別総集計.csv を作成しました。");
      driver.Click(memo.btCsvBuiLevel4);
      Picture(w, "first-building-09-print-and-csv.png");
      // With no printer in CUPS the report becomes a PDF in the data folder.
      driver.Click(memo.cbLevel4);
      driver.AnswerPrintDialog(true);
      driver.Click(memo.btnStartPrt);
    });
  });
  EXPECT_TRUE(pfs::FileExists(m.WorkDir + "部位別総集計.csv"));
  EXPECT_EQ(PdfReports(), pdfsBefore + 1);

  // The folder tree starts at the test's folder rather than at whatever the
  // temporary folder holds; the project is saved into its folder 物件.
  const std::string projects = prog / "物件";
  pfs::ForceDirectories(projects);
  InWindow("FileForm", [&] { driver.ClickMenu(m.mn_Smn_122); }, [&](ui::TForm& form) {
    auto& f = static_cast<TFileForm&>(form);
    f.ftvp_file31.SetRoot(prog.path());
    driver.ClickFolder(f.ftvp_file31, projects);
    Picture(f, "first-building-10-save.png");
    driver.Click(f.bt_File33);  // 圧縮保存
  });
  const std::string saved = projects + "/二階建ての例/";
  EXPECT_TRUE(pfs::FileExists(saved + "VornData.Lzh"));
  EXPECT_TRUE(pfs::FileExists(saved + "物件名.Txt"));

  ExpectPicturesArePngs();
}

// The windows beyond the first building, on the same building with its
// composite data (thickened girders, slits, openings) written as the
// composite-member window writes them.
TEST_F(ReadmePictures, BeyondTheFirstBuilding) {
  StartOnBuilding();
  TSecondMenu& m = *menu;

  InWindow("complex", [&] { driver.Click(m.Button11); }, [&](ui::TForm& form) {
    auto& w = static_cast<Tcomplex&>(form);
    driver.ProcessEvents();
    driver.ChooseItem(w.ComboBox1, 1);  // 1F/2G, whose girders are thickened
    driver.Click(w.btnMashi);
    Picture(w, "beyond-01-composite.png");
    InWindow("MashiBasisform", [&] { driver.Click(w.Button14); },
             [&](ui::TForm& f) {
               Picture(f, "beyond-02-rules.png");
               driver.Answer(ui::mrNo, "共有データとして保存しますか");
             });
  });

  InWindow("ListMenu", [&] { driver.Click(m.Button3); }, [&](ui::TForm& f) {
    auto& lists = static_cast<TListMenu&>(f);
    driver.ClickTab(lists.pcListControl, 0);  // the footings
    driver.Click(lists.bbBack);               // the last one, with its picture
    Picture(f, "beyond-03-member-list.png");
    InWindow("MemberLst", [&] { driver.Click(lists.btSecLst); },
             [&](ui::TForm& o) { Picture(o, "beyond-04-member-overview.png"); });
  });

  // 積算基準 after a run, with the result tables the table print reads.
  InWindow("CalcMenu", [&] { driver.Click(m.Button6); }, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    WriteResultTablesProject(m.WorkFolder);
    InWindow("Print_Form", [&] {
      f.Button6.SetFocus();
      for (int i = 0; i < 3; ++i) driver.PressKey(f, ui::VK_TAB);
      driver.PressKey(f, ui::VK_SPACE);
    }, [&](ui::TForm& p) { Picture(p, "beyond-05-table-print.png"); });
  });

  TempFolder projects;
  WriteProjectA(projects / "A");
  WriteProjectB(projects / "B");
  InWindow("fm_All_Print_Form", [&] { driver.ClickMenu(m.mn_Smn_311); }, [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_All_Print_Form&>(form);
    for (const char* folder : {"A", "B"}) {
      driver.ClickFolder(f.ftvp_file11, projects / folder);
      driver.Click(f.bt_File31);
    }
    Picture(f, "beyond-06-combined-print.png");
  });

  // The exchange window on a data folder that names no site yet.
  driver.ClickMenu(m.mn_Smn_711);
  driver.ProcessEvents();
  ASSERT_TRUE(m.ExchangeWindow->Visible());
  Picture(*m.ExchangeWindow, "beyond-07-exchange.png");
  m.ExchangeWindow->Close();
  driver.ProcessEvents();

  ExpectPicturesArePngs();
}

}  // namespace
}  // namespace vorn::test
