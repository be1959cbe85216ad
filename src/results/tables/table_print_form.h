#pragma once
// The table print dialog (積算基準印刷メニュー): the levels to print, the
// order, the run date in the header, and a grid of floors by member kinds in
// which the estimator marks what to print. "印刷実行" prints one job per
// ticked level (table_print_run.h); a second click during the run cancels
// it. The grid shows the selection model; the run's progress marks appear
// in it while the pages print.

#include <functional>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"
#include "results/tables/result_tables.h"
#include "results/tables/selection_grid.h"

namespace vorn {

// What the dialog takes of the main window when it is created.
struct TPrintFormFolders {
  std::string ProgFolder;
  std::string WorkFolder;  // the folder of the result tables
  std::string ProjectName;
};

// Draws one grid cell holding text: filled with the canvas's brush, 2 pixels
// lower, red when it is a progress mark ("印刷中"), the font fitted to the
// cell; a text with a carriage return centred across on two lines, any other
// centred both ways on one.
void DrawPrintGridCell(platform::gfx::TCanvas& canvas, const platform::gfx::TRect& rect, const std::string& text);

class TPrint_Form : public platform::ui::TForm {
 public:
  TPrint_Form(platform::ui::TForm* owner, const TPrintFormFolders& folders);

  platform::ui::TPanel pn_Prt_02;
  platform::ui::TGroupBox rg_Prt_11;  // 出力レベル
  platform::ui::TCheckBox chb_Prt_11, chb_Prt_12, chb_Prt_13, chb_Prt_14;
  platform::ui::TRadioGroup rg_Prt_12;  // 出力順序
  platform::ui::TGroupBox rg_Prt_22;
  platform::ui::TButton bt_Prt_31;  // 印刷解除
  platform::ui::TButton bt_Prt_32;  // 印刷設定
  platform::ui::TButton bt_Prt_00;  // ﾌﾟﾘﾝﾀｰ設定
  platform::ui::TButton bt_Prt_34;  // 印刷実行
  platform::ui::TCheckBox cb_Prt_41;  // 実行日付印刷
  platform::ui::TStringGrid sgr_Prt_01;
  // Level 1 prints upright, levels 2 to 4 on landscape sheets.
  platform::ui::TPrintDialog PrinterSetupDialog1{platform::ui::TPrintOrientationOffer::EachReportItsOwn};

  TPrtTables Tables;         // tbl_Name, tbl_Lvl1, tbl_Lvl2
  TPrtSelectionGrid Grid;    // what sgr_Prt_01 shows
  std::string PrtProgFolder;
  std::string PrtWorkFolder;
  int PrintingFlag = 0;      // 1 while a run prints
  int PageOffset = 200;      // page margin in device units
  // Runs after every page printed: the application's messages, through
  // which a second click reaches the run.
  std::function<void()> ProcessMessages;

  void FormCreate();
  void FormShow(platform::ui::TObject* Sender);
  void FormResize(platform::ui::TObject* Sender);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void sgr_Prt_01MouseDown(platform::ui::TObject* Sender, platform::ui::TMouseButton Button,
                           platform::ui::TShiftState Shift, int X, int Y);
  void sgr_Prt_01MouseMove(platform::ui::TObject* Sender, platform::ui::TShiftState Shift, int X, int Y);
  void sgr_Prt_01DblClick(platform::ui::TObject* Sender);
  void chb_Prt_11Click(platform::ui::TObject* Sender);
  void sgr_Prt_01DrawCell(platform::ui::TObject* Sender, int ACol, int ARow, platform::ui::TRect Rect,
                          unsigned State);
  void bt_Prt_31Click(platform::ui::TObject* Sender);
  void bt_Prt_32Click(platform::ui::TObject* Sender);
  void bt_Prt_00Click(platform::ui::TObject* Sender);
  void bt_Prt_34Click(platform::ui::TObject* Sender);
  void Lvl1_Print();
  void Lvl2_Print();
  void Lvl3_Print();
  void Lvl4_Print();
  // Rebuilds the grid from Name.DB and turns every marked cell into "印刷".
  void Grid_Disp_Clear();

 private:
  // Shows the model in sgr_Prt_01.
  void ShowGrid();
  void MarkSelection(const std::string& text);
  // The run stops after the page in hand and its job is aborted.
  void StopRun();
  void RunJob(void (*job)(struct TTblPrintRun&));
  std::string projectName_;
  bool closeAfterRun_ = false;
};

}  // namespace vorn
