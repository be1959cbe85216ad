/*
 * Prints the basic-data table of one member kind. PrintMemberBasicData picks the layout: footings,
 * columns, pedestals and girders go through PrintRowPage with a table of headings and text
 * functions, walls have their own page with uneven columns and bar cells, and the remaining two
 * kinds are handed to PrintSlabPages. The text functions hold references into the working records,
 * so an entry has to be loaded before its texts are asked for; the paging calls drawEntry once per
 * entry, which does both in that order.
 */
#include "lists/print/member_basic_pages.h"

#include <functional>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/sentinels.h"
#include "lists/bar_texts.h"
#include "lists/list_counts.h"
#include "lists/list_entry_access.h"
#include "lists/print/bar_cell_texts.h"
#include "lists/print/member_list_paging.h"
#include "lists/print/member_page_grid.h"
#include "lists/print/member_slab_pages.h"
#include "lists/print/print_entry.h"

namespace vorn {

namespace {

namespace gfx = platform::gfx;

// A column of a one-row-per-entry page: its heading and the text of the
// loaded entry (empty: nothing printed).
struct TBasicColumn {
  const char* heading;
  std::function<std::string()> text;
  int points = 8;
};

// Columns 0..12 of the column and pedestal pages, on either record type.
template <class Rec>
std::vector<TBasicColumn> ColumnColumns(const Rec& r, const std::vector<std::string>& concrete) {
  // The first two columns have no function because PrintRowPage writes number and name itself and
  // starts calling at column 2; a null function from there on would throw. The shape column
  // returns an empty text, so only its heading is printed.
  return {
      {"No", nullptr},
      {"名称", nullptr},
      {"形状", [] { return std::string(); }},
      {"ｻｲｽﾞX", [&r] { return ValueText(r.SizeX); }},
      {"ｻｲｽﾞY", [&r] { return ValueText(r.SizeY); }},
      {"ｻｲｽﾞZ", [&r] { return ValueText(r.SizeZ); }},
      {"フープ x", [&r] { return ValueText(r.HoopX); }},
      {"フープ y", [&r] { return ValueText(r.HoopY); }},
      {"コ", [&r] { return MarkText(r.CalcConcrete); }},
      {"型", [&r] { return MarkText(r.CalcForm); }},
      {"土", [] { return std::string("  "); }},
      {"型枠種類", [&r] { return FormworkNameText(r.FormKind); }},
      {"ｺﾝｸﾘ種類", [&r, &concrete] { return ConcreteNameText(concrete, r.ConcreteKind, "  *"); }},
  };
}

std::vector<TBasicColumn> FootingColumns(const TFootingLstRec& r, const std::vector<std::string>& concrete) {
  // Takes the field by reference and captures that reference, so the returned function reads the
  // working record at call time. Taking the float by value would leave it with a dangling
  // reference.
  auto value = [](const float& v) { return [&v] { return ValueText(v); }; };
  auto blank = [] { return BlankValueText(); };
  return {
      {"No", nullptr},
      {"名称", nullptr},
      {"形状", [] { return std::string(); }},
      {"ｻｲｽﾞX", value(r.SizeX)},
      {"ｻｲｽﾞY", value(r.SizeY)},
      {"ｻｲｽﾞZ", value(r.SizeZ)},
      {"ﾍﾞｰｽ高", value(r.H1)},
      {"傾斜高", value(r.H2)},
      {"ﾍﾞｰｽ底", value(r.H3)},
      {"左上横", value(r.CutAX)},
      {"左上縦", value(r.CutAY)},
      {"右上横", value(r.CutBX)},
      {"右上縦", value(r.CutBY)},
      {"左下横", value(r.CutCX)},
      {"左下縦", value(r.CutCY)},
      {"右下横", value(r.CutDX)},
      {"右下縦", value(r.CutDY)},
      {"捨ｺﾝ厚", blank},
      {"地業厚", blank},
      {"ﾗｯﾌﾟﾙ厚", blank},
      {"コ", [&r] { return MarkText(r.CalcConcrete); }},
      {"型", [&r] { return MarkText(r.CalcForm); }},
      {"土", [&r] { return MarkText(r.CalcSoil); }},
      {"型枠種類", [&r] { return FormworkNameText(r.FormKind); }, 7},
      {"ｺﾝｸﾘ種類", [&r, &concrete] { return ConcreteNameText(concrete, r.ConcreteKind, "  *"); }, 7},
  };
}

// HaunchA and HaunchC are text fields, so they go through ValueFieldText where the float fields
// use ValueText.
std::vector<TBasicColumn> GirderColumns(const TGirderLstRec& r, const std::vector<std::string>& concrete) {
  auto value = [](const float& v) { return [&v] { return ValueText(v); }; };
  return {
      {"No", nullptr},
      {"名称", nullptr},
      {"巾(外)", value(r.WidthA)},
      {"巾(中)", value(r.WidthB)},
      {"巾(内)", value(r.WidthC)},
      {"成(外)", value(r.DepthA)},
      {"成(中)", value(r.DepthB)},
      {"成(内)", value(r.DepthC)},
      {"ハ長(外)", [&r] { return ValueFieldText(r.HaunchA.str()); }},
      {"ハ長(内)", [&r] { return ValueFieldText(r.HaunchC.str()); }},
      {"梁天", value(r.TopLevel)},
      {"S巾(外)", value(r.StpWidthA)},
      {"S巾(中)", value(r.StpWidthB)},
      {"S巾(内)", value(r.StpWidthC)},
      {"S高(外)", value(r.StpHeightA)},
      {"S高(中)", value(r.StpHeightB)},
      {"S高(内)", value(r.StpHeightC)},
      {"捨ｺﾝ厚", [] { return BlankValueText(); }},
      {"地業厚", [] { return BlankValueText(); }},
      {"コ", [&r] { return MarkText(r.CalcConcrete); }},
      {"型", [&r] { return MarkText(r.CalcForm); }},
      {"土", [&r] { return MarkText(r.CalcSoil); }},
      {"型枠種類", [&r] { return FormworkNameText(r.FormKind); }, 7},
      {"ｺﾝｸﾘ種類", [&r, &concrete] { return ConcreteNameText(concrete, r.ConcreteKind, "  *"); }, 7},
  };
}

// A page of one row per entry with a column line left of every column.
void PrintRowPage(TMemberLists& m, TPlanPrintDevice& page, std::int32_t floor, std::int32_t kind, int x0,
                  const std::string& title, const std::vector<TBasicColumn>& columns) {
  // The grid gets as many columns as the table has entries, 13 for columns and 25 for footings, so
  // a table can grow without a change here.
  const TMemberPageGrid g = MemberPageGrid(page, x0, static_cast<int>(columns.size()));
  TMemberPaging paging;
  paging.drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    DrawMemberFrame(c, g);
    for (int k = 1; k < g.N; ++k) DrawColumnLine(c, g, g.Col(k), g.T);
    DrawMemberTitles(c, g, title, title);
    for (int k = 0; k < g.N; ++k) CellText(c, g, g.Col(k) + g.m / 60, g.HeadingY(0), columns[k].heading, RightOf(g, k));
  };
  // The load comes first: columns[k].text() reads the working record, which holds one entry at a
  // time.
  paging.drawEntry = [&](std::int32_t i, int row) {
    LoadEntryForPrint(m, floor, kind, i);
    gfx::TCanvas& c = page.Canvas();
    const int y = g.TextY(row);
    CellText(c, g, g.Col(0) + g.m / 60, y, EntryNumberText(i), RightOf(g, 0));
    CellText(c, g, g.Col(1) + g.m / 120, y, LoadedEntryName(m, kind), RightOf(g, 1));
    for (int k = 2; k < g.N; ++k) {
      const std::string text = columns[k].text();
      if (!text.empty()) CellText(c, g, g.Col(k) + g.m / 120, y, text, RightOf(g, k), columns[k].points);
    }
  };
  PrintMemberPages(page, m.CountListEntries(kind), paging);
}

// Wall page: the line left of column k, or -1 where none is drawn.
int WallLineX(const TMemberPageGrid& g, int k) {
  const int b4 = g.B / 4, b3 = g.B / 3;
  if (k == 1) return g.x0 + g.B - b4;
  if (k <= 7) return g.x0 + k * g.B;
  if (k <= 10) return g.x0 + k * g.B - b4 * (k - 7);
  if (k == 11) return g.x0 + 11 * g.B - b3;
  if (k == 12) return g.x0 + 12 * g.B;
  return k % 2 == 0 ? g.x0 + k * g.B : -1;
}

struct TWallBarCell {
  const char* heading;
  TLstBarRow TWallLstRec::*row;
  std::int32_t slot;
};

// One bar row of the wall record per cell, with the slot that BarCellCount passes on to the text
// function. The slot is not the cell's position: the fourth cell has slot 7, and the three opening
// cells share slot 9.
constexpr TWallBarCell kWallBarCells[8] = {
    {"縦筋 (外側)", &TWallLstRec::VertOuter, 1}, {"縦筋 (内側)", &TWallLstRec::VertInner, 2},
    {"横筋 (外側)", &TWallLstRec::HorzOuter, 3}, {"横筋 (内側)", &TWallLstRec::HorzInner, 7},
    {"巾止筋", &TWallLstRec::TieBar, 8},         {"開口部 (縦)", &TWallLstRec::OpenVert, 9},
    {"開口部 (横)", &TWallLstRec::OpenHorz, 9},  {"開口部 (斜)", &TWallLstRec::OpenDiag, 9},
};

// Draws 28 columns: 0 to 11 hold plain values and each of the 8 bar cells takes two, so cell j
// starts at column 2j + 10, the first at 12 and the last at 26.
void PrintWallPage(TMemberLists& m, TPlanPrintDevice& page, const std::vector<std::string>& concrete) {
  const TMemberPageGrid g = MemberPageGrid(page, 0, 28);
  const TWallLstRec& r = m.WallBuf;
  static const char* const kHeadings[12] = {"No", "名称", "壁厚1", "壁厚2", "ﾃｰﾊﾟｰ", "捨コ厚",
                                            "地業厚", "コ", "型", "土", "型枠種類", "ｺﾝｸﾘ種類"};
  // The left edge of column k's texts: its (moved) line.
  auto left = [&g](int k) { return k == 0 ? g.x0 : WallLineX(g, k); };
  // Columns 0 to 11 end at the next column's line; the bar cells' first text
  // ends where its second begins.
  auto right = [&g](int k) { return WallLineX(g, k + 1); };
  TMemberPaging paging;
  paging.drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    DrawMemberFrame(c, g);
    for (int k = 1; k < g.N; ++k)
      if (WallLineX(g, k) >= 0) DrawColumnLine(c, g, WallLineX(g, k), g.T);
    DrawMemberTitles(c, g, "壁　< 基本データ > < 鉄筋 >　", "壁 < 基本データ > < 鉄筋 >　");
    for (int k = 0; k < 12; ++k) CellText(c, g, left(k) + g.m / 40, g.HeadingY(0), kHeadings[k], right(k));
    for (int j = 1; j <= 8; ++j)
      CellText(c, g, g.Col(2 * j + 10) + g.m / 40, g.HeadingY(0), kWallBarCells[j - 1].heading,
               j == 8 ? g.W : g.Col(2 * j + 12));
  };
  paging.drawEntry = [&](std::int32_t i, int row) {
    // This fills WallBuf, which r refers to, so it must precede the texts below. Walls are not
    // listed per floor, hence floor 0.
    LoadEntryForPrint(m, 0, kListWall, i);
    gfx::TCanvas& c = page.Canvas();
    const int y = g.TextY(row);
    const std::string texts[12] = {EntryNumberText(i),
                                   r.Name.str(),
                                   ValueText(r.ThickTop),
                                   ValueText(r.ThickBottom),
                                   ValueFieldText(r.TaperHeight.str()),
                                   BlankValueText(),
                                   BlankValueText(),
                                   MarkText(r.CalcConcrete),
                                   MarkText(r.CalcForm),
                                   MarkText(r.CalcSoil),
                                   FormworkNameText(r.FormKind),
                                   ConcreteNameText(concrete, r.ConcreteKind, "   *")};
    for (int k = 0; k < 12; ++k)
      if (!texts[k].empty()) CellText(c, g, left(k) + (k == 0 ? g.m / 60 : g.m / 120), y, texts[k], right(k));
    for (int j = 1; j <= 8; ++j) {
      const TLstBarRow& bar = r.*(kWallBarCells[j - 1].row);
      const std::string name = BarCellName(bar);
      const std::string count = BarCellCount(kListWall, bar, kWallBarCells[j - 1].slot);
      // The name may run to where the count begins, m / 86 past the odd column. With j = 1 the
      // name starts in column 12 and the count in 13.
      if (!name.empty()) CellText(c, g, g.Col(2 * j + 10) + g.m / 86, y, name, g.Col(2 * j + 11) + g.m / 86);
      if (!count.empty()) CellText(c, g, g.Col(2 * j + 11) + g.m / 86, y, count, j == 8 ? g.W : g.Col(2 * j + 12));
    }
  };
  PrintMemberPages(page, m.CountListEntries(kListWall), paging);
}

}  // namespace

void PrintMemberBasicData(TMemberLists& m, TPlanPrintDevice& page, const std::vector<std::string>& concrete,
                          std::int32_t floor, std::int32_t kind) {
  // Past this check only the seven list kinds remain, so the default below stands for mat slabs
  // and slabs alone.
  if (kind < kListFooting || kind > kListPedestal) return;
  if (!StartListPrint(m, page, floor, kind)) return;
  const bool perFloor = PerFloorKind(kind);
  // Stays empty for kinds without floors, whose titles are written out in full below.
  const std::string onFloor = perFloor ? "<" + FloorNameText(floor) + ">   < 基本データ >　" : std::string();
  switch (kind) {
    case kListFooting:
      PrintRowPage(m, page, floor, kind, 0, "基礎 < 基本データ >　", FootingColumns(m.FootingBuf, concrete));
      break;
    case kListColumn:
      PrintRowPage(m, page, floor, kind, 0, "柱 " + onFloor, ColumnColumns(m.ColumnBuf, concrete));
      break;
    case kListPedestal: {
      std::vector<TBasicColumn> columns = ColumnColumns(m.PedestalBuf, concrete);
      const TBColumnLstRec& r = m.PedestalBuf;
      // Pedestals take the column table plus a 14th column for the top level. Where that is
      // kNotSet, words are printed in place of a level.
      columns.push_back({"基礎柱天端", [&r] {
                           return r.TopLevel == kNotSet ? std::string("基礎梁天端") : "SL " + Num_Str3(r.TopLevel) + "m";
                         }});
      PrintRowPage(m, page, floor, kind, 0, "基礎柱 " + onFloor, columns);
      break;
    }
    case kListGirder:
      // Girders are the one kind here whose grid gets an x0 of 200; the other row pages pass 0.
      PrintRowPage(m, page, floor, kind, 200, "梁 " + onFloor, GirderColumns(m.GirderBuf, concrete));
      break;
    case kListWall:
      PrintWallPage(m, page, concrete);
      break;
    default:
      PrintSlabPages(m, page, concrete, kind);
      break;
  }
}

}  // namespace vorn
