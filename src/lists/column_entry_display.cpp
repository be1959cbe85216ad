/*
 * Fills the entry page from the working column or pedestal record. Both record types are first
 * reduced to one set of references, so a single routine can show either, and what it corrects on
 * the way (the hoop shape code, a zero shape) lands in the working buffer itself. Sizes and bar
 * rows go to the grids, then the option groups are set, and the hoop sheet is cleared and refilled
 * last.
 */
#include "lists/column_entry_display.h"

#include <string>

#include "app/number_format.h"
#include "app/sentinels.h"
#include "lists/bar_texts.h"
#include "lists/hoop_sheet.h"
#include "lists/list_entry_display.h"

namespace vorn {

namespace {

constexpr const char kNone[] = "***";

// What the column and pedestal records share, by reference.
struct TColumnView {
  platform::text::ShortString<6>& Name;
  std::int32_t& Shape;
  float* Sizes[5];
  TLstBarRow* Rows[13];  // bar rows by grid row 1..12 (nullptr: none on this page)
  std::int32_t& HoopShape;
  std::int32_t& HabaRange;
};

// Binds to the caller's buffers without copying, so the result must not outlive them. HabaRange is
// the Times slot of the CHoopOuterBar row, which holds a range code there and no multiplier.
template <class Rec>
TColumnView ViewOf(Rec& r, TColumnAddLstRec& add, bool pedestal) {
  TColumnView v{r.Name, r.Shape, {&r.SizeX, &r.SizeY, &r.SizeZ, &r.HoopX, &r.HoopY}, {}, r.HoopShape,
                r.CHoopOuterBar.Times};
  TLstBarRow* rows[13] = {nullptr,         &r.MainBarA,      &r.MainBarB,   &add.MainBarC, &add.MainBarD,
                          &r.FootBar,      &r.HeadBar,       &r.CHoopOuterBar, &r.GHoopOuterBar, &r.DiamondBar,
                          &r.TieBarX,      &r.TieBarY,       &r.PedestalHoopBar};
  for (int i = 0; i < 13; ++i) v.Rows[i] = rows[i];
  // Rows a pedestal does not use become null and are shown as "***".
  if (pedestal)
    for (int i : {5, 6, 7, 12}) v.Rows[i] = nullptr;
  return v;
}

void ShowHoopLine(TListView& view, std::int32_t n, const THoopLine& h, bool pedestal) {
  view.SetText(HoopEditName(1, n), BarNameOf(h.Dia, 0));
  // A line without a diameter is formatted with mode 1, whatever mode it has stored.
  view.SetText(HoopEditName(2, n), HoopValueText(h.Value, h.Dia == 0 ? 1 : h.Mode));
  if (h.DiaCount <= 0) return;
  view.SetText(HoopEditName(3, n), std::to_string(h.CountX));
  view.SetText(HoopEditName(4, n), std::to_string(h.CountY));
  const std::string x = pedestal ? Num_Str3(h.AdjustX) : NumText3OrBlank(h.AdjustX);
  view.SetText(HoopEditName(5, n), x);
  // The repeat count is shown only beside an adjustment that has a text; a column's may be blank.
  if (!x.empty()) view.SetText(HoopEditName(6, n), std::to_string(h.AdjustXTimes));
  const std::string y = pedestal ? Num_Str3(h.AdjustY) : NumText3OrBlank(h.AdjustY);
  view.SetText(HoopEditName(7, n), y);
  if (!y.empty()) view.SetText(HoopEditName(8, n), std::to_string(h.AdjustYTimes));
}

// The pedestal's top or main-bar rise: item 1 with its value, or item 0 and "0" when not set.
void ShowLevelChoice(TListView& view, const char* group, const char* edit, float value) {
  // The number goes into the edit before the group is switched to item 1, because choosing that
  // item stores what the edit holds. The other order could store the previous entry's number.
  if (value != kNotSet) {
    view.SetText(edit, Num_Str3(value));
    view.SetItemIndex(group, 1);
  } else {
    view.SetItemIndex(group, 0);
    view.SetText(edit, "0");
  }
}

}  // namespace

void ShowColumnEntry(TMemberLists& m, TListView& view, bool showName) {
  const bool pedestal = m.ListKind == kListPedestal;
  TColumnView c = pedestal ? ViewOf(m.PedestalBuf, m.PedestalAddBuf, true)
                           : ViewOf(m.ColumnBuf, m.ColumnAddBuf, false);
  view.SetEnabled("cbCBEqual", m.CurFloor <= m.BasementCount + 2);
  view.SetChecked("cbCBEqual", m.PedestalLinked != 0);
  if (showName) view.SetText("cbLstName", c.Name.str());
  for (int r = 0; r < 5; ++r) view.SetCell("sgrSize", 1, r + 1, PadLeft(Num_Str3(*c.Sizes[r]), 10));
  for (int row = 1; row <= 12; ++row) {
    const TLstBarRow* b = c.Rows[row];
    if (b == nullptr) {
      for (int col = 1; col <= 3; ++col) view.SetCell("sgrIron", col, row, kNone);
      continue;
    }
    view.SetCell("sgrIron", 1, row, BarNameOf(b->Dia1, b->Dia2));
    view.SetCell("sgrIron", 2, row, BarRowText(m, b->Value1, b->Value2, b->DiaCount, b->Mode, row));
    // Only the tie-bar rows 10 and 11 have a multiplier to show.
    view.SetCell("sgrIron", 3, row, row == 10 || row == 11 ? TimesText(b->Times) : kNone);
  }
  if (!pedestal) view.SetItemIndex("rgBCHaba", m.ColumnBuf.BCHaba);
  // The code is rewritten before the groups show it: their click handlers
  // store what they show.
  c.HoopShape = HoopShapeFromOldCode(c.HoopShape);
  // A code of 203 gives C shape item 1 and G shape item 2.
  view.SetItemIndex("rgCHoop", c.HoopShape / 100 - 1);
  view.SetItemIndex("rgGHoop", c.HoopShape % 100 - 1);
  // Codes up to 100 select item 0, 101 selects item 1 and 102 item 2.
  view.SetItemIndex("rgHabaRange", c.HabaRange > 99 ? c.HabaRange - kHabaRangeWhole : 0);
  if (pedestal) {
    ShowLevelChoice(view, "RadioGroup1", "Edit2", m.PedestalBuf.TopLevel);
    ShowLevelChoice(view, "rgMainBarH", "edMainBarH", m.PedestalBuf.MainBarRise);
  }
  if (c.Shape == 0) c.Shape = 1;
  ShowShapeButton(m, view, c.Shape);
  view.RedrawPictures(false);
  const std::int32_t firstLine = pedestal ? 5 : 1;
  // Clearing comes first because ShowHoopLine stops early on a line with no diameter count, which
  // would leave the previous entry's texts standing.
  for (std::int32_t n = firstLine; n <= 6; ++n)
    for (std::int32_t f = 1; f <= 8; ++f) view.SetText(HoopEditName(f, n), f == 2 ? "@" : "");
  for (std::int32_t n = firstLine; n <= 6; ++n)
    ShowHoopLine(view, n, pedestal ? m.PedestalHoopBuf.Lines[n - 5] : m.ColumnHoopBuf.Lines[n - 1], pedestal);
  view.ResetGridScroll("sgrSize");
  view.ResetGridScroll("sgrIron");
}

}  // namespace vorn
