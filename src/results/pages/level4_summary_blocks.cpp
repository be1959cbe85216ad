// The three blocks of the level-4 summary sheet under and beside its table:
// reinforcement totals, earthwork by member group, building data.
#include "app/number_format.h"
#include "app/program_tables.h"
#include "results/pages/level4_summary_values.h"
#include "results/pages/report_options.h"
#include "results/totals/rebar_weights.h"

namespace vorn::summary {

namespace {

using platform::gfx::TCanvas;

// Skips empty text, so callers can pass AreaRatio's blank result straight through. Values are
// padded on the left to a common width, while units pass width 0 and start at the column's inset.
void Cell(TCanvas& c, const TMemoPageGrid& g, int column, int line, const std::string& text, int width, int size,
          int extra = 0) {
  if (text.empty()) return;
  ReportText(c, g.InsetX(column) + extra, LineY(g, line), PadLeft(text, width), size);
}

// A ratio as Num_Str2 of the quotient; empty unless both values are non-zero.
std::string AreaRatio(long double part, long double whole) {
  // The test on the divisor prevents a division by zero; the test on the part makes a missing
  // quantity print blank instead of as a zero. 500 over 2000 gives 0.25.
  if (part == 0 || whole == 0) return "";
  return Num_Str2(static_cast<float>(part / whole));
}

}  // namespace

const std::vector<TEarthGroup>& EarthGroups() {
  static const std::vector<TEarthGroup> groups = {
      {" 基　礎", {kLvl2F}},
      {" 基礎柱", {kLvl2BC}},
      {" 耐圧版", {kLvl2R}},
      {" 　梁", {kLvl2FG, kLvl2FB, kLvl2G, kLvl2B}},
      {" 床/土間", {kLvl2S, kLvl2Do}},
      {" 　壁", {kLvl2W}},
      {" その他", {kLvl2STR, kLvl2Z1, kLvl2Z2, kLvl2Z3}},
  };
  return groups;
}

void DrawRebarTotalsBlock(TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v, const TLevelTotals& t,
                          const TCalcWorkspace& ws) {
  static const int kEdges[] = {0, 2, 4, 5, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
  for (int e : kEdges) ReportLine(c, g.EdgeX(e), g.EdgeY(18), g.EdgeX(e), g.EdgeY(23));
  // Starts at edge 19 because the table's own rules already draw edge 18 as its bottom line.
  for (int n = 19; n <= 23; ++n) ReportLine(c, g.EdgeX(0), g.EdgeY(n), g.EdgeX(28) - 5, g.EdgeY(n));
  const auto& gs = t.Lvl4GrandSum;
  const auto& item = t.Lvl4ItemTotal;

  ReportText(c, g.InsetX(0), LineY(g, 18), "コンクリ総量", 6);
  Cell(c, g, 2, 18, Grouped2(CellValue(gs.Con)), 10, 7);
  Cell(c, g, 4, 18, "m3", 0, 7);
  ReportText(c, g.InsetX(5), LineY(g, 18), " 単位重量(Kg)", 9);
  ReportText(c, g.InsetX(0), LineY(g, 19), "型枠総量", 9);
  Cell(c, g, 2, 19, Grouped2(CellValue(gs.Kata)), 10, 7);
  Cell(c, g, 4, 19, "m2", 0, 7);
  ReportText(c, g.InsetX(5), LineY(g, 19), " Net重量", 9);
  ReportText(c, g.InsetX(0), LineY(g, 20), "鉄筋総量", 9);
  // The loss-inclusive tonnes of all bar rows, from their kilograms.
  const std::string lossT = Grouped2(RebarLossTonnes(item.ReBarQty, 1, kBarRowCount, ws));
  Cell(c, g, 2, 20, lossT, 10, 7);
  Cell(c, g, 4, 20, " t", 0, 7);
  ReportText(c, g.InsetX(5), LineY(g, 20), " ロス率", 9);
  ReportText(c, g.InsetX(0), LineY(g, 21), "圧接総計", 9);
  Cell(c, g, 2, 21, WeldCut(v.weldTotal.view()), 10, 7);
  Cell(c, g, 4, 21, " ヶ所", 0, 7);
  ReportText(c, g.InsetX(5), LineY(g, 21), " ロス込み", 9);
  if (ReportOptions.Scrup) {
    // Seventy percent of the loss weight, turned from kilograms into tonnes and negated so that it
    // prints as a deduction. With 10,300 kg including loss and 10,000 kg net, 300 * 0.7 / 1000 *
    // -1 gives -0.21.
    const long double scrap = (CellValue(gs.ReBarLossKg) - CellValue(gs.ReBarNetKg)) * 0.7L / 1000 * -1;
    ReportText(c, g.InsetX(0), LineY(g, 22), "ｽｸﾗｯﾌﾟ控除", 7);
    Cell(c, g, 2, 22, Grouped2(scrap), 10, 7);
    Cell(c, g, 4, 22, " t", 0, 7);
  }
  ReportText(c, g.InsetX(5), LineY(g, 22), " 計上重量(t)", 9);

  // Uses the same columns as the bar quantities in the table above (8, 10, up to 24 for j = 8), so
  // each figure stands under its bar size. Column 26 is left for the totals.
  for (int j = 0; j < v.barColumns; ++j) {
    const bool lumped = v.LumpedBar(j);
    // For the lumped column this is the first bar row of the lump, not the only one, so it must
    // not be used alone to look up a weight or loss rate. That is why the column shows "*" as its
    // unit weight and no loss rate.
    const int r = v.barRows[j];
    const int col = 8 + 2 * j;
    Cell(c, g, col, 18, lumped ? "*" : Num_Str3(BarWeights[r]), 10, 7);
    Cell(c, g, col, 19, TonConverted(CellValue(lumped ? v.lumpNetKg : item.ReBarKg[r]), v.ton), 10, 7);
    if (!lumped) Cell(c, g, col, 20, Num_Str2(ws.LossRates[r]) + "%", 10, 7);
    Cell(c, g, col, 21, TonConverted(CellValue(lumped ? v.lumpLossKg : item.ReBarLossKg[r]), v.ton), 10, 7);
    // The third argument ends the range of rows: r to r for an ordinary column, r to the last bar
    // row for the lumped one. This line is in tonnes whatever v.ton says, unlike the two weight
    // lines above it.
    Cell(c, g, col, 22, Grouped2(RebarLossTonnes(item.ReBarQty, r, lumped ? kBarRowCount : r, ws)), 10, 7);
  }
  Cell(c, g, 26, 19, TonConverted(CellValue(gs.ReBarNetKg), v.ton), 10, 7);
  Cell(c, g, 26, 21, TonConverted(CellValue(gs.ReBarLossKg), v.ton), 10, 7);
  Cell(c, g, 26, 22, lossT, 10, 7);
}

void DrawEarthworkBlock(TCanvas& c, const TMemoPageGrid& g, const TLevelTotals& t, const TCalcWorkspace& ws) {
  for (int n = 24; n <= 35; ++n) ReportLine(c, g.EdgeX(0), g.EdgeY(n), g.EdgeX(32) - 5, g.EdgeY(n));
  ReportLine(c, g.EdgeX(0), g.EdgeY(24), g.EdgeX(0), g.EdgeY(35));
  // Each earth item takes three grid columns: two for the subtotal from 3i + 2 and one for the
  // percentage at 3i + 4. Item 4 therefore has its edges at 14, 16 and 17. The middle edge starts
  // a line lower, so the item's heading can span both parts.
  for (int i = 0; i < kEarthCount; ++i) {
    ReportLine(c, g.EdgeX(3 * i + 2), g.EdgeY(24), g.EdgeX(3 * i + 2), g.EdgeY(35));
    ReportLine(c, g.EdgeX(3 * i + 4), g.EdgeY(25), g.EdgeX(3 * i + 4), g.EdgeY(35));
    ReportLine(c, g.EdgeX(3 * i + 5), g.EdgeY(24), g.EdgeX(3 * i + 5), g.EdgeY(35));
  }
  const int half = g.CW / 2, quarter = g.CW / 4, third = g.CW / 3;
  struct Heading {
    int x;
    const char* text;
  };
  // Entries follow the index of the Earth arrays, and each x lies inside that item's three
  // columns. Reordering the items means reordering this list and the unit choice on the ratio
  // line.
  const Heading headings[] = {{g.EdgeX(2) + half, "捨コン"},     {g.EdgeX(5) + quarter, "捨ｺﾝ型枠長"},
                              {g.EdgeX(9), "地 業"},             {g.EdgeX(11) + third, "ﾗｯﾌﾟﾙコン"},
                              {g.EdgeX(14) + third, "ﾗｯﾌﾟﾙ型枠"}, {g.EdgeX(18), "根 伐"},
                              {g.EdgeX(21), "盛 土"},            {g.EdgeX(24), "鋤 取"},
                              {g.EdgeX(27), "埋 戻"},            {g.EdgeX(30), "残 土"}};
  for (const Heading& h : headings) ReportText(c, h.x, HeadY(g, 24), h.text, 10);
  for (int i = 0; i < kEarthCount; ++i) {
    ReportText(c, g.InsetX(3 * i + 2) + half, HeadY(g, 25), "小計", 10);
    ReportText(c, g.InsetX(3 * i + 4) + quarter, HeadY(g, 25), "％", 10);
  }
  const auto& gs = t.Lvl4GrandSum;
  int line = 26;
  for (const TEarthGroup& group : EarthGroups()) {
    ReportText(c, g.InsetX(0) + 4, LineY(g, line), group.label, 9);
    for (int i = 0; i < kEarthCount; ++i) {
      std::string text;
      // A group of one kind prints the stored cell text as it is; only groups of several kinds
      // need a sum of their own.
      if (group.kinds.size() == 1) {
        text = t.Lvl4BuiTotal.Earth[i][group.kinds[0]].str();
      } else {
        TTotalCell sum;
        ResetCell(sum, TCellFormat::Two);
        for (TotalKind k : group.kinds) AddToCell(sum, CellValue(t.Lvl4BuiTotal.Earth[i][k]), TCellFormat::Two);
        text = sum.str();
      }
      const long double value = CellValue(text);
      // Leaves both subtotal and percentage blank. Only the item is skipped, so the group still
      // uses up its line.
      if (value == 0) continue;
      Cell(c, g, 3 * i + 2, line, text, 10, 7);
      const long double whole = CellValue(gs.Earth[i]);
      if (whole != 0) Cell(c, g, 3 * i + 4, line, Share(value, whole), 5, 7);
    }
    ++line;
  }
  ReportText(c, g.InsetX(0) + 4, LineY(g, 33), " 土工事計", 8);
  // Taken from the grand sum, not added up from the group lines above.
  for (int i = 0; i < kEarthCount; ++i)
    if (CellValue(gs.Earth[i]) != 0) Cell(c, g, 3 * i + 2, 33, gs.Earth[i].str(), 10, 7);
  ReportText(c, g.InsetX(0) + 4, LineY(g, 34), " 比率", 9);
  const long double area = CellValue(ws.BukkenMainBuf.BuildingArea.view());
  // Without a building area there is nothing to divide by, so the line keeps its label but gets
  // neither ratios nor units.
  if (area == 0) return;
  for (int i = 0; i < kEarthCount; ++i) {
    // The ratio itself decides, not its text: a small one prints "0.00".
    const long double ratio = CellValue(gs.Earth[i]) / area;
    if (ratio != 0) Cell(c, g, 3 * i + 2, 34, Num_Str2(static_cast<float>(ratio)), 10, 7);
    // Item 1 is a formwork length and item 4 a formwork area; the others are volumes. The unit is
    // printed even where the ratio was left blank.
    Cell(c, g, 3 * i + 4, 34, i == 1 ? "m/建" : i == 4 ? "m2/建" : "m3/建", 0, 7);
  }
}

void DrawBuildingBlock(TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v, const TLevelTotals& t,
                       const TCalcWorkspace& ws) {
  for (int n = 19; n <= 34; ++n) ReportLine(c, g.EdgeX(34), g.EdgeY(n), g.EdgeX(39) - 5, g.EdgeY(n));
  // The outer edges break between 23 and 24, which separates the area box from the ratio box. The
  // inner edges below start one line further down in each box to leave its heading undivided.
  for (int e : {34, 39}) {
    ReportLine(c, g.EdgeX(e), g.EdgeY(19), g.EdgeX(e), g.EdgeY(23));
    ReportLine(c, g.EdgeX(e), g.EdgeY(24), g.EdgeX(e), g.EdgeY(34));
  }
  for (int e : {36, 38}) {
    ReportLine(c, g.EdgeX(e), g.EdgeY(20), g.EdgeX(e), g.EdgeY(23));
    ReportLine(c, g.EdgeX(e), g.EdgeY(25), g.EdgeX(e), g.EdgeY(34));
  }
  const TBukkenMainRec& main = ws.BukkenMainBuf;
  ReportText(c, g.InsetX(34), LineY(g, 19), "     建築基礎データ", 9);
  const struct {
    const char* label;
    const ShortString<40>& area;
  } areas[] = {{"建築面積", main.BuildingArea}, {"延床面積", main.TotalFloorArea}, {"施工面積", main.ConstructionArea}};
  int line = 20;
  for (const auto& a : areas) {
    ReportText(c, g.InsetX(34), LineY(g, line), a.label, 8);
    Cell(c, g, 36, line, a.area.str(), 10, 7);
    Cell(c, g, 38, line, "m2", 0, 7);
    ++line;
  }
  ReportText(c, g.InsetX(34), LineY(g, 24), "      躯 体 比 率", 9);
  const auto& gs = t.Lvl4GrandSum;
  const long double con = CellValue(gs.Con), kata = CellValue(gs.Kata);
  // Same loss-inclusive tonnes as in the reinforcement totals block, so the steel ratios here
  // agree with the weight printed there.
  const long double lossT = RebarLossTonnes(t.Lvl4ItemTotal.ReBarQty, 1, kBarRowCount, ws);
  const long double floorArea = CellValue(main.TotalFloorArea.view());
  const long double siteArea = CellValue(main.ConstructionArea.view());
  const struct {
    const char* label;
    long double part, whole;
    const char* unit;
  } ratios[] = {{"ｺﾝｸﾘｰﾄ比率", con, floorArea, "m3/延"},  {"ｺﾝｸﾘｰﾄ比率", con, siteArea, "m3/施"},
                {"型枠比率", kata, floorArea, "m2/延"},      {"型枠比率", kata, siteArea, "m2/施"},
                {"型枠比率", kata, con, "m2/m3"},            {"鉄筋比率", lossT, floorArea, "t/延"},
                {"鉄筋比率", lossT, siteArea, "t/施"},       {"鉄筋比率", lossT, con, "t/m3"},
                {"圧接比率", CellValue(v.weldTotal), lossT, "ｹ所/t"}};
  line = 25;
  for (const auto& r : ratios) {
    ReportText(c, g.InsetX(34), LineY(g, line), r.label, 7);
    Cell(c, g, 36, line, AreaRatio(r.part, r.whole), 10, 7);
    Cell(c, g, 38, line, r.unit, 0, 7);
    ++line;
  }
}

}  // namespace vorn::summary
