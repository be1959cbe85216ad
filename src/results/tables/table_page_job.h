#pragma once
// The two steps of every table page in a print job: the format step fills a
// cleared page text record and says by its empty flag whether the page
// prints; a page that prints takes the job's next page number (from 1 in
// every job) and is drawn on the printer page less 10 device units each way,
// on a sheet of its own: the page break comes before every page but the
// first, so a job ends on its last page and a printer puts out no blank
// sheet after it.

#include <functional>

#include "platform/gfx/canvas.h"
#include "results/pages/report_device.h"
#include "results/tables/table_page.h"

namespace vorn {

struct TTblPageJob {
  TReportDevice& Device;
  const TTblPageOptions& Options;
  // Whether the run still prints (PrintingFlag 1); none: always.
  std::function<bool()> Running;
  int PageCount = 0;  // pages drawn so far in this job
  // Called after every page drawn (the dialog processes its messages there).
  std::function<void()> PageDone = nullptr;
};

bool TblJobRunning(const TTblPageJob& job);

// draw (canvas, view width, view height, page number)
using TTblDrawStep = std::function<void(platform::gfx::TCanvas&, int, int, int)>;

// Starts a new sheet unless it is the job's first page, counts the page,
// draws it and tells PageDone.
void TblDrawPage(TTblPageJob& job, const TTblDrawStep& draw);

// Clears `text`, lets `format` fill it and, when its Empty flag is 0 and the
// job still runs, draws it by `draw` (canvas, width, height, text, page
// number). True when a page was drawn.
template <class Text, class Format, class Draw>
bool TblPrintPage(TTblPageJob& job, Text& text, Format&& format, Draw&& draw) {
  text = Text{};
  format(text);
  if (text.Empty != 0 || !TblJobRunning(job)) return false;
  TblDrawPage(job, [&](platform::gfx::TCanvas& canvas, int width, int height, int pageNo) {
    draw(canvas, width, height, text, pageNo);
  });
  return true;
}

}  // namespace vorn
