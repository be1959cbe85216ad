#include "results/pattern2/level1_detail_pages.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "platform/gfx/text_fit.h"
#include "results/level1_lines.h"
#include "results/pattern2/level1_line_printers.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/totals/total_text.h"

namespace vorn {

std::uint8_t Lvl1PagePending = 0;

namespace {

constexpr int kPageRows = 29;  // rows 0, 1 headings, 2..28 blocks
constexpr int kNameColumns = 3;  // the name column's cells end at the rule of column 3
constexpr int kMaxBlocks = 10001;
constexpr int kMaxPasses = 10001;
constexpr int kLocationPoints = 8;

enum TGroupIndex { kCon = 0, kKata = 1, kBar = 2 };

// Only a rebar line's pressure welds count.
bool NonZero(const TLevel1Rec& rec) { return Level1LineNonZero(rec, rec.ItemCode == 2101 || rec.ItemCode == 2102); }

int GroupOf(std::int32_t code) {
  if (code == 101 || code == 102) return kCon;
  if (code == 201 || code == 202) return kKata;
  if (code == 2101 || code == 2102) return kBar;
  return -1;
}

std::string KindName(std::int32_t kind) {
  static const char* const kNames[8] = {"基礎", "基礎柱", "柱", "梁", "耐圧版", "床", "壁", "階段"};
  if (kind >= 1 && kind <= 8) return kNames[kind - 1];
  if (kind >= 9 && kind <= 11) return ZatsuNames[kind - 9].str();
  return "";
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Misc members named with a wall prefix are drawn by the wall rules.
int RenderKind(std::int32_t kind, const std::string& name) {
  if (kind < 9 || kind > 11) return kind;
  const std::string upper = Upper(name);
  for (const auto* prefix : {&ZatsuWallName1, &ZatsuWallName2}) {
    const std::string p = Upper(prefix->str());
    if (!p.empty() && upper.compare(0, p.size(), p) == 0) return 7;
  }
  return kind;
}

// The location of a member: its heading text before "..", without a "[…]"
// prefix and without the blanks at its end. A wall's heading begins with its
// number and its place on the plan, "[#line.segment]": the place stays,
// after the rest, for it tells walls apart whose crossing lines are not
// named in the heading ("Y1:～[#1.1]", "Y1:～[#1.2]").
std::string Location(const TLevel1Rec& head) {
  std::string loc = head.FormulaText.str();
  const std::size_t dots = loc.find("..");
  if (dots != std::string::npos) loc.erase(dots);
  std::string place;
  if (loc.find('[') != std::string::npos || loc.find(']') != std::string::npos) {
    const std::size_t open = loc.find('['), close = loc.find(']');
    if (open != std::string::npos && close != std::string::npos && open < close && loc.compare(open, 2, "[#") == 0)
      place = loc.substr(open, close - open + 1);
    if (close != std::string::npos) loc.erase(0, close + 1);
    const std::size_t again = loc.find(']');
    if (again != std::string::npos) loc.erase(0, again + 1);
  }
  while (!loc.empty() && loc.back() == ' ') loc.pop_back();
  return loc + place;
}

struct TBlock {
  std::size_t First = 0, Last = 0;  // records of the block
  std::string Key;
  std::string Locations;
  int Duplicates = 0;
  int Group = 0;  // index of the block that prints it
};

std::vector<TBlock> Blocks(const TRecordList<TLevel1Rec>& list) {
  std::vector<TBlock> blocks;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (list[i].ItemCode == 0 || blocks.empty()) {
      if (static_cast<int>(blocks.size()) >= kMaxBlocks) break;
      blocks.push_back(TBlock{i, i, "", "", 0, 0});
    }
    blocks.back().Last = i;
  }
  return blocks;
}

TSubRec SubOf(std::size_t n) {
  const auto& subs = CalcWork().SubList;
  TSubRec sub;
  std::memset(&sub, 0, sizeof sub);
  if (n < subs.Count()) sub = subs[n];
  return sub;
}

void GroupMembers(std::vector<TBlock>& blocks, std::int32_t kind) {
  const auto& list = CalcWork().Lvl1List;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    TBlock& block = blocks[b];
    const TLevel1Rec& head = list[block.First];
    const std::string location = Location(head);
    std::string key = head.Name1.str();
    if (head.Name1 == "控除") key += location;
    const TSubRec sub = SubOf(b);
    for (std::size_t i = block.First; i <= block.Last; ++i) {
      const TLevel1Rec& r = list[i];
      if (!NonZero(r)) continue;
      const int group = GroupOf(r.ItemCode);
      if (group == kCon) {
        key += r.FormulaText.str() + r.Quantity.str() + r.Result.str() + r.Remark.str();
        if (kind == 1 && !sub.ConDetail.empty()) key += sub.ConDetail.str();
      } else if (group == kKata) {
        key += r.Name2.str() + r.Name3.str() + r.FormulaText.str() + r.Quantity.str() + r.Result.str() +
               r.Remark.str();
      } else if (group == kBar) {
        key += r.FormulaText.str() + r.Quantity.str() + r.Result.str() + r.Remark.str();
      }
    }
    block.Group = static_cast<int>(b);
    block.Locations = location;
    block.Key = key;
    for (std::size_t e = 0; e < b; ++e) {
      if (blocks[e].Key.empty() || blocks[e].Key != key) continue;
      blocks[e].Locations += "!" + location;
      ++blocks[e].Duplicates;
      block.Key.clear();
      block.Group = static_cast<int>(e);
      break;
    }
  }
}

struct TDetailPrinter {
  TReportDevice& device;
  std::int32_t floor, kind;
  int counter = 0;

  void Frame(const TMemoPageGrid& g) {
    platform::gfx::TCanvas& canvas = device.Canvas();
    Pattern2Outline(canvas, g);
    for (int c : {3, 13, 23, 38}) Pattern2VRule(canvas, g, g.EdgeX(c), g.T, 6);
    for (int c : {4, 10, 11, 14, 20, 21, 25, 26, 32, 34, 35, 36}) Pattern2VRule(canvas, g, g.EdgeX(c), g.T + g.RH, 2);
    Pattern2HRule(canvas, g, g.EdgeY(1), g.X0, 2);
    Pattern2HRule(canvas, g, g.EdgeY(2), g.X0, 6);
    const std::string where = FloorNames[floor].str() + "/" + KindName(kind);
    Pattern2Header(canvas, g, "< " + where + " >　", "  < " + where + " >　");
    const int m = MemoMarginUnit;
    const int y0 = g.T + g.T / 12;
    canvas.Font.SetSize(10);
    const std::pair<int, const char*> row0[4] = {{6, "コンクリート"}, {16, "型        枠"}, {29, "鉄           筋"},
                                                 {38, "圧(溶)接"}};
    for (const auto& [c, text] : row0) canvas.TextOut(g.EdgeX(c), y0, text);
    struct Head {
      int c, extra, indent;
      const char* text;
    };
    const int cw = g.CW;
    const Head row1[] = {{1, 0, m / 60, "名 称"},          {3, 0, m / 60, "種類"},       {6, 0, m / 60, "寸   法"},
                         {10, 0, m / 60, "ヵ所"},          {11, cw / 2, m / 60, "ｍ3"},  {13, 0, m / 60, "種類"},
                         {16, 0, m / 60, "寸   法"},       {20, 0, m / 60, "ヵ所"},      {21, cw / 2, m / 60, "ｍ2"},
                         {23, cw / 2, m / 60, "形状"},     {25, cw / 5, m / 30, "径"},   {28, cw / 2, m / 60, "計算式"},
                         {32, cw / 2, m / 60, "長さ"},     {34, cw / 4, m / 30, "本"},   {35, 0, m / 60, "ヵ所"},
                         {36, (cw / 3) * 2, m / 60, "ｍ"}, {38, cw / 2, m / 60, "ヵ所"}};
    canvas.Font.SetSize(8);
    for (const Head& h : row1) canvas.TextOut(g.EdgeX(h.c) + h.extra + h.indent, y0 + g.RH, h.text);
    canvas.Font.SetSize(10);
  }

  // Locations under the name, each from a row of its own, on the rows of
  // the block (down to its total line, and on the page). Each is written
  // whole, broken over rows where it is wider than the column (between its
  // fields where it can), in the legible size that takes the fewest rows
  // (the largest of those), when they fit the block's rows. Where even the
  // least legible size needs more rows than the block has, every location
  // gets a row for its head (what tells the members apart comes first), the
  // rows left over go to their tails in order, and a location's last row
  // takes the rest of it set smaller and cut; locations beyond the rows are
  // not listed.
  void Locations(const TMemoPageGrid& g, int row, const std::string& text, int tallest) {
    platform::gfx::TCanvas& canvas = device.Canvas();
    const int x = g.X0 + MemoMarginUnit / 60, right = g.EdgeX(kNameColumns);
    const int width = Pattern2TextWidth(x, right);
    const int rows = std::min(tallest, kPageRows - 1 - row);
    auto y = [&](int r) { return g.T + (row + r) * g.RH + g.T / 12; };
    std::vector<std::string> pieces;
    for (std::size_t from = 0;;) {
      const std::size_t bang = text.find('!', from);
      pieces.push_back(text.substr(from, bang == std::string::npos ? std::string::npos : bang - from));
      if (bang == std::string::npos) break;
      from = bang + 1;
    }
    auto wrap = [&](const std::string& piece, int maxLines) {
      std::vector<std::string> lines = platform::gfx::WrapTextToWidth(canvas, piece, width, maxLines);
      if (lines.empty()) lines.emplace_back();  // an empty location keeps its row
      return lines;
    };
    if (rows >= 1) {
      // The size that takes the fewest rows, the largest of those.
      int best = 0, bestRows = rows + 1;
      for (int size = kLocationPoints; size >= kPattern2LeastLegible; --size) {
        canvas.Font.SetSize(size);
        int needed = 0;
        for (const std::string& piece : pieces) needed += static_cast<int>(wrap(piece, 0).size());
        if (needed < bestRows) {
          best = size;
          bestRows = needed;
        }
      }
      if (bestRows <= rows) {
        canvas.Font.SetSize(best);
        int r = 1;
        for (const std::string& piece : pieces)
          for (const std::string& line : wrap(piece, 0)) {
            if (!line.empty()) canvas.TextOut(x, y(r), line);
            ++r;
          }
        canvas.Font.SetSize(10);
        return;
      }
      canvas.Font.SetSize(kPattern2LeastLegible);
      const int listed = std::min(static_cast<int>(pieces.size()), rows);
      int spare = rows - listed, r = 1;
      for (int i = 0; i < listed; ++i) {
        const int wanted = static_cast<int>(wrap(pieces[i], 0).size());
        const int given = 1 + std::min(spare, wanted - 1);
        spare -= given - 1;
        const std::vector<std::string> lines = wrap(pieces[i], given);
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) canvas.TextOut(x, y(r++), lines[k]);  // never empty
        Pattern2CellText(canvas, x, y(r++), right, lines.back(), kPattern2LeastLegible);
      }
    }
    canvas.Font.SetSize(10);
  }

  // One block over as many pages as it needs; with no rows it only ends a pending page.
  void Block(const std::vector<const TLevel1Rec*>& records, TSubRec& sub, int duplicates, std::string name,
             const std::string& locations, int renderKind, int remaining[3]) {
    platform::gfx::TCanvas& canvas = device.Canvas();
    const TMemoPageGrid g = Pattern2Page(device, 40, 30);
    TLevel1Block block(canvas, g, sub);
    block.Duplicates = duplicates;
    block.MemberKind = kind;
    block.RenderKind = renderKind;
    block.Where = FloorNames[floor].str() + " " + KindName(kind);
    bool firstPass = true;
    int lastPrinted[3] = {-1, -1, -1};
    bool totalPending = false;
    for (int loop = 0; loop < kMaxPasses; ++loop) {
      int row = counter % kPageRows;
      if (counter >= 1 && row == 0 && Lvl1PagePending) {
        device.NewPage();
        Lvl1PagePending = 0;
      }
      if (remaining[0] == 0 && remaining[1] == 0 && remaining[2] == 0 && !totalPending) return;
      if (row == 0) {
        Lvl1PagePending = 1;
        Frame(g);
        counter += 2;
        row = 2;
      }
      const int left = kPageRows - row;
      int overflow[3];
      bool fits = true;
      for (int i = 0; i < 3; ++i) {
        overflow[i] = std::max(0, remaining[i] + 1 - left);
        if (overflow[i] >= 1) fits = false;
      }
      if (row >= 3 && !fits) {
        counter += kPageRows - row;
        continue;
      }
      int printed[3] = {0, 0, 0};
      int recorded[3] = {lastPrinted[0], lastPrinted[1], lastPrinted[2]};
      for (std::size_t i = 0; i < records.size(); ++i) {
        const TLevel1Rec& rec = *records[i];
        if (rec.ItemCode == 0) {
          if (!firstPass) continue;
          Pattern2CellText(canvas, g.X0 + MemoMarginUnit / 60, g.T + row * g.RH + g.T / 12, g.EdgeX(kNameColumns),
                           name, 10);
          Locations(g, row, locations, std::max({remaining[0], remaining[1], remaining[2]}));
          firstPass = false;
          continue;
        }
        const int group = GroupOf(rec.ItemCode);
        if (group < 0 || !NonZero(rec) || static_cast<int>(i) <= lastPrinted[group]) continue;
        if (static_cast<int>(i) <= recorded[group]) continue;
        const int needed = group == kCon    ? ConcreteRowsNeeded(block, rec)
                           : group == kKata ? FormworkRowsNeeded(block, rec)
                                            : RebarRowsNeeded(block, rec);
        // A line enters the pass only with all its rows on this page (a line
        // taller than a page starts at the top of one).
        if (printed[group] + needed > left && !(printed[group] == 0 && row == 2)) continue;
        if (printed[group] >= left) continue;
        const int start = row + printed[group];
        block.ConRows = block.KataRows = block.ReBarRows = 0;
        if (group == kCon) PrintConcreteLine(block, rec, start);
        else if (group == kKata) PrintFormworkLine(block, rec, start);
        else PrintRebarLine(block, rec, start);
        printed[group] += block.ConRows + block.KataRows + block.ReBarRows;
        recorded[group] = static_cast<int>(i);
      }
      counter += std::max({printed[0], printed[1], printed[2]});
      // What each group has left: the rows of its lines not printed yet.
      for (int grp = 0; grp < 3; ++grp) {
        lastPrinted[grp] = recorded[grp];
        remaining[grp] = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
          const TLevel1Rec& rec = *records[i];
          if (GroupOf(rec.ItemCode) != grp || !NonZero(rec) || static_cast<int>(i) <= lastPrinted[grp]) continue;
          remaining[grp] += grp == kCon    ? ConcreteRowsNeeded(block, rec)
                            : grp == kKata ? FormworkRowsNeeded(block, rec)
                                           : RebarRowsNeeded(block, rec);
        }
      }
      if (remaining[0] || remaining[1] || remaining[2]) continue;
      if (counter % kPageRows == 0) {
        // The lines filled the page: the total line opens the next one.
        totalPending = true;
        continue;
      }
      totalPending = false;
      TotalLine(g, block);
    }
  }

  void TotalLine(const TMemoPageGrid& g, const TLevel1Block& block) {
    platform::gfx::TCanvas& canvas = device.Canvas();
    const int r = counter % kPageRows;
    const int y = g.T + r * g.RH + (g.T / 12 / 6) * 5;
    const double con = static_cast<double>(CellValue(block.BlockConTotal));
    const double kata = static_cast<double>(CellValue(block.BlockKataTotal));
    const double kg = static_cast<double>(CellValue(block.BlockReBarKg));
    const bool noConcrete = block.BlockConTotal == "0.00";
    // Each total stands over its group's size cells and ends before the
    // places column's rule.
    Pattern2CellText(canvas, CellX(g, 4), y, g.EdgeX(10), "計  " + block.BlockConTotal + "m3", 10);
    Pattern2CellText(canvas, CellX(g, 14), y, g.EdgeX(20),
                     "計  " + block.BlockKataTotal + "m2 (" +
                         Num_Str3(noConcrete ? 0.0f : static_cast<float>(kata / con)) + "m2/m3)",
                     10);
    Pattern2CellText(canvas, CellX(g, 26), y, g.EdgeX(32),
                     "計  " + Num_Str2D(kg / 1000) + "t" + " (" +
                         Num_Str3(noConcrete ? 0.0f : static_cast<float>(kg / 1000 / con)) + "t/m3)",
                     10);
    ++counter;
    const int ry = g.T + (counter % kPageRows) * g.RH;
    ReportLine(canvas, g.X0, ry, g.W, ry);
  }
};

}  // namespace

void LoadLevel1Detail() {
  TCalcWorkspace& ws = CalcWork();
  ws.Lvl1List.Free();
  ws.SubList.Free();
  try {
    Lvl1_FileLoad(ws.CalcFloor, ws.CalcSection);
    Sub_FileLoad(ws.CalcFloor, ws.CalcSection);
  } catch (...) {
    ws.Lvl1List.Free();
    ws.SubList.Free();
    throw;
  }
}

void PrintLevel1Detail(TReportDevice& device, std::int32_t floor, std::int32_t kind) {
  TCalcWorkspace& ws = CalcWork();
  ws.CalcFloor = floor;
  ws.CalcSection = kind;
  LoadLevel1Detail();
  Lvl1PagePending = 0;
  std::vector<TBlock> blocks = Blocks(ws.Lvl1List);
  GroupMembers(blocks, kind);
  platform::gfx::TCanvas& canvas = device.Canvas();
  canvas.Font.Name = kPattern2Face;
  canvas.Pen.Style = platform::gfx::psSolid;
  TDetailPrinter printer{device, floor, kind};
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const TBlock& block = blocks[b];
    CurSubRec = SubOf(b);
    if (block.Key.empty()) continue;
    std::vector<const TLevel1Rec*> records;
    for (std::size_t i = block.First; i <= block.Last; ++i) records.push_back(&ws.Lvl1List[i]);
    const std::string name = ws.Lvl1List[block.First].Name1.str();
    const int render = RenderKind(kind, name);
    // Rows each column group needs (computed on a scratch canvas position: nothing is drawn).
    const TMemoPageGrid g = MemoPageGrid(device, 40, 30);
    TLevel1Block probe(canvas, g, CurSubRec);
    probe.MemberKind = kind;
    probe.RenderKind = render;
    int remaining[3] = {0, 0, 0};
    for (const TLevel1Rec* rec : records) {
      if (!NonZero(*rec)) continue;
      const int group = GroupOf(rec->ItemCode);
      if (group == kCon) remaining[kCon] += ConcreteRowsNeeded(probe, *rec);
      else if (group == kKata) remaining[kKata] += FormworkRowsNeeded(probe, *rec);
      else if (group == kBar) remaining[kBar] += RebarRowsNeeded(probe, *rec);
    }
    printer.Block(records, CurSubRec, block.Duplicates, name, block.Locations, render, remaining);
  }
  if (printer.counter % kPageRows != 0) {
    printer.counter = kPageRows;
    int none[3] = {0, 0, 0};
    printer.Block({}, CurSubRec, 0, "", "", kind, none);
  }
}

}  // namespace vorn
