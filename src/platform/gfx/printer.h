#pragma once
// The printer: one job per BeginDoc/EndDoc, pages in device pixels.
//
// Two kinds of printer stand behind it:
// - a system printer, one of the desktop's CUPS queues. The program-wide
//   printer starts on the queue CUPS names its default. Pages are laid out at
//   1,200 dots per inch on the printable area of A4 that the queue reports
//   (no side nearer the edge than the usual 12 points, so a queue that
//   offers A4 only without borders gets no frame on the sheet's edge),
//   drawn into a PDF file under <data folder>/print/ and, at EndDoc, handed to
//   the queue through libcups with the job's Title. The file is removed only
//   once the scheduler confirmed the whole document. When the queue rejects
//   jobs or is stopped, or no scheduler answers, the file is kept and the
//   print-failed handler is told the printer's name, the reason and the file;
//   when the queue took the job but the scheduler did not confirm its
//   document, the file is kept and the job-unconfirmed handler is told (the
//   job may still print, or may be lost). No request to the scheduler waits
//   much longer than cups::kServerPatienceMs for it, and while one waits the
//   print-server wait handler runs every few tens of milliseconds; once the
//   scheduler did not answer, later calls say so at once until the user acts
//   again (ForgetPrintServerSilence). Within a print command
//   (TPdfNoticeScope) these handlers are told once, when it ends, of every
//   job it kept;
// - the PDF printer (named kPdfPrinterName, a name no CUPS queue can take):
//   600 dots per inch on the printable area of a usual A4 printer (12 points
//   in from every edge, cups::UsualA4Margins); each job is written to
//   <data folder>/print/<yyyymmdd-hhmmss>-<n>.pdf and the PDF-written handler
//   is told the file. It is the printer when CUPS has no queue.
// A printer starts on the queue CUPS names its default. While that queue was
// not found (the scheduler has none, or could not be reached or did not
// answer), the printer stands on the PDF printer and looks for it again at
// each print that offers no print dialog (SeekDefault), until it is found or
// the user chooses a printer (the PDF file of a print dialog that offered no
// queue is no choice). A job the PDF printer wrote because the
// scheduler could not be reached is told as kept for that reason (the
// print-failed handler: the default printer, the cause and the file), not
// as a plain PDF file.
// A job's PDF (on either printer) is a new file: <n> is the first number
// whose file could be made, never one that is there, so two programs
// printing on one data folder never share a file.
// A job whose PDF cannot be made (a read-only print folder) does not start:
// BeginDoc throws EPrinter naming the folder, that nothing was sent and the
// cause. A job's PDF that could not be written whole (a full disk, a
// read-only drive) is neither sent nor kept: EndDoc removes it and throws
// EPrinter naming the folder and the cause. Within a print command in which
// a queue took a job already, neither says that nothing was sent: the
// command's message tells what was (TPdfNoticeScope).
// Abort ends a job on either printer: nothing of it is sent and its file is
// removed. A job that drew nothing has no page to print: EndDoc then sends
// and keeps nothing (no blank sheet) and the nothing-printed handler is told
// (once for a TPdfNoticeScope in which no job had a page).
//
// Drawing does not depend on the resolution: positions come from PageWidth
// and PageHeight, font sizes are in points, and a pen of width w is as thick
// as w pixels at 600 dots per inch (kReferencePixelsPerInch) on every printer.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx {

enum TPrinterOrientation { poPortrait, poLandscape };

// A printer operation that cannot be done (a job already running, a file that
// cannot be written); what() is CP932 text for the error box.
class EPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The PDF printer's name: it holds a blank, which CUPS refuses in a queue name.
extern const char* const kPdfPrinterName;

// The resolution pen widths (and the plan's scale calibration) are given in.
inline constexpr int kReferencePixelsPerInch = 600;

class TPrinter {
 public:
  // Starts on the queue CUPS names its default, else on the PDF printer
  // (StartOnDefault).
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  std::string Title;  // the job's title (CP932); set before BeginDoc

  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation orientation);  // not while printing
  int PageWidth() const;   // device pixels
  int PageHeight() const;  // device pixels
  int PixelsPerInch() const;
  int PageNumber() const;
  bool Printing() const;
  bool Aborted() const;

  void BeginDoc();
  void NewPage();
  void EndDoc();
  void Abort();  // ends the job and discards it: nothing is sent
  TCanvas& Canvas();

  bool IsPdf() const;
  // kPdfPrinterName for the PDF printer, else the queue's name.
  std::string PrinterName() const;
  // Chooses the PDF printer.
  void UsePdf();
  // The PDF printer where no queue could be chosen (a print dialog without
  // one): it is no choice, and the printer seeks its default queue.
  void UsePdfForWantOfAQueue();
  // Chooses the CUPS queue of that name (kPdfPrinterName: the PDF printer);
  // false, and the printer unchanged, when there is no such queue. When the
  // scheduler did not answer or refused the list, `failure` (if given) gets
  // why (CP932); it is left empty when the queue is simply not there.
  bool UseSystemPrinter(const std::string& name, std::string* failure = nullptr);
  // The file the last job left: the PDF printer's output, or the PDF of a
  // system printer's job that could not be sent. Empty when it left none.
  std::string LastPdfFile() const;

  // Moves to the queue CUPS names its default, as a printer starts (one
  // question to the scheduler). When there is none, or the scheduler could
  // not be reached, it stands on the PDF printer and seeks the queue.
  void StartOnDefault();
  // Whether the printer stands on the PDF printer for want of the default
  // queue (no printer was chosen since).
  bool SeeksDefault() const;
  // Before a print that offers no print dialog: a printer that seeks the
  // default queue looks it up again (StartOnDefault); otherwise, and while
  // a job or a print command runs (it prints on one printer), nothing.
  void SeekDefault();

  // The CUPS queues, and the one CUPS names its default (empty: none).
  static std::vector<std::string> SystemPrinters();
  static std::string DefaultSystemPrinter();
  // Both from one question to the scheduler, and why there is no list: no
  // scheduler could be reached, it did not answer or it refused (CP932;
  // empty when it answered).
  struct TSystemPrinters {
    std::vector<std::string> Names;
    std::string Default;
    std::string Failure;
  };
  static TSystemPrinters ListSystemPrinters();

 private:
  friend TPrinter& Printer();
  // On the PDF printer, without asking the scheduler.
  struct TOnPdf {};
  explicit TPrinter(TOnPdf);
  void Choose(const std::string& name, const std::string& cupsName);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The program-wide printer.
TPrinter& Printer();
// The program-wide printer for a print that offers no print dialog: it seeks
// its default queue first (SeekDefault).
TPrinter& PrinterForPrint();

// Called with the path of every PDF job written; the GUI tells the user.
void SetPdfWrittenHandler(std::function<void(const std::string& path)> handler);
// Tells the PDF-written handler of `path` (TPdfNoticeScope gathers such notices).
void TellPdfWritten(const std::string& path);
// Called with kNothingPrintedMessage (CP932) when jobs ended with nothing
// drawn and so printed nothing; the GUI shows it.
extern const char* const kNothingPrintedMessage;
void SetNothingPrintedHandler(std::function<void(const std::string& message)> handler);
// Tells the nothing-printed handler.
void TellNothingPrinted();
// Called when a system printer did not take a job: a message (CP932) naming
// the printer, the reason and the PDF file kept; the GUI shows it.
void SetPrintFailedHandler(std::function<void(const std::string& message)> handler);
// A job a system printer's queue took (its id named by the scheduler) but
// whose whole document the scheduler did not confirm: it may still print, or
// may be lost; its PDF is kept. The user decides whether to cancel it.
struct TJobCancelOutcome {
  bool Failed = false;  // the job could not be cancelled and may still print
  std::string Message;  // CP932, for the user
};
struct TUnconfirmedJob {
  // CP932: the printer, the job, why it is unconfirmed, what may become of
  // it, the PDF kept, and whether to cancel it.
  std::string Question;
  // Asks the scheduler to cancel the job (the user asked for it: a scheduler
  // silent a moment ago is asked again); what came of it.
  std::function<TJobCancelOutcome()> Cancel;
};
// Called for such a job; the GUI asks the question. Without a handler the
// print-failed handler is told the same without the question.
void SetJobUnconfirmedHandler(std::function<void(const TUnconfirmedJob& job)> handler);

// The steps of a call that waits for the print scheduler.
enum class TServerWait {
  Begins,  // it has to wait
  Turn,    // it still waits (again and again, a few tens of milliseconds apart)
  Ends,    // it has ended
};
// Told each step while a call waits for the print scheduler; the GUI repaints
// its windows and runs its timers in the turns. Empty: the call just waits.
void SetPrintServerWaitHandler(std::function<void(TServerWait step)> handler);
// The user acted: a scheduler that did not answer before is asked again at
// the next call, unless a print command runs (TPdfNoticeScope): what the
// user does within it starts no new action.
void ForgetPrintServerSilence();

}  // namespace vorn::platform::gfx
