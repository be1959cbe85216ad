// The bulk opening window: layout, the floor combos, the pick lists, the
// position pad, the radio groups, closing and the print.
#include "openings/window/easy_tategu_window.h"

#include "app/typed_pick.h"
#include "app/program_tables.h"
#include "openings/cell_numbers.h"
#include "openings/easy_tategu_picks.h"
#include "openings/opening_print.h"
#include "platform/gfx/color.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The index is the grid column; the column numbers in the pick handlers and in Mirror rely on this
// order.
const char* const kHeadings[15] = {"No",     "建具名称", "壁名称",   "建具位置", "箇所数",
                                   "【縦】径", "総本数",   "【横】径", "総本数",   "【斜】径",
                                   "総本数",   "縦補強長", "コ控除",   "型控除",   "鉄控除"};
// Entry k belongs to panel code k + 1 and is also the text a click puts into column 3: panel 13
// enters "D".
const char* const kCaptions[15] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"};

// The pad: 1 ... 9 as a keypad, then the bars C (top), B, A (bottom) across,
// then the bars D (left), E, F (right) upright.
ui::TRect PadCell(int code) {
  const int w = 40, h = 24;
  if (code <= 9) {
    // Rows count from the bottom, as on a keypad: code 1 gives left 0, top 48, and code 9 gives
    // left 80, top 0.
    const int k = code - 1;
    return {(k % 3) * w, (2 - k / 3) * h, (k % 3 + 1) * w, (3 - k / 3) * h};
  }
  if (code <= 12) {
    // The higher code lies higher up: 12 at top 76, 11 at 92, 10 at 108, each 14 high with 2
    // between.
    const int top = 3 * h + 4 + (12 - code) * 16;
    return {0, top, 3 * w, top + 14};
  }
  // Codes 13, 14, 15 start at left 0, 40, 80; their top is 126 and their bottom 182, within the
  // pad's height of 196.
  const int left = (code - 13) * w, top = 3 * h + 4 + 3 * 16 + 2;
  return {left, top, left + w - 2, top + 56};
}

}  // namespace

// Builds the controls and wires their events; what depends on the project is filled in by
// FormShow. The combo and radio handlers do nothing while syncing_ is set, which is how the window
// changes these controls without setting off a pick.
TEasyTategu::TEasyTategu(ui::TForm* owner, std::string workDir)
    : ui::TForm("EasyTategu", owner), Model(workDir, CurFloor), workDir_(std::move(workDir)) {
  SetCaption("建具一括入力");
  SetBounds(0, 0, 800, 600);
  SetWindowState(ui::wsMaximized);
  Panel1.Name = "Panel1";
  Panel1.SetAlign(ui::alTop);
  Panel1.SetHeight(204);
  cbTateguKai.Name = "cbTateguKai";
  cbTateguKai.SetBounds(4, 4, 90, 24);
  cbTateguCopy.Name = "cbTateguCopy";
  cbTateguCopy.SetBounds(4, 34, 90, 24);
  Button1.Name = "Button1";
  Button1.SetBounds(4, 64, 90, 28);
  lbTateguName.Name = "lbTateguName";
  lbTateguName.SetBounds(98, 4, 60, 196);
  lbTateguWall.Name = "lbTateguWall";
  lbTateguWall.SetBounds(162, 4, 60, 196);
  pnPad.Name = "pnPad";
  pnPad.SetBounds(226, 4, 120, 196);
  pnPad.SetBevelOuter(ui::TPanel::bvNone);
  for (int k = 0; k < 15; ++k) {
    pn[k] = std::make_unique<ui::TPanel>(&pnPad);
    ui::TPanel& p = *pn[k];
    p.Name = "pn" + std::to_string(k + 1);
    p.SetCaption(kCaptions[k]);
    const ui::TRect r = PadCell(k + 1);
    p.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    p.SetColor(gfx::clSilver);
    // `k` is captured by value, so each panel keeps its own code after the loop.
    p.OnClick = [this, k](ui::TObject*) { pn1Click(k + 1); };
  }
  lbNum.Name = "lbNum";
  lbNum.SetBounds(350, 4, 44, 196);  // "100" and "ｶｼｮ" beside the list's scroll bar
  lbKei.Name = "lbKei";
  lbKei.SetBounds(398, 4, 72, 196);
  lbHonsu.Name = "lbHonsu";
  lbHonsu.SetBounds(474, 4, 36, 196);
  rgTateType.Name = "rgTateType";
  rgTateType.SetBounds(514, 4, 282, 84);
  // The order is part of the data: rgTateTypeClick stores the item's index + 1.
  for (const char* item : {"１．開口縦サイズ＋定着", "２．階高＋継手１ヶ所", "３．階高"}) rgTateType.Items.Add(item);
  ui::TRadioGroup* deductions[3] = {&rgConcrete, &rgKatawaku, &rgIron};
  const char* names[3] = {"rgConcrete", "rgKatawaku", "rgIron"};
  for (int k = 0; k < 3; ++k) {
    deductions[k]->Name = names[k];
    deductions[k]->SetBounds(514 + 94 * k, 92, 92, 108);
    // Again the place is the value: index 0 is stored as "0", index 1 as "1".
    deductions[k]->Items.Add("０：しない");
    deductions[k]->Items.Add("１：する");
  }
  Memo1.Name = "Memo1";
  Memo1.SetAlign(ui::alBottom);
  Memo1.SetHeight(64);
  Memo1.SetReadOnly(true);
  Splitter1.Name = "Splitter1";
  Splitter1.SetAlign(ui::alBottom);
  Splitter1.SetHeight(3);
  sgrEasyTategu.Name = "sgrEasyTategu";
  sgrEasyTategu.SetAlign(ui::alClient);
  sgrEasyTategu.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);

  OnShow = [this](ui::TObject*) { FormShow(); };
  OnCloseQuery = [this](ui::TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](ui::TObject*, ui::TCloseAction&) { FormClose(); };
  cbTateguKai.OnChange = [this](ui::TObject*) {
    if (!syncing_) cbTateguKaiChange();
  };
  cbTateguCopy.OnClick = [this](ui::TObject*) {
    if (!syncing_) cbTateguCopyClick();
  };
  // Both combos share this wiring; the pointer is captured by value, so the callbacks of one box
  // act on that box.
  for (ui::TComboBox* box : {&cbTateguKai, &cbTateguCopy})
    WireTypedPick(*box, {"階", box == &cbTateguCopy ? "コピー元の階" : "階", [this, box] { ShowFloorBoxAgain(*box); },
                         [](const std::string& m) { ui::ShowMessage(m); },
                         [this, box](int item) { return ChooseTypedFloor(*box, item); }});
  Button1.OnClick = [this](ui::TObject*) { Button1Click(); };
  sgrEasyTategu.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) {
    sgrEasyTateguKeyDown(key, shift);
  };
  sgrEasyTategu.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = LeaveCell(); };
  lbTateguName.OnClick = [this](ui::TObject*) { lbTateguNameClick(); };
  lbTateguWall.OnClick = [this](ui::TObject*) { lbTateguWallClick(); };
  lbNum.OnClick = [this](ui::TObject*) { lbNumClick(); };
  lbKei.OnClick = [this](ui::TObject*) { lbKeiClick(); };
  lbHonsu.OnClick = [this](ui::TObject*) { lbHonsuClick(); };
  // A radio group also reports the window's own mirroring; only a user's
  // choice is a pick.
  rgTateType.OnClick = [this](ui::TObject*) {
    if (!syncing_) rgTateTypeClick();
  };
  rgConcrete.OnClick = [this](ui::TObject*) {
    if (!syncing_) rgConcreteClick();
  };
  rgKatawaku.OnClick = [this](ui::TObject*) {
    if (!syncing_) rgKatawakuClick();
  };
  rgIron.OnClick = [this](ui::TObject*) {
    if (!syncing_) rgIronClick();
  };
}

TEasyTategu::~TEasyTategu() = default;

// The order counts: the pick lists are loaded before Step takes its wall names from lbTateguWall,
// and the model is opened before ShowFloorInCombo and ShowFloor read the floor and its rows.
void TEasyTategu::FormShow() {
  sgrEasyTategu.SetColCount(15);
  sgrEasyTategu.SetFixedCols(1);
  sgrEasyTategu.SetFixedRows(1);
  for (int c = 0; c < 15; ++c) sgrEasyTategu.SetCells(c, 0, kHeadings[c]);
  sgrEasyTategu.SetColWidths(0, 40);
  // What the 40 wide number column leaves is shared by 14 columns, less 3 each: a width of 1300
  // gives 1260 / 14 - 3 = 87.
  const int w = (sgrEasyTategu.Width() - 40) / 14 - 3;
  for (int c = 1; c < 15; ++c) sgrEasyTategu.SetColWidths(c, w);
  sgrEasyTategu.SetLeftCol(1);
  sgrEasyTategu.SetTopRow(1);

  syncing_ = true;
  for (ui::TComboBox* combo : {&cbTateguKai, &cbTateguCopy}) {
    combo->Items.Clear();
    // Highest floor first: with 3 floors, item 0 is floor 3 and item 2 is floor 1. The handlers
    // turn an index back with FloorCount - index.
    for (int i = 0; i < FloorCount; ++i) combo->Items.Add(FloorNames[FloorCount - i].str());
  }
  cbTateguKai.SetText("階");
  cbTateguCopy.SetText("階コピー");
  syncing_ = false;

  LoadEasyOpeningNames();
  LoadEasyPickLists();
  lbNum.Items.Clear();
  for (const std::string& item : EasyPlacesItems()) lbNum.Items.Add(item);
  lbHonsu.Items.Clear();
  for (const std::string& item : EasyCountItems()) lbHonsu.Items.Add(item);

  // Opening makes floor 0 floor 1.
  Model.Open();
  Step = TEasyStepState{};  // the multipliers start at 0 with every opening
  for (int i = 0; i < lbTateguWall.Items.Count(); ++i) Step.WallNames.push_back(lbTateguWall.Items[i]);
  ShowFloorInCombo();
  ShowFloor();

  Memo1.Lines().Clear();
  Memo1.Lines().Add("各項目の入力は上の欄から選択しクリックすることにより入力することができます。");
  Memo1.Lines().Add("新しい行の入力（新規入力）の時は、箇所の入力がおわると、カーソルは次の行に移動します。");
  Memo1.Lines().Add("<SHIFT>+<DEL>で一行抹消ができます。");
}

// A current floor outside 1 ... FloorCount leaves the box as it is. syncing_ is false on return,
// even if the caller had set it.
void TEasyTategu::ShowFloorInCombo() {
  syncing_ = true;
  if (CurFloor >= 1 && CurFloor <= FloorCount) cbTateguKai.SetItemIndex(FloorCount - CurFloor);
  syncing_ = false;
}

void TEasyTategu::LoadEasyOpeningNames() {
  lbTateguName.Items.Clear();
  // The qualifier reaches the free function; the bare name would find this member, which takes no
  // argument.
  for (const std::string& name : vorn::LoadEasyOpeningNames(workDir_)) lbTateguName.Items.Add(name);
}

void TEasyTategu::LoadEasyPickLists() {
  const EasyPickLists lists = vorn::LoadEasyPickLists(workDir_);
  lbKei.Items.Clear();
  for (const std::string& item : lists.KeiItems) lbKei.Items.Add(item);
  // Runs parallel to the items of lbKei, as lbKeiClick looks the clicked index up in it; the two
  // are replaced together.
  keiBarRows_ = lists.KeiBarRows;
  lbTateguWall.Items.Clear();
  for (const std::string& name : lists.WallNames) lbTateguWall.Items.Add(name);
}

// The floor's rows with the cursor on column 1 of the entry row, no choice
// in the radio groups.
void TEasyTategu::ShowFloor() {
  syncing_ = true;
  for (ui::TRadioGroup* g : {&rgTateType, &rgConcrete, &rgKatawaku, &rgIron}) g->SetItemIndex(-1);
  syncing_ = false;
  // One heading row, the data rows and the entry row: 5 data rows make 7 grid rows, with the entry
  // row at index 6.
  sgrEasyTategu.SetRowCount(Model.DataRows() + 2);
  ShowRows();
  sgrEasyTategu.SetRow(Model.DataRows() + 1);
  sgrEasyTategu.SetCol(1);
  sgrEasyTategu.SetFocus();
}

// Only the cells whose text changed are shown again: the open cell showing a
// text the step refused stays the user's, so that leaving it checks it
// again and Esc gives it up.
void TEasyTategu::ShowRows() {
  // A step may have added a row, so the grid grows first if needed. It is not shortened here; rows
  // beyond the entry row are blanked instead, which also covers a row just removed.
  const int entry = Model.DataRows() + 1;
  if (sgrEasyTategu.RowCount() < entry + 1) sgrEasyTategu.SetRowCount(entry + 1);
  for (int r = 1; r < sgrEasyTategu.RowCount(); ++r) {
    for (int c = 0; c < 15; ++c) {
      std::string text;
      if (r < entry) text = Model.Rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)];
      else if (r == entry) text = Model.EntryRow[static_cast<std::size_t>(c)];
      if (sgrEasyTategu.Cells(c, r) != text) sgrEasyTategu.SetCells(c, r, text);
    }
  }
}

// The way back from ShowRows: the grid's text replaces the model's. Whoever needs a cell's former
// text must fetch it with StoredCell beforehand. Column 0, the fixed number column, is not taken.
void TEasyTategu::TakeGrid() {
  const int entry = Model.DataRows() + 1;
  for (int r = 1; r <= entry && r < sgrEasyTategu.RowCount(); ++r) {
    EasyTateguRow& row = r < entry ? Model.Rows[static_cast<std::size_t>(r - 1)] : Model.EntryRow;
    for (int c = 1; c < 15; ++c) row[static_cast<std::size_t>(c)] = sgrEasyTategu.Cells(c, r);
  }
}

// Converts the rows to records just to see whether one throws; the records are thrown away. The
// first failing row is told and ends the test. The entry row is not part of it, but its text is
// taken from the grid too.
bool TEasyTategu::RowsStorable() {
  TakeGrid();
  try {
    int number = 0;
    for (const EasyTateguRow& row : Model.Rows) EasyTateguRecordOf(row, ++number);
  } catch (const EasyTateguError& e) {
    ui::ShowMessage(e.what());
    return false;
  }
  return true;
}

// Columns 11 ... 14 select the group, so callers pass no lower one. Without syncing_ the group's
// click would count as a pick and start another step.
void TEasyTategu::Mirror(int column, int item) {
  ui::TRadioGroup* groups[4] = {&rgTateType, &rgConcrete, &rgKatawaku, &rgIron};
  syncing_ = true;
  groups[column - 11]->SetItemIndex(item);
  syncing_ = false;
}

// A code outside 1 ... 15, such as 0, leaves the whole pad unlit.
void TEasyTategu::ShowPositionPad(int code) {
  for (int k = 0; k < 15; ++k) pn[k]->SetColor(k + 1 == code ? gfx::clAqua : gfx::clSilver);
}

// The model's text for a cell, which is the text before typing as long as TakeGrid has not run.
// Positions outside the data and entry rows give an empty text.
std::string TEasyTategu::StoredCell(int col, int row) const {
  if (row < 1 || row > Model.DataRows() + 1 || col < 0 || col >= 15) return std::string();
  const EasyTateguRow& cells = row <= Model.DataRows() ? Model.Rows[static_cast<std::size_t>(row - 1)] : Model.EntryRow;
  return cells[static_cast<std::size_t>(col)];
}

void TEasyTategu::StepKey(int key, bool shift) {
  const int row = sgrEasyTategu.Row(), col = sgrEasyTategu.Col();
  // Fetched before TakeGrid, which puts the typed text in its place; StepCell needs both the old
  // and the new.
  const std::string held = StoredCell(col, row);
  TakeGrid();
  std::vector<std::string> kei;
  for (int i = 0; i < lbKei.Items.Count(); ++i) kei.push_back(lbKei.Items[i]);
  const TEasyStepResult r = StepCell(Model, Step, col, row, key, shift, kei, held);
  ShowRows();
  if (!r.Refused) sgrEasyTategu.MarkInputChecked();
  if (r.RadioColumn >= 11) Mirror(r.RadioColumn, r.RadioItem);
  // 0 clears the pad, a negative number leaves it as it is.
  if (r.PadPanel >= 0) ShowPositionPad(r.PadPanel);
  sgrEasyTategu.SetRow(r.Row);
  sgrEasyTategu.SetCol(r.Col);
  if (!r.Message.empty()) ui::ShowMessage(r.Message);
  if (r.Refused) {
    // As when a way out refuses it: the text stays the user's, selected in
    // the cell's editor, which keeps the focus, so the next key types over
    // it there and Esc still gives it up.
    sgrEasyTategu.MarkInputRefused();
    if (ActiveControl() == &sgrEasyTategu) return;
  }
  sgrEasyTategu.SetFocus();
}

// The same check as in StepKey, with kStepLeave as the key, but the cursor is not set here: the
// grid is about to move it, and the result says whether it may. Rows without model data have
// nothing to check.
bool TEasyTategu::LeaveCell() {
  const int row = sgrEasyTategu.Row(), col = sgrEasyTategu.Col();
  if (row < 1 || row > Model.DataRows() + 1) return true;
  const std::string held = StoredCell(col, row);
  TakeGrid();
  std::vector<std::string> kei;
  for (int i = 0; i < lbKei.Items.Count(); ++i) kei.push_back(lbKei.Items[i]);
  const TEasyStepResult r = StepCell(Model, Step, col, row, kStepLeave, false, kei, held);
  ShowRows();
  if (r.RadioColumn >= 11) Mirror(r.RadioColumn, r.RadioItem);
  if (r.PadPanel >= 0) ShowPositionPad(r.PadPanel);
  if (!r.Message.empty()) ui::ShowMessage(r.Message);
  return !r.Refused;
}

void TEasyTategu::sgrEasyTateguKeyDown(int& key, ui::TShiftState shift) {
  if (sgrEasyTategu.Row() < 1) return;
  // Only Enter and Shift+Delete are steps; any other key belongs to the cell
  // being typed, whose text a step would put back to the stored one.
  const bool handled = key == ui::VK_RETURN || (key == ui::VK_DELETE && (shift & ui::ssShift));
  if (!handled) return;
  StepKey(key, (shift & ui::ssShift) != 0);
  key = 0;
}

// The entry row counts as well, so that picks can start a new row.
bool TEasyTategu::OnDataRow() const {
  const int row = sgrEasyTategu.Row();
  return row >= 1 && row <= Model.DataRows() + 1;
}

// A pick acts like typing the text and pressing Enter. The column is set first because StepKey
// works on the cell under the cursor.
void TEasyTategu::Pick(int col, const std::string& text) {
  sgrEasyTategu.SetCol(col);
  sgrEasyTategu.SetCells(col, sgrEasyTategu.Row(), text);
  StepKey(kStepEnter, false);
}

void TEasyTategu::lbTateguNameClick() {
  const int i = lbTateguName.ItemIndex();
  if (i >= 0 && OnDataRow()) Pick(1, lbTateguName.Items[i]);
}

void TEasyTategu::lbTateguWallClick() {
  const int i = lbTateguWall.ItemIndex();
  if (i >= 0 && OnDataRow()) Pick(2, lbTateguWall.Items[i]);
}

void TEasyTategu::pn1Click(int panel) {
  if (!OnDataRow()) return;
  ShowPositionPad(panel);
  Pick(3, kCaptions[panel - 1]);
}

void TEasyTategu::lbNumClick() {
  const int i = lbNum.ItemIndex();
  if (i < 0 || !OnDataRow()) return;
  sgrEasyTategu.SetCol(4);
  // The first item is no value: it just puts the cursor into the column, ready for typing.
  if (i == 0) {
    sgrEasyTategu.SetFocus();
    return;
  }
  Pick(4, lbNum.Items[i]);
}

void TEasyTategu::lbKeiClick() {
  const int i = lbKei.ItemIndex();
  // One list serves the three diameter columns 5, 7 and 9, so the cursor's column decides where
  // the pick goes; in other columns a click does nothing.
  const int col = sgrEasyTategu.Col();
  // Only the bars of rows 1 ... 20 are picked, not the reference lines.
  const bool bar = i >= 0 && i < static_cast<int>(keiBarRows_.size()) && keiBarRows_[i] <= 20;
  if (!bar || !OnDataRow() || (col != 5 && col != 7 && col != 9)) return;
  Pick(col, lbKei.Items[i]);
}

void TEasyTategu::lbHonsuClick() {
  const int i = lbHonsu.ItemIndex();
  const int col = sgrEasyTategu.Col();
  // Item 0 is not picked, and the cursor must stand in one of the three bar-count columns.
  if (i <= 0 || !OnDataRow() || (col != 6 && col != 8 && col != 10)) return;
  Pick(col, "本" + lbHonsu.Items[i]);
}

void TEasyTategu::rgTateTypeClick() {
  const int i = rgTateType.ItemIndex();
  // Values count from 1 here, unlike the deduction groups: the first item stores "1".
  if (i >= 0 && OnDataRow()) Pick(11, std::to_string(i + 1));
}

void TEasyTategu::rgConcreteClick() {
  if (rgConcrete.ItemIndex() >= 0 && OnDataRow()) Pick(12, rgConcrete.ItemIndex() == 1 ? "1" : "0");
}

void TEasyTategu::rgKatawakuClick() {
  if (rgKatawaku.ItemIndex() >= 0 && OnDataRow()) Pick(13, rgKatawaku.ItemIndex() == 1 ? "1" : "0");
}

void TEasyTategu::rgIronClick() {
  if (rgIron.ItemIndex() >= 0 && OnDataRow()) Pick(14, rgIron.ItemIndex() == 1 ? "1" : "0");
}

void TEasyTategu::cbTateguKaiChange() {
  const int i = cbTateguKai.ItemIndex();
  if (i < 0) return;
  // A row that cannot be stored keeps the floor shown, so nothing is lost.
  if (!RowsStorable()) {
    ShowFloorInCombo();
    return;
  }
  // The typed text is in the model by now, as RowsStorable takes it from the grid before testing.
  Model.ChangeFloor(FloorCount - i);
  ShowFloor();
}

// Puts back what the box shows at rest: its caption for the copy box, the current floor for the
// other.
void TEasyTategu::ShowFloorBoxAgain(ui::TComboBox& box) {
  syncing_ = true;
  if (&box == &cbTateguCopy) box.SetText("階コピー");
  else ShowFloorInCombo();
  syncing_ = false;
}

// Returns whether the typed floor was accepted. The index is set under syncing_ so that the
// handler runs once, through the direct call below, and not also through the box's own event.
bool TEasyTategu::ChooseTypedFloor(ui::TComboBox& box, int item) {
  syncing_ = true;
  box.SetItemIndex(item);
  syncing_ = false;
  if (&box != &cbTateguCopy) {
    // The floor already shown counts as accepted and is not loaded again.
    if (FloorCount - item == CurFloor) return true;
    cbTateguKaiChange();
    // A row that cannot be stored kept the window on its floor (told).
    return FloorCount - item == CurFloor;
  }
  cbTateguCopyClick();
  // cbTateguCopyClick restores the caption after its question, whichever way it was answered, but
  // returns early on a refusal. The caption therefore tells the two outcomes apart.
  if (box.Text() == "階コピー") return true;
  // The floor shown is refused as the source (told): nothing is copied.
  ShowFloorBoxAgain(box);
  box.SelectAll();
  return false;
}

void TEasyTategu::cbTateguCopyClick() {
  const int i = cbTateguCopy.ItemIndex();
  if (i < 0) return;
  const int source = FloorCount - i;
  const std::string refusal = Model.CopyRefusal(source);
  if (!refusal.empty()) {
    ui::ShowMessage(refusal);
    return;
  }
  // The target comes first in the question, then the source: the floor shown is the one to be
  // overwritten.
  const std::string question = FloorNames[CurFloor].str() + "に" + FloorNames[source].str() + "のデータをコピーしていいですか？";
  if (ui::MessageDlg(question, ui::mtWarning, ui::mbOKCancel) == ui::mrOk) {
    Model.CopyFromFloor(source);
    ShowFloor();
  }
  syncing_ = true;
  cbTateguCopy.SetText("階コピー");
  syncing_ = false;
}

// The grid's text is taken first so that the problems listed match what is on screen, and they are
// listed before the question so that the user can still cancel because of them.
void TEasyTategu::FormCloseQuery(bool& canClose) {
  TakeGrid();
  Memo1.Lines().Clear();
  for (const std::string& line : Model.CloseProblems()) Memo1.Lines().Add(line);
  canClose = ui::MessageDlg("建具一括入力の作業を終了してもいいですか？", ui::mtWarning, ui::mbOKCancel) == ui::mrOk;
  // A row that cannot be stored keeps the window open, so nothing is lost.
  if (canClose && !RowsStorable()) canClose = false;
}

// FormCloseQuery has tested the rows already; an error the write still reports is shown, and
// closing goes on.
void TEasyTategu::FormClose() {
  TakeGrid();
  try {
    Model.EasyTategu_Write();
  } catch (const EasyTateguError& e) {
    ui::ShowMessage(e.what());
  }
}

void TEasyTategu::Button1Click() {
  if (ui::MessageDlg("印刷を開始してよろしいですか？", ui::mtWarning, ui::mbYesNo) != ui::mrYes) return;
  // Also brings the grid's text into the model, from which both the write and the print work.
  if (!RowsStorable()) return;
  Model.EasyTategu_Write();
  EasyTategu_Print(Model);
  sgrEasyTategu.SetFocus();
}

// The form lives on the stack: it is gone when the modal run ends.
void ShowEasyTategu(ui::TForm* owner, const std::string& workDir) {
  TEasyTategu form(owner, workDir);
  form.ShowModal();
}

}  // namespace vorn
