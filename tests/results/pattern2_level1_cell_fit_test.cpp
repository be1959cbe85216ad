// The pattern-2 level-1 detail pages keep every text inside its cell: the
// pages of a whole building as the calculation leaves them, and members
// whose fields hold the longest texts they can. Texts are measured as the
// PDF printer draws them (its own canvas at its page size), the same check
// the member-list pages' cell-fit test makes.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
      line(2101, "99.99+99.99+99.99-" + formula, "=9999.99*999"),  // a wall's two rows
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

// A member's location longer than 16 bytes goes on two rows of the name
// column while the row below is still its block's; on the block's last row
// (its total line's) the next member's name stands below, so the location is
// fitted into its one row there, smaller and at last cut at a whole character.
TEST_F(PatternTwoLevel1CellFit, ALongLocationKeepsToTheRowsOfItsBlock) {
  TempFolder work;
  TCalcWorkspace ws;
  ws.WorkDir = work.path();
  FloorNames[1] = "1F";
  const std::string location = "Ｘ１Ｘ２Ｙ１Ｙ２通り基礎６００";  // 28 bytes
  const auto member = [&](const char* name, const std::string& where, int lines) {
    std::vector<TLevel1Rec> records = {Level1Line(0, name, (where + "..").c_str(), "", "")};
    for (int k = 0; k < lines; ++k) records.push_back(Level1Line(101, "Fc21", "1.00x1.00x1.00", "=1.00*1", "1.00"));
    return records;
  };
  const struct {
    const char* what;
    int lines;  // the first member's concrete lines, one row each
    // The rows of the name column's texts (rows 0 and 1 hold the headings):
    // the name on row 2, the location from row 3; the lines end on row
    // 1 + lines and the total line takes row 2 + lines, so the next member's
    // name stands on row 3 + lines.
    std::vector<std::pair<int, std::string>> column;
  } cases[] = {
      {"one line: the location's row is the total line's, the next name below it", 1,
       {{2, "Ｆ１"}, {3, location}, {4, "Ｅ１"}, {5, "Ｙ３"}}},
      // 16 bytes (the 16th no lead byte), then the next 12.
      {"three lines: the row below the location is the block's", 3,
       {{2, "Ｆ１"}, {3, location.substr(0, 16)}, {4, location.substr(16, 12)}, {6, "Ｅ１"}, {7, "Ｙ３"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TLevel1Rec> records = member("Ｆ１", location, c.lines);
    for (const TLevel1Rec& r : member("Ｅ１", "Ｙ３", 1)) records.push_back(r);
    WriteLevel1File(work.path(), "F-Level1_", 1, records);
    PrintLevel1Detail(*sheets, 1, 1);
    const std::vector<Calls> pages = sheets->Sheets();
    ASSERT_EQ(pages.size(), 1u);
    ExpectNoTextCrossesALine(pages, sheets->canvas, c.what);
    ExpectNoTextOverAnother(pages, sheets->canvas, c.what);
    const TMemoPageGrid g = MemoPageGrid(*sheets, 40, 30);
    std::vector<std::pair<int, std::string>> column;
    std::vector<int> sizes;
    for (const TCanvasCall& call : pages[0])
      if (call.Name == "TextOut" && call.Args[0] == g.X0 + MemoMarginUnit / 60 && call.Args[1] > g.EdgeY(2) &&
          call.Args[1] < g.EdgeY(29)) {  // rows 2 to 28, not the footer
        column.emplace_back((call.Args[1] - g.T - g.T / 12) / g.RH, call.Text);
        sizes.push_back(call.Font.Size());
      }
    ASSERT_EQ(column.size(), c.column.size());
    for (std::size_t k = 0; k < column.size(); ++k) {
      EXPECT_EQ(column[k].first, c.column[k].first) << k;
      const std::string& want = c.column[k].second;
      if (want != location) {
        EXPECT_EQ(column[k].second, want) << k;
        continue;
      }
      // The whole location fitted into one row: smaller than its 8 pt, and
      // cut at a whole character (its characters are all full width).
      EXPECT_LT(sizes[k], 8);
      EXPECT_FALSE(column[k].second.empty());
      EXPECT_EQ(want.rfind(column[k].second, 0), 0u) << platform::text::ToUtf8(column[k].second);
      EXPECT_EQ(column[k].second.size() % 2, 0u) << "half a character";
    }
    sheets->Clear();
  }
}

// The same long location as the last of a block's locations, on the page's
// last row (row 28) while the block goes on to the next page: the row below
// is the footer's, not the block's, so the location stays in its one row.
// Twenty-six members alike are one block with their locations one per row:
// the name on row 2, locations 1 to 25 on rows 3 to 27, the 26th on row 28;
// thirty lines (one row each) carry the block past the page.
TEST_F(PatternTwoLevel1CellFit, ALongLastLocationOnThePagesLastRowStaysInThatRow) {
  TempFolder work;
  TCalcWorkspace ws;
  ws.WorkDir = work.path();
  FloorNames[1] = "1F";
  const std::string location = "Ｘ１Ｘ２Ｙ１Ｙ２通り基礎６００";  // 28 bytes
  std::vector<TLevel1Rec> records;
  for (int m = 1; m <= 26; ++m) {
    const std::string where = m < 26 ? "Y" + std::to_string(m) : location;
    records.push_back(Level1Line(0, "Ｆ１", (where + "..").c_str(), "", ""));
    for (int k = 0; k < 30; ++k) records.push_back(Level1Line(101, "Fc21", "1.00x1.00x1.00", "=1.00*1", "1.00"));
  }
  WriteLevel1File(work.path(), "F-Level1_", 1, records);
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
