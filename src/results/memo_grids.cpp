#include "results/memo_grids.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/level1_lines.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

constexpr std::int32_t kAdjustmentCount = 90000;

// A value of a level-2 record; the empty text reads as zero.
float Value(std::string_view text) { return static_cast<float>(CellValue(text)); }

// One item column of the level-2 grid.
struct TItemColumn {
  std::string caption;
  bool weld = false;
  bool formwork = false;
  std::string_view (*value)(const TLevel2Rec&, int) = nullptr;
  int item = 0;
};

}  // namespace

TGridText MemoLevel1Grid() {
  const TCalcWorkspace& ws = CalcWork();
  TGridText g;
  g.Widths = {100, 100, 40, 510, 95, 65, 45};
  g.Cells.push_back({"レベル１", "", "", "　　　　　　  　　　　計算式", "式結果＊箇所", "     結果", "圧接"});
  for (const TLevel1Rec& rec : ws.Lvl1List) {
    if (rec.ItemCode == 0) {
      g.Cells.push_back({rec.Name1.str(), std::string(35, '*'), std::string(15, '*'), rec.FormulaText.str(),
                         std::string(36, '*'), std::string(36, '*'), std::string(30, '*')});
      continue;
    }
    if (!Level1LineNonZero(rec)) continue;
    g.Cells.push_back({rec.Name1.str(), rec.Name2.str(), rec.Name3.str(), rec.FormulaText.str(), rec.Quantity.str(),
                       rec.Result.str(), rec.Remark.str()});
  }
  g.Cells.push_back(std::vector<std::string>(7));
  return g;
}

TGridText MemoLevel2Grid() {
  const TCalcWorkspace& ws = CalcWork();
  const TBukkenMainRec& main = ws.BukkenMainBuf;
  const TRecordList<TLevel2Rec>* lists[4] = {&ws.Lvl2List1, &ws.Lvl2List2, &ws.Lvl2List3, &ws.Lvl2List4};
  // Item totals, each step in single precision and formatted again.
  std::vector<std::string> con(kKindCount, "0.00"), kata(kKindCount, "0.00"), extra(kSubBaseExtraCount, "0.00"),
      bars(kBarRowCount, "0.00"), welds(kWeldCount, "0.0");
  auto add2 = [](std::string& total, std::string_view v) {
    total = Num_Str2D(static_cast<float>(Value(total)) + Value(v));
  };
  for (const auto* list : lists)
    for (const TLevel2Rec& rec : *list) {
      for (int i = 0; i < kKindCount; ++i) {
        add2(con[i], rec.ConTotal[i].view());
        add2(kata[i], rec.KataTotal[i].view());
      }
      for (int x = 0; x < kSubBaseExtraCount; ++x) add2(extra[x], rec.SubBaseTotal[x].view());
      for (int r = 0; r < kBarRowCount; ++r) add2(bars[r], rec.BarTotal[r].view());
      for (int w = 0; w < kWeldCount; ++w) welds[w] = Num_Str1(Value(welds[w]) + Value(rec.WeldTotal[w].view()));
    }
  std::vector<TItemColumn> columns;
  auto occurs = [](const std::string& t, bool weld) { return !t.empty() && t != (weld ? "0.0" : "0.00"); };
  for (int i = 0; i < kKindCount; ++i)
    if (occurs(con[i], false))
      columns.push_back({main.ConcreteNames[i].str(), false, false,
                         [](const TLevel2Rec& r, int k) { return r.ConTotal[k].view(); }, i});
  for (int i = 0; i < kKindCount; ++i)
    if (occurs(kata[i], false))
      columns.push_back({main.KataNames[i].str(), false, true,
                         [](const TLevel2Rec& r, int k) { return r.KataTotal[k].view(); }, i});
  static const char* const kEarth[10] = {"捨コン", "捨ｺﾝ型枠長", "地業", "ラップル", "ラップル型枠",
                                         "根伐",   "盛土",       "鋤取", "埋戻",     "残土"};
  for (int e = 0; e < kEarthCount; ++e)
    columns.push_back({kEarth[e], false, false, [](const TLevel2Rec& r, int k) { return r.EarthTotal[k].view(); }, e});
  for (int x = 0; x < kSubBaseExtraCount; ++x)
    if (occurs(extra[x], false))
      columns.push_back({RangeBelow.Names[x + 3].str(), false, false,
                         [](const TLevel2Rec& r, int k) { return r.SubBaseTotal[k].view(); }, x});
  for (int r = 0; r < kBarRowCount; ++r)
    if (occurs(bars[r], false))
      columns.push_back({main.BarNames[r].str(), false, false,
                         [](const TLevel2Rec& rec, int k) { return rec.BarTotal[k].view(); }, r});
  for (int w = 0; w < kWeldCount; ++w)
    if (occurs(welds[w], true))
      columns.push_back({"圧" + main.GasNames[w].str(), true, false,
                         [](const TLevel2Rec& r, int k) { return r.WeldTotal[k].view(); }, w});

  TGridText g;
  g.Caption = main.ProjectName.str();
  const std::size_t width = 2 + columns.size();
  g.Widths.assign(width, 64);
  std::vector<std::string> head = {"レベル２", "　箇所数"};
  for (const TItemColumn& c : columns) head.push_back(c.caption);
  g.Cells.push_back(head);
  std::vector<float> sums(width, 0.0f);
  for (const auto* list : lists)
    for (const TLevel2Rec& rec : *list) {
      std::vector<std::string> row(width);
      row[0] = rec.Name.str();
      const bool adjustment = rec.MemberCount > kAdjustmentCount;
      if (!adjustment) row[1] = std::to_string(rec.MemberCount);
      for (std::size_t j = 0; j < columns.size(); ++j) {
        const TItemColumn& c = columns[j];
        if (adjustment && !c.formwork) continue;
        const std::string_view v = c.value(rec, c.item);
        if (v == (c.weld ? "0.0" : "0.00")) continue;
        row[2 + j] = std::string(v);
      }
      for (std::size_t j = 1; j < width; ++j) sums[j] += Value(row[j]);
      g.Cells.push_back(row);
    }
  std::vector<std::string> total(width);
  total[0] = "合計";
  total[1] = Num_Str0(sums[1]);
  for (std::size_t j = 2; j < width; ++j) total[j] = Num_Str2(sums[j]);
  g.Cells.push_back(total);
  return g;
}

}  // namespace vorn
