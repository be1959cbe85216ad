#include "results/tables/all_print_job.h"

#include <memory>

#include "results/tables/all_bar_page.h"
#include "results/tables/all_kind_page.h"
#include "results/tables/all_list_page.h"
#include "results/tables/all_total_page.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/table_page_job.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr int kPenMode = 1;

// The level-4 rows of every member kind over all floors, in kind order; the
// grand-total row lies outside.
void SetKindRange(platform::db::TTable& level) {
  level.SetIndexName(kIndex1);
  level.SetRange({kLevelTotal, kAllCode, 0, 0, 0}, {kLevelTotal, kAllCode, 9999, 9999, 9999});
}

// A page with an empty flag, formatted into a record on the heap (they are large).
template <class Rec, class Format, class Draw>
void PrintIfNotEmpty(TTblPageJob& job, const TAllLvl4PageData& data, Format format, Draw draw) {
  auto page = std::make_unique<Rec>();
  TblPrintPage(
      job, *page, [&](Rec& p) { format(data, p); },
      [&](gfx::TCanvas& canvas, int width, int height, const Rec& p, int pageNo) {
        draw(canvas, width, height, pageNo, p, kPenMode, job.Options);
      });
}

void PrintPages(TMergeTables& m, const std::vector<TAllPrintRow>& gridRows, TTblPageJob& job) {
  auto list = std::make_unique<TPrtBukkenListRec>();
  auto listPage = std::make_unique<TAllListPageRec>();
  Print_NameMove(true, gridRows, *list);
  AllList_PageData(*list, *listPage);
  TblDrawPage(job, [&](gfx::TCanvas& canvas, int width, int height, int pageNo) {
    AllList_Print(canvas, width, height, pageNo, *listPage, kPenMode, job.Options);
  });

  auto data = std::make_unique<TAllLvl4PageData>();
  bool first = true;
  Print_DataMove(m, first, *data);
  PrintIfNotEmpty<TAllTotalPageRec>(job, *data, AllTotal_PageData, AllTotal_Print);
  PrintIfNotEmpty<TAllKindPageRec>(job, *data, AllKind_PageData, AllKind_Print);
  auto bars = std::make_unique<TAllBarPageRec>();
  AllBar_PageData(*data, *bars);
  TblPrintBarRowsHalves(job, *bars, [&](gfx::TCanvas& canvas, int width, int height, int mode, int pageNo) {
    AllBar_Print(canvas, width, height, pageNo, *bars, mode, job.Options);
  });
}

}  // namespace

bool Lvl_All_Print(TMergeTables& m, const std::vector<TAllPrintRow>& gridRows, TReportPrinter& printer,
                   const TTblPageOptions& options) {
  if (!TmpOpenTables(m)) {
    TmpCloseTables(m);
    return false;
  }
  bool begun = false;
  try {
    printer.BeginDoc(kAllPrintJobTitle, gfx::poLandscape);
    begun = true;
    SetKindRange(m.tbl_Lvl21);
    TTblPageOptions dated = options;
    dated.PrintDate = true;
    TTblPageJob job{printer.Device(), dated, nullptr};
    PrintPages(m, gridRows, job);
    begun = false;
    printer.EndDoc();
  } catch (...) {
    // The pages drawn so far still print; an error of the printer's own end
    // gives way to the one that stopped the job.
    if (begun) {
      try {
        printer.EndDoc();
      } catch (...) {
      }
    }
    TmpCloseTables(m);
    throw;
  }
  TmpCloseTables(m);
  return true;
}

}  // namespace vorn
