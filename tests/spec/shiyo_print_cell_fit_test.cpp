// The two printed sheets of the specification window on the PDF printer,
// with every field holding the longest text it can: no word of the printed
// page runs over a column rule into the next cell. The words are those
// pdftotext finds on the page, with their boxes, so the check is made on the
// fonts the sheets are printed in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "platform/fs/files.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_page_rows.h"
#include "spec/shiyo_print.h"
#include "support/pdf_ink.h"
#include "support/pdf_words.h"
#include "support/run_command.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

using test::PdfWords;
using test::TPdfWord;

class ShiyoSheetCellFit : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::Printer().UsePdf();
    for (auto& n : BarNames) n.clear();
    // Every text field at its capacity of 10 bytes, every grade column named.
    for (int page = kShiyoPageF; page <= kShiyoPageW; ++page) {
      for (int k = 0; k < kShiyoGradeColumns; ++k) {
        TShiyoCell& cell = data->Cell(k, 0, 0);
        PageText(cell, page, 0) = "ＳＤ３４５";
        for (const TShiyoPageRow& row : ShiyoPageRows(page)) {
          if (row.Kind != TShiyoFieldKind::Text) continue;
          PageText(cell, page, row.Offset) = "４０ｄ３５";
          if (row.Anchorage) PageText(cell, page, row.Offset + kTopBarOffset) = "３５ｄ４０";
        }
      }
    }
    data->ShiyoNames[0] = "仕様１";
    for (int s = 0; s < 9; ++s) {
      data->Symbols[0][s] = "WWWWW";
      for (int g = 0; g < kShiyoGradeRows; ++g) data->SymbolValues[0][s][g] = "９９．９９";
    }
    for (int g = 0; g < kShiyoGradeRows; ++g) data->SymbolGrades[0][g] = "ＳＤ３４５";
  }

  // The sheet the last job printed: every word below the sheet's top rule
  // ends before the first column rule (or the frame) right of its start.
  void ExpectWordsInsideTheirCells(const std::string& what) {
    const std::string pdf = platform::fs::OsPath(gfx::Printer().LastPdfFile());
    ASSERT_FALSE(pdf.empty()) << what;
    double sheetWidth = 0, sheetHeight = 0;
    const std::vector<TPdfWord> words = PdfWords(pdf, 1, sheetWidth, sheetHeight);
    ASSERT_FALSE(words.empty()) << what;
    // The sheet's rules in device pixels (600 per inch) on the printable
    // area, which lies centred on the sheet.
    const gfx::TPrinter& p = gfx::Printer();
    const double pt = 72.0 / p.PixelsPerInch();
    const double left = (sheetWidth - p.PageWidth() * pt) / 2, top = (sheetHeight - p.PageHeight() * pt) / 2;
    const int W = p.PageWidth() - 10, H = p.PageHeight() - 100, G = W * 89 / 1000, X0 = G / 120;
    const int Y0 = 25 * H / 300, CW = (W - X0) / kShiyoGridCols;
    std::vector<double> rules;  // x in points, the pen's half width off
    for (int i = 1; i < kShiyoGridCols; ++i) rules.push_back(left + (X0 + CW * i - 1) * pt);
    rules.push_back(left + (W - 1 - 3) * pt);
    int inside = 0;
    for (const TPdfWord& w : words) {
      if (w.yMin < top + Y0 * pt) continue;  // the title
      ++inside;
      for (double rule : rules) {
        if (rule <= w.xMin) continue;
        EXPECT_LT(w.xMax, rule) << what << ": \"" << w.text << "\" from " << w.xMin << " pt";
        break;
      }
    }
    EXPECT_GT(inside, 0) << what;
    KeepPagePngOf(pdf, what);
  }
  static void KeepPagePngOf(const std::string& pdf, const std::string& what) {
    test::KeepPagePng(pdf, "shiyo_sheet_" + what);
  }
  static std::string PrintedText() {
    return test::RunCommand("pdftotext -enc UTF-8 '" + platform::fs::OsPath(gfx::Printer().LastPdfFile()) +
                            "' - 2>/dev/null");
  }

  std::unique_ptr<TShiyoData> data = std::make_unique<TShiyoData>();
};

TEST_F(ShiyoSheetCellFit, EveryPageSheetAndTheCoefficientSheet) {
  for (int page = kShiyoPageF; page <= kShiyoPageW; ++page) {
    for (bool topBars : {false, true}) {
      if (topBars && !IsGirderPage(page)) continue;
      PrintShiyoPageSheet(*data, page, 0, 0, topBars);
      ExpectWordsInsideTheirCells("page" + std::to_string(page) + (topBars ? "top" : ""));
      if (IsGirderPage(page)) {  // the girder pages' anchorage heading, as seen running into the next cell
        EXPECT_NE(PrintedText().find(platform::text::ToUtf8("定着/主筋(トップ")), std::string::npos);
      }
    }
  }
  PrintShiyoCoefficientSheet(*data, 0);
  ExpectWordsInsideTheirCells("coefficients");
}

}  // namespace
}  // namespace vorn
