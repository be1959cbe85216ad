/*
 * Lays records out as ruled landscape tables and prints them. The two table printers turn their
 * rows into lists of cell texts, set headings, block count and titles, and hand both to
 * PrintOpeningPages, which does the drawing. There the record index decides when a page opens and
 * closes, and in which block and row a record stands.
 */
#include "openings/opening_print.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "openings/easy_tategu.h"
#include "openings/tategu_table.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"

namespace vorn {

namespace gfx = platform::gfx;

void PrintOpeningPages(const TOpeningPrintLayout& layout, const std::vector<std::vector<std::string>>& records) {
  // Leaves before the printer is touched, so an empty table starts no job.
  if (records.empty()) return;
  // No print dialog: the default queue is looked for again while it was not found.
  gfx::TPrinter& printer = gfx::PrinterForPrint();
  // Set before the page size is read, because W and H must be those of the landscape sheet.
  printer.SetOrientation(gfx::poLandscape);
  printer.Title = layout.Footer;
  const int W = printer.PageWidth(), H = printer.PageHeight();
  const int n = static_cast<int>(layout.Headings.size()) * layout.Blocks;
  // The heading row and 30 record rows fill 31 row heights from y0 down to yb; the strip below is
  // for the footer. With H = 2560: y0 = 320, rh = 70, yb = 2490 = 320 + 31 * 70. There must be at
  // least one heading and one block, as cw divides by n.
  const int x0 = 200, y0 = H * 25 / 200, cw = (W - 200) / n, rh = (H - y0) / 32, yb = H - rh;
  const int perBlock = 30;
  const int perPage = perBlock * layout.Blocks;
  const int columns = static_cast<int>(layout.Headings.size());
  // One print command: a job a page, one wait for a silent print server in
  // all and one message at the end.
  gfx::RunPrintCommand([&] {
    for (std::size_t k = 0; k < records.size(); ++k) {
      if (k % perPage == 0) {
        printer.BeginDoc();
        gfx::TCanvas& c = printer.Canvas();
        c.Font.SetSize(8);
        c.Pen.Width = 3;
        c.Brush.Style = gfx::bsClear;
        c.MoveTo(x0, y0);
        c.LineTo(W - 1, y0);
        c.LineTo(W - 1, yb - 1);
        c.LineTo(x0, yb - 1);
        c.LineTo(x0, y0);
        for (int q = 1; q < n; ++q) {
          c.MoveTo(x0 + q * cw, y0);
          c.LineTo(x0 + q * cw, yb - 1);
        }
        for (int q = 1; q <= 30; ++q) {
          c.MoveTo(x0, y0 + q * rh);
          c.LineTo(W, y0 + q * rh);
        }
        c.TextOut(x0 + 10, y0 - y0 / 6, layout.Title);
        c.TextOut(x0 + 10, yb + y0 / 75, Bukken.Build.str());
        c.TextOut((W / 5) * 4, yb + y0 / 75, layout.Footer);
        for (int b = 0; b < layout.Blocks; ++b)
          for (int q = 0; q < columns; ++q)
            c.TextOut(x0 + 10 + (columns * b + q) * cw, y0 + y0 / 30, layout.Headings[q]);
      }
      gfx::TCanvas& c = printer.Canvas();
      // Row 0 holds the headings, hence the + 1. With two blocks, record index 29 stands in row 30
      // of block 0 and index 30 in row 1 of block 1.
      const int y = y0 + static_cast<int>(k % perBlock + 1) * rh + y0 / 60;
      const int b = static_cast<int>((k / perBlock) % layout.Blocks);
      const std::vector<std::string>& cells = records[k];
      for (int q = 0; q < columns && q < static_cast<int>(cells.size()); ++q)
        c.TextOut(x0 + 5 + (columns * b + q) * cw, y, PadLeft(cells[q], 8));
      if (k % perPage == static_cast<std::size_t>(perPage - 1)) printer.EndDoc();
    }
    // Closes a last page that is not full: with two blocks, 60 records were closed inside the
    // loop, while 61 leave a job open here.
    if (printer.Printing()) printer.EndDoc();
  });
}

void Tategu_Print(TateguTable& table, const std::string& workDir, bool wallTypeMode) {
  table.Tategu_Write(workDir, wallTypeMode);
  // Emptied first, so that a cell the read does not fill prints blank and not with its old text.
  for (int r = 1; r <= kTateguRows; ++r)
    for (int c = 1; c <= 8; ++c) table.Cell(r, c).clear();
  table.Tategu_Read(workDir, [](const std::string&) { return false; });
  std::vector<std::vector<std::string>> records;
  for (int r = 1; r <= kTateguRows; ++r) {
    if (table.Cell(r, kTateguShapeCol).empty()) continue;
    // Numbered by the records kept so far, so skipped rows leave no gap in the numbers.
    std::vector<std::string> cells = {std::to_string(records.size() + 1), table.Cell(r, kTateguNameCol),
                                      table.Cell(r, kTateguShapeCol), table.Cell(r, kTateguWallGirderCol)};
    for (int c = kTateguFirstSizeCol; c <= kTateguLastSizeCol; ++c)
      cells.push_back(table.Cell(r, c) == "0.000" ? std::string("...") : table.Cell(r, c));
    records.push_back(cells);
  }
  TOpeningPrintLayout layout;
  layout.Headings = {"No", "建具名称", "形状", "", "a", "b", "c", "d", "e"};
  layout.Blocks = 2;
  layout.Title = "建具開口　";
  layout.Footer = "建具開口";
  PrintOpeningPages(layout, records);
}

void EasyTategu_Print(const EasyTateguModel& model) {
  std::vector<std::vector<std::string>> records;
  // The cells of a row must stand in the order of the headings below; PrintOpeningPages ignores
  // those past the last heading.
  for (const EasyTateguRow& row : model.Rows) records.emplace_back(row.begin(), row.end());
  TOpeningPrintLayout layout;
  layout.Headings = {"No",       "建具名称", "壁名称",   "建具位置", "箇所数",   "【縦】径",     "縦総本数", "【横】径",
                     "横総本数", "【斜】径", "斜総本数", "縦補強長", "コンクリ控除", "型枠控除", "鉄筋控除"};
  layout.Blocks = 1;
  layout.Title = "建具一括入力　";
  layout.Footer = "建具一括入力";
  PrintOpeningPages(layout, records);
}

}  // namespace vorn
