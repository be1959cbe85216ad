// The pattern-2 level-1 detail pages keep every text inside its cell: the
// pages of a whole building as the calculation leaves them, and members
// whose fields hold the longest texts they can. Texts are measured as the
// PDF printer draws them (its own canvas at its page size), the same check
// the member-list pages' cell-fit test makes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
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

  // The member total line stands over the cells right of its column (the
  // quantity columns of the groups), where the page's rules run through.
  static int TotalSpans(const std::string& text) { return text.rfind("計  ", 0) == 0 ? 1 << 30 : 0; }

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
  {
    TCalcProject p(work.path(), kBuilding.Floors);
    AddBayGridProject(p, kBuilding);
    WriteBayGridProject(p, kBuilding);
  }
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
      ExpectNoTextCrossesALine(sheets->Sheets(), sheets->canvas,
                               FloorNames[floor].str() + " kind " + std::to_string(kind), TotalSpans);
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

}  // namespace
}  // namespace vorn::test
