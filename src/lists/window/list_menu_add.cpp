// The member-list window's cell entry of the small grids and of the three
// additional-formula grids: their clicks and keys, the cell editors, Tab to
// the next additional grid, the edit mode on Esc, the memo and kind buttons,
// the calculation switches and the main part's kinds.

#include "app/program_tables.h"
#include "lists/add_parts.h"
#include "lists/entry_switches.h"
#include "lists/extra_cells.h"
#include "lists/list_entry_display.h"
#include "lists/window/list_menu.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr const char* kKindHelpTail = "\r\n０か＊を入力するとメイン部と同じ種類になります。";

bool EditorKey(int key) {
  return key == ui::VK_RETURN || key == ui::VK_SPACE || key == ui::VK_LEFT || key == ui::VK_UP ||
         key == ui::VK_RIGHT || key == ui::VK_DOWN || key == ui::VK_DELETE;
}

}  // namespace

void TListMenu::WireCellEntry() {
  ui::TStringGrid* grids[3] = {&sgrAddC, &sgrAddK, &sgrAddT};
  ui::TEdit* edits[3] = {&edAdd1, &edAdd2, &edAdd3};
  ui::TButton* memos[3] = {&btAddCMemo, &btAddKMemo, &btAddTMemo};
  for (std::int32_t g = kAddGridConcrete; g <= kAddGridRebar; ++g) {
    ui::TStringGrid* grid = grids[g - 1];
    ui::TEdit* edit = edits[g - 1];
    grid->OnClick = [this, grid, g](ui::TObject*) {
      if (!GridResetting) EditAddCell(Lists, *this, g, grid->Col(), grid->Row());
    };
    grid->OnKeyDown = [this, grid, g](ui::TObject*, int&, ui::TShiftState) {
      EditAddCell(Lists, *this, g, grid->Col(), grid->Row());
    };
    edit->OnKeyDown = [this, edit, g](ui::TObject*, int& key, ui::TShiftState shift) {
      if (!EditorKey(key)) return;
      const std::string text = edit->Text();
      const int caret = edit->SelStart();
      const bool atStart = caret == 0;
      const bool atEnd = caret + edit->SelLength() >= static_cast<int>(text.size());
      if (AddCellKeyDown(Lists, AddState, *this, key, (shift & ui::ssShift) != 0, g, text, atStart, atEnd)) key = 0;
    };
    // An editor left another way stores what it holds as Enter does, then
    // disappears.
    edit->OnLeaveCheck = [this, edit, g](ui::TObject*, bool& accept) {
      accept = false;
      AddCellKeyDown(Lists, AddState, *this, kAddCellLeave, false, g, edit->Text(), false, false, &accept);
    };
    // Esc gives up what was typed once its check refused it (FormKeyDown):
    // the editor shows its cell as stored.
    edit->OnShowStored = [edit, grid](ui::TObject*) { edit->SetText(grid->Cells(EditCol, EditRow)); };
    edit->OnExit = [edit](ui::TObject*) { edit->SetWidth(0); };
    memos[g - 1]->OnClick = [this, g](ui::TObject*) { AddMemoSwitch(g); };
  }
  btAddCKind.OnClick = [this](ui::TObject*) { AddKindHelp(kAddGridConcrete); };
  btAddKKind.OnClick = [this](ui::TObject*) { AddKindHelp(kAddGridFormwork); };
  ckbCalCon.OnClick = [this](ui::TObject*) { SetCalcFlag(Lists, *this, 1, ckbCalCon.Checked() ? 1 : 0); };
  ckbCalKata.OnClick = [this](ui::TObject*) { SetCalcFlag(Lists, *this, 2, ckbCalKata.Checked() ? 1 : 0); };
  ckbCalDo.OnClick = [this](ui::TObject*) { SetCalcFlag(Lists, *this, 3, ckbCalDo.Checked() ? 1 : 0); };
  cbKatawaku.OnChange = [this](ui::TObject*) { StoreFormKind(Lists, *this); };
  cbConcrete.OnClick = [this](ui::TObject*) { StoreConcreteKind(Lists, *this); };

  // The corner cut-outs and the sub-base extras.
  sgrSizeE.OnClick = [this](ui::TObject*) { EditSizeECell(); };
  sgrSizeE.OnKeyDown = [this](ui::TObject*, int&, ui::TShiftState) { EditSizeECell(); };
  sgrExtra.OnClick = [this](ui::TObject*) { EditExtraCell(); };
  sgrExtra.OnKeyDown = [this](ui::TObject*, int&, ui::TShiftState) { EditExtraCell(); };
  // Once the editing leaves them the boxes disappear, so that the cell
  // shows its stored value again.
  edSizeE.OnExit = [this](ui::TObject*) { edSizeE.SetWidth(0); };
  edExtra.OnExit = [this](ui::TObject*) { edExtra.SetWidth(0); };
  edSizeE.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreSizeECell(Lists, *this, edSizeE.Text()); };
  edExtra.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreExtraCell(Lists, *this, edExtra.Text()); };
  edSizeE.UseShownTextAsStored();
  edExtra.UseShownTextAsStored();
  edSizeE.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_SPACE) {
      key = 0;
      return;
    }
    if (SizeEKeyDown(Lists, *this, key, edSizeE.Text())) key = 0;
  };
  edExtra.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    if (key == ui::VK_SPACE) {
      key = 0;
      return;
    }
    if (ExtraKeyDown(Lists, *this, key, edExtra.Text())) key = 0;
  };
}

void TListMenu::EditSizeECell() {
  EditCol = sgrSizeE.Col();
  EditRow = sgrSizeE.Row();
  BeginSizeEEdit(Lists, *this, EditCol, EditRow, 1);
}

void TListMenu::EditExtraCell() {
  EditCol = sgrExtra.Col();
  EditRow = sgrExtra.Row();
  BeginExtraEdit(Lists, *this, EditCol, EditRow, 6);
}

// The grid that a cursor hands the editing to starts at the cell as when it
// is clicked there.
void TListMenu::BeginGridEdit(std::string_view grid, std::int32_t col, std::int32_t row) {
  auto* g = dynamic_cast<ui::TStringGrid*>(ControlNamed(grid));
  if (g == nullptr) return;
  g->SetRow(row);
  for (std::int32_t a = kAddGridConcrete; a <= kAddGridRebar; ++a)
    if (grid == AddGridName(a)) {
      EditAddCell(Lists, *this, a, g->Col(), g->Row());
      return;
    }
  g->SetCol(col);
  if (g == &sgrSizeE) EditSizeECell();
  if (g == &sgrExtra) EditExtraCell();
}

std::int32_t TListMenu::FocusedAddEditor() const {
  if (edAdd1.Focused()) return kAddGridConcrete;
  if (edAdd2.Focused()) return kAddGridFormwork;
  if (edAdd3.Focused()) return kAddGridRebar;
  return 0;
}

void TListMenu::AddGridTab() {
  GridResetting = 1;
  AddState.TabGrid = AddState.TabGrid >= 1 && AddState.TabGrid < 3 ? AddState.TabGrid + 1 : 1;
  const std::int32_t g = AddState.TabGrid;
  ui::TStringGrid* grid = g == kAddGridConcrete ? &sgrAddC : g == kAddGridFormwork ? &sgrAddK : &sgrAddT;
  // The first row without formula; with all ten filled, row 1.
  std::int32_t row = 1;
  for (std::int32_t r = 1; r <= 10; ++r)
    if (grid->Cells(2, r).empty()) {
      row = r;
      break;
    }
  grid->SetCol(1);
  grid->SetRow(row);
  BeginAddEdit(Lists, *this, 1, row, g);
  GridResetting = 0;
}

void TListMenu::AddEditModeSwitch() {
  AddState.AddEditMode = AddState.AddEditMode ? 0 : 1;
  // A new entry, not yet named, lives in its working record alone: showing
  // it again from the lists would clear what the box just stored there.
  if (Lists.EntryIndex >= Lists.CountListEntries(ListKind)) {
    ShowAddParts(Lists, *this);
    Focus("cbLstName");
    return;
  }
  StoreIfRegistered();
  ShowEntry(false);
}

void TListMenu::ShowAddEditMode() {
  const bool on = AddState.AddEditMode != 0;
  Label31.SetCaption(on ? "追加部編集モード" : "通常モード[ESC]切替");
  Label31.SetFontColor(on ? gfx::clRed : gfx::clBlack);
  Label35.SetWidth(on ? 104 : 0);
  for (ui::TStringGrid* g : {&sgrAddC, &sgrAddK, &sgrAddT}) g->SetFixedColor(on ? gfx::clYellow : gfx::clWhite);
}

void TListMenu::AddMemoSwitch(std::int32_t grid) {
  const auto index = static_cast<std::size_t>(grid - 1);
  ui::TStringGrid* g = grid == kAddGridConcrete ? &sgrAddC : grid == kAddGridFormwork ? &sgrAddK : &sgrAddT;
  ui::TButton* button = grid == kAddGridConcrete ? &btAddCMemo : grid == kAddGridFormwork ? &btAddKMemo : &btAddTMemo;
  MemoShown[index] = MemoShown[index] ? 0 : 1;
  button->SetCaption(MemoShown[index] ? "Rt" : "ﾒﾓ");
  g->SetColWidths(4, MemoShown[index] ? 0 : 50);
  g->SetColWidths(5, MemoShown[index] ? 50 : 0);
}

void TListMenu::AddKindHelp(std::int32_t grid) {
  if (grid == kAddGridConcrete)
    ShowMessage("コンクリートの種類を１から" + std::to_string(cbConcrete.Items.Count() - 1) +
                "までの数値で入力してください。" + kKindHelpTail);
  else
    ShowMessage("型枠の種類を１から" + std::to_string(cbKatawaku.Items.Count()) + "までの数値で入力してください。" +
                kKindHelpTail);
}

}  // namespace vorn
