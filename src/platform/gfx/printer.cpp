#include "platform/gfx/printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/clock/clock.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "platform/gfx/cups_queues.h"
#include "platform/gfx/cups_server.h"
#include "platform/gfx/kept_job_notice.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/gfx/pdf_file.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/qt_canvas.h"

namespace vorn::platform::gfx {

const char* const kPdfPrinterName = "ＰＤＦ ファイル";
const char* const kNothingPrintedMessage = "印刷するページがありません。";

namespace {

constexpr int kPdfDpi = kReferencePixelsPerInch;
// System printers keep the resolution the program has always driven them at.
constexpr int kSystemDpi = 1200;

std::function<void(const std::string&)>& PdfWrittenHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::function<void(const std::string&)>& NothingPrintedHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::string PrintFolder() { return fs::JoinPath(fs::DataFolder(), "print"); }

// Makes a job's file in the folder under the first free name of this second,
// <yyyymmdd-hhmmss>-<n>.pdf. Whether a name is free only its making tells:
// another job, of this program or of another on the same data folder, may
// take it between a look and the making, and the two would write one file.
// `path` gets the name. Nothing, with `error` (errno) saying why, when no
// file could be made.
std::unique_ptr<TPdfFile> CreateJobFile(const std::string& folder, std::string& path, int& error) {
  if (!fs::ForceDirectories(folder)) {
    // Why the folder cannot be made (a read-only drive, no right to it).
    error = ::mkdir(fs::OsPath(folder).c_str(), 0777) == 0 ? 0 : errno;
    if (error != 0 && error != EEXIST) return nullptr;
  }
  clock::DateTime t = clock::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  for (int n = 1;; ++n) {
    path = fs::JoinPath(folder, std::string(stamp) + "-" + std::to_string(n) + ".pdf");
    auto file = std::make_unique<TPdfFile>(fs::OsPath(path));
    error = file->Error();
    if (error == 0) return file;
    if (error != EEXIST) return nullptr;
  }
}

// "プリンタ「X」には何も送っていません。" for a job on a queue (`printer`; empty:
// the PDF printer). Not within a print command whose queue took a job
// already: the command's message says what it sent.
std::string NothingSent(const std::string& printer) {
  return printer.empty() || QueueTookAJob() ? std::string()
                                            : "\rプリンタ「" + printer + "」には何も送っていません。";
}

// A job's PDF that could not be written whole: where, and the system's cause.
std::string PdfNotWrittenMessage(const std::string& folder, int error, const std::string& printer) {
  return fs::WithWriteFailureCause(
      "印刷内容を次のフォルダーのＰＤＦファイルに書き込めませんでした。\r" + folder + NothingSent(printer), error);
}

// A job that could not start because its PDF could not be made: the folder
// (the file never was), and the system's cause.
std::string PdfNotMadeMessage(const std::string& folder, int error, const std::string& printer) {
  return fs::WithWriteFailureCause(
      "印刷を開始できません。\r印刷内容を書き込むＰＤＦファイルを次のフォルダーに作れませんでした。\r" + folder +
          NothingSent(printer),
      error);
}

}  // namespace

struct TPrinter::Impl {
  // Each job is written by a PDF writer of its own. Not Qt's printer: making
  // one asks the desktop's print scheduler for its default queue through
  // libcups without a time limit, which a scheduler that does not answer
  // turns into a frozen program.
  std::unique_ptr<TPdfFile> file;
  std::unique_ptr<QPdfWriter> writer;
  QPageLayout layout;
  int dpi = kPdfDpi;
  QPainter painter;
  qt::QtCanvas canvas{kPdfDpi};
  bool pdf = true;
  // On the PDF printer for want of the default queue, and why it could not
  // be reached (CP932; empty: the scheduler answered and has none).
  bool seekingDefault = false;
  std::string unreached;
  std::string systemName;  // CP932, as shown
  std::string cupsName;    // as the scheduler knows it
  cups::TMargins margins;
  TPrinterOrientation orientation = poPortrait;
  bool printing = false;
  bool aborted = false;
  int page = 0;
  std::string outputFile;
  std::string lastPdf;

  // Every job is drawn into a PDF file: the PDF printer's own output, or the
  // document a system printer is handed at the end.
  void Make() {
    qt::EnsureApplication();
    dpi = pdf ? kPdfDpi : kSystemDpi;
    if (pdf) margins = cups::UsualA4Margins();
    Orient();
    canvas.SetPixelsPerInchOfDevice(dpi);
    canvas.SetPenScale(static_cast<double>(dpi) / kReferencePixelsPerInch);
  }

  // Turns the sheet and its printable area: a landscape page lies on the
  // upright sheet turned a quarter counter-clockwise, so its left margin is
  // the sheet's bottom one, its top the sheet's left, and so on.
  // Page coordinates start at the top left of the printable area (the
  // layout's standard mode), as on Windows; the PDF printer has the area of a
  // usual A4 printer.
  void Orient() {
    const bool landscape = orientation == poLandscape;
    const QMarginsF upright(margins.Left, margins.Top, margins.Right, margins.Bottom);
    const QMarginsF turned(margins.Bottom, margins.Left, margins.Top, margins.Right);
    layout = QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                         landscape ? turned : upright, QPageLayout::Millimeter);
  }

  // Ends the job's drawing and closes its file; the first error (errno)
  // that left the file not whole, 0 when it is.
  int Close() {
    const bool ended = !painter.isActive() || painter.end();
    canvas.Detach();
    writer.reset();
    int error = file ? file->Finish() : 0;
    if (error == 0 && !ended) error = EIO;
    file.reset();
    printing = false;
    return error;
  }

  // Ends the open job and removes its file: nothing of it goes out.
  void Discard() {
    Close();
    platform::fs::DeleteFile(outputFile);
  }

  // Hands the finished file of a system printer's job of `pages` pages to its
  // queue; the file stays, and the user is told, unless the scheduler
  // confirmed the whole document. The wait for the scheduler runs the GUI's
  // timers, which may start the next job on this printer: the job's names
  // are taken before.
  void Send(const std::string& title, int pages) {
    const std::string file = outputFile, shown = systemName;
    const cups::TSubmitResult r = cups::SubmitPdf(cupsName, platform::fs::OsPath(file), title);
    if (r.JobId > 0) NoteJobTaken(shown, pages, r.Confirmed);
    if (r.Confirmed) {
      platform::fs::DeleteFile(file);
      return;
    }
    lastPdf = file;
    TellKeptJob({shown, file, r});
  }
};

TPrinter::TPrinter() : TPrinter(TOnPdf{}) { StartOnDefault(); }

TPrinter::TPrinter(TOnPdf) : impl_(std::make_unique<Impl>()) { impl_->Make(); }

void TPrinter::StartOnDefault() {
  const cups::TQueueList all = cups::Queues();
  for (const cups::TQueue& q : all.Queues) {
    if (!q.IsDefault) continue;
    Choose(q.Name, q.CupsName);
    return;
  }
  UsePdfForWantOfAQueue();
  impl_->unreached = all.Failure;
}

void TPrinter::UsePdfForWantOfAQueue() {
  UsePdf();
  impl_->seekingDefault = true;
}

bool TPrinter::SeeksDefault() const { return impl_->seekingDefault; }

void TPrinter::SeekDefault() {
  if (impl_->seekingDefault && !impl_->printing && !InPrintCommand()) StartOnDefault();
}

void TPrinter::Choose(const std::string& name, const std::string& cupsName) {
  if (impl_->printing) throw EPrinter("印刷中はプリンタを変更できません。");
  impl_->pdf = false;
  impl_->seekingDefault = false;
  impl_->unreached.clear();
  impl_->systemName = name;
  impl_->cupsName = cupsName;
  impl_->margins = cups::A4Margins(cupsName);
  impl_->Make();
}

TPrinter::~TPrinter() {
  if (impl_->printing) Abort();
}

TPrinterOrientation TPrinter::Orientation() const { return impl_->orientation; }

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (impl_->printing) throw EPrinter("印刷中は用紙の向きを変更できません。");
  impl_->orientation = orientation;
  impl_->Orient();
}

// As the PDF writer measures its page: the layout's printable area in pixels.
int TPrinter::PageWidth() const { return impl_->layout.paintRectPixels(impl_->dpi).width(); }
int TPrinter::PageHeight() const { return impl_->layout.paintRectPixels(impl_->dpi).height(); }
int TPrinter::PixelsPerInch() const { return impl_->dpi; }
int TPrinter::PageNumber() const { return impl_->page; }
bool TPrinter::Printing() const { return impl_->printing; }
bool TPrinter::Aborted() const { return impl_->aborted; }
TCanvas& TPrinter::Canvas() { return impl_->canvas; }
bool TPrinter::IsPdf() const { return impl_->pdf; }
std::string TPrinter::PrinterName() const { return impl_->pdf ? kPdfPrinterName : impl_->systemName; }
std::string TPrinter::LastPdfFile() const { return impl_->lastPdf; }

void TPrinter::UsePdf() {
  if (impl_->printing) throw EPrinter("印刷中はプリンタを変更できません。");
  impl_->pdf = true;
  impl_->seekingDefault = false;
  impl_->unreached.clear();
  impl_->systemName.clear();
  impl_->cupsName.clear();
  impl_->Make();
}

bool TPrinter::UseSystemPrinter(const std::string& name, std::string* failure) {
  if (impl_->printing) throw EPrinter("印刷中はプリンタを変更できません。");
  if (name == kPdfPrinterName) {
    UsePdf();
    return true;
  }
  const cups::TQueueList all = cups::Queues();
  if (failure) *failure = all.Failure;
  for (const cups::TQueue& q : all.Queues) {
    if (q.Name != name) continue;
    Choose(q.Name, q.CupsName);
    return true;
  }
  return false;
}

void TPrinter::BeginDoc() {
  if (impl_->printing) throw EPrinter("印刷中です。");
  const std::string folder = PrintFolder(), queue = impl_->pdf ? "" : impl_->systemName;
  int error = 0;
  impl_->file = CreateJobFile(folder, impl_->outputFile, error);
  if (!impl_->file) throw EPrinter(PdfNotMadeMessage(folder, error, queue));
  impl_->writer = std::make_unique<QPdfWriter>(impl_->file.get());
  QPdfWriter& p = *impl_->writer;
  p.setTitle(qt::ToQString(Title));
  p.setResolution(impl_->dpi);
  p.setPageLayout(impl_->layout);
  if (!impl_->painter.begin(&p)) {
    impl_->writer.reset();
    impl_->file.reset();
    platform::fs::DeleteFile(impl_->outputFile);
    throw EPrinter("印刷を開始できません。\r" + PdfNotWrittenMessage(folder, 0, queue));
  }
  TCanvas& c = impl_->canvas;
  c.Pen = TPen();
  c.Brush = TBrush();
  c.Font = TFont();
  c.Font.PixelsPerInch = impl_->dpi;
  c.Font.SetSize(10);
  c.SetMapMode(MM_TEXT);
  c.SetWindowOrg(0, 0);
  c.SetViewportOrg(0, 0);
  c.MoveTo(0, 0);
  impl_->canvas.AttachPainter(&impl_->painter);
  impl_->printing = true;
  impl_->aborted = false;
  impl_->page = 1;
  impl_->lastPdf.clear();
}

void TPrinter::NewPage() {
  if (!impl_->printing) throw EPrinter("印刷中ではありません。");
  impl_->writer->newPage();
  impl_->page++;
}

void TPrinter::EndDoc() {
  if (!impl_->printing) throw EPrinter("印刷中ではありません。");
  // Qt's PDF engine writes a blank sheet for a job that drew nothing; such a
  // job has no page, so nothing is written or sent.
  if (!impl_->canvas.PainterUsed()) {
    impl_->Discard();
    NoteJobEnded(0);
    return;
  }
  // A file not whole is neither sent nor kept: a printer would print it cut
  // short, and a file named as kept would not open.
  if (const int error = impl_->Close()) {
    platform::fs::DeleteFile(impl_->outputFile);
    throw EPrinter(PdfNotWrittenMessage(PrintFolder(), error, impl_->pdf ? "" : impl_->systemName));
  }
  // Its pages are printed, or kept as the file, from here on.
  NoteJobEnded(impl_->page);
  if (!impl_->pdf) {
    impl_->Send(Title, impl_->page);
    return;
  }
  impl_->lastPdf = impl_->outputFile;
  if (!impl_->unreached.empty()) {
    // Written for want of the default queue: kept, with why it was not reached.
    TellKeptJob({std::string(), impl_->outputFile, {0, false, false, impl_->unreached}});
    return;
  }
  if (!GatherPdfNotice(impl_->outputFile)) TellPdfWritten(impl_->outputFile);
}

void TPrinter::Abort() {
  if (!impl_->printing) return;
  impl_->Discard();
  impl_->aborted = true;
}

std::vector<std::string> TPrinter::SystemPrinters() { return ListSystemPrinters().Names; }

std::string TPrinter::DefaultSystemPrinter() { return ListSystemPrinters().Default; }

TPrinter::TSystemPrinters TPrinter::ListSystemPrinters() {
  const cups::TQueueList all = cups::Queues();
  TSystemPrinters list;
  list.Failure = all.Failure;
  for (const cups::TQueue& q : all.Queues) {
    list.Names.push_back(q.Name);
    if (q.IsDefault) list.Default = q.Name;
  }
  return list;
}

namespace {
bool programPrinterStarted = false;
}

TPrinter& Printer() {
  // Built on the PDF printer first and moved to the default queue after: the
  // wait for the scheduler runs the GUI's timers and repaints, and one that
  // reaches the printer then finds it built.
  static TPrinter printer{TPrinter::TOnPdf{}};
  if (!programPrinterStarted) {
    programPrinterStarted = true;
    printer.StartOnDefault();
  }
  return printer;
}

TPrinter& PrinterForPrint() {
  // A printer that starts now has just looked.
  const bool started = programPrinterStarted;
  TPrinter& printer = Printer();
  if (started) printer.SeekDefault();
  return printer;
}

void TellPdfWritten(const std::string& path) {
  if (PdfWrittenHandler()) PdfWrittenHandler()(path);
}

void SetPdfWrittenHandler(std::function<void(const std::string& path)> handler) {
  PdfWrittenHandler() = std::move(handler);
}

void TellNothingPrinted() {
  if (NothingPrintedHandler()) NothingPrintedHandler()(kNothingPrintedMessage);
}

void SetNothingPrintedHandler(std::function<void(const std::string& message)> handler) {
  NothingPrintedHandler() = std::move(handler);
}

void SetPrintServerWaitHandler(std::function<void(TServerWait step)> handler) {
  cups::SetServerWaitHandler(std::move(handler));
}

void ForgetPrintServerSilence() {
  // A press within a print command (a box's OK, a click on its cancel
  // button) is no new action: the command waits one bound in all.
  if (!InPrintCommand()) cups::ForgetSchedulerSilence();
}

}  // namespace vorn::platform::gfx
