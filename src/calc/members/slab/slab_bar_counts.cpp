/*
 * Turns the bar rows entered for a slab into the size and count slots that the bar lines read, one
 * direction per call. SlabBarCounts normalises the rows of both layers, clears the tables, then
 * counts either a uniform mesh or each row over its own strip. In the strip case the counts go
 * back into the rows, are combined into through, end-only and middle-only bars, and only then
 * paired across the layers into bends. Shoulder bars are handled after that. The tables are static
 * and shared by both directions, so a direction's result must be used before the next call clears
 * it.
 */
#include "calc/members/slab/slab_bar_counts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/formula_letters.h"
#include "app/number_format.h"
#include "app/pitch_count.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/formula_text.h"
#include "calc/members/slab/slab_bar_openings.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_spacer_ties.h"
#include "calc/members/slab/slab_work.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Rows of one direction and layer: centre end part, centre middle part,
// end-strip end part, end-strip middle part.
enum {
  // These values index TLayerRows::Row and are cast to TSlabRowKind for the openings, so both
  // numberings must agree and stay within 0 to 3.
  kCentreEnd = kSlabCentreEnd,
  kCentreMiddle = kSlabCentreMiddle,
  kStripEnd = kSlabStripEnd,
  kStripMiddle = kSlabStripMiddle
};
enum { kTop = 0, kBottom = 1 };

struct TLayerRows {
  TSlabBarRowWork Row[4];
};

TSlabBarRowWork RowWork(const TLstBarRow& r, const std::int32_t* mult) {
  TSlabBarRowWork w;
  w.Size[0] = r.Dia1;
  w.Size[1] = r.Dia2;
  w.Value[0] = r.Value1;
  w.Value[1] = r.Value2;
  w.Mult[0] = mult[0];
  w.Mult[1] = mult[1];
  w.Mode = r.Mode;
  w.ValueCount = r.DiaCount;
  return w;
}

// The four rows of a layer with their multipliers, normalised: a pitch row
// has one pitch for both sizes; equal sizes are one size with the
// multipliers added; a row holding the reference size (the centre end part's
// first) second has its positions exchanged; a value without a size is 0.
TLayerRows LayerRows(const TSlabWork& w, std::int32_t d, std::int32_t layer) {
  // Blocks run 0 to 3. Direction 2 bottom is block 3: rows 10 to 12 of SlabBarRows, row 4 of
  // VoidBarRows, and multipliers from VoidValues + 24 on, two per row.
  const std::int32_t block = (d - 1) * 2 + layer;
  TLayerRows rows;
  for (int i = 0; i < 4; ++i) {
    const TLstBarRow& r = i < 3 ? w.SlabBarRows[1 + block * 3 + i] : w.VoidBarRows[1 + block];
    rows.Row[i] = RowWork(r, w.VoidValues + block * 8 + i * 2);
  }
  for (TSlabBarRowWork& r : rows.Row) {
    if (r.Mode != 0) r.Value[1] = r.Value[0];
    // Only the size of the second position is cleared here; its value goes in the last pass below.
    if (r.Size[0] == r.Size[1]) {
      r.Size[1] = 0;
      r.Mult[0] += r.Mult[1];
    }
  }
  // Combine pairs rows by size position, so a size standing first in one row and second in another
  // would never run through. With 13/10 in the centre end row, a 10/13 row becomes 13/10.
  const std::int32_t ref = rows.Row[kCentreEnd].Size[0];
  for (int i : {kCentreMiddle, kStripEnd, kStripMiddle}) {
    TSlabBarRowWork& r = rows.Row[i];
    // Without the test on ref, an empty reference would match each row that has no second size.
    if (ref > 0 && r.Size[1] == ref) {
      std::swap(r.Size[0], r.Size[1]);
      std::swap(r.Value[0], r.Value[1]);
      std::swap(r.Mult[0], r.Mult[1]);
    }
  }
  // Has to come last: the merge leaves a value without a size, and the exchange can move an empty
  // size to the first position.
  for (TSlabBarRowWork& r : rows.Row)
    for (int j = 0; j < 2; ++j)
      if (r.Size[j] == 0) r.Value[j] = 0;
  return rows;
}

bool SameBars(const TSlabBarRowWork& a, const TSlabBarRowWork& b) {
  for (int j = 0; j < 2; ++j)
    if (a.Size[j] != b.Size[j] || a.Value[j] != b.Value[j] || a.Mult[j] != b.Mult[j]) return false;
  return true;
}

bool Uniform(const TLayerRows& layer) {
  for (int i = 1; i < 4; ++i)
    if (!SameBars(layer.Row[0], layer.Row[i])) return false;
  return true;
}

// Slots of one layer's table.
struct TLayerSlots {
  // Pointers into the caller's tables, so Set changes those tables even though it is const.
  std::int32_t* Size;
  std::int32_t* Count;
  TSlabBars At(int k) const { return {Size[k], Count[k]}; }
  void Set(int k, TSlabBars b) const {
    Size[k] = b.Size;
    Count[k] = b.Count;
  }
};

TLayerSlots Top(TSlabBarTables& t) { return {t.TopBarSize, t.TopBarCount}; }
TLayerSlots Bottom(TSlabBarTables& t) { return {t.BotBarSize, t.BotBarCount}; }

void Combine(const TLayerSlots& slots, const TSlabBarRowWork& end, const TSlabBarRowWork& middle, int j,
             int through, int endOnly, int middleOnly) {
  // SlabBarCombine leaves the outputs that don't apply untouched, so the slots are read first and
  // written back unchanged.
  TSlabBars t = slots.At(through + j), e = slots.At(endOnly + j), m = slots.At(middleOnly + j);
  SlabBarCombine({end.Size[j], end.Value[j]}, {middle.Size[j], middle.Value[j]}, t, e, m);
  slots.Set(through + j, t);
  slots.Set(endOnly + j, e);
  slots.Set(middleOnly + j, m);
}

// One bend pair: A in `own` (where the bent bars go), B in `other`.
void BendPair(const TLayerSlots& own, const TLayerSlots& other, int a, int b, int x) {
  // References into the tables: clearing them empties the slots themselves, which is why the size
  // is copied to slot x first.
  std::int32_t &as = own.Size[a], &ac = own.Count[a];
  std::int32_t &bs = other.Size[b], &bc = other.Count[b];
  own.Size[x] = as;
  // Just one of the three cases runs, since each leaves counts that fail the later tests. With 5
  // in A and 8 in B, x gets 5, A is emptied and B keeps 3.
  if (ac < bc) {
    own.Count[x] = ac;
    as = ac = 0;
    bc -= own.Count[x];
  }
  if (ac == bc) {
    own.Count[x] = ac;
    as = ac = bs = bc = 0;
  }
  if (bc < ac) {
    own.Count[x] = bc;
    bs = bc = 0;
    ac -= own.Count[x];
  }
}

bool Pairs(const TLayerSlots& ends, const TLayerSlots& middles, int e, int m) {
  for (int p = 0; p < 2; ++p)
    for (int q = 0; q < 2; ++q)
      if (ends.Size[e + p] == middles.Size[m + q] && ends.Count[e + p] > 0 && middles.Count[m + q] > 0) return true;
  return false;
}

// The bends of one strip (end-only slot e, middle-only m, bent x).
void StripBends(TSlabBarTables& t, std::int32_t d, int e, int m, int x, bool centre) {
  const TSlabWork& w = SlabWork();
  const TLayerSlots top = Top(t), bottom = Bottom(t);
  enum { kNone, kBent, kReverse } state = kNone;
  // The second test overrides the first, so a strip gets one kind of bend; when both patterns are
  // present, only the reverse flag decides.
  if (Pairs(top, bottom, e, m)) state = kBent;
  if (Pairs(bottom, top, e, m)) state = kReverse;
  const bool bentFlag = w.SlabBarFlags[d == 1 ? 1 : 2] != 0;
  const bool reverseFlag = w.SlabBarFlags[d == 1 ? 3 : 4] != 0;
  if (!((state == kBent && bentFlag) || (state == kReverse && reverseFlag))) return;
  const bool reverse = state == kReverse;
  const TLayerSlots& own = reverse ? bottom : top;
  const TLayerSlots& other = reverse ? top : bottom;
  // Same positions first, then crossed ones. The two sizes of a row differ after LayerRows, so an
  // end slot matches at most one middle slot and x is not written twice.
  const int calls[4][3] = {{e, m, x}, {e + 1, m + 1, x + 1}, {e, m + 1, x}, {e + 1, m, x + 1}};
  for (const auto& c : calls) {
    // Two empty slots also have equal sizes, hence the test for a positive size.
    if (own.Size[c[0]] != other.Size[c[1]] || own.Size[c[0]] <= 0) continue;
    if (centre)
      reverse ? SlabRevBend_Centre(t, c[0], c[1], c[2]) : SlabBend_Centre(t, c[0], c[1], c[2]);
    else
      reverse ? SlabRevBend_End(t, c[0], c[1], c[2]) : SlabBend_End(t, c[0], c[1], c[2]);
  }
}

// The shoulder bars of each position take the place of as many centre-strip
// top bars of that position.
void ShoulderReplace(TSlabBarTables& t) {
  for (int j = 0; j < 2; ++j) {
    // Positions are matched, not sizes. Through bars, if there are any, take the whole reduction:
    // 10 less 2 shoulder bars leaves 8. Otherwise the end and middle parts each lose the full
    // number, as a shoulder bar runs over the whole span. Bent bars are left alone.
    const std::int32_t n = t.TopBarCount[12 + j];
    if (t.TopBarSize[12 + j] <= 0 || n <= 0) continue;
    if (t.TopBarSize[4 + j] >= 1 && t.TopBarCount[4 + j] >= 1) {
      t.TopBarCount[4 + j] = std::max(t.TopBarCount[4 + j] - n, 0);
      continue;
    }
    for (int k : {6 + j, 8 + j})
      if (t.TopBarSize[k] > 0 && t.TopBarCount[k] > 0) t.TopBarCount[k] = std::max(t.TopBarCount[k] - n, 0);
  }
}

}  // namespace

TSlabBarTables& SlabBarTables(const TSlabSide& side) {
  static TSlabBarTables slab, matSlab;
  return side.Section == skRPlate ? matSlab : slab;
}

void SlabRowCount(const TSlabBarRowWork& row, float width, std::int32_t adjust, bool floorAtZero,
                  std::int32_t& count1, std::int32_t& count2) {
  count1 = count2 = 0;
  if (row.ValueCount <= 0) return;
  if (row.Mode == 0) {
    // A multiplier below 1 leaves the value as it is. Width, adjust and floorAtZero have no effect
    // in count mode.
    count1 = row.Mult[0] >= 1 ? row.Value[0] * row.Mult[0] : row.Value[0];
    count2 = row.Mult[1] >= 1 ? row.Value[1] * row.Mult[1] : row.Value[1];
    return;
  }
  if (row.Mode != 1 || row.ValueCount > 2) return;
  // A row without a first size has had its first value set to 0, so its pitch is found in the
  // second.
  std::int32_t u = Honsu_ByPitch(width, row.Value[0] >= 1 ? row.Value[0] : row.Value[1]) + adjust;
  if (floorAtZero) u = std::max(u, 0);
  SlabSplitCount(row, u, count1, count2);
}

void SlabSplitCount(const TSlabBarRowWork& row, std::int32_t u, std::int32_t& count1, std::int32_t& count2) {
  count1 = count2 = 0;
  if (row.ValueCount == 1) {
    count1 = row.Mult[0] >= 1 ? u * row.Mult[0] : u;
    return;
  }
  if (row.ValueCount != 2) return;
  // The second count comes first because the first may be the rest of it. Without multipliers 7
  // bars split into 4 and 3; with multipliers 2 and 1 they give 14 and 7.
  count2 = row.Mult[1] >= 1 ? u * row.Mult[1] : u / 2;
  count1 = row.Mult[0] >= 1 ? u * row.Mult[0] : u - count2;
}

float SlabEndPartLength(std::string_view text) {
  const TCalcWorkspace& ws = CalcWork();
  // Upper case lets "s/4" work like "S/4"; with a short span of 4.00 it becomes "4.00/4", giving
  // 1.
  std::string s = platform::text::UpperAscii(text);
  s = Formula_ReplaceChar(s, "S", Num_Str2(ws.SlabShortSide));
  s = Formula_ReplaceChar(s, "L", Num_Str2(ws.SlabLongSide));
  return static_cast<float>(CalcFormulaValue(s, text));
}

void SlabBarCombine(TSlabBars e, TSlabBars m, TSlabBars& through, TSlabBars& endOnly, TSlabBars& middleOnly) {
  // A rest of one bar is dropped: one bar more by pitch is the closing bar
  // of a strip, not a bar of its own.
  auto rest = [](std::int32_t n) { return n < 2 ? 0 : n; };
  if (e.Size != m.Size) {
    endOnly = e;
    middleOnly = m;
    return;
  }
  // End 10 and middle 12 give 10 through and 2 middle bars; end 10 and middle 11 give 10 through
  // and a middle slot with its size but count 0.
  if (e.Count == m.Count) {
    through = {e.Size, e.Count};
  } else if (e.Count < m.Count) {
    through = {e.Size, e.Count};
    middleOnly = {e.Size, rest(m.Count - e.Count)};
  } else {
    through = {e.Size, m.Count};
    endOnly = {e.Size, rest(e.Count - m.Count)};
  }
}

// The centre and end variants do the same work; the slots passed in decide which strip is meant.
void SlabBend_Centre(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x) {
  BendPair(Top(t), Bottom(t), a, b, x);
}
void SlabBend_End(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x) {
  BendPair(Top(t), Bottom(t), a, b, x);
}
void SlabRevBend_Centre(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x) {
  BendPair(Bottom(t), Top(t), a, b, x);
}
void SlabRevBend_End(TSlabBarTables& t, std::int32_t a, std::int32_t b, std::int32_t x) {
  BendPair(Bottom(t), Top(t), a, b, x);
}

void SlabBarCounts(const TSlabSide& side, std::int32_t d) {
  TCalcWorkspace& ws = CalcWork();
  const TFszSlabRec& region = side.Regions(ws, ws.CalcFloor)[static_cast<std::size_t>(ws.CurListIndex)];
  TSlabWork& w = SlabWork();
  TSlabBarTables& t = SlabBarTables(side);
  TLayerRows layers[2] = {LayerRows(w, d, kTop), LayerRows(w, d, kBottom)};
  // Combining relies on empty slots. This also clears the opening cuts and spacer ties of the
  // previous call.
  t = TSlabBarTables{};

  const float spacing = d == 1 ? ws.SlabLongSide : ws.SlabShortSide;
  // A strip's width is measured across the bars, so the end-part text is the other direction's: 1
  // and 3 for direction 1, where the bar lines take 0 and 2 for lengths along the bars.
  const float endTop = SlabEndPartLength(w.SlabEndPartText[d == 1 ? 1 : 0].view());
  const float endBot = SlabEndPartLength(w.SlabEndPartText[d == 1 ? 3 : 2].view());
  const float centreTop = spacing - 2 * endTop, centreBot = spacing - 2 * endBot;

  // Must be decided while the rows still hold the entered values, as the strip branch overwrites
  // them with counts. One differing row in either layer rules out the mesh.
  w.SlabBarFlags[0] = Uniform(layers[kTop]) && Uniform(layers[kBottom]) ? 1 : 0;
  const TLayerSlots slots[2] = {Top(t), Bottom(t)};
  if (w.SlabBarFlags[0]) {
    for (int layer : {kTop, kBottom}) {
      const TSlabBarRowWork& r = layers[layer].Row[kCentreEnd];
      if (r.ValueCount <= 0) continue;
      std::int32_t c1 = 0, c2 = 0;
      SlabRowCount(r, spacing, w.ShiyoNoPlusOne ? -1 : 0, false, c1, c2);
      slots[layer].Set(0, {r.Size[0], c1});
      slots[layer].Set(1, {r.Size[1], c2});
    }
    for (int layer : {kTop, kBottom}) SlabOpenCuts_Mesh(t, region, d, layer, layers[layer].Row[kCentreEnd]);
  } else {
    // Each row over its own strip; an end strip closes on the centre strip's
    // last bar, so its number by pitch is one less.
    const std::pair<int, int> order[] = {{kTop, kCentreEnd},    {kTop, kCentreMiddle}, {kTop, kStripEnd},
                                         {kBottom, kCentreEnd}, {kBottom, kCentreMiddle}, {kBottom, kStripEnd},
                                         {kTop, kStripMiddle},  {kBottom, kStripMiddle}};
    TSlabOpenGroups groups;
    for (const auto& [layer, i] : order) {
      // A reference, because the combining below reads the counts from these rows.
      TSlabBarRowWork& r = layers[layer].Row[i];
      const bool strip = i == kStripEnd || i == kStripMiddle;
      const float width = layer == kTop ? (strip ? endTop : centreTop) : (strip ? endBot : centreBot);
      // The entered values are set aside (the openings count with them); the
      // row then holds its counts.
      const TSlabBarRowWork entered = r;
      // The copy is needed for the counting too: SlabRowCount zeroes its outputs before reading
      // the row, so passing r as both would wipe its input.
      r.Value[0] = r.Value[1] = 0;
      if (r.ValueCount > 0) SlabRowCount(entered, width, strip ? -1 : 0, true, r.Value[0], r.Value[1]);
      SlabOpenCuts_Row(t, region, d, layer, static_cast<TSlabRowKind>(i), entered, groups);
    }
    for (int layer : {kTop, kBottom})
      for (int j = 0; j < 2; ++j)
        Combine(slots[layer], layers[layer].Row[kStripEnd], layers[layer].Row[kStripMiddle], j, 2, 14, 16);
    // Needs both layers combined, since a bend joins the end parts of one layer with the middle
    // part of the other.
    StripBends(t, d, 14, 16, 18, false);
    for (int layer : {kTop, kBottom})
      for (int j = 0; j < 2; ++j)
        Combine(slots[layer], layers[layer].Row[kCentreEnd], layers[layer].Row[kCentreMiddle], j, 4, 6, 8);
    StripBends(t, d, 6, 8, 10, true);
  }

  // The shoulder row's values are counts whatever its mode.
  const TLstBarRow& shoulder = w.SlabBarRows[d == 1 ? 13 : 14];
  t.TopBarSize[12] = shoulder.Dia1;
  t.TopBarCount[12] = shoulder.Value1;
  t.TopBarSize[13] = shoulder.Dia2;
  t.TopBarCount[13] = shoulder.Value2;
  // Works on what the bends have left, so it must follow them. For a mesh the slots keep the full
  // number, and the bar lines subtract the shoulder bars instead.
  if (!w.SlabBarFlags[0]) ShoulderReplace(t);
  if (d == 1) SlabSpacerTies(t);
}

}  // namespace vorn
