/*
 * Fills and draws the level-2 page of flagged bars and welds, using the shared flagged block for
 * both tables and the shared member columns as its left part. The page itself adds only the rules
 * between the member columns.
 */
#include "results/tables/level2_rebar_page.h"

#include "results/tables/level2_member_columns.h"
#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {
constexpr int kColumns = 42, kRows = 48;
constexpr int kThick = 30;
constexpr double kValuesFrom = 4;
}  // namespace

void Prt220_Format(const TLvl2PageData& d, TPrt220TextRec& t) {
  t = TPrt220TextRec{};
  TblFormatLevel2Heads(d, t, false);
  t.Empty = TblFormatFlaggedBlock(d, static_cast<TTblFlaggedBlockText<kLvl2Rows>&>(t)) ? 0 : 1;
}

void Prt220_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt220TextRec& t, int pageNo, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, kColumns, kRows, TblPens(penMode, kThick));
  s.Header(pageNo, 31, 38, 40, t.Title, 31);
  auto members = [&](double top) { TblDrawMemberColumns(s, top, t, false); };
  TblDrawFlaggedBlocks<kLvl2Rows>(s, t, kValuesFrom, 3, t.UnitCode, t.GroupLabel, {"Kg計", "Kg総計"}, members);
  // With 18 members these are rows 21, 24 and 44; weldTop must match the row R + 6 at which the
  // block starts its weld table.
  const double rebarTotal = 3 + kLvl2Rows, weldTop = rebarTotal + 3, weldTotal = weldTop + 2 + kLvl2Rows;
  s.Down(1, 1, rebarTotal, s.Thick());
  // Two rows beyond the members: the total row and the row of total weights. The weld table has
  // only the former, so its rule goes one row on.
  s.Down(3, 1, rebarTotal + 2, s.Thick());
  s.Down(1, weldTop, weldTotal, s.Thick());
  s.Down(3, weldTop, weldTotal + 1, s.Thick());
  s.Restore();
}

}  // namespace vorn
