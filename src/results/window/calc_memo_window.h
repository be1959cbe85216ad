#pragma once
// TCalcMemo (form CalcMemo): the window through which the estimator sees,
// prints and exports the results of the last calculation. CalcMemoMode says
// how it opens: 1 the result memo (level-1 lines and level-2 grid of one kind
// and floor), 100 the print panel of pattern 1, 2 that of pattern 2.
//
// The loading and the grid contents are plain code (results/memo_loading.h,
// results/memo_grids.h); the report options the pages read are filled from
// the controls by ReportOptionsFromControls before a run.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"
#include "results/pages/report_options.h"
#include "results/print_run.h"

namespace vorn {

// 1 result memo, 100 print panel of pattern 1, 2 print panel of pattern 2.
extern std::int32_t CalcMemoMode;

class TCalcMemo;
// The window while it is open; null otherwise.
extern TCalcMemo* CalcMemo;

class TCalcMemo : public platform::ui::TForm {
 public:
  // `progDir` is the program folder (IsScrup.vrn).
  explicit TCalcMemo(platform::ui::TForm* owner, std::string progDir);
  ~TCalcMemo() override;

  // Memo mode.
  platform::ui::TPanel Panel1;
  platform::ui::TComboBox cbMemoSEC;
  platform::ui::TComboBox cbMemoFl;
  platform::ui::TButton btMemoDisp;
  platform::ui::TEdit edMemo3;
  platform::ui::TStringGrid sgrLevel2;
  platform::ui::TSplitter Splitter1;  // drags the height of the level-2 grid
  platform::ui::TStringGrid sgrMemo;
  // Print panel.
  platform::ui::TPanel pnMemo;
  platform::ui::TGroupBox GroupBox2;  // 印刷レベル
  platform::ui::TCheckBox cbLevel1, cbLevel2, cbLevel3, cbLevel3Bui, cbLevel4, cbLevel4ByFloor;
  platform::ui::TButton btCSVLevel1, btCSVLevel2, btCsvLevel3Kai, btCsvLevel3, btCsvBuiLevel4, btCsvKaiLevel4;
  platform::ui::TPanel Panel2;
  platform::ui::TPanel Panel3;
  platform::ui::TCheckListBox CheckListBox1;
  platform::ui::TPanel Panel4;
  platform::ui::TPanel Panel5;
  platform::ui::TButton Button2, Button3;
  platform::ui::TCheckListBox CheckListBox2;
  platform::ui::TCheckBox cbTonDisplay, cbNoEarth, IsScrup;
  platform::ui::TButton btCheckList;
  platform::ui::TCheckBox cbSlitLength, cbTateguLength, cbHonsushukei;
  platform::ui::TButton btCsvSlitLength, btCsvTateguLength, btCsvHonsuShukei;
  platform::ui::TGroupBox GroupBox1;  // 印刷範囲
  platform::ui::TCheckBox rgAll, rgPart;  // two radio buttons kept exclusive by code
  platform::ui::TComboBox cbSectionMemo, cbCalcFlMemo1, cbCalcFlMemo2;
  platform::ui::TLabel lbFrom, lbTo;
  platform::ui::TRadioGroup rgCalcCondition;
  platform::ui::TRadioGroup rgPage;
  platform::ui::TLabel lbPage;
  platform::ui::TEdit edPage;
  platform::ui::TCheckBox cbDateDisplay;
  platform::ui::TButton btnStartPrt;
  platform::ui::TStringGrid sgrSlitLength;  // the lists' scratch table, never shown
  // Both patterns and the conditions sheet are laid out on landscape sheets.
  platform::ui::TPrintDialog printDlg_A4{platform::ui::TPrintOrientationOffer::LandscapeOnly};

  void FormShow(platform::ui::TObject* Sender);
  void FormResize(platform::ui::TObject* Sender);
  void FormKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void btMemoDispClick(platform::ui::TObject* Sender);
  void rgAllClick(platform::ui::TObject* Sender);
  void rgPartClick(platform::ui::TObject* Sender);
  void RangeChange(platform::ui::TObject* Sender);  // cbSectionMemo, cbCalcFlMemo1, cbCalcFlMemo2
  void rgPageClick(platform::ui::TObject* Sender);
  void btCheckListClick(platform::ui::TObject* Sender);
  void Panel5Click(platform::ui::TObject* Sender);
  void Panel3Click(platform::ui::TObject* Sender);
  void Button2Click(platform::ui::TObject* Sender);
  void Button3Click(platform::ui::TObject* Sender);
  void btPrtDlgClick(platform::ui::TObject* Sender);
  // Print run and CSV buttons (calc_memo_print.cpp, calc_memo_csv.cpp).
  void btnStartPrtClick(platform::ui::TObject* Sender);
  void btCsvLevel3Click(platform::ui::TObject* Sender);  // btCsvLevel3, btCsvLevel3Kai, btCsvBuiLevel4, btCsvKaiLevel4
  void btCSVLevel1Click(platform::ui::TObject* Sender);
  void btCSVLevel2Click(platform::ui::TObject* Sender);
  void btCsvSlitLengthClick(platform::ui::TObject* Sender);
  void btCsvTateguLengthClick(platform::ui::TObject* Sender);
  void btCsvHonsuShukeiClick(platform::ui::TObject* Sender);

  // The memo display step: loads the kind and floor on show and fills the grids.
  void MemoDisplay();
  void ShowMemoLevel1();
  void ShowMemoLevel2();
  void ClearMemoGrid();
  void ClearLevel2Grid();
  // The options the pages and writers read, from the controls.
  TReportOptions ReportOptionsFromControls() const;
  // The range controls and the print check boxes as a run.
  TRunRangeChoice RangeFromControls() const;
  TPrintRun PrintRunFromControls() const;

 private:
  void PrintPanelLayout();
  // The start page typed: a whole number from 1 to the largest page number;
  // otherwise refused (RefuseStartPage) and false.
  bool StartPageFromBox(std::int32_t& page);
  // Why a start page typed is refused: empty for a whole number from 1 to
  // the largest page number, which `page` then holds.
  static std::string StartPageRefusal(const std::string& text, std::int32_t& page);
  // Whether 印刷実行 takes the start page box as it shows (empty: no numbers).
  static bool TakesStartPage(const std::string& text);
  // The range a start page may take, as the refusal names it.
  static std::string StartPageRange(std::int32_t largest);
  // Tells why the start page is refused; the box takes the focus.
  void RefuseStartPage(const std::string& message);
  void FillFloorList(platform::ui::TComboBox& list);
  void PutMiscNames();
  // The checks and loads before an export; false (after its message) when
  // no finished run is stored. `levelTotals`: the four level-3/4 buttons.
  bool CsvPrepare(bool levelTotals);
  // Caption "作成中", the writers, caption "ＣＳＶ", then the message; an error
  // of a writer is shown naming its file and the caption still returns.
  void CsvRun(platform::ui::TButton& button, const std::function<std::string()>& write);
  std::string progDir_;
  bool shown_ = false;
};

}  // namespace vorn
