/*
 * Reading comes first and printing second: the pages start only once all rows were read and added,
 * so a refused project leaves nothing half printed.
 */
#include "results/combined/combined_run.h"

#include "results/combined/combined_pages.h"

namespace vorn {

void PrintAllPrintPages(TReportPrinter& printer, TAllPrintData& data) {
  Total1(printer, data);
  Total2(printer, data);
  Total3(printer, data);
}

bool RunAllPrint(const std::vector<TAllPrintRow>& rows, TReportPrinter& printer, TAllPrintMessages& messages) {
  std::unique_ptr<TAllPrintData> data = ReadAllPrintProjects(rows, messages);
  if (!data) return false;
  PrintAllPrintPages(printer, *data);
  return true;
}

}  // namespace vorn
