#pragma once
// The page that framing-plan printing draws on: a print job with a canvas and
// a page size in device pixels (the program's printer, or a recording page in
// tests), the layout units in which page positions are given (the page is
// taken as 6774 x 4720 units in landscape), and text fitted into a cell.

#include <cstdint>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/printer.h"

namespace vorn {

class TPlanPrintDevice {
 public:
  virtual ~TPlanPrintDevice() = default;
  virtual void BeginDoc() = 0;
  virtual void EndDoc() = 0;
  // Ends a job that failed half way and discards it.
  virtual void Abort() = 0;
  virtual platform::gfx::TCanvas& Canvas() = 0;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual bool Landscape() const = 0;
  // Turns the page to landscape before a run; a fixed page stays as it is.
  virtual void SetLandscape() {}
  // The device's resolution (the calibration's A-B length is kept at 600).
  virtual int PixelsPerInch() const { return platform::gfx::kReferencePixelsPerInch; }
};

// The program's printer as a print page.
class TPrinterPlanDevice : public TPlanPrintDevice {
 public:
  explicit TPrinterPlanDevice(platform::gfx::TPrinter& printer, std::string title = "伏図")
      : printer_(printer), title_(std::move(title)) {}
  void BeginDoc() override {
    printer_.Title = title_;
    printer_.BeginDoc();
  }
  void EndDoc() override { printer_.EndDoc(); }
  void Abort() override { printer_.Abort(); }
  platform::gfx::TCanvas& Canvas() override { return printer_.Canvas(); }
  int PageWidth() const override { return printer_.PageWidth(); }
  int PageHeight() const override { return printer_.PageHeight(); }
  bool Landscape() const override { return printer_.Orientation() == platform::gfx::poLandscape; }
  void SetLandscape() override { printer_.SetOrientation(platform::gfx::poLandscape); }
  int PixelsPerInch() const override { return printer_.PixelsPerInch(); }

 private:
  platform::gfx::TPrinter& printer_;
  std::string title_;
};

// Axis of a layout length.
inline constexpr int kAlongWidth = 1;
inline constexpr int kAlongHeight = 2;

// n layout units as device pixels along the page width (axis 1: n x width div
// 6774) or height (axis 2: n x height div 4720); in portrait the two divisors
// are exchanged.
std::int32_t PlanPrintUnits(const TPlanPrintDevice& page, std::int32_t n, int axis);

// Writes `text` as one line into the cell (left, top)-(right, bottom), 5
// pixels in from the sides, after fitting the canvas font's size to the room
// (right - left - 10) x (bottom - top - 10): shrunk until it fits and one
// point more, or grown while it fits and then two points back. fill 1 fills
// the cell in grey first. alignment = 10 x horizontal (1 left, 2 centre,
// 3 right) + vertical (1 top, 2 middle, 3 bottom). An empty text only fills.
void PrintCellText(platform::gfx::TCanvas& c, int left, int top, const std::string& text, int fill,
                   int alignment, int bottom, int right);

}  // namespace vorn
