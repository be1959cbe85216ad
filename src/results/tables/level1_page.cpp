/*
 * Turns a loaded level-1 record into a printable one and draws it on a grid of cells.
 * Prt110_Format keeps only the texts that a line's kind prints and works out the do-not-print
 * flag; Prt110_Draw then places texts first and rules afterwards, choosing cells and column rules
 * by the same kinds. Drawing does not look at EndFlag, so the caller has to test it beforehand.
 */
#include "results/tables/level1_page.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr int kColumns = 18, kRows = 64;
// Heading on row 1, then the 60 lines from row 2: the last one, index 59, fills row 61 and ends at
// 62.
constexpr int kLastColumn = 16, kLastRow = 62;
constexpr int kAlignLeft = 12, kAlignCentre = 22;

}  // namespace

// `page` is cleared before `data` is read, so the two must not be the same record.
void Prt110_Format(const TLvl1PageData& data, TLvl1PageData& page) {
  page = TLvl1PageData{};
  page.Title = data.Title;
  page.LineKind = data.LineKind;
  page.RuleKind = data.RuleKind;
  page.EndFlag = 1;
  for (int i = 0; i < kLvl1Lines; ++i) {
    // A line of any kind outside 1 to 3 keeps empty texts, though its kind and rule are still
    // copied.
    const int kind = data.LineKind[i];
    if (kind >= 1 && kind <= 3) {
      page.Name1[i] = data.Name1[i];
      page.Formula1[i] = data.Formula1[i];
    }
    if (kind == 2 || kind == 3) {
      page.Name2[i] = data.Name2[i];
      page.Formula2[i] = data.Formula2[i];
      page.Result[i] = data.Result[i];
      page.Remark[i] = data.Remark[i];
    }
    if (kind == 3) page.Name3[i] = data.Name3[i];
    // Tests the loaded result whatever the line's kind, so one non-empty result anywhere is enough
    // to have the page printed.
    if (!data.Result[i].empty()) page.EndFlag = 0;
  }
}

void Prt110_Draw(gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode, const TLvl1PageData& page,
                 int pageNo, const TTblPageOptions& options) {
  TTblPageGrid grid(canvas, viewWidth, viewHeight, options.PageOffset, true, kColumns, kRows);
  canvas.Font.Name = "ＭＳ ゴシック";
  const int thin = penMode == 0 ? 1 : 10, thick = penMode == 0 ? 50 : 30;
  auto cell = [&](double c1, double r1, double c2, double r2, int align, int fill, const std::string& text) {
    Prt_CellText(canvas, grid.Cx(c1), grid.Ry(r1), grid.Cx(c2), grid.Ry(r2), align, fill, text);
  };
  auto vline = [&](double c, double r1, double r2) {
    Prt_Line(canvas, grid.Cx(c), grid.Ry(r1), grid.Cx(c), grid.Ry(r2), thin, kTblPenSolid);
  };

  TblDateHeader(canvas, grid, options, pageNo, 7, 14, kLastColumn);
  cell(0, 0, 12, 1, kAlignLeft, 0, page.Title);

  cell(0, 1, 12, 2, kAlignCentre, 1, "");
  cell(5, 1, 10, 2, kAlignCentre, 1, "計算式");
  cell(10, 1, 12, 2, kAlignCentre, 1, "結果");
  cell(12, 1, 14, 2, kAlignCentre, 1, "");
  cell(14, 1, 16, 2, kAlignCentre, 1, "備考（圧接等）");

  for (int i = 0; i < kLvl1Lines; ++i) {
    const double r1 = i + 2, r2 = i + 3;
    switch (page.LineKind[i]) {
      case 1:
        cell(0, r1, 5, r2, kAlignLeft, 0, page.Name1[i]);
        // A kind-1 line has no result or remark, so its formula may run across all columns from 5
        // to 16.
        cell(5, r1, 16, r2, kAlignLeft, 0, page.Formula1[i]);
        break;
      case 2:
        cell(0, r1, 5, r2, kAlignLeft, 0, page.Name1[i]);
        cell(2, r1, 4, r2, kAlignLeft, 0, page.Name2[i]);
        break;
      case 3:
        cell(0, r1, 2, r2, kAlignLeft, 0, page.Name1[i]);
        cell(2, r1, 4, r2, kAlignLeft, 0, page.Name2[i]);
        cell(4, r1, 5, r2, kAlignLeft, 0, page.Name3[i]);
        break;
      default:
        break;
    }
    if (page.LineKind[i] == 2 || page.LineKind[i] == 3) {
      cell(5, r1, 10, r2, kAlignLeft, 0, page.Formula1[i]);
      cell(10, r1, 12, r2, kAlignLeft, 0, page.Formula2[i]);
      cell(12, r1, 14, r2, kAlignLeft, 0, page.Result[i]);
      cell(14, r1, 16, r2, kAlignLeft, 0, page.Remark[i]);
    }
  }

  Prt_Box(canvas, grid.Cx(0), grid.Ry(1), grid.Cx(kLastColumn), grid.Ry(kLastRow), thick, kTblPenSolid);

  for (int i = 0; i < kLvl1Lines; ++i) {
    const int rule = page.RuleKind[i];
    const int y = grid.Ry(i + 2);
    if (rule == 1) Prt_Line(canvas, grid.Cx(0), y, grid.Cx(kLastColumn), y, thick, kTblPenSolid);
    if (rule == 0 || rule == 2) Prt_Line(canvas, grid.Cx(0), y, grid.Cx(kLastColumn), y, thin, kTblPenSolid);
    if (rule == 3) Prt_Line(canvas, grid.Cx(0), y, grid.Cx(kLastColumn), y, thin, kTblPenDotted);
  }

  for (double c : {5, 10, 12, 14}) vline(c, 1, 2);
  for (int i = 0; i < kLvl1Lines; ++i) {
    // Only kind 3 has a third name, in columns 4 to 5, and so needs this extra separator.
    if (page.LineKind[i] == 3) vline(4, i + 2, i + 3);
    // Kind-1 lines get no column rules, which would cut through their long formula.
    if (page.LineKind[i] == 2 || page.LineKind[i] == 3)
      for (double c : {5, 10, 12, 14}) vline(c, i + 2, i + 3);
  }
  grid.Restore();
}

}  // namespace vorn
