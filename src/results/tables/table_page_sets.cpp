/*
 * Turns one loaded data record of a level into printed pages and returns how many came out. Each
 * page kind passes through PrintOne, which gives its format and draw functions to TblPrintPage; a
 * page whose text record is flagged empty, or that is reached after the run was cancelled, counts
 * 0. The rebar pages of level 4 differ: their record is formatted once and TblPrintBarRowsHalves
 * draws from it.
 */
#include "results/tables/table_page_sets.h"

#include <memory>

#include "results/tables/level2_earthwork_page.h"
#include "results/tables/level2_rebar_page.h"
#include "results/tables/level2_totals_page.h"
#include "results/tables/level3_pages.h"
#include "results/tables/level4_bar_rows_page.h"
#include "results/tables/level4_grand_total_page.h"
#include "results/tables/level4_kind_page.h"

namespace vorn {

namespace {

constexpr int kPenMode = 1;

// One page kind: its text record on the heap (they are large), formatted and drawn.
template <class Text, class Data, class Format, class Draw>
int PrintOne(TTblPageJob& job, const Data& data, Format format, Draw draw) {
  // The record lives for this one call and is freed on return, also when format or draw throws.
  auto text = std::make_unique<Text>();
  return TblPrintPage(
             job, *text, [&](Text& t) { format(data, t); },
             [&](platform::gfx::TCanvas& canvas, int width, int height, const Text& t, int pageNo) {
               draw(canvas, width, height, kPenMode, t, pageNo, job.Options);
             })
             ? 1
             : 0;
}

}  // namespace

int Lvl2_PrintPages(TTblPageJob& job, const TLvl2PageData& data) {
  return PrintOne<TPrt210TextRec>(job, data, Prt210_Format, Prt210_Draw) +
         PrintOne<TPrt220TextRec>(job, data, Prt220_Format, Prt220_Draw) +
         PrintOne<TPrt230TextRec>(job, data, Prt230_Format, Prt230_Draw);
}

int Lvl3_PrintPages(TTblPageJob& job, const TLvl3PageData& data) {
  return PrintOne<TPrt310TextRec>(job, data, Prt310_Format, Prt310_Draw) +
         PrintOne<TPrt320TextRec>(job, data, Prt320_Format, Prt320_Draw) +
         PrintOne<TPrt330TextRec>(job, data, Prt330_Format, Prt330_Draw);
}

int Lvl4_PrintPages(TTblPageJob& job, const TLvl4PageData& data) {
  int pages = PrintOne<TPrt410TextRec>(job, data, Prt410_Format, Prt410_Draw) +
              PrintOne<TPrt420TextRec>(job, data, Prt420_Format, Prt420_Draw);
  // One format step for both halves of the rebar pages, each drawn when it has something.
  auto bars = std::make_unique<TPrt430TextRec>();
  // The draw lambda below reads this record by reference, so it has to be filled before the halves
  // are drawn and left alone until both are done.
  Prt430_Format(data, *bars);
  pages += TblPrintBarRowsHalves(job, *bars, [&](platform::gfx::TCanvas& canvas, int width, int height, int mode,
                                                 int pageNo) {
    Prt430_Draw(canvas, width, height, mode, *bars, pageNo, job.Options);
  });
  return pages;
}

}  // namespace vorn
