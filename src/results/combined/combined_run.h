#pragma once
// The combined print run behind "印刷実行" as a plain function of the grid
// rows and a printer: the projects read, checked and added
// (ReadAllPrintProjects), then the summary page, the page by member kind and
// the rebar and pressure-weld pages, each a job of its own. The dialog calls
// it with the program's printer; other callers (and tests) with any.

#include <vector>

#include "results/combined/combined_projects.h"
#include "results/pages/report_printer.h"

namespace vorn {

// Prints Total1, Total2 and Total3 of the data read.
void PrintAllPrintPages(TReportPrinter& printer, TAllPrintData& data);

// The whole run over grid rows 1..20 (rows[0] is row 1). False, with nothing
// printed, when the reading refused (the message was given). A printer error
// aborts the job in hand and is passed on.
bool RunAllPrint(const std::vector<TAllPrintRow>& rows, TReportPrinter& printer, TAllPrintMessages& messages);

}  // namespace vorn
