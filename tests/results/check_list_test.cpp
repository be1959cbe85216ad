// The check list: its views as plain code, its print and its CSV, and the
// window driven as a person uses it.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/level_files.h"
#include "csv_probe.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/checklist/check_list_csv.h"
#include "results/checklist/check_list_print.h"
#include "results/checklist/check_list_views.h"
#include "results/csv/project_csv_name.h"
#include "results/pages/report_printer.h"
#include "results/window/check_list_window.h"
#include "support/pdf_ink.h"
#include "support/returning_print_server.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

// The results fixture with floor areas 1F 100.00 and 2F 50.00, member files
// (4 footings on 1F; 2 large beams and an adjustment record on 2F) and area
// files (slab on grade 16.00 on 1F; large beams 10.00 and 9.40 on 2F).
class CheckListTest : public PageTest {
 protected:
  // CheckListView and CheckListInnerLengths are globals that the window changes, so they are reset
  // before each test. Mind the indexes: FloorAreas counts from 0, so floor 2 is FloorAreas[1],
  // while FloorNames, KaiDaka and the floor totals use the floor number itself. The digit before
  // .vrn in the file names is the floor as well.
  void SetUp() override {
    PageTest::SetUp();
    CheckListView = 0;
    CheckListInnerLengths = 0;
    FloorAreas[0] = 100.0f;
    FloorAreas[1] = 50.0f;
    project->Write();
    platform::fs::WriteCountedFile(dir / (std::string(BuzaiStem(kLvl2F)) + "1.vrn"),
                                   std::vector<TLevel2Rec>{project->F1()});
    platform::fs::WriteCountedFile(dir / (std::string(BuzaiStem(kLvl2G)) + "2.vrn"),
                                   std::vector<TLevel2Rec>{project->G1(), project->Adjustment()});
    platform::fs::WriteBareFile(dir / "DoAreaLen_1.vrn", std::vector<float>{16.0f});
    platform::fs::WriteBareFile(dir / "GAreaLen_2.vrn", std::vector<float>{10.0f, 9.4f});
  }
  void TearDown() override {
    // The areas are globals too and would otherwise leak into the tests that run next.
    for (float& a : FloorAreas) a = 0;
    PageTest::TearDown();
  }
};

// ---- views ----------------------------------------------------------------

TEST_F(CheckListTest, ConcreteViewCellsTotalsSharesAndRatios) {
  // The quantity views read the level totals, so these have to be built before ShowQuantityCheck
  // is called.
  Lvl_TotalAll();
  TTextGrid g;
  ASSERT_TRUE(ShowQuantityCheck(1, g));
  EXPECT_EQ(g.ColCount, 24);
  EXPECT_EQ(g.RowCount, 10);
  EXPECT_EQ(g.ThinCols, (std::vector<int>{2, 18, 20}));
  // Rows 0 to 2 are headings, floors start at row 3, row 6 holds the totals and row 7 the shares.
  // On 1F, 3.60 + 2.40 gives 6.00, which is 0.06 per m2 of the 100.00 floor area and 70.59 % of
  // the total 8.50. On 2F, 2.00 + 0.50 over 50.00 gives 0.05. Footings have 3.60 of 8.50, or 42.35
  // %. A kind with no quantity on a floor, such as column 5 on 1F, leaves its cell empty.
  const std::vector<std::tuple<int, int, std::string>> cells = {
      {0, 0, "コンクリ"},      {19, 0, "m3"},           {21, 0, "m3/延"},        {22, 0, "％"},
      {21, 1, "ｺﾝ比率"},       {23, 1, ""},             {1, 1, "延面積"},        {3, 1, "基礎"},
      {12, 1, "土間"},         {17, 1, "雑３"},         {19, 1, "合計"},         {0, 3, "      1F"},
      {1, 3, "    100.00"},    {3, 3, "      3.60"},    {12, 3, "      2.40"},   {19, 3, "      6.00"},
      {21, 3, "      0.06"},   {22, 3, "     70.59"},   {23, 3, ""},             {9, 4, "      2.00"},
      {17, 4, "      0.50"},   {1, 4, "     50.00"},    {21, 4, "      0.05"},   {0, 6, "合　計"},
      {1, 6, "    150.00"},    {19, 6, "      8.50"},   {21, 6, "      0.06"},   {22, 6, "       100"},
      {0, 7, "コンクリ"},      {1, 7, "比率％"},        {3, 7, "     42.35"},   {19, 7, "       100%"},
      {21, 7, "     m3/延"},   {22, 7, "         %"},   {23, 7, "          "},   {5, 3, ""}};
  for (const auto& [c, r, text] : cells) EXPECT_EQ(g.Cell(c, r), text) << c << "," << r;
}

// The edge cases of the views, each on the fixture changed in one way.
TEST_F(CheckListTest, EdgeCasesOfTheQuantityViews) {
  struct Case {
    const char* why;
    std::function<void()> change;  // after the totals are built
    // 1 is concrete, 2 formwork, 3 rebar and 4 pressure welds. Views 5 and 6, the member counts
    // and areas, have functions of their own and do not pass through ShowQuantityCheck.
    std::int32_t view;
    std::vector<std::tuple<int, int, std::string>> cells;
  };
  // The expected values follow from the fixture. Without its area, 2F still has 2.50 of 8.50, or
  // 29.41 %, and the area total falls to 100.00. Rebar of 150 kg on 1F is shown as 0.15 t, yet its
  // ratios stay in kg: 150 / 100.00 is 1.50 and 150 / 6.00 of concrete is 25.00. For welds, 57.14
  // % is 2.0 of 3.5.
  const std::vector<Case> cases = {
      {"a floor of area 0 has no area and no ratio to it, but its share",
       [] { FloorAreas[1] = 0; }, 1, {{1, 4, ""}, {21, 4, ""}, {22, 4, "     29.41"}, {1, 6, "    100.00"}}},
      {"formwork without concrete on the floor leaves 型枠/ｺﾝ empty",
       [] { LevelTotals().Lvl4FloorSum.Con[2] = "0.00"; }, 2,
       {{23, 4, ""}, {23, 3, "      4.00"}, {23, 1, "型枠/ｺﾝ"}, {23, 7, "     m2/m3"}, {19, 4, "      8.80"}}},
      {"welds: no ratio columns, the shares and 100 with %", [] {}, 4,
       {{0, 0, "圧接"}, {19, 0, "か所"}, {21, 3, ""}, {22, 3, ""}, {21, 1, ""}, {22, 6, ""}, {0, 7, "圧　接"},
        {3, 7, "     57.14"}, {19, 7, "       100%"}, {19, 6, "       3.5"}}},
      {"rebar in kg is shown in t, ratios in kg", [] { CalcWork().IsKgOutput = 1; }, 3,
       {{19, 0, "t"}, {3, 3, "      0.15"}, {21, 3, "      1.50"}, {23, 3, "     25.00"}, {23, 7, "     kg/m3"}}},
      {"a floor name with / is cut before it and padded to 8", [] { FloorNames[2] = "2F/RG"; }, 1,
       {{0, 4, "      2F"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each round puts back the globals an earlier case may have changed, and the new totals undo
    // the edit to Con[2]. The change comes after Lvl_TotalAll because a rebuild would overwrite
    // that edit; areas, names and the kg switch are picked up when the view is drawn.
    FloorAreas[1] = 50.0f;
    FloorNames[2] = "2F";
    CalcWork().IsKgOutput = 0;
    Lvl_TotalAll();
    c.change();
    TTextGrid g;
    ASSERT_TRUE(ShowQuantityCheck(c.view, g));
    for (const auto& [col, row, text] : c.cells) EXPECT_EQ(g.Cell(col, row), text) << col << "," << row;
  }
}

TEST_F(CheckListTest, RebarViewNeedsKgAndLeavesTheGridAlone) {
  Lvl_TotalAll();
  TTextGrid g;
  ASSERT_TRUE(ShowQuantityCheck(1, g));
  // The copy is taken from a filled grid, since an empty one could not show whether the refusal
  // wiped it. The window depends on this: after a refused rebar view it goes on showing and
  // printing the earlier one.
  const TTextGrid before = g;
  EXPECT_FALSE(ShowQuantityCheck(3, g));
  EXPECT_EQ(g.Texts, before.Texts);
}

TEST_F(CheckListTest, MemberCountsSkipAdjustmentRecords) {
  TTextGrid g;
  // The counts come from the member files written in SetUp, so Lvl_TotalAll is not needed here.
  // The 21 columns are those of the quantity views without the three ratio columns at the end.
  ShowMemberCounts(g);
  EXPECT_EQ(g.ColCount, 21);
  EXPECT_EQ(g.Cell(0, 0), "部材数");
  EXPECT_EQ(g.Cell(3, 3), "         4");
  EXPECT_EQ(g.Cell(9, 4), "         2");  // the 99992 record is not counted
  EXPECT_EQ(g.Cell(5, 3), "");
  EXPECT_EQ(g.Cell(19, 3), "         4");
  EXPECT_EQ(g.Cell(19, 4), "         2");
  EXPECT_EQ(g.Cell(3, 6), "         4");
  EXPECT_EQ(g.Cell(19, 6), "         6");
  EXPECT_EQ(g.Cell(0, 7), "");  // no share row
}

TEST_F(CheckListTest, MemberAreasAndAverages) {
  // Only floor 1 gets a storey height, so the total in row 6 is the same 3.50.
  Bukken.KaiDaka[1] = 3.5f;
  Lvl_TotalAll();
  TTextGrid g;
  TCheckListAverages a;
  ShowMemberAreas(false, g, a);
  EXPECT_EQ(g.ColCount, 18);
  EXPECT_EQ(g.ThinCols, (std::vector<int>{2, 4}));
  EXPECT_EQ(g.Cell(5, 0), "部材面積");
  EXPECT_EQ(g.Cell(9, 0), "←");
  EXPECT_EQ(g.Cell(11, 0), "部材長さ");
  EXPECT_EQ(g.Cell(16, 0), "←");
  EXPECT_EQ(g.Cell(1, 1), "延面積m2");
  EXPECT_EQ(g.Cell(3, 1), "階高m");
  EXPECT_EQ(g.Cell(14, 1), "大梁");
  EXPECT_EQ(g.Cell(3, 3), "      3.50");
  EXPECT_EQ(g.Cell(3, 6), "      3.50");
  EXPECT_EQ(g.Cell(7, 3), "     16.00");
  EXPECT_EQ(g.Cell(14, 4), "     10.00");
  EXPECT_EQ(g.Cell(14, 6), "     10.00");
  EXPECT_EQ(a.Texts[0], "平均ｽﾗﾌﾞ厚（ｺﾝｸﾘｰﾄ/ｽﾗﾌﾞ面積）");
  EXPECT_EQ(a.Texts[1].substr(0, 3), "###");
  // With no area to divide by, the result is replaced by ### while the two operands are still
  // printed.
  EXPECT_EQ(a.Texts[1], "###(mm)=0.00/0.00");
  // The side of a square section in mm, from concrete volume over member length: 2.00 / 10.00 is
  // 0.2, its root is 0.447 m, hence 447.
  EXPECT_EQ(a.Texts[7], "447角=√2.00/10.00");
  // True selects the second number of the length file, 9.4 in place of 10.0. The shorter length
  // makes the average section larger: the root of 2.00 / 9.40 is 0.461 m.
  ShowMemberAreas(true, g, a);
  EXPECT_EQ(g.Cell(14, 4), "      9.40");
  EXPECT_EQ(a.Texts[7], "461角=√2.00/9.40");
}

// ---- print ----------------------------------------------------------------

TEST_F(CheckListTest, PrintOfTheConcreteViewOnA4) {
  Lvl_TotalAll();
  TTextGrid g;
  ASSERT_TRUE(ShowQuantityCheck(1, g));
  TRecordingReportDevice d = A4Landscape();
  PrintQuantityCheck(d, g);
  // Pages counts the breaks between sheets, not the sheets, so a single page leaves it at 0.
  EXPECT_EQ(d.Pages, 0);  // one page, the job's end follows it
  // W 7006, base 623, left 5, top 405, colW 318, rowH 114, bottom 4747.
  EXPECT_EQ(TextAt(d, 15, 270), "試験物件");
  EXPECT_EQ(TextAt(d, 15, 4753), "試験物件");
  EXPECT_TRUE(HasLine(d, 5, 405, 7005, 405));
  // A cell's text starts 10 right of and 20 below its corner, and the grid's corner is (5, 405).
  // Page row 3, the first floor, is therefore at 425 + 3 * 114 = 767.
  EXPECT_EQ(TextAt(d, 15, 767), "      1F");
  // The separator columns 2, 18 and 20 take no room on paper, so grid column 3 becomes page column
  // 2, at 15 + 2 * 318 = 651. The text is also narrower than on screen, 8 characters in place of
  // 10.
  EXPECT_EQ(TextAt(d, 651, 767), "    3.60");
  EXPECT_EQ(TextAt(d, 15 + 17 * 318, 767), "         6.00");  // 合計 padded to 13
  EXPECT_EQ(TextAt(d, 15 + 19 * 318, 767), "    0.06");
  EXPECT_EQ(TextAt(d, 15, 425), "コンクリ");
  EXPECT_EQ(TextAt(d, 15, 425 + 36 * 114), " 合　計");  // headings and totals padded to 7
  EXPECT_EQ(TextAt(d, 15 + 17 * 318, 425 + 37 * 114), "   100%");
  EXPECT_TRUE(HasLine(d, 5 + 318, 405, 5 + 318, 4746));
  // The total takes page columns 17 and 18 together, so no rule runs between them and the ratios
  // start at 19. That makes 22 page columns out of 24 grid columns: three separators fewer, one
  // more for the wide total. (7006 - 5) / 22 gives the 318.
  EXPECT_FALSE(HasLine(d, 5 + 18 * 318, 405, 5 + 18 * 318, 4746));
  EXPECT_TRUE(HasLine(d, 5, 405 + 37 * 114, 5 + 19 * 318, 405 + 37 * 114));
  // The outline and the thick rules in pen 4, the texts in ＭＳ ゴシック: the
  // names at 10, the cells at 8.
  EXPECT_TRUE(HasLine(d, 5, 405, 7005, 405));
  const auto texts = Texts(d);
  EXPECT_EQ(FindText(texts, "試験物件")->Font.Name, "ＭＳ ゴシック");
  EXPECT_EQ(FindText(texts, "試験物件")->Font.Size(), 10);
  EXPECT_EQ(FindText(texts, "    3.60")->Font.Size(), 8);
  const auto& calls = d.Recording().Calls;
  for (std::size_t i = 1; i < calls.size(); ++i)
    if (calls[i].Name == "LineTo" && calls[i].Args[0] == 7005 && calls[i].Args[1] == 405) {
      EXPECT_EQ(calls[i].Pen.Width, 4);
    }
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].Name == "MoveTo" && calls[i].Args[0] == 5 + 2 * 318 && calls[i].Args[1] == 405) {
      EXPECT_EQ(calls[i].Pen.Width, 4);
    }
}

// The same view printed on the PDF printer keeps its frame and texts on the
// printable area of the sheet.
TEST_F(CheckListTest, PrintOfTheConcreteViewOnThePdfPrinter) {
  Lvl_TotalAll();
  TTextGrid g;
  ASSERT_TRUE(ShowQuantityCheck(1, g));
  platform::gfx::Printer().UsePdf();
  TProgramReportPrinter pdf;
  // The device is drawn on between BeginDoc and EndDoc, and the file name is asked for only after
  // the job has ended.
  pdf.BeginDoc("チェックリスト");
  PrintQuantityCheck(pdf.Device(), g);
  pdf.EndDoc();
  const std::string file = platform::gfx::Printer().LastPdfFile();
  ASSERT_FALSE(file.empty());
  ExpectInkOnPrintableArea(platform::fs::OsPath(file));
  EXPECT_GT(PdfPageInk(file, "check_list_print", 0.0, 0.0, 1.0, 1.0), 0.0);
}

TEST_F(CheckListTest, ThirtyFourFloorsPrintOnTwoPagesWithHeadingsAndTotals) {
  // Page rows 3 to 35 hold the floors, 33 to a sheet, since the totals sit at rows 36 and 37
  // whatever the number of floors. With 34, one floor goes over to a second sheet, and headings
  // and totals are repeated there at the same places.
  FloorCount = 34;
  for (int f = 3; f <= 34; ++f) FloorNames[f] = (std::to_string(f) + "F").c_str();
  Lvl_TotalAll();
  TTextGrid g;
  ASSERT_TRUE(ShowQuantityCheck(1, g));
  TRecordingReportDevice d = A4Landscape();
  PrintQuantityCheck(d, g);
  EXPECT_EQ(d.Pages, 1);
  for (int sheet = 0; sheet < 2; ++sheet) {
    EXPECT_EQ(TextAt(d, 15, 425, sheet), "コンクリ") << sheet;
    EXPECT_EQ(TextAt(d, 15, 425 + 36 * 114, sheet), " 合　計") << sheet;
    EXPECT_EQ(TextAt(d, 15 + 17 * 318, 425 + 37 * 114, sheet), "   100%") << sheet;
  }
  EXPECT_EQ(TextAt(d, 15, 767 + 32 * 114, 0), "     33F");
  EXPECT_EQ(TextAt(d, 15, 767, 1), "     34F");
  EXPECT_EQ(TextAt(d, 15, 767 + 114, 1), "");
}

TEST_F(CheckListTest, PrintOfMemberAreasCarriesTheAverages) {
  Lvl_TotalAll();
  TTextGrid g;
  TCheckListAverages a;
  ShowMemberAreas(false, g, a);
  TRecordingReportDevice d(7016, 4961);
  PrintMemberAreas(d, g, a);
  // colW (7006 - 5) div 18 = 388; averages at 5 + 15*388 + 10 + 7001 div 54.
  const int x = 5 + 15 * 388 + 10 + 7001 / 54;
  EXPECT_EQ(TextAt(d, x, 425 + 4 * 114), "平均ｽﾗﾌﾞ厚（ｺﾝｸﾘｰﾄ/ｽﾗﾌﾞ面積）");
  EXPECT_EQ(TextAt(d, x, 425 + 14 * 114), "447角=√2.00/10.00");
  // Grid columns 2 and 4 are separators here, which moves column 14 two places to the left.
  EXPECT_EQ(TextAt(d, 15 + 12 * 388, 425 + 4 * 114), "     10.00");  // grid column 14 on page column 12
  EXPECT_EQ(TextAt(d, 15 + 12 * 388, 425 + 1 * 114), "   大梁");
}

// Every rule of the three prints ends at the frame (W 7006), the rule between
// the total and the share row (page row 37) included: on the 18-column pages
// of the member counts it reaches to the frame's right side, not 19 columns
// along (5 + 19 x 388 = 7377, over the sheet's edge).
TEST_F(CheckListTest, EveryRuleOfThePrintsEndsAtTheFrame) {
  Lvl_TotalAll();
  struct Case {
    const char* print;
    std::function<void(TRecordingReportDevice&)> draw;
    int shareRuleEnd;  // x where the rule above the share row ends
  };
  const Case cases[] = {
      {"quantities",
       [](TRecordingReportDevice& d) {
         TTextGrid g;
         // An ASSERT leaves only the lambda, not the test. The failure is still recorded, and the
         // loop below goes on to measure whatever was drawn.
         ASSERT_TRUE(ShowQuantityCheck(1, g));
         PrintQuantityCheck(d, g);
       },
       5 + 19 * 318},
      {"member counts",
       [](TRecordingReportDevice& d) {
         TTextGrid g;
         ShowMemberCounts(g);
         PrintMemberCounts(d, g);
       },
       7006},
      {"member areas",
       [](TRecordingReportDevice& d) {
         TTextGrid g;
         TCheckListAverages a;
         ShowMemberAreas(false, g, a);
         PrintMemberAreas(d, g, a);
       },
       5 + 15 * 388},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.print);
    TRecordingReportDevice d = A4Landscape();
    c.draw(d);
    const auto& calls = d.Recording().Calls;
    int lines = 0;
    // The loop starts at 1 because the message also prints the call before the LineTo, which shows
    // where the line began.
    for (std::size_t i = 1; i < calls.size(); ++i) {
      if (calls[i].Name != "LineTo") continue;
      ++lines;
      EXPECT_LE(calls[i].Args[0], 7006) << calls[i - 1].ToString() << " " << calls[i].ToString();
    }
    EXPECT_GT(lines, 0);
    // Integer division gives 4456 / 39 = 114, so the rule above the share row is at 405 + 37 * 114
    // = 4623.
    const int rowH = (4961 - 100 - 405) / 39, shareRule = 405 + 37 * rowH;  // rowH 114
    EXPECT_TRUE(HasLine(d, 5, shareRule, c.shareRuleEnd, shareRule)) << shareRule;
  }
}

// ---- CSV ------------------------------------------------------------------

TEST_F(CheckListTest, CsvTextsOfCountsEndWithTwoCommas) {
  TTextGrid g;
  ShowMemberCounts(g);
  // The last argument is the view number. The text opens with the project name and an empty line,
  // so grid row n is at index n + 2, and lines[5] is row 3, floor 1F.
  const auto lines = CsvLines(CheckListCsvText("試験物件", g, 5));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "試験物件");
  EXPECT_EQ(lines[1], "");
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].size() - 2), ",,") << i;
  EXPECT_EQ(CsvCells(lines[5])[1], "    100.00");
  EXPECT_EQ(CsvCells(lines[5])[2], "         4");  // column 2 left out
  EXPECT_EQ(CheckListCsvEnding(6), "チェックリスト（部材面積、部材長さ）.csv");
}

TEST_F(CheckListTest, ProjectNamesThatCannotNameAFile) {
  // In Shift_JIS the second byte of 表 has the value of a backslash, so a check that goes byte by
  // byte would refuse a valid name. A slash, a tab and the DEL character are refused, and the
  // message then has to quote the project name.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"試験物件", true}, {"表", true} /* trail byte 0x5C */, {"A.B", true},
      {"A/B", false},     {"A\tB", false}, {std::string("A\x7f"), false}};
  for (const auto& [project, allowed] : cases) {
    Bukken.Build = project;
    std::string name, message;
    EXPECT_EQ(ProjectCsvName("チェックリスト(型枠).csv", name, message), allowed) << project;
    if (allowed) {
      EXPECT_EQ(name, project + "チェックリスト(型枠).csv");
    } else {
      EXPECT_NE(message.find(project), std::string::npos) << project;
    }
  }
}

// ---- window ---------------------------------------------------------------

class CheckListWindow : public CheckListTest {
 protected:
  // The script is registered before OpenResultCheck, because that call does not return until the
  // window is closed. Pending events are run first so that the script finds the window laid out,
  // and Close ends the modal loop. The recording printer is a member of the fixture, so the global
  // pointer to it is cleared again afterwards.
  void Open(const std::function<void(TvornResultCheck&)>& script) {
    SetResultReportPrinter(&printer);
    driver.OnModal("vornResultCheck", [&](ui::TForm& form) {
      driver.ProcessEvents();
      script(static_cast<TvornResultCheck&>(form));
      form.Close();
    });
    OpenResultCheck(nullptr);
    SetResultReportPrinter(nullptr);
  }
  void TearDown() override {
    // Covers the case where Open was left by an exception before it could clear the pointer, which
    // would then outlive the printer.
    SetResultReportPrinter(nullptr);
    CheckListTest::TearDown();
  }
  // The page of the last document printed.
  TRecordingReportDevice& Printed() { return *printer.Documents.back().Device; }
  void Screenshot(ui::TControl& control, const std::string& name) {
    // Pending events are run first so that the picture shows the latest state of the control.
    driver.ProcessEvents();
    EXPECT_TRUE(driver.SavePng(control, ScreenshotDir() + "/" + name));
  }
  ui::testing::UiDriver driver;
  // The sheet size is the one used in the print tests above, so the same text positions hold for
  // what the window prints.
  TRecordingReportPrinter printer{7016, 4961};
};

TEST_F(CheckListWindow, ConcreteViewPrintAndCsv) {
  Open([&](TvornResultCheck& f) {
    EXPECT_EQ(f.Caption(), "試験物件");
    // The check box and the averages panel belong to view 6 and are kept at size 0 in the other
    // views.
    EXPECT_EQ(f.CheckBox1.Height(), 0);
    EXPECT_EQ(f.Panel3.Width(), 0);
    driver.CheckLayoutOnEveryPage(f);
    driver.Click(f.btResultCon);
    EXPECT_EQ(CheckListView, 1);
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 0), "コンクリ");
    EXPECT_EQ(f.sgrMainDisplay.Cells(19, 0), "m3");
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 3), "      1F");
    EXPECT_EQ(f.sgrMainDisplay.Cells(1, 3), "    100.00");
    EXPECT_EQ(f.sgrMainDisplay.Cells(3, 3), "      3.60");
    EXPECT_EQ(f.sgrMainDisplay.Cells(12, 3), "      2.40");
    EXPECT_EQ(f.sgrMainDisplay.Cells(19, 3), "      6.00");
    EXPECT_EQ(f.sgrMainDisplay.Cells(21, 3), "      0.06");
    EXPECT_EQ(f.sgrMainDisplay.Cells(22, 3), "     70.59");
    EXPECT_EQ(f.sgrMainDisplay.Cells(9, 4), "      2.00");
    EXPECT_EQ(f.sgrMainDisplay.Cells(17, 4), "      0.50");
    EXPECT_EQ(f.sgrMainDisplay.Cells(19, 6), "      8.50");
    EXPECT_EQ(f.sgrMainDisplay.Cells(3, 7), "     42.35");
    EXPECT_EQ(f.sgrMainDisplay.Cells(19, 7), "       100%");
    EXPECT_EQ(f.sgrMainDisplay.ColWidths(2), 1);
    // An ordinary column is one 22nd of the grid's width after 30 is taken off, while a separator
    // is 1 wide.
    EXPECT_EQ(f.sgrMainDisplay.ColWidths(3), (f.sgrMainDisplay.Width() - 30) / 22);
    EXPECT_EQ(f.sgrMainDisplay.TopRow(), 2);
    Screenshot(f, "check_list_view1_concrete.png");
    driver.CheckLayoutOnEveryPage(f);

    // Cancel prints nothing; Yes prints the view.
    driver.Answer(ui::mrCancel, "現在表示中のチェックリストを印刷しますか？");
    driver.Click(f.Button6);
    EXPECT_TRUE(printer.Documents.empty());
    driver.Answer(ui::mrYes, "現在表示中のチェックリストを印刷しますか？");
    driver.Click(f.Button6);
    // The assertion stops the script if nothing was printed, because Documents[0] and Printed()
    // both need at least one document.
    ASSERT_EQ(printer.Documents.size(), 1u);
    EXPECT_TRUE(printer.Documents[0].Ended);
    EXPECT_EQ(TextAt(Printed(), 651, 767), "    3.60");

    // Cancel writes nothing; Yes writes the file and says so.
    driver.Answer(ui::mrCancel, "ＣＳＶファイルを作成しますか？");
    driver.Click(f.Button7);
    EXPECT_FALSE(platform::fs::FileExists(dir / "試験物件チェックリスト(コンクリート).csv"));
    // Two boxes follow one another here, the question and the report of success, and the replies
    // are queued in that order.
    driver.Answer(ui::mrYes, "ＣＳＶファイルを作成しますか？");
    driver.Answer(ui::mrOk, "ＣＳＶファイルを作成しました");
    driver.Click(f.Button7);
    const std::string text = ReadBytes(dir / "試験物件チェックリスト(コンクリート).csv");
    EXPECT_EQ(text.substr(0, std::strlen("試験物件\r\n\r\nコンクリ,,")), "試験物件\r\n\r\nコンクリ,,");
    const auto lines = CsvLines(text);
    ASSERT_GE(lines.size(), 6u);
    const auto floor1 = CsvCells(lines[5]);  // caption, empty line, rows 0..2, floor 1
    ASSERT_GE(floor1.size(), 22u);
    EXPECT_EQ(floor1[0], "      1F");
    EXPECT_EQ(floor1[1], "    100.00");
    EXPECT_EQ(floor1[2], "      3.60");   // grid column 3: column 2 is left out
    EXPECT_EQ(floor1[17], "      6.00");  // grid column 19
    EXPECT_EQ(floor1[18], "      0.06");  // grid column 21: 18 and 20 left out
    EXPECT_EQ(floor1[19], "     70.59");
    EXPECT_EQ(lines.back(), "");          // the file ends with CR LF

    // A file that cannot be written: a message naming it, the grid kept.
    platform::fs::ForceDirectories(dir / "試験物件チェックリスト(型枠).csv");
    driver.Click(f.Button2);
    driver.Answer(ui::mrYes, "ＣＳＶファイルを作成しますか？");
    driver.Answer(ui::mrOk, "試験物件チェックリスト(型枠).csv");
    driver.Click(f.Button7);
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtError);
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 0), "型枠");
    driver.Click(f.btResultCon);

    // A project name that cannot name a file is refused, naming it; nothing is written.
    Bukken.Build = "A/B";
    // The question comes first and the name is checked only after Yes. Bukken is global, so the
    // real name is put back at once.
    driver.Answer(ui::mrYes, "ＣＳＶファイルを作成しますか？");
    driver.Answer(ui::mrOk, "A/B");
    driver.Click(f.Button7);
    Bukken.Build = "試験物件";
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtError);
    EXPECT_TRUE(platform::fs::ListFiles(dir.path(), "A*").empty());
  });
}

TEST_F(CheckListWindow, RebarInMetresKeepsTheConcreteViewForPrint) {
  Open([&](TvornResultCheck& f) {
    driver.Click(f.btResultCon);
    driver.Answer(ui::mrOk, "鉄筋の計算結果がｍで計上されています。kgで計算をかけ直してください。");
    driver.Click(f.Button3);
    // The view number must stay at 1 together with the grid, because the print that follows takes
    // the view still on display.
    EXPECT_EQ(CheckListView, 1);
    EXPECT_EQ(f.Label1.Caption(), "");
    EXPECT_EQ(f.sgrMainDisplay.Cells(0, 0), "コンクリ");
    driver.Answer(ui::mrYes);
    driver.Click(f.Button6);
    EXPECT_EQ(TextAt(Printed(), 15, 425), "コンクリ");

    // From view 6 the refusal keeps its note and check box too.
    driver.Click(f.Button5);
    const std::string note = f.Label1.Caption();
    driver.Answer(ui::mrOk, "鉄筋の計算結果");
    driver.Click(f.Button3);
    EXPECT_EQ(CheckListView, 6);
    EXPECT_EQ(f.Label1.Caption(), note);
    EXPECT_EQ(f.CheckBox1.Height(), 17);
  });
}

TEST_F(CheckListWindow, MemberCountsAndAreasWithInnerLengths) {
  Open([&](TvornResultCheck& f) {
    driver.Click(f.Button1);
    EXPECT_EQ(CheckListView, 5);
    EXPECT_EQ(f.Label1.Caption(), "階段以外の部位は、計算式のセクションで入力された部材は含まれません。");
    EXPECT_EQ(f.sgrMainDisplay.Cells(3, 3), "         4");
    EXPECT_EQ(f.sgrMainDisplay.Cells(9, 4), "         2");
    Screenshot(f, "check_list_view5_counts.png");
    driver.CheckLayoutOnEveryPage(f);
    driver.Answer(ui::mrYes);
    driver.Answer(ui::mrOk, "ＣＳＶファイルを作成しました");
    driver.Click(f.Button7);
    // The caption has no trailing commas, and the text after the final CR LF counts as an empty
    // line. Empty lines have to be skipped, since size() - 2 would wrap round on them and substr
    // would throw.
    for (const std::string& line : CsvLines(ReadBytes(dir / "試験物件チェックリスト(部材数).csv")))
      if (!line.empty() && line != "試験物件") {
        EXPECT_EQ(line.substr(line.size() - 2), ",,") << line;
      }

    driver.Click(f.Button5);
    EXPECT_EQ(CheckListView, 6);
    EXPECT_EQ(f.CheckBox1.Height(), 17);
    EXPECT_EQ(f.Panel3.Width(), f.Width() / 6);
    EXPECT_EQ(f.sgrMainDisplay.Cells(14, 4), "     10.00");
    // Label9 shows Texts[7] of the averages and Label3 shows Texts[1], so label numbers run two
    // ahead of the index.
    EXPECT_EQ(f.Label9.Caption(), "447角=√2.00/10.00");
    EXPECT_EQ(f.Label3.Caption().substr(0, 3), "###");
    EXPECT_EQ(f.Label1.Caption(),
              "耐圧版、床、土間の面積は開口控除してありません。梁長、壁長は通り芯間の長さで算出してあります。");
    Screenshot(f, "check_list_view6_areas.png");
    driver.CheckLayoutOnEveryPage(f);
    // The click sets the global switch and redraws the view at once: the length, the average and
    // the wording of the note all change to inner dimensions.
    driver.Click(f.CheckBox1);
    EXPECT_EQ(CheckListInnerLengths, 1);
    EXPECT_EQ(f.sgrMainDisplay.Cells(14, 4), "      9.40");
    EXPECT_EQ(f.Label9.Caption(), "461角=√2.00/9.40");
    EXPECT_EQ(f.Label1.Caption(),
              "耐圧版、床、土間の面積は開口控除してありません。梁長、壁長は内法で算出してあります。");
    driver.Answer(ui::mrYes);
    driver.Answer(ui::mrOk, "ＣＳＶファイルを作成しました");
    driver.Click(f.Button7);
    EXPECT_TRUE(platform::fs::FileExists(dir / "試験物件チェックリスト（部材面積、部材長さ）.csv"));
    driver.Click(f.btResultCon);
    EXPECT_EQ(f.CheckBox1.Height(), 0);
    EXPECT_EQ(f.Panel3.Width(), 0);
  });
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

// The print button without a test device: one landscape job on the printer.
TEST_F(CheckListWindow, PrintGoesToThePrinterAsOneLandscapeJob) {
  // Open is not used here because it would install the recording printer. With none set, the
  // button prints through the platform's printer, which UsePdf turns to a file. The previous file
  // name is kept to prove that this job made a new one.
  platform::gfx::Printer().UsePdf();
  const std::string before = platform::gfx::Printer().LastPdfFile();
  driver.OnModal("vornResultCheck", [&](ui::TForm& form) {
    driver.ProcessEvents();
    auto& f = static_cast<TvornResultCheck&>(form);
    driver.Click(f.Button1);
    driver.Answer(ui::mrYes, "印刷しますか");
    driver.Click(f.Button6);
    form.Close();
  });
  OpenResultCheck(nullptr);
  const std::string pdf = platform::gfx::Printer().LastPdfFile();
  ASSERT_FALSE(pdf.empty());
  EXPECT_NE(pdf, before);
  EXPECT_EQ(platform::gfx::Printer().Orientation(), platform::gfx::poLandscape);
  // The text read from the PDF is UTF-8, so the program's own string is converted before the
  // search.
  EXPECT_NE(PdfPageText(pdf).find(platform::text::ToUtf8("部材数")), std::string::npos);
}

// The print (no print dialog) as the program's first print while no print
// server runs: it goes to a PDF file, told with the default printer and
// the cause. Once the server answers, the same print goes to the default
// queue.
TEST_F(CheckListWindow, APrintAfterTheServerAnswersGoesToTheDefaultQueue) {
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  driver.OnModal("vornResultCheck", [&](ui::TForm& form) {
    driver.ProcessEvents();
    auto& f = static_cast<TvornResultCheck&>(form);
    driver.Click(f.Button1);
    // The question comes up at each print, so the reply is queued inside the lambda, which runs
    // twice.
    const auto print = [&] {
      driver.Answer(ui::mrYes, "印刷しますか");
      driver.Click(f.Button6);
    };
    const ReturningPrintServer::Outcome first = server.FirstPrint(print);
    // PrintAgain is an argument, so the second print has finished before the two outcomes are
    // compared. The first print has to be made earlier, while the server is not yet answering.
    server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 1);
    form.Close();
  });
  OpenResultCheck(nullptr);
}

}  // namespace
}  // namespace vorn::test
