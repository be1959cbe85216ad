/*
 * Runs the table print dialog, from marking cells to printing the ticked levels. The marks live in
 * the model Grid, and ShowGrid copies them to the visible sgr_Prt_01, so handlers change the model
 * first and show it afterwards. The print button runs the levels one after another inside its own
 * click handler. Messages are processed after each page, so other handlers can run in the middle
 * of that click; they stop the run by setting PrintingFlag to 0, which the job polls.
 */
#include "results/tables/table_print_form.h"

#include <exception>

#include "app/fit_font_size.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "results/pages/report_printer.h"
#include "results/tables/selection_grid_marks.h"
#include "results/tables/table_print_run.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The fixed header row counts among these eleven; FormResize divides the height by them.
constexpr int kVisibleRows = 11;  // the rows that fill the grid's height
constexpr int kDesignRows = 11;   // the grid's rows before Name.DB gives the floors
const char* const kStartCaption = "印刷開始";
const char* const kCancelCaption = "印刷中止";

}  // namespace

void DrawPrintGridCell(gfx::TCanvas& canvas, const gfx::TRect& rect, const std::string& text) {
  canvas.FillRect(rect);
  const gfx::TRect r = gfx::Rect(rect.Left, rect.Top + 2, rect.Right, rect.Bottom);
  if (text.find("印刷中") != std::string::npos) canvas.Font.Color = gfx::clRed;
  // The font has to be fitted before the text is drawn, because DrawText uses the font the canvas
  // holds at that moment.
  FitFontSize(canvas, r.Left, r.Top, r.Right, r.Bottom, text);
  // DT_VCENTER works only together with DT_SINGLELINE, and a single line would not break at the
  // carriage return, so a two-line text is centred across only.
  if (text.find('\r') != std::string::npos) canvas.DrawText(text, r, gfx::DT_CENTER);
  else canvas.DrawText(text, r, gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
}

// Members are built in the order the class declares them, which puts each parent control before
// the children that take its address; a new control must be declared after its parent.
TPrint_Form::TPrint_Form(ui::TForm* owner, const TPrintFormFolders& folders)
    : ui::TForm("Print_Form", owner),
      pn_Prt_02(this),
      rg_Prt_11(&pn_Prt_02, "出力レベル "),
      chb_Prt_11(&rg_Prt_11, "計算式詳細                   （レベル１）"),
      chb_Prt_12(&rg_Prt_11, "部位別階別集計             （レベル２）"),
      chb_Prt_13(&rg_Prt_11, "部位別集計／階別集計    （レベル３）"),
      chb_Prt_14(&rg_Prt_11, "部位別総集計表             （レベル４）"),
      rg_Prt_12(&pn_Prt_02, "出力順序"),
      rg_Prt_22(&pn_Prt_02, ""),
      bt_Prt_31(&rg_Prt_22, "印刷解除"),
      bt_Prt_32(&rg_Prt_22, "印刷設定"),
      bt_Prt_00(&rg_Prt_22, "ﾌﾟﾘﾝﾀｰ設定"),
      bt_Prt_34(&rg_Prt_22, "印刷実行"),
      cb_Prt_41(&pn_Prt_02, "実行日付印刷"),
      sgr_Prt_01(this),
      ProcessMessages([] { ui::Application().ProcessMessages(); }),
      projectName_(folders.ProjectName) {
  Position = ui::poScreenCenter;
  SetBorderIcons(ui::biSystemMenu);
  SetFontName("ＭＳ Ｐゴシック");
  SetFontSize(9);
  SetClientSize(720, 489);

  pn_Prt_02.SetAlign(ui::alTop);
  pn_Prt_02.SetHeight(89);
  sgr_Prt_01.SetAlign(ui::alClient);
  rg_Prt_11.SetBounds(6, 2, 250, 84);
  chb_Prt_11.SetBounds(10, 14, 234, 16);
  chb_Prt_12.SetBounds(10, 31, 234, 16);
  chb_Prt_13.SetBounds(10, 48, 234, 16);
  chb_Prt_14.SetBounds(10, 65, 234, 16);
  rg_Prt_12.SetBounds(262, 2, 90, 84);
  // The positions of these items are the order values: 階別 is 0 (kTblOrderByFloor) and 部材別 is 1
  // (kTblOrderByKind). RunJob passes ItemIndex on as the order, so the items must not change
  // places.
  rg_Prt_12.Items.Add("階別");
  rg_Prt_12.Items.Add("部材別");
  rg_Prt_22.SetBounds(358, 2, 190, 84);
  bt_Prt_31.SetBounds(8, 16, 84, 28);
  bt_Prt_32.SetBounds(8, 50, 84, 28);
  bt_Prt_00.SetBounds(98, 16, 84, 28);
  bt_Prt_34.SetBounds(98, 50, 84, 28);
  cb_Prt_41.SetBounds(560, 36, 120, 18);

  const std::pair<ui::TControl*, const char*> names[] = {
      {&pn_Prt_02, "pn_Prt_02"}, {&rg_Prt_11, "rg_Prt_11"}, {&chb_Prt_11, "chb_Prt_11"},
      {&chb_Prt_12, "chb_Prt_12"}, {&chb_Prt_13, "chb_Prt_13"}, {&chb_Prt_14, "chb_Prt_14"},
      {&rg_Prt_12, "rg_Prt_12"}, {&rg_Prt_22, "rg_Prt_22"}, {&bt_Prt_31, "bt_Prt_31"},
      {&bt_Prt_32, "bt_Prt_32"}, {&bt_Prt_00, "bt_Prt_00"}, {&bt_Prt_34, "bt_Prt_34"},
      {&cb_Prt_41, "cb_Prt_41"}, {&sgr_Prt_01, "sgr_Prt_01"}};
  for (const auto& [control, name] : names) control->Name = name;

  sgr_Prt_01.SetColCount(kSelectionGridColumns);
  sgr_Prt_01.SetRowCount(kDesignRows);
  sgr_Prt_01.SetFixedCols(1);
  sgr_Prt_01.SetFixedRows(1);
  sgr_Prt_01.SetOptions(ui::kDefaultGridOptions);
  Grid.SetRowCount(kDesignRows);
  // Code that holds only the model can bring its changes to the screen through this hook, without
  // knowing the form.
  Grid.OnRepaint = [this] { ShowGrid(); };

  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnResize = [this](ui::TObject* s) { FormResize(s); };
  OnCloseQuery = [this](ui::TObject* s, bool& can) { FormCloseQuery(s, can); };
  sgr_Prt_01.OnResize = [this](ui::TObject* s) { FormResize(s); };
  sgr_Prt_01.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    sgr_Prt_01MouseDown(s, b, sh, x, y);
  };
  sgr_Prt_01.OnMouseMove = [this](ui::TObject* s, ui::TShiftState sh, int x, int y) {
    sgr_Prt_01MouseMove(s, sh, x, y);
  };
  sgr_Prt_01.OnDblClick = [this](ui::TObject* s) { sgr_Prt_01DblClick(s); };
  sgr_Prt_01.OnDrawCell = [this](ui::TObject* s, int c, int r, ui::TRect rc, unsigned st) {
    sgr_Prt_01DrawCell(s, c, r, rc, st);
  };
  chb_Prt_11.OnClick = [this](ui::TObject* s) { chb_Prt_11Click(s); };
  bt_Prt_31.OnClick = [this](ui::TObject* s) { bt_Prt_31Click(s); };
  bt_Prt_32.OnClick = [this](ui::TObject* s) { bt_Prt_32Click(s); };
  bt_Prt_00.OnClick = [this](ui::TObject* s) { bt_Prt_00Click(s); };
  bt_Prt_34.OnClick = [this](ui::TObject* s) { bt_Prt_34Click(s); };
  PrtProgFolder = folders.ProgFolder;
  PrtWorkFolder = folders.WorkFolder;
  FormCreate();
}

// Called at the end of the constructor, because it needs the project name and the two items of
// rg_Prt_12 to be there already.
void TPrint_Form::FormCreate() {
  SetCaption("積算基準印刷メニュー  （ " + projectName_ + " ）");
  rg_Prt_12.SetItemIndex(kTblOrderByFloor);
  cb_Prt_41.SetChecked(true);
  PageOffset = 200;
}

void TPrint_Form::FormShow(ui::TObject*) {
  // The tables have to be pointed at the work folder before Prt_BuildGrid reads from them.
  Prt_OpenTables(Tables, PrtWorkFolder);
  Prt_BuildGrid(Tables, Grid, false);
  ShowGrid();
  FormResize(this);
}

// Shares the grid's area evenly among the columns and the eleven visible rows, leaving a pixel for
// each line. A height of 400 gives (400 - 11) / 11 - 1 = 34, so eleven rows with their lines take
// 385. Further rows do not make the others smaller.
void TPrint_Form::FormResize(ui::TObject*) {
  const int cols = sgr_Prt_01.ColCount();
  sgr_Prt_01.SetDefaultColWidth((sgr_Prt_01.Width() - sgr_Prt_01.FixedCols() * cols) / cols - 1);
  sgr_Prt_01.SetDefaultRowHeight((sgr_Prt_01.Height() - sgr_Prt_01.FixedRows() * kVisibleRows) / kVisibleRows - 1);
}

// The copy goes one way, from the model to the control; a text written only into sgr_Prt_01 is
// lost at the next call.
void TPrint_Form::ShowGrid() {
  sgr_Prt_01.SetRowCount(Grid.RowCount());
  for (int r = 0; r < Grid.RowCount(); ++r)
    for (int c = 0; c < Grid.ColCount(); ++c) sgr_Prt_01.SetCells(c, r, Grid.Cell(c, r));
  sgr_Prt_01.Repaint();
}

// A click on a row header selects that whole row, one on a column header the whole column, and one
// on the corner all body cells. A click on a body cell changes nothing here.
void TPrint_Form::sgr_Prt_01MouseDown(ui::TObject*, ui::TMouseButton Button, ui::TShiftState, int X, int Y) {
  if (Button != ui::mbLeft) return;
  int c = 0, r = 0;
  sgr_Prt_01.MouseToCell(X, Y, c, r);
  const int lastRow = sgr_Prt_01.RowCount() - 1, lastCol = sgr_Prt_01.ColCount() - 1;
  // With the header row alone there is no body cell to select.
  if (lastRow < 1) return;
  if (c == 0 && r > 0) sgr_Prt_01.SetSelection({1, r, lastCol, r});
  else if (r == 0 && c > 0) sgr_Prt_01.SetSelection({c, 1, c, lastRow});
  else if (c == 0 && r == 0) sgr_Prt_01.SetSelection({1, 1, lastCol, lastRow});
}

// Dragging along the headers with the left button moves one edge of the selection. With rows 3 to
// 5 selected, the mouse on header 4 gives 3 to 4, and on header 2 it gives 2 to 5. Outside the
// headers, and on the corner, the selection is left alone.
void TPrint_Form::sgr_Prt_01MouseMove(ui::TObject*, ui::TShiftState Shift, int X, int Y) {
  if (!(Shift & ui::ssLeft)) return;
  int c = 0, r = 0;
  sgr_Prt_01.MouseToCell(X, Y, c, r);
  ui::TGridRect s = sgr_Prt_01.Selection();
  if (c == 0 && r > 0) {
    s.Left = 1;
    s.Right = sgr_Prt_01.ColCount() - 1;
    if (r > s.Top) s.Bottom = r;
    else s.Top = r;
  } else if (r == 0 && c > 0) {
    s.Top = 1;
    s.Bottom = sgr_Prt_01.RowCount() - 1;
    if (c > s.Left) s.Right = c;
    else s.Left = c;
  } else {
    return;
  }
  // In a grid of only the header row a column drag gives a Bottom of 0, which would select no body
  // row.
  if (s.Bottom >= 1) sgr_Prt_01.SetSelection(s);
}

void TPrint_Form::sgr_Prt_01DblClick(ui::TObject*) {
  Prt_ToggleCell(Grid, sgr_Prt_01.Col(), sgr_Prt_01.Row(), chb_Prt_11.Checked());
  ShowGrid();
}

void TPrint_Form::chb_Prt_11Click(ui::TObject*) {
  // Unticking leaves the marks as they are; only ticking level 1 links the groups.
  if (!chb_Prt_11.Checked()) return;
  Prt_LinkLevel1Groups(Grid);
  ShowGrid();
}

void TPrint_Form::sgr_Prt_01DrawCell(ui::TObject*, int ACol, int ARow, ui::TRect Rect, unsigned) {
  const std::string text = sgr_Prt_01.Cells(ACol, ARow);
  // An empty cell is neither filled nor drawn here.
  if (text.empty()) return;
  DrawPrintGridCell(sgr_Prt_01.Canvas(), Rect, text);
}

// Both mark buttons come through here: an empty text clears the selected cells, kMarkPrint marks
// them.
void TPrint_Form::MarkSelection(const std::string& text) {
  const ui::TGridRect s = sgr_Prt_01.Selection();
  Prt_MarkCells(Grid, s.Left, s.Top, s.Right, s.Bottom, text);
  ShowGrid();
}

void TPrint_Form::bt_Prt_31Click(ui::TObject*) { MarkSelection(""); }

void TPrint_Form::bt_Prt_32Click(ui::TObject*) { MarkSelection(kMarkPrint); }

void TPrint_Form::bt_Prt_00Click(ui::TObject*) { PrinterSetupDialog1.Execute(); }

// Builds a fresh run for one level. The options and the order are copied when the job starts,
// while the tick boxes and PrintingFlag are asked through callbacks, so a change made during the
// run reaches the job.
void TPrint_Form::RunJob(void (*job)(TTblPrintRun&)) {
  TTblPageOptions options;
  options.PageOffset = PageOffset;
  options.PrintDate = cb_Prt_41.Checked();
  options.ProjectName = projectName_;
  TTblPrintRun run{ResultReportPrinter(), Tables, Grid, options, rg_Prt_12.ItemIndex(), {}, {}, {}};
  const ui::TCheckBox* boxes[] = {&chb_Prt_11, &chb_Prt_12, &chb_Prt_13, &chb_Prt_14};
  // Levels count from 1 and the array from 0. The lambda holds its own copy of the pointers.
  run.LevelTicked = [boxes](int level) { return boxes[level - 1]->Checked(); };
  run.Running = [this] { return PrintingFlag == 1; };
  run.ProcessMessages = [this] {
    if (ProcessMessages) ProcessMessages();
    // The window was closed meanwhile: a modal dialog closes once its loop
    // gets back control, after the run; the run stops as on a second click.
    if (ModalResult() != ui::mrNone) StopRun();
  };
  job(run);
}

// The vorn:: prefix picks the free function; without it the name would mean this member.
void TPrint_Form::Lvl1_Print() { RunJob(vorn::Lvl1_Print); }
void TPrint_Form::Lvl2_Print() { RunJob(vorn::Lvl2_Print); }
void TPrint_Form::Lvl3_Print() { RunJob(vorn::Lvl3_Print); }
void TPrint_Form::Lvl4_Print() { RunJob(vorn::Lvl4_Print); }

// The same button starts and cancels. A click during a run arrives through the message processing,
// nested in the first click, and only asks for the stop; the first click then finishes and puts
// the dialog back to idle.
void TPrint_Form::bt_Prt_34Click(ui::TObject*) {
  sgr_Prt_01.SetSelection({1, 1, 1, 1});
  if (PrintingFlag != 0) {
    StopRun();
    return;
  }
  // The shared report printer may still be busy with a document, and a second one must not begin
  // on it.
  if (ResultReportPrinter().Printing()) return;
  // The print dialog is a button of its own, which the user may pass by.
  ResultReportPrinter().SeekDefault();
  bt_Prt_34.SetCaption(kCancelCaption);
  // Must be set before the jobs start, since a job returns at once when the run is not running.
  PrintingFlag = 1;
  // One print command: one message names every file the PDF printer wrote
  // for the run, or why the run stopped (its job aborted and its tables
  // closed) and from which page on nothing was printed; the dialog goes back
  // to idle below.
  gfx::RunPrintCommand([&] {
    // Each box is read when its turn comes, so one ticked while an earlier level prints still
    // counts. After a cancel the remaining calls return without opening a document.
    if (chb_Prt_11.Checked()) Lvl1_Print();
    if (chb_Prt_12.Checked()) Lvl2_Print();
    if (chb_Prt_13.Checked()) Lvl3_Print();
    if (chb_Prt_14.Checked()) Lvl4_Print();
  });
  try {
    Grid_Disp_Clear();
  } catch (const std::exception& e) {
    // Name.DB unreadable now: the dialog still goes back to idle.
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
  }
  bt_Prt_34.SetCaption(kStartCaption);
  // Undoes the disabling in StopRun, so the next run can be started.
  bt_Prt_34.SetEnabled(true);
  // Has to be 0 before Close below, because FormCloseQuery refuses to close while it is not.
  PrintingFlag = 0;
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    Close();
  }
}

// The button is disabled because PrintingFlag is 0 from here on: another click would otherwise be
// taken as a new start while the cancelled run is still ending.
void TPrint_Form::StopRun() {
  bt_Prt_34.SetEnabled(false);
  PrintingFlag = 0;
}

void TPrint_Form::Grid_Disp_Clear() {
  Prt_BuildGrid(Tables, Grid, true);
  ShowGrid();
}

void TPrint_Form::FormCloseQuery(ui::TObject*, bool& CanClose) {
  if (PrintingFlag == 0) return;
  // Closing during a run cancels it; the dialog closes once the job is aborted.
  StopRun();
  // Remembers the wish to close; bt_Prt_34Click carries it out when the run has ended.
  closeAfterRun_ = true;
  CanClose = false;
}

}  // namespace vorn
