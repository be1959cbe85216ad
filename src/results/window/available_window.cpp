/*
 * Runs the modal window that shows either the slab-connected beam lengths with their areas or the
 * beam formwork data, both in one shared grid. AvailView selects the view (1 slab, 2 formwork),
 * AvailFilter and AvailFloor record the chosen item and floor, and ShowAvailData puts the built
 * texts into the grid. From then on the grid holds the working copy: edits, saves and CSV output
 * read it back, and CalcSlabToGArea must succeed before slab data is written. The caption of the
 * CSV button carries state too, since the export title is cut from it.
 */
#include "results/window/available_window.h"

#include <vector>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"
#include "results/csv/csv_file.h"
#include "results/csv/project_csv_name.h"
#include "results/reference/available_fn_file.h"
#include "results/reference/reference_views.h"
#include "results/reference/slab_to_g_file.h"
#include "results/text_grid.h"
#include "results/totals/level_total_all.h"
#include "results/window/text_grid_display.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr char kDefaultName[] = "スラブ接続梁長活用";
// Upper limit for the scan of KataNames in FormShow, which normally ends earlier, at the first
// empty name.
constexpr int kKindRows = 100;

std::string WorkFile(const std::string& name) { return platform::fs::JoinPath(CalcWork().WorkDir, name); }

void PanelButton(ui::TPanel& panel, const char* name, int top) {
  panel.Name = name;
  panel.SetBounds(8, top, 212, 28);
  panel.SetBevelOuter(ui::TPanel::bvRaised);
}

}  // namespace

// Members are built in the order the class declares them, not the order of this list. Each panel
// must therefore stay declared before the controls that receive its address here.
TVornAvailable::TVornAvailable(ui::TForm* owner)
    : ui::TForm("VornAvailable", owner),
      pnTop(this),
      BitBtn1(&pnTop, "スラブ接続梁長"),
      cbItems(&pnTop, ui::csDropDownList),
      BitBtn2(&pnTop, "梁底梁天型枠詳細"),
      cbItems2(&pnTop, ui::csDropDownList),
      bbGKataResult(&pnTop, "集計"),
      bnCSV1(&pnTop, "CSV"),
      pnSlabToG(this),
      lbSlabToG(&pnSlabToG, "スラブ接続梁長の活用"),
      lbFloor(&pnSlabToG, "階指定"),
      lbB(&pnSlabToG, "Bの値ｍ"),
      lbResult(&pnSlabToG, "総面積ｍ２"),
      lbFileName(&pnSlabToG, "ファイル名"),
      cbMemoFlA(&pnSlabToG, ui::csDropDownList),
      edNomikomi(&pnSlabToG),
      Panel4(&pnSlabToG, "Bの値を全データに載せる"),
      Panel5(&pnSlabToG, "総面積・計算実行"),
      edResult(&pnSlabToG),
      cbFileName1(&pnSlabToG),
      Button9(&pnSlabToG, "呼込"),
      Button8(&pnSlabToG, "保存"),
      pnGKata(this),
      memoGKata(&pnGKata),
      Splitter1(this),
      sgrMainDisplay(this) {
  SetBounds(0, 0, 870, 640);
  pnTop.Name = "pnTop";
  pnTop.SetAlign(ui::alTop);
  pnTop.SetHeight(64);
  pnTop.SetBevelOuter(ui::TPanel::bvNone);
  BitBtn1.Name = "BitBtn1";
  BitBtn1.SetBounds(8, 6, 150, 25);
  cbItems.Name = "cbItems";
  cbItems.SetBounds(8, 35, 150, 22);
  BitBtn2.Name = "BitBtn2";
  BitBtn2.SetBounds(170, 6, 150, 25);
  cbItems2.Name = "cbItems2";
  cbItems2.SetBounds(170, 35, 150, 22);
  bbGKataResult.Name = "bbGKataResult";
  bbGKataResult.SetBounds(326, 34, 60, 25);
  bnCSV1.Name = "bnCSV1";
  bnCSV1.SetBounds(400, 6, 180, 25);

  pnSlabToG.Name = "pnSlabToG";
  pnSlabToG.SetAlign(ui::alRight);
  pnSlabToG.SetWidth(232);
  lbSlabToG.SetLeft(8);
  lbSlabToG.SetTop(8);
  lbFloor.SetLeft(8);
  lbFloor.SetTop(36);
  cbMemoFlA.Name = "cbMemoFlA";
  cbMemoFlA.SetBounds(80, 32, 140, 22);
  lbB.SetLeft(8);
  lbB.SetTop(66);
  edNomikomi.Name = "edNomikomi";
  edNomikomi.SetBounds(80, 62, 80, 22);
  // The starting value has to pass TakesBValue, because the first build of the slab view already
  // puts it into the rows.
  edNomikomi.SetText("0.25");
  PanelButton(Panel4, "Panel4", 94);
  PanelButton(Panel5, "Panel5", 128);
  lbResult.SetLeft(8);
  lbResult.SetTop(170);
  edResult.Name = "edResult";
  edResult.SetBounds(80, 166, 100, 22);
  // The total is worked out from the rows by every computation and before
  // every save: a figure typed over it would be overwritten unseen.
  edResult.SetReadOnly(true);
  lbFileName.SetLeft(8);
  lbFileName.SetTop(198);
  cbFileName1.Name = "cbFileName1";
  cbFileName1.SetBounds(8, 216, 212, 22);
  cbFileName1.SetText(kDefaultName);
  Button9.Name = "Button9";
  Button9.SetBounds(8, 250, 100, 25);
  Button8.Name = "Button8";
  Button8.SetBounds(120, 250, 100, 25);

  pnGKata.Name = "pnGKata";
  pnGKata.SetAlign(ui::alRight);
  pnGKata.SetWidth(232);
  memoGKata.Name = "memoGKata";
  memoGKata.SetBounds(8, 8, 214, 100);
  memoGKata.SetReadOnly(true);
  memoGKata.Lines().Assign(
      {"表示データは、梁の型枠のうち、", "梁底と梁天の分だけを抽出した", "ものです。", "追加入力されたものは含みません"});

  Splitter1.Name = "Splitter1";
  Splitter1.SetAlign(ui::alRight);
  Splitter1.SetWidth(4);
  sgrMainDisplay.Name = "sgrMainDisplay";
  sgrMainDisplay.SetAlign(ui::alClient);
  // Eight columns make index 7 the last one: in the slab view column 5 holds A, column 6 holds B
  // and column 7 their area. With one fixed heading row, data starts at row 1, which is where the
  // row loops below begin.
  sgrMainDisplay.SetColCount(8);
  sgrMainDisplay.SetRowCount(10);
  sgrMainDisplay.SetFixedRows(1);
  sgrMainDisplay.SetFixedCols(0);
  sgrMainDisplay.SetDefaultRowHeight(20);
  sgrMainDisplay.SetOptions(ui::kDefaultGridOptions | ui::goEditing);

  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  BitBtn1.OnClick = [this](ui::TObject* s) { BitBtn1Click(s); };
  BitBtn2.OnClick = [this](ui::TObject* s) { BitBtn2Click(s); };
  cbItems.OnChange = [this](ui::TObject* s) { cbItemsChange(s); };
  cbMemoFlA.OnChange = [this](ui::TObject* s) { cbMemoFlAChange(s); };
  bbGKataResult.OnClick = [this](ui::TObject* s) { bbGKataResultClick(s); };
  edNomikomi.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edNomikomiKeyDown(s, k, sh); };
  Panel4.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    Panel4MouseDown(s, b, sh, x, y);
  };
  Panel5.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    Panel5MouseDown(s, b, sh, x, y);
  };
  Panel4.OnClick = [this](ui::TObject* s) { Panel4Click(s); };
  Panel5.OnClick = [this](ui::TObject* s) { Panel5Click(s); };
  sgrMainDisplay.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrMainDisplayKeyDown(s, k, sh); };
  // Leaving a cell by any way other than Enter ends up here; a false result refuses the move, so a
  // cell that is no number cannot be left behind unnoticed.
  sgrMainDisplay.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = TakeSlabToGCell(); };
  Button8.OnClick = [this](ui::TObject* s) { Button8Click(s); };
  Button9.OnClick = [this](ui::TObject* s) { Button9Click(s); };
  bnCSV1.OnClick = [this](ui::TObject* s) { bnCSV1Click(s); };
  // Bの値 is put into the rows by its button and by every build of the slab
  // view; the file name is read by 保存 and 呼込, which refuse a bad one:
  // a text refused is never what the field held, and Esc gives it up.
  edNomikomi.SetReadAsShownBy({&Panel4, &BitBtn1, &cbItems, &cbMemoFlA}, TakesBValue);
  cbFileName1.SetReadAsShownBy({&Button8, &Button9}, TakesAvailName);
}

TVornAvailable::~TVornAvailable() = default;

// Both panels are aligned to the right edge, so at most one is made visible. A null panel hides
// both and the splitter with them, and Realign then lets the grid take the freed width.
void TVornAvailable::ShowRightPanel(ui::TPanel* panel) {
  pnSlabToG.SetVisible(panel == &pnSlabToG);
  pnGKata.SetVisible(panel == &pnGKata);
  Splitter1.SetVisible(panel != nullptr);
  Realign();
}

void TVornAvailable::FormShow(ui::TObject*) {
  ShowRightPanel(nullptr);
  SetCaption(Bukken.Build.str());
  SetWindowState(ui::wsMaximized);

  cbMemoFlA.Items.Clear();
  cbMemoFlA.Items.Add("全階");
  // Floors are listed from the top down, so the list index runs against the floor number;
  // cbMemoFlAChange has to reverse exactly this order.
  for (int f = FloorCount; f >= 1; --f) cbMemoFlA.Items.Add(FloorNames[f].str());
  cbMemoFlA.SetItemIndex(0);
  AvailFloor = 0;

  cbItems.Items.Clear();
  cbItems.Items.Add("全部");
  for (const auto& name : RangeBelow.Names) cbItems.Items.Add(name.str());
  cbItems.SetItemIndex(0);

  cbFileName1.Items.Clear();
  std::vector<std::string> names;
  // A false result means the list was cut short; the names read up to that point are still
  // offered, and the warning waits until the box is filled.
  const bool whole = TAvailableFNFile::Read(WorkFile(kAvailableFNFile), names);
  for (const std::string& name : names) cbFileName1.Items.Add(name);
  cbFileName1.SetText(kDefaultName);
  if (!whole)
    ui::MessageDlg(std::string("ファイル「") + kAvailableFNFile + "」は途中で切れています。\r\n読み込めた " +
                       std::to_string(names.size()) + " 件のファイル名だけを表示します。",
                   ui::mtWarning, ui::mbOK);

  cbItems2.Items.Clear();
  cbItems2.Items.Add("全部");
  // Stopping at the first empty name keeps the list index equal to k, and ShowAvailData relies on
  // that when it takes the index as AvailFilter. The limit is tested first, so KataNames is not
  // read past its row 100.
  for (int k = 1; k <= kKindRows && !KataNames[k - 1].empty(); ++k)
    cbItems2.Items.Add(std::to_string(k) + "." + KataNames[k - 1].str());
  cbItems2.SetItemIndex(0);
}

// Builds the view named by AvailView afresh, so edits made in the grid are replaced. The matching
// side panel appears before the check of B, which leaves the B field visible when its text is
// refused.
void TVornAvailable::ShowAvailData() {
  if (AvailView != 1 && AvailView != 2) return;
  ShowRightPanel(AvailView == 1 ? &pnSlabToG : &pnGKata);
  const int item = AvailView == 1 ? cbItems.ItemIndex() : cbItems2.ItemIndex();
  // Index 0 (the entry for everything) and -1 (no selection) both become filter 0.
  AvailFilter = item > 0 ? item : 0;
  // The slab view puts Bの値 into every row: one that is no number is told
  // as such, and the rows stay as they were.
  if (AvailView == 1 && !BValueIsNumber()) return;
  TTextGrid texts;
  if (AvailView == 1)
    ShowSlabToG(texts, edNomikomi.Text());
  else
    ShowGKataDetail(texts);
  // The grid must be filled before the areas are computed, because CalcSlabToGArea takes its input
  // from the grid and not from these texts.
  ShowTextGrid(sgrMainDisplay, texts);
  if (AvailView == 1) CalcSlabToGArea();
}

// Reads the grid into texts, has the free function of the same name compute them, and copies only
// the area column back. The total field changes only on success; on failure it keeps its former
// text and the selection moves to the offending row.
bool TVornAvailable::CalcSlabToGArea() {
  TTextGrid texts = ReadTextGrid(sgrMainDisplay);
  std::string total = edResult.Text();
  int badRow = 0;
  // The leading scope is needed: inside the class the plain name would find this member function
  // instead of the free one.
  const bool ok = ::vorn::CalcSlabToGArea(texts, total, badRow);
  // The rows computed before a bad cell keep their areas.
  for (int row = 1; row <= AvailRowCount && row < texts.RowCount; ++row)
    sgrMainDisplay.SetCells(7, row, texts.Cell(7, row));
  if (!ok) {
    ui::MessageDlg(SlabToGNumberMessage(badRow), ui::mtError, ui::mbOK);
    sgrMainDisplay.SetRow(badRow);
    return false;
  }
  edResult.SetText(total);
  return true;
}

// The caption set here is what bnCSV1Click later turns into the export title, so it must change
// together with AvailView.
void TVornAvailable::BitBtn1Click(ui::TObject*) {
  bnCSV1.SetCaption("スラブ接続梁長CSV");
  AvailView = 1;
  ShowAvailData();
}

// The kind list has no change handler of its own, so a newly picked formwork kind takes effect
// with this click.
void TVornAvailable::BitBtn2Click(ui::TObject*) {
  bnCSV1.SetCaption("梁底梁天型枠詳細CSV");
  AvailView = 2;
  ShowAvailData();
}

void TVornAvailable::cbItemsChange(ui::TObject*) {
  AvailView = 1;
  ShowAvailData();
}

void TVornAvailable::cbMemoFlAChange(ui::TObject*) {
  const int i = cbMemoFlA.ItemIndex();
  // Undoes the top-down order of the list: with FloorCount 5, index 1 gives floor 5 and index 5
  // gives floor 1. Index 0 or no selection gives 0, the value for all floors.
  AvailFloor = i <= 0 ? 0 : FloorCount - i + 1;
  ShowAvailData();
}

// Fills the grid directly and not through ShowAvailData, which would show the detail list for view
// 2 in place of the totals.
void TVornAvailable::bbGKataResultClick(ui::TObject*) {
  ShowRightPanel(&pnGKata);
  bnCSV1.SetCaption("梁底梁天型枠集計CSV");
  AvailView = 2;
  TTextGrid texts;
  ShowGKataTotals(texts);
  ShowTextGrid(sgrMainDisplay, texts);
}

void TVornAvailable::edNomikomiKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key == ui::VK_RETURN) Panel4.SetFocus();
}

// The panels act as push buttons: pressing lowers the edge here, and the click handler raises it
// again.
void TVornAvailable::Panel4MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
  Panel4.SetBevelOuter(ui::TPanel::bvLowered);
}

void TVornAvailable::Panel5MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
  Panel5.SetBevelOuter(ui::TPanel::bvLowered);
}

bool TVornAvailable::TakesBValue(const std::string& b) {
  long double value = 0;
  return TryTextToFloat(b, value);
}

bool TVornAvailable::TakesAvailName(const std::string& name) {
  // An empty name passes because SaveAvailCsv replaces it with the default one. The size counts
  // bytes, not characters, so Japanese names reach the limit sooner, and the file system check
  // includes the extension.
  return name.empty() || (AvailNameAllowed(name) && name.size() <= kAvailableNameBytes &&
                          platform::fs::FitsOneFileName(name + ".csv"));
}

bool TVornAvailable::BValueIsNumber() {
  const std::string b = edNomikomi.Text();
  if (TakesBValue(b)) return true;
  ui::MessageDlg("Bの値 '" + b + "' は数値ではありません。", ui::mtError, ui::mbOK);
  edNomikomi.SetFocus();
  return false;
}

// Every way out must raise the panel again, since the mouse press lowered it. On success the focus
// goes on to Panel5, continuing the keyboard path that starts with Enter in the B field.
void TVornAvailable::Panel4Click(ui::TObject*) {
  const std::string b = edNomikomi.Text();
  // A B that is no number would overwrite every row's B: refuse it first.
  if (!BValueIsNumber()) {
    Panel4.SetBevelOuter(ui::TPanel::bvRaised);
    return;
  }
  // B goes into the rows as typed, without reformatting, and replaces any B entered for a single
  // row.
  for (int row = 1; row <= AvailRowCount && row < sgrMainDisplay.RowCount(); ++row) sgrMainDisplay.SetCells(6, row, b);
  CalcSlabToGArea();
  Panel4.SetBevelOuter(ui::TPanel::bvRaised);
  Panel5.SetFocus();
}

void TVornAvailable::Panel5Click(ui::TObject*) {
  Panel5.SetBevelOuter(ui::TPanel::bvRaised);
  CalcSlabToGArea();
}

void TVornAvailable::sgrMainDisplayKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN || AvailView != 1) return;
  // A cell refused stays open on what was typed, to be mended or given up
  // by Esc: the grid's own Enter would close it on a value nothing stored.
  if (!TakeSlabToGCell()) Key = 0;
}

// Views other than the slab one accept at once, so moving through the formwork data is never
// blocked. In the slab view the current row's area is stored first, then CalcSlabToGArea goes over
// the rows and decides whether the cell is accepted.
bool TVornAvailable::TakeSlabToGCell() {
  if (AvailView != 1) return true;
  const int col = sgrMainDisplay.Col(), row = sgrMainDisplay.Row();
  // Only a row with both factors filled in gets its area here: A of 4 and B of 0.25 give 1 before
  // formatting. Empty or unreadable cells are left for CalcSlabToGArea to judge.
  if ((col == 5 || col == 6) && !sgrMainDisplay.Cells(5, row).empty() && !sgrMainDisplay.Cells(6, row).empty()) {
    long double a = 0, b = 0;
    if (TryTextToFloat(sgrMainDisplay.Cells(5, row), a) && TryTextToFloat(sgrMainDisplay.Cells(6, row), b))
      sgrMainDisplay.SetCells(7, row, Num_Str3(static_cast<float>(a) * static_cast<float>(b)));
  }
  return CalcSlabToGArea();
}

// The areas are recomputed before anything else, so a bad cell ends the save before a name is
// checked or a file touched. The overwrite question comes only after the name has passed all its
// checks.
void TVornAvailable::SaveAvailCsv() {
  if (!CalcSlabToGArea()) return;
  const std::string text = SlabToGSaveText(ReadTextGrid(sgrMainDisplay), edResult.Text());
  std::string name = cbFileName1.Text();
  if (name.empty()) {
    name = kDefaultName;
    cbFileName1.SetText(name);
  }
  if (!AvailNameAllowed(name)) {
    ui::ShowMessage(kAvailNameMessage);
    return;
  }
  // A name longer than the list of names keeps would be offered cut, naming
  // no file; one the file system cannot hold would fail at the write.
  if (name.size() > kAvailableNameBytes) {
    ui::ShowMessage(NameLengthMessage(kAvailableNameBytes));
    return;
  }
  if (!platform::fs::FitsOneFileName(name + ".csv")) {
    ui::ShowMessage(FileNameLengthMessage("ファイル名", ".csv"));
    return;
  }
  if (platform::fs::FileExists(WorkFile(name + ".csv")) &&
      ui::MessageDlg("上書きしてよろしいですか？", ui::mtWarning, ui::mbYesNo) != ui::mrYes)
    return;
  try {
    WriteCsvFile(name + ".csv", text);
  } catch (const platform::fs::RecordFileError& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    return;
  }
  // The name joins the list only after the write succeeded and only once; FormClose is what puts
  // the list on disk.
  if (cbFileName1.Items.IndexOf(name) < 0) cbFileName1.Items.Add(name);
}

// Replaces the grid and the total with what LoadSlabToGText returns, without a call to
// CalcSlabToGArea. An empty or refused name, or a file that cannot be read, leaves both as they
// were.
void TVornAvailable::LoadAvailCsv() {
  const std::string name = cbFileName1.Text();
  if (name.empty()) {
    ui::ShowMessage("ファイル名が選択されていません。");
    return;
  }
  // A typed name reads only a file of the work folder.
  if (!AvailNameAllowed(name)) {
    ui::ShowMessage(kAvailNameMessage);
    return;
  }
  const std::optional<std::string> bytes = platform::fs::ReadFile(WorkFile(name + ".csv"));
  if (!bytes) {
    ui::ShowMessage("ファイルが見つかりません");
    return;
  }
  TTextGrid texts;
  std::string total = edResult.Text();
  LoadSlabToGText(*bytes, texts, total);
  ShowTextGrid(sgrMainDisplay, texts);
  edResult.SetText(total);
}

void TVornAvailable::Button8Click(ui::TObject*) { SaveAvailCsv(); }

void TVornAvailable::Button9Click(ui::TObject*) { LoadAvailCsv(); }

void TVornAvailable::bnCSV1Click(ui::TObject*) {
  const std::string caption = bnCSV1.Caption();
  const std::size_t at = platform::text::FindText(caption, "CSV");
  // Cuts the caption before "CSV": "スラブ接続梁長CSV" gives "スラブ接続梁長". Until a view has been chosen the
  // caption is just "CSV", so the title is empty and the recomputation below is skipped.
  const std::string title = caption.substr(0, at == std::string::npos ? caption.size() : at);
  // The slab view's areas and total are computed again from what the A and
  // B cells show: the file never holds an area of other values, nor a cell
  // that is no number.
  if (AvailView == 1 && !title.empty() && !CalcSlabToGArea()) return;
  std::string name, message;
  if (!ProjectCsvName(title + ".csv", name, message)) {
    ui::MessageDlg(message, ui::mtError, ui::mbOK);
    return;
  }
  try {
    // The rows are read from the grid at this moment, so the file holds the values on display,
    // including edits.
    WriteCsvFile(name, AvailCsvText(title, ReadTextGrid(sgrMainDisplay)));
  } catch (const platform::fs::RecordFileError& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    return;
  }
  ui::ShowMessage("ＣＳＶファイルを作成しました");
}

// The names are written at each close, even if none was added. A failed write is reported, but the
// close action is left alone, so the window still closes.
void TVornAvailable::FormClose(ui::TObject*, ui::TCloseAction&) {
  try {
    TAvailableFNFile::Write(WorkFile(kAvailableFNFile), cbFileName1.Items.Items());
  } catch (const platform::fs::RecordFileError& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
  }
}

void OpenAvailable(ui::TForm* owner) {
  // The totals are rebuilt before the form exists; should this throw, no window opens.
  Lvl_TotalAll();
  TVornAvailable form(owner);
  form.ShowModal();
}

}  // namespace vorn
