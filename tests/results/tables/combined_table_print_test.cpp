// The combined table print: A and B merged and printed through the combined
// print dialog's methods on a recording A4 landscape printer (7016 x 4961,
// view 7006 x 4951 from the left offset 200); the pages' values on small
// records of their own; the job on small combined tables (which pages print,
// their numbers, an error inside the job, tables that cannot be opened); the
// PDF printer and a CUPS queue.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "fixtures/combined_projects.h"
#include "fixtures/merge_projects.h"
#include "merge_probe.h"
#include "platform/clock/clock.h"
#include "platform/db/db_error.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/combined/all_print_form.h"
#include "results/page_probe.h"
#include "results/pages/report_printer.h"
#include "results/tables/all_bar_page.h"
#include "results/tables/all_kind_page.h"
#include "results/tables/all_list_page.h"
#include "results/tables/all_print_job.h"
#include "results/tables/all_total_page.h"
#include "results/tables/table_row_fields.h"
#include "results/tables/table_pages_probe.h"
#include "support/fault_child.h"
#include "support/private_cupsd.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

TTblAmount A(double v) { return TTblAmount::FromDouble(v); }

const platform::clock::DateTime kClock{2024, 5, 1, 9, 30, 0, 0};

// The miscellaneous-part names as the fixture's run had them.
void ResetZatsuNames() {
  for (auto& zatsu : ZatsuNames) zatsu.clear();
  ZatsuNames[2] = "雑３";
}

// The cell (columns a-b, rows c-d) of a grid of units ux, uy as DrawText gets
// it: 50 in from the sides across.
struct TGridOf {
  int Ux, Uy;
  std::string In(const std::vector<TDrawnText>& texts, double a, double c, double b, double d) const {
    return TextIn(texts, Prt_GridPos(Ux, a) + 50, Prt_GridPos(Uy, c), Prt_GridPos(Ux, b) - 50, Prt_GridPos(Uy, d));
  }
};
const TGridOf kListGrid{404, 552};    // 46 x 25
const TGridOf kTotalGrid{442, 372};   // 42 x 37
const TGridOf kKindGrid{465, 336};    // 40 x 41
const TGridOf kBarGrid{688, 300};     // 27 x 46

// ---------------------------------------------------------------------------
// A + B merged and printed through the dialog.

// A and B are written once; every test copies them and merges afresh.
class CombinedTablePrint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    store_ = new TempFolder;
    WriteMergeProjectA(*store_ / "A");
    WriteMergeProjectB(*store_ / "B");
  }
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }
  void SetUp() override {
    ResetZatsuNames();
    for (const char* name : {"A", "B"}) CopyProjectFolder(*store_ / name, dir / name);
    platform::clock::SetNowSource([] { return kClock; });
  }
  void TearDown() override {
    platform::clock::SetNowSource({});
    SetResultReportPrinter(nullptr);
  }
  // The dialog with A and B added by clicks, merged; then `print` runs while it is open.
  void MergeAndPrint(const std::function<void(Tfm_All_Print_Form&)>& print) {
    Tfm_All_Print_Form form(nullptr, {"", "物件名.Txt", dir / "prog"});
    bool shown = false;
    driver.OnModal("fm_All_Print_Form", [&](ui::TForm&) {
      shown = true;
      for (const char* project : {"A", "B"}) {
        driver.ClickFolder(form.ftvp_file11, dir / project);
        driver.Click(form.bt_File31);
      }
      EXPECT_TRUE(form.Lvl_All_Merge());
      print(form);
      driver.Click(form.bt_File33);
    });
    form.ShowModal();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(driver.Boxes().empty());
    // The job closes the combined tables it opened.
    EXPECT_FALSE(form.MergeTables.tbl_Name1.Active());
    EXPECT_FALSE(form.MergeTables.tbl_Lvl21.Active());
  }

  static TempFolder* store_;
  TempFolder dir;
  ui::testing::UiDriver driver;
};

TempFolder* CombinedTablePrint::store_ = nullptr;

// The combined tables (see table_merge_test.cpp for their working): unit "0";
// bar slots 01 D10 and 02 D13, net weights 84.00 and 79.60, with losses 87.36
// and 81.988; welds 01 D10, 03 D10/D13 flagged. Kinds:
//   基礎 (column 0): ｺﾝｸﾘｰﾄ1 3.60 + 1.80 = 5.40, 型枠1 24.00 + 12.00 = 36.00,
//        鉄筋01 150, 鉄筋02 50, 鉄筋Kg 84.00 + 49.75 = 133.75, 圧接01 3, 根伐 18.75
//   大梁 (6): ｺﾝｸﾘｰﾄ1 1.25, ｺﾝｸﾘｰﾄ2 0.75, 型枠2 8.80, 鉄筋02 30, 鉄筋Kg 29.85, 圧接03 1.5
//   土間 (9): ｺﾝｸﾘｰﾄ1 2.40;  雑３ (14): ｺﾝｸﾘｰﾄ1 0.50
// Concrete 5.40 + 2.00 + 2.40 + 0.50 = 10.30; formwork 36.00 + 8.80 = 44.80;
// weight 133.75 + 29.85 = 163.60.
TEST_F(CombinedTablePrint, OneJobOfFourPagesOnTheRecordingPrinter) {
  TRecordingReportPrinter printer{7016, 4961};
  SetResultReportPrinter(&printer);
  MergeAndPrint([](Tfm_All_Print_Form& form) { EXPECT_TRUE(form.Lvl_All_Print()); });
  ASSERT_EQ(printer.Documents.size(), 1u);
  const auto& doc = printer.Documents[0];
  EXPECT_EQ(doc.Title, "Vorn 総集計表");
  EXPECT_EQ(doc.Orientation, gfx::poLandscape);
  EXPECT_TRUE(doc.Ended);
  EXPECT_FALSE(doc.Aborted);
  TRecordingReportDevice& d = *doc.Device;
  // The list, the grand totals, the kinds and the rebar first half; the second half has nothing.
  ASSERT_EQ(d.Sheets(), 4);

  // Every page on the view 7006 x 4951 from PrtLeftOffset 200: extent (6806, 4951), origin (200, 0).
  for (int sheet = 0; sheet < 4; ++sheet) {
    std::vector<std::vector<int>> mapping;
    for (const gfx::TCanvasCall& c : SheetCalls(d, sheet))
      if (c.Name == "SetViewportExt" || c.Name == "SetViewportOrg") mapping.push_back(c.Args);
    ASSERT_GE(mapping.size(), 2u) << sheet;
    EXPECT_EQ(mapping[0], (std::vector<int>{6806, 4951})) << sheet;
    EXPECT_EQ(mapping[1], (std::vector<int>{200, 0})) << sheet;
  }

  // List page, 404 x 552.
  const auto list = SheetTexts(d, 0);
  EXPECT_EQ(TextIn(list, 454, 552, 12474, 1104), "選択物件一覧表");
  EXPECT_EQ(FindDrawn(list, "選択物件一覧表")->Format, kAlignLeft);
  EXPECT_EQ(TextIn(list, 12574, 552, 18130, 1104), "2024/05/01 09:30:00  Page;  1");
  EXPECT_EQ(FindDrawn(list, "2024/05/01 09:30:00  Page;  1")->Format,
            gfx::DT_SINGLELINE | gfx::DT_RIGHT | gfx::DT_TOP);
  EXPECT_EQ(TextIn(list, 454, 1656, 1970, 2208), "01");
  EXPECT_TRUE(GreyCell(d, 0, 404, 1656, 2020, 2208));
  EXPECT_EQ(TextIn(list, 2070, 1656, 10050, 2208), "試験物件");
  EXPECT_EQ(kListGrid.In(list, 0, 3, 4, 4), "02");
  EXPECT_EQ(kListGrid.In(list, 4, 3, 24, 4), "第二物件");
  EXPECT_EQ(kListGrid.In(list, 24, 3, 44, 4), dir / "B/");
  // Entries 3 to 20: grey No cells without text.
  int emptyGrey = 0;
  for (int e = 3; e <= 20; ++e)
    if (GreyCell(d, 0, 404, 552 * (e + 2), 2020, 552 * (e + 3)) && kListGrid.In(list, 0, e + 1, 4, e + 2) == "(none)")
      ++emptyGrey;
  EXPECT_EQ(emptyGrey, 18);

  // Grand totals, 442 x 372: table row r in grid rows r + 3 to r + 4.
  const auto total = SheetTexts(d, 1);
  const TGridOf& g = kTotalGrid;
  EXPECT_EQ(g.In(total, 0, 0, 32, 1), "総集計表（ｍ計）");
  EXPECT_EQ(TextIn(total, 1376, 1488, 2160, 1860), "      5.40");
  EXPECT_EQ(g.In(total, 4, 3, 5, 4), " 52.4");          // 5.40 / 10.30 = 52.43 %
  EXPECT_EQ(TextIn(total, 4028, 1488, 4812, 1860), "    150.00");  // 基礎 D10: 100 + 50
  EXPECT_EQ(TextIn(total, 11984, 1488, 12768, 1860), "    133.75");
  EXPECT_EQ(g.In(total, 28, 3, 29, 4), " 81.8");        // 133.75 / 163.60 = 81.75 %
  EXPECT_EQ(g.In(total, 2, 18, 4, 19), "     10.30");   // タイプ別計
  EXPECT_EQ(g.In(total, 26, 18, 28, 19), "    163.60");
  // Unit-weight line (grid rows 19-20) and loss-rate line (21-22, cells 8.5-9.5 with "％" at 9.6-10).
  EXPECT_EQ(g.In(total, 8, 19, 10, 20), "***********");
  EXPECT_EQ(g.In(total, 8.5, 21, 9.5, 22), "*******");
  EXPECT_EQ(g.In(total, 9.6, 21, 10, 22), "％");
  // Net (20-21): 84.00, 79.60 and 84.00 + 79.60 = 163.60.
  EXPECT_EQ(g.In(total, 8, 20, 10, 21), "     84.00");
  EXPECT_EQ(g.In(total, 10, 20, 12, 21), "     79.60");
  EXPECT_EQ(g.In(total, 26, 20, 28, 21), "    163.60");
  // With losses (22-23): 87.36, 81.988 and 87.36 + 81.988 = 169.348.
  EXPECT_EQ(g.In(total, 8, 22, 10, 23), "     87.36");
  EXPECT_EQ(g.In(total, 10, 22, 12, 23), "     81.99");
  EXPECT_EQ(g.In(total, 26, 22, 28, 23), "    169.35");
  // Tonnes (23-24): 87.36 / 1000 = 0.0874, 81.988 / 1000 = 0.0820, their sum 0.1694.
  EXPECT_EQ(g.In(total, 8, 23, 10, 24), "      0.09");
  EXPECT_EQ(g.In(total, 10, 23, 12, 24), "      0.08");
  EXPECT_EQ(g.In(total, 26, 23, 28, 24), "      0.17");
  // 鉄筋総重量 (21-22): 169.348 / 1000 = 0.1693.
  EXPECT_EQ(g.In(total, 2, 21, 4, 22), "      0.17");
  // m2/m3 of the frame ratios (31-32): 44.80 / 10.30 = 4.3495.
  EXPECT_EQ(TextIn(total, 16404, 11904, 17188, 12276), "      4.35");
  // 基礎 根伐 (group 0, grid rows 27-28, item 5 in columns 17-19): 12.50 + 6.25.
  EXPECT_EQ(TextIn(total, 8006, 10416, 8790, 10788), "     18.75");
  EXPECT_EQ(g.In(total, 0, 1, 2, 2), "名称");
  EXPECT_EQ(g.In(total, 0, 26, 2, 27), " ");

  // Kinds, 465 x 336.
  const auto kinds = SheetTexts(d, 2);
  EXPECT_EQ(kKindGrid.In(kinds, 0, 0, 32, 1), "総集計表（ｍ計）");
  EXPECT_EQ(TextIn(kinds, 1445, 1344, 2275, 1680), "      5.40");
  EXPECT_EQ(kKindGrid.In(kinds, 4, 3, 5, 4), " 56.5");  // of ｺﾝｸﾘｰﾄ1 5.40 + 1.25 + 2.40 + 0.50 = 9.55
  EXPECT_EQ(TextIn(kinds, 9350, 1344, 9715, 1680), " 52.4");  // 5.40 / 10.30
  EXPECT_EQ(TextIn(kinds, 8420, 8064, 9250, 8400), "     18.75");
  EXPECT_EQ(kKindGrid.In(kinds, 0, 17, 2, 18), "雑３");
  EXPECT_EQ(kKindGrid.In(kinds, 0, 1, 2, 2), "名称");
  EXPECT_EQ(kKindGrid.In(kinds, 0, 2, 2, 3), "　");
  EXPECT_EQ(kKindGrid.In(kinds, 32, 0, 38, 1), "2024/05/01 09:30:00  Page;  3");

  // Rebar first half, 688 x 300.
  const auto bars = SheetTexts(d, 3);
  const TGridOf& b = kBarGrid;
  EXPECT_EQ(b.In(bars, 2, 2, 4, 3), "D10");
  EXPECT_EQ(b.In(bars, 4, 2, 6, 3), "D13");
  EXPECT_EQ(TextIn(bars, 2114, 1200, 3390, 1500), "    150.00");
  EXPECT_EQ(TextIn(bars, 15874, 1200, 17150, 1500), "    133.75");
  EXPECT_EQ(b.In(bars, 0, 18, 2, 19), "鉄筋総計");
  int marked = 0;
  for (int i = 0; i < 10; ++i)
    marked += b.In(bars, 2 + 2 * i, 19, 4 + 2 * i, 20) == "***********" &&
              b.In(bars, 2 + 2 * i, 21, 3.6 + 2 * i, 22) == "***********";
  EXPECT_EQ(marked, 10);
  EXPECT_EQ(b.In(bars, 2, 20, 4, 21), "     84.00");
  EXPECT_EQ(b.In(bars, 2, 22, 4, 23), "     87.36");
  EXPECT_EQ(b.In(bars, 2, 23, 4, 24), "      0.09");
  EXPECT_EQ(b.In(bars, 2, 27, 3, 28), "D10");
  EXPECT_EQ(b.In(bars, 3, 27, 4, 28), "D10/D13");
  EXPECT_EQ(b.In(bars, 2, 28, 3, 29), "    3");  // 基礎's D10 welds: 2 + 1
  EXPECT_EQ(b.In(bars, 20, 0, 25, 1), "2024/05/01 09:30:00  Page;  4");

  // Pen mode 1: thin 10, thick 25 (the list page's frame and its dotted folder line).
  const auto lines = SheetLines(d, 0);
  EXPECT_EQ(LineWidth(lines, 404, 1104, 404, 12696), 25);
  EXPECT_EQ(LineWidth(lines, 10100, 1104, 10100, 12696, gfx::psDot), 10);
}

// The program's printer: the PDF printer's file holds the pages' texts; a
// CUPS queue gets the job whole under its title.
TEST_F(CombinedTablePrint, OnThePdfPrinterAndACupsQueue) {
  std::vector<std::string> files;
  gfx::SetPdfWrittenHandler([&](const std::string& path) { files.push_back(path); });
  gfx::Printer().UsePdf();
  PrivateCupsd cupsd({{"Office", PrivateCupsd::QueueState::Idle, "", true}});
  ASSERT_TRUE(cupsd.Running());
  MergeAndPrint([&](Tfm_All_Print_Form& form) {
    EXPECT_TRUE(form.Lvl_All_Print());
    EXPECT_TRUE(gfx::Printer().UseSystemPrinter("Office"));
    EXPECT_TRUE(form.Lvl_All_Print());
  });
  gfx::Printer().UsePdf();
  gfx::SetPdfWrittenHandler({});
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(PdfPageText(files[0], 1).find(platform::text::ToUtf8("選択物件一覧表")), std::string::npos);
  const std::string totals = PdfPageText(files[0], 2);
  EXPECT_NE(totals.find(platform::text::ToUtf8("総集計表（ｍ計）")), std::string::npos) << totals;
  EXPECT_NE(totals.find("10.30"), std::string::npos) << totals;
  // The fullest page rendered for a person to look at.
  EXPECT_GT(PdfPageInk(files[0], "combined_table_totals", 0.05, 0.05, 0.95, 0.95, 2), 0.0);

  const PrivateCupsd::Job job = cupsd.WaitForJob("Office", cupsd.LastJobId("Office"));
  EXPECT_EQ(job.State, 9) << "completed";
  EXPECT_EQ(job.Title, platform::text::ToUtf8("Vorn 総集計表"));
  const std::string queued = cupsd.OutputFile("Office");
  EXPECT_NE(PdfPageText(queued, 1).find(platform::text::ToUtf8("選択物件一覧表")), std::string::npos);
  const std::string rebar = PdfPageText(queued, 4);
  EXPECT_NE(rebar.find("D10/D13"), std::string::npos) << rebar;
  EXPECT_NE(rebar.find("133.75"), std::string::npos) << rebar;
}

// The grand totals a project's own tables hold (level 4 over all floors and
// kinds): concrete, formwork and 根伐 summed over their slots, two decimals.
struct TOwnTotals {
  double Concrete = 0, Formwork = 0, Excavation = 0;
};
TOwnTotals OwnTotals(const std::string& tablesFolder) {
  TCombinedTables t(tablesFolder);
  TOwnTotals own;
  if (!t.Row(kAllCode)) return own;
  for (int i = 1; i <= 5; ++i) {
    own.Concrete += t.RowRaw("ｺﾝｸﾘｰﾄ" + std::to_string(i)) / 10000.0;
    own.Formwork += t.RowRaw("型枠" + std::to_string(i)) / 10000.0;
  }
  own.Excavation = t.RowRaw("土工事06") / 10000.0;
  return own;
}
std::string TwoDecimals(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// 集計表印刷 as a user meets it: disabled until a project is chosen; for A
// and B it merges, asks for the printer and prints the combined tables to a
// PDF file whose pages hold the project list and the sums of the two
// projects' own grand totals. Refused by name and cause, nothing printed: a
// project without result tables (one never calculated, and two that this
// program calculated, which makes no tables), a pair with different rebar
// output units, and A's tables in a folder that cannot be written.
TEST_F(CombinedTablePrint, TheButtonMergesAndPrintsTheChosenProjects) {
  std::vector<std::string> files;
  gfx::SetPdfWrittenHandler([&](const std::string& path) { files.push_back(path); });
  WriteProjectNameFile(dir / "D", "第四物件");  // never calculated: no tables
  WriteMergeProjectC(dir / "C");              // rebar in kg
  const auto run = [&](const std::vector<const char*>& projects, bool print) {
    Tfm_All_Print_Form form(nullptr, {"", "物件名.Txt", dir / "prog"});
    driver.OnModal("fm_All_Print_Form", [&](ui::TForm&) {
      EXPECT_FALSE(form.bt_File36.Enabled());
      for (const char* project : projects) {
        driver.ClickFolder(form.ftvp_file11, dir / project);
        driver.Click(form.bt_File31);
      }
      EXPECT_TRUE(form.bt_File36.Enabled());
      driver.CheckLayout(form);
      if (print) driver.AnswerPrintDialog(true, gfx::kPdfPrinterName);
      else driver.Answer(ui::mrOk);  // the refusal; an unasked print dialog fails the test
      driver.Click(form.bt_File36);
      for (const char* project : projects)
        EXPECT_FALSE(platform::fs::DirectoryExists(dir / project + "/PrnTmp")) << project;
      if (print) {
        EXPECT_TRUE(driver.SavePng(form, ScreenshotDir() + "/all_print_table_button.png"));
      }
      // Removing the projects disables the button again.
      driver.ClickCell(form.sgr_Prt_21, 1, 1);
      driver.Click(form.bt_File32);
      if (projects.size() > 1) {
        driver.ClickCell(form.sgr_Prt_21, 1, 2);
        driver.Click(form.bt_File32);
      }
      EXPECT_FALSE(form.bt_File36.Enabled());
      driver.Click(form.bt_File33);
    });
    form.ShowModal();
  };

  run({"A", "B"}, true);
  EXPECT_TRUE(driver.Boxes().empty());
  ASSERT_EQ(files.size(), 1u);
  const std::string list = PdfPageText(files[0], 1);
  for (const char* text : {"選択物件一覧表", "試験物件", "第二物件"})
    EXPECT_NE(list.find(platform::text::ToUtf8(text)), std::string::npos) << text << list;
  // B's own tables are in its archive: the same builder writes them loose.
  WriteMergeTablesB(dir / "B-own", "0");
  const TOwnTotals a = OwnTotals(dir / "A"), b = OwnTotals(dir / "B-own");
  EXPECT_GT(a.Concrete * b.Concrete, 0);
  const std::string totals = PdfPageText(files[0], 2);
  EXPECT_NE(totals.find(platform::text::ToUtf8("総集計表（ｍ計）")), std::string::npos) << totals;
  for (double sum : {a.Concrete + b.Concrete, a.Formwork + b.Formwork, a.Excavation + b.Excavation})
    EXPECT_NE(totals.find(TwoDecimals(sum)), std::string::npos) << TwoDecimals(sum) << "\n" << totals;

  WriteProjectA(dir / "CalcA");  // calculated by this program
  WriteProjectB(dir / "CalcB");
  const struct {
    std::vector<const char*> projects;
    std::string message;
  } refusals[] = {
      {{"A", "D"}, NoTablesRefusal("第四物件")},
      {{"CalcA", "CalcB"}, NoTablesRefusal("試験物件")},
      {{"A", "C"},
       "試験物件と、\r\r第三物件は、\r\r鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r"
       "鉄筋出力単位（Ｋｇ / ｍ）の設定を同一にして、\r\r積算基準処理を実行後、再度出力して下さい。\r\r"},
  };
  for (const auto& refusal : refusals) {
    const std::size_t before = driver.Boxes().size();
    run(refusal.projects, false);
    ASSERT_EQ(driver.Boxes().size(), before + 1) << refusal.message;
    EXPECT_EQ(driver.Boxes().back().Text, refusal.message);
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtError);
  }
  EXPECT_EQ(files.size(), 1u) << "nothing more printed";
  gfx::SetPdfWrittenHandler({});
}

// ---------------------------------------------------------------------------
// The pages' values on records of their own.

// A combined record: unit "0", title "総集計表", nothing else.
TAllLvl4PageData Data(const std::function<void(TAllLvl4PageData&)>& fill = {}) {
  ResetZatsuNames();
  TAllLvl4PageData d;
  d.EmptyFlag = 0;
  d.Unit = "0";
  d.Title = "総集計表";
  if (fill) fill(d);
  return d;
}

TAllTotalPageRec TotalPage(const TAllLvl4PageData& d) {
  TAllTotalPageRec t;
  AllTotal_PageData(d, t);
  return t;
}

TEST(CombinedTablePages, TheListPageNumbersThreeProjectsAndLeavesTheOtherRowsEmpty) {
  TPrtBukkenListRec list;
  // A gap in the grid does not leave a gap in the numbers.
  Print_NameMove(true, {{"一", "/p/1/"}, {"", ""}, {"二", "/p/2/"}, {"三", "/p/3/"}}, list);
  TAllListPageRec page;
  AllList_PageData(list, page);
  EXPECT_EQ(page.No[2], "03");
  EXPECT_EQ(page.Name[2], "三");
  EXPECT_EQ(page.Folder[2], "/p/3/");
  EXPECT_EQ(page.No[20], "");
  TRecordingReportDevice d = A4Landscape();
  TTblPageOptions options = PageOptions(true);
  // Mode 0: thin 1, thick 50.
  AllList_Print(d.Canvas(), 7006, 4951, 1, page, 0, options);
  const auto texts = SheetTexts(d, 0);
  const std::vector<std::string> numbers = {"01", "02", "03"};
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(kListGrid.In(texts, 0, e + 1, 4, e + 2), numbers[e - 1]);
  int empty = 0;
  for (int e = 4; e <= 20; ++e)
    empty += GreyCell(d, 0, 404, 552 * (e + 2), 2020, 552 * (e + 3)) && kListGrid.In(texts, 4, e + 1, 24, e + 2) == "(none)";
  EXPECT_EQ(empty, 17);
  const auto lines = SheetLines(d, 0);
  EXPECT_EQ(LineWidth(lines, 404, 1104, 404, 12696), 50);
  // Thin rules under every entry row but the last (rows 3 to 21), whatever the entries hold.
  int rules = 0;
  for (int row = 3; row <= 21; ++row) rules += LineWidth(lines, 404, 552 * (row + 1), 18180, 552 * (row + 1)) == 1;
  EXPECT_EQ(rules, 19);
  EXPECT_EQ(kListGrid.In(texts, 30, 0, 44, 1), "2024/05/01 09:30:00  Page;  1");
}

TEST(CombinedTablePages, GrandTotalValues) {
  // Concrete only in 柱 (column 5): its share and the total's read 100.0, other kinds nothing.
  TAllTotalPageRec t = TotalPage(Data([](auto& d) { d.Concrete[0][5] = A(2); }));
  EXPECT_EQ(t.RowLabel[5], "柱");
  // Str_Money 4.1 of 100: " 100.0", one longer than the five places, as it stands.
  EXPECT_EQ(t.CP[5], " 100.0");
  EXPECT_EQ(t.CP[15], " 100.0");
  EXPECT_EQ(t.CS[0], "");
  EXPECT_EQ(t.CS[16], "      2.00");
  EXPECT_EQ(t.Empty, 0);

  // Weld slot 4 (the first weld column): whole counts without decimals, others with one; C(19) in 8.2.
  struct WeldCase {
    double count;
    const char* cell;
    const char* grand;
  };
  for (const WeldCase& c : {WeldCase{12, "   12", "     12.00"}, WeldCase{12.5, "  12.5", "     12.50"}}) {
    t = TotalPage(Data([&](auto& d) {
      d.WeldNames[3] = "D22";
      d.Weld[3][0] = A(c.count);
    }));
    EXPECT_EQ(t.WeldName[0], "D22");
    EXPECT_EQ(t.WeldName[3], "その他");
    EXPECT_EQ(t.D[0][0], c.cell) << c.count;
    EXPECT_EQ(t.D[0][15], c.cell) << c.count;
    EXPECT_EQ(t.CS[19], c.grand) << c.count;
  }
  // Weld slots 1 and 7 go to その他.
  t = TotalPage(Data([](auto& d) {
    d.Weld[0][0] = A(2);
    d.Weld[6][0] = A(1);
  }));
  EXPECT_EQ(t.D[3][0], "    3");

  // The title by the unit.
  EXPECT_EQ(TotalPage(Data([](auto& d) { d.Unit = "1"; })).Title, "総集計表（Ｋｇ計）");
  EXPECT_EQ(TotalPage(Data()).Title, "総集計表（ｍ計）");

  // 根伐 of 柱 2.00 and 階段 3.00 under その他 (group 6), 土間 4.00 under 床 (group 4); 土工事別計 9.00.
  t = TotalPage(Data([](auto& d) {
    d.Earth[5][5] = A(2);
    d.Earth[5][11] = A(3);
    d.Earth[5][9] = A(4);
  }));
  EXPECT_EQ(t.Earth.Earth[5][6], "      5.00");
  EXPECT_EQ(t.Earth.Earth[5][4], "      4.00");
  EXPECT_EQ(t.Earth.Earth[5][7], "      9.00");
  EXPECT_EQ(t.Earth.EarthPct[5][6], " 55.6");  // 5 / 9
  EXPECT_EQ(t.Earth.EarthPct[5][4], " 44.4");  // 4 / 9
  EXPECT_EQ(t.Earth.EarthPct[5][7], " 100.0");
  EXPECT_EQ(t.Empty, 0);

  // Concrete 10, formwork 20, welds 3, with losses 1000 kg (1.00 t); per floor area 100 or 0.
  auto ratios = [](double floorArea) {
    return TotalPage(Data([&](auto& d) {
      d.BuildingArea = A(50);
      d.FloorArea = A(floorArea);
      d.Concrete[0][0] = A(10);
      d.Formwork[0][0] = A(20);
      d.Weld[3][0] = A(3);
      d.LossRates[0] = A(1000);
    }));
  };
  // 10 / 100, 20 / 100, 20 / 10, 1.00 / 100, 1.00 / 10, 3 / 1.00.
  const std::array<std::string, 6> perFloor = {"      0.10", "      0.20", "      2.00",
                                               "      0.01", "      0.10", "      3.00"};
  const std::array<std::string, 6> noFloor = {"", "", "      2.00", "", "      0.10", "      3.00"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ratios(100).Ratio[i], perFloor[i]) << i;
    EXPECT_EQ(ratios(0).Ratio[i], noFloor[i]) << i;
  }

  // Net weights 1500 kg in slot 1 and 800 kg in slot 9: column 1, その他 and their sum.
  t = TotalPage(Data([](auto& d) {
    d.BarNames[0] = "D10";
    d.UnitWeights[0] = A(1500);
    d.UnitWeights[8] = A(800);
  }));
  EXPECT_EQ(t.BarName[0], "D10");
  EXPECT_EQ(t.BarName[8], "その他");
  EXPECT_EQ(t.Q[0][17], "  1,500.00");
  EXPECT_EQ(t.Q[8][17], "    800.00");
  EXPECT_EQ(t.K[17], "  2,300.00");
  // The unit-weight and loss-rate lines: asterisks in the eight named columns, nothing in その他 and Kg計.
  EXPECT_EQ(t.Q[7][16], "***********");
  EXPECT_EQ(t.Q[7][18], "*******");
  EXPECT_EQ(t.Q[8][16], "");
  EXPECT_EQ(t.K[16], "");
  EXPECT_EQ(t.K[18], "");

  // Nothing but zeros and no areas: empty; an area alone prints.
  EXPECT_EQ(TotalPage(Data()).Empty, 1);
  EXPECT_EQ(TotalPage(Data([](auto& d) { d.WorkArea = A(1); })).Empty, 0);
  EXPECT_EQ(TotalPage(Data([](auto& d) { d.Earth[9][0] = A(1); })).Empty, 0);
}

TEST(CombinedTablePages, KindPageValues) {
  TAllKindPageRec t;
  // ｺﾝｸﾘｰﾄ1 only in 基礎: 100.0 in its share and in the total row, nothing elsewhere.
  AllKind_PageData(Data([](auto& d) {
                     d.ConcreteNames[0] = "Fc21";
                     d.Concrete[0][0] = A(4);
                   }),
                   t);
  EXPECT_EQ(t.ConcreteName[0], "Fc21");
  EXPECT_EQ(t.Concrete[0][0], "      4.00");
  EXPECT_EQ(t.ConcretePct[0][0], " 100.0");
  EXPECT_EQ(t.ConcretePct[0][15], " 100.0");
  EXPECT_EQ(t.ConcreteSumPct[15], " 100.0");
  EXPECT_EQ(t.ConcretePct[0][1], "");
  // An item whose total is 0 has no shares.
  EXPECT_EQ(t.FormworkPct[0][0], "");
  EXPECT_EQ(t.Title, "総集計表（ｍ計）");
  EXPECT_EQ(t.RowLabel[0], "基礎");
  EXPECT_EQ(t.RowLabel[14], "雑３");
  EXPECT_EQ(t.Empty, 0);
  // 埋戻 and 残土 in their own columns, both 100.0 of their totals.
  AllKind_PageData(Data([](auto& d) {
                     d.Unit = "1";
                     d.Earth[8][2] = A(1.5);
                     d.Earth[9][3] = A(2.5);
                   }),
                   t);
  EXPECT_EQ(t.Earth[8][2], "      1.50");
  EXPECT_EQ(t.Earth[9][3], "      2.50");
  EXPECT_EQ(t.EarthPct[9][15], " 100.0");
  EXPECT_EQ(t.Title, "総集計表（Ｋｇ計）");
  EXPECT_EQ(t.Empty, 0);
  // Nothing: not printed.
  AllKind_PageData(Data(), t);
  EXPECT_EQ(t.Empty, 1);
}

TEST(CombinedTablePages, RebarPageValues) {
  TAllBarPageRec t;
  // Slots 1, 3 and 4 in use; slot 2 has amounts but no flag.
  AllBar_PageData(Data([](auto& d) {
                    d.BarNames = {"D10", "D13", "D16", "D19"};
                    d.BarFlags[0] = d.BarFlags[2] = d.BarFlags[3] = 1;
                    d.Bar[0][0] = A(100);
                    d.Bar[0][6] = A(20);
                    d.Bar[1][0] = A(7);
                    d.Bar[2][0] = A(5);
                    d.BarWeight[0] = A(60);
                    d.BarWeight[6] = A(20);
                    d.UnitWeights[0] = A(66.2);
                    d.LossRates[0] = A(68.85);
                    d.LossRates[2] = A(12.5);
                    d.WeldNames[0] = "D10";
                    d.WeldNames[1] = "D13";
                    d.WeldFlags[0] = d.WeldFlags[1] = 1;
                    d.Weld[0][0] = A(12);
                    d.Weld[1][0] = A(12.5);
                  }),
                  t);
  EXPECT_EQ(t.BarName[0], "D10");
  EXPECT_EQ(t.BarName[1], "D16");
  EXPECT_EQ(t.BarName[2], "D19");
  EXPECT_EQ(t.BarName[3], "");
  EXPECT_EQ(t.Bar[0][0], "    100.00");
  EXPECT_EQ(t.Bar[0][15], "    120.00");  // 100 + 20
  EXPECT_EQ(t.Bar[0][17], "     66.20");
  EXPECT_EQ(t.Bar[0][19], "     68.85");
  EXPECT_EQ(t.Bar[0][20], "      0.07");  // 68.85 / 1000 = 0.0689
  EXPECT_EQ(t.Bar[1][20], "      0.01");  // 12.5 / 1000 = 0.0125
  EXPECT_EQ(t.Weight[17], "     66.20");
  EXPECT_EQ(t.Weight[19], "     81.35");  // 68.85 + 12.5
  EXPECT_EQ(t.Weight[20], "      0.08");  // 81.35 / 1000 = 0.0814
  // The kinds' weights and shares: 60 and 20 of 80.
  EXPECT_EQ(t.Weight[0], "     60.00");
  EXPECT_EQ(t.Weight[15], "     80.00");
  EXPECT_EQ(t.WeightPct[0], " 75.0");
  EXPECT_EQ(t.WeightPct[15], " 100.0");
  // Every bar column marks its unit-weight and loss-rate rows; the weight column does not.
  for (int c : {0, 3, 19}) {
    EXPECT_EQ(t.Bar[c][16], "***********") << c;
    EXPECT_EQ(t.Bar[c][18], "***********") << c;
  }
  EXPECT_EQ(t.Bar[3][17], "");
  EXPECT_EQ(t.Weight[16], "");
  // Welds: 12 without decimals (5), 12.5 with one (5.1: six places); the kind total 24.5 by 10.1.
  EXPECT_EQ(t.Weld[0][0], "   12");
  EXPECT_EQ(t.Weld[1][0], "  12.5");
  EXPECT_EQ(t.WeldSum[0], "       24.5");
  EXPECT_EQ(t.WeldSumPct[0], " 100.0");
  EXPECT_EQ(t.EmptyA, 0);
  EXPECT_EQ(t.EmptyB, 1);

  // The halves: what is in use beyond the tenth bar column or the twentieth weld column.
  struct HalfCase {
    const char* what;
    std::function<void(TAllLvl4PageData&)> fill;
    int emptyA, emptyB;
  };
  const std::vector<HalfCase> halves = {
      {"nothing", [](TAllLvl4PageData&) {}, 1, 1},
      {"10th bar: a weight only",
       [](TAllLvl4PageData& d) {
         for (int n = 0; n < 10; ++n) d.BarFlags[n] = 1;
         d.UnitWeights[9] = A(1);
       },
       0, 1},
      {"11th bar",
       [](TAllLvl4PageData& d) {
         for (int n = 0; n < 11; ++n) d.BarFlags[n] = 1;
         d.Bar[10][3] = A(1);
       },
       1, 0},
      {"20th weld",
       [](TAllLvl4PageData& d) {
         for (int n = 0; n < 20; ++n) d.WeldFlags[n] = 1;
         d.Weld[19][0] = A(1);
       },
       0, 1},
      {"21st weld",
       [](TAllLvl4PageData& d) {
         for (int n = 0; n < 21; ++n) d.WeldFlags[n] = 1;
         d.Weld[20][0] = A(1);
       },
       1, 0},
      {"41st weld: counted, on no half",
       [](TAllLvl4PageData& d) {
         for (int n = 0; n < 41; ++n) d.WeldFlags[n] = 1;
         d.Weld[40][0] = A(1);
       },
       1, 1},
  };
  for (const HalfCase& c : halves) {
    AllBar_PageData(Data(c.fill), t);
    EXPECT_EQ(t.EmptyA, c.emptyA) << c.what;
    EXPECT_EQ(t.EmptyB, c.emptyB) << c.what;
  }
  EXPECT_EQ(t.WeldSum[0], "         1");
}

// ---------------------------------------------------------------------------
// The job on small combined tables of its own.

class CombinedTablePrintJob : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetZatsuNames();
    m.TableFolder = dir / "prog";
    m.Messages = &log;
  }
  // Name.DB with the flag texts given, ﾚﾍﾞﾙ2.DB with the rows.
  void Write(const std::string& barFlags, const std::string& weldFlags, const std::vector<TTableRow>& levels) {
    platform::fs::RemoveTree(m.TableFolder);
    platform::fs::ForceDirectories(m.TableFolder);
    Prt_MakeNameTable(m.TableFolder);
    Prt_MakeLvl2Table(m.TableFolder);
    platform::db::TTable name, level;
    BindResultTable(name, m.TableFolder, kNameTableFile, NameTableFields());
    BindResultTable(level, m.TableFolder, kLvl2TableFile, Lvl2TableFields());
    TTableRow record = {{"ﾚｺｰﾄﾞ序数", 1}, {"単位区分", "0"}, {"鉄筋FLG", barFlags}, {"圧接FLG", weldFlags}};
    for (int n = 1; n <= 11; ++n) record.emplace_back(TblSlotFields().BarNames[n - 1], "B" + std::to_string(n));
    AddRows(name, {record});
    if (!levels.empty()) AddRows(level, levels);
  }
  // The job on the recording printer; its document.
  TRecordingReportPrinter::TDocument& Print(bool expectOpened = true) {
    EXPECT_EQ(Lvl_All_Print(m, rows, printer, options), expectOpened);
    return printer.Documents.back();
  }
  // A level-4 row of a member kind over all floors.
  static TTableRow KindRow(int seq, int kind, std::initializer_list<std::pair<const char*, double>> amounts) {
    return Lvl2Row(seq, 4, kind, "", kAllCode, "", kAllCode, "", 1, amounts);
  }

  TempFolder dir;
  TMergeLog log;
  TMergeTables m;
  std::vector<TAllPrintRow> rows = {{"試験物件", "/p/a/"}};
  TRecordingReportPrinter printer{7016, 4961};
  TTblPageOptions options = PageOptions(false);  // the job prints the date all the same
};

// The header of each sheet of a document, by the grid of the page it expects there.
std::vector<std::string> Headers(TRecordingReportDevice& d, const std::vector<std::pair<TGridOf, int>>& pages) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const auto& [grid, from] = pages[i];
    const int to = grid.Ux == 404 ? 44 : grid.Ux == 442 ? 39 : grid.Ux == 465 ? 38 : 25;
    out.push_back(grid.In(SheetTexts(d, static_cast<int>(i)), from, 0, to, 1));
  }
  return out;
}

std::string Header(int page) { return "2024/05/01 09:30:00  Page;  " + std::to_string(page); }

TEST_F(CombinedTablePrintJob, PagesPrintWhenTheyHaveSomethingAndTakeTheNextNumber) {
  // No level-4 row: the list alone.
  Write("11", std::string(57, '0'), {});
  {
    auto& doc = Print();
    EXPECT_EQ(doc.Device->Sheets(), 1);
    EXPECT_TRUE(doc.Ended);
  }
  // Rebar lengths alone, with flag texts as no merge writes them (one digit, none):
  // the grand totals show no weight, no concrete, no weld, so they and the kinds are skipped and
  // the rebar half takes page 2; the missing flags count as 0.
  Write("1", "", {KindRow(1, 1, {{"鉄筋01", 10}, {"鉄筋02", 5}})});
  {
    auto& doc = Print();
    ASSERT_EQ(doc.Device->Sheets(), 2);
    EXPECT_EQ(Headers(*doc.Device, {{kListGrid, 30}, {kBarGrid, 20}}), (std::vector<std::string>{Header(1), Header(2)}));
    const auto bars = SheetTexts(*doc.Device, 1);
    EXPECT_EQ(kBarGrid.In(bars, 2, 2, 4, 3), "B1");
    EXPECT_EQ(kBarGrid.In(bars, 4, 2, 6, 3), "(none)");  // slot 2 has no flag
    EXPECT_EQ(kBarGrid.In(bars, 2, 3, 4, 4), "     10.00");
    EXPECT_EQ(kBarGrid.In(bars, 2, 27, 3, 28), "(none)");  // no weld in use
  }
  // Concrete, and rebar only in the 11th slot in use: the second half alone, as page 4.
  Write(std::string(11, '1'), "", {KindRow(1, 3, {{"ｺﾝｸﾘｰﾄ1", 1}, {"鉄筋11", 4}, {"鉄筋Kg11", 2}})});
  {
    auto& doc = Print();
    ASSERT_EQ(doc.Device->Sheets(), 4);
    EXPECT_EQ(Headers(*doc.Device, {{kListGrid, 30}, {kTotalGrid, 32}, {kKindGrid, 32}, {kBarGrid, 20}}),
              (std::vector<std::string>{Header(1), Header(2), Header(3), Header(4)}));
    const auto bars = SheetTexts(*doc.Device, 3);
    EXPECT_EQ(kBarGrid.In(bars, 2, 2, 4, 3), "B11");
    EXPECT_EQ(kBarGrid.In(bars, 2, 5, 4, 6), "      4.00");  // 耐圧版 (column 2) in grid rows 5-6
  }
  EXPECT_TRUE(log.texts.empty());
  EXPECT_FALSE(m.tbl_Name1.Active());
  EXPECT_FALSE(m.tbl_Lvl21.Active());
}

TEST_F(CombinedTablePrintJob, AnErrorEndsTheJobAndClosesTheTablesTablesThatDoNotOpenBeginNone) {
  // No combined tables: the message, no job.
  EXPECT_FALSE(Lvl_All_Print(m, rows, printer, options));
  EXPECT_EQ(log.texts, (std::vector<std::string>{"table:ﾃｰﾌﾞﾙを開けません"}));
  EXPECT_TRUE(printer.Documents.empty());
  EXPECT_FALSE(m.tbl_Name1.Active());

  // A level-4 row of a member kind no page has: the pages drawn so far print, the tables close.
  Write("1", "", {KindRow(1, 16, {{"ｺﾝｸﾘｰﾄ1", 1}})});
  EXPECT_THROW(Lvl_All_Print(m, rows, printer, options), platform::db::EDatabaseError);
  ASSERT_EQ(printer.Documents.size(), 1u);
  EXPECT_TRUE(printer.Documents[0].Ended);
  EXPECT_FALSE(printer.Documents[0].Aborted);
  EXPECT_EQ(printer.Documents[0].Device->Sheets(), 1);
  EXPECT_FALSE(m.tbl_Name1.Active());
  EXPECT_FALSE(m.tbl_Lvl21.Active());
}

}  // namespace
}  // namespace vorn::test
