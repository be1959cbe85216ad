// 部位別総集計.csv / 階別総集計.csv: the building's level-4 totals by member
// kind or by floor.
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/csv/csv_file.h"
#include "results/csv/total_csv.h"
#include "results/csv/total_csv_cells.h"
#include "results/pages/block_table.h"
#include "results/pages/kind_labels.h"
#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/weld_order.h"

namespace vorn {

using namespace csv;

void Csv_Level4() {
  const TLevelTotals& t = LevelTotals();
  // Unlike the level-3 exports, this one does not rebuild the totals. They have to be ready, in
  // calculation order, before the call.
  t.RequireOrder(TTotalsOrder::Calculation);
  const TCalcWorkspace& ws = CalcWork();
  const bool byFloor = Lvl4KaiMode == 1;
  const bool kg = ws.IsKgOutput == 1;
  const bool ton = kg && ws.IsTonOutput == 1;
  const TBukkenMainRec& main = ws.BukkenMainBuf;
  const std::string title = CsvCell(Bukken.Build.str() + (byFloor ? "・階別総集計表" : "・部位別総集計表")) + ",";

  // rows and labels run in parallel: rows[r] is the index into the level-4 tables and labels[r]
  // its finished, quoted cell. Floors are numbered from 1 and total kinds from 0, so the line
  // position r must not be used as an index itself.
  std::vector<int> rows;
  std::vector<std::string> labels;
  if (byFloor) {
    for (int f = 1; f <= FloorCount && f <= kTotalFloors; ++f) {
      rows.push_back(f);
      labels.push_back(CsvCell(FloorNames[f].view()));
    }
  } else {
    for (TotalKind k = 0; k < kTotalKindCount; ++k) {
      rows.push_back(k);
      labels.push_back(CsvCell(TotalKindLabel(k)));
    }
  }
  // Columns are chosen from the item totals, which have neither a floor nor a kind index. Both
  // modes therefore show the same columns, and every line of a table has the same cells.
  const auto& item = t.Lvl4ItemTotal;
  const std::vector<int> con = UsedItems(item.Con, 0, kKindCount - 1);
  const std::vector<int> kata = UsedItems(item.Kata, 0, kKindCount - 1);
  const std::vector<int> bars = UsedItems(item.ReBarQty, 1, kBarRowCount);
  const std::vector<int> welds = WeldOrder(item.Weld, ws.GasNames);
  TCsvText out;

  // Concrete and formwork.
  for (bool concrete : {true, false}) {
    const std::vector<int>& cols = concrete ? con : kata;
    // The title and headings are written even if no column is in use; the lines then carry only a
    // label and a sum.
    out.Line(title);
    std::string head = concrete ? "コンクリート," : "型枠,";
    for (int i : cols) head += CsvCell(concrete ? main.ConcreteNames[i].view() : main.KataNames[i].view()) + ",";
    head += byFloor ? " 階別計,," : "部位別計,,";
    out.Line(head);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int id = rows[r];
      std::string line = labels[r] + ",";
      for (int i : cols) {
        const TTotalCell& c = concrete ? (byFloor ? t.Lvl4KaiTotal.Con[id][i] : t.Lvl4BuiTotal.Con[id][i])
                                       : (byFloor ? t.Lvl4KaiTotal.Kata[id][i] : t.Lvl4BuiTotal.Kata[id][i]);
        line += NonZero(c.view()) + ",";
      }
      const TTotalCell& sum = concrete ? (byFloor ? t.Lvl4FloorSum.Con[id] : t.Lvl4KindSum.Con[id])
                                       : (byFloor ? t.Lvl4FloorSum.Kata[id] : t.Lvl4KindSum.Kata[id]);
      out.Line(line + NonZero(sum.view()) + ",");
    }
    std::string total = "計,";
    for (int i : cols) total += NonZero((concrete ? item.Con[i] : item.Kata[i]).view()) + ",";
    out.Line(total + NonZero((concrete ? t.Lvl4GrandSum.Con : t.Lvl4GrandSum.Kata).view()) + ",");
  }

  // Earthwork with the extra items in use.
  EarthExtra_Count();
  // Only extras with a nonzero grand total get a column, whereas the fixed earth items are all
  // listed.
  std::vector<int> extras;
  for (int x = kExtraFirst; x <= kExtraLast; ++x)
    if (CellValue(t.Lvl4GrandSum.Extra[x]) != 0) extras.push_back(x);
  out.Line(title);
  std::string head = "土工事,";
  for (int e = 0; e < kEarthCount; ++e) head += std::string(EarthHeading(e)) + ",";
  // Extra numbers start one higher than the name table: extra 3 would take Names[2], while the
  // totals use x itself.
  for (int x : extras) head += CsvCell(RangeBelow.Names[x - 1].view()) + ",";
  out.Line(head);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int id = rows[r];
    std::string line = labels[r] + ",";
    for (int e = 0; e < kEarthCount; ++e)
      line += NonZero((byFloor ? t.Lvl4KaiTotal.Earth[e][id] : t.Lvl4BuiTotal.Earth[e][id]).view()) + ",";
    for (int x : extras)
      line += NonZero((byFloor ? t.Lvl4KaiTotal.Extra[x][id] : t.Lvl4BuiTotal.Extra[x][id]).view()) + ",";
    out.Line(line);
  }
  std::string earthTotal = "計,";
  for (int e = 0; e < kEarthCount; ++e) earthTotal += NonZero(t.Lvl4GrandSum.Earth[e].view()) + ",";
  for (int x : extras) earthTotal += NonZero(t.Lvl4GrandSum.Extra[x].view()) + ",";
  out.Line(earthTotal);

  // Rebar.
  out.Line(title);
  std::string grades = "鉄筋,", names = ",";
  for (int r : bars) {
    grades += CsvCell(BarKikaku[r].view()) + ",";
    names += CsvCell(BarNameOf(r, 0)) + ",";
  }
  out.Line(grades);
  out.Line(names + (ton ? "Ton計," : "Kg計,"));
  auto tonCell = [ton](std::string_view text) { return NonZero(Ton(text, ton)) + ","; };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int id = rows[r];
    const auto& cells = byFloor ? t.Lvl4KaiTotal.ReBar[id] : t.Lvl4BuiTotal.ReBar[id];
    std::string line = labels[r] + ",";
    for (int b : bars) line += tonCell(cells[b].view());
    // The closing weight is added up on the spot from all bar rows, not just those with a column.
    // Without kilogram output each length is first multiplied by its unit weight.
    TTotalCell weight;
    ResetCell(weight, TCellFormat::Two);
    for (int b = 1; b <= kBarRowCount; ++b) {
      const long double q = CellValue(cells[b]) * (kg ? 1.0L : static_cast<long double>(BarWeights[b]));
      // The two modes round differently. By floor, AddToCell does the adding; by kind, the running
      // sum passes through float and two-decimal text after every bar. Merging the branches could
      // change the last digits of printed weights.
      if (byFloor)
        AddToCell(weight, q, TCellFormat::Two);
      else
        weight.assign(Num_Str2(static_cast<float>(CellValue(weight) + q)));
    }
    out.Line(line + tonCell(weight.view()));
  }
  std::string qty = std::string("鉄筋計") + (ton ? "(t)," : kg ? "(Kg)," : "(ｍ),");
  // These lines are filled in one pass over the same bars, which keeps the six rows aligned by
  // column.
  std::string unit = "単位重量(Kg),", net = "Net重量,", loss = "ロス率,", lossKg = "ロス込み,", lossT = "計上重量(t),";
  for (int b : bars) {
    qty += tonCell(item.ReBarQty[b].view());
    unit += Num_Str3(BarWeights[b]) + ",";
    net += tonCell(item.ReBarKg[b].view());
    // Unit weights and loss rates differ from bar to bar and have no meaningful sum, so these two
    // lines end without a total cell.
    loss += Num_Str2(ws.LossRates[b]) + "%,";
    lossKg += tonCell(item.ReBarLossKg[b].view());
    // This row is labelled in tons whatever the output setting, so its cells skip the Ton
    // conversion applied to the other weights.
    lossT += NonZero(item.ReBarLossT[b].view()) + ",";
  }
  out.Line(qty + tonCell(t.Lvl4GrandSum.ReBarNetKg.view()));
  out.Line(unit);
  out.Line(net + tonCell(t.Lvl4GrandSum.ReBarNetKg.view()));
  out.Line(loss);
  out.Line(lossKg + tonCell(t.Lvl4GrandSum.ReBarLossKg.view()));
  out.Line(lossT + NonZero(t.Lvl4GrandSum.ReBarLossT.view()) + ",");

  // Pressure welds; the last line ends with the write's CR LF.
  out.Line(title);
  std::string weldHead = "圧接,";
  for (int w : welds) weldHead += CsvCell(ws.GasNames[w].view()) + ",";
  out.Line(weldHead + "計,");
  auto weldCell = [](std::string_view text) { return NonZero(Cut(text)) + ","; };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int id = rows[r];
    const auto& cells = byFloor ? t.Lvl4KaiTotal.Weld[id] : t.Lvl4BuiTotal.Weld[id];
    std::string line = labels[r] + ",";
    for (int w : welds) line += weldCell(cells[w].view());
    TTotalCell count;
    // The format has to match the branch used below: one decimal through AddToCell by floor, two
    // decimals through Num_Str2 by kind.
    ResetCell(count, byFloor ? TCellFormat::One : TCellFormat::Two);
    for (int w = 1; w <= kWeldCount; ++w) {
      if (byFloor)
        AddToCell(count, CellValue(cells[w]), TCellFormat::One);
      else
        count.assign(Num_Str2(static_cast<float>(CellValue(count) + CellValue(cells[w]))));
    }
    out.Line(line + weldCell(count.view()));
  }
  std::string weldTotal = "計,";
  for (int w : welds) weldTotal += weldCell(item.Weld[w].view());
  TTotalCell count;
  // The grand weld count uses one decimal in both modes, and covers every weld type, including any
  // without a column.
  ResetCell(count, TCellFormat::One);
  for (int w = 1; w <= kWeldCount; ++w) AddToCell(count, CellValue(item.Weld[w]), TCellFormat::One);
  // Append and not Line: with its own line end here the file would close with an empty line.
  out.Append(weldTotal + weldCell(count.view()));

  // Each mode has its own file name, so exporting one leaves the other mode's file in place.
  WriteCsvFile(byFloor ? "階別総集計.csv" : "部位別総集計.csv", out.Text());
}

}  // namespace vorn
