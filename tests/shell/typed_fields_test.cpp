// Every window of the program keeps what its typed fields show: each field a
// user types into either checks and stores its value on every way out (its
// OnLeaveCheck) or is marked as read, as it shows, by the controls that use
// it. Every window is opened as a user opens it (from the main window, and
// the dialogs from the windows) and the field check of the test driver runs
// over all its pages, panels and modes. A window that the program defines
// and no test here opens fails EveryWindowOfTheProgramIsSwept, so a window
// added later cannot be left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/msg_window.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "composite/window/complex_window.h"
#include "composite_main_project.h"
#include "exchange/window/request_wait.h"
#include "fixtures/calc_project.h"
#include "fixtures/result_tables_project.h"
#include "lists/window/list_menu.h"
#include "main_window_fixture.h"
#include "plan/editor/fsz_window.h"
#include "plan_project.h"
#include "platform/ui/testing/ui_driver.h"
#include "project/head_data.h"
#include "results/tables/table_print_form.h"
#include "shell/project_copy_form.h"
#include "shell/second_menu.h"
#include "shell_fixture.h"
#include "spec/window/shiyo_add_form.h"
#include "spec/window/shiyo_window.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using ui::testing::UiDriver;

// Each window of the program (its form name) and the test below that opens it.
const std::map<std::string, std::string>& SweptWindows() {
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
      {"EasyTategu", "SpecificationAndOpeningWindows"}, {"OptCal", "PlanListAndFormulaWindows"},
      {"Fsz", "PlanListAndFormulaWindows"},        {"Fsz_Prt", "PlanListAndFormulaWindows"},
      {"ListMenu", "PlanListAndFormulaWindows"},   {"MemberLst", "PlanListAndFormulaWindows"},
      {"complex", "CompositeWindowAndItsRules"},   {"MashiBasisform", "CompositeWindowAndItsRules"},
      {"CalcMenu", "CalculationAndResultWindows"}, {"LossRateForm", "CalculationAndResultWindows"},
      {"vornResultCheck", "CalculationAndResultWindows"}, {"VornAvailable", "CalculationAndResultWindows"},
      {"CalcMemo", "CalculationAndResultWindows"}, {"Print_Form", "CalculationAndResultWindows"},
      {"PrintDialog", "CalculationAndResultWindows"}};
  return windows;
}

// The form names the program's sources give their windows.
std::set<std::string> FormNamesInTheSources() {
  std::set<std::string> names;
  const std::regex form(R"(TForm\("([A-Za-z0-9_]+)\")");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_SOURCE_DIR "/src")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator m(s.begin(), s.end(), form), end; m != end; ++m) names.insert((*m)[1]);
  }
  return names;
}

class TypedFields : public test::MainWindowFixture {
 protected:
  void TearDown() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const auto& [form, owner] : SweptWindows()) {
      if (owner != test) continue;
      EXPECT_TRUE(checked_.count(form)) << form << " was not opened";
    }
    MainWindowFixture::TearDown();
  }

  // The field check of one window: every field it reports fails.
  void Check(ui::TForm& form) {
    checked_.insert(form.Name);
    for (const std::string& problem : UiDriver::UnkeptFieldsOnEveryPage(form))
      ADD_FAILURE() << "typed field of " << form.Name << ": " << problem;
  }

  // Opens the modal form `formName` by `open`, checks it, runs `more` while
  // it is open, then closes it.
  void CheckModal(const std::string& formName, const std::function<void()>& open,
                  const std::function<void(ui::TForm&)>& more = nullptr) {
    bool shown = false;
    driver.OnModal(formName, [&](ui::TForm& form) {
      shown = true;
      Check(form);
      if (more) more(form);
      form.Close();
    });
    open();
    EXPECT_TRUE(shown) << formName;
  }

  void StartOnHeader() {
    InstallEditorWindows();
    Start();
    test::WriteBytes(Tmp() + "/Bukken.vrn", test::HeaderBytes("入力", 1, 3, 1));
  }

  std::set<std::string> checked_;
};

TEST(TypedFieldsSweep, EveryWindowOfTheProgramIsSwept) {
  const std::set<std::string> names = FormNamesInTheSources();
  ASSERT_GT(names.size(), 20u) << "the sources were not found under " << VORN_SOURCE_DIR;
  for (const std::string& name : names)
    EXPECT_TRUE(SweptWindows().count(name)) << "window " << name << " is opened by no test of the field sweep";
  for (const auto& [name, test] : SweptWindows())
    EXPECT_TRUE(names.count(name)) << "window " << name << " of the sweep is no window of the program";
}

TEST_F(TypedFields, MainWindowAndItsDialogs) {
  StartOnHeader();
  Check(*menu);
  OpenMsgWindow("テ ス ト", true, 10);
  ASSERT_NE(MsgWindow, nullptr);
  Check(*MsgWindow);
  CloseMsgWindow();
  CheckModal("Version_Form", [&] { driver.ClickMenu(menu->mn_Smn_612); });
  CheckModal("fm_Color_Form", [&] { driver.ClickMenu(menu->mn_Smn_411); });
  CheckModal("InputCondition", [&] { driver.Click(menu->Button8); });
  // The project dialog saving as, and opening.
  CheckModal("FileForm", [&] { driver.ClickMenu(menu->mn_Smn_122); });
  driver.Answer(ui::mrNo, "現在のデータを保存しますか。");
  driver.Answer(ui::mrYes, "データを保存せずに他の物件を読み込みます。");
  CheckModal("FileForm", [&] { driver.ClickMenu(menu->mn_Smn_102); });
  CheckModal("Tougouform", [&] { driver.ClickMenu(menu->mn_Smn_211); });
  CheckModal("fm_All_Print_Form", [&] { driver.ClickMenu(menu->mn_Smn_311); });
  // 物件複写 has no menu item that reaches it.
  TDataCopy_Form copy(*menu);
  copy.Show();
  Check(copy);
  // The exchange window with every panel, and its wait box, which a request shows.
  driver.ClickMenu(menu->mn_Smn_711);
  Check(*menu->ExchangeWindow);
  menu->ExchangeWindow->Close();
  exchange::TOVWait wait;
  wait.Show();
  Check(wait);
}

TEST_F(TypedFields, ProjectWindows) {
  StartOnHeader();
  CheckModal("HeadData", [&] { driver.Click(menu->Button1); }, [&](ui::TForm& form) {
    auto& f = static_cast<THeadData&>(form);
    driver.Type(f.edKaisu2, "2");  // a header needs a floor above ground to close
    driver.PressKey(f.edKaisu2, ui::VK_RETURN);
  });
  driver.Answer(ui::mrNo, "共有データとして保存しますか");
  CheckModal("MxRange", [&] { driver.Click(menu->Button10); });
  CheckModal("GridLine", [&] { driver.Click(menu->Button13); });
}

TEST_F(TypedFields, SpecificationAndOpeningWindows) {
  StartOnHeader();
  CheckModal("Shiyo", [&] { driver.Click(menu->Button9); }, [&](ui::TForm& form) {
    auto& f = static_cast<TShiyo&>(form);
    driver.Click(f.BitBtn7);  // the coefficient panel
    CheckModal("ShiyoHokyoForm", [&] { driver.Click(f.btnHokyoF); });
    driver.Answer(ui::mrNo, "保存しますか");
    driver.Answer(ui::mrNo, "共有データとして保存しますか");
  });
  CheckModal("fm_Tategu", [&] { driver.Click(menu->Button7); });
  driver.Answer(ui::mrOk, "建具一括入力の作業を終了してもいいですか？");
  CheckModal("EasyTategu", [&] { driver.Click(menu->btEasyTategu); });
  // The add form's button has no width on the specification window.
  TShiyoAddForm add(nullptr);
  add.Show();
  Check(add);
}

TEST_F(TypedFields, PlanListAndFormulaWindows) {
  StartOnHeader();
  test::MakePlanProject(Tmp());
  CheckModal("OptCal", [&] { driver.Click(menu->Button4); });
  CheckModal("Fsz", [&] { driver.Click(menu->Button2); }, [&](ui::TForm& form) {
    auto& f = static_cast<TFsz&>(form);
    driver.Click(f.bbStreetName);
    CheckModal("Fsz_Prt", [&] { driver.Click(f.bbRLineAdd); });
  });
  CheckModal("ListMenu", [&] { driver.Click(menu->Button3); }, [&](ui::TForm& form) {
    auto& f = static_cast<TListMenu&>(form);
    CheckModal("MemberLst", [&] { driver.Click(f.btSecLst); });
  });
}

TEST_F(TypedFields, CompositeWindowAndItsRules) {
  test::ComplexProject project;
  test::WriteCompositeMainProject(project, Tmp());
  InstallEditorWindows();
  TSecondMenu& m = Start();
  driver.Answer(ui::mrOk, "個の構造スリットが消去されました");
  CheckModal("complex", [&] { driver.Click(m.Button11); }, [&](ui::TForm& form) {
    auto& w = static_cast<Tcomplex&>(form);
    driver.Click(w.btnMashi);
    CheckModal("MashiBasisform", [&] { driver.Click(w.Button14); },
               [&](ui::TForm&) { driver.Answer(ui::mrNo, "の仕様を共有データとして保存しますか？"); });
    driver.Click(w.Button3);
  });
}

TEST_F(TypedFields, CalculationAndResultWindows) {
  StartOnHeader();
  test::WriteCalcProjectFolder(menu->WorkDir);
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  CheckModal("CalcMenu", [&] { driver.Click(menu->Button6); }, [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    // The loss rates and the excavation margin: one window, two modes.
    CheckModal("LossRateForm", [&] { driver.Click(f.Button3); });
    CheckModal("LossRateForm", [&] { driver.Click(f.btnYobori); });
    CheckModal("vornResultCheck", [&] { driver.Click(f.Panel16); });
    CheckModal("VornAvailable", [&] { driver.Click(f.Panel21); });
    // The result window needs a run; the table print, the result tables.
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    driver.ChooseItem(f.cbSection, 3);
    driver.ChooseItem(f.cbCalcFl, 1);
    driver.Answer(ui::mrOk, "データがありません");
    CheckModal("CalcMemo", [&] { driver.Click(f.Button1); });
    test::WriteResultTablesProject(menu->WorkFolder);
    CheckModal(
        "Print_Form",
        [&] {
          // 結果印刷パタン１ is reached by the keyboard only.
          f.Button2.SetFocus();
          driver.PressKey(f, ui::VK_SPACE);
        },
        [&](ui::TForm& print) {
          // The print dialog every report shares (no print server here).
          driver.Answer(ui::mrOk, "プリンタの一覧を取得できませんでした");
          CheckModal("PrintDialog", [&] { driver.Click(static_cast<TPrint_Form&>(print).bt_Prt_00); });
        });
  });
}

}  // namespace
}  // namespace vorn
