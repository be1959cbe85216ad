/*
 * Prints each level as a print job of its own. The level functions give their table, loader and
 * page printer to RunJob, which opens the tables, sets index and range from PlanOf and then loads
 * and prints record by record. The loop ends on the loader's EndFlag, an unticked box or a
 * cancelled run. Once opening has begun, both tables are closed on success and on error alike.
 */
#include "results/tables/table_print_run.h"

#include <memory>

#include "results/tables/level1_page.h"
#include "results/tables/level_loaders.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/table_page_job.h"
#include "results/tables/table_page_sets.h"

namespace vorn {

namespace gfx = platform::gfx;
namespace db = platform::db;

namespace {

constexpr int kPenMode = 1;

// A run without this callback counts as running, and one without LevelTicked has every level
// ticked.
bool Running(const TTblPrintRun& run) { return !run.Running || run.Running(); }
bool Ticked(const TTblPrintRun& run, int level) { return !run.LevelTicked || run.LevelTicked(level); }

// What differs between the levels' jobs.
struct TJobPlan {
  int Level;
  gfx::TPrinterOrientation Orientation;
  const char* Index;
  // The first and last key of the rows the job reads, in the field order of Index.
  db::TKeyValues Start, End;
};

// Level 3 by kind, for example, takes kIndex2 and the keys from 3, 0, 0, 0, 0 to 3, 9999, 9999,
// 9999, 9999. Level 4 uses the two indexes the other way round and fixes its second key to
// kAllCode.
TJobPlan PlanOf(int level, int order) {
  const bool byFloor = order == kTblOrderByFloor;
  if (level == 1) return {1, gfx::poPortrait, byFloor ? kIndex1 : kIndex2, {0, 0, 0, 0, 0}, {9999, 9999, 9999, 9999, 9999}};
  // Levels 2 to 4 are the 集計ﾚﾍﾞﾙ of their rows. The level-4 pages list floors
  // in the order by floor: Index2 takes the floor totals.
  if (level == 4)
    return {level, gfx::poLandscape, byFloor ? kIndex2 : kIndex1, {level, kAllCode, 0, 0, 0},
            {level, kAllCode, 9999, 9999, 9999}};
  return {level, gfx::poLandscape, byFloor ? kIndex1 : kIndex2, {level, 0, 0, 0, 0}, {level, 9999, 9999, 9999, 9999}};
}

// One job: `load` fills the record, `print` prints its pages.
template <class Data, class Load, class Print>
void RunJob(TTblPrintRun& run, int level, db::TTable& levelTable, Load load, Print print) {
  if (!Running(run)) return;
  const TJobPlan plan = PlanOf(level, run.Order);
  db::TTable& names = run.Tables.tbl_Name;
  // begun says that there is a document to abort. finished is set before EndDoc or Abort, so an
  // error from either of them does not lead to a second Abort below.
  bool begun = false, finished = false;
  try {
    names.Open();
    levelTable.Open();
    run.Printer.BeginDoc(TblJobTitle(level, run.Order), plan.Orientation);
    begun = true;
    // The range is read against the current index, so the index has to be set first.
    levelTable.SetIndexName(plan.Index);
    levelTable.SetRange(plan.Start, plan.End);
    // One job object serves all records, which lets the page numbers run on from record to record.
    TTblPageJob job{run.Printer.Device(), run.Options, [&run] { return Running(run); }};
    // The messages are processed while a page spools: a click there cancels.
    job.PageDone = run.ProcessMessages;
    TLevelSource source{run.Tables, run.Grid, run.Options.ProjectName};
    auto data = std::make_unique<Data>();
    // Unticking the box ends the loop but not the run, so the pages printed so far still go out
    // through EndDoc; only a cancelled run is aborted.
    for (bool first = true; Ticked(run, level); first = false) {
      if (!Running(run)) break;
      load(source, first, *data);
      print(job, *data);
      // Tested after printing, so the record that carries the flag still reaches the print step,
      // which decides what to do with it.
      if (data->EndFlag == 1) break;
    }
    finished = true;
    if (Running(run)) run.Printer.EndDoc();
    else run.Printer.Abort();
  } catch (...) {
    // A job that failed leaves nothing behind: its document is discarded.
    if (begun && !finished) run.Printer.Abort();
    levelTable.Close();
    names.Close();
    throw;
  }
  levelTable.Close();
  names.Close();
}

}  // namespace

std::string TblJobTitle(int level, int order) {
  const bool byFloor = order == kTblOrderByFloor;
  switch (level) {
    case 1: return "Vorn 計算式詳細";
    case 2: return "Vorn 部位別階別集計表";
    case 3: return byFloor ? "Vorn 部位別集計表" : "Vorn 階別集計表";
    default: return byFloor ? "Vorn 部位別総集計表" : "Vorn 階別総集計表";
  }
}

void Lvl1_Print(TTblPrintRun& run) {
  RunJob<TLvl1PageData>(run, 1, run.Tables.tbl_Lvl1, Lvl1_PageData, [&run](TTblPageJob& job, const TLvl1PageData& data) {
    // The level-1 page's own empty flag is its EndFlag.
    auto page = std::make_unique<TLvl1PageData>();
    // The format step writes into a second record and leaves the loader's one unchanged.
    Prt110_Format(data, *page);
    if (page->EndFlag != 0 || !Ticked(run, 1) || !TblJobRunning(job)) return;
    TblDrawPage(job, [&](gfx::TCanvas& canvas, int width, int height, int pageNo) {
      Prt110_Draw(canvas, width, height, kPenMode, *page, pageNo, job.Options);
    });
  });
}

// Levels 2 to 4 share tbl_Lvl2; the first key of the range picks the level's rows.
void Lvl2_Print(TTblPrintRun& run) {
  RunJob<TLvl2PageData>(run, 2, run.Tables.tbl_Lvl2, Lvl2_PageData,
                        [](TTblPageJob& job, const TLvl2PageData& data) { Lvl2_PrintPages(job, data); });
}

void Lvl3_Print(TTblPrintRun& run) {
  RunJob<TLvl3PageData>(run, 3, run.Tables.tbl_Lvl2, Lvl3_PageData,
                        [](TTblPageJob& job, const TLvl3PageData& data) { Lvl3_PrintPages(job, data); });
}

void Lvl4_Print(TTblPrintRun& run) {
  RunJob<TLvl4PageData>(run, 4, run.Tables.tbl_Lvl2, Lvl4_PageData,
                        [&run](TTblPageJob& job, const TLvl4PageData& data) {
                          // A record that only reports the end prints no pages.
                          if (data.EndFlag == 0 && Ticked(run, 4)) Lvl4_PrintPages(job, data);
                        });
}

void Prt_PrintLevels(TTblPrintRun& run) {
  // Each box is asked just before its job, so a change made while an earlier level prints still
  // counts.
  if (Ticked(run, 1)) Lvl1_Print(run);
  if (Ticked(run, 2)) Lvl2_Print(run);
  if (Ticked(run, 3)) Lvl3_Print(run);
  if (Ticked(run, 4)) Lvl4_Print(run);
}

}  // namespace vorn
