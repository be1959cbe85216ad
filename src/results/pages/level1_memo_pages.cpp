/*
 * Prints the formula lines of one kind on one floor as a run of ruled sheets. Lvl1Memo_Print
 * reloads the shared workspace lists, filters the lines by the chosen item kinds and walks them
 * with a row counter that decides when a new sheet and head are due. Lvl1Memo_PageHead draws the
 * empty form, whose column edges the print loop uses for its texts. The last sheet is closed with
 * NewPage too, so the next report starts on a fresh page.
 */
#include "results/pages/level1_memo_pages.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/level1_lines.h"
#include "results/pages/kind_labels.h"
#include "results/pages/report_options.h"

namespace vorn {

namespace {
constexpr int kLinesPerSheet = 38;
}  // namespace

void Lvl1Memo_PageHead(platform::gfx::TCanvas& c, const TMemoPageGrid& g, std::int32_t floor, std::int32_t kind) {
  const int right = g.W - 1, bottom = g.B - 1;
  ReportLine(c, g.X0, g.T, right, g.T);
  ReportLine(c, right, g.T, right, bottom);
  ReportLine(c, right, bottom, g.X0, bottom);
  ReportLine(c, g.X0, bottom, g.X0, g.T);
  for (int k : {3, 7, 8, 9}) ReportLine(c, g.EdgeX(k), g.T, g.EdgeX(k), bottom);
  for (int m = 1; m <= 38; ++m) ReportLine(c, g.X0, g.EdgeY(m), g.W, g.EdgeY(m));
  MemoPageTitle(c, g,
                Bukken.Build.str() + "・各部位計算式詳細  [ " + FloorNames[floor].str() + "/" + CalcKindLabel(kind) +
                    " ]",
                10);
  PrtDateHeader(c, g, 10);
  MemoPageNumber(c, g);
  const int y = g.T + g.T / 20;
  ReportText(c, g.EdgeX(4) + MemoMarginUnit / 60, y, "計  算  式", 8);
  ReportText(c, g.InsetX(7), y, "式値", 8);
  ReportText(c, g.InsetX(8), y, "結果", 8);
  ReportText(c, g.InsetX(9), y, "圧接", 8);
}

void Lvl1Memo_Print(TReportDevice& device, std::int32_t floor, std::int32_t kind) {
  TCalcWorkspace& ws = CalcWork();
  ws.Lvl1List.Free();
  ws.Lvl2List1.Free();
  ws.Lvl2List2.Free();
  ws.Lvl2List3.Free();
  ws.Lvl2List4.Free();
  // The lists are already emptied at this point, so a refused floor leaves no old lines behind.
  if (floor < 1 || floor > FloorCount || floor > kMaxFloors) return;
  Lvl1_FileLoad(floor, kind);
  // These pointers refer into Lvl1List, which must stay unchanged until the last line is drawn.
  std::vector<const TLevel1Rec*> lines;
  for (const TLevel1Rec& rec : ws.Lvl1List) lines.push_back(&rec);
  const std::vector<const TLevel1Rec*> chosen = ChosenLevel1Lines(lines, ReportOptions.ItemKinds);
  if (chosen.empty()) return;
  auto& c = device.Canvas();
  const TMemoPageGrid g = MemoPageGridLevel1(device, 10, 40);
  StartReportCanvas(c, "ＭＳ ゴシック");
  const int inset = MemoMarginUnit / 60 + 10;
  // Row 0 holds the column headings, so j runs from 1 to 38; a 39th line opens a second sheet and
  // becomes its row 1.
  int j = 0;
  for (const TLevel1Rec* rec : chosen) {
    if (j == 0) {
      Lvl1Memo_PageHead(c, g, floor, kind);
      j = 1;
    } else if (j > kLinesPerSheet) {
      device.NewPage();
      Lvl1Memo_PageHead(c, g, floor, kind);
      j = 1;
    }
    const int y = g.T + (j % 41) * g.RH + g.T / 20;
    // Item code 0 marks a heading line: it gets a rule of its own and the larger size 9, and shows
    // just a name and the formula text.
    if (rec->ItemCode == 0) {
      ReportLine(c, g.X0, g.T + j * g.RH + 4, g.W, g.T + j * g.RH + 4);
      ReportText(c, g.X0 + MemoMarginUnit / 60, y, " " + rec->Name1.str(), 9);
      ReportText(c, g.EdgeX(3) + inset, y, rec->FormulaText.str(), 8);
    } else {
      ReportText(c, g.X0 + inset, y, rec->Name1.str(), 8);
      ReportText(c, g.EdgeX(1) + inset, y, rec->Name2.str(), 8);
      ReportText(c, g.EdgeX(2) + g.CW / 2 + inset, y, PadLeft(rec->Name3.view(), 5), 8);
      ReportText(c, g.EdgeX(3) + inset, y, rec->FormulaText.str(), 8);
      ReportText(c, g.EdgeX(7) + inset, y, rec->Quantity.str(), 8);
      ReportText(c, g.EdgeX(8) + inset, y, rec->Result.str(), 8);
      ReportText(c, g.EdgeX(9) + inset, y, rec->Remark.str(), 8);
    }
    ++j;
  }
  device.NewPage();
}

}  // namespace vorn
