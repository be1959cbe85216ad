// Level 2: the reinforcement and welds of every member of one kind on one
// floor, eleven columns a chunk, thirty-six members a sheet.
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pages/kind_labels.h"
#include "results/pages/level2_sheet.h"
#include "results/pages/rebar_pages.h"
#include "results/pages/rebar_sheet.h"
#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"
#include "results/totals/weld_order.h"

namespace vorn {

namespace {

using namespace level2;

// Counts above this mark adjustment lines, which these sheets leave out for bars and welds alike.
constexpr std::int32_t kAdjustmentCount = 90000;

// One pass (rebar or welds) over the members of the loaded list.
struct TPass {
  bool weld = false;
  std::vector<int> columns;  // bar rows or weld items
};

// Columns count from 1 in the totals, but the arrays of a member record start at 0: column 1 reads
// BarTotal[0] here and Lvl3ReBarTotal()[k][f][1] in totalOf. Column 0 must not be passed.
const ShortString<20>& RecordText(const TLevel2Rec& rec, bool weld, int column) {
  return weld ? rec.WeldTotal[column - 1] : rec.BarTotal[column - 1];
}

// Prints the member list once per chunk of columns; the flag in the pass switches arrays, headings
// and unit between bars and welds. With 15 bar rows and 50 members there are two chunks, of 11 and
// 4 columns, with two sheets each, of 36 and 14 members. An empty pass draws no sheet.
void PrintPass(TReportDevice& device, const TMemoPageGrid& g, const TPass& pass, TotalKind k, int f,
               const std::string& label) {
  const TCalcWorkspace& ws = CalcWork();
  const TLevelTotals& t = LevelTotals();
  auto& c = device.Canvas();
  const auto& list = ws.Lvl2List1;
  auto totalOf = [&](int column) -> const TTotalCell& {
    return pass.weld ? t.Lvl3WeldTotal()[k][f][column] : t.Lvl3ReBarTotal()[k][f][column];
  };
  // Zero texts with two decimals or one are left blank in the value columns, while the sum in
  // column 13 is printed even when it is zero.
  auto blank = [](std::string_view text) { return text == "0.00" || text == "0.0"; };
  for (std::size_t from = 0; from < pass.columns.size(); from += kColumnsPerChunk) {
    const std::vector<int> chunk(pass.columns.begin() + from,
                                 pass.columns.begin() + std::min(pass.columns.size(), from + kColumnsPerChunk));
    long countSum = 0;
    for (std::size_t first = 0; first < list.Count(); first += kMembersPerSheet) {
      Level2Frame(c, g, f, label);
      Level2Rules(c, g);
      Level2Text(c, g, 0, 0, pass.weld ? "      圧  接" : "      鉄  筋", 9);
      Level2Text(c, g, 1, 1, " 箇所数", 8);
      for (std::size_t j = 0; j < chunk.size(); ++j) {
        const int line = 2 + static_cast<int>(j);
        const std::string heading = pass.weld ? ws.GasNames[chunk[j]].str() : BarNameOf(chunk[j], 0);
        Level2Text(c, g, 0, line, PadLeft(heading, 5), 9);
        if (!pass.weld) Level2Text(c, g, 1, line, PadLeft("(" + Num_Str3(BarWeights[chunk[j]]) + ")", 11), 8);
      }
      // The bar sum carries its unit, Kg when IsKgOutput is 1 and m otherwise; the weld sum has
      // none.
      Level2Text(c, g, 1, 13, pass.weld ? "   計" : std::string("   計") + (ws.IsKgOutput == 1 ? " Kg" : " m"), 8);
      const std::size_t end = std::min(list.Count(), first + kMembersPerSheet);
      for (std::size_t i = first; i < end; ++i) {
        const TLevel2Rec& rec = list[i];
        if (rec.MemberCount > kAdjustmentCount) continue;  // its row stays blank
        // The row follows the list position, not the number of members printed, so a skipped line
        // leaves a gap: index 38 is row 4 of the second sheet (2 + 38 - 36).
        const int row = 2 + static_cast<int>(i - first);
        Level2Text(c, g, row, 0, rec.Name.str(), 8);
        Level2Text(c, g, row, 1, std::to_string(rec.MemberCount), 8);
        countSum += rec.MemberCount;
        for (std::size_t j = 0; j < chunk.size(); ++j) {
          const std::string_view text = RecordText(rec, pass.weld, chunk[j]).view();
          if (!blank(text)) Level2Text(c, g, row, 2 + static_cast<int>(j), PadLeft(text, 10), 8);
        }
        TTotalCell sum;
        ResetCell(sum, TCellFormat::Two);
        // Runs over pass.columns and not the chunk, so the sum also covers columns printed on
        // other sheets.
        for (int column : pass.columns) AddToCell(sum, CellValue(RecordText(rec, pass.weld, column).view()), TCellFormat::Two);
        Level2Text(c, g, row, 13, PadLeft(sum.view(), 10), 8);
      }
      // The totals row only under the last member, so no count stands beside
      // full column totals halfway through the list.
      if (end == list.Count()) {
        Level2Text(c, g, 38, 0, "    計", 8);
        Level2Text(c, g, 38, 1, std::to_string(countSum), 8);
        for (std::size_t j = 0; j < chunk.size(); ++j) {
          const std::string_view text = totalOf(chunk[j]).view();
          if (!blank(text)) Level2Text(c, g, 38, 2 + static_cast<int>(j), PadLeft(text, 10), 8);
        }
        TTotalCell sum;
        ResetCell(sum, TCellFormat::Two);
        for (int column : pass.columns) AddToCell(sum, CellValue(totalOf(column)), TCellFormat::Two);
        Level2Text(c, g, 38, 13, PadLeft(sum.view(), 10), 8);
      }
      device.NewPage();
    }
  }
}

}  // namespace

void Lvl2ReBar_Print(TReportDevice& device, std::int32_t f, std::int32_t kind) {
  if (f < 1 || f > FloorCount || f > kTotalFloors || SubKindCount(kind) == 0) return;
  TCalcWorkspace& ws = CalcWork();
  const TMemoPageGrid g = MemoPageGrid(device, 14, 40);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  for (int sub = 0; sub < SubKindCount(kind); ++sub) {
    const TotalKind k = TotalKindOf(kind, sub);
    // Emptied first so that the test below cannot take the previous sub-kind's members for this
    // one's if the load adds none.
    ws.Lvl2List1.Free();
    Lvl2_FileTotal(k, f);
    const TLevelTotals& t = LevelTotals();
    TPass bars, welds;
    welds.weld = true;
    for (int r = 1; r <= kBarRowCount; ++r)
      if (!t.Lvl3ReBarTotal()[k][f][r].empty() && t.Lvl3ReBarTotal()[k][f][r] != "0.00") bars.columns.push_back(r);
    welds.columns = WeldOrder(t.Lvl3WeldTotal()[k][f], ws.GasNames);
    // Without members there are no rows to print, even if totals exist. One pass with columns is
    // enough to go on, since PrintPass does nothing for an empty one.
    if (ws.Lvl2List1.Empty() || (bars.columns.empty() && welds.columns.empty())) continue;
    const std::string label = CalcSubKindLabel(kind, sub, true);
    if (ReportOptions.Contents[4]) PrintPass(device, g, bars, k, f, label);
    if (ReportOptions.Contents[5]) PrintPass(device, g, welds, k, f, label);
  }
}

}  // namespace vorn
