#pragma once
// The device the report pages draw on: a canvas, the page size in device
// pixels and a new-page call. The program's printer (inside a print run that
// its caller opened) or, in tests, a recording page of a given size.
//
// The plan printing has its own page interface for whole print jobs; the
// report pages never open or close a job (the print run of the result window
// does), they only draw sheets and turn pages.

#include <memory>

#include "platform/gfx/canvas.h"
#include "platform/gfx/printer.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {

class TReportDevice {
 public:
  virtual ~TReportDevice() = default;
  virtual platform::gfx::TCanvas& Canvas() = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual void NewPage() = 0;
};

// The program's printer; the caller has called BeginDoc.
class TPrinterReportDevice : public TReportDevice {
 public:
  explicit TPrinterReportDevice(platform::gfx::TPrinter& printer) : printer_(printer) {}
  platform::gfx::TCanvas& Canvas() override { return printer_.Canvas(); }
  int PageWidth() const override { return printer_.PageWidth(); }
  int PageHeight() const override { return printer_.PageHeight(); }
  void NewPage() override { printer_.NewPage(); }

 private:
  platform::gfx::TPrinter& printer_;
};

// A page of a given size that keeps nothing drawn on it (its canvas forgets
// each sheet at the page break): a run drawn on it only counts its sheets.
class TBlankReportDevice : public TReportDevice {
 public:
  TBlankReportDevice(int width, int height)
      : canvas_(platform::gfx::kReferencePixelsPerInch), width_(width), height_(height) {}
  platform::gfx::TCanvas& Canvas() override { return canvas_; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  void NewPage() override { canvas_.Clear(); }

 private:
  platform::gfx::TRecordingCanvas canvas_;
  int width_;
  int height_;
};

// A page of a given size that records every drawing call; NewPage is
// recorded as a call named "NewPage" and counted.
class TRecordingReportDevice : public TReportDevice {
 public:
  TRecordingReportDevice(int width, int height, int pixelsPerInch = 600)
      : canvas_(pixelsPerInch), width_(width), height_(height) {}
  platform::gfx::TRecordingCanvas& Recording() { return canvas_; }
  platform::gfx::TCanvas& Canvas() override { return canvas_; }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  void NewPage() override {
    ++Pages;
    platform::gfx::TCanvasCall call;
    call.Name = "NewPage";
    canvas_.Calls.push_back(call);
  }
  int Pages = 0;  // new pages called
  // Sheets that carry a drawing: the page breaks, and the sheet after the
  // last one when something was drawn on it.
  int Sheets() const {
    bool drawn = false;
    for (auto c = canvas_.Calls.rbegin(); c != canvas_.Calls.rend() && c->Name != "NewPage"; ++c)
      drawn = drawn || (c->Name != "TextExtent" && c->Name != "GetPixel");
    return Pages + (drawn ? 1 : 0);
  }

 private:
  platform::gfx::TRecordingCanvas canvas_;
  int width_;
  int height_;
};

}  // namespace vorn
