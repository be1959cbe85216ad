/*
 * Prints the rebar pages of footings, columns, girders and pedestals. PrintMemberRebarData picks
 * the page routine, which builds a grid and hands PrintMemberPages two callbacks, one for the page
 * frame with its headings and one for a single entry. The entry callback first loads the entry
 * into the buffers of TMemberLists and then reads its texts from there, so the load must stay
 * ahead of the drawing. Columns and pedestals share one routine and differ in their cell tables;
 * footings and girders have routines of their own.
 */
#include "lists/print/member_rebar_pages.h"

#include <functional>
#include <vector>

#include "app/number_format.h"
#include "app/sentinels.h"
#include "lists/bar_texts.h"
#include "lists/list_counts.h"
#include "lists/print/member_list_paging.h"
#include "lists/print/member_page_grid.h"
#include "lists/print/print_entry.h"

namespace vorn {

namespace {

namespace gfx = platform::gfx;

// Designation and count or pitch of a bar row joined ("D13本4"). On these
// pages the row number is 0, so an empty row shows "本".
std::string BarText(std::int32_t kind, const TLstBarRow& row) {
  return BarNameOf(row.Dia1, row.Dia2) + BarRowShownText(kind, row.Value1, row.Value2, row.DiaCount, row.Mode, 0);
}

// Tie bars carry a multiplier, which is why "D本×" and "D@×" stand among the empty texts below.
std::string TieText(std::int32_t kind, const TLstBarRow& row) { return BarText(kind, row) + TimesText(row.Times); }

// A bar text of a row with nothing in it is left off the column and
// pedestal pages.
bool EmptyBarText(const std::string& text) {
  // The whole text must match one of these leftovers of units and signs without numbers. "D13本" is
  // therefore still printed, although its count is missing.
  static const char* const kEmpty[] = {"", "D", "@", "本", "D@", "D本", "D本×", "D@×"};
  for (const char* e : kEmpty)
    if (text == e) return true;
  return false;
}

// ---- footing page -----------------------------------------------------------

void PrintFootingPage(TMemberLists& m, TPlanPrintDevice& page) {
  static const char* const kHeadings[15] = {"No",       "名称",       "形状",     "横ﾍﾞｰｽ径", "横ﾍﾞｰｽ本数",
                                            "縦ﾍﾞｰｽ径", "縦ﾍﾞｰｽ本数", "横ﾊｶﾏ径",  "横ﾊｶﾏ本数", "縦ﾊｶﾏ径",
                                            "縦ﾊｶﾏ本数", "ﾀﾞｲﾔ径",    "ﾀﾞｲﾔ本数", "ﾌｰﾌﾟ径",   "ﾌｰﾌﾟ本数"};
  const TMemberPageGrid g = MemberPageGrid(page, 0, 15);
  // A reference, not a copy: it is bound before an entry is loaded and shows the current one after
  // each LoadEntryForPrint.
  const TFootingLstRec& r = m.FootingBuf;
  TMemberPaging paging;
  // The callbacks hold this function's locals by reference, so they may be used only until it
  // returns; PrintMemberPages is called before that.
  paging.drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    DrawMemberFrame(c, g);
    for (int k = 1; k < g.N; ++k) DrawColumnLine(c, g, g.Col(k), g.T);
    DrawMemberTitles(c, g, "基礎 < 鉄筋 >", "基礎 < 鉄筋 >　");
    for (int k = 0; k < g.N; ++k) CellText(c, g, g.Col(k) + g.m / 60, g.HeadingY(0), kHeadings[k], RightOf(g, k));
  };
  paging.drawEntry = [&](std::int32_t i, int row) {
    LoadEntryForPrint(m, 0, kListFooting, i);
    gfx::TCanvas& c = page.Canvas();
    const int y = g.TextY(row);
    CellText(c, g, g.Col(0) + g.m / 60, y, EntryNumberText(i), RightOf(g, 0));
    CellText(c, g, g.Col(1) + g.m / 120, y, r.Name.str(), RightOf(g, 1));
    // The order must match the heading pairs from column 3 on, since the column is computed from
    // the index.
    const TLstBarRow* rows[6] = {&r.BaseBarX, &r.BaseBarY, &r.SkirtBarX, &r.SkirtBarY, &r.DiamondBar, &r.HoopBar};
    for (int j = 0; j < 6; ++j) {
      const TLstBarRow& b = *rows[j];
      const std::string texts[2] = {BarNameOf(b.Dia1, b.Dia2),
                                    BarRowShownText(kListFooting, b.Value1, b.Value2, b.DiaCount, b.Mode, 0)};
      for (int h = 0; h < 2; ++h) {
        // Each bar row fills two columns, designation then count: j = 0 gives 3 and 4, j = 5 gives
        // 13 and 14, the last of the 15.
        const int k = 3 + 2 * j + h;
        CellText(c, g, g.Col(k) + g.m / 120, y, "  " + (texts[h].empty() ? std::string("...") : texts[h]),
                 RightOf(g, k));
      }
    }
  };
  PrintMemberPages(page, m.CountListEntries(kListFooting), paging);
}

// ---- column and pedestal pages ---------------------------------------------

// A cell of the column and pedestal pages: its heading, the texts of its
// upper and lower line (none: nothing printed) and their sizes.
struct TTwoLineCell {
  // The starting column in the 50-column grid. It should be one of kColumnLines, because the
  // cell's right side is looked up there and the heading is placed at this column.
  int k;
  const char* heading;
  // Functions rather than strings, because the cell table is built once per print run and the
  // texts change with the loaded entry.
  std::function<std::string()> upper;
  std::function<std::string()> lower;
  int upperPoints = 8;
  int lowerPoints = 8;
  bool barCell = true;  // a bar text: left off when its row holds nothing
};

// The 50 narrow grid columns are grouped into cells of unequal width by these lines. They must
// stay ascending, as ColumnCellRight takes the first one beyond k.
constexpr int kColumnLines[] = {1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 35, 40, 45};

// The right line of the cell that starts at column k of the column and
// pedestal pages.
int ColumnCellRight(const TMemberPageGrid& g, int k) {
  for (int line : kColumnLines)
    if (line > k) return g.Col(line);
  return g.W;
}

// The returned functions refer to the record buffers inside `m`, so `m` must outlive the cells.
// Nothing is read from the buffers here; the texts are made when an entry is drawn.
std::vector<TTwoLineCell> ColumnCells(const TMemberLists& m) {
  const std::int32_t K = kListColumn;
  const TColumnLstRec& r = m.ColumnBuf;
  const TColumnAddLstRec& a = m.ColumnAddBuf;
  const THoopLstRec& h = m.ColumnHoopBuf;
  // `b` is itself a reference, so the inner function refers to the bar row in the buffer and not
  // to a local of this one.
  auto bar = [K](const TLstBarRow& b) { return [K, &b] { return BarText(K, b); }; };
  auto tie = [K](const TLstBarRow& b) { return [K, &b] { return TieText(K, b); }; };
  // Gives the upper and lower text of a hoop cell: the bar with its counts, and the corrections
  // beneath it.
  auto hoop = [K](const THoopLine& l) {
    return std::pair<std::function<std::string()>, std::function<std::string()>>(
        [K, &l] { return HoopCellText(K, l); }, [&l] { return HoopCorrectionText(l); });
  };
  std::vector<TTwoLineCell> cells = {
      {3, "主筋Ａ", bar(r.MainBarA), bar(r.MainBarB), 7, 7},
      {6, "主筋Ｂ", bar(a.MainBarC), bar(a.MainBarD), 7, 7},
      {9, "柱脚補強", bar(r.FootBar), nullptr},
      {12, "柱頭補強", bar(r.HeadBar), nullptr},
      {15, "CHoop(外周)", bar(r.CHoopOuterBar), nullptr},
      {18, "GHoop(外周)", bar(r.GHoopOuterBar), nullptr},
      {21, "ダイヤ筋", bar(r.DiamondBar), nullptr},
      {24, "横巾止", tie(r.TieBarX), nullptr},
      {27, "縦巾止", tie(r.TieBarY), nullptr},
  };
  const char* const hoopHeadings[4] = {"CHoop", "CHoop", "GHoop", "GHoop"};
  // The four hoop lines take columns 30, 35, 40 and 45, so j = 2 lands on 40 under "GHoop".
  // barCell is false because HoopCellText and HoopCorrectionText already return an empty string
  // when there is nothing to print.
  for (int j = 0; j < 4; ++j) {
    auto [upper, lower] = hoop(h.Lines[j]);
    cells.push_back({30 + 5 * j, hoopHeadings[j], upper, lower, 8, 7, false});
  }
  return cells;
}

std::vector<TTwoLineCell> PedestalCells(const TMemberLists& m) {
  // The hoop functions below use K without capturing it. That works because K is a constant and
  // HoopCellText takes it by value.
  const std::int32_t K = kListPedestal;
  const TBColumnLstRec& r = m.PedestalBuf;
  const TColumnAddLstRec& a = m.PedestalAddBuf;
  const TBHoopLstRec& h = m.PedestalHoopBuf;
  auto bar = [K](const TLstBarRow& b) { return [K, &b] { return BarText(K, b); }; };
  auto tie = [K](const TLstBarRow& b) { return [K, &b] { return TieText(K, b); }; };
  // The cells start at the same columns as those of the column page, so both fit kColumnLines. A
  // "***" cell keeps its heading but has no text functions, and its entries stay blank. The rise
  // cell tests for kNotSet first, so the sentinel is not printed as a length.
  return {
      {3, "主筋Ａ/Ｂ", bar(r.MainBarA), bar(r.MainBarB), 7, 7},
      {6, "主筋Ｃ/Ｄ", bar(a.MainBarC), bar(a.MainBarD), 7, 7},
      {9, "***", nullptr, nullptr},
      {12, "***", nullptr, nullptr},
      {15, "***", nullptr, nullptr},
      {18, "BCHoop(外周)", bar(r.GHoopOuterBar), nullptr},
      {21, "ダイヤ筋", bar(r.DiamondBar), nullptr},
      {24, "横巾止", tie(r.TieBarX), nullptr},
      {27, "縦巾止", tie(r.TieBarY), nullptr},
      {30, "主筋立ち上げ",
       [&r] { return r.MainBarRise == kNotSet ? std::string("天端まで") : Num_Str3(r.MainBarRise) + "m"; }, nullptr,
       8, 8, false},
      {35, "***", nullptr, nullptr},
      {40, "BCHoop", [&h] { return HoopCellText(K, h.Lines[0]); }, [&h] { return HoopCorrectionText(h.Lines[0]); }, 8,
       7, false},
      {45, "BCHoop", [&h] { return HoopCellText(K, h.Lines[1]); }, [&h] { return HoopCorrectionText(h.Lines[1]); }, 8,
       7, false},
  };
}

void PrintColumnPage(TMemberLists& m, TPlanPrintDevice& page, std::int32_t floor, std::int32_t kind) {
  const bool column = kind == kListColumn;
  const int pen = column ? 2 : 3;
  const std::string title = (column ? "柱 <" : "基礎柱 <") + FloorNameText(floor) + ">   < 鉄筋 >";
  // Built before the first entry is loaded, which is fine since the cells hold references to the
  // buffers.
  const std::vector<TTwoLineCell> cells = column ? ColumnCells(m) : PedestalCells(m);
  const TMemberPageGrid g = MemberPageGrid(page, 0, 50);
  TMemberPaging paging;
  paging.drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    DrawMemberFrame(c, g, pen);
    for (int k : kColumnLines) DrawColumnLine(c, g, g.Col(k), g.T);
    DrawMemberTitles(c, g, title, title);
    CellText(c, g, g.Col(0) + g.m / 60, g.HeadingY(0), "No", ColumnCellRight(g, 0));
    CellText(c, g, g.Col(1) + g.m / 60, g.HeadingY(0), "名称", ColumnCellRight(g, 1));
    for (const TTwoLineCell& cell : cells)
      CellText(c, g, g.Col(cell.k) + g.m / 60, g.HeadingY(0), cell.heading, ColumnCellRight(g, cell.k));
  };
  paging.drawEntry = [&](std::int32_t i, int row) {
    LoadEntryForPrint(m, floor, kind, i);
    gfx::TCanvas& c = page.Canvas();
    const int y = g.TextY(row);
    // The lower line sits a little under half a row down. The division comes first: a row height
    // of 87 gives 4 * 9 = 36 pixels.
    const int lowerY = y + (g.R / 20) * 9;
    CellText(c, g, g.Col(0) + g.m / 60, y, EntryNumberText(i), ColumnCellRight(g, 0));
    // The name is asked for by kind, because columns and pedestals are loaded into different
    // records.
    CellText(c, g, g.Col(1) + g.m / 120, y, LoadedEntryName(m, kind), ColumnCellRight(g, 1));
    for (const TTwoLineCell& cell : cells) {
      const int x = g.Col(cell.k) + g.m / 120;
      // Prints one line of a cell if it has a text function and the text holds something. The two
      // lines are decided separately, so a lower line can appear under a blank upper one.
      auto put = [&](const std::function<std::string()>& text, int ty, int points) {
        if (!text) return;
        const std::string s = text();
        // Bar cells are tested against the leftover texts, the others just for emptiness. The rise
        // cell and the hoop cells belong to the second group.
        if (cell.barCell ? EmptyBarText(s) : s.empty()) return;
        CellText(c, g, x, ty, s, ColumnCellRight(g, cell.k), points);
      };
      put(cell.upper, y, cell.upperPoints);
      put(cell.lower, lowerY, cell.lowerPoints);
    }
  };
  PrintMemberPages(page, m.CountListEntries(kind), paging);
}

// ---- girder page ------------------------------------------------------------

const char* StirrupShapeText(std::int32_t shape) {
  static const char* const kShapes[5] = {"標準", "ラッキョ", "スパイラル", "１点溶接", "２点溶接"};
  // A shape number outside the table gives an empty text, and the caller then prints no shape.
  return shape >= 0 && shape <= 4 ? kShapes[shape] : "";
}

void PrintGirderPage(TMemberLists& m, TPlanPrintDevice& page, std::int32_t floor) {
  // The third heading is empty because that column holds the row labels; the heading loop skips
  // it.
  static const char* const kHeadings[18] = {"No",       "名称",      "",         "上筋径",   "上筋本数", "下筋径",
                                            "下筋本数", "STP径",     "STP本数",  "補STP径",  "補STP本数", "補STP倍数",
                                            "腹筋径",   "腹筋本数",  "巾止径",   "巾止本数", "巾止倍数", "STP形状"};
  static const char* const kRowLabels[3] = {"外端", "中央", "内端"};
  const TMemberPageGrid g = MemberPageGrid(page, 0, 18);
  const std::string title = "梁 <" + FloorNameText(floor) + ">   < 鉄筋 >";
  const TGirderLstRec& r = m.GirderBuf;
  TMemberPaging paging;
  // An entry takes one page row for each of the positions in kRowLabels. The 30 rows under the
  // heading hold ten entries.
  paging.entryRows = 3;
  paging.drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    // The outline alone is drawn, since the full frame would put lines between the three rows of
    // an entry.
    DrawMemberOutline(c, g);
    // Lines at rows 1, 4, ... 28 separate the heading and the ten blocks of three rows; the last
    // block ends at the table's bottom.
    for (int k = 1; k <= 28; k += 3) DrawRowLine(c, g, k);
    for (int k = 1; k < g.N; ++k) DrawColumnLine(c, g, g.Col(k), g.T);
    DrawMemberTitles(c, g, title, title);
    for (int k = 0; k < g.N; ++k)
      if (kHeadings[k][0] != '\0') CellText(c, g, g.Col(k) + g.m / 60, g.HeadingY(0), kHeadings[k], RightOf(g, k));
  };
  paging.drawEntry = [&](std::int32_t i, int row) {
    LoadEntryForPrint(m, floor, kListGirder, i);
    gfx::TCanvas& c = page.Canvas();
    CellText(c, g, g.Col(0) + g.m / 60, g.TextY(row), EntryNumberText(i), RightOf(g, 0));
    CellText(c, g, g.Col(1) + g.m / 120, g.TextY(row), r.Name.str(), RightOf(g, 1));
    const TLstBarRow* top[3] = {&r.TopBarA, &r.TopBarB, &r.TopBarC};
    const TLstBarRow* bottom[3] = {&r.BottomBarA, &r.BottomBarB, &r.BottomBarC};
    const TLstBarRow* stp[3] = {&r.StpBarA, &r.StpBarB, &r.StpBarC};
    const TLstBarRow* sub[3] = {&r.SubStpBarA, &r.SubStpBarB, &r.SubStpBarC};
    const TLstBarRow* tie[3] = {&r.TieBarA, &r.TieBarB, &r.TieBarC};
    auto name = [](const TLstBarRow& b) { return BarNameOf(b.Dia1, b.Dia2); };
    // The row numbers give the rows' default marks without touching them.
    auto count = [](const TLstBarRow& b, std::int32_t slot) {
      return BarRowShownText(kListGirder, b.Value1, b.Value2, b.DiaCount, b.Mode, slot);
    };
    for (int e = 0; e < 3; ++e) {
      const int y = g.TextY(row + e);
      CellText(c, g, g.Col(2), y, kRowLabels[e], RightOf(g, 2));
      // The web bar and the stirrup shape exist once per girder, so they are printed on the first
      // row of the entry only.
      const bool outer = e == 0;
      // The order follows headings 3 to 16, with texts[k - 3] going to column k: the sub-stirrup
      // multiplier is texts[8] and lands in column 11. Adding a text means moving the headings,
      // the array size and the loop bounds together.
      const std::string texts[14] = {
          name(*top[e]),    count(*top[e], 1),    name(*bottom[e]),        count(*bottom[e], 5),
          name(*stp[e]),    count(*stp[e], 7),    name(*sub[e]),           count(*sub[e], 10),
          TimesText(sub[e]->Times),
          outer ? name(r.WebBar) : std::string(), outer ? count(r.WebBar, 13) : std::string(),
          name(*tie[e]),    count(*tie[e], 10),   TimesText(tie[e]->Times)};
      for (int k = 3; k <= 16; ++k) {
        const std::string& t = texts[k - 3];
        // An empty text shows as "..." on the first row but stays blank on the other two, so the
        // web bar columns are not filled with dots there.
        CellText(c, g, g.Col(k), y, "  " + (outer && t.empty() ? std::string("...") : t), RightOf(g, k));
      }
      const std::string shape = StirrupShapeText(r.StrShape);
      if (outer && !shape.empty()) CellText(c, g, g.Col(17) + g.m / 120, y, shape, RightOf(g, 17));
    }
  };
  PrintMemberPages(page, m.CountListEntries(kListGirder), paging);
}

}  // namespace

std::string HoopCellText(std::int32_t kind, const THoopLine& h) {
  // Hoops have a single diameter, so the second one is passed as 0. A bare "D" means that no
  // diameter is set, and the cell is then left empty whatever the counts say.
  const std::string bar = BarNameOf(h.Dia, 0);
  if (bar == "D") return std::string();
  // The two counts close the text: CountX 2 and CountY 3 give " (2,3)" after the bar and its
  // value.
  return bar + BarRowShownText(kind, h.Value, 0, h.DiaCount, h.Mode, 0) + " (" + std::to_string(h.CountX) + "," +
         std::to_string(h.CountY) + ")";
}

std::string HoopCorrectionText(const THoopLine& h) {
  // The same test as in HoopCellText, so that no correction is printed below a hoop that is left
  // off.
  if (BarNameOf(h.Dia, 0) == "D") return std::string();
  std::string text;
  // A correction needs both an amount and a multiplier other than zero. If just the Y part
  // qualifies, the text begins with its three separating blanks; if neither does, it is empty and
  // the line is skipped.
  if (h.AdjustX != 0 && h.AdjustXTimes != 0) text = Num_Str2(h.AdjustX) + "×" + std::to_string(h.AdjustXTimes);
  if (h.AdjustY != 0 && h.AdjustYTimes != 0)
    text += "   " + Num_Str2(h.AdjustY) + "×" + std::to_string(h.AdjustYTimes);
  return text;
}

void PrintMemberRebarData(TMemberLists& m, TPlanPrintDevice& page, std::int32_t floor, std::int32_t kind) {
  // Other kinds are turned away before StartListPrint is called. The accepted ones match
  // HasRebarPage in the print commands, so a new kind with a rebar page has to be added in both
  // places.
  if (kind != kListFooting && kind != kListColumn && kind != kListGirder && kind != kListPedestal) return;
  // If the start is refused, no page routine runs.
  if (!StartListPrint(m, page, floor, kind)) return;
  switch (kind) {
    case kListFooting: PrintFootingPage(m, page); break;
    case kListGirder: PrintGirderPage(m, page, floor); break;
    // After the test at the top, columns and pedestals are what is left for this case.
    default: PrintColumnPage(m, page, floor, kind); break;
  }
}

}  // namespace vorn
