#pragma once
// Looking into what a report routine drew on a recording device, and printing
// a routine on the PDF printer to read its text back and render its page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "support/pdf_ink.h"
#include "support/run_command.h"
#include "platform/text/cp932.h"
#include "results/pages/report_device.h"

namespace vorn::test {

using platform::gfx::TCanvasCall;

// The A4 landscape page at 600 dpi.
inline TRecordingReportDevice A4Landscape() { return TRecordingReportDevice(7016, 4961); }

// The TextOut calls, optionally of one sheet (0-based; sheets end at NewPage).
inline std::vector<TCanvasCall> Texts(TRecordingReportDevice& d, int sheet = -1) {
  std::vector<TCanvasCall> out;
  int current = 0;
  for (const TCanvasCall& c : d.Recording().Calls) {
    if (c.Name == "NewPage") ++current;
    if (c.Name == "TextOut" && (sheet < 0 || sheet == current)) out.push_back(c);
  }
  return out;
}

// The text drawn at (x, y), "" when none (the first of several).
inline std::string TextAt(TRecordingReportDevice& d, int x, int y, int sheet = -1) {
  for (const TCanvasCall& c : Texts(d, sheet))
    if (c.Args[0] == x && c.Args[1] == y) return c.Text;
  return "";
}

// The first call that drew `text`, or null.
inline const TCanvasCall* FindText(const std::vector<TCanvasCall>& texts, const std::string& text) {
  for (const TCanvasCall& c : texts)
    if (c.Text == text) return &c;
  return nullptr;
}

// Texts drawn on line y.
inline std::vector<TCanvasCall> TextsOnLine(TRecordingReportDevice& d, int y, int sheet = -1) {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : Texts(d, sheet))
    if (c.Args[1] == y) out.push_back(c);
  return out;
}

// Whether a line from (x1, y1) to (x2, y2) was drawn (MoveTo then LineTo).
inline bool HasLine(TRecordingReportDevice& d, int x1, int y1, int x2, int y2) {
  const auto& calls = d.Recording().Calls;
  for (std::size_t i = 1; i < calls.size(); ++i)
    if (calls[i].Name == "LineTo" && calls[i - 1].Name == "MoveTo" && calls[i - 1].Args[0] == x1 &&
        calls[i - 1].Args[1] == y1 && calls[i].Args[0] == x2 && calls[i].Args[1] == y2)
      return true;
  return false;
}

// Runs `draw` in one landscape job on the PDF printer; the PDF's path.
inline std::string PrintToPdf(const std::function<void(TReportDevice&)>& draw) {
  platform::gfx::TPrinter p;
  p.UsePdf();
  p.SetOrientation(platform::gfx::poLandscape);
  p.BeginDoc();
  TPrinterReportDevice device(p);
  draw(device);
  p.EndDoc();
  return p.LastPdfFile();
}

// UTF-8 text of page `page` of a PDF.
inline std::string PdfPageText(const std::string& pdf, int page = 1) {
  return RunCommand("pdftotext -enc UTF-8 -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                    " '" + platform::fs::OsPath(pdf) + "' - 2>/dev/null");
}

// The folder for pictures a person looks at: $VORN_SCREENSHOT_DIR, else /tmp.
inline std::string ScreenshotDir() {
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  return dir && *dir ? dir : "/tmp";
}

// Renders page `page` of a PDF at 100 dpi as ScreenshotDir()/<name>.png; the
// share of dark pixels in the box (fractions of the page width and height),
// above 0 when something was drawn there.
inline double PdfPageInk(const std::string& pdf, const std::string& name, double x0, double y0, double x1,
                         double y1, int page = 1) {
  const std::string base = ScreenshotDir() + "/" + name;
  const std::string file = platform::fs::OsPath(pdf);
  RunCommand("pdftoppm -png -r 100 -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
             file + "' '" + base + "'");
  const TGreyPage grey = RenderGreyPage(file, base, page, 100);
  if (grey.Empty()) return 0;
  const int w = grey.Width, h = grey.Height;
  long ink = 0, all = 0;
  for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
    for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
      ++all;
      if (grey.At(x, y) < 160) ++ink;
    }
  return all ? static_cast<double>(ink) / all : 0;
}

}  // namespace vorn::test
