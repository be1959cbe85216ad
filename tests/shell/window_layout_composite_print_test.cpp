// The layout check over the composite-member window in each of its modes
// with its side panel's tabs and data table, its rules window's three pages,
// the combined print dialog with projects in its list and the table print
// window, opened as a user opens them from the main window. Pictures of each
// go to $VORN_SCREENSHOT_DIR (else the test's folder).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_run.h"
#include "calc/window/calc_menu_window.h"
#include "composite/window/complex_window.h"
#include "composite/window/mashi_basis_window.h"
#include "composite/window/views/shared_drawing.h"
#include "composite_main_project.h"
#include "fixtures/combined_projects.h"
#include "fixtures/result_tables_project.h"
#include "main_window_fixture.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "results/combined/all_print_form.h"
#include "results/tables/table_print_form.h"
#include "support/modal_script.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class WindowLayoutOfLaterWindows : public test::MainWindowFixture {
 protected:
  void Screenshot(ui::TControl& control, const std::string& name) {
    test::SaveScreenshot(driver, control, "window_" + name + ".png", prog.path());
  }
  // The check on every page of the form, with a note of where it was made.
  void Check(ui::TForm& form, const std::string& where) {
    SCOPED_TRACE(where);
    driver.CheckLayoutOnEveryPage(form);
  }
  // Fails for every text of the grid's column that its column cuts.
  void ColumnShowsWhole(ui::TStringGrid& grid, int col) {
    for (const std::string& problem : ui::testing::UiDriver::CutCells(grid, col)) ADD_FAILURE() << problem;
  }
  void ClickAt(ui::TControl& box, int x, int y) {
    driver.MouseMove(box, x, y);
    driver.MouseClick(box, x, y);
    driver.ProcessEvents();
  }
  // Each tab of the side panel that the mode shows, clicked and checked.
  void CheckSideTabs(Tcomplex& w, const std::string& where) {
    for (ui::TPanel* tab : {&w.pnTab0, &w.pnTab1, &w.pnTab2}) {
      if (!tab->Visible() || tab->Width() <= 0 || !w.pnTabs.Visible()) continue;
      driver.Click(*tab);
      Check(w, where + ", side tab " + tab->Caption());
    }
  }
  void PickOnPlan(Tcomplex& w, float x, float y) {
    ClickAt(w.PaintBox1, w.View.Plan().ToPixelX(x), w.View.Plan().ToPixelY(y));
  }

  // Opens the combined print dialog from the main window's menu, runs
  // `script` in it and closes it by "ｷｬﾝｾﾙ".
  void InCombinedPrintDialog(const std::function<void(Tfm_All_Print_Form&)>& script) {
    InstallEditorWindows();
    TSecondMenu& m = Start();
    bool shown = false;
    driver.OnModal("fm_All_Print_Form", [&](ui::TForm& form) {
      shown = true;
      auto& f = static_cast<Tfm_All_Print_Form&>(form);
      script(f);
      driver.Click(f.bt_File33);
    });
    driver.ClickMenu(m.mn_Smn_311);
    EXPECT_TRUE(shown);
  }

  test::ComplexProject project;
};

TEST_F(WindowLayoutOfLaterWindows, CompositeWindowInEveryModeAndItsRulesWindow) {
  test::WriteCompositeMainProject(project, Tmp());
  InstallEditorWindows();
  TSecondMenu& m = Start();
  bool shown = false;
  driver.OnModal("complex", [&](ui::TForm& form) {
    shown = true;
    auto& w = static_cast<Tcomplex&>(form);
    Check(w, "no mode");
    Screenshot(w, "complex");

    // Beam thickening on floor 1: FG1 picked, the data table open.
    driver.ChooseItem(w.ComboBox1, FloorCount - 1);
    driver.Click(w.btnMashi);
    PickOnPlan(w, 2.0f, 0.0f);
    Check(w, "thickening mode, FG1 picked");
    CheckSideTabs(w, "thickening mode");
    driver.Click(w.btnDataShow);
    Check(w, "thickening mode, data table");
    Screenshot(w, "complex_thickening");
    driver.Click(w.Button3);

    // Wall openings and slits on floor 2, W1 picked.
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnOpening);
    PickOnPlan(w, 2.0f, 5.0f);
    Check(w, "opening mode, W1 picked");
    CheckSideTabs(w, "opening mode");
    driver.Click(w.btnDataShow);
    Check(w, "opening mode, data table");
    ColumnShowsWhole(w.StringGrid4, 1);
    Screenshot(w, "complex_openings_table");
    driver.Click(w.Button3);

    driver.Click(w.btnSlit);
    PickOnPlan(w, 2.0f, 5.0f);
    Check(w, "slit mode, W1 picked");
    CheckSideTabs(w, "slit mode");
    driver.Click(w.pnTab0);  // パタン: the pattern radios and the slit list
    Screenshot(w, "complex_slits");
    Screenshot(w.Panel17, "complex_slit_panel");
    Screenshot(w.Panel4, "complex_wall_elevation");
    // The level ruler beside the wall elevation shows each storey height
    // and level name whole.
    {
      ui::TPaintBox& ruler = w.PaintBox6;
      gfx::TCanvas& c = ruler.Canvas();
      SetLabelFont(c, 8, gfx::clBlack);
      for (const char* storey : {"3.000", "3.500", "3.600"}) EXPECT_LE(2 + c.TextWidth(storey), ruler.Width()) << storey;
    }
    driver.Click(w.btnDataShow);
    Check(w, "slit mode, data table");
    driver.Click(w.Button3);

    driver.Click(w.btnVe);
    Check(w, "VE mode");
    driver.Click(w.Button3);

    // The rules window on each of its three pages.
    driver.Click(w.btnMashi);
    bool rules = false;
    driver.OnModal("MashiBasisform", [&](ui::TForm& r) {
      rules = true;
      auto& b = static_cast<TMashiBasisform&>(r);
      for (ui::TButton* page : {&b.BitBtn1, &b.BitBtn2, &b.BitBtn3}) {
        driver.Click(*page);
        Check(b, "rules window, page " + page->Name);
        Screenshot(b, "MashiBasisform_" + page->Name);
      }
      driver.Answer(ui::mrNo, "の仕様を共有データとして保存しますか？");
      r.Close();
    });
    driver.Click(w.Button14);
    EXPECT_TRUE(rules);
    driver.Click(w.Button3);
    form.Close();
  });
  driver.Answer(ui::mrOk, "個の構造スリットが消去されました");
  driver.Click(m.Button11);
  EXPECT_TRUE(shown);
}

TEST_F(WindowLayoutOfLaterWindows, CombinedPrintDialogWithTwoProjects) {
  test::TempFolder projects;
  test::WriteProjectA(projects / "A");
  test::WriteProjectB(projects / "B");
  InCombinedPrintDialog([&](Tfm_All_Print_Form& f) {
    for (const char* folder : {"A", "B"}) {
      driver.ClickFolder(f.ftvp_file11, projects / folder);
      driver.Click(f.bt_File31);
    }
    Check(f, "two projects");
    for (int col = 0; col < f.sgr_Prt_21.ColCount(); ++col) ColumnShowsWhole(f.sgr_Prt_21, col);
    Screenshot(f, "fm_All_Print_Form_projects");
  });
}

// A project of the longest name its header takes (40 bytes, twenty
// full-width characters) shows whole in the name panel and in the grid; the
// tree shows its folder from its left edge although a folder beside it has
// a name wider than the tree.
TEST_F(WindowLayoutOfLaterWindows, CombinedPrintDialogWithTheLongestName) {
  test::TempFolder projects;
  const std::string longest = "鉄筋コンクリート造集合住宅新築工事第二期";
  const std::string folder = projects / longest;
  platform::fs::ForceDirectories(folder);
  platform::fs::ForceDirectories(projects / std::string(80, 'x'));
  test::WriteNameFile(folder, longest);
  InCombinedPrintDialog([&](Tfm_All_Print_Form& f) {
    driver.ClickFolder(f.ftvp_file11, folder);
    Check(f, "the longest name chosen");
    driver.Click(f.bt_File31);
    Check(f, "the longest name in the grid");
    ColumnShowsWhole(f.sgr_Prt_21, 1);
    ColumnShowsWhole(f.sgr_Prt_21, 2);
    Screenshot(f, "fm_All_Print_Form_longest_name");
  });
}

TEST_F(WindowLayoutOfLaterWindows, TablePrintWindow) {
  TSecondMenu& m = StartOnCalcProject();
  bool shown = false;
  driver.OnModal("CalcMenu", [&](ui::TForm& form) {
    auto& f = static_cast<TCalcMenu&>(form);
    driver.ProcessEvents();
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
    test::WriteResultTablesProject(m.WorkFolder);
    driver.OnModal("Print_Form", [&](ui::TForm& w) {
      shown = true;
      Check(w, "table print");
      Screenshot(w, "Print_Form");
      w.Close();
    });
    f.Button2.SetFocus();
    driver.PressKey(f, ui::VK_SPACE);
    f.Close();
  });
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  driver.Click(m.Button6);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vorn
