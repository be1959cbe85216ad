// The opening-type table window: layout, show and close, the grid keys
// through the table model, the wall-girder pick list and the print.
#include "openings/window/tategu_window.h"

#include "app/fit_font_size.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/text_routines.h"
#include "openings/opening_print.h"
#include "openings/wall_girder_names.h"
#include "openings/window/tategu_shapes.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Indexed by grid column, so the order must match the widths in FormShow and the table's columns.
// The blanks before 壁梁 leave room for btAdvice.
const char* const kHeadings[10] = {"", "形", "建具名称", "　　　壁梁", "ａ", "ｂ", "ｃ", "ｄ", "ｅ",
                                   "開口周りコ型補強 1:有 0:無"};

}  // namespace

// Names and places the controls and ties their events to the methods below. Sizes that depend on
// the grid's width or on WallTypeMode are left to FormShow, which runs later, once the caller's
// settings can be known.
Tfm_Tategu::Tfm_Tategu(ui::TForm* owner, std::string workDir)
    : ui::TForm("fm_Tategu", owner), workDir_(std::move(workDir)) {
  SetCaption("建具開口");
  SetBounds(0, 0, 900, 720);
  pnTop.Name = "pnTop";
  pnTop.SetAlign(ui::alTop);
  pnTop.SetHeight(172);
  for (int k = 0; k < 16; ++k) {
    Images[k] = std::make_unique<ui::TPaintBox>(&pnTop);
    Images[k]->Name = "Image" + std::to_string(k + 1);
    // Two rows of eight boxes, 64 apart: k = 9 gives column 1 of the second row, at (70, 68). That
    // row ends at y = 128, above Label1 at 136.
    Images[k]->SetBounds(6 + (k % 8) * 64, 4 + (k / 8) * 64, kTateguShapeBox, kTateguShapeBox);
    ui::TPaintBox* box = Images[k].get();
    // The handler belongs to the box it points to, so the pointer is valid as long as the handler
    // can run. k counts from 0, shapes from 1.
    box->OnPaint = [box, k](ui::TObject*) { DrawTateguShape(box->Canvas(), k + 1); };
  }
  Label1.Name = "Label1";
  Label1.SetBounds(6, 136, 520, 16);
  Memo1.Name = "Memo1";
  Memo1.SetReadOnly(true);
  Memo1.SetBounds(530, 4, 200, 60);
  Memo1.SetText("<SHIFT>+<DEL>　・・・行抹消。\r\n<F1>　・・・行挿入");
  sgrTategu.Name = "sgrTategu";
  sgrTategu.SetAlign(ui::alClient);
  sgrTategu.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  btAdvice.Name = "btAdvice";
  Panel1.Name = "Panel1";
  Panel1.SetAlign(ui::alRight);
  Panel1.SetWidth(180);
  lbxWallG.Name = "lbxWallG";
  lbxWallG.SetBounds(4, 4, 172, 250);
  Button1.Name = "Button1";
  Button1.SetBounds(4, 260, 80, 26);
  SetMenu(&MainMenu1);

  OnShow = [this](ui::TObject*) { FormShow(); };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) { FormClose(); };
  sgrTategu.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { sgrTateguKeyDown(key, shift); };
  sgrTategu.OnDblClick = [this](ui::TObject*) { sgrTateguDblClick(); };
  // A refused entry comes back as accept = false, which tells the grid not to leave the cell.
  sgrTategu.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = CheckTypedCell(); };
  Button1.OnClick = [this](ui::TObject*) { Button1Click(); };
  lbxWallG.OnClick = [this](ui::TObject*) { lbxWallGClick(); };
  btAdvice.OnEnter = [this](ui::TObject*) { btAdviceEnter(); };
  Print1.OnClick = [this](ui::TObject*) { Print1Click(); };
}

Tfm_Tategu::~Tfm_Tategu() = default;

// Prepares the grid, then reads the table and shows it. Grid size and headings come first because
// ShowTable fills cells by row and column.
void Tfm_Tategu::FormShow() {
  Panel1.SetWidth(0);
  SetCaption("建具開口");
  sgrTategu.SetRowCount(kTateguRows + 1);
  sgrTategu.SetColCount(10);
  sgrTategu.SetFixedRows(1);
  sgrTategu.SetFixedCols(1);
  for (int c = 0; c < 10; ++c) sgrTategu.SetCells(c, 0, kHeadings[c]);
  for (int r = 1; r <= kTateguRows; ++r) sgrTategu.SetCells(0, r, Str_ZeroFill(3, r));
  // The columns take 22 units plus 4 pixels in wall type mode, so dividing by 23 leaves about one
  // unit spare. A grid 900 wide gives w = 39 and columns of 862 together; otherwise the girder
  // column has width 0 and they take 745.
  const int w = sgrTategu.Width() / 23;
  const bool wallType = WallTypeMode != 0;
  const int widths[10] = {w, w, 3 * w, wallType ? 3 * w : 0, 2 * w, 2 * w, 2 * w, 2 * w, 2 * w, 4 * w + 4};
  for (int c = 0; c < 10; ++c) sgrTategu.SetColWidths(c, widths[c]);
  sgrTategu.SetDefaultRowHeight(20);
  for (int c = 0; c < 10; ++c) sgrTategu.SetColWidths(c, widths[c]);
  const int s = FitFontSize(sgrTategu.Canvas(), 0, 0, widths[2], 20, "１２３４５６７８９０");
  // Skips a result of zero or less: s = 1 would give 0, while s = 6 gives 10.
  if (2 * s - 2 > 0) sgrTategu.SetFontSize(2 * s - 2);
  sgrTategu.SetCol(kTateguNameCol);
  // Starts 10 pixels into the wall girder column; outside wall type mode its width is 0, like the
  // column's.
  btAdvice.SetBounds(widths[0] + widths[1] + widths[2] + 10, 2, wallType ? 20 : 0, 16);

  lbxWallG.Items.Clear();
  for (const std::string& name : WallGirderPickList(LoadWallGirderNames(workDir_, FloorCount))) lbxWallG.Items.Add(name);

  // The reader asks its questions through this callback, where only Yes counts as consent. Its
  // messages are collected and shown after the read, before the grid is filled.
  const TateguReadResult read = Table.Tategu_Read(workDir_, [](const std::string& question) {
    return ui::MessageDlg(question, ui::mtWarning, ui::mbYesNo) == ui::mrYes;
  });
  for (const std::string& m : read.Messages) ui::ShowMessage(m);
  ShowTable();
  sgrTategu.SetTopRow(1);
  // Opens a longer table near its end: a LastCount of 40 puts row 35 on top, while up to 10 the
  // view starts at row 1.
  if (read.LastCount > 10) sgrTategu.SetTopRow(read.LastCount - 5);
}

// Closing has no way to cancel: the whole grid is taken into the table and written each time.
void Tfm_Tategu::FormClose() {
  // The grid is the table: what it shows is saved.
  for (int r = 1; r <= kTateguRows; ++r)
    for (int c = 1; c <= 9; ++c) TakeCell(r, c);
  Table.Tategu_Write(workDir_, WallTypeMode != 0);
}

// Overwrites all the grid's cells from the table, so text typed but not yet taken would be lost;
// callers take it first with TakeCell.
void Tfm_Tategu::ShowTable() {
  for (int r = 1; r <= kTateguRows; ++r)
    for (int c = 1; c <= 9; ++c) sgrTategu.SetCells(c, r, Table.Cell(r, c));
}

// Mind the argument order: the table is addressed by row and column, the grid by column and row.
void Tfm_Tategu::TakeCell(int row, int col) { Table.Cell(row, col) = sgrTategu.Cells(col, row); }

// Sets only the cells that differ, so those a rule left alone are not written again.
void Tfm_Tategu::ShowRowChanges(int row) {
  for (int c = 1; c <= 9; ++c)
    if (sgrTategu.Cells(c, row) != Table.Cell(row, c)) sgrTategu.SetCells(c, row, Table.Cell(row, c));
}

// Applies the table's rule when a cell is left other than by Enter. The old text must be copied
// before TakeCell overwrites it, and the row is shown again before the message, so the user reads
// it beside the corrected cells.
bool Tfm_Tategu::CheckTypedCell() {
  const int row = sgrTategu.Row(), col = sgrTategu.Col();
  if (row < 1) return true;
  // The table holds what the cell showed before the typing.
  const std::string held = Table.Cell(row, col);
  for (int c = 1; c <= 9; ++c) TakeCell(row, c);
  const TateguCheckResult r = Table.Check(TateguCursor{row, col}, WallTypeMode != 0, held);
  ShowRowChanges(row);
  if (!r.Message.empty()) ui::ShowMessage(r.Message);
  return !r.Refused;
}

// Handles F2 (to the last row), F1 (insert row), Shift+Delete (delete row) and Enter. Handled keys
// are set to 0 so that they are not processed further; Delete without Shift passes through and
// still edits text.
void Tfm_Tategu::sgrTateguKeyDown(int& key, ui::TShiftState shift) {
  const int row = sgrTategu.Row(), col = sgrTategu.Col();
  if (row < 1) return;
  if (key == ui::VK_F2) {
    key = 0;
    sgrTategu.SetRow(kTateguRows);
    return;
  }
  if (key == ui::VK_F1 || (key == ui::VK_DELETE && (shift & ui::ssShift))) {
    // Must be read before key is cleared on the next line.
    const bool insert = key == ui::VK_F1;
    key = 0;
    // The row's typed text has to reach the table first, since the rows are moved there and
    // ShowTable then redraws the whole grid from it.
    for (int c = 1; c <= 9; ++c) TakeCell(row, c);
    // A full table would lose its last type: the insert is refused instead.
    if (insert && row < kTateguRows) {
      // Only a name or a size marks the last row as used; its other columns are not looked at.
      bool used = !Table.Cell(kTateguRows, kTateguNameCol).empty();
      for (int c = kTateguFirstSizeCol; c <= kTateguLastSizeCol; ++c) used = used || !Table.Cell(kTateguRows, c).empty();
      if (used) {
        ui::ShowMessage("1000行目が使用されているため行挿入できません。");
        return;
      }
    }
    // Kept because moving the cursor can scroll the grid; it is put back after SetRow so the view
    // stays where it was.
    const int top = sgrTategu.TopRow();
    const int cursor = insert ? Table.InsertRow(row) : Table.DeleteRow(row);
    ShowTable();
    sgrTategu.SetRow(cursor);
    sgrTategu.SetTopRow(top);
    return;
  }
  if (key != ui::VK_RETURN) return;
  key = 0;
  // A copy of the text before typing, as in CheckTypedCell; the next line replaces it in the
  // table.
  const std::string held = Table.Cell(row, col);
  for (int c = 1; c <= 9; ++c) TakeCell(row, c);
  const TateguEnterResult r = Table.Enter(TateguCursor{row, col}, WallTypeMode != 0, held);
  // The rule rewrites cells of this row and may fill the next.
  for (int rr = row - 1; rr <= row + 1; ++rr)
    if (rr >= 1 && rr <= kTateguRows) ShowRowChanges(rr);
  if (!r.Message.empty()) ui::ShowMessage(r.Message);
  // The table's rule, not the grid, decides which cell follows Enter.
  sgrTategu.SetRow(r.Cursor.Row);
  sgrTategu.SetCol(r.Cursor.Col);
}

void Tfm_Tategu::sgrTateguDblClick() {
  if (WallTypeMode != 0) Panel1.SetWidth(300);
}

void Tfm_Tategu::Button1Click() { Panel1.SetWidth(0); }

// Writes the chosen girder to both table and grid, so the two agree when the cell is next checked.
// It acts only while the cursor is in the girder column, then moves one row down, so repeated
// clicks fill successive rows; on the last row it stays.
void Tfm_Tategu::lbxWallGClick() {
  const int index = lbxWallG.ItemIndex();
  if (index < 0 || sgrTategu.Col() != kTateguWallGirderCol) return;
  const int row = sgrTategu.Row();
  Table.Cell(row, kTateguWallGirderCol) = lbxWallG.Items[index];
  sgrTategu.SetCells(kTateguWallGirderCol, row, lbxWallG.Items[index]);
  if (row < kTateguRows) sgrTategu.SetRow(row + 1);
  sgrTategu.SetFocus();
}

// Tied to OnEnter, so the hint appears when the button gets the focus.
void Tfm_Tategu::btAdviceEnter() {
  ui::ShowMessage("通常、壁構造で壁梁がある場合\n\r建具とセットにして登録します。\n\r\n\rマウスをグリッド内でダブルクリックすると\n\r"
                  "梁名称が表示されますので、選択してください。");
}

// Takes the whole grid first, so that the print includes text not yet confirmed with Enter.
void Tfm_Tategu::Print1Click() {
  for (int r = 1; r <= kTateguRows; ++r)
    for (int c = 1; c <= 9; ++c) TakeCell(r, c);
  Tategu_Print(Table, workDir_, WallTypeMode != 0);
  ShowTable();
}

// Returns once the window is closed. Nothing is handed back: FormShow reads the table from workDir
// and FormClose writes it there.
void ShowTategu(ui::TForm* owner, const std::string& workDir, const std::string& caption) {
  Tfm_Tategu form(owner, workDir);
  if (!caption.empty()) form.SetCaption(caption);
  form.ShowModal();
}

}  // namespace vorn
