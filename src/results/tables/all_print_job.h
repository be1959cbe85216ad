#pragma once
// The combined table print: one landscape job "Vorn 総集計表" from the
// combined tables the merge filled, with the project list (always), then the
// grand totals, the member kinds and the two halves of the rebar and weld
// pages, each when it has something to show; pages numbered from 1 with the
// date line on every one.
//
// The combined tables are opened for the job and closed after it; when they
// cannot be opened (the message has told so) no job begins. Whatever fails
// once the job has begun, the document is ended, so the pages drawn so far
// print, and the tables are closed before the error goes on.

#include <vector>

#include "results/combined/combined_projects.h"
#include "results/pages/report_printer.h"
#include "results/tables/merge_tables.h"
#include "results/tables/table_page.h"

namespace vorn {

inline constexpr const char* kAllPrintJobTitle = "Vorn 総集計表";

// `options` give the left offset of the pages (PrtLeftOffset) and the clock;
// the date line prints on every page whatever they say of it. False when the
// tables could not be opened.
bool Lvl_All_Print(TMergeTables& m, const std::vector<TAllPrintRow>& gridRows, TReportPrinter& printer,
                   const TTblPageOptions& options);

}  // namespace vorn
