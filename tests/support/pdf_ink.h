#pragma once
// Where a PDF page carries ink: the page rendered in grey by pdftoppm and
// the box of its dark pixels, in points from the sheet's top left corner.
// The print tests check with it that a report keeps its frame and texts on
// the printable area of the sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "support/run_command.h"

namespace vorn::test {

struct TPdfInk {
  bool Any = false;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // the dark pixels' box
  double Width = 0, Height = 0;                     // the sheet
};

// Page `page` of the PDF (an operating-system path) rendered in grey at
// `dpi`: one byte a pixel (0 black, 255 white), row by row. pdftoppm writes it
// to <base>.pgm, which is read and removed; no pixels when the page could not
// be rendered or read.
struct TGreyPage {
  int Width = 0, Height = 0;
  std::string Pixels;
  bool Empty() const { return Pixels.empty(); }
  unsigned char At(int x, int y) const {
    return static_cast<unsigned char>(Pixels[static_cast<std::size_t>(y) * Width + x]);
  }
};

inline TGreyPage RenderGreyPage(const std::string& pdf, const std::string& base, int page, int dpi) {
  TGreyPage grey;
  RunCommand("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
             " -singlefile -gray '" + pdf + "' '" + base + "' 2>/dev/null");
  std::ifstream f(base + ".pgm", std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  f >> magic >> w >> h >> max;
  f.get();
  if (magic == "P5" && w > 0 && h > 0 && max == 255) {
    std::string pixels(static_cast<std::size_t>(w) * h, '\0');
    f.read(&pixels[0], static_cast<std::streamsize>(pixels.size()));
    if (f.gcount() == static_cast<std::streamsize>(pixels.size())) {
      grey.Width = w;
      grey.Height = h;
      grey.Pixels = std::move(pixels);
    }
  }
  f.close();
  std::remove((base + ".pgm").c_str());
  return grey;
}

// Page `page` of the PDF (an operating-system path) at `dpi`; a pixel is
// dark below half grey.
inline TPdfInk PdfPageInk(const std::string& pdf, int page = 1, int dpi = 150) {
  TPdfInk ink;
  const TGreyPage grey = RenderGreyPage(pdf, pdf + "-ink", page, dpi);
  if (grey.Empty()) {
    ADD_FAILURE() << "no page image of " << pdf;
    return ink;
  }
  const int w = grey.Width, h = grey.Height;
  const double pt = 72.0 / dpi;
  ink.Width = w * pt;
  ink.Height = h * pt;
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (grey.At(x, y) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return ink;
  ink.Any = true;
  ink.Left = left * pt;
  ink.Top = top * pt;
  ink.Right = (right + 1) * pt;
  ink.Bottom = (bottom + 1) * pt;
  return ink;
}

// The page's ink lies on the printable area of a usual A4 printer: `margin`
// points in from every edge, less one point for half a pen drawn on the
// area's edge and the rendering's pixel.
inline void ExpectInkOnPrintableArea(const std::string& pdf, int page = 1, double margin = 12) {
  const TPdfInk ink = PdfPageInk(pdf, page);
  ASSERT_TRUE(ink.Any) << "an empty page: " << pdf;
  const double least = margin - 1;
  EXPECT_GE(ink.Left, least) << "left edge of " << pdf;
  EXPECT_GE(ink.Top, least) << "top edge of " << pdf;
  EXPECT_GE(ink.Width - ink.Right, least) << "right edge of " << pdf;
  EXPECT_GE(ink.Height - ink.Bottom, least) << "bottom edge of " << pdf;
}

// Keeps page `page` of the PDF as <name>.png at 100 dpi in the folder
// $VORN_SCREENSHOT_DIR, when that is set, for a person to look at.
inline void KeepPagePng(const std::string& pdf, const std::string& name, int page = 1) {
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  RunCommand("pdftoppm -png -r 100 -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
             pdf + "' '" + std::string(dir) + "/" + name + "'");
}

}  // namespace vorn::test
