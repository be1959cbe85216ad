#include "window_walk.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/msg_window.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "composite/window/complex_window.h"
#include "composite/window/mashi_basis_window.h"
#include "composite_main_project.h"
#include "exchange/window/request_wait.h"
#include "fixtures/result_tables_project.h"
#include "grid/window/grid_line_window.h"
#include "lists/window/list_menu.h"
#include "openings/window/opt_cal_window.h"
#include "plan/editor/fsz_window.h"
#include "plan/print/fsz_prt.h"
#include "plan_project.h"
#include "platform/ui/testing/ui_driver.h"
#include "project/head_data.h"
#include "project/mx_range.h"
#include "results/tables/table_print_form.h"
#include "results/window/available_window.h"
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

void WindowWalk::See(ui::TForm& form, const std::string& state, Pages pages, std::function<void()> showAgain) {
  seen_.insert(form.Name);
  const std::function<void()>* outer = std::exchange(showAgain_, showAgain ? &showAgain : nullptr);
  const bool outerVisiting = std::exchange(visiting_, true);
  Visit(form, state, pages);
  showAgain_ = outer;
  visiting_ = outerVisiting;
}

bool WindowWalk::ShowStateAgain() {
  if (!visiting_ || !showAgain_) return false;
  (*showAgain_)();
  return true;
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
  while (shown && WantsReopen(formName)) {
    bool reopened = false;
    driver.AnswerUnexpectedBoxes(true);
    driver.OnModal(formName, [&](ui::TForm& form) {
      reopened = true;
      // A visit inside a reopening has nothing to show again.
      const bool outerVisiting = std::exchange(visiting_, false);
      Reopened(form);
      visiting_ = outerVisiting;
      if (form.ModalResult() == ui::mrNone) form.Close();
    });
    open();
    driver.AnswerUnexpectedBoxes(false);
    if (!reopened) {
      ADD_FAILURE() << formName << " did not open again";
      break;
    }
  }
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
    driver.Click(f.edKaisu2);  // a header needs a floor above ground to close
    driver.PressKey(f.edKaisu2, 'A', ui::ssCtrl);
    driver.Type(f.edKaisu2, "2");
    driver.PressKey(f.edKaisu2, ui::VK_RETURN);
    // 階表示の変更: the floor names in place of the story heights.
    driver.Click(f.Button2);
    See(form, "_floor_names", Pages::Shown);
    driver.Click(f.Button2);
  });
  driver.Answer(ui::mrNo, "共有データとして保存しますか");
  SeeModal("MxRange", [&] { driver.Click(menu->Button10); }, [&](ui::TForm& form) {
    // A bar row's grade, typed into the edit a click on its cell places there.
    auto& f = static_cast<TMxRange&>(form);
    driver.ClickTab(f.pcMxRange, 1);
    driver.ClickCell(f.sgrIronKind, 3, 1);
    See(form, "_grade", Pages::Shown);
  });
  SeeModal("GridLine", [&] { driver.Click(menu->Button13); }, [&](ui::TForm& form) {
    // 基準線: the spans of the lattice, in the grid the mode shows.
    driver.Click(static_cast<TGridLine&>(form).BitBtn1);
    See(form, "_base_lines", Pages::Shown);
  });
}

void WindowWalk::WalkSpecificationAndOpeningWindows() {
  walk_ = "SpecificationAndOpeningWindows";
  StartOnHeader();
  SeeModal("Shiyo", [&] { driver.Click(menu->Button9); }, [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.BitBtn7);  // the coefficient panel
    See(f, "_coefficients");
    driver.Click(f.BitBtn7);
    // The girder page with its formula of big columns.
    driver.Click(f.btG);
    See(f, "_girders", Pages::Shown);
    // 規格入力 (its question answered as unasked, without the grades of the
    // initial values) and 仕様名変更: grids a button shows and reads.
    auto showGrades = [&] {
      if (f.btKikaku.Caption() != "規格入力") return;
      driver.AnswerUnexpectedBoxes(true);
      driver.Click(f.btKikaku);
      driver.AnswerUnexpectedBoxes(false);
    };
    showGrades();
    See(f, "_grades", Pages::Shown, showGrades);
    if (f.btKikaku.Caption() != "規格入力") {
      driver.AnswerUnexpectedBoxes(true);
      driver.Click(f.btKikaku);
      driver.AnswerUnexpectedBoxes(false);
    }
    auto showNames = [&] {
      if (!f.sgrShiyoName.Visible()) driver.Click(f.Button1);
    };
    showNames();
    See(f, "_names", Pages::Shown, showNames);
    if (f.sgrShiyoName.Visible()) driver.Click(f.Button1);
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
  SeeModal("OptCal", [&] { driver.Click(menu->Button4); }, [&](ui::TForm& form) {
    // The name editor the ↑ under 雑部１ places over its button.
    auto& f = static_cast<TOptCal&>(form);
    auto showNameEditor = [&] {
      if (!f.edBuiName.Visible()) driver.Click(f.BitBtn1);
    };
    showNameEditor();
    See(form, "_misc_part_name", Pages::Shown, showNameEditor);
    if (f.edBuiName.Visible()) driver.PressKey(f.edBuiName, ui::VK_RETURN);
    driver.Answer(ui::mrNo, "雑部の名称が編集されています。");
    // A named entry of the stairs, and the section pane of 断面リストの入力.
    driver.Click(*f.PartButtons[7]);
    driver.Click(f.edName);
    f.edName.SelectAll();
    driver.Type(f.edName, "ST1");
    driver.PressKey(f.edName, ui::VK_RETURN);
    driver.Click(f.bnToList);
    See(form, "_section_pane", Pages::Shown);
    if (f.bnToList.Caption() == "キャンセル") driver.Click(f.bnToList);
  });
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
    // The walls' opening tool with its strip that renames openings.
    driver.ChooseItem(f.cbPart, 2);
    driver.Click(f.bbItem4);
    See(form, "_opening_rename", Pages::Shown);
    driver.ChooseItem(f.cbPart, 0);
    // The plan print dialog: the street-name tools' fourth button.
    driver.Click(f.bbStreetName);
    SeeModal("Fsz_Prt", [&] { driver.Click(f.bbRLineAdd); }, [&](ui::TForm& form) {
      // The line widths and letter sizes, in place of the parts.
      driver.Click(static_cast<TFsz_Prt&>(form).bbLetterApo);
      See(form, "_letters", Pages::Shown);
    });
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
    SeeModal("MashiBasisform", [&] { driver.Click(w.Button14); }, [&](ui::TForm& rules) {
      // The slit pages of single and double bar layers.
      auto& r = static_cast<TMashiBasisform&>(rules);
      driver.Click(r.BitBtn2);
      See(rules, "_single_slits", Pages::Shown);
      driver.Click(r.BitBtn3);
      See(rules, "_double_slits", Pages::Shown);
      driver.Answer(ui::mrNo, "の仕様を共有データとして保存しますか？");
    });
    // A girder picked on the second floor: the thickness edits, the range
    // strip, and the specification of its bars on the side panel's tab.
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    const int x = w.View.Plan().ToPixelX(2.0f), y = w.View.Plan().ToPixelY(0.0f);
    driver.MouseMove(w.PaintBox1, x, y);
    driver.MouseClick(w.PaintBox1, x, y);
    driver.ProcessEvents();
    // A range on it, so that OK reads the specification.
    for (auto [edit, mm] : {std::pair<ui::TEdit*, const char*>{&w.Edit2, "1000"}, {&w.Edit3, "2000"}}) {
      driver.Click(*edit);
      driver.PressKey(*edit, 'A', ui::ssCtrl);
      driver.Type(*edit, mm);
      driver.PressKey(*edit, ui::VK_TAB);
    }
    driver.Click(w.pnTab1);
    See(form, "_thickening", Pages::Shown);
    driver.Click(w.Button3);
    // The wall openings, and VE's moves of grid points.
    driver.Click(w.btnOpening);
    See(form, "_openings", Pages::Shown);
    driver.Click(w.Button3);
    driver.Click(w.btnVe);
    See(form, "_ve", Pages::Shown);
    driver.Click(w.Button3);
  });
}

void WindowWalk::WalkCalculationAndResultWindows() {
  walk_ = "CalculationAndResultWindows";
  StartOnHeader();
  WriteCalcProjectFolder(menu->WorkDir);
  // データ照合: the estimating rules' window in its data-check mode (the
  // missing streets told once, on its first opening).
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  SeeModal("CalcMenu", [&] { driver.Click(menu->Button5); }, [&](ui::TForm& form) {
    // The limits of the other check items.
    auto& f = static_cast<TCalcMenu&>(form);
    for (int item = 1; item <= 2; ++item) {
      driver.ChooseItem(f.ComboBox1, item);
      See(form, "_check_item_" + std::to_string(item), Pages::Shown);
    }
  });
  SeeModal("CalcMenu", [&] { driver.Click(menu->Button6); }, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    // The joint lengths of single and continuous girders, which their
    // choices enable.
    driver.Click(f.RadioButton1);
    driver.Click(f.RadioButton4);
    See(form, "_joint_lengths", Pages::Shown);
    // The loss rates and the excavation margin: one window, two modes.
    SeeModal("LossRateForm", [&] { driver.Click(f.Button3); });
    SeeModal("LossRateForm", [&] { driver.Click(f.btnYobori); });
    SeeModal("vornResultCheck", [&] { driver.Click(f.Panel16); });
    SeeModal("VornAvailable", [&] { driver.Click(f.Panel21); }, [&](ui::TForm& form) {
      // The slab-to-girder lengths, by its button.
      driver.Click(static_cast<TVornAvailable&>(form).BitBtn1);
      See(form, "_slab_to_girder", Pages::Shown);
    });
    // The result window needs a run.
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    driver.ChooseItem(f.cbSection, 3);
    driver.ChooseItem(f.cbCalcFl, 1);
    driver.Answer(ui::mrOk, "データがありません");
    SeeModal("CalcMemo", [&] { driver.Click(f.Button1); });
    // 結果印刷パタン２: the same window as the print's settings.
    SeeModal("CalcMemo", [&] { driver.Click(f.Button4); });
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
