// 部位別集計レベル３.csv (per member kind, floors as lines) and 階別集計レベル３.csv
// (per floor, member kinds as lines).
#include <algorithm>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "results/csv/csv_file.h"
#include "results/csv/total_csv.h"
#include "results/csv/total_csv_cells.h"
#include "results/pages/block_table.h"
#include "results/pages/kind_labels.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/weld_order.h"

namespace vorn {

using namespace csv;

namespace {

std::string EarthHeadings() {
  std::string head = "土工事,";
  // Each heading gets its own comma, so lines under it must write a cell for every earth item,
  // empty ones included.
  for (int e = 0; e < kEarthCount; ++e) head += std::string(EarthHeading(e)) + ",";
  return head;
}

// One section of 部位別集計レベル３.csv: total kind k over floors first..last.
void Level3BuiSection(TCsvText& out, TotalKind k, const std::string& label, int first, int last) {
  const TLevelTotals& t = LevelTotals();
  const TCalcWorkspace& ws = CalcWork();
  const TBukkenMainRec& main = ws.BukkenMainBuf;
  const bool kg = ws.IsKgOutput == 1;
  // Tons count only on top of kilogram output: with IsKgOutput off, IsTonOutput is ignored and bar
  // quantities stay in metres.
  const bool ton = kg && ws.IsTonOutput == 1;
  const auto& bui = t.Lvl4BuiTotal;
  const std::string title = CsvCell(Bukken.Build.str() + "・部位別集計表" + "[ " + label + " ]");
  // The range only picks the floor lines. Columns and 計 lines come from per-kind totals that have
  // no floor index, so a narrower range leaves them unchanged; an empty range leaves headings and
  // totals with no floor lines between.
  std::vector<int> floors;
  for (int f = first; f <= last; ++f) floors.push_back(f);

  for (bool concrete : {true, false}) {
    const std::vector<int> cols = UsedItems(concrete ? bui.Con[k] : bui.Kata[k], 0, kKindCount - 1);
    if (cols.empty()) {
      // An unused block still takes one empty line. A sub-kind with no quantities at all therefore
      // writes six: concrete, formwork, rebar, welds, earthwork and the closing line of the
      // section.
      out.Line("");
      continue;
    }
    out.Line(title + (concrete ? "コンクリート" : "型枠"));
    std::string head = concrete ? "コンクリート," : "型枠,";
    for (int i : cols) head += CsvCell(concrete ? main.ConcreteNames[i].view() : main.KataNames[i].view()) + ",";
    out.Line(head + "計,");
    for (int f : floors) {
      std::string line = CsvCell(FloorNames[f].view()) + ",";
      for (int i : cols) line += NonZero((concrete ? t.Lvl3ConTotal()[k][f][i] : t.Lvl3KataTotal()[k][f][i]).view()) + ",";
      out.Line(line + NonZero((concrete ? t.Lvl3KindFloorSum.Con[k][f] : t.Lvl3KindFloorSum.Kata[k][f]).view()) + ",");
    }
    std::string total = "計,";
    for (int i : cols) total += NonZero((concrete ? bui.Con[k][i] : bui.Kata[k][i]).view()) + ",";
    // The closing sum bypasses NonZero, unlike the item cells before it, so its stored text is
    // written as it is even when it is zero.
    out.Line(total + std::string((concrete ? t.Lvl4KindSum.Con[k] : t.Lvl4KindSum.Kata[k]).view()) + ",");
  }

  const std::vector<int> bars = UsedItems(bui.ReBar[k], 1, kBarRowCount);
  if (bars.empty()) {
    out.Line("");
  } else {
    // Conversion comes first, so NonZero judges the text that will be printed and not the kilogram
    // value behind it.
    auto cell = [ton](std::string_view text) { return NonZero(Ton(text, ton)) + ","; };
    out.Line(title + "鉄筋");
    // Rebar has two heading lines, grade above bar name. The names line starts with an empty cell
    // so that each name stands under its grade.
    std::string grades = "鉄筋,", names = ",";
    for (int r : bars) {
      grades += CsvCell(BarKikaku[r].view()) + ",";
      names += CsvCell(BarNameOf(r, 0)) + ",";
    }
    out.Line(grades);
    out.Line(names + "計,");
    for (int f : floors) {
      std::string line = CsvCell(FloorNames[f].view()) + ",";
      for (int r : bars) line += cell(t.Lvl3ReBarTotal()[k][f][r].view());
      out.Line(line + cell(t.Lvl3KindFloorSum.ReBar[k][f].view()));
    }
    // The label of the total line is the place where this block states its unit: metres, tons or
    // kilograms.
    std::string total = !kg ? " 計 m," : ton ? "ton計," : " Kg計,";
    for (int r : bars) total += Ton(bui.ReBar[k][r].view(), ton) + ",";
    out.Line(total + Ton(t.Lvl4KindSum.ReBar[k].view(), ton) + ",");
  }

  // The returned indexes address both GasNames and the weld cells, so heading, floor lines and
  // total must all walk this same list to stay in step.
  const std::vector<int> welds = WeldOrder(bui.Weld[k], ws.GasNames);
  if (welds.empty()) {
    out.Line("");
  } else {
    out.Line(title + "圧接");
    std::string head = "圧接,";
    for (int w : welds) head += CsvCell(ws.GasNames[w].view()) + ",";
    out.Line(head + "計,");
    for (int f : floors) {
      std::string line = CsvCell(FloorNames[f].view()) + ",";
      for (int w : welds) line += NonZero(t.Lvl3WeldTotal()[k][f][w].view()) + ",";
      out.Line(line + NonZero(t.Lvl3KindFloorSum.Weld[k][f].view()) + ",");
    }
    std::string total = "計,";
    for (int w : welds) total += std::string(bui.Weld[k][w].view()) + ",";
    out.Line(total + std::string(t.Lvl4KindSum.Weld[k].view()) + ",");
  }

  // One earth item with a value is enough to print the block, and then all earth columns appear.
  // Unlike concrete or bars, unused columns are not left out.
  bool earth = false;
  for (int e = 0; e < kEarthCount; ++e) earth = earth || CellValue(bui.Earth[e][k]) != 0;
  if (!earth) {
    out.Line("");
  } else {
    out.Line(title + "土工事");
    out.Line(EarthHeadings());
    for (int f : floors) {
      std::string line = CsvCell(FloorNames[f].view()) + ",";
      // Earth totals are indexed item first, [e][k][f], whereas the other quantities use
      // [k][f][item].
      for (int e = 0; e < kEarthCount; ++e) line += NonZero(t.Lvl3EarthTotal()[e][k][f].view()) + ",";
      out.Line(line);
    }
    std::string total = "計,";
    for (int e = 0; e < kEarthCount; ++e) {
      // The earth total is formatted afresh from its numeric value and left blank at zero; the
      // floor lines above print the stored text.
      const long double v = CellValue(bui.Earth[e][k]);
      total += (v == 0 ? std::string() : Num_Str2D(static_cast<double>(v))) + ",";
    }
    out.Line(total);
  }
  out.Line("");
}

}  // namespace

void Csv_Level3Bui(std::int32_t kind, std::int32_t first, std::int32_t last) {
  // The totals must be rebuilt before any section is produced, because Level3BuiSection only reads
  // LevelTotals().
  Lvl_TotalAll();
  // Clamping keeps the floor index inside the tables. On a building of 5 floors a request for 0 to
  // 9 becomes 1 to 5, provided kTotalFloors is no smaller.
  first = std::max(first, 1);
  last = std::min({last, FloorCount, kTotalFloors});
  TCsvText out;
  for (std::int32_t section = skFooting; section <= skZatsu3; ++section) {
    // Kind 0 selects every section from skFooting to skZatsu3; another value selects the one
    // section with that number.
    if (kind != 0 && kind != section) continue;
    for (int sub = 0; sub < SubKindCount(section); ++sub) {
      // When IsGBSeperate is 0, girder sub-kinds 1 and 3 get no section of their own, not even the
      // empty lines; 0 and 2 are still written.
      if (section == skGirder && IsGBSeperate == 0 && (sub == 1 || sub == 3)) continue;
      Level3BuiSection(out, TotalKindOf(section, sub), CalcSubKindLabel(section, sub, true), first, last);
    }
  }
  WriteCsvFile("部位別集計レベル３.csv", out.Text());
}

void Csv_Level3Kai(std::int32_t first, std::int32_t last) {
  // Fills the totals that all the floor blocks below read. Each floor then lists every total kind
  // as a line, including kinds without quantities, so the lines have the same order in every
  // table.
  Lvl_TotalAll();
  const TLevelTotals& t = LevelTotals();
  const TCalcWorkspace& ws = CalcWork();
  const TBukkenMainRec& main = ws.BukkenMainBuf;
  const bool kg = ws.IsKgOutput == 1;
  const bool ton = kg && ws.IsTonOutput == 1;
  first = std::max(first, 1);
  last = std::min({last, FloorCount, kTotalFloors});
  std::vector<std::string> labels;
  // Labels are quoted once here and reused for each floor; they must not go through CsvCell again.
  for (TotalKind k = 0; k < kTotalKindCount; ++k) labels.push_back(CsvCell(TotalKindLabel(k)));
  TCsvText out;
  for (int f = first; f <= last; ++f) {
    const auto& kai = t.Lvl4KaiTotal;
    // The title stays unquoted until the block name has been added, so a comma in the building
    // name still gives one quoted cell.
    const std::string title = Bukken.Build.str() + "・階別集計表" + "[ " + FloorNames[f].str() + " ]";
    for (bool concrete : {true, false}) {
      // Concrete and formwork are written even when no item is used; the table then has just the
      // label and the sum. The earthwork, rebar and weld blocks below are dropped without a
      // placeholder line.
      const std::vector<int> cols = UsedItems(concrete ? kai.Con[f] : kai.Kata[f], 0, kKindCount - 1);
      out.Line(CsvCell(title + (concrete ? " コンクリート" : "　型枠")) + ",");
      std::string head = concrete ? "コンクリート," : "型枠,";
      for (int i : cols) head += CsvCell(concrete ? main.ConcreteNames[i].view() : main.KataNames[i].view()) + ",";
      out.Line(head + "計,");
      for (TotalKind k = 0; k < kTotalKindCount; ++k) {
        std::string line = labels[k] + ",";
        for (int i : cols) line += NonZero((concrete ? t.Lvl3ConTotal()[k][f][i] : t.Lvl3KataTotal()[k][f][i]).view()) + ",";
        out.Line(line + std::string((concrete ? t.Lvl3KindFloorSum.Con[k][f] : t.Lvl3KindFloorSum.Kata[k][f]).view()) + ",");
      }
      std::string total = "計,";
      for (int i : cols) total += std::string((concrete ? kai.Con[f][i] : kai.Kata[f][i]).view()) + ",";
      out.Line(total + std::string((concrete ? t.Lvl4FloorSum.Con[f] : t.Lvl4FloorSum.Kata[f]).view()) + ",");
    }
    bool earth = false;
    for (int e = 0; e < kEarthCount; ++e) earth = earth || CellValue(kai.Earth[e][f]) != 0;
    if (earth) {
      out.Line(CsvCell(title + "　土工事") + ",");
      out.Line(EarthHeadings());
      for (TotalKind k = 0; k < kTotalKindCount; ++k) {
        std::string line = labels[k] + ",";
        for (int e = 0; e < kEarthCount; ++e) line += NonZero(t.Lvl3EarthTotal()[e][k][f].view()) + ",";
        out.Line(line);
      }
      std::string total = "計,";
      for (int e = 0; e < kEarthCount; ++e) total += NonZero(kai.Earth[e][f].view()) + ",";
      out.Line(total);
    }
    // Adds up the floor's bar weight over all bar rows. In kilogram mode the quantities are
    // weights already and the factor is 1; otherwise 200 m of a bar with unit weight 0.5 adds 100
    // kg. The result decides whether the block appears and later closes the Net重量 line.
    TTotalCell weight;
    ResetCell(weight, TCellFormat::Two);
    for (int r = 1; r <= kBarRowCount; ++r)
      AddToCell(weight, CellValue(kai.ReBar[f][r]) * (kg ? 1.0L : static_cast<long double>(BarWeights[r])),
                TCellFormat::Two);
    if (CellValue(weight) != 0) {
      const std::vector<int> bars = UsedItems(kai.ReBar[f], 1, kBarRowCount);
      auto cell = [ton](std::string_view text) { return NonZero(Ton(text, ton)) + ","; };
      out.Line(CsvCell(title + "  鉄筋") + ",");
      std::string grades = "鉄筋,", names = ",";
      for (int r : bars) {
        grades += CsvCell(BarKikaku[r].view()) + ",";
        names += CsvCell(BarNameOf(r, 0)) + ",";
      }
      out.Line(grades);
      out.Line(names + (ton ? "Ton計," : "Kg計,"));
      for (TotalKind k = 0; k < kTotalKindCount; ++k) {
        std::string line = labels[k] + ",";
        for (int r : bars) line += cell(t.Lvl3ReBarTotal()[k][f][r].view());
        out.Line(line + cell(t.Lvl3KindFloorSum.ReBar[k][f].view()));
      }
      std::string qty = std::string("鉄筋計") + (ton ? "(t)," : kg ? "(Kg)," : "(ｍ),");
      std::string unit = "単位重量(Kg),", net = "Net重量,";
      for (int r : bars) {
        qty += cell(kai.ReBar[f][r].view());
        unit += Num_Str3(BarWeights[r]) + ",";
        // Metres are turned into kilograms here, while a quantity already in kilograms is copied.
        // The ton conversion in cell can apply only to the copied case, since ton implies kg.
        const std::string w = kg ? std::string(kai.ReBar[f][r].view())
                                 : Num_Str2(static_cast<float>(CellValue(kai.ReBar[f][r]) * BarWeights[r]));
        net += cell(w);
      }
      out.Line(qty + cell(t.Lvl4FloorSum.ReBar[f].view()));
      out.Line(unit);
      out.Line(net + cell(weight.view()));
    }
    TTotalCell count;
    // Counts welds over all kinds in a one-decimal cell, only to decide whether the floor gets a
    // weld block; the printed sum comes from Lvl4FloorSum.
    ResetCell(count, TCellFormat::One);
    for (int w = 1; w <= kWeldCount; ++w) AddToCell(count, CellValue(kai.Weld[f][w]), TCellFormat::One);
    if (CellValue(count) != 0) {
      const std::vector<int> welds = WeldOrder(kai.Weld[f], ws.GasNames);
      auto cell = [](std::string_view text) { return NonZero(Cut(text)) + ","; };
      out.Line(CsvCell(title + "  圧接") + ",");
      std::string head = "圧接,";
      for (int w : welds) head += CsvCell(ws.GasNames[w].view()) + ",";
      out.Line(head + "計,");
      for (TotalKind k = 0; k < kTotalKindCount; ++k) {
        std::string line = labels[k] + ",";
        for (int w : welds) line += cell(t.Lvl3WeldTotal()[k][f][w].view());
        out.Line(line + cell(t.Lvl3KindFloorSum.Weld[k][f].view()));
      }
      std::string total = "計,";
      for (int w : welds) total += cell(kai.Weld[f][w].view());
      out.Line(total + cell(t.Lvl4FloorSum.Weld[f].view()));
    }
  }
  WriteCsvFile("階別集計レベル３.csv", out.Text());
}

}  // namespace vorn
