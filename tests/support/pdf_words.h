#pragma once
// The words pdftotext finds on a page of a PDF, each with its box in points
// from the sheet's top left corner: a printed page read back as text with
// positions.

#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace vorn::test {

struct TPdfWord {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the sheet's top left
  std::string text;                               // UTF-8
  double CentreX() const { return (xMin + xMax) / 2; }
  double CentreY() const { return (yMin + yMax) / 2; }
};

inline double PdfTagAttribute(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(name + "=\"");
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + name.size() + 2);
}

// The words of page `page` of the PDF (an operating-system path), and the
// sheet's size in points.
inline std::vector<TPdfWord> PdfWords(const std::string& pdf, int page, double& sheetWidth, double& sheetHeight) {
  const std::string n = std::to_string(page);
  const std::string html = RunCommand("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
  const std::size_t at = html.find("<page ");
  sheetWidth = at == std::string::npos ? 0 : PdfTagAttribute(html.substr(at, 80), "width");
  sheetHeight = at == std::string::npos ? 0 : PdfTagAttribute(html.substr(at, 80), "height");
  std::vector<TPdfWord> words;
  for (std::size_t w = html.find("<word "); w != std::string::npos; w = html.find("<word ", w + 1)) {
    const std::size_t close = html.find('>', w), end = html.find("</word>", w);
    if (close == std::string::npos || end == std::string::npos) break;
    const std::string tag = html.substr(w, close - w);
    words.push_back({PdfTagAttribute(tag, "xMin"), PdfTagAttribute(tag, "yMin"), PdfTagAttribute(tag, "xMax"),
                     PdfTagAttribute(tag, "yMax"), html.substr(close + 1, end - close - 1)});
  }
  return words;
}

}  // namespace vorn::test
