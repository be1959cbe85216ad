// The data table of the composite-member window: its panel, the fill for
// the mode, the keys and the hover read-out of the grid, and the change of
// a stored thickening's specification.

#include "composite/window/complex_table_panel.h"

#include "app/program_tables.h"
#include "composite/window/complex_window.h"
#include "composite/window/views/plan_painting.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The grid starts at 4 and is 442 wide, so it ends at 446 and leaves a margin of 4 inside this
// width; the two have to be changed together.
constexpr int kPanelWidth = 450;
constexpr int kColWidth = 52;
constexpr int kRowHeight = 16;
constexpr int kSpecChangeWidth = 75;
// Members with a GroupMarker above this count as grouped: StoreTableCell clears their marks, and
// btnSpecChangeClick gives a released member its group colour back.
constexpr float kGroupedFrom = 9000.0f;

}  // namespace

// The labels, the scope box, the note and the erase buttons belong to this class but sit on the
// window's Panel56. The grid and the close and change buttons are the window's own and are only
// laid out here.
TComplexTablePanel::TComplexTablePanel(Tcomplex& w)
    : W(w),
      lblTitle(&w.Panel56, ""),
      lblFloor(&w.Panel56, ""),
      lblCount(&w.Panel56, ""),
      lblNote(&w.Panel56, ""),
      rgScope(&w.Panel56),
      memoNote(&w.Panel56),
      btnMemberErase(&w.Panel56, "この壁のみﾃﾞｰﾀ抹消"),
      btnFloorErase(&w.Panel56, "階ﾃﾞｰﾀ抹消"),
      lblDeleteNote1(&w.Panel56, "表示データの一行抹消は"),
      lblDeleteNote2(&w.Panel56, "[Shift]+[Delete]") {
  ui::TPanel& p = w.Panel56;
  p.SetAlign(ui::alRight);
  // Width 0 is the closed state that IsOpen tests, so the table starts closed.
  p.SetWidth(0);
  p.Tag = 0;
  w.btnTableClose.SetBounds(4, 4, 60, 24);
  lblTitle.SetBounds(70, 8, 90, 16);
  lblFloor.SetBounds(164, 8, 80, 16);
  lblCount.SetBounds(250, 8, 100, 16);
  rgScope.SetBounds(4, 30, 290, 38);
  rgScope.SetColumns(2);
  rgScope.Items.Assign({"全データ表示", "この壁のデータのみ表示"});
  // The table starts with the records of the one wall; ShowComplexDataGrid passes the index plus
  // 1, here 2, to BuildDataTable.
  rgScope.SetItemIndex(1);
  w.btnSpecChange.SetBounds(300, 38, kSpecChangeWidth, 26);
  w.btnSpecChange.Hide();
  lblNote.SetBounds(4, 72, 440, 16);
  ui::TStringGrid& g = w.StringGrid4;
  g.SetBounds(4, 90, 442, 210);
  g.SetColCount(kTableColumns);
  g.SetRowCount(kTableRows);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetDefaultColWidth(kColWidth);
  g.SetColWidths(1, 76);  // a member's place, "Y10[X10-X11]"
  g.SetColWidths(5, 60);  // "側面厚mm"
  g.SetDefaultRowHeight(kRowHeight);
  // This opens the grid to typing in general; the OnCanEditCell handler then decides cell by cell.
  g.SetOptions(g.Options() | ui::goEditing);
  memoNote.SetBounds(4, 304, 300, 106);
  memoNote.SetReadOnly(true);
  btnMemberErase.SetBounds(310, 304, 136, 26);
  btnFloorErase.SetBounds(310, 334, 136, 26);
  lblDeleteNote1.SetBounds(310, 370, 136, 16);
  lblDeleteNote2.SetBounds(310, 388, 136, 16);
}

bool TComplexTablePanel::IsOpen() const { return W.Panel56.Width() > 0; }

std::vector<std::string> TComplexTablePanel::KindItems(bool concrete) const {
  return (concrete ? W.cbConKind : W.cbKataKind).Items.Items();
}

// Builds the table from the model anew and takes the row map from the same build, so a grid row
// and the record it stands for always come from one state of the lists. Anything that changes a
// listed record has to call this again before a row is used.
void TComplexTablePanel::ShowComplexDataGrid() {
  lblNote.SetCaption("");
  W.btnSpecChange.Hide();
  const TDataTable t = BuildDataTable(W.Model, rgScope.ItemIndex() + 1);
  ui::TStringGrid& g = W.StringGrid4;
  // The map is replaced before the mode is tested, so an emptied table does not keep the rows of
  // the earlier fill for later lookups.
  GridRowMap = t.Map;
  if (t.Mode == 0) {
    // A mode without a list to show (slit mode before a wall was shown): an
    // empty table rather than the rows of an earlier fill.
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
      for (int c = 0; c < kTableColumns; ++c) g.SetCells(c, r, "");
    W.PaintBox1.Invalidate();
    return;
  }
  lblTitle.SetCaption(t.Title);
  // The choice is read before item 1 gets its new text and set again afterwards, so it holds
  // whatever the replacement does to the selection.
  const int scope = rgScope.ItemIndex();
  rgScope.Items.Set(1, t.ScopeItem);
  rgScope.SetItemIndex(scope);
  btnMemberErase.SetCaption(t.MemberEraseCaption);
  lblNote.SetCaption(t.NoteLine);
  if (t.SpecChangeShown) {
    W.btnSpecChange.SetWidth(kSpecChangeWidth);
    W.btnSpecChange.SetCaption(W.SpecChangeOn ? "変更終了" : "仕様変更");
    W.btnSpecChange.Show();
  }
  g.SetRowCount(t.GridRows(g.RowCount()));
  // The grid may have more rows than there are records, so every body row is blanked first;
  // otherwise old text would remain below a shorter list.
  for (int r = 1; r < g.RowCount(); ++r)
    for (int c = 0; c < kTableColumns; ++c) g.SetCells(c, r, "");
  for (int c = t.HeaderCornerWritten ? 0 : 1; c < kTableColumns; ++c) g.SetCells(c, 0, t.Header[static_cast<std::size_t>(c)]);
  // Record r goes to grid row r + 1 because row 0 is the header: the third record, r = 2, stands
  // in row 3. GridRows must have allowed for that many rows.
  for (std::size_t r = 0; r < t.Rows.size(); ++r)
    for (int c = 0; c < kTableColumns; ++c) g.SetCells(c, static_cast<int>(r) + 1, t.Rows[r][static_cast<std::size_t>(c)]);
  lblFloor.SetCaption(t.Floor < static_cast<std::int32_t>(std::size(FloorNames)) ? FloorNames[t.Floor].str() : "");
  lblCount.SetCaption("登録数 " + std::to_string(t.ListCount));
  memoNote.Lines().Assign(t.Memo);
  W.PaintBox1.Invalidate();
}

// The panel gets its width before FormResize, which fits the plan into the room left beside it.
void TComplexTablePanel::Open() {
  W.Panel56.SetWidth(kPanelWidth);
  W.Panel56.Tag = 1;
  ShowComplexDataGrid();
  W.FormResize(&W);
}

void TComplexTablePanel::Close() {
  // A table closed (by a floor change or the mode's end as well) leaves no
  // row being changed.
  EndSpecChange();
  // A table that is already closed has not changed the plan's room, so the refit, which would also
  // reset zoom and scroll position, is skipped.
  if (!IsOpen()) return;
  W.Panel56.SetWidth(0);
  W.Panel56.Tag = 0;
  W.FormResize(&W);
}

// Also runs when no change is in progress. SpecChangeOn is cleared before the read-out is
// refreshed, because WriteReadout passes that flag on to the text.
void TComplexTablePanel::EndSpecChange() {
  W.btnSpecChange.SetCaption("仕様変更");
  W.SpecChangeOn = false;
  W.Button21.Hide();
  // The panel goes back to the entry it was borrowed from; no row is marked
  // for a change any more, and the read-out stops asking for a row click.
  if (!W.RestoreEntryPanel()) return;
  // An outdated map may count other rows than the grid shows, so the numbers are left alone in
  // that case.
  if (GridRowMap.Current(W.Model)) NumberRows();
  RefreshReadout();
}

// Rewrites column 0 for the mapped rows only, which also wipes a "*変更" mark; with three records,
// rows 1 to 3 are numbered and the empty rows below stay as they are.
void TComplexTablePanel::NumberRows() {
  for (std::size_t r = 1; r <= GridRowMap.Rows.size(); ++r) W.StringGrid4.SetCells(0, static_cast<int>(r), std::to_string(r));
}

// The index found is one into the thickening list, so another mode's map, or one that no longer
// matches the model, must not get as far as WriteReadout.
void TComplexTablePanel::RefreshReadout() {
  if (GridRowMap.Mode != kComplexModeMashi || !GridRowMap.Current(W.Model)) return;
  const int row = W.StringGrid4.Row();
  const std::int32_t index = GridRowMap.IndexOf(row);
  if (index >= 0) WriteReadout(index, row);
}

// A change in progress ends whatever the mode; the table itself is toggled only from the
// thickening mode through the slit mode. The range test relies on those mode constants being
// consecutive.
void TComplexTablePanel::btnDataShowClick() {
  W.PaintBox1.Invalidate();
  EndSpecChange();
  const std::int32_t mode = W.Model.EditMode;
  if (mode < kComplexModeMashi || mode > kComplexModeSlit) return;
  if (IsOpen()) Close();
  else Open();
}

void TComplexTablePanel::btnTableCloseClick() {
  const std::int32_t mode = W.Model.EditMode;
  if (mode >= kComplexModeMashi && mode <= kComplexModeSlit) Close();
  // Close has ended the change already when it ran; this call covers the modes in which it was
  // skipped.
  EndSpecChange();
  W.PaintBox1.SetCursor(ui::crDefault);
  W.PaintBox1.Invalidate();
}

void TComplexTablePanel::rgScopeClick() {
  // The other scope can have fewer rows, so the position goes back to the first body row before
  // the refill instead of pointing past the new list.
  W.StringGrid4.SetTopRow(W.StringGrid4.FixedRows());
  W.StringGrid4.SetRow(W.StringGrid4.FixedRows());
  ShowComplexDataGrid();
}

// Shift+Delete removes the row's record and Enter stores the cell; other keys return untouched to
// the grid.
void TComplexTablePanel::StringGrid4KeyDown(int& key, ui::TShiftState shift) {
  ui::TStringGrid& g = W.StringGrid4;
  const bool erase = key == ui::VK_DELETE && (shift & ui::ssShift);
  if (!erase && key != ui::VK_RETURN) return;
  if (!GridRowMap.Current(W.Model)) {
    // The table shows another floor's or an older list: show the current one.
    ShowComplexDataGrid();
    return;
  }
  const int row = g.Row();
  if (erase) {
    // The key is marked as used before the record is tried, so the grid does not act on Delete
    // even when nothing could be removed.
    key = 0;
    if (!DeleteTableRecord(W.Model, GridRowMap, row)) return;
    ShowComplexDataGrid();
    // Keeps at least one empty row below the records. With 21 grid rows, 20 records fill the body
    // and a row is added; 19 records leave one free and nothing changes.
    if (g.RowCount() - 1 <= static_cast<int>(GridRowMap.Rows.size())) g.SetRowCount(g.RowCount() + 1);
    // Moving to the last row can scroll the grid, so the top row is noted first and set again
    // afterwards.
    const int top = g.TopRow();
    g.SetRow(g.RowCount() - 1);
    g.SetTopRow(top);
    W.PaintBox1.Invalidate();
    W.PaintBox2.Invalidate();
    return;
  }
  StoreTableCell();
}

// Serves both Enter and the leave check; false means the value was refused and the cursor should
// stay. When the map is out of date the typed text is dropped and the answer is true, since its
// row may now stand for another record.
bool TComplexTablePanel::StoreTableCell() {
  ui::TStringGrid& g = W.StringGrid4;
  if (!GridRowMap.Current(W.Model)) {
    ShowComplexDataGrid();
    return true;
  }
  const int row = g.Row(), col = g.Col();
  const TCellEntry e = EnterTableCell(W.Model, GridRowMap, col, row, g.Cells(col, row));
  if (!e.Message.empty()) W.ShowMessage(e.Message);
  if (GridRowMap.IndexOf(row) >= 0) g.SetCells(col, row, e.Cell);
  if (e.RecalcMashi) {
    // The length typed is applied to the thickening's range.
    W.View.MashiLengthEdited = true;
    W.RecalcFloorMashi();
    // The flag covers this one recalculation; left on, it would apply to later ones that no typed
    // length has caused.
    W.View.MashiLengthEdited = false;
    W.PaintBox1.Invalidate();
    W.CloseDetailPanel();
    for (TComplexRec& r : W.Model.MembersOf(W.Model.CurFloor)) {
      // Only grouped members lose their marker and colour: one at 9001 is reset to 0, one at 120
      // is left as it is.
      if (r.GroupMarker <= kGroupedFrom) continue;
      r.GroupMarker = 0;
      r.ColourMark = 0;
    }
  }
  if (e.Changed) {
    W.PaintBox1.Invalidate();
    W.PaintBox2.Invalidate();
  }
  // The refill runs after a refusal too, so the rejected text gives way to what the model holds.
  ShowComplexDataGrid();
  return e.Message.empty();
}

bool TComplexTablePanel::StringGrid4CanEditCell(int col, int row, const std::string& typed) {
  // A table left behind by a change elsewhere is shown anew before a key
  // typed is judged: the cell may take it then.
  if (!typed.empty() && !GridRowMap.Current(W.Model)) ShowComplexDataGrid();
  if (TableCellTakesInput(W.Model, GridRowMap, col, row)) return true;
  // An empty typed text means no key was pressed, and the cell is then refused without a message.
  if (!typed.empty()) W.ShowMessage(TableCellNoInputMessage(GridRowMap, row));
  return false;
}

// Unlike the key handlers, a move over an outdated table is ignored and does not refill it. Rows
// without a record, where IndexOf is negative, are passed over as well.
void TComplexTablePanel::StringGrid4MouseMove(int x, int y) {
  int col = 0, row = 0;
  W.StringGrid4.MouseToCell(x, y, col, row);
  if (!GridRowMap.Current(W.Model)) return;
  const std::int32_t index = GridRowMap.IndexOf(row);
  if (index < 0) return;
  if (GridRowMap.Mode == kComplexModeMashi) ShowHoverReadout(index, row);
  else if (GridRowMap.Mode == kComplexModeSlit) HighlightSlitWall(index);
}

// The thickening is drawn straight onto the plan's canvas and nothing is stored for it, so a later
// repaint does not learn of it from here.
void TComplexTablePanel::ShowHoverReadout(std::int32_t index, int row) {
  platform::gfx::TCanvas& c = W.PaintBox1.Canvas();
  DrawFloorMashi(c, W.Model, W.View, index);
  WriteReadout(index, row);
}

// The index is used unchecked, so callers must have tested it against a current thickening map, as
// RefreshReadout and StringGrid4MouseMove do.
void TComplexTablePanel::WriteReadout(std::int32_t index, int row) {
  TMashiconRec& r = W.Model.Data.MashiList[static_cast<std::size_t>(index)];
  memoNote.Lines().Assign(MashiSpecReadout(r, row, KindItems(true), KindItems(false), W.SpecChangeOn));
}

// Marks the wall of the slit under the pointer red after taking the red off other walls. The marks
// are changed even when the table's floor is not the one on the plan; only the drawing is left out
// then.
void TComplexTablePanel::HighlightSlitWall(std::int32_t index) {
  TComplexModel& m = W.Model;
  const std::int32_t floor = GridRowMap.Floor;
  auto& members = m.MembersOf(floor);
  platform::gfx::TCanvas& c = W.PaintBox1.Canvas();
  const bool shown = floor == m.CurFloor;
  for (std::size_t k = 0; k < members.size(); ++k) {
    if (members[k].Part != kPlanKindWall || members[k].ColourMark != static_cast<std::int32_t>(platform::gfx::clRed)) continue;
    members[k].ColourMark = 0;
    if (shown) DrawPlanMember(c, m, W.View, floor, static_cast<std::int32_t>(k));
  }
  const std::int32_t wall = m.Data.FloorSlits[static_cast<std::size_t>(floor)][static_cast<std::size_t>(index)].SlitMemberIndex;
  // Member 0 is not accepted: with ten members, 1 to 9 pass. The old mark is already gone by now,
  // so an index out of range leaves no wall red.
  if (wall < 1 || wall > static_cast<std::int32_t>(members.size()) - 1) return;
  members[static_cast<std::size_t>(wall)].ColourMark = static_cast<std::int32_t>(platform::gfx::clRed);
  if (shown) DrawPlanMember(c, m, W.View, floor, wall);
}

// Numbering first removes the former mark: when the change moves from row 2 to row 4, row 2 shows
// "2" again and row 4 "*変更".
void TComplexTablePanel::MarkChangeRow() {
  NumberRows();
  W.StringGrid4.SetCells(0, W.StringGrid4.Row(), "*変更");
  RefreshReadout();
}

void TComplexTablePanel::StringGrid4MouseUp() {
  if (!W.SpecChangeOn) return;
  MarkChangeRow();
  const std::int32_t index = GridRowMap.Current(W.Model) ? GridRowMap.IndexOf(W.StringGrid4.Row()) : -1;
  if (index < 0) return;
  // LoadMashiToPanel takes no argument, so the record has to be selected before it is called.
  W.SelectedMashi = index;
  W.LoadMashiToPanel();
}

// The button toggles: a second click ends the change. Starting one drops the selected member and
// closes the detail area before the side panel is lent to the stored record.
void TComplexTablePanel::btnSpecChangeClick() {
  if (W.SpecChangeOn) {
    EndSpecChange();
    W.StringGrid4.SetFocus();
    return;
  }
  TComplexModel& m = W.Model;
  m.SelectedMember = kNoIndex;
  W.CloseDetailPanel();
  auto& members = m.MembersOf(m.CurFloor);
  // Searches from the end and releases only the last picked member, which goes back to its group
  // colour or to none.
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->ColourMark != kMarkPicked) continue;
    it->ColourMark = it->GroupMarker >= kGroupedFrom ? kMarkGrouped : 0;
    break;
  }
  W.SideTab = 1;
  // The entry must be kept before LoadMashiToPanel fills the panel with the record;
  // RestoreEntryPanel brings it back when the change ends.
  W.KeepEntryPanel();
  W.SpecChangeOn = true;
  MarkChangeRow();
  const std::int32_t index = GridRowMap.Current(m) ? GridRowMap.IndexOf(W.StringGrid4.Row()) : -1;
  if (index >= 0) {
    W.SelectedMashi = index;
    W.LoadMashiToPanel();
    W.Button21.Show();
    W.btnSpecChange.SetCaption("変更終了");
    W.ShowSideTab();
  } else if (GridRowMap.Rows.empty()) {
    // An empty table has nothing to change, so the start is undone. If there are records but the
    // current row has none, the change stays on and StringGrid4MouseUp takes the row clicked next.
    W.SpecChangeOn = false;
    W.RestoreEntryPanel();
  }
  W.StringGrid4.SetFocus();
}



// The handlers refer to the panel object that w.Table owns, so it must live as long as they can be
// called; replacing it means wiring them again.
void InstallComplexTable(Tcomplex& w) {
  w.Table = std::make_unique<TComplexTablePanel>(w);
  TComplexTablePanel& t = *w.Table;
  w.Input.ShowComplexDataGrid = [&t] { t.ShowComplexDataGrid(); };
  w.Input.CloseDataTable = [&t] { t.Close(); };
  w.Input.EndSpecChange = [&t] { t.EndSpecChange(); };
  w.btnDataShow.OnClick = [&t](ui::TObject*) { t.btnDataShowClick(); };
  w.btnTableClose.OnClick = [&t](ui::TObject*) { t.btnTableCloseClick(); };
  w.btnSpecChange.OnClick = [&t](ui::TObject*) { t.btnSpecChangeClick(); };
  t.rgScope.OnClick = [&t](ui::TObject*) { t.rgScopeClick(); };
  w.StringGrid4.OnKeyDown = [&t](ui::TObject*, int& key, ui::TShiftState shift) { t.StringGrid4KeyDown(key, shift); };
  // Only the cells whose values the table changes open to typing; a key
  // typed elsewhere is told why.
  w.StringGrid4.OnCanEditCell = [&t](ui::TObject*, int col, int row, const std::string& typed, bool& can) {
    can = t.StringGrid4CanEditCell(col, row, typed);
  };
  // A cell left another way than by Enter (another cell, a button, the
  // close) is stored as Enter stores it; a value refused keeps the cursor.
  w.StringGrid4.OnLeaveCheck = [&t](ui::TObject*, bool& accept) { accept = t.StoreTableCell(); };
  // The read-out follows the pointer over the rows without a button held.
  w.StringGrid4.SetMouseTracking(true);
  w.StringGrid4.OnMouseMove = [&t](ui::TObject*, ui::TShiftState, int x, int y) { t.StringGrid4MouseMove(x, y); };
  w.StringGrid4.OnMouseUp = [&t](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { t.StringGrid4MouseUp(); };
}

}  // namespace vorn
