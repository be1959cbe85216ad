#include "results/tables/earthwork_block.h"

#include "results/tables/level_row_values.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {
const char* const kHeadings[kTblEarthItems] = {"捨てコン", "捨ｺﾝ型枠長", "地業", "ラップル", "ﾗｯﾌﾟﾙ型枠",
                                              "根伐",     "盛土",       "鋤取", "埋戻",     "残土"};
}  // namespace

template <int R>
bool TblFormatEarthBlock(const TLvlQuantities<R>& d, TTblEarthBlockText<R>& t) {
  bool any = false;
  for (int i = 0; i < kTblEarthItems; ++i) {
    TTblAmountColumn<R> earth{};
    for (int r = 0; r <= R; ++r) earth[r] = TblEarth(d, i, r);
    any |= TblColumnTexts<R>(earth, t.Earth[i], TblQuantityText);
    any |= TblShareTexts<R>(earth, t.EarthPct[i]);
  }
  return any;
}

template <int R>
void TblDrawEarthBlock(TTblSheet& s, const TTblEarthBlockText<R>& t, const TTblBlockPlace& p,
                       const std::string& totalLabel, const std::string& groupLabel, const TTblLeftCells& left) {
  const double x0 = p.X0, top = p.Top, totalRow = top + 2 + R, right = x0 + 3 * kTblEarthItems;
  s.Heading(0, top, p.CornerTo, top + 1, "");
  for (int i = 0; i < kTblEarthItems; ++i) {
    const double x = x0 + 3 * i;
    s.Heading(x, top, x + 3, top + 1, kHeadings[i]);
    s.Heading(x, top + 1, x + 2, top + 2, "小計");
    s.Heading(x + 2, top + 1, x + 3, top + 2, "％");
  }
  s.Heading(0, totalRow, p.LabelTo, totalRow + 1, totalLabel);
  s.Cell(0, totalRow + 1, 20, totalRow + 2, 12, 0, TblNoteText(groupLabel));
  for (int r = 0; r <= R; ++r) {
    const double y = top + 2 + r;
    for (int i = 0; i < kTblEarthItems; ++i) {
      s.Value(x0 + 3 * i, y, x0 + 3 * i + 2, y + 1, t.Earth[i][r]);
      s.Value(x0 + 3 * i + 2, y, x0 + 3 * i + 3, y + 1, t.EarthPct[i][r]);
    }
  }
  if (left) left(top);

  s.Box(0, top, right, totalRow + 1, s.Thick());
  s.TableRules(top, R, right, s.Thin());
  for (int i = 0; i <= kTblEarthItems; ++i) {
    const bool edge = i == 0 || i == kTblEarthItems;
    s.Down(x0 + 3 * i, top, totalRow + 1, edge ? s.Thick() : s.Thin());
    if (i < kTblEarthItems) s.Down(x0 + 3 * i + 2, top + 1, totalRow + 1, s.Thin(), kTblPenDotted);
  }
}

template bool TblFormatEarthBlock<kLvl2Rows>(const TLvlQuantities<kLvl2Rows>&, TTblEarthBlockText<kLvl2Rows>&);
template bool TblFormatEarthBlock<kLvl34Rows>(const TLvlQuantities<kLvl34Rows>&, TTblEarthBlockText<kLvl34Rows>&);
template void TblDrawEarthBlock<kLvl2Rows>(TTblSheet&, const TTblEarthBlockText<kLvl2Rows>&, const TTblBlockPlace&,
                                           const std::string&, const std::string&, const TTblLeftCells&);
template void TblDrawEarthBlock<kLvl34Rows>(TTblSheet&, const TTblEarthBlockText<kLvl34Rows>&,
                                            const TTblBlockPlace&, const std::string&, const std::string&,
                                            const TTblLeftCells&);

}  // namespace vorn
