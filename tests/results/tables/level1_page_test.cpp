// The level-1 page: what the format step keeps of each line kind and when
// the page is empty, and the drawing on a recording canvas of an A4 portrait
// page at 600 dpi (4961 x 7016) and on the PDF printer.

#include "results/tables/level1_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results/page_probe.h"
#include "platform/gfx/printer.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/text/cp932.h"
#include "support/pdf_ink.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

// The loaded block of the small run: 明細区分2 0, 150, 150, 2000.
TLvl1PageData LoadedBlock() {
  TLvl1PageData d;
  d.EndFlag = 0;
  d.Title = "試験物件・各部材計算式詳細［基礎・1F］";
  const int kinds[] = {1, 2, 2, 3}, rules[] = {1, 2, 3, 2};
  const char* results[] = {"", "3.60", "24.00", "56.00"};
  for (int i = 0; i < 4; ++i) {
    d.LineKind[i] = kinds[i];
    d.RuleKind[i] = rules[i];
    d.Name1[i] = "名一" + std::to_string(i);
    d.Name2[i] = "名二" + std::to_string(i);
    d.Name3[i] = "三" + std::to_string(i);
    d.Formula1[i] = "式一" + std::to_string(i);
    d.Formula2[i] = "式二" + std::to_string(i);
    d.Result[i] = results[i];
    d.Remark[i] = "備" + std::to_string(i);
  }
  return d;
}

TTblPageOptions Options(bool printDate) {
  TTblPageOptions o;
  o.PrintDate = printDate;
  o.Clock = [] { return platform::clock::DateTime{2024, 5, 1, 9, 30, 0, 0}; };
  return o;
}

TEST(Level1Page, FormatKeepsWhatEachLineKindPrints) {
  TLvl1PageData page;
  Prt110_Format(LoadedBlock(), page);
  EXPECT_EQ(page.EndFlag, 0);
  EXPECT_EQ(page.Title, "試験物件・各部材計算式詳細［基礎・1F］");
  // kind 1: 名称1 and 計算式1 only
  EXPECT_EQ(page.Name1[0], "名一0");
  EXPECT_EQ(page.Formula1[0], "式一0");
  EXPECT_EQ(page.Name2[0], "");
  EXPECT_EQ(page.Remark[0], "");
  // kind 2: everything but 名称3
  EXPECT_EQ(page.Name2[1], "名二1");
  EXPECT_EQ(page.Formula2[1], "式二1");
  EXPECT_EQ(page.Result[1], "3.60");
  EXPECT_EQ(page.Remark[1], "備1");
  EXPECT_EQ(page.Name3[1], "");
  // kind 3: all seven
  EXPECT_EQ(page.Name3[3], "三3");
  EXPECT_EQ(page.RuleKind[3], 2);

  // Results only on lines of no kind still make the page printed; no result at all: no page.
  TLvl1PageData noResults = LoadedBlock();
  for (auto& r : noResults.Result) r.clear();
  Prt110_Format(noResults, page);
  EXPECT_EQ(page.EndFlag, 1);
  noResults.Result[59] = "1";  // line kind 0
  Prt110_Format(noResults, page);
  EXPECT_EQ(page.EndFlag, 0);
  EXPECT_EQ(page.Result[59], "");
}

struct TLine {
  int x1, y1, x2, y2, width;
  gfx::TPenStyle style;
};

std::vector<TLine> Lines(const gfx::TRecordingCanvas& c) {
  std::vector<TLine> lines;
  for (std::size_t i = 1; i < c.Calls.size(); ++i)
    if (c.Calls[i].Name == "LineTo" && c.Calls[i - 1].Name == "MoveTo")
      lines.push_back({c.Calls[i - 1].Args[0], c.Calls[i - 1].Args[1], c.Calls[i].Args[0], c.Calls[i].Args[1],
                       c.Calls[i].Pen.Width, c.Calls[i].Pen.Style});
  return lines;
}

const gfx::TCanvasCall* DrawnText(const std::vector<gfx::TCanvasCall>& draws, const std::string& text) {
  for (const auto& d : draws)
    if (d.Text == text) return &d;
  return nullptr;
}

TEST(Level1Page, DrawOnTheA4PortraitPage) {
  TLvl1PageData page;
  Prt110_Format(LoadedBlock(), page);
  gfx::TRecordingCanvas canvas(600);
  Prt110_Draw(canvas, 4961 - 10, 7016 - 10, 1, page, 1, Options(false));

  // Mapping: margin 200 at the top; back to MM_TEXT at the end.
  ASSERT_GE(canvas.Calls.size(), 4u);
  EXPECT_EQ(canvas.Calls[0].Name, "SetMapMode");
  EXPECT_EQ(canvas.Calls[0].Args, (std::vector<int>{gfx::MM_ANISOTROPIC}));
  EXPECT_EQ(canvas.Calls[1].Args, (std::vector<int>{18600, 13800}));
  EXPECT_EQ(canvas.Calls[2].Name, "SetViewportExt");
  EXPECT_EQ(canvas.Calls[2].Args, (std::vector<int>{4951, 6806}));  // 7006 - 200
  EXPECT_EQ(canvas.Calls[3].Name, "SetViewportOrg");
  EXPECT_EQ(canvas.Calls[3].Args, (std::vector<int>{0, 200}));
  EXPECT_EQ(canvas.Calls.back().Name, "SetMapMode");
  EXPECT_EQ(canvas.MapMode(), gfx::MM_TEXT);
  EXPECT_EQ(canvas.Font.Name, "ＭＳ ゴシック");

  const auto draws = canvas.CallsNamed("DrawText");
  const unsigned left = gfx::DT_SINGLELINE | gfx::DT_LEFT | gfx::DT_VCENTER;
  const unsigned topRight = gfx::DT_SINGLELINE | gfx::DT_RIGHT | gfx::DT_TOP;
  const unsigned centre = gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER;
  struct Expect {
    std::string text;
    std::vector<int> args;
  } expects[] = {
      // C0 = 1033, C12 = 1033 x 13 = 13429, each 50 in; R0 = 215, R1 = 430
      {"試験物件・各部材計算式詳細［基礎・1F］", {1083, 215, 13379, 430, static_cast<int>(left)}},
      // C14 = 15495, C16 = 17561
      {"Page;  1", {15545, 215, 17511, 430, static_cast<int>(topRight)}},
      // C5 = 6198, C10 = 11363; R2 = 645
      {"計算式", {6248, 430, 11313, 645, static_cast<int>(centre)}},
      // line 0, kind 1: 計算式1 from C5 to C16 on R2..R3 (860)
      {"式一0", {6248, 645, 17511, 860, static_cast<int>(left)}},
      // line 3, kind 3 (R5 = 1290 .. R6 = 1505): 名称1 C0-C2 (3099), 名称3 C4 (5165) - C5, 結果 C12-C14
      {"名一3", {1083, 1290, 3049, 1505, static_cast<int>(left)}},
      {"三3", {5215, 1290, 6148, 1505, static_cast<int>(left)}},
      {"56.00", {13479, 1290, 15445, 1505, static_cast<int>(left)}},
  };
  for (const Expect& e : expects) {
    const gfx::TCanvasCall* d = DrawnText(draws, e.text);
    ASSERT_NE(d, nullptr) << e.text;
    EXPECT_EQ(d->Args, e.args) << e.text;
  }
  EXPECT_EQ(DrawnText(draws, "名二0"), nullptr);  // kind 1 prints only 名称1 and 計算式1
  EXPECT_EQ(DrawnText(draws, "三1"), nullptr);    // kind 2 never prints 名称3

  // The grey heading cell behind "計算式".
  bool grey = false;
  for (const auto& f : canvas.CallsNamed("FillRect"))
    grey |= f.Args == std::vector<int>{6198, 430, 11363, 645} && f.Brush.Style == gfx::bsSolid &&
            f.Brush.Color == gfx::RGB(207, 207, 207);
  EXPECT_TRUE(grey);

  const std::vector<TLine> lines = Lines(canvas);
  auto count = [&](auto pred) { return std::count_if(lines.begin(), lines.end(), pred); };
  // Frame (C0, R1)-(C16, R62) = (1033, 430)-(17561, 13545), thick 30, four sides.
  EXPECT_EQ(count([](const TLine& l) {
              return l.width == 30 && l.style == gfx::psSolid &&
                     ((l.x1 == 1033 && l.x2 == 1033 && l.y1 == 430 && l.y2 == 13545) ||
                      (l.x1 == 17561 && l.x2 == 17561 && l.y1 == 430 && l.y2 == 13545) ||
                      (l.y1 == 430 && l.y2 == 430 && l.x1 == 1033 && l.x2 == 17561) ||
                      (l.y1 == 13545 && l.y2 == 13545 && l.x1 == 1033 && l.x2 == 17561));
            }),
            4);
  // Rules across C0-C16: line 0 thick, 1 and 3 thin solid, 2 dotted, the 56 empty lines thin solid.
  auto ruleAt = [&](int i) {
    const int y = 215 * (i + 3);
    std::vector<TLine> found;
    for (const TLine& l : lines)
      if (l.y1 == y && l.y2 == y && l.x1 == 1033 && l.x2 == 17561) found.push_back(l);
    return found;
  };
  EXPECT_EQ(ruleAt(0).at(0).width, 30);
  EXPECT_EQ(ruleAt(1).at(0).width, 10);
  EXPECT_EQ(ruleAt(2).at(0).style, gfx::psDot);
  EXPECT_EQ(ruleAt(3).at(0).style, gfx::psSolid);
  int emptyRules = 0;
  for (int i = 4; i < 60; ++i) {
    const auto found = ruleAt(i);
    emptyRules += found.size() == 1 && found[0].width == 10 && found[0].style == gfx::psSolid;
  }
  EXPECT_EQ(emptyRules, 56);
  // Separators: four in the heading, none on the kind-1 line, four on kind 2, five on kind 3.
  auto separatorsOn = [&](int row) {
    return count([&](const TLine& l) { return l.x1 == l.x2 && l.y1 == 215 * (row + 1) && l.y2 == 215 * (row + 2); });
  };
  EXPECT_EQ(separatorsOn(1), 4);
  EXPECT_EQ(separatorsOn(2), 0);
  EXPECT_EQ(separatorsOn(3), 4);
  EXPECT_EQ(separatorsOn(5), 5);
  EXPECT_EQ(separatorsOn(6), 0);

  // With the run date: the header starts at C7 = 8264, 50 in.
  gfx::TRecordingCanvas dated(600);
  Prt110_Draw(dated, 4951, 7006, 1, page, 1, Options(true));
  const auto datedDraws = dated.CallsNamed("DrawText");
  const gfx::TCanvasCall* header = DrawnText(datedDraws, "2024/05/01 09:30:00  Page;  1");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Args[0], 8314);
  EXPECT_EQ(header->Args[2], 17511);

  // Pen mode 0: thin 1, thick 50.
  gfx::TRecordingCanvas mode0(600);
  Prt110_Draw(mode0, 4951, 7006, 0, page, 1, Options(false));
  const std::vector<TLine> l0 = Lines(mode0);
  EXPECT_EQ(std::count_if(l0.begin(), l0.end(), [](const TLine& l) { return l.width == 50; }), 5);  // frame + rule 0
  EXPECT_EQ(std::count_if(l0.begin(), l0.end(), [](const TLine& l) { return l.width != 50 && l.width != 1; }), 0);
}

TEST(Level1Page, ThePdfPrinterShowsTitleAndResult) {
  TLvl1PageData page;
  Prt110_Format(LoadedBlock(), page);
  gfx::TPrinter printer;
  printer.UsePdf();
  printer.SetOrientation(gfx::poPortrait);
  printer.BeginDoc();
  Prt110_Draw(printer.Canvas(), printer.PageWidth() - 10, printer.PageHeight() - 10, 1, page, 1, Options(true));
  printer.EndDoc();
  const std::string pdf = printer.LastPdfFile();
  const std::string text = platform::text::FromUtf8(test::PdfPageText(pdf));
  EXPECT_NE(text.find("試験物件・各部材計算式詳細［基礎・1F］"), std::string::npos) << text;
  EXPECT_NE(text.find("56.00"), std::string::npos) << text;
  EXPECT_NE(text.find("2024/05/01 09:30:00"), std::string::npos) << text;
  EXPECT_NE(text.find("Page;"), std::string::npos) << text;
  EXPECT_GT(test::PdfPageInk(pdf, "level1_table_page", 0.05, 0.05, 0.95, 0.95), 0.0);
  test::ExpectInkOnPrintableArea(platform::fs::OsPath(pdf));
}

}  // namespace
}  // namespace vorn
