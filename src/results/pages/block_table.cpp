#include "results/pages/block_table.h"

#include "app/number_format.h"
#include "results/totals/total_text.h"

namespace vorn {

namespace {

using platform::gfx::TCanvas;

const char* const kEarthHeadings[10] = {"  捨コン", "捨ｺﾝ型枠長", "   地業", "  ﾗｯﾌﾟﾙｺﾝ", " ﾗｯﾌﾟﾙ型枠",
                                         "  根伐",   "  盛土",     "  鋤取",  "  埋戻",    "  残土"};

std::string Quantity(long double v) { return PadLeft(Num_StrGrouped(v, 2), 11); }

std::string Percent(long double part, long double whole) {
  return PadLeft(Num_Str1(static_cast<float>(part / whole * 100)), 5);
}

}  // namespace

const char* EarthHeading(int e) { return e >= 0 && e < 10 ? kEarthHeadings[e] : ""; }

const char* EarthRatioUnit(int e) { return e == 1 ? "m/建" : e == 4 ? "m2/建" : "m3/建"; }

TMemoPageGrid BlockPageGrid(const TReportDevice& device) { return MemoPageGrid(device, 38, 40); }

void DrawBlockTable(TCanvas& c, const TMemoPageGrid& g, const TBlockTable& t) {
  const int d = t.Lower ? 20 * g.RH : 0;
  const int last = t.Rows;
  auto ruleY = [&](int r) { return g.EdgeY(r) + d; };
  auto textY = [&](int r) { return g.EdgeY(r) + g.T / 20 + d; };
  for (int r = 0; r <= last; ++r) ReportLine(c, g.EdgeX(0), ruleY(r), g.EdgeX(38), ruleY(r));
  for (int b = -1; b < 12; ++b) {
    const int line = b < 0 ? 0 : 2 + 3 * b;
    ReportLine(c, g.EdgeX(line), ruleY(0), g.EdgeX(line), ruleY(last));
  }
  for (int b = 0; b < 12; ++b) ReportLine(c, g.EdgeX(4 + 3 * b), ruleY(1), g.EdgeX(4 + 3 * b), ruleY(last));

  const int inset = MemoMarginUnit / 60;
  auto label = [&](int row, const std::string& text) {
    ReportText(c, g.EdgeX(0) + inset, textY(row), text, text.size() > 8 ? 8 : 9);
  };
  auto subHeadings = [&](int b) {
    ReportText(c, g.EdgeX(2 + 3 * b) + g.CW / 2, textY(1), "小計", 9);
    ReportText(c, g.EdgeX(4 + 3 * b) + g.CW / 4, textY(1), "％", 9);
  };
  if (t.SubHeadingsEverywhere) {
    for (int b = 0; b < 12; ++b) subHeadings(b);
  } else {
    for (const TBlockColumn& col : t.Columns) subHeadings(col.Block);
  }
  const std::size_t bodyRows = static_cast<std::size_t>(t.TotalRow - 2);
  for (std::size_t i = 0; i < t.Labels.size() && i < bodyRows; ++i) label(2 + static_cast<int>(i), t.Labels[i]);
  label(t.TotalRow, t.TotalLabel);
  if (t.RatioRow) label(t.TotalRow + 1, " 比率");

  for (const TBlockColumn& col : t.Columns) {
    const int qx = g.EdgeX(2 + 3 * col.Block) + inset;
    const int px = g.EdgeX(4 + 3 * col.Block) + inset;
    ReportText(c, g.EdgeX(2 + 3 * col.Block) + MemoMarginUnit / 10, textY(0), col.Heading, 9);
    for (std::size_t i = 0; i < col.Values.size() && i < bodyRows; ++i) {
      const long double v = col.Values[i];
      if (v == 0) continue;
      const int y = textY(2 + static_cast<int>(i));
      ReportText(c, qx, y, Quantity(v), 7);
      if (col.Denominator != 0) ReportText(c, px, y, Percent(v, col.Denominator), 7);
    }
    if (col.Total != 0) {
      ReportText(c, qx, textY(t.TotalRow), Quantity(col.Total), 7);
      ReportText(c, px, textY(t.TotalRow), "100.0", 7);
    }
    if (t.RatioRow && t.BuildingArea != 0) {
      const std::string ratio = Num_Str2(static_cast<float>(col.Total / t.BuildingArea));
      if (CellValue(ratio) != 0) ReportText(c, qx, textY(t.TotalRow + 1), Quantity(CellValue(ratio)), 7);
      ReportText(c, px, textY(t.TotalRow + 1), col.RatioUnit, 7);
    }
  }
}

}  // namespace vorn
