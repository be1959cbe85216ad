#pragma once
// The printer: one job per BeginDoc/EndDoc, pages in device pixels.
//
// The program-wide printer is the system's default printer when CUPS has one;
// otherwise, and whenever the user picks it in the print dialog, the PDF
// printer (600 dots per inch, A4) writes each job to
// <data folder>/print/<yyyymmdd-hhmmss>-<n>.pdf and reports the file through
// the handler the GUI installs.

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

// The name under which the print dialog offers the PDF printer.
extern const char* const kPdfPrinterName;

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  std::string Title;  // the job's title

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
  void Abort();  // ends the job and discards it
  TCanvas& Canvas();

  bool IsPdf() const;
  std::string PrinterName() const;  // kPdfPrinterName for the PDF printer
  void UsePdf();
  bool UseSystemPrinter(const std::string& name);
  // The file the last PDF job was written to; empty before the first.
  std::string LastPdfFile() const;

  static std::vector<std::string> SystemPrinters();
  static std::string DefaultSystemPrinter();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The program-wide printer.
TPrinter& Printer();

// Called with the path of every PDF job written; the GUI tells the user.
void SetPdfWrittenHandler(std::function<void(const std::string& path)> handler);

}  // namespace vorn::platform::gfx
