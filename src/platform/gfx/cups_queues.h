#pragma once
// The desktop's print queues through libcups: which queues there are, which
// one is the default, the printable area of A4 on a queue, and handing a
// finished PDF to a queue with a title. Each call is one talk with the
// scheduler (cups_server.h): found anew, bounded in time, the windows alive
// while it waits. Names and reasons are CP932 text; only printer.cpp and the
// tests use this header.

#include <string>
#include <vector>

namespace vorn::platform::gfx::cups {

struct TQueue {
  std::string Name;      // CP932, as shown to the user
  std::string CupsName;  // as the scheduler knows it (UTF-8)
  bool IsDefault = false;
};

// The queues of the scheduler; none, with the Failure (CP932), when no
// scheduler could be reached (a desktop without CUPS still prints to PDF
// files), or when it did not answer or refused the list.
struct TQueueList {
  std::vector<TQueue> Queues;
  std::string Failure;
};
TQueueList Queues();

// Unprintable margins of A4 on the queue, in millimetres, with the sheet
// upright (portrait).
struct TMargins {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// The margins of a usual office A4 printer: 12 points (1/6 inch) each side.
// The PDF printer has them, so a page reads the same in the file and on paper.
TMargins UsualA4Margins();
// The queue's margins, each at least the usual one (a queue that offers A4
// only without borders reports none); UsualA4Margins when it names none or
// the scheduler does not tell.
TMargins A4Margins(const std::string& cupsName);

// The outcome of handing a file to a queue:
// - Confirmed: the queue took the job (JobId) and the scheduler confirmed its
//   whole document;
// - a JobId above 0, not Confirmed: the queue took the job, but the scheduler
//   did not confirm its document (it stopped answering, or the talk broke
//   off): the job may still print, or may be lost. Reason (CP932) says what
//   happened after it took the job;
// - JobId 0: the queue has no job of it; Reason (CP932) says why. With
//   UnnamedJob, the scheduler did not answer the request for a job (it fell
//   silent, or the talk broke off): it may have made one all the same, which
//   holds no document and will not print; Reason also says where it can be
//   found (the user's last job on the queue).
struct TSubmitResult {
  int JobId = 0;
  bool Confirmed = false;
  bool UnnamedJob = false;
  std::string Reason;
};

// Sends the PDF file (a path in the operating system's encoding) to the queue
// as one job with the title. A queue that rejects jobs or is stopped, and a
// scheduler that cannot be reached, does not answer or refuses the job, get
// no job and a reason instead: the queue's state reasons and the scheduler's
// status in Japanese, and the printer's own state message when it set one.
TSubmitResult SubmitPdf(const std::string& cupsName, const std::string& osPath, const std::string& title);

// The outcome of asking the scheduler to cancel a job.
struct TCancelResult {
  enum TState {
    Cancelled,      // it is cancelled now
    Printed,        // it had printed already
    Ended,          // it had been cancelled or aborted already
    NotCancelled,   // the scheduler did not cancel it; Reason (CP932) says why
  } State = NotCancelled;
  std::string Reason;
};
TCancelResult CancelJob(int jobId);

}  // namespace vorn::platform::gfx::cups
