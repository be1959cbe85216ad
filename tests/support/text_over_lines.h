#pragma once
// Whether a printed page's texts stay inside their cells: the texts and the
// vertical lines of a recorded page, each text measured with a real canvas's
// font engine (the PDF printer's, so at the fonts the pages are printed in),
// and every text whose ink reaches over a line it starts left of reported.
// The print tests of the member lists, the result pages and the
// specification sheets check their pages with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/text/cp932.h"

namespace vorn::test {

// A recording canvas that measures text with another canvas's font engine.
class MeasuringCanvas : public platform::gfx::TRecordingCanvas {
 public:
  explicit MeasuringCanvas(platform::gfx::TCanvas& real, int pixelsPerInch = 600)
      : TRecordingCanvas(pixelsPerInch), real_(real) {}
  platform::gfx::TSize TextExtent(const std::string& text) override { return Measure(Font, text); }
  platform::gfx::TSize Measure(const platform::gfx::TFont& font, const std::string& text) {
    real_.Font = font;
    return real_.TextExtent(text);
  }

 private:
  platform::gfx::TCanvas& real_;
};

struct TVerticalLine {
  int x, top, bottom, pen;
};

// The vertical lines of a page: lines drawn straight down (MoveTo then LineTo
// at the same x, a polyline's vertical legs) and a rectangle's sides.
inline std::vector<TVerticalLine> VerticalLines(const std::vector<platform::gfx::TCanvasCall>& calls) {
  std::vector<TVerticalLine> lines;
  int mx = 0, my = 0;
  for (const auto& c : calls) {
    if (c.Name == "MoveTo") {
      mx = c.Args[0];
      my = c.Args[1];
    } else if (c.Name == "LineTo") {
      if (c.Args[0] == mx) lines.push_back({mx, std::min(my, c.Args[1]), std::max(my, c.Args[1]), c.Pen.Width});
      mx = c.Args[0];
      my = c.Args[1];
    } else if (c.Name == "Rectangle") {
      lines.push_back({c.Args[0], c.Args[1], c.Args[3], c.Pen.Width});
      lines.push_back({c.Args[2], c.Args[1], c.Args[3], c.Pen.Width});
    }
  }
  return lines;
}

// The texts of one page whose ink (leading blanks left out) reaches over a
// vertical line it starts left of, each as a line of its own; `texts` counts
// the texts looked at. `spans` lets a text that the page's layout stands over
// empty cells pass the lines left of the x it returns.
inline std::vector<std::string> TextsOverLines(const std::vector<platform::gfx::TCanvasCall>& page,
                                               MeasuringCanvas& measure, int& texts,
                                               const std::function<int(const std::string&)>& spans = nullptr) {
  std::vector<std::string> over;
  const std::vector<TVerticalLine> lines = VerticalLines(page);
  for (const auto& c : page) {
    if (c.Name != "TextOut" || c.Text.empty()) continue;
    ++texts;
    const std::size_t blanks = c.Text.find_first_not_of(' ');
    if (blanks == std::string::npos) continue;
    const platform::gfx::TSize size = measure.Measure(c.Font, c.Text);
    const int inkLeft = c.Args[0] + measure.Measure(c.Font, c.Text.substr(0, blanks)).cx;
    const int right = c.Args[0] + size.cx, top = c.Args[1], bottom = c.Args[1] + size.cy;
    const int free = spans ? spans(c.Text) : 0;
    for (const TVerticalLine& l : lines) {
      if (l.x <= inkLeft || l.x < free || l.bottom <= top || l.top >= bottom) continue;
      if (right < l.x - l.pen / 2) continue;
      over.push_back("\"" + platform::text::ToUtf8(c.Text) + "\" at " + std::to_string(c.Args[0]) + "," +
                     std::to_string(c.Args[1]) + " (" + std::to_string(c.Font.Size()) + " pt) reaches over the line at " +
                     std::to_string(l.x) + " to " + std::to_string(right));
      break;
    }
  }
  return over;
}

// The texts of one page drawn on one row (at the same y) whose ink (leading
// blanks left out) meets another's, each pair as a line of its own: a text
// printed over another. (Texts of neighbouring rows may share some height of
// their boxes without any ink meeting, so only one row's texts are compared.)
inline std::vector<std::string> TextsOverTexts(const std::vector<platform::gfx::TCanvasCall>& page,
                                               MeasuringCanvas& measure) {
  struct Ink {
    const platform::gfx::TCanvasCall* call;
    int left, right;
  };
  std::vector<Ink> inks;
  for (const auto& c : page) {
    const std::size_t blanks = c.Name == "TextOut" ? c.Text.find_first_not_of(' ') : std::string::npos;
    if (blanks == std::string::npos) continue;
    inks.push_back({&c, c.Args[0] + measure.Measure(c.Font, c.Text.substr(0, blanks)).cx,
                    c.Args[0] + measure.Measure(c.Font, c.Text).cx});
  }
  const auto named = [](const Ink& i) {
    return "\"" + platform::text::ToUtf8(i.call->Text) + "\" at " + std::to_string(i.call->Args[0]) + "," +
           std::to_string(i.call->Args[1]);
  };
  std::vector<std::string> over;
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const Ink &a = inks[i], &b = inks[j];
      if (a.call->Args[1] == b.call->Args[1] && a.left < b.right && b.left < a.right)
        over.push_back(named(b) + " over " + named(a));
    }
  return over;
}

// No text of any page reaches over a line; the first texts that do are named.
inline void ExpectNoTextCrossesALine(const std::vector<std::vector<platform::gfx::TCanvasCall>>& pages,
                                     MeasuringCanvas& measure, const std::string& what,
                                     const std::function<int(const std::string&)>& spans = nullptr) {
  ASSERT_FALSE(pages.empty()) << what;
  int texts = 0, pagesOver = 0;
  std::vector<std::string> over;
  for (const auto& page : pages) {
    const std::vector<std::string> found = TextsOverLines(page, measure, texts, spans);
    if (!found.empty()) ++pagesOver;
    over.insert(over.end(), found.begin(), found.end());
  }
  EXPECT_GT(texts, 0) << what;
  std::string listed;
  for (std::size_t i = 0; i < over.size() && i < 20; ++i) listed += "\n  " + over[i];
  EXPECT_TRUE(over.empty()) << what << ": " << over.size() << " texts on " << pagesOver << " of " << pages.size()
                            << " pages reach over a line:" << listed;
}

// No text of any page is printed over another; the first pairs that are are named.
inline void ExpectNoTextOverAnother(const std::vector<std::vector<platform::gfx::TCanvasCall>>& pages,
                                    MeasuringCanvas& measure, const std::string& what) {
  std::vector<std::string> over;
  for (const auto& page : pages) {
    const std::vector<std::string> found = TextsOverTexts(page, measure);
    over.insert(over.end(), found.begin(), found.end());
  }
  std::string listed;
  for (std::size_t i = 0; i < over.size() && i < 20; ++i) listed += "\n  " + over[i];
  EXPECT_TRUE(over.empty()) << what << ": " << over.size() << " texts over another:" << listed;
}

}  // namespace vorn::test
