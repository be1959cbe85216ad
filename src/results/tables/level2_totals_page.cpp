/*
 * Fills and draws the level-2 totals page: the item table above, the bar and weld table below,
 * both with the same member columns at their left. The blocks draw themselves and call back for
 * those columns, after which the page rules them.
 */
#include "results/tables/level2_totals_page.h"

#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {

constexpr int kColumns = 42, kRows = 48;
constexpr int kThick = 30;
constexpr double kValuesFrom = 4;    // No, 名称 and ヵ所数 take columns 0 to 4
constexpr double kUpperTop = 1;
constexpr double kLowerTop = kUpperTop + kLvl2Rows + 4;  // row 23

}  // namespace

void Prt210_Format(const TLvl2PageData& d, TPrt210TextRec& t) {
  t = TPrt210TextRec{};
  TblFormatLevel2Heads(d, t, true);
  // Both results are stored before they are combined, because `||` on the calls themselves would
  // skip filling the second block once the first had a value.
  const bool items = TblFormatItemBlock(d, static_cast<TTblItemBlockText<kLvl2Rows>&>(t));
  const bool bars = TblFormatBarWeldBlock(d, static_cast<TTblBarWeldBlockText<kLvl2Rows>&>(t));
  t.Empty = items || bars ? 0 : 1;
}

void Prt210_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt210TextRec& t, int pageNo, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, kColumns, kRows, TblPens(penMode, kThick));
  s.Header(pageNo, 31, 38, 40, t.Title, 31);
  const double upperTotal = kUpperTop + 2 + kLvl2Rows, lowerTotal = kLowerTop + 2 + kLvl2Rows;

  // The table's top row tells the two apart: the adjustment row shows its number and name in the
  // upper table only.
  auto members = [&](double top) { TblDrawMemberColumns(s, top, t, top != kUpperTop); };
  TblDrawItemBlock<kLvl2Rows>(s, t, {kValuesFrom, kUpperTop, 4, 3}, "部位別総計", members);
  s.Down(1, kUpperTop, upperTotal, s.Thick());
  s.Down(3, kUpperTop, upperTotal + 1, s.Thick());

  TblDrawBarWeldBlock<kLvl2Rows>(s, t, {kValuesFrom, kLowerTop, 4, 3}, t.UnitCode, t.GroupLabel,
                                 members);
  s.Across(lowerTotal + 2, 0, kValuesFrom + 25, s.Thick());
  s.Down(1, kLowerTop, lowerTotal, s.Thick());
  // Down to row 45, one row more below the total row than in the upper table, whose rule ends at
  // 22.
  s.Down(3, kLowerTop, lowerTotal + 2, s.Thick());
  s.Restore();
}

}  // namespace vorn
