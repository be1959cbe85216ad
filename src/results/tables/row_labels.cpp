/*
 * Brings the headings of level-3 and level-4 pages into one shared form and draws the row labels
 * with their heading in grid columns 0 to 2.
 */
#include "results/tables/row_labels.h"

namespace vorn {

namespace {

// Leaves Empty and GroupLabel as they were.
void CopyHeads(const TLvlQuantities<kLvl34Rows>& d, const std::array<std::string, kLvl34Rows>& labels,
               TTblRowHeads& t) {
  t.UnitCode = d.UnitClass;
  t.Title = d.Title;
  for (int r = 0; r < kLvl34Rows; ++r) t.RowLabel[r] = labels[r];
}

}  // namespace

void TblFormatRowHeads(const TLvl3PageData& d, TTblRowHeads& t) {
  CopyHeads(d, d.RowLabels, t);
  t.GroupLabel = d.Subtitle;
}

// GroupLabel keeps whatever the heads already held.
void TblFormatRowHeads(const TLvl4PageData& d, TTblRowHeads& t) { CopyHeads(d, d.RowLabels, t); }

void TblDrawRowLabels(TTblSheet& s, double top, const TTblRowLabels& labels, const std::string& heading) {
  s.Heading(0, top + 1, 2, top + 2, heading);
  for (int r = 0; r < kLvl34Rows; ++r) s.Heading(0, top + 2 + r, 2, top + 3 + r, labels[r]);
}

}  // namespace vorn
