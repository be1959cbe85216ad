// The layout check over every window of the program, opened as a user opens
// it: from the main window's buttons and menus, and the dialogs from those
// windows. Each page of every page control is checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/msg_window.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "fixtures/calc_project.h"
#include "lists/window/list_menu.h"
#include "main_window_fixture.h"
#include "plan/editor/fsz_window.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell/project_copy_form.h"
#include "shell/second_menu.h"
#include "openings/window/easy_tategu_window.h"
#include "plan/model/floor_plan_files.h"
#include "plan_project.h"
#include "project/head_data.h"
#include "results/window/check_list_window.h"
#include "shell_fixture.h"
#include "support/modal_script.h"
#include "spec/window/shiyo_add_form.h"
#include "spec/window/shiyo_window.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class WindowLayout : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    InstallEditorWindows();
    Start();
    test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("レイアウト", 1, 3, 1));
  }

  // A PNG of the window in $VORN_SCREENSHOT_DIR (else the test's folder),
  // named after the form and, for one of its states, `state`.
  void Screenshot(ui::TForm& form, const std::string& state = "") {
    test::SaveScreenshot(driver, form, "window_" + form.Name + state + ".png", prog.path());
  }

  // Opens the modal form `formName` by `open`, checks it on every page, runs
  // `more` while it is open, then closes it.
  void CheckModal(const std::string& formName, const std::function<void()>& open,
                  const std::function<void(ui::TForm&)>& more = nullptr) {
    bool shown = false;
    driver.OnModal(formName, [&](ui::TForm& form) {
      shown = true;
      driver.CheckLayoutOnEveryPage(form);
      Screenshot(form);
      if (more) more(form);
      form.Close();
    });
    open();
    EXPECT_TRUE(shown) << formName;
  }
};

TEST_F(WindowLayout, MainWindowAndItsDialogs) {
  driver.CheckLayout(*menu);
  Screenshot(*menu);
  OpenMsgWindow("テ ス ト", true, 10);
  ASSERT_NE(MsgWindow, nullptr);
  driver.CheckLayout(*MsgWindow);
  CloseMsgWindow();
  CheckModal("Version_Form", [&] { driver.ClickMenu(menu->mn_Smn_612); });
  CheckModal("fm_Color_Form", [&] { driver.ClickMenu(menu->mn_Smn_411); });
  CheckModal("InputCondition", [&] { driver.Click(menu->Button8); });
  CheckModal("FileForm", [&] { driver.ClickMenu(menu->mn_Smn_122); });
  driver.Answer(ui::mrNo, "現在のデータを保存しますか。");
  driver.Answer(ui::mrYes, "データを保存せずに他の物件を読み込みます。");
  CheckModal("FileForm", [&] { driver.ClickMenu(menu->mn_Smn_102); });
  CheckModal("Tougouform", [&] { driver.ClickMenu(menu->mn_Smn_211); });
  CheckModal("fm_All_Print_Form", [&] { driver.ClickMenu(menu->mn_Smn_311); });

  // 物件複写 has no menu item that reaches it: checked on its own.
  TDataCopy_Form copy(*menu);
  copy.Show();
  driver.CheckLayout(copy);
  Screenshot(copy);
}

TEST_F(WindowLayout, ProjectWindows) {
  CheckModal("HeadData", [&] { driver.Click(menu->Button1); }, [&](ui::TForm& form) {
    auto& f = static_cast<THeadData&>(form);
    driver.Type(f.edKaisu2, "2");  // a header needs a floor above ground to close
    driver.PressKey(f.edKaisu2, ui::VK_RETURN);
  });
  driver.Answer(ui::mrNo, "共有データとして保存しますか");
  CheckModal("MxRange", [&] { driver.Click(menu->Button10); });
  CheckModal("GridLine", [&] { driver.Click(menu->Button13); });
}

TEST_F(WindowLayout, SpecificationAndOpeningWindows) {
  CheckModal("Shiyo", [&] { driver.Click(menu->Button9); }, [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.BitBtn7);  // the coefficient panel
    driver.CheckLayoutOnEveryPage(f);
    CheckModal("ShiyoHokyoForm", [&] { driver.Click(f.btnHokyoF); });
    driver.Answer(ui::mrNo, "保存しますか");
    driver.Answer(ui::mrNo, "共有データとして保存しますか");
  });
  CheckModal("fm_Tategu", [&] { driver.Click(menu->Button7); });
  driver.Answer(ui::mrOk, "建具一括入力の作業を終了してもいいですか？");
  CheckModal("EasyTategu", [&] { driver.Click(menu->btEasyTategu); });

  // The add form's button has no width on the specification window; the
  // form is checked on its own.
  TShiyoAddForm add(nullptr);
  add.Show();
  driver.CheckLayout(add);
}

TEST_F(WindowLayout, FormulaWindow) {
  test::MakePlanProject(Tmp());
  CheckModal("OptCal", [&] { driver.Click(menu->Button4); });
}

TEST_F(WindowLayout, PlanAndListWindows) {
  test::MakePlanProject(Tmp());
  CheckModal("Fsz", [&] { driver.Click(menu->Button2); }, [&](ui::TForm& form) {
    // The plan print dialog: the street-name tools' fourth button.
    auto& f = static_cast<TFsz&>(form);
    driver.Click(f.bbStreetName);
    CheckModal("Fsz_Prt", [&] { driver.Click(f.bbRLineAdd); });
  });
  CheckModal("ListMenu", [&] { driver.Click(menu->Button3); }, [&](ui::TForm& form) {
    // The column page with its hoop sheet, as a picture of its own.
    auto& f = static_cast<TListMenu&>(form);
    driver.ClickTab(f.pcListControl, 1);
    Screenshot(form, "_column");
    // The member overview of 一覧表/印刷.
    CheckModal("MemberLst", [&] { driver.Click(f.btSecLst); });
  });
}

TEST_F(WindowLayout, CompositeWindow) {
  test::MakePlanProject(Tmp());
  CheckModal("complex", [&] { driver.Click(menu->Button11); });
}

TEST_F(WindowLayout, CalculationAndResultWindows) {
  test::WriteCalcProjectFolder(menu->WorkDir);
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  CheckModal("CalcMenu", [&] { driver.Click(menu->Button6); }, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    CheckModal("LossRateForm", [&] { driver.Click(f.Button3); });
    CheckModal("LossRateForm", [&] { driver.Click(f.btnYobori); });
    CheckModal("vornResultCheck", [&] { driver.Click(f.Panel16); });
    CheckModal("VornAvailable", [&] { driver.Click(f.Panel21); });
    // The result window needs a run.
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    driver.ChooseItem(f.cbSection, 3);
    driver.ChooseItem(f.cbCalcFl, 1);
    driver.Answer(ui::mrOk, "データがありません");
    CheckModal("CalcMemo", [&] { driver.Click(f.Button1); });
    // The check list as it is read after the run: each view fills the
    // grid with its own headings, in columns that scale with the window.
    CheckModal("vornResultCheck", [&] { driver.Click(f.Panel16); }, [&](ui::TForm& form) {
      auto& check = static_cast<TvornResultCheck&>(form);
      driver.ProcessEvents();  // maximized before a view measures its grid
      const std::pair<ui::TControl*, const char*> views[] = {
          {&check.btResultCon, "_concrete"}, {&check.Button2, "_formwork"}, {&check.Button3, "_rebar"},
          {&check.Button4, "_welds"},        {&check.Button1, "_counts"},   {&check.Button5, "_areas"},
          {&check.CheckBox1, "_inner"}};
      for (const auto& [control, state] : views) {
        SCOPED_TRACE(state);
        driver.Click(*control);
        driver.CheckLayoutOnEveryPage(check);
        Screenshot(check, state);
      }
    });
  });
}

}  // namespace
}  // namespace vorn
