#pragma once
// A print page for the plan print tests: an A4 landscape page at 600 dpi
// (7016 x 4961 pixels) whose canvas records every call, and the jobs begun,
// ended and aborted on it.

#include "plan/model/plan_print_page.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {

class RecordingPrintPage : public TPlanPrintDevice {
 public:
  platform::gfx::TRecordingCanvas canvas{600};
  int width = 7016;
  int height = 4961;
  bool landscape = true;
  int dpi = 600;
  int begun = 0, ended = 0, aborted = 0;

  void BeginDoc() override {
    ++begun;
    canvas.Clear();
    canvas.Font = platform::gfx::TFont();
    canvas.Font.PixelsPerInch = 600;
    canvas.Font.SetSize(10);
  }
  void EndDoc() override { ++ended; }
  void Abort() override { ++aborted; }
  platform::gfx::TCanvas& Canvas() override { return canvas; }
  int PageWidth() const override { return width; }
  int PageHeight() const override { return height; }
  bool Landscape() const override { return landscape; }
  int PixelsPerInch() const override { return dpi; }
};

}  // namespace vorn::test
