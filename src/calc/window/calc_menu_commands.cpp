// The commands of the estimating-rules window: the calculation, the result,
// print and tool windows, the explanation strip, the blinding-formwork
// popup, the customize panel and the window's keys.

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/option_check.h"
#include "calc/core/option_controls.h"
#include "calc/core/option_files.h"
#include "calc/window/calc_menu_window.h"
#include "calc/window/calc_menu_windows.h"
#include "calc/window/calc_run_dialog.h"
#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace pfs = platform::fs;

namespace {

// The table print reads only result tables that came with the project; the
// calculation makes none, so it is no use asking for it.
constexpr const char kNoTableResultsMessage[] =
    "この物件には結果テーブル（Name.DB、ﾚﾍﾞﾙ1.DB、ﾚﾍﾞﾙ2.DB）がありません。\r\r"
    "結果テーブルは積算基準・計算処理では作成されません。\r\r"
    "積算基準印刷メニューは、結果テーブルを持つ物件だけを印刷できます。";

// Shows the exception's text and returns normally, so the handler that caught it carries on after
// the message.
void ShowError(const std::exception& e) { ui::MessageDlg(e.what(), ui::mtError, ui::mbOK); }

// The work folder holds a file whose name matches the pattern.
bool HasFile(const std::string& folder, const char* pattern) { return !pfs::ListFiles(folder, pattern).empty(); }

}  // namespace

// Ties the controls to the handlers below. The lambdas hold `this`, so they may run only while the
// window exists. The three BitBtn buttons share one handler and differ only in the explanation
// they pass.
void TCalcMenu::WireCommands() {
  btStart.OnClick = [this](ui::TObject* s) { btStartClick(s); };
  Button1.OnClick = [this](ui::TObject* s) { Button1Click(s); };
  Button6.OnClick = [this](ui::TObject* s) { Button6Click(s); };
  Button4.OnClick = [this](ui::TObject* s) { Button4Click(s); };
  Button2.OnClick = [this](ui::TObject* s) { Button2Click(s); };
  Button3.OnClick = [this](ui::TObject* s) { Button3Click(s); };
  btnYobori.OnClick = [this](ui::TObject* s) { btnYoboriClick(s); };
  // The two panels look pressed while the mouse button is down on them.
  for (ui::TPanel* p : {&Panel16, &Panel21}) {
    // The pointer p is captured by value, because the loop variable is gone by the time the mouse
    // event comes. Only the press asks whether the panel is enabled; the release raises it in
    // either case, so a panel disabled in between does not stay lowered.
    p->OnMouseDown = [p](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
      if (p->Enabled()) p->SetBevelOuter(ui::TPanel::bvLowered);
    };
    p->OnMouseUp = [p](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
      p->SetBevelOuter(ui::TPanel::bvRaised);
    };
  }
  Panel16.OnClick = [this](ui::TObject* s) { Panel16Click(s); };
  Panel21.OnClick = [this](ui::TObject* s) { Panel21Click(s); };
  BitBtn1.OnClick = [this](ui::TObject*) { BitBtnClick(TExplanation::Conditions); };
  BitBtn2.OnClick = [this](ui::TObject*) { BitBtnClick(TExplanation::Range); };
  BitBtn3.OnClick = [this](ui::TObject*) { BitBtnClick(TExplanation::Print); };
  Button7.OnClick = [this](ui::TObject* s) { Button7Click(s); };
  Button10.OnClick = [this](ui::TObject* s) { Button10Click(s); };
  Panel18.OnClick = [this](ui::TObject* s) { Panel18Click(s); };
  lbSuteKata.OnClick = [this](ui::TObject* s) { SuteKataClick(s); };
  Button11.OnClick = [this](ui::TObject* s) { Button11Click(s); };
  btCustomize.OnClick = [this](ui::TObject* s) { btCustomizeClick(s); };
  btCustomizeEnd.OnClick = [this](ui::TObject* s) { btCustomizeEndClick(s); };
}

// The controls are read into Options before the run and written back after it, so the window shows
// whatever the run left there. The dialog is not passed on, but as a local object it lives until
// the handler ends and so through the whole calculation.
void TCalcMenu::btStartClick(ui::TObject*) {
  ReadOptions();
  TWindowCalcDialog dialog;
  RunCalculation(Options, Check, CustomizeOpen());
  ShowOptions();
}

void TCalcMenu::Button1Click(ui::TObject*) {
  const CalcMenuOpener& open = CalcMenuWindows().ResultMemo;
  // An opener that is not set makes the button do nothing; the other window commands test theirs
  // in the same way.
  if (!open) return;
  // Without a kind or a floor chosen (the options were not restored) there
  // is nothing to show.
  if (cbSection.ItemIndex() < 0 || cbCalcFl.ItemIndex() < 0) {
    ui::MessageDlg(cbSection.ItemIndex() < 0 ? kNoSectionMessage : kNoFloorMessage, ui::mtInformation, ui::mbOK);
    return;
  }
  // Opening can take time, so the busy caption is painted at once instead of waiting for the
  // handler to return.
  Button1.SetCaption("表示準備中");
  Button1.Repaint();
  // The kind list counts from 0 and CalcSection from 1. The floor list runs from the top down:
  // with FloorCount 10, item 0 is floor 10 and item 9 is floor 1.
  work_->CalcSection = cbSection.ItemIndex() + 1;
  work_->CalcFloor = FloorCount - cbCalcFl.ItemIndex();
  try {
    open(*this);
  } catch (...) {
    // Puts the normal caption back before passing the exception on; without this the button would
    // go on showing the busy text.
    Button1.SetCaption("計算結果");
    throw;
  }
  Button1.SetCaption("計算結果");
}

void TCalcMenu::Button6Click(ui::TObject*) {
  const CalcMenuOpener& open = CalcMenuWindows().PrintPattern1;
  if (!open) return;
  // The first choice gives 1; the others, and no choice at all, give 0. Set before the window
  // opens, so that it holds while the window is in use.
  IsGBSeperate = rgGirderShukei.ItemIndex() == 0 ? 1 : 0;
  open(*this);
}

void TCalcMenu::Button4Click(ui::TObject*) {
  const CalcMenuOpener& open = CalcMenuWindows().PrintPattern2;
  // The order matters: without an opener the option check is not run and the user is asked
  // nothing.
  if (!open || !rg_btn_Check()) return;
  IsGBSeperate = rgGirderShukei.ItemIndex() == 0 ? 1 : 0;
  open(*this);
}

void TCalcMenu::Button2Click(ui::TObject*) {
  const CalcMenuOpener& open = CalcMenuWindows().TablePrint;
  if (!open) return;
  // Files matching both patterns must be in the work folder. This is tested ahead of the option
  // check, so no questions are put to the user when there is nothing to print.
  if (!HasFile(work_->WorkDir, "Name*.*") || !HasFile(work_->WorkDir, "ﾚﾍﾞﾙ*.*")) {
    platform::shell::Beep();
    ui::MessageDlg(kNoTableResultsMessage, ui::mtWarning, ui::mbOK);
    return;
  }
  if (rg_btn_Check()) open(*this);
}

void TCalcMenu::Button3Click(ui::TObject*) {
  if (const CalcMenuOpener& open = CalcMenuWindows().LossRateTable) {
    // The table window is opened between reading and showing the options: entries not yet read
    // would otherwise be missing from Options, and changes made there would not appear in the
    // controls. If open throws, the controls are not refreshed.
    ReadOptions();
    open(*this);
    ShowOptions();
  }
}

void TCalcMenu::btnYoboriClick(ui::TObject*) {
  if (const CalcMenuOpener& open = CalcMenuWindows().YoboriPatterns) {
    // Same frame as for the loss-rate table: read, open, show.
    ReadOptions();
    open(*this);
    ShowOptions();
  }
}

void TCalcMenu::Panel16Click(ui::TObject*) {
  if (const CalcMenuOpener& open = CalcMenuWindows().CheckList) open(*this);
  // Raised here as well as on mouse release, so the panel does not depend on that event to stop
  // looking pressed.
  Panel16.SetBevelOuter(ui::TPanel::bvRaised);
}

void TCalcMenu::Panel21Click(ui::TObject*) {
  if (const CalcMenuOpener& open = CalcMenuWindows().ReferenceData) open(*this);
  Panel21.SetBevelOuter(ui::TPanel::bvRaised);
}

// Reads the controls, lets the free function of the same name judge the options, and shows them
// again, since the check may have altered them. The result tells the print commands whether to go
// on.
bool TCalcMenu::rg_btn_Check() {
  ReadOptions();
  bool go = false;
  try {
    // The member hides the free function, hence the vorn:: in front. The callback answers true
    // only for Yes; closing the box in another way counts as a refusal.
    go = vorn::rg_btn_Check(Options, [](const std::string& text) {
      return ui::MessageDlg(text, ui::mtWarning, ui::mbYesNo) == ui::mrYes;
    });
  } catch (const std::exception& e) {
    // After an error `go` is still false, so nothing is printed, but the options are shown all the
    // same.
    ShowError(e);
  }
  ShowOptions();
  return go;
}

// ---- the explanation strip and the two 説明 messages ----

void TCalcMenu::BitBtnClick(TExplanation which) {
  // The strip object keeps which explanation is open; ShowStrip only carries its state over to the
  // controls.
  strip_.Press(which);
  ShowStrip();
}

void TCalcMenu::ShowStrip() {
  BitBtn1.SetCaption(strip_.Caption(TExplanation::Conditions));
  BitBtn2.SetCaption(strip_.Caption(TExplanation::Range));
  BitBtn3.SetCaption(strip_.Caption(TExplanation::Print));
  // The text is replaced only while the strip is shown. When it closes, the old lines stay in the
  // memo and the height alone changes.
  if (strip_.Shown()) memoExplanation.Lines().Assign(ExplanationLines(strip_.Text()));
  memoExplanation.SetHeight(strip_.Height());
}

void TCalcMenu::Button7Click(ui::TObject*) { ui::MessageDlg(kContinuousJointMessage, ui::mtInformation, ui::mbOK); }

void TCalcMenu::Button10Click(ui::TObject*) {
  // Takes the texts as they stand in the edit fields, without reading them into Options first.
  ui::MessageDlg(SingleJointMessage(Edit8.Text(), Edit9.Text(), Edit11.Text()), ui::mtInformation, ui::mbOK);
}

// Sets fixed widths and alignments and then shows the condition box. Nothing here toggles, so a
// second click leaves the same layout.
void TCalcMenu::Panel18Click(ui::TObject*) {
  pnLeftColumn.SetWidth(256);
  pnOptionColumn.SetWidth(253);
  pnOptionColumn.SetAlign(ui::alRight);
  pnCommandColumn.SetAlign(ui::alRight);
  Panel18.SetColor(0x00FFFFFF);
  sbCondition.Show();
}

// ---- the blinding-formwork popup ----

void TCalcMenu::CollapseSuteKata() {
  // The left edge 206 and the bottom edge are shared with the opened state: 232 + 17 and 159 + 90
  // both give 249. A change to one set of bounds needs the matching change in SuteKataClick.
  pnSuteKata.SetBounds(206, 232, 42, 17);
  clbsuteKata.Hide();
  Button11.Hide();
  lbSuteKata.Show();
}

void TCalcMenu::SuteKataClick(ui::TObject*) {
  // Opened upwards into the room beside the specification choice, where it
  // covers no other option.
  pnSuteKata.SetBounds(206, 159, 160, 90);
  pnSuteKata.BringToFront();
  lbSuteKata.Hide();
  clbsuteKata.Show();
  Button11.Show();
  rgSuteconPanel.SetItemIndex(0);
}

void TCalcMenu::Button11Click(ui::TObject*) {
  // The two check states must be in Options before the state text is made from them, and
  // ShowOptions comes last so that the new text appears on the window.
  ReadOptions();
  Options.SuteKataStateText = SuteKataStateText(Options.clbsuteKataNoRPlate, Options.clbsuteKataNoSlab);
  CollapseSuteKata();
  ShowOptions();
}

// ---- the customize panel and the keys ----

namespace {

// Only 1 gives the 通芯 caption; other values give 内法.
std::string CustomizeCaption(std::int32_t customize) {
  return customize == 1 ? "連続梁の鉄筋用スパン=通芯" : "連続梁の鉄筋用スパン=内法";
}

}  // namespace

void TCalcMenu::btCustomizeClick(ui::TObject*) {
  // Switches between 0 and 1 in memory only; the value is written when the panel is closed with
  // btCustomizeEnd.
  work_->CalcCustomize = (work_->CalcCustomize + 1) % 2;
  lbCustomize.SetCaption(CustomizeCaption(work_->CalcCustomize));
}

void TCalcMenu::btCustomizeEndClick(ui::TObject*) {
  // The panel is closed by taking its width to 0, before the write. If the write fails, the error
  // is shown and the value chosen stays in force in work_.
  pnCustomize.SetWidth(0);
  try {
    WriteCalcCustomize(*work_);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void TCalcMenu::FormKeyDown(ui::TObject*, int& Key, ui::TShiftState Shift) {
  // Opens the customize panel on Shift+F6 and only while DataCheckMode is 0. Further modifier keys
  // held with Shift do not prevent it.
  if (Key != ui::VK_F6 || !(Shift & ui::ssShift) || DataCheckMode != 0) return;
  // The caption is brought up to date first, as CalcCustomize may have changed since the panel was
  // last open.
  lbCustomize.SetCaption(CustomizeCaption(work_->CalcCustomize));
  pnCustomize.SetWidth(233);
  pnCustomize.BringToFront();
}

}  // namespace vorn
