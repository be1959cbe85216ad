/*
 * Fills and draws the member columns that stand left of the level-2 tables. The two steps are
 * linked through the number text: the drawer knows an adjustment row only by the "*" that
 * formatting may have put there.
 */
#include "results/tables/level2_member_columns.h"

#include "results/tables/table_page_text.h"

namespace vorn {

// Cells of a skipped adjustment row are not written, so `t` must come in cleared.
void TblFormatLevel2Heads(const TLvl2PageData& d, TTblLevel2Heads& t, bool markAdjustment) {
  t.UnitCode = d.UnitClass;
  t.Title = d.Title;
  t.GroupLabel = d.Subtitle;
  for (int r = 0; r < kLvl2Rows; ++r) {
    if (TblIsAdjustmentRow(d.Count[r])) {
      if (markAdjustment) {
        t.No[r] = kTblAdjustmentNo;
        t.Name[r] = d.Names[r];
      }
      continue;
    }
    t.No[r] = TblMemberNo(d.No[r]);
    t.Name[r] = d.Names[r];
    t.Count[r] = TblMoney(kTblSpecCount, d.Count[r]);
  }
  // Taken from the record, not added up from the rows above.
  t.Count[kLvl2Rows] = TblMoney(kTblSpecCount, d.TotalCount);
}

void TblDrawMemberColumns(TTblSheet& s, double top, const TTblLevel2Heads& t, bool blankAdjustment) {
  s.Heading(0, top + 1, 1, top + 2, "No");
  s.Heading(1, top + 1, 3, top + 2, "名称");
  s.Heading(3, top + 1, 4, top + 2, "ヵ所数");
  // The last pass is the total row, which gets a count but no number or name cell.
  for (int r = 0; r <= kLvl2Rows; ++r) {
    const bool adjustment = t.No[r] == kTblAdjustmentNo;
    const double y = top + 2 + r;
    if (r < kLvl2Rows) {
      s.Heading(0, y, 1, y + 1, adjustment && blankAdjustment ? "" : t.No[r]);
      s.Heading(1, y, 3, y + 1, adjustment && blankAdjustment ? "" : t.Name[r]);
    }
    if (!adjustment) s.Cell(3, y, 4, y + 1, 22, 0, t.Count[r]);
  }
}

}  // namespace vorn
