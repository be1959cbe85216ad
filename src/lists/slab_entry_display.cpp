/*
 * Shows the loaded slab or mat slab entry in the controls of the list window. ShowSlabEntry picks
 * the record pair from ListKind, then writes flags, name, sizes, bars, void counts, end settings
 * and openings in turn. The bar grid is driven by two tables that tie each grid row to its record
 * members and slot numbers, so a change of layout is made there and not in the loops. It writes to
 * the view and leaves the shown slab values as they are.
 */
#include "lists/slab_entry_display.h"

#include <string>

#include "app/number_format.h"
#include "lists/bar_texts.h"
#include "lists/entry_switches.h"
#include "lists/list_entry_display.h"

namespace vorn {

namespace {

// One row of the bar grid: the bar rows of positions P1..P4 and their slots.
struct TSlabGridRow {
  // Grid row in "sgrIron"; a null bar leaves its two cells untouched, and its slot 0 is never
  // used.
  std::int32_t row;
  const TLstBarRow* bars[4];
  std::int32_t slots[4];
};

// A void-count row: the value pairs of P1..P4 under the bar row above.
struct TVoidCountRow {
  std::int32_t row;
  const TValuePair* pairs;
  // The bar rows whose DiaCount decides how the counts are written.
  const TLstBarRow* above[4];
  std::int32_t firstSlot;
};

}  // namespace

void ShowVoidRows(TListView& view, bool show) {
  // Height 0 collapses a row. The rows of "sgrSizeE" are those of "sgrIron" less one (2 becomes 1,
  // 10 becomes 9), so the two lists must change together to keep the grids level.
  const std::int32_t height = show ? -1 : 0;
  for (std::int32_t r : {1, 3, 6, 8, 9}) view.SetRowHeight("sgrSizeE", r, height);
  for (std::int32_t r : {2, 4, 7, 9, 10}) view.SetRowHeight("sgrIron", r, height);
}

void ShowSlabEntry(TMemberLists& m, TListView& view, bool showName) {
  const bool mat = m.ListKind == kListRPlate;
  TSlabLstRec& s = mat ? m.RPlateBuf : m.SlabBuf;
  TVoidSlabLstRec& v = mat ? m.RPlateVoidBuf : m.SlabVoidBuf;
  ShowMochiFlag(m, view);
  ShowBendFlags(m, view);
  // Name, section text and row heights are refreshed together; without showName the rows stay
  // shown or hidden as they were.
  if (showName) {
    const bool isVoid = VoidSlabFlag(v, mat) != 0;
    view.SetText("cbLstName", s.Name.str());
    view.SetText("edSection", mat ? (isVoid ? "ボイド耐圧版" : "耐圧版") : (isVoid ? "ボイドスラブ" : "スラブ"));
    ShowVoidRows(view, isVoid);
  }
  view.SetCell("sgrSize", 1, 1, PadLeft(Num_Str3(s.Thickness), 10));
  ShowSubBase(view, s.BelowKind, s.GravelBed, nullptr, mat ? 3.0f : 4.0f, 5);

  const TSlabGridRow rows[] = {
      {1, {&s.ShortTop1, &s.ShortTop2, &s.ShortTop3, &v.ShortTop4}, {1, 2, 3, 15}},
      {3, {&s.ShortBottom1, &s.ShortBottom2, &s.ShortBottom3, &v.ShortBottom4}, {4, 5, 6, 16}},
      {5, {&v.ShortTie1, &v.ShortTie2, &v.ShortTie3, &v.ShortTie4}, {35, 36, 37, 38}},
      {6, {&s.LongTop1, &s.LongTop2, &s.LongTop3, &v.LongTop4}, {7, 8, 9, 17}},
      {8, {&s.LongBottom1, &s.LongBottom2, &s.LongBottom3, &v.LongBottom4}, {10, 11, 12, 18}},
      {10, {&v.LongTie1, &v.LongTie2, &v.LongTie3, &v.LongTie4}, {39, 40, 41, 42}},
      {11, {&s.ShortShoulder, nullptr, nullptr, nullptr}, {13, 0, 0, 0}},
      {12, {&s.LongShoulder, nullptr, nullptr, nullptr}, {14, 0, 0, 0}},
  };
  for (const TSlabGridRow& r : rows)
    for (int p = 0; p < 4; ++p) {
      const TLstBarRow* b = r.bars[p];
      if (b == nullptr) continue;
      // Position p takes two columns, name and then count: p = 0 fills columns 1 and 2, p = 3
      // fills 7 and 8.
      view.SetCell("sgrIron", 2 * p + 1, r.row, BarNameOf(b->Dia1, b->Dia2));
      view.SetCell("sgrIron", 2 * p + 2, r.row, BarRowText(m, b->Value1, b->Value2, b->DiaCount, b->Mode, r.slots[p]));
    }
  // The slots run on without a gap, four to a row: 19..22, 23..26, 27..30 and 31..34, between the
  // bars up to 18 and the ties from 35. Each pairs pointer covers four neighbouring elements, top
  // counts from 0 and bottom counts from 4.
  const TVoidCountRow counts[] = {
      {2, &v.VoidCounts1[0], {&s.ShortTop1, &s.ShortTop2, &s.ShortTop3, &v.ShortTop4}, 19},
      {4, &v.VoidCounts1[4], {&s.ShortBottom1, &s.ShortBottom2, &s.ShortBottom3, &v.ShortBottom4}, 23},
      {7, &v.VoidCounts2[0], {&s.LongTop1, &s.LongTop2, &s.LongTop3, &v.LongTop4}, 27},
      {9, &v.VoidCounts2[4], {&s.LongBottom1, &s.LongBottom2, &s.LongBottom3, &v.LongBottom4}, 31},
  };
  for (const TVoidCountRow& r : counts)
    for (int p = 0; p < 4; ++p) {
      const TValuePair& pair = r.pairs[p];
      // The count stands in the column that holds the name in a bar row, and the second column
      // gets asterisks. The mode is fixed at 0, since a value pair carries none.
      view.SetCell("sgrIron", 2 * p + 1, r.row,
                   BarRowText(m, pair.Value1, pair.Value2, r.above[p]->DiaCount, 0, r.firstSlot + p));
      view.SetCell("sgrIron", 2 * p + 2, r.row, "*****");
    }

  const char* ends[4] = {"edXU", "edYU", "edXD", "edYD"};
  const platform::text::ShortString<10>* endTexts[4] = {&v.EndTopA, &v.EndTopB, &v.EndBottomA, &v.EndBottomB};
  // The mat slab boxes have the same names with an R added, as in "edXUR". Both arrays must keep
  // the same order.
  for (int i = 0; i < 4; ++i) view.SetText(std::string(ends[i]) + (mat ? "R" : ""), endTexts[i]->str());

  const char* grid = mat ? "sgrRPlateOpen" : "sgrSlabOpen";
  // Cleared first because empty openings are skipped below, and their rows would keep the text of
  // the entry shown before.
  for (int row = 1; row <= 5; ++row)
    for (int col = 1; col <= 6; ++col) view.SetCell(grid, col, row, "");
  bool anyOpening = false;
  for (int i = 0; i < 5; ++i) {
    if (v.OpenX[i] == 0.0f) continue;
    anyOpening = true;
    // The row follows the index and not the number of openings found: with index 1 empty, index 2
    // still stands in row 3.
    view.SetCell(grid, 1, i + 1, Num_Str3(v.OpenX[i]));
    view.SetCell(grid, 2, i + 1, Num_Str3(v.OpenY[i]));
    view.SetCell(grid, 3, i + 1, v.OpenPos[i].str());
    view.SetCell(grid, 4, i + 1, v.OpenDeductConcrete[i] != 0 ? "1" : "0");
    view.SetCell(grid, 5, i + 1, v.OpenDeductForm[i] != 0 ? "1" : "0");
    view.SetCell(grid, 6, i + 1, v.OpenDeductRebar[i] != 0 ? "1" : "0");
  }
  view.ResetGridScroll(grid);
  view.ShowOpeningsPanel(mat ? "pnRPlateOpen" : "pnSlabOpen", anyOpening);
  for (const char* g : {"sgrSize", "sgrExtra", "sgrIron"}) view.ResetGridScroll(g);
}

}  // namespace vorn
