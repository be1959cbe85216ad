// The concrete-and-formwork and the rebar-and-weld tables of pattern 2.
#include <functional>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "results/pages/report_options.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/pattern2/table_rows.h"
#include "results/pattern2/total_tables.h"

namespace vorn {

namespace {

constexpr int kPassColumns = 11;  // item columns 2..12, the total in 13

// A stored value padded to a width, or nothing when it is at rest.
std::string PadCell(const TTotalCell& c, int width, bool weld = false) {
  // Pattern2Cell decides what counts as at rest, by the weld rule if asked. An empty result is
  // returned without padding, so that it stays recognizable as empty.
  const std::string shown = Pattern2Cell(c.str(), weld);
  return shown.empty() ? shown : PadLeft(shown, width);
}

// A page of columns 2..13: pen 6 at the listed thick columns (from top), pen 2
// at the others (from top + rowH); the outline, row rules and header too.
TPattern2Writer StartTablePage(TReportDevice& device, const TMemoPageGrid& g, std::initializer_list<int> thick,
                           bool byKind) {
  platform::gfx::TCanvas& canvas = device.Canvas();
  Pattern2Outline(canvas, g);
  // The thick lines separate the main blocks and start at the top of the table. The others begin
  // one row lower, which leaves row 0 undivided for a title across several columns.
  for (int c = 2; c <= 13; ++c) {
    bool isThick = false;
    for (int t : thick) isThick = isThick || t == c;
    Pattern2VRule(canvas, g, g.EdgeX(c), isThick ? g.T : g.T + g.RH, isThick ? 6 : 2);
  }
  TableRowRules(canvas, g, byKind);
  TableHeader(canvas, g);
  return TPattern2Writer{canvas, g};
}

// The pages of one separate pass: its items eleven to a page, each group over
// every body page.
void ForEachPassPage(TReportDevice& device, const std::vector<int>& items, const TTableBody& body,
                     const std::function<void(const TPattern2Writer&, const std::vector<int>&, const std::vector<int>&)>&
                         draw) {
  // The outer loop walks the item groups and the inner one the body pages: 23 items over two body
  // pages give three groups and six sheets. An empty item list draws nothing and turns no page.
  for (std::size_t first = 0; first < items.size(); first += kPassColumns) {
    // The end is capped at the list's size, so the last group may be shorter: of 23 items, the
    // group starting at 22 holds one.
    const std::vector<int> group(items.begin() + static_cast<long>(first),
                                 items.begin() + static_cast<long>(std::min(items.size(), first + kPassColumns)));
    for (const std::vector<int>& entries : body.Pages) {
      // Grid, frame and header are set up again for each sheet, because a page break starts with
      // an empty one.
      const TMemoPageGrid g = Pattern2Page(device, 14, 25);
      const TPattern2Writer w = StartTablePage(device, g, {2}, body.ByKind);
      draw(w, group, entries);
      // The callback only draws; turning the page here gives exactly one break per sheet.
      device.NewPage();
    }
  }
}

void BodyNames(const TPattern2Writer& w, const TTableBody& body, const std::vector<int>& entries) {
  // Entry i stands in row 8 + i. The callers place their values by the same sum, so names and
  // values must be changed together.
  for (std::size_t i = 0; i < entries.size(); ++i)
    w.At(w.X(1), w.Row(8 + static_cast<int>(i)), body.Name(entries[i]));
}

void CombinedConcreteFormwork(TReportDevice& device, const TTableBody& body, const std::vector<int>& con,
                              const std::vector<int>& kata) {
  // Both lists must hold at most five items. Concrete then fills columns 2 to 6 with its total in
  // 7, and formwork 8 to 12 with its total in 13; a sixth item would be written over a total.
  // PrintConcreteFormworkTable checks this before the call.
  const TLevelTotals& t = LevelTotals();
  const TBukkenMainRec& main = CalcWork().BukkenMainBuf;
  for (const std::vector<int>& entries : body.Pages) {
    const TMemoPageGrid g = Pattern2Page(device, 14, 25);
    // The second thick line, at 8, parts concrete with its total from formwork.
    const TPattern2Writer w = StartTablePage(device, g, {2, 8}, body.ByKind);
    w.At(g.EdgeX(4) + g.CW / 2, w.Row(0), "コ ン ク リ ー ト");
    w.At(g.EdgeX(10) + g.CW / 2, w.Row(0), "型             枠");
    w.At(w.X(0), w.Row(4), PadLeft("単位", 20));
    w.At(w.X(0), w.Row(5), PadLeft("計/所要数量", 20));
    for (std::size_t j = 0; j < con.size(); ++j) {
      // The position in the list gives the column, while the item number in the list picks the
      // name and the total. Concrete items 0, 3 and 7 thus stand side by side in columns 2, 3 and
      // 4.
      const int c = 2 + static_cast<int>(j);
      w.At(w.HeadX(c), w.Row(1), main.ConcreteNames[con[j]].str());
      w.At(w.X(c), w.Row(4), PadLeft("ｍ3", 10));
      w.At(w.X(c), w.Row(5), PadCell(t.Lvl4ItemTotal.Con[con[j]], 10));
    }
    for (std::size_t j = 0; j < kata.size(); ++j) {
      const int c = 8 + static_cast<int>(j);
      w.At(w.HeadX(c), w.Row(1), main.KataNames[kata[j]].str());
      w.At(w.X(c), w.Row(4), PadLeft("ｍ2", 10));
      w.At(w.X(c), w.Row(5), PadCell(t.Lvl4ItemTotal.Kata[kata[j]], 10));
    }
    // Both total columns get their heading even when one of the two lists is empty.
    for (int c : {7, 13}) w.At(w.HeadX(c), w.Row(1), "   計");
    w.At(w.X(7), w.Row(4), PadLeft("ｍ3", 10));
    w.At(w.X(13), w.Row(4), PadLeft("ｍ2", 10));
    // The grand totals come from the stored sums and are not added up from the columns drawn here,
    // so every sheet repeats the same figures.
    w.At(w.X(7), w.Row(5), PadCell(t.Lvl4GrandSum.Con, 10));
    w.At(w.X(13), w.Row(5), PadCell(t.Lvl4GrandSum.Kata, 10));
    BodyNames(w, body, entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Here e is the entry's number in the table body, while i is only its row on this sheet;
      // each body page starts again at row 8.
      const int e = entries[i];
      const int y = w.Row(8 + static_cast<int>(i));
      for (std::size_t j = 0; j < con.size(); ++j)
        w.At(w.X(2 + static_cast<int>(j)), y, PadCell(body.Con(e, con[j]), 10));
      for (std::size_t j = 0; j < kata.size(); ++j)
        w.At(w.X(8 + static_cast<int>(j)), y, PadCell(body.Kata(e, kata[j]), 10));
      // The row sums come ready from the body, one for concrete and one for formwork.
      w.At(w.X(7), y, PadCell(body.ConSum(e), 10));
      w.At(w.X(13), y, PadCell(body.KataSum(e), 10));
    }
    device.NewPage();
  }
}

// One separate pass of concrete (formwork = false) or formwork items.
void ConcreteOrFormworkPass(TReportDevice& device, const TTableBody& body, const std::vector<int>& items,
                            bool formwork) {
  // The flag switches names, totals, body cells and unit together, so both materials share one
  // layout. A new use of the flag has to cover both sides, or a sheet would mix the two.
  const TLevelTotals& t = LevelTotals();
  const TBukkenMainRec& main = CalcWork().BukkenMainBuf;
  ForEachPassPage(device, items, body, [&](const TPattern2Writer& w, const std::vector<int>& group,
                                           const std::vector<int>& entries) {
    const TMemoPageGrid& g = w.g;
    const char* unit = formwork ? "ｍ2" : "ｍ3";
    w.At(g.EdgeX(6) + g.CW / 2, w.Row(0), formwork ? "型                       枠" : "コ   ン   ク   リ   ー   ト");
    w.At(w.X(0), w.Row(4), PadLeft("単位", 20));
    w.At(w.X(0), w.Row(5), PadLeft("計/所要数量", 20));
    for (std::size_t j = 0; j < group.size(); ++j) {
      const int c = 2 + static_cast<int>(j);
      const int item = group[j];
      w.At(w.HeadX(c), w.Row(1), formwork ? main.KataNames[item].str() : main.ConcreteNames[item].str());
      w.At(w.X(c), w.Row(4), PadLeft(unit, 10));
      w.At(w.X(c), w.Row(5),
           PadCell(formwork ? t.Lvl4ItemTotal.Kata[item] : t.Lvl4ItemTotal.Con[item], 10));
    }
    // The total stays in column 13 however short the group is, leaving the columns between them
    // empty.
    w.At(w.HeadX(13), w.Row(1), "   計");
    w.At(w.X(13), w.Row(4), PadLeft(unit, 10));
    // This is the total over all items, not over the group on this sheet. With more than eleven
    // items the columns of one sheet therefore need not add up to it.
    w.At(w.X(13), w.Row(5), (formwork ? t.Lvl4GrandSum.Kata : t.Lvl4GrandSum.Con).str());
    BodyNames(w, body, entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int e = entries[i];
      const int y = w.Row(8 + static_cast<int>(i));
      for (std::size_t j = 0; j < group.size(); ++j)
        w.At(w.X(2 + static_cast<int>(j)), y,
             PadCell(formwork ? body.Kata(e, group[j]) : body.Con(e, group[j]), 10));
      w.At(w.X(13), y, PadLeft((formwork ? body.KataSum(e) : body.ConSum(e)).str(), 10));
    }
  });
}

// Items whose grand text is neither empty nor at rest.
template <class Cells>
std::vector<int> ItemsWithTotals(const Cells& cells, int first, int last, const char* zero) {
  // The test compares stored texts, so the zero text must match the format of the cells: "0.00"
  // for two decimals, "0.0" for one. Cells "0.00", "12.50" and an empty one starting at index 0
  // give the list {1}. Both ends of the range are included, and the indexes come out in ascending
  // order.
  std::vector<int> items;
  for (int i = first; i <= last; ++i)
    if (!cells[i].empty() && cells[i].view() != zero) items.push_back(i);
  return items;
}

}  // namespace

void PrintConcreteFormworkTable(TReportDevice& device) {
  const TLevelTotals& t = LevelTotals();
  // The order is checked before the body is built, as both read the same totals.
  t.RequireOrder(TTotalsOrder::Report);
  const TTableBody body = TableBody();
  const std::vector<int> con = ItemsWithTotals(t.Lvl4ItemTotal.Con, 0, kKindCount - 1, "0.00");
  const std::vector<int> kata = ItemsWithTotals(t.Lvl4ItemTotal.Kata, 0, kKindCount - 1, "0.00");
  // With no item of either material there is no sheet at all, not even an empty frame.
  if (con.empty() && kata.empty()) return;
  // Five and five items fit side by side on one sheet. Five and six do not, and then each material
  // gets its own sheets with up to eleven item columns.
  if (con.size() <= 5 && kata.size() <= 5) {
    CombinedConcreteFormwork(device, body, con, kata);
    return;
  }
  // The passes run one after the other, so all concrete sheets come before the first formwork
  // sheet.
  if (ReportOptions.Contents[1]) ConcreteOrFormworkPass(device, body, con, false);
  if (ReportOptions.Contents[2]) ConcreteOrFormworkPass(device, body, kata, true);
}

void PrintRebarWeldTable(TReportDevice& device) {
  const TLevelTotals& t = LevelTotals();
  t.RequireOrder(TTotalsOrder::Report);
  const TCalcWorkspace& ws = CalcWork();
  // The body is built once and serves both passes, so the rebar and weld sheets list the same
  // entries in the same order.
  const TTableBody body = TableBody();
  const auto& item = t.Lvl4ItemTotal;
  const auto& grand = t.Lvl4GrandSum;
  // The quantity decides whether a bar gets a column; its tonnes are not looked at. Bar rows and
  // weld items count from 1, unlike the concrete and formwork items.
  const std::vector<int> bars = ItemsWithTotals(item.ReBarQty, 1, kBarRowCount, "0.00");
  const std::vector<int> welds = ItemsWithTotals(item.Weld, 1, kWeldCount, "0.0");
  if (bars.empty() && welds.empty()) return;
  if (ReportOptions.Contents[4]) {
    // The callback runs only while ForEachPassPage is working, so capturing the local totals by
    // reference is enough.
    ForEachPassPage(device, bars, body, [&](const TPattern2Writer& w, const std::vector<int>& group,
                                            const std::vector<int>& entries) {
      const TMemoPageGrid& g = w.g;
      w.At(g.EdgeX(6) + g.CW / 2, w.Row(0), "鉄　　　　　　　　　　　筋");
      w.At(w.X(0), w.Row(4), PadLeft("単位", 20));
      w.At(w.X(0), w.Row(5), PadLeft("計/所要数量(ﾛｽ込)", 20));
      // Rows 6 and 7 are filled only for rebar, which shows tonnes with loss, design tonnes and
      // the quantity in the output unit one below the other.
      w.At(w.X(0), w.Row(6), PadLeft("設計数量t", 20));
      w.At(w.X(0), w.Row(7), PadLeft(ws.IsKgOutput ? "計Kg" : "計m", 20));
      for (std::size_t j = 0; j < group.size(); ++j) {
        const int c = 2 + static_cast<int>(j);
        const int r = group[j];
        w.At(w.HeadX(c), w.Row(1), PadLeft(BarKikaku[r].str(), 5));
        w.At(w.HeadX(c), w.Row(2), PadLeft(BarNames[r].str(), 5));
        w.At(w.HeadX(c), w.Row(3), PadLeft("(" + Num_Str3(BarWeights[r]) + ")", 5));
        w.At(w.X(c), w.Row(4), PadLeft("t", 10));
        // The tonnes are raised in their row to make room for the loss rate half a row lower.
        w.At(w.X(c), w.HighRow(5), PadLeft(item.ReBarLossT[r].str(), 10));
        // Only the loss rate is small. In a fixed-pitch font, 17 characters at size 6 are about as
        // wide as 10 at size 10 (102 against 100), so the right edges nearly meet.
        w.canvas.Font.SetSize(6);
        w.At(w.X(c), w.HighRow(5) + g.RH / 2, PadLeft("(" + Num_Str2(ws.LossRates[r]) + "%増)", 17));
        // The size must go back to 10 here, or the rest of the sheet would be drawn small.
        w.canvas.Font.SetSize(10);
        w.At(w.X(c), w.Row(6), PadLeft(item.ReBarT[r].str(), 10));
        w.At(w.X(c), w.Row(7), PadLeft(item.ReBarQty[r].str(), 10));
      }
      w.At(w.HeadX(13), w.Row(2), "   計");
      w.At(w.X(13), w.Row(4), PadLeft("t", 10));
      // The three grand totals follow the order of rows 5 to 7 and are repeated on every sheet of
      // the pass.
      w.At(w.X(13), w.HighRow(5), PadLeft(grand.ReBarLossT.str(), 10));
      w.At(w.X(13), w.HighRow(6), PadLeft(grand.ReBarT.str(), 10));
      w.At(w.X(13), w.HighRow(7), PadLeft(grand.ReBarKg.str(), 10));
      BodyNames(w, body, entries);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const int e = entries[i];
        const int y = w.Row(8 + static_cast<int>(i));
        for (std::size_t j = 0; j < group.size(); ++j)
          w.At(w.X(2 + static_cast<int>(j)), y, PadCell(body.ReBar(e, group[j]), 10));
        w.At(w.X(13), y, PadCell(body.ReBarSum(e), 10));
      }
    });
  }
  if (ReportOptions.Contents[5]) {
    // If only bars are in use the weld list is empty, and this pass then adds no sheet.
    ForEachPassPage(device, welds, body, [&](const TPattern2Writer& w, const std::vector<int>& group,
                                             const std::vector<int>& entries) {
      const TMemoPageGrid& g = w.g;
      w.At(g.EdgeX(6) + g.CW / 2, w.Row(0), "圧                      接");
      w.At(w.X(0), w.Row(4), PadLeft("単位", 20));
      w.At(w.X(0), w.Row(5), PadLeft("計/所要数量", 20));
      for (std::size_t j = 0; j < group.size(); ++j) {
        const int c = 2 + static_cast<int>(j);
        // Names stand in row 2, level with the total's heading, and row 1 stays empty because
        // welds show no grade here.
        w.At(w.HeadX(c), w.Row(2), ws.GasNames[group[j]].str());
        w.At(w.X(c), w.Row(4), PadLeft("ヵ所", 10));
        w.At(w.X(c), w.HighRow(5), PadLeft(item.Weld[group[j]].str(), 10));
      }
      w.At(w.HeadX(13), w.Row(2), "   計");
      w.At(w.X(13), w.Row(4), PadLeft("ヵ所", 10));
      w.At(w.X(13), w.HighRow(5), PadLeft(grand.Weld.str(), 10));
      BodyNames(w, body, entries);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const int e = entries[i];
        const int y = w.Row(8 + static_cast<int>(i));
        for (std::size_t j = 0; j < group.size(); ++j)
          w.At(w.X(2 + static_cast<int>(j)), y, PadCell(body.Weld(e, group[j]), 10, true));
        w.At(w.X(13), y, PadCell(body.WeldSum(e), 10, true));
      }
    });
  }
}

}  // namespace vorn
