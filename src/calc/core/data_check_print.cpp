/*
 * Prints the plan grid and the list grid as ruled pages of 30 lines, with several blocks of rows
 * side by side. Each print function supplies its column layout to PrintPages, which takes the page
 * sizes from PrintPageRows and runs one print job for each page. An empty grid starts no job.
 */
#include "calc/core/data_check_print.h"

#include <functional>
#include <vector>

#include "platform/gfx/pdf_notice_scope.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// The geometry of a page in printer units.
struct TCheckPage {
  // The members are initialised in this order, and D and B depend on those before them. With H =
  // 6200, T is 775, D is 175 and B is 6025, which leaves exactly 30 rows between T and B and one
  // row height below for the footer.
  int W, H, T, D, B;
  explicit TCheckPage(const TPlanPrintDevice& page)
      : W(page.PageWidth()), H(page.PageHeight()), T(25 * H / 200), D((H - T) / 31), B(H - D) {}
  int RowY(int i) const { return T + T / 60 + D * (i % 30); }
};

// Frame, title and project name of a page; `verticals` draws the column lines.
void DrawFrame(gfx::TCanvas& c, const TCheckPage& p, const std::string& title, const std::string& projectName,
               const std::function<void()>& verticals) {
  c.Rectangle(200, p.T, p.W - 1, p.B - 1);
  verticals();
  for (int k = 1; k <= 29; ++k) {
    c.MoveTo(200, p.T + p.D * k);
    c.LineTo(p.W, p.T + p.D * k);
  }
  c.TextOut(210, p.T - p.T / 6, title);
  c.TextOut(210, p.B + p.T / 75, projectName);
  c.TextOut((p.W / 5) * 4, p.B + p.T / 75, title);
}

// Prints the rows one job a page, the pages one print command (one wait for a
// silent print server in all, one message at the end); `row` draws row i
// (counted from 0) of the grid.
void PrintPages(TPlanPrintDevice& page, const TCheckGrid& grid, int perPage, int fontSize, const std::string& title,
                const std::string& projectName, const std::function<void()>& verticals,
                const std::function<void(gfx::TCanvas&, const TCheckPage&, int i)>& row) {
  const int rows = PrintableRows(grid);
  gfx::RunPrintCommand([&] {
    int first = 0;
    for (int count : PrintPageRows(rows, perPage)) {
      page.BeginDoc();
      try {
        gfx::TCanvas& c = page.Canvas();
        c.Pen.Width = 3;
        c.Font.SetSize(fontSize);
        const TCheckPage p(page);
        DrawFrame(c, p, title, projectName, verticals);
        for (int i = first; i < first + count; ++i) row(c, p, i);
      } catch (...) {
        // The open job is dropped before the error goes on, and the remaining pages are not
        // started.
        page.Abort();
        throw;
      }
      page.EndDoc();
      first += count;
    }
  });
}

}  // namespace

void PrintPlanNameGrid(TPlanPrintDevice& page, const TCheckGrid& grid, const std::string& projectName) {
  const TCheckPage geometry(page);
  // 21 columns are 7 blocks of floor, kind and name; at 30 rows a block that gives the 210 rows a
  // page passed below.
  const int A = (geometry.W - 200) / 21;
  auto verticals = [&] {
    gfx::TCanvas& c = page.Canvas();
    for (int k = 1; k <= 20; ++k) {
      c.MoveTo(200 + A * k, geometry.T);
      c.LineTo(200 + A * k, geometry.B);
    }
  };
  PrintPages(page, grid, 210, 8, "データ照合", projectName, verticals, [&](gfx::TCanvas& c, const TCheckPage& p, int i) {
    // `i` runs on across pages, which works because a page holds whole blocks: row 210 is block 7,
    // and 7 % 7 puts it back at the left.
    const int g = (i / 30) % 7;
    const int x = 205 + 3 * A * g;
    const int y = p.RowY(i);
    const auto& cells = grid.Rows[static_cast<std::size_t>(i) + 1];
    c.TextOut(x, y, cells[1]);
    c.TextOut(x + A, y, cells[2]);
    c.TextOut(x + 2 * A, y, cells[3]);
  });
}

void PrintListGrid(TPlanPrintDevice& page, const TCheckGrid& grid, std::int32_t item, const std::string& title,
                   const std::string& projectName) {
  // The width is 28 units either way: 4 blocks of 7 units, leaving 4 for the findings, or 7 blocks
  // of 4, leaving 1.
  const bool wide = item == 0 || item == 2;
  PrintPages(page, grid, ListPrintRowsPerPage(item), 7, title, projectName, [] {},
             [&](gfx::TCanvas& c, const TCheckPage& p, int i) {
               const int E = (p.W - 200) / 28;
               const int g = wide ? (i / 30) % 4 : (i / 30) % 7;
               const int x = 205 + (wide ? 7 : 4) * E * g;
               const int y = p.RowY(i);
               const auto& cells = grid.Rows[static_cast<std::size_t>(i) + 1];
               c.TextOut(x, y, cells[1]);
               c.TextOut(x + E, y, cells[2]);
               c.TextOut(x + 2 * E, y, cells[3]);
               c.TextOut(x + 3 * E, y, ListPrintFindings(cells[4], item));
             });
}

}  // namespace vorn
