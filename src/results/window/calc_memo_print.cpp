// The print run of the result window: 印刷実行 (btnStartPrt).

#include <exception>

#include "app/input_checks.h"
#include "calc/core/calc_workspace.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/ui/message_box.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_printer.h"
#include "results/stored_run.h"
#include "results/window/calc_memo_window.h"

namespace vorn {

namespace ui = platform::ui;

namespace {
const char* const kNoRunMessage = "計算がまだ済んでいません。印刷を中止します。";
}

TRunRangeChoice TCalcMemo::RangeFromControls() const {
  TRunRangeChoice r;
  r.All = rgAll.Checked();
  r.KindIndex = cbSectionMemo.ItemIndex() < 0 ? 0 : cbSectionMemo.ItemIndex();
  r.FromIndex = cbCalcFlMemo1.ItemIndex();
  r.ToIndex = cbCalcFlMemo2.ItemIndex();
  return r;
}

TPrintRun TCalcMemo::PrintRunFromControls() const {
  TPrintRun run;
  run.Pattern = CalcMemoMode;
  run.Level4 = cbLevel4.Checked();
  run.Level4ByFloor = cbLevel4ByFloor.Checked();
  run.Level3 = cbLevel3.Checked();
  // Pattern 2 hides 部位別集計 and prints no level-3 page per kind.
  run.Level3Bui = CalcMemoMode == 100 && cbLevel3Bui.Checked();
  run.Level2 = cbLevel2.Checked();
  run.Level1 = cbLevel1.Checked();
  run.SlitLength = cbSlitLength.Checked();
  run.TateguLength = cbTateguLength.Checked();
  run.Honsu = cbHonsushukei.Checked();
  run.Range = RangeFromControls();
  run.PageNumbers = rgPage.ItemIndex() == 0 && !edPage.Text().empty();
  run.ConditionsSheet = rgCalcCondition.ItemIndex() == 0;
  for (int i = 0; i < 3; ++i) run.MiscNames[i] = cbSectionMemo.Items[9 + i];
  return run;
}

std::string TCalcMemo::StartPageRefusal(const std::string& text, std::int32_t& page) {
  long double typed = 0;
  if (!TryTextToInt(text, page))
    // A whole number past the largest page number is out of range, not unreadable.
    return TryTextToFloat(text, typed) && typed > kLastPageNumber ? StartPageRange(kLastPageNumber)
                                                                   : std::string(kReenterMessage);
  if (page < 1) return StartPageRange(kLastPageNumber);
  return std::string();
}

bool TCalcMemo::TakesStartPage(const std::string& text) {
  std::int32_t page = 0;
  return text.empty() || StartPageRefusal(text, page).empty();
}

bool TCalcMemo::StartPageFromBox(std::int32_t& page) {
  const std::string refusal = StartPageRefusal(edPage.Text(), page);
  if (refusal.empty()) return true;
  RefuseStartPage(refusal);
  return false;
}

std::string TCalcMemo::StartPageRange(std::int32_t largest) { return RangeMessage("1", std::to_string(largest)); }

void TCalcMemo::RefuseStartPage(const std::string& message) {
  ui::ShowMessage(message);
  edPage.SetFocus();
}

void TCalcMemo::btnStartPrtClick(ui::TObject*) {
  TPrintRun run = PrintRunFromControls();
  // The start page is checked before anything is asked or written.
  if (run.PageNumbers && !StartPageFromBox(run.StartPage)) return;
  if (!printDlg_A4.Execute()) return;
  TCalcWorkspace& ws = CalcWork();
  try {
    const std::uint8_t scrup = IsScrup.Checked() ? 1 : 0;
    platform::fs::WriteBlockFile(platform::fs::JoinPath(progDir_, "IsScrup.vrn"), scrup);
    ws.IsTonOutput = cbTonDisplay.Checked() ? 1 : 0;
    LoadRunFlags();
    if (ReadStoredConditions() != TStoredRunState::Ready) {
      ui::ShowMessage(kNoRunMessage);
      return;
    }
    TakeStoredConditions();
    LoadBukkenMain();
    ReportOptions = ReportOptionsFromControls();
    btnStartPrt.SetCaption("印刷中");
    btnStartPrt.Repaint();  // the run keeps the event loop waiting
    // Nor does the run's last sheet carry a number past the largest; this is
    // known once the run is counted, before anything is printed.
    std::int32_t largest = kLastPageNumber;
    if (run.PageNumbers && !StartPageFits(run, largest)) {
      btnStartPrt.SetCaption("印刷実行");
      RefuseStartPage(StartPageRange(largest));
      return;
    }
    // The conditions sheet and the report are one command: the user hears
    // once where they went, of nothing printed only when neither had a page,
    // and of a failure with the pages it left unprinted.
    if (!platform::gfx::RunPrintCommand([&] { PrintRunJobs(ResultReportPrinter(), run); })) {
      btnStartPrt.SetCaption("印刷実行");
      return;
    }
  } catch (const std::exception& e) {
    // The open document was aborted: nothing half printed goes out.
    btnStartPrt.SetCaption("印刷実行");
    ui::MessageDlg(std::string("印刷を中止しました。\r\n") + e.what(), ui::mtError, ui::mbOK);
    return;
  }
  btnStartPrt.SetCaption("印刷実行");
  if (MemoPageNumberOn) edPage.SetText(std::to_string(NextMemoPageNumber()));
}

}  // namespace vorn
