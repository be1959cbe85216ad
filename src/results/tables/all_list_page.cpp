/*
 * Copies the chosen projects into a page record and draws that record as a numbered table of names
 * and folders. Drawing reads the record, not the project list, so the record must be filled first;
 * blank entries still get their ruled rows.
 */
#include "results/tables/all_list_page.h"

#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {
constexpr int kThick = 25;
constexpr int kColumns = 46, kRows = 25;
constexpr int kLastColumn = 44;
}  // namespace

void AllList_PageData(const TPrtBukkenListRec& list, TAllListPageRec& page) {
  page = TAllListPageRec{};
  page.Title = list.Title;
  for (int e = 0; e < kAllListEntries; ++e) {
    page.No[e] = list.No[e];
    page.Name[e] = list.Name[e];
    page.Folder[e] = list.Folder[e];
  }
}

void AllList_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                   const TAllListPageRec& t, int mode, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, kColumns, kRows, TblPens(mode, kThick));
  s.Header(pageNo, 30, 30, kLastColumn, t.Title, 30);
  s.Heading(0, 1, 4, 2, "Ｎｏ");
  s.Heading(4, 1, 24, 2, "物件名称");
  s.Heading(24, 1, kLastColumn, 2, "フォルダー名称");
  for (int e = 0; e < kAllListEntries; ++e) {
    // Row 1 holds the headings, so entry 0 stands on row 2 and entry 19 on row 21.
    const double y = e + 2;
    s.Heading(0, y, 4, y + 1, t.No[e]);
    s.Cell(4, y, 24, y + 1, 12, 0, t.Name[e]);
    s.Cell(24, y, kLastColumn, y + 1, 12, 0, t.Folder[e]);
  }
  // With 20 entries this is 22, the lower edge of the last row, where the thick box draws the
  // line; the thin rules stop at 21.
  const int last = kAllListEntries + 2;
  s.Box(0, 1, kLastColumn, last, s.Thick());
  s.Across(2, 0, kLastColumn, s.Thick());
  for (int row = 3; row < last; ++row) s.Across(row, 0, kLastColumn, s.Thin());
  s.Down(4, 1, last, s.Thin());
  s.Down(24, 1, last, s.Thin(), kTblPenDotted);
  s.Restore();
}

}  // namespace vorn
