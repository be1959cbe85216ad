#pragma once
// The printer a print run opens its jobs on: begin a document with its title
// and orientation (landscape unless asked), draw on its device, end it, or
// abort it and discard what was drawn. The program's printer, or in tests a printer that keeps every
// document as a recording device.

#include <memory>
#include <string>
#include <vector>

#include "results/pages/report_device.h"

namespace vorn {

class TReportPrinter {
 public:
  virtual ~TReportPrinter() = default;
  // One document until EndDoc or Abort; `title` names the job.
  virtual void BeginDoc(const std::string& title,
                        platform::gfx::TPrinterOrientation orientation = platform::gfx::poLandscape) = 0;
  // Whether the printer is busy with a document already.
  virtual bool Printing() const = 0;
  virtual TReportDevice& Device() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  // Before a print that offers no print dialog: a printer that stands on
  // the PDF printer for want of its default queue looks for it again.
  virtual void SeekDefault() = 0;
};

// The program's printer (platform::gfx::Printer()).
class TProgramReportPrinter : public TReportPrinter {
 public:
  void BeginDoc(const std::string& title,
                platform::gfx::TPrinterOrientation orientation = platform::gfx::poLandscape) override;
  bool Printing() const override;
  TReportDevice& Device() override;
  void EndDoc() override;
  void Abort() override;
  void SeekDefault() override;

 private:
  std::unique_ptr<TPrinterReportDevice> device_;
};

// Every document a recording page of the given size, its sides swapped for
// the other orientation (the size given is the landscape one when it is
// wider than high); an aborted one is kept and marked. Busy stands for a
// document of another program on the printer.
class TRecordingReportPrinter : public TReportPrinter {
 public:
  TRecordingReportPrinter(int width, int height) : width_(width), height_(height) {}
  void BeginDoc(const std::string& title,
                platform::gfx::TPrinterOrientation orientation = platform::gfx::poLandscape) override {
    const bool landscape = orientation == platform::gfx::poLandscape;
    const bool swap = landscape != (width_ >= height_);
    Documents.push_back({std::make_unique<TRecordingReportDevice>(swap ? height_ : width_, swap ? width_ : height_),
                         false, false, title, orientation});
  }
  bool Printing() const override { return Busy; }
  bool Busy = false;
  TReportDevice& Device() override { return *Documents.back().Device; }
  void EndDoc() override { Documents.back().Ended = true; }
  void Abort() override { Documents.back().Aborted = true; }
  void SeekDefault() override {}

  struct TDocument {
    std::unique_ptr<TRecordingReportDevice> Device;
    bool Ended;
    bool Aborted;
    std::string Title;
    platform::gfx::TPrinterOrientation Orientation = platform::gfx::poLandscape;
  };
  std::vector<TDocument> Documents;

 private:
  int width_, height_;
};

// The printer the result window prints on: the program's printer unless a
// test installed another (null restores the program's).
TReportPrinter& ResultReportPrinter();
void SetResultReportPrinter(TReportPrinter* printer);

// A report job's title: the project's name, "・" and what the job holds.
std::string ReportJobTitle(const std::string& what);

}  // namespace vorn
