/*
 * Prints the entries of one slab list as a table, four text rows to an entry. PrintSlabPages
 * computes the grid once and hands PrintMemberPages two callbacks: one draws frame, titles and
 * headings, the other loads an entry into the working records and draws it. The references to
 * those records are bound once, so each load changes what the drawing code reads through them. Bar
 * cells pass through a small table that pairs each bar row with its slot and substitution counts
 * before they are drawn.
 */
#include "lists/print/member_slab_pages.h"

#include "app/number_format.h"
#include "lists/list_counts.h"
#include "lists/print/bar_cell_texts.h"
#include "lists/print/member_list_paging.h"
#include "lists/print/member_page_grid.h"
#include "lists/print/print_entry.h"

namespace vorn {

namespace {

namespace gfx = platform::gfx;

// Six single columns, nine bar cells of two columns each and two columns for the bends: 6 + 18 + 2
// = 26. The column numbers in the drawing code below are written out for this split, so a change
// here means changing them too.
constexpr int kSlabColumns = 26;
constexpr int kHeadingRows = 3;
// Must agree with the rows the entry callback fills, row to row + 3.
constexpr int kEntryRows = 4;

// A bar cell of an entry row: the bar row, its row number and the pair of
// substitution counts (none for the shoulder bars).
struct TSlabBarCell {
  const TLstBarRow* row;
  std::int32_t slot;
  const TValuePair* counts;
};

// Cells 1..9 of entry rows 1 (short direction) and 2 (long direction).
void SlabBarCells(const TSlabLstRec& s, const TVoidSlabLstRec& v, TSlabBarCell (&row1)[9], TSlabBarCell (&row2)[9]) {
  // Judged by the members, row 1 takes the top bars of both directions and row 2 the bottom bars,
  // with the shoulder bar of one direction closing each. VoidCounts1 belongs to the short
  // direction and VoidCounts2 to the long one; in both, elements 0..3 go with the top bars and
  // 4..7 with the bottom bars. The cells point into the records and copy nothing, so they show
  // whatever entry is loaded when they are read.
  const TSlabBarCell r1[9] = {
      {&s.ShortTop1, 1, &v.VoidCounts1[0]}, {&s.ShortTop2, 2, &v.VoidCounts1[1]},
      {&s.ShortTop3, 3, &v.VoidCounts1[2]}, {&v.ShortTop4, 15, &v.VoidCounts1[3]},
      {&s.LongTop1, 7, &v.VoidCounts2[0]},  {&s.LongTop2, 8, &v.VoidCounts2[1]},
      {&s.LongTop3, 9, &v.VoidCounts2[2]},  {&v.LongTop4, 17, &v.VoidCounts2[3]},
      {&s.ShortShoulder, 9, nullptr}};
  const TSlabBarCell r2[9] = {
      {&s.ShortBottom1, 1, &v.VoidCounts1[4]}, {&s.ShortBottom2, 2, &v.VoidCounts1[5]},
      {&s.ShortBottom3, 3, &v.VoidCounts1[6]}, {&v.ShortBottom4, 16, &v.VoidCounts1[7]},
      {&s.LongBottom1, 7, &v.VoidCounts2[4]},  {&s.LongBottom2, 8, &v.VoidCounts2[5]},
      {&s.LongBottom3, 9, &v.VoidCounts2[6]},  {&v.LongBottom4, 18, &v.VoidCounts2[7]},
      {&s.LongShoulder, 9, nullptr}};
  for (int j = 0; j < 9; ++j) {
    row1[j] = r1[j];
    row2[j] = r2[j];
  }
}

// The designation with its substitution counts ("2-D13", "2-D13,1-D16"), or
// empty when the first count is below 1 or the row holds no values.
std::string SubstitutionText(const TSlabBarCell& cell) {
  if (cell.counts == nullptr || cell.counts->Value1 < 1) return std::string();
  const std::string first = std::to_string(cell.counts->Value1) + "-" + BarNameOf(cell.row->Dia1, 0);
  if (cell.row->DiaCount == 1) return first;
  if (cell.row->DiaCount == 2)
    return first + "," + std::to_string(cell.counts->Value2) + "-" + BarNameOf(cell.row->Dia2, 0);
  // A DiaCount other than 1 or 2 gives no text even when the first count is set, and DrawBarCell
  // then uses its one-line form.
  return std::string();
}

void DrawBarCell(gfx::TCanvas& c, const TMemberPageGrid& g, std::int32_t kind, int j, int y,
                 const TSlabBarCell& cell) {
  const std::string extra = SubstitutionText(cell);
  const std::string count = BarCellCount(kind, *cell.row, cell.slot);
  const int right = g.Col(2 * j + 6);  // the cell's two columns end at its line
  if (!extra.empty()) {
    CellText(c, g, g.Col(2 * j + 4) + g.m / 86, y, extra, right);
    CellText(c, g, g.Col(2 * j + 5) + g.m / 86, y + g.R / 2, count, right);
  } else {
    CellText(c, g, g.Col(2 * j + 4) + g.m / 86, y, BarCellName(*cell.row) + " " + count, right);
  }
}

// The reverse flag wins when both are set; with neither, the text is empty and the caller draws
// nothing.
std::string BendText(const char* side, std::uint8_t bend, std::uint8_t reverse) {
  if (reverse != 0) return std::string(side) + "逆ﾍﾞﾝﾄﾞ";
  if (bend != 0) return std::string(side) + "ﾍﾞﾝﾄﾞ";
  return std::string();
}

std::string MarkOrCross(std::uint8_t flag) { return flag != 0 ? "○" : "×"; }

void DrawSlabHeadings(gfx::TCanvas& c, const TMemberPageGrid& g) {
  const int B = g.B, T = g.T, R = g.R;
  // Below the two upper heading rows there is a line after each single column and then after every
  // second one, which makes the two-column bar cells.
  for (int k = 1; k <= 6; ++k) DrawColumnLine(c, g, k * B, T + 2 * R);
  for (int k = 8; k <= 24; k += 2) DrawColumnLine(c, g, k * B, T + 2 * R);
  // Lines through both upper heading rows bound the two directions, columns 6..14 and 14..22. The
  // lines at 10 and 18 start one row lower, because they part centre from ends within a direction
  // and must not cut its title.
  for (int k : {6, 14, 22}) {
    c.MoveTo(k * B, T);
    c.LineTo(k * B, T + 2 * R);
  }
  for (int k : {10, 18}) {
    c.MoveTo(k * B, T + R);
    c.LineTo(k * B, T + 2 * R);
  }
  CellText(c, g, 9 * B + g.m / 60, g.HeadingY(0), "短辺方向　＜主筋＞", 14 * B);
  CellText(c, g, 16 * B + g.m / 60, g.HeadingY(0), "長辺方向　＜配力筋＞", 22 * B);
  // The division is done first and in integers, so B = 50 gives 3 * 12 = 36, not 37.
  const int q = 3 * (B / 4);
  for (int k : {7, 15}) CellText(c, g, k * B + q, g.HeadingY(1), "中央部", (k + 3) * B);
  for (int k : {11, 19}) CellText(c, g, k * B + q, g.HeadingY(1), "両端部", (k + 3) * B);
  static const char* const kRow2[6] = {"No", "名称", "厚さ", "捨ｺﾝ厚", "地業厚", "コ型土"};
  for (int k = 0; k < 6; ++k) CellText(c, g, k * B + g.m / 40, g.HeadingY(2), kRow2[k], (k + 1) * B);
  for (int k : {6, 10, 14, 18}) CellText(c, g, k * B + g.m / 40, g.HeadingY(2), "端部", (k + 2) * B);
  for (int k : {8, 12, 16, 20}) CellText(c, g, k * B + g.m / 40, g.HeadingY(2), "中央", (k + 2) * B);
  CellText(c, g, 22 * B + g.m / 40, g.HeadingY(2), "肩筋", 24 * B);
  CellText(c, g, 24 * B + g.m / 40, g.HeadingY(2), "ﾍﾞﾝﾄﾞ", g.W);
}

// Opening i takes four columns of the entry's last row, two for its number and size and two for
// position and deduction flags: opening 1 uses 6..8 and 8..10, opening 5 uses 22..24 and 24 to the
// right edge.
void DrawOpenings(gfx::TCanvas& c, const TMemberPageGrid& g, int y, const TVoidSlabLstRec& v) {
  bool any = false;
  for (float size : v.OpenX) any = any || size > 0;
  if (!any) {
    CellText(c, g, 6 * g.B + g.m / 86, y, "開口なし", 8 * g.B);
    return;
  }
  // The run ends at the first opening whose OpenX is zero.
  for (int i = 1; i <= 5 && v.OpenX[i - 1] != 0; ++i) {
    const int n = i - 1;
    CellText(c, g, (4 * i + 2) * g.B + g.m / 86, y,
             "(" + std::to_string(i) + ")" + Num_Str3(v.OpenX[n]) + "*" + Num_Str3(v.OpenY[n]), (4 * i + 4) * g.B);
    // Each deduction shows as its character followed by 1 or 0, as in "コ1型0鉄1"; a nonzero flag of
    // another value still prints 1.
    auto flag = [](const char* what, std::uint8_t f) { return std::string(what) + (f != 0 ? "1" : "0"); };
    CellText(c, g, (4 * i + 4) * g.B + g.m / 86, y,
             "(" + v.OpenPos[n].str() + ") " + flag("コ", v.OpenDeductConcrete[n]) + flag("型", v.OpenDeductForm[n]) +
                 flag("鉄", v.OpenDeductRebar[n]),
             i == 5 ? g.W : (4 * i + 6) * g.B);
  }
}

}  // namespace

void PrintSlabPages(TMemberLists& m, TPlanPrintDevice& page, const std::vector<std::string>& concrete,
                    std::int32_t kind) {
  // Decides records, title and flag choice together; a kind other than kListRPlate is read from
  // the slab records.
  const bool mat = kind == kListRPlate;
  const TSlabLstRec& s = mat ? m.RPlateBuf : m.SlabBuf;
  const TVoidSlabLstRec& v = mat ? m.RPlateVoidBuf : m.SlabVoidBuf;
  const std::string title = mat ? "耐圧版 < 基本データ > < 鉄筋 >　" : "スラブ < 基本データ > < 鉄筋 >　";
  const TMemberPageGrid g = MemberPageGrid(page, 0, kSlabColumns);
  TMemberPaging paging;
  paging.headingRows = kHeadingRows;
  paging.entryRows = kEntryRows;
  paging.drawPage = [&] {
    gfx::TCanvas& c = page.Canvas();
    DrawMemberFrame(c, g);
    DrawMemberTitles(c, g, title, title);
    DrawSlabHeadings(c, g);
  };
  paging.drawEntry = [&](std::int32_t i, int row) {
    // Has to come before any read of s or v, which would otherwise still hold the entry loaded
    // before. The floor argument 0 is ignored unless PerFloorKind holds for the kind.
    LoadEntryForPrint(m, 0, kind, i);
    gfx::TCanvas& c = page.Canvas();
    const int y1 = g.TextY(row), y2 = g.TextY(row + 1), y3 = g.TextY(row + 2), y4 = g.TextY(row + 3);
    CellText(c, g, g.m / 60, y1, EntryNumberText(i), g.B);
    CellText(c, g, g.B + g.m / 120, y1, s.Name.str(), 2 * g.B);
    CellText(c, g, 2 * g.B + g.m / 120, y1, ValueText(s.Thickness), 3 * g.B);
    CellText(c, g, 3 * g.B + g.m / 120, y1, BlankValueText(), 4 * g.B);
    CellText(c, g, 4 * g.B + g.m / 120, y1, BlankValueText(), 5 * g.B);
    // Three marks stand side by side in one cell. For a slab they are CalcConcrete, CalcForm and
    // CalcSoil; for a mat slab Flag0 comes second and CalcForm moves to third place.
    CellText(c, g, 5 * g.B + g.m / 120, y1,
             MarkOrCross(s.CalcConcrete) + MarkOrCross(mat ? v.Flag0 : s.CalcForm) +
                 MarkOrCross(mat ? s.CalcForm : s.CalcSoil),
             6 * g.B);
    CellText(c, g, 2 * g.B + g.m / 120, y2, FormworkNameText(s.FormKind), 3 * g.B, 7);
    // The concrete name and the end settings below stand over the empty
    // cells up to the bar cells, where the lines run through them.
    CellText(c, g, 3 * g.B + g.m / 120, y2, ConcreteNameText(concrete, s.ConcreteKind, "コンクリ種類は仕様による"),
             6 * g.B, 7);

    TSlabBarCell row1[9], row2[9];
    SlabBarCells(s, v, row1, row2);
    for (int j = 1; j <= 9; ++j) {
      DrawBarCell(c, g, kind, j, y1, row1[j - 1]);
      DrawBarCell(c, g, kind, j, y2, row2[j - 1]);
    }
    const int bendX = 24 * g.B + g.m / 86;
    const std::string bend1 = BendText("(短辺)", s.BendShort, s.BendShortRev);
    const std::string bend2 = BendText("(長辺)", s.BendLong, s.BendLongRev);
    if (!bend1.empty()) CellText(c, g, bendX, y1, bend1, g.W);
    if (!bend2.empty()) CellText(c, g, bendX, y2, bend2, g.W);

    CellText(c, g, 2 * g.B + g.m / 86, y3, "端部設定上筋(a=" + v.EndTopA.str() + "  b=" + v.EndTopB.str() + ")",
             6 * g.B);
    const TLstBarRow* ties[8] = {&v.ShortTie1, &v.ShortTie2, &v.ShortTie3, &v.ShortTie4,
                                 &v.LongTie1,  &v.LongTie2,  &v.LongTie3,  &v.LongTie4};
    // The ties stand under the first eight bar cells, so the column formula is the one DrawBarCell
    // uses. Their slots follow on from 35: j = 1 gives 35, the first short tie, and j = 8 gives
    // 42, the last long tie, the same numbers ShowSlabEntry uses.
    for (int j = 1; j <= 8; ++j) {
      const std::string name = BarCellName(*ties[j - 1]);
      CellText(c, g, (2 * j + 4) * g.B + g.m / 86, y3,
               (name.empty() ? std::string("なし") : name) + " " + BarCellCount(kind, *ties[j - 1], 34 + j) + "(st)",
               (2 * j + 6) * g.B);
    }
    CellText(c, g, 2 * g.B + g.m / 86, y4, "端部設定下筋(a=" + v.EndBottomA.str() + "  b=" + v.EndBottomB.str() + ")",
             6 * g.B);
    DrawOpenings(c, g, y4, v);
  };
  PrintMemberPages(page, m.CountListEntries(kind), paging);
}

}  // namespace vorn
