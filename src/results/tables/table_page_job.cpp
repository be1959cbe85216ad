#include "results/tables/table_page_job.h"

namespace vorn {

namespace {
constexpr int kPrinterEdge = 10;  // device units kept off the page's width and height
}  // namespace

bool TblJobRunning(const TTblPageJob& job) { return !job.Running || job.Running(); }

void TblDrawPage(TTblPageJob& job, const TTblDrawStep& draw) {
  if (job.PageCount > 0) job.Device.NewPage();
  ++job.PageCount;
  draw(job.Device.Canvas(), job.Device.PageWidth() - kPrinterEdge, job.Device.PageHeight() - kPrinterEdge,
       job.PageCount);
  if (job.PageDone) job.PageDone();
}

}  // namespace vorn
