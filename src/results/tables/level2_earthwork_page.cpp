/*
 * Fills and draws the level-2 earthwork page by joining the shared member columns to the shared
 * earthwork block. The block's drawer calls back for the member columns, and the page adds their
 * vertical rules itself.
 */
#include "results/tables/level2_earthwork_page.h"

#include "results/tables/level2_member_columns.h"
#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {
constexpr int kColumns = 36, kRows = 24;
constexpr int kThick = 30;
}  // namespace

void Prt230_Format(const TLvl2PageData& d, TPrt230TextRec& t) {
  t = TPrt230TextRec{};
  TblFormatLevel2Heads(d, t, false);
  t.Empty = TblFormatEarthBlock(d, static_cast<TTblEarthBlockText<kLvl2Rows>&>(t)) ? 0 : 1;
}

void Prt230_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt230TextRec& t, int pageNo, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, kColumns, kRows, TblPens(penMode, kThick));
  s.Header(pageNo, 23, 32, 34, t.Title, 23);
  auto members = [&](double top) { TblDrawMemberColumns(s, top, t, false); };
  TTblEarthLayout layout;
  layout.Place = {4, 1, 4, 3};
  layout.TotalLabel = "タイプ別計";
  layout.Note = TblNoteText(t.GroupLabel);
  TblDrawEarthBlock<kLvl2Rows>(s, t, layout, members);
  // With 18 members this rule stops at row 21, the top of the total row, which has no number or
  // name to divide; the next one runs through that row to 22.
  s.Down(1, 1, 3 + kLvl2Rows, s.Thick());
  s.Down(3, 1, 4 + kLvl2Rows, s.Thick());
  s.Restore();
}

}  // namespace vorn
