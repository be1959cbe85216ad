/*
 * Runs report jobs on the platform's printer and decides which printer the result window gets.
 * BeginDoc prepares the job and its device, pages are drawn through Device, and EndDoc or Abort
 * closes the job.
 */
#include "results/pages/report_printer.h"

#include "app/program_tables.h"
#include "platform/gfx/printer.h"

namespace vorn {

namespace gfx = platform::gfx;

void TProgramReportPrinter::BeginDoc(const std::string& title, gfx::TPrinterOrientation orientation) {
  gfx::TPrinter& p = gfx::Printer();
  // Orientation and title are set before the document opens, so that they apply to this job.
  p.SetOrientation(orientation);
  // Every job names itself, so none carries the title of the job before it.
  p.Title = title;
  p.BeginDoc();
  device_ = std::make_unique<TPrinterReportDevice>(p);
}

bool TProgramReportPrinter::Printing() const { return gfx::Printer().Printing(); }

TReportDevice& TProgramReportPrinter::Device() {
  if (!device_) device_ = std::make_unique<TPrinterReportDevice>(gfx::Printer());
  return *device_;
}

void TProgramReportPrinter::EndDoc() { gfx::Printer().EndDoc(); }

void TProgramReportPrinter::Abort() {
  // Without an open document there is nothing to discard.
  if (gfx::Printer().Printing()) gfx::Printer().Abort();
}

void TProgramReportPrinter::SeekDefault() { gfx::PrinterForPrint(); }

namespace {
TReportPrinter* installed = nullptr;
}

TReportPrinter& ResultReportPrinter() {
  static TProgramReportPrinter program;
  return installed ? *installed : program;
}

// Only the pointer is kept, so the caller's printer must outlive its installation.
void SetResultReportPrinter(TReportPrinter* printer) { installed = printer; }

std::string ReportJobTitle(const std::string& what) {
  const std::string project = Bukken.Build.str();
  return project.empty() ? what : project + "・" + what;
}

}  // namespace vorn
