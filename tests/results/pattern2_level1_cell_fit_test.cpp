// The pattern-2 level-1 detail pages keep every text inside its cell: the
// pages of a whole building as the calculation leaves them, and members
// whose fields hold the longest texts they can. Texts are measured as the
// PDF printer draws them (its own canvas at its page size), the same check
// the member-list pages' cell-fit test makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/initial_values_files.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "fixtures/results_project.h"
#include "fixtures/bay_grid_project.h"
#include "fixtures/whole_run.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/gfx/printer.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_options.h"
#include "results/pattern2/level1_detail_pages.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/totals/level_totals.h"
#include "support/pdf_ink.h"
#include "support/temp_folder.h"
#include "support/text_over_lines.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;
using gfx::TCanvasCall;
using Calls = std::vector<TCanvasCall>;

// The PDF printer's landscape page, recorded sheet by sheet and measured with its canvas.
class MeasuredSheets : public TReportDevice {
 public:
  MeasuredSheets(gfx::TCanvas& real, int width, int height) : canvas(real), width_(width), height_(height) {}
  gfx::TCanvas& Canvas() override { return canvas; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  void NewPage() override {
    sheets.push_back(canvas.Calls);
    canvas.Clear();
  }
  // The sheets drawn: those ended, and the last when something is on it.
  std::vector<Calls> Sheets() const {
    std::vector<Calls> all = sheets;
    if (!canvas.Calls.empty()) all.push_back(canvas.Calls);
    return all;
  }
  void Clear() {
    sheets.clear();
    canvas.Clear();
  }

  MeasuringCanvas canvas;
  std::vector<Calls> sheets;

 private:
  int width_, height_;
};

class PatternTwoLevel1CellFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportOptions = TReportOptions{};
    MemoPageNumberOn = 0;
    MemoPageStartNo = 1;
    MemoPageCount = 0;
    measure.UsePdf();
    measure.SetOrientation(gfx::poLandscape);
    measure.BeginDoc();
    sheets = std::make_unique<MeasuredSheets>(measure.Canvas(), measure.PageWidth(), measure.PageHeight());
  }
  void TearDown() override { measure.Abort(); }

  gfx::TPrinter measure;
  std::unique_ptr<MeasuredSheets> sheets;
};

// A work folder for level-1 files with the calculation's workspace open on
// it and floor 1 named 1F.
struct TLevel1Folder {
  TLevel1Folder() {
    ws.WorkDir = work.path();
    FloorNames[1] = "1F";
  }
  TempFolder work;
  TCalcWorkspace ws;
};

// The detail pages of every floor and member kind of a building of 3 x 2
// bays: formwork kinds such as "普通型枠" and bar shapes such as
// "*(中央)中央ﾄｯﾌﾟ筋" and "終了主筋(４隅）" end before the rule of their cell.
TEST_F(PatternTwoLevel1CellFit, TheBayGridBuildingsDetailPages) {
  constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};
  SetBayGridTables(kBuilding);
  ResetAllTotals();
  TempFolder work, prog;
  WriteBayGridBuilding(work.path(), kBuilding);
  TWholeRun run(work.path(), prog.path());
  ASSERT_EQ(run.Run(), TCalcRunEnd::Completed);
  std::vector<std::string> drawn;
  for (int floor = 1; floor <= kBuilding.Floors; ++floor) {
    for (int kind = 1; kind <= 11; ++kind) {
      PrintLevel1Detail(*sheets, floor, kind);
      for (const Calls& sheet : sheets->Sheets())
        for (const TCanvasCall& c : sheet)
          if (c.Name == "TextOut") drawn.push_back(c.Text);
      if (sheets->Sheets().empty()) continue;
      const std::string where = platform::text::ToUtf8(FloorNames[floor].str()) + " kind " + std::to_string(kind);
      ExpectNoTextCrossesALine(sheets->Sheets(), sheets->canvas, where);
      ExpectNoTextOverAnother(sheets->Sheets(), sheets->canvas, where);
      sheets->Clear();
    }
  }
  // The footings' and the girders' pages on the PDF printer, for a person to
  // look at ($VORN_SCREENSHOT_DIR).
  gfx::TPrinter pdf;
  pdf.UsePdf();
  pdf.SetOrientation(gfx::poLandscape);
  pdf.BeginDoc();
  TPrinterReportDevice device(pdf);
  PrintLevel1Detail(device, 1, 1);
  PrintLevel1Detail(device, 2, 4);
  pdf.EndDoc();
  const std::string file = platform::fs::OsPath(pdf.LastPdfFile());
  ExpectInkOnPrintableArea(file);
  for (int page = 1; page <= 3; ++page) KeepPagePng(file, "level1_detail_" + std::to_string(page), page);
  // The texts the pages were seen to overprint are on them.
  for (const char* seen : {"普通型枠", "*(中央)中央ﾄｯﾌﾟ筋", "終了主筋(４隅）"}) {
    bool found = false;
    for (const std::string& t : drawn) found = found || t.rfind(std::string(seen).substr(0, 4), 0) == 0;
    EXPECT_TRUE(found) << platform::text::ToUtf8(seen);
  }
}

// A wall and a column whose fields hold the longest texts they can: member
// name and kinds of 20 bytes, a location of 34, formulas of 100 characters,
// a wall's long texts near their 200 with an opening of a 20-byte name, the
// foundation-wall text and the opening reveal, and the largest counts.
TEST_F(PatternTwoLevel1CellFit, MembersWithTheLongestTexts) {
  TempFolder work;
  TCalcWorkspace ws;
  ws.WorkDir = work.path();
  FloorNames[1] = "ＰＨ１２";
  Bukken.Build = "試験物件";
  const std::string wide = "ＷＷＷＷＷＷＷＷＷＷ";  // 20 bytes
  std::string formula;
  while (formula.size() < 100) formula += "9.99+";
  formula.resize(100);
  auto line = [&](std::int32_t code, const std::string& f, const char* quantity) {
    TLevel1Rec r = Level1Line(code, wide.c_str(), f.c_str(), quantity, "99999.99", "999.9");
    r.Name2 = wide;
    r.Name3 = "ＤＤ";
    return r;
  };
  const std::vector<TLevel1Rec> member = {
      Level1Line(0, wide.c_str(), "ＸＸＸＸＸＸＸＸＸＸＸＸＸＸＸＸＸ..", "", ""),
      line(101, formula, "=99999.99*999"),
      line(201, formula, "=99999.99*999"),
      line(2101, ("99.99+99.99+99.99-" + formula).substr(0, 100), "=9999.99*999"),  // a wall's two rows
      line(2101, formula, "=9999.99*999*999"),
      line(2102, formula, "=9999.99*999*999"),
  };
  TLevel1Rec slashed = line(2101, formula, "=9999.99*999*999");
  slashed.Name2 = "ＷＷＷＷ/ＷＷＷＷＷ";
  std::vector<TLevel1Rec> lines = member;
  lines.push_back(slashed);
  TSubRec sub;
  std::memset(&sub, 0, sizeof sub);
  const std::string part = "9.99+9.99+9.99+9.99";
  sub.ConDetail = part + "A" + part + "#B" + wide + "?" + part + "#C" + part + "c" + part + "#D" + part +
                  "<基礎壁分>" + part;
  sub.KataDetail = part + "A" + part + "#B" + wide + "?" + part + "#C" + part + "#D" + part + "c" + part + "#E" + part;
  for (const auto& [kind, stem] : {std::pair{3, "C-"}, std::pair{7, "W-"}}) {
    SCOPED_TRACE(kind);
    WriteLevel1File(work.path(), std::string(stem) + "Level1_", 1, lines);
    platform::fs::WriteCountedFile(work / (std::string(stem) + "Sub_1.vrn"), std::vector<TSubRec>{sub});
    PrintLevel1Detail(*sheets, 1, kind);
    ExpectNoTextCrossesALine(sheets->Sheets(), sheets->canvas, "kind " + std::to_string(kind));
    sheets->Clear();
  }
}

// The texts of the name column under the member names of a page (rows 2 to
// 28, not the footer), with their rows and sizes.
struct TNameColumnText {
  int row;
  std::string text;
  int size;
};
std::vector<TNameColumnText> NameColumn(const Calls& page, const TMemoPageGrid& g) {
  std::vector<TNameColumnText> column;
  for (const TCanvasCall& call : page)
    if (call.Name == "TextOut" && call.Args[0] == g.X0 + MemoMarginUnit / 60 && call.Args[1] > g.EdgeY(2) &&
        call.Args[1] < g.EdgeY(29))
      column.push_back({(call.Args[1] - g.T) / g.RH, call.Text, call.Font.Size()});
  return column;
}

// A member's location wider than the name column is broken over the rows of
// its block (down to its total line) and written whole, in the largest
// legible size that takes the fewest rows. Where the block has too few rows
// for it even at the least legible size (one line, the location's row is
// the total line's and the next member's name stands below), the location
// keeps to its one row, smaller still and at last cut at a whole character.
TEST_F(PatternTwoLevel1CellFit, ALongLocationKeepsToTheRowsOfItsBlock) {
  TLevel1Folder folder;
  const std::string location = "Ｘ１Ｘ２Ｙ１Ｙ２通り基礎６００";  // 28 bytes, 14 full-width characters
  const auto member = [&](const char* name, const std::string& where, int lines) {
    std::vector<TLevel1Rec> records = {Level1Line(0, name, (where + "..").c_str(), "", "")};
    for (int k = 0; k < lines; ++k) records.push_back(Level1Line(101, "Fc21", "1.00x1.00x1.00", "=1.00*1", "1.00"));
    return records;
  };
  for (const int lines : {1, 3}) {
    SCOPED_TRACE(lines);
    std::vector<TLevel1Rec> records = member("Ｆ１", location, lines);
    for (const TLevel1Rec& r : member("Ｅ１", "Ｙ３", 1)) records.push_back(r);
    WriteLevel1File(folder.work.path(), "F-Level1_", 1, records);
    PrintLevel1Detail(*sheets, 1, 1);
    const std::vector<Calls> pages = sheets->Sheets();
    ASSERT_EQ(pages.size(), 1u);
    ExpectNoTextCrossesALine(pages, sheets->canvas, "location");
    ExpectNoTextOverAnother(pages, sheets->canvas, "location");
    // The name on row 2, the location from row 3; the lines end on row
    // 1 + lines and the total line takes row 2 + lines, so the next member's
    // name stands on row 3 + lines.
    const std::vector<TNameColumnText> column = NameColumn(pages[0], MemoPageGrid(*sheets, 40, 30));
    ASSERT_GE(column.size(), 4u);
    EXPECT_EQ(column.front().row, 2);
    EXPECT_EQ(column.front().text, "Ｆ１");
    EXPECT_EQ(column[column.size() - 2].row, 3 + lines);
    EXPECT_EQ(column[column.size() - 2].text, "Ｅ１");
    EXPECT_EQ(column.back().text, "Ｙ３");
    std::string written;
    for (std::size_t k = 1; k + 2 < column.size(); ++k) {
      EXPECT_EQ(column[k].row, 2 + static_cast<int>(k));
      written += column[k].text;
    }
    if (lines == 3) {
      // 14 full-width characters are wider than the column at 8 pt: whole
      // on the block's rows 3 .. 5, all in one legible size.
      EXPECT_GE(column.size(), 5u);
      EXPECT_EQ(written, location);
      for (std::size_t k = 1; k + 2 < column.size(); ++k) {
        EXPECT_GE(column[k].size, 6) << k;
        EXPECT_EQ(column[k].size, column[1].size) << k;
      }
    } else {
      // One row: smaller than 6 pt, and cut at a whole character (its
      // characters are all full width).
      ASSERT_EQ(column.size(), 4u);
      EXPECT_LT(column[1].size, 6);
      EXPECT_FALSE(written.empty());
      EXPECT_EQ(location.rfind(written, 0), 0u) << platform::text::ToUtf8(written);
      EXPECT_EQ(written.size() % 2, 0u) << "half a character";
    }
    sheets->Clear();
  }
}

// The text of a page's cell as written, its pieces (two half rows, or rows
// of a location) put together without the blanks a line was broken at.
std::string WithoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// The formwork kinds of a new project, the widest concrete kind its six
// bytes hold, and 梁打増 (put for a girder's side thickening) are printed
// whole in the kind columns at 6 pt: a kind one line of the narrow column
// does not hold takes the row's two halves, as a bar shape's upper and lower
// text do. Before, 普通型枠 was set in 5 pt and still printed as 普通型.
TEST_F(PatternTwoLevel1CellFit, TheKindsANewProjectHoldsPrintWhole) {
  TLevel1Folder folder;
  SetRangeMaxDefaults(true);
  std::vector<std::string> kinds;
  for (int k = 0; k < 5; ++k) kinds.push_back(RangeMax.KataNames[k].str());
  ASSERT_EQ(kinds[0], "普通型枠");
  std::vector<TLevel1Rec> records = {Level1Line(0, "F1", "X1..", "", "")};
  TLevel1Rec concrete = Level1Line(101, "F1", "1.00x1.00x1.00", "=1.00*1", "1.00");
  concrete.Name2 = "ＦＣ３";  // six bytes, the capacity of a concrete kind's name
  records.push_back(concrete);
  for (const std::string& kind : kinds) {
    TLevel1Rec formwork = Level1Line(201, "F1", "1.00x4", "=4.00*1", "4.00");
    formwork.Name2 = kind;
    records.push_back(formwork);
  }
  records.push_back(Level1Line(201, "梁側面打増分", "0.10x4", "=0.40*1", "0.40"));
  WriteLevel1File(folder.work.path(), "F-Level1_", 1, records);
  PrintLevel1Detail(*sheets, 1, 1);
  const std::vector<Calls> pages = sheets->Sheets();
  ASSERT_EQ(pages.size(), 1u);
  ExpectNoTextCrossesALine(pages, sheets->canvas, "kinds");
  ExpectNoTextOverAnother(pages, sheets->canvas, "kinds");
  // The kind texts of each row of the concrete (column 3) and formwork
  // (column 13) kind columns, rows 2 .. 8.
  const TMemoPageGrid g = MemoPageGrid(*sheets, 40, 30);
  auto kindRow = [&](int column, int row) {
    std::string text;
    for (const TCanvasCall& call : pages[0])
      if (call.Name == "TextOut" && call.Args[0] == g.EdgeX(column) + MemoMarginUnit / 60 &&
          call.Args[1] >= g.EdgeY(row) && call.Args[1] < g.EdgeY(row + 1)) {
        EXPECT_GE(call.Font.Size(), 6) << platform::text::ToUtf8(call.Text);
        text += call.Text;
      }
    return text;
  };
  EXPECT_EQ(kindRow(3, 2), "ＦＣ３");
  for (std::size_t k = 0; k < kinds.size(); ++k)
    EXPECT_EQ(kindRow(13, 2 + static_cast<int>(k)), kinds[k]) << platform::text::ToUtf8(kinds[k]);
  EXPECT_EQ(kindRow(13, 7), "梁打増");
}

// A bar count of four digits in the column laid out for three (本) is set
// smaller to keep clear of both its rules: it starts the standard indent
// (MemoMarginUnit div 60) after the rule on its left and ends twice that
// before the one on its right. Before, 2500 was set in 9 pt to end a half
// indent before the right rule and touched both.
TEST_F(PatternTwoLevel1CellFit, AFourDigitBarCountKeepsClearOfItsRules) {
  TLevel1Folder folder;
  BarNames[1] = "D10";
  BarWeights[1] = 0.56f;
  TLevel1Rec bar = Level1Line(2101, "C1", "0.70", "=0.70*2500*3", "5250.00");
  bar.Name2 = "巾止筋Y";
  bar.Name3 = "D10";
  WriteLevel1File(folder.work.path(), "C-Level1_", 1, {Level1Line(0, "C1", "0..", "", ""), bar});
  PrintLevel1Detail(*sheets, 1, 3);
  const std::vector<Calls> pages = sheets->Sheets();
  ASSERT_EQ(pages.size(), 1u);
  const TMemoPageGrid g = MemoPageGrid(*sheets, 40, 30);
  const TCanvasCall* count = nullptr;
  for (const TCanvasCall& call : pages[0])
    if (call.Name == "TextOut" && call.Text == "2500") count = &call;
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Args[0], g.EdgeX(34) + MemoMarginUnit / 60);
  EXPECT_LE(count->Args[0] + sheets->canvas.Measure(count->Font, count->Text).cx,
            g.EdgeX(35) - MemoMarginUnit / 30);
  EXPECT_GE(count->Font.Size(), 6);
}

// The locations of the bay-grid building's 1F columns and walls as the
// calculation writes them, each under its block whole: a column's is its
// node, its shape, its height and the depth of the girder above, which the
// level-1 CSV carries too; a wall's keeps its place on the plan, [#line.segment],
// which tells the walls on Y1 apart where the heading names no crossing line
// (the calculation names one only where a wall meets the line). Before, the
// columns' locations were set in 5 pt and cut after their height, and all
// three walls read "Y1:～".
TEST_F(PatternTwoLevel1CellFit, LocationsPrintWholeAndTellMembersApart) {
  constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};
  SetBayGridTables(kBuilding);
  ResetAllTotals();
  TempFolder work, prog;
  WriteBayGridBuilding(work.path(), kBuilding);
  TWholeRun run(work.path(), prog.path());
  ASSERT_EQ(run.Run(), TCalcRunEnd::Completed);
  // The name column's texts of every page of a kind on 1F (floor 2), put
  // together without blanks (a location broken over rows reads whole).
  const TMemoPageGrid g = MemoPageGrid(*sheets, 40, 30);
  auto written = [&](int kind) {
    sheets->Clear();
    PrintLevel1Detail(*sheets, 2, kind);
    ExpectNoTextCrossesALine(sheets->Sheets(), sheets->canvas, "kind " + std::to_string(kind));
    ExpectNoTextOverAnother(sheets->Sheets(), sheets->canvas, "kind " + std::to_string(kind));
    std::string all;
    for (const Calls& page : sheets->Sheets())
      for (const TNameColumnText& t : NameColumn(page, g)) {
        EXPECT_GE(t.size, 6) << platform::text::ToUtf8(t.text);
        all += t.text;
      }
    return WithoutBlanks(all);
  };
  // Columns C1 .. C4 on nodes 0 .. 11, node n taking C(n mod 4 + 1): 角柱,
  // 円柱, 角＋円柱 and 台形柱, 3.60 m high (the story height), no girder
  // depth above.
  const std::string columns = written(3);
  const char* const shapes[] = {"角柱", "円柱", "角＋円柱", "台形柱"};
  for (int node = 0; node < 12; ++node) {
    const std::string location = std::to_string(node) + shapes[node % 4] + "柱高=3.60m↑梁成=0.00m";
    EXPECT_NE(columns.find(location), std::string::npos) << platform::text::ToUtf8(location);
  }
  // W1 on the three segments of line 1 (Y1).
  const std::string walls = written(7);
  for (const char* place : {"Y1:～[#1.1]", "Y1:～[#1.2]", "Y1:～[#1.3]"})
    EXPECT_NE(walls.find(place), std::string::npos) << platform::text::ToUtf8(place);
}

// Three members alike, each located on one row, in a block of three rows
// (three concrete lines): the three locations take the block's rows 3 to 5
// at the locations' own size, 8 pt; they are not set smaller, for they fit.
TEST_F(PatternTwoLevel1CellFit, LocationsThatFillTheirBlockExactlyKeepTheirSize) {
  TLevel1Folder folder;
  std::vector<TLevel1Rec> records;
  for (const char* where : {"Y1..", "Y2..", "Y3.."}) {
    records.push_back(Level1Line(0, "Ｆ１", where, "", ""));
    for (int k = 0; k < 3; ++k) records.push_back(Level1Line(101, "Fc21", "1.00x1.00x1.00", "=1.00*1", "1.00"));
  }
  WriteLevel1File(folder.work.path(), "F-Level1_", 1, records);
  PrintLevel1Detail(*sheets, 1, 1);
  const std::vector<Calls> pages = sheets->Sheets();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<TNameColumnText> column = NameColumn(pages[0], MemoPageGrid(*sheets, 40, 30));
  ASSERT_EQ(column.size(), 4u);
  EXPECT_EQ(column[0].text, "Ｆ１");
  const char* const locations[] = {"Y1", "Y2", "Y3"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(column[k + 1].row, 3 + k);
    EXPECT_EQ(column[k + 1].text, locations[k]);
    EXPECT_EQ(column[k + 1].size, 8);
  }
}

// A row's text that one line holds at 6 pt, the least legible size, and at
// no larger size, is written on one line at 6 pt, not on two half rows: the
// cell is made exactly as wide as the text at 6 pt needs, up to twice the
// standard indent before its right rule.
TEST_F(PatternTwoLevel1CellFit, ARowTextThatFitsOneLineOnlyAtTheLeastSizeTakesOneLine) {
  const TMemoPageGrid g = Pattern2Page(*sheets, 40, 30);
  gfx::TCanvas& canvas = sheets->canvas;
  const std::string text = "1.00+2.00+3.00+4.00+5.00+6.00+7.00";
  gfx::TFont font = canvas.Font;
  font.SetSize(6);
  const int at6 = sheets->canvas.Measure(font, text).cx;
  font.SetSize(7);
  const int at7 = sheets->canvas.Measure(font, text).cx;
  const int x = g.EdgeX(26) + MemoMarginUnit / 60, top = g.EdgeY(2);
  const int right = x + at6 + MemoMarginUnit / 30;
  // Too wide at 7 pt even with the margin of a text set in its own size.
  ASSERT_GT(at7, Pattern2TextWidth(x, right));
  sheets->Clear();
  Pattern2RowText(canvas, g, x, top, right, text, 7);
  const std::vector<Calls> pages = sheets->Sheets();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<TCanvasCall> written;
  for (const TCanvasCall& c : pages[0])
    if (c.Name == "TextOut") written.push_back(c);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].Text, text);
  EXPECT_EQ(written[0].Font.Size(), 6);
  EXPECT_EQ(written[0].Args, (std::vector<int>{x, top + g.T / 12}));
}

// The same long location as the last of a block's locations, on the page's
// last row (row 28) while the block goes on to the next page: the row below
// is the footer's, not the block's, so the location stays in its one row.
// Twenty-six members alike are one block with their locations one per row:
// the name on row 2, locations 1 to 25 on rows 3 to 27, the 26th on row 28;
// thirty lines (one row each) carry the block past the page.
TEST_F(PatternTwoLevel1CellFit, ALongLastLocationOnThePagesLastRowStaysInThatRow) {
  TLevel1Folder folder;
  const std::string location = "Ｘ１Ｘ２Ｙ１Ｙ２通り基礎６００";  // 28 bytes
  std::vector<TLevel1Rec> records;
  for (int m = 1; m <= 26; ++m) {
    const std::string where = m < 26 ? "Y" + std::to_string(m) : location;
    records.push_back(Level1Line(0, "Ｆ１", (where + "..").c_str(), "", ""));
    for (int k = 0; k < 30; ++k) records.push_back(Level1Line(101, "Fc21", "1.00x1.00x1.00", "=1.00*1", "1.00"));
  }
  WriteLevel1File(folder.work.path(), "F-Level1_", 1, records);
  PrintLevel1Detail(*sheets, 1, 1);
  const std::vector<Calls> pages = sheets->Sheets();
  ASSERT_EQ(pages.size(), 2u);
  const TMemoPageGrid g = MemoPageGrid(*sheets, 40, 30);
  std::map<int, std::string> column;  // row: text of the name column on the first page
  for (const TCanvasCall& call : pages[0])
    if (call.Name == "TextOut" && call.Args[0] == g.X0 + MemoMarginUnit / 60 && call.Args[1] > g.EdgeY(2))
      column[(call.Args[1] - g.T - g.T / 12) / g.RH] = call.Text;
  EXPECT_EQ(column[2], "Ｆ１");
  EXPECT_EQ(column[3], "Y1");
  EXPECT_EQ(column[27], "Y25");
  const std::string last = column[28];
  EXPECT_FALSE(last.empty());
  EXPECT_EQ(location.rfind(last, 0), 0u) << "row 28 holds the start of the location, fitted: "
                                         << platform::text::ToUtf8(last);
  EXPECT_EQ(column.count(29), 0u) << "the location beside the page's last row went on into row 29, the footer's: "
                                  << platform::text::ToUtf8(column[29]);
}

}  // namespace
}  // namespace vorn::test
