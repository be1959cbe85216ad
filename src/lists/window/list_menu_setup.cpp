// Page set-up of the member-list window: grid dimensions, headings, the
// hidden and enabled controls of each page and the slab opening grid.

#include "app/program_tables.h"
#include "lists/window/list_menu.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// Width 0 hides a control, as on the page design; an aligned control keeps
// the place its alignment gives it.
void HideByWidth(ui::TControl& c) {
  // The realign lets the siblings take up the freed room and gives an aligned control its size
  // back, so a group filled into a placeholder stays visible there while an unaligned one remains
  // at 0.
  c.SetWidth(0);
  if (c.Align() != ui::alNone && c.Parent() != nullptr) c.Parent()->Realign();
}

// Writes downwards from firstRow, one text per row; callers pass 0 when the grid has no heading
// row.
void Headings(ui::TStringGrid& g, int col, int firstRow, std::initializer_list<const char*> texts) {
  int row = firstRow;
  for (const char* t : texts) g.SetCells(col, row++, t);
}

// Writes across row 0, so a later row height of 0 hides these texts without removing them.
void ColumnHeadings(ui::TStringGrid& g, int firstCol, std::initializer_list<const char*> texts) {
  int col = firstCol;
  for (const char* t : texts) g.SetCells(col++, 0, t);
}

}  // namespace

// Has to run before the first layout, which reads its column and row counts from this table;
// FormShow does so. Index 0 is not filled, as kinds count from 1.
void TListMenu::SetGridDims() {
  for (std::int32_t k = 1; k <= 8; ++k) GridDims[static_cast<std::size_t>(k)] = ListGridDims(k);
}

void TListMenu::ShowPageOfKind() {
  // Slot 0 repeats the first sheet so that a kind can be used as the index directly. The order has
  // to match the tab order, because the layout and PageChanged convert between kind and page index
  // by adding or subtracting 1.
  ui::TTabSheet* sheets[9] = {&tsFooting, &tsFooting, &tsColumn, &tsGirder, &tsRPlate,
                              &tsSlab,    &tsWall,    &tsBColumn, &tsVoid};
  const std::int32_t k = ListKind >= 1 && ListKind <= 8 ? ListKind : 1;
  // Callers set GridResetting around this call, which makes PageChanging and PageChanged return at
  // once instead of storing and loading a kind in the middle of the switch.
  pcListControl.SetActivePage(sheets[k]);
}

// Empties the headings along with the values, so it has to run before the headings are written.
void TListMenu::ClearPageGrids() {
  const std::int32_t k = ListKind >= 1 && ListKind <= 8 ? ListKind : 1;
  const TListGridDims& d = GridDims[static_cast<std::size_t>(k)];
  for (int r = 0; r < d.size.rows; ++r)
    for (int c = 0; c < d.size.cols; ++c) sgrSize.SetCells(c, r, "");
  for (int r = 0; r < d.iron.rows; ++r)
    for (int c = 0; c < d.iron.cols; ++c) sgrIron.SetCells(c, r, "");
  for (ui::TStringGrid* g : {&sgrAddC, &sgrAddK, &sgrAddT}) g->ClearCells();
}

// Prepares the page of ListKind without showing an entry; its callers go on with
// PositionOnNewEntry and ShowEntry. The order matters: the layout sets default widths and heights,
// and the zero widths and heights of single columns and rows come after it. GridDims, ListKind and
// Lists.CurFloor must be set before the call.
void TListMenu::SetupListPage() {
  const std::int32_t kind = ListKind;
  LayoutListPanels();

  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&rgCHoop, &rgGHoop, &rgHabaRange, &rgStr, &rgWall,
                                                              &sgrExtra, &pnBelow})
    HideByWidth(*c);
  // On the slab pages SetupOpeningGrid gives six of these boxes a size again at the end.
  for (int i = 1; i <= 13; ++i) HideByWidth(*edShow[static_cast<std::size_t>(i)]);
  cbLstFloor.SetEnabled(true);
  cbCopyFl.SetEnabled(true);
  // Starts from all groups disabled; the size grid switch below enables those its kind uses: three
  // for the column and pedestal, one each for the girder and the wall.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&rgCHoop, &rgGHoop, &rgHabaRange, &rgStr, &rgWall})
    c->SetEnabled(false);

  if (ui::TTabSheet* page = pcListControl.ActivePage()) edSection.SetText(page->Caption());
  ClearPageGrids();

  // Additional-formula grids.
  for (ui::TStringGrid* g : {&sgrAddC, &sgrAddK, &sgrAddT}) {
    g->SetColCount(6);
    // One heading row and ten formula rows, numbered in column 0.
    g->SetRowCount(11);
    for (int r = 1; r <= 10; ++r) g->SetCells(0, r, " " + std::to_string(r));
  }
  ColumnHeadings(sgrAddC, 1, {"種", "ｺﾝｸﾘ計算式 ", "倍数", "結果", "メモ欄"});
  ColumnHeadings(sgrAddK, 1, {"種", "型枠計算式", "倍数", "結果", "メモ欄"});
  ColumnHeadings(sgrAddT, 1, {"径", "鉄筋計算式", "本数", "結果", "メモ欄"});

  // Floor controls.
  const bool perFloor = kind == kListColumn || kind == kListGirder || kind == kListPedestal;
  cbLstFloor.SetEnabled(perFloor);
  cbCopyFl.SetEnabled(perFloor);
  btUp.SetEnabled(perFloor);
  // The box lists the top floor first, so the index runs against the floor number: with 5 floors,
  // floor 2 is item 3 and floor 1 is item 4.
  if (perFloor) cbLstFloor.SetItemIndex(FloorCount - Lists.CurFloor);
  // The widths are given back before the test below, because a page without floors shown earlier
  // has left them at 0.
  cbCopyFl.SetWidth(80);
  cbLstFloor.SetWidth(80);
  bbDown.SetWidth(20);
  bbUp.SetWidth(20);
  // 13 pixels on the original screen; "F5" needs 14 in the IPA face.
  Label36.SetWidth(16);
  Label37.SetWidth(16);
  if (!perFloor) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{&cbLstFloor, &cbCopyFl, &bbDown, &bbUp, &Label36,
                                                                &Label37})
      HideByWidth(*c);
  }

  // Size grid.
  switch (kind) {
    case kListFooting:
      // The heading row is not shown, so the texts start in row 1; the size formula in
      // LayoutListPanels divides by one row fewer to match.
      sgrSize.SetRowHeights(0, 0);
      Headings(sgrSize, 0, 1, {"ｻｲｽﾞ x ", "ｻｲｽﾞ y ", "ｻｲｽﾞ z ", "h1 (ﾍﾞｰｽ高)", "h2 (傾斜高)", "h3 (SL-ﾍﾞｰｽ底)"});
      break;
    case kListColumn:
    case kListPedestal:
      sgrSize.SetRowHeights(0, 0);
      rgCHoop.SetBounds(190, 232, 182, 113);
      for (ui::TControl* c : std::initializer_list<ui::TControl*>{&rgCHoop, &rgGHoop, &rgHabaRange})
        c->SetEnabled(true);
      Headings(sgrSize, 0, 1, {"サイズ x", "サイズ y", "サイズ z", "フープ x", "フープ y"});
      break;
    case kListGirder:
      rgStr.SetEnabled(true);
      ColumnHeadings(sgrSize, 1, {"外端（Ａ）", "中央（Ｂ）", "内端（Ｃ）"});
      Headings(sgrSize, 0, 1, {"梁巾", "梁成", "ﾊﾝﾁ長 (L)", "梁天", "STP巾", "STP高"});
      break;
    case kListRPlate:
      // Hides the row heading column, which the layout has already left out when sharing the
      // width.
      sgrSize.SetColWidths(0, 0);
      sgrSize.SetCells(1, 0, "  厚ｍ");
      break;
    case kListSlab:
      sgrSize.SetColWidths(0, 0);
      sgrSize.SetCells(1, 0, " 厚ｍ");
      break;
    case kListWall:
      rgWall.SetEnabled(true);
      sgrSize.SetRowHeights(0, 0);
      Headings(sgrSize, 0, 1, {"壁厚(上部)", "壁厚(底部)", "テーパー高 (H)"});
      break;
    case kListVoid: sgrSize.SetColWidths(0, 0); break;
    default: break;
  }

  // Corner-cut grid, or the row headings of the slab bar grid.
  if (kind == kListFooting) {
    sgrSizeE.SetCells(0, 0, "異型欠落ｻｲｽﾞ");
    Headings(sgrSizeE, 0, 1, {"ｻｲｽﾞa (左上)", "ｻｲｽﾞb (右上)", "ｻｲｽﾞc (左下)", "ｻｲｽﾞd (右下)"});
    ColumnHeadings(sgrSizeE, 1, {"   横", "   縦"});
  } else if (kind == kListRPlate || kind == kListSlab) {
    // Column 0 alone carries the twelve bar headings. They start in row 0 because the bar grid
    // beside it has its own row 0 hidden, so heading row 0 belongs to bar row 1.
    sgrSizeE.SetColWidths(1, 0);
    Headings(sgrSizeE, 0, 0,
             {"短.上", "*", "短.下", "*", "st巾止", "長.上", "*", "長.下", "*", "st巾止", "短.肩", "長.肩"});
  }

  // Extras grid (hidden; it carries the sub-base values).
  sgrExtra.SetFixedCols(1);
  // A grid with a single row or none gets no fixed row, which would otherwise take up the whole
  // grid.
  sgrExtra.SetFixedRows(GridDims[static_cast<std::size_t>(kind)].extra.rows > 1 ? 1 : 0);
  if (kind == kListColumn) {
    sgrExtra.SetCells(0, 0, "");
    Headings(sgrExtra, 0, 1, {"Cﾌｰﾌﾟ", "Cﾌｰﾌﾟ", "Gﾌｰﾌﾟ", "Gﾌｰﾌﾟ", "ｷ柱ﾌｰﾌﾟ"});
    ColumnHeadings(sgrExtra, 1, {"径", "ピッチ", "横本数", "縦本数", "補正m", "本", "補正m", "本"});
  } else if (kind == kListFooting) {
    sgrExtra.SetRowHeights(0, 0);
    Headings(sgrExtra, 0, 1, {"捨コン", "地  業", "ラップル"});
  } else if (kind != kListPedestal) {
    sgrExtra.SetRowHeights(0, 0);
    Headings(sgrExtra, 0, 1, {"捨コン", "地  業"});
  }

  // Bar grid.
  switch (kind) {
    case kListFooting:
      ColumnHeadings(sgrIron, 1, {"径", "本数"});
      Headings(sgrIron, 0, 1, {"横ベース", "縦ベース", "横ハカマ", "縦ハカマ", "ダイヤ", "フープ"});
      break;
    case kListColumn:
      ColumnHeadings(sgrIron, 1, {"径", "本数", "倍数"});
      Headings(sgrIron, 0, 1,
               {"主筋Ａ", "主筋Ｂ", "主筋Ｃ", "主筋Ｄ", "柱脚補強", "柱頭補強", "Cﾌｰﾌﾟ(外周のみ)", "Gﾌｰﾌﾟ(外周のみ)",
                "ダイヤ", "横巾止", "縦巾止", "ｷｿ柱ﾌｰﾌﾟ"});
      break;
    case kListPedestal:
      ColumnHeadings(sgrIron, 1, {"径", "本数", "倍数"});
      // Keeps the column's row numbers, with *** in the rows the pedestal does not use: the hoop
      // is in row 8 and the diamond bars in row 9 on both pages. A change to one list has to keep
      // the other in step.
      Headings(sgrIron, 0, 1,
               {"主筋Ａ", "主筋Ｂ", "主筋Ｃ", "主筋Ｄ", "***", "***", "***", "ﾌｰﾌﾟ(外周のみ)", "ダイヤ", "横巾止",
                "縦巾止", "***"});
      break;
    case kListGirder:
      ColumnHeadings(sgrIron, 1, {"外  端", "中  央", "内  端"});
      // The headings do not stand on every row, so they are set one by one; the rows between stay
      // blank from ClearPageGrids.
      sgrIron.SetCells(0, 1, "上端筋");
      sgrIron.SetCells(0, 3, "下端筋");
      sgrIron.SetCells(0, 5, "ＳＴＰ");
      sgrIron.SetCells(0, 7, "補助STP");
      sgrIron.SetCells(0, 10, "腹  筋");
      sgrIron.SetCells(0, 11, "巾止め");
      break;
    case kListRPlate:
    case kListSlab:
      sgrIron.SetRowHeights(0, 0);
      sgrIron.SetColWidths(0, 0);
      break;
    case kListWall:
      ColumnHeadings(sgrIron, 1, {"径", "本数"});
      Headings(sgrIron, 0, 1,
               {"縦筋(外側)", "縦筋(内側)", "横筋(外側)", "横筋(内側)", "巾止筋", "縦筋テーパー部", "横筋テーパー部",
                "開口補強縦", "開口補強横", "開口補強斜"});
      break;
    default: break;
  }
  if (kind == kListRPlate || kind == kListSlab) SetupOpeningGrid();
}

// Lays six text boxes over the picture panel, two halves above and four quarters below, and then
// fills the opening grid. It runs after SetupListPage has set the widths of these boxes to 0, and
// does nothing for other kinds.
void TListMenu::SetupOpeningGrid() {
  const std::int32_t kind = ListKind;
  if (kind != kListRPlate && kind != kListSlab) return;
  ui::TPanel* holder = Places[kind == kListRPlate ? "pnPic2R" : "pnPic2S"];
  const int w = holder->ClientWidth();
  const int h = holder->ClientHeight();
  // Rounded down: a width of 403 gives quarters of 100, so the lower boxes start at 0, 100, 200
  // and 300, while the upper right one starts at 403 / 2 = 201.
  const int q = w / 4;
  const std::string wide(18, ' ');
  const std::string ideographic = "　　";
  struct Box {
    // The index is the box's slot in edShow, not its place on the panel; the fourth quarter uses
    // slot 13.
    int index, left, top, width, height;
    std::string text;
  };
  const Box boxes[] = {
      {2, 0, 0, 2 * q, h / 2, wide + ideographic + "中央部(短辺ABA   長辺CBC)"},
      {3, w / 2, 0, 2 * q, h / 2, wide + ideographic + "両端部(短辺DCD   長辺DAD)"},
      {4, 0, h / 2, q, h / 2, "          端部(短辺A  長辺C)"},
      {5, q, h / 2, q, h / 2, "          中央(短辺B  長辺B)"},
      {6, 2 * q, h / 2, q, h / 2, "          端部(短辺D  長辺D)"},
      {13, 3 * q, h / 2, q, h / 2, "         中央(短辺C  長辺A)"},
  };
  for (const Box& b : boxes) {
    ui::TEdit& e = *edShow[static_cast<std::size_t>(b.index)];
    e.SetParent(holder);
    e.SetBounds(b.left, b.top, b.width, b.height);
    e.SetText(b.text);
  }
  ui::TStringGrid& g = kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen;
  g.SetColCount(7);
  // One heading row and five numbered rows for openings.
  g.SetRowCount(6);
  ColumnHeadings(g, 0, {" No", "Ｘｻｲｽﾞ", "Ｙｻｲｽﾞ", "位置", "コ控除", "型控除", "鉄控除"});
  for (int r = 1; r <= 5; ++r) g.SetCells(0, r, std::to_string(r));
}

}  // namespace vorn
