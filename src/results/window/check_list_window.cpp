/*
 * Runs the check list window, where a view button has a builder fill grid_ and ShowGrid then
 * copies that text onto the string grid. CheckListView remembers which view is up: 1 to 4 are
 * quantities, 5 is member counts, 6 is member areas and lengths. Print and CSV build nothing
 * themselves; they pick their routine by that number and pass on the stored grid_, so the number
 * and the grid must change together. The totals are rebuilt before the form is created, because
 * the views are opened on finished totals.
 */
#include "results/window/check_list_window.h"

#include "app/program_tables.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/message_box.h"
#include "results/checklist/check_list_csv.h"
#include "results/checklist/check_list_print.h"
#include "results/csv/project_csv_name.h"
#include "results/pages/report_printer.h"
#include "results/totals/level_total_all.h"
#include "results/window/text_grid_display.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The check box is hidden by giving it height 0, and this height brings it back. Only the member
// area view shows it.
constexpr int kCheckBoxHeight = 17;
constexpr char kInnerNote[] = "耐圧版、床、土間の面積は開口控除してありません。梁長、壁長は内法で算出してあります。";
constexpr char kGridNote[] =
    "耐圧版、床、土間の面積は開口控除してありません。梁長、壁長は通り芯間の長さで算出してあります。";
constexpr char kCountNote[] = "階段以外の部位は、計算式のセクションで入力された部材は含まれません。";

}  // namespace

TvornResultCheck::TvornResultCheck(ui::TForm* owner)
    : ui::TForm("vornResultCheck", owner),
      Panel1(this),
      btResultCon(&Panel1, "コンクリート"),
      Button2(&Panel1, "型枠"),
      Button3(&Panel1, "鉄筋"),
      Button4(&Panel1, "圧接"),
      Button1(&Panel1, "部材数"),
      Button5(&Panel1, "部材面積･部材長さ"),
      Button6(&Panel1, "印刷"),
      Button7(&Panel1, "ＣＳＶ"),
      CheckBox1(&Panel1, "梁長と壁長を内法で表示"),
      Label1(&Panel1),
      Label12(&Panel1, "集計上の都合により、端数が合わない場合があります。"),
      Panel3(this),
      Label2(&Panel3), Label3(&Panel3), Label4(&Panel3), Label5(&Panel3), Label6(&Panel3),
      Label7(&Panel3), Label8(&Panel3), Label9(&Panel3), Label10(&Panel3), Label11(&Panel3),
      sgrMainDisplay(this) {
  SetBounds(0, 0, 870, 640);
  Panel1.Name = "Panel1";
  Panel1.SetAlign(ui::alTop);
  Panel1.SetHeight(84);
  Panel1.SetBevelOuter(ui::TPanel::bvNone);
  struct Place {
    ui::TButton* button;
    const char* name;
    int width;
  };
  const Place buttons[8] = {{&btResultCon, "btResultCon", 96}, {&Button2, "Button2", 72},
                            {&Button3, "Button3", 72},         {&Button4, "Button4", 72},
                            {&Button1, "Button1", 80},         {&Button5, "Button5", 136},
                            {&Button6, "Button6", 72},         {&Button7, "Button7", 72}};
  int x = 8;
  for (const Place& p : buttons) {
    p.button->Name = p.name;
    p.button->SetBounds(x, 6, p.width, 25);
    // The wider gap after Button5 parts the view buttons from print and CSV. Button5 starts at
    // 420, so Button6 starts at 420 + 136 + 24 = 580 where a gap of 4 would give 560.
    x += p.width + (p.button == &Button5 ? 24 : 4);
  }
  CheckBox1.Name = "CheckBox1";
  CheckBox1.SetBounds(x + 12, 10, 200, 0);
  Label1.Name = "Label1";
  Label1.SetLeft(8);
  Label1.SetTop(38);
  Label12.Name = "Label12";
  Label12.SetLeft(8);
  Label12.SetTop(60);
  Label12.SetFontColor(gfx::clGreen);

  Panel3.Name = "Panel3";
  Panel3.SetAlign(ui::alRight);
  // Zero width keeps the averages panel out of sight until ShowAverages(true) widens it.
  Panel3.SetWidth(0);
  Panel3.SetBevelOuter(ui::TPanel::bvNone);
  const char* labelNames[10] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                                "Label7", "Label8", "Label9", "Label10", "Label11"};
  for (int i = 0; i < 10; ++i) {
    ui::TLabel* l = AverageLabel(i);
    l->Name = labelNames[i];
    l->SetLeft(i % 2 == 0 ? 8 : 20);
    // The ten labels form five pairs, 60 apart, the second of a pair set 22 lower and indented.
    // For i = 5 the pair is 2, so the top is 16 + 120 + 22 = 158 and the left is 20.
    l->SetTop(16 + (i / 2) * 60 + (i % 2) * 22);
  }

  sgrMainDisplay.Name = "sgrMainDisplay";
  sgrMainDisplay.SetAlign(ui::alClient);
  sgrMainDisplay.SetColCount(24);
  sgrMainDisplay.SetRowCount(10);
  sgrMainDisplay.SetFixedRows(2);
  sgrMainDisplay.SetFixedCols(1);
  sgrMainDisplay.SetDefaultRowHeight(20);

  OnShow = [this](ui::TObject* s) { FormShow(s); };
  // The numbers 1 to 4 are both the argument of ShowQuantityCheck and the value kept in
  // CheckListView, so print and CSV depend on them too.
  btResultCon.OnClick = [this](ui::TObject* s) { QuantityClick(s, 1); };
  Button2.OnClick = [this](ui::TObject* s) { QuantityClick(s, 2); };
  Button3.OnClick = [this](ui::TObject* s) { QuantityClick(s, 3); };
  Button4.OnClick = [this](ui::TObject* s) { QuantityClick(s, 4); };
  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  Button5.OnClick = [this](ui::TObject* s) { Button5Click(s); };
  CheckBox1.OnClick = [this](ui::TObject* s) { CheckBox1Click(s); };
  Button6.OnClick = [this](ui::TObject* s) { Button6Click(s); };
  Button7.OnClick = [this](ui::TObject* s) { Button7Click(s); };
}

TvornResultCheck::~TvornResultCheck() = default;

// Maps 0 to 9 to Label2 to Label11, without a range check. ShowAverages uses the same index for
// averages_.Texts, so reordering this table would put the averages on other labels.
ui::TLabel* TvornResultCheck::AverageLabel(int i) {
  ui::TLabel* labels[10] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
  return labels[i];
}

void TvornResultCheck::FormShow(ui::TObject*) {
  // The caption is more than a title: Button7Click passes it to the CSV writers.
  SetCaption(Bukken.Build.str());
  SetWindowState(ui::wsMaximized);
  Label1.SetCaption("");
  Panel3.SetWidth(0);
  CheckBox1.SetHeight(0);
}

// Opens the panel to a sixth of the window width, for example 200 of 1200, or closes it and blanks
// its labels. Call it before ShowGrid: the column widths are computed from the grid's width, which
// Realign settles after the panel has changed.
void TvornResultCheck::ShowAverages(bool shown) {
  Panel3.SetWidth(shown ? Width() / 6 : 0);
  Realign();
  for (int i = 0; i < 10; ++i) AverageLabel(i)->SetCaption(shown ? averages_.Texts[i] : std::string());
}

void TvornResultCheck::ShowGrid() {
  ShowTextGrid(sgrMainDisplay, grid_);
  // Row 2 and column 1 are the first ones past the fixed header rows and column, so a new view
  // starts at its top left whatever the scroll position of the one before.
  sgrMainDisplay.SetTopRow(2);
  sgrMainDisplay.SetLeftCol(1);
}

void TvornResultCheck::QuantityClick(ui::TObject*, std::int32_t view) {
  // The rebar view is refused before anything changes, so the shown view,
  // its note and what print and CSV act on stay together.
  TTextGrid built;
  if (!ShowQuantityCheck(view, built)) {
    ui::ShowMessage(kCheckListRebarInMetres);
    return;
  }
  CheckBox1.SetHeight(0);
  Label1.SetCaption("");
  CheckListView = view;
  grid_ = std::move(built);
  ShowAverages(false);
  ShowGrid();
}

void TvornResultCheck::Button1Click(ui::TObject*) {
  CheckBox1.SetHeight(0);
  Label1.SetCaption(kCountNote);
  CheckListView = 5;
  // Unlike the quantity views, this builder has no refusal to report, so it writes straight into
  // grid_.
  ShowMemberCounts(grid_);
  ShowAverages(false);
  ShowGrid();
}

// Shared by Button5 and the check box. Each call reads the tick again and rebuilds both grid and
// averages, as the note and the lengths depend on it. Hiding the box for another view does not
// clear the tick, so coming back with Button5 keeps the chosen way of measuring.
void TvornResultCheck::ShowMemberAreaView() {
  CheckListInnerLengths = CheckBox1.Checked() ? 1 : 0;
  Label1.SetCaption(CheckListInnerLengths ? kInnerNote : kGridNote);
  CheckListView = 6;
  ShowMemberAreas(CheckListInnerLengths != 0, grid_, averages_);
  ShowAverages(true);
  ShowGrid();
}

void TvornResultCheck::Button5Click(ui::TObject*) {
  ShowMemberAreaView();
  CheckBox1.SetHeight(kCheckBoxHeight);
}

void TvornResultCheck::CheckBox1Click(ui::TObject*) { ShowMemberAreaView(); }

void TvornResultCheck::Button6Click(ui::TObject*) {
  if (ui::MessageDlg("現在表示中のチェックリストを印刷しますか？\r\r", ui::mtConfirmation, ui::mbYesCancel) != ui::mrYes)
    return;
  const std::int32_t view = CheckListView;
  // A number outside 1 to 6 ends here, before a print job is begun, so the final else below can
  // only mean view 6.
  if (view < 1 || view > 6) return;
  // One landscape job on the result printer, which offers no print dialog;
  // a failure drops the half-drawn document.
  TReportPrinter& printer = ResultReportPrinter();
  printer.SeekDefault();
  printer.BeginDoc(ReportJobTitle("チェックリスト"));
  try {
    TReportDevice& device = printer.Device();
    if (view <= 4)
      PrintQuantityCheck(device, grid_);
    else if (view == 5)
      PrintMemberCounts(device, grid_);
    else
      PrintMemberAreas(device, grid_, averages_);
  } catch (...) {
    printer.Abort();
    // The exception goes on to the caller after the abort, and EndDoc is reached only when the
    // whole list was drawn.
    throw;
  }
  printer.EndDoc();
}

void TvornResultCheck::Button7Click(ui::TObject*) {
  if (ui::MessageDlg("現在表示中のチェックリストのＣＳＶファイルを作成しますか？\r\r", ui::mtConfirmation,
                     ui::mbYesCancel) != ui::mrYes)
    return;
  const std::int32_t view = CheckListView;
  if (view < 1 || view > 6) return;
  std::string name, message;
  // On failure the reason comes back in message and no file is written; on success name holds the
  // target for the writers below.
  if (!ProjectCsvName(CheckListCsvEnding(view), name, message)) {
    ui::MessageDlg(message, ui::mtError, ui::mbOK);
    return;
  }
  try {
    if (view <= 4)
      CsvQuantityCheck(name, Caption(), grid_, view);
    else if (view == 5)
      CsvMemberCounts(name, Caption(), grid_);
    else
      CsvMemberAreas(name, Caption(), grid_);
  } catch (const platform::fs::RecordFileError& e) {
    // Only a record file error is told here; another exception leaves the handler. Either way the
    // success message is skipped.
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    return;
  }
  ui::ShowMessage("ＣＳＶファイルを作成しました");
}

void OpenResultCheck(ui::TForm* owner) {
  Lvl_TotalAll();
  TvornResultCheck form(owner);
  form.ShowModal();
}

}  // namespace vorn
