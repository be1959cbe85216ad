// Level 3: reinforcement and welds of one floor with the member kinds as rows,
// and of one calculation kind with the floors of a range as rows.
#include <algorithm>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "results/pages/kind_labels.h"
#include "results/pages/rebar_pages.h"
#include "results/pages/rebar_sheet.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

using namespace rebar;

// Heads each sheet of both reports. The loops below call it again for every page, right after the
// TRebarSheet is set up on the same canvas and grid.
void BeginSheet(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const std::string& title) {
  MemoPageTitle(c, g, title, 12);
  PrtDateHeader(c, g, 9);
  MemoPageNumber(c, g);
}

}  // namespace

// Prints one floor with the member kinds from row 2 down and the totals in rows 17 to 19. The
// floor must lie within both the project's floor count and the table size, because it indexes the
// total tables directly; otherwise nothing is drawn.
void Lvl3KaiReBar_Print(TReportDevice& device, std::int32_t f) {
  if (f < 1 || f > FloorCount || f > kTotalFloors) return;
  TLevelTotals& t = LevelTotals();
  t.RequireOrder(TTotalsOrder::Calculation);
  const TCalcWorkspace& ws = CalcWork();
  const bool kg = ws.IsKgOutput == 1;
  const bool ton = TonDisplay();
  // The weld total is cleared and summed again in the shared totals, so a second print doesn't
  // double it. This happens even when the function returns below without a sheet.
  ResetCell(t.Lvl4GrandSum.Weld, TCellFormat::One);
  for (int w = 1; w <= kWeldCount; ++w) AddToCell(t.Lvl4GrandSum.Weld, CellValue(t.Lvl4ItemTotal.Weld[w]), TCellFormat::One);
  TTotalCell weight;
  ResetCell(weight, TCellFormat::Two);
  // Net weight of the floor over all bar rows, not just those on one sheet. In kg output the
  // quantities are taken as they are; otherwise each is multiplied by its unit weight, so 200 m at
  // 0.995 adds 199.
  for (int r = 1; r <= kBarRowCount; ++r)
    AddToCell(weight, CellValue(t.Lvl4KaiTotal.ReBar[f][r]) * (kg ? 1.0L : static_cast<long double>(BarWeights[r])),
              TCellFormat::Two);
  // Columns come from the building's item totals, so sheets of different floors carry the same
  // columns, even where this floor has nothing in a bar row.
  const std::vector<int> bars = UsedBarRows(t.Lvl4ItemTotal.ReBarQty);
  const std::vector<int> welds = WeldColumns(t.Lvl4ItemTotal.Weld);
  // Without a used bar row no sheet comes out, even if welds were counted.
  if (bars.empty()) return;

  auto& c = device.Canvas();
  const TMemoPageGrid g = MemoPageGrid(device, 25, 44);
  StartReportCanvas(c, "ＭＳ ゴシック");
  const std::string title = Bukken.Build.str() + "・階別集計表" + "[ " + FloorNames[f].str() + " ]";
  const long double floorBars = CellValue(t.Lvl4FloorSum.ReBar[f]);
  const long double floorWelds = CellValue(t.Lvl4FloorSum.Weld[f]);
  bool barsLive = true, weldsLive = true;
  // Sheet e pairs chunk e of the bar columns with chunk e of the weld columns. With three bar
  // chunks and one weld chunk, sheets 0 to 2 come out and only sheet 0 has a weld table. The bound
  // stops the report after eleven sheets.
  for (int e = 0; e <= 10; ++e) {
    const std::vector<int> barChunk = Chunk(bars, e), weldChunk = Chunk(welds, e);
    barsLive = barsLive && !barChunk.empty();
    weldsLive = weldsLive && !weldChunk.empty();
    if (!barsLive && !weldsLive) break;
    // When the welds need more sheets than the bars, the bar table is still drawn without item
    // columns, but with its labels and totals.
    const std::vector<int> shown = barsLive ? barChunk : std::vector<int>();
    TRebarSheet s(c, g);
    BeginSheet(c, g, title);
    s.Rules(0, 19, {19});
    s.RebarHead(0, shown);
    for (TotalKind k = 0; k < kTotalKindCount; ++k) {
      const int row = 2 + k;
      s.Label(row, TotalKindLabel(k));
      for (std::size_t j = 0; j < shown.size(); ++j)
        s.Column(row, static_cast<int>(j), QuantityCell(CellValue(t.Lvl3ReBarTotal()[k][f][shown[j]]), ton));
      // Taken from the stored sum of the kind, so it repeats on each sheet and can exceed the
      // columns shown there.
      const long double total = CellValue(t.Lvl3KindFloorSum.ReBar[k][f]);
      s.Total(row, QuantityCell(total, ton));
      if (total != 0) s.Percent(row, PercentCell(total, floorBars));
    }
    s.Label(17, RebarTotalLabel());
    s.Label(18, "単位重量(Kg)");
    s.Label(19, "Net重量");
    for (std::size_t j = 0; j < shown.size(); ++j) {
      const int r = shown[j];
      const long double q = CellValue(t.Lvl4KaiTotal.ReBar[f][r]);
      s.Column(17, static_cast<int>(j), QuantityCell(q, ton));
      s.Column(18, static_cast<int>(j), PadLeft(Num_Str3(BarWeights[r]), 12));
      s.Column(19, static_cast<int>(j), QuantityCell(kg ? q : q * BarWeights[r], ton));
    }
    s.Total(17, QuantityCell(floorBars, ton));
    // Fixed text, not the sum of the rounded percentages above.
    if (floorBars != 0) s.Percent(17, PadLeft("100.0", 5));
    s.Total(19, QuantityCell(CellValue(weight), ton));
    if (weldsLive) {
      s.Rules(25, 42);
      s.WeldHead(25, weldChunk);
      for (TotalKind k = 0; k < kTotalKindCount; ++k) {
        const int row = 27 + k;
        s.Label(row, TotalKindLabel(k));
        for (std::size_t j = 0; j < weldChunk.size(); ++j)
          s.Column(row, static_cast<int>(j), CountCell(CellValue(t.Lvl3WeldTotal()[k][f][weldChunk[j]])));
        const long double total = CellValue(t.Lvl3KindFloorSum.Weld[k][f]);
        s.Total(row, CountCell(total));
        if (total != 0) s.Percent(row, PercentCell(total, floorWelds));
      }
      s.Label(42, "　　計");
      for (std::size_t j = 0; j < weldChunk.size(); ++j)
        s.Column(42, static_cast<int>(j), CountCell(CellValue(t.Lvl4KaiTotal.Weld[f][weldChunk[j]])));
      s.Total(42, CountCell(floorWelds));
      if (floorWelds != 0) s.Percent(42, PadLeft("100.0", 5));
    }
    device.NewPage();
  }
}

// Prints one calculation kind, a set of sheets per sub kind. The range is clamped to existing
// floors: with 8 floors, 0 to 12 becomes 1 to 8, while 10 to 12 becomes 10 to 8 and the floor loop
// draws nothing.
void Lvl3BuiReBar_Print(TReportDevice& device, std::int32_t kind, std::int32_t first, std::int32_t last) {
  if (first > last || SubKindCount(kind) == 0) return;
  first = std::max(first, 1);
  last = std::min({last, FloorCount, kTotalFloors});
  const TCalcWorkspace& ws = CalcWork();
  const bool ton = TonDisplay();
  auto& c = device.Canvas();
  const TMemoPageGrid g = MemoPageGrid(device, 25, 39);
  StartReportCanvas(c, "ＭＳ ゴシック");
  for (int sub = 0; sub < SubKindCount(kind); ++sub) {
    // Must stay ahead of the reads below: the totals of each sub kind are fetched only after this
    // call.
    Lvl_TotalAll();
    if (kind == skGirder && IsGBSeperate == 0 && (sub == 1 || sub == 3)) continue;
    const TLevelTotals& t = LevelTotals();
    const TotalKind k = TotalKindOf(kind, sub);
    // Looks at bar cells only, so a sub kind with welds but no bars gets no sheet.
    bool any = false;
    for (int r = 1; r <= kBarRowCount; ++r)
      any = any || (!t.Lvl4BuiTotal.ReBar[k][r].empty() && t.Lvl4BuiTotal.ReBar[k][r] != "0.00");
    if (!any) continue;
    const std::vector<int> bars = UsedBarRows(t.Lvl4BuiTotal.ReBar[k]);
    const std::vector<int> welds = WeldColumns(t.Lvl4BuiTotal.Weld[k]);
    const std::string title =
        Bukken.Build.str() + "・部位別集計表" + "[ " + CalcSubKindLabel(kind, sub, true) + " ]";
    // These sums don't depend on first and last. On a partial range the row percentages are shares
    // of the kind's full sum and need not add up to the 100.0 of the bottom row.
    const long double kindBars = CellValue(t.Lvl4KindSum.ReBar[k]);
    const long double kindWelds = CellValue(t.Lvl4KindSum.Weld[k]);
    const char* totalLabel = ws.IsKgOutput != 1 ? " 計 m" : ton ? "ton計" : " Kg計";
    // A group fills rows 2 to 16. Floors 1 to 20 give 1 to 15 and 16 to 20, and a group runs
    // through all its column chunks before the next one starts.
    for (int from = first; from <= last; from += 15) {
      const int to = std::min(last, from + 14);
      bool barsLive = true, weldsLive = true;
      for (int e = 0; e <= 10; ++e) {
        const std::vector<int> barChunk = Chunk(bars, e), weldChunk = Chunk(welds, e);
        barsLive = barsLive && !barChunk.empty();
        weldsLive = weldsLive && !weldChunk.empty();
        if (!barsLive && !weldsLive) break;
        const std::vector<int> shownBars = barsLive ? barChunk : std::vector<int>();
        const std::vector<int> shownWelds = weldsLive ? weldChunk : std::vector<int>();
        TRebarSheet s(c, g);
        BeginSheet(c, g, title);
        s.Rules(0, 17);
        s.RebarHead(0, shownBars);
        s.Rules(20, 37);
        s.WeldHead(20, shownWelds);
        for (int f = from; f <= to; ++f) {
          const int row = 2 + f - from;
          const std::string label = FloorNames[f].str();
          // size() counts bytes, so a name in multibyte characters reaches the limit of 9 with
          // fewer letters.
          const int size = label.size() >= 9 ? 8 : 9;
          s.Label(row, label, size);
          // A floor's weld row lies 20 below its bar row: the first floor of a group uses rows 2
          // and 22.
          s.Label(row + 20, label, size);
          for (std::size_t j = 0; j < shownBars.size(); ++j)
            s.Column(row, static_cast<int>(j), QuantityCell(CellValue(t.Lvl3ReBarTotal()[k][f][shownBars[j]]), ton));
          const long double total = CellValue(t.Lvl3KindFloorSum.ReBar[k][f]);
          s.Total(row, QuantityCell(total, ton));
          if (total != 0) s.Percent(row, PercentCell(total, kindBars));
          for (std::size_t j = 0; j < shownWelds.size(); ++j) {
            const long double w = CellValue(t.Lvl3WeldTotal()[k][f][shownWelds[j]]);
            if (w > 0) s.Column(row + 20, static_cast<int>(j), CountCell(w));
          }
          const long double welds = CellValue(t.Lvl3KindFloorSum.Weld[k][f]);
          s.Total(row + 20, CountCell(welds));
          if (welds != 0) s.Percent(row + 20, PercentCell(welds, kindWelds));
        }
        s.Label(17, totalLabel);
        for (std::size_t j = 0; j < shownBars.size(); ++j)
          s.Column(17, static_cast<int>(j), QuantityCell(CellValue(t.Lvl4BuiTotal.ReBar[k][shownBars[j]]), ton));
        s.Total(17, QuantityCell(kindBars, ton));
        if (kindBars != 0) s.Percent(17, PadLeft("100.0", 5));
        s.Label(37, " 計 ");
        for (std::size_t j = 0; j < shownWelds.size(); ++j)
          s.Column(37, static_cast<int>(j), CountCell(CellValue(t.Lvl4BuiTotal.Weld[k][shownWelds[j]])));
        s.Total(37, CountCell(kindWelds));
        if (kindWelds != 0) s.Percent(37, PadLeft("100.0", 5));
        device.NewPage();
      }
    }
  }
}

}  // namespace vorn
