#include "platform/gfx/printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>

#include "platform/clock/clock.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/gfx/qt_canvas.h"

namespace vorn::platform::gfx {

const char* const kPdfPrinterName = "PDF";

namespace {

constexpr int kPdfDpi = 600;

std::function<void(const std::string&)>& PdfWrittenHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::string NextPdfPath() {
  std::string folder = platform::fs::JoinPath(platform::fs::DataFolder(), "print");
  platform::fs::ForceDirectories(folder);
  clock::DateTime t = clock::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  for (int n = 1;; ++n) {
    std::string path = platform::fs::JoinPath(folder, std::string(stamp) + "-" + std::to_string(n) + ".pdf");
    if (!platform::fs::FileExists(path)) return path;
  }
}

}  // namespace

struct TPrinter::Impl {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  qt::QtCanvas canvas{kPdfDpi};
  bool pdf = true;
  std::string systemName;
  TPrinterOrientation orientation = poPortrait;
  bool printing = false;
  bool aborted = false;
  int page = 0;
  std::string outputFile;
  std::string lastPdf;

  void Make() {
    qt::EnsureApplication();
    if (pdf) {
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setResolution(kPdfDpi);
    } else {
      printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(qt::ToQString(systemName)),
                                           QPrinter::HighResolution);
    }
    // The PDF page has no margins; a real printer draws from its printable area, as on Windows.
    printer->setFullPage(pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    canvas.SetPixelsPerInchOfDevice(printer->resolution());
  }
};

TPrinter::TPrinter() : impl_(std::make_unique<Impl>()) {
  std::string name = DefaultSystemPrinter();
  if (!name.empty()) {
    impl_->pdf = false;
    impl_->systemName = name;
  }
  impl_->Make();
}

TPrinter::~TPrinter() {
  if (impl_->printing) Abort();
}

TPrinterOrientation TPrinter::Orientation() const { return impl_->orientation; }

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (impl_->printing) throw EPrinter("印刷中は用紙の向きを変更できません。");
  impl_->orientation = orientation;
  impl_->printer->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

int TPrinter::PageWidth() const { return impl_->printer->width(); }
int TPrinter::PageHeight() const { return impl_->printer->height(); }
int TPrinter::PixelsPerInch() const { return impl_->printer->resolution(); }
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
  impl_->systemName.clear();
  impl_->Make();
}

bool TPrinter::UseSystemPrinter(const std::string& name) {
  if (impl_->printing) throw EPrinter("印刷中はプリンタを変更できません。");
  if (name == kPdfPrinterName) {
    UsePdf();
    return true;
  }
  qt::EnsureApplication();
  if (QPrinterInfo::printerInfo(qt::ToQString(name)).isNull()) return false;
  impl_->pdf = false;
  impl_->systemName = name;
  impl_->Make();
  return true;
}

void TPrinter::BeginDoc() {
  if (impl_->printing) throw EPrinter("印刷中です。");
  QPrinter& p = *impl_->printer;
  p.setDocName(qt::ToQString(Title));
  if (impl_->pdf) {
    impl_->outputFile = NextPdfPath();
    p.setOutputFileName(QString::fromStdString(platform::fs::OsPath(impl_->outputFile)));
  }
  if (!impl_->painter.begin(&p)) {
    throw EPrinter("印刷を開始できません。" +
                   (impl_->pdf ? std::string("\r") + impl_->outputFile : std::string()));
  }
  TCanvas& c = impl_->canvas;
  c.Pen = TPen();
  c.Brush = TBrush();
  c.Font = TFont();
  c.Font.PixelsPerInch = p.resolution();
  c.Font.SetSize(10);
  c.SetMapMode(MM_TEXT);
  c.SetWindowOrg(0, 0);
  c.SetViewportOrg(0, 0);
  c.MoveTo(0, 0);
  impl_->canvas.AttachPainter(&impl_->painter);
  impl_->printing = true;
  impl_->aborted = false;
  impl_->page = 1;
}

void TPrinter::NewPage() {
  if (!impl_->printing) throw EPrinter("印刷中ではありません。");
  impl_->printer->newPage();
  impl_->page++;
}

void TPrinter::EndDoc() {
  if (!impl_->printing) throw EPrinter("印刷中ではありません。");
  impl_->painter.end();
  impl_->canvas.Detach();
  impl_->printing = false;
  if (impl_->pdf) {
    impl_->lastPdf = impl_->outputFile;
    if (PdfWrittenHandler()) PdfWrittenHandler()(impl_->outputFile);
  }
}

void TPrinter::Abort() {
  if (!impl_->printing) return;
  impl_->printer->abort();
  if (impl_->painter.isActive()) impl_->painter.end();
  impl_->canvas.Detach();
  impl_->printing = false;
  impl_->aborted = true;
  if (impl_->pdf) platform::fs::DeleteFile(impl_->outputFile);
}

std::vector<std::string> TPrinter::SystemPrinters() {
  qt::EnsureApplication();
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(qt::FromQString(n));
  return names;
}

std::string TPrinter::DefaultSystemPrinter() {
  qt::EnsureApplication();
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? std::string() : qt::FromQString(info.printerName());
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

void SetPdfWrittenHandler(std::function<void(const std::string& path)> handler) {
  PdfWrittenHandler() = std::move(handler);
}

}  // namespace vorn::platform::gfx
