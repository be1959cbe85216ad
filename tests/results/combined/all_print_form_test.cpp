// The combined print dialog driven as the estimator uses it: the start
// folder, tree clicks, adding and removing projects, printing, and the
// project display refresh.
#include "results/combined/all_print_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "../page_probe.h"
#include "app/path_routines.h"
#include "fixtures/combined_projects.h"
#include "fixtures/merge_projects.h"
#include "../tables/merge_probe.h"
#include "platform/fs/files.h"
#include "app/fit_font_size.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/pages/report_printer.h"
#include "support/returning_print_server.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class AllPrintForm : public ::testing::Test {
 protected:
  void SetUp() override {
    Reg_DeleteKey("VornMenu\\");
    WriteProjectA(A());
    WriteProjectB(B());
    WriteProjectB(C(), false);
    // A's unfinished work copy.
    WriteBytes(A() + "/Tmp/物件名.Txt", "試験物件（作業中）\r\n");
    platform::fs::ForceDirectories(dir / "Empty");
    SetResultReportPrinter(&printer);
  }
  void TearDown() override {
    SetResultReportPrinter(nullptr);
    Reg_DeleteKey("VornMenu\\");
  }
  std::string A() const { return dir / "A"; }
  std::string B() const { return dir / "B"; }
  std::string C() const { return dir / "C"; }

  void Show(const std::function<void(Tfm_All_Print_Form&)>& script, const TAllPrintFolders& folders = {}) {
    Tfm_All_Print_Form form(nullptr, folders);
    form.SetCaption("躯体積算（ＶＯＲＮ）");
    bool shown = false;
    driver.OnModal("fm_All_Print_Form", [&](ui::TForm&) {
      shown = true;
      script(form);
      EXPECT_EQ(form.ModalResult(), ui::mrNone);
      driver.Click(form.bt_File33);
    });
    form.ShowModal();
    EXPECT_TRUE(shown);
  }
  // Chooses a folder in the tree and presses 物件決定.
  void Add(Tfm_All_Print_Form& f, const std::string& folder) {
    driver.ClickFolder(f.ftvp_file11, folder);
    driver.Click(f.bt_File31);
  }
  static std::vector<std::string> Column(Tfm_All_Print_Form& f, int col) {
    std::vector<std::string> out;
    for (int r = 1; r <= 20; ++r) out.push_back(f.sgr_Prt_21.Cells(col, r));
    return out;
  }

  TempFolder dir;
  ui::testing::UiDriver driver;
  TRecordingReportPrinter printer{7016, 4961};
};

TEST_F(AllPrintForm, StartsAtTheMostRecentExistingProjectWithNumberedRows) {
  RegWriteString("\\VornMenu\\HistoryFile\\Count", "3");
  RegWriteString("\\VornMenu\\HistoryFile\\H0", dir / "Gone");
  RegWriteString("\\VornMenu\\HistoryFile\\H1", B());
  RegWriteString("\\VornMenu\\HistoryFile\\H2", A());
  Show([&](Tfm_All_Print_Form& f) {
    EXPECT_EQ(f.AllPrintFolder, B());
    EXPECT_EQ(f.ftvp_file11.SelectedFolder(), B());
    EXPECT_EQ(f.pn_File11.Caption(), "第二物件");
    EXPECT_EQ(f.pn_File12.Caption(), "B");
    EXPECT_EQ(f.lbl_File11.Caption(), "");
    EXPECT_EQ(f.PrtLeftOffset, 200);
    EXPECT_EQ(f.sgr_Prt_21.ColCount(), 3);
    EXPECT_EQ(f.sgr_Prt_21.RowCount(), 21);
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 0), "物件名");
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 0), "フォルダー名");
    EXPECT_EQ(f.sgr_Prt_21.Cells(0, 0), "");
    const std::vector<std::string> numbers = Column(f, 0);
    EXPECT_EQ(numbers.front(), "001");
    EXPECT_EQ(numbers[9], "010");
    EXPECT_EQ(numbers.back(), "020");
    EXPECT_EQ(Column(f, 1), std::vector<std::string>(20));
    // Grid width 550: w = 550 div 11 = 50, then 4w and 5w.
    f.SetClientSize(289 + 550, 387);
    driver.ProcessEvents();
    ASSERT_EQ(f.sgr_Prt_21.Width(), 550);
    EXPECT_EQ(f.sgr_Prt_21.ColWidths(0), 50);
    EXPECT_EQ(f.sgr_Prt_21.ColWidths(1), 200);
    EXPECT_EQ(f.sgr_Prt_21.ColWidths(2), 250);
  });
  // The last opened project wins over the list.
  Show([&](Tfm_All_Print_Form& f) { EXPECT_EQ(f.AllPrintFolder, A()); }, {A(), "物件名.Txt", ""});
  // No existing entry and no last folder: the window chooses no folder
  // (count 0 reads H0 alone, which is gone). On the screen its tree, taking
  // the focus with the window and no folder chosen, reports its first row,
  // as every folder tree does, and that row holds no project.
  RegWriteString("\\VornMenu\\HistoryFile\\Count", "0");
  Show([&](Tfm_All_Print_Form& f) {
    EXPECT_EQ(f.AllPrintFolder, "/");
    EXPECT_EQ(f.ftvp_file11.SelectedFolder(), "/");
    EXPECT_EQ(f.pn_File11.Caption(), "");
  });
}

TEST_F(AllPrintForm, TreeClicksShowTheProjectOrSayThereIsNone) {
  Show([&](Tfm_All_Print_Form& f) {
    driver.ClickFolder(f.ftvp_file11, A());
    EXPECT_EQ(f.AllPrintFolder, A());
    EXPECT_EQ(f.pn_File11.Caption(), "試験物件");
    EXPECT_EQ(f.pn_File12.Caption(), "A");
    EXPECT_EQ(f.lbl_File11.Caption(), "");
    EXPECT_EQ(f.lbl_File11.Color(), gfx::clBtnFace);
    EXPECT_EQ(f.lbl_File11.Font().Color, gfx::clWindowText);
    driver.ClickFolder(f.ftvp_file11, dir / "Empty");
    EXPECT_EQ(f.pn_File11.Caption(), "");
    EXPECT_EQ(f.pn_File12.Caption(), "Empty");
    EXPECT_EQ(f.lbl_File11.Caption(), "物件データが存在しません。");
    EXPECT_EQ(f.lbl_File11.Color(), gfx::clRed);
    EXPECT_EQ(f.lbl_File11.Font().Color, gfx::clWhite);
    // A double click only chooses the folder.
    driver.ClickFolder(f.ftvp_file11, B(), true);
    EXPECT_EQ(f.pn_File11.Caption(), "第二物件");
    EXPECT_EQ(Column(f, 1), std::vector<std::string>(20));
  });
}

// A tree taller than its view, a click on a row away from its middle: the
// row that turns blue is the folder the panels show and 物件決定 adds (the
// rows once moved under the pointer during the press and another row lit).
TEST_F(AllPrintForm, TheHighlightedFolderIsTheOneAddedNotTheOneThatMovedUnderThePointer) {
  for (int i = 10; i < 40; ++i) WriteBytes(dir / ("K" + std::to_string(i)) + "/物件名.Txt", "物件K" + std::to_string(i) + "\r\n");
  TAllPrintFolders folders;
  folders.LastFolder = dir / "K20";
  Show(
      [&](Tfm_All_Print_Form& f) {
        for (const char* k : {"K23", "K17"}) {  // below the middle, above it
          SCOPED_TRACE(k);
          driver.ClickFolder(f.ftvp_file11, dir / k);
          EXPECT_EQ(driver.HighlightedFolder(f.ftvp_file11), dir / k);
          EXPECT_EQ(f.AllPrintFolder, dir / k);
          EXPECT_EQ(f.pn_File12.Caption(), k);
        }
        driver.Click(f.bt_File31);
        EXPECT_EQ(f.sgr_Prt_21.Cells(1, 1), "物件K17");
        EXPECT_EQ(f.sgr_Prt_21.Cells(2, 1), dir / "K17/");
      },
      folders);
}

TEST_F(AllPrintForm, AddingProjects) {
  WriteBytes(dir / "tmp/物件名.Txt", "作業\r\n");
  WriteBytes(dir / "X/Tmp/物件名.Txt", "作業\r\n");
  Show([&](Tfm_All_Print_Form& f) {
    // Refusals: nothing changes.
    struct Refusal {
      std::string folder;
      std::string box;
    } refusals[] = {
        {dir / "tmp", "このフォルダーは使用できません。\r\r"},    // even with a name file
        {dir / "X/Tmp", "このフォルダーは使用できません。\r\r"},
        {dir / "Empty", "この場所には物件が存在しません。\r\r"},
        {dir / "X", "この場所には物件が存在しません。\r\r"},  // a work copy alone is no project
    };
    for (const Refusal& r : refusals) {
      SCOPED_TRACE(r.folder);
      const int beeps = driver.Beeps();
      driver.Answer(ui::mrOk, r.box);
      Add(f, r.folder);
      EXPECT_EQ(driver.Boxes().back().Text, r.box);
      EXPECT_EQ(driver.Boxes().back().Type, ui::mtError);
      EXPECT_EQ(driver.Beeps(), beeps + 1);
      EXPECT_EQ(Column(f, 1), std::vector<std::string>(20));
      EXPECT_EQ(f.sgr_Prt_21.Row(), 1);
    }
    // A with its unfinished work copy: Yes takes the work copy.
    const std::string question = "この物件は作業のデータが、存在します。\r\r作業中の物件を読込みますか。";
    driver.Answer(ui::mrYes, question);
    Add(f, A());
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtWarning);
    EXPECT_EQ(driver.Boxes().back().Buttons, ui::mbYesNo);
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 1), "試験物件（作業中）");
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 1), A() + "/Tmp/");
    EXPECT_EQ(f.sgr_Prt_21.Row(), 2);
    // No takes the saved project: another folder text, so both may stand.
    driver.Answer(ui::mrNo, question);
    Add(f, A());
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 2), "試験物件");
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 2), A() + "/");
    EXPECT_EQ(f.sgr_Prt_21.Row(), 3);
    // A again in row 3: already chosen.
    driver.Answer(ui::mrNo, question);
    driver.Answer(ui::mrOk, "すでにこの物件は選択済です");
    Add(f, A());
    EXPECT_EQ(driver.Boxes().back().Text, "すでにこの物件は選択済です");
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 3), "");
    EXPECT_EQ(f.sgr_Prt_21.Row(), 3);
    // The same project into the row that holds it: rewritten without a message.
    const std::size_t boxes = driver.Boxes().size();
    driver.ClickCell(f.sgr_Prt_21, 1, 2);
    driver.Answer(ui::mrNo, question);
    Add(f, A());
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);  // the work-copy question only
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 2), A() + "/");
    EXPECT_EQ(f.sgr_Prt_21.Row(), 3);
    // Rows 3..20 filled: after the twentieth the selection goes back to row 1,
    // and the next addition replaces row 1.
    for (int r = 3; r <= 19; ++r) {
      f.sgr_Prt_21.SetCells(1, r, "物件" + std::to_string(r));
      f.sgr_Prt_21.SetCells(2, r, dir / ("P" + std::to_string(r) + "/"));
    }
    f.sgr_Prt_21.SetTopRow(21 - f.sgr_Prt_21.VisibleRowCount());  // scrolled down to the last row
    driver.ClickCell(f.sgr_Prt_21, 1, 20);
    Add(f, B());
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 20), B() + "/");
    EXPECT_EQ(f.sgr_Prt_21.Row(), 1);
    Add(f, C());
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 1), C() + "/");
    // 物件取消 over rows 2 and 3 (a drag): emptied, numbered, nothing moves up.
    const ui::TRect from = f.sgr_Prt_21.CellRect(1, 2), to = f.sgr_Prt_21.CellRect(1, 3);
    driver.MouseDown(f.sgr_Prt_21, from.Left + 5, from.Top + 5);
    driver.MouseMove(f.sgr_Prt_21, to.Left + 5, to.Top + 5, ui::ssLeft);
    driver.MouseUp(f.sgr_Prt_21, to.Left + 5, to.Top + 5);
    driver.Click(f.bt_File32);
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 2), "");
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 3), "");
    EXPECT_EQ(f.sgr_Prt_21.Cells(0, 2), "002");
    EXPECT_EQ(f.sgr_Prt_21.Cells(0, 3), "003");
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 1), C() + "/");
    EXPECT_EQ(f.sgr_Prt_21.Cells(1, 4), "物件4");
  });
}

TEST_F(AllPrintForm, PrintingLeavesTheGridAndPrintsTheSameAgain) {
  Show([&](Tfm_All_Print_Form& f) {
    driver.Answer(ui::mrOk, "物件が選択されていません。");
    driver.Click(f.bt_File35);
    EXPECT_EQ(driver.Boxes().back().Text, "物件が選択されていません。\r");
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtWarning);
    EXPECT_TRUE(printer.Documents.empty());
    driver.Answer(ui::mrNo);
    Add(f, A());
    Add(f, B());
    const auto names = Column(f, 1), folders = Column(f, 2);
    driver.Click(f.bt_File35);
    ASSERT_EQ(printer.Documents.size(), 3u);
    EXPECT_EQ(Column(f, 1), names);
    EXPECT_EQ(Column(f, 2), folders);
    driver.Click(f.bt_File35);
    ASSERT_EQ(printer.Documents.size(), 6u);
    for (int page = 0; page < 3; ++page) {
      auto& first = *printer.Documents[page].Device;
      auto& second = *printer.Documents[3 + page].Device;
      EXPECT_EQ(first.Recording().Calls.size(), second.Recording().Calls.size());
    }
    EXPECT_EQ(TextAt(*printer.Documents[3].Device, 373, 2529), "      10.30");
    // B then C: refused, the grid stays.
    Add(f, C());
    driver.Answer(ui::mrOk, "鉄筋のロス率が同一ではありません。");
    driver.Click(f.bt_File35);
    EXPECT_EQ(printer.Documents.size(), 6u);
    EXPECT_EQ(f.sgr_Prt_21.Cells(2, 3), C() + "/");
  });
}

// 印刷実行 without the print dialog (a button of its own) as the program's
// first print while no print server runs: the three pages go to PDF files,
// told once with the default printer and the cause. Once the server
// answers, the same print goes to the default queue.
TEST_F(AllPrintForm, APrintAfterTheServerAnswersGoesToTheDefaultQueue) {
  SetResultReportPrinter(nullptr);
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  Show([&](Tfm_All_Print_Form& f) {
    driver.Answer(ui::mrNo);  // A's work copy is not read
    Add(f, A());
    Add(f, B());
    const auto print = [&] { driver.Click(f.bt_File35); };
    const ReturningPrintServer::Outcome first = server.FirstPrint(print);
    server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 3);
  });
}

TEST_F(AllPrintForm, RefreshKeepsTheChosenFolderAndTheTree) {
  Show([&](Tfm_All_Print_Form& f) {
    driver.ClickFolder(f.ftvp_file11, B());
    f.AllPrintFolder = A() + "/";
    f.ftvp_File11Change(&f);
    EXPECT_EQ(f.pn_File11.Caption(), "試験物件");
    EXPECT_EQ(f.pn_File12.Caption(), "A");
    EXPECT_EQ(f.lbl_File11.Caption(), "");
    EXPECT_EQ(f.AllPrintFolder, A() + "/");
    EXPECT_EQ(f.ftvp_file11.SelectedFolder(), B());
    f.AllPrintFolder = dir / "Empty";
    f.ftvp_File11Change(&f);
    EXPECT_EQ(f.pn_File11.Caption(), "");
    EXPECT_EQ(f.pn_File12.Caption(), "Empty");
    EXPECT_EQ(f.lbl_File11.Caption(), "物件データが存在しません。");
    // The root: no folder name; the name file is looked for in the root itself.
    f.AllPrintFolder = "/";
    f.ftvp_File11Change(&f);
    EXPECT_EQ(f.pn_File12.Caption(), "");
    EXPECT_EQ(f.AllPrintFolder, "/");
    EXPECT_EQ(f.ftvp_file11.SelectedFolder(), B());
  });
}

TEST_F(AllPrintForm, ANameFileThatCannotBeReadIsNamed) {
  // A name file that exists but gives an error on reading.
  platform::fs::ForceDirectories(dir / "Bad");
  ASSERT_EQ(symlink("/proc/self/mem", platform::fs::OsPath(dir / "Bad/物件名.Txt").c_str()), 0);
  Show([&](Tfm_All_Print_Form& f) {
    driver.ClickFolder(f.ftvp_file11, A());
    const std::string box = "ファイル「" + dir / "Bad/物件名.Txt" + "」を読み込めません。";
    driver.Answer(ui::mrOk, box);
    driver.ClickFolder(f.ftvp_file11, dir / "Bad");
    EXPECT_EQ(driver.Boxes().back().Text, box);  // once, though the tree notifies twice
    EXPECT_EQ(f.pn_File11.Caption(), "試験物件");  // panels unchanged
    EXPECT_EQ(f.pn_File12.Caption(), "A");
    driver.Answer(ui::mrOk, box);
    driver.Click(f.bt_File31);
    EXPECT_EQ(Column(f, 2), std::vector<std::string>(20));
  });
}

TEST_F(AllPrintForm, LayoutAndScreenshotWithTwoProjects) {
  Show([&](Tfm_All_Print_Form& f) {
    driver.Answer(ui::mrNo);
    Add(f, A());
    Add(f, B());
    driver.CheckLayout(f);
    EXPECT_TRUE(driver.SavePng(f, ScreenshotDir() + "/window_fm_All_Print_Form.png"));
  });
}

// The drawing calls of a cell (the measuring of FitFontSize left out).
std::vector<gfx::TCanvasCall> Drawn(const gfx::TRecordingCanvas& canvas) {
  std::vector<gfx::TCanvasCall> out;
  for (const gfx::TCanvasCall& c : canvas.Calls)
    if (c.Name != "TextExtent") out.push_back(c);
  return out;
}

TEST(AllPrintGridCell, HeadingsAreCentredAndDataTextsSitLower) {
  const gfx::TRect rect = gfx::Rect(10, 20, 110, 40);
  const int centred = static_cast<int>(gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
  const int left = static_cast<int>(gfx::DT_SINGLELINE | gfx::DT_VCENTER);
  // One size above the size FitFontSize leaves for the text and the cell.
  gfx::TRecordingCanvas fit(96);
  fit.Font.SetSize(9);
  const int size = FitFontSize(fit, 10, 20, 110, 40, "物件名");
  struct Case {
    int col, row;
    const char* text;
    std::vector<int> drawText;  // empty: nothing drawn
    int fontSize;
  } cases[] = {
      {1, 0, "物件名", {10, 20, 110, 40, centred}, size + 1},
      {0, 3, "003", {10, 20, 110, 40, centred}, 0},
      {2, 3, "/p/A/", {10, 22, 110, 40, left}, 9},
      {1, 1, "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gfx::TRecordingCanvas canvas(96);
    canvas.Font.SetSize(9);
    DrawAllPrintCell(canvas, c.col, c.row, rect, c.text);
    const auto calls = Drawn(canvas);
    if (c.drawText.empty()) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Name, "FillRect");
    EXPECT_EQ(calls[0].Args, (std::vector<int>{10, 20, 110, 40}));
    EXPECT_EQ(calls[1].Name, "DrawText");
    EXPECT_EQ(calls[1].Text, c.text);
    EXPECT_EQ(calls[1].Args, c.drawText);
    if (c.fontSize) {
      EXPECT_EQ(calls[1].Font.Size(), c.fontSize);
    }
  }
}

TEST(AllPrintFolderText, DirCnvTakesOneTrailingSeparator) {
  EXPECT_EQ(Dir_Cnv("/a/b/"), "/a/b");
  EXPECT_EQ(Dir_Cnv("/a/b"), "/a/b");
  EXPECT_EQ(Dir_Cnv("/a//"), "/a/");
  EXPECT_EQ(Dir_Cnv("/"), "");
  EXPECT_EQ(Dir_Cnv(""), "");
}

// The merge of the combined table print through the dialog's methods (no
// control starts it), on the grid the estimator filled with clicks.
TEST(AllPrintFormMerge, TheGridsProjectsMergeAndARefusalIsAnErrorBox) {
  TempFolder dir;
  ui::testing::UiDriver driver;
  WriteMergeProjectA(dir / "A");
  WriteMergeProjectB(dir / "B");
  WriteMergeProjectC(dir / "C");
  WriteProjectNameFile(dir / "G", "壊れた物件");
  WriteBytes(dir / "G/Name.DB", std::string(2048, 'x'));
  WritePrintIni(dir / "G", 1);
  Tfm_All_Print_Form form(nullptr, {"", "物件名.Txt", dir / "prog"});
  bool shown = false;
  driver.OnModal("fm_All_Print_Form", [&](ui::TForm&) {
    shown = true;
    for (const char* project : {"A", "B"}) {
      driver.ClickFolder(form.ftvp_file11, dir / project);
      driver.Click(form.bt_File31);
    }
    EXPECT_TRUE(form.Lvl_All_Merge());
    EXPECT_TRUE(driver.Boxes().empty());
    {
      TCombinedTables t(dir / "prog");
      EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称1"), "Fc21");
      EXPECT_EQ(t.NameRaw("単位重量01"), 840000);  // 100 x 0.560 + 50 x 0.560
    }
    TPrtBukkenListRec list;
    form.Print_NameMove(true, list);
    EXPECT_EQ(list.No[1], "02");
    EXPECT_EQ(list.Name[1], "第二物件");
    EXPECT_EQ(list.Folder[1], dir / "B/");

    // A damaged table in the third row: the error box with its single Yes button.
    driver.ClickFolder(form.ftvp_file11, dir / "G");
    driver.Click(form.bt_File31);
    driver.Answer(ui::mrYes, "ﾃｰﾌﾞﾙを開けません");
    EXPECT_FALSE(form.Lvl_All_Merge());
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(driver.Boxes()[0].Text, "ﾃｰﾌﾞﾙを開けません");
    EXPECT_EQ(driver.Boxes()[0].Type, ui::mtError);
    EXPECT_EQ(driver.Boxes()[0].Buttons, ui::mbYes);
    // C in its place: its rebar unit differs from A's.
    driver.ClickCell(form.sgr_Prt_21, 1, 3);
    driver.ClickFolder(form.ftvp_file11, dir / "C");
    driver.Click(form.bt_File31);
    driver.Answer(ui::mrOk, "鉄筋出力単位");
    const int beeps = driver.Beeps();
    EXPECT_FALSE(form.Lvl_All_Merge());
    ASSERT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(driver.Boxes()[1].Type, ui::mtError);
    EXPECT_EQ(driver.Boxes()[1].Buttons, ui::mbOK);
    EXPECT_EQ(driver.Beeps(), beeps + 1);
    EXPECT_FALSE(platform::fs::DirectoryExists(dir / "A/PrnTmp"));
    EXPECT_FALSE(platform::fs::DirectoryExists(dir / "C/PrnTmp"));
    driver.Click(form.bt_File33);
  });
  form.ShowModal();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vorn::test
