/*
 * Lays out the body rows shared by the total tables and reads their values. TableBody() fixes the
 * mode and the page split, and the accessors then take a kind or floor number from Pages and read
 * the matching level-4 totals. The rules drawn here assume the same row plan, so the two must
 * change together.
 */
#include "results/pattern2/table_rows.h"

#include "app/program_tables.h"
#include "results/pages/report_options.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/pattern2/report_kinds.h"

namespace vorn {

namespace {

// Sixteen floors from row 8 end at row 23, the last row that TableRowRules rules off.
constexpr int kFloorsPerPage = 16;

}  // namespace

TTableBody TableBody() {
  TTableBody body;
  // The mode is copied here, so a body keeps its choice of totals even if Lvl4KaiMode changes
  // later.
  body.ByKind = Lvl4KaiMode == 0;
  if (body.ByKind) {
    body.Pages.emplace_back();
    for (int k = 0; k < kReportKindCount; ++k) body.Pages.back().push_back(k);
    return body;
  }
  // Floors count from 1: floor 16 ends the first page and floor 17 opens the second. With no
  // floors there are no pages.
  for (int f = 1; f <= FloorCount; ++f) {
    if ((f - 1) % kFloorsPerPage == 0) body.Pages.emplace_back();
    body.Pages.back().push_back(f);
  }
  return body;
}

std::string TTableBody::Name(int entry) const {
  return ByKind ? ReportKindName(entry) : FloorNames[entry].str();
}

const TTotalCell& TTableBody::Con(int e, int i) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4BuiTotal.Con[e][i] : t.Lvl4KaiTotal.Con[e][i];
}
const TTotalCell& TTableBody::Kata(int e, int i) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4BuiTotal.Kata[e][i] : t.Lvl4KaiTotal.Kata[e][i];
}
const TTotalCell& TTableBody::ReBar(int e, int r) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4BuiTotal.ReBar[e][r] : t.Lvl4KaiTotal.ReBar[e][r];
}
const TTotalCell& TTableBody::Weld(int e, int w) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4BuiTotal.Weld[e][w] : t.Lvl4KaiTotal.Weld[e][w];
}
const TTotalCell& TTableBody::ConSum(int e) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4KindSum.Con[e] : t.Lvl4FloorSum.Con[e];
}
const TTotalCell& TTableBody::KataSum(int e) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4KindSum.Kata[e] : t.Lvl4FloorSum.Kata[e];
}
const TTotalCell& TTableBody::ReBarSum(int e) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4KindSum.ReBar[e] : t.Lvl4FloorSum.ReBar[e];
}
const TTotalCell& TTableBody::WeldSum(int e) const {
  const TLevelTotals& t = LevelTotals();
  return ByKind ? t.Lvl4KindSum.Weld[e] : t.Lvl4FloorSum.Weld[e];
}

void TableRowRules(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, bool byKind) {
  for (int k = 1; k <= 23; ++k) {
    const bool thick = k == 1 || k == 4 || k == 6 || k == 8;
    // Rules 2 and 3 start at column 2, leaving the left head area open. By kind, the rules inside
    // a group start half a column in, clear of the letter strip; 13 and 22 run the full width as
    // group borders.
    int x0 = g.X0;
    if (k == 2 || k == 3) x0 = g.EdgeX(2);
    else if (byKind && k >= 9 && k <= 21 && k != 13) x0 = g.X0 + g.CW / 2;
    Pattern2HRule(canvas, g, g.EdgeY(k), x0, thick ? 6 : 2);
  }
  if (!byKind) return;
  const int strip = g.X0 + g.CW / 2;
  // The second line of each double rule lies T div 40 below edges 13 and 22.
  const int doubled13 = g.T + g.T / 40 + 13 * g.RH;
  const int doubled22 = g.T + g.T / 40 + 22 * g.RH;
  ReportLine(canvas, strip, g.EdgeY(8), strip, g.EdgeY(13));
  // The strip's lower part starts at the second line, so the gap of the double rule stays open.
  ReportLine(canvas, strip, doubled13, strip, g.EdgeY(22));
  ReportLine(canvas, g.X0, doubled13, g.W, doubled13);
  ReportLine(canvas, g.X0, doubled22, g.W, doubled22);
  const int x = g.X0 + MemoMarginUnit / 120 + MemoMarginUnit / 8;
  const std::pair<int, const char*> letters[4] = {{9, "基"}, {11, "礎"}, {15, "軸"}, {19, "部"}};
  for (const auto& [row, letter] : letters) canvas.TextOut(x, g.EdgeY(row), letter);
}

void TableHeader(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g) {
  Pattern2Header(canvas, g, "集   計   表    < 躯 体 >　", "");
}

}  // namespace vorn
