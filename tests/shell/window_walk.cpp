#include "window_walk.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/msg_window.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "composite/window/complex_window.h"
#include "composite_main_project.h"
#include "exchange/window/request_wait.h"
#include "fixtures/result_tables_project.h"
#include "lists/window/list_menu.h"
#include "plan/editor/fsz_window.h"
#include "plan_project.h"
#include "platform/ui/testing/ui_driver.h"
#include "project/head_data.h"
#include "project/mx_range.h"
#include "results/tables/table_print_form.h"
#include "results/window/check_list_window.h"
#include "shell/project_copy_form.h"
#include "shell/second_menu.h"
#include "shell_fixture.h"
#include "spec/window/shiyo_add_form.h"
#include "spec/window/shiyo_hokyo_form.h"
#include "spec/window/shiyo_window.h"

namespace vorn::test {

namespace ui = platform::ui;

const std::map<std::string, std::string>& WalkedWindows() {
  static const std::map<std::string, std::string> windows = {
      {"SecondMenu", "MainWindowAndItsDialogs"},  {"MsgWindow", "MainWindowAndItsDialogs"},
      {"Version_Form", "MainWindowAndItsDialogs"}, {"fm_Color_Form", "MainWindowAndItsDialogs"},
      {"InputCondition", "MainWindowAndItsDialogs"}, {"FileForm", "MainWindowAndItsDialogs"},
      {"Tougouform", "MainWindowAndItsDialogs"},  {"fm_All_Print_Form", "MainWindowAndItsDialogs"},
      {"DataCopy_Form", "MainWindowAndItsDialogs"}, {"OV", "MainWindowAndItsDialogs"},
      {"OVWait", "MainWindowAndItsDialogs"},       {"HeadData", "ProjectWindows"},
      {"MxRange", "ProjectWindows"},               {"GridLine", "ProjectWindows"},
      {"Shiyo", "SpecificationAndOpeningWindows"}, {"ShiyoHokyoForm", "SpecificationAndOpeningWindows"},
      {"ShiyoAddForm", "SpecificationAndOpeningWindows"}, {"fm_Tategu", "SpecificationAndOpeningWindows"},
      {"EasyTategu", "SpecificationAndOpeningWindows"}, {"OptCal", "FormulaWindow"},
      {"Fsz", "PlanAndListWindows"},               {"Fsz_Prt", "PlanAndListWindows"},
      {"ListMenu", "PlanAndListWindows"},          {"MemberLst", "PlanAndListWindows"},
      {"complex", "CompositeWindowAndItsRules"},   {"MashiBasisform", "CompositeWindowAndItsRules"},
      {"CalcMenu", "CalculationAndResultWindows"}, {"LossRateForm", "CalculationAndResultWindows"},
      {"vornResultCheck", "CalculationAndResultWindows"}, {"VornAvailable", "CalculationAndResultWindows"},
      {"CalcMemo", "CalculationAndResultWindows"}, {"Print_Form", "CalculationAndResultWindows"},
      {"PrintDialog", "CalculationAndResultWindows"}};
  return windows;
}

void WindowWalk::TearDown() {
  for (const auto& [form, walk] : WalkedWindows()) {
    if (walk != walk_) continue;
    EXPECT_TRUE(seen_.count(form)) << form << " was not opened";
  }
  MainWindowFixture::TearDown();
}

void WindowWalk::See(ui::TForm& form, const std::string& state, Pages pages) {
  seen_.insert(form.Name);
  Visit(form, state, pages);
}

void WindowWalk::SeeModal(const std::string& formName, const std::function<void()>& open,
                          const std::function<void(ui::TForm&)>& more) {
  bool shown = false;
  driver.OnModal(formName, [&](ui::TForm& form) {
    shown = true;
    See(form);
    if (more) more(form);
    form.Close();
  });
  open();
  EXPECT_TRUE(shown) << formName;
}

void WindowWalk::StartOnHeader() {
  InstallEditorWindows();
  Start();
  WriteBytes(Tmp() + "/Bukken.vrn", HeaderBytes("レイアウト", 1, 3, 1));
}

void WindowWalk::WalkMainWindowAndItsDialogs() {
  walk_ = "MainWindowAndItsDialogs";
  StartOnHeader();
  See(*menu);
  OpenMsgWindow("テ ス ト", true, 10);
  ASSERT_NE(MsgWindow, nullptr);
  See(*MsgWindow);
  CloseMsgWindow();
  SeeModal("Version_Form", [&] { driver.ClickMenu(menu->mn_Smn_612); });
  SeeModal("fm_Color_Form", [&] { driver.ClickMenu(menu->mn_Smn_411); });
  SeeModal("InputCondition", [&] { driver.Click(menu->Button8); });
  // The project dialog saving as, and opening.
  SeeModal("FileForm", [&] { driver.ClickMenu(menu->mn_Smn_122); });
  driver.Answer(ui::mrNo, "現在のデータを保存しますか。");
  driver.Answer(ui::mrYes, "データを保存せずに他の物件を読み込みます。");
  SeeModal("FileForm", [&] { driver.ClickMenu(menu->mn_Smn_102); });
  SeeModal("Tougouform", [&] { driver.ClickMenu(menu->mn_Smn_211); });
  SeeModal("fm_All_Print_Form", [&] { driver.ClickMenu(menu->mn_Smn_311); });
  // 物件複写 has no menu item that reaches it: visited on its own.
  TDataCopy_Form copy(*menu);
  copy.Show();
  See(copy);
  // The exchange window with every panel, and its wait box as a request
  // shows it.
  driver.ClickMenu(menu->mn_Smn_711);
  See(*menu->ExchangeWindow);
  menu->ExchangeWindow->Close();
  exchange::TOVWait wait;
  wait.Begin(exchange::RequestCaption("checkopenpjs"));
  See(wait);
  wait.End();
}

void WindowWalk::WalkProjectWindows() {
  walk_ = "ProjectWindows";
  StartOnHeader();
  SeeModal("HeadData", [&] { driver.Click(menu->Button1); }, [&](ui::TForm& form) {
    auto& f = static_cast<THeadData&>(form);
    driver.Type(f.edKaisu2, "2");  // a header needs a floor above ground to close
    driver.PressKey(f.edKaisu2, ui::VK_RETURN);
  });
  driver.Answer(ui::mrNo, "共有データとして保存しますか");
  SeeModal("MxRange", [&] { driver.Click(menu->Button10); }, [&](ui::TForm& form) {
    // A bar row's grade, typed into the edit a click on its cell places there.
    auto& f = static_cast<TMxRange&>(form);
    driver.ClickTab(f.pcMxRange, 1);
    driver.ClickCell(f.sgrIronKind, 3, 1);
    See(form, "_grade", Pages::Shown);
  });
  SeeModal("GridLine", [&] { driver.Click(menu->Button13); });
}

void WindowWalk::WalkSpecificationAndOpeningWindows() {
  walk_ = "SpecificationAndOpeningWindows";
  StartOnHeader();
  SeeModal("Shiyo", [&] { driver.Click(menu->Button9); }, [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.BitBtn7);  // the coefficient panel
    See(f, "_coefficients");
    // The joint dialog with its rows empty, and with the standard rows, which
    // have bar sizes and so take counts and pitches.
    SeeModal("ShiyoHokyoForm", [&] { driver.Click(f.btnHokyoF); }, [&](ui::TForm& form) {
      driver.Click(static_cast<TShiyoHokyoForm&>(form).btnNormalSet);
      See(form, "_standard", Pages::Shown);
    });
    driver.Answer(ui::mrNo, "保存しますか");
    driver.Answer(ui::mrNo, "共有データとして保存しますか");
  });
  SeeModal("fm_Tategu", [&] { driver.Click(menu->Button7); });
  driver.Answer(ui::mrOk, "建具一括入力の作業を終了してもいいですか？");
  SeeModal("EasyTategu", [&] { driver.Click(menu->btEasyTategu); });
  // The add form's button has no width on the specification window: the
  // form is visited on its own.
  TShiyoAddForm add(nullptr);
  add.Show();
  See(add);
}

void WindowWalk::WalkFormulaWindow() {
  walk_ = "FormulaWindow";
  StartOnHeader();
  MakePlanProject(Tmp());
  SeeModal("OptCal", [&] { driver.Click(menu->Button4); });
}

void WindowWalk::WalkPlanAndListWindows() {
  walk_ = "PlanAndListWindows";
  StartOnHeader();
  MakePlanProject(Tmp());
  SeeModal("Fsz", [&] { driver.Click(menu->Button2); }, [&](ui::TForm& form) {
    auto& f = static_cast<TFsz&>(form);
    // A point's name box, as the 名称 tool opens it on a click on the point.
    driver.Click(f.bbItem1);
    const TFszModel& m = f.Model();
    ASSERT_GT(m.ColumnCount, 0);
    const int x = m.Column[0].ScreenX + m.Column[0].PixelDX, y = m.Column[0].ScreenY + m.Column[0].PixelDY;
    driver.MouseMove(f.pbFszH, x, y);
    driver.MouseDown(f.pbFszH, x, y);
    driver.MouseUp(f.pbFszH, x, y);
    See(form, "_point_name", Pages::Shown);
    driver.PressKey(f.cbxFCName, ui::VK_ESCAPE);
    // The plan print dialog: the street-name tools' fourth button.
    driver.Click(f.bbStreetName);
    SeeModal("Fsz_Prt", [&] { driver.Click(f.bbRLineAdd); });
  });
  SeeModal("ListMenu", [&] { driver.Click(menu->Button3); }, [&](ui::TForm& form) {
    // The column page with its hoop sheet.
    auto& f = static_cast<TListMenu&>(form);
    driver.ClickTab(f.pcListControl, 1);
    See(form, "_column", Pages::Shown);
    // The member overview of 一覧表/印刷.
    SeeModal("MemberLst", [&] { driver.Click(f.btSecLst); });
  });
}

void WindowWalk::WalkCompositeWindowAndItsRules() {
  walk_ = "CompositeWindowAndItsRules";
  ComplexProject project;
  WriteCompositeMainProject(project, Tmp());
  InstallEditorWindows();
  TSecondMenu& m = Start();
  driver.Answer(ui::mrOk, "個の構造スリットが消去されました");
  SeeModal("complex", [&] { driver.Click(m.Button11); }, [&](ui::TForm& form) {
    auto& w = static_cast<Tcomplex&>(form);
    driver.Click(w.btnMashi);
    SeeModal("MashiBasisform", [&] { driver.Click(w.Button14); },
             [&](ui::TForm&) { driver.Answer(ui::mrNo, "の仕様を共有データとして保存しますか？"); });
    driver.Click(w.Button3);
  });
}

void WindowWalk::WalkCalculationAndResultWindows() {
  walk_ = "CalculationAndResultWindows";
  StartOnHeader();
  WriteCalcProjectFolder(menu->WorkDir);
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  SeeModal("CalcMenu", [&] { driver.Click(menu->Button6); }, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    // The loss rates and the excavation margin: one window, two modes.
    SeeModal("LossRateForm", [&] { driver.Click(f.Button3); });
    SeeModal("LossRateForm", [&] { driver.Click(f.btnYobori); });
    SeeModal("vornResultCheck", [&] { driver.Click(f.Panel16); });
    SeeModal("VornAvailable", [&] { driver.Click(f.Panel21); });
    // The result window needs a run.
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    driver.ChooseItem(f.cbSection, 3);
    driver.ChooseItem(f.cbCalcFl, 1);
    driver.Answer(ui::mrOk, "データがありません");
    SeeModal("CalcMemo", [&] { driver.Click(f.Button1); });
    // The check list as it is read after the run: each view fills the
    // grid with its own headings, in columns that scale with the window.
    SeeModal("vornResultCheck", [&] { driver.Click(f.Panel16); }, [&](ui::TForm& form) {
      auto& check = static_cast<TvornResultCheck&>(form);
      driver.ProcessEvents();  // maximized before a view measures its grid
      const std::pair<ui::TControl*, const char*> views[] = {
          {&check.btResultCon, "_concrete"}, {&check.Button2, "_formwork"}, {&check.Button3, "_rebar"},
          {&check.Button4, "_welds"},        {&check.Button1, "_counts"},   {&check.Button5, "_areas"},
          {&check.CheckBox1, "_inner"}};
      for (const auto& [control, state] : views) {
        SCOPED_TRACE(state);
        driver.Click(*control);
        See(check, state);
      }
    });
    // The table print of the result tables.
    WriteResultTablesProject(menu->WorkFolder);
    SeeModal(
        "Print_Form",
        [&] {
          // 結果印刷パタン１ is reached by the keyboard only.
          f.Button2.SetFocus();
          driver.PressKey(f, ui::VK_SPACE);
        },
        [&](ui::TForm& print) {
          // The print dialog every report shares (no print server here).
          driver.Answer(ui::mrOk, "プリンタの一覧を取得できませんでした");
          SeeModal("PrintDialog", [&] { driver.Click(static_cast<TPrint_Form&>(print).bt_Prt_00); });
        });
  });
}

}  // namespace vorn::test
