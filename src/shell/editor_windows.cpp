/*
 * Connects the main window and the estimating-rules window to the windows they open, by filling
 * tables of callable slots. InstallEditorWindows fills the slots once; a button later calls its
 * slot, which creates the form, shows it modally and destroys it on return. The openers read
 * folders and colours from SecondMenu when they are called, not when they are installed, so
 * SecondMenu must be set by the first click but not necessarily before installation.
 */
#include "shell/editor_windows.h"

#include "convert/converter_sets.h"
#include "project/head_data.h"
#include "project/initial_value_converters.h"
#include "project/mx_range.h"
#include "convert/tougou_form.h"
#include "shell/project_data.h"
#include "shell/second_menu.h"
#include "grid/window/grid_line_window.h"
#include "plan/editor/fsz_window.h"
#include "composite/window/complex_window.h"
#include "spec/window/shiyo_window.h"
#include "lists/window/list_menu.h"
#include "lists/pictures/member_pictures.h"
#include "lists/window/member_overview_opener.h"
#include "lists/print/member_overview_window.h"
#include "openings/window/easy_tategu_window.h"
#include "openings/window/opt_cal_window.h"
#include "openings/window/tategu_window.h"
#include "results/totals/result_out4_copy.h"
#include "calc/members/member_drivers.h"
#include "calc/window/calc_menu_window.h"
#include "calc/window/calc_menu_windows.h"
#include "results/combined/all_print_form.h"
#include "results/tables/table_print_form.h"
#include "results/window/available_window.h"
#include "results/window/calc_memo_window.h"
#include "results/window/check_list_window.h"
#include "results/window/loss_rate_window.h"

namespace vorn {

// The table is created on the first call and the same one is returned afterwards, so a slot can be
// filled before InstallEditorWindows runs.
EditorWindows& Editors() {
  static EditorWindows editors;
  return editors;
}

namespace {

// Fills a slot that nothing has filled yet, so an opener installed before the
// main window was created (a test's recording opener) stays in place.
template <class Slot, class Value>
void Install(Slot& slot, Value value) {
  // An empty slot tests as false. The first value therefore wins, and installing a second time
  // leaves filled slots as they are.
  if (!slot) slot = std::move(value);
}

// The windows the estimating-rules window opens.
void InstallCalcMenuWindows() {
  CalcMenuWindowSet& w = CalcMenuWindows();
  // Returns an opener that carries its own copy of the mode. The mode goes into the global just
  // before the form is built, because several slots share one form class and the last one opened
  // may have left another value there.
  auto resultWindow = [](std::int32_t mode) {
    return [mode](TCalcMenu& menu) {
      CalcMemoMode = mode;
      TCalcMemo form(&menu, SecondMenu->ProgDir);
      form.ShowModal();
    };
  };
  Install(w.ResultMemo, resultWindow(1));
  // The mode numbers do not follow the slot names: pattern 1 uses 100 and pattern 2 uses 2.
  Install(w.PrintPattern1, resultWindow(100));
  Install(w.PrintPattern2, resultWindow(2));
  auto lossRate = [](std::int32_t mode) {
    return [mode](TCalcMenu& menu) {
      LossRateFormMode = mode;
      // The form keeps a reference to the menu's options and writes the pattern-4 caption into
      // them as it closes. The menu has to outlive the form, which the modal call ensures.
      TLossRateForm form(&menu, menu.Options);
      form.ShowModal();
    };
  };
  Install(w.LossRateTable, lossRate(0));
  Install(w.YoboriPatterns, lossRate(1));
  Install(w.CheckList, [](TCalcMenu& menu) { OpenResultCheck(&menu); });
  Install(w.ReferenceData, [](TCalcMenu& menu) { OpenAvailable(&menu); });
  Install(w.TablePrint, [](TCalcMenu& menu) {
    TPrint_Form form(&menu, {SecondMenu->ProgFolder, SecondMenu->WorkFolder, SecondMenu->ProjectName});
    form.ShowModal();
  });
}

}  // namespace

void InstallEditorWindows() {
  namespace ui = platform::ui;
  EditorWindows& e = Editors();
  Install(e.SetA, RunConverterSetA);
  Install(e.SetB, RunConverterSetB);
  Install(e.SetC, RunConverterSetC);
  Install(e.SetD, RunConverterSetD);
  Install(e.SetE, RunConverterSetE);
  Install(e.CheckOpeningNames, RunOpeningNameCheck);
  // Openers share one signature, so those that need no caption leave that parameter unnamed. Only
  // the Tategu and AllPrint openers use it.
  Install(e.HeadData, [](ui::TForm* owner, const std::string&) {
    ShowHeadData(SecondMenu->WorkDir, SecondMenu->ProgDir, owner);
  });
  Install(e.MxRange, [](ui::TForm* owner, const std::string&) {
    ShowMxRange(SecondMenu->WorkDir, SecondMenu->ProgDir, owner);
  });
  Install(e.Tougou, [](ui::TForm* owner, const std::string&) {
    // The form is a local object, so it must be shown modally: a call that returned at once would
    // destroy it while still open.
    TTougouform form(SecondMenu->WorkDir, SecondMenu->ProgDir, owner);
    form.ShowModal();
  });
  Install(e.GridLine, [](ui::TForm* owner, const std::string&) {
    TGridLine form(owner, SecondMenu->WorkDir, SecondMenu->PlanColor);
    form.ShowModal();
  });
  Install(e.Fsz, [](ui::TForm* owner, const std::string&) {
    TFsz form(owner, SecondMenu->WorkDir, SecondMenu->PlanColor, SecondMenu->MsgColor);
    form.ShowModal();
  });
  Install(e.Complex, [](ui::TForm* owner, const std::string&) {
    ShowComplex(owner, SecondMenu->WorkDir, SecondMenu->ProgDir);
  });
  Install(e.Tategu, [](ui::TForm* owner, const std::string& caption) {
    ShowTategu(owner, SecondMenu->WorkDir, caption);
  });
  // 一覧表/印刷 of the list window.
  Install(MemberOverviewOpener, OpenMemberOverview);
  Install(e.ListMenu, [](ui::TForm* owner, const std::string&) {
    TListMenu form(owner, SecondMenu->WorkDir);
    form.ShowModal();
  });
  // The section pictures of the list pages, unless a test installed its own.
  if (ListPictures() == nullptr) InstallMemberPictures();
  Install(e.EasyTategu, [](ui::TForm* owner, const std::string&) { ShowEasyTategu(owner, SecondMenu->WorkDir); });
  Install(e.OptCal, [](ui::TForm* owner, const std::string&) {
    ShowOptCal(owner, SecondMenu->WorkDir, SecondMenu->ProgDir);
  });
  Install(e.Shiyo, [](ui::TForm* owner, const std::string&) {
    ShowShiyo(owner, SecondMenu->WorkDir, SecondMenu->ProgDir);
  });
  Install(e.CalcMenu, [](ui::TForm* owner, const std::string&) {
    TCalcMenu form(owner, SecondMenu->WorkDir, SecondMenu->ProgDir);
    form.ShowModal();
  });
  Install(e.AllPrint, [](ui::TForm* owner, const std::string& caption) {
    // The form gets its folders when it is opened, so a project changed since start-up is picked
    // up.
    Tfm_All_Print_Form form(owner, {SecondMenu->LastFolder, SecondMenu->ProjectNameFile,
                                    CombinedTableFolder(SecondMenu->WorkFolder)});
    form.SetCaption(caption);
    form.ShowModal();
  });
  InstallCalcMenuWindows();
  // Assigned outright, not through Install: hooks set earlier are replaced.
  InitialValueConverterHooks() = {MxRangeDataConvertForData, MxRangeDataConvertForProg};
  // The totals that end every calculation run.
  InstallResultsTotals();
  InstallMemberDrivers();
  // The editor windows of the other areas take their place here as they are built.
}

}  // namespace vorn
