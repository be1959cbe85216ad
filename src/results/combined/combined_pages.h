#pragma once
// The pages of a combined print, each a print job of its own on the printer:
// Total1 the summary "部位別総集計表＜統合＞" (39 x 36 cells), Total2 the page
// by member kind for concrete, formwork and earthwork (38 x 40), Total3 the
// rebar and pressure-weld pages (25 x 44; none without rebar).

#include "results/combined/combined_projects.h"
#include "results/pages/report_printer.h"

namespace vorn {

void Total1(TReportPrinter& printer, const TAllPrintData& data);
void Total2(TReportPrinter& printer, const TAllPrintData& data);
// Writes the weld total of all items back into the grand sums (Num_Str1)
// before it prints.
void Total3(TReportPrinter& printer, TAllPrintData& data);

}  // namespace vorn
