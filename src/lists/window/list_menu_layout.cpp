// Panel layout of the member-list pages: the shared controls move into the
// placeholders of the page shown and take their sizes from it.

#include <algorithm>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "lists/window/list_menu.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The realign at the end gives the control its new size at once; the grid formulas further down
// read client sizes straight after such a move.
void Fill(ui::TControl& c, ui::TWinControl* place) {
  c.SetAlign(ui::alClient);
  c.SetParent(place);
  place->Realign();
}

// Changes the parent and leaves alignment and bounds alone. It serves controls that float over a
// filled grid or get their bounds later; sharing the grid's parent puts both in the same
// coordinates.
void MoveInto(ui::TControl& c, ui::TWinControl* place) { c.SetParent(place); }

// The default column width and row height of a grid from its counts and the
// client size it has (the formulas of each page).
struct TGridRule {
  // A divisor of 0 leaves the width as it is, so a kind whose grid has no columns causes no
  // division by zero; rowDivisor works the same way for the height.
  int colDivisor;   // columns the width is shared by
  int colAdjust;    // added to the column width
  int rowDivisor;   // rows the height is shared by
  int rowBase;      // subtracted from the height before the division
  int rowAdjust;    // added to the row height
};

// One pixel per column plus one is taken off the width before it is shared. With 4 columns, a
// divisor of 4 and a width of 405, each column gets (405 - 4 - 1) / 4 = 100. The division drops
// the remainder, so a few pixels can stay free at the edge.
void SizeGrid(ui::TStringGrid& g, TGridDims d, int w, int h, const TGridRule& rule) {
  g.SetColCount(d.cols);
  g.SetRowCount(d.rows);
  if (rule.colDivisor > 0) g.SetDefaultColWidth((w - d.cols - 1) / rule.colDivisor + rule.colAdjust);
  if (rule.rowDivisor > 0) g.SetDefaultRowHeight((h - rule.rowBase) / rule.rowDivisor + rule.rowAdjust);
}

}  // namespace

// Stacks the combo box at the top of pnBelow and gives sgrExtra what is left under lblBelow and a
// 2 pixel gap. With a client height of 100 and a label at 30 that is 16 high, the grid gets 100 -
// 48 = 52; a panel too low for the label gives 0, not a negative height.
void TListMenu::LayoutBelowPanel() {
  cbBelow.SetBounds(0, 0, pnBelow.Width(), cbBelow.Height());
  sgrExtra.SetHeight(std::max(0, pnBelow.ClientHeight() - (lblBelow.Top() + lblBelow.Height() + 2)));
  pnBelow.Realign();
  // A kind outside 1 to 8 is laid out as kind 1, which keeps the index inside GridDims; the same
  // fallback stands in the other layout methods.
  const std::int32_t kind = ListKind >= 1 && ListKind <= 8 ? ListKind : 1;
  if (GridDims[static_cast<std::size_t>(kind)].extra.cols != 0) SizeExtraGrid();
}

void TListMenu::SizeExtraGrid() {
  const std::int32_t kind = ListKind >= 1 && ListKind <= 8 ? ListKind : 1;
  const TGridDims d = GridDims[static_cast<std::size_t>(kind)].extra;
  // Its rows share the grid's own height, so that every row is seen.
  SizeGrid(sgrExtra, d, pnBelow.ClientWidth(), sgrExtra.ClientHeight(), {d.cols, 0, d.rows, d.rows + 2, 0});
}

// Works from the outside in: park the optional controls, size the additional part, move the shared
// controls into the placeholders of the kind, then compute the grid sizes from the room they got.
// The buttons and marks come last because their positions are read from the column widths. Each
// shared control exists once, so a page shows it after this has run for its kind; SetupListPage
// therefore calls it before it writes headings.
void TListMenu::LayoutListPanels() {
  const std::int32_t kind = ListKind >= 1 && ListKind <= 8 ? ListKind : 1;
  TListPagePanels& page = *Pages[static_cast<std::size_t>(kind)];
  auto place = [this](const char* name) { return Places.at(name); };

  // 1. Start.
  for (ui::TPaintBox* mark : {&pnJointL, &pnJointS, &pnJointW, &pnJointH, &pnJoint}) {
    // The joint marks wait here with width 0 whatever page was shown before; the end of the method
    // fetches those that the kind uses and whose flag is set.
    MoveInto(*mark, place("pnAddCF"));
    mark->SetWidth(0);
  }
  // These four go back to their default state first, since the column and pedestal case below
  // changes them and the other kinds do not touch them.
  bnErase.SetEnabled(true);
  btnBColumn.SetWidth(0);
  cbCBEqual.SetWidth(0);
  Button15.SetWidth(0);

  // Name bar and bottom buttons.
  MoveInto(edSection, &pnMainbasis);
  Fill(pnMainbasis, &page.main);
  Fill(pnBottom, &page.sub);

  // 2. Additional part.
  ui::TTabSheet* sheet = pcListControl.Pages(kind - 1);
  // The additional part takes two fifths of the sheet: 1000 pixels give 400. The realign that
  // follows must come before the thirds are taken from its client height.
  page.add.SetWidth(static_cast<int>(Round(static_cast<long double>(sheet->ClientWidth()) / 2.5L)));
  sheet->Realign();
  const int third = page.add.ClientHeight() / 3;
  page.addC.SetHeight(third);
  page.addK.SetHeight(third);
  page.add.Realign();
  Fill(sgrAddC, &page.addC);
  Fill(sgrAddK, &page.addK);
  Fill(sgrAddT, &page.addT);
  MoveInto(edAdd1, &page.addC);
  MoveInto(edAdd2, &page.addK);
  MoveInto(edAdd3, &page.addT);

  // 3. Shared controls per page.
  const bool slab = kind == kListRPlate || kind == kListSlab;
  // Each case names the placeholders of its own page. The void page has none here and takes the
  // default branch, so the shared grids stay with the parents they already have.
  switch (kind) {
    case kListFooting:
      edSection.SetWidth(51);
      Fill(sgrSize, place("pnSize1F"));
      MoveInto(edInp, place("pnSize1F"));
      Fill(sgrSizeE, place("pnSize2F"));
      MoveInto(edSizeE, place("pnSize2F"));
      Fill(sgrIron, place("pnIron1F"));
      MoveInto(edIron1, place("pnIron1F"));
      Fill(pnBelow, place("pnIron2F"));
      Fill(pbPic1, place("pnPic1F"));
      Fill(pbPic2, place("pnPic2F"));
      Fill(pbPic3, place("pnPic3F"));
      // Half of what is left beside a fixed 210 pixels: a strip 810 wide gives (810 - 210) / 2 =
      // 300.
      place("pnPic3F")->SetWidth((place("Panel3T")->Width() - 210) / 2);
      place("Panel3T")->Realign();
      break;
    case kListColumn:
    // The pedestal shares the column's steps and differs in its placeholder names, the hoop groups
    // and the buttons.
    case kListPedestal: {
      const bool column = kind == kListColumn;
      edSection.SetWidth(51);
      ui::TPanel* size1 = place(column ? "pnSize1C" : "pnSize1BC");
      ui::TPanel* iron = place(column ? "pnIron1C" : "pnIron1BC");
      Fill(sgrSize, size1);
      MoveInto(edInp, size1);
      // The hoop panel is docked to the bottom of the bar panel, and sgrIron, aligned to the
      // client area, takes the rest above it. That is why the bar grid of these two kinds is later
      // sized from its own height and not from the panel's.
      pnHoop.SetAlign(ui::alBottom);
      pnHoop.SetParent(iron);
      Fill(sgrIron, iron);
      MoveInto(edIron1, iron);
      ui::TPanel* size2 = place(column ? "pnSize2C" : "pnSize2BC");
      // The last part gets the height minus two thirds, so the rounding loss ends up there: of 100
      // pixels the first part gets 33, the last 34, and 33 remain between them.
      const int h3 = size2->ClientHeight() / 3;
      if (column) {
        place("pnSize2Ca")->SetHeight(h3);
        place("pnSize2Cc")->SetHeight(size2->ClientHeight() - 2 * h3);
        Fill(rgCHoop, place("pnSize2Ca"));
        Fill(rgGHoop, place("pnSize2Cb"));
        rgGHoop.SetCaption("Ｇフープ形状");
        Fill(rgHabaRange, place("pnSize2Cc"));
        pnCGHoop.SetAlign(ui::alTop);
        // Must be set back here, because the pedestal case hides this panel and the same panel
        // serves both pages.
        pnCGHoop.SetVisible(true);
        pnBCHoop.SetAlign(ui::alClient);
      } else {
        place("pnSize2BCa")->SetHeight(h3);
        place("pnSize2BCc")->SetHeight(size2->ClientHeight() - 2 * h3);
        Fill(rgGHoop, place("pnSize2BCa"));
        rgGHoop.SetCaption("フープ形状");
        // The pedestal page has a place for one hoop group, so these two are put into the column
        // page's placeholders, where they do not cover the pedestal page.
        Fill(rgCHoop, place("pnSize2Ca"));
        Fill(rgHabaRange, place("pnSize2Cc"));
        pnCGHoop.SetAlign(ui::alTop);
        pnCGHoop.SetHeight(0);
        pnCGHoop.SetVisible(false);  // the pedestal has no C and G hoop lines
        pnBCHoop.SetAlign(ui::alClient);
        btnBColumn.SetWidth(55);
        bnErase.SetEnabled(false);
      }
      SizeHoopSheet(column, iron->ClientHeight());
      size2->Realign();
      pnHoop.Realign();
      LayoutHoopSheet();
      Fill(pbPic2, place(column ? "pnPic2C" : "pnPic2BC"));
      Fill(pbPic3, place(column ? "pnPic3C" : "pnPic3BC"));
      ui::TPanel* strip = place(column ? "Panel8" : "Panel8BC");
      place(column ? "pnPic3C" : "pnPic3BC")->SetWidth((strip->Width() - 178) / 2);
      strip->Realign();
      cbCBEqual.SetWidth(130);
      cbCBEqual.SetChecked(Lists.PedestalLinked != 0);
      Button15.SetWidth(17);
      break;
    }
    case kListGirder: {
      edSection.SetWidth(51);
      ui::TPanel* size1 = place("pnSize1G");
      pnNbase.SetAlign(ui::alBottom);
      pnNbase.SetParent(size1);
      // Without a wall type mode the strip-footing line collapses to height 0 and the size grid
      // fills the whole panel; otherwise it takes an eighth, 30 of 240 pixels.
      pnNbase.SetHeight(WallTypeMode != 0 ? size1->ClientHeight() / 8 : 0);
      Fill(sgrSize, size1);
      MoveInto(edInp, size1);
      // Placed after the fill above has realigned size1, since the width and height of pnNbase are
      // read here. With the label at 2 and 60 wide in a panel of 300, the box starts at 64 and is
      // 236 wide, ending at the edge.
      cbNbase.SetBounds(lblNbase.Left() + lblNbase.Width() + 2, 0, pnNbase.ClientWidth() - lblNbase.Width() - 4,
                        pnNbase.ClientHeight());
      Fill(sgrIron, place("pnIron1G"));
      MoveInto(edIron1, place("pnIron1G"));
      Fill(pnBelow, place("pnSize2GU"));
      Fill(rgStr, place("pnSize2GD"));
      Fill(pbPic1, place("pnPic1G"));
      Fill(pbPic2, place("pnPic2G"));
      Fill(pbPic3, place("pnPic3G"));
      const int w = (place("Panel10")->Width() - 10) / 3;
      place("pnPic1G")->SetWidth(w);
      place("pnPic3G")->SetWidth(w);
      place("Panel10")->Realign();
      break;
    }
    case kListRPlate:
    case kListSlab: {
      // The two slab pages have placeholders with the same names but for this letter, as in
      // pnSize1R and pnSize1S; the strips and opening panels do not follow the pattern and are
      // chosen one by one.
      const std::string x = kind == kListRPlate ? "R" : "S";
      edSection.SetWidth(100);
      Fill(sgrSize, place(("pnSize1" + x).c_str()));
      MoveInto(edInp, place(("pnSize1" + x).c_str()));
      // On the slab pages this grid is no size table: SetupListPage writes the row headings of the
      // bar grid into it.
      Fill(sgrSizeE, place(("pnPic1" + x).c_str()));
      Fill(sgrIron, place(("pnIron1" + x).c_str()));
      MoveInto(edIron1, place(("pnIron1" + x).c_str()));
      MoveInto(lblKataS, place(("pnIron1" + x).c_str()));
      Fill(pnBelow, place(("pnSize2" + x + "U").c_str()));
      // Only the parent is set here; SetupOpeningGrid gives these six boxes their bounds and
      // texts.
      for (int i : {2, 3, 4, 5, 6, 13}) MoveInto(*edShow[static_cast<std::size_t>(i)], place(("pnPic2" + x).c_str()));
      // The opening grid is filled into a panel of width 0, so it has a parent and can take its
      // cells without using room on the page.
      place(kind == kListRPlate ? "pnRPlateOpen" : "pnSlabOpen")->SetWidth(0);
      Fill(kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen, place(kind == kListRPlate ? "pnRPlateOpen" : "pnSlabOpen"));
      lblKataS.SetWidth(272);
      MoveInto(lblVoid, &pnMainbasis);
      lblVoid.SetBounds(560, 8, 120, 16);
      ui::TPanel* strip = place(kind == kListRPlate ? "Panel47" : "Panel40");
      place(kind == kListRPlate ? "Panel48" : "Panel41")->SetWidth((strip->Width() - 155) / 2);
      strip->Realign();
      break;
    }
    case kListWall:
      edSection.SetWidth(51);
      Fill(sgrSize, place("pnSize2WU"));
      MoveInto(edInp, place("pnSize2W"));
      Fill(sgrIron, place("pnIron1W"));
      MoveInto(edIron1, place("pnIron1W"));
      Fill(pnBelow, place("pnSize2WD"));
      Fill(rgWall, place("pnSize1W"));
      break;
    default:
      edSection.SetWidth(51);
      break;
  }
  // The column, pedestal and void pages do not move pnBelow, so its parent may be that of another
  // page, or none before its first move.
  if (pnBelow.Parent() != nullptr) LayoutBelowPanel();
  if (!slab) {
    lblKataS.SetWidth(0);
    lblVoid.SetWidth(0);
  }

  // 4. Grid sizes.
  const TListGridDims& d = GridDims[static_cast<std::size_t>(kind)];
  auto panelOf = [](ui::TControl& c) { return c.Parent(); };
  // The girder shows its heading row, so the height is shared by all rows. The kinds in the last
  // branch divide by one row fewer, as most of them set row 0 to height 0: 7 rows in 187 pixels
  // give (187 - 7) / 6 - 1 = 29. The slab pages hide column 0 instead and divide the width by one
  // column fewer.
  if (kind == kListGirder) {
    SizeGrid(sgrSize, d.size, sgrSize.ClientWidth(), sgrSize.ClientHeight(), {d.size.cols, 0, d.size.rows, d.size.rows, -1});
  } else if (slab) {
    ui::TWinControl* p = panelOf(sgrSize);
    SizeGrid(sgrSize, d.size, p->ClientWidth(), p->ClientHeight(), {d.size.cols - 1, 0, d.size.rows, d.size.rows, -1});
  } else {
    SizeGrid(sgrSize, d.size, sgrSize.ClientWidth(), sgrSize.ClientHeight(),
             {d.size.cols, 0, d.size.rows - 1, d.size.rows, -1});
  }
  if (ui::TWinControl* p = panelOf(sgrSizeE)) {
    if (slab) {
      sgrSizeE.SetColCount(d.sizeE.cols);
      sgrSizeE.SetRowCount(d.sizeE.rows);
      // Every column gets nearly the full panel width, because SetupListPage then sets column 1 to
      // 0 and column 0 alone has to fill the panel.
      sgrSizeE.SetDefaultColWidth(p->ClientWidth() - d.sizeE.cols - 1);
      sgrSizeE.SetDefaultRowHeight((p->ClientHeight() - d.sizeE.rows) / d.sizeE.rows);
    } else {
      SizeGrid(sgrSizeE, d.sizeE, p->ClientWidth(), p->ClientHeight(), {d.sizeE.cols, 0, d.sizeE.rows, d.sizeE.rows, 0});
    }
  }
  if (d.extra.cols != 0) SizeExtraGrid();
  {
    ui::TWinControl* p = panelOf(sgrIron);
    const int w = p->ClientWidth();
    if (slab) {
      // Row 0 and column 0 are hidden on the slab pages, so neither counts in the division.
      SizeGrid(sgrIron, d.iron, w, p->ClientHeight(), {d.iron.cols - 1, 0, d.iron.rows - 1, d.iron.rows - 1, 0});
      lblKataS.SetBounds(sgrIron.Left() + 2 * sgrIron.DefaultColWidth() + 5,
                         sgrIron.Top() + 10 * (sgrIron.DefaultRowHeight() + 2), 272, 16);
      lblKataS.BringToFront();
    } else if (kind == kListColumn || kind == kListPedestal) {
      SizeGrid(sgrIron, d.iron, w, sgrIron.Height(), {d.iron.cols, -1, d.iron.rows, d.iron.rows, -1});
    } else {
      SizeGrid(sgrIron, d.iron, w, p->ClientHeight(), {d.iron.cols, -1, d.iron.rows, d.iron.rows, -1});
    }
  }

  // 5. Additional-formula grid columns.
  const std::pair<ui::TStringGrid*, int> addGrids[3] = {{&sgrAddC, 0}, {&sgrAddK, 1}, {&sgrAddT, 2}};
  for (const auto& [g, index] : addGrids) {
    const int w = g->Parent()->ClientWidth();
    // The fixed columns take 90 pixels, or 100 in the bar grid with its wider second column, and
    // 25 more stay free. A panel 415 wide leaves 300, split into 200 for the formula and 100 for
    // the factor; the subtraction gives the factor column the rounding rest.
    const int rest = index == 2 ? w - 125 : w - 115;
    g->SetDefaultRowHeight(20);
    g->SetColWidths(0, 20);
    g->SetColWidths(1, index == 2 ? 30 : 20);
    g->SetColWidths(2, 2 * (rest / 3));
    g->SetColWidths(3, rest - 2 * (rest / 3));
    const bool memo = MemoShown[static_cast<std::size_t>(index)] != 0;
    // The result and memo columns swap 50 pixels between them, so the total width is the same in
    // both states.
    g->SetColWidths(4, memo ? 0 : 50);
    g->SetColWidths(5, memo ? 50 : 0);
  }
  // Buttons over the heading cells and the joint marks.
  auto overCell = [](ui::TButton& b, ui::TStringGrid& g, ui::TWinControl* panel, int left, int width) {
    b.SetParent(panel);
    b.SetBounds(left, 2, width, g.RowHeights(0));
    b.BringToFront();
  };
  overCell(btAddCKind, sgrAddC, &page.addC, sgrAddC.Left() + 1 + sgrAddC.ColWidths(0) + 1, sgrAddC.ColWidths(1));
  overCell(btAddKKind, sgrAddK, &page.addK, sgrAddK.Left() + 1 + sgrAddK.ColWidths(0) + 1, sgrAddK.ColWidths(1));
  overCell(btAddCMemo, sgrAddC, &page.addC, sgrAddC.Left() + 1, sgrAddC.ColWidths(0));
  overCell(btAddKMemo, sgrAddK, &page.addK, sgrAddK.Left() + 1, sgrAddK.ColWidths(0));
  overCell(btAddTMemo, sgrAddT, &page.addT, sgrAddT.Left() + 1, sgrAddT.ColWidths(0));
  struct Mark {
    ui::TPaintBox* box;
    // Index into RangeMax.Jot; the column and the pedestal share theirs.
    int flag;
    // Shift to the right in pixels. The marks are 20 wide, so steps of 20 put them side by side.
    int offset;
  };
  std::vector<Mark> marks;
  switch (kind) {
    case kListFooting: marks = {{&pnJoint, 8, 20}}; break;
    case kListColumn:
    case kListPedestal: marks = {{&pnJointL, 0, 0}, {&pnJoint, 9, 20}}; break;
    case kListGirder: marks = {{&pnJointL, 1, 0}, {&pnJoint, 10, 20}}; break;
    case kListRPlate: marks = {{&pnJointL, 2, 0}, {&pnJointS, 3, 20}, {&pnJoint, 11, 40}}; break;
    case kListSlab: marks = {{&pnJointL, 4, 0}, {&pnJointS, 5, 20}, {&pnJoint, 12, 40}}; break;
    case kListWall: marks = {{&pnJointW, 6, 0}, {&pnJointH, 7, 20}, {&pnJoint, 13, 40}}; break;
    default: break;
  }
  for (const Mark& mk : marks) {
    // A mark whose flag is 0 stays parked with width 0.
    if (RangeMax.Jot[mk.flag] == 0) continue;
    mk.box->SetParent(&page.addT);
    // Starts at the middle of the formula column: with the grid at 0 and columns of 20, 30 and
    // 200, the first mark is at 1 + 20 + 30 + 100 = 151 and the next at 171.
    mk.box->SetBounds(sgrAddT.Left() + 1 + sgrAddT.ColWidths(0) + sgrAddT.ColWidths(1) + sgrAddT.ColWidths(2) / 2 +
                          mk.offset,
                      4, 20, 16);
    mk.box->BringToFront();
  }
}

}  // namespace vorn
