#pragma once
// The print run of the table print dialog as plain code on the report
// printer: one print job per ticked level, in the order 1, 2, 3, 4. A job
// opens Name.DB and the level's table, sets the index of the chosen order
// and the level's range, begins a document with the level's title and
// orientation, and prints the pages of every record the level's loader
// fills (numbered from 1, a new page after each), while its box stays
// ticked and the run is not cancelled. It ends the document, or aborts it
// when the run was cancelled or an error came up, and closes both tables.
//
// The dialog passes its live state as callbacks, so a click handled while
// the messages are processed (after every page drawn) reaches the job.

#include <functional>
#include <string>

#include "results/pages/report_printer.h"
#include "results/tables/result_tables.h"
#include "results/tables/selection_grid.h"
#include "results/tables/table_page.h"

namespace vorn {

// 出力順序 (rg_Prt_12).
inline constexpr int kTblOrderByFloor = 0;  // 階別
inline constexpr int kTblOrderByKind = 1;   // 部材別

struct TTblPrintRun {
  TReportPrinter& Printer;
  TPrtTables& Tables;
  TPrtSelectionGrid& Grid;
  TTblPageOptions Options;  // PageOffset, 実行日付印刷, the project's name
  int Order = kTblOrderByFloor;
  std::function<bool(int level)> LevelTicked;  // chb_Prt_11..14 as they are now
  std::function<bool()> Running;               // PrintingFlag is 1
  std::function<void()> ProcessMessages;       // after every page drawn; may be empty
};

// The job title of a level in an order.
std::string TblJobTitle(int level, int order);

// One job each; nothing when the run is not running. An error (a table, a
// flag that is no number, the printer) aborts the job, closes the tables
// and is passed on.
void Lvl1_Print(TTblPrintRun& run);
void Lvl2_Print(TTblPrintRun& run);
void Lvl3_Print(TTblPrintRun& run);
void Lvl4_Print(TTblPrintRun& run);

// The jobs of the ticked levels in order; an error ends the run there.
void Prt_PrintLevels(TTblPrintRun& run);

}  // namespace vorn
