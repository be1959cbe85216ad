/*
 * Runs a print job: it turns the dialog's choice into floors and kinds, draws the chosen sections
 * in a fixed order and ends with a contents sheet. PrintRunSections does the drawing both for the
 * real job and for the dry run in StartPageFits, so both count the same sheets. The page counters
 * and Lvl4KaiMode are shared globals, so each must be set before the pages that read it.
 */
#include "results/print_run.h"

#include <algorithm>

#include "app/program_tables.h"
#include "results/lists/honsu_lists.h"
#include "results/lists/slit_lists.h"
#include "results/lists/tategu_length_list.h"
#include "results/pages/level1_memo_pages.h"
#include "results/pages/level2_item_pages.h"
#include "results/pages/level3_item_pages.h"
#include "results/pages/level4_item_pages.h"
#include "results/pages/level4_summary_page.h"
#include "results/pages/page_frame.h"
#include "results/pages/rebar_pages.h"
#include "results/pages/report_options.h"
#include "results/pattern2/floor_totals_page.h"
#include "results/pattern2/level1_detail_pages.h"
#include "results/pattern2/level2_pages.h"
#include "results/pattern2/total_tables.h"
#include "results/totals/level_total_all.h"
#include "results/totals/prepare_level4_totals.h"

namespace vorn {

TRunRange RunRange(const TRunRangeChoice& choice) {
  TRunRange r;
  if (choice.All) {
    r.Kind = 0;
    r.FirstFloor = 1;
    r.LastFloor = FloorCount;
  } else {
    r.Kind = choice.KindIndex;
    // The chosen indices count down from the top floor: with 5 floors, FromIndex 4 and ToIndex 0
    // give floors 1 to 5.
    r.FirstFloor = FloorCount - choice.FromIndex;
    r.LastFloor = FloorCount - choice.ToIndex;
  }
  // Kind 0 stands for all eleven member kinds.
  if (r.Kind == 0)
    for (std::int32_t k = 1; k <= 11; ++k) r.Kinds.push_back(k);
  else
    r.Kinds.push_back(r.Kind);
  return r;
}

namespace {

// One section of the run: its contents entry first, whether or not it prints.
class TSections {
 public:
  TSections(TReportDevice& device, const TRunRange& range) : device_(device), range_(range) {}
  TReportDevice& device() { return device_; }
  // The entry names the page that comes next, so a section that prints nothing shares its number
  // with the following one. Widening to 64 bits keeps the + 1 from overflowing.
  void Begin(const char* title) { entries_.push_back({title, std::to_string(std::int64_t{MemoPageCount} + 1)}); }
  template <class F>
  void EachFloor(F f) {
    // The range is clamped to the existing floors; if the first lies above the last, nothing is
    // drawn.
    for (std::int32_t floor = std::max(range_.FirstFloor, 1); floor <= std::min(range_.LastFloor, FloorCount); ++floor)
      f(floor);
  }
  template <class F>
  void EachFloorAndKind(F f) {
    EachFloor([&](std::int32_t floor) {
      for (std::int32_t kind : range_.Kinds) f(floor, kind);
    });
  }
  std::vector<TContentsEntry> Entries() const { return entries_; }

 private:
  TReportDevice& device_;
  // Held by reference, so the range must outlive this object; PrintRunSections keeps both as
  // locals.
  const TRunRange& range_;
  std::vector<TContentsEntry> entries_;
};

bool Item(int i) { return ReportOptions.Contents[i]; }

void Pattern1(TSections& s, const TPrintRun& run, const TRunRange& range) {
  TReportDevice& d = s.device();
  // The totals are built once, before any section draws from them.
  Lvl_TotalAll();
  // The by-kind and the by-floor summary differ only in their title, the
  // mode the pages read and the item page.
  for (int byFloor = 0; byFloor < 2; ++byFloor) {
    if (!(byFloor ? run.Level4ByFloor : run.Level4)) continue;
    s.Begin(byFloor ? "階別総集計" : "部位別総集計");
    // Set before the pages are drawn, since the summary and rebar calls are the same for both
    // passes and take no mode argument.
    Lvl4KaiMode = static_cast<std::uint8_t>(byFloor);
    if (Item(0)) Lvl4Sum_Print(d);
    if (Item(1) || Item(2) || Item(3)) (byFloor ? Lvl4Kai_Print : Lvl4Bui_Print)(d);
    if (Item(4) || Item(5)) Lvl4ReBar_Print(d);
  }
  if (run.Level3) {
    s.Begin("階別集計");
    s.EachFloor([&](std::int32_t f) {
      if (Item(1) || Item(2) || Item(3)) Lvl3KaiConKata_Print(d, f);
      if (Item(4) || Item(5)) Lvl3KaiReBar_Print(d, f);
    });
  }
  if (run.Level3Bui) {
    s.Begin("部位集計");
    // The kind is the outer step here: each call gets the whole floor range, unlike the level-2
    // pages, which go floor by floor.
    for (std::int32_t kind : range.Kinds) {
      if (Item(1) || Item(2) || Item(3)) Lvl3BuiConKata_Print(d, kind, range.FirstFloor, range.LastFloor);
      if (Item(4) || Item(5)) Lvl3BuiReBar_Print(d, kind, range.FirstFloor, range.LastFloor);
    }
  }
  if (run.Level2) {
    s.Begin("部位別階別集計");
    s.EachFloorAndKind([&](std::int32_t f, std::int32_t k) {
      if (Item(1) || Item(2)) Lvl2ConKata_Print(d, f, k);
      if (Item(4) || Item(5)) Lvl2ReBar_Print(d, f, k);
      if (Item(3) && !ReportOptions.NoEarth) Lvl2Earth_Print(d, f, k);
    });
  }
  if (run.Level1) {
    s.Begin("部位別階別詳細");
    s.EachFloorAndKind([&](std::int32_t f, std::int32_t k) { Lvl1Memo_Print(d, f, k); });
  }
}

void Pattern2(TSections& s, const TPrintRun& run) {
  TReportDevice& d = s.device();
  // Puts the totals in the report order that the summary table requires, so it must come before
  // the loop.
  PrepareLevel4Totals();
  for (int byFloor = 0; byFloor < 2; ++byFloor) {
    if (!(byFloor ? run.Level4ByFloor : run.Level4)) continue;
    s.Begin(byFloor ? "階別総集計" : "部位別総集計");
    Lvl4KaiMode = static_cast<std::uint8_t>(byFloor);
    if (Item(0)) PrintSummaryTable(d);
    if (Item(1) || Item(2)) PrintConcreteFormworkTable(d);
    if (Item(4) || Item(5)) PrintRebarWeldTable(d);
  }
  if (run.Level3) {
    s.Begin("階別集計");
    // Called whatever Contents says; the level-4 and level-2 tables are chosen here by item.
    s.EachFloor([&](std::int32_t f) { PrintFloorTotals(d, f); });
  }
  if (run.Level2) {
    s.Begin("部位別階別集計");
    s.EachFloorAndKind([&](std::int32_t f, std::int32_t k) {
      if (Item(1) || Item(2)) PrintLevel2ConcreteFormwork(d, f, k);
      if (Item(4) || Item(5)) PrintLevel2RebarWeld(d, f, k);
    });
  }
  if (run.Level1) {
    s.Begin("部位別階別詳細");
    s.EachFloorAndKind([&](std::int32_t f, std::int32_t k) { PrintLevel1Detail(d, f, k); });
  }
}

// These lists follow the sections of either pattern. The slit and opening lengths take the floor
// range; the dowel and bar-count lists are called without one.
void Lists(TSections& s, const TPrintRun& run, const TRunRange& range) {
  TReportDevice& d = s.device();
  if (run.SlitLength) {
    s.Begin("スリット長差筋本数集計");
    SlitLength_Print(d, range.FirstFloor, range.LastFloor);
    SlitDowel_Print(d);
  }
  if (run.TateguLength) {
    s.Begin("壁開口部周囲長集計");
    TateguLength_Print(d, range.FirstFloor, range.LastFloor);
  }
  if (run.Honsu) {
    s.Begin("本数集計（N0～N9）");
    HonsuShukei_Out(1, &d);
  }
}

// One document: begun, drawn, ended; aborted and rethrown on an error.
template <class Draw>
void Document(TReportPrinter& printer, const std::string& title, Draw draw) {
  // Outside the try, so a document that fails to begin is not aborted; after a drawing error
  // EndDoc is not reached.
  printer.BeginDoc(title);
  try {
    draw(printer.Device());
  } catch (...) {
    printer.Abort();
    throw;
  }
  printer.EndDoc();
}

}  // namespace

std::vector<TContentsEntry> PrintRunSections(TReportDevice& device, const TPrintRun& run) {
  const TRunRange range = RunRange(run.Range);
  // The slit and opening lists take all floors with 全部 and the chosen ones with 一部.
  TSections s(device, range);
  if (run.Pattern == 2)
    Pattern2(s, run);
  else
    Pattern1(s, run, range);
  Lists(s, run, range);
  return s.Entries();
}

// Finds the largest start page by drawing the whole run on a blank device and counting its sheets.
// With a start page of 1 or less, or another pattern, nothing is drawn and the limit stays
// kLastPageNumber.
bool StartPageFits(const TPrintRun& run, std::int32_t& largest) {
  largest = kLastPageNumber;
  if (run.StartPage <= 1 || (run.Pattern != 2 && run.Pattern != 100)) return true;
  // The sheets a run numbers follow from its rows, not from the page's size:
  // any page counts them (this one is A4 landscape at 600 dots per inch).
  TBlankReportDevice blank(6817, 4758);
  Lvl1PagePending = 0;
  MemoPageCount = 0;
  PrintRunSections(blank, run);
  const std::int32_t sheets = MemoPageCount;
  // Cleared again so that the trial leaves no pending page or count to the real run.
  Lvl1PagePending = 0;
  MemoPageCount = 0;
  // The last sheet may carry kLastPageNumber at most: 3 sheets must start at least 2 below it. One
  // sheet or none leaves the limit as it is.
  if (sheets > 1) largest = kLastPageNumber - (sheets - 1);
  return run.StartPage <= largest;
}

void PrintRunJobs(TReportPrinter& printer, const TPrintRun& run) {
  Lvl1PagePending = 0;
  if (run.ConditionsSheet)
    Document(printer, ReportJobTitle("計算条件"), [&](TReportDevice& d) { PrintConditionsSheet(d, run.MiscNames); });
  MemoPageNumberOn = run.PageNumbers ? 1 : 0;
  if (run.PageNumbers) MemoPageStartNo = run.StartPage;
  // Reset after the conditions sheet, a document of its own, so that the numbering of the tables
  // starts afresh.
  MemoPageCount = 0;
  if (run.Pattern != 2 && run.Pattern != 100) return;
  Document(printer, ReportJobTitle("集計表"), [&](TReportDevice& d) {
    const std::int32_t before = MemoPageCount;
    const std::vector<TContentsEntry> entries = PrintRunSections(d, run);
    // The contents sheet comes last because its page numbers are known only once the sections are
    // drawn; it is left out if the count did not rise.
    if (MemoPageCount > before) PrintContentsSheet(d, entries);
  });
}

}  // namespace vorn
