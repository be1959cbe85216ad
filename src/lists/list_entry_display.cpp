/*
 * Fills the list window from the working records of the entry at EntryIndex. ShowListEntry loads
 * them, writes the controls the pages share, then calls the routine for ListKind, and ends with
 * the additional parts, symbol labels, scroll positions and focus. The footing, girder and wall
 * routines correct impossible values in the working record before showing them, so the controls
 * and the record agree; the lists are not changed by that. Grid row 0 and column 0 are headings,
 * hence the + 1 in the cell positions.
 */
#include "lists/list_entry_display.h"

#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "lists/add_parts.h"
#include "lists/bar_texts.h"
#include "lists/column_entry_display.h"
#include "lists/entry_switches.h"
#include "lists/list_entry_access.h"
#include "lists/slab_entry_display.h"
#include "lists/void_entry_display.h"

namespace vorn {

namespace {

std::string SizeText(float v) { return PadLeft(Num_Str3(v), 10); }
const std::string kNone = PadLeft("***", 10);

// Writes one bar row as two cells, name and values. With equal rows the values go beside the name,
// as on the footing and wall pages (name in column 1, values in column 2); otherwise they go to
// countRow in the same column, as on the girder page, where each column is a zone. `slot` must be
// the row's number in SlotBarRow.
void BarCells(TMemberLists& m, TListView& view, std::int32_t col, std::int32_t nameRow, std::int32_t countRow,
              const TLstBarRow& r, std::int32_t slot) {
  view.SetCell("sgrIron", col, nameRow, BarNameOf(r.Dia1, r.Dia2));
  view.SetCell("sgrIron", countRow == nameRow ? col + 1 : col, countRow,
               BarRowText(m, r.Value1, r.Value2, r.DiaCount, r.Mode, slot));
}

void ScrollHome(TListView& view) {
  for (const char* g : {"sgrSize", "sgrSizeE", "sgrExtra", "sgrIron"}) view.ResetGridScroll(g);
}

void ShowFooting(TMemberLists& m, TListView& view, bool showName) {
  TFootingLstRec& f = m.FootingBuf;
  if (showName) view.SetText("cbLstName", f.Name.str());
  const float sizes[14] = {f.SizeX, f.SizeY, f.SizeZ, f.H1,    f.H2,    f.H3,    f.CutAX,
                           f.CutAY, f.CutBX, f.CutBY, f.CutCX, f.CutCY, f.CutDX, f.CutDY};
  for (int r = 0; r < 14; ++r) view.SetCell("sgrSize", 1, r + 1, SizeText(sizes[r]));
  // The corner cuts are written twice: one per row in rows 7..14 of "sgrSize", and here as four
  // rows with X in column 1 and Y in column 2.
  const float cuts[4][2] = {{f.CutAX, f.CutAY}, {f.CutBX, f.CutBY}, {f.CutCX, f.CutCY}, {f.CutDX, f.CutDY}};
  for (int r = 0; r < 4; ++r) {
    view.SetCell("sgrSizeE", 1, r + 1, SizeText(cuts[r][0]));
    view.SetCell("sgrSizeE", 2, r + 1, SizeText(cuts[r][1]));
  }
  ShowSubBase(view, f.BelowKind, f.GravelBed, &f.Rubble, 1.0f, 10);
  // The order is the slot order of SlotBarRow, because r + 1 serves both as grid row and as slot.
  const TLstBarRow* rows[6] = {&f.BaseBarX, &f.BaseBarY, &f.SkirtBarX, &f.SkirtBarY, &f.DiamondBar, &f.HoopBar};
  for (int r = 0; r < 6; ++r) BarCells(m, view, 1, r + 1, r + 1, *rows[r], r + 1);
  // ShowShapeButton presses button `shape`, counted from 1, so a 0 from a blank record would leave
  // all five released.
  if (f.Shape == 0) f.Shape = 1;
  ShowShapeButton(m, view, f.Shape);
  view.RedrawPictures(false);
  ScrollHome(view);
}

void ShowGirder(TMemberLists& m, TListView& view, bool showName) {
  TGirderLstRec& g = m.GirderBuf;
  if (showName) view.SetText("cbLstName", g.Name.str());
  const float widths[3] = {g.WidthA, g.WidthB, g.WidthC};
  const float depths[3] = {g.DepthA, g.DepthB, g.DepthC};
  const float stpW[3] = {g.StpWidthA, g.StpWidthB, g.StpWidthC};
  const float stpH[3] = {g.StpHeightA, g.StpHeightB, g.StpHeightC};
  for (int c = 0; c < 3; ++c) {
    view.SetCell("sgrSize", c + 1, 1, SizeText(widths[c]));
    view.SetCell("sgrSize", c + 1, 2, SizeText(depths[c]));
    view.SetCell("sgrSize", c + 1, 5, SizeText(stpW[c]));
    view.SetCell("sgrSize", c + 1, 6, SizeText(stpH[c]));
  }
  view.SetCell("sgrSize", 1, 3, g.HaunchA.str());
  // "***" fills the cells that have no value of their own: haunches exist for zones A and C, and
  // the level is a single value.
  view.SetCell("sgrSize", 2, 3, kNone);
  view.SetCell("sgrSize", 3, 3, g.HaunchC.str());
  view.SetCell("sgrSize", 1, 4, SizeText(g.TopLevel));
  view.SetCell("sgrSize", 2, 4, kNone);
  view.SetCell("sgrSize", 3, 4, kNone);
  ShowSubBase(view, g.BelowKind, g.GravelBed, nullptr, 2.0f, 10);
  view.SetItemIndex("rgStr", g.StrShape);
  const TLstBarRow* groups[5][3] = {{&g.TopBarA, &g.TopBarB, &g.TopBarC},
                                    {&g.BottomBarA, &g.BottomBarB, &g.BottomBarC},
                                    {&g.StpBarA, &g.StpBarB, &g.StpBarC},
                                    {&g.SubStpBarA, &g.SubStpBarB, &g.SubStpBarC},
                                    {&g.TieBarA, &g.TieBarB, &g.TieBarC}};
  // A group takes a name row and a value row; sub-stirrups and ties add a multiplier row. So the
  // sub-stirrups fill rows 7..9, row 10 is left for the web bar, and the ties fill 11..13.
  const int nameRows[5] = {1, 3, 5, 7, 11};
  // First slot of each group, with zone c added: zone B of the bottom bars is 4 + 1 = 5. The ties
  // start at 14 because the web bar holds slot 13.
  const int firstSlots[5] = {1, 4, 7, 10, 14};
  for (int k = 0; k < 5; ++k) {
    for (int c = 0; c < 3; ++c) {
      const TLstBarRow& r = *groups[k][c];
      BarCells(m, view, c + 1, nameRows[k], nameRows[k] + 1, r, firstSlots[k] + c);
      // Groups 3 and 4 cover slots 10..12 and 14..16, the girder rows for which StoreListTimes
      // accepts a multiplier.
      if (k == 3 || k == 4) view.SetCell("sgrIron", c + 1, nameRows[k] + 2, TimesText(r.Times));
    }
  }
  // The web bar has no zones, so its name and values share row 10 across columns 1 and 2.
  view.SetCell("sgrIron", 1, 10, BarNameOf(g.WebBar.Dia1, g.WebBar.Dia2));
  view.SetCell("sgrIron", 2, 10, BarRowText(m, g.WebBar.Value1, g.WebBar.Value2, g.WebBar.DiaCount, g.WebBar.Mode, 13));
  view.SetCell("sgrIron", 3, 10, "***");
  view.RedrawPictures(true);
  // A strip-footing name that is not among the items keeps the choice.
  view.SelectItemText("cbNbase", m.NunoBuf.StripFootingName.str());
  ScrollHome(view);
}

void ShowWall(TMemberLists& m, TListView& view, bool showName) {
  TWallLstRec& w = m.WallBuf;
  if (showName) view.SetText("cbLstName", w.Name.str());
  view.SetCell("sgrSize", 1, 1, SizeText(w.ThickTop));
  view.SetCell("sgrSize", 1, 2, SizeText(w.ThickBottom));
  view.SetCell("sgrSize", 1, 3, w.TaperHeight.str());
  ShowSubBase(view, w.BelowKind, w.GravelBed, nullptr, 5.0f, 10);
  const TLstBarRow* rows[10] = {&w.VertOuter, &w.VertInner, &w.HorzOuter, &w.HorzInner, &w.TieBar,
                                &w.VertTaper, &w.HorzTaper, &w.OpenVert,  &w.OpenHorz,  &w.OpenDiag};
  for (int r = 0; r < 10; ++r) BarCells(m, view, 1, r + 1, r + 1, *rows[r], r + 1);
  // Only 1 and 2 are valid. Any other value, such as the 0 of a cleared record, is replaced by
  // that of the preceding entry: at EntryIndex 3 with WallList[2].Layers == 2 the new wall gets 2.
  // The EntryIndex > 0 test must come first, since for index 0 the unsigned `previous` wraps to a
  // huge number.
  if (w.Layers != 1 && w.Layers != 2) {
    const auto previous = static_cast<std::size_t>(m.EntryIndex - 1);
    w.Layers = m.EntryIndex > 0 && previous < m.WallList.size() ? m.WallList[previous].Layers : 1;
    // The preceding entry may itself hold an invalid value, and Layers - 1 below has to be 0 or 1.
    if (w.Layers != 1 && w.Layers != 2) w.Layers = 1;
  }
  view.SetItemIndex("rgWall", w.Layers - 1);
  ScrollHome(view);
}

// Both labels are written even when one text is empty, so a text left by another page disappears;
// the footing page clears "Label38" this way.
void ShowSymbolLabels(std::int32_t kind, TListView& view) {
  const char* label39 = "";
  const char* label38 = "";
  switch (kind) {
    case kListFooting: label39 = "A=横サイズ:B=縦サイズ:C=ベース高"; break;
    case kListColumn:
      label39 = "A=Xサイズ:B=Yサイズ:　E=ﾌｰﾌﾟX:　F=ﾌｰﾌﾟY";
      label38 = "L=柱高:C=Cフープ範囲長:G=Gフープ範囲長";
      break;
    case kListGirder:
      label39 = "A=梁巾:B=梁成:　E=Str巾:　F=Str高";
      label38 = "L=梁スパン長";
      break;
    case kListRPlate:
    case kListSlab:
      label39 = "A=厚さ";
      label38 = "S=短辺長:L=長辺長";
      break;
    case kListWall:
      label39 = "A=厚さ";
      label38 = "w=壁長:H=壁高";
      break;
    case kListPedestal:
      label39 = "A=Xサイズ:B=Yサイズ";
      label38 = "L=基礎柱高さ: G=ベース底からの高さ";
      break;
    default: return;  // the void page keeps its labels
  }
  view.SetText("Label39", label39);
  view.SetText("Label38", label38);
}

}  // namespace

// `below` refers to the working record, so the fallback is stored there too. A value in range
// keeps its fraction: 3.2 selects combo index 2 and stays 3.2 in the record. A null `rubble`
// leaves row 3 untouched.
void ShowSubBase(TListView& view, float& below, float gravel, const float* rubble, float fallback, int width) {
  const std::int64_t item = Round(static_cast<long double>(below));
  if (item < 1 || item > 15) below = fallback;
  // Rounded afresh because `below` may just have been replaced, while `item` still holds the old
  // value.
  view.SetItemIndex("cbBelow", static_cast<std::int32_t>(Round(static_cast<long double>(below))) - 1);
  view.SetCell("sgrExtra", 1, 1, PadLeft(Num_Str3(below), width));
  view.SetCell("sgrExtra", 1, 2, PadLeft(Num_Str3(gravel), width));
  if (rubble != nullptr) view.SetCell("sgrExtra", 1, 3, PadLeft(Num_Str3(*rubble), width));
}

// Buttons are numbered on from `first`: footing shape 3 presses "BitBtn7" (5 + 2). A shape outside
// 1..count releases them all.
void ShowShapeButton(const TMemberLists& m, TListView& view, std::int32_t shape) {
  std::string prefix;
  int first = 0, count = 0;
  switch (m.ListKind) {
    case kListFooting: prefix = "BitBtn", first = 5, count = 5; break;
    case kListColumn: prefix = "BitBtn", first = 1, count = 4; break;
    case kListPedestal: prefix = "SpeedButton", first = 1, count = 4; break;
    default: return;
  }
  for (int i = 0; i < count; ++i) view.SetChecked(prefix + std::to_string(first + i), shape == i + 1);
}

void ShowListEntry(TMemberLists& m, TListView& view, bool showName) {
  // Pedestals follow the columns one to one, so this page has no new-entry position and the index
  // stops at n - 1. An empty list gives -1 first, which the second test lifts to 0.
  if (m.ListKind == kListPedestal) {
    const std::int32_t n = m.CountListEntries(kListPedestal);
    if (m.EntryIndex > n - 1) m.EntryIndex = n - 1;
    if (m.EntryIndex < 0) m.EntryIndex = 0;
  }
  // Has to follow the index correction and precede everything below, which shows what was loaded.
  LoadListEntry(m);
  view.SetText("edNumber", "No" + std::to_string(m.EntryIndex + 1));
  view.SetText("lblMax", std::to_string(m.CountListEntries(m.ListKind)));
  // The floor combo runs from the top floor down: with 5 floors, floor 5 is item 0 and floor 1 is
  // item 4.
  view.SetItemIndex("cbLstFloor", m.FloorCount - m.CurFloor);
  view.SetText("cbCopy", "");
  ShowFormKind(m, view);
  ShowConcreteKind(m, view);
  ShowCalcFlags(m, view);
  switch (m.ListKind) {
    case kListFooting: ShowFooting(m, view, showName); break;
    case kListGirder: ShowGirder(m, view, showName); break;
    case kListWall: ShowWall(m, view, showName); break;
    case kListColumn:
    case kListPedestal: ShowColumnEntry(m, view, showName); break;
    case kListRPlate:
    case kListSlab: ShowSlabEntry(m, view, showName); break;
    case kListVoid: ShowVoidEntry(m, view); break;
    default: break;
  }
  ShowAddParts(m, view);
  ShowSymbolLabels(m.ListKind, view);
  for (const char* g : {"sgrAddC", "sgrAddK", "sgrAddT"}) view.ResetGridScroll(g);
  view.Focus("cbLstName");
}

}  // namespace vorn
