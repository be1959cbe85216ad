/*
 * Lays out the members of one kind on one floor as tables with one item per column, for concrete
 * and formwork and for earthwork with its extra items. Both print functions go through the
 * sub-kinds, call Lvl2_FileTotal, pick columns from the floor totals and describe the table in a
 * TLevel2Part. PrintPart draws such a part, reading members from the shared Lvl2List1 and texts
 * through the part's callbacks. A part must be printed before the next Lvl2_FileTotal call,
 * because the list and the totals are shared.
 */
#include "results/pages/level2_item_pages.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pages/kind_labels.h"
#include "results/pages/level2_sheet.h"
#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

using namespace level2;

// A record with a count above this value is an adjustment line and not a member; its count is
// neither printed nor added to the sum. Exactly 90000 is still a member count.
constexpr std::int32_t kAdjustmentCount = 90000;
// Bounds the loop for one column group: 1001 sheets of 36 rows cover 36,036 list entries.
constexpr int kMaxSheetsPerGroup = 1001;

// One part of a level-2 report: its columns, headings, member values and totals.
struct TLevel2Part {
  int gridColumns = 14;            // 14 (concrete, formwork) or 12 (earthwork)
  int textSize = 9;
  std::string heading;             // row 0
  int headingX = -1;               // -1: column 0 inset
  std::vector<int> columns;        // item indexes
  int perGroup = kColumnsPerChunk; // columns a sheet
  bool rowTotal = true;            // column 13: the member's sum over all columns
  bool showAdjustments = false;    // adjustment lines visible (formwork)
  bool blankZeroTotals = true;     // the totals row leaves "0.00" blank
  // The callbacks take an entry of `columns`, not a position on the sheet, so a part may number
  // its items as its arrays need.
  std::function<std::string(int item)> columnHeading;
  std::function<std::string_view(const TLevel2Rec&, int item)> value;
  std::function<std::string_view(int item)> total;
};

// Compares the formatted text, so an empty text does not count as zero.
bool Zero(std::string_view text) { return text == "0.00"; }

// Splits the columns into groups and prints the whole member list once per group. With 13 columns
// in groups of 11 and 40 members there are groups of 11 and 2 columns, with two sheets of 36 and 4
// members for each. An empty column list prints nothing.
void PrintPart(TReportDevice& device, const TMemoPageGrid& g, const TLevel2Part& part, int f,
               const std::string& label) {
  auto& c = device.Canvas();
  const auto& list = CalcWork().Lvl2List1;
  const int size = part.textSize;
  for (std::size_t from = 0; from < part.columns.size(); from += part.perGroup) {
    const std::vector<int> group(part.columns.begin() + from,
                                 part.columns.begin() + std::min(part.columns.size(), from + part.perGroup));
    // Restarted for each group, since the member list is walked again and would otherwise be
    // counted twice.
    long countSum = 0;
    int sheets = 0;
    for (std::size_t first = 0; first < list.Count() && sheets < kMaxSheetsPerGroup; first += kMembersPerSheet) {
      ++sheets;
      Level2Frame(c, g, f, label);
      Level2RulesFromRow1(c, g, part.gridColumns - 1, 2);
      if (part.headingX >= 0)
        ReportText(c, part.headingX, g.EdgeY(0) + g.T / 20, part.heading, size);
      else
        Level2Text(c, g, 0, 0, part.heading, size);
      Level2Text(c, g, 1, 1, " 箇所数", size);
      for (std::size_t j = 0; j < group.size(); ++j) {
        const int x = part.rowTotal ? g.EdgeX(2 + static_cast<int>(j)) + MemoMarginUnit / 10 : g.InsetX(2 + static_cast<int>(j));
        ReportText(c, x, g.EdgeY(1) + g.T / 20, part.columnHeading(group[j]), size);
      }
      if (part.rowTotal) ReportText(c, g.EdgeX(13) + MemoMarginUnit / 10, g.EdgeY(1) + g.T / 20, "   計", size);
      const std::size_t end = std::min(list.Count(), first + kMembersPerSheet);
      for (std::size_t i = first; i < end; ++i) {
        const TLevel2Rec& rec = list[i];
        // Rows 0 and 1 hold headings, so the members take rows 2 to 37 and row 38 stays free for
        // the totals.
        const int row = 2 + static_cast<int>(i - first);
        const bool adjustment = rec.MemberCount > kAdjustmentCount;
        if (adjustment && !part.showAdjustments) continue;  // its row stays empty
        Level2Text(c, g, row, 0, rec.Name.str(), size);
        if (!adjustment) {
          Level2Text(c, g, row, 1, std::to_string(rec.MemberCount), size);
          countSum += rec.MemberCount;
        }
        for (std::size_t j = 0; j < group.size(); ++j) {
          const std::string_view v = part.value(rec, group[j]);
          if (!Zero(v)) Level2Text(c, g, row, 2 + static_cast<int>(j), PadLeft(v, 10), size);
        }
        if (part.rowTotal) {
          TTotalCell sum;
          ResetCell(sum, TCellFormat::Two);
          // Adds over the part's full column list and not just this group, so when 13 columns
          // split into 11 and 2, column 13 shows the same sum on the sheets of both groups.
          for (int item : part.columns) AddToCell(sum, CellValue(part.value(rec, item)), TCellFormat::Two);
          Level2Text(c, g, row, 13, PadLeft(sum.view(), 10), size);
        }
      }
      // The totals row only under the last member: a mid-list sheet would set
      // a partial count beside the full column totals.
      if (end == list.Count()) {
        Level2Text(c, g, 38, 0, "    計", size);
        Level2Text(c, g, 38, 1, std::to_string(countSum), size);
        for (std::size_t j = 0; j < group.size(); ++j) {
          const std::string_view v = part.total(group[j]);
          if (!(part.blankZeroTotals && Zero(v))) Level2Text(c, g, 38, 2 + static_cast<int>(j), PadLeft(v, 10), size);
        }
        if (part.rowTotal) {
          TTotalCell sum;
          ResetCell(sum, TCellFormat::Two);
          for (int item : part.columns) AddToCell(sum, CellValue(part.total(item)), TCellFormat::Two);
          Level2Text(c, g, 38, 13, PadLeft(sum.view(), 10), size);
        }
      }
      device.NewPage();
    }
  }
}

// Floors count from 1, and a kind without sub-kinds is refused because there would be nothing to
// loop over.
bool ValidPair(std::int32_t f, std::int32_t kind) {
  return f >= 1 && f <= FloorCount && f <= kTotalFloors && SubKindCount(kind) > 0;
}

const char* const kEarthHeadings[10] = {"　 捨コン", "捨コン型枠長", "　 地  業", " ﾗｯﾌﾟﾙコン", " ﾗｯﾌﾟﾙ型枠",
                                         "   根  伐",  "   盛  土",    "   鋤  取", "   埋  戻",   "   残  土"};

}  // namespace

void Lvl2ConKata_Print(TReportDevice& device, std::int32_t f, std::int32_t kind) {
  if (!ValidPair(f, kind)) return;
  const TMemoPageGrid g = MemoPageGrid(device, 14, 40);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  const TBukkenMainRec& main = CalcWork().BukkenMainBuf;
  for (int sub = 0; sub < SubKindCount(kind); ++sub) {
    const TotalKind k = TotalKindOf(kind, sub);
    Lvl2_FileTotal(k, f);
    const TLevelTotals& t = LevelTotals();
    // An item earns its column by its floor total: where that is empty or 0.00 the column is
    // dropped, whatever single members hold, and the row sums leave it out too.
    std::vector<int> con, kata;
    for (int i = 0; i < kKindCount; ++i) {
      if (!t.Lvl3ConTotal()[k][f][i].empty() && !Zero(t.Lvl3ConTotal()[k][f][i].view())) con.push_back(i);
      if (!t.Lvl3KataTotal()[k][f][i].empty() && !Zero(t.Lvl3KataTotal()[k][f][i].view())) kata.push_back(i);
    }
    if (CalcWork().Lvl2List1.Empty() || (con.empty() && kata.empty())) continue;
    const std::string label = CalcSubKindLabel(kind, sub, true);
    for (bool concrete : {true, false}) {
      if (!ReportOptions.Contents[concrete ? 1 : 2]) continue;
      TLevel2Part part;
      part.heading = concrete ? "コ ン ク リ ー ト" : "型             枠";
      part.headingX = g.EdgeX(6) + g.CW / 2;
      part.columns = concrete ? con : kata;
      // Formwork shows adjustment lines with name and values but no count; on the concrete sheets
      // their rows stay empty.
      part.showAdjustments = !concrete;
      part.columnHeading = [&main, concrete](int i) {
        return concrete ? main.ConcreteNames[i].str() : main.KataNames[i].str();
      };
      part.value = [concrete](const TLevel2Rec& rec, int i) {
        return concrete ? rec.ConTotal[i].view() : rec.KataTotal[i].view();
      };
      part.total = [&t, k, f, concrete](int i) {
        return concrete ? t.Lvl3ConTotal()[k][f][i].view() : t.Lvl3KataTotal()[k][f][i].view();
      };
      PrintPart(device, g, part, f, label);
    }
  }
}

void Lvl2Earth_Print(TReportDevice& device, std::int32_t f, std::int32_t kind) {
  if (!ValidPair(f, kind)) return;
  const TMemoPageGrid g = MemoPageGrid(device, 12, 40);
  StartReportCanvas(device.Canvas(), "ＭＳ ゴシック");
  for (int sub = 0; sub < SubKindCount(kind); ++sub) {
    const TotalKind k = TotalKindOf(kind, sub);
    Lvl2_FileTotal(k, f);
    if (CalcWork().Lvl2List1.Empty()) continue;
    const TLevelTotals& t = LevelTotals();
    // The earthwork pages keep the girder sub-kinds' own labels.
    const std::string label = CalcSubKindLabel(kind, sub, false);
    TLevel2Part earth;
    earth.gridColumns = 12;
    earth.textSize = 8;
    earth.heading = "      土工事";
    earth.perGroup = kEarthCount;
    earth.rowTotal = false;
    for (int e = 0; e < kEarthCount; ++e)
      if (!Zero(t.Lvl3EarthTotal()[e][k][f].view())) earth.columns.push_back(e);
    if (!earth.columns.empty()) {
      // The items found above just decide whether the table appears; one non-zero total is enough
      // to show all ten columns.
      earth.columns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
      earth.columnHeading = [](int e) { return std::string(kEarthHeadings[e]); };
      earth.value = [](const TLevel2Rec& rec, int e) { return rec.EarthTotal[e].view(); };
      earth.total = [&t, k, f](int e) { return t.Lvl3EarthTotal()[e][k][f].view(); };
      PrintPart(device, g, earth, f, label);
    }
    // Copied for the grid, text size, heading and missing row total, which are set even when the
    // earthwork table was not printed; columns and callbacks are replaced below.
    TLevel2Part extra = earth;
    extra.columns.clear();
    for (int x = kExtraFirst; x <= kExtraLast; ++x)
      if (!Zero(t.Lvl3ExtraTotal()[x][k][f].view())) extra.columns.push_back(x);
    if (extra.columns.empty()) continue;
    extra.perGroup = kEarthCount;
    extra.blankZeroTotals = false;
    // The totals array is indexed by x itself, while RangeBelow.Names starts at 0 for x = 1 and a
    // record's SubBaseTotal starts at 0 for x = kExtraFirst.
    extra.columnHeading = [](int x) { return RangeBelow.Names[x - 1].str(); };
    extra.value = [](const TLevel2Rec& rec, int x) { return rec.SubBaseTotal[x - kExtraFirst].view(); };
    extra.total = [&t, k, f](int x) { return t.Lvl3ExtraTotal()[x][k][f].view(); };
    PrintPart(device, g, extra, f, label);
  }
}

}  // namespace vorn
