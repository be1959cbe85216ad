/*
 * Prints the summary tables of one floor, kind by kind: a row for a level-2 record and a column
 * for an item whose level-3 total is neither empty nor zero. Each kind first loads its records
 * into the shared CalcWork().Lvl2List1, then fills a TPass with drawing callbacks, and RunPass
 * pages through the records once per column group. The load must come before the list is read,
 * since the next kind uses the same list. Item totals come from the level-3 totals, which must be
 * ready beforehand, while the member count is added up during printing.
 */
#include "results/pattern2/level2_pages.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/memo_loading.h"
#include "results/pages/report_options.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/pattern2/report_kinds.h"
#include "results/totals/level_totals.h"

namespace vorn {

namespace {

// A group fills columns 2 to 12; column 0 holds the name, 1 the count and 13 the row total.
constexpr int kGroupColumns = 11;
constexpr int kRowsPerPage = 23;   // counter values per page: two heading rows and 21 members
// Upper bound on the pages of one group; the loop ends there even if records remain.
constexpr int kMaxGroupPages = 1001;
// A MemberCount above this means the record has no count: it is neither printed nor added to the
// page's member sum. 90000 itself still counts.
constexpr std::int32_t kNoCount = 90000;

// A value padded to 10, empty when at rest ("0.00", welds "0.0") or empty.
std::string Value(const std::string& stored, bool weld = false) {
  if (stored.empty() || stored == "0.00" || (weld && stored == "0.0")) return "";
  return PadLeft(stored, 10);
}

template <std::size_t N>
std::string Sum(const std::vector<int>& items, const ShortString<N>* cells, int offset) {
  // The offset maps an item number to its cell. Bars and welds are numbered from 1 but stored from
  // 0 in a level-2 record, so with offset 1 item 3 reads cells[2]; concrete and formwork use
  // offset 0.
  TTotalCell sum;
  ResetCell(sum, TCellFormat::Two);
  for (int i : items) AddToCell(sum, CellValue(cells[i - offset].view()), TCellFormat::Two);
  return sum.str();
}

std::string SumCells(const std::vector<int>& items, const TTotalCell* cells) {
  TTotalCell sum;
  ResetCell(sum, TCellFormat::Two);
  for (int i : items) AddToCell(sum, CellValue(cells[i]), TCellFormat::Two);
  return sum.str();
}

// One pass: its item list cut into column groups, every record printed again
// for each group.
struct TPass {
  // Item numbers, one per value column. An empty list gives RunPass no group and therefore prints
  // no page.
  std::vector<int> Items;
  std::vector<int> Thick;     // pen-6 columns, which also start at the top
  bool AllFromTop = false;    // every rule but column 1's starts at the top
  // The callbacks capture locals of the function that builds the pass by reference, so RunPass
  // must be called while those locals still exist.
  std::function<void(const TPattern2Writer&, int row, const std::vector<int>& group)> Heading, SecondHeading;
  // Draws a member row but the count; false when the row stays empty.
  std::function<bool(const TPattern2Writer&, int row, const TLevel2Rec& rec, const std::vector<int>& group)> Member;
  std::function<void(const TPattern2Writer&, int row, const std::vector<int>& group)> Totals;
  std::string TotalsCaption = "    計";
};

void Rules(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, const TPass& pass) {
  Pattern2Outline(canvas, g);
  for (int k = 1; k <= 23; ++k) Pattern2HRule(canvas, g, g.EdgeY(k), g.X0, k == 1 || k == 2 || k == 23 ? 6 : 2);
  for (int c = 1; c <= 13; ++c) {
    const bool thick = std::find(pass.Thick.begin(), pass.Thick.end(), c) != pass.Thick.end();
    // A rule that does not start at the top begins one row lower, which leaves the first heading
    // row open for a caption running across several columns.
    const bool fromTop = thick || (pass.AllFromTop && c != 1);
    Pattern2VRule(canvas, g, g.EdgeX(c), fromTop ? g.T : g.T + g.RH, thick ? 6 : 2);
  }
}

void RunPass(TReportDevice& device, const TPass& pass, const std::string& where) {
  const auto& records = CalcWork().Lvl2List1;
  const int count = static_cast<int>(records.Count());
  // With 13 items the first group takes 11 columns and the second the remaining 2.
  for (std::size_t first = 0; first < pass.Items.size(); first += kGroupColumns) {
    const std::vector<int> group(
        pass.Items.begin() + static_cast<long>(first),
        pass.Items.begin() + static_cast<long>(std::min(pass.Items.size(), first + kGroupColumns)));
    // v counts rows over all pages of the group and v % 23 is the row on the page, so each page
    // has to start with v at a multiple of 23. All three counters restart per group because the
    // group prints every record again.
    int v = 0;
    int next = 0;  // B: the next record to print
    std::int64_t members = 0;
    for (int page = 0; page < kMaxGroupPages; ++page) {
      platform::gfx::TCanvas& canvas = device.Canvas();
      const TMemoPageGrid g = Pattern2Page(device, 14, 25);
      Rules(canvas, g, pass);
      Pattern2Header(canvas, g, "部位別階別集計表  < " + where + " >　", "  < " + where + " > 集計表　");
      const TPattern2Writer w{canvas, g};
      pass.Heading(w, w.Row(v++ % kRowsPerPage), group);
      pass.SecondHeading(w, w.Row(v++ % kRowsPerPage), group);
      do {
        if (next >= count) break;
        const TLevel2Rec& rec = records[static_cast<std::size_t>(next++)];
        const int row = w.Row(v++ % kRowsPerPage);
        // In a do-while, continue still runs the loop condition. The row was already taken from v,
        // so it stays blank and counts towards the full page, but its members are not added.
        if (!pass.Member(w, row, rec, group)) continue;
        if (rec.MemberCount <= kNoCount) {
          members += rec.MemberCount;
          w.At(w.X(1), row, std::to_string(rec.MemberCount));
        }
      } while (v % kRowsPerPage != 0);
      // Tested after the page is filled, so exactly 21 records end on the first page instead of
      // opening a second one without members.
      const bool done = next >= count;
      if ((next - 1) % 20 == 0 || done) {
        // Member rows use 0 to 22, so the totals in row 23 cannot overwrite one.
        const int row = w.Row(23);
        w.At(w.X(0), row, pass.TotalsCaption);
        w.At(w.X(1), row, std::to_string(members));
        pass.Totals(w, row, group);
      }
      device.NewPage();
      if (done) break;
    }
  }
}

// The items of a level-3 row of (kind, floor) that are neither empty nor at rest.
std::vector<int> Occurring(const TTotalCell* cells, int first, int last, const char* zero) {
  // The result keeps the original item numbers, both ends included. The comparison is on the
  // stored text, so zero has to match the cells' format: "0.0" for welds, "0.00" for the others.
  std::vector<int> items;
  for (int i = first; i <= last; ++i)
    if (!cells[i].empty() && cells[i].view() != zero) items.push_back(i);
  return items;
}

// Loads a report kind's level-2 file; the title of its pages ("2F/大梁").
std::string LoadKind(std::int32_t kind, std::int32_t floor) {
  LoadLevel2Files(kind, floor);
  return FloorNames[floor].str() + "/" + ReportKindName(kind);
}

void ConcreteFormworkOfKind(TReportDevice& device, std::int32_t kind, std::int32_t floor) {
  const std::string where = LoadKind(kind, floor);
  if (CalcWork().Lvl2List1.Empty()) return;
  const TLevelTotals& t = LevelTotals();
  const TBukkenMainRec& main = CalcWork().BukkenMainBuf;
  const TTotalCell* con = t.Lvl3ConTotal()[kind][floor];
  const TTotalCell* kata = t.Lvl3KataTotal()[kind][floor];
  const std::vector<int> cons = Occurring(con, 0, kKindCount - 1, "0.00");
  const std::vector<int> katas = Occurring(kata, 0, kKindCount - 1, "0.00");

  // Up to five columns of each fit side by side: concrete in 2 to 6 with its sum in 7, formwork in
  // 8 to 12 with its sum in 13. A sixth item on either side leads to separate tables.
  if (cons.size() <= 5 && katas.size() <= 5) {
    if (cons.empty() && katas.empty()) return;
    TPass pass;
    // The item is only a placeholder that makes RunPass run once; the callbacks ignore the group
    // and use cons and katas directly.
    pass.Items = {0};  // one group holding both lists
    pass.Thick = {2, 8};
    pass.Heading = [&](const TPattern2Writer& w, int row, const std::vector<int>&) {
      w.At(w.g.EdgeX(4) + w.g.CW / 2, row, "コ ン ク リ ー ト");
      w.At(w.g.EdgeX(10) + w.g.CW / 2, row, "型             枠");
    };
    pass.SecondHeading = [&](const TPattern2Writer& w, int row, const std::vector<int>&) {
      w.At(w.X(1), row, " 箇所数");
      for (std::size_t i = 0; i < cons.size(); ++i) w.At(w.HeadX(2 + static_cast<int>(i)), row, main.ConcreteNames[cons[i]].str());
      w.At(w.HeadX(7), row, "   計");
      for (std::size_t i = 0; i < katas.size(); ++i) w.At(w.HeadX(8 + static_cast<int>(i)), row, main.KataNames[katas[i]].str());
      w.At(w.HeadX(13), row, "   計");
    };
    pass.Member = [&](const TPattern2Writer& w, int row, const TLevel2Rec& rec, const std::vector<int>&) {
      w.At(w.X(0), row, rec.Name.str());
      // Without a count only the concrete half stays blank; the formwork half is still drawn, so
      // the row is kept.
      if (rec.MemberCount <= kNoCount) {
        for (std::size_t i = 0; i < cons.size(); ++i) w.At(w.X(2 + static_cast<int>(i)), row, Value(rec.ConTotal[cons[i]].str()));
        w.At(w.X(7), row, Value(Sum(cons, rec.ConTotal, 0)));
      }
      for (std::size_t i = 0; i < katas.size(); ++i) w.At(w.X(8 + static_cast<int>(i)), row, Value(rec.KataTotal[katas[i]].str()));
      w.At(w.X(13), row, Value(Sum(katas, rec.KataTotal, 0)));
      return true;
    };
    pass.Totals = [&](const TPattern2Writer& w, int row, const std::vector<int>&) {
      for (std::size_t i = 0; i < cons.size(); ++i) w.At(w.X(2 + static_cast<int>(i)), row, Value(con[cons[i]].str()));
      w.At(w.X(7), row, Value(SumCells(cons, con)));
      for (std::size_t i = 0; i < katas.size(); ++i) w.At(w.X(8 + static_cast<int>(i)), row, Value(kata[katas[i]].str()));
      w.At(w.X(13), row, Value(SumCells(katas, kata)));
    };
    RunPass(device, pass, where);
    return;
  }

  for (const bool formwork : {false, true}) {
    if (!ReportOptions.Contents[formwork ? 2 : 1]) continue;
    const std::vector<int>& items = formwork ? katas : cons;
    const TTotalCell* totals = formwork ? kata : con;
    TPass pass;
    pass.Items = items;
    pass.Thick = {2};
    pass.Heading = [&](const TPattern2Writer& w, int row, const std::vector<int>&) {
      w.At(w.g.EdgeX(6) + w.g.CW / 2, row, formwork ? "型                       枠" : "コ   ン   ク   リ   ー   ト");
    };
    pass.SecondHeading = [&](const TPattern2Writer& w, int row, const std::vector<int>& group) {
      w.At(w.X(1), row, " 箇所数");
      for (std::size_t j = 0; j < group.size(); ++j)
        w.At(w.HeadX(2 + static_cast<int>(j)), row,
             formwork ? main.KataNames[group[j]].str() : main.ConcreteNames[group[j]].str());
      w.At(w.HeadX(13), row, "   計");
    };
    pass.Member = [&](const TPattern2Writer& w, int row, const TLevel2Rec& rec, const std::vector<int>& group) {
      // A record without a count carries formwork only: its concrete row stays empty.
      if (rec.MemberCount > kNoCount && !formwork) return false;
      const auto* values = formwork ? rec.KataTotal : rec.ConTotal;
      w.At(w.X(0), row, rec.Name.str());
      for (std::size_t j = 0; j < group.size(); ++j) w.At(w.X(2 + static_cast<int>(j)), row, Value(values[group[j]].str()));
      // The sum runs over all items, not just the group, so with 13 items the page showing the
      // first 11 columns already carries the total of all 13.
      w.At(w.X(13), row, Value(Sum(items, values, 0)));
      return true;
    };
    pass.Totals = [&](const TPattern2Writer& w, int row, const std::vector<int>& group) {
      for (std::size_t j = 0; j < group.size(); ++j) w.At(w.X(2 + static_cast<int>(j)), row, Value(totals[group[j]].str()));
      w.At(w.X(13), row, Value(SumCells(items, totals)));
    };
    RunPass(device, pass, where);
  }
}

void RebarWeldOfKind(TReportDevice& device, std::int32_t kind, std::int32_t floor) {
  const std::string where = LoadKind(kind, floor);
  if (CalcWork().Lvl2List1.Empty()) return;
  const TLevelTotals& t = LevelTotals();
  const TCalcWorkspace& ws = CalcWork();
  const TTotalCell* bars = t.Lvl3ReBarTotal()[kind][floor];
  const TTotalCell* welds = t.Lvl3WeldTotal()[kind][floor];
  // Only the captions follow this flag; the cells are printed as stored, without conversion.
  const std::string unit = ws.IsKgOutput ? " Kg" : " m";
  for (const bool weld : {false, true}) {
    if (!ReportOptions.Contents[weld ? 5 : 4]) continue;
    // Numbering starts at 1 here. The names, weights and level-3 totals are indexed by that number
    // directly, while the level-2 record needs e - 1.
    const std::vector<int> items =
        weld ? Occurring(welds, 1, kWeldCount, "0.0") : Occurring(bars, 1, kBarRowCount, "0.00");
    if (items.empty()) continue;
    const TTotalCell* totals = weld ? welds : bars;
    TPass pass;
    pass.Items = items;
    pass.Thick = {2, 13};
    pass.AllFromTop = true;
    pass.TotalsCaption = weld ? "    計" : "    計" + unit;
    pass.Heading = [&](const TPattern2Writer& w, int row, const std::vector<int>& group) {
      for (std::size_t j = 0; j < group.size(); ++j)
        w.At(w.X(2 + static_cast<int>(j)), row,
             PadLeft(weld ? ws.GasNames[group[j]].str() : BarNames[group[j]].str(), 5));
      // The larger size is for this caption alone and is set back to 10 at once, or the rows below
      // would be drawn at 12 too.
      w.canvas.Font.SetSize(12);
      w.At(w.X(0), row, "      鉄  筋");
      w.canvas.Font.SetSize(10);
    };
    pass.SecondHeading = [&](const TPattern2Writer& w, int row, const std::vector<int>& group) {
      w.At(w.X(1), row, " 箇所数");
      if (!weld)
        for (std::size_t j = 0; j < group.size(); ++j)
          w.At(w.X(2 + static_cast<int>(j)), row, PadLeft("(" + Num_Str3(BarWeights[group[j]]) + ")", 11));
      w.At(w.X(13), row, weld ? "   計" : "   計" + unit);
    };
    pass.Member = [&](const TPattern2Writer& w, int row, const TLevel2Rec& rec, const std::vector<int>& group) {
      if (rec.MemberCount > kNoCount) return false;
      w.At(w.X(0), row, rec.Name.str());
      for (std::size_t j = 0; j < group.size(); ++j) {
        const int e = group[j];
        w.At(w.X(2 + static_cast<int>(j)), row, Value(weld ? rec.WeldTotal[e - 1].str() : rec.BarTotal[e - 1].str(), weld));
      }
      // The sum is built in TCellFormat::Two even for welds, so Value is called without the weld
      // flag, unlike for the single weld cells.
      w.At(w.X(13), row, Value(weld ? Sum(items, rec.WeldTotal, 1) : Sum(items, rec.BarTotal, 1)));
      return true;
    };
    pass.Totals = [&](const TPattern2Writer& w, int row, const std::vector<int>& group) {
      for (std::size_t j = 0; j < group.size(); ++j) w.At(w.X(2 + static_cast<int>(j)), row, Value(totals[group[j]].str(), weld));
      w.At(w.X(13), row, Value(SumCells(items, totals)));
    };
    RunPass(device, pass, where);
  }
}

}  // namespace

void PrintLevel2ConcreteFormwork(TReportDevice& device, std::int32_t floor, std::int32_t section) {
  for (std::int32_t kind : ReportKindsOfSection(section)) ConcreteFormworkOfKind(device, kind, floor);
}

void PrintLevel2RebarWeld(TReportDevice& device, std::int32_t floor, std::int32_t section) {
  // Each kind is loaded again here, so this does not depend on the list
  // PrintLevel2ConcreteFormwork left behind.
  for (std::int32_t kind : ReportKindsOfSection(section)) RebarWeldOfKind(device, kind, floor);
}

}  // namespace vorn
