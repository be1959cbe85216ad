/*
 * Formats and draws the earthwork table, with an amount and a share for each of ten items. The
 * fill step puts rows and total into one column per item and makes both kinds of text from it; the
 * drawer then places those texts by the layout's position and switches. Pages with their own row
 * grouping can fill the text record themselves and use the drawer alone. The headings, units and
 * texts share one item order.
 */
#include "results/tables/earthwork_block.h"

#include "results/tables/level_row_values.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {
const char* const kHeadings[kTblEarthItems] = {"捨てコン", "捨ｺﾝ型枠長", "地業", "ラップル", "ﾗｯﾌﾟﾙ型枠",
                                              "根伐",     "盛土",       "鋤取", "埋戻",     "残土"};
const char* const kBlindingLevelFour = "捨コン";
}  // namespace

// Each kind row from 0 to 14 stands in exactly one group, so the groups together add up to all
// kinds. Keep it so when moving a kind, or the groups no longer match the total.
const std::array<std::vector<int>, kTblEarthGroups> kTblEarthGroupKinds = {
    {{0}, {1}, {2}, {3, 4, 6, 7}, {8, 9}, {10}, {5, 11, 12, 13, 14}}};

const std::array<const char*, kTblEarthItems> kTblEarthRatioUnits = {
    "m3/建", " m/建", "m3/建", "m3/建", "m2/建", "m3/建", "m3/建", "m3/建", "m3/建", "m3/建"};

template <int R>
bool TblFormatEarthBlock(const TLvlQuantities<R>& d, TTblEarthBlockText<R>& t) {
  bool any = false;
  for (int i = 0; i < kTblEarthItems; ++i) {
    TTblAmountColumn<R> earth{};
    // Row R, the item's total, is copied along with the others because the shares are taken of it:
    // 30 out of 120 gives 25 percent.
    for (int r = 0; r <= R; ++r) earth[r] = TblEarth(d, i, r);
    // The |= operator runs the call even when `any` is already true; a short-circuiting || would
    // leave later texts unfilled.
    any |= TblColumnTexts<R>(earth, t.Earth[i], TblQuantityText);
    any |= TblShareTexts<R>(earth, t.EarthPct[i]);
  }
  return any;
}

template <int R>
void TblDrawEarthBlock(TTblSheet& s, const TTblEarthBlockText<R>& t, const TTblEarthLayout& l,
                       const TTblLeftCells& left) {
  const TTblBlockPlace& p = l.Place;
  // An item is three columns wide, two for the amount and one for the share, so ten items reach x0
  // + 30. Two heading rows come before the data: with seven groups the total row is top + 9.
  const double x0 = p.X0, top = p.Top, totalRow = top + 2 + R, right = x0 + 3 * kTblEarthItems;
  const double bottom = totalRow + (l.Ratios ? 2 : 1);
  s.Heading(0, top, p.CornerTo, top + 1, l.CornerText);
  for (int i = 0; i < kTblEarthItems; ++i) {
    const double x = x0 + 3 * i;
    s.Heading(x, top, x + 3, top + 1, i == 0 && l.LevelFourHeadings ? kBlindingLevelFour : kHeadings[i]);
    s.Heading(x, top + 1, x + 2, top + 2, "小計");
    s.Heading(x + 2, top + 1, x + 3, top + 2, "％");
  }
  s.Heading(0, totalRow, p.LabelTo, totalRow + 1, l.TotalLabel);
  if (l.Ratios) s.Heading(0, totalRow + 1, p.LabelTo, totalRow + 2, l.RatioLabel);
  if (!l.Note.empty()) s.Cell(0, bottom, 20, bottom + 1, 12, 0, l.Note);
  // The pass for r = R lands exactly on totalRow, so the total needs no drawing of its own.
  for (int r = 0; r <= R; ++r) {
    const double y = top + 2 + r;
    for (int i = 0; i < kTblEarthItems; ++i) {
      s.Value(x0 + 3 * i, y, x0 + 3 * i + 2, y + 1, t.Earth[i][r]);
      s.Value(x0 + 3 * i + 2, y, x0 + 3 * i + 3, y + 1, t.EarthPct[i][r]);
    }
  }
  if (l.Ratios) {
    for (int i = 0; i < kTblEarthItems; ++i) {
      s.Value(x0 + 3 * i, totalRow + 1, x0 + 3 * i + 2, totalRow + 2, (*l.Ratios)[i]);
      s.Cell(x0 + 3 * i + 2, totalRow + 1, x0 + 3 * i + 3, totalRow + 2, 22, 0, kTblEarthRatioUnits[i]);
    }
  }
  if (left) left(top);

  s.Box(0, top, right, bottom, s.Thick());
  s.TableRules(top, R, right, l.ThickHeadingRule ? s.Thick() : s.Thin());
  if (l.Ratios) s.Across(totalRow + 1, 0, right, s.Thick());
  // One line more than there are items: the two outer edges are thick in any layout, the inner
  // ones only on request. The dotted line between amount and share starts one row lower, since the
  // item heading spans both.
  for (int i = 0; i <= kTblEarthItems; ++i) {
    const bool thick = l.ThickSeparators || i == 0 || i == kTblEarthItems;
    s.Down(x0 + 3 * i, top, bottom, thick ? s.Thick() : s.Thin());
    if (i < kTblEarthItems) s.Down(x0 + 3 * i + 2, top + 1, bottom, s.Thin(), kTblPenDotted);
  }
}

// The template bodies are in this source file, so every row count used elsewhere must be listed
// here or linking fails. The grouped form is listed for drawing only.
template bool TblFormatEarthBlock<kLvl2Rows>(const TLvlQuantities<kLvl2Rows>&, TTblEarthBlockText<kLvl2Rows>&);
template bool TblFormatEarthBlock<kLvl34Rows>(const TLvlQuantities<kLvl34Rows>&, TTblEarthBlockText<kLvl34Rows>&);
template void TblDrawEarthBlock<kLvl2Rows>(TTblSheet&, const TTblEarthBlockText<kLvl2Rows>&, const TTblEarthLayout&,
                                           const TTblLeftCells&);
template void TblDrawEarthBlock<kLvl34Rows>(TTblSheet&, const TTblEarthBlockText<kLvl34Rows>&,
                                            const TTblEarthLayout&, const TTblLeftCells&);
template void TblDrawEarthBlock<kTblEarthGroups>(TTblSheet&, const TTblEarthBlockText<kTblEarthGroups>&,
                                                 const TTblEarthLayout&, const TTblLeftCells&);

}  // namespace vorn
