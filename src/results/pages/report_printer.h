#pragma once
// The printer a print run opens its jobs on: begin a landscape document with
// its title, draw on its device, end it, or abort it and discard what was
// drawn. The program's printer, or in tests a printer that keeps every
// document as a recording device.

#include <memory>
#include <string>
#include <vector>

#include "results/pages/report_device.h"

namespace vorn {

class TReportPrinter {
 public:
  virtual ~TReportPrinter() = default;
  // Landscape, one document until EndDoc or Abort; `title` names the job.
  virtual void BeginDoc(const std::string& title) = 0;
  virtual TReportDevice& Device() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
};

// The program's printer (platform::gfx::Printer()).
class TProgramReportPrinter : public TReportPrinter {
 public:
  void BeginDoc(const std::string& title) override;
  TReportDevice& Device() override;
  void EndDoc() override;
  void Abort() override;

 private:
  std::unique_ptr<TPrinterReportDevice> device_;
};

// Every document a recording page of the given size; an aborted one is kept
// and marked.
class TRecordingReportPrinter : public TReportPrinter {
 public:
  TRecordingReportPrinter(int width, int height) : width_(width), height_(height) {}
  void BeginDoc(const std::string& title) override {
    Documents.push_back({std::make_unique<TRecordingReportDevice>(width_, height_), false, false, title});
  }
  TReportDevice& Device() override { return *Documents.back().Device; }
  void EndDoc() override { Documents.back().Ended = true; }
  void Abort() override { Documents.back().Aborted = true; }

  struct TDocument {
    std::unique_ptr<TRecordingReportDevice> Device;
    bool Ended;
    bool Aborted;
    std::string Title;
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
